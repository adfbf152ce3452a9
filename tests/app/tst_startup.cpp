#include "TestEnv.h"
#include "app/NotesApp.h"
#include "notes/NoteRecord.h"
#include "platform/FakePlatform.h"
#include "settings/Keys.h"

#include <QProcess>
#include <QSignalSpy>

#include <csignal>

// Start-up of the program, in-process with the fake platform and as the built program.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initWritesProgramPathFirst();
    void secondCopyEndsSilently();
    void unreadableSettingsAreLeftAlone();
    void longDataFolderIsKeptWhole();
    void builtProgramRunsOnceAndEndsOnSignal();

private:
    static QProcessEnvironment envFor(const TestEnv& env);
};

void TestStartup::initWritesProgramPathFirst()
{
    TestEnv env(false);
    // A stale value from a moved folder is replaced before anything reads it.
    Settings::writeString("Program", QStringLiteral("Program Path"), QStringLiteral("/old/place/"));
    FakePlatform platform;
    CNotesApp app(platform);
    QVERIFY(app.InitInstance());
    QCOMPARE(Settings::programPath(), env.data());
    QVERIFY(Settings::programPath().endsWith(QLatin1Char('/')));
    QVERIFY(QFileInfo(env.data()).isDir());
    QVERIFY(platform.boxes.isEmpty());
}

void TestStartup::secondCopyEndsSilently()
{
    TestEnv env(false);
    FakePlatform platform;
    platform.lockHeldElsewhere = true;
    CNotesApp app(platform);
    QVERIFY(!app.InitInstance());
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(app.m_pNotepadWnd == nullptr);
    QVERIFY(!QFile::exists(Settings::filePath())); // the running copy's files are untouched
}

void TestStartup::unreadableSettingsAreLeftAlone()
{
    TestEnv env(false);
    QVERIFY(QDir().mkpath(Settings::filePath())); // a folder where the file should be
    FakePlatform platform;
    platform.answerNext(Platform::Ok);
    CNotesApp app(platform);
    QVERIFY(app.InitInstance());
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
    CNotesApp app(platform);
    QVERIFY(app.InitInstance());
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
    pe.insert(QStringLiteral("XDG_RUNTIME_DIR"), env.root() + QStringLiteral("/runtime"));
    return pe;
}

void TestStartup::builtProgramRunsOnceAndEndsOnSignal()
{
    TestEnv env(false);
    // Two notes and a damaged tail: nothing was changed, so the end of the session leaves the
    // file exactly as it was.
    NoteRecord a;
    a.m_nPosX = 40;
    a.m_nPosY = 50;
    a.m_bOnDesktop = 1;
    a.setText(QStringLiteral("first\r\nnote"));
    NoteRecord b = a;
    b.m_nPosX = 300;
    b.m_nNoteColor = 8;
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

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
