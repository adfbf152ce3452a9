// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building the alarm list from a large collection: 256 memoboards holding 100,000 notes,
// about 1% of them with an alarm. Reports the median build time on a warm cache and the
// memory the build needs, plus the cost of the write-back and of one alarm check.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "notes/NoteFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

using Bench::median;
using Bench::procStatusKb;

constexpr int kMemoboards = 256;
constexpr int kNotes = 100'000;
// About 10 notes in 1,000 get an alarm, so roughly 1,000 of the 100,000. The exact number depends
// on the draws, which is why generate() counts them.
constexpr int kAlarmPerMille = 10;
constexpr int kRuns = 9;
constexpr double kTargetMs = 150.0;

// Lowers the peak mark to the current resident size, so the next peak is the build's own.
bool resetPeak()
{
    // The kernel takes the value 5 here as the order to reset VmHWM. When the file can't be opened
    // or written, main still measures and labels the peak as not resettable.
    FILE* f = fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    // fputs may just fill the buffer, so a refused write can show up as late as fclose. Both
    // results count, and fclose comes first in the test so that the file is closed either way.
    const bool ok = fputs("5", f) >= 0;
    return (fclose(f) == 0) && ok;
}

template <typename F> double timeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

// Writes the memoboard files and returns the number of alarms in them, or -1 as soon as one file
// can't be saved. main compares that number with the length of the built list.
int generate()
{
    // The fixed seed gives the same colours and alarms on every run, so timings can be compared.
    // Adding or reordering draws below changes the whole collection.
    QRandomGenerator gen(2026);
    Bench::registerMemoboards(kMemoboards);
    int alarms = 0;
    int made = 0;
    for (int n = 1; n <= kMemoboards; ++n) {
        QVector<NoteRecord> records(Bench::notesInMemoboard(n, kNotes, kMemoboards));
        for (NoteRecord& r : records) {
            r.m_memoboard = n;
            r.m_noteColor = gen.bounded(16);
            r.setText(QStringLiteral("Note %1: some text a user might keep on a memoboard, "
                                     "a shopping list or a phone number 0123 456789")
                          .arg(++made));
            // bounded(1000) yields 0 to 999, and the ten values 0 to 9 pass, which is 1%.
            if (gen.bounded(1000) < kAlarmPerMille) {
                r.m_alarm.enabled = 1;
                r.m_alarm.year = 2026 + gen.bounded(3);
                r.m_alarm.month = 1 + gen.bounded(12);
                // Days stop at 28 so that the date exists in every month, February included.
                r.m_alarm.day = 1 + gen.bounded(28);
                r.m_alarm.hour = gen.bounded(24);
                r.m_alarm.minute = gen.bounded(60);
                ++alarms;
            }
        }
        if (!NoteFile::save(NoteFile::memoboardPath(n), records)) {
            fprintf(stderr, "cannot write memoboard %d\n", n);
            return -1;
        }
    }
    return alarms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;

    QElapsedTimer gen;
    gen.start();
    const int alarms = generate();
    if (alarms < 0)
        return 1;
    printf("generated %d notes in %d memoboards (%d with an alarm, %.1f MB of note files) "
           "in %lld ms\n",
           kNotes, kMemoboards, alarms, double(kNotes) * NoteRecord::kSize / 1e6, gen.elapsed());

    AlarmList list;
    list.buildAlarmList(); // warms the page cache
    list.clear();

    // Has to come after the warm-up build and right before the readings. Otherwise the old peak
    // would hide what the timed builds add.
    const bool peakReset = resetPeak();
    const long hwmBefore = procStatusKb("VmHWM");
    const long rssBefore = procStatusKb("VmRSS");

    std::vector<double> build;
    for (int i = 0; i < kRuns; ++i) {
        // Emptying the list stays outside the timed call, so each figure covers one build from an
        // empty list.
        list.clear();
        build.push_back(timeMs([&] { list.buildAlarmList(); }));
    }
    const long hwmAfter = procStatusKb("VmHWM");
    const long rssAfter = procStatusKb("VmRSS");

    // A list of the wrong length means the timings describe some other job, so the run ends with 1
    // before any of them are printed.
    if (list.count() != alarms) {
        fprintf(stderr, "built %d entries, expected %d\n", list.count(), alarms);
        return 1;
    }

    std::vector<double> writeBack;
    for (int i = 0; i < 3; ++i)
        writeBack.push_back(timeMs([&] { list.writeBackAlarms(); }));

    // One fixed moment for the checks and the marking. It lies inside the generated years 2026 to
    // 2028, so the list holds alarms on both sides of it.
    const QDateTime now(QDate(2027, 6, 15), QTime(12, 0, 30));
    std::vector<double> check;
    for (int i = 0; i < kRuns; ++i)
        check.push_back(timeMs([&] { list.fireDueAlarms(now); }));
    // Timed once and after the checks, so none of them runs on a list this call has already
    // marked.
    const double mark = timeMs([&] { list.markPassedAlarms(now); });

    const double med = median(build);
    printf("BuildAlarmList, warm cache, %d runs: median %.2f ms (min %.2f, max %.2f); "
           "target < %.0f ms: %s\n",
           kRuns, med, *std::min_element(build.begin(), build.end()),
           *std::max_element(build.begin(), build.end()), kTargetMs,
           med < kTargetMs ? "met" : "MISSED");
    printf("list: %d entries x %zu bytes = %.1f KB (capacity %.1f KB)\n", list.count(),
           sizeof(AlarmEntry), list.count() * sizeof(AlarmEntry) / 1024.0,
           list.entries().capacity() * sizeof(AlarmEntry) / 1024.0);
    printf("memory: peak resident %s %ld kB -> %ld kB during the builds (+%ld kB); "
           "resident %ld kB -> %ld kB\n",
           peakReset ? "reset to" : "(not resettable)", hwmBefore, hwmAfter, hwmAfter - hwmBefore,
           rssBefore, rssAfter);
    printf("writeBackAlarms (nothing changed), median of 3: %.2f ms\n", median(writeBack));
    printf("one-second check over %d entries: median %.3f ms; MarkPassedAlarms %.3f ms\n",
           list.count(), median(check), mark);
    // A missed target changes just the printed word; the exit code is still 0.
    return 0;
}
