// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "TestEnv.h"
#include "programs/ProgramList.h"

#include <cstring>

// Checks the program list file and the alarms read from it, without widgets. The tests build
// records, store them through ProgramList or as raw bytes, and compare the file byte for byte with
// what it should hold. Record numbers start at 1, which leaves 0 free to mean that nothing is due.
// A launch goes through loadProgramAlarms, dueRecord, recordLaunchResult and a reload, because the
// list in memory knows nothing of a rewritten record until it is loaded again. The metatype lets
// the data tables carry whole records.
Q_DECLARE_METATYPE(ProgramRecord)

namespace {

// A call with just a name gives a record without an alarm. In the tables below the repeat kind
// counts days (0), weeks (1), months (2) or years (3), or picks the last day of the month (4).
// Impossible values such as hour 33 are passed on purpose, to test how the list treats them.
ProgramRecord program(const QString& name, int alarm = 0, int y = 0, int mo = 0, int d = 0,
                      int h = 0, int mi = 0, int repeat = 0, int every = 0, int kind = 0)
{
    ProgramRecord r;
    r.setProgramPath(QStringLiteral("/usr/bin/") + name);
    r.setProgramName(name);
    r.setArguments(QStringLiteral("--flag value"));
    setAlarmFields(r, alarm, y, mo, d, h, mi, repeat, every, kind);
    return r;
}

// Views the list's contiguous storage as the bytes expected on disk. This needs the in-memory size
// of a record to equal kSize, and every byte of a record to have a defined value, or equal records
// could compare as different.
QByteArray bytesOf(const QList<ProgramRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * ProgramRecord::kSize);
}

// The numbers are positions in the file, counted from 1, not positions among the loaded alarms.
QList<int> recordsOf(const ProgramList& list)
{
    QList<int> out;
    for (const ProgramAlarmEntry& e : list.entries())
        out.append(e.index);
    return out;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

// What the launcher does once a program was started (or not): rewrite, then reload.
void finishLaunch(ProgramList& list, int record, bool launched)
{
    ProgramRecord rec;
    // A failed QVERIFY returns from this helper but not from the test that called it, so the
    // caller carries on with a list that was not reloaded.
    QVERIFY(ProgramList::readRecord(record, &rec));
    QVERIFY(ProgramList::recordLaunchResult(record, rec, launched));
    list.loadProgramAlarms();
}

} // namespace

class TestProgramList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so every case gets
    // its own environment and can start from a missing list file.
    void init() { m_env = std::make_unique<TestEnv>(); }

    void fileRoundTripAndEmptyList();
    void damagedFile();
    void rewriteRecordInPlace();
    void loadProgramAlarms();
    void launchRewritesTheRecord_data();
    void launchRewritesTheRecord();
    void twoDueEntriesStartOnePerTick();
    void dueNeedsTheExactMinuteAndFlag();
    void showCommand_data();
    void showCommand();
    void launchErrorMessages_data();
    void launchErrorMessages();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestProgramList::fileRoundTripAndEmptyList()
{
    QCOMPARE(ProgramList::filePath(), m_env->file(QStringLiteral("zbkrglst.zbx")));
    QVERIFY(ProgramList::readAll().isEmpty()); // no file: no programs

    // One record without an alarm and one with, so that both kinds must survive the round trip.
    const QList<ProgramRecord> list = {program("editor"), program("mail", 1, 2026, 5, 5, 9, 0)};
    QVERIFY(ProgramList::save(list));
    // The file is the records back to back, with no header or separator.
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf(list));
    QCOMPARE(bytesOf(ProgramList::readAll()), bytesOf(list));

    // An empty list is stored as no file at all, not as a file of zero bytes.
    QVERIFY(ProgramList::save({}));
    QVERIFY(!QFile::exists(ProgramList::filePath()));
    QVERIFY(ProgramList::save({})); // deleting a missing file is no failure
}

void TestProgramList::damagedFile()
{
    // A trailing partial record is not a program, even when its alarm flag is in it.
    ProgramRecord partial = program("cut", 1, 2026, 5, 5, 9, 0);
    QByteArray bytes = bytesOf({program("whole", 1, 2026, 5, 5, 9, 0)});
    // A whole record takes 1076 bytes, so this one stops 36 short. The file has 1076 + 1040 = 2116
    // bytes, which is one whole record and a remainder.
    bytes += QByteArray(reinterpret_cast<const char*>(&partial), 1040);
    TestEnv::writeBytes(ProgramList::filePath(), bytes);
    QCOMPARE(ProgramList::readAll().size(), 1);
    ProgramRecord rec;
    QVERIFY(!ProgramList::readRecord(2, &rec));
    // Numbering starts at 1, so 0 is refused instead of being taken as the first record.
    QVERIFY(!ProgramList::readRecord(0, &rec));
    ProgramList list;
    list.loadProgramAlarms();
    QCOMPARE(recordsOf(list), QList<int>{1});

    // A file that is not a program list at all (too short for one record).
    TestEnv::writeBytes(ProgramList::filePath(), QByteArray("hello"));
    // The same list object still holds record 1 from the step above, so this also shows that a
    // useless file empties it.
    list.loadProgramAlarms();
    QVERIFY(list.isEmpty());
}

void TestProgramList::rewriteRecordInPlace()
{
    QList<ProgramRecord> records = {program("a"), program("b"), program("c")};
    // The link slot is not significant, but a rewrite of another record keeps it.
    memcpy(records[2].m_linkSlot, "LINK", 4);
    // Four stray bytes after the third record show that a rewrite neither cuts the file nor
    // appends to it.
    const QByteArray tail("tail");
    TestEnv::writeBytes(ProgramList::filePath(), bytesOf(records) + tail);

    ProgramRecord changed = records[1];
    changed.m_alarm.enabled = 1;
    changed.m_alarm.year = 2027;
    // Record 2 covers bytes 1076 to 2151. Writing one record too early or too late would damage
    // "a" or "c" and show in the comparison below.
    QVERIFY(ProgramList::rewriteRecord(2, changed));
    records[1] = changed;
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf(records) + tail);

    // Past the last whole record, or without a file: refused, nothing grows or appears.
    QVERIFY(!ProgramList::rewriteRecord(4, changed));
    QVERIFY(!ProgramList::rewriteRecord(0, changed));
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf(records) + tail);
    QFile::remove(ProgramList::filePath());
    QVERIFY(!ProgramList::rewriteRecord(1, changed));
    QVERIFY(!QFile::exists(ProgramList::filePath()));
}

void TestProgramList::loadProgramAlarms()
{
    ProgramList list;
    list.loadProgramAlarms();
    QVERIFY(list.isEmpty());

    // Two records with an alarm sit between and after records without one, so file numbers and
    // list positions differ.
    QVERIFY(ProgramList::save({program("none"), program("one", 1, 2026, 12, 14, 21, 5, 1, 2, 1),
                               program("none2"), program("odd flag", 2, 2026, 1, 1, 0, 0)}));
    list.loadProgramAlarms();
    // Any flag other than 0 gets a record into the list, so the odd flag 2 is loaded as well. The
    // extra parentheses keep the comma in the braces from splitting the macro argument.
    QCOMPARE(recordsOf(list), (QList<int>{2, 4}));
    const ProgramAlarmEntry& e = list.entries().at(0);
    QCOMPARE(e.enabled, uint8_t(1));
    QCOMPARE(e.year, 2026);
    QCOMPARE(e.month, 12);
    QCOMPARE(e.day, 14);
    QCOMPARE(e.hour, 21);
    QCOMPARE(e.minute, 5);
    QCOMPARE(e.repeat, uint8_t(1));
    QCOMPARE(e.repeatEvery, 2);
    QCOMPARE(e.repeatKind, 1);
    // The flag is kept as stored, not reduced to 1, because dueRecord treats 1 and 2 differently.
    QCOMPARE(list.entries().at(1).enabled, uint8_t(2));

    // Reloading replaces the list.
    QVERIFY(ProgramList::save({program("one", 1, 2026, 1, 1, 0, 0)}));
    list.loadProgramAlarms();
    QCOMPARE(recordsOf(list), QList<int>{1});
    QFile::remove(ProgramList::filePath());
    list.loadProgramAlarms();
    QVERIFY(list.isEmpty());
}

void TestProgramList::launchRewritesTheRecord_data()
{
    QTest::addColumn<ProgramRecord>("before");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<int>("alarm");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QDate>("date");

    QTest::newRow("daily") << program("p", 1, 2026, 5, 5, 9, 0, 1, 1, 0) << true << 1 << 1
                           << QDate(2026, 5, 6);
    // Three weeks are 21 days: 20 December plus 21 is 10 January of the next year.
    QTest::newRow("every 3 weeks")
        << program("p", 1, 2026, 12, 20, 9, 0, 1, 3, 1) << true << 1 << 1 << QDate(2027, 1, 10);
    // February has no 31st, so the day is cut to the month's last one: 28 here, 29 in the leap
    // year 2028 below.
    QTest::newRow("monthly from 31 Jan 2027")
        << program("p", 1, 2027, 1, 31, 9, 0, 1, 1, 2) << true << 1 << 1 << QDate(2027, 2, 28);
    QTest::newRow("monthly from 31 Jan 2028")
        << program("p", 1, 2028, 1, 31, 9, 0, 1, 1, 2) << true << 1 << 1 << QDate(2028, 2, 29);
    QTest::newRow("yearly from 29 Feb")
        << program("p", 1, 2028, 2, 29, 9, 0, 1, 1, 3) << true << 1 << 1 << QDate(2029, 2, 28);
    // An alarm already on the last day moves to the end of the next month, while one on 10 April
    // moves to the end of its own month. The interval is 0 in both rows and plays no part.
    QTest::newRow("last day from 30 Apr")
        << program("p", 1, 2026, 4, 30, 9, 0, 1, 0, 4) << true << 1 << 1 << QDate(2026, 5, 31);
    QTest::newRow("last day from 10 Apr")
        << program("p", 1, 2026, 4, 10, 9, 0, 1, 0, 4) << true << 1 << 1 << QDate(2026, 4, 30);
    QTest::newRow("one-off is cleared")
        << program("p", 1, 2026, 5, 5, 9, 0) << true << 0 << 0 << QDate(2026, 5, 5);
    // After a failed launch both flags are cleared and the date stays, even for a repeat that
    // could have moved on.
    QTest::newRow("failure clears a repeating alarm")
        << program("p", 1, 2026, 5, 5, 9, 0, 1, 1, 0) << false << 0 << 0 << QDate(2026, 5, 5);
    QTest::newRow("failure clears a one-off")
        << program("p", 1, 2026, 5, 5, 9, 0) << false << 0 << 0 << QDate(2026, 5, 5);
}

void TestProgramList::launchRewritesTheRecord()
{
    QFETCH(ProgramRecord, before);
    QFETCH(bool, launched);
    QFETCH(int, alarm);
    QFETCH(int, repeat);
    QFETCH(QDate, date);

    // Puts the tested record second, so a write at the wrong offset would hit this one and be
    // noticed.
    const ProgramRecord other = program("other", 1, 2030, 1, 1, 0, 0);
    QVERIFY(ProgramList::save({other, before}));
    ProgramList list;
    list.loadProgramAlarms();
    // Each row has its alarm at 09:00. One second past still counts, as an alarm is due for its
    // whole minute.
    QCOMPARE(
        list.dueRecord(at(before.m_alarm.year, before.m_alarm.month, before.m_alarm.day, 9, 0, 1)),
        2);

    finishLaunch(list, 2, launched);

    // Only the date and the two flags may change; hour, minute, repeat rule and everything
    // else stay as they were.
    ProgramRecord expected = before;
    expected.m_alarm.enabled = uint8_t(alarm);
    expected.m_alarm.repeat = uint8_t(repeat);
    expected.m_alarm.year = date.year();
    expected.m_alarm.month = date.month();
    expected.m_alarm.day = date.day();
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf({other, expected}));
    // A cleared alarm leaves the list at the reload, while one that moved on keeps its record
    // number.
    QCOMPARE(recordsOf(list), alarm ? (QList<int>{1, 2}) : QList<int>{1});
}

void TestProgramList::twoDueEntriesStartOnePerTick()
{
    QVERIFY(ProgramList::save({program("first", 1, 2026, 5, 5, 9, 0),
                               program("later", 1, 2026, 5, 5, 9, 1),
                               program("second", 1, 2026, 5, 5, 9, 0, 1, 1, 0)}));
    ProgramList list;
    list.loadProgramAlarms();
    QDateTime now = at(2026, 5, 5, 9, 0, 0);

    // Records 1 and 3 are due in the same minute, and the first in file order is returned.
    // Launching it clears its flag, which lets record 3 come up on the next tick. Without that
    // rewrite, record 1 would be returned again for the rest of the minute.
    QCOMPARE(list.dueRecord(now), 1);
    finishLaunch(list, 1, true);
    now = now.addSecs(1);
    QCOMPARE(list.dueRecord(now), 3);
    finishLaunch(list, 3, true);
    now = now.addSecs(1);
    QCOMPARE(list.dueRecord(now), 0); // both started; the repeating one moved to tomorrow
    QCOMPARE(list.dueRecord(at(2026, 5, 5, 9, 1, 0)), 2);
    QCOMPARE(list.dueRecord(at(2026, 5, 6, 9, 0, 0)), 3);
}

void TestProgramList::dueNeedsTheExactMinuteAndFlag()
{
    // Four alarms that load but must not fire: a flag other than 1, a date that does not exist
    // (2100 is not a leap year), an hour out of range, and all zeros.
    QVERIFY(ProgramList::save(
        {program("flag 2", 2, 2026, 5, 5, 9, 0), program("impossible", 1, 2100, 2, 29, 9, 0),
         program("bad hour", 1, 2026, 5, 5, 33, 0), program("never set", 1, 0, 0, 0, 0, 0)}));
    ProgramList list;
    list.loadProgramAlarms();
    QCOMPARE(list.count(), 4);
    // Hour 33 must not wrap round to 9 on the next day or match by remainder, and flag 2 is not
    // due although its minute is exact.
    QCOMPARE(list.dueRecord(at(2026, 5, 5, 9, 0)), 0);
    // The missing 29 February is neither pulled back to the 28th nor pushed on to 1 March.
    QCOMPARE(list.dueRecord(at(2100, 2, 28, 9, 0)), 0);
    QCOMPARE(list.dueRecord(at(2100, 3, 1, 9, 0)), 0);
    // An invalid date reports year, month and day as 0, just like the record that was never set,
    // and still must not match it.
    QCOMPARE(list.dueRecord(QDateTime()), 0);

    // A passed minute is not launched later.
    QVERIFY(ProgramList::save({program("missed", 1, 2026, 5, 5, 9, 0)}));
    list.loadProgramAlarms();
    // The window runs from 09:00:00 to 09:00:59, closed at both ends.
    QCOMPARE(list.dueRecord(at(2026, 5, 5, 8, 59, 59)), 0);
    QCOMPARE(list.dueRecord(at(2026, 5, 5, 9, 0, 59)), 1);
    QCOMPARE(list.dueRecord(at(2026, 5, 5, 9, 1, 0)), 0);
}

void TestProgramList::showCommand_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("command");
    using S = ProgramList::ShowCommand;
    QTest::newRow("0") << 0 << int(S::Normal);
    QTest::newRow("1 normal") << 1 << int(S::Normal);
    QTest::newRow("2 maximized") << 2 << int(S::Maximized);
    QTest::newRow("3 minimized") << 3 << int(S::Minimized);
    // Values outside 1 to 3 fall back to Normal, up to 255, the largest the byte can hold.
    QTest::newRow("4") << 4 << int(S::Normal);
    QTest::newRow("255") << 255 << int(S::Normal);
}

void TestProgramList::showCommand()
{
    QFETCH(int, style);
    QFETCH(int, command);
    ProgramRecord r;
    r.m_showStyle = uint8_t(style);
    QCOMPARE(int(ProgramList::showCommand(r)), command);
}

void TestProgramList::launchErrorMessages_data()
{
    using E = LaunchResult::Error;
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("not found") << int(E::NotFound) << "" << "The file was not found.";
    QTest::newRow("folder") << int(E::FolderNotFound) << ""
                            << "A folder on its path, or its startup folder, does not exist.";
    QTest::newRow("permission") << int(E::PermissionDenied) << "" << "Permission denied.";
    QTest::newRow("not executable") << int(E::NotExecutable) << ""
                                    << "The file is not a program this system can run.";
    QTest::newRow("no application") << int(E::NoApplication) << ""
                                    << "No application is set up to open this kind of file.";
    QTest::newRow("resources") << int(E::OutOfResources) << ""
                               << "The system is out of memory or processes.";
    // The system's own words come without a full stop; text() adds the lead-in and the stop.
    QTest::newRow("system") << int(E::System) << "Too many levels of symbolic links"
                            << "The system said: Too many levels of symbolic links.";
    // Never an empty reason, even when the system gave none.
    QTest::newRow("system, no words") << int(E::System) << ""
                                      << "The system refused without giving a reason.";
}

void TestProgramList::launchErrorMessages()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    // The table carries the error as an int, so it is cast back here.
    const LaunchResult result = LaunchResult::failed(LaunchResult::Error(error), reason);
    QCOMPARE(result.text(), text);
    // The message is a heading line with the program's name, then the same sentence that text()
    // gives.
    QCOMPARE(ProgramList::launchErrorMessage(QStringLiteral("Mail Reader"), result),
             QStringLiteral("Cannot run application : Mail Reader\n") + text);
}

// No widget is created, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestProgramList)
#include "tst_programlist.moc"
