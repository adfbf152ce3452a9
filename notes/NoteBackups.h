// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>

// Yesterday's notes for someone who deleted the wrong thing, emptied the trash by mistake or
// found a file damaged from outside: before the first change of a day to a note file, a copy
// of the file as it was goes to $XDG_STATE_HOME/padlark/backups/ (default
// ~/.local/state/padlark/backups/) as "<file>-<yyyy-MM-dd>.zbm", byte for byte an ordinary
// memoboard file, so Import Memoboard brings any of them back. Copies older than kDays days
// go, and the folder never holds more than kMaxBytes: the oldest copies go first.
//
// Cheap by design: nothing is looked at before the first change of a day; then one stat of
// the day's name, and at most one copy of each file a day. A backup that cannot be made never
// stops the change itself.
class NoteBackups {
public:
    using Today = std::function<QDate()>;

    static constexpr int kDays = 7;
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    // today: the local date (the program's clock); the system's when empty.
    explicit NoteBackups(Today today = {});

    void setToday(Today today) { m_today = std::move(today); }

    // The backup folder, with its trailing '/'.
    static QString folder();
    // Where the copy of notePath made on day goes.
    static QString pathFor(const QString& notePath, const QDate& day);

    // Called before notePath is changed in any way (a save, an append, a removal, a rewrite
    // in place, the trash emptied). Makes the day's copy when there is none yet. False only
    // when a copy was due and could not be made (*error says why); the caller goes on.
    bool beforeChange(const QString& notePath, QString* error = nullptr);

private:
    void prune(const QDate& today, const QString& keep);

    Today m_today;
    QHash<QString, QDate> m_checked; // the day each file was last checked
};
