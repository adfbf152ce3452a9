// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "settings/Keys.h"

#include <QSet>

// Checks the sixteen note colours: their values, the lookups from a value back to an index, the
// random choice and the choice made from settings. Qt Test calls each _data slot first, then runs
// the slot of the same name once per row. generatorSequence pins the raw numbers from which the
// fixed colours expected by the random tests are worked out, so a change to the generator or to
// the draws per colour breaks several tests together.
class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void table_data();
    void table();
    void reverseLookupOutsidePalette_data();
    void reverseLookupOutsidePalette();
    void generatorSequence();
    void randomColor_data();
    void randomColor();
    void randomColorNeverTheFontColor_data();
    void randomColorNeverTheFontColor();
    void newNoteColorFollowsSettings();
};

void TestPalette::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<uint>("colorRef");
    QTest::addColumn<bool>("light");
    // colorRef holds the bytes in reverse order, blue highest and red lowest: Blue is 0x0000FF as
    // rgb and 0x00FF0000 as colorRef. The random tests rely on the split into seven light and nine
    // dark colours.
    QTest::newRow("0") << 0 << "Yellow" << 0xFFFF00u << 0x0000FFFFu << true;
    QTest::newRow("1") << 1 << "Olive" << 0x808000u << 0x00008080u << false;
    QTest::newRow("2") << 2 << "Red" << 0xFF0000u << 0x000000FFu << true;
    QTest::newRow("3") << 3 << "Maroon" << 0x800000u << 0x00000080u << false;
    QTest::newRow("4") << 4 << "Fuchsia" << 0xFF00FFu << 0x00FF00FFu << true;
    QTest::newRow("5") << 5 << "Purple" << 0x800080u << 0x00800080u << false;
    QTest::newRow("6") << 6 << "Blue" << 0x0000FFu << 0x00FF0000u << false;
    QTest::newRow("7") << 7 << "Navy" << 0x000080u << 0x00800000u << false;
    QTest::newRow("8") << 8 << "Aqua" << 0x00FFFFu << 0x00FFFF00u << true;
    QTest::newRow("9") << 9 << "Teal" << 0x008080u << 0x00808000u << false;
    QTest::newRow("10") << 10 << "Lime" << 0x00FF00u << 0x0000FF00u << true;
    QTest::newRow("11") << 11 << "Green" << 0x008000u << 0x00008000u << false;
    QTest::newRow("12") << 12 << "Black" << 0x000000u << 0x00000000u << false;
    QTest::newRow("13") << 13 << "Silver" << 0xC0C0C0u << 0x00C0C0C0u << true;
    QTest::newRow("14") << 14 << "Gray" << 0x808080u << 0x00808080u << false;
    QTest::newRow("15") << 15 << "White" << 0xFFFFFFu << 0x00FFFFFFu << true;
}

void TestPalette::table()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(uint, rgb);
    QFETCH(uint, colorRef);
    QFETCH(bool, light);
    QCOMPARE(Palette::name(index), name);
    QCOMPARE(Palette::rgb(index), rgb);
    QCOMPARE(Palette::colorRef(index), colorRef);
    // This QColor constructor ignores the alpha byte, which is zero here, and gives an opaque
    // colour, so Palette::color() has to be opaque too.
    QCOMPARE(Palette::color(index), QColor(QRgb(rgb)));
    QCOMPARE(Palette::isLight(index), light);
    QCOMPARE(Palette::isDark(index), !light);
    QCOMPARE(Palette::captionColor(index), light ? int(Palette::Black) : int(Palette::Yellow));
    QCOMPARE(Palette::indexOfColorRef(colorRef), index);
    QCOMPARE(Palette::indexOfRgb(rgb), index);
    QCOMPARE(Palette::indexOf(QColor(QRgb(rgb))), index);
}

void TestPalette::reverseLookupOutsidePalette_data()
{
    QTest::addColumn<uint>("colorRef");
    // Matching is exact: one step off in the lowest byte is enough to miss Silver.
    QTest::newRow("near Silver") << 0x00C0C0C1u;
    QTest::newRow("dark gray 3F") << 0x003F3F3Fu;
    // The top byte counts too; if the lookup masked it off, this value would come back as 12.
    QTest::newRow("flag byte on Black") << 0x01000000u;
    QTest::newRow("all ones") << 0xFFFFFFFFu;
}

void TestPalette::reverseLookupOutsidePalette()
{
    QFETCH(uint, colorRef);
    QCOMPARE(Palette::indexOfColorRef(colorRef), -1);
    QCOMPARE(Palette::name(-1), QString());
    QCOMPARE(Palette::name(16), QString());
}

void TestPalette::generatorSequence()
{
    const QList<int> expected = {38, 7719, 21238, 2437, 8855, 11797, 8365, 32285};
    // A generator made without a seed behaves as if seeded with 0; the tests below depend on that.
    RandomGenerator local;
    QList<int> got;
    for (int i = 0; i < expected.size(); ++i)
        got << local.next();
    QCOMPARE(got, expected);

    // The shared generator runs the same sequence once seeded, and seeding restarts it.
    RandomGenerator::instance().seed(0);
    QCOMPARE(RandomGenerator::instance().next(), 38);
    QCOMPARE(RandomGenerator::instance().next(), 7719);
    RandomGenerator::instance().seed(0);
    QCOMPARE(RandomGenerator::instance().next(), 38);
}

// Expected colours worked out by hand from the generator's sequence.
void TestPalette::randomColor_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("fontColor");
    // Each colour takes two draws: parity picks the group, then modulo 7 or 9 picks a slot in
    // palette order. If that slot holds the font colour, it gets the colour one index lower and
    // the slot is drawn once more. Silver text from seed 0: 38 is even, 7719 % 7 = 5 is Silver,
    // 21238 % 7 = 0 gives Yellow; next, 2437 is odd and 8855 % 9 = 8 gives Gray.
    QTest::addColumn<QList<int>>("colors");
    // 38 even: light, 7719 % 7 = 5: Silver; 21238, 2437 % 7 = 1: Red; 8855 odd: dark,
    // 11797 % 9 = 7: Black = font colour -> Green in that slot, 8365 % 9 = 4: Navy.
    QTest::newRow("seed 0, black text") << 0u << 12 << QList<int>{13, 2, 7, 3, 2};
    // Silver is the font colour: its slot becomes Black, the redraw lands on Yellow.
    QTest::newRow("seed 0, silver text") << 0u << 13 << QList<int>{0, 14, 7};
    // White slot drawn twice: it became Gray.
    QTest::newRow("white text, redraw hits the slot") << 114u << 15 << QList<int>{14};
    QTest::newRow("white text, redraw elsewhere") << 16u << 15 << QList<int>{2};
    // Yellow slot drawn twice: below Yellow there is nothing, so it became White.
    QTest::newRow("yellow text, redraw hits the slot") << 262u << 0 << QList<int>{15};
    QTest::newRow("yellow text, redraw elsewhere") << 3u << 0 << QList<int>{13};
}

void TestPalette::randomColor()
{
    QFETCH(unsigned, seed);
    QFETCH(int, fontColor);
    QFETCH(QList<int>, colors);
    // One generator serves the whole row, so the second colour starts where the draws for the
    // first stopped.
    RandomGenerator gen(seed);
    QList<int> got;
    for (int i = 0; i < colors.size(); ++i)
        got << Palette::randomNoteColor(gen, fontColor);
    QCOMPARE(got, colors);
}

void TestPalette::randomColorNeverTheFontColor_data()
{
    QTest::addColumn<int>("fontColor");
    for (int c = 0; c < Palette::kCount; ++c)
        QTest::newRow(qPrintable(Palette::name(c))) << c;
}

void TestPalette::randomColorNeverTheFontColor()
{
    QFETCH(int, fontColor);
    // The fixed default seed makes the 20000 draws repeatable, so a failure comes back at the same
    // i.
    RandomGenerator gen;
    QSet<int> seen;
    for (int i = 0; i < 20000; ++i) {
        const int c = Palette::randomNoteColor(gen, fontColor);
        QVERIFY2(Palette::isValid(c), qPrintable(QString::number(c)));
        QVERIFY(c != fontColor);
        seen.insert(c);
    }
    // Every other colour still comes up.
    QCOMPARE(seen.size(), Palette::kCount - 1);
}

void TestPalette::newNoteColorFollowsSettings()
{
    TestEnv env;
    RandomGenerator gen;
    // A fixed colour must draw nothing from gen: the 13 expected further down is the first colour
    // of seed 0.
    QCOMPARE(Palette::newNoteColor(gen), 0); // no settings: Yellow
    Settings::writeInt("Notes", QStringLiteral("Default Note Color"), 9);
    QCOMPARE(Palette::newNoteColor(gen), 9);
    // 99 lies outside 0 to 15 and falls back to Yellow; it is not clamped to the last index.
    Settings::writeInt("Notes", QStringLiteral("Default Note Color"), 99);
    QCOMPARE(Palette::newNoteColor(gen), 0);

    // Random colours read the font colour at the moment of use: with Silver text the first
    // draw from seed 0 cannot be Silver.
    Settings::writeInt("Notes", QStringLiteral("Random Note Color"), 1);
    QCOMPARE(Palette::newNoteColor(gen), 13);
    Settings::writeInt("Font", QStringLiteral("Default Font Color"), 13);
    // Back to the start of the sequence, so that 7719 hits the Silver slot again, now with Silver
    // as the font colour.
    gen.seed(0);
    QCOMPARE(Palette::newNoteColor(gen), 0);
}

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
