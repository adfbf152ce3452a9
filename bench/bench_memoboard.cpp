// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A memoboard of 3,000 notes: how long it takes to open, to turn a page and to save, and
// whether memory follows the notes looked at rather than the size of the file; how long
// deleting such a memoboard among 256 takes, its notes going to the trash; and what importing
// 3,000 notes into a memoboard costs, its window open or not.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "app/NotesApp.h"
#include "app/NotesHub.h"
#include "memoboards/MemoboardImport.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/DefaultFont.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

namespace {

using Bench::maxOf;
using Bench::median;
using Bench::procStatusKb;
using Bench::verdict;

constexpr int kNotes = 3000;
// Page turns in a run. The first page is already shown, so a complete run ends on page 51, which
// is scroll position 50.
constexpr int kPages = 50;
constexpr int kRuns = 5;
constexpr double kOpenTargetMs = 1000.0;
constexpr double kPageTargetMs = 50.0;
constexpr int kBoards = 256;
constexpr int kOtherNotes = 10; // in each other memoboard
constexpr int kTrashNotes = 50;
constexpr double kDeleteTargetMs = 100.0;
constexpr int kImportInto = 10; // notes the memoboard holds before the import
constexpr double kImportTargetMs = 150.0;
// In kB like the readings it is compared with: 10,240 kB, or 10 MB.
constexpr long kImportTargetKb = 10 * 1024;

const char* const kLines[] = {
    "Call the garage about the car service",
    "milk, bread, eggs, apples",
    "Dentist Tuesday 10:30",
    "Anna's birthday on the 14th - order flowers",
    "Project report draft due Friday",
    "send chapter 3 to Peter first",
    "Wi-Fi at the caf\u00e9: guest / sunflower42",
    "book train tickets early",
    "Pay the electricity invoice",
    "Return library books (3)",
    "budget approved in the meeting",
    "Phone number of the plumber: 0123 456 789",
    "Water the plants on Sunday",
};

// Heap in use in kB.
long heapKb()
{
    return long(Bench::heapInUseBytes() / 1024);
}

// Builds the 3,000 notes from a fixed seed, so each call returns the same texts and colours, and
// the opening, deletion and import parts all work on the same material.
QVector<NoteRecord> makeNotes()
{
    QRandomGenerator rng(2026);
    const FontRecord font = DefaultFont::read();
    QVector<NoteRecord> recs(kNotes);
    for (int i = 0; i < kNotes; ++i) {
        NoteRecord& r = recs[i];
        r.m_memoboard = 1;
        r.m_noteColor = int(rng.bounded(16));
        // Keeps the font colour number different from the note colour number: note colour 12 gets
        // font colour 15, all others get 12.
        r.m_fontColor = r.m_noteColor == 12 ? 15 : 12;
        r.m_font = font;
        QString text = QStringLiteral("Note %1").arg(i + 1);
        // The start value is drawn once and counted down, so a note has one to four lines below
        // its "Note n" title.
        for (int l = 1 + int(rng.bounded(4)); l > 0; --l)
            text += QStringLiteral("\r\n") +
                    QString::fromUtf8(kLines[rng.bounded(int(std::size(kLines)))]);
        r.setText(text);
    }
    return recs;
}

// Ends the whole program when a file can't be written, so callers go on without a check of their
// own.
void save(const QString& path, const QVector<NoteRecord>& recs)
{
    if (!NoteFile::save(path, recs)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(path));
        exit(1);
    }
}

// Sets up the single memoboard that all runs of runOnce open. It is written once: a later run
// finds the file as the run before it saved it.
void writeMemoboard()
{
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("Everything"));
    save(NoteFile::memoboardPath(1), makeNotes());
}

// 256 memoboards: memoboard 2 holds the 3,000 notes, every other one a few, the trash some.
void writeBoards(const QVector<NoteRecord>& notes)
{
    Bench::registerMemoboards(kBoards);
    // Memoboard n gets ten notes starting at index n, so 1 holds indexes 1 to 10 and 256 holds 256
    // to 265. Neighbouring files therefore differ in content though not in length.
    for (int n = 1; n <= kBoards; ++n)
        save(NoteFile::memoboardPath(n), n == 2 ? notes : notes.mid(n, kOtherNotes));
    save(NoteFile::trashPath(), notes.mid(0, kTrashNotes));
}

// Checks the files after memoboard 2 is gone: 255 memoboards are left, the trash holds 50 + 3,000
// = 3,050 notes, file 2 holds the ten notes of the former memoboard 3, and file 256 has
// disappeared because the later ones moved down by one.
bool deletedWhole()
{
    return memoboardCount() == kBoards - 1 &&
           NoteFile::count(NoteFile::trashPath()) == kTrashNotes + kNotes &&
           NoteFile::count(NoteFile::memoboardPath(2)) == kOtherNotes &&
           !QFile::exists(NoteFile::memoboardPath(kBoards));
}

// How the deletion is reached: Store calls removeMemoboard directly, while the other two go
// through the hub of a started program, the last with the trash window open as well.
enum class DeleteWay { Store, Program, ProgramTrashShown };

// CPU time of this process in ms: on a busy machine it tells the work from the waiting.
double cpuMs()
{
    // This clock adds up the time of all threads of the process, so work moved to another thread
    // still counts.
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The first three fields of /proc/loadavg.
QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "unknown";
    return f.readAll().split(' ').mid(0, 3).join(' ');
}

// The negative defaults mean "failed or not measured". Callers test wallMs < 0, so a failure path
// just returns a default Timing.
struct Timing {
    double wallMs = -1;
    double cpuMs = -1;
};

// Deletes memoboard 2 of a fresh set of 256 in its own folders; -1 when it failed.
Timing timeDeletion(const QVector<NoteRecord>& notes, DeleteWay way)
{
    // A new environment for each call, because a deletion changes the files and the next run needs
    // all 256 again. Writing them happens before any clock starts.
    TestEnv env;
    Bench::privateRuntime(env);
    writeBoards(notes);
    QElapsedTimer clock;
    if (way == DeleteWay::Store) {
        // removeMemoboard itself: read the notes, write the trash, rename 254 files, rewrite
        // the names.
        NoteStore store;
        const double cpu = cpuMs();
        clock.start();
        const bool ok = removeMemoboard(store, 2).ok;
        // Braces evaluate from left to right, so the wall time is read first and doesn't include
        // the cpuMs() call. The check of the result follows on the next line, outside both
        // figures.
        const Timing t{clock.nsecsElapsed() / 1e6, cpuMs() - cpu};
        return ok && deletedWhole() ? t : Timing();
    }
    // As after Yes in the memoboard's window: the window open, then the hub's follow-up
    // (save everything, the alarms rebuilt from every file); with the trash window open it
    // also shows the 3,000 notes coming in.
    QtPlatform platform;
    // On the heap so that it can be deleted by hand below, while the platform it refers to and the
    // environment still exist.
    auto* app = new NotesApp(platform);
    if (!app->start()) {
        delete app;
        return {};
    }
    NotesHub& hub = app->m_notepadWnd->hub();
    if (way == DeleteWay::ProgramTrashShown)
        hub.showTrashWindow();
    MemoboardWindow* wnd = hub.openMemoboard(2);
    // Handles what start-up and the opened windows have queued, so that this work isn't charged to
    // the deletion.
    QCoreApplication::processEvents();
    bool ok = wnd && wnd->noteCount() == kNotes;
    Timing t;
    if (ok) {
        // The window is hidden before the clocks start, so the figures cover onMemoboardDeleted
        // alone.
        wnd->hide();
        const double cpu = cpuMs();
        clock.start();
        hub.onMemoboardDeleted(2);
        t = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu};
        // Beyond the files, the program itself has to have followed: no memoboard window may be
        // left, and an open trash window has to count 3,050 notes.
        ok = deletedWhole() && hub.memoboardWindows().isEmpty() &&
             (way != DeleteWay::ProgramTrashShown ||
              hub.trashWindow()->noteCount() == kTrashNotes + kNotes);
    }
    delete app;
    // processEvents doesn't carry out deleteLater, and no event loop runs here to do so. Without
    // this line, objects waiting for deletion would live on into the next run and distort it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return ok ? t : Timing();
}

// Runs each way of deleting five times. One failed run is enough to print FAILED, even though the
// median and maximum still come from the runs that worked.
void benchDeletion(const QVector<NoteRecord>& notes)
{
    printf("\n   delete = memoboard 2 of %d, holding %d notes (the others %d each, the trash %d): "
           "its notes to the trash, the later memoboards renumbered\n",
           kBoards, kNotes, kOtherNotes, kTrashNotes);
    const struct {
        DeleteWay way;
        const char* what;
    } ways[] = {
        {DeleteWay::Store, "removeMemoboard"},
        {DeleteWay::Program, "the hub, memoboard window open"},
        {DeleteWay::ProgramTrashShown, "the hub, memoboard and trash windows open"},
    };
    for (const auto& w : ways) {
        std::vector<double> wall, cpu;
        bool failed = false;
        for (int i = 0; i < kRuns; ++i) {
            const Timing t = timeDeletion(notes, w.way);
            failed = failed || t.wallMs < 0;
            if (t.wallMs >= 0) {
                wall.push_back(t.wallMs);
                cpu.push_back(t.cpuMs);
            }
        }
        // The target is held against the slowest run, unlike the import time, which is judged by
        // its median.
        const double worst = maxOf(wall);
        printf("   delete via %s: median %.1f ms (CPU %.1f ms), max %.1f ms over %zu runs, "
               "target < %.0f ms: %s\n",
               w.what, median(wall), median(cpu), worst, wall.size(), kDeleteTargetMs,
               failed ? "FAILED" : verdict(worst < kDeleteTargetMs));
    }
    printf("   (load average %s when it ended; the rest of the wall time is waiting for the disk "
           "or the processor)\n",
           loadAverage().constData());
}

// Result of one import. windows stays -1 when the memoboard was closed, and the other fields mean
// something only if time.wallMs isn't negative.
struct ImportRun {
    Timing time;
    long extraRssKb = -1;
    long extraHeapKb = -1; // RSS keeps pages earlier runs freed: the heap tells what was taken
    int windows = -1;      // note windows of the memoboard afterwards
};

// Imports the notes into memoboard 1 of a fresh folder, holding kImportInto notes, its window
// open or not: the call the import dialog makes, and the events it leaves, until the window
// shows the last page. time.wallMs < 0 when it failed.
ImportRun timeImport(const QVector<NoteRecord>& notes, bool windowOpen)
{
    ImportRun run;
    TestEnv env;
    Bench::privateRuntime(env);
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("Everything"));
    save(NoteFile::memoboardPath(1), notes.mid(0, kImportInto));
    QtPlatform platform;
    auto* app = new NotesApp(platform);
    if (!app->start()) {
        delete app;
        return run;
    }
    NotesHub& hub = app->m_notepadWnd->hub();
    MemoboardWindow* wnd = windowOpen ? hub.openMemoboard(1) : nullptr;
    QCoreApplication::processEvents();
    // With the window closed there is nothing to check yet. With it open, it has to show the ten
    // notes already there, or the import isn't tried.
    bool ok = !windowOpen || (wnd && wnd->noteCount() == kImportInto);
    if (ok) {
        // The memory readings come first and the wall clock starts last, so that reading /proc
        // isn't part of the measured time.
        const long rss = procStatusKb("VmRSS");
        const long heap = heapKb();
        const double cpu = cpuMs();
        QElapsedTimer clock;
        clock.start();
        ok = bool(MemoboardImport::addNotes(hub.store(), notes, 1, true, {}));
        // Inside the timed part on purpose: updates that the import leaves queued for the window
        // are part of what the user waits for.
        QCoreApplication::processEvents();
        run.time = {clock.nsecsElapsed() / 1e6, cpuMs() - cpu};
        run.extraRssKb = procStatusKb("VmRSS") - rss;
        run.extraHeapKb = heapKb() - heap;
        // 10 notes before plus 3,000 imported make 3,010. The file has to hold that many, and an
        // open window has to count them too and stand on the page of the last one.
        const int total = kImportInto + int(notes.size());
        ok = ok && NoteFile::count(NoteFile::memoboardPath(1)) == total;
        if (wnd) {
            run.windows = int(wnd->findChildren<NoteWindow*>().size());
            ok = ok && wnd->noteCount() == total &&
                 wnd->m_scrollPos == NoteBoardWindow::pageOf(total);
        }
    }
    delete app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Clearing the time is enough to mark the run as failed, since benchImport skips all other
    // fields of such a run.
    if (!ok)
        run.time = {};
    return run;
}

void benchImport(const QVector<NoteRecord>& notes)
{
    printf("\n   import = %d notes added to memoboard 1 (holding %d) as the import dialog adds "
           "them, until the events it leaves are handled\n",
           int(notes.size()), kImportInto);
    // The closed memoboard comes first and is just reported; the targets for time and memory apply
    // to the open one.
    for (const bool open : {false, true}) {
        std::vector<double> wall, cpu, rss, heap;
        bool failed = false;
        int windows = -1;
        for (int i = 0; i < kRuns; ++i) {
            const ImportRun r = timeImport(notes, open);
            failed = failed || r.time.wallMs < 0;
            if (r.time.wallMs < 0)
                continue;
            wall.push_back(r.time.wallMs);
            cpu.push_back(r.time.cpuMs);
            rss.push_back(double(r.extraRssKb));
            heap.push_back(double(r.extraHeapKb));
            // Keeps the number from the last run that worked.
            windows = r.windows;
        }
        const double ms = median(wall);
        // Memory is judged by the worse of the two maxima. With VmRSS up by 2,000 kB and the heap
        // by 6,000 kB, 6,000 is compared with the 10,240 allowed.
        const double worstKb = qMax(maxOf(rss), maxOf(heap));
        if (!open) {
            printf("   import into the closed memoboard: median %.1f ms (CPU %.1f ms), max %.1f "
                   "ms, VmRSS %+.0f kB and heap %+.0f kB at most, over %zu runs%s\n",
                   ms, median(cpu), maxOf(wall), maxOf(rss), maxOf(heap), wall.size(),
                   failed ? ": FAILED" : "");
            continue;
        }
        printf("   import into the open memoboard: median %.1f ms (CPU %.1f ms), max %.1f ms "
               "over %zu runs, target < %.0f ms: %s\n",
               ms, median(cpu), maxOf(wall), wall.size(), kImportTargetMs,
               failed ? "FAILED" : verdict(ms < kImportTargetMs));
        printf("   its extra memory: VmRSS median %+.0f kB, max %+.0f kB; heap in use median %+.0f "
               "kB, max %+.0f kB (the records alone %.0f kB); target < %ld kB: %s; %d note "
               "windows made (the first page and the last)\n",
               median(rss), maxOf(rss), median(heap), maxOf(heap),
               notes.size() * double(NoteRecord::kSize) / 1024, kImportTargetKb,
               failed ? "FAILED" : verdict(worstKb < kImportTargetKb), windows);
    }
}

// Remembers which note windows have been painted at least once.
class PaintWatch : public QObject {
public:
    // The pointers serve as keys to look up and are not followed.
    std::set<NoteWindow*> painted;

protected:
    // Installed on the application object, so it sees events of all widgets. A paint usually goes
    // to a child such as the text field, so the loop climbs the parents until it meets the note
    // window. It returns false to let each event through; true would swallow the paint.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            for (QObject* p = o; p; p = p->parent())
                if (auto* n = qobject_cast<NoteWindow*>(p)) {
                    painted.insert(n);
                    break;
                }
        return false;
    }
};

// Processes events until the notes of the page shown are visible and painted.
bool waitForPage(MemoboardWindow* wnd, PaintWatch& watch, qint64 timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    auto done = [&] {
        if (!wnd->isVisible())
            return false;
        // Note numbers start at 1. With P notes to a page, position 0 covers 1 to P and position 2
        // covers 2P + 1 to 3P; a last page that isn't full ends at noteCount().
        const int first = wnd->m_scrollPos * NoteBoardWindow::NOTES_PER_PAGE + 1;
        const int last = qMin(wnd->noteCount(), first + NoteBoardWindow::NOTES_PER_PAGE - 1);
        for (int k = first; k <= last; ++k) {
            // No window yet, a hidden one or an unpainted one all mean the page isn't ready, so
            // the loop below goes on.
            NoteWindow* n = wnd->existingWindow(k);
            if (!n || !n->isVisible() || !watch.painted.count(n))
                return false;
        }
        return true;
    };
    // The test comes before the first round of events, so a finished page costs no extra wait.
    // Each round is limited to about 5 ms, which keeps the moment of completion and the timeout
    // from being noticed much too late.
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Counts note windows anywhere in the program, whereas findChildren in runOnce sees those of the
// memoboard alone.
int noteWindowsInProgram()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<NoteWindow*>(w) != nullptr;
    return n;
}

// Figures of one run. "Call" is the time until the function returned, "shown" the time until the
// notes were painted, counted from the same start. Values still at -1 were not reached.
struct Run {
    double openCallMs = -1, openShownMs = -1;
    std::vector<double> pageCallMs, pageShownMs;
    std::vector<double> saveMs;
    long rssStarted = -1, rssOpen = -1, rssPaged = -1;
    long heapStarted = -1, heapOpen = -1, heapPaged = -1;
    int windowsOpen = -1, windowsPaged = -1, windowsProgram = -1, lastPage = -1;
    bool ok = false;
};

// One full round in a newly started program: open the memoboard, turn 50 pages, save three times,
// quit. Memory is read after start-up, after opening and after paging, each time with the pending
// events handled, so the differences belong to the step between them.
Run runOnce()
{
    Run run;
    PaintWatch watch;
    QtPlatform platform;
    auto* app = new NotesApp(platform);
    if (!app->start()) {
        fprintf(stderr, "start() failed\n");
        delete app;
        return run;
    }
    QCoreApplication::processEvents();
    run.rssStarted = procStatusKb("VmRSS");
    run.heapStarted = heapKb();
    // Has to be in place before the memoboard opens, or the first paints would be missed and
    // waitForPage would run into its timeout.
    qApp->installEventFilter(&watch);

    QElapsedTimer clock;
    clock.start();
    MemoboardWindow* wnd = app->m_notepadWnd->openMemoboard(1);
    run.openCallMs = clock.nsecsElapsed() / 1e6;
    if (!wnd || !waitForPage(wnd, watch)) {
        fprintf(stderr, "the memoboard did not show its first page\n");
        qApp->removeEventFilter(&watch);
        delete app;
        return run;
    }
    run.openShownMs = clock.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    run.rssOpen = procStatusKb("VmRSS");
    run.heapOpen = heapKb();
    run.windowsOpen = int(wnd->findChildren<NoteWindow*>().size());

    // A wrong number of notes skips the paging loop, and the run is reported as failed.
    run.ok = wnd->noteCount() == kNotes;
    for (int i = 0; i < kPages && run.ok; ++i) {
        clock.restart();
        // Moves by one page as a click in the bar's trough does, so the window's own reaction to
        // scrolling is what gets timed.
        wnd->scrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        run.pageCallMs.push_back(clock.nsecsElapsed() / 1e6);
        if (!waitForPage(wnd, watch)) {
            fprintf(stderr, "page %d was not shown\n", i + 2);
            run.ok = false;
        }
        run.pageShownMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    QCoreApplication::processEvents();
    run.rssPaged = procStatusKb("VmRSS");
    run.heapPaged = heapKb();
    run.lastPage = wnd->m_scrollPos;
    run.windowsPaged = int(wnd->findChildren<NoteWindow*>().size());
    run.windowsProgram = noteWindowsInProgram();
    // The watch is local to this function and not needed for the saves. The early return above
    // removes it as well.
    qApp->removeEventFilter(&watch);

    for (int i = 0; i < 3; ++i) {
        // A change waits, as after typing: only then is the file written.
        wnd->noteWindow(wnd->m_firstVisible)->m_edit->insertPlainText(QStringLiteral("x"));
        clock.restart();
        wnd->saveNotes();
        run.saveMs.push_back(clock.nsecsElapsed() / 1e6);
    }
    // The edits add text but no notes, so the file still has to hold 3,000, including those on
    // pages that were not opened. The next run starts from this file.
    if (NoteFile::count(NoteFile::memoboardPath(1)) != kNotes) {
        fprintf(stderr, "the save left %d notes, expected %d\n",
                NoteFile::count(NoteFile::memoboardPath(1)), kNotes);
        run.ok = false;
    }
    delete app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before QApplication, whose constructor loads the platform plugin; a choice made later
    // would have no effect.
    Bench::choosePlatform();
    Bench::countStackingWarnings();
    TestEnv env;
    Bench::privateRuntime(env);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    // Every run closes all its windows. By default, closing the last one asks the application to
    // quit, while more runs are to follow in the same process.
    QApplication::setQuitOnLastWindowClosed(false);
    writeMemoboard();
    printf("bench_memoboard: memoboard 1 with %d notes (%.1f MB file), platform %s, %d runs\n",
           kNotes, kNotes * double(NoteRecord::kSize) / (1 << 20),
           qPrintable(QGuiApplication::platformName()), kRuns);
    printf("   open  = openMemoboard(1) until the window and the notes of its first page are "
           "visible and painted\n");
    printf("   page  = the scroll bar's page-down action until the notes of the new page are "
           "visible and "
           "painted (%d pages a run)\n",
           kPages);

    std::vector<double> openCall, openShown, pageCall, pageShown, save;
    Run first;
    for (int i = 0; i < kRuns; ++i) {
        Run r = runOnce();
        // Kept even if it failed, because the memory report below uses this run alone.
        if (i == 0)
            first = r;
        printf("   run %d: open %.1f ms (call %.1f ms); page median %.2f ms, max %.2f ms; "
               "save median %.1f ms%s\n",
               i + 1, r.openShownMs, r.openCallMs, median(r.pageShownMs), maxOf(r.pageShownMs),
               median(r.saveMs), r.ok ? "" : "  (FAILED)");
        // A failed run gets its own line above but adds nothing to the totals.
        if (!r.ok)
            continue;
        openCall.push_back(r.openCallMs);
        openShown.push_back(r.openShownMs);
        // Turns of all runs are pooled: five good runs give 250 page turns and 15 saves.
        pageCall.insert(pageCall.end(), r.pageCallMs.begin(), r.pageCallMs.end());
        pageShown.insert(pageShown.end(), r.pageShownMs.begin(), r.pageShownMs.end());
        save.insert(save.end(), r.saveMs.begin(), r.saveMs.end());
    }

    const double open = median(openShown);
    const double pageMax = maxOf(pageShown);
    // Both the median and the first run have to meet the target, so a slow first opening can't
    // hide behind quicker repeats. A negative median is printed as NOT MEASURED.
    printf("\n   open: first run %.1f ms, median %.1f ms (openMemoboard itself %.1f ms), "
           "target < %.0f ms: %s\n",
           first.openShownMs, open, median(openCall), kOpenTargetMs,
           open >= 0 ? verdict(open < kOpenTargetMs && first.openShownMs < kOpenTargetMs)
                     : "NOT MEASURED");
    printf("   page turn over %zu turns: median %.2f ms (the action itself %.2f ms), max %.2f "
           "ms, target < %.0f ms: %s\n",
           pageShown.size(), median(pageShown), median(pageCall), pageMax, kPageTargetMs,
           pageMax >= 0 ? verdict(pageMax < kPageTargetMs) : "NOT MEASURED");
    printf("   saveNotes of %d notes: median %.1f ms, max %.1f ms\n", kNotes, median(save),
           maxOf(save));

    // Memory from the first run, before the heap held anything freed by an earlier run.
    const int made = first.windowsPaged - first.windowsOpen;
    // Growth of resident memory divided by the windows added, or 0 if there were none. For
    // example, 20,000 kB over 500 windows is 40 kB each, so 3,000 would take about 117 MB.
    const double perWindowKb = made > 0 ? double(first.rssPaged - first.rssOpen) / made : 0;
    printf("   memory (first run, VmRSS): started %ld kB, opened %ld kB (%+ld kB), after %d "
           "page turns %ld kB (%+ld kB)\n",
           first.rssStarted, first.rssOpen, first.rssOpen - first.rssStarted, kPages,
           first.rssPaged, first.rssPaged - first.rssOpen);
    printf("   heap in use (first run): started %ld kB, opened %ld kB (%+ld kB; the records alone "
           "are %d x %d B = %.0f kB), after paging %ld kB (%+ld kB)\n",
           first.heapStarted, first.heapOpen, first.heapOpen - first.heapStarted, kNotes,
           NoteRecord::kSize, kNotes * double(NoteRecord::kSize) / 1024, first.heapPaged,
           first.heapPaged - first.heapOpen);
    printf("   note windows: %d after opening, %d after paging to page %d (%d in the whole "
           "program); about %.1f kB each, so all %d would take about %.0f MB\n",
           first.windowsOpen, first.windowsPaged, first.lastPage + 1, first.windowsProgram,
           perWindowKb, kNotes, perWindowKb * kNotes / 1024);
    // After 50 turns lastPage is 50, so 51 full pages of windows are expected. An exact match
    // shows that visited pages keep their windows and that the others got none.
    const int expected = (first.lastPage + 1) * NoteBoardWindow::NOTES_PER_PAGE;
    const bool follows =
        first.windowsOpen == NoteBoardWindow::NOTES_PER_PAGE && first.windowsPaged == expected;
    printf("   memory grows with the notes shown (windows only for the %d pages shown: %d "
           "expected): %s\n",
           first.lastPage + 1, expected, verdict(follows));
    // Read before the deletion and import parts, so the peak covers the five runs but not those
    // two.
    printf("   VmHWM at the end: %ld kB\n", procStatusKb("VmHWM"));
    benchDeletion(makeNotes());
    benchImport(makeNotes());
    Bench::printStackingWarnings();
    // Reached with missed targets and failed runs too, so the outcome has to be read from the
    // printed lines.
    return 0;
}
