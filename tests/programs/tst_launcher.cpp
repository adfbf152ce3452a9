// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "FailDevice.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmWatch.h"
#include "platform/FakePlatform.h"
#include "platform/QtPlatform.h"
#include "programs/ProgramLauncher.h"
#include "programs/ProgramList.h"

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a record whose four texts all derive from name, so a test can tell from a launch which
// record it came from. With the defaults, alarm is 0 and the record has no alarm set; year to
// minute give the due time, and repeat, every and kind the repetition.
ProgramRecord program(const QString& name, int alarm = 0, int y = 0, int mo = 0, int d = 0,
                      int h = 0, int mi = 0, int repeat = 0, int every = 0, int kind = 0)
{
    ProgramRecord r;
    r.setProgramPath(QStringLiteral("/opt/") + name);
    r.setProgramName(name);
    r.setArguments(QStringLiteral("--for ") + name);
    r.setStartupPath(QStringLiteral("/srv/") + name);
    setAlarmFields(r, alarm, y, mo, d, h, mi, repeat, every, kind);
    return r;
}

// The launch expected for program(name). The three texts must be spelled exactly as program()
// spells them, since tests compare the two for equality.
FakePlatform::Launch launchOf(const QString& name)
{
    return {QStringLiteral("/opt/") + name, QStringLiteral("--for ") + name,
            QStringLiteral("/srv/") + name};
}

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

bool writeScript(const QString& path, const QString& body, QFile::Permissions perms)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(body.toUtf8());
    f.close();
    // The rights are set last, after the content is written, so a file can end up without write
    // rights, or with none at all.
    return f.setPermissions(perms);
}

// Runs f as an ordinary user when the tests run as root, who may read anything.
template <typename F> auto asOrdinaryUser(F f)
{
    const bool root = geteuid() == 0;
    // Only the effective user changes. The real user stays root, which is what lets the second
    // seteuid() succeed. A failure in either switch aborts the run, because everything after it
    // would execute under the wrong user.
    if (root && seteuid(65534) != 0)
        qFatal("cannot drop to an ordinary user");
    // The result is held in r so that root is restored before the caller sees it.
    auto r = f();
    if (root && seteuid(0) != 0)
        qFatal("cannot become root again");
    return r;
}

} // namespace

// The first four tests drive ProgramLauncher against FakePlatform, where the clock and the launch
// results are set by hand. The last two start real processes through QtPlatform.
class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so no row
    // shares a TestEnv with another.
    void init() { m_env = std::make_unique<TestEnv>(); }

    void dueProgramsStartOnePerTick();
    void failedLaunch_data();
    void failedLaunch();
    void failedRecordIsReported();
    void listChangedUnderTheLauncher();
    void realLaunchWithoutAShell_data();
    void realLaunchWithoutAShell();
    void realLaunchErrors_data();
    void realLaunchErrors();

private:
    std::unique_ptr<TestEnv> m_env;
};

// Follows three records through AlarmWatch ticks: two due at 09:00 and one due at 09:01.
void TestLauncher::dueProgramsStartOnePerTick()
{
    ProgramRecord first = program("first", 1, 2026, 12, 14, 9, 0);
    first.m_showStyle = 0; // a damaged style starts as normal
    ProgramRecord second = program("second", 1, 2026, 12, 14, 9, 0, 1, 1, 0);
    second.m_showStyle = 4;
    // The order in the list matters below: first is at index 0, later at 1 and second at 2.
    QVERIFY(ProgramList::save({first, program("later", 1, 2026, 12, 14, 9, 1), second}));

    FakePlatform platform;
    // One second before the first due time, so the first tick must start nothing.
    platform.setNow(at(2026, 12, 14, 8, 59, 59));
    AlarmList alarms;
    AlarmWatch watch(platform, alarms);
    ProgramLauncher launcher(platform);
    launcher.loadProgramAlarms();
    // The watch reaches the launcher only through this callback, which holds it by reference, so
    // the launcher must exist whenever the watch ticks.
    watch.setProgramCheck([&launcher] { return launcher.check(); });
    watch.start();

    watch.tick();
    QVERIFY(platform.launches.isEmpty());
    platform.advance(1);
    watch.tick();
    // Two programs are due at 09:00:00, but one tick starts only the earlier one in the list. The
    // other waits for the tick at 09:00:01.
    QCOMPARE(platform.launches, QList{launchOf("first")});
    platform.advance(1);
    watch.tick();
    QCOMPARE(platform.launches, (QList{launchOf("first"), launchOf("second")}));
    platform.advance(1);
    watch.tick();
    // It is 09:00:02, still the due minute, yet neither program starts a second time.
    QCOMPARE(platform.launches.size(), 2);

    // The one-off lost its alarm, the daily one moved to tomorrow, both on disk.
    const QList<ProgramRecord> after = ProgramList::readAll();
    QCOMPARE(after.at(0).m_alarm.enabled, uint8_t(0));
    QCOMPARE(after.at(2).m_alarm.enabled, uint8_t(1));
    QCOMPARE(QDate(after.at(2).m_alarm.year, after.at(2).m_alarm.month, after.at(2).m_alarm.day),
             QDate(2026, 12, 15));
    // Three alarms were loaded. The one-off is gone, which leaves the one for 09:01 and the one
    // moved to the next day.
    QCOMPARE(launcher.programAlarms().count(), 2);

    // While the alarm notification is open the check rests, programs included.
    platform.setNow(at(2026, 12, 14, 9, 1, 0));
    watch.setCheckPaused(true);
    watch.tick();
    QCOMPARE(platform.launches.size(), 2);
    watch.setCheckPaused(false);
    // The clock now reads 09:01:01. The tick at 09:01:00 was skipped by the pause, but the program
    // is still started within its minute.
    platform.advance(1);
    watch.tick();
    QCOMPARE(platform.launches.last(), launchOf("later"));
    watch.stop();
}

// A missing file has a fixed sentence of its own, while a System error quotes the reason passed
// in. The error travels as an int and is cast back in the test.
void TestLauncher::failedLaunch_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("systemReason");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << int(LaunchResult::Error::NotFound) << ""
                                  << "The file was not found.";
    QTest::newRow("anything else") << int(LaunchResult::Error::System) << "Input/output error"
                                   << "The system said: Input/output error.";
}

// A launch that fails must clear its alarm, show one message and hold back other programs until
// that message has been shown.
void TestLauncher::failedLaunch()
{
    QFETCH(int, error);
    QFETCH(QString, systemReason);
    QFETCH(QString, reason);

    const ProgramRecord repeating = program("Mail Reader", 1, 2026, 12, 14, 9, 0, 1, 1, 0);
    QVERIFY(ProgramList::save({repeating, program("next", 1, 2026, 12, 14, 9, 0)}));
    FakePlatform platform; // 14/12/2026 09:00
    ProgramLauncher launcher(platform);
    QStringList shown;
    launcher.setErrorBox([&shown](const QString& text) { shown.append(text); });
    launcher.loadProgramAlarms();

    // This answer serves one launch only, so the later start of "next" is not affected by it.
    platform.answerNextLaunch(LaunchResult::failed(LaunchResult::Error(error), systemReason));
    // check() returns true although the launch failed: it reports that a due record was handled.
    QVERIFY(launcher.check());
    // Cleared on disk at once, though it repeats; the message comes from the event loop.
    ProgramRecord cleared = repeating;
    // The expected record differs from the saved one only in enabled and repeat; the date, time
    // and other fields must stay as they were.
    cleared.m_alarm.enabled = 0;
    cleared.m_alarm.repeat = 0;
    ProgramRecord onDisk;
    // Records are numbered from 1 here, so this reads the Mail Reader record, saved first.
    QVERIFY(ProgramList::readRecord(1, &onDisk));
    // Comparing the raw bytes also catches a change in a field this test does not name.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&onDisk), ProgramRecord::kSize),
             QByteArray(reinterpret_cast<const char*>(&cleared), ProgramRecord::kSize));
    QVERIFY(shown.isEmpty());
    QVERIFY(launcher.isBusy());
    QVERIFY(!launcher.check()); // nothing else starts while the message is up
    QCOMPARE(platform.launches.size(), 1);

    // QTRY_COMPARE runs the event loop while it waits, and that is what lets the postponed message
    // arrive.
    QTRY_COMPARE(shown,
                 QStringList{QStringLiteral("Cannot run application : Mail Reader\n") + reason});
    QVERIFY(!launcher.isBusy());
    QVERIFY(launcher.check());
    QCOMPARE(platform.launches.last(), launchOf("next"));
    QCOMPARE(shown.size(), 1);
    QVERIFY(!launcher.check()); // the failed one is not tried again
}

// Here the launch itself works, but the changed alarm cannot be written back to the list.
void TestLauncher::failedRecordIsReported()
{
    const ProgramRecord due = program("Backup", 1, 2026, 12, 14, 9, 0);
    QVERIFY(ProgramList::save({due}));
    const QByteArray before = TestEnv::readBytes(ProgramList::filePath());
    FakePlatform platform; // 14/12/2026 09:00
    ProgramLauncher launcher(platform);
    QStringList shown;
    launcher.setErrorBox([&shown](const QString& text) { shown.append(text); });
    launcher.loadProgramAlarms();
    {
        // The failure lasts only for this block, so the file can be read normally afterwards.
        FailDevice::Scope full(0); // the disk is full
        QVERIFY(launcher.check());
        // Shows that the simulated failure was really met; otherwise the checks below could pass
        // without a failed save.
        QVERIFY(full.failures > 0);
    }
    QCOMPARE(platform.launches.size(), 1);                         // it was started
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), before); // the file is whole
    QVERIFY(launcher.isBusy());
    QTRY_COMPARE(shown.size(), 1);
    // Only the start and end of the message are compared. The text between them, after the colon,
    // is left open.
    QVERIFY(shown[0].startsWith(QStringLiteral("The program list could not be saved to %1: ")
                                    .arg(ProgramList::filePath())));
    QVERIFY(shown[0].endsWith(QStringLiteral("The alarm of Backup stays as it was.")));
    QVERIFY(!launcher.isBusy());
    // The alarm is still enabled on disk and the clock still says 09:00, so it takes more than the
    // file's content to prevent a second start.
    QVERIFY(!launcher.check()); // not started again in the same minute
    QCOMPARE(platform.launches.size(), 1);
}

void TestLauncher::listChangedUnderTheLauncher()
{
    QVERIFY(ProgramList::save({program("a"), program("due", 1, 2026, 12, 14, 9, 0)}));
    FakePlatform platform;
    ProgramLauncher launcher(platform);
    launcher.loadProgramAlarms();
    // The list lost its second record after the alarms were loaded: nothing is started in
    // its name, and the alarms follow the file.
    QVERIFY(ProgramList::save({program("a")}));
    launcher.check();
    QVERIFY(platform.launches.isEmpty());
    QVERIFY(!launcher.isBusy());
    QCOMPARE(launcher.programAlarms().count(), 0);
}

// True passes the work folder to launch(). False passes an empty text, and the program must then
// run in the folder that holds it.
void TestLauncher::realLaunchWithoutAShell_data()
{
    QTest::addColumn<bool>("inWorkFolder");
    QTest::newRow("in its working folder") << true;
    QTest::newRow("in its own folder") << false;
}

void TestLauncher::realLaunchWithoutAShell()
{
    QFETCH(bool, inWorkFolder);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString progDir = dir.filePath(QStringLiteral("prog dir"));
    const QString workDir = dir.filePath(QStringLiteral("work dir"));
    QVERIFY(QDir().mkpath(progDir) && QDir().mkpath(workDir));
    // A shell expanding $(rm x) in the work folder would delete this file, so its survival is
    // checked at the end.
    const QString victim = workDir + QStringLiteral("/x");
    QVERIFY(writeScript(victim, QStringLiteral("keep me"), QFile::ReadOwner | QFile::WriteOwner));
    const QString out = dir.filePath(QStringLiteral("out"));
    // The space and the semicolon in the name would split the command if a shell read it.
    const QString script = progDir + QStringLiteral("/echo args;x.sh");
    // The script reports its own path, each argument in brackets on its own line, and its physical
    // folder. It writes to a .part file and renames it when done, so once the output file exists
    // it is complete. arg() fills in each %1 and leaves the %s for printf alone.
    QVERIFY(writeScript(script,
                        QStringLiteral("#!/bin/sh\n"
                                       "{ printf '%s\\n' \"$0\"\n"
                                       "  for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
                                       "  pwd -P; } > '%1.part'\n"
                                       "mv '%1.part' '%1'\n")
                            .arg(out),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QtPlatform platform;
    // Double quotes group words and are dropped, so "two words" arrives as one argument.
    // Everything else is passed on literally: plain;x stays one argument, * is not expanded, and
    // single quotes and backticks are kept.
    QCOMPARE(platform.launch(script, QStringLiteral("\"two words\" \"$(rm x)\" plain;x * 'q' `id`"),
                             inWorkFolder ? workDir : QString()),
             LaunchResult::ok());
    QTRY_VERIFY(QFile::exists(out));
    // pwd -P prints the path with symbolic links resolved, so the expected folder must be resolved
    // too, in case the temporary folder is reached through a link.
    const QString cwd = QFileInfo(inWorkFolder ? workDir : progDir).canonicalFilePath();
    // The empty last entry comes from splitting after the final line break.
    QCOMPARE(QString::fromUtf8(TestEnv::readBytes(out)).split(u'\n'),
             (QStringList{script, "[two words]", "[$(rm x)]", "[plain;x]", "[*]", "['q']", "[`id`]",
                          cwd, ""}));
    QVERIFY(QFile::exists(victim));
}

void TestLauncher::realLaunchErrors_data()
{
    using E = LaunchResult::Error;
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<bool>("ordinaryUser");
    QTest::addColumn<int>("error");

    // Paths relative to a fresh folder holding "run" (executable), "locked" (no rights),
    // "plain" (a file, not a folder), "garbage" (executable, but no program) and "closed" (a
    // folder nobody may enter).
    QTest::newRow("no such file") << "nope" << "" << false << int(E::NotFound);
    QTest::newRow("empty path") << "" << "" << false << int(E::NotFound);
    // The @ keeps the test from placing the name in the temporary folder, so launch() gets it
    // without any folder.
    QTest::newRow("bare name not on the PATH") << "@padlark-no-such-program" << "" << false
                                               << int(E::NotFound);
    // A missing parent folder counts as FolderNotFound, whereas "nope" above, missing from a
    // folder that exists, counts as NotFound.
    QTest::newRow("no such folder") << "gone/run" << "" << false << int(E::FolderNotFound);
    QTest::newRow("a file on the way") << "plain/run" << "" << false << int(E::FolderNotFound);
    QTest::newRow("no working folder") << "run" << "gone" << false << int(E::FolderNotFound);
    QTest::newRow("working folder is a file") << "run" << "plain" << false
                                              << int(E::FolderNotFound);
    // Needs the ordinary user because root could read the file despite its rights.
    QTest::newRow("not allowed") << "locked" << "" << true << int(E::PermissionDenied);
    QTest::newRow("folder not allowed") << "closed/run" << "" << true
                                        << int(E::PermissionDenied);
    QTest::newRow("working folder not allowed") << "run" << "closed" << true
                                                << int(E::PermissionDenied);
    // The file may be executed, but its content is neither a script with an interpreter line nor a
    // program the system can load.
    QTest::newRow("not a program") << "garbage" << "" << false << int(E::NotExecutable);
}

void TestLauncher::realLaunchErrors()
{
    QFETCH(QString, path);
    QFETCH(QString, workingFolder);
    QFETCH(bool, ordinaryUser);
    QFETCH(int, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Open to others, so an ordinary user finds the files and is refused only by their rights.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    // The runnable script creates this file, so its presence would show that a program ran.
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString script = QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker);
    // Rights for others are included because under root the launch may be made by a user who does
    // not own the files.
    const auto runnable =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(writeScript(dir.filePath(QStringLiteral("run")), script, runnable));
    QVERIFY(writeScript(dir.filePath(QStringLiteral("locked")), QStringLiteral("secret"), {}));
    QVERIFY(writeScript(dir.filePath(QStringLiteral("plain")), QStringLiteral("text"),
                        QFile::ReadOwner));
    QVERIFY(writeScript(dir.filePath(QStringLiteral("garbage")),
                        QStringLiteral("\x7f\x01 no program here"), runnable));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("closed")));
    QVERIFY(writeScript(dir.filePath(QStringLiteral("closed/run")), script, runnable));
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // An empty text stays empty, since filePath() would turn it into the temporary folder itself.
    // "gone/run" becomes a path inside that folder, and a leading @ is removed and the rest passed
    // on as it is.
    auto resolve = [&dir](const QString& p) {
        if (p.isEmpty())
            return QString();
        return p.startsWith(u'@') ? p.mid(1) : dir.filePath(p);
    };
    QtPlatform platform;
    const QString file = resolve(path);
    const QString folder = resolve(workingFolder);
    // Only the launch runs as the ordinary user; the files were all prepared before the switch.
    const LaunchResult got =
        ordinaryUser ? asOrdinaryUser([&] { return platform.launch(file, QString(), folder); })
                     : platform.launch(file, QString(), folder);
    QCOMPARE(int(got.error), error);
    QVERIFY(!got.text().isEmpty());
    // Gives a script started by mistake time to create the marker before it is looked for.
    QTest::qWait(50);
    QVERIFY(!QFile::exists(marker)); // a refused launch starts nothing
}

// Supplies main() with an application object, which the waits on the event loop need. The moc file
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
