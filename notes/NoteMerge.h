// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QVector>

// Three-way merge of note files by record, for a notes folder that another computer changes
// too. Records have no identity of their own, so they are matched as a line-based merge
// matches lines: equal bytes first (records unique on both sides anchor the match, then the
// runs between anchors are trimmed of equal records at either end), and what is left between
// two matches is paired by order. On a memoboard or the trash the place of a note follows
// from its index, so the place (and the memoboard number stored with it) is left out of the
// comparison there.
//
// What comes out: a note added on either side is kept; one removed on one side and unchanged
// on the other is gone; one changed on one side takes the change; one changed on both sides
// (or changed on one and removed on the other) is kept as both versions, never dropped. The
// same change or the same new note on both sides is kept once.
namespace NoteMerge {

struct Outcome {
    QVector<NoteRecord> records;
    // For each record of the result, the 0-based index of the record of `mine` it continues
    // (unchanged or changed by the other side), or -1 for a note new to mine.
    QVector<int> fromMine;
    int keptTwice = 0;  // notes changed on both sides, kept as both versions
    int fromTheirs = 0; // notes the other side added or changed that mine did not have
    int removed = 0;    // notes of mine the other side removed
    // True when the result equals theirs record for record (nothing of mine to add).
    bool equalsTheirs = false;
};

// base: the version both sides started from (empty when unknown: then nothing counts as
// removed, and the result is the union of both). board: the file of a memoboard or the trash.
Outcome merge(const QVector<NoteRecord>& base, const QVector<NoteRecord>& mine,
              const QVector<NoteRecord>& theirs, bool board);

// True when every record of `version` that `older` does not hold is in `side` too: side has
// what version added to older, so version may be what side started from.
bool holdsAdditions(const QVector<NoteRecord>& side, const QVector<NoteRecord>& version,
                    const QVector<NoteRecord>& older, bool board);

} // namespace NoteMerge
