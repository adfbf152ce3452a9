// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteRecord.h"
#include "notes/NoteText.h"

#include <QTest>

// What a note keeps of a text: the one rule every way into a note goes through.
class TestNoteEdit : public QObject {
    Q_OBJECT
private slots:
    void fit_data();
    void fit();
};

// The limit counts UTF-8 bytes as stored, where each line break takes two (CR LF). The full rows
// below put it at 1023 bytes: 1022 letters plus one more.
void TestNoteEdit::fit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept"); // as the editor holds it
    QTest::addColumn<bool>("cut");

    const QString a1021(1021, QLatin1Char('a'));
    const QString a1022(1022, QLatin1Char('a'));
    const QChar nul(0);
    QTest::newRow("short") << QStringLiteral("buy milk") << QStringLiteral("buy milk") << false;
    // CR LF, CR, LF and the Unicode line and paragraph separators each become a single \n.
    QTest::newRow("line breaks") << QStringLiteral("a\r\nb\rc\nd\u2028e\u2029f")
                                 << QStringLiteral("a\nb\nc\nd\ne\nf") << false;
    // Dropping NULs does not count as a cut, so the flag stays false.
    QTest::newRow("NUL left out") << QString(QStringLiteral("A") + nul + QStringLiteral("B") + nul)
                                  << QStringLiteral("AB") << false;
    QTest::newRow("no-break space")
        << QStringLiteral("1\u00a0kg") << QStringLiteral("1 kg") << false;
    // Half a surrogate pair has no UTF-8 form, so U+FFFD takes its place.
    QTest::newRow("lone surrogate")
        << QString(QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b"))
        << QStringLiteral("a\ufffdb") << false;
    QTest::newRow("exactly full") << a1022 + QStringLiteral("b") << a1022 + QStringLiteral("b")
                                  << false;
    QTest::newRow("one byte over")
        << a1022 + QStringLiteral("bc") << a1022 + QStringLiteral("b") << true;
    QTest::newRow("two-byte character at the end")
        << a1022 + QStringLiteral("\u00e9") << a1022 << true;
    QTest::newRow("line break takes two bytes") << a1022 + QStringLiteral("\n") << a1022 << true;
    // 1021 + 2 = 1023. CR LF counts as one break, not as two breaks of two bytes.
    QTest::newRow("CR LF fits in the last two")
        << a1021 + QStringLiteral("\r\n") << a1021 + QStringLiteral("\n") << false;
    // The emoji is two QChars but four bytes: 1020 + 4 = 1024 is one too many, while 1019 + 4 in
    // the next row just fits.
    QTest::newRow("surrogate pair stays whole")
        << QString(1020, QLatin1Char('a')) + QStringLiteral("\U0001F600")
        << QString(1020, QLatin1Char('a')) << true;
    QTest::newRow("surrogate pair just fits")
        << QString(1019, QLatin1Char('a')) + QStringLiteral("\U0001F600")
        << QString(1019, QLatin1Char('a')) + QStringLiteral("\U0001F600") << false;
    QTest::newRow("NULs after a full note")
        << a1022 + QStringLiteral("b") + QString(50, nul) << a1022 + QStringLiteral("b") << false;
    const QString unit = QStringLiteral("ab\r\n\u00e9\u20ac"); // 9 bytes stored
    // 113 units make 1017 bytes. The six left hold ab, the line break and the two-byte letter, and
    // the three-byte euro sign no longer fits.
    QTest::newRow("long mixed text")
        << unit.repeated(100000)
        << QStringLiteral("ab\n\u00e9\u20ac").repeated(113) + QStringLiteral("ab\n\u00e9") << true;
}

void TestNoteEdit::fit()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(bool, cut);
    // Starts with the wrong answer, so the test fails if fit leaves the flag unwritten.
    bool wasCut = !cut;
    const QString got = NoteText::fit(text, NoteText::kMaxBytes, &wasCut);
    QCOMPARE(got, kept);
    QCOMPARE(wasCut, cut);
    QVERIFY(NoteText::storedBytes(got) <= NoteText::kMaxBytes);

    // What the note shows is what its record keeps, byte for byte.
    QString stored = got;
    // fit leaves only \n as a line break, so this cannot double an existing CR.
    stored.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    NoteRecord r;
    r.setText(stored);
    QCOMPARE(r.text(), stored);
    // The count that fit works to has to match the bytes the record really holds, or a text could
    // pass the limit and still not fit.
    QCOMPARE(int(r.textBytes().size()), NoteText::storedBytes(got));
}

// Needs no GUI application, since only text and record code runs here.
QTEST_GUILESS_MAIN(TestNoteEdit)
#include "tst_noteedit.moc"
