// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramList.h"

#include "alarms/AlarmRules.h"
#include "settings/Settings.h"
#include "storage/RecordFile.h"

#include <QCoreApplication>

namespace {

// 1-based record number to file index; anything below 1 stays out of the file.
int indexOf(int record)
{
    // Record 1 becomes index 0, while record 0, which dueRecord returns for none, becomes -1 and
    // so cannot reach the first record.
    return record < 1 ? -1 : record - 1;
}

} // namespace

QString ProgramList::filePath()
{
    return Settings::localFile(QStringLiteral("zbkrglst.zbx"));
}

QList<ProgramRecord> ProgramList::readAll(bool* ok, QString* error)
{
    return Records<ProgramRecord>(filePath()).readAll(ok, error);
}

bool ProgramList::save(const QList<ProgramRecord>& records, QString* error)
{
    return Records<ProgramRecord>(filePath()).replace(records, error);
}

bool ProgramList::readRecord(int record, ProgramRecord* out, QString* error)
{
    return Records<ProgramRecord>(filePath()).read(indexOf(record), out, error);
}

bool ProgramList::rewriteRecord(int record, const ProgramRecord& rec, QString* error)
{
    return Records<ProgramRecord>(filePath()).rewrite(indexOf(record), rec, error);
}

void ProgramList::setNextProgramRepeat(ProgramRecord& rec)
{
    // The step starts from the alarm's own stored date; today's date plays no part.
    const AlarmRules::AlarmDate next =
        AlarmRules::nextRepeat({rec.m_alarm.day, rec.m_alarm.month, rec.m_alarm.year},
                               rec.m_alarm.repeatKind, rec.m_alarm.repeatEvery);
    rec.m_alarm.day = next.day;
    rec.m_alarm.month = next.month;
    rec.m_alarm.year = next.year;
}

void ProgramList::applyLaunchResult(ProgramRecord& rec, bool launched)
{
    // Only a started, repeating alarm keeps both flags; otherwise they go to 0 while the old date
    // and time stay in the record.
    if (launched && rec.m_alarm.repeat) {
        setNextProgramRepeat(rec);
        return;
    }
    rec.m_alarm.enabled = 0;
    rec.m_alarm.repeat = 0;
}

bool ProgramList::recordLaunchResult(int record, ProgramRecord& rec, bool launched, QString* error)
{
    // rec is changed before the write, so after a failed write it differs from the record still in
    // the file.
    applyLaunchResult(rec, launched);
    return rewriteRecord(record, rec, error);
}

ProgramList::ShowCommand ProgramList::showCommand(const ProgramRecord& rec)
{
    switch (rec.m_showStyle) {
    case 2: return ShowCommand::Maximized;
    case 3: return ShowCommand::Minimized;
    default: return ShowCommand::Normal;
    }
}

QString ProgramList::launchErrorMessage(const QString& name, const LaunchResult& result)
{
    // Both values go into one arg call, so a %2 inside a program name is not taken for the place
    // of the reason.
    return QCoreApplication::translate("ProgramList", "Cannot run application : %1\n%2")
        .arg(name, result.text());
}

void ProgramList::loadProgramAlarms()
{
    load(readAll());
}

void ProgramList::load(const QList<ProgramRecord>& records)
{
    m_entries.clear();
    for (int i = 0; i < records.size(); ++i) {
        const ProgramRecord& r = records.at(i);
        // Only 0 is dropped here; a value other than 0 or 1 is kept as an entry but gets no due
        // minute below.
        if (r.m_alarm.enabled == 0)
            continue;
        ProgramAlarmEntry e;
        static_cast<AlarmEntry&>(e) = AlarmEntry::fromStored(r.m_alarm);
        // index belongs to the AlarmEntry part, so it is set after that part is assigned. Skipped
        // records still count: if only the second record has an alarm, its index is 2.
        e.index = i + 1;
        // A date the calendar lacks never comes due.
        if (e.enabled == 1 && e.alarmTime().isValid())
            e.m_dueMinute =
                AlarmRules::minuteKey(e.year, e.month, e.day, e.hour, e.minute);
        m_entries.append(e);
    }
}

int ProgramList::dueRecord(const QDateTime& now) const
{
    if (m_entries.isEmpty())
        return 0;
    const QDateTime minute = AlarmRules::currentMinute(now);
    if (!minute.isValid())
        return 0;
    const QDate d = minute.date();
    const QTime t = minute.time();
    const qint64 key = AlarmRules::minuteKey(d.year(), d.month(), d.day(), t.hour(), t.minute());
    // The minutes must be equal, so an alarm for 10:15 that no check saw in that minute is not
    // launched at 10:16. The first match in file order wins.
    for (const ProgramAlarmEntry& e : m_entries)
        if (e.m_dueMinute == key)
            return e.index;
    return 0;
}

void ProgramList::forget(int record)
{
    for (ProgramAlarmEntry& e : m_entries)
        if (e.index == record)
            e.m_dueMinute = -1;
}
