// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "notes/NoteFile.h"
#include "programs/ProgramRecord.h"

#include <cstring>

namespace {

// Pins the byte layout of note and program records and checks the functions that count, read,
// append, save and rewrite notes in files. Records built here are turned into raw bytes and
// compared with what lands on disk, so a change of field order, padding or text encoding shows up
// as a failure. A slot ending in _data feeds rows to the slot of the same name. The file tests
// each build a TestEnv before asking for a path, because the paths lead into its folder.
NoteRecord sample(int i)
{
    NoteRecord r;
    r.m_posX = 100 + i;
    r.m_posY = 200 + i;
    r.m_noteColor = i % 16;
    r.setText(QStringLiteral("note %1").arg(i));
    return r;
}

// Copies the raw memory of the record, padding and the bytes after the text's NUL included, so two
// records compare equal only if their unseen bytes agree too. The copy is deep, which lets callers
// pass a temporary.
QByteArray bytesOf(const NoteRecord& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
}

qint32 int32At(const QByteArray& b, int offset)
{
    qint32 v;
    // Copied rather than read through a cast pointer, since the data may not be aligned for an
    // integer. The caller keeps offset + 4 within the array.
    memcpy(&v, b.constData() + offset, 4);
    return v;
}

} // namespace

class TestNoteFile : public QObject {
    Q_OBJECT
private slots:
    void recordLayout_data();
    void recordLayout();
    void programRecordLayout();
    void countIgnoresPartialTail();
    void appendCreatesAndKeepsAlignment();
    void saveReplacesOrDeletes();
    void rewriteInPlaceKeepsOtherBytes();
    void text_data();
    void text();
    void storedBytes_data();
    void storedBytes();
    void damagedRecordsStayUsable();
};

void TestNoteFile::recordLayout_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");
    QTest::newRow("m_posX") << 0 << -5;
    QTest::newRow("m_posY") << 4 << 640;
    QTest::newRow("m_memoboard") << 8 << 3;
    QTest::newRow("m_memoboardColor") << 12 << 7;
    QTest::newRow("m_noteColor") << 16 << 9;
    // The text starts at 20 and the next field at 1048, which leaves 1028 bytes for it, more than
    // the 1023 that text() returns at most.
    QTest::newRow("m_fontColor") << 1048 << 14;
    QTest::newRow("height") << 1052 << -13;
    QTest::newRow("weight") << 1068 << 700;
    QTest::newRow("m_alarmDay") << 1116 << 14;
    QTest::newRow("m_alarmMonth") << 1120 << 12;
    QTest::newRow("m_alarmYear") << 1124 << 2026;
    QTest::newRow("m_alarmHour") << 1128 << 21;
    QTest::newRow("m_alarmMinute") << 1132 << 5;
    // The minute ends at 1136, where a one-byte flag follows; three bytes of padding bring the
    // next integer to 1140.
    QTest::newRow("m_repeatEvery") << 1140 << 2;
    QTest::newRow("m_repeatKind") << 1144 << 4;
}

void TestNoteFile::recordLayout()
{
    QFETCH(int, offset);
    QFETCH(int, value);
    NoteRecord r;
    r.m_posX = -5;
    r.m_posY = 640;
    r.m_memoboard = 3;
    r.m_memoboardColor = 7;
    r.m_noteColor = 9;
    r.m_fontColor = 14;
    r.m_font.height = -13;
    r.m_font.weight = 700;
    r.m_alarm.day = 14;
    r.m_alarm.month = 12;
    r.m_alarm.year = 2026;
    r.m_alarm.hour = 21;
    r.m_alarm.minute = 5;
    r.m_alarm.repeatEvery = 2;
    r.m_alarm.repeatKind = 4;
    r.m_alarm.enabled = 1;
    r.m_alarm.repeat = 1;
    r.m_onDesktop = 1;
    r.m_font.italic = 1;
    strcpy(r.m_font.faceName, "Sans");
    r.setText(QStringLiteral("Hi"));
    const QByteArray b = bytesOf(r);
    QCOMPARE(b.size(), 1152);
    QCOMPARE(int32At(b, offset), value);
    QCOMPARE(b.mid(20, 3), QByteArray("Hi\0", 3));
    QCOMPARE(b.at(1112), '\1');
    QCOMPARE(b.at(1136), '\1');
    QCOMPARE(b.at(1148), '\1');
    QCOMPARE(b.at(1052 + 20), '\1');
    QCOMPARE(b.mid(1052 + 28, 5), QByteArray("Sans\0", 5));
}

// The text fields start at 0, 260, 516 and 772. The year lies 12 bytes into the alarm, as it does
// in a note (1124 - 1112), so 1044 puts the alarm at 1032; its 36 bytes then end at 1068, where
// the show style is.
void TestNoteFile::programRecordLayout()
{
    ProgramRecord p;
    p.setProgramPath(QStringLiteral("/usr/bin/xterm"));
    p.setProgramName(QStringLiteral("xterm"));
    p.setArguments(QStringLiteral("-e top"));
    p.setStartupPath(QStringLiteral("/tmp"));
    p.m_alarm.year = 2027;
    p.m_showStyle = 3;
    QByteArray b(reinterpret_cast<const char*>(&p), ProgramRecord::kSize);
    QCOMPARE(b.size(), 1076);
    QCOMPARE(b.mid(0, 15), QByteArray("/usr/bin/xterm\0", 15));
    QCOMPARE(b.mid(260, 6), QByteArray("xterm\0", 6));
    QCOMPARE(b.mid(516, 7), QByteArray("-e top\0", 7));
    QCOMPARE(b.mid(772, 5), QByteArray("/tmp\0", 5));
    QCOMPARE(int32At(b, 1044), 2027);
    QCOMPARE(b.at(1068), '\3');
    // A new entry: no alarm, shown normally.
    ProgramRecord fresh;
    QCOMPARE(fresh.m_alarm.enabled, 0);
    QCOMPARE(fresh.m_alarm.repeatKind, 0);
    QCOMPARE(fresh.m_showStyle, 1);
}

void TestNoteFile::countIgnoresPartialTail()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("MB1.mbd"));
    TestEnv::writeBytes(path, bytesOf(sample(1)) + bytesOf(sample(2)) + QByteArray(1, 'x'));
    QCOMPARE(QFileInfo(path).size(), 2305);
    QCOMPARE(NoteFile::count(path), 2);
    const auto all = NoteFile::readAll(path);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all[1].text(), QStringLiteral("note 2"));
    NoteRecord last;
    QVERIFY(NoteFile::readLast(path, &last));
    QCOMPARE(last.text(), QStringLiteral("note 2"));
    int seen = 0;
    // The index counts from 0, so sample(1) with its x of 101 comes with i = 0. A failed QCOMPARE
    // returns from the lambda alone; the count after the loop then falls short as well.
    QVERIFY(NoteFile::forEach(path, [&](const NoteRecord& r, int i) {
        QCOMPARE(r.m_posX, 101 + i);
        ++seen;
    }));
    QCOMPARE(seen, 2);
    QCOMPARE(NoteFile::count(env.file(QStringLiteral("missing.mbd"))), 0);
    QVERIFY(NoteFile::readAll(env.file(QStringLiteral("missing.mbd"))).isEmpty());
    QVERIFY(
        !NoteFile::forEach(env.file(QStringLiteral("missing.mbd")), [](const NoteRecord&, int) {}));
}

void TestNoteFile::appendCreatesAndKeepsAlignment()
{
    TestEnv env;
    QCOMPARE(NoteFile::trashPath(), env.file(QStringLiteral("trash.mbd")));
    QVERIFY(NoteFile::append(NoteFile::trashPath(), sample(1)));
    QCOMPARE(TestEnv::readBytes(NoteFile::trashPath()), bytesOf(sample(1)));

    // A damaged partial tail is overwritten, not pushed in front of the new record.
    const QString path = NoteFile::memoboardPath(2);
    QCOMPARE(path, env.file(QStringLiteral("MB2.mbd")));
    TestEnv::writeBytes(path, bytesOf(sample(1)) + QByteArray(100, 'x'));
    QVERIFY(NoteFile::append(path, sample(2)));
    // The file was 1252 bytes long. Written at 1152, the new record ends it at 2304 and is index
    // 1; written at the end, index 1 would begin with the 100 stray bytes.
    QCOMPARE(NoteFile::count(path), 2);
    NoteRecord r;
    QVERIFY(NoteFile::readRecord(path, 1, &r));
    QCOMPARE(bytesOf(r), bytesOf(sample(2)));
}

void TestNoteFile::saveReplacesOrDeletes()
{
    TestEnv env;
    const QString path = NoteFile::desktopPath();
    QVERIFY(NoteFile::save(path, {sample(1), sample(2), sample(3)}));
    QCOMPARE(TestEnv::readBytes(path),
             bytesOf(sample(1)) + bytesOf(sample(2)) + bytesOf(sample(3)));
    QVERIFY(NoteFile::save(path, {sample(4)}));
    QCOMPARE(TestEnv::readBytes(path), bytesOf(sample(4)));
    QVERIFY(NoteFile::save(path, {}));
    QVERIFY(!QFile::exists(path));
    // No temporary files are left behind.
    QCOMPARE(QDir(env.data()).entryList(QDir::Files | QDir::Hidden).join(','), QString());
}

void TestNoteFile::rewriteInPlaceKeepsOtherBytes()
{
    TestEnv env;
    const QString path = env.file(QStringLiteral("MB1.mbd"));
    QByteArray raw = bytesOf(sample(1)) + bytesOf(sample(2));
    raw[1152 + 1113] = char(0xAB); // padding after m_alarm, not significant but kept
    raw[1152 + 500] = char(0xCD);  // text bytes after the NUL
    TestEnv::writeBytes(path, raw);
    NoteRecord r;
    QVERIFY(NoteFile::readRecord(path, 1, &r));
    r.m_alarm.enabled = 1;
    r.m_alarm.day = 31;
    QVERIFY(NoteFile::rewriteRecord(path, 1, r));
    // Just the alarm flag at 1112 and the four bytes of the day at 1116 may differ, both in the
    // second record.
    QByteArray expected = raw;
    expected[1152 + 1112] = 1;
    int32_t day = 31;
    memcpy(expected.data() + 1152 + 1116, &day, 4);
    QCOMPARE(TestEnv::readBytes(path), expected);
    QVERIFY(!NoteFile::rewriteRecord(path, 2, r)); // past the end: nothing written
    QCOMPARE(TestEnv::readBytes(path), expected);
}

void TestNoteFile::text_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");
    QTest::newRow("plain") << QStringLiteral("Buy milk\r\nand bread")
                           << QStringLiteral("Buy milk\r\nand bread");
    QTest::newRow("1023 bytes") << QString(1023, QLatin1Char('a'))
                                << QString(1023, QLatin1Char('a'));
    QTest::newRow("1024 bytes") << QString(1024, QLatin1Char('a'))
                                << QString(1023, QLatin1Char('a'));
    // The accented letter takes two bytes, so 1022 + 2 is one over the limit of 1023; it is
    // dropped whole and 1022 bytes stay.
    QTest::newRow("no split inside a character")
        << QString(1022, QLatin1Char('a')) + QStringLiteral("\u00e9")
        << QString(1022, QLatin1Char('a'));
    QTest::newRow("three-byte character fits")
        << QString(1020, QLatin1Char('a')) + QStringLiteral("\u20ac")
        << QString(1020, QLatin1Char('a')) + QStringLiteral("\u20ac");
}

void TestNoteFile::text()
{
    QFETCH(QString, input);
    QFETCH(QString, stored);
    NoteRecord r;
    // Filled with z first, so that the NUL checked below must come from setText and not from a
    // cleared record.
    memset(r.m_text, 'z', sizeof r.m_text);
    r.setText(input);
    QCOMPARE(r.text(), stored);
    QVERIFY(r.textBytes().size() <= 1023);
    QCOMPARE(r.m_text[r.textBytes().size()], '\0');
}

void TestNoteFile::storedBytes_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the text field; 1028 bytes or more: no NUL
    QTest::addColumn<QString>("text");
    const QByteArray a1021(1021, 'a');
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80")
                           << QStringLiteral("caf\u00e9 \u20ac \U0001F600");
    // 0xE9 followed by a space is no valid UTF-8 sequence, and nothing else in the text is a
    // multi-byte character either, so both such bytes read as Latin-1.
    QTest::newRow("whole Latin-1 record")
        << QByteArray("caf\xe9 ol\xe9") << QStringLiteral("caf\u00e9 ol\u00e9");
    // A damaged byte in UTF-8 text costs that one character: it reads as Latin-1.
    QTest::newRow("stray byte at the end")
        << QByteArray("caf\xc3\xa9 ok\xff") << QStringLiteral("caf\u00e9 ok\u00ff");
    QTest::newRow("stray byte between characters")
        << QByteArray("\xc3\xa9\xff\xc3\xa9") << QStringLiteral("\u00e9\u00ff\u00e9");
    QTest::newRow("lead byte without its continuation")
        << QByteArray("\xc3\xa9 \xe2(") << QStringLiteral("\u00e9 \u00e2(");
    // A lax decoder would turn C0 AF into a slash; here each of the two bytes reads as its own
    // Latin-1 character.
    QTest::newRow("overlong slash is no slash")
        << QByteArray("\xc3\xa9\xc0\xaf") << QStringLiteral("\u00e9\u00c0\u00af");
    QTest::newRow("encoded surrogate")
        << QByteArray("\xed\xa0\x80") << QStringLiteral("\u00ed\u00a0\u0080");
    // A character cut off at the end of the text is dropped.
    QTest::newRow("cut three-byte character")
        << QByteArray("caf\xc3\xa9\xe2\x82") << QStringLiteral("caf\u00e9");
    QTest::newRow("cut four-byte character")
        << QByteArray("\xc3\xa9\xf0\x9f\x98") << QStringLiteral("\u00e9");
    // The limit of 1023 leaves two bytes of the three-byte character, at 1021 and 1022, and they
    // are dropped. With 1021 + 3 + 10 = 1034 bytes the field is filled and has no NUL.
    QTest::newRow("record cut at 1023 bytes inside a character")
        << a1021 + "\xe2\x82\xac" + QByteArray(10, 'z') << QString::fromLatin1(a1021);
    // A lone byte is never part of a UTF-8 character, even at the end.
    QTest::newRow("lone lead byte in ASCII text")
        << QByteArray("abc\xc3") << QStringLiteral("abc\u00c3");
}

// Reading a stored text, and saving what was read: nothing readable is lost, and a second
// round changes nothing (no double encoding).
void TestNoteFile::storedBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    NoteRecord r;
    // No more than the 1028 bytes of the field are copied; input of that length or longer leaves
    // it without a terminator.
    memcpy(r.m_text, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), 1028)));
    if (bytes.size() < 1028)
        r.m_text[bytes.size()] = '\0';
    QCOMPARE(r.text(), text);
    // This turns a Latin-1 text into UTF-8: the 8 bytes of the second row become 10. Reading them
    // again must give the same text, not one character for each new byte.
    r.setText(r.text());
    QCOMPARE(r.text(), text);
    QCOMPARE(r.textBytes(), text.toUtf8());
}

void TestNoteFile::damagedRecordsStayUsable()
{
    NoteRecord r;
    memset(r.m_text, 'q', sizeof r.m_text); // no NUL anywhere
    QCOMPARE(r.text(), QString(1023, QLatin1Char('q')));
    // Text written by another program in a single-byte code page is still readable.
    r.m_text[0] = char(0xE9);
    r.m_text[1] = 0;
    QCOMPARE(r.text(), QStringLiteral("\u00e9"));
    // Bad colours are caught on reading: the accessors fall back to 0 for the note and 12 for the
    // font.
    r.m_noteColor = 99;
    r.m_fontColor = -4;
    QCOMPARE(r.noteColor(), 0);
    QCOMPARE(r.fontColor(), 12);
    r.m_noteColor = 15;
    QCOMPARE(r.noteColor(), 15);
}

QTEST_GUILESS_MAIN(TestNoteFile)
#include "tst_notefile.moc"
