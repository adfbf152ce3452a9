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
// Marks them told (renamed "padlark-rescued-..."), so each is told once; returns the new paths.
QStringList markTold(const QStringList& paths);

} // namespace RescueFile
