// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"
#include "platform/LaunchResult.h"
#include "programs/ProgramRecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One program-list entry that has an alarm, in file order: the alarm fields as for a note,
// index being the 1-based position of the record in the file.
struct ProgramAlarmEntry : AlarmEntry {
    // The alarm's minute as AlarmRules::minuteKey; -1 when it never comes due.
    qint64 m_dueMinute = -1;
};

// The program list file "zbkrglst.zbx" (headerless 1076-byte records, absent when the list
// is empty) and the in-memory list of its entries that have an alarm.
class ProgramList {
public:
    // The data folder + "zbkrglst.zbx": its paths are this computer's.
    static QString filePath();
    // Every whole record in file order; a missing file holds none, a partial tail is ignored.
    // *ok is false (and *error says why) only when the file exists but cannot be read.
    static QList<ProgramRecord> readAll(bool* ok = nullptr, QString* error = nullptr);
    // Replaces the whole file atomically (the old or the new list survives a crash);
    // an empty list deletes the file. False, with the file as it was, when it failed.
    static bool save(const QList<ProgramRecord>& records, QString* error = nullptr);
    // Record n (1-based).
    static bool readRecord(int record, ProgramRecord* out, QString* error = nullptr);
    // Rewrites record n (1-based) in place; every other record stays as it is. A failed
    // write leaves the old record.
    static bool rewriteRecord(int record, const ProgramRecord& rec, QString* error = nullptr);

    // Moves the record's alarm date to its next repeat; hour and minute stay.
    static void setNextProgramRepeat(ProgramRecord& rec);
    // After a launch: a repeating alarm moves on, anything else loses its alarm. A failed
    // launch clears the alarm even when it repeats, so it is not tried again.
    static void applyLaunchResult(ProgramRecord& rec, bool launched);
    // applyLaunchResult and the in-place rewrite of record n in one step.
    static bool recordLaunchResult(int record, ProgramRecord& rec, bool launched,
                                   QString* error = nullptr);

    // How the started program's window is shown: 2 maximized, 3 minimized, anything else
    // (0, 4, a damaged value) normal.
    enum class ShowCommand { Normal, Maximized, Minimized };
    static ShowCommand showCommand(const ProgramRecord& rec);

    // "Cannot run application : " + name + "\n" + what went wrong.
    static QString launchErrorMessage(const QString& name, const LaunchResult& result);

    // Rebuilds the alarm entries from the file; a missing file leaves the list empty.
    void loadProgramAlarms();
    // The same from records in file order.
    void load(const QList<ProgramRecord>& records);
    // The record number of the first entry due in the current minute with m_alarm 1, or 0.
    // One program per call: others due in the same minute come on the next ticks, once the
    // launched record has been rewritten and the list reloaded.
    int dueRecord(const QDateTime& now) const;
    // Record n is not due again until the list is reloaded (its record could not be rewritten
    // after a launch, so it would otherwise start on every tick of this minute).
    void forget(int record);
    void clear() { m_entries.clear(); }

    int count() const { return int(m_entries.size()); } // m_programAlarms
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<ProgramAlarmEntry>& entries() const { return m_entries; }

private:
    QList<ProgramAlarmEntry> m_entries;
};
