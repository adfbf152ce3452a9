// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmRules.h"
#include "storage/StoredAlarm.h"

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

    // The alarm block of a note record or a program record.
    static AlarmEntry fromStored(const StoredAlarm& a)
    {
        AlarmEntry e;
        e.bAlarm = a.enabled;
        e.nDay = a.day;
        e.nMonth = a.month;
        e.nYear = a.year;
        e.nHour = a.hour;
        e.nMinute = a.minute;
        e.bRepeat = a.repeat;
        e.nRepeatEvery = a.repeatEvery;
        e.nRepeatKind = a.repeatKind;
        return e;
    }
    // Copies the alarm fields into a record's alarm block; its padding is left alone.
    void storeInto(StoredAlarm& a) const
    {
        a.enabled = bAlarm;
        a.day = nDay;
        a.month = nMonth;
        a.year = nYear;
        a.hour = nHour;
        a.minute = nMinute;
        a.repeat = bRepeat;
        a.repeatEvery = nRepeatEvery;
        a.repeatKind = nRepeatKind;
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
