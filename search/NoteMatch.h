// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QString>

// One note found by the note search.
struct NoteMatch {
    int location = 0;  // memoboard number, 0 for the desktop, 1000 for the trash
    int index = 0;     // 1-based position of the record in its file
    QString listText;  // the text as one list line
    NoteRecord record; // for the preview
};
