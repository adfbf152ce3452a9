// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Moving to another notes folder: the note files ("desktop.mbd", "trash.mbd", "MB<n>.mbd")
// and the memoboard names file go along; everything else of the program stays in the data
// folder of this computer. Only files: the running windows follow elsewhere.
namespace NotesFolder {

// "memoboards.ini": the memoboard names kept beside the notes.
QString namesFileName();

// The names of the note files in folder, the desktop first, then the trash, then the
// memoboards by number.
QStringList noteFiles(const QString& folder);

// What becomes of the notes of this computer in the new folder.
enum class Way {
    Copy,  // the new folder holds no note files: every file is copied there
    Merge, // it holds another computer's: both sides' notes end up there
    Leave, // its notes are used as they are; this computer's stay behind
};

struct Outcome {
    bool ok = true;
    QString error;   // what failed, in plain words for the user; empty when the settings
                     // could not be written (their failure handler has told it)
    int written = 0; // files written in the new folder
};

// Moves from folder `from` to folder `to` (both ending with '/', not the same one): brings
// the notes along the chosen way, then stores `to` as the notes folder (use()). Every file is
// written beside its place first and read back, and only when all of them are right do they
// take their names; a failure anywhere, the settings' too, takes every step back, so `to`
// is as it was and the notes folder stays `from`. The files of `from` are never changed.
//
// Merge: a note file both folders have becomes the union of their notes, every distinct
// note once; a file only `from` has is copied. The memoboard names of `to` stay; its names
// file is copied from `from` only when `to` has none.
Outcome change(const QString& from, const QString& to, Way way);

// Why folder (ending with '/') cannot be the notes folder, in plain words; empty when it can.
QString whyNot(const QString& folder);

// Makes folder the stored notes folder (and the folder of this run, when the run was given
// one of its own). False when the settings could not be written; the settings failure handler
// has said why.
bool use(const QString& folder);

// Whether two folder names name one folder (a link to it counts).
bool isSame(const QString& a, const QString& b);

} // namespace NotesFolder
