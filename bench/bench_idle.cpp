// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Idle cost of the built program: 50 desktop notes and 1,000 alarms in 20 memoboards, nothing
// signalled; the CPU time of every thread of the process over 60 s (or the seconds given as
// the first argument), watched from outside once start-up has settled.

#include "AlarmFields.h"
#include "BenchUtil.h"
#include "TestEnv.h"
#include "notes/NoteFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kNotes = 50;
constexpr int kMemoboards = 20;
constexpr int kAlarms = 1000;
constexpr double kTargetPercent = 0.05;
// Start-up, and the look for a notification area (every 2 s for about 30 s when there is
// none, as under the offscreen platform), are over by then.
constexpr int kSettleMs = 35000;

bool writeNotes()
{
    QRandomGenerator gen(2026);
    QVector<NoteRecord> desktop(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        NoteRecord& r = desktop[i];
        r.m_onDesktop = 1;
        r.m_posX = 20 + (i % 10) * 120;
        r.m_posY = 20 + (i / 10) * 140;
        r.m_noteColor = i % 16;
        r.setText(QStringLiteral("Desktop note %1\r\nsecond line").arg(i + 1));
    }
    if (!NoteFile::save(NoteFile::desktopPath(), desktop))
        return false;
    Bench::registerMemoboards(kMemoboards);
    for (int n = 1; n <= kMemoboards; ++n) {
        QVector<NoteRecord> recs(kAlarms / kMemoboards);
        for (NoteRecord& r : recs) {
            r.m_memoboard = n;
            r.setText(QStringLiteral("Reminder"));
            setAlarmFields(r, 1, 2090 + gen.bounded(5), 1 + gen.bounded(12), 1 + gen.bounded(28),
                           gen.bounded(24), gen.bounded(60), 0, 0, 0);
        }
        if (!NoteFile::save(NoteFile::memoboardPath(n), recs))
            return false;
    }
    return true;
}

// Nanoseconds every thread of pid has run so far.
long long processCpuNs(qint64 pid)
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty())
        return -1;
    for (const QString& tid : ids) {
        FILE* f = fopen(qPrintable(tasks.filePath(tid) + QStringLiteral("/schedstat")), "r");
        if (!f)
            continue;
        long long ns = 0;
        if (fscanf(f, "%lld", &ns) == 1)
            total += ns;
        fclose(f);
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    Bench::choosePlatform();
    TestEnv env;
    // No question at exit, so the end below is quick.
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2);
    if (!writeNotes()) {
        fprintf(stderr, "cannot write the note files\n");
        return 1;
    }

    QProcess proc;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), Bench::privateRuntime(env));
    proc.setProcessEnvironment(pe);
    proc.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    proc.start(QStringLiteral(PADLARK_EXE), {});
    if (!proc.waitForStarted(5000)) {
        fprintf(stderr, "cannot start %s\n", PADLARK_EXE);
        return 1;
    }
    QThread::msleep(kSettleMs);
    const long long before = processCpuNs(proc.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const long long after = processCpuNs(proc.processId());
    const double elapsedNs = double(wall.nsecsElapsed());
    proc.terminate(); // the end of a session: saves and quits
    if (!proc.waitForFinished(10000)) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    if (before < 0 || after < 0) {
        fprintf(stderr, "the program ended early\n");
        return 1;
    }
    const double percent = double(after - before) / elapsedNs * 100.0;
    printf("idle program, %d desktop notes, %d alarms, %d s (platform %s)\n", kNotes, kAlarms,
           seconds, qgetenv("QT_QPA_PLATFORM").constData());
    printf("  CPU %.2f ms = %.4f %% of one core (target < %.2f %%) %s\n",
           double(after - before) / 1e6, percent, kTargetPercent,
           Bench::verdict(percent < kTargetPercent));
    return 0;
}
