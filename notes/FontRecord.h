// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// The 60-byte font description kept inside note records and the default font file.
// Its layout is part of the file formats and must not change.
struct FontRecord {
    int32_t height; // negative: character height in pixels
    int32_t width;
    int32_t escapement;
    int32_t orientation;
    int32_t weight; // 400 normal, 700 bold
    uint8_t italic;
    uint8_t underline;
    uint8_t strikeOut;
    uint8_t charSet;
    uint8_t outPrecision;
    uint8_t clipPrecision;
    uint8_t quality;
    uint8_t pitchAndFamily;
    char faceName[32]; // NUL-terminated

    // The face name up to its NUL (or all 32 bytes when the NUL is missing).
    size_t faceNameLength() const { return strnlen(faceName, sizeof faceName); }
};

static_assert(sizeof(FontRecord) == 60);
static_assert(offsetof(FontRecord, height) == 0);
static_assert(offsetof(FontRecord, width) == 4);
static_assert(offsetof(FontRecord, escapement) == 8);
static_assert(offsetof(FontRecord, orientation) == 12);
static_assert(offsetof(FontRecord, weight) == 16);
static_assert(offsetof(FontRecord, italic) == 20);
static_assert(offsetof(FontRecord, underline) == 21);
static_assert(offsetof(FontRecord, strikeOut) == 22);
static_assert(offsetof(FontRecord, charSet) == 23);
static_assert(offsetof(FontRecord, outPrecision) == 24);
static_assert(offsetof(FontRecord, clipPrecision) == 25);
static_assert(offsetof(FontRecord, quality) == 26);
static_assert(offsetof(FontRecord, pitchAndFamily) == 27);
static_assert(offsetof(FontRecord, faceName) == 28);
static_assert(std::is_trivially_copyable_v<FontRecord>);
