// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "RaiseWatch.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/FakePlatform.h"
#include "platform/HelpWindow.h"
#include "platform/ScreenFit.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSet>

#include <memory>

namespace {

// Two screens side by side: the primary 1280x1024 with a 40-pixel panel at the bottom, and a
// smaller 1024x768 one to its right without a panel.
const QRect kPrimary(0, 0, 1280, 984);
const QRect kSecond(1280, 0, 1024, 768);
constexpr int kNote = NoteWindow::NOTE_SIZE;

NoteRecord record(const QString& text, const QPoint& at)
{
    NoteRecord r;
    r.m_posX = at.x();
    r.m_posY = at.y();
    r.m_onDesktop = 1;
    r.setText(text);
    return r;
}

void writeDesktop(const QList<QPoint>& positions)
{
    QVector<NoteRecord> recs;
    for (int i = 0; i < positions.size(); ++i)
        recs.append(record(QStringLiteral("note %1").arg(i + 1), positions[i]));
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), recs));
}

QList<QPoint> positionsInFile()
{
    QList<QPoint> out;
    for (const NoteRecord& r : NoteFile::readAll(NoteFile::desktopPath()))
        out.append(QPoint(r.m_posX, r.m_posY));
    return out;
}

bool inside(const QRect& area, const QPoint& at, const QSize& size)
{
    return area.contains(QRect(at, size));
}

// Drags a desktop note by its title strip the way a mouse does.
void drag(QWidget* note, const QPoint& to)
{
    const QPoint grip(40, 4);
    auto send = [note](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(global - note->pos()), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(note, &e);
    };
    send(QEvent::MouseButtonPress, note->pos() + grip, Qt::LeftButton);
    send(QEvent::MouseMove, note->pos() + grip + QPoint(30, 30), Qt::LeftButton);
    send(QEvent::MouseMove, to + grip, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to + grip, Qt::NoButton);
    QCOMPARE(note->pos(), to);
}

} // namespace

// Where desktop notes and the program's windows stand when screens differ from the ones
// the positions were stored on.
class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noteOnScreens_data();
    void noteOnScreens();
    void pulledInNotesStayDistinct();
    void storedPositionsSurviveSaves();
    void screensChangingWhileRunning();
    void arrivingNotesTakeFreePlaces();
    void notepadOnScreens_data();
    void notepadOnScreens();
    void noScreenOrNoRoom();
    void windowsFitASmallScreen();

private:
    void start()
    {
        m_wnd = std::make_unique<NotepadWindow>(*m_platform);
        m_wnd->applyDisplay();
    }
    NoteWindow* note(int k) { return m_wnd->desktopNotes().at(k - 1); }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

void TestPlacement::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->setScreenAreas({kPrimary, kSecond});
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2); // exit without asking
}

void TestPlacement::cleanup()
{
    m_wnd.reset();
    if (HelpWindow* help = HelpWindow::instance())
        delete help;
    QCOMPARE(m_platform->pendingAnswers(), 0);
    m_platform.reset();
    m_env.reset();
}

void TestPlacement::noteOnScreens_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("shown");
    QTest::newRow("on the primary") << QPoint(300, 200) << QPoint(300, 200);
    QTest::newRow("on the second screen") << QPoint(1500, 300) << QPoint(1500, 300);
    QTest::newRow("at the second's far corner")
        << QPoint(2304 - kNote, 768 - kNote) << QPoint(2304 - kNote, 768 - kNote);
    QTest::newRow("under the panel") << QPoint(300, 950) << QPoint(300, 984 - kNote);
    QTest::newRow("partly under the panel") << QPoint(300, 900) << QPoint(300, 984 - kNote);
    QTest::newRow("partly past the second's right edge")
        << QPoint(2250, 100) << QPoint(2304 - kNote, 100);
    QTest::newRow("right of every screen") << QPoint(5000, 200) << QPoint(2304 - kNote, 200);
    QTest::newRow("below the smaller second screen")
        << QPoint(1500, 900) << QPoint(1500, 768 - kNote);
    QTest::newRow("far below the primary") << QPoint(200, 3000) << QPoint(200, 984 - kNote);
    QTest::newRow("before the left and top edges") << QPoint(-400, -20) << QPoint(0, 0);
}

void TestPlacement::noteOnScreens()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, shown);
    writeDesktop({stored});
    start();
    QCOMPARE(note(1)->pos(), shown);
    // Typing makes the desktop save: the file still has the place the note was left at.
    QTest::keyClicks(note(1)->m_edit, QStringLiteral("typed "));
    QVERIFY(m_wnd->saveAll());
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::desktopPath());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0].text(), QStringLiteral("typed note 1"));
    QCOMPARE(QPoint(saved[0].m_posX, saved[0].m_posY), stored);
}

void TestPlacement::pulledInNotesStayDistinct()
{
    // A single 800x600 screen (or a larger one at twice the scale) and notes left on a
    // larger one: several would be pulled to the very same spot.
    const QRect small(0, 0, 800, 560);
    m_platform->setScreenAreas({small});
    const QList<QPoint> stored = {
        {1000, 100},        // beyond the right edge
        {1200, 100},        // farther beyond, same height
        {800 - kNote, 100}, // exactly where the two above would land, left as it is
        {1400, 900},        // beyond the corner
        {1600, 1100},       // farther beyond the corner
        {100, 700},         // below
        {100, 700},         // stacked by the user
        {300, 300},         // on the screen
        {300, 300}};        // two notes the user stacked stay stacked
    writeDesktop(stored);
    start();

    QList<QPoint> shown;
    for (NoteWindow* w : m_wnd->desktopNotes())
        shown.append(w->pos());
    for (const QPoint& at : shown)
        QVERIFY2(inside(small, at, QSize(kNote, kNote)), qPrintable(QString::number(at.x())));
    // Notes that were not pulled in stay put, stacked ones too.
    QCOMPARE(shown[2], QPoint(800 - kNote, 100));
    QCOMPARE(shown[7], QPoint(300, 300));
    QCOMPARE(shown[8], QPoint(300, 300));
    // Every pulled-in note has a spot of its own, but stacked ones stay stacked.
    QCOMPARE(shown[6], shown[5]);
    const QList<int> pulled = {0, 1, 3, 4, 5};
    QSet<std::pair<int, int>> spots;
    for (int i : pulled) {
        QVERIFY2(shown[i] != shown[2] && shown[i] != shown[7], qPrintable(QString::number(i)));
        spots.insert({shown[i].x(), shown[i].y()});
    }
    QCOMPARE(spots.size(), pulled.size());
    // The one that lay farther out stays nearer the edge it was pulled to.
    QVERIFY(shown[1].x() > shown[0].x());
    QVERIFY(shown[4].x() > shown[3].x() && shown[4].y() > shown[3].y());

    // The next start gives the same picture: nothing was written back.
    m_wnd.reset();
    QCOMPARE(positionsInFile(), stored);
    start();
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(note(i + 1)->pos(), shown[i]);
}

void TestPlacement::storedPositionsSurviveSaves()
{
    m_platform->setScreenAreas({QRect(0, 0, 800, 560)});
    const QList<QPoint> stored = {{1500, 100}, {1700, 100}, {200, 1200}};
    writeDesktop(stored);
    start();
    // Shown, hidden and shown again, and an autosave after typing.
    for (NoteWindow* w : m_wnd->desktopNotes()) {
        w->hide();
        w->show();
    }
    QTest::keyClicks(note(2)->m_edit, QStringLiteral("x"));
    QTRY_COMPARE_WITH_TIMEOUT(NoteFile::readAll(NoteFile::desktopPath()).value(1).text(),
                              QStringLiteral("xnote 2"), NotepadWindow::kAutosaveDelayMs * 3);
    QCOMPARE(positionsInFile(), stored);

    // The user drags one of them: that one takes its new place, the others keep theirs.
    drag(note(3), QPoint(50, 60));
    QVERIFY(m_wnd->exitAsking());
    QCOMPARE(positionsInFile(), QList<QPoint>({{1500, 100}, {1700, 100}, {50, 60}}));

    // Back on the large screen, the untouched notes are where they were left.
    m_wnd.reset();
    m_platform->setScreenAreas({kPrimary, kSecond});
    start();
    QCOMPARE(note(1)->pos(), QPoint(1500, 100));
    QCOMPARE(note(2)->pos(), QPoint(1700, 100));
    QCOMPARE(note(3)->pos(), QPoint(50, 60));
}

void TestPlacement::screensChangingWhileRunning()
{
    writeDesktop({{1500, 300}, {400, 300}});
    start();
    QCOMPARE(note(1)->pos(), QPoint(1500, 300));
    // The second screen is unplugged: its note comes over to the primary.
    m_platform->setScreenAreas({kPrimary});
    QCOMPARE(note(1)->pos(), QPoint(1280 - kNote, 300));
    QCOMPARE(note(2)->pos(), QPoint(400, 300));
    QTest::keyClicks(note(1)->m_edit, QStringLiteral("x"));
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(positionsInFile(), QList<QPoint>({{1500, 300}, {400, 300}}));
    // Plugged in again: back where it was.
    m_platform->setScreenAreas({kPrimary, kSecond});
    QCOMPARE(note(1)->pos(), QPoint(1500, 300));
    // New notes follow the primary's work area as it is now.
    m_platform->setScreenAreas({QRect(0, 0, 1024, 700), kSecond});
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(note(3)->pos(), QPoint(1024 - 130, 700 - 150));
}

void TestPlacement::arrivingNotesTakeFreePlaces()
{
    // The three places of the cascade are taken.
    const int top = 984 - 150;
    writeDesktop({{1050, top}, {1100, top}, {1150, top}});
    QVERIFY(NoteFile::save(NoteFile::trashPath(), {record(QStringLiteral("back"), {25, 75})}));
    start();
    auto stored = [this](int k) { return QPoint(note(k)->rec().m_posX, note(k)->rec().m_posY); };

    // A new note does not cover the first one: it starts the next row, up and to the left.
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(note(4)->pos(), QPoint(1050 - 16, top - 16));
    QCOMPARE(stored(4), note(4)->pos());

    // A note restored from the trash: its column's place is taken too. It comes to the front,
    // where the user sees it arrive, not below the others.
    RaiseWatch watch;
    QVERIFY(trigger(m_wnd->showTrash()->noteWindow(1), QStringLiteral("sendToDesktop")));
    QCOMPARE(m_wnd->desktopNotes().size(), 5);
    QCOMPARE(note(5)->m_edit->toPlainText(), QStringLiteral("back"));
    QCOMPARE(note(5)->pos(), QPoint(1100 - 16, top - 16));
    QCOMPARE(stored(5), note(5)->pos());
    QVERIFY(note(5)->isVisible());
    QVERIFY(watch.raised.contains(note(5)));
    for (const FakePlatform::BelowShow& b : m_platform->belowShows)
        QVERIFY(b.window != note(5));

    // A place the user dragged a note away from is free again.
    drag(note(1), QPoint(400, 300));
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(note(6)->pos(), QPoint(1050, top));
    QSet<std::pair<int, int>> places;
    for (NoteWindow* w : m_wnd->desktopNotes())
        places.insert({w->pos().x(), w->pos().y()});
    QCOMPARE(places.size(), 6);
}

void TestPlacement::notepadOnScreens_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("shown");
    const int w = NotepadWindow::kWidth;
    const int h = NotepadWindow::kHeight;
    QTest::newRow("on the second screen") << QPoint(2000, 500) << QPoint(2000, 500);
    QTest::newRow("under the panel") << QPoint(600, 1000) << QPoint(600, 984 - h);
    QTest::newRow("beyond every screen") << QPoint(9000, 100) << QPoint(2304 - w, 100);
    QTest::newRow("negative") << QPoint(-50, -9) << QPoint(0, 0);
}

void TestPlacement::notepadOnScreens()
{
    QFETCH(QPoint, stored);
    QFETCH(QPoint, shown);
    Settings::writeInt("Window Status", QStringLiteral("PosX"), stored.x());
    Settings::writeInt("Window Status", QStringLiteral("PosY"), stored.y());
    start();
    QCOMPARE(m_wnd->pos(), shown);
    // Saved as it was stored: only shown elsewhere.
    m_wnd->saveForSession();
    QCOMPARE(QPoint(Keys::notepadPosX(), Keys::notepadPosY()), stored);
    // Moved by the user onto the other screen: kept there, and saved from there.
    const QPoint elsewhere = shown.x() < 1280 ? QPoint(1400, 20) : QPoint(20, 20);
    m_wnd->move(elsewhere);
    QCOMPARE(m_wnd->pos(), elsewhere);
    QVERIFY(m_wnd->exitAsking());
    QCOMPARE(QPoint(Keys::notepadPosX(), Keys::notepadPosY()), elsewhere);
}

void TestPlacement::noScreenOrNoRoom()
{
    const QSize note(kNote, kNote);
    // Without any screen nothing is moved, and nothing breaks.
    QCOMPARE(ScreenFit::placeAll({{5000, -3}}, note, {}), QList<QPoint>({{5000, -3}}));
    QCOMPARE(ScreenFit::areaFor({1, 1}, {}), QRect());
    // A screen no larger than a note has one spot: every note shares it.
    const QList<QPoint> crowded =
        ScreenFit::placeAll({{500, 0}, {600, 0}, {0, 700}}, note, {QRect(0, 0, kNote, kNote)});
    QCOMPARE(crowded, QList<QPoint>({{0, 0}, {0, 0}, {0, 0}}));
    // A screen smaller than a note: its top left corner stays reachable.
    QCOMPARE(ScreenFit::placeAll({{500, 500}}, note, {QRect(10, 20, 100, 100)}),
             QList<QPoint>({{10, 20}}));
    // Many notes beyond a small screen still get a spot each.
    QList<QPoint> many;
    for (int i = 0; i < 300; ++i)
        many.append(QPoint(900 + i, 100 + (i % 7) * 40));
    const QList<QPoint> spread = ScreenFit::placeAll(many, note, {QRect(0, 0, 800, 560)});
    QSet<std::pair<int, int>> spots;
    for (const QPoint& p : spread) {
        QVERIFY(inside(QRect(0, 0, 800, 560), p, note));
        spots.insert({p.x(), p.y()});
    }
    QCOMPARE(spots.size(), many.size());
}

void TestPlacement::windowsFitASmallScreen()
{
    // 800x600 at twice the scale, with a panel at the top.
    const QRect small(0, 20, 400, 280);
    m_platform->setScreenAreas({small});
    start();

    HelpWindow* help = HelpWindow::show(QString(), m_platform->screenAreas());
    QVERIFY(help->isVisible());
    QVERIFY2(small.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(help->frameGeometry().x())
                            .arg(help->frameGeometry().y())
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())));
    // Shown again after the user took it elsewhere: back inside, at its size.
    help->hide();
    help->move(small.right() - 50, small.bottom() - 50);
    HelpWindow::show(QStringLiteral("notes.html"), m_platform->screenAreas());
    QVERIFY(small.contains(help->frameGeometry()));

    // The board windows have a fixed size larger than this screen: their top left corner,
    // with the title bar, stays on it.
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    QVERIFY(board->isVisible());
    QCOMPARE(board->size(), QSize(502, 272));
    QVERIFY(small.contains(board->frameGeometry().topLeft()));
    TrashWindow* trash = m_wnd->showTrash();
    QVERIFY(small.contains(trash->frameGeometry().topLeft()));
    // On a screen large enough they stand wholly on it.
    trash->hide();
    m_platform->setScreenAreas({QRect(0, 0, 1920, 1080)});
    trash->move(1800, 1000);
    m_wnd->showTrash();
    QVERIFY(QRect(0, 0, 1920, 1080).contains(trash->frameGeometry()));
}

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
