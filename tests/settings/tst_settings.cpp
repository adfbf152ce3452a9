#include "TestEnv.h"
#include "settings/Keys.h"

#include <functional>

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void defaultsWithoutFile_data();
    void defaultsWithoutFile();
    void integerParsing_data();
    void integerParsing();
    void namesMatchIgnoringCase();
    void stringsAreCutToTheBuffer();
    void writeKeepsOtherLines();
    void outOfRangeValuesFallBack();
};

using IntReader = std::function<int()>;
Q_DECLARE_METATYPE(IntReader)

void TestSettings::defaultsWithoutFile_data()
{
    QTest::addColumn<IntReader>("read");
    QTest::addColumn<int>("expected");
    QTest::newRow("Default Note Color") << IntReader(Keys::defaultNoteColor) << 0;
    QTest::newRow("Random Note Color")
        << IntReader([] { return int(Keys::randomNoteColor()); }) << 0;
    QTest::newRow("Default Memoboard Color, preferences")
        << IntReader(Keys::defaultMemoboardColorForPreferences) << 15;
    QTest::newRow("Default Memoboard Color, import")
        << IntReader(Keys::defaultMemoboardColorForImport) << 15;
    QTest::newRow("Default Memoboard Color, dialog")
        << IntReader(Keys::defaultMemoboardColorForDialog) << 0;
    QTest::newRow("Random Memoboard Color")
        << IntReader([] { return int(Keys::randomMemoboardColor()); }) << 0;
    QTest::newRow("Default Font Color") << IntReader(Keys::defaultFontColor) << 12;
    QTest::newRow("Date Format") << IntReader(Keys::dateFormat) << 0;
    QTest::newRow("Time Format") << IntReader(Keys::timeFormat) << 0;
    QTest::newRow("Repeat Sound, watch")
        << IntReader([] { return int(Keys::repeatSoundForWatch()); }) << 1;
    QTest::newRow("Repeat Sound, preferences")
        << IntReader([] { return int(Keys::repeatSoundForPreferences()); }) << 0;
    QTest::newRow("Every, watch") << IntReader(Keys::everyForWatch) << 5;
    QTest::newRow("Every, preferences") << IntReader(Keys::everyForPreferences) << 10;
    QTest::newRow("No Sound, player")
        << IntReader([] { return int(Keys::noSoundForPlayer()); }) << 1;
    QTest::newRow("No Sound, preferences")
        << IntReader([] { return int(Keys::noSoundForPreferences()); }) << 0;
    QTest::newRow("Empty Trash") << IntReader([] { return int(Keys::askBeforeEmptyTrash()); }) << 1;
    QTest::newRow("trash step, commands")
        << IntReader([] { return Keys::trashStep(Keys::trashAfterForCommands()); }) << 20;
    QTest::newRow("trash step, preferences")
        << IntReader([] { return Keys::trashStep(Keys::trashAfterForPreferences()); }) << 15;
    QTest::newRow("Times") << IntReader(Keys::trashTimes) << 5;
    QTest::newRow("Warning") << IntReader(Keys::exitWarning) << 0;
    QTest::newRow("Display") << IntReader([] { return int(Keys::notepadDisplay()); }) << 1;
    QTest::newRow("PosX") << IntReader(Keys::notepadPosX) << 0;
    QTest::newRow("PosY") << IntReader(Keys::notepadPosY) << 0;
    QTest::newRow("Always On Top") << IntReader([] { return int(Keys::alwaysOnTop()); }) << 0;
    QTest::newRow("Find Text is empty")
        << IntReader([] { return int(Keys::findText().size()); }) << 0;
    QTest::newRow("Program Path is empty")
        << IntReader([] { return int(Settings::programPath().size()); }) << 0;
}

void TestSettings::defaultsWithoutFile()
{
    TestEnv env(false);
    QFETCH(IntReader, read);
    QFETCH(int, expected);
    QVERIFY(!QFile::exists(Settings::filePath()));
    QCOMPARE(read(), expected);
    QVERIFY(!QFile::exists(Settings::filePath())); // reading never creates the file
}

void TestSettings::integerParsing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("Times=12") << 12;
    QTest::newRow("negative") << QByteArray("Times=-3") << -3;
    QTest::newRow("plus sign") << QByteArray("Times=+4") << 4;
    QTest::newRow("leading digits only") << QByteArray("Times=12abc") << 12;
    QTest::newRow("no digits") << QByteArray("Times=abc") << 0;
    QTest::newRow("empty value") << QByteArray("Times=") << 0;
    QTest::newRow("missing key") << QByteArray("Other=1") << 5;
    QTest::newRow("huge") << QByteArray("Times=99999999999999") << 2147483647;
}

void TestSettings::integerParsing()
{
    TestEnv env(false);
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    TestEnv::writeBytes(Settings::filePath(), "[Trash]\n" + line + "\n");
    QCOMPARE(Keys::trashTimes(), expected);
}

void TestSettings::namesMatchIgnoringCase()
{
    TestEnv env(false);
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    TestEnv::writeBytes(Settings::filePath(), "[window status]\nposx=140\n");
    QCOMPARE(Keys::notepadPosX(), 140);
    Settings::writeInt("WINDOW STATUS", QStringLiteral("PosX"), 77);
    QCOMPARE(Keys::notepadPosX(), 77);
    // The write replaced the value instead of adding a second key.
    QCOMPARE(TestEnv::readBytes(Settings::filePath()).toLower().count("posx"), 1);
}

void TestSettings::stringsAreCutToTheBuffer()
{
    TestEnv env(false);
    Keys::setFindText(QString(300, QLatin1Char('x')));
    QCOMPARE(Keys::findText(), QString(255, QLatin1Char('x')));
    // A two-byte character at the cut is dropped whole, never split.
    Keys::setFindText(QString(254, QLatin1Char('x')) + QStringLiteral("\u00e9"));
    QCOMPARE(Keys::findText(), QString(254, QLatin1Char('x')));
    // Memoboard names by reader: 60, 63 and 64 bytes.
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QString(70, QLatin1Char('n')));
    QCOMPARE(Settings::readString("Memoboards", QStringLiteral("MB1"), 61).size(), 60);
    QCOMPARE(Settings::readString("Memoboards", QStringLiteral("MB1"), 64).size(), 63);
    QCOMPARE(Settings::readString("Memoboards", QStringLiteral("MB1"), 65).size(), 64);
}

void TestSettings::writeKeepsOtherLines()
{
    TestEnv env(false);
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    TestEnv::writeBytes(
        Settings::filePath(),
        "[Notes]\nDefault Note Color=4\n\n[Sounds]\nNo Sound=0\nStartup Wave File=a b.wav\n");
    Settings::writeString("Trash", QStringLiteral("Times"), QStringLiteral("20"));
    Settings::writeInt("Notes", QStringLiteral("Random Note Color"), 1);
    QCOMPARE(Keys::defaultNoteColor(), 4);
    QCOMPARE(Keys::noSoundForPlayer(), false);
    QCOMPARE(Settings::readString("Sounds", QStringLiteral("Startup Wave File"), 260),
             QStringLiteral("a b.wav"));
    QCOMPARE(Keys::trashTimes(), 20);
    QCOMPARE(Keys::randomNoteColor(), true);
    QVERIFY(TestEnv::readBytes(Settings::filePath()).contains("\nTimes=20\n"));
    // A value with a line break cannot smuggle in a key of its own.
    Settings::writeString("Find", QStringLiteral("Find Text"),
                          QStringLiteral("a\n[Trash]\nTimes=1"));
    QCOMPARE(Keys::trashTimes(), 20);
}

void TestSettings::outOfRangeValuesFallBack()
{
    TestEnv env(false);
    Settings::writeInt("Notes", QStringLiteral("Default Note Color"), 16);
    Settings::writeInt("Font", QStringLiteral("Default Font Color"), -1);
    Settings::writeInt("Alarm Settings", QStringLiteral("Every"), 0);
    Settings::writeInt("Trash", QStringLiteral("After"), 9);
    QCOMPARE(Keys::defaultNoteColor(), 0);
    QCOMPARE(Keys::defaultFontColor(), 12);
    QCOMPARE(Keys::everyForWatch(), 5);
    QCOMPARE(Keys::trashAfterForCommands(), 3);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
