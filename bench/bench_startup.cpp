// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up with 50 desktop notes: how long until every note is on the screen, and how much
// memory the program then holds. Measured two ways:
//  1. the built program as its own process, watched from outside (nothing in the program
//     knows it is being measured);
//  2. the start-up sequence inside this process, where the moment every note has been
//     painted can be seen exactly.
//  3. one desktop note against a bare Qt program that shows one frameless window with a
//     text field (bench_bare_note), in turns: time to the first window and memory.
//     `--one-note` runs only this part.
//
// Under an X server (DISPLAY set) it also times the windows being mapped. `--wm openbox`
// runs it under a window manager: the one already on DISPLAY, or else a fresh Xvfb with that
// window manager started here (`--wm none`: a fresh Xvfb alone). It then reports the CPU time
// the X server, the window manager and the program spend during start-up: the utime+stime of
// /proc/<pid>/stat, read at nanosecond resolution from the threads' schedstat. The window
// manager must be installed (Debian: `apt-get install openbox`); Xvfb comes with the tests.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "app/NotesApp.h"
#include "notes/DefaultFont.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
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
// Under a window manager.
constexpr double kMappedTargetMs = 350.0;
constexpr double kXServerCpuTargetMs = 100.0;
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

// Nanoseconds all threads of pid have spent on a CPU so far; -1 when pid is gone. The
// threads' schedstat: the process's utime+stime, without the 10 ms steps of /proc/<pid>/stat.
long long processCpuNs(qint64 pid)
{
    if (pid <= 0)
        return -1;
    char path[80];
    snprintf(path, sizeof path, "/proc/%lld/task", qlonglong(pid));
    DIR* dir = opendir(path);
    if (!dir)
        return -1;
    long long total = 0;
    while (const dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        char stat[400];
        snprintf(stat, sizeof stat, "%s/%s/schedstat", path, e->d_name);
        if (FILE* f = fopen(stat, "r")) {
            long long ns = 0;
            if (fscanf(f, "%lld", &ns) == 1)
                total += ns;
            fclose(f);
        }
    }
    closedir(dir);
    return total;
}

// The first process whose name (comm) is name and whose command line holds arg (when given).
qint64 findProcess(const QByteArray& name, const QByteArray& arg = {})
{
    DIR* proc = opendir("/proc");
    if (!proc)
        return -1;
    qint64 found = -1;
    while (const dirent* e = readdir(proc)) {
        const qint64 pid = atoll(e->d_name);
        if (pid <= 0 || pid == getpid())
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!arg.isEmpty() &&
            (!cmd.open(QIODevice::ReadOnly) || !cmd.readAll().split('\0').contains(arg)))
            continue;
        found = pid;
        break;
    }
    closedir(proc);
    return found;
}

#ifdef BENCH_HAVE_XCB
// Whether a window manager runs on DISPLAY: it has announced itself on the root window
// (asked without taking the root's redirection, which a starting one would then miss).
bool windowManagerRunning()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool running = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        auto* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(sizeof name - 1), name),
                                        nullptr);
        if (a) {
            auto* p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, root, a->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            running = p && xcb_get_property_value_length(p) == 4;
            free(p);
            free(a);
        }
    }
    xcb_disconnect(c);
    return running;
}
#endif

// The X server and window manager the runs go to, and their processes; what is started here
// ends with this object, after the QApplication.
class XSession {
public:
    ~XSession()
    {
        for (pid_t pid : {m_wmStarted, m_serverStarted}) {
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
    }

    // Nothing to do without --wm. False when the session cannot be had.
    bool setUp(const QByteArray& wm)
    {
        m_wm = wm;
        if (wm.isEmpty())
            return true;
#ifndef BENCH_HAVE_XCB
        fprintf(stderr, "--wm needs the benchmark built with libxcb\n");
        return false;
#else
        qputenv("QT_QPA_PLATFORM", "xcb");
        const QByteArray display = qgetenv("DISPLAY");
        if (!display.isEmpty() && (wm == "none" || windowManagerRunning())) {
            // Already there: its X server is the one listening as this display.
            const QByteArray number = display.mid(display.indexOf(':')).split('.').first();
            for (const char* server : {"Xvfb", "Xorg", "Xephyr", "X"})
                if ((m_serverPid = findProcess(server, number)) > 0)
                    break;
            if (wm != "none")
                m_wmPid = findProcess(wm);
            m_own = false;
            return true;
        }
        if (!startServer() || (wm != "none" && !startWindowManager()))
            return false;
        m_own = true;
        return true;
#endif
    }

    QByteArray wm() const
    {
        return m_wm;
    }
    bool own() const
    {
        return m_own;
    }
    qint64 serverPid() const
    {
        return m_serverPid;
    }
    qint64 wmPid() const
    {
        return m_wmPid;
    }

private:
    static pid_t spawn(const std::vector<const char*>& argv)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            execvp(argv[0], const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        return pid;
    }

    bool startServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        // -displayfd: the server picks a free display and writes its number once it listens.
        // -noreset: a server that resets when its last client leaves would turn away the
        // window manager connecting just after this program's first look.
        const QByteArray fd = QByteArray::number(fds[1]);
        m_serverStarted = spawn({"Xvfb", "-displayfd", fd.constData(), "-screen", "0",
                                 "1280x800x24", "-nolisten", "tcp", "-noreset", nullptr});
        close(fds[1]);
        QByteArray number;
        pollfd p{fds[0], POLLIN, 0};
        char buf[32];
        while (!number.endsWith('\n') && poll(&p, 1, 10'000) > 0) {
            const ssize_t got = read(fds[0], buf, sizeof buf);
            if (got <= 0)
                break;
            number.append(buf, got);
        }
        close(fds[0]);
        if (m_serverStarted <= 0 || number.trimmed().isEmpty()) {
            fprintf(stderr, "cannot start Xvfb\n");
            return false;
        }
        m_serverPid = m_serverStarted;
        qputenv("DISPLAY", ":" + number.trimmed());
        for (int i = 0; i < 1000; ++i) {
            xcb_connection_t* c = xcb_connect(nullptr, nullptr);
            const int error = xcb_connection_has_error(c);
            xcb_disconnect(c);
            if (!error)
                return true;
            usleep(10'000);
        }
        fprintf(stderr, "cannot connect to Xvfb\n");
        return false;
    }

    bool startWindowManager()
    {
        m_wmStarted = spawn({m_wm.constData(), "--sm-disable", nullptr});
        m_wmPid = m_wmStarted;
        for (int i = 0; i < 1000; ++i) {
            if (windowManagerRunning())
                return true;
            if (waitpid(m_wmStarted, nullptr, WNOHANG) == m_wmStarted) {
                m_wmStarted = m_wmPid = -1;
                break;
            }
            usleep(10'000);
        }
        fprintf(stderr, "cannot start the window manager %s\n", m_wm.constData());
        return false;
    }

    QByteArray m_wm;
    bool m_own = false;
    pid_t m_serverStarted = -1, m_wmStarted = -1;
    qint64 m_serverPid = -1, m_wmPid = -1;
};

// Desktop notes of a few lines each, in mixed colours, spread over the screen.
void writeDesktopNotes(QRandomGenerator& rng, const QSize& screen, int notes = kNotes)
{
    QVector<NoteRecord> recs(notes);
    const FontRecord font = DefaultFont::read();
    for (int i = 0; i < notes; ++i) {
        NoteRecord& r = recs[i];
        r.m_posX = int(rng.bounded(qMax(1, screen.width() - NoteWindow::NOTE_SIZE)));
        r.m_posY = int(rng.bounded(qMax(1, screen.height() - NoteWindow::NOTE_SIZE)));
        r.m_noteColor = int(rng.bounded(16));
        r.m_fontColor = r.m_noteColor == 12 ? 15 : 12;
        r.m_font = font;
        r.m_onDesktop = 1;
        r.setText(QString::fromUtf8(kTexts[i % std::size(kTexts)]));
    }
    if (!NoteFile::save(NoteFile::desktopPath(), recs)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(NoteFile::desktopPath()));
        exit(1);
    }
}

#ifdef BENCH_HAVE_XCB
// Top-level windows that appear and are mapped, seen through the root window's events, with
// no request of its own to the server while the program starts. Under a reparenting window
// manager these are its frames, mapped once the note inside is. A configure notice of such a
// window after its map is a move or restack by the window manager.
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
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        // Windows there before the selection took effect are not the program's.
        if (auto* t = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr)) {
            const xcb_window_t* w = xcb_query_tree_children(t);
            m_old.insert(w, w + xcb_query_tree_children_length(t));
            free(t);
        }
    }
    ~MappedWindows()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool ok() const { return m_c != nullptr; }
    int mapped() const { return int(m_mapped.size()); }
    int configuresAfterMap() const { return m_configures; }

    // Takes in the events that have come.
    void update()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
            switch (e->response_type & 0x7f) {
            case XCB_MAP_NOTIFY: {
                const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (m->event == m_root && !m_old.count(m->window))
                    m_mapped.insert(m->window);
                break;
            }
            case XCB_UNMAP_NOTIFY:
                m_mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window);
                break;
            case XCB_DESTROY_NOTIFY:
                m_mapped.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
                break;
            case XCB_REPARENT_NOTIFY: {
                const auto* r = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
                if (r->parent != m_root)
                    m_mapped.erase(r->window);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (c->event == m_root && m_mapped.count(c->window))
                    ++m_configures;
                break;
            }
            default: break;
            }
            free(e);
        }
    }

private:
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    std::set<xcb_window_t> m_old, m_mapped;
    int m_configures = 0;
};
#endif

double cpuMsSince(qint64 pid, long long before)
{
    const long long now = processCpuNs(pid);
    return before >= 0 && now >= 0 ? (now - before) / 1e6 : -1;
}

#ifdef BENCH_HAVE_XCB
// The floor any program pays under this window manager: 50 plain undecorated 130x130 windows
// from a bare X client, mapped at once. What the window manager and the X server spend on
// them is what managing that many windows costs, before the program does anything itself.
struct BareRun {
    double mappedMs = -1, serverCpuMs = -1, wmCpuMs = -1;
};

BareRun runBareWindows(const XSession& xs)
{
    BareRun run;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return run;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_intern_atom_reply_t* motif =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 15, "_MOTIF_WM_HINTS"), nullptr);
    const long long serverCpu = processCpuNs(xs.serverPid());
    const long long wmCpu = processCpuNs(xs.wmPid());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kNotes; ++i) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[2] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, int16_t((i % 10) * 140),
                          int16_t((i / 10) * 140), 130, 130, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
        if (motif) {
            const uint32_t noDecorations[5] = {2, 0, 0, 0, 0};
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, motif->atom, motif->atom, 32, 5,
                                noDecorations);
        }
        xcb_map_window(c, w);
    }
    xcb_flush(c);
    int mapped = 0;
    while (mapped < kNotes && clock.elapsed() < 10'000) {
        pollfd p = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, 100);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
                ++mapped;
            free(e);
        }
        if (xcb_connection_has_error(c))
            break;
    }
    if (mapped == kNotes)
        run.mappedMs = clock.nsecsElapsed() / 1e6;
    usleep(300'000); // the window manager finishes with the last ones
    run.serverCpuMs = cpuMsSince(xs.serverPid(), serverCpu);
    run.wmCpuMs = cpuMsSince(xs.wmPid(), wmCpu);
    free(motif);
    xcb_disconnect(c); // destroys the windows
    return run;
}
#endif

// What is started: Padlark with its notes, or the bare yardstick program.
struct Subject {
    const char* exe = PADLARK_EXE;
    int notes = kNotes; // desktop notes written before the start; 0 for the bare program
    int windows = kNotes + 1;
    bool padlark = true; // creates the lock file, saves its notes on SIGTERM
};

struct ProcessRun {
    double lockMs = -1;   // launch -> instance lock file created (QApplication is up)
    double idleMs = -1;   // launch -> last time the main thread ran before going quiet
    double firstMappedMs = -1; // launch -> the first window mapped on the X server
    double mappedMs = -1; // launch -> every note window mapped on the X server
    int configures = -1;  // moves and restacks of mapped windows until idle
    // CPU time from launch until idle: the X server, the window manager, the program.
    double serverCpuMs = -1, wmCpuMs = -1, programCpuMs = -1;
    long rssIdleKb = -1, hwmIdleKb = -1, rss2sKb = -1, hwm2sKb = -1;
    int exitCode = -1;
    bool ok = false;
};

ProcessRun runProcess(QRandomGenerator& rng, const QSize& screen, bool x11, const XSession& xs,
                      const Subject& subject = Subject())
{
    ProcessRun run;
    TestEnv env; // fresh XDG folders; this process's environment now points at them
    if (subject.padlark)
        writeDesktopNotes(rng, screen, subject.notes);
    const QString runtime = privateRuntime(env);
    const QByteArray lockName = QFile::encodeName(QtPlatform::lockFilePath()).split('/').last();

    const int ino = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(ino, QFile::encodeName(runtime).constData(), IN_CREATE | IN_MOVED_TO);

#ifdef BENCH_HAVE_XCB
    MappedWindows mapped;
    if (!x11 || !mapped.ok())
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

    const long long serverCpu = processCpuNs(xs.serverPid());
    const long long wmCpu = processCpuNs(xs.wmPid());
    QElapsedTimer clock;
    clock.start();
    proc.start(QString::fromUtf8(subject.exe), {});
    if (!proc.waitForStarted(5000)) {
        fprintf(stderr, "cannot start %s\n", subject.exe);
        close(ino);
        return run;
    }
    const qint64 pid = proc.processId();

    long long lastCpu = -1;
    qint64 lastCpuAt = 0;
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
        if (x11) {
            mapped.update();
            if (run.firstMappedMs < 0 && mapped.mapped() >= 1)
                run.firstMappedMs = now / 1e6;
            if (run.mappedMs < 0 && mapped.mapped() >= subject.windows)
                run.mappedMs = now / 1e6;
        }
#endif
        if ((run.lockMs >= 0 || !subject.padlark) && now - lastCpuAt > kQuietNs &&
            (!x11 || run.mappedMs >= 0)) {
            run.idleMs = lastCpuAt / 1e6;
            run.ok = true;
            run.serverCpuMs = cpuMsSince(xs.serverPid(), serverCpu);
            run.wmCpuMs = cpuMsSince(xs.wmPid(), wmCpu);
            run.programCpuMs = cpuMsSince(pid, 0);
#ifdef BENCH_HAVE_XCB
            if (x11) {
                mapped.update();
                run.configures = mapped.configuresAfterMap();
            }
#endif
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
    if (subject.padlark && NoteFile::count(NoteFile::desktopPath()) != subject.notes) {
        fprintf(stderr, "the program left %d notes in desktop.mbd, expected %d\n",
                NoteFile::count(NoteFile::desktopPath()), subject.notes);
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
    double initMs = -1;    // start() returned: every note made and isVisible()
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
        auto* app = new NotesApp(platform);
        QElapsedTimer clock;
        clock.start();
        const bool started = app->start();
        run.initMs = clock.nsecsElapsed() / 1e6;
        if (!started || !app->m_notepadWnd) {
            fprintf(stderr, "start() failed\n");
            delete app;
            qApp->removeEventFilter(&watch);
            return run;
        }
        const QList<NoteWindow*>& notes = app->m_notepadWnd->desktopNotes();
        for (NoteWindow* n : notes)
            watch.notes.insert(n);
        auto allShown = [&] {
            if (notes.size() != kNotes)
                return false;
            for (NoteWindow* n : notes)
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

// Padlark with one desktop note against the bare program that shows one frameless window
// with a text field, in turns, so that both see the same machine.
void compareWithBareProgram(QRandomGenerator& rng, const QSize& screen, bool x11,
                            const XSession& xs)
{
    constexpr int kRuns = 9;
    constexpr long kOneNoteTargetKb = 30 * 1024;
    const char* shown = x11 ? "first window mapped" : "idle";
    printf("\n3. one desktop note against a bare Qt program with one frameless window and a text "
           "field (%s), %d runs each, in turns\n",
           BARE_NOTE_EXE, kRuns);
    printf("   shown   = launch -> %s; memory = VmRSS 2 s after launch\n", shown);
    Subject padlark;
    padlark.notes = 1;
    padlark.windows = 2; // the note and the Notepad window
    Subject bare;
    bare.exe = BARE_NOTE_EXE;
    bare.notes = 0;
    bare.windows = 1;
    bare.padlark = false;
    std::vector<double> shownP, shownB, rssP, rssB;
    for (int i = 0; i < kRuns; ++i) {
        for (const Subject* subject : {&padlark, &bare}) {
            const ProcessRun r = runProcess(rng, screen, x11, xs, *subject);
            if (!r.ok) {
                printf("   run %d of %s FAILED\n", i + 1, subject->padlark ? "padlark" : "bare");
                continue;
            }
            const bool p = subject->padlark;
            (p ? shownP : shownB).push_back(x11 ? r.firstMappedMs : r.idleMs);
            (p ? rssP : rssB).push_back(r.rss2sKb);
        }
    }
    const double mP = median(shownP), mB = median(shownB);
    const double kbP = median(rssP), kbB = median(rssB);
    printf("   padlark, one note: shown %.1f ms (max %.1f), VmRSS %.0f kB (%.1f MB)\n", mP,
           maxOf(shownP), kbP, kbP / 1024);
    printf("   bare Qt program:   shown %.1f ms (max %.1f), VmRSS %.0f kB (%.1f MB)\n", mB,
           maxOf(shownB), kbB, kbB / 1024);
    printf("   padlark - bare: %+.1f ms, %+.1f MB\n", mP - mB, (kbP - kbB) / 1024);
    printf("   one note, resident memory: %.1f MB, target <= %ld MB: %s\n", kbP / 1024,
           kOneNoteTargetKb / 1024, kbP >= 0 ? verdict(kbP <= kOneNoteTargetKb) : "NOT MEASURED");
}

} // namespace

int main(int argc, char** argv)
{
    QByteArray wm;
    bool oneNoteOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--wm") && i + 1 < argc) {
            wm = argv[++i];
        } else if (!strcmp(argv[i], "--one-note")) {
            oneNoteOnly = true;
        } else {
            fprintf(stderr, "usage: %s [--wm <window manager>|none] [--one-note]\n", argv[0]);
            return 2;
        }
    }
    XSession xs; // ends after the QApplication: its X server must outlive Qt's connection
    if (!xs.setUp(wm))
        return 1;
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
    if (!xs.wm().isEmpty())
        printf("window manager: %s (%s), X server pid %lld, window manager pid %lld\n",
               xs.wm().constData(),
               xs.own() ? "with a fresh Xvfb started here" : "already running on DISPLAY",
               xs.serverPid(), xs.wmPid());

    if (oneNoteOnly) {
        compareWithBareProgram(rng, screen, x11, xs);
        return 0;
    }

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
    if (x11)
        printf("   moves   = configure notices of those windows after their map, until idle "
               "(restacks and moves by the window manager)\n"
               "   CPU     = CPU time from launch until idle of the X server, the window "
               "manager and the program\n");
#endif
    printf("   memory  = VmRSS / VmHWM of the program when idle and 2 s after launch\n");
    std::vector<double> lock, idle, mapped;
    std::vector<double> rss2s, hwm2s, configures, serverCpu, wmCpu, programCpu;
    for (int i = 0; i < kProcessRuns; ++i) {
        const ProcessRun r = runProcess(rng, screen, x11, xs);
        printf("   run %d: lock %6.1f ms, idle %6.1f ms", i + 1, r.lockMs, r.idleMs);
        if (x11)
            printf(", mapped %6.1f ms, moves %d", r.mappedMs, r.configures);
        printf("; idle VmRSS %ld kB VmHWM %ld kB; at 2 s VmRSS %ld kB VmHWM %ld kB; exit %d%s\n",
               r.rssIdleKb, r.hwmIdleKb, r.rss2sKb, r.hwm2sKb, r.exitCode,
               r.ok ? "" : "  (FAILED)");
        if (x11)
            printf("          CPU: X server %6.1f ms, window manager %6.1f ms, program %6.1f ms\n",
                   r.serverCpuMs, r.wmCpuMs, r.programCpuMs);
        if (!r.ok)
            continue;
        lock.push_back(r.lockMs);
        idle.push_back(r.idleMs);
        if (r.mappedMs >= 0)
            mapped.push_back(r.mappedMs);
        if (x11) {
            configures.push_back(r.configures);
            serverCpu.push_back(r.serverCpuMs);
            wmCpu.push_back(r.wmCpuMs);
            programCpu.push_back(r.programCpuMs);
        }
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
    if (x11) {
        const double mappedMs = median(mapped);
        const double server = xs.serverPid() > 0 ? median(serverCpu) : -1;
        printf("   median CPU during start-up: X server %.1f ms, window manager %.1f ms, program "
               "%.1f ms; moves after map %.0f\n",
               server, xs.wmPid() > 0 ? median(wmCpu) : -1, median(programCpu), median(configures));
        if (!xs.wm().isEmpty() && xs.wm() != "none") {
            printf("   under %s, every note mapped: %.1f ms, target < %.0f ms: %s\n",
                   xs.wm().constData(), mappedMs, kMappedTargetMs,
                   mappedMs >= 0 ? verdict(mappedMs < kMappedTargetMs) : "NOT MEASURED");
            printf("   under %s, X server CPU during start-up: %.1f ms, target < %.0f ms: %s\n",
                   xs.wm().constData(), server, kXServerCpuTargetMs,
                   server >= 0 ? verdict(server < kXServerCpuTargetMs) : "NOT MEASURED");
        }
    }

#ifdef BENCH_HAVE_XCB
    if (x11 && !xs.wm().isEmpty() && xs.wm() != "none") {
        std::vector<double> bareMapped, bareServer, bareWm;
        for (int i = 0; i < kProcessRuns; ++i) {
            const BareRun r = runBareWindows(xs);
            if (r.mappedMs < 0)
                continue;
            bareMapped.push_back(r.mappedMs);
            bareServer.push_back(r.serverCpuMs);
            bareWm.push_back(r.wmCpuMs);
        }
        printf("   for comparison, %d plain undecorated windows from a bare X client, %d runs: "
               "mapped %.1f ms, CPU: X server %.1f ms, window manager %.1f ms (medians; the "
               "floor the window manager sets)\n",
               kNotes, kProcessRuns, median(bareMapped), median(bareServer), median(bareWm));
        usleep(500'000);
    }
#endif

    // 2. The start-up sequence in this process.
    printf("\n2. in this process: NotesApp::start() until every desktop note is "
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
        printf("   run %d: start() %6.1f ms (notes made, isVisible()), all painted %6.1f "
               "ms; VmRSS %ld kB -> %ld kB, VmHWM %ld kB\n",
               i + 1, r.initMs, r.paintedMs, r.rssBeforeKb, r.rssKb, r.hwmKb);
        if (i > 0 && r.paintedMs >= 0) {
            init.push_back(r.initMs);
            painted.push_back(r.paintedMs);
        }
    }
    const double warm = median(painted);
    printf("   first run: all painted %.1f ms; warm runs 2..%d median: start() %.1f ms, "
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

    compareWithBareProgram(rng, screen, x11, xs);
    Bench::printStackingWarnings();
    return 0;
}
