// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WindowDrag.h"

#include <QApplication>
#include <QTest>

namespace {

// A frameless window dragged by any point, the way the notes and the Notepad window use it.
class DragWindow : public QWidget {
public:
    DragWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(100, 100);
    }
    WindowDrag drag;

protected:
    void mousePressEvent(QMouseEvent* e) override { drag.press(this, e); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (const auto to = drag.move(this, e))
            move(*to);
    }
    void mouseReleaseEvent(QMouseEvent*) override { drag.release(); }
};

void send(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(global - w->pos()), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The drag threshold of frameless windows, on the path where the window follows the mouse
// itself (the offscreen platform has no window-manager move).
class TestWindowDrag : public QObject {
    Q_OBJECT
private slots:
    void threshold_data();
    void threshold();
    void nothingFollowsAfterTheButtonIsUp();
};

void TestWindowDrag::threshold_data()
{
    const int d = QApplication::startDragDistance();
    QTest::addColumn<QList<QPoint>>("steps"); // pointer offsets from the press, button held
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("click") << QList<QPoint>{} << QPoint(0, 0);
    QTest::newRow("jitter below the distance")
        << QList<QPoint>{{d - 1, 0}, {0, d - 1}, {-(d - 1), 0}} << QPoint(0, 0);
    QTest::newRow("just the distance") << QList<QPoint>{{0, d}} << QPoint(0, d);
    // Once started, the window keeps the point it was grabbed by, small steps included.
    QTest::newRow("drag then small steps")
        << QList<QPoint>{{d, d}, {d + 1, d}, {40, -30}} << QPoint(40, -30);
}

void TestWindowDrag::threshold()
{
    QFETCH(QList<QPoint>, steps);
    QFETCH(QPoint, moved);
    DragWindow w;
    w.move(300, 200);
    w.show();
    const QPoint grip = w.pos() + QPoint(20, 5);
    send(&w, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    for (const QPoint& step : steps)
        send(&w, QEvent::MouseMove, grip + step, Qt::NoButton, Qt::LeftButton);
    send(&w, QEvent::MouseButtonRelease, grip + (steps.isEmpty() ? QPoint() : steps.last()),
         Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w.pos(), QPoint(300, 200) + moved);
    QCOMPARE(w.drag.started(), moved != QPoint(0, 0));
}

void TestWindowDrag::nothingFollowsAfterTheButtonIsUp()
{
    DragWindow w;
    w.move(300, 200);
    w.show();
    const QPoint grip = w.pos() + QPoint(20, 5);
    // A tap: press and release. Moves that still reach the window afterwards (a button held
    // elsewhere, a grab) take nothing with them.
    send(&w, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(&w, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    send(&w, QEvent::MouseMove, grip + QPoint(80, 80), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(300, 200));

    // A release that never arrived (taken by a grab): the first move without the left button
    // ends the drag, and a later move with it held does not start it again.
    send(&w, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(&w, QEvent::MouseMove, grip + QPoint(50, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(350, 200));
    send(&w, QEvent::MouseMove, grip + QPoint(90, 90), Qt::NoButton, Qt::RightButton);
    send(&w, QEvent::MouseMove, grip + QPoint(120, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(350, 200));
    QVERIFY(!w.drag.pending());

    // A right press never starts a drag.
    send(&w, QEvent::MouseButtonPress, w.pos() + QPoint(20, 5), Qt::RightButton, Qt::RightButton);
    send(&w, QEvent::MouseMove, w.pos() + QPoint(90, 5), Qt::NoButton,
         Qt::RightButton | Qt::LeftButton);
    QCOMPARE(w.pos(), QPoint(350, 200));
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
