// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteRecord.h"

#include "storage/TextField.h"

#include <QChar>

#include <cstring>

namespace RecordText {

QByteArray bytes(const char* field, int fieldSize, int maxBytes)
{
    return TextField::read(field, qMin(fieldSize, maxBytes)).toByteArray();
}

namespace {

// True when no byte >= 0x80 has another one next to it: no UTF-8 character can be in the
// text, so it is a single-byte text from an older file.
bool highBytesStandAlone(const QByteArray& bytes)
{
    for (qsizetype i = 1; i < bytes.size(); ++i) {
        if (uchar(bytes[i - 1]) >= 0x80 && uchar(bytes[i]) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

// Stored text is UTF-8. A single-byte text from an older file reads as Latin-1 throughout;
// in a UTF-8 text a character cut off at the end is dropped, and each byte that is still not
// UTF-8 reads as its Latin-1 character, so one damaged byte costs one character and the rest
// of the text stays as written.
QString decode(const QByteArray& bytes)
{
    if (highBytesStandAlone(bytes))
        return QString::fromLatin1(bytes);
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype n = bytes.size();
    for (qsizetype start = n - 1; start >= 0 && start >= n - 3; --start) {
        if (p[start] < 0x80 || p[start] >= 0xC0) {
            if (TextField::sequenceLength(p + start, n - start) == 0)
                n = start;
            break;
        }
    }
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const int len = TextField::sequenceLength(p + i, n - i);
        if (len <= 0) {
            out += QChar(p[i]); // Latin-1
            ++i;
            continue;
        }
        char32_t cp = len == 1 ? p[i] : p[i] & (0x7F >> len);
        for (int k = 1; k < len; ++k)
            cp = (cp << 6) | (p[i + k] & 0x3F);
        if (QChar::requiresSurrogates(cp)) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        i += len;
    }
    return out;
}

void store(char* field, int fieldSize, const QString& text)
{
    TextField::write(field, fieldSize, text.toUtf8());
}

} // namespace RecordText

QByteArray NoteRecord::textBytes() const
{
    return RecordText::bytes(m_text, kTextBytes, kMaxTextBytes);
}

QString NoteRecord::text() const
{
    return RecordText::decode(textBytes());
}

void NoteRecord::setText(const QString& text)
{
    // The last bytes of the field never hold text: they keep the size.
    RecordText::store(m_text, kMaxTextBytes + 1, text);
}

namespace {

// Where the size lives: two little-endian uint16 after the longest text and its NUL, then
// two mark bytes and a check byte in the padding that ends the record.
constexpr int kSizeAt = NoteRecord::kMaxTextBytes + 1;
static_assert(kSizeAt + 4 == NoteRecord::kTextBytes);
constexpr uint8_t kMark0 = 0xB5;
constexpr uint8_t kMark1 = 0x7E;

// CRC-8 (polynomial 0x07) of the mark and the four size bytes: zeroed, shifted or partly
// overwritten size bytes under a surviving mark do not pass.
uint8_t sizeCheck(const char* sizeBytes)
{
    const uint8_t bytes[6] = {kMark0, kMark1, uint8_t(sizeBytes[0]), uint8_t(sizeBytes[1]),
                              uint8_t(sizeBytes[2]), uint8_t(sizeBytes[3])};
    uint8_t crc = 0;
    for (uint8_t b : bytes) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = uint8_t((crc & 0x80) ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

int side(const char* p)
{
    return int(uint8_t(p[0])) | int(uint8_t(p[1])) << 8;
}

bool sideInRange(int v)
{
    return v >= NoteRecord::kMinSide && v <= NoteRecord::kMaxSide;
}

} // namespace

bool NoteRecord::hasStoredSize() const
{
    const char* p = m_text + kSizeAt;
    return m_pad3[0] == kMark0 && m_pad3[1] == kMark1 && m_pad3[2] == sizeCheck(p) &&
           sideInRange(side(p)) && sideInRange(side(p + 2));
}

QSize NoteRecord::storedSize() const
{
    if (!hasStoredSize())
        return QSize(kMinSide, kMinSide);
    const char* p = m_text + kSizeAt;
    return QSize(side(p), side(p + 2));
}

void NoteRecord::setStoredSize(QSize size)
{
    const int w = qBound(kMinSide, size.width(), kMaxSide);
    const int h = qBound(kMinSide, size.height(), kMaxSide);
    char* p = m_text + kSizeAt;
    if (w == kMinSide && h == kMinSide) {
        // Bytes this record does not vouch for stay as they were read.
        if (hasStoredSize()) {
            memset(p, 0, 4);
            memset(m_pad3, 0, sizeof m_pad3);
        }
        return;
    }
    p[0] = char(w & 0xFF);
    p[1] = char(w >> 8);
    p[2] = char(h & 0xFF);
    p[3] = char(h >> 8);
    m_pad3[0] = kMark0;
    m_pad3[1] = kMark1;
    m_pad3[2] = sizeCheck(p);
}
