// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Fills the alarm fields that note records and program records both carry, for building test
// records by hand.
template <typename Record>
void setAlarmFields(Record& r, int alarm, int y, int mo, int d, int h, int mi, int repeat,
                    int every, int kind)
{
    r.m_alarm = uint8_t(alarm);
    r.m_alarmYear = y;
    r.m_alarmMonth = mo;
    r.m_alarmDay = d;
    r.m_alarmHour = h;
    r.m_alarmMinute = mi;
    r.m_repeat = uint8_t(repeat);
    r.m_repeatEvery = every;
    r.m_repeatKind = kind;
}
