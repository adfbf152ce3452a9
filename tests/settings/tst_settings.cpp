// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "TestEnv.h"
#include "settings/Keys.h"

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every message the settings give to their failure handler while it lives.
struct Failures {
    // The handler captures this, so the object has to stay where it was built for as long as it is
    // installed. The destructor sets an empty handler rather than the previous one, so two of
    // these must not be nested.
    Failures()
    {
        Settings::setFailureHandler([this](const QString& m) { messages.append(m); });
    }
    ~Failures() { Settings::setFailureHandler({}); }
    QStringList messages;
};

// Callers pass paths that exist: the result of stat is not checked, and st starts zeroed so that a
// failed call gives zeros instead of leftover memory. The word struct is needed because a function
// named stat hides the type.
struct stat statOf(const QString& path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Needed before a test puts its own bytes at filePath(), since that goes around Settings. Tests
// that begin with a Settings write do without it. mkpath also succeeds when the folder is already
// there.
void makeConfigDir()
{
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
}

} // namespace

// QtTest runs a slot once for each row of the slot with the same name plus _data. Every test
// builds its own TestEnv before it touches the settings, so rows do not depend on the order they
// run in.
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
    void unusableFileIsNeverWritten_data();
    void unusableFileIsNeverWritten();
    void writeChangesOneLine_data();
    void writeChangesOneLine();
    void failedWriteKeepsTheFile();
    void changeByAnotherWriterIsSeen();
    void programPathFallback_data();
    void programPathFallback();
};

using IntReader = std::function<int()>;
// QTest columns and QFETCH carry values through Qt's meta-type system, which has to be told about
// std::function. The macro must stand at global scope, ahead of the first addColumn<IntReader>.
Q_DECLARE_METATYPE(IntReader)

void TestSettings::defaultsWithoutFile_data()
{
    // The row holds the reader and not its result, because rows are built before the test creates
    // its TestEnv. The call happens in the test body.
    QTest::addColumn<IntReader>("read");
    QTest::addColumn<int>("expected");
    QTest::newRow("Default Note Color") << IntReader(Keys::defaultNoteColor) << 0;
    QTest::newRow("Random Note Color")
        << IntReader([] { return int(Keys::randomNoteColor()); }) << 0;
    QTest::newRow("Default Memoboard Color") << IntReader(Keys::defaultMemoboardColor) << 15;
    QTest::newRow("Random Memoboard Color")
        << IntReader([] { return int(Keys::randomMemoboardColor()); }) << 0;
    QTest::newRow("Default Font Color") << IntReader(Keys::defaultFontColor) << 12;
    QTest::newRow("Date Format") << IntReader(Keys::dateFormat) << 0;
    QTest::newRow("Time Format") << IntReader(Keys::timeFormat) << 0;
    // The default belongs to the reader, not to the name: Repeat Sound gives 1 to the watch and 0
    // to the preferences, and Every gives 5 and 10. Folding such a pair into one reader would
    // change one of the two.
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
    // Checks the default and its conversion together. The two readers end at different steps, 20
    // and 15, when nothing is stored.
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
    // The column holds int, so text is checked by its length and, in the next row, a path by the
    // result of a comparison, where 1 means equal.
    QTest::newRow("Find Text is empty")
        << IntReader([] { return int(Keys::findText().size()); }) << 0;
    QTest::newRow("Program Path is the data folder")
        << IntReader([] { return int(Settings::programPath() == Settings::dataFolder()); }) << 1;
}

void TestSettings::defaultsWithoutFile()
{
    TestEnv env(false);
    QFETCH(IntReader, read);
    QFETCH(int, expected);
    // With no file there at the start, the value read can only be a built-in default.
    QVERIFY(!QFile::exists(Settings::filePath()));
    QCOMPARE(read(), expected);
    QVERIFY(!QFile::exists(Settings::filePath())); // reading never creates the file
}

// A key that is present but has no digits reads as 0, while only a missing key gives the default,
// 5. Parsing stops at the first character that is not a digit, so 12abc is 12.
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
    // Too large for an int, so the result stops at the largest one instead of wrapping round.
    QTest::newRow("huge") << QByteArray("Times=99999999999999") << 2147483647;
}

void TestSettings::integerParsing()
{
    TestEnv env(false);
    QFETCH(QByteArray, line);
    QFETCH(int, expected);
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    // The section header is there in every row, so "missing key" tests a known section without the
    // key, not an empty file.
    TestEnv::writeBytes(Settings::filePath(), "[Trash]\n" + line + "\n");
    QCOMPARE(Keys::trashTimes(), expected);
}

void TestSettings::namesMatchIgnoringCase()
{
    TestEnv env(false);
    QDir().mkpath(QFileInfo(Settings::filePath()).path());
    TestEnv::writeBytes(Settings::filePath(), "[window status]\nposx=140\n");
    QCOMPARE(Keys::notepadPosX(), 140);
    // Three spellings meet here: lower case in the file, upper case for the section in this call,
    // and the one the reader uses.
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
    // The last character takes two bytes in UTF-8, so the text needs 254 + 2 = 256 bytes where 255
    // fit. Keeping one of the two would leave invalid UTF-8.
    QCOMPARE(Keys::findText(), QString(254, QLatin1Char('x')));
    // Memoboard names by reader: 60, 63 and 64 bytes.
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QString(70, QLatin1Char('n')));
    // The size argument counts one byte more than the text may have, so 61 gives 60. The value
    // stored is 70 long and is read three times with growing sizes, which shows that reading with
    // a small size does not shorten what is stored.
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
    // The two writes differ: the file has no [Trash] section yet, so this one has to create it,
    // while the next adds a key to the existing [Notes].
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
    // Nor can a NUL byte turn the file into one that can no longer be read.
    QVERIFY(Settings::writeString("Find", QStringLiteral("Find Text"),
                                  QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
    // A NUL byte in the file would make loadProblem() report it and stop all later writes. The
    // write therefore succeeds with the NUL turned into a blank, as the next line shows.
    QCOMPARE(Settings::loadProblem(), QString());
    QCOMPARE(Keys::findText(), QStringLiteral("a b"));
}

// Each number is outside what its reader accepts, so the reader gives its default: 16 becomes 0,
// -1 becomes 12, 0 becomes 5 and 9 becomes 3. Ranges are a matter of the single key:
// integerParsing reads Times=-3 as -3.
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

// The kind tells the test how to build the obstacle. The reason must match the end of the
// loadProblem() message word for word, so changing a text in Settings means changing it here.
void TestSettings::unusableFileIsNeverWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder") << "folder"
                              << "it is a folder";
    QTest::newRow("a pipe") << "fifo"
                            << "it is not a regular file";
    QTest::newRow("a NUL byte") << "nul"
                                << "it holds a NUL byte, so it is not a text file";
    QTest::newRow("no read permission") << "0200"
                                        << "Permission denied";
}

void TestSettings::unusableFileIsNeverWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == QLatin1String("0200") && ::geteuid() == 0)
        QSKIP("permission bits do not stop root from reading");
    TestEnv env(false);
    makeConfigDir();
    const QString path = Settings::filePath();
    // Values before the NUL byte are still not used: the program runs on defaults.
    const QByteArray bytes = QByteArray("[Notes]\nDefault Note Color=4\n[Memoboards]\nMB1=Mine\n") +
                             '\0' + QByteArray("tail\n");
    // The pipe row also guards against a hang: opening a FIFO for reading in the ordinary way
    // waits until someone opens the other end for writing, and nobody does here.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        TestEnv::writeBytes(path, bytes);
    // Comes after the bytes are written and before statOf, so that the mode compared at the end is
    // the one set here.
    if (kind == QLatin1String("0200"))
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    const struct stat before = statOf(path);
    Failures failures;

    // Both arguments go into one arg call, which fills the places in a single pass, so a percent
    // sign in the path cannot be taken for a place of its own.
    QCOMPARE(Settings::loadProblem(),
             QStringLiteral("The settings file %1 could not be read: %2.\nPadlark runs with its "
                            "default settings and will not change the file.")
                 .arg(path, reason));
    // What a start does: Program Path, the first memoboard's name, a window position.
    QVERIFY(!Settings::writeString("Program", QStringLiteral("Program Path"), env.data()));
    // Single writes and a batch are both tried, and each has to return false. A caller that
    // ignores the result still sees its value for the session, as checked below.
    Settings::Batch batch;
    batch.setString("Memoboards", QStringLiteral("MB1"), QStringLiteral("General"))
        .setInt("Memoboards", QStringLiteral("MBC1"), 3);
    QVERIFY(!batch.commit());
    QVERIFY(!Settings::writeInt("Window Status", QStringLiteral("PosX"), 10));

    QCOMPARE(Keys::defaultNoteColor(), 0);
    // env.data() is the value just set and also the computed data folder. The memoboard name below
    // is what tells a kept value from a default.
    QCOMPARE(Settings::programPath(), env.data());
    // The session keeps what it set, so its menus and windows agree with each other.
    QCOMPARE(Settings::readString("Memoboards", QStringLiteral("MB1"), 61),
             QStringLiteral("General"));
    QVERIFY(failures.messages.isEmpty()); // the start message has said it all

    const struct stat after = statOf(path);
    // A file replaced by renaming would have another inode, and one written in place another
    // modification time. Both ways of touching it are covered.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Permission to read has to come back before the bytes can be compared, and only after the
    // mode has been checked. A pipe matches neither branch, as it has no content to look at.
    if (S_ISREG(after.st_mode)) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(TestEnv::readBytes(path), bytes);
    } else if (S_ISDIR(after.st_mode)) {
        // Hidden and system entries count too, so a temporary file dropped into the folder would
        // be noticed.
        QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot));
    }
}

void TestSettings::writeChangesOneLine_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR LF") << QByteArray("\r\n");
}

void TestSettings::writeChangesOneLine()
{
    QFETCH(QByteArray, eol);
    TestEnv env(false);
    makeConfigDir();
    // Takes its text by value because replace changes it in place. For the LF row it changes
    // nothing.
    const auto lines = [&](QByteArray text) { return text.replace("\n", eol); };
    // Comments, lines without '=', a broken section header, blanks around names and values.
    const QByteArray head = lines("; kept by hand\n"
                                  "[notes]\n"
                                  "  DEFAULT NOTE COLOR = 4 \n"
                                  "Random Note Color=1\n"
                                  "this line means nothing\n"
                                  "# neither does this\n"
                                  "[Trash\n"
                                  "=no key\n");
    const QByteArray tail = lines("\n[Sounds]\nNo Sound=0 ; not a comment\n");
    TestEnv::writeBytes(Settings::filePath(), head + tail);
    // Checks the reading first: the section matches in lower case, and the blanks around the name
    // and the value are dropped.
    QCOMPARE(Keys::defaultNoteColor(), 4);
    // A semicolon starts a comment only at the beginning of a line. After a value it is part of
    // the value.
    QCOMPARE(Settings::readString("Sounds", QStringLiteral("No Sound"), 100),
             QStringLiteral("0 ; not a comment"));

    // The existing line is replaced whole, so it takes the caller's spelling and loses its blanks,
    // while the header stays [notes].
    QVERIFY(Settings::writeInt("NOTES", QStringLiteral("Default Note Color"), 7));
    // A new key goes right after the last key of its section, here Random Note Color, and not
    // after the meaningless lines. "[Trash" lacks its bracket, so it opens no section and those
    // lines still belong to [notes].
    QVERIFY(Settings::writeInt("Notes", QStringLiteral("Default Font Color"), 2));
    // Only the first '=' separates name and value, so x=y comes back whole. The new section is
    // added at the end of the file after an empty line.
    QVERIFY(Settings::writeString("Find", QStringLiteral("Find Text"), QStringLiteral("x=y")));
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), lines("; kept by hand\n"
                                                             "[notes]\n"
                                                             "Default Note Color=7\n"
                                                             "Random Note Color=1\n"
                                                             "Default Font Color=2\n"
                                                             "this line means nothing\n"
                                                             "# neither does this\n"
                                                             "[Trash\n"
                                                             "=no key\n") +
                                                           tail +
                                                           lines("\n[Find]\nFind Text=x=y\n"));
    QCOMPARE(Keys::defaultNoteColor(), 7);
    QCOMPARE(Keys::findText(), QStringLiteral("x=y"));

    // A removal takes its one line; the last key of a file without a final line break.
    TestEnv::writeBytes(Settings::filePath(), lines("[A]\nk=1\nj=2\n[B]\nx=1"));
    Settings::Batch batch;
    // The names differ in case from the file and still match. The new key follows x=1, which has
    // no line break, so one must be added first or the result would be x=1y=5.
    batch.remove("a", QStringLiteral("K")).setInt("B", QStringLiteral("y"), 5);
    // Removing a key that is not there is no error, and the batch still commits.
    batch.remove("B", QStringLiteral("missing"));
    QVERIFY(batch.commit());
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), lines("[A]\nj=2\n[B]\nx=1\ny=5"));
}

void TestSettings::failedWriteKeepsTheFile()
{
    TestEnv env;
    const QString path = Settings::filePath();
    QVERIFY(Settings::writeInt("Trash", QStringLiteral("Times"), 5));
    // An unusual mode, so finding 0604 again after the file has been replaced shows that it was
    // carried over and is not what a new file gets anyway.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    const QByteArray before = TestEnv::readBytes(path);
    const QString message =
        QStringLiteral("The settings could not be saved to %1: No space left on device.").arg(path);
    Failures failures;
    {
        // Ten bytes end part way: the [Trash] header and the Times=6 line alone take 16 with their
        // line breaks. The later scope with 0 fails at the first byte. Both end at their brace, so
        // writes work again after it.
        FailDevice::Scope full(10);
        QVERIFY(!Settings::writeInt("Trash", QStringLiteral("Times"), 6));
        Settings::Batch batch;
        batch.setInt("Trash", QStringLiteral("Times"), 7)
            .setInt("Trash", QStringLiteral("After"), 1);
        QVERIFY(!batch.commit());
        // Shows that the writes failed because of the device and not for some other reason.
        QVERIFY(full.failures > 0);
    }
    QCOMPARE(TestEnv::readBytes(path), before);
    // Unlike with an unusable file, a value whose save failed is not kept for the session: what is
    // read is what the file holds.
    QCOMPARE(Keys::trashTimes(), 5);
    // Two failed saves, one message: repeats are held back until a save succeeds.
    QCOMPARE(failures.messages, QStringList{message});

    // After a success, the next failure is told again.
    const ino_t inode = statOf(path).st_ino;
    QVERIFY(Settings::writeInt("Trash", QStringLiteral("Times"), 8));
    QVERIFY(statOf(path).st_ino != inode); // replaced, not written in place
    // The mask drops the file type bits, leaving the permissions and the set-id and sticky bits.
    QCOMPARE(statOf(path).st_mode & 07777, mode_t(0604));
    {
        FailDevice::Scope full(0);
        QVERIFY(!Settings::writeInt("Trash", QStringLiteral("Times"), 9));
    }
    // The inner parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(failures.messages, (QStringList{message, message}));
    QCOMPARE(Keys::trashTimes(), 8);
}

void TestSettings::changeByAnotherWriterIsSeen()
{
    TestEnv env(false);
    const QString path = Settings::filePath();
    QVERIFY(Settings::writeInt("Trash", QStringLiteral("Times"), 5));
    QCOMPARE(Keys::trashTimes(), 5);

    // Rewritten in place (same inode) with another size.
    TestEnv::writeBytes(path, "[Trash]\nTimes=77\n");
    QCOMPARE(Keys::trashTimes(), 77);

    // Same size, another modification time.
    const struct stat st = statOf(path);
    // The new text has the same length, so only the time can give the change away. Two quick
    // writes may get the same time, so it is set by hand below.
    TestEnv::writeBytes(path, "[Trash]\nTimes=66\n");
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    // The remainder keeps the field within its range: 999999999 becomes 0 instead of a value that
    // utimensat refuses.
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    QCOMPARE(Keys::trashTimes(), 66);

    // Nothing that identifies the file changed: the parsed file is reused, not read again.
    TestEnv::writeBytes(path, "[Trash]\nTimes=55\n");
    // Puts back the time the last read saw. The size is equal too, so 66 is the expected answer
    // although the file says 55; reading 55 would mean the file is parsed at every access.
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    QCOMPARE(Keys::trashTimes(), 66);

    // Replaced by another file, or gone.
    QVERIFY(QFile::remove(path));
    // A file that has gone means the default again, not the last value parsed.
    QCOMPARE(Keys::trashTimes(), 5);
    TestEnv::writeBytes(path, "[Trash]\nTimes=44\n");
    QCOMPARE(Keys::trashTimes(), 44);
}

void TestSettings::programPathFallback_data()
{
    // %1 is a temporary folder; a null value is no key at all.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // empty: the computed data folder
    QTest::addColumn<bool>("reported");
    QTest::newRow("no key") << QString() << QString() << false;
    // An empty string is not null, so this row does write the key, with nothing after the '='. It
    // counts as not set and is not reported.
    QTest::newRow("empty") << "" << QString() << false;
    QTest::newRow("too long") << QStringLiteral("%1/") + QString(270, QLatin1Char('d')) +
                                     QStringLiteral("/")
                              << QString() << true;
    QTest::newRow("does not exist") << "%1/gone/" << QString() << true;
    QTest::newRow("a file") << "%1/file" << QString() << true;
    QTest::newRow("read-only folder") << "%1/ro/" << QString() << true;
    QTest::newRow("another folder") << "%1/other/"
                                    << "%1/other/" << false;
    // The result ends in '/' even when the stored value does not, because dataFile puts the file
    // name straight after it.
    QTest::newRow("another folder without '/'") << "%1/other"
                                                << "%1/other/" << false;
}

void TestSettings::programPathFallback()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QFETCH(bool, reported);
    if (QTest::currentDataTag() == QLatin1String("read-only folder") && ::geteuid() == 0)
        QSKIP("permission bits do not stop root from writing");
    TestEnv env(false);
    QDir().mkpath(env.root() + QStringLiteral("/other"));
    QDir().mkpath(env.root() + QStringLiteral("/ro"));
    // The folder can be listed and entered but not written to, so it exists and is still no use as
    // a data folder.
    QVERIFY(QFile::setPermissions(env.root() + QStringLiteral("/ro"),
                                  QFile::ReadOwner | QFile::ExeOwner));
    TestEnv::writeBytes(env.root() + QStringLiteral("/file"), "x");
    // Tests for null and not for empty, or the row "empty" would write no key and repeat "no key".
    if (!stored.isNull()) {
        const QString value =
            stored.contains(QLatin1String("%1")) ? stored.arg(env.root()) : stored;
        // Done before the Failures object exists, so the count at the end covers only what looking
        // up the path reports.
        QVERIFY(Settings::writeString("Program", QStringLiteral("Program Path"), value));
    }
    Failures failures;
    const QString want = expected.isEmpty() ? env.data() : expected.arg(env.root());
    QCOMPARE(Settings::programPath(), want);
    QCOMPARE(Settings::dataFile(QStringLiteral("desktop.mbd")), want + "desktop.mbd");
    QCOMPARE(failures.messages.size(), reported ? 1 : 0); // told once, not at every access
    // The message has to name the folder used instead, so the user can find the data.
    if (reported)
        QVERIFY(failures.messages.first().contains(env.data()));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
