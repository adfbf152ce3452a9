// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

namespace {

struct Where {
    int memoboard;
    int index;
    bool operator==(const Where&) const = default;
};

NoteRecord plainNote(const QString& text)
{
    NoteRecord r;
    r.setText(text);
    r.m_noteColor = 3;
    return r;
}

NoteRecord alarmNote(const QString& text, int y, int mo, int d, int h, int mi, int repeat = 0,
                     int every = 0, int kind = 0)
{
    NoteRecord r = plainNote(text);
    setAlarmFields(r, 1, y, mo, d, h, mi, repeat, every, kind);
    return r;
}

// A record whose every byte is noise, including padding and the bytes after the text's NUL,
// with a readable alarm on top: write-back must keep all of that noise.
NoteRecord noisyAlarmNote(quint32 seed, int y, int mo, int d)
{
    NoteRecord r;
    QRandomGenerator gen(seed);
    auto* bytes = reinterpret_cast<quint32*>(&r);
    gen.fillRange(bytes, NoteRecord::kSize / 4);
    r.m_text[10] = '\0';
    r.m_alarm.enabled = 1;
    r.m_alarm.year = y;
    r.m_alarm.month = mo;
    r.m_alarm.day = d;
    r.m_alarm.hour = 8;
    r.m_alarm.minute = 0;
    r.m_alarm.repeat = 0;
    return r;
}

QByteArray bytesOf(const QVector<NoteRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * NoteRecord::kSize);
}

void setMemoboards(int n)
{
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), n);
}

QList<Where> order(const AlarmList& list)
{
    QList<Where> out;
    for (const AlarmEntry& e : list.entries())
        out.append({e.memoboard, e.index});
    return out;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

} // namespace

namespace QTest {
template <> char* toString(const Where& w)
{
    return qstrdup(QByteArray::number(w.memoboard) + ':' + QByteArray::number(w.index));
}
} // namespace QTest

class TestAlarmList : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }

    void memoboardCount_data();
    void memoboardCount();
    void buildOrderAndContent();
    void buildSkipsDamagedTailAndMissingFiles();
    void rebuildStartsAfresh();
    void writeBackChangesOnlyAlarmFields();
    void writeBackLeavesUnknownAndVanishedRecordsAlone();
    void markPassedAlarms();
    void fireDueAlarmsOnlyInTheirMinute();
    void firstFiredAndRotation();
    void openFilesAreReadFromTheStore();
    void unchangedFilesAreNotReadAgainButChangedOnesAre();
    void writeBackThroughTheStoreKeepsUnsavedTyping();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestAlarmList::memoboardCount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("missing") << QString() << 1;
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("256") << "256" << 256;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("negative") << "-4" << 1;
    QTest::newRow("too many") << "100000" << 256;
    QTest::newRow("not a number") << "lots" << 1;
}

void TestAlarmList::memoboardCount()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    if (!stored.isNull())
        Settings::writeString("Memoboards", QStringLiteral("Maximum Memoboards"), stored);
    QCOMPARE(AlarmList::memoboardCount(), count);
}

void TestAlarmList::buildOrderAndContent()
{
    setMemoboards(3);
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1),
                           {alarmNote("a", 2027, 1, 31, 7, 45, 1, 1, 2), plainNote("b"),
                            alarmNote("c", 2026, 12, 14, 21, 5)}));
    // Memoboard 2 has no file.
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(3), {alarmNote("d", 2026, 6, 1, 0, 0)}));
    // Beyond the count: not a memoboard, not read.
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(4), {alarmNote("e", 2026, 6, 1, 0, 0)}));
    NoteRecord oddFlag = alarmNote("f", 2026, 7, 1, 12, 0);
    oddFlag.m_alarm.enabled = 2; // listed (non-zero) but never fires
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {plainNote("g"), oddFlag}));

    AlarmList list;
    QCOMPARE(list.buildAlarmList(), 1);
    QCOMPARE(order(list), (QList<Where>{{1, 1}, {1, 3}, {3, 1}, {0, 2}}));
    QCOMPARE(list.count(), 4);

    const AlarmEntry& a = list.entry(0);
    QCOMPARE(a.enabled, uint8_t(1));
    QCOMPARE(a.year, 2027);
    QCOMPARE(a.month, 1);
    QCOMPARE(a.day, 31);
    QCOMPARE(a.hour, 7);
    QCOMPARE(a.minute, 45);
    QCOMPARE(a.repeat, uint8_t(1));
    QCOMPARE(a.repeatEvery, 1);
    QCOMPARE(a.repeatKind, 2);
    QCOMPARE(a.fired, uint8_t(0));
    QCOMPARE(list.entry(3).enabled, uint8_t(2));
    QCOMPARE(list.find(1, 3)->day, 14);
    QVERIFY(!list.find(1, 2));
    QVERIFY(!list.anyAlarmFired());
}

void TestAlarmList::buildSkipsDamagedTailAndMissingFiles()
{
    setMemoboards(2);
    // Memoboard 1 missing; memoboard 2 ends in a partial record that holds an alarm flag.
    NoteRecord partial = alarmNote("cut", 2026, 1, 1, 0, 0);
    QByteArray bytes = bytesOf({alarmNote("x", 2026, 5, 5, 5, 5)});
    bytes += QByteArray(reinterpret_cast<const char*>(&partial), 1120);
    TestEnv::writeBytes(NoteFile::memoboardPath(2), bytes);
    // Damaged alarm fields are listed as stored: they simply never match the clock.
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {alarmNote("bad", 2026, 4, 31, 9, 0),
                                                     alarmNote("leap", 2100, 2, 29, 9, 0),
                                                     alarmNote("hour", 2026, 5, 1, 99, 0)}));
    AlarmList list;
    list.buildAlarmList();
    QCOMPARE(order(list), (QList<Where>{{2, 1}, {0, 1}, {0, 2}, {0, 3}}));

    list.markPassedAlarms(at(2200, 1, 1, 0, 0));
    QCOMPARE(list.entry(0).fired, uint8_t(1));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(list.entry(i).fired, uint8_t(0));
    QVERIFY(!list.fireDueAlarms(at(2026, 5, 1, 9, 0)));
    QVERIFY(!list.fireDueAlarms(at(2100, 3, 1, 9, 0)));

    // No files at all: an empty list.
    QFile::remove(NoteFile::memoboardPath(2));
    QFile::remove(NoteFile::desktopPath());
    list.buildAlarmList();
    QVERIFY(list.isEmpty());
}

void TestAlarmList::rebuildStartsAfresh()
{
    QVERIFY(NoteFile::save(NoteFile::desktopPath(),
                           {alarmNote("a", 2026, 1, 1, 0, 0), alarmNote("b", 2030, 1, 1, 0, 0)}));
    AlarmList list;
    list.buildAlarmList();
    list.markPassedAlarms(at(2027, 1, 1, 0, 0));
    QVERIFY(list.anyAlarmFired());
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {alarmNote("b", 2030, 1, 1, 0, 0)}));
    list.buildAlarmList();
    QCOMPARE(list.count(), 1);
    QVERIFY(!list.anyAlarmFired());
    QCOMPARE(list.entry(0).year, 2030);
}

void TestAlarmList::writeBackChangesOnlyAlarmFields()
{
    setMemoboards(2);
    const QVector<NoteRecord> mb2 = {noisyAlarmNote(1, 2026, 3, 3), noisyAlarmNote(2, 2026, 4, 4),
                                     noisyAlarmNote(3, 2026, 5, 5)};
    const QByteArray tail("partial tail bytes");
    TestEnv::writeBytes(NoteFile::memoboardPath(2), bytesOf(mb2) + tail);
    const QVector<NoteRecord> desk = {noisyAlarmNote(4, 2026, 6, 6)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(desk));

    AlarmList list;
    list.buildAlarmList();
    QCOMPARE(list.count(), 4);

    // Clear Alarm on a one-off (2:1), move a repeating one (2:3), change the desktop one.
    list.find(2, 1)->enabled = 0;
    AlarmEntry* moved = list.find(2, 3);
    moved->repeat = 1;
    moved->repeatKind = AlarmRules::Months;
    moved->repeatEvery = 1;
    *moved = moved->movedToNextRepeat();
    list.find(0, 1)->minute = 59;
    list.rotate(); // the order of the list does not matter for the write-back
    QVERIFY(list.writeBackAlarms());

    QVector<NoteRecord> expected = mb2;
    expected[0].m_alarm.enabled = 0;
    expected[2].m_alarm.repeat = 1;
    expected[2].m_alarm.repeatKind = 2;
    expected[2].m_alarm.repeatEvery = 1;
    expected[2].m_alarm.month = 6;
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(2)), bytesOf(expected) + tail);
    QVector<NoteRecord> expectedDesk = desk;
    expectedDesk[0].m_alarm.minute = 59;
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(expectedDesk));

    // The refresh cycle: the cleared alarm has left the list, the moved one is in place.
    list.buildAlarmList();
    QCOMPARE(order(list), (QList<Where>{{2, 2}, {2, 3}, {0, 1}}));
    QCOMPARE(list.entry(1).month, 6);
}

void TestAlarmList::writeBackLeavesUnknownAndVanishedRecordsAlone()
{
    setMemoboards(2);
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(2),
                           {alarmNote("a", 2026, 1, 1, 0, 0), alarmNote("b", 2026, 2, 2, 0, 0)}));
    AlarmList list;
    list.buildAlarmList();
    list.find(2, 2)->enabled = 0;
    list.find(2, 1)->enabled = 0;

    // Between build and write-back the file lost its second record and memoboard 2 was
    // removed from the count: nothing may be written anywhere.
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(2), {alarmNote("a", 2026, 1, 1, 0, 0)}));
    const QByteArray before = TestEnv::readBytes(NoteFile::memoboardPath(2));
    setMemoboards(1);
    QVERIFY(list.writeBackAlarms());
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(2)), before);
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(1)));
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));

    // Back in the count: the record that is still there is written, the vanished one is
    // not appended.
    setMemoboards(2);
    QVERIFY(list.writeBackAlarms());
    const QVector<NoteRecord> now = NoteFile::readAll(NoteFile::memoboardPath(2));
    QCOMPARE(now.size(), 1);
    QCOMPARE(now[0].m_alarm.enabled, uint8_t(0));
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(2)).size(), NoteRecord::kSize);
}

void TestAlarmList::markPassedAlarms()
{
    NoteRecord notSet = alarmNote("flag 2", 2026, 1, 1, 0, 0);
    notSet.m_alarm.enabled = 2;
    QVERIFY(NoteFile::save(NoteFile::desktopPath(),
                           {alarmNote("earlier", 2026, 12, 14, 8, 59),
                            alarmNote("this minute", 2026, 12, 14, 9, 0),
                            alarmNote("next minute", 2026, 12, 14, 9, 1),
                            alarmNote("next year", 2027, 1, 1, 0, 0), notSet}));
    AlarmList list;
    list.buildAlarmList();
    list.markPassedAlarms(at(2026, 12, 14, 9, 0, 59));
    QList<uint8_t> fired;
    for (const AlarmEntry& e : list.entries())
        fired.append(e.fired);
    QCOMPARE(fired, (QList<uint8_t>{1, 1, 0, 0, 0}));

    // Marks are never taken back by a later mark (e.g. after the clock went back).
    list.markPassedAlarms(at(2020, 1, 1, 0, 0));
    QCOMPARE(list.entry(0).fired, uint8_t(1));
    QVERIFY(!list.fireDueAlarms(at(2026, 12, 14, 9, 0, 30)));
}

void TestAlarmList::fireDueAlarmsOnlyInTheirMinute()
{
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {alarmNote("passed", 2026, 12, 14, 8, 0),
                                                     alarmNote("due", 2026, 12, 14, 9, 0),
                                                     alarmNote("also due", 2026, 12, 14, 9, 0)}));
    AlarmList list;
    list.buildAlarmList();
    QVERIFY(!list.fireDueAlarms(at(2026, 12, 14, 8, 59, 59)));
    QVERIFY(!list.anyAlarmFired());
    QVERIFY(list.fireDueAlarms(at(2026, 12, 14, 9, 0, 0)));
    QCOMPARE(list.entry(0).fired, uint8_t(0)); // a passed minute is MarkPassedAlarms' job
    QCOMPARE(list.entry(1).fired, uint8_t(1));
    QCOMPARE(list.entry(2).fired, uint8_t(1));
    // Later ticks of the same minute find nothing new.
    QVERIFY(!list.fireDueAlarms(at(2026, 12, 14, 9, 0, 1)));
    QVERIFY(!list.fireDueAlarms(at(2026, 12, 14, 9, 0, 59)));
}

void TestAlarmList::firstFiredAndRotation()
{
    setMemoboards(1);
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1), {alarmNote("first", 2030, 1, 1, 0, 0)}));
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {alarmNote("second", 2026, 1, 1, 0, 0),
                                                     alarmNote("third", 2026, 1, 2, 0, 0)}));
    AlarmList list;
    list.buildAlarmList();
    QVERIFY(!list.firstFired());
    list.markPassedAlarms(at(2027, 1, 1, 0, 0));
    QCOMPARE((Where{list.firstFired()->memoboard, list.firstFired()->index}), (Where{0, 1}));

    list.rotate(); // "I'll see later": the head goes to the end
    QCOMPARE(order(list), (QList<Where>{{0, 1}, {0, 2}, {1, 1}}));
    QCOMPARE(list.firstFired()->index, 1);
    list.rotate();
    QCOMPARE(order(list), (QList<Where>{{0, 2}, {1, 1}, {0, 1}}));
    QCOMPARE(list.firstFired()->index, 2); // the search now starts one further on

    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {alarmNote("only", 2026, 1, 1, 0, 0)}));
    QFile::remove(NoteFile::memoboardPath(1));
    list.buildAlarmList();
    list.rotate();
    QCOMPARE(order(list), (QList<Where>{{0, 1}}));
    list.clear();
    list.rotate();
    QVERIFY(list.isEmpty());
}

void TestAlarmList::openFilesAreReadFromTheStore()
{
    setMemoboards(1);
    NoteFile::save(NoteFile::memoboardPath(1),
                   {alarmNote("one", 2027, 1, 1, 9, 0), plainNote("two")});
    NoteStore store;
    QVERIFY(store.open(1));
    // Changed in memory only, as a window would.
    store.modify(1, 1, [](NoteRecord& r) { r.m_alarm.enabled = 0; });
    store.modify(1, 2, [](NoteRecord& r) { setAlarmFields(r, 1, 2027, 2, 2, 10, 0, 0, 0, 0); });
    AlarmList fromFiles, fromStore;
    fromFiles.buildAlarmList();
    fromStore.buildAlarmList(&store);
    QCOMPARE(fromFiles.count(), 1);
    QCOMPARE(fromFiles.entry(0).index, 1);
    QCOMPARE(fromStore.count(), 1);
    QCOMPARE(fromStore.entry(0).index, 2);
    QCOMPARE(fromStore.entry(0).month, 2);
}

void TestAlarmList::unchangedFilesAreNotReadAgainButChangedOnesAre()
{
    setMemoboards(2);
    const QString path = NoteFile::memoboardPath(2);
    NoteFile::save(path, {alarmNote("a", 2027, 1, 1, 9, 0), alarmNote("b", 2027, 1, 2, 9, 0)});
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    auto age = [&](const QDateTime& t) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(t, QFileDevice::FileModificationTime));
    };
    age(old);
    AlarmList list;
    list.buildAlarmList();
    QCOMPARE(list.count(), 2);
    // The same record rewritten in place: same size, a new time. Seen.
    NoteFile::rewriteRecord(path, 1, plainNote("b"));
    age(old.addSecs(60));
    list.buildAlarmList();
    QCOMPARE(list.count(), 1);
    // Written just now, then again within the same timestamp: a file that fresh is never
    // trusted from memory.
    NoteFile::rewriteRecord(path, 1, alarmNote("b", 2027, 1, 2, 9, 0));
    const QDateTime now = QFileInfo(path).lastModified();
    list.buildAlarmList();
    QCOMPARE(list.count(), 2);
    NoteFile::rewriteRecord(path, 0, plainNote("a"));
    age(now);
    list.buildAlarmList();
    QCOMPARE(list.count(), 1);
    // A file that went is gone from the list.
    QFile::remove(path);
    list.buildAlarmList();
    QCOMPARE(list.count(), 0);
}

void TestAlarmList::writeBackThroughTheStoreKeepsUnsavedTyping()
{
    setMemoboards(2);
    NoteFile::save(NoteFile::memoboardPath(1), {alarmNote("open", 2027, 1, 1, 9, 0, 1, 1, 0)});
    NoteFile::save(NoteFile::memoboardPath(2), {alarmNote("closed", 2027, 1, 1, 9, 0, 1, 1, 0)});
    NoteStore store;
    QVERIFY(store.open(1));
    store.setText(1, 1, QStringLiteral("open, typed")); // a window's unsaved typing
    AlarmList list;
    list.buildAlarmList(&store);
    QCOMPARE(list.count(), 2);
    // Clear Alarm on a repeating alarm: it moves to its next date.
    for (int i = 0; i < list.count(); ++i)
        list.entry(i) = list.entry(i).movedToNextRepeat();
    QVERIFY(list.writeBackAlarms(store));
    // A later save of the open file keeps the moved alarm: there is no second copy.
    QVERIFY(store.saveAll());
    for (int n : {1, 2}) {
        const NoteRecord r = NoteFile::readAll(NoteFile::memoboardPath(n)).value(0);
        QCOMPARE(r.m_alarm.day, 2);
        QCOMPARE(r.m_alarm.month, 1);
    }
    QCOMPARE(NoteFile::readAll(NoteFile::memoboardPath(1)).value(0).text(),
             QStringLiteral("open, typed"));
    QCOMPARE(NoteFile::readAll(NoteFile::memoboardPath(2)).value(0).text(),
             QStringLiteral("closed"));
}

QTEST_GUILESS_MAIN(TestAlarmList)
#include "tst_alarmlist.moc"
