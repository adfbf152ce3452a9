// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TextField.h"

#include <QString>
#include <QStringDecoder>
#include <QTest>

// Text in fixed record fields: the UTF-8 check shared by the note reader and the search,
// reading a NUL-padded field and writing one.
class TestTextField : public QObject {
    Q_OBJECT
private slots:
    void utf8_data();
    void utf8();
    void utf8AgreesWithQt();
    void read_data();
    void read();
    void write_data();
    void write();
};

void TestTextField::utf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("firstLength"); // sequenceLength at the first byte
    QTest::newRow("ascii") << QByteArray("abc") << true << 1;
    QTest::newRow("2 bytes") << QByteArray("\xC3\xA9") << true << 2;
    QTest::newRow("3 bytes") << QByteArray("\xE2\x82\xAC") << true << 3;
    QTest::newRow("4 bytes") << QByteArray("\xF0\x9F\x98\x80") << true << 4;
    QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << true << 4;
    QTest::newRow("U+FFFF") << QByteArray("\xEF\xBF\xBF") << true << 3;
    QTest::newRow("last before surrogates") << QByteArray("\xED\x9F\xBF") << true << 3;
    QTest::newRow("overlong 2 (C0)") << QByteArray("\xC0\x80") << false << -1;
    QTest::newRow("overlong 2 (C1)") << QByteArray("\xC1\xBF") << false << -1;
    QTest::newRow("overlong 3") << QByteArray("\xE0\x9F\xBF") << false << -1;
    QTest::newRow("overlong 4") << QByteArray("\xF0\x8F\xBF\xBF") << false << -1;
    QTest::newRow("high surrogate") << QByteArray("\xED\xA0\x80") << false << -1;
    QTest::newRow("low surrogate") << QByteArray("\xED\xBF\xBF") << false << -1;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false << -1;
    QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << false << -1;
    QTest::newRow("lone continuation") << QByteArray("\x80") << false << -1;
    QTest::newRow("bad third byte") << QByteArray("\xE2\x82\x41") << false << -1;
    QTest::newRow("bad fourth byte") << QByteArray("\xF0\x9F\x98\xC0") << false << -1;
    QTest::newRow("cut 2 of 3") << QByteArray("\xE2\x82") << false << 0;
    QTest::newRow("cut 1 of 4") << QByteArray("\xF0") << false << 0;
    QTest::newRow("cut 3 of 4") << QByteArray("\xF0\x9F\x98") << false << 0;
    QTest::newRow("cut after text") << QByteArray("ok \xC3") << false << 1;
    QTest::newRow("Latin-1 word") << QByteArray("caf\xE9") << false << 1;
}

void TestTextField::utf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(int, firstLength);
    QCOMPARE(TextField::isValidUtf8(bytes.constData(), bytes.size()), valid);
    QCOMPARE(
        TextField::sequenceLength(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()),
        firstLength);
    // The check looks at the n bytes given, not up to a NUL: one byte fewer cuts the last
    // character of a multi-byte one.
    if (valid && firstLength > 1)
        QVERIFY(!TextField::isValidUtf8(bytes.constData(), bytes.size() - 1));
}

void TestTextField::utf8AgreesWithQt()
{
    // Well-formed exactly when Qt's decoder takes it back unchanged (it puts U+FFFD for
    // anything it refuses): every string of up to two bytes, every three-byte string from a
    // lead byte, and four-byte strings over every second byte.
    auto agrees = [](const QByteArray& b) {
        // A leading byte order mark is a character here, not a mark for Qt to drop.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const bool qt = QString(decode(b)).toUtf8() == b;
        if (TextField::isValidUtf8(b.constData(), b.size()) == qt)
            return true;
        qWarning("disagree on %s", b.toHex(' ').constData());
        return false;
    };
    QByteArray b(2, '\0');
    for (int x = 0; x < 65536; ++x) {
        b[0] = char(x >> 8);
        b[1] = char(x & 0xFF);
        QVERIFY(agrees(b));
        QVERIFY(agrees(b.left(1)));
    }
    b.resize(3);
    for (int lead = 0xC0; lead <= 0xFF; ++lead) {
        b[0] = char(lead);
        for (int x = 0; x < 65536; ++x) {
            b[1] = char(x >> 8);
            b[2] = char(x & 0xFF);
            if (!agrees(b))
                QFAIL("three bytes");
        }
    }
    b.resize(4);
    const char tails[] = {'\x41', '\x80', '\xBF', '\xC0'};
    for (int lead = 0xF0; lead <= 0xF7; ++lead) {
        b[0] = char(lead);
        for (int second = 0; second < 256; ++second) {
            b[1] = char(second);
            for (char third : tails) {
                b[2] = third;
                for (char fourth : tails) {
                    b[3] = fourth;
                    if (!agrees(b))
                        QFAIL("four bytes");
                }
            }
        }
    }
}

void TestTextField::read_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("padded") << QByteArray("abc\0\0\0", 6) << QByteArray("abc");
    QTest::newRow("empty") << QByteArray(6, '\0') << QByteArray();
    QTest::newRow("bytes after the NUL") << QByteArray("ab\0xyz", 6) << QByteArray("ab");
    QTest::newRow("no NUL: the whole field") << QByteArray("abcdef") << QByteArray("abcdef");
}

void TestTextField::read()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);
    // Followed by more bytes in memory, as a field is in its record: none of them is read.
    const QByteArray record = field + "more";
    QCOMPARE(TextField::read(record.constData(), field.size()).toByteArray(), text);
}

void TestTextField::write_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("stored"); // up to and with the NUL
    QTest::newRow("fits") << 8 << QByteArray("abc") << QByteArray("abc\0", 4);
    QTest::newRow("exactly") << 4 << QByteArray("abc") << QByteArray("abc\0", 4);
    QTest::newRow("cut") << 4 << QByteArray("abcdef") << QByteArray("abc\0", 4);
    QTest::newRow("cut inside a character")
        << 5 << QByteArray("ab\xE2\x82\xAC") << QByteArray("ab\0", 3);
    QTest::newRow("cut after a character")
        << 6 << QByteArray("ab\xE2\x82\xAC") << QByteArray("ab\xE2\x82\xAC\0", 6);
    QTest::newRow("cut inside a 4-byte character")
        << 7 << QByteArray("abc\xF0\x9F\x98\x80") << QByteArray("abc\0", 4);
    QTest::newRow("embedded NUL") << 8 << QByteArray("ab\0cd", 5) << QByteArray("ab\0", 3);
    QTest::newRow("room for the NUL only") << 1 << QByteArray("abc") << QByteArray("\0", 1);
}

void TestTextField::write()
{
    QFETCH(int, size);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, stored);
    QByteArray field(size + 1, '#'); // one guard byte past the field
    TextField::write(field.data(), size, text);
    QCOMPARE(field.left(stored.size()), stored);
    // The bytes after the NUL, and past the field, keep their values.
    QCOMPARE(field.mid(stored.size()), QByteArray(size + 1 - stored.size(), '#'));
    QCOMPARE(TextField::read(field.constData(), size).toByteArray(), stored.chopped(1));
}

QTEST_APPLESS_MAIN(TestTextField)
#include "tst_textfield.moc"
