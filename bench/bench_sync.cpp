// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A notes folder shared with another computer: the three-way merge of two versions of a
// 3,000-note memoboard with 100 changes on each side, and a changed 3,000-note memoboard file
// read again and shown in its open window. (The idle cost of watching the folder is measured
// by bench_idle, which runs the whole program.)

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "app/NotesApp.h"
#include "app/NotesHub.h"
#include "memoboards/MemoboardWindow.h"
#include "notes/NoteFile.h"
#include "notes/NoteMerge.h"
#include "notes/NoteStore.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace {

constexpr int kNotes = 3000;
constexpr int kChanges = 100;
constexpr int kRuns = 21;
constexpr double kMergeTargetMs = 20.0;
constexpr double kReloadTargetMs = 50.0;

QVector<NoteRecord> makeNotes()
{
    QRandomGenerator rng(2026);
    QVector<NoteRecord> recs(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        NoteRecord& r = recs[i];
        r.m_memoboard = 1;
        r.m_noteColor = int(rng.bounded(16));
        r.m_posX = 25 + 155 * (i % 3);
        r.m_posY = 75;
        r.setText(
            QStringLiteral("Note %1\r\nmilk, bread, eggs, apples %2").arg(i).arg(rng.generate()));
    }
    return recs;
}

// kChanges notes changed, one removed and one added, at places that differ by seed.
QVector<NoteRecord> changed(QVector<NoteRecord> recs, const char* who, int offset)
{
    for (int c = 0; c < kChanges; ++c) {
        NoteRecord& r = recs[(c * (kNotes / kChanges) + offset) % recs.size()];
        r.setText(r.text() + QStringLiteral(" (%1)").arg(QLatin1String(who)));
    }
    recs.removeAt(offset + 7);
    NoteRecord added;
    added.m_memoboard = 1;
    added.setText(QStringLiteral("new on %1").arg(QLatin1String(who)));
    recs.append(added);
    return recs;
}

void benchMerge(const QVector<NoteRecord>& base)
{
    const QVector<NoteRecord> mine = changed(base, "here", 3);
    const QVector<NoteRecord> theirs = changed(base, "there", 17);
    std::vector<double> ms;
    int size = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        const NoteMerge::Outcome o = NoteMerge::merge(base, mine, theirs, true);
        ms.push_back(t.nsecsElapsed() / 1e6);
        size = int(o.records.size());
    }
    const bool whole = size == kNotes - 2 + 2;
    printf("merge of two %d-note versions, %d changes each: median %.2f ms, max %.2f ms "
           "(%d notes out; target under %.0f ms) %s\n",
           kNotes, kChanges, Bench::median(ms), Bench::maxOf(ms), size, kMergeTargetMs,
           Bench::verdict(whole && Bench::median(ms) < kMergeTargetMs));
}

void benchReload(const QVector<NoteRecord>& base)
{
    TestEnv env;
    Bench::privateRuntime(env);
    Bench::registerMemoboards(1);
    NoteFile::save(NoteFile::memoboardPath(1), base);
    QtPlatform platform;
    auto* app = new NotesApp(platform);
    if (!app->start()) {
        fprintf(stderr, "the program did not start\n");
        exit(1);
    }
    NotesHub& hub = app->m_notepadWnd->hub();
    MemoboardWindow* wnd = hub.openMemoboard(1);
    QCoreApplication::processEvents();
    std::vector<double> ms;
    bool shown = true;
    QVector<NoteRecord> now = base;
    for (int run = 0; run < kRuns; ++run) {
        // The other computer's version: a note changed on the page shown, one added.
        now = changed(now, run % 2 ? "there" : "over there", run);
        NoteFile::save(NoteFile::memoboardPath(1), now);
        QElapsedTimer t;
        t.start();
        hub.store().checkOutside();
        QCoreApplication::sendPostedEvents();
        ms.push_back(t.nsecsElapsed() / 1e6);
        shown = shown && wnd->noteCount() == now.size();
    }
    printf("changed %d-note memoboard read again and shown in its window: median %.2f ms, "
           "max %.2f ms (target under %.0f ms) %s\n",
           kNotes, Bench::median(ms), Bench::maxOf(ms), kReloadTargetMs,
           Bench::verdict(shown && Bench::median(ms) < kReloadTargetMs));
    delete app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    Bench::choosePlatform();
    TestEnv env;
    Bench::privateRuntime(env);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QVector<NoteRecord> base = makeNotes();
    benchMerge(base);
    benchReload(base);
    return 0;
}
