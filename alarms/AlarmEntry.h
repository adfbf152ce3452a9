// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmRules.h"
#include "storage/StoredAlarm.h"

#include <QDateTime>

#include <cstdint>

// One note (or program) that has an alarm, as held in the alarm list: where its record is and
// a copy of the record's alarm block.
struct AlarmEntry : StoredAlarm {
    AlarmEntry() : StoredAlarm(0) {}

    int32_t memoboard = 0; // 0 = the desktop file, n = the file of memoboard n
    int32_t index = 0;     // 1-based position of the record in that file
    uint8_t fired = 0;     // signalled and not answered yet

    // The alarm block of a note record or a program record.
    static AlarmEntry fromStored(const StoredAlarm& a)
    {
        AlarmEntry e;
        static_cast<StoredAlarm&>(e) = a;
        return e;
    }
    // Copies the alarm fields into a record's alarm block; its padding is left alone, as
    // another installation may have left bytes there.
    void storeInto(StoredAlarm& a) const
    {
        a.enabled = enabled;
        a.day = day;
        a.month = month;
        a.year = year;
        a.hour = hour;
        a.minute = minute;
        a.repeat = repeat;
        a.repeatEvery = repeatEvery;
        a.repeatKind = repeatKind;
    }

    AlarmRules::AlarmDate date() const { return {day, month, year}; }
    // The alarm's minute; invalid when the fields name no real minute (never matches).
    QDateTime alarmTime() const
    {
        return AlarmRules::alarmDateTime(year, month, day, hour, minute);
    }
    // A copy moved to its next repeat (same hour and minute); what Clear Alarm stores for a
    // repeating alarm.
    AlarmEntry movedToNextRepeat() const
    {
        AlarmEntry e = *this;
        const AlarmRules::AlarmDate next =
            AlarmRules::nextRepeat(date(), repeatKind, repeatEvery);
        e.day = next.day;
        e.month = next.month;
        e.year = next.year;
        return e;
    }
    QString nextRepeatLine() const
    {
        return AlarmRules::nextRepeatLine(repeat != 0, date(), hour, minute, repeatKind,
                                          repeatEvery);
    }
};
