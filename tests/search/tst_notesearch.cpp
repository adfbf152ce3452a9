// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "search/NoteSearch.h"

namespace {

// The x position serves as a mark by which a test can tell one record from another after a search.
NoteRecord note(const QString& text, int x = 0)
{
    NoteRecord r;
    r.m_posX = x;
    r.setText(text);
    return r;
}

// Marks the notes with x positions 1, 11, 21 and so on, by their place in the file. A match can
// thus be traced to its record: the fourth note has 10 * 3 + 1 = 31.
void writeNotes(const QString& path, const QStringList& texts)
{
    QVector<NoteRecord> recs;
    for (int i = 0; i < texts.size(); ++i)
        recs.append(note(texts[i], 10 * i + 1));
    QVERIFY(NoteFile::save(path, recs));
}

using Hit = QPair<int, int>; // location, 1-based index

// Reduces the matches to location and index, so that a whole result, order included, is compared
// in one step.
QList<Hit> hits(const QVector<NoteMatch>& matches)
{
    QList<Hit> out;
    for (const NoteMatch& m : matches)
        out.append({m.location, m.index});
    return out;
}

} // namespace

// Tests the search itself, without windows: which files are read and in what order, how text is
// compared, and how a match is worded for the list. A test that needs files creates its own
// TestEnv first, because the paths and settings used after it belong to that environment.
class TestNoteSearch : public QObject {
    Q_OBJECT
private slots:
    void orderAndLocations();
    void matching_data();
    void matching();
    void listText_data();
    void listText();
    void locationNames();
    void damagedAndMissingFiles();
};

// Covers a memoboard without a match, one with several, one whose file does not exist, and a file
// numbered beyond the three memoboards. The trash is written before the desktop, yet its match
// comes last: the order is set by the search, not by when the files were made.
void TestNoteSearch::orderAndLocations()
{
    TestEnv env;
    updateMemoboard(1, QStringLiteral("General"), 0);
    addMemoboard(QStringLiteral("Work"), 1);
    addMemoboard(QStringLiteral("Empty"), 2); // no file
    writeNotes(NoteFile::memoboardPath(1), {QStringLiteral("nothing here")});
    writeNotes(NoteFile::memoboardPath(2),
               {QStringLiteral("ABC one"), QStringLiteral("skip"), QStringLiteral("xxabcxx"),
                QStringLiteral("first line\r\nsecond aBc")});
    // Beyond the count: a stale file is not searched.
    writeNotes(NoteFile::memoboardPath(4), {QStringLiteral("abc stale")});
    writeNotes(env.file(QStringLiteral("trash.mbd")), {QStringLiteral("abc in the trash")});
    writeNotes(env.file(QStringLiteral("desktop.mbd")),
               {QStringLiteral("zzz"), QStringLiteral("desk Abc")});

    const QVector<NoteMatch> m = NoteSearch::findNotes(QStringLiteral("abc"));
    // The index counts every note of the file, so "skip" leaves a gap between {2, 1} and {2, 3}.
    QCOMPARE(hits(m), (QList<Hit>{{2, 1}, {2, 3}, {2, 4}, {0, 2}, {1000, 1}}));
    QCOMPARE(m[2].listText, QStringLiteral("first line  second aBc"));
    QCOMPARE(m[3].listText, QStringLiteral("desk Abc"));
    // The record comes along untouched, for the preview.
    QCOMPARE(m[2].record.text(), QStringLiteral("first line\r\nsecond aBc"));
    QCOMPARE(m[2].record.m_posX, 31);
    QCOMPARE(m[4].record.m_posX, 1);

    QVERIFY(NoteSearch::findNotes(QStringLiteral("no such text")).isEmpty());
    // Every text contains the empty string, so without a special case an empty query would list
    // all notes.
    QVERIFY(NoteSearch::findNotes(QString()).isEmpty());
}

// The note is given as raw bytes, not as a QString, so that rows can hold text that is not valid
// UTF-8. The rows fix one rule: A to Z match in either case, and other characters must be the
// same.
void TestNoteSearch::matching_data()
{
    QTest::addColumn<QByteArray>("stored"); // the record's bytes
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::newRow("lower finds mixed") << QByteArray("Call ABC today") << "abc" << true;
    QTest::newRow("inside a word") << QByteArray("xAbCx") << "aBc" << true;
    QTest::newRow("upper query") << QByteArray("abc") << "ABC" << true;
    QTest::newRow("not there") << QByteArray("ab c") << "abc" << false;
    QTest::newRow("query longer than note") << QByteArray("ab") << "abc" << false;
    QTest::newRow("same accent") << QByteArray("caf\xc3\xa9 noir")
                                 << QString::fromUtf8("CAF\xc3\xa9") << true;
    // The two differ only in the last letter, small against capital e with acute. Just the ASCII
    // letters are folded, so this is no match, whereas the row above, with the same accented
    // letter on both sides, is one.
    QTest::newRow("accent case differs")
        << QByteArray("caf\xc3\xa9") << QString::fromUtf8("CAF\xc3\x89") << false;
    QTest::newRow("accent vs plain")
        << QByteArray("cafe") << QString::fromUtf8("caf\xc3\xa9") << false;
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it. The same goes for the "e" in the next row.
    QTest::newRow("capital umlaut exact") << QByteArray("\xc3\x9c"
                                                        "ber")
                                          << QString::fromUtf8("\xc3\x9c"
                                                               "BER")
                                          << true;
    QTest::newRow("sharp s no folding") << QByteArray("Stra\xc3\x9f"
                                                      "e")
                                        << "STRASSE" << false;
    // A lone 0xe9 byte is not valid UTF-8, so the text is read as Latin-1, where it is the same
    // accented letter as in the query.
    QTest::newRow("older Latin-1 text")
        << QByteArray("caf\xe9") << QString::fromUtf8("caf\xc3\xa9") << true;
    QTest::newRow("Latin-1 text, ASCII query") << QByteArray("caf\xe9 au lait") << "AU" << true;
    QTest::newRow("punctuation literal") << QByteArray("a[b]c") << "[B]" << true;
    QTest::newRow("across a line break") << QByteArray("ab\r\ncd") << "b\r\nc" << true;
    // 1019 + 4 = 1023 bytes, with the match ending on the last one. Losing even a single byte of a
    // full note would break it.
    QTest::newRow("last of 1023 bytes") << QByteArray(1019, 'x') + "abcd"
                                        << "abcd" << true;
}

// Builds the record by hand, because setText() takes a QString and could not store the damaged or
// Latin-1 bytes. It is saved as the second note, behind one that matches none of the queries, so a
// hit has to be exactly {0, 2}.
void TestNoteSearch::matching()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, query);
    QFETCH(bool, found);
    TestEnv env;
    NoteRecord r;
    memset(r.m_text, 'q', sizeof r.m_text); // a damaged record: text without its NUL
    memcpy(r.m_text, stored.constData(), size_t(stored.size()));
    if (stored.size() < NoteRecord::kMaxTextBytes)
        r.m_text[stored.size()] = '\0';
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {note(QStringLiteral("other")), r}));
    const QVector<NoteMatch> m = NoteSearch::findNotes(query);
    const QList<Hit> expected = found ? QList<Hit>{{0, 2}} : QList<Hit>{};
    QCOMPARE(hits(m), expected);
}

// Every character keeps its column or becomes a space, with one oddity: a tab turns into a space
// and the character after it does too, so that character is lost from the row. At the end of the
// text there is nothing to take, and the tab gives one space.
void TestNoteSearch::listText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "plain"
                           << "plain";
    QTest::newRow("line break") << "one\r\ntwo"
                                << "one  two";
    QTest::newRow("tab takes the next character") << "a\tbc"
                                                  << "a  c";
    QTest::newRow("two line breaks") << "\r\n\r\nx"
                                     << "    x";
    QTest::newRow("trailing CR") << "abc\r"
                                 << "abc ";
    QTest::newRow("trailing CR LF") << "abc\r\n"
                                    << "abc  ";
    QTest::newRow("trailing tab") << "abc\t"
                                  << "abc ";
    // Two carriage returns and a line feed give three spaces, one for each character.
    QTest::newRow("CR CR LF") << "a\r\r\nb"
                              << "a   b";
    QTest::newRow("bare LF") << "a\nb"
                             << "a b";
    QTest::newRow("accent after tab is one character")
        << QString::fromUtf8("a\t\xc3\xa9z") << "a  z";
    // The emoji takes two QChar units but has to count as one character. If only its first half
    // were replaced, the other half would be left in the row as a broken character.
    QTest::newRow("emoji after tab is one character")
        << QString::fromUtf8("a\t\xf0\x9f\x98\x80z") << "a  z";
}

void TestNoteSearch::listText()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(NoteSearch::listText(text), line);
}

// The desktop and the trash have fixed names, while a memoboard's name comes from the registry and
// appears with at most 60 characters: the 70 given here come back as 60.
void TestNoteSearch::locationNames()
{
    TestEnv env;
    updateMemoboard(1, QStringLiteral("General"), 0);
    addMemoboard(QString(70, QLatin1Char('w')), 1);
    QCOMPARE(NoteSearch::locationName(0), QStringLiteral("Desktop"));
    QCOMPARE(NoteSearch::locationName(1000), QStringLiteral("Padlark Trash"));
    QCOMPARE(NoteSearch::locationName(1), QStringLiteral("General"));
    QCOMPARE(NoteSearch::locationName(2), QString(60, QLatin1Char('w')));
}

// One bad file must not end the search: the locations after it still have to give their matches.
void TestNoteSearch::damagedAndMissingFiles()
{
    TestEnv env;
    // Sets the count directly, so that three memoboards are searched though none of them has a
    // file yet.
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 3);
    QVERIFY(NoteSearch::findNotes(QStringLiteral("abc")).isEmpty()); // no files at all

    // A partial record at the end is no note; an unreadable file is skipped.
    writeNotes(NoteFile::memoboardPath(3), {QStringLiteral("abc 1"), QStringLiteral("abc 2")});
    QFile f(NoteFile::memoboardPath(3));
    QVERIFY(f.open(QIODevice::Append));
    // 600 bytes are less than one record, whose text alone can hold 1023. Read as a note they
    // would add a third entry for memoboard 3.
    f.write(QByteArray(600, 'a'));
    f.close();
    QDir().mkpath(NoteFile::memoboardPath(1)); // a folder where a file should be
    writeNotes(env.file(QStringLiteral("trash.mbd")), {QStringLiteral("ABC")});
    QCOMPARE(hits(NoteSearch::findNotes(QStringLiteral("abc"))),
             (QList<Hit>{{3, 1}, {3, 2}, {1000, 1}}));
}

// No widgets are used, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestNoteSearch)
#include "tst_notesearch.moc"
