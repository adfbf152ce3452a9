#pragma once

#include <cstdint>

// Fills the alarm fields that note records and program records both carry, for building test
// records by hand.
template <typename Record>
void setAlarmFields(Record& r, int alarm, int y, int mo, int d, int h, int mi, int repeat,
                    int every, int kind)
{
    r.m_bAlarm = uint8_t(alarm);
    r.m_nAlarmYear = y;
    r.m_nAlarmMonth = mo;
    r.m_nAlarmDay = d;
    r.m_nAlarmHour = h;
    r.m_nAlarmMinute = mi;
    r.m_bRepeat = uint8_t(repeat);
    r.m_nRepeatEvery = every;
    r.m_nRepeatKind = kind;
}
