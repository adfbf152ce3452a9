// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code at the sizes they are shown in.
namespace Images {

// Tray icons by id: 116 the normal icon, 209 and 210 the two states of the alarm blink.
// Any other id gives the normal icon.
QIcon trayIcon(int id);

// Picture 194: the face of the Notepad window's 35 x 35 new-note button.
QPixmap notePicture();

// Bitmap 192: the note window's 10 x 10 alarm indicator, a small red clock face.
// Transparent around the clock so it sits on any note colour.
QPixmap alarmIndicator();

} // namespace Images
