// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The 36-byte alarm block that note records and program records both carry, at the same
// place in each file format. Its layout must not change.
struct StoredAlarm {
    // What repeatKind holds in a new record: notes start with no unit, programs with days.
    static constexpr int32_t kNewNoteRepeatKind = -1;
    static constexpr int32_t kNewProgramRepeatKind = 0;

    // No default: every record says which repeat kind a new one starts with.
    constexpr explicit StoredAlarm(int32_t newRepeatKind) : repeatKind(newRepeatKind) {}

    uint8_t enabled = 0; // the alarm fires only when this is exactly 1
    uint8_t pad1[3] = {};
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    uint8_t repeat = 0;
    uint8_t pad2[3] = {};
    int32_t repeatEvery = 0;
    int32_t repeatKind; // AlarmRules::RepeatKind
};

static_assert(sizeof(StoredAlarm) == 36);
static_assert(offsetof(StoredAlarm, enabled) == 0);
static_assert(offsetof(StoredAlarm, pad1) == 1);
static_assert(offsetof(StoredAlarm, day) == 4);
static_assert(offsetof(StoredAlarm, month) == 8);
static_assert(offsetof(StoredAlarm, year) == 12);
static_assert(offsetof(StoredAlarm, hour) == 16);
static_assert(offsetof(StoredAlarm, minute) == 20);
static_assert(offsetof(StoredAlarm, repeat) == 24);
static_assert(offsetof(StoredAlarm, pad2) == 25);
static_assert(offsetof(StoredAlarm, repeatEvery) == 28);
static_assert(offsetof(StoredAlarm, repeatKind) == 32);
static_assert(std::is_trivially_copyable_v<StoredAlarm>);
static_assert(std::is_standard_layout_v<StoredAlarm>);
