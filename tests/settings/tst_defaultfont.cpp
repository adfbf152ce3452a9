// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "notes/DefaultFont.h"
#include "notes/FontConvert.h"

#include <cstring>

namespace {

// Fields not set here are zero, which the byte comparisons below rely on. The copy stops one byte
// short of the array, so a face name that is too long is cut and still ends in a NUL.
FontRecord makeFont(const char* face, int32_t height, int32_t weight)
{
    FontRecord lf = {};
    lf.height = height;
    lf.weight = weight;
    lf.charSet = 1;
    lf.quality = 5;
    strncpy(lf.faceName, face, sizeof lf.faceName - 1);
    return lf;
}

// Comparing raw bytes covers the whole record, including fields no test names and whatever follows
// the NUL in the face name.
QByteArray bytesOf(const FontRecord& lf)
{
    return QByteArray(reinterpret_cast<const char*>(&lf), sizeof lf);
}

} // namespace

// Tests the stored default font from file to screen: reading and writing its 60-byte record,
// wording it for display, and converting it to a QFont and back. Sizes run through all of it: the
// record holds a height in pixels, which becomes points by multiplying with 72 and dividing by the
// dpi.
class TestDefaultFont : public QObject {
    Q_OBJECT
private slots:
    void readFallsBackToBuiltIn_data();
    void readFallsBackToBuiltIn();
    void writeAndReadBack();
    void description_data();
    void description();
    void pointSizeRounding_data();
    void pointSizeRounding();
    void convertToQFontAndBack();
};

// QByteArray() is null and stands for no file, while QByteArray("") is empty but not null and
// writes a file of zero bytes. The test tells them apart with isNull().
void TestDefaultFont::readFallsBackToBuiltIn_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    // One byte short of a record. Its height and weight differ from the built-in ones, so using
    // even part of it would be noticed.
    QTest::newRow("59 bytes") << bytesOf(makeFont("Courier", -20, 700)).left(59);
}

// 13 pixels at 96 dpi are 13 * 72 / 96 = 9.75 points, which the description rounds to 10.
void TestDefaultFont::readFallsBackToBuiltIn()
{
    QFETCH(QByteArray, content);
    TestEnv env;
    if (!content.isNull())
        TestEnv::writeBytes(env.file(QStringLiteral("zbkfnt.zbx")), content);
    const FontRecord lf = DefaultFont::read();
    QCOMPARE(bytesOf(lf), bytesOf(DefaultFont::builtIn()));
    QCOMPARE(lf.height, -13);
    QCOMPARE(lf.weight, 400);
    QCOMPARE(QByteArray(lf.faceName), QByteArray("DejaVu Sans"));
    QCOMPARE(DefaultFont::describe(lf, 12, 96), QStringLiteral("DejaVu Sans 10 pts Color:Black"));
}

void TestDefaultFont::writeAndReadBack()
{
    TestEnv env;
    FontRecord lf = makeFont("Liberation Serif", -16, 700);
    lf.italic = 1;
    lf.pitchAndFamily = 0x12;
    // The face name has 16 characters, so its NUL is at index 16 and the x's fill 20 to 30.
    // Writing the name back as a mere string would lose them.
    memset(lf.faceName + 20, 'x', 11); // bytes after the NUL are kept as they are
    QVERIFY(DefaultFont::write(lf));
    const QString path = env.file(QStringLiteral("zbkfnt.zbx"));
    QCOMPARE(TestEnv::readBytes(path), bytesOf(lf));
    QCOMPARE(bytesOf(DefaultFont::read()), bytesOf(lf));

    // Rewriting replaces the whole file, and a longer file is read by its first 60 bytes.
    const FontRecord other = makeFont("Sans", -12, 400);
    QVERIFY(DefaultFont::write(other));
    QCOMPARE(TestEnv::readBytes(path).size(), 60);
    TestEnv::writeBytes(path, bytesOf(lf) + QByteArray("trailing"));
    QCOMPARE(bytesOf(DefaultFont::read()), bytesOf(lf));
}

// The rows fix the wording and its order: face, size, styles, colour. Bold appears for a weight of
// exactly 700, not for 600 or 800, and a colour outside the palette leaves nothing after "Color:".
void TestDefaultFont::description_data()
{
    QTest::addColumn<QByteArray>("face");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("weight");
    QTest::addColumn<int>("flags"); // 1 italic, 2 underline, 4 strikeout
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("expected");
    QTest::newRow("10 pt at 96 dpi")
        << QByteArray("Arial") << -13 << 400 << 0 << 12 << 96 << "Arial 10 pts Color:Black";
    QTest::newRow("semi-bold is not Bold")
        << QByteArray("Arial") << -13 << 600 << 0 << 0 << 96 << "Arial 10 pts Color:Yellow";
    QTest::newRow("heavy is not Bold")
        << QByteArray("Arial") << -13 << 800 << 0 << 15 << 96 << "Arial 10 pts Color:White";
    QTest::newRow("every style, in order")
        << QByteArray("Times New Roman") << -16 << 700 << 7 << 6 << 96
        << "Times New Roman 12 pts Bold Italic Underline StrikeOut Color:Blue";
    QTest::newRow("not a palette colour")
        << QByteArray("Arial") << -13 << 400 << 2 << -1 << 96 << "Arial 10 pts Underline Color:";
    // 20 * 72 / 120 = 12 points; at 96 dpi the same height would be 15.
    QTest::newRow("120 dpi") << QByteArray("Arial") << -20 << 400 << 0 << 12 << 120
                             << "Arial 12 pts Color:Black";
    QTest::newRow("UTF-8 face") << QByteArray("Noto Sans Mono \xc3\xa9") << -11 << 400 << 0 << 12
                                << 96
                                << QString::fromUtf8("Noto Sans Mono \xc3\xa9 8 pts Color:Black");
}

void TestDefaultFont::description()
{
    QFETCH(QByteArray, face);
    QFETCH(int, height);
    QFETCH(int, weight);
    QFETCH(int, flags);
    QFETCH(int, color);
    QFETCH(int, dpi);
    QFETCH(QString, expected);
    FontRecord lf = makeFont(face.constData(), height, weight);
    lf.italic = (flags & 1) ? 1 : 0;
    lf.underline = (flags & 2) ? 1 : 0;
    // Stored as 0xff and not 1, so the style has to be recognised by any value other than zero.
    lf.strikeOut = (flags & 4) ? 0xff : 0;
    QCOMPARE(DefaultFont::describe(lf, color, dpi), expected);
}

// The sign of the height does not matter, a half is rounded up, and a dpi of 0, which cannot be
// divided by, counts as 96.
void TestDefaultFont::pointSizeRounding_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("points");
    QTest::newRow("-13 @96 = 9.75") << -13 << 96 << 10;
    QTest::newRow("-11 @96 = 8.25") << -11 << 96 << 8;
    QTest::newRow("-14 @96 = 10.5 rounds up") << -14 << 96 << 11;
    QTest::newRow("-16 @96") << -16 << 96 << 12;
    QTest::newRow("-17 @120 = 10.2") << -17 << 120 << 10;
    QTest::newRow("positive height") << 13 << 96 << 10;
    QTest::newRow("no dpi falls back to 96") << -13 << 0 << 10;
}

void TestDefaultFont::pointSizeRounding()
{
    QFETCH(int, height);
    QFETCH(int, dpi);
    QFETCH(int, points);
    FontRecord lf = makeFont("Arial", height, 400);
    QCOMPARE(DefaultFont::pointSize(lf, dpi), points);
    // And the other way, as the font dialog's sizes are stored.
    QCOMPARE(DefaultFont::heightForPointSize(10, 96), -13);
    QCOMPARE(DefaultFont::heightForPointSize(12, 96), -16);
    QCOMPARE(DefaultFont::heightForPointSize(10, 120), -17);
}

// The record has fields that QFont lacks, such as escapement, so fromQFont() takes a base record
// to fill them from.
void TestDefaultFont::convertToQFontAndBack()
{
    FontRecord lf = makeFont("DejaVu Sans", -13, 700);
    lf.italic = 1;
    lf.strikeOut = 1;
    lf.escapement = 7;
    const QFont f = FontConvert::toQFont(lf, 96);
    QCOMPARE(f.family(), QStringLiteral("DejaVu Sans"));
    // Here the fraction is kept, unlike in pointSize(), which rounds to 10.
    QCOMPARE(f.pointSizeF(), 9.75); // 13 pixels at 96 dpi
    QCOMPARE(f.weight(), QFont::Bold);
    QVERIFY(f.italic());
    QVERIFY(!f.underline());
    QVERIFY(f.strikeOut());

    // Back again: every byte survives, the ones QFont does not know come from the base.
    QCOMPARE(bytesOf(FontConvert::fromQFont(f, 96, lf)), bytesOf(lf));

    // A font chosen as 10 points is stored as 13 pixels; semi-bold stays 600, not bold.
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPointSize(10);
    chosen.setWeight(QFont::DemiBold);
    const FontRecord back = FontConvert::fromQFont(chosen, 96, lf);
    QCOMPARE(back.height, -13);
    QCOMPARE(back.weight, 600);
    QCOMPARE(QByteArray(back.faceName), QByteArray("Liberation Mono"));
    // The escapement comes from the base record, though the face, height and weight were replaced
    // by those of the chosen font.
    QCOMPARE(back.escapement, 7);

    // Damaged values still give a usable font.
    FontRecord bad = makeFont("", INT32_MIN, -5);
    const QFont g = FontConvert::toQFont(bad, 96);
    QVERIFY(g.pointSizeF() > 0 && g.pointSizeF() <= 1000);
    QCOMPARE(g.weight(), QFont::Normal);
}

// QFont needs the GUI application object.
QTEST_MAIN(TestDefaultFont)
#include "tst_defaultfont.moc"
