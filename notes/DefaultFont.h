// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/FontRecord.h"

#include <QByteArray>
#include <QString>

// "zbkfnt.zbx" in the program folder: the 60-byte FontRecord that new notes start with.
// Its colour is kept apart, in "Font"/"Default Font Color".
namespace DefaultFont {

QString fileName(); // "zbkfnt.zbx"
QString path();     // the data folder + fileName(): a font of this computer

// The font used when the file is missing, unreadable or shorter than 60 bytes:
// "DejaVu Sans", 10 points at 96 dpi (height -13), weight 400.
FontRecord builtIn();

// The first 60 bytes of the file, or builtIn().
FontRecord read();
// The same for a file holding `bytes`.
FontRecord fromBytes(const QByteArray& bytes);
// Replaces the file atomically with the 60 bytes; false (the old file kept, *error saying
// why) when it could not be written.
bool write(const FontRecord& lf, QString* error = nullptr);

// Rounded point size of the character height at the given vertical dpi.
int pointSize(const FontRecord& lf, int dpiY);
// The height field for a point size at the given vertical dpi (negative: a character height).
int32_t heightForPointSize(int points, int dpiY);

// The one-line description shown by the preferences page, e.g.
// "DejaVu Sans 10 pts Bold Italic Color:Black". fontColor is a palette index; any other
// value leaves the text after " Color:" empty.
QString describe(const FontRecord& lf, int fontColor, int dpiY);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int mulDiv(int a, int b, int c);

} // namespace DefaultFont
