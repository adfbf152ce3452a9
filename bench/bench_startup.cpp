// Start-up with 50 desktop notes: how long until every note is on the screen, and how much
// memory the program then holds. Measured two ways:
//  1. the built program as its own process, watched from outside (nothing in the program
//     knows it is being measured);
//  2. the start-up sequence inside this process, where the moment every note has been
//     painted can be seen exactly.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWnd.h"
#include "app/NotesApp.h"
#include "notes/NoteFile.h"
#include "notes/NoteWnd.h"
#include "platform/QtPlatform.h"
#include "settings/DefaultFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#ifdef BENCH_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

using Bench::g_stackingWarnings;
using Bench::isStackingWarning;
using Bench::maxOf;
using Bench::median;
using Bench::privateRuntime;
using Bench::procStatusKb;
using Bench::verdict;

constexpr int kNotes = 50;
constexpr int kProcessRuns = 5;
constexpr int kInProcessRuns = 7;
constexpr double kTargetMs = 300.0;
constexpr long kTargetKb = 80 * 1024;
// The program's main thread counts as idle after this long without running. The only timer
// left running after start-up is the tray look-up every 2 s.
constexpr qint64 kQuietNs = 300'000'000;

const char* const kTexts[] = {
    "Call the garage about the car service\r\nThey close at 5",
    "Shopping:\r\n- milk\r\n- bread\r\n- eggs\r\n- apples",
    "Dentist Tuesday 10:30\r\nbring the insurance card",
    "Anna's birthday on the 14th - order flowers",
    "Project report draft due Friday\r\nsend chapter 3 to Peter first\r\nnumbers from Q2",
    "Wi-Fi at the caf\u00e9: guest / sunflower42",
    "Ideas for the weekend:\r\ntrain to the lake\r\nbook tickets early",
    "Pay rent\r\nPay the electricity invoice",
    "Return library books (3)",
    "Meeting notes 12/03\r\n- budget approved\r\n- new hire starts in May\r\n- review in June",
    "Phone number of the plumber: 0123 456 789",
    "Water the plants on Sunday",
};

// Nanoseconds the main thread of pid has spent on a CPU so far.
long long mainThreadCpuNs(qint64 pid)
{
    char path[80];
    snprintf(path, sizeof path, "/proc/%lld/task/%lld/schedstat", qlonglong(pid), qlonglong(pid));
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    long long ns = -1;
    if (fscanf(f, "%lld", &ns) != 1)
        ns = -1;
    fclose(f);
    return ns;
}

// 50 desktop notes of a few lines each, in mixed colours, spread over the screen.
void writeDesktopNotes(QRandomGenerator& rng, const QSize& screen)
{
    QVector<NoteRecord> recs(kNotes);
    const LOGFONTA font = DefaultFont::read();
    for (int i = 0; i < kNotes; ++i) {
        NoteRecord& r = recs[i];
        r.m_nPosX = int(rng.bounded(qMax(1, screen.width() - CNoteWnd::NOTE_SIZE)));
        r.m_nPosY = int(rng.bounded(qMax(1, screen.height() - CNoteWnd::NOTE_SIZE)));
        r.m_nNoteColor = int(rng.bounded(16));
        r.m_nFontColor = r.m_nNoteColor == 12 ? 15 : 12;
        r.m_lfFont = font;
        r.m_bOnDesktop = 1;
        r.setText(QString::fromUtf8(kTexts[i % std::size(kTexts)]));
    }
    if (!NoteFile::save(NoteFile::desktopPath(), recs)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(NoteFile::desktopPath()));
        exit(1);
    }
}

#ifdef BENCH_HAVE_XCB
// Top-level windows of the X server that are mapped and were not there before.
class MappedWindows {
public:
    MappedWindows()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c)) {
            xcb_disconnect(m_c);
            m_c = nullptr;
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~MappedWindows()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool ok() const { return m_c != nullptr; }
    void takeBaseline()
    {
        m_baseline.clear();
        for (xcb_window_t w : children())
            m_baseline.insert(w);
    }
    int countNewViewable()
    {
        std::vector<xcb_window_t> fresh;
        for (xcb_window_t w : children())
            if (!m_baseline.count(w))
                fresh.push_back(w);
        std::vector<xcb_get_window_attributes_cookie_t> cookies;
        for (xcb_window_t w : fresh)
            cookies.push_back(xcb_get_window_attributes(m_c, w));
        int viewable = 0;
        for (auto& c : cookies) {
            if (auto* a = xcb_get_window_attributes_reply(m_c, c, nullptr)) {
                viewable += a->map_state == XCB_MAP_STATE_VIEWABLE;
                free(a);
            }
        }
        return viewable;
    }

private:
    std::vector<xcb_window_t> children()
    {
        std::vector<xcb_window_t> out;
        auto* t = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (t) {
            const xcb_window_t* w = xcb_query_tree_children(t);
            out.assign(w, w + xcb_query_tree_children_length(t));
            free(t);
        }
        return out;
    }
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    std::set<xcb_window_t> m_baseline;
};
#endif

struct ProcessRun {
    double lockMs = -1;   // launch -> instance lock file created (QApplication is up)
    double idleMs = -1;   // launch -> last time the main thread ran before going quiet
    double mappedMs = -1; // launch -> every note window mapped on the X server
    long rssIdleKb = -1, hwmIdleKb = -1, rss2sKb = -1, hwm2sKb = -1;
    int exitCode = -1;
    bool ok = false;
};

ProcessRun runProcess(QRandomGenerator& rng, const QSize& screen, bool x11)
{
    ProcessRun run;
    TestEnv env; // fresh XDG folders; this process's environment now points at them
    writeDesktopNotes(rng, screen);
    const QString runtime = privateRuntime(env);
    const QByteArray lockName = QFile::encodeName(QtPlatform::lockFilePath()).split('/').last();

    const int ino = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(ino, QFile::encodeName(runtime).constData(), IN_CREATE | IN_MOVED_TO);

#ifdef BENCH_HAVE_XCB
    MappedWindows mapped;
    if (x11 && mapped.ok())
        mapped.takeBaseline();
    else
        x11 = false;
#else
    x11 = false;
#endif

    QProcess proc;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    if (!x11)
        pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    proc.setProcessEnvironment(pe);
    proc.setProcessChannelMode(QProcess::ForwardedOutputChannel);

    QElapsedTimer clock;
    clock.start();
    proc.start(QStringLiteral(PADLARK_EXE), {});
    if (!proc.waitForStarted(5000)) {
        fprintf(stderr, "cannot start %s\n", PADLARK_EXE);
        close(ino);
        return run;
    }
    const qint64 pid = proc.processId();

    long long lastCpu = -1;
    qint64 lastCpuAt = 0;
    [[maybe_unused]] qint64 lastXQuery = -1'000'000'000;
    char buf[4096];
    while (clock.nsecsElapsed() < 10'000'000'000LL) {
        const qint64 now = clock.nsecsElapsed();
        for (;;) {
            const ssize_t got = read(ino, buf, sizeof buf);
            if (got <= 0)
                break;
            for (ssize_t off = 0; off < got;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + off);
                if (run.lockMs < 0 && ev->len && lockName == QByteArray(ev->name))
                    run.lockMs = now / 1e6;
                off += ssize_t(sizeof(inotify_event) + ev->len);
            }
        }
        const long long cpu = mainThreadCpuNs(pid);
        if (cpu < 0)
            break; // the program ended
        if (cpu != lastCpu) {
            lastCpu = cpu;
            lastCpuAt = now;
        }
#ifdef BENCH_HAVE_XCB
        // Every 2 ms only: asking the X server more often would slow the program down.
        if (x11 && run.mappedMs < 0 && now - lastXQuery >= 2'000'000) {
            lastXQuery = now;
            if (mapped.countNewViewable() >= kNotes + 1)
                run.mappedMs = now / 1e6;
        }
#endif
        if (run.lockMs >= 0 && now - lastCpuAt > kQuietNs && (!x11 || run.mappedMs >= 0)) {
            run.idleMs = lastCpuAt / 1e6;
            run.ok = true;
            break;
        }
        usleep(250);
    }
    close(ino);

    if (run.ok) {
        run.rssIdleKb = procStatusKb(pid, "VmRSS");
        run.hwmIdleKb = procStatusKb(pid, "VmHWM");
        const qint64 left = 2000 - clock.elapsed();
        if (left > 0)
            usleep(useconds_t(left * 1000));
        run.rss2sKb = procStatusKb(pid, "VmRSS");
        run.hwm2sKb = procStatusKb(pid, "VmHWM");
    }
    proc.terminate(); // SIGTERM: the program saves and ends
    if (!proc.waitForFinished(5000)) {
        proc.kill();
        proc.waitForFinished(2000);
    }
    run.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    for (const QByteArray& line : proc.readAllStandardError().split('\n')) {
        if (isStackingWarning(QString::fromUtf8(line)))
            ++g_stackingWarnings;
        else if (!line.isEmpty())
            fprintf(stderr, "padlark: %s\n", line.constData());
    }
    if (NoteFile::count(NoteFile::desktopPath()) != kNotes) {
        fprintf(stderr, "the program left %d notes in desktop.mbd, expected %d\n",
                NoteFile::count(NoteFile::desktopPath()), kNotes);
        run.ok = false;
    }
    return run;
}

// Counts the first paint of every desktop note.
class PaintWatch : public QObject {
public:
    std::set<QObject*> painted;
    QSet<QObject*> notes;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(o)->window();
            if (notes.contains(top))
                painted.insert(top);
        }
        return false;
    }
};

struct InProcessRun {
    double initMs = -1;    // InitInstance returned: every note made and isVisible()
    double paintedMs = -1; // every note has been painted
    long rssBeforeKb = -1, rssKb = -1, hwmKb = -1;
};

InProcessRun runInProcess(QRandomGenerator& rng, const QSize& screen)
{
    InProcessRun run;
    TestEnv env; // a fresh XDG_RUNTIME_DIR too: no lock left from the run before
    privateRuntime(env);
    writeDesktopNotes(rng, screen);
    QCoreApplication::processEvents();
    run.rssBeforeKb = procStatusKb(getpid(), "VmRSS");

    PaintWatch watch;
    qApp->installEventFilter(&watch);
    {
        QtPlatform platform;
        auto* app = new CNotesApp(platform);
        QElapsedTimer clock;
        clock.start();
        const bool started = app->InitInstance();
        run.initMs = clock.nsecsElapsed() / 1e6;
        if (!started || !app->m_pNotepadWnd) {
            fprintf(stderr, "InitInstance failed\n");
            delete app;
            qApp->removeEventFilter(&watch);
            return run;
        }
        const QList<CNoteWnd*>& notes = app->m_pNotepadWnd->desktopNotes();
        for (CNoteWnd* n : notes)
            watch.notes.insert(n);
        auto allShown = [&] {
            if (notes.size() != kNotes)
                return false;
            for (CNoteWnd* n : notes)
                if (!n->isVisible() || !watch.painted.count(n))
                    return false;
            return true;
        };
        while (!allShown() && clock.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (allShown())
            run.paintedMs = clock.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        run.rssKb = procStatusKb(getpid(), "VmRSS");
        run.hwmKb = procStatusKb(getpid(), "VmHWM");
        qApp->removeEventFilter(&watch);
        delete app;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    } // the platform goes, and with it the instance lock
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::choosePlatform();
    Bench::countStackingWarnings();
    TestEnv own; // this process's own runtime folder; each run below makes fresh ones
    privateRuntime(own);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    QApplication::setQuitOnLastWindowClosed(false);
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QRandomGenerator rng(2026);

    printf("bench_startup: %d desktop notes, platform %s, screen %dx%d\n", kNotes,
           qPrintable(QGuiApplication::platformName()), screen.width(), screen.height());

    // 1. The program as a process.
    printf("\n1. the built program as a process (%s), %d runs in fresh folders\n", PADLARK_EXE,
           kProcessRuns);
    printf("   lock    = launch -> instance lock file created (exec, libraries, QApplication "
           "and platform plugin done; start-up sequence begins)\n");
    printf("   idle    = launch -> last moment the main thread ran before %lld ms without "
           "running (all start-up work done, every note made and painted; an upper bound)\n",
           kQuietNs / 1'000'000);
#ifdef BENCH_HAVE_XCB
    if (x11)
        printf("   mapped  = launch -> %d new top-level windows mapped on the X server (%d notes "
               "+ the Notepad window)\n",
               kNotes + 1, kNotes);
#endif
    printf("   memory  = VmRSS / VmHWM of the program when idle and 2 s after launch\n");
    std::vector<double> lock, idle, mapped;
    std::vector<double> rss2s, hwm2s;
    for (int i = 0; i < kProcessRuns; ++i) {
        const ProcessRun r = runProcess(rng, screen, x11);
        printf("   run %d: lock %6.1f ms, idle %6.1f ms", i + 1, r.lockMs, r.idleMs);
        if (x11)
            printf(", mapped %6.1f ms", r.mappedMs);
        printf("; idle VmRSS %ld kB VmHWM %ld kB; at 2 s VmRSS %ld kB VmHWM %ld kB; exit %d%s\n",
               r.rssIdleKb, r.hwmIdleKb, r.rss2sKb, r.hwm2sKb, r.exitCode,
               r.ok ? "" : "  (FAILED)");
        if (!r.ok)
            continue;
        lock.push_back(r.lockMs);
        idle.push_back(r.idleMs);
        if (r.mappedMs >= 0)
            mapped.push_back(r.mappedMs);
        rss2s.push_back(r.rss2sKb);
        hwm2s.push_back(r.hwm2sKb);
    }
    const double procIdle = median(idle);
    const double procRss = median(rss2s);
    printf("   median: lock %.1f ms, idle %.1f ms (max %.1f)", median(lock), procIdle, maxOf(idle));
    if (!mapped.empty())
        printf(", mapped %.1f ms", median(mapped));
    printf("; VmRSS %.0f kB (%.1f MB), VmHWM %.0f kB\n", procRss, procRss / 1024, median(hwm2s));
    printf("   start-up until every note is shown (process, idle): %.1f ms, target < %.0f ms: "
           "%s\n",
           procIdle, kTargetMs, procIdle >= 0 ? verdict(procIdle < kTargetMs) : "NOT MEASURED");
    printf("   resident memory (process, at 2 s): %.1f MB, target < %ld MB: %s\n", procRss / 1024,
           kTargetKb / 1024, procRss >= 0 ? verdict(procRss < kTargetKb) : "NOT MEASURED");

    // 2. The start-up sequence in this process.
    printf("\n2. in this process: CNotesApp::InitInstance() until every desktop note is "
           "visible and painted; %d runs in fresh folders\n",
           kInProcessRuns);
    printf("   (QApplication and the platform plugin are already up; run 1 also pays the "
           "one-time costs of the first windows: fonts, style, icons)\n");
    std::vector<double> init, painted;
    InProcessRun first;
    for (int i = 0; i < kInProcessRuns; ++i) {
        const InProcessRun r = runInProcess(rng, screen);
        if (i == 0)
            first = r;
        printf("   run %d: InitInstance %6.1f ms (notes made, isVisible()), all painted %6.1f "
               "ms; VmRSS %ld kB -> %ld kB, VmHWM %ld kB\n",
               i + 1, r.initMs, r.paintedMs, r.rssBeforeKb, r.rssKb, r.hwmKb);
        if (i > 0 && r.paintedMs >= 0) {
            init.push_back(r.initMs);
            painted.push_back(r.paintedMs);
        }
    }
    const double warm = median(painted);
    printf("   first run: all painted %.1f ms; warm runs 2..%d median: InitInstance %.1f ms, "
           "all painted %.1f ms (max %.1f)\n",
           first.paintedMs, kInProcessRuns, median(init), warm, maxOf(painted));
    printf("   first run, until every note is painted: %.1f ms, target < %.0f ms: %s\n",
           first.paintedMs, kTargetMs,
           first.paintedMs >= 0 ? verdict(first.paintedMs < kTargetMs) : "NOT MEASURED");
    printf("   warm median, until every note is painted: %.1f ms, target < %.0f ms: %s\n", warm,
           kTargetMs, warm >= 0 ? verdict(warm < kTargetMs) : "NOT MEASURED");
    printf("   memory after the first run: VmRSS %ld kB (%+ld kB over QApplication alone), "
           "VmHWM %ld kB, target < %ld MB: %s\n",
           first.rssKb, first.rssKb - first.rssBeforeKb, first.hwmKb, kTargetKb / 1024,
           first.rssKb >= 0 ? verdict(first.rssKb < kTargetKb) : "NOT MEASURED");
    Bench::printStackingWarnings();
    return 0;
}
