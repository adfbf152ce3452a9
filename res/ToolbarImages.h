// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The 16 x 15 toolbar images of the memoboard and trash windows, drawn in code.
namespace ToolbarImages {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// The images by name; the values are the numbers the images have always been kept under.
enum Image : int {
    NewNote = 111,
    MemoboardProperties = 112,
    DeleteMemoboard = 113,
    CreateShowMemoboard = 114,
    ShowTrash = 116,
    Help = 117,
    EmptyTrash = 59141,
    ExportMemoboard = 59143,
};

// By command id: 111 New Note, 114 Create/Show Memoboard, 112 Memoboard Properties,
// 113 Delete Memoboard, 59143 Export Memoboard, 116 Show Trash, 117 Help, 59141 Empty Trash.
// Null for any other id.
QPixmap toolbarPixmap(int commandId, qreal devicePixelRatio = 1.0);

} // namespace ToolbarImages

// The image of a toolbar command, with a sharp double-size version for high-density screens.
QIcon toolbarIcon(int commandId);
