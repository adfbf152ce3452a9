// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#ifdef QT_GUI_LIB
#include <QColor>
#endif

class RandomGenerator;

// The fixed 16-colour palette. Every colour the program stores is an index 0..15 into it.
namespace Palette {

constexpr int kCount = 16;

enum Index {
    Yellow = 0,
    Olive,
    Red,
    Maroon,
    Fuchsia,
    Purple,
    Blue,
    Navy,
    Aqua,
    Teal,
    Lime,
    Green,
    Black,
    Silver,
    Gray,
    White
};

constexpr std::array<int, 7> kLightGroup = {0, 2, 4, 8, 10, 13, 15};
constexpr std::array<int, 9> kDarkGroup = {1, 3, 5, 6, 7, 9, 11, 12, 14};

inline bool isValid(int index)
{
    return index >= 0 && index < kCount;
}

// "Yellow" .. "White"; empty for an index outside the palette.
QString name(int index);
// 0xRRGGBB; Black for an index outside the palette.
uint32_t rgb(int index);
// Colour reference in the layout of the file format: 0x00BBGGRR.
uint32_t colorRef(int index);

// First palette index holding the colour, or -1 when the colour is not in the palette.
int indexOfColorRef(uint32_t colorRef);
int indexOfRgb(uint32_t rgb); // 0xRRGGBB; any alpha byte is ignored

bool isLight(int index);
bool isDark(int index);

// Colour of the caption text on a note of the given colour: Black on light, Yellow on dark.
int captionColor(int noteColor);

// A random note colour: an even draw picks the light group, an odd one the dark group, a
// second draw picks a slot in it. When that slot holds the font colour, the slot is given
// the colour one below it and the slot is drawn once more, so text never vanishes in its note.
int randomNoteColor(RandomGenerator& generator, int fontColor);

// Colour of a new note from the settings: random when "Random Note Color" is set (drawn
// from the shared generator, against "Default Font Color"), otherwise "Default Note Color".
int newNoteColor();
int newNoteColor(RandomGenerator& generator);

#ifdef QT_GUI_LIB
inline QColor color(int index)
{
    return QColor(QRgb(rgb(index)));
}
inline int indexOf(const QColor& c)
{
    return indexOfRgb(c.rgb() & 0xFFFFFFu);
}
#endif

} // namespace Palette
