// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QString>
#include <QVector>

// The newest version of each shared note file known to be shared with the other computers,
// kept between runs under $XDG_STATE_HOME/padlark/sync/<the notes folder's hash>/: the base
// of a merge with a conflict copy that turns up while the program is not running. Not the
// last version written here, which the other computer may never have had: a merge against it
// would count this computer's new notes as removed over there.
namespace SyncBases {

// A hash of the records' bytes that stays the same from run to run.
quint64 hashOf(const NoteRecord* recs, qsizetype n);
inline quint64 hashOf(const QVector<NoteRecord>& recs)
{
    return hashOf(recs.constData(), recs.size());
}

// fileName: "desktop.mbd", "MB3.mbd"... *found is false when there is none.
QVector<NoteRecord> base(const QString& fileName, bool* found);
bool setBase(const QString& fileName, const QVector<NoteRecord>& recs, QString* error = nullptr);

} // namespace SyncBases
