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

Q_DECLARE_METATYPE(LOGFONTA)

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

LOGFONTA makeFont(const char* face, int32_t height, int32_t weight = 400)
{
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = height;
    lf.lfWeight = weight;
    strncpy(lf.lfFaceName, face, sizeof lf.lfFaceName);
    return lf;
}

template <typename T> T* child(FontDialog& dlg, const char* name)
{
    T* w = dlg.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QByteArray bytesOf(const LOGFONTA& lf)
{
    return QByteArray(reinterpret_cast<const char*>(&lf), int(sizeof lf));
}

} // namespace

void TestFontDlg::untouchedFontComesBackByteForByte_data()
{
    QTest::addColumn<LOGFONTA>("font");
    QTest::newRow("plain") << makeFont("DejaVu Sans", -13);

    LOGFONTA odd = makeFont("DejaVu Serif", -14, 600); // 10.5 pt, semi-bold
    odd.lfWidth = 5;
    odd.lfEscapement = 900;
    odd.lfOrientation = 900;
    odd.lfItalic = 0xFF;
    odd.lfCharSet = 0x80;
    odd.lfOutPrecision = 3;
    odd.lfClipPrecision = 2;
    odd.lfQuality = 1;
    odd.lfPitchAndFamily = 0x22;
    QTest::newRow("every field set") << odd;

    QTest::newRow("face not installed") << makeFont("No Such Face On This System", -16, 700);
    QTest::newRow("positive height") << makeFont("DejaVu Sans", 20);
    QTest::newRow("zero height, empty face") << makeFont("", 0, 0);

    LOGFONTA full = makeFont("", -13);
    memset(full.lfFaceName, 'A', sizeof full.lfFaceName); // no NUL at all
    QTest::newRow("face without NUL") << full;

    LOGFONTA junk = makeFont("DejaVu Sans", -13);
    strcpy(junk.lfFaceName + 20, "trail"); // bytes after the NUL are kept too
    QTest::newRow("bytes after the NUL") << junk;
}

void TestFontDlg::untouchedFontComesBackByteForByte()
{
    QFETCH(LOGFONTA, font);
    FontDialog dlg(font, Palette::Teal, 96);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Font — Padlark"));
    QCOMPARE(bytesOf(dlg.logFont()), bytesOf(font));
    QCOMPARE(dlg.colorIndex(), int(Palette::Teal));

    // Changing a style and changing it back is no change either.
    auto* bold = child<QCheckBox>(dlg, "bold");
    bold->toggle();
    bold->toggle();
    auto* size = child<QComboBox>(dlg, "size");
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
    const LOGFONTA in = makeFont("DejaVu Sans", -40);
    FontDialog dlg(in, Palette::Black, dpi);
    child<QComboBox>(dlg, "size")->setCurrentText(size);
    const LOGFONTA out = dlg.logFont();
    QCOMPARE(out.lfHeight, height);
    QCOMPARE(dlg.pointSizeTenths(), tenths);
    // Only the height moved.
    LOGFONTA expected = in;
    expected.lfHeight = height;
    QCOMPARE(bytesOf(out), bytesOf(expected));
}

void TestFontDlg::stylesAndEffects()
{
    LOGFONTA in = makeFont("DejaVu Sans", -13, 400);
    in.lfCharSet = 0xEE;
    in.lfQuality = 4;
    FontDialog dlg(in, Palette::Black, 96);
    auto* sample = child<QLabel>(dlg, "sample");
    QVERIFY(!sample->font().bold());

    child<QCheckBox>(dlg, "bold")->setChecked(true);
    child<QCheckBox>(dlg, "italic")->setChecked(true);
    child<QCheckBox>(dlg, "underline")->setChecked(true);
    child<QCheckBox>(dlg, "strikeout")->setChecked(true);
    LOGFONTA out = dlg.logFont();
    QCOMPARE(out.lfWeight, 700);
    QCOMPARE(out.lfItalic, uint8_t(1));
    QCOMPARE(out.lfUnderline, uint8_t(1));
    QCOMPARE(out.lfStrikeOut, uint8_t(1));
    QCOMPARE(out.lfCharSet, uint8_t(0xEE));
    QCOMPARE(out.lfQuality, uint8_t(4));
    QCOMPARE(out.lfHeight, -13);
    // The sample follows.
    QVERIFY(sample->font().bold());
    QVERIFY(sample->font().italic());
    QVERIFY(sample->font().underline());
    QVERIFY(sample->font().strikeOut());

    // A bold font made regular gets 400, whatever weight it had.
    FontDialog heavy(makeFont("DejaVu Sans", -13, 800), Palette::Black, 96);
    QVERIFY(child<QCheckBox>(heavy, "bold")->isChecked());
    child<QCheckBox>(heavy, "bold")->setChecked(false);
    QCOMPARE(heavy.logFont().lfWeight, 400);
    QVERIFY(!child<QLabel>(heavy, "sample")->font().bold());
}

void TestFontDlg::colourChoice()
{
    FontDialog dlg(makeFont("DejaVu Sans", -13), Palette::Black, 96);
    auto* color = child<QComboBox>(dlg, "color");
    QCOMPARE(color->count(), 16);
    QCOMPARE(color->currentText(), QStringLiteral("Black"));
    color->setCurrentIndex(Palette::Maroon);
    QCOMPARE(dlg.colorIndex(), int(Palette::Maroon));
    QCOMPARE(child<QLabel>(dlg, "sample")->palette().color(QPalette::WindowText),
             Palette::color(Palette::Maroon));
    color->setCurrentIndex(Palette::Yellow);
    QCOMPARE(dlg.colorIndex(), int(Palette::Yellow));

    // A damaged stored colour shows no choice and comes back as it was unless one is made.
    FontDialog damaged(makeFont("DejaVu Sans", -13), 99, 96);
    QCOMPARE(child<QComboBox>(damaged, "color")->currentIndex(), -1);
    QCOMPARE(damaged.colorIndex(), 99);
    child<QComboBox>(damaged, "color")->setCurrentIndex(Palette::White);
    QCOMPARE(damaged.colorIndex(), int(Palette::White));
}

void TestFontDlg::longFaceNameIsCutWithoutSplittingACharacter_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<QByteArray>("stored");
    const QByteArray ascii40 = QByteArray(40, 'x');
    QTest::newRow("ASCII") << QString::fromLatin1(ascii40) << ascii40.left(31);
    // 30 ASCII bytes and then a two-byte character: byte 31 would split it.
    const QString split = QString(30, QLatin1Char('a')) + QStringLiteral("\u00e9bc");
    QTest::newRow("two-byte character at the cut") << split << QByteArray(30, 'a');
    // Three-byte characters: 10 of them fill 30 bytes, the 11th would need 33.
    const QString cjk = QString(12, QChar(0x6587));
    QTest::newRow("three-byte characters") << cjk << QString(10, QChar(0x6587)).toUtf8();
    QTest::newRow("exactly 31 bytes") << QString(31, QLatin1Char('z')) << QByteArray(31, 'z');
}

void TestFontDlg::longFaceNameIsCutWithoutSplittingACharacter()
{
    QFETCH(QString, face);
    QFETCH(QByteArray, stored);
    LOGFONTA in = makeFont("DejaVu Sans", -13);
    memset(in.lfFaceName + 12, 'Q', 20); // old bytes past the old name must not survive
    FontDialog dlg(in, Palette::Black, 96);
    child<QFontComboBox>(dlg, "face")->setEditText(face);
    const LOGFONTA out = dlg.logFont();
    QCOMPARE(QByteArray(out.lfFaceName, int(out.faceNameLength())), stored);
    for (size_t i = size_t(stored.size()); i < sizeof out.lfFaceName; ++i)
        QCOMPARE(out.lfFaceName[i], '\0');
    QCOMPARE(out.lfHeight, -13);
}

void TestFontDlg::invalidSizeCannotBeConfirmed()
{
    FontDialog dlg(makeFont("DejaVu Sans", -13), Palette::Black, 96);
    auto* ok = dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* size = child<QComboBox>(dlg, "size");
    QVERIFY(ok->isEnabled());
    for (const char* bad : {"", "0", "-4", "1e9"}) {
        size->setCurrentText(QString::fromLatin1(bad));
        QVERIFY2(!ok->isEnabled(), bad);
        QCOMPARE(dlg.logFont().lfHeight, -13);
    }
    size->setCurrentText(QStringLiteral("14"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dlg.logFont().lfHeight, -19);
}

QTEST_MAIN(TestFontDlg)
#include "tst_fontdlg.moc"
