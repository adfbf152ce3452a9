// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Requests from outside with texts far longer than a note holds, timed from the request to
// the note shown: `padlark --new-note` with 60,000 characters as a second start sends it (the
// command line, the socket, the running instance), a raw 60 KB socket message, and a 10 MB
// NewNote and ShowMemoboard on the session bus: straight into the bus object, and through a
// private bus daemon when one can be started. Target 100 ms each from where the request
// reaches the program.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/BusRequests.h"
#include "app/CommandLine.h"
#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "app/RequestChannel.h"
#include "app/RequestHandler.h"
#include "notes/NoteEdit.h"
#include "notes/NoteWindow.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Bench::median;

constexpr int kRuns = 7;
constexpr double kTargetMs = 100.0;
constexpr qsizetype kBusChars = 10 * 1000 * 1000;

// A sentence over and over, the way a pasted article looks.
QString longText(qsizetype chars)
{
    const QString sentence = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QString s;
    s.reserve(chars);
    while (s.size() < chars)
        s += sentence;
    s.truncate(chars);
    return s;
}

// Runs the event loop until done() or 30 s; the milliseconds since `since`, -1 on time-out.
double waitFor(const QElapsedTimer& since, const std::function<bool()>& done)
{
    while (!done()) {
        if (since.elapsed() > 30000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents(); // the paint the show asked for
    return since.nsecsElapsed() / 1e6;
}

// A bus daemon of this run's own, so that nothing of a desktop session is touched.
struct PrivateBus {
    QProcess daemon;
    QString address;

    bool start()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(3000) || !daemon.waitForReadyRead(3000))
            return false;
        address = QString::fromUtf8(daemon.readLine().trimmed());
        return !address.isEmpty();
    }
    ~PrivateBus()
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(3000);
        }
    }
};

bool report(const char* what, const std::vector<double>& ms)
{
    const double med = median(ms);
    const bool ok =
        med >= 0 && med < kTargetMs && std::find(ms.begin(), ms.end(), -1.0) == ms.end();
    printf("%-44s median %7.2f ms (max %7.2f): %s (target %.0f ms)\n", what, med, Bench::maxOf(ms),
           Bench::verdict(ok), kTargetMs);
    return ok;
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

    FakePlatform platform;
    NotepadWindow wnd(platform);
    RequestHandler handler(wnd);
    DesktopNotes& desktop = wnd.hub().desktop();
    QCoreApplication::processEvents();
    printf("bench_requests: platform %s\n", qPrintable(QGuiApplication::platformName()));

    // Done when one more note is there and shown, holding a full note's text.
    auto newNoteShown = [&desktop](int before) {
        return [&desktop, before] {
            if (desktop.count() <= before)
                return false;
            NoteWindow* n = desktop.note(desktop.count());
            return n->isVisible() && NoteEdit::storedBytes(n->m_edit->toPlainText()) > 1000;
        };
    };

    bool ok = true;
    const QString socket = RequestChannel::socketPath(env.root() + QStringLiteral("/runtime"));
    RequestServer server([&handler](const StartRequest& r) { handler.post(r); });
    if (!server.listen(socket)) {
        fprintf(stderr, "cannot listen at %s\n", qPrintable(socket));
        return 1;
    }

    const QString text60k = longText(60000);
    std::vector<double> secondStart, rawSocket;
    for (int i = 0; i < kRuns; ++i) {
        const int before = desktop.count();
        QElapsedTimer t;
        t.start();
        const CommandLine c =
            CommandLine::parse({QStringLiteral("padlark"), QStringLiteral("--new-note"), text60k});
        RequestChannel::send(socket, c.request);
        secondStart.push_back(waitFor(t, newNoteShown(before)));
    }
    ok &= report("--new-note, 60,000 chars, second start", secondStart);

    // A peer that sends the whole text unchecked: 60 KB, just under the socket's limit.
    const StartRequest raw{StartRequest::Kind::NewNote, text60k};
    for (int i = 0; i < kRuns; ++i) {
        const int before = desktop.count();
        QElapsedTimer t;
        t.start();
        RequestChannel::send(socket, raw);
        rawSocket.push_back(waitFor(t, newNoteShown(before)));
    }
    ok &= report("socket message, 60,000 chars unchecked", rawSocket);

    // The 10 MB requests: straight into the bus object (what the program's own code costs),
    // then, when a bus daemon can be started, from a second connection through the daemon
    // (the whole way, the bus's own transfer of 10 MB included).
    const QString text10m = longText(kBusChars);
    const QString name10m = QStringLiteral("General") + longText(kBusChars);
    QElapsedTimer arrived; // from the bus object's method on
    BusRequests bus([&handler, &arrived](const StartRequest& r) {
        arrived.start();
        handler.post(r);
    });
    struct Way {
        const char* note;
        const char* board;
        std::function<void(const char*, const QString&)> call;
    };
    std::vector<Way> ways;
    ways.push_back({"D-Bus NewNote, 10 MB, from the bus object",
                    "D-Bus ShowMemoboard, 10 MB, from the bus object",
                    [&bus](const char* method, const QString& arg) {
                        QMetaObject::invokeMethod(&bus, method, Q_ARG(QString, arg));
                    }});
    PrivateBus daemon;
    QDBusConnection client(QStringLiteral("none"));
    if (daemon.start()) {
        QDBusConnection service =
            QDBusConnection::connectToBus(daemon.address, QStringLiteral("bench-service"));
        client = QDBusConnection::connectToBus(daemon.address, QStringLiteral("bench-client"));
        if (!bus.registerOn(service) || !client.isConnected()) {
            fprintf(stderr, "cannot use the private bus at %s\n", qPrintable(daemon.address));
            return 1;
        }
        ways.push_back({"D-Bus NewNote, 10 MB, through dbus-daemon",
                        "D-Bus ShowMemoboard, 10 MB, through dbus-daemon",
                        [&client](const char* method, const QString& arg) {
                            QDBusMessage m = QDBusMessage::createMethodCall(
                                QString::fromLatin1(BusRequests::kService),
                                QString::fromLatin1(BusRequests::kPath),
                                QString::fromLatin1(BusRequests::kService),
                                QString::fromLatin1(method));
                            m << arg;
                            client.send(m);
                        }});
    } else {
        printf("(no dbus-daemon could be started: the bus object only)\n");
    }

    for (const Way& way : ways) {
        const bool direct = &way == &ways.front();
        std::vector<double> note, noteHandled, board, boardHandled;
        for (int i = 0; i < kRuns; ++i) {
            const int before = desktop.count();
            QElapsedTimer t;
            t.start();
            way.call("NewNote", text10m);
            note.push_back(waitFor(t, newNoteShown(before)));
            noteHandled.push_back(arrived.nsecsElapsed() / 1e6);
        }
        for (int i = 0; i < kRuns; ++i) {
            const qsizetype before = platform.boxes.size();
            platform.answerNext(Platform::Ok);
            QElapsedTimer t;
            t.start();
            way.call("ShowMemoboard", name10m);
            board.push_back(waitFor(t, [&] { return platform.boxes.size() > before; }));
            boardHandled.push_back(arrived.nsecsElapsed() / 1e6);
            if (platform.boxes.last().text.size() > 200) {
                fprintf(stderr, "the message quotes %d characters\n",
                        int(platform.boxes.last().text.size()));
                ok = false;
            }
        }
        if (direct) {
            ok &= report(way.note, note);
            ok &= report(way.board, board);
        } else {
            // The daemon's transfer is the bus's, not the program's: shown, not judged.
            printf("%-44s median %7.2f ms (max %7.2f), of which after arrival %.2f ms\n", way.note,
                   median(note), Bench::maxOf(note), median(noteHandled));
            printf("%-44s median %7.2f ms (max %7.2f), of which after arrival %.2f ms\n", way.board,
                   median(board), Bench::maxOf(board), median(boardHandled));
            ok &= median(noteHandled) < kTargetMs && median(boardHandled) < kTargetMs;
        }
    }
    printf("heap in use at the end: %.1f MB\n", Bench::heapInUseBytes() / 1e6);
    Bench::printStackingWarnings();
    return ok ? 0 : 1;
}
