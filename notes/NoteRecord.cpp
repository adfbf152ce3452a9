// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteRecord.h"

#include "storage/TextField.h"

#include <QChar>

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
    RecordText::store(m_text, kMaxTextBytes + 1, text);
}
