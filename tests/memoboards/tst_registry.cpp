// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "platform/FakePlatform.h"

#include <QDir>
#include <QProcess>

#include <limits>

#include <csignal>

namespace {

// Set in the environment of a child that deletes memoboard 2 and is killed at that step.
const char* const kKillAtStep = "PADLARK_TEST_DELETE_KILL_AT";

QString mbFile(const TestEnv& env, int n)
{
    return env.file(QStringLiteral("MB%1.mbd").arg(n));
}

// The one note "notes of n", as memoboard n's file holds it.
QByteArray notesOf(int n)
{
    NoteRecord r;
    r.m_memoboard = n;
    r.setText(QStringLiteral("notes of %1").arg(n));
    return QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
}

// Memoboards "Board 1".."Board <count>" with colours 1..count; memoboard n's file holds the
// note "notes of n", except for those listed in withoutFile.
void makeBoards(const TestEnv& env, int count, QList<int> withoutFile = {})
{
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            QCOMPARE(addMemoboard(QStringLiteral("Board %1").arg(n), n), n);
        else
            updateMemoboard(1, QStringLiteral("Board 1"), 1);
        if (!withoutFile.contains(n))
            TestEnv::writeBytes(mbFile(env, n), notesOf(n));
    }
}

// The deletions below: five memoboards, the fourth without notes, memoboard 2 with a note
// whose alarm rings, and one note in the trash.
void makeDeletionFixture(const TestEnv& env)
{
    makeBoards(env, 5, {4});
    NoteRecord ringing;
    ringing.setText(QStringLiteral("ringing"));
    ringing.m_alarm.enabled = 1;
    ringing.m_alarm.repeat = 1;
    QVERIFY(NoteFile::append(mbFile(env, 2), ringing));
    NoteRecord trashed;
    trashed.setText(QStringLiteral("trashed before"));
    QVERIFY(NoteFile::save(NoteFile::trashPath(), {trashed}));
}

// What a user could see: the memoboards listed, and every file of the data folder with the
// notes it holds. Stale keys beyond the count are not seen, so they are not listed.
QString describe(const TestEnv& env)
{
    QStringList out;
    const int count = memoboardCount();
    out << QStringLiteral("count %1").arg(count);
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("MB%1 %2, colour %3")
                   .arg(i)
                   .arg(memoboardName(i))
                   .arg(memoboardColor(i, 99));
    const QStringList files =
        QDir(env.data()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& f : files) {
        if (f == memoboardNamesFileName())
            out << f + QStringLiteral(": ") +
                       QString::fromUtf8(TestEnv::readBytes(env.file(f))).replace('\n', '|');
        else
            out << f + QStringLiteral(": ") + textsIn(env.file(f)).join(QStringLiteral(", "));
    }
    return out.join(QLatin1Char('\n'));
}

// The fixture after memoboard 2 was deleted.
QString deletedState()
{
    return QStringLiteral("count 4\n"
                          "MB1 Board 1, colour 1\nMB2 Board 3, colour 3\n"
                          "MB3 Board 4, colour 4\nMB4 Board 5, colour 5\n"
                          "MB1.mbd: notes of 1\nMB2.mbd: notes of 3\nMB4.mbd: notes of 5\n"
                          "memoboards.ini: [Memoboards]|Maximum Memoboards=4|MB1=Board 1|MBC1=1|"
                          "MB2=Board 3|MBC2=3|MB3=Board 4|MBC3=4|MB4=Board 5|MBC4=5|\n"
                          "trash.mbd: trashed before, notes of 2, ringing");
}

// Deletes memoboard 2 in a child process that is killed at the given step of the deletion.
int deleteAsChild()
{
    const int killAt = qEnvironmentVariableIntValue(kKillAtStep);
    setMemoboardRemovalProbe([killAt](int step) {
        if (step == killAt)
            raise(SIGKILL);
    });
    NoteStore store;
    return removeMemoboard(store, 2).ok ? 0 : 1;
}

QString raw(const QString& key)
{
    return Settings::readString("Memoboards", key, 1024);
}

QByteArray namesFile(const TestEnv& env)
{
    return TestEnv::readBytes(env.file(memoboardNamesFileName()));
}

// What menus and titles show: "name/colour" of each memoboard (colour 99 when none is set).
QString shown()
{
    QStringList out;
    for (int n = 1; n <= memoboardCount(); ++n)
        out << memoboardName(n, kNameBufferRenumber) + QLatin1Char('/') +
                   QString::number(memoboardColor(n, 99));
    return out.join(QStringLiteral(", "));
}

// Counts the rewrites of the settings file while it lives.
struct SettingsWrites {
    SettingsWrites()
    {
        WriteHook::set([this](QIODevice* real) -> std::unique_ptr<QIODevice> {
            const auto* file = qobject_cast<QFileDevice*>(real);
            if (file && file->fileName() == Settings::filePath())
                ++count;
            return nullptr;
        });
    }
    ~SettingsWrites() { WriteHook::set({}); }
    int count = 0;
};

// The names file of makeBoards(env, 3).
const char* const kThreeBoards = "[Memoboards]\nMaximum Memoboards=3\nMB1=Board 1\nMBC1=1\n"
                                 "MB2=Board 2\nMBC2=2\nMB3=Board 3\nMBC3=3\n";

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void emptySettings();
    void countIsClamped_data();
    void countIsClamped();
    void addAndUpdate();
    void nameBuffers();
    void removeMiddle_data();
    void removeMiddle();
    void removeLastAndRefusals();
    void removeFrom256RewritesOnce();
    void failedSaveChangesNothing();
    void failedWriteTakesTheDeletionBack_data();
    void failedWriteTakesTheDeletionBack();
    void fileInTheWayTakesTheDeletionBack_data();
    void fileInTheWayTakesTheDeletionBack();
    void killedDeletionIsFinishedOrUndone();
    void unreadableJournalIsKept();
    void nameFreeIgnoresCase();
    void validation_data();
    void validation();
    void showsTheWarning();
    void at256NoMore();
    void firstMemoboardName();
    void everyChangeWritesTheNamesFile_data();
    void everyChangeWritesTheNamesFile();
    void adoptsTheNamesFile_data();
    void adoptsTheNamesFile();
    void missingNamesFileIsWritten();
    void damagedNamesFileKeepsTheSettings_data();
    void damagedNamesFileKeepsTheSettings();
    void failedNamesFileWriteLosesNothing();
};

void TestRegistry::emptySettings()
{
    TestEnv env;
    QCOMPARE(memoboardCount(), 1);
    QCOMPARE(memoboardName(1), QString());
    QCOMPARE(memoboardColor(1, 12), 12);
    QCOMPARE(memoboardColor(1, 15), 15);
    QCOMPARE(memoboardFileName(1), QStringLiteral("MB1.mbd"));
    QCOMPARE(memoboardFileName(12), QStringLiteral("MB12.mbd"));
    QVERIFY(isMemoboardNameFree(QStringLiteral("Work")));
}

void TestRegistry::countIsClamped_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("256") << "256" << 256;
    QTest::newRow("257") << "257" << 256;
    QTest::newRow("huge") << "99999999999" << 256;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("negative") << "-4" << 1;
    QTest::newRow("no digits") << "many" << 1;
}

void TestRegistry::countIsClamped()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    TestEnv env;
    Settings::writeString("Memoboards", QStringLiteral("Maximum Memoboards"), stored);
    QCOMPARE(memoboardCount(), count);
}

void TestRegistry::addAndUpdate()
{
    TestEnv env;
    QCOMPARE(addMemoboard(QStringLiteral("Work"), 5), 2);
    QCOMPARE(addMemoboard(QStringLiteral("Home"), 0), 3);
    QCOMPARE(raw(QStringLiteral("Maximum Memoboards")), QStringLiteral("3"));
    QCOMPARE(raw(QStringLiteral("MB3")), QStringLiteral("Home"));
    QCOMPARE(raw(QStringLiteral("MBC3")), QStringLiteral("0"));
    QCOMPARE(memoboardColor(2, 15), 5);
    QVERIFY(!QFile::exists(mbFile(env, 2)));

    updateMemoboard(2, QStringLiteral("Office"), 9);
    QCOMPARE(memoboardName(2), QStringLiteral("Office"));
    QCOMPARE(memoboardColor(2, 15), 9);
    QCOMPARE(memoboardCount(), 3);

    // A hand-edited colour outside the palette reads as the reader's default.
    Settings::writeInt("Memoboards", QStringLiteral("MBC2"), 16);
    QCOMPARE(memoboardColor(2, 12), 12);
}

void TestRegistry::nameBuffers()
{
    TestEnv env;
    const QString longName = QString(70, QLatin1Char('n'));
    updateMemoboard(1, longName, 3);
    QCOMPARE(memoboardName(1, kNameBufferList), longName.left(60));
    QCOMPARE(memoboardName(1, kNameBufferTitle), longName.left(63));
    QCOMPARE(memoboardName(1, kNameBufferRenumber), longName.left(64));
    QCOMPARE(memoboardName(1), longName.left(60));
}

void TestRegistry::removeMiddle_data()
{
    QTest::addColumn<QList<int>>("withoutFile");
    QTest::newRow("every memoboard has notes") << QList<int>{};
    QTest::newRow("memoboard 3 has none") << QList<int>{3};
}

void TestRegistry::removeMiddle()
{
    QFETCH(QList<int>, withoutFile);
    TestEnv env;
    makeBoards(env, 4, withoutFile);
    NoteStore store;
    const MemoboardRemoval removed = removeMemoboard(store, 2);
    QVERIFY(removed.ok);
    QVERIFY(removed.error.isEmpty());

    QCOMPARE(memoboardCount(), 3);
    QCOMPARE(raw(QStringLiteral("Maximum Memoboards")), QStringLiteral("3"));
    QCOMPARE(memoboardName(1), QStringLiteral("Board 1"));
    QCOMPARE(memoboardName(2), QStringLiteral("Board 3"));
    QCOMPARE(memoboardColor(2, 15), 3);
    QCOMPARE(memoboardName(3), QStringLiteral("Board 4"));
    QCOMPARE(memoboardColor(3, 15), 4);
    // The stale keys of the former last memoboard stay but lie beyond the count.
    QCOMPARE(raw(QStringLiteral("MB4")), QStringLiteral("Board 4"));
    QCOMPARE(raw(QStringLiteral("MBC4")), QStringLiteral("4"));
    QVERIFY(isMemoboardNameFree(QStringLiteral("Board 2")));

    QCOMPARE(TestEnv::readBytes(mbFile(env, 1)), notesOf(1));
    if (withoutFile.contains(3))
        QVERIFY(!QFile::exists(mbFile(env, 2)));
    else
        QCOMPARE(TestEnv::readBytes(mbFile(env, 2)), notesOf(3));
    QCOMPARE(TestEnv::readBytes(mbFile(env, 3)), notesOf(4));
    QVERIFY(!QFile::exists(mbFile(env, 4)));
    // The deleted memoboard's notes wait in the trash; nothing else is left behind.
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"notes of 2"}));
    QCOMPARE(QDir(env.data()).entryList(QDir::Files | QDir::Hidden).size(),
             withoutFile.contains(3) ? 4 : 5); // with memoboards.ini
}

void TestRegistry::removeLastAndRefusals()
{
    TestEnv env;
    makeBoards(env, 4);
    NoteStore store;
    QVERIFY(removeMemoboard(store, 4).ok);
    QCOMPARE(memoboardCount(), 3);
    QVERIFY(!QFile::exists(mbFile(env, 4)));
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(memoboardName(n), QStringLiteral("Board %1").arg(n));
        QCOMPARE(TestEnv::readBytes(mbFile(env, n)), notesOf(n));
    }
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"notes of 4"}));

    // Memoboard 1 always exists, and numbers beyond the count name nothing.
    for (int n : {1, 0, 4, -1}) {
        const MemoboardRemoval refused = removeMemoboard(store, n);
        QVERIFY(!refused.ok);
        QVERIFY(!refused.error.isEmpty());
        QCOMPARE(memoboardCount(), 3);
        QCOMPARE(TestEnv::readBytes(mbFile(env, 1)), notesOf(1));
        QCOMPARE(memoboardName(3), QStringLiteral("Board 3"));
    }
}

void TestRegistry::removeFrom256RewritesOnce()
{
    TestEnv env;
    Settings::Batch batch;
    for (int n = 1; n <= kMaxMemoboards; ++n) {
        batch
            .setString("Memoboards", QStringLiteral("MB%1").arg(n),
                       QStringLiteral("Board %1").arg(n))
            .setInt("Memoboards", QStringLiteral("MBC%1").arg(n), n % 16);
        if (n % 3 != 0)
            TestEnv::writeBytes(mbFile(env, n), notesOf(n));
    }
    batch.setInt("Memoboards", QStringLiteral("Maximum Memoboards"), kMaxMemoboards);
    QVERIFY(batch.commit());

    // Every settings rewrite goes through the write hook once.
    int rewrites = 0;
    WriteHook::set([&rewrites](QIODevice* real) -> std::unique_ptr<QIODevice> {
        const auto* file = qobject_cast<QFileDevice*>(real);
        if (!file || file->fileName() != Settings::filePath())
            return nullptr;
        ++rewrites;
        return std::make_unique<FailDevice>(real, std::numeric_limits<qint64>::max());
    });
    NoteStore store;
    const bool removed = removeMemoboard(store, 2).ok;
    WriteHook::set({});
    QVERIFY(removed);
    QCOMPARE(rewrites, 1);

    QCOMPARE(memoboardCount(), kMaxMemoboards - 1);
    QCOMPARE(memoboardName(1), QStringLiteral("Board 1"));
    for (int n = 2; n < kMaxMemoboards; ++n) {
        QCOMPARE(memoboardName(n), QStringLiteral("Board %1").arg(n + 1));
        QCOMPARE(memoboardColor(n, 99), (n + 1) % 16);
        if ((n + 1) % 3 != 0)
            QCOMPARE(TestEnv::readBytes(mbFile(env, n)), notesOf(n + 1));
        else
            QVERIFY(!QFile::exists(mbFile(env, n)));
    }
    QVERIFY(!QFile::exists(mbFile(env, kMaxMemoboards)));
}

void TestRegistry::failedSaveChangesNothing()
{
    TestEnv env;
    makeBoards(env, 4);
    const QByteArray settings = TestEnv::readBytes(Settings::filePath());
    {
        FailDevice::Scope full(0);
        QCOMPARE(addMemoboard(QStringLiteral("Fifth"), 5), 0);
        QVERIFY(!updateMemoboard(3, QStringLiteral("Renamed"), 7));
    }
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), settings);
    QCOMPARE(memoboardCount(), 4);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(memoboardName(n), QStringLiteral("Board %1").arg(n));
        QCOMPARE(TestEnv::readBytes(mbFile(env, n)), notesOf(n));
    }
}

void TestRegistry::failedWriteTakesTheDeletionBack_data()
{
    QTest::addColumn<QString>("failing"); // the file that cannot be written
    QTest::addColumn<int>("budget");
    QTest::newRow("journal") << "deletion.journal" << 0;
    QTest::newRow("trash") << "trash.mbd" << 0;
    QTest::newRow("trash, half written") << "trash.mbd" << NoteRecord::kSize + 100;
    QTest::newRow("settings") << "zbkinfo.ini" << 0;
}

// Every write of a deletion fails in turn: the deletion is refused, says which file and why,
// and leaves the memoboards, their files, the trash and the store's memory as they were.
void TestRegistry::failedWriteTakesTheDeletionBack()
{
    QFETCH(QString, failing);
    QFETCH(int, budget);
    TestEnv env;
    makeDeletionFixture(env);
    const QString before = describe(env);
    NoteStore store;
    QVERIFY(store.open(3));
    QVERIFY(store.open(NoteStore::kTrash));
    MemoboardRemoval removed;
    {
        FailDevice::Scope full(budget, [&](const QString& f) { return f.endsWith(failing); });
        removed = removeMemoboard(store, 2);
        QVERIFY(full.failures > 0);
    }
    QVERIFY(!removed.ok);
    QVERIFY(!removed.unfinished);
    QVERIFY2(removed.path.endsWith(failing), qPrintable(removed.path));
    QVERIFY(!removed.error.isEmpty());
    QCOMPARE(describe(env), before);
    QCOMPARE(store.count(NoteStore::kTrash), 1);
    QCOMPARE(store.record(3, 1).text(), QStringLiteral("notes of 3"));
    QVERIFY(!store.isOpen(2));

    // Nothing stands in the way of a later try.
    QVERIFY(removeMemoboard(store, 2).ok);
    QCOMPARE(describe(env), deletedState());
    QCOMPARE(store.record(2, 1).text(), QStringLiteral("notes of 3"));
    QCOMPARE(store.count(NoteStore::kTrash), 3);
}

void TestRegistry::fileInTheWayTakesTheDeletionBack_data()
{
    // The steps of deleting memoboard 2 of the fixture: 1 journal, 2 trash, then the files.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("unfinished");
    QTest::newRow("setting memoboard 2's file aside") << 3 << "deletion.held" << false;
    QTest::newRow("MB5.mbd to MB4.mbd") << 5 << "MB4.mbd" << false;
    // Memoboard 2's own file cannot go back either while the stranger stands there.
    QTest::newRow("MB3.mbd to MB2.mbd") << 4 << "MB2.mbd" << true;
}

// A file turns up where a memoboard's file is about to go (a sync engine, say): it is not
// overwritten, and every file already moved goes back, now or, when the stranger stands in
// the way back too, at the next start once it has gone.
void TestRegistry::fileInTheWayTakesTheDeletionBack()
{
    QFETCH(int, step);
    QFETCH(QString, obstacle);
    QFETCH(bool, unfinished);
    TestEnv env;
    makeDeletionFixture(env);
    const QString before = describe(env);
    setMemoboardRemovalProbe([&](int k) {
        if (k == step)
            TestEnv::writeBytes(env.file(obstacle), notesOf(99));
    });
    NoteStore store;
    const MemoboardRemoval removed = removeMemoboard(store, 2);
    setMemoboardRemovalProbe({});
    QVERIFY(!removed.ok);
    QCOMPARE(removed.unfinished, unfinished);
    QVERIFY2(removed.error.contains(obstacle), qPrintable(removed.error));
    QCOMPARE(TestEnv::readBytes(env.file(obstacle)), notesOf(99));
    if (unfinished) {
        QVERIFY(recoverMemoboardRemoval().contains(obstacle + QStringLiteral(" is in the way")));
        QCOMPARE(TestEnv::readBytes(env.file(obstacle)), notesOf(99));
    }
    QVERIFY(QFile::remove(env.file(obstacle)));
    QCOMPARE(recoverMemoboardRemoval(), QString());
    QCOMPARE(describe(env), before);
}

// A child deletes memoboard 2 and is killed before step 1, 2, ... in turn, until it gets
// through. Whatever it left, the next start's recovery makes it one of the two whole states,
// and running the recovery again changes nothing.
void TestRegistry::killedDeletionIsFinishedOrUndone()
{
    int step = 1;
    for (;; ++step) {
        TestEnv env;
        makeDeletionFixture(env);
        const QString before = describe(env);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kKillAtStep), QString::number(step));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        const QString where = QStringLiteral("killed at step %1").arg(step);
        if (child.exitStatus() == QProcess::NormalExit) {
            // It got through before this step: done, no recovery needed.
            QCOMPARE(child.exitCode(), 0);
            QCOMPARE(describe(env), deletedState());
            break;
        }
        QCOMPARE(recoverMemoboardRemoval(), QString());
        const QString after = describe(env);
        QVERIFY2(after == before || after == deletedState(),
                 qPrintable(where + QLatin1Char('\n') + after));
        // Until the names changed (the step after the last file moved), it is undone.
        const int namesStep = 6;
        QCOMPARE(after == deletedState(), step > namesStep);
        QCOMPARE(recoverMemoboardRemoval(), QString());
        QCOMPARE(describe(env), after);
    }
    // Journal, trash, three files moved, the names, the clean-up: each step was killed once.
    QCOMPARE(step, 8);
}

void TestRegistry::unreadableJournalIsKept()
{
    TestEnv env;
    makeDeletionFixture(env);
    const QString journal = env.file(QStringLiteral("deletion.journal"));
    TestEnv::writeBytes(journal, "not a journal");
    const QString before = describe(env);
    // It cannot be acted on: the user is told, and it stays for someone to look at.
    FakePlatform platform;
    platform.answerNext(Platform::Ok);
    recoverMemoboardRemoval(platform);
    QCOMPARE(platform.boxes.size(), 1);
    QVERIFY(platform.boxes[0].text.contains(journal));
    QCOMPARE(platform.boxes[0].icon, Platform::Icon::Warning);
    QCOMPARE(describe(env), before);
    // A new deletion would write over what it holds: refused.
    NoteStore store;
    const MemoboardRemoval removed = removeMemoboard(store, 2);
    QVERIFY(!removed.ok);
    QCOMPARE(removed.path, journal);
    QCOMPARE(describe(env), before);
}

void TestRegistry::nameFreeIgnoresCase()
{
    TestEnv env;
    updateMemoboard(1, QStringLiteral("General"), 0);
    addMemoboard(QString::fromUtf8("\xc3\x89t\xc3\xa9 Plans"), 2); // "Été Plans"
    QVERIFY(!isMemoboardNameFree(QStringLiteral("GENERAL")));
    QVERIFY(!isMemoboardNameFree(QString::fromUtf8("\xc3\xa9T\xc3\x89 plans"))); // "éTÉ plans"
    QVERIFY(isMemoboardNameFree(QStringLiteral("Ete Plans")));
    QVERIFY(isMemoboardNameFree(QStringLiteral("General ")));

    // Names beyond the count are not seen.
    Settings::writeString("Memoboards", QStringLiteral("MB3"), QStringLiteral("Stale"));
    QVERIFY(isMemoboardNameFree(QStringLiteral("Stale")));
}

void TestRegistry::validation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("problem");
    const int none = int(MemoboardNameProblem::None);
    const int empty = int(MemoboardNameProblem::NotSpecified);
    const int taken = int(MemoboardNameProblem::AlreadyExists);
    // Existing: "General", "Work".
    QTest::newRow("new name") << "Home" << true << false << "" << none;
    QTest::newRow("empty") << "" << true << false << "" << empty;
    QTest::newRow("spaces only, trimmed") << "   " << true << false << "" << empty;
    QTest::newRow("spaces only, import keeps them") << "   " << false << false << "" << none;
    QTest::newRow("taken") << "Work" << true << false << "" << taken;
    QTest::newRow("taken in other case") << "wORK" << true << false << "" << taken;
    QTest::newRow("taken after trimming") << "  Work  " << true << false << "" << taken;
    QTest::newRow("import does not trim") << " Work" << false << false << "" << none;
    QTest::newRow("properties, same name") << "Work" << true << true << "Work" << none;
    QTest::newRow("properties, same name with blanks")
        << " Work " << true << true << "Work" << none;
    QTest::newRow("properties, only case changed") << "WORK" << true << true << "Work" << taken;
    QTest::newRow("properties, other memoboard's name")
        << "General" << true << true << "Work" << taken;
    QTest::newRow("properties, new name") << "Office" << true << true << "Work" << none;
    QTest::newRow("properties, empty") << " " << true << true << "Work" << empty;
}

void TestRegistry::validation()
{
    QFETCH(QString, text);
    QFETCH(bool, trim);
    QFETCH(bool, properties);
    QFETCH(QString, current);
    QFETCH(int, problem);
    TestEnv env;
    updateMemoboard(1, QStringLiteral("General"), 0);
    addMemoboard(QStringLiteral("Work"), 3);
    QCOMPARE(int(validateMemoboardName(text, trim, properties, current)), problem);
}

void TestRegistry::showsTheWarning()
{
    TestEnv env;
    FakePlatform platform;
    QVERIFY(!showMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::None));
    platform.answerNext(Platform::Ok);
    QVERIFY(showMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::NotSpecified));
    platform.answerNext(Platform::Ok);
    QVERIFY(showMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::AlreadyExists));
    QCOMPARE(platform.boxes.size(), 2);
    QCOMPARE(platform.boxes[0].text, QStringLiteral("Memoboard Name not specified"));
    QCOMPARE(platform.boxes[1].text, QStringLiteral("The specified Memoboard Name already exists"));
    for (const FakePlatform::Box& b : platform.boxes) {
        QCOMPARE(b.caption, QStringLiteral("Padlark Message"));
        QCOMPARE(b.icon, Platform::Icon::Warning);
        QCOMPARE(b.buttons, Platform::Buttons(Platform::Ok));
    }
}

void TestRegistry::at256NoMore()
{
    TestEnv env;
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 255);
    QVERIFY(canAddMemoboard());
    QCOMPARE(addMemoboard(QStringLiteral("Last"), 1), 256);

    QVERIFY(!canAddMemoboard());
    QCOMPARE(addMemoboard(QStringLiteral("One too many"), 2), 0);
    QCOMPARE(memoboardCount(), 256);
    QCOMPARE(raw(QStringLiteral("MB257")), QString());
    QCOMPARE(raw(QStringLiteral("MBC257")), QString());
    QCOMPARE(memoboardLimitMessage(),
             QStringLiteral("Padlark cannot hold more than 256 memoboards."));
}

void TestRegistry::firstMemoboardName()
{
    TestEnv env;
    QCOMPARE(ensureFirstMemoboardName(), QStringLiteral("General"));
    QCOMPARE(memoboardName(1), QStringLiteral("General"));
    QCOMPARE(memoboardCount(), 1);

    updateMemoboard(1, QStringLiteral("Mine"), 4);
    QCOMPARE(ensureFirstMemoboardName(), QStringLiteral("Mine"));
    QCOMPARE(memoboardName(1), QStringLiteral("Mine"));

    // The name stays unique when a later memoboard already took it.
    updateMemoboard(1, QString(), 4);
    addMemoboard(QStringLiteral("general"), 2);
    QCOMPARE(ensureFirstMemoboardName(), QStringLiteral("General 2"));
}

void TestRegistry::everyChangeWritesTheNamesFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("add") << "add"
                         << QByteArray(kThreeBoards).replace("Memoboards=3", "Memoboards=4") +
                                "MB4=Home\nMBC4=7\n";
    QTest::newRow("update") << "update"
                            << QByteArray(
                                   "[Memoboards]\nMaximum Memoboards=3\nMB1=Board 1\nMBC1=1\n"
                                   "MB2=Caf\xc3\xa9\nMBC2=9\nMB3=Board 3\nMBC3=3\n");
    QTest::newRow("delete") << "delete"
                            << QByteArray(
                                   "[Memoboards]\nMaximum Memoboards=2\nMB1=Board 1\nMBC1=1\n"
                                   "MB2=Board 3\nMBC2=3\n");
}

// The settings take each change as before; the names file follows with the whole list.
void TestRegistry::everyChangeWritesTheNamesFile()
{
    QFETCH(QString, change);
    QFETCH(QByteArray, file);
    TestEnv env;
    makeBoards(env, 3);
    QCOMPARE(namesFile(env), QByteArray(kThreeBoards));
    NoteStore store;
    if (change == QLatin1String("add")) {
        QCOMPARE(addMemoboard(QStringLiteral("Home"), 7), 4);
        QCOMPARE(raw(QStringLiteral("Maximum Memoboards")), QStringLiteral("4"));
    } else if (change == QLatin1String("update")) {
        QVERIFY(updateMemoboard(2, QString::fromUtf8("Caf\xc3\xa9"), 9));
        QCOMPARE(raw(QStringLiteral("MB2")), QString::fromUtf8("Caf\xc3\xa9"));
    } else {
        QVERIFY(removeMemoboard(store, 2).ok);
        QCOMPARE(raw(QStringLiteral("MB2")), QStringLiteral("Board 3"));
    }
    QCOMPARE(namesFile(env), file);
    // Nothing differs, so there is nothing to take.
    QVERIFY(!adoptNotesFolderMemoboards());
    QCOMPARE(namesFile(env), file);
}

void TestRegistry::adoptsTheNamesFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    const QByteArray head = "[Memoboards]\nMaximum Memoboards=3\nMB1=Board 1\nMBC1=1\n";
    QTest::newRow("renamed") << head + "MB2=Office\nMBC2=2\nMB3=Board 3\nMBC3=3\n"
                             << "Board 1/1, Office/2, Board 3/3";
    QTest::newRow("recoloured") << head + "MB2=Board 2\nMBC2=2\nMB3=Board 3\nMBC3=11\n"
                                << "Board 1/1, Board 2/2, Board 3/11";
    QTest::newRow("name of 64 bytes")
        << head + "MB2=" + QByteArray(64, 'x') + "\nMBC2=2\nMB3=Board 3\nMBC3=3\n"
        << "Board 1/1, " + QString(64, QLatin1Char('x')) + "/2, Board 3/3";
    // Made on the other computer; the stale colour of the memoboard 5 deleted here is gone.
    QTest::newRow("added") << QByteArray(kThreeBoards).replace("Memoboards=3", "Memoboards=5") +
                                  "MB4=Home\nMBC4=6\nMB5=Garden\n"
                           << "Board 1/1, Board 2/2, Board 3/3, Home/6, Garden/99";
    QTest::newRow("deleted") << QByteArray("[Memoboards]\nMaximum Memoboards=2\nMB1=Board 1\n"
                                           "MBC1=1\nMB2=Board 3\nMBC2=3\n")
                             << "Board 1/1, Board 3/3";
    // Another program's spelling of the same list: keys in any case, blanks, CRLF.
    QTest::newRow("same list") << QByteArray("[memoboards]\r\nmaximum memoboards = 3\r\n"
                                             "mb3=Board 3\r\nMB2 = Board 2\r\nMB1=Board 1\r\n"
                                             "MBC1=1\r\nMBC2=2\r\nMBC3=3\r\n")
                               << "";
}

// A names file that differs wins: the settings take it in one write and the file stays as
// the other computer wrote it.
void TestRegistry::adoptsTheNamesFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    TestEnv env;
    makeBoards(env, 3);
    // Left by an earlier memoboard 5, deleted here.
    Settings::writeString("Memoboards", QStringLiteral("MB5"), QStringLiteral("Stale"));
    Settings::writeInt("Memoboards", QStringLiteral("MBC5"), 4);
    const QString before = ::shown();
    TestEnv::writeBytes(env.file(memoboardNamesFileName()), file);
    SettingsWrites writes;
    QString error;
    QCOMPARE(adoptNotesFolderMemoboards(&error), !shown.isEmpty());
    QCOMPARE(error, QString());
    QCOMPARE(writes.count, shown.isEmpty() ? 0 : 1);
    QCOMPARE(::shown(), shown.isEmpty() ? before : shown);
    QCOMPARE(namesFile(env), file);
    // Taken once: the next notice of the same file changes nothing.
    QVERIFY(!adoptNotesFolderMemoboards());
    QCOMPARE(writes.count, shown.isEmpty() ? 0 : 1);
}

// An installation from before the names file, or a new notes folder: the file is made from
// the settings, and a colour never set stays unset.
void TestRegistry::missingNamesFileIsWritten()
{
    TestEnv env;
    QVERIFY(Settings::Batch()
                .setString("Memoboards", QStringLiteral("MB1"), QStringLiteral("General"))
                .setString("Memoboards", QStringLiteral("MB2"), QStringLiteral("Work"))
                .setInt("Memoboards", QStringLiteral("MBC2"), 4)
                .setInt("Memoboards", QStringLiteral("Maximum Memoboards"), 2)
                .setString("Memoboards", QStringLiteral("Last Deletion"), QStringLiteral("1f"))
                .commit());
    const QByteArray settings = TestEnv::readBytes(Settings::filePath());
    QVERIFY(!adoptNotesFolderMemoboards());
    QCOMPARE(namesFile(env),
             QByteArray("[Memoboards]\nMaximum Memoboards=2\nMB1=General\nMB2=Work\nMBC2=4\n"));
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), settings);
    QCOMPARE(memoboardColor(1, 12), 12);

    // Settings that cannot be read stand for defaults, which must not reach the folder.
    QVERIFY(QFile::remove(env.file(memoboardNamesFileName())));
    TestEnv::writeBytes(Settings::filePath(), QByteArray("[Memoboards]\nMB1=\0", 18));
    QString error;
    QVERIFY(!adoptNotesFolderMemoboards(&error));
    QVERIFY2(error.contains(Settings::filePath()), qPrintable(error));
    QVERIFY(!QFile::exists(env.file(memoboardNamesFileName())));
}

void TestRegistry::damagedNamesFileKeepsTheSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    const QString kept = QStringLiteral("Board 1/1, Board 2/2, Board 3/3");
    const QString first = QStringLiteral("First/1, Board 2/2, Board 3/3");
    const QByteArray tail = "MB1=First\nMBC1=1\nMB2=Board 2\nMBC2=2\nMB3=Board 3\nMBC3=3\n";
    QTest::newRow("empty file") << QByteArray() << kept;
    QTest::newRow("no header") << "Maximum Memoboards=3\n" + tail << kept;
    QTest::newRow("other section") << "[Notes]\nMaximum Memoboards=3\n" + tail << kept;
    QTest::newRow("count 0") << "[Memoboards]\nMaximum Memoboards=0\n" + tail << first;
    QTest::newRow("count 257") << "[Memoboards]\nMaximum Memoboards=257\n" + tail << first;
    QTest::newRow("count not a number") << "[Memoboards]\nMaximum Memoboards=3x\n" + tail << first;
    QTest::newRow("no count") << "[Memoboards]\n" + tail << first;
    // A sync that stopped half way: a new memoboard without its name is not taken.
    QTest::newRow("cut short") << "[Memoboards]\nMaximum Memoboards=4\n" + tail + "MB4=" << first;
    QTest::newRow("name of 65 bytes")
        << "[Memoboards]\nMaximum Memoboards=3\n" +
               QByteArray(tail).replace("MB2=Board 2", "MB2=" + QByteArray(65, 'x'))
        << first;
    QTest::newRow("Latin-1 name") << "[Memoboards]\nMaximum Memoboards=3\n" +
                                         QByteArray(tail).replace("MB2=Board 2", "MB2=Caf\xe9")
                                  << first;
    QTest::newRow("control character")
        << "[Memoboards]\nMaximum Memoboards=3\n" +
               QByteArray(tail).replace("MB2=Board 2", QByteArray("MB2=a\0b", 7))
        << first;
    QTest::newRow("colour 16") << "[Memoboards]\nMaximum Memoboards=3\n" +
                                      QByteArray(tail).replace("MBC3=3", "MBC3=16")
                               << first;
    QTest::newRow("name missing") << "[Memoboards]\nMaximum Memoboards=3\n" +
                                         QByteArray(tail).replace("MB2=Board 2\n", "")
                                  << first;
}

// What cannot be read keeps the settings' value; what can is taken. The file is never
// written over, so a sync still on its way completes it.
void TestRegistry::damagedNamesFileKeepsTheSettings()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    TestEnv env;
    makeBoards(env, 3);
    const QString path = env.file(memoboardNamesFileName());
    TestEnv::writeBytes(path, file);
    QString error;
    QCOMPARE(adoptNotesFolderMemoboards(&error), shown.startsWith(QLatin1String("First")));
    QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(::shown(), shown);
    QCOMPARE(namesFile(env), file);
    // The next change writes the whole list again.
    QVERIFY(updateMemoboard(3, QStringLiteral("Board 3"), 3));
    QCOMPARE(namesFile(env),
             QByteArray(kThreeBoards)
                 .replace("MB1=Board 1",
                          shown.startsWith(QLatin1String("First")) ? "MB1=First" : "MB1=Board 1"));
}

// A full notes folder: every change still reaches the settings, the user hears of it once,
// and the older names file never wins over the settings.
void TestRegistry::failedNamesFileWriteLosesNothing()
{
    TestEnv env;
    makeBoards(env, 3);
    QStringList told;
    setMemoboardNamesFailureHandler([&told](const QString& m) { told << m; });
    const QString path = env.file(memoboardNamesFileName());
    NoteStore store;
    {
        FailDevice::Scope full(
            0, [](const QString& f) { return f.contains(memoboardNamesFileName()); });
        QVERIFY(updateMemoboard(2, QStringLiteral("Office"), 9));
        QCOMPARE(addMemoboard(QStringLiteral("Home"), 6), 4);
        QVERIFY(removeMemoboard(store, 3).ok);
        QVERIFY(full.failures > 0);
        // Still full at the next notice or start: the file cannot win, nor be written.
        QVERIFY(!adoptNotesFolderMemoboards());
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(path) && told[0].contains(QLatin1String("No space left")),
             qPrintable(told[0]));
    const QString expected = QStringLiteral("Board 1/1, Office/9, Home/6");
    QCOMPARE(shown(), expected);
    QCOMPARE(namesFile(env), QByteArray(kThreeBoards));

    // Room again: the file is written from the settings instead of being taken.
    QVERIFY(!adoptNotesFolderMemoboards());
    QCOMPARE(shown(), expected);
    QCOMPARE(namesFile(env), QByteArray("[Memoboards]\nMaximum Memoboards=3\nMB1=Board 1\n"
                                        "MBC1=1\nMB2=Office\nMBC2=9\nMB3=Home\nMBC3=6\n"));

    // A failure after a success is told again.
    {
        FailDevice::Scope full(
            0, [](const QString& f) { return f.contains(memoboardNamesFileName()); });
        QVERIFY(updateMemoboard(1, QStringLiteral("First"), 1));
    }
    setMemoboardNamesFailureHandler({});
    QCOMPARE(told.size(), 2);
    QCOMPARE(raw(QStringLiteral("MB1")), QStringLiteral("First"));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The crash test runs this same program as the child it kills.
    if (qEnvironmentVariableIsSet(kKillAtStep))
        return deleteAsChild();
    TestRegistry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_registry.moc"
