// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"

#include <QDateTime>
#include <QHash>
#include <QList>

class NoteStore;

// Every note that has an alarm, gathered from the note files: memoboards 1..m in number
// order, each file in record order, then the desktop file. The list is rebuilt from the files
// after every change that can touch alarms; the clock is compared with it every second.
// Time is always passed in, so the owner decides which clock counts.
class AlarmList {
public:
    // "Memoboards"/"Maximum Memoboards" (default 1), kept to 1..256 against hand edits.
    static int memoboardCount();
    static constexpr int kMaxMemoboards = 256;

    // Reads every note file again; fired marks are lost (MarkPassedAlarms restores them).
    // Files that cannot be opened add nothing. Returns 1.
    int buildAlarmList() { return buildAlarmList(nullptr); }
    // The same, with the files the store holds open read from its memory, which may be newer
    // than the files. A file not changed since it was last read (same inode, size and
    // modification time, and not written in the second before that read) is not read again:
    // the result always equals a full rebuild.
    int buildAlarmList(const NoteStore* store);
    // Copies each entry's alarm fields back into its record, in place. Every other byte of
    // every record stays as it was read; records whose alarm fields already match are not
    // written at all. A file that cannot be read or written does not stop the others; the
    // result is then false and *error says what went wrong first.
    bool writeBackAlarms(QString* error = nullptr);
    // The same through the store: an open file is changed in memory and saved, so no window
    // can save an older copy over the alarm; a closed one in place.
    bool writeBackAlarms(NoteStore& store, QString* error = nullptr);
    // Fires every set alarm whose minute is at or before the current minute.
    void markPassedAlarms(const QDateTime& now);
    bool anyAlarmFired() const;
    // The one-second check: fires every set, not yet fired alarm of exactly the current
    // minute. True when at least one fired now (the alarm sound starts counting again).
    bool fireDueAlarms(const QDateTime& now);
    // "I'll see later": the head moves to the end, so the next search starts one further on.
    void rotate();
    void clear();

    int count() const { return int(m_entries.size()); } // m_alarms
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QList<AlarmEntry>& entries() const { return m_entries; }
    AlarmEntry& entry(int i) { return m_entries[i]; }
    const AlarmEntry& entry(int i) const { return m_entries.at(i); }
    // The first fired entry from the head, or nullptr.
    const AlarmEntry* firstFired() const;
    // The entry of the note at (memoboard, 1-based index), or nullptr.
    AlarmEntry* find(int memoboard, int index);

private:
    void addFile(const QString& path, int memoboard);
    void addLocation(const NoteStore* store, int location);
    struct FileAlarms {
        quint64 dev = 0, ino = 0;
        qint64 size = -1, mtimeNs = 0;
        QList<AlarmEntry> entries; // memoboard left 0
    };
    QHash<QString, FileAlarms> m_cache;
    bool writeBackFile(const QString& path, int memoboard, QString* error);

    QList<AlarmEntry> m_entries;
};
