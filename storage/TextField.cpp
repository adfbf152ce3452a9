// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TextField.h"

#include <cstring>

namespace TextField {

namespace {

// Inlined into both callers: the search validates every non-ASCII record it looks at.
inline int sequenceAt(const unsigned char* p, qsizetype avail)
{
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    int len = 0;
    unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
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
        const unsigned char lower = i == 1 ? lo : 0x80;
        const unsigned char upper = i == 1 ? hi : 0xBF;
        if (p[i] < lower || p[i] > upper)
            return -1;
    }
    return len;
}

} // namespace

int sequenceLength(const unsigned char* p, qsizetype avail)
{
    return sequenceAt(p, avail);
}

bool isValidUtf8(const char* p, qsizetype n)
{
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    qsizetype i = 0;
    while (i < n) {
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        const int len = sequenceAt(s + i, n - i);
        if (len <= 0)
            return false;
        i += len;
    }
    return true;
}

QByteArray cut(const QByteArray& utf8, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (utf8.size() <= maxBytes)
        return utf8;
    int n = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (n > 0 && (uchar(utf8[n]) & 0xC0) == 0x80)
        --n;
    return utf8.left(n);
}

void write(char* field, int size, const QByteArray& utf8)
{
    const QByteArray b = cut(utf8, size - 1);
    const size_t n = strnlen(b.constData(), size_t(b.size()));
    memcpy(field, b.constData(), n);
    field[n] = '\0';
}

} // namespace TextField
