// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a user meets with a large collection (256 named memoboards holding 100,000 notes, 50
// desktop notes): sending a desktop note to a memoboard with Send To, and opening the main
// menu, whose Memoboards list names every memoboard. Time, CPU time and bytes read per
// operation; targets 50 ms and 10 ms.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using Bench::median;

constexpr int kMemoboards = 256;
constexpr int kNotes = 100'000;
constexpr int kDesktopNotes = 50;
constexpr int kSends = 20;
constexpr int kMenuOpens = 20;
constexpr double kSendTargetMs = 50.0;
constexpr double kMenuTargetMs = 10.0;

bool generate()
{
    QRandomGenerator gen(2026);
    Bench::registerMemoboards(kMemoboards);
    int made = 0;
    for (int n = 1; n <= kMemoboards; ++n) {
        QVector<NoteRecord> records(Bench::notesInMemoboard(n, kNotes, kMemoboards));
        for (NoteRecord& r : records) {
            r.m_memoboard = n;
            r.m_noteColor = gen.bounded(16);
            r.setText(QStringLiteral("Note %1: a shopping list or a phone number").arg(++made));
            if (gen.bounded(100) == 0) {
                r.m_alarm.enabled = 1;
                r.m_alarm.year = 2027;
                r.m_alarm.month = 1 + gen.bounded(12);
                r.m_alarm.day = 1 + gen.bounded(28);
            }
        }
        if (!NoteFile::save(NoteFile::memoboardPath(n), records))
            return false;
    }
    QVector<NoteRecord> desk(kDesktopNotes);
    for (int i = 0; i < kDesktopNotes; ++i) {
        desk[i].m_onDesktop = 1;
        desk[i].m_posX = 20 * i;
        desk[i].m_posY = 10 * i;
        desk[i].setText(QStringLiteral("desktop note %1").arg(i + 1));
    }
    if (!NoteFile::save(NoteFile::desktopPath(), desk))
        return false;
    // A collection kept for a while: its files were not written in the last seconds.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (int n = 1; n <= kMemoboards; ++n) {
        QFile f(NoteFile::memoboardPath(n));
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(old, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

double cpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Bytes this process asked the kernel to read, page cache included.
long long bytesRead()
{
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

struct Figures {
    std::vector<double> wall, cpu;
    std::vector<long long> read;
};

template <typename F> void measure(Figures& out, F&& f)
{
    const long long r0 = bytesRead();
    const double c0 = cpuMs();
    QElapsedTimer t;
    t.start();
    f();
    out.wall.push_back(t.nsecsElapsed() / 1e6);
    out.cpu.push_back(cpuMs() - c0);
    out.read.push_back(bytesRead() - r0);
}

void report(const char* what, Figures& f, double target)
{
    std::vector<double> mb;
    for (long long r : f.read)
        mb.push_back(r / 1e6);
    const double med = median(f.wall);
    printf("%-10s median %.2f ms (max %.2f), CPU median %.2f ms, read median %.2f MB: %s "
           "(target %.0f ms)\n",
           what, med, Bench::maxOf(f.wall), median(f.cpu), median(mb), Bench::verdict(med < target),
           target);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::choosePlatform();
    Bench::countStackingWarnings();
    TestEnv env;
    Bench::privateRuntime(env);
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!generate()) {
        fprintf(stderr, "cannot write the note files\n");
        return 1;
    }
    printf("bench_sendto: %d notes in %d named memoboards, %d desktop notes, platform %s\n", kNotes,
           kMemoboards, kDesktopNotes, qPrintable(QGuiApplication::platformName()));

    QtPlatform platform;
    NotepadWindow wnd(platform);
    QCoreApplication::processEvents();

    Figures send;
    for (int i = 0; i < kSends; ++i) {
        // Memoboards far apart, none of them open: what a user's Send To usually meets.
        const int target = 2 + (i * 37) % (kMemoboards - 1);
        NoteWindow* note = wnd.desktopNotes().first();
        measure(send, [&] { note->sendToMemoboard(target); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (wnd.desktopNoteCount() != kDesktopNotes - kSends) {
        fprintf(stderr, "Send To moved %d notes, expected %d\n",
                kDesktopNotes - wnd.desktopNoteCount(), kSends);
        return 1;
    }

    Figures menu;
    for (int i = 0; i < kMenuOpens; ++i)
        measure(menu, [&] { wnd.updateMenu(); }); // what runs when the main menu opens
    if (wnd.memoboardsMenu()->actions().size() < kMemoboards) {
        fprintf(stderr, "the Memoboards menu lists %d items\n",
                int(wnd.memoboardsMenu()->actions().size()));
        return 1;
    }

    report("Send To", send, kSendTargetMs);
    report("main menu", menu, kMenuTargetMs);
    Bench::printStackingWarnings();
    const bool ok = median(send.wall) < kSendTargetMs && median(menu.wall) < kMenuTargetMs;
    return ok ? 0 : 1;
}
