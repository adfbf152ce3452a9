// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>

// Text in fixed-size, NUL-padded fields of records, and the UTF-8 rules it is read and
// written by.
namespace TextField {

// Length of the UTF-8 sequence at p (avail > 0 bytes left): > 0 when it is a whole valid
// character, 0 when it is a valid start cut short by the end, -1 when it is not UTF-8
// (overlong forms, surrogates and values past U+10FFFF are not).
int sequenceLength(const unsigned char* p, qsizetype avail);

// Whether the n bytes at p are all well-formed UTF-8.
bool isValidUtf8(const char* p, qsizetype n);

// The text of a field of size bytes: up to its first NUL, or all of it when there is none
// (a damaged record). No copy.
inline QByteArrayView read(const char* field, qsizetype size)
{
    return QByteArrayView(field, qsizetype(strnlen(field, size_t(size))));
}

// At most maxBytes bytes of UTF-8 text, cut before a character that would not fit whole.
QByteArray cut(const QByteArray& utf8, int maxBytes);

// Stores utf8 in a field of size bytes: cut to size - 1 bytes at a character boundary and
// ended by a NUL; an embedded NUL ends it there. Bytes after the NUL keep their values.
void write(char* field, int size, const QByteArray& utf8);

} // namespace TextField
