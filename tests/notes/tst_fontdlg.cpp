// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/FontDialog.h"
#include "notes/Palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstring>

// Lets FontRecord travel through test data columns, for tests that a font dialog edits such a
// record without disturbing what the user left alone. The tests hand a record from makeFont to a
// dialog together with a colour index and a dpi, work the named controls through child, and read
// the result with logFont and colorIndex. bytesOf turns records into raw bytes, so comparisons
// also cover fields that were not edited and bytes after the face name. The dialogs are never
// shown; setting a control's value is enough to update the result.
Q_DECLARE_METATYPE(FontRecord)

class TestFontDlg : public QObject {
    Q_OBJECT
private slots:
    void untouchedFontComesBackByteForByte_data();
    void untouchedFontComesBackByteForByte();
    void sizeGivesCharacterHeight_data();
    void sizeGivesCharacterHeight();
    void stylesAndEffects();
    void colourChoice();
    void longFaceNameIsCutWithoutSplittingACharacter_data();
    void longFaceNameIsCutWithoutSplittingACharacter();
    void invalidSizeCannotBeConfirmed();
};

namespace {

FontRecord makeFont(const char* face, int32_t height, int32_t weight = 400)
{
    FontRecord lf;
    // Clears the whole object, any padding included, because records are later compared as raw
    // memory.
    memset(&lf, 0, sizeof lf);
    lf.height = height;
    lf.weight = weight;
    // strncpy pads a short name with zeros up to the end of the array. A name that fills the array
    // gets no terminating NUL.
    strncpy(lf.faceName, face, sizeof lf.faceName);
    return lf;
}

// Looks a control up by type and object name. A missing one aborts the whole run, so callers use
// the pointer without a null check; the dialog keeps ownership.
template <typename T> T* child(FontDialog& dlg, const char* name)
{
    T* w = dlg.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// The QByteArray constructor copies the memory, so the result outlives a temporary record such as
// the one logFont returns.
QByteArray bytesOf(const FontRecord& lf)
{
    return QByteArray(reinterpret_cast<const char*>(&lf), int(sizeof lf));
}

} // namespace

void TestFontDlg::untouchedFontComesBackByteForByte_data()
{
    QTest::addColumn<FontRecord>("font");
    QTest::newRow("plain") << makeFont("DejaVu Sans", -13);

    // These values differ from what the dialog writes itself: a checked italic box gives 1, not
    // 0xFF, and a checked bold box gives 700, not 600. A dialog that rebuilt the record from its
    // controls would fail this row.
    FontRecord odd = makeFont("DejaVu Serif", -14, 600); // 10.5 pt, semi-bold
    odd.width = 5;
    odd.escapement = 900;
    odd.orientation = 900;
    odd.italic = 0xFF;
    odd.charSet = 0x80;
    odd.outPrecision = 3;
    odd.clipPrecision = 2;
    odd.quality = 1;
    odd.pitchAndFamily = 0x22;
    QTest::newRow("every field set") << odd;

    QTest::newRow("face not installed") << makeFont("No Such Face On This System", -16, 700);
    // Heights computed from a point size are negative, so a needless recalculation would show up
    // here as a changed sign.
    QTest::newRow("positive height") << makeFont("DejaVu Sans", 20);
    QTest::newRow("zero height, empty face") << makeFont("", 0, 0);

    FontRecord full = makeFont("", -13);
    // Whoever reads this name must stop at the end of the array, as no terminator will stop them.
    memset(full.faceName, 'A', sizeof full.faceName); // no NUL at all
    QTest::newRow("face without NUL") << full;

    FontRecord junk = makeFont("DejaVu Sans", -13);
    // The name takes 11 bytes and its NUL sits at offset 11, so text at offset 20 lies beyond the
    // end of the string.
    strcpy(junk.faceName + 20, "trail"); // bytes after the NUL are kept too
    QTest::newRow("bytes after the NUL") << junk;
}

void TestFontDlg::untouchedFontComesBackByteForByte()
{
    QFETCH(FontRecord, font);
    FontDialog dlg(font, Palette::Teal, 96);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Font — Padlark"));
    QCOMPARE(bytesOf(dlg.logFont()), bytesOf(font));
    QCOMPARE(dlg.colorIndex(), int(Palette::Teal));

    // Changing a style and changing it back is no change either.
    auto* bold = child<QCheckBox>(dlg, "bold");
    bold->toggle();
    bold->toggle();
    auto* size = child<QComboBox>(dlg, "size");
    // The text has to be read before 72 replaces it. Setting it again must bring back the original
    // height, even one such as 20 or 0 that the size formula would not yield.
    const QString shown = size->currentText();
    size->setCurrentText(QStringLiteral("72"));
    size->setCurrentText(shown);
    QCOMPARE(bytesOf(dlg.logFont()), bytesOf(font));
}

void TestFontDlg::sizeGivesCharacterHeight_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tenths");
    // The height is minus the size times dpi / 72, rounded to the nearest integer: 10 * 96 / 72 =
    // 13.33 gives -13, 11 pt gives 14.67 and so -15, and 10 pt at 120 dpi gives 16.67 and so -17.
    // The last column is the size in tenths of a point.
    QTest::newRow("10 pt at 96 dpi") << "10" << 96 << -13 << 100;
    QTest::newRow("12 pt at 96 dpi") << "12" << 96 << -16 << 120;
    QTest::newRow("11 pt at 96 dpi") << "11" << 96 << -15 << 110;
    QTest::newRow("10.5 pt at 96 dpi") << "10.5" << 96 << -14 << 105;
    QTest::newRow("10 pt at 120 dpi") << "10" << 120 << -17 << 100;
    QTest::newRow("8 pt at 144 dpi") << "8" << 144 << -16 << 80;
}

void TestFontDlg::sizeGivesCharacterHeight()
{
    QFETCH(QString, size);
    QFETCH(int, dpi);
    QFETCH(int, height);
    QFETCH(int, tenths);
    // No row expects -40, so a height that was left unchanged cannot pass.
    const FontRecord in = makeFont("DejaVu Sans", -40);
    FontDialog dlg(in, Palette::Black, dpi);
    child<QComboBox>(dlg, "size")->setCurrentText(size);
    const FontRecord out = dlg.logFont();
    QCOMPARE(out.height, height);
    QCOMPARE(dlg.pointSizeTenths(), tenths);
    // Only the height moved.
    FontRecord expected = in;
    expected.height = height;
    QCOMPARE(bytesOf(out), bytesOf(expected));
}

void TestFontDlg::stylesAndEffects()
{
    FontRecord in = makeFont("DejaVu Sans", -13, 400);
    // Neither value is touched by the style boxes; both must still be there after the weight and
    // the effects have been rewritten.
    in.charSet = 0xEE;
    in.quality = 4;
    FontDialog dlg(in, Palette::Black, 96);
    auto* sample = child<QLabel>(dlg, "sample");
    QVERIFY(!sample->font().bold());

    child<QCheckBox>(dlg, "bold")->setChecked(true);
    child<QCheckBox>(dlg, "italic")->setChecked(true);
    child<QCheckBox>(dlg, "underline")->setChecked(true);
    child<QCheckBox>(dlg, "strikeout")->setChecked(true);
    FontRecord out = dlg.logFont();
    QCOMPARE(out.weight, 700);
    QCOMPARE(out.italic, uint8_t(1));
    QCOMPARE(out.underline, uint8_t(1));
    QCOMPARE(out.strikeOut, uint8_t(1));
    QCOMPARE(out.charSet, uint8_t(0xEE));
    QCOMPARE(out.quality, uint8_t(4));
    // A style change alone must not recalculate the height.
    QCOMPARE(out.height, -13);
    // The sample follows.
    QVERIFY(sample->font().bold());
    QVERIFY(sample->font().italic());
    QVERIFY(sample->font().underline());
    QVERIFY(sample->font().strikeOut());

    // A bold font made regular gets 400, whatever weight it had.
    FontDialog heavy(makeFont("DejaVu Sans", -13, 800), Palette::Black, 96);
    // 800 counts as bold too, not just the 700 that the dialog writes.
    QVERIFY(child<QCheckBox>(heavy, "bold")->isChecked());
    child<QCheckBox>(heavy, "bold")->setChecked(false);
    QCOMPARE(heavy.logFont().weight, 400);
    QVERIFY(!child<QLabel>(heavy, "sample")->font().bold());
}

void TestFontDlg::colourChoice()
{
    FontDialog dlg(makeFont("DejaVu Sans", -13), Palette::Black, 96);
    auto* color = child<QComboBox>(dlg, "color");
    QCOMPARE(color->count(), 16);
    QCOMPARE(color->currentText(), QStringLiteral("Black"));
    // The rows of the list follow the palette order, so a palette index serves directly as the
    // combo box index.
    color->setCurrentIndex(Palette::Maroon);
    QCOMPARE(dlg.colorIndex(), int(Palette::Maroon));
    QCOMPARE(child<QLabel>(dlg, "sample")->palette().color(QPalette::WindowText),
             Palette::color(Palette::Maroon));
    color->setCurrentIndex(Palette::Yellow);
    QCOMPARE(dlg.colorIndex(), int(Palette::Yellow));

    // A damaged stored colour shows no choice and comes back as it was unless one is made.
    FontDialog damaged(makeFont("DejaVu Sans", -13), 99, 96);
    QCOMPARE(child<QComboBox>(damaged, "color")->currentIndex(), -1);
    // The combo box holds -1 here, so the 99 has to be kept apart from it until a choice is made.
    QCOMPARE(damaged.colorIndex(), 99);
    child<QComboBox>(damaged, "color")->setCurrentIndex(Palette::White);
    QCOMPARE(damaged.colorIndex(), int(Palette::White));
}

void TestFontDlg::longFaceNameIsCutWithoutSplittingACharacter_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray ascii40 = QByteArray(40, 'x');
    // At most 31 bytes of the name are stored, which leaves room for a terminating NUL.
    QTest::newRow("ASCII") << QString::fromLatin1(ascii40) << ascii40.left(31);
    // 30 ASCII bytes and then a two-byte character: byte 31 would split it.
    const QString split = QString(30, QLatin1Char('a')) + QStringLiteral("\u00e9bc");
    // 30 + 2 bytes would make 32. The name ends there: the b that follows is not pulled forward
    // into the free byte.
    QTest::newRow("two-byte character at the cut") << split << QByteArray(30, 'a');
    // Three-byte characters: 10 of them fill 30 bytes, the 11th would need 33.
    const QString cjk = QString(12, QChar(0x6587));
    QTest::newRow("three-byte characters") << cjk << QString(10, QChar(0x6587)).toUtf8();
    // The boundary case: a name that just fits loses nothing.
    QTest::newRow("exactly 31 bytes") << QString(31, QLatin1Char('z')) << QByteArray(31, 'z');
}

void TestFontDlg::longFaceNameIsCutWithoutSplittingACharacter()
{
    QFETCH(QString, face);
    QFETCH(QByteArray, stored);
    FontRecord in = makeFont("DejaVu Sans", -13);
    // DejaVu Sans and its NUL fill offsets 0 to 11, so this fills offsets 12 to 31. An untouched
    // name keeps such bytes, but an edited one must clear them.
    memset(in.faceName + 12, 'Q', 20); // old bytes past the old name must not survive
    FontDialog dlg(in, Palette::Black, 96);
    child<QFontComboBox>(dlg, "face")->setEditText(face);
    const FontRecord out = dlg.logFont();
    QCOMPARE(QByteArray(out.faceName, int(out.faceNameLength())), stored);
    // Starts right after the stored name, so the terminator is checked along with the rest of the
    // array.
    for (size_t i = size_t(stored.size()); i < sizeof out.faceName; ++i)
        QCOMPARE(out.faceName[i], '\0');
    QCOMPARE(out.height, -13);
}

void TestFontDlg::invalidSizeCannotBeConfirmed()
{
    FontDialog dlg(makeFont("DejaVu Sans", -13), Palette::Black, 96);
    auto* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* size = child<QComboBox>(dlg, "size");
    QVERIFY(ok->isEnabled());
    // Empty, zero, negative and far too large: each must disable OK, and logFont must go on giving
    // the last valid height.
    for (const char* bad : {"", "0", "-4", "1e9"}) {
        size->setCurrentText(QString::fromLatin1(bad));
        QVERIFY2(!ok->isEnabled(), bad);
        QCOMPARE(dlg.logFont().height, -13);
    }
    size->setCurrentText(QStringLiteral("14"));
    QVERIFY(ok->isEnabled());
    // 14 * 96 / 72 = 18.67 gives -19, so the dialog recovers once the text is valid again.
    QCOMPARE(dlg.logFont().height, -19);
}

QTEST_MAIN(TestFontDlg)
#include "tst_fontdlg.moc"
