// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/Palette.h"

#include "notes/RandomGenerator.h"
#include "settings/Keys.h"

#include <QCoreApplication>

#include <algorithm>

namespace Palette {

namespace {

// Translates palette indexes into names and colours and back through one table, and picks the
// colours of new notes. The RGB and colour reference forms share that table and differ by a swap
// of two bytes. Random picks draw from the generator they are given, so each extra or missing draw
// shifts the colours that follow.
struct Entry {
    const char* name;
    uint32_t rgb;
};

// An index is used as the subscript, so the rows must stay in the order of Palette::Index. The
// names are only marked for translation here; name() translates them when asked.
constexpr Entry kEntries[kCount] = {
    {QT_TRANSLATE_NOOP("Palette", "Yellow"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("Palette", "Olive"), 0x808000},
    {QT_TRANSLATE_NOOP("Palette", "Red"), 0xFF0000},
    {QT_TRANSLATE_NOOP("Palette", "Maroon"), 0x800000},
    {QT_TRANSLATE_NOOP("Palette", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("Palette", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("Palette", "Blue"), 0x0000FF},
    {QT_TRANSLATE_NOOP("Palette", "Navy"), 0x000080},
    {QT_TRANSLATE_NOOP("Palette", "Aqua"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("Palette", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("Palette", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("Palette", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("Palette", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("Palette", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("Palette", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("Palette", "White"), 0xFFFFFF},
};

// Its own inverse for 24-bit values, so it serves both directions: Olive 0x808000 becomes 0x008080
// and back. The top byte is dropped.
constexpr uint32_t swapRedBlue(uint32_t c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// The group comes by value, so the changed slot lasts for this call only. With font colour 2 (Red)
// the light group's slot 1 becomes 1 (Olive), and no slot can then return Red.
template <size_t N> int pickFrom(std::array<int, N> group, RandomGenerator& gen, int fontColor)
{
    int slot = gen.next() % int(N);
    if (group[size_t(slot)] == fontColor) {
        // One below in palette order; below Yellow there is nothing, so wrap round to White.
        group[size_t(slot)] = fontColor > 0 ? fontColor - 1 : White;
        slot = gen.next() % int(N);
    }
    return group[size_t(slot)];
}

} // namespace

QString name(int index)
{
    return isValid(index) ? QCoreApplication::translate("Palette", kEntries[index].name)
                          : QString();
}

uint32_t rgb(int index)
{
    // The fallback 0 equals Black; callers that must tell the two apart need isValid().
    return isValid(index) ? kEntries[index].rgb : 0;
}

uint32_t colorRef(int index)
{
    return swapRedBlue(rgb(index));
}

int indexOfRgb(uint32_t value)
{
    value &= 0xFFFFFF;
    for (int i = 0; i < kCount; ++i) {
        if (kEntries[i].rgb == value)
            return i;
    }
    return -1;
}

int indexOfColorRef(uint32_t ref)
{
    // The top byte of a colour reference is a flag, not part of the colour: such values
    // are no palette colour.
    if (ref > 0xFFFFFF)
        return -1;
    return indexOfRgb(swapRedBlue(ref));
}

bool isLight(int index)
{
    return std::find(kLightGroup.begin(), kLightGroup.end(), index) != kLightGroup.end();
}

bool isDark(int index)
{
    return std::find(kDarkGroup.begin(), kDarkGroup.end(), index) != kDarkGroup.end();
}

int captionColor(int noteColor)
{
    // An index outside the palette is in neither group and so gets Yellow.
    return isLight(noteColor) ? Black : Yellow;
}

int randomNoteColor(RandomGenerator& generator, int fontColor)
{
    // From seed 0 the draws are 38 and 7719: even, so the light group, then 7719 % 7 = slot 5,
    // Silver, unless that is the font colour.
    if (generator.next() % 2 == 0)
        return pickFrom(kLightGroup, generator, fontColor);
    return pickFrom(kDarkGroup, generator, fontColor);
}

int newNoteColor(RandomGenerator& generator)
{
    // With the setting off nothing is drawn, and the generator's sequence stands still.
    if (Keys::randomNoteColor())
        return randomNoteColor(generator, Keys::defaultFontColor());
    return Keys::defaultNoteColor();
}

int newNoteColor()
{
    return newNoteColor(RandomGenerator::instance());
}

} // namespace Palette
