// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "FailDevice.h"
#include "TestEnv.h"
#include "app/NotesApp.h"
#include "notes/NoteRecord.h"
#include "platform/FakePlatform.h"
#include "settings/Keys.h"

#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "app/SaveReporter.h"
#include "controls/EventSounds.h"
#include "notes/DefaultFont.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/RescueFile.h"
#include "platform/Autostart.h"
#include "programs/ProgramList.h"
#include "res/ShippedSounds.h"
#include "storage/WriteHook.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>

#include <csignal>

// Start-up of the program, in-process with the fake platform and as the built program.
namespace {
bool desktopFileHolds(const TestEnv& env, const QByteArray& text);
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void programPathKeptAcrossStart_data();
    void programPathKeptAcrossStart();
    void computerFilesStayInDataFolder_data();
    void computerFilesStayInDataFolder();
    void secondCopyEndsSilently();
    void unreadableSettingsAreLeftAlone();
    void longDataFolderIsKeptWhole();
    void builtProgramRunsOnceAndEndsOnSignal();
    void endOfSessionOnAFullDiskAsksNobody();
    void builtProgramEndsOnSignalWithNothingSaved();
    void welcomeNoteAtFirstStartOnly_data();
    void welcomeNoteAtFirstStartOnly();
    void autostartOfferedOnce();
    void settingsWrittenOnceAtStartAndAtExit();
    void autostartFailureIsReported();
    void builtProgramCommandLine_data();
    void builtProgramCommandLine();
    void secondStartHandsOverItsRequest();
    void sessionBusRequests();

private:
    static QProcessEnvironment envFor(const TestEnv& env);
};

void TestStartup::programPathKeptAcrossStart_data()
{
    QTest::addColumn<QString>("stored"); // "<chosen>": a folder of the test's own
    QTest::addColumn<bool>("used");      // false: told once, the data folder serves
    QTest::newRow("none") << QString() << true;
    QTest::newRow("chosen folder") << QStringLiteral("<chosen>") << true;
    QTest::newRow("missing folder") << QStringLiteral("/old/place/") << false;
}

void TestStartup::programPathKeptAcrossStart()
{
    QFETCH(QString, stored);
    QFETCH(bool, used);
    TestEnv env(false);
    if (stored == QLatin1String("<chosen>")) {
        stored = env.root() + QStringLiteral("/sync/notes/");
        QVERIFY(QDir().mkpath(stored));
    }
    if (!stored.isEmpty())
        Settings::writeString("Program", QStringLiteral("Program Path"), stored);
    FakePlatform platform;
    if (!used)
        platform.answerNext(Platform::Ok);
    NotesApp app(platform);
    QVERIFY(app.start());
    QVERIFY(QFileInfo(env.data()).isDir());
    const QString want = stored.isEmpty() ? env.data() : stored;
    // The user's choice stays stored, even while it cannot be used.
    QCOMPARE(Settings::readString("Program", QStringLiteral("Program Path"), 260), want);
    QCOMPARE(Settings::programPath(), used ? want : env.data());
    QCOMPARE(platform.boxes.size(), used ? 0 : 1);
    if (!used) {
        QVERIFY(platform.boxes[0].text.contains(stored));
        QVERIFY(platform.boxes[0].text.contains(QStringLiteral("does not exist")));
        Settings::programPath(); // told once, not at every file access
        QCOMPARE(platform.boxes.size(), 1);
    }
}

void TestStartup::computerFilesStayInDataFolder_data()
{
    QTest::addColumn<bool>("oneRun"); // --notes-folder rather than a stored choice
    QTest::newRow("stored") << false;
    QTest::newRow("--notes-folder") << true;
}

void TestStartup::computerFilesStayInDataFolder()
{
    QFETCH(bool, oneRun);
    TestEnv env(false);
    const QString notes = env.root() + QStringLiteral("/sync/");
    QVERIFY(QDir().mkpath(notes));
    if (oneRun)
        Settings::setNotesFolderOverride(notes);
    else
        Settings::writeString("Program", QStringLiteral("Program Path"), notes);
    FakePlatform platform;
    NotesApp app(platform);
    QVERIFY(app.start());
    QCOMPARE(Settings::programPath(), notes);
    // A one-off folder is never stored: the next plain start uses the data folder.
    QCOMPARE(Settings::readString("Program", QStringLiteral("Program Path"), 260),
             oneRun ? env.data() : notes);

    for (const QString& sound : ShippedSounds::fileNames()) {
        QVERIFY2(QFile::exists(env.data() + sound), qPrintable(sound));
        QVERIFY(!QFile::exists(notes + sound));
    }
    QCOMPARE(resolveWaveFile(false, QStringLiteral("bell.wav")), env.data() + "bell.wav");
    QCOMPARE(ProgramList::filePath(), env.data() + "zbkrglst.zbx");
    QCOMPARE(DefaultFont::path(), env.data() + DefaultFont::fileName());
    QCOMPARE(RescueFile::folders().first(), env.data());

    // The notes themselves go to the notes folder.
    QCOMPARE(NoteFile::desktopPath(), notes + "desktop.mbd");
    QCOMPARE(NoteFile::memoboardPath(3), notes + "MB3.mbd");
    app.m_notepadWnd->hub().desktop().newNote();
    QVERIFY(app.m_notepadWnd->hub().saveAll());
    QCOMPARE(NoteFile::count(notes + "desktop.mbd"), 1);
    QVERIFY(!QFile::exists(env.file(QStringLiteral("desktop.mbd"))));
}

void TestStartup::secondCopyEndsSilently()
{
    TestEnv env(false);
    FakePlatform platform;
    platform.lockHeldElsewhere = true;
    NotesApp app(platform);
    QVERIFY(!app.start());
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(app.m_notepadWnd == nullptr);
    QVERIFY(!QFile::exists(Settings::filePath())); // the running copy's files are untouched
}

void TestStartup::unreadableSettingsAreLeftAlone()
{
    TestEnv env(false);
    QVERIFY(QDir().mkpath(Settings::filePath())); // a folder where the file should be
    FakePlatform platform;
    platform.answerNext(Platform::Ok);
    NotesApp app(platform);
    QVERIFY(app.start());
    // One message names the file and the reason; the start's writes add no other.
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].caption, QStringLiteral("Padlark Message"));
    QCOMPARE(platform.boxes[0].icon, Platform::Icon::Warning);
    QVERIFY(platform.boxes[0].text.contains(Settings::filePath() +
                                            QStringLiteral(" could not be read: it is a folder.")));
    QVERIFY(QFileInfo(Settings::filePath()).isDir());
    QVERIFY(QDir(Settings::filePath()).isEmpty());
    QCOMPARE(Settings::programPath(), env.data());
}

void TestStartup::longDataFolderIsKeptWhole()
{
    TestEnv env(false);
    // Longer than the 259 bytes the Program Path reader takes.
    const QString part = QString(135, QLatin1Char('d'));
    const QString base = env.root() + QLatin1Char('/') + part + QLatin1Char('/') + part;
    qputenv("XDG_DATA_HOME", QFile::encodeName(base));
    FakePlatform platform;
    NotesApp app(platform);
    QVERIFY(app.start());
    QCOMPARE(Settings::programPath(), base + QStringLiteral("/padlark/"));
    QVERIFY(QFileInfo(Settings::programPath()).isDir());
    QVERIFY(platform.boxes.isEmpty());
}

QProcessEnvironment TestStartup::envFor(const TestEnv& env)
{
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pe.insert(QStringLiteral("XDG_CONFIG_HOME"), env.root() + QStringLiteral("/config"));
    pe.insert(QStringLiteral("XDG_DATA_HOME"), env.root() + QStringLiteral("/data"));
    // A runtime folder only we can reach, as a session makes it: the lock and the request
    // socket stay in it, apart from any other test's.
    const QString runtime = env.root() + QStringLiteral("/runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    pe.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")); // never the desktop's own bus
    return pe;
}

void TestStartup::builtProgramRunsOnceAndEndsOnSignal()
{
    TestEnv env(false);
    // Two notes and a damaged tail: nothing was changed, so the end of the session leaves the
    // file exactly as it was.
    NoteRecord a;
    a.m_posX = 40;
    a.m_posY = 50;
    a.m_onDesktop = 1;
    a.setText(QStringLiteral("first\r\nnote"));
    NoteRecord b = a;
    b.m_posX = 300;
    b.m_noteColor = 8;
    b.setText(QStringLiteral("second"));
    QByteArray file(reinterpret_cast<const char*>(&a), NoteRecord::kSize);
    file += QByteArray(reinterpret_cast<const char*>(&b), NoteRecord::kSize);
    TestEnv::writeBytes(env.file(QStringLiteral("desktop.mbd")), file + "tail");
    QProcess first;
    first.setProcessEnvironment(envFor(env));
    first.start(QStringLiteral(PADLARK_BIN), {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Settings::filePath()), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Settings::programPath(), env.data(), 10000);

    QProcess second;
    second.setProcessEnvironment(envFor(env));
    second.start(QStringLiteral(PADLARK_BIN), {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(TestEnv::readBytes(env.file(QStringLiteral("desktop.mbd"))), file + "tail");
    // The window state was written on the way out.
    QVERIFY(TestEnv::readBytes(Settings::filePath()).contains("PosX="));
}

void TestStartup::endOfSessionOnAFullDiskAsksNobody()
{
    TestEnv env(false);
    const QString desktop = env.file(QStringLiteral("desktop.mbd"));
    const QString settings = Settings::filePath();
    const QString full = QStringLiteral("No space left on device");
    {
        FakePlatform platform; // fails the test at any box it was not told to expect
        NotesApp app(platform);
        QVERIFY(app.start());
        NotepadWindow* wnd = app.m_notepadWnd;
        wnd->move(600, 500);
        QVERIFY(trigger(wnd, QStringLiteral("newNote")));
        NoteWindow* note = wnd->desktopNotes().last();
        note->m_edit->setFocus();
        QTest::keyClicks(note->m_edit, QStringLiteral("typed on a full disk"));
        // The disk fills up, then the session ends: neither the notes nor the settings can
        // be written, and nobody is there to answer a question.
        const QString data = env.data();
        FailDevice::Scope disk(
            0, [&](const QString& f) { return f.startsWith(data) || f == settings; });
        platform.endSession();
        QVERIFY(wnd->hasExited());
        QVERIFY(platform.boxes.isEmpty());
    }
    QVERIFY(!QFile::exists(desktop));
    QVERIFY(!TestEnv::readBytes(settings).contains("PosX=600"));
    const RescueFile::Untold untold = RescueFile::findUntold();
    QCOMPARE(untold.files.size(), 1);
    QVERIFY(untold.files.first().startsWith(env.root() + QStringLiteral("/state/padlark/")));
    const QVector<NoteRecord> rescued = NoteFile::readAll(untold.files.first());
    QCOMPARE(rescued.size(), 1);
    QCOMPARE(rescued.first().text(), QStringLiteral("typed on a full disk"));
    const QStringList lines{
        SaveReporter::message(desktop, full),
        QStringLiteral("The settings could not be saved to %1: %2.").arg(settings, full)};
    QCOMPARE(untold.lines, lines);

    // The next start says all of it in one message, and only once.
    {
        FakePlatform platform;
        platform.answerNext(Platform::Ok);
        NotesApp app(platform);
        QVERIFY(app.start());
        QTRY_COMPARE(platform.boxes.size(), 1);
        const QString text = platform.boxes.first().text;
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(text));
        QVERIFY2(text.contains(QFileInfo(untold.files.first()).path() +
                               QStringLiteral("/padlark-rescued-desktop-")),
                 qPrintable(text));
    }
    QVERIFY(RescueFile::findUntold().isEmpty());
    FakePlatform platform;
    NotesApp app(platform);
    QVERIFY(app.start());
    QTest::qWait(50);
    QVERIFY(platform.boxes.isEmpty());
}

void TestStartup::builtProgramEndsOnSignalWithNothingSaved()
{
    TestEnv env(false);
    QProcess first;
    first.setProcessEnvironment(envFor(env));
    first.start(QStringLiteral(PADLARK_BIN),
                {QStringLiteral("--new-note"), QStringLiteral("saved")});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(desktopFileHolds(env, "saved"), 15000);
    // From now on neither the notes nor the settings can be saved: a folder stands where each
    // file was, which stops a save even for root.
    for (const QString& path : {env.file(QStringLiteral("desktop.mbd")), Settings::filePath()}) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
    }
    QProcess second;
    second.setProcessEnvironment(envFor(env));
    second.start(QStringLiteral(PADLARK_BIN),
                 {QStringLiteral("--new-note"), QStringLiteral("typed")});
    QVERIFY(second.waitForFinished(10000));
    // The autosave fails, and its warning waits for an answer that never comes.
    QTest::qWait(NotepadWindow::kAutosaveDelayMs + 1500);
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
    const RescueFile::Untold untold = RescueFile::findUntold();
    QCOMPARE(untold.files.size(), 1);
    QStringList texts;
    for (const NoteRecord& r : NoteFile::readAll(untold.files.first()))
        texts << r.text();
    QCOMPARE(texts, QStringList({"saved", "typed"}));
    QCOMPARE(untold.lines.size(), 2);
    QVERIFY(untold.lines[0].startsWith(QStringLiteral("The notes could not be saved to ")));
    QVERIFY(untold.lines[1].startsWith(QStringLiteral("The settings could not be saved to ")));
}

void TestStartup::welcomeNoteAtFirstStartOnly_data()
{
    QTest::addColumn<bool>("settingsBefore");
    QTest::addColumn<bool>("dataBefore");
    QTest::addColumn<bool>("welcome");
    QTest::newRow("very first start") << false << false << true;
    QTest::newRow("settings were there") << true << false << false;
    QTest::newRow("data folder was there") << false << true << false;
}

void TestStartup::welcomeNoteAtFirstStartOnly()
{
    QFETCH(bool, settingsBefore);
    QFETCH(bool, dataBefore);
    QFETCH(bool, welcome);
    TestEnv env(false);
    if (!dataBefore)
        QVERIFY(QDir(env.data()).removeRecursively());
    if (settingsBefore)
        Settings::writeString("NotePad", QStringLiteral("Display"), QStringLiteral("1"));
    {
        FakePlatform platform;
        NotesApp app(platform);
        QVERIFY(app.start());
        DesktopNotes& desktop = app.m_notepadWnd->hub().desktop();
        QCOMPARE(desktop.count(), welcome ? 1 : 0);
        if (!welcome)
            return;
        const QString text = app.m_notepadWnd->store().record(0, 1).text();
        QCOMPARE(text, NotesApp::welcomeText());
        QCOMPARE(text.split(QStringLiteral("\r\n")).size(), 3);
        QVERIFY(text.contains(QStringLiteral("tray icon")) && text.contains(QStringLiteral("F1")));
        QVERIFY(desktop.note(1)->isVisible());
        QVERIFY(app.m_notepadWnd->saveAll()); // an ordinary note in the desktop file
    }
    // The next start has settings and a data folder: no second welcome.
    FakePlatform platform;
    NotesApp app(platform);
    QVERIFY(app.start());
    QCOMPARE(app.m_notepadWnd->hub().desktop().count(), 1);
}

void TestStartup::autostartOfferedOnce()
{
    TestEnv env(false);
    {
        // A copy in a build folder writes no entry and leaves the offer to the installed one.
        FakePlatform platform;
        NotesApp app(platform);
        QVERIFY(app.start());
    }
    QVERIFY(!QFile::exists(Autostart::entryPath()));
    QVERIFY(!TestEnv::readBytes(Settings::filePath()).contains("Autostart Offered"));

    env.installOnPath();
    const QString entry = Autostart::entryPath();
    QCOMPARE(entry, env.root() + QStringLiteral("/config/autostart/org.padlark.Padlark.desktop"));
    {
        FakePlatform platform;
        NotesApp app(platform);
        QVERIFY(app.start());
    }
    const QByteArray written = TestEnv::readBytes(entry);
    QVERIFY(written.startsWith("[Desktop Entry]\n"));
    QVERIFY(written.contains("\nExec=padlark\n")); // found on PATH
    QVERIFY(written.contains("\nX-GNOME-Autostart-enabled=true\n"));
    QVERIFY(TestEnv::readBytes(Settings::filePath()).contains("Autostart Offered=1"));

    // The user removed it: it stays removed.
    QVERIFY(QFile::remove(entry));
    {
        FakePlatform platform;
        NotesApp app(platform);
        QVERIFY(app.start());
    }
    QVERIFY(!QFile::exists(entry));
}

// Each settings write is a rewrite of the file with an fsync: a start stores what it has to in
// one, an exit in one, and a start that has nothing new to store writes nothing.
void TestStartup::settingsWrittenOnceAtStartAndAtExit()
{
    TestEnv env(false);
    env.installOnPath(); // the first start also offers to start with the session
    const QString settings = Settings::filePath();
    int writes = 0;
    WriteHook::set([&](QIODevice* real) -> std::unique_ptr<QIODevice> {
        const auto* file = qobject_cast<QFileDevice*>(real);
        if (file && file->fileName().startsWith(settings))
            ++writes;
        return nullptr;
    });
    auto endHook = qScopeGuard([] { WriteHook::set({}); });
    for (const bool first : {true, false}) {
        writes = 0;
        FakePlatform platform;
        NotesApp app(platform);
        QVERIFY(app.start());
        QCOMPARE(writes, first ? 1 : 0);
        if (first) {
            const QByteArray stored = TestEnv::readBytes(settings);
            QVERIFY(stored.contains("Program Path="));
            QVERIFY(stored.contains("Autostart Offered=1"));
            QVERIFY(stored.contains("General"));
        }
        writes = 0;
        platform.answerNext(Platform::Yes); // "Do you want to exit Padlark ?"
        QVERIFY(app.m_notepadWnd->exitAsking());
        QCOMPARE(writes, first ? 1 : 0); // the window status is written once, then unchanged
    }
    QVERIFY(TestEnv::readBytes(settings).contains("PosX="));
}

void TestStartup::autostartFailureIsReported()
{
    TestEnv env(false);
    env.installOnPath();
    // A file where the autostart folder belongs: the entry cannot be written.
    const QString folder = QFileInfo(Autostart::entryPath()).path();
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    FakePlatform platform;
    platform.answerNext(Platform::Ok);
    NotesApp app(platform);
    QVERIFY(app.start()); // the notes come up all the same
    QCOMPARE(platform.boxes.size(), 1);
    QVERIFY(platform.boxes[0].text.startsWith(
        QStringLiteral("Padlark could not write %1: ").arg(Autostart::entryPath())));
    QCOMPARE(platform.boxes[0].icon, Platform::Icon::Warning);
}

void TestStartup::builtProgramCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("padlark 1.2\n")
                             << QByteArray();
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << 2 << QByteArray()
        << QByteArray("padlark: Unknown option 'bogus'.\nTry 'padlark --help' for the options.\n");
}

void TestStartup::builtProgramCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    TestEnv env(false);
    // No display at all: these answers never need one.
    QProcessEnvironment pe = envFor(env);
    pe.remove(QStringLiteral("QT_QPA_PLATFORM"));
    pe.remove(QStringLiteral("DISPLAY"));
    pe.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess p;
    p.setProcessEnvironment(pe);
    p.start(QStringLiteral(PADLARK_BIN), args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), status);
    QCOMPARE(p.readAllStandardOutput(), out);
    QCOMPARE(p.readAllStandardError(), err);
    QVERIFY(!QFile::exists(Settings::filePath())); // nothing started
}

namespace {

bool desktopFileHolds(const TestEnv& env, const QByteArray& text)
{
    return TestEnv::readBytes(env.file(QStringLiteral("desktop.mbd"))).contains(text);
}

} // namespace

void TestStartup::secondStartHandsOverItsRequest()
{
    TestEnv env(false);
    QProcess first;
    first.setProcessEnvironment(envFor(env));
    // A first start given a request carries it out itself.
    first.start(QStringLiteral(PADLARK_BIN),
                {QStringLiteral("--new-note"), QStringLiteral("first")});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(desktopFileHolds(env, "first"), 15000);

    QProcess second;
    second.setProcessEnvironment(envFor(env));
    second.start(QStringLiteral(PADLARK_BIN),
                 {QStringLiteral("--new-note"), QStringLiteral("hello")});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput(), QByteArray());
    QCOMPARE(second.readAllStandardError(), QByteArray());
    QCOMPARE(first.state(), QProcess::Running);
    // The running instance made the note; its autosave writes it.
    QTRY_VERIFY_WITH_TIMEOUT(desktopFileHolds(env, "hello"), 10000);

    // A copy in a build folder never writes the login entry: the session would start it.
    QVERIFY(!QFile::exists(env.root() +
                           QStringLiteral("/config/autostart/org.padlark.Padlark.desktop")));

    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitCode(), 0);
}

void TestStartup::sessionBusRequests()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    TestEnv env(false);
    QProcess bus;
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address")});
    QVERIFY(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine().trimmed());
    QVERIFY(!address.isEmpty());
    auto stopBus = qScopeGuard([&bus] {
        bus.terminate();
        bus.waitForFinished(5000);
    });

    QProcessEnvironment pe = envFor(env);
    pe.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    QProcess first;
    first.setProcessEnvironment(pe);
    first.start(QStringLiteral(PADLARK_BIN), {});
    QVERIFY(first.waitForStarted());

    QDBusConnection conn = QDBusConnection::connectToBus(address, QStringLiteral("tst-startup"));
    QVERIFY(conn.isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(
        conn.interface()->isServiceRegistered(QStringLiteral("org.padlark.Padlark")), 15000);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.padlark.Padlark"), QStringLiteral("/org/padlark/Padlark"),
        QStringLiteral("org.padlark.Padlark"), QStringLiteral("NewNote"));
    call << QStringLiteral("from the bus");
    const QDBusMessage reply = conn.call(call, QDBus::Block, 5000);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(desktopFileHolds(env, "from the bus"), 10000);

    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QDBusConnection::disconnectFromBus(QStringLiteral("tst-startup"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
