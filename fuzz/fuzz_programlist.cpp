// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program list file as it may come back from a damaged disk or another machine: every
// whole 1076-byte record is read as the program list dialog and the launcher read it, and
// the alarm list made of them must name the records that are due.
#include "FuzzCheck.h"

#include "alarms/AlarmRules.h"
#include "programs/ProgramList.h"

#include <QDateTime>
#include <QProcess>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Text fields end before their field does: the reader never runs into the next one.
void checkField(const QString& read, int fieldSize)
{
    FUZZ_CHECK(read.size() < fieldSize);
    FUZZ_CHECK(!read.contains(QChar(0)));
}

void checkRecord(const ProgramRecord& rec)
{
    checkField(rec.programPath(), 260);
    checkField(rec.programName(), 256);
    checkField(rec.arguments(), 256);
    checkField(rec.startupPath(), 260);
    QProcess::splitCommand(rec.arguments()); // as a launch splits them
    ProgramList::showCommand(rec);
    // Any errno a start may end with is told in words.
    const LaunchResult failed = LaunchResult::fromErrno(rec.m_alarm.repeatEvery);
    FUZZ_CHECK(failed.started() == (rec.m_alarm.repeatEvery == 0));
    if (!failed.started())
        FUZZ_CHECK(!failed.text().isEmpty() &&
                   !ProgramList::launchErrorMessage(rec.programName(), failed).isEmpty());

    // Stored again, a field reads back as it was, cut only at its end.
    ProgramRecord again;
    again.setArguments(rec.arguments());
    FUZZ_CHECK(rec.arguments().startsWith(again.arguments()));

    // A launch changes the alarm and nothing else.
    for (bool launched : {true, false}) {
        ProgramRecord after = rec;
        ProgramList::applyLaunchResult(after, launched);
        FUZZ_CHECK(memcmp(&after, &rec, offsetof(ProgramRecord, m_alarm)) == 0);
        FUZZ_CHECK(after.m_alarm.hour == rec.m_alarm.hour &&
                   after.m_alarm.minute == rec.m_alarm.minute);
        if (!launched || !rec.m_alarm.repeat)
            FUZZ_CHECK(after.m_alarm.enabled == 0 && after.m_alarm.repeat == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Alarm minutes are wall-clock minutes: a zone without daylight saving keeps every one real.
    setenv("TZ", "UTC", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QList<ProgramRecord> records;
    for (size_t at = 0; at + ProgramRecord::kSize <= size; at += ProgramRecord::kSize) {
        ProgramRecord rec;
        memcpy(&rec, data + at, ProgramRecord::kSize);
        checkRecord(rec);
        records.append(rec);
    }

    ProgramList list;
    list.load(records);
    for (const ProgramAlarmEntry& e : list.entries()) {
        FUZZ_CHECK(e.index >= 1 && e.index <= records.size());
        FUZZ_CHECK(records[e.index - 1].m_alarm.enabled != 0);
    }
    // Every entry set for a real minute is found due in that minute, and, once forgotten,
    // is not found again.
    for (const ProgramAlarmEntry& e : list.entries()) {
        if (e.m_dueMinute < 0)
            continue;
        const QDateTime at(QDate(e.year, e.month, e.day),
                           QTime(e.hour, e.minute, 30), Qt::LocalTime);
        const int due = list.dueRecord(at);
        FUZZ_CHECK(due >= 1 && due <= e.index);
        ProgramList rest = list;
        rest.forget(due);
        FUZZ_CHECK(rest.dueRecord(at) != due);
    }
    return 0;
}
