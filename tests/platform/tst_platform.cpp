// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "platform/FakePlatform.h"
#include "platform/InstanceLock.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tests where the instance lock goes and who gets it, the fake platform's scripted answers and
// dialogs, and the real message box and sound. The lock tests build their folders under a
// temporary root; rows that need a folder of another user are skipped unless run as root. Misuse
// of the fake fails the test that commits it, so it runs in a separate helper program whose output
// is read here. Qt Test runs the slots in declaration order, those with a _data slot once per row.
constexpr uid_t kOtherUser = 12345;

// Sets or unsets one environment variable for the lifetime of the object.
class EnvVar {
public:
    // The old value is read in the initialiser list, before the body changes the variable. The
    // name is kept as a bare pointer, so it must outlive the object; the callers pass literals.
    EnvVar(const char* name, const std::optional<QString>& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~EnvVar()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    // A variable that is unset and one that is empty both read back as an empty array, so this
    // flag decides which of the two the destructor restores.
    bool m_had;
    QByteArray m_old;
};

// A folder with the given mode, owned by owner (-1: by us).
bool makeFolder(const QString& path, mode_t mode, int owner = -1)
{
    const QByteArray p = QFile::encodeName(path);
    // chmod comes after mkpath because the umask would strip bits, such as the write bits for
    // others in 0777. Only the last folder of the path gets the mode and, below, the owner; its
    // parents stay as mkpath leaves them.
    if (!QDir().mkpath(path) || ::chmod(p.constData(), mode) != 0)
        return false;
    // The number serves as both user and group id and needs no account behind it. Giving a folder
    // to another user takes root; for anyone else this returns false.
    return owner < 0 || ::chown(p.constData(), uid_t(owner), gid_t(owner)) == 0;
}

// Describes the path itself, not the target of a link. If nothing is there the defaults remain,
// and owner 0 then looks like root, so owner means something only after isDir or isLink.
struct FolderState {
    bool isDir = false;
    bool isLink = false;
    uid_t owner = 0;
    mode_t mode = 0;
};

FolderState stateOf(const QString& path)
{
    struct stat st = {};
    FolderState s;
    // lstat does not follow links, so a symlink to a folder shows up as isLink and not as isDir.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    return {S_ISDIR(st.st_mode), S_ISLNK(st.st_mode), st.st_uid, mode_t(st.st_mode & 07777)};
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void lockFolder_data();
    void lockFolder();
    void secondLockIsRefused_data();
    void secondLockIsRefused();

    void dialogInNestedLoop_data();
    void dialogInNestedLoop();
    void boxInNestedLoop_data();
    void boxInNestedLoop();

    void misuseFailsTheTest_data();
    void misuseFailsTheTest();

    void realBoxOverItsWindow_data();
    void realBoxOverItsWindow();

    // Stays last because it starts by checking that the sound library is not loaded; a test before
    // it that played a sound in this process would break that check.
    void soundModuleLoadsAtTheFirstSound();
};

void TestPlatform::lockFolder_data()
{
    // runtime: $XDG_RUNTIME_DIR — "private", "0755", "0777", "others", "missing", "unset".
    // shared: <temp>/padlark-<uid> beforehand — "missing", "private", "others", "0777",
    //   "symlink" (to a private folder of ours), "file".
    // cache: "xdg" ($XDG_CACHE_HOME), "home" (no XDG_CACHE_HOME), "relative" (a relative
    //   XDG_CACHE_HOME, which does not count), "others" (xdg, padlark folder not ours).
    // expected: "runtime", "shared", "xdg", "home", "none".
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<QString>("cache");
    QTest::addColumn<QString>("expected");

    // The shared folder is unusable here and makes no difference: a good runtime folder comes
    // first.
    QTest::newRow("runtime dir") << "private"
                                 << "others"
                                 << "xdg"
                                 << "runtime";
    // Others may enter and read a 0755 runtime folder but not write to it, and that is enough. A
    // folder chosen in one of the other places must end up as 0700.
    QTest::newRow("runtime dir as TestEnv makes it") << "0755"
                                                     << "missing"
                                                     << "xdg"
                                                     << "runtime";
    QTest::newRow("runtime dir open to all") << "0777"
                                             << "missing"
                                             << "xdg"
                                             << "shared";
    QTest::newRow("runtime dir of another user") << "others"
                                                 << "missing"
                                                 << "xdg"
                                                 << "shared";
    QTest::newRow("runtime dir missing") << "missing"
                                         << "private"
                                         << "xdg"
                                         << "shared";
    QTest::newRow("unset, temp folder made") << "unset"
                                             << "missing"
                                             << "xdg"
                                             << "shared";
    QTest::newRow("unset, own temp folder") << "unset"
                                            << "private"
                                            << "xdg"
                                            << "shared";
    QTest::newRow("temp folder of another user") << "unset"
                                                 << "others"
                                                 << "xdg"
                                                 << "xdg";
    QTest::newRow("temp folder open to all") << "unset"
                                             << "0777"
                                             << "xdg"
                                             << "xdg";
    // The link leads to a folder that is ours and 0700, so a check of the target alone would
    // accept it; the link itself has to be refused.
    QTest::newRow("temp folder a symlink") << "unset"
                                           << "symlink"
                                           << "xdg"
                                           << "xdg";
    QTest::newRow("temp folder a file") << "unset"
                                        << "file"
                                        << "home"
                                        << "home";
    QTest::newRow("relative cache home") << "unset"
                                         << "others"
                                         << "relative"
                                         << "home";
    // A valid XDG_CACHE_HOME is final: when its padlark folder belongs to someone else, the usable
    // home folder is not tried instead, and the result is an empty path.
    QTest::newRow("no private place") << "unset"
                                      << "others"
                                      << "others"
                                      << "none";
}

void TestPlatform::lockFolder()
{
    QFETCH(QString, runtime);
    QFETCH(QString, shared);
    QFETCH(QString, cache);
    QFETCH(QString, expected);
    // The rows that get past this run as root, where me is 0, so kOtherUser is certainly someone
    // else.
    if ((runtime == "others" || shared == "others" || cache == "others") && geteuid() != 0)
        QSKIP("needs root to give a folder to another user");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString base = root.path();
    const uid_t me = geteuid();
    // The places are passed in as plain values, so this test need not change any environment
    // variable.
    LockEnvironment env;
    env.uid = me;
    env.tempDir = base + "/tmp";
    env.home = base + "/home";
    QVERIFY(makeFolder(env.tempDir, 01777));
    QVERIFY(makeFolder(env.home, 0755));

    const QString run = base + "/run";
    if (runtime == "private")
        QVERIFY(makeFolder(run, 0700));
    else if (runtime == "0755")
        QVERIFY(makeFolder(run, 0755));
    else if (runtime == "0777")
        QVERIFY(makeFolder(run, 0777));
    else if (runtime == "others")
        QVERIFY(makeFolder(run, 0700, kOtherUser));
    if (runtime != "unset")
        env.runtimeDir = run;

    const QString sharedPath = env.tempDir + QStringLiteral("/padlark-%1").arg(me);
    if (shared == "private")
        QVERIFY(makeFolder(sharedPath, 0700));
    else if (shared == "others")
        QVERIFY(makeFolder(sharedPath, 0700, kOtherUser));
    else if (shared == "0777")
        QVERIFY(makeFolder(sharedPath, 0777));
    else if (shared == "symlink") {
        QVERIFY(makeFolder(base + "/elsewhere", 0700));
        QVERIFY(QFile::link(base + "/elsewhere", sharedPath));
    } else if (shared == "file") {
        QFile f(sharedPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Taken before the call, so that the comparison at the end can show that the call left the
    // path alone.
    const FolderState sharedBefore = stateOf(sharedPath);

    const QString xdg = base + "/xdgcache";
    if (cache == "xdg")
        env.cacheHome = xdg;
    else if (cache == "relative")
        env.cacheHome = "xdgcache";
    else if (cache == "others") {
        env.cacheHome = xdg;
        QVERIFY(makeFolder(xdg + "/padlark", 0700, kOtherUser));
    }

    // The runtime folder is used as it is, while the other places get a padlark folder of their
    // own.
    const QString want = expected == "runtime"  ? run
                         : expected == "shared" ? sharedPath
                         : expected == "xdg"    ? xdg + "/padlark"
                         : expected == "home"   ? env.home + "/.cache/padlark"
                                                : QString();
    const QString got = instanceLockFolder(env);
    QCOMPARE(got, want);

    // A runtime folder keeps its mode, which may be 0755, so the 0700 check does not apply to it.
    if (expected != "runtime" && expected != "none") {
        // The folder chosen is a real folder of ours nobody else can enter.
        const FolderState s = stateOf(got);
        QVERIFY(s.isDir);
        QCOMPARE(s.owner, me);
        QCOMPARE(s.mode, mode_t(0700));
        QVERIFY(isPrivateFolder(got, me));
    }
    // Someone else's folder, or a symlink, is left exactly as it was.
    if (shared != "missing" && expected != "shared") {
        const FolderState s = stateOf(sharedPath);
        QCOMPARE(s.isLink, sharedBefore.isLink);
        QCOMPARE(s.owner, sharedBefore.owner);
        QCOMPARE(s.mode, sharedBefore.mode);
    }
}

void TestPlatform::secondLockIsRefused_data()
{
    QTest::addColumn<bool>("runtimeSet");
    QTest::addColumn<bool>("sharedTaken"); // another user made <temp>/padlark-<uid> first
    QTest::addColumn<QString>("lockIn");   // relative to the temporary root

    QTest::newRow("runtime dir") << true << false << "run";
    QTest::newRow("no runtime dir")
        << false << false << QStringLiteral("tmp/padlark-%1").arg(geteuid());
    // With no runtime folder and the temp folder refused, the lock moves on to the cache. The test
    // does not create that folder, so taking the lock has to.
    QTest::newRow("temp folder taken") << false << true << "cache/padlark";
}

void TestPlatform::secondLockIsRefused()
{
    QFETCH(bool, runtimeSet);
    QFETCH(bool, sharedTaken);
    QFETCH(QString, lockIn);
    if (sharedTaken && geteuid() != 0)
        QSKIP("needs root to give a folder to another user");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString base = root.path();
    QVERIFY(makeFolder(base + "/run", 0700));
    QVERIFY(makeFolder(base + "/tmp", 01777));
    const QString taken = base + QStringLiteral("/tmp/padlark-%1").arg(geteuid());
    // Either the foreign owner or the 0777 mode alone would rule this folder out.
    if (sharedTaken)
        QVERIFY(makeFolder(taken, 0777, kOtherUser));
    // QtPlatform is built here without a LockEnvironment, so the real variables are changed. They
    // are declared after root and therefore restored before the folder is deleted.
    const EnvVar runtime("XDG_RUNTIME_DIR",
                         runtimeSet ? std::optional<QString>(base + "/run") : std::nullopt);
    const EnvVar tmp("TMPDIR", base + "/tmp");
    const EnvVar cache("XDG_CACHE_HOME", base + "/cache");

    const QString lockFile = base + "/" + lockIn + "/Kestrow.mtx";
    QCOMPARE(QtPlatform::lockFilePath(), lockFile);
    {
        // The block ends the life of first and, with it, the lock; later can succeed only after
        // that. Both holders live in one process, so the lock must refuse a second one even with
        // the same process id.
        QtPlatform first;
        QVERIFY(first.acquireInstanceLock());
        QVERIFY(QFile::exists(lockFile));
        QtPlatform second;
        QVERIFY(!second.acquireInstanceLock()); // the same user's second start
    }
    QtPlatform later; // the first copy has ended
    QVERIFY(later.acquireInstanceLock());
}

void TestPlatform::dialogInNestedLoop_data()
{
    // ends: how the handler ends the dialog — "accept", "reject", "done 7", or "" (leaves it
    // open, so the returned code ends it).
    QTest::addColumn<bool>("nested");
    QTest::addColumn<QString>("ends");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("expected");

    // Where the handler ends the dialog itself, returned differs from expected, which shows that
    // the dialog's own result wins: accept() gives 1 although the handler then returns 0.
    QTest::newRow("accepts") << true << "accept" << 0 << int(QDialog::Accepted);
    QTest::newRow("rejects") << true << "reject" << 1 << int(QDialog::Rejected);
    QTest::newRow("done(7)") << true << "done 7" << 1 << 7;
    QTest::newRow("left open, returns 5") << true << "" << 5 << 5;
    QTest::newRow("direct: returned code") << false << "" << 5 << 5;
}

void TestPlatform::dialogInNestedLoop()
{
    QFETCH(bool, nested);
    QFETCH(QString, ends);
    QFETCH(int, returned);
    QFETCH(int, expected);

    FakePlatform p;
    p.runNestedLoops(nested);
    QDialog d;
    bool postedEarlierRan = false;
    // Queued before runModal(), so it fires during the call only if an event loop runs there. The
    // direct row runs none and the flag stays false.
    QTimer::singleShot(0, &d, [&] { postedEarlierRan = true; });
    int loopLevel = -1;
    bool wasModal = false;
    bool earlierWhenHandled = false;
    p.handleNextDialog([&](QDialog* dlg) {
        // The test itself runs at level 0, since QTEST_MAIN does not start the application's event
        // loop; one nested loop makes it 1.
        loopLevel = QThread::currentThread()->loopLevel();
        // Values are stored here and compared after runModal(), because a failing QCOMPARE leaves
        // its function with a plain return, which does not fit a lambda that returns int.
        wasModal = dlg->isVisible() && QApplication::activeModalWidget() == dlg;
        earlierWhenHandled = postedEarlierRan;
        if (ends == "accept")
            dlg->accept();
        else if (ends == "reject")
            dlg->reject();
        else if (ends == "done 7")
            dlg->done(7);
        return returned;
    });
    QCOMPARE(p.runModal(&d), expected);
    QCOMPARE(p.dialogsRun, 1);
    QVERIFY(!d.isVisible());
    // Nested: the handler runs inside the dialog's own event loop, after what was already
    // waiting in the queue.
    QCOMPARE(loopLevel, nested ? 1 : 0);
    QCOMPARE(wasModal, nested);
    QCOMPARE(earlierWhenHandled, nested);
}

void TestPlatform::boxInNestedLoop_data()
{
    QTest::addColumn<bool>("nested");
    QTest::newRow("nested") << true;
    QTest::newRow("direct") << false;
}

void TestPlatform::boxInNestedLoop()
{
    QFETCH(bool, nested);
    FakePlatform p;
    p.runNestedLoops(nested);
    QObject context;
    bool postedEarlierRan = false;
    QTimer::singleShot(0, &context, [&] { postedEarlierRan = true; });

    // The session ends while the box waits for an answer.
    int endings = 0;
    connect(&p, &Platform::sessionEnding, &context, [&] { ++endings; });
    int loopLevel = -1;
    bool earlierDuringBox = false;
    // The action runs while the box is open and the answer scripted below is used after it. Ending
    // the session in between must reach the listener once and must not cost the box its answer.
    p.whileNextBoxOpen([&] {
        loopLevel = QThread::currentThread()->loopLevel();
        earlierDuringBox = postedEarlierRan;
        p.endSession();
    });
    p.answerNext(Platform::No);
    const Platform::Button b =
        p.messageBox(nullptr, QStringLiteral("Padlark Message"), QStringLiteral("Empty trash?"),
                     Platform::Icon::Question, Platform::Yes | Platform::No);
    QCOMPARE(b, Platform::No);
    QCOMPARE(endings, 1);
    QCOMPARE(loopLevel, nested ? 1 : 0);
    QCOMPARE(earlierDuringBox, nested);
    QCOMPARE(p.boxes.size(), 1);
    QCOMPARE(p.boxes[0].answer, Platform::No);
    QCOMPARE(p.boxes[0].text, QStringLiteral("Empty trash?"));
}

void TestPlatform::misuseFailsTheTest_data()
{
    // function: tests of the fake_failures helper, run in this order; failure: what the one
    // FAIL line of the last says (empty: all pass).
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("failure");

    const QString unused = QStringLiteral("scripted but never asked for: ");
    QTest::newRow("box answer") << "boxAnswer" << unused + "message box answer Yes";
    QTest::newRow("box action") << "boxAction" << unused + "an action for the next message box";
    QTest::newRow("dialog handler") << "dialogHandler" << unused + "1 dialog handler(s)";
    QTest::newRow("file answer") << "fileAnswer" << unused + "file answer \"/nowhere/export.txt\"";
    // The box takes the first answer, Yes; only the No left behind is reported.
    QTest::newRow("second answer") << "secondAnswerUnused" << unused + "message box answer No";
    QTest::newRow("fixture reset in cleanup")
        << "leftInFixture" << unused + "message box answer Ok";
    // The fake outlives the test that scripted it and is destroyed in nextTest. The failure is
    // counted there, while its text names keptForNext.
    QTest::newRow("scripted in an earlier test")
        << "keptForNext nextTest"
        << "scripted in keptForNext() but never asked for: message box answer Cancel";
    QTest::newRow("everything used") << "everythingUsed" << QString();
    // Leftovers after a failed check are the check's doing: one failure, not two.
    QTest::newRow("earlier failure") << "earlierFailure"
                                     << "the check that ended the test";
    // The handler deletes the dialog's parent and so the dialog; runModal() has to notice and
    // return Rejected without using the dead dialog.
    QTest::newRow("dialog deleted") << "dialogDeleted"
                                    << "dialog deleted while it ran";
    QTest::newRow("done() refused") << "refusesToClose"
                                    << "dialog refused to close";
}

void TestPlatform::misuseFailsTheTest()
{
    QFETCH(QString, function);
    QFETCH(QString, failure);

    // A failure reported by the fake counts against the program it happens in. A process of its
    // own lets this test inspect the failure without failing too.
    QProcess helper;
    QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
    pe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    helper.setProcessEnvironment(pe);
    // Qt Test takes function names as arguments and runs just those, with init() and cleanup()
    // around each.
    const QStringList functions = function.split(QLatin1Char(' '));
    const QString last = QStringLiteral("FakeFailures::%1()").arg(functions.last());
    helper.start(QStringLiteral(FAKE_FAILURES_BIN), functions);
    QVERIFY(helper.waitForFinished(30000)); // a refused close must not hang either
    QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromUtf8(helper.readAllStandardOutput());

    QStringList fails;
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("FAIL!")))
            fails.append(line);
    // The result line names the function whether it passed or failed, so this catches a helper
    // that never ran it. Where a pass is expected, the absence of FAIL lines alone would prove
    // nothing.
    QVERIFY2(out.contains(last), qPrintable(out));
    if (failure.isEmpty()) {
        QVERIFY2(fails.isEmpty(), qPrintable(out));
        QCOMPARE(helper.exitCode(), 0);
        return;
    }
    QCOMPARE(helper.exitCode(), 1); // the number of failed tests
    // One failure in total, and on the last function: with "keptForNext nextTest" the first of the
    // two has to pass.
    QCOMPARE(fails.size(), 1);
    QVERIFY2(fails[0].contains(last), qPrintable(fails[0]));
    QVERIFY2(fails[0].contains(failure), qPrintable(fails[0]));
}

void TestPlatform::realBoxOverItsWindow_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("enterAnswers");
    // Return presses the default button, which is Yes unless DefaultNo moves it to No.
    QTest::newRow("Yes/No") << int(Platform::Yes | Platform::No) << int(Platform::Yes);
    QTest::newRow("Yes/No, default No")
        << int(Platform::Yes | Platform::No | Platform::DefaultNo) << int(Platform::No);
}

void TestPlatform::realBoxOverItsWindow()
{
    QFETCH(int, buttons);
    QFETCH(int, enterAnswers);
    QtPlatform platform;
    // The window that asks, away from the middle of the screen and disabled, as the modal
    // guard leaves it while a box is open.
    QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
    owner.setGeometry(
        QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(150, 150),
              QSize(260, 200)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    owner.setEnabled(false);
    QRect shown;
    bool enabled = false;
    // messageBox() blocks until it is answered, so the key press is queued first and runs inside
    // the box's own loop. Geometry and state are copied out there, while the box is still up.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown = box->geometry();
        enabled = box->isEnabled();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const Platform::Button answer =
        platform.messageBox(&owner, QStringLiteral("Padlark Message"), QStringLiteral("Sure ?"),
                            Platform::Icon::Question, Platform::Buttons(buttons));
    QCOMPARE(int(answer), enterAnswers);
    QVERIFY(enabled); // the guard's disabled window did not take the box with it
    // Over the window, not in the middle of the screen (rounding of odd sizes aside).
    QVERIFY2((shown.center() - owner.geometry().center()).manhattanLength() <= 6,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())));
}

// These tests show widgets and so need a full QApplication. The slot defined below still runs,
// because the class declares it.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

// The sound libraries are not part of a run that plays nothing; the first sound loads them.
void TestPlatform::soundModuleLoadsAtTheFirstSound()
{
    QVERIFY(!TestEnv::isMapped("libQt6Multimedia"));
    TestEnv::findModules();
    QtPlatform platform;
    QTemporaryDir dir;
    const QString notWave = dir.filePath(QStringLiteral("a.txt"));
    QFile f(notWave);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("just text, no sound") > 0);
    // Closed before playSound() reads the path, since the text may still sit in QFile's buffer.
    f.close();
    QVERIFY(!platform.playSound(notWave));
    QVERIFY(!TestEnv::isMapped("padlark-sound.so")); // refused before anything was loaded

    const QString wave = dir.filePath(QStringLiteral("a.wav"));
    QFile w(wave);
    QVERIFY(w.open(QIODevice::WriteOnly));
    // A 44-byte header and a few silent samples: 8 kHz, mono, 8 bit.
    QByteArray riff("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0"
                    "\x01\0\x08\0data\x08\0\0\0", 44);
    // 0x80 is the middle of the range of unsigned 8-bit samples, hence silence. The sizes in the
    // header have to agree with this: the data chunk announces 8 bytes, and the RIFF size 0x2c is
    // the whole file of 44 + 8 bytes less the first 8, which is 44. The explicit length passed
    // above keeps the header's zero bytes from ending the string early.
    riff.append(8, char(0x80));
    QVERIFY(w.write(riff) == riff.size());
    w.close();
    // The result is not checked, but the module and the library must be loaded either way.
    platform.playSound(wave); // heard only where a sound server runs
    QVERIFY(TestEnv::isMapped("padlark-sound.so"));
    QVERIFY(TestEnv::isMapped("libQt6Multimedia"));
}
