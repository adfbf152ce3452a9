// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QStringList>
#include <QVector>

// Notes that could not be saved where they belong when the session ended: written as a
// memoboard file ("*.zbm", the export format), so they come back with Import Memoboard.
namespace RescueFile {

// The places tried in turn: the data folder, $XDG_STATE_HOME/padlark/, $HOME.
QStringList folders();
// Writes the records to a new rescue file named after what they are ("desktop", "MB3",
// "trash") in the first place that takes it. Returns its path, or empty with *error set.
QString write(const QString& what, const QVector<NoteRecord>& records, QString* error = nullptr);
// Rescue files not yet told to the user.
QStringList untold();
// Everything not yet told: the rescue files, the notices (see writeNotice) and their lines.
struct Untold {
    QStringList files;
    QStringList notices;
    QStringList lines;
    bool isEmpty() const { return files.isEmpty() && lines.isEmpty(); }
};
Untold findUntold();
// Marks them told (renamed "padlark-rescued-..."), so each is told once; returns the new paths.
QStringList markTold(const QStringList& paths);

// What could not be saved while nobody could be asked, in plain lines, for the next start:
// written as "padlark-unsaved-<time>.txt" to the first place that takes it. previous (this
// run's earlier notice) is replaced; no lines remove it. Returns the path, or empty with
// *error set (or when there are no lines).
QString writeNotice(const QStringList& lines, const QString& previous, QString* error = nullptr);
// Told: the notices are removed (what they said is all they hold).
void removeNotices(const QStringList& paths);

} // namespace RescueFile
