// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/ColorMenu.h"
#include "notes/Palette.h"

#include <QSignalSpy>
#include <QTest>

// Checks a popup menu of sixteen colour swatches: its layout, how the active swatch is drawn,
// keyboard use and the index it emits. Tests that look at geometry or pixels fill the menu, pop it
// up and wait for exposure before they read item rectangles, and the drawing tests then use those
// rectangles as coordinates in a grabbed image. Each test builds its own menu, so no state passes
// between them. Qt Test runs the framing test once per row of the function with the same name plus
// _data.
class TestColorMenu : public QObject {
    Q_OBJECT
private slots:
    void itemsAreSwatchesWithPaletteIndexes();
    void selectedSwatchIsFramedInInvertedColour_data();
    void selectedSwatchIsFramedInInvertedColour();
    void movingTheSelectionRestoresThePlainSwatch();
    void triggeringEmitsTheColour();
};

namespace {

// An index outside the list gives a null pointer, because QList::value falls back to a default
// value.
QAction* actionFor(ColorMenu& menu, int index)
{
    return menu.actions().value(index);
}

// The menu as it looks on screen, with the given swatch active (or none for -1).
QImage grabWithActive(ColorMenu& menu, int activeIndex)
{
    // The active action has to be set before the grab, since grab renders the menu in its current
    // state. A null action clears the highlight.
    menu.setActiveAction(activeIndex >= 0 ? actionFor(menu, activeIndex) : nullptr);
    return menu.grab().toImage();
}

} // namespace

void TestColorMenu::itemsAreSwatchesWithPaletteIndexes()
{
    ColorMenu menu;
    menu.appendColorItems();
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 16);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(actions[i]->data().toInt(), i);
        QCOMPARE(ColorMenu::colorOf(actions[i]), i);
        const QRect r = menu.actionGeometry(actions[i]);
        QCOMPARE(r.size(), QSize(25, 12));
        // QRect::bottom is top + height - 1, so the next item starts one further: with a height of
        // 12, an item at top 0 ends at 11 and its successor starts at 12.
        if (i > 0) // one column, one under the other
            QCOMPARE(r.top(), menu.actionGeometry(actions[i - 1]).bottom() + 1);
    }
    // Keyboard navigation still walks the swatches.
    menu.setActiveAction(actions[0]);
    QTest::keyClick(&menu, Qt::Key_Down);
    QCOMPARE(menu.activeAction(), actions[1]);

    // Past the palette, without an index, or in another menu: no colour.
    QAction* stray = menu.addAction(QStringLiteral("stray"));
    // An empty QVariant converts to 0, which is a valid index, so colorOf has to tell missing data
    // from the first colour. 16 is the first index past the end.
    for (const QVariant& data : {QVariant(16), QVariant(-1), QVariant()}) {
        stray->setData(data);
        QCOMPARE(ColorMenu::colorOf(stray), -1);
    }
    QMenu other;
    QAction* foreign = other.addAction(QStringLiteral("foreign"));
    // 3 is a valid palette index, so it is the owning menu, not the data, that must rule this
    // action out.
    foreign->setData(3);
    QCOMPARE(ColorMenu::colorOf(foreign), -1);
}

void TestColorMenu::selectedSwatchIsFramedInInvertedColour_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("frame");
    // Each frame channel is 255 minus the swatch channel: Silver at 192 gives 63, and Teal at (0,
    // 128, 128) gives (255, 127, 127).
    QTest::newRow("White") << int(Palette::White) << QColor(0, 0, 0);
    QTest::newRow("Black") << int(Palette::Black) << QColor(255, 255, 255);
    QTest::newRow("Silver") << int(Palette::Silver) << QColor(63, 63, 63);
    QTest::newRow("Yellow") << int(Palette::Yellow) << QColor(0, 0, 255);
    QTest::newRow("Teal") << int(Palette::Teal) << QColor(255, 127, 127);
}

void TestColorMenu::selectedSwatchIsFramedInInvertedColour()
{
    QFETCH(int, index);
    QFETCH(QColor, frame);
    ColorMenu menu;
    menu.appendColorItems();
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage img = grabWithActive(menu, index);
    const QRect r = menu.actionGeometry(actionFor(menu, index));
    const QColor own = Palette::color(index);

    // Every pixel of the outer ring is the inverted colour, everything inside is the swatch.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // right and bottom are inclusive in QRect, hence the <= in both loops. The ring is one
            // pixel wide, which leaves 23 by 10 pixels inside a 25 by 12 swatch.
            const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
            const QColor got = img.pixelColor(x, y);
            // Comparing rgb values avoids QColor's own equality, which also looks at the colour
            // spec and 16-bit channels.
            QCOMPARE(got.rgb(), (edge ? frame : own).rgb());
        }
    }
    // Its neighbour stays plain.
    const int other = index == 0 ? 1 : index - 1;
    const QRect o = menu.actionGeometry(actionFor(menu, other));
    // The corner would show a stray frame, the centre a wrong fill.
    QCOMPARE(img.pixelColor(o.topLeft()).rgb(), Palette::color(other).rgb());
    QCOMPARE(img.pixelColor(o.center()).rgb(), Palette::color(other).rgb());
}

void TestColorMenu::movingTheSelectionRestoresThePlainSwatch()
{
    ColorMenu menu;
    menu.appendColorItems();
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const int white = Palette::White;
    const QRect r = menu.actionGeometry(actionFor(menu, white));
    // Proves that the frame was drawn at all; otherwise the plain corners checked below would say
    // nothing about restoring.
    QCOMPARE(grabWithActive(menu, white).pixelColor(r.topLeft()), QColor(Qt::black));

    const QImage img = grabWithActive(menu, Palette::Gray);
    for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
        QCOMPARE(img.pixelColor(p), QColor(Qt::white));
}

void TestColorMenu::triggeringEmitsTheColour()
{
    ColorMenu menu;
    menu.appendColorItems();
    QSignalSpy chosen(&menu, &ColorMenu::colorChosen);
    // trigger needs no visible menu, so the popup can wait until the keyboard part.
    actionFor(menu, 0)->trigger();
    actionFor(menu, 12)->trigger();
    actionFor(menu, 15)->trigger();
    QCOMPARE(chosen.size(), 3);
    QCOMPARE(chosen[0][0].toInt(), 0);
    QCOMPARE(chosen[1][0].toInt(), 12);
    QCOMPARE(chosen[2][0].toInt(), 15);

    // Through the keyboard, as a user picks a colour.
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.setActiveAction(actionFor(menu, 3));
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Return);
    // Down moves from 3 to 4 and Return picks it. The event loop runs until this fourth signal
    // joins the three from above, and a timeout ends the test before chosen[3] is read.
    QTRY_COMPARE(chosen.size(), 4);
    QCOMPARE(chosen[3][0].toInt(), 4);
}

QTEST_MAIN(TestColorMenu)
#include "tst_colormenu.moc"
