// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "memoboards/FindBar.h"
#include "memoboards/FindTarget.h"
#include "memoboards/LoadingDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Stands in for the memoboard or trash window: keeps the search state and logs the calls.
class FakeWindow : public QWidget, public FindTarget {
public:
    // The five members below stay public because the tests seed the search state directly, which
    // leaves the call log empty until the bar acts.
    QString findText() const override { return m_findText; }
    void setFindText(const QString& text) override
    {
        // The entry includes the text, so a test sees both when the call came and exactly what was
        // handed over, trimming included.
        m_findText = text;
        calls << QStringLiteral("set:") + text;
    }
    void resetFindPosition() override
    {
        m_findPos = 1;
        calls << QStringLiteral("reset");
    }
    void searchStep() override
    {
        ++m_findPos;
        calls << QStringLiteral("step");
    }

    QString m_findText;
    int m_findPos = 1;
    QStringList calls;
    int escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // A key pressed in a child reaches this handler only if the child and the widgets between
        // leave the event unaccepted. A count of 0 therefore means that Escape was stopped on the
        // way up.
        if (e->key() == Qt::Key_Escape)
            ++escapes;
        QWidget::keyPressEvent(e);
    }
};

} // namespace

// The find bar against a fake window, and the loading dialog.
class TestFindBar : public QObject {
    Q_OBJECT
private slots:
    void findAction_data();
    void findAction();
    void escapeDoesNothing();
    void findCommandSelectsText();
    void loadingDialogSteps();
    void loadingDialogIsCheap();
};

void TestFindBar::findAction_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // Enter in the text instead of the button
    QTest::addColumn<QStringList>("calls");

    // The rows that do nothing expect an empty log: not even a set call may reach the window.
    const QStringList none;
    QTest::newRow("empty does nothing") << "apple"
                                        << "" << false << none;
    QTest::newRow("blanks do nothing") << "apple"
                                       << "   " << true << none;
    QTest::newRow("first text starts at note 1")
        << ""
        << "apple" << false << QStringList{"reset", "set:apple", "step"};
    QTest::newRow("new text starts at note 1")
        << "apple"
        << "pear" << true << QStringList{"reset", "set:pear", "step"};
    // The comparison with the previous text is case-sensitive, so "Apple" after "apple" counts as
    // a new search.
    QTest::newRow("case-only change starts at note 1")
        << "apple"
        << "Apple" << false << QStringList{"reset", "set:Apple", "step"};
    QTest::newRow("same text goes on") << "apple"
                                       << "apple" << true << QStringList{"set:apple", "step"};
    // Blanks at both ends are dropped before the comparison and before the text is stored: "
    // apple " equals "apple", so there is no reset.
    QTest::newRow("same text with blanks goes on")
        << "apple"
        << "  apple " << false << QStringList{"set:apple", "step"};
}

void TestFindBar::findAction()
{
    QFETCH(QString, previous);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QStringList, calls);

    FakeWindow window;
    window.m_findText = previous;
    // Any start other than 1 would do; it keeps the outcomes apart: 4 if nothing happens, 5 for a
    // step, 2 for a reset and a step.
    window.m_findPos = 4;
    // The fake serves as both the widget and the search target. The bar is declared after it, so
    // it is destroyed first and the window never deletes a child living on the stack.
    FindBar bar(&window, &window);
    auto* edit = bar.findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* find = bar.findChild<QPushButton*>(QStringLiteral("find"));
    QVERIFY(edit && find);
    QCOMPARE(find->text(), QStringLiteral("Find"));

    QTest::keyClicks(edit, typed);
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::mouseClick(find, Qt::LeftButton);

    QCOMPARE(window.calls, calls);
    const bool reset = calls.contains(QStringLiteral("reset"));
    const bool stepped = calls.contains(QStringLiteral("step"));
    // For "pear" after "apple" this gives 1 + 1 = 2; for "apple" again 4 + 1 = 5; for blanks 4 + 0
    // = 4.
    QCOMPARE(window.m_findPos, (reset ? 1 : 4) + (stepped ? 1 : 0));
    QCOMPARE(window.m_findText, calls.isEmpty() ? previous : typed.trimmed());
    QCOMPARE(edit->text(), typed); // the bar keeps what was typed
}

void TestFindBar::escapeDoesNothing()
{
    FakeWindow window;
    FindBar bar(&window, &window);
    auto* edit = bar.findChild<QLineEdit*>(QStringLiteral("findText"));
    QTest::keyClicks(edit, QStringLiteral("pear"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QCOMPARE(window.escapes, 0);
    QVERIFY(window.calls.isEmpty());
    QCOMPARE(edit->text(), QStringLiteral("pear"));
}

void TestFindBar::findCommandSelectsText()
{
    FakeWindow window;
    // Allocated on the heap because the window, as the parent, deletes the bar and the other
    // field.
    auto* bar = new FindBar(&window, &window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    auto* edit = bar->findChild<QLineEdit*>(QStringLiteral("findText"));
    edit->setText(QStringLiteral("grape"));
    window.show();
    // Keyboard focus is only given within the active window, so the test waits before it moves the
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus is first put elsewhere; otherwise the check after focusEdit() could pass without
    // the call doing anything.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    bar->focusEdit();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), QStringLiteral("grape"));
}

void TestFindBar::loadingDialogSteps()
{
    QWidget owner;
    auto* dlg = new LoadingDialog(&owner);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Loading — Padlark"));
    QVERIFY(!dlg->isModal());
    QVERIFY(!(dlg->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg->windowFlags() & Qt::WindowSystemMenuHint));
    auto* text = dlg->findChild<QLabel*>(QStringLiteral("text"));
    auto* bar = dlg->findChild<QProgressBar*>(QStringLiteral("progress"));
    QVERIFY(text && bar);
    QCOMPARE(text->text(), QStringLiteral("Loading "));

    // The markup in the title shows that the label prints it literally instead of rendering a bold
    // 2.
    dlg->m_title = QStringLiteral("Trip <b>2</b>");
    dlg->m_total = 2;
    QVERIFY(dlg->m_first);
    // The first step only sets the label and the range and leaves the bar at 0. Later steps add
    // one each, so a total of 2 takes three calls.
    dlg->step();
    QVERIFY(!dlg->m_first);
    QCOMPARE(text->text(), QStringLiteral("Loading Trip <b>2</b>..."));
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 2);
    QCOMPARE(bar->value(), 0);

    dlg->show();
    dlg->step();
    QCOMPARE(bar->value(), 1);
    // QDialog normally closes on Escape; this one must not.
    QTest::keyClick(dlg, Qt::Key_Escape); // stays until its owner is done
    QVERIFY(dlg->isVisible());
    dlg->step();
    QCOMPARE(bar->value(), 2);
    QCOMPARE(text->text(), QStringLiteral("Loading Trip <b>2</b>..."));
    delete dlg;
}

void TestFindBar::loadingDialogIsCheap()
{
    // A memoboard of 3,000 notes: the dialog's share of the load must be negligible.
    QWidget owner;
    LoadingDialog dlg(&owner);
    dlg.m_title = QStringLiteral("Big");
    dlg.m_total = 3000;
    // This first step does the setup and does not advance the bar, so the 3000 timed steps end
    // exactly at 3000.
    dlg.step();
    dlg.show();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 3000; ++i)
        dlg.step();
    const qint64 ms = t.elapsed();
    qInfo("3000 steps: %lld ms", ms);
    // The limit comes to 0.1 ms a step, with the dialog visible so that the cost of updating it
    // counts.
    QVERIFY2(ms < 300, qPrintable(QString::number(ms)));
    QCOMPARE(dlg.findChild<QProgressBar*>(QStringLiteral("progress"))->value(), 3000);
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
