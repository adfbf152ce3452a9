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
    r.m_alarm.enabled = uint8_t(alarm);
    r.m_alarm.year = y;
    r.m_alarm.month = mo;
    r.m_alarm.day = d;
    r.m_alarm.hour = h;
    r.m_alarm.minute = mi;
    r.m_alarm.repeat = uint8_t(repeat);
    r.m_alarm.repeatEvery = every;
    r.m_alarm.repeatKind = kind;
}
