// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmRules.h"

#include <QDateTime>

#include <cstdint>

// One note that has an alarm, as held in the alarm list: where its record is and a copy of
// the record's alarm fields.
struct AlarmEntry {
    int32_t nMemoboard = 0; // 0 = the desktop file, n = the file of memoboard n
    int32_t nIndex = 0;     // 1-based position of the record in that file
    uint8_t bAlarm = 0;     // the entry fires only when this is exactly 1
    int32_t nDay = 0;
    int32_t nMonth = 0;
    int32_t nYear = 0;
    int32_t nHour = 0;
    int32_t nMinute = 0;
    uint8_t bRepeat = 0;
    int32_t nRepeatEvery = 0;
    int32_t nRepeatKind = 0;
    uint8_t bFired = 0; // signalled and not answered yet

    // Works for NoteRecord and ProgramRecord alike: both carry the same alarm fields.
    template <typename Record> static AlarmEntry fromRecord(const Record& r)
    {
        AlarmEntry e;
        e.bAlarm = r.m_alarm;
        e.nDay = r.m_alarmDay;
        e.nMonth = r.m_alarmMonth;
        e.nYear = r.m_alarmYear;
        e.nHour = r.m_alarmHour;
        e.nMinute = r.m_alarmMinute;
        e.bRepeat = r.m_repeat;
        e.nRepeatEvery = r.m_repeatEvery;
        e.nRepeatKind = r.m_repeatKind;
        return e;
    }
    // Copies the alarm fields into a record; every other field is left alone.
    template <typename Record> void storeInto(Record& r) const
    {
        r.m_alarm = bAlarm;
        r.m_alarmDay = nDay;
        r.m_alarmMonth = nMonth;
        r.m_alarmYear = nYear;
        r.m_alarmHour = nHour;
        r.m_alarmMinute = nMinute;
        r.m_repeat = bRepeat;
        r.m_repeatEvery = nRepeatEvery;
        r.m_repeatKind = nRepeatKind;
    }

    AlarmRules::AlarmDate date() const { return {nDay, nMonth, nYear}; }
    // The alarm's minute; invalid when the fields name no real minute (never matches).
    QDateTime alarmTime() const
    {
        return AlarmRules::alarmDateTime(nYear, nMonth, nDay, nHour, nMinute);
    }
    // A copy moved to its next repeat (same hour and minute); what Clear Alarm stores for a
    // repeating alarm.
    AlarmEntry movedToNextRepeat() const
    {
        AlarmEntry e = *this;
        const AlarmRules::AlarmDate next =
            AlarmRules::nextRepeat(date(), nRepeatKind, nRepeatEvery);
        e.nDay = next.day;
        e.nMonth = next.month;
        e.nYear = next.year;
        return e;
    }
    QString nextRepeatLine() const
    {
        return AlarmRules::nextRepeatLine(bRepeat != 0, date(), nHour, nMinute, nRepeatKind,
                                          nRepeatEvery);
    }
};
