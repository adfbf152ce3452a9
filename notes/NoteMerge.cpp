// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteMerge.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The bytes that make a note what it is: on a board everything after its place and the
// number of the memoboard it was stored in, which follow from where it is.
constexpr size_t kPlaceBytes = offsetof(NoteRecord, m_memoboardColor);

struct Side {
    const QVector<NoteRecord>& recs;
    QVector<size_t> keys;
};

bool sameNote(const NoteRecord& a, const NoteRecord& b, bool board)
{
    const size_t from = board ? kPlaceBytes : 0;
    return memcmp(reinterpret_cast<const char*>(&a) + from,
                  reinterpret_cast<const char*>(&b) + from, sizeof(NoteRecord) - from) == 0;
}

QVector<size_t> keysOf(const QVector<NoteRecord>& recs, bool board)
{
    const size_t from = board ? kPlaceBytes : 0;
    QVector<size_t> keys;
    keys.reserve(recs.size());
    for (const NoteRecord& r : recs)
        keys.append(qHashBits(reinterpret_cast<const char*>(&r) + from, sizeof(NoteRecord) - from));
    return keys;
}

// Pairs of equal records of a and b, in increasing order on both sides: equal ends are
// matched first, then records that occur once on each side anchor the rest (the longest run
// of them in the same order), and the stretches between anchors are matched the same way.
class Matcher {
public:
    Matcher(const Side& a, const Side& b, bool board) : m_a(a), m_b(b), m_board(board) {}

    QVector<std::pair<int, int>> run()
    {
        match(0, int(m_a.recs.size()), 0, int(m_b.recs.size()));
        return std::move(m_pairs);
    }

private:
    bool equal(int i, int j) const
    {
        return m_a.keys[i] == m_b.keys[j] && sameNote(m_a.recs[i], m_b.recs[j], m_board);
    }

    void match(int alo, int ahi, int blo, int bhi)
    {
        while (alo < ahi && blo < bhi && equal(alo, blo))
            m_pairs.append({alo++, blo++});
        int tail = 0;
        while (ahi - tail > alo && bhi - tail > blo && equal(ahi - 1 - tail, bhi - 1 - tail))
            ++tail;
        const int aEnd = ahi - tail;
        const int bEnd = bhi - tail;
        if (alo < aEnd && blo < bEnd) {
            const QVector<std::pair<int, int>> anchors = uniqueAnchors(alo, aEnd, blo, bEnd);
            int a = alo;
            int b = blo;
            for (const auto& [i, j] : anchors) {
                match(a, i, b, j);
                m_pairs.append({i, j});
                a = i + 1;
                b = j + 1;
            }
            if (!anchors.isEmpty())
                match(a, aEnd, b, bEnd);
        }
        for (int t = tail; t > 0; --t)
            m_pairs.append({ahi - t, bhi - t});
    }

    QVector<std::pair<int, int>> uniqueAnchors(int alo, int ahi, int blo, int bhi) const
    {
        struct Seen {
            int inA = 0;
            int inB = 0;
            int atA = -1;
            int atB = -1;
        };
        QHash<size_t, Seen> seen;
        seen.reserve(ahi - alo);
        for (int i = alo; i < ahi; ++i) {
            Seen& s = seen[m_a.keys[i]];
            ++s.inA;
            s.atA = i;
        }
        for (int j = blo; j < bhi; ++j) {
            auto it = seen.find(m_b.keys[j]);
            if (it == seen.end())
                continue;
            ++it->inB;
            it->atB = j;
        }
        QVector<std::pair<int, int>> once; // in the order of a
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it->inA == 1 && it->inB == 1 &&
                sameNote(m_a.recs[it->atA], m_b.recs[it->atB], m_board))
                once.append({it->atA, it->atB});
        std::sort(once.begin(), once.end());
        // The longest run increasing in b as well (patience sorting).
        QVector<int> tops; // index into once of the last element of each pile
        QVector<int> previous(once.size(), -1);
        for (int k = 0; k < once.size(); ++k) {
            auto pile = std::lower_bound(tops.begin(), tops.end(), once[k].second,
                                         [&](int top, int b) { return once[top].second < b; });
            if (pile != tops.begin())
                previous[k] = *(pile - 1);
            if (pile == tops.end())
                tops.append(k);
            else
                *pile = k;
        }
        QVector<std::pair<int, int>> out;
        for (int k = tops.isEmpty() ? -1 : tops.last(); k >= 0; k = previous[k])
            out.append(once[k]);
        std::reverse(out.begin(), out.end());
        return out;
    }

    const Side& m_a;
    const Side& m_b;
    const bool m_board;
    QVector<std::pair<int, int>> m_pairs;
};

// What one side did to the base.
struct Edits {
    // For each base record: the side's record that continues it, or -1 when removed.
    QVector<int> to;
    QVector<bool> same; // continued unchanged
    // The side's new records, grouped by the base record they follow (index + 1; 0: first).
    QVector<QVector<int>> added;
};

Edits editsOf(const Side& base, const Side& side, bool board)
{
    const int n = int(base.recs.size());
    Edits e;
    e.to = QVector<int>(n, -1);
    e.same = QVector<bool>(n, false);
    e.added = QVector<QVector<int>>(n + 1);
    QVector<std::pair<int, int>> pairs = Matcher(base, side, board).run();
    pairs.append({n, int(side.recs.size())}); // the end closes the last stretch
    int i = 0;
    int j = 0;
    for (const auto& [bi, sj] : pairs) {
        // Between two matches: paired by order, the rest removed or added.
        const int common = std::min(bi - i, sj - j);
        for (int t = 0; t < common; ++t)
            e.to[i + t] = j + t;
        for (int t = j + common; t < sj; ++t)
            e.added[i + common].append(t);
        if (bi < n) {
            e.to[bi] = sj;
            e.same[bi] = true;
        }
        i = bi + 1;
        j = sj + 1;
    }
    return e;
}

} // namespace

namespace NoteMerge {

Outcome merge(const QVector<NoteRecord>& base, const QVector<NoteRecord>& mine,
              const QVector<NoteRecord>& theirs, bool board)
{
    const Side b{base, keysOf(base, board)};
    const Side m{mine, keysOf(mine, board)};
    const Side t{theirs, keysOf(theirs, board)};
    const Edits em = editsOf(b, m, board);
    const Edits et = editsOf(b, t, board);

    Outcome out;
    out.records.reserve(std::max(mine.size(), theirs.size()) + 8);
    out.fromMine.reserve(out.records.capacity());
    auto takeMine = [&](int j) {
        out.records.append(mine[j]);
        out.fromMine.append(j);
    };
    auto takeTheirs = [&](int k, int continues) {
        out.records.append(theirs[k]);
        out.fromMine.append(continues);
        ++out.fromTheirs;
    };

    // A note both sides added is kept once.
    QHash<size_t, QVector<int>> addedMine;
    for (const QVector<int>& group : em.added)
        for (int j : group)
            addedMine[m.keys[j]].append(j);
    auto addedByBoth = [&](int k) {
        auto it = addedMine.find(t.keys[k]);
        if (it == addedMine.end())
            return false;
        for (qsizetype x = 0; x < it->size(); ++x) {
            if (sameNote(mine[it->at(x)], theirs[k], board)) {
                it->removeAt(x);
                return true;
            }
        }
        return false;
    };
    auto addGroup = [&](int g) {
        for (int j : em.added[g])
            takeMine(j);
        for (int k : et.added[g])
            if (!addedByBoth(k))
                takeTheirs(k, -1);
    };

    addGroup(0);
    for (int i = 0; i < base.size(); ++i) {
        const int j = em.to[i];
        const int k = et.to[i];
        if (j < 0 && k < 0) {
            // removed on both sides
        } else if (j < 0) {
            if (et.same[i])
                ; // removed here, unchanged there: gone
            else
                takeTheirs(k, -1); // changed there: the change is not lost
        } else if (k < 0) {
            if (em.same[i])
                ++out.removed;
            else
                takeMine(j);
        } else if (et.same[i]) {
            takeMine(j);
        } else if (em.same[i]) {
            takeTheirs(k, j);
        } else if (sameNote(mine[j], theirs[k], board)) {
            takeMine(j); // the same change on both sides
        } else {
            takeMine(j);
            takeTheirs(k, -1);
            ++out.keptTwice;
        }
        addGroup(i + 1);
    }

    out.equalsTheirs = out.records.size() == theirs.size();
    for (qsizetype x = 0; out.equalsTheirs && x < theirs.size(); ++x)
        out.equalsTheirs = sameNote(out.records[x], theirs[x], board);
    return out;
}

bool holdsAdditions(const QVector<NoteRecord>& side, const QVector<NoteRecord>& version,
                    const QVector<NoteRecord>& older, bool board)
{
    const QVector<size_t> sideKeys = keysOf(side, board);
    const QVector<size_t> olderKeys = keysOf(older, board);
    QHash<size_t, QVector<int>> inSide;
    for (int i = 0; i < side.size(); ++i)
        inSide[sideKeys[i]].append(i);
    QHash<size_t, QVector<int>> inOlder;
    for (int i = 0; i < older.size(); ++i)
        inOlder[olderKeys[i]].append(i);
    auto holds = [board](const QHash<size_t, QVector<int>>& index, const QVector<NoteRecord>& recs,
                         size_t key, const NoteRecord& r) {
        for (int i : index.value(key))
            if (sameNote(recs[i], r, board))
                return true;
        return false;
    };
    const QVector<size_t> keys = keysOf(version, board);
    for (int i = 0; i < version.size(); ++i) {
        if (holds(inOlder, older, keys[i], version[i]))
            continue;
        if (!holds(inSide, side, keys[i], version[i]))
            return false;
    }
    return true;
}

} // namespace NoteMerge
