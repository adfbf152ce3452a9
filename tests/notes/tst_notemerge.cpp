// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteMerge.h"

#include <QTest>

namespace {

// A side written as a line of words: each word a note's text, "x=y" a note x whose text
// became y (same place as x, so on the desktop it counts as the same note changed).
QVector<NoteRecord> side(const QString& words)
{
    QVector<NoteRecord> out;
    for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        NoteRecord r;
        r.setText(w);
        r.m_posX = 100;
        r.m_posY = 200;
        out.append(r);
    }
    return out;
}

QString texts(const QVector<NoteRecord>& recs)
{
    QStringList out;
    for (const NoteRecord& r : recs)
        out << r.text();
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestNoteMerge : public QObject {
    Q_OBJECT
private slots:
    void mergesByRecord_data();
    void mergesByRecord();
    void placeOnABoardIsNotAChange();
    void tellsWhereMineWent();
    void largeFilesWithScatteredChanges();
};

void TestNoteMerge::mergesByRecord_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<int>("keptTwice");

    QTest::newRow("nothing changed") << "a b c" << "a b c" << "a b c" << "a b c" << 0;
    QTest::newRow("only theirs added") << "a b" << "a b" << "a b t" << "a b t" << 0;
    QTest::newRow("only mine added") << "a b" << "a b m" << "a b" << "a b m" << 0;
    QTest::newRow("both added") << "a b" << "a b m" << "a b t" << "a b m t" << 0;
    QTest::newRow("same note added on both") << "a" << "a n" << "a n" << "a n" << 0;
    QTest::newRow("removed there, unchanged here") << "a b c" << "a b c" << "a c" << "a c" << 0;
    QTest::newRow("removed here, unchanged there") << "a b c" << "a c" << "a b c" << "a c" << 0;
    QTest::newRow("removed on both") << "a b c" << "a c" << "a c" << "a c" << 0;
    QTest::newRow("changed there") << "a b c" << "a b c" << "a B c" << "a B c" << 0;
    QTest::newRow("changed here") << "a b c" << "a B c" << "a b c" << "a B c" << 0;
    QTest::newRow("same change on both") << "a b c" << "a B c" << "a B c" << "a B c" << 0;
    QTest::newRow("changed on both: kept twice") << "a b c" << "a B1 c" << "a B2 c"
                                                 << "a B1 B2 c" << 1;
    QTest::newRow("changed there, removed here") << "a b c" << "a c" << "a B c" << "a B c" << 0;
    QTest::newRow("changed here, removed there") << "a b c" << "a B c" << "a c" << "a B c" << 0;
    QTest::newRow("removal here, addition there") << "a b c" << "a c" << "a b c t"
                                                  << "a c t" << 0;
    QTest::newRow("first note changed on both") << "a b" << "A1 b" << "A2 b" << "A1 A2 b" << 1;
    QTest::newRow("empty base: union") << "" << "a b" << "b c" << "a b c" << 0;
    QTest::newRow("empty base, both empty") << "" << "" << "" << "" << 0;
    QTest::newRow("theirs emptied the file") << "a b" << "a b" << "" << "" << 0;
    QTest::newRow("theirs emptied, mine typed") << "a b" << "a B" << "" << "B" << 0;
    QTest::newRow("repeated notes matched by order") << "x x x" << "x x x y" << "x x"
                                                     << "x x y" << 0;
    QTest::newRow("moved to the end there") << "a b c" << "a b c m" << "a c b"
                                            << "a c m b" << 0;
}

void TestNoteMerge::mergesByRecord()
{
    QFETCH(QString, base);
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(QString, merged);
    QFETCH(int, keptTwice);
    for (bool board : {false, true}) {
        const NoteMerge::Outcome o = NoteMerge::merge(side(base), side(mine), side(theirs), board);
        QCOMPARE(texts(o.records), merged);
        QCOMPARE(o.keptTwice, keptTwice);
        QCOMPARE(o.fromMine.size(), o.records.size());
        QCOMPARE(o.equalsTheirs, merged == texts(side(theirs)));
    }
}

void TestNoteMerge::placeOnABoardIsNotAChange()
{
    // On a board the place follows the index: after a removal every later note moves, which
    // must not read as every note changed.
    const QVector<NoteRecord> base = side("a b c d");
    const QVector<NoteRecord> mine = side("a b c D");
    QVector<NoteRecord> theirs = side("a c d");
    for (int k = 0; k < theirs.size(); ++k)
        theirs[k].m_posX = 25 + 155 * (k % 3);
    const NoteMerge::Outcome board = NoteMerge::merge(base, mine, theirs, true);
    QCOMPARE(texts(board.records), QStringLiteral("a c D"));
    QCOMPARE(board.keptTwice, 0);

    // On the desktop the place is the user's: moved there and typed in here is kept twice.
    QVector<NoteRecord> moved = side("a b");
    moved[1].m_posX = 300;
    const NoteMerge::Outcome desktop = NoteMerge::merge(side("a b"), side("a B"), moved, false);
    QCOMPARE(texts(desktop.records), QStringLiteral("a B b"));
    QCOMPARE(desktop.records[2].m_posX, 300);
    QCOMPARE(desktop.keptTwice, 1);
}

void TestNoteMerge::tellsWhereMineWent()
{
    const NoteMerge::Outcome o =
        NoteMerge::merge(side("a b c d"), side("a b C d m"), side("t a c D"), false);
    QCOMPARE(texts(o.records), QStringLiteral("t a C D m"));
    // t is new to mine; a, C, D and m continue mine's records 0, 2, 3 and 4; b went.
    QCOMPARE(o.fromMine, (QVector<int>{-1, 0, 2, 3, 4}));
    QCOMPARE(o.removed, 1);
    QCOMPARE(o.fromTheirs, 2);
}

void TestNoteMerge::largeFilesWithScatteredChanges()
{
    // 3,000 notes, a hundred changes on each side in different places, and notes added at the
    // end of both: every change arrives once and no unchanged note is doubled.
    QStringList base;
    for (int i = 0; i < 3000; ++i)
        base << QStringLiteral("n%1").arg(i);
    QStringList mine = base;
    QStringList theirs = base;
    QStringList expected = base;
    for (int i = 0; i < 100; ++i) {
        mine[i * 30] = expected[i * 30] = QStringLiteral("m%1").arg(i);
        theirs[i * 30 + 15] = expected[i * 30 + 15] = QStringLiteral("t%1").arg(i);
    }
    theirs.removeAt(1501);
    expected.removeAt(1501);
    mine << QStringLiteral("newM");
    theirs << QStringLiteral("newT");
    expected << QStringLiteral("newM") << QStringLiteral("newT");
    const NoteMerge::Outcome o = NoteMerge::merge(side(base.join(' ')), side(mine.join(' ')),
                                                  side(theirs.join(' ')), true);
    QCOMPARE(texts(o.records), expected.join(' '));
    QCOMPARE(o.keptTwice, 0);
    QCOMPARE(o.removed, 1);
}

QTEST_GUILESS_MAIN(TestNoteMerge)
#include "tst_notemerge.moc"
