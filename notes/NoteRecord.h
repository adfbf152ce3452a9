// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/FontRecord.h"
#include "storage/StoredAlarm.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "note files are little-endian");

// One note as stored in every note file: 1152 bytes, no header, no conversion.
// The padding members keep whatever bytes were read, so a record that is read, partly
// changed and written back keeps every byte it does not change.
struct NoteRecord {
    static constexpr int kSize = 1152;
    static constexpr int kTextBytes = 1028;
    static constexpr int kMaxTextBytes = 1023;
    // A desktop note's size in logical pixels: the standard square up to this bound.
    static constexpr int kMinSide = 130;
    static constexpr int kMaxSide = 800;

    int32_t m_posX = 0;
    int32_t m_posY = 0;
    int32_t m_memoboard = 0;
    int32_t m_memoboardColor = 0;
    int32_t m_noteColor = 0;
    char m_text[kTextBytes] = {};
    int32_t m_fontColor = 12;
    FontRecord m_font = {};
    StoredAlarm m_alarm{StoredAlarm::kNewNoteRepeatKind};
    uint8_t m_onDesktop = 0;
    uint8_t m_pad3[3] = {};

    // Text up to its NUL, never more than 1023 bytes even when a damaged record has no NUL.
    // Stored text is UTF-8; bytes that are not valid UTF-8 (older files) read as Latin-1
    // so that nothing readable is lost.
    QString text() const;
    QByteArray textBytes() const;
    // Stores the text as UTF-8, cut to 1023 bytes without splitting a character,
    // NUL-terminated. Bytes after the NUL keep their values.
    void setText(const QString& text);

    // The size the user gave a desktop note; the standard 130 x 130 when the record carries
    // none. It lives in bytes no other field uses (see docs/architecture.md): width and height
    // after the longest text, and a mark with a check in the padding at the end. Bytes that
    // do not make a valid mark and a size in range are someone else's and read as no size.
    QSize storedSize() const;
    bool hasStoredSize() const;
    // Stores the size bounded to kMinSide..kMaxSide. The standard size removes the mark (and
    // the size bytes it vouched for); a record without a mark then keeps its bytes untouched.
    void setStoredSize(QSize size);

    // Colours for use: an index outside the palette reads as the given fallback.
    int noteColor() const { return validColor(m_noteColor, 0); }
    int fontColor() const { return validColor(m_fontColor, 12); }
    static int validColor(int32_t c, int fallback) { return (c >= 0 && c <= 15) ? c : fallback; }
};

static_assert(sizeof(NoteRecord) == 1152);
static_assert(offsetof(NoteRecord, m_noteColor) == 16);
static_assert(offsetof(NoteRecord, m_text) == 20);
static_assert(offsetof(NoteRecord, m_fontColor) == 1048);
static_assert(offsetof(NoteRecord, m_font) == 1052);
static_assert(offsetof(NoteRecord, m_alarm) == 1112);
static_assert(offsetof(NoteRecord, m_onDesktop) == 1148);

// Fixed-size NUL-terminated text fields shared by the record types.
namespace RecordText {
QByteArray bytes(const char* field, int fieldSize, int maxBytes);
QString decode(const QByteArray& bytes);
void store(char* field, int fieldSize, const QString& text);
} // namespace RecordText
