// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteMerge.h"
#include "notes/NoteWindow.h"
#include "notes/RescueFile.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

NoteRecord record(const QString& text, int x, int y, QSize size = {})
{
    NoteRecord r;
    r.m_posX = x;
    r.m_posY = y;
    r.m_onDesktop = 1;
    r.setText(text);
    if (size.isValid())
        r.setStoredSize(size);
    return r;
}

QByteArray bytesOf(const QVector<NoteRecord>& recs)
{
    QByteArray b;
    for (const NoteRecord& r : recs)
        b += QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
    return b;
}

// The spare bytes of a record: the end of the text field and the padding at the end.
QByteArray spareBytes(const NoteRecord& r)
{
    return QByteArray(r.m_text + NoteRecord::kMaxTextBytes + 1, 4) +
           QByteArray(reinterpret_cast<const char*>(r.m_pad3), 3);
}

void setSpareBytes(NoteRecord& r, const QByteArray& seven)
{
    memcpy(r.m_text + NoteRecord::kMaxTextBytes + 1, seven.constData(), 4);
    memcpy(r.m_pad3, seven.constData() + 4, 3);
}

QSize sizeIn(const QString& path, int k)
{
    NoteRecord r;
    return NoteFile::readRecord(path, k - 1, &r) ? r.storedSize() : QSize();
}

} // namespace

// The size of desktop notes: kept in spare bytes of the record, given by the grip or the keys,
// and carried wherever the record goes.
class TestNoteResize : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void storedSizeReadsOnlyItsOwnMark_data();
    void storedSizeReadsOnlyItsOwnMark();
    void noCheckByteMakesASizeOutOfRangeValid();
    void textAndSizeShareTheFieldWithoutTouching();
    void standardSizeLeavesForeignBytesAlone();

    void gripResizeIsKeptWhenItEnds_data();
    void gripResizeIsKeptWhenItEnds();
    void sizeStaysWithinItsBounds_data();
    void sizeStaysWithinItsBounds();
    void keyboardResize();
    void sizeTravelsWithTheNote();
    void rescuedNotesComeBackAtTheirSize();
    void sizeFromAnotherComputer();

private:
    void start()
    {
        m_wnd = std::make_unique<NotepadWindow>(*m_platform);
        m_wnd->applyDisplay();
    }
    NoteWindow* note(int k) { return m_wnd->desktopNotes().at(k - 1); }
    // Presses the grip of note n, moves the pointer by `by` with the button held, and, when
    // the window manager took the resize over, plays it: the window takes `by` itself.
    void dragGrip(NoteWindow* n, const QPoint& by)
    {
        QWidget* grip = n->findChild<QWidget*>(QStringLiteral("resizeGrip"));
        QVERIFY(grip);
        const QPoint from = grip->mapToGlobal(QPoint(3, 3));
        send(grip, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const QSize before = n->size();
        send(grip, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
        if (m_platform->systemResizes)
            n->resize(before + QSize(by.x(), by.y()));
    }
    static void send(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                     Qt::MouseButtons held)
    {
        QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

void TestNoteResize::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->setWorkArea(QRect(0, 0, 1280, 984));
}

void TestNoteResize::cleanup()
{
    m_wnd.reset();
    QCOMPARE(m_platform->pendingAnswers(), 0);
    m_platform.reset();
    m_env.reset();
}

void TestNoteResize::storedSizeReadsOnlyItsOwnMark_data()
{
    QTest::addColumn<QByteArray>("spare"); // the 7 spare bytes as they are in the file
    QTest::addColumn<QSize>("expected");
    NoteRecord sized;
    sized.setStoredSize(QSize(300, 200));
    const QByteArray mark = spareBytes(sized);
    QCOMPARE(mark.size(), 7);
    QTest::newRow("own mark") << mark << QSize(300, 200);
    QTest::newRow("zeros, as most files have") << QByteArray(7, '\0') << QSize(130, 130);
    QTest::newRow("old garbage") << QByteArray("\x37\xA1\xFF\x02\x11\x5C\xE0", 7)
                                 << QSize(130, 130);
    QByteArray wrongCheck = mark;
    wrongCheck[6] = char(wrongCheck[6] ^ 0x01);
    QTest::newRow("check does not fit") << wrongCheck << QSize(130, 130);
    QTest::newRow("size bytes cleared by another writer")
        << QByteArray(4, '\0') + mark.right(3) << QSize(130, 130);
    QByteArray swapped = mark.mid(2, 2) + mark.left(2) + mark.right(3);
    QTest::newRow("width and height swapped") << swapped << QSize(130, 130);
    NoteRecord largest;
    largest.setStoredSize(QSize(800, 130));
    QTest::newRow("largest width, standard height") << spareBytes(largest) << QSize(800, 130);
}

void TestNoteResize::storedSizeReadsOnlyItsOwnMark()
{
    QFETCH(QByteArray, spare);
    QFETCH(QSize, expected);
    NoteRecord r;
    r.setText(QStringLiteral("text"));
    setSpareBytes(r, spare);
    QCOMPARE(r.storedSize(), expected);
    QCOMPARE(r.hasStoredSize(), expected != QSize(130, 130));
    QCOMPARE(r.text(), QStringLiteral("text"));
}

void TestNoteResize::noCheckByteMakesASizeOutOfRangeValid()
{
    // A side outside 130..800 is no size, whatever the check byte says.
    NoteRecord base;
    base.setStoredSize(QSize(300, 200));
    for (int width : {0, 129, 801, 0xFFFF}) {
        NoteRecord r = base;
        r.m_text[1024] = char(width & 0xFF);
        r.m_text[1025] = char(width >> 8);
        for (int check = 0; check < 256; ++check) {
            r.m_pad3[2] = uint8_t(check);
            QVERIFY2(!r.hasStoredSize(), qPrintable(QString::number(width)));
            QCOMPARE(r.storedSize(), QSize(130, 130));
        }
    }
}

void TestNoteResize::textAndSizeShareTheFieldWithoutTouching()
{
    // The longest text ends right before the size; neither write reaches the other.
    const QString longest(1023, QLatin1Char('x'));
    NoteRecord r;
    r.setStoredSize(QSize(420, 333));
    r.setText(longest + QStringLiteral("overflow"));
    QCOMPARE(r.text(), longest);
    QCOMPARE(r.storedSize(), QSize(420, 333));
    r.setStoredSize(QSize(131, 800));
    QCOMPARE(r.text(), longest);
    // A character that does not fit whole is cut before it, still short of the size.
    r.setText(QString(1022, QLatin1Char('y')) + QChar(0x00E9));
    QCOMPARE(r.textBytes().size(), 1022);
    QCOMPARE(r.storedSize(), QSize(131, 800));
    r.setText(QString());
    QCOMPARE(r.storedSize(), QSize(131, 800));
    // Sizes beyond the bounds are brought within them.
    r.setStoredSize(QSize(20, 5000));
    QCOMPARE(r.storedSize(), QSize(130, 800));
}

void TestNoteResize::standardSizeLeavesForeignBytesAlone()
{
    const QByteArray garbage("\x37\xA1\xFF\x02\x11\x5C\xE0", 7);
    NoteRecord r;
    setSpareBytes(r, garbage);
    r.setStoredSize(QSize(130, 130));
    QCOMPARE(spareBytes(r), garbage); // not ours: kept as read
    // Back to the standard size, the record says so without a mark.
    r.setStoredSize(QSize(250, 140));
    QVERIFY(r.hasStoredSize());
    r.setStoredSize(QSize(100, 100));
    QVERIFY(!r.hasStoredSize());
    QCOMPARE(spareBytes(r), QByteArray(7, '\0'));
}

void TestNoteResize::gripResizeIsKeptWhenItEnds_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QString>("end"); // what the program hears once the button is up
    QTest::newRow("by hand, released") << false << "release";
    QTest::newRow("by hand, release kept by a grab") << false << "move";
    QTest::newRow("window manager, pointer moves on") << true << "move";
    QTest::newRow("window manager, next click") << true << "press";
}

void TestNoteResize::gripResizeIsKeptWhenItEnds()
{
    QFETCH(bool, windowManager);
    QFETCH(QString, end);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("grow", 300, 300)}));
    m_platform->systemResizes = windowManager;
    start();
    NoteWindow* n = note(1);
    QCOMPARE(n->size(), QSize(130, 130));
    dragGrip(n, QPoint(170, 90));
    QCOMPARE(n->size(), QSize(300, 220));
    QCOMPARE(n->pos(), QPoint(300, 300));
    // The parts follow the size at once; the record only when the resize is over.
    QCOMPARE(n->m_edit->geometry(), QRect(6, 11, 285, 205));
    QCOMPARE(n->findChild<QWidget*>(QStringLiteral("alarmIndicator"))->geometry().right(), 297);
    QCOMPARE(n->findChild<QWidget*>(QStringLiteral("resizeGrip"))->geometry().bottomRight(),
             QPoint(298, 218));
    QVERIFY(!n->rec().hasStoredSize());

    const QPoint at = n->mapToGlobal(QPoint(295, 215));
    if (end == QLatin1String("release")) {
        send(n->findChild<QWidget*>(QStringLiteral("resizeGrip")), QEvent::MouseButtonRelease, at,
             Qt::LeftButton, Qt::NoButton);
    } else if (end == QLatin1String("move")) {
        send(n, QEvent::MouseMove, at + QPoint(3, 0), Qt::NoButton, Qt::NoButton);
    } else {
        send(n, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(n, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(n->rec().storedSize(), QSize(300, 220));
    // Over: a size the window manager gives the note now is not the user's.
    n->resize(500, 500);
    QCOMPARE(n->rec().storedSize(), QSize(300, 220));
    n->resize(300, 220);

    // Saved, and the note opens at its size next time.
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(sizeIn(NoteFile::desktopPath(), 1), QSize(300, 220));
    m_wnd.reset();
    start();
    QCOMPARE(note(1)->size(), QSize(300, 220));
    QCOMPARE(note(1)->m_edit->size(), QSize(285, 205));
    QCOMPARE(note(1)->m_edit->toPlainText(), QStringLiteral("grow"));
}

void TestNoteResize::sizeStaysWithinItsBounds_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("smaller than the standard")
        << QRect(0, 0, 1280, 984) << QPoint(-100, -60) << QSize(130, 130);
    QTest::newRow("larger than the bound")
        << QRect(0, 0, 1920, 1080) << QPoint(2000, 900) << QSize(800, 800);
    QTest::newRow("larger than a small screen")
        << QRect(0, 0, 640, 480) << QPoint(900, 900) << QSize(640, 480);
}

void TestNoteResize::sizeStaysWithinItsBounds()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, by);
    QFETCH(QSize, expected);
    m_platform->setWorkArea(screen);
    // A size stored on a larger screen opens within this one.
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("a", 10, 10), record("b", 20, 20, QSize(700, 700))}));
    start();
    QCOMPARE(note(2)->size(), QSize(700, 700).boundedTo(screen.size()));
    dragGrip(note(1), by);
    send(note(1), QEvent::MouseButtonRelease, QPoint(), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(note(1)->size(), expected);
    QCOMPARE(note(1)->rec().storedSize(), expected);
    // The other note was not resized by the user: its record keeps what it had.
    QCOMPARE(note(2)->rec().storedSize(), QSize(700, 700));
}

void TestNoteResize::keyboardResize()
{
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("keys", 100, 100)}));
    start();
    NoteWindow* n = note(1);
    n->noteMenu(); // the menu lists the command for desktop notes
    QVERIFY(findAction(n, QStringLiteral("resize"))->isVisible());
    QVERIFY(trigger(n, QStringLiteral("resize")));
    QWidget* edit = n->m_edit;
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Up); // not below the standard height
    QCOMPARE(n->size(), QSize(149, 130));
    QVERIFY(!n->rec().hasStoredSize());
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("keys")); // the keys went nowhere else
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(n->rec().storedSize(), QSize(149, 140));
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("keys"));

    // Escape takes the size back.
    QVERIFY(trigger(n, QStringLiteral("resize")));
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(n->size(), QSize(159, 140));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(n->size(), QSize(149, 140));
    QCOMPARE(n->rec().storedSize(), QSize(149, 140));

    // Any other key keeps the size and types as ever; the arrows move the caret again.
    QVERIFY(trigger(n, QStringLiteral("resize")));
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, QStringLiteral("!"));
    QTest::keyClick(edit, Qt::Key_Right);
    QCOMPARE(n->size(), QSize(149, 150));
    QCOMPARE(n->rec().storedSize(), QSize(149, 150));
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("keys!"));
}

void TestNoteResize::sizeTravelsWithTheNote()
{
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("Board"));
    // A note from an installation that knows no sizes, with old bytes where sizes go.
    NoteRecord foreign = record("foreign", 400, 100);
    setSpareBytes(foreign, QByteArray("\x37\xA1\xFF\x02\x11\x5C\xE0", 7));
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("big", 100, 100, QSize(360, 240)), foreign}));
    start();
    QCOMPARE(note(1)->size(), QSize(360, 240));
    QCOMPARE(note(2)->size(), QSize(130, 130));

    // To the memoboard: the note takes a slot of the page, the record keeps its size.
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    QVERIFY(board);
    note(1)->updateActions();
    QVERIFY(trigger(note(1), QStringLiteral("sendToMemoboard"), 1));
    QCOMPARE(board->noteCount(), 1);
    QCOMPARE(board->noteWindow(1)->size(), QSize(130, 130));
    QVERIFY(!board->noteWindow(1)->findChild<QWidget*>(QStringLiteral("resizeGrip")));
    board->noteWindow(1)->noteMenu();
    QVERIFY(!findAction(board->noteWindow(1), QStringLiteral("resize"))->isVisible());
    QCOMPARE(board->record(1).storedSize(), QSize(360, 240));
    QCOMPARE(sizeIn(NoteFile::memoboardPath(1), 1), QSize(360, 240));

    // To the trash and back to the desktop.
    QVERIFY(trigger(board->noteWindow(1), QStringLiteral("trashNote")));
    QCOMPARE(sizeIn(NoteFile::trashPath(), 1), QSize(360, 240));
    TrashWindow* trash = m_wnd->showTrash();
    QVERIFY(trigger(trash->noteWindow(1), QStringLiteral("sendToDesktop")));
    QCOMPARE(m_wnd->desktopNoteCount(), 2);
    QCOMPARE(note(2)->m_edit->toPlainText(), QStringLiteral("big"));
    QCOMPARE(note(2)->size(), QSize(360, 240));

    // The note from elsewhere was never resized: its bytes are written back as they came.
    QVERIFY(m_wnd->saveAll());
    NoteRecord back;
    QVERIFY(NoteFile::readRecord(NoteFile::desktopPath(), 0, &back));
    QCOMPARE(spareBytes(back), spareBytes(foreign));
}

void TestNoteResize::rescuedNotesComeBackAtTheirSize()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QVERIFY(trigger(note(1), QStringLiteral("resize")));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(note(1)->m_edit, Qt::Key_Right);
    QTest::keyClick(note(1)->m_edit, Qt::Key_Return);
    const QString data = m_env->data();
    {
        // Nothing can be written to the data folder: the notes go to a rescue file.
        FailDevice::Scope full(0, [data](const QString& f) { return f.startsWith(data); });
        m_platform->endSession();
    }
    const QStringList rescued = RescueFile::untold();
    QCOMPARE(rescued.size(), 1);
    QCOMPARE(sizeIn(rescued.first(), 1), QSize(180, 130));
    const QString copy = m_env->root() + QStringLiteral("/rescued.zbm");
    QVERIFY(QFile::copy(rescued.first(), copy));

    // Imported as a memoboard and sent to the desktop, the note has its size again.
    m_wnd.reset();
    m_platform->answerNext(Platform::Ok); // where the rescued notes are
    start();
    QTRY_COMPARE(m_platform->boxes.size(), 1);
    m_platform->answerNextFile(copy);
    m_platform->handleNextDialog([](QDialog* d) {
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("name")), Qt::Key_Return);
        return d->result();
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("importMemoboard")));
    QCOMPARE(sizeIn(NoteFile::memoboardPath(2), 1), QSize(180, 130));
    MemoboardWindow* board = m_wnd->openMemoboard(2);
    QVERIFY(board);
    QVERIFY(trigger(board->noteWindow(1), QStringLiteral("sendToDesktop")));
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
    QCOMPARE(note(1)->size(), QSize(180, 130));
}

void TestNoteResize::sizeFromAnotherComputer()
{
    // On a memoboard the place is left out of the comparison, the size is not: a resize made
    // on the other side is a change like any other.
    const NoteRecord base = record("shared", 0, 0);
    NoteRecord resized = base;
    resized.setStoredSize(QSize(200, 300));
    NoteRecord moved = base;
    moved.m_posX = 999;
    const NoteMerge::Outcome o = NoteMerge::merge({base}, {moved}, {resized}, true);
    QCOMPARE(o.records.size(), 1);
    QCOMPARE(o.records[0].storedSize(), QSize(200, 300));
    QCOMPARE(o.keptTwice, 0);

    // A desktop note resized on the other computer takes its size here.
    NoteFile::save(NoteFile::desktopPath(), {base});
    start();
    QCOMPARE(note(1)->size(), QSize(130, 130));
    const QString temp = NoteFile::desktopPath() + QStringLiteral(".sync.tmp");
    NoteFile::save(temp, {resized});
    QCOMPARE(::rename(QFile::encodeName(temp).constData(),
                      QFile::encodeName(NoteFile::desktopPath()).constData()),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(note(1)->size(), QSize(200, 300), 3000);
}

QTEST_MAIN(TestNoteResize)
#include "tst_noteresize.moc"
