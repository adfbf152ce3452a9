// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "FailDevice.h"
#include "NoteSets.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "notes/DefaultFont.h"
#include "notes/NoteFile.h"
#include "programs/ProgramList.h"
#include "storage/AtomicFile.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>

#include <cstring>
#include <functional>

#include <unistd.h>

namespace {

QByteArray programBytes(const QList<ProgramRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * ProgramRecord::kSize);
}

ProgramRecord program(const QString& name)
{
    ProgramRecord r;
    r.setProgramPath(QStringLiteral("/usr/bin/") + name);
    r.setProgramName(name);
    return r;
}

QVector<NoteRecord> withAlarms(QVector<NoteRecord> records)
{
    for (int i = 0; i < records.size(); ++i)
        setAlarmFields(records[i], 1, 2026, 3, 1 + i, 8, 0, 0, 0, 0);
    return records;
}

// One storage operation and the file it must leave alone when the device fails.
struct Operation {
    QString path;       // the file that must not change on failure
    QByteArray before;  // its content beforehand; null: there is no file
    QByteArray after;   // its content once the operation succeeded
    qint64 bytes = 0;   // what the operation writes to one opened file
    int recordSize = 0; // for a budget that ends inside a record
    std::function<bool(QString*)> run;
};

Operation makeOperation(const QString& name, const TestEnv& env)
{
    Operation op;
    op.recordSize = NoteRecord::kSize;
    const QVector<NoteRecord> three = noteSet(3);
    const QVector<NoteRecord> five = noteSet(5);
    if (name == QLatin1String("note save")) {
        op.path = NoteFile::memoboardPath(1);
        op.before = bytesOf(three);
        op.after = bytesOf(five);
        op.run = [=](QString* e) { return NoteFile::save(op.path, five, e); };
    } else if (name == QLatin1String("note append") ||
               name == QLatin1String("append after a partial tail")) {
        op.path = NoteFile::trashPath();
        op.before = bytesOf(three);
        op.after = bytesOf(three) + bytesOf({five[4]});
        if (name != QLatin1String("note append")) {
            // The tail is overwritten by the new record, so a failure has to put it back.
            op.before += QByteArray(300, 'T');
        }
        op.run = [=](QString* e) { return NoteFile::append(op.path, five[4], e); };
    } else if (name == QLatin1String("append creating the file")) {
        op.path = NoteFile::trashPath();
        op.after = bytesOf({five[4]});
        op.run = [=](QString* e) { return NoteFile::append(op.path, five[4], e); };
    } else if (name == QLatin1String("in-place rewrite")) {
        op.path = NoteFile::desktopPath();
        op.before = bytesOf(three);
        op.after = bytesOf({three[0], five[4], three[2]});
        op.run = [=](QString* e) { return NoteFile::rewriteRecord(op.path, 1, five[4], e); };
    } else if (name == QLatin1String("program list save")) {
        op.recordSize = ProgramRecord::kSize;
        op.path = ProgramList::filePath();
        const QList<ProgramRecord> old = {program("a"), program("b")};
        const QList<ProgramRecord> now = {program("c"), program("d"), program("e")};
        op.before = programBytes(old);
        op.after = programBytes(now);
        op.run = [=](QString* e) { return ProgramList::save(now, e); };
    } else if (name == QLatin1String("default font write")) {
        op.recordSize = int(sizeof(FontRecord));
        op.path = DefaultFont::path();
        FontRecord lf = DefaultFont::builtIn();
        op.before = QByteArray(reinterpret_cast<const char*>(&lf), sizeof lf);
        lf.height = -27;
        lf.weight = 700;
        op.after = QByteArray(reinterpret_cast<const char*>(&lf), sizeof lf);
        op.run = [=](QString* e) { return DefaultFont::write(lf, e); };
    } else if (name == QLatin1String("export copy")) {
        const QString source = NoteFile::memoboardPath(4);
        TestEnv::writeBytes(source, bytesOf(five));
        op.path = env.root() + QStringLiteral("/export.mbd");
        op.before = bytesOf(three);
        op.after = bytesOf(five);
        op.run = [=](QString* e) { return NoteFile::copyFile(source, op.path, e); };
    } else if (name == QLatin1String("alarm write-back")) {
        Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
        op.path = NoteFile::memoboardPath(1);
        const QVector<NoteRecord> notes = withAlarms(three);
        op.before = bytesOf(notes);
        QVector<NoteRecord> changed = notes;
        changed[0].m_alarm.enabled = 0;
        changed[2].m_alarm.hour = 21;
        op.after = bytesOf(changed);
        op.run = [path = op.path](QString* e) {
            AlarmList list;
            list.buildAlarmList();
            if (list.count() != 3)
                return false;
            list.find(1, 1)->enabled = 0;
            list.find(1, 3)->hour = 21;
            return list.writeBackAlarms(e);
        };
    }
    // Every operation above writes one record or one whole file per opened file.
    op.bytes = name.contains(QLatin1String("append")) ||
                       name == QLatin1String("in-place rewrite") ||
                       name == QLatin1String("alarm write-back")
                   ? op.recordSize
                   : op.after.size();
    return op;
}

const char* const kOperations[] = {"note save",
                                   "note append",
                                   "append after a partial tail",
                                   "append creating the file",
                                   "in-place rewrite",
                                   "program list save",
                                   "default font write",
                                   "export copy",
                                   "alarm write-back"};

// Whether the file system swaps names in one step, until the guard returned goes.
auto swapping(bool canSwap)
{
    AtomicFile::setCanSwapForTesting(canSwap);
    return qScopeGuard([] { AtomicFile::setCanSwapForTesting(true); });
}

} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void failingDevice_data();
    void failingDevice();
    void hookSeesWhichFile_data();
    void hookSeesWhichFile();
    void missingIsNotUnreadable();
    void refusedWritesSayWhy();
    void killedSaveLeavesOldOrNew();
    void sharedWriteKeepsAFileItDoesNotKnow_data();
    void sharedWriteKeepsAFileItDoesNotKnow();
    void sharedWriteThatCannotKeepAFileAsideFails_data();
    void sharedWriteThatCannotKeepAFileAsideFails();
};

void TestRecordFile::failingDevice_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("budget"); // nothing, mid-record, one byte short, exact
    for (const char* op : kOperations) {
        for (const char* budget : {"nothing", "mid-record", "one byte short", "exact"})
            QTest::addRow("%s, %s", op, budget)
                << QString::fromLatin1(op) << QString::fromLatin1(budget);
    }
}

// A device that gives out part way must leave the old file byte for byte and say why; with
// exactly enough room the same operation succeeds, so the failures come from the device.
void TestRecordFile::failingDevice()
{
    QFETCH(QString, operation);
    QFETCH(QString, budget);
    TestEnv env;
    const Operation op = makeOperation(operation, env);
    QVERIFY2(op.run, qPrintable(operation));
    if (!op.before.isNull())
        TestEnv::writeBytes(op.path, op.before);

    qint64 allowed = op.bytes;
    if (budget == QLatin1String("nothing"))
        allowed = 0;
    else if (budget == QLatin1String("mid-record"))
        allowed = op.recordSize / 2;
    else if (budget == QLatin1String("one byte short"))
        allowed = op.bytes - 1;

    QString error;
    bool ok = false;
    int failures = 0;
    {
        FailDevice::Scope scope(allowed);
        ok = op.run(&error);
        failures = scope.failures;
    }

    if (allowed == op.bytes) {
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(failures, 0);
        QCOMPARE(TestEnv::readBytes(op.path), op.after);
        return;
    }
    QVERIFY(!ok);
    QVERIFY(failures > 0);
    QCOMPARE(error, QStringLiteral("No space left on device"));
    if (op.before.isNull())
        QVERIFY(!QFile::exists(op.path));
    else
        QCOMPARE(TestEnv::readBytes(op.path), op.before);
}

void TestRecordFile::hookSeesWhichFile_data()
{
    QTest::addColumn<QString>("operation");
    for (const char* op : kOperations)
        QTest::newRow(op) << QString::fromLatin1(op);
}

// A hook can choose by file name (a full disk for one folder only), so every device it is
// given names the file being written.
void TestRecordFile::hookSeesWhichFile()
{
    QFETCH(QString, operation);
    TestEnv env;
    const Operation op = makeOperation(operation, env);
    if (!op.before.isNull())
        TestEnv::writeBytes(op.path, op.before);
    QStringList names;
    WriteHook::set([&names](QIODevice* real) -> std::unique_ptr<QIODevice> {
        const auto* file = qobject_cast<QFileDevice*>(real);
        names << (file ? file->fileName() : QString());
        return nullptr;
    });
    const bool ok = op.run(nullptr);
    WriteHook::set({});
    QVERIFY(ok);
    QVERIFY(!names.isEmpty());
    for (const QString& name : std::as_const(names))
        QCOMPARE(QFileInfo(name).absoluteFilePath(), QFileInfo(op.path).absoluteFilePath());
}

void TestRecordFile::missingIsNotUnreadable()
{
    TestEnv env;
    const Records<NoteRecord> missing(env.file(QStringLiteral("MB7.mbd")));
    bool ok = false;
    QString error = QStringLiteral("stale");
    QVERIFY(missing.readAll(&ok, &error).isEmpty());
    QVERIFY(ok);
    QVERIFY(error.isEmpty());
    QCOMPARE(missing.count(&ok), 0);
    QVERIFY(ok);

    // A folder of that name holds no notes, and is not taken for an empty file either.
    QVERIFY(QDir().mkpath(env.file(QStringLiteral("MB8.mbd"))));
    const Records<NoteRecord> folder(env.file(QStringLiteral("MB8.mbd")));
    QVERIFY(folder.readAll(&ok, &error).isEmpty());
    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Is a directory"));
    QCOMPARE(folder.count(&ok), 0);
    QVERIFY(!ok);
    QVERIFY(!NoteFile::forEach(folder.path(), [](const NoteRecord&, int) {}));

    // A readable file: ok, and the partial tail is not a record.
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(noteSet(2)) + "partial");
    const QVector<NoteRecord> two = NoteFile::readAll(NoteFile::desktopPath(), &ok, &error);
    QVERIFY(ok);
    QCOMPARE(bytesOf(two), bytesOf(noteSet(2)));
}

void TestRecordFile::refusedWritesSayWhy()
{
    TestEnv env;
    const QString folder = env.file(QStringLiteral("MB9.mbd"));
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(!NoteFile::append(folder, noteSet(1)[0], &error));
    QCOMPARE(error, QStringLiteral("Is a directory"));
    error.clear();
    QVERIFY(!NoteFile::rewriteRecord(NoteFile::desktopPath(), 0, noteSet(1)[0], &error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
    error.clear();
    QVERIFY(
        !NoteFile::copyFile(NoteFile::desktopPath(), env.file(QStringLiteral("out.mbd")), &error));
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    QVERIFY(!QFile::exists(env.file(QStringLiteral("out.mbd"))));

    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(noteSet(2)));
    error.clear();
    QVERIFY(!NoteFile::rewriteRecord(NoteFile::desktopPath(), 2, noteSet(1)[0], &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(noteSet(2)));

    if (geteuid() == 0)
        QSKIP("file permissions do not bind root");
    QFile::setPermissions(NoteFile::desktopPath(), QFileDevice::ReadOwner);
    error.clear();
    QVERIFY(!NoteFile::append(NoteFile::desktopPath(), noteSet(1)[0], &error));
    QCOMPARE(error, QStringLiteral("Permission denied"));
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(noteSet(2)));
}

// The helper saves a 3-record and a 7-record set in turn into one file and is killed with
// SIGKILL at random moments. Every time, the file must be one whole set. A killed save may
// leave QSaveFile's temporary file beside it; that is expected and cleared here.
void TestRecordFile::killedSaveLeavesOldOrNew()
{
    TestEnv env;
    const QString path = NoteFile::memoboardPath(1);
    const QByteArray small = bytesOf(noteSet(3));
    const QByteArray large = bytesOf(noteSet(7));
    TestEnv::writeBytes(path, small);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator rng(seed);

    constexpr int kKills = 300;
    QElapsedTimer clock;
    clock.start();
    int kills = 0, sawSmall = 0, sawLarge = 0, leftovers = 0;
    while (kills < kKills && clock.elapsed() < 16000) {
        QProcess child;
        child.start(QStringLiteral(SAVE_LOOP_BIN), {path});
        QVERIFY2(child.waitForReadyRead(10000), qPrintable(child.errorString()));
        // A save takes a few milliseconds (its data is synced before the rename), so the kill
        // lands anywhere within the first few saves.
        QThread::usleep(rng.bounded(15000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError());
        ++kills;

        const QByteArray now = TestEnv::readBytes(path);
        const QString where =
            QStringLiteral("kill %1, seed %2: %3 bytes").arg(kills).arg(seed).arg(now.size());
        QVERIFY2(now.size() % NoteRecord::kSize == 0, qPrintable(where));
        QVERIFY2(now == small || now == large, qPrintable(where));
        ++(now == small ? sawSmall : sawLarge);

        const QStringList files = QDir(env.data()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& f : files) {
            if (f == QLatin1String("MB1.mbd"))
                continue;
            QVERIFY2(f.startsWith(QLatin1String("MB1.mbd.")), qPrintable(f));
            QVERIFY(QFile::remove(env.file(f)));
            ++leftovers;
        }
    }
    qInfo("%d kills in %lld ms (seed %u): %d times 3 notes, %d times 7 notes, %d temporary "
          "files left by killed saves",
          kills, clock.elapsed(), seed, sawSmall, sawLarge, leftovers);
    QVERIFY(kills >= 100);
    // Both sets seen: the helper really was saving when it was killed.
    QVERIFY(sawSmall > 0);
    QVERIFY(sawLarge > 0);
}

void TestRecordFile::sharedWriteKeepsAFileItDoesNotKnow_data()
{
    QTest::addColumn<bool>("remove");    // the last note went: the file goes instead
    QTest::addColumn<QString>("there");  // what is at the path when the write happens
    QTest::addColumn<bool>("expectOne"); // whether the writer knows a file to be there
    QTest::addColumn<bool>("canSwap");   // whether the file system swaps names in one step
    for (const char* op : {"replace", "replace without swapping", "remove"}) {
        const bool remove = !strcmp(op, "remove");
        const bool swap = strcmp(op, "replace without swapping") != 0;
        QTest::addRow("%s, the known file", op) << remove << "known" << true << swap;
        QTest::addRow("%s, another renamed over it", op) << remove << "renamed" << true << swap;
        // Same inode, other bytes: what an inode number alone cannot tell.
        QTest::addRow("%s, rewritten in place", op) << remove << "in place" << true << swap;
        QTest::addRow("%s, none expected, one there", op) << remove << "renamed" << false << swap;
        QTest::addRow("%s, none expected, none there", op) << remove << "none" << false << swap;
    }
}

// Another program may put its version of a shared file in place at any moment. Whatever it
// put there is either the version the writer knows or ends up beside the file, never lost.
void TestRecordFile::sharedWriteKeepsAFileItDoesNotKnow()
{
    QFETCH(bool, remove);
    QFETCH(QString, there);
    QFETCH(bool, expectOne);
    QFETCH(bool, canSwap);
    TestEnv env;
    const auto swapAgain = swapping(canSwap);
    const QString path = env.file(QStringLiteral("desktop.mbd"));
    const QString aside = env.file(QStringLiteral("desktop.sync-conflict-20261216-101500-P0.mbd"));
    const QByteArray known = bytesOf(noteSet(3));
    const QByteArray theirs = bytesOf(noteSet(4)).left(known.size()); // same size, other bytes
    const QByteArray mine = bytesOf(noteSet(5));
    QVERIFY(known != theirs);
    if (there == QLatin1String("known")) {
        TestEnv::writeBytes(path, known);
    } else if (there == QLatin1String("renamed")) {
        TestEnv::writeBytes(path + QStringLiteral(".new"), theirs);
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
    } else if (there == QLatin1String("in place")) {
        TestEnv::writeBytes(path, known);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QCOMPARE(f.write(theirs), qint64(theirs.size()));
    }
    std::function<bool(const QString&)> isKnown;
    if (expectOne)
        isKnown = [&](const QString& file) { return TestEnv::readBytes(file) == known; };

    bool displaced = true;
    QString error;
    if (remove)
        QVERIFY2(AtomicFile::removeShared(path, isKnown, aside, &displaced, &error),
                 qPrintable(error));
    else
        QVERIFY2(AtomicFile::replaceShared(path, mine.constData(), mine.size(), isKnown, aside,
                                           &displaced, &error),
                 qPrintable(error));

    const bool someoneElses =
        there == QLatin1String("renamed") || there == QLatin1String("in place");
    QCOMPARE(displaced, someoneElses);
    QCOMPARE(QFile::exists(aside), someoneElses);
    if (someoneElses)
        QCOMPARE(TestEnv::readBytes(aside), theirs);
    if (remove)
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(TestEnv::readBytes(path), mine);
    // Nothing else is left behind: no temporary file.
    QCOMPARE(QDir(env.data()).entryList(QDir::Files | QDir::Hidden).size(),
             int(!remove) + int(someoneElses));
}

void TestRecordFile::sharedWriteThatCannotKeepAFileAsideFails_data()
{
    QTest::addColumn<bool>("canSwap");
    QTest::newRow("swapping") << true;
    QTest::newRow("without swapping") << false;
}

// When another side's file cannot be moved aside, the save fails and says why, and that file
// is still in the folder whole: it is never written over.
void TestRecordFile::sharedWriteThatCannotKeepAFileAsideFails()
{
    QFETCH(bool, canSwap);
    TestEnv env;
    const auto swapAgain = swapping(canSwap);
    const QString path = env.file(QStringLiteral("desktop.mbd"));
    // A folder that is not there: the rename aside fails.
    const QString aside = env.file(QStringLiteral("gone/desktop.sync-conflict.mbd"));
    const QByteArray known = bytesOf(noteSet(3));
    const QByteArray theirs = bytesOf(noteSet(4));
    const QByteArray mine = bytesOf(noteSet(5));
    TestEnv::writeBytes(path, theirs);

    bool displaced = true;
    QString error;
    QVERIFY(!AtomicFile::replaceShared(
        path, mine.constData(), mine.size(),
        [&](const QString& file) { return TestEnv::readBytes(file) == known; }, aside, &displaced,
        &error));
    QVERIFY(!displaced);
    QCOMPARE(error, QStringLiteral("No such file or directory"));
    const QDir folder(env.data());
    int theirsFound = 0;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        theirsFound += TestEnv::readBytes(folder.filePath(name)) == theirs;
    QCOMPARE(theirsFound, 1);
    if (!canSwap)
        QCOMPARE(TestEnv::readBytes(path), theirs);
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
