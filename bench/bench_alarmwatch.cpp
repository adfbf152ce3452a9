// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm watch's one-second check with 1,000 alarms in 20 memoboards and 1,000 program
// list entries with alarms: the cost of an ordinary tick and of the tick that starts a new
// minute (the only one that looks at every note alarm), measured in this process with the
// fake clocks.

#include "AlarmFields.h"
#include "BenchUtil.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmWatch.h"
#include "notes/NoteFile.h"
#include "platform/FakePlatform.h"
#include "programs/ProgramLauncher.h"
#include "programs/ProgramList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace {

constexpr int kMemoboards = 20;
constexpr int kAlarms = 1000;
constexpr int kPrograms = 1000;
constexpr int kTicks = 6000; // 100 minutes of seconds
constexpr double kTargetMs = 0.1;

bool writeAlarms()
{
    QRandomGenerator gen(2026);
    Bench::registerMemoboards(kMemoboards);
    for (int n = 1; n <= kMemoboards; ++n) {
        QVector<NoteRecord> recs(kAlarms / kMemoboards);
        for (NoteRecord& r : recs) {
            r.m_memoboard = n;
            r.setText(QStringLiteral("Reminder with an alarm"));
            // Later than the measured span: every minute change walks all of them.
            setAlarmFields(r, 1, 2027 + gen.bounded(3), 1 + gen.bounded(12), 1 + gen.bounded(28),
                           gen.bounded(24), gen.bounded(60), 0, 0, 0);
        }
        if (!NoteFile::save(NoteFile::memoboardPath(n), recs))
            return false;
    }
    // Program alarms later than the measured span too: every tick compares all of them.
    QList<ProgramRecord> programs(kPrograms);
    for (int i = 0; i < kPrograms; ++i) {
        programs[i].setProgramPath(QStringLiteral("/usr/bin/tool%1").arg(i));
        programs[i].setProgramName(QStringLiteral("Tool %1").arg(i));
        setAlarmFields(programs[i], 1, 2027 + gen.bounded(3), 1 + gen.bounded(12),
                       1 + gen.bounded(28), gen.bounded(24), gen.bounded(60), 1, 1, 0);
    }
    return ProgramList::save(programs);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    if (!writeAlarms()) {
        fprintf(stderr, "cannot write the memoboards\n");
        return 1;
    }
    FakePlatform platform;
    AlarmList list;
    list.buildAlarmList();
    list.markPassedAlarms(platform.now());
    // No event loop runs here: the ticks are driven by hand, one per second of the fake clock.
    AlarmWatch measured(platform, list);
    ProgramLauncher launcher(platform);
    launcher.loadProgramAlarms();
    measured.setProgramCheck([&launcher] { return launcher.check(); });
    measured.start();

    std::vector<double> ordinary, minuteChange;
    QElapsedTimer t;
    for (int i = 0; i < kTicks; ++i) {
        platform.advance(1);
        const bool newMinute = platform.now().time().second() == 0;
        t.start();
        measured.tick();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        (newMinute ? minuteChange : ordinary).push_back(ms);
    }
    const int fired = [&] {
        int n = 0;
        for (const AlarmEntry& e : list.entries())
            n += e.fired ? 1 : 0;
        return n;
    }();
    const double worst = Bench::maxOf(minuteChange);
    printf("alarm watch, %d alarms in %d memoboards and %d program alarms, %d ticks (%d fired, "
           "%d programs started)\n",
           list.count(), kMemoboards, launcher.programAlarms().count(), kTicks, fired,
           int(platform.launches.size()));
    printf("  ordinary tick:     median %.4f ms, max %.4f ms (target < %.1f ms) %s\n",
           Bench::median(ordinary), Bench::maxOf(ordinary), kTargetMs,
           Bench::verdict(Bench::median(ordinary) < kTargetMs));
    printf("  new-minute tick:   median %.4f ms, max %.4f ms (target < %.1f ms) %s\n",
           Bench::median(minuteChange), worst, kTargetMs,
           Bench::verdict(Bench::median(minuteChange) < kTargetMs));
    return 0;
}
