// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteRecord.h"

#include "settings/Settings.h"

#include <QChar>

#include <cstring>

namespace RecordText {

QByteArray bytes(const char* field, int fieldSize, int maxBytes)
{
    const int n = int(strnlen(field, size_t(fieldSize)));
    return QByteArray(field, qMin(n, maxBytes));
}

namespace {

// Length of the UTF-8 sequence at p (avail bytes left): > 0 when it is a whole valid
// character, 0 when it is a valid start cut short by the end, -1 when it is not UTF-8.
int sequenceLength(const uchar* p, qsizetype avail)
{
    const uchar c = p[0];
    int len = 0;
    uchar lo = 0x80, hi = 0xBF; // allowed range of the second byte
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0)
            lo = 0xA0; // overlong
        else if (c == 0xED)
            hi = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0)
            lo = 0x90; // overlong
        else if (c == 0xF4)
            hi = 0x8F; // above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < len; ++i) {
        if (i >= avail)
            return 0;
        const uchar lower = i == 1 ? lo : 0x80;
        const uchar upper = i == 1 ? hi : 0xBF;
        if (p[i] < lower || p[i] > upper)
            return -1;
    }
    return len;
}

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
            if (sequenceLength(p + start, n - start) == 0)
                n = start;
            break;
        }
    }
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const int len = sequenceLength(p + i, n - i);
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
    const QByteArray b = Settings::cutUtf8(text.toUtf8(), fieldSize - 1);
    // An embedded NUL would end the text early; keep what comes before it.
    const int n = int(strnlen(b.constData(), size_t(b.size())));
    memcpy(field, b.constData(), size_t(n));
    field[n] = '\0';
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
    RecordText::store(m_text, kMaxTextBytes + 1, text);
}
