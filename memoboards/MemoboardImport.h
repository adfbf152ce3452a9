// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"
#include "notes/NoteStore.h"

#include <QPoint>
#include <QString>
#include <QVector>

#include <functional>

// Importing an exported memoboard file (a note file under another name): as a new memoboard,
// into an existing one, or onto the desktop. Every note enters through the store.
namespace MemoboardImport {

// What a source file holds.
struct Source {
    enum Problem { None, Unreadable, NoNotes };
    QVector<NoteRecord> records; // every whole record, mended
    Problem problem = None;
};
// Reads every whole record of path; a trailing partial record is left out.
Source read(const QString& path);
// What to tell the user about a source that gives nothing; "" for None.
QString sourceMessage(const Source& source, const QString& path);

// Safe values for what a record from another machine may carry damaged: colours outside the
// palette, a text without its end. Nothing else changes.
void mend(NoteRecord& rec);
// Import without alarm settings: the alarm is off and does not repeat; its date, time and
// repeat rule stay in the record.
void dropAlarm(NoteRecord& rec);

// Where the n-th desktop note goes (the desktop's cascade).
using Placement = std::function<QPoint(int n)>;

// The records as they enter location: its flags, its positions (the desktop's from place,
// counted on from the notes it already holds), alarms dropped unless kept.
QVector<NoteRecord> prepare(QVector<NoteRecord> records, int location, int already, bool keepAlarms,
                            const Placement& place = {});

struct Outcome {
    int number = 0; // the new memoboard, 0 when none was made
    QString error;  // why not; "" when the settings have told the user already
    explicit operator bool() const { return number > 0; }
};
// Writes the records as the note file of memoboard count + 1, then registers it under name
// with the default memoboard colour. When either step fails nothing is left behind.
// The caller has checked the name and the room for one more memoboard.
Outcome createMemoboard(NoteStore& store, const QVector<NoteRecord>& records, const QString& name,
                        bool keepAlarms);
// "The memoboard could not be imported: <reason>."
QString createFailedMessage(const QString& reason);

// Appends the records to the desktop (0) or memoboard n in one write; open windows follow the
// store's noteAdded for each note and its notesAdded once for them all.
NoteStore::Result addNotes(NoteStore& store, const QVector<NoteRecord>& records, int location,
                           bool keepAlarms, const Placement& place);
QString addFailedMessage(const NoteStore::Result& result);

} // namespace MemoboardImport
