// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/NoteSearch.h"

#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "settings/Settings.h"
#include "storage/TextField.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

namespace NoteSearch {

namespace {

inline char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - ('a' - 'A')) : c;
}

bool isAscii(const QByteArray& b)
{
    return std::all_of(b.begin(), b.end(), [](char c) { return uchar(c) < 0x80; });
}

// Horspool search on the text with a..z folded to A..Z, straight on the record's bytes:
// no copy, and most bytes are skipped.
class Matcher {
public:
    explicit Matcher(const QByteArray& upperNeedle)
        : m_needle(upperNeedle), m_asciiNeedle(isAscii(upperNeedle))
    {
        for (int c = 0; c < 256; ++c)
            m_fold[c] = uchar(upper(char(c)));
        const size_t m = size_t(m_needle.size());
        m_skip.fill(m);
        for (size_t i = 0; i + 1 < m; ++i)
            m_skip[uchar(m_needle[qsizetype(i)])] = m - 1 - i;
    }

    bool matches(const NoteRecord& rec) const
    {
        const QByteArrayView field = TextField::read(rec.m_text, NoteRecord::kMaxTextBytes);
        const char* text = field.data();
        size_t n = size_t(field.size());
        QByteArray latin1AsUtf8;
        // Texts are UTF-8. An older record that is not (Latin-1) reads as Latin-1, so its
        // accented letters are compared as those characters: re-encode it. An ASCII needle
        // matches the same bytes either way.
        if (!m_asciiNeedle && !TextField::isValidUtf8(text, qsizetype(n))) {
            latin1AsUtf8 = QString::fromLatin1(text, qsizetype(n)).toUtf8();
            text = latin1AsUtf8.constData();
            n = size_t(latin1AsUtf8.size());
        }
        return find(reinterpret_cast<const uchar*>(text), n);
    }

private:
    bool find(const uchar* t, size_t n) const
    {
        const auto* p = reinterpret_cast<const uchar*>(m_needle.constData());
        const size_t m = size_t(m_needle.size());
        if (m == 0 || n < m)
            return m == 0;
        const uchar last = p[m - 1];
        for (size_t pos = 0; pos + m <= n;) {
            const uchar c = m_fold[t[pos + m - 1]];
            if (c == last) {
                size_t j = 0;
                while (j + 1 < m && m_fold[t[pos + j]] == p[j])
                    ++j;
                if (j + 1 == m)
                    return true;
            }
            pos += m_skip[c];
        }
        return false;
    }

    QByteArray m_needle;
    bool m_asciiNeedle;
    std::array<uchar, 256> m_fold;
    std::array<size_t, 256> m_skip;
};

void searchLocation(const NoteStore* store, int location, const Matcher& matcher,
                    QVector<NoteMatch>& out)
{
    auto look = [&](const NoteRecord& rec, int k) {
        if (!matcher.matches(rec))
            return;
        NoteMatch m;
        m.location = location;
        m.index = k;
        m.listText = listText(rec.text());
        m.record = rec;
        out.append(m);
    };
    // An open file is searched in memory: it may hold typing not saved yet.
    if (store && store->isOpen(location))
        store->forEach(location, look);
    else
        NoteFile::forEach(NoteStore::pathOf(location),
                          [&](const NoteRecord& rec, int index) { look(rec, index + 1); });
}

} // namespace

QByteArray upperAscii(QByteArray bytes)
{
    for (char& c : bytes)
        c = upper(c);
    return bytes;
}

QVector<NoteMatch> findNotes(const QString& text, const NoteStore* store)
{
    QVector<NoteMatch> out;
    if (text.isEmpty())
        return out;
    Matcher matcher(upperAscii(text.toUtf8()));
    const int count = memoboardCount();
    for (int n = 1; n <= count; ++n)
        searchLocation(store, n, matcher, out);
    searchLocation(store, kDesktop, matcher, out);
    searchLocation(store, kTrash, matcher, out);
    return out;
}

QString listText(const QString& noteText)
{
    QString out;
    out.reserve(noteText.size());
    const qsizetype n = noteText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = noteText.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            out += QLatin1Char(' ');
            if (i + 1 < n) { // the text may end with the CR or tab
                ++i;
                out += QLatin1Char(' ');
                // A character outside the BMP is two UTF-16 units but one character.
                if (noteText.at(i).isHighSurrogate() && i + 1 < n &&
                    noteText.at(i + 1).isLowSurrogate())
                    ++i;
            }
        } else if (c == QLatin1Char('\n')) {
            // A bare line feed (not after a CR) would break the list line in two.
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

QString locationName(int location)
{
    if (location == kDesktop)
        return QCoreApplication::translate("NoteSearch", "Desktop");
    if (location == kTrash)
        return QCoreApplication::translate("NoteSearch", "Padlark Trash");
    return memoboardName(location, kNameBufferList);
}

} // namespace NoteSearch
