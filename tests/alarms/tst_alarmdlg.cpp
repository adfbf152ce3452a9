// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "alarms/AlarmDialog.h"
#include "alarms/AlarmRules.h"
#include "alarms/TimeFieldEdit.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Monday 14 December 2026, 21:05:30 local time.
const QDateTime kNow(QDate(2026, 12, 14), QTime(21, 5, 30));

// Builds an enabled record without checking any value, so tests can also pass out-of-range ones
// such as month 13 or minute -3. The defaults give a one-off alarm: repeat flag 0, interval 0,
// unit 0.
AlarmEntry alarmAt(int y, int mo, int d, int h, int mi, int repeat = 0, int every = 0, int kind = 0)
{
    AlarmEntry e;
    e.enabled = 1;
    e.year = y;
    e.month = mo;
    e.day = d;
    e.hour = h;
    e.minute = mi;
    e.repeat = uint8_t(repeat);
    e.repeatEvery = every;
    e.repeatKind = kind;
    return e;
}

// A new note's alarm fields: nothing set, the unit -1.
AlarmEntry noAlarm()
{
    // The other fields keep the defaults of AlarmEntry. Tests that branch on enabled count on its
    // default being 0.
    AlarmEntry e;
    e.repeatKind = -1;
    return e;
}

// The nine stored fields, for comparing in one go.
QList<int> fieldsOf(const AlarmEntry& e)
{
    // The order matters when a comparison fails, because QCOMPARE reports the index of the first
    // difference: 1 is the day, 4 the hour, 7 the interval and 8 the unit.
    return {e.enabled,  e.day,    e.month,       e.year,      e.hour,
            e.minute, e.repeat, e.repeatEvery, e.repeatKind};
}

// Looks the field up by its object name and gives null when the dialog has no such child.
TimeFieldEdit* field(QWidget* d, const QString& name)
{
    return d->findChild<TimeFieldEdit*>(name);
}

// Reads an edit or a label by object name, trying the edit first. The name has to belong to one of
// the two, since the label is used without a null check. Time fields come back with their
// decoration, as in "46  " or "15 /".
QString text(QWidget* d, const QString& name)
{
    if (auto* f = d->findChild<QLineEdit*>(name))
        return f->text();
    return d->findChild<QLabel*>(name)->text();
}

QPushButton* button(QWidget* d, const QString& name)
{
    return d->findChild<QPushButton*>(name);
}

QCheckBox* repeatBox(QWidget* d)
{
    return d->findChild<QCheckBox*>(QStringLiteral("repeat"));
}

QLineEdit* everyEdit(QWidget* d)
{
    return d->findChild<QLineEdit*>(QStringLiteral("repeatEvery"));
}

// The tests use the list by index: 0 is days, 1 weeks, 2 months, 3 years and 4 the last day of the
// month. That index is also what ends up in repeatKind.
QComboBox* kindList(QWidget* d)
{
    return d->findChild<QComboBox*>(QStringLiteral("repeatKind"));
}

// Every field can be seen and clicked: nothing lies on top of it.
bool fieldsOnTop(QWidget* d)
{
    // childAt() takes a point in the dialog's coordinates while geometry() is relative to the
    // field's parent, so this works for fields that are direct children of the dialog. Only the
    // centre point of a field is tested, and hidden widgets do not count as covering it.
    for (TimeFieldEdit* f : d->findChildren<TimeFieldEdit*>()) {
        if (d->childAt(f->geometry().center()) != f) {
            qWarning() << "covered:" << f->objectName();
            return false;
        }
    }
    return true;
}

// A key as the keyboard delivers it: to whatever has the focus in the dialog.
void press(QWidget* d, int key, const QString& text = QString())
{
    // focusWidget() remembers which child last took the focus even when the window is not active,
    // so keys arrive without a real window manager. An event the child ignores goes on to its
    // parent, which is how Return and Escape can reach the dialog.
    QWidget* to = d->focusWidget() ? d->focusWidget() : d;
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &e);
    // The release goes to the widget that got the press, even if a Tab has moved the focus
    // meanwhile. It cannot be dropped: a check box toggles on the release of Space, not on the
    // press.
    QKeyEvent r(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &r);
}

} // namespace

// Lets test tables carry whole records through addColumn() and QFETCH. The macro has to stand at
// global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(AlarmEntry)

// The set-alarm dialog and its date and time fields, with the fake clock.
class TestAlarmDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after every data row, not once per test function,
    // so no row sees the settings object or clock of another.
    void init();
    void cleanup();

    void stepping_data();
    void stepping();
    void typingAndEditingKeysChangeNothing();
    void spinArrowsStepTheFocusedField();
    void monthFirstOrder();
    void initialState_data();
    void initialState();
    void repeatControlsFollowTheCheckBox();
    void nowLineFollowsTheClock();
    void twelveHourTime_data();
    void twelveHourTime();
    void invalidDates_data();
    void invalidDates();
    void passedTimes_data();
    void passedTimes();
    void whatSetAlarmStores_data();
    void whatSetAlarmStores();
    void removeAndCancel();
    void keyboardOnly();

private:
    // Runs dlg modally; act works on the shown dialog; the dialog's result comes back.
    int run(AlarmDialog& dlg, const std::function<void(AlarmDialog*)>& act);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
};

void TestAlarmDlg::init()
{
    // The environment is set up before the platform and taken down after it. The clock is fixed
    // here so that texts such as "14/12/2026" and the passed-time checks have one right answer; a
    // test may set another time before it builds its dialog.
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->setNow(kNow);
}

void TestAlarmDlg::cleanup()
{
    // An answer still queued means that a message box the test expected was not shown, so the row
    // fails here even if its own checks passed.
    QCOMPARE(m_platform->unusedAnswers(), QStringList());
    m_platform.reset();
    m_env.reset();
}

// The handler is registered before the modal call because that call blocks until the dialog is
// done. A QCOMPARE failing inside act leaves only the lambda: the steps after it, often the click
// that closes the dialog, are skipped, and the result is then usually -1 as well.
int TestAlarmDlg::run(AlarmDialog& dlg, const std::function<void(AlarmDialog*)>& act)
{
    m_platform->handleNextDialog([&act](QDialog* d) {
        act(static_cast<AlarmDialog*>(d));
        // Accepted is 1 and Rejected is 0, so -1 cannot be mistaken for either of them.
        return d->isVisible() ? -1 : d->result(); // -1: the dialog stayed open
    });
    return m_platform->runModal(&dlg);
}

void TestAlarmDlg::stepping_data()
{
    // 0 selects the 12-hour display with AM and PM, 1 the 24-hour display with Hrs.
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<AlarmEntry>("alarm");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected"); // the control's whole text after one press
    QTest::addColumn<QString>("selected"); // what stays selected: the field alone

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    // The two records sit at opposite ends of the ranges. The first has the highest date with the
    // lowest time, shown as 12:00 AM; the second has the lowest year with the latest time, shown
    // as 11:59 PM. Together they reach the wrap of every field in both directions.
    const AlarmEntry a = alarmAt(9999, 12, 31, 0, 0);
    const AlarmEntry b = alarmAt(100, 1, 1, 23, 59);
    QTest::newRow("day 31 up wraps to 01") << 0 << a << "day" << up << "01 /"
                                           << "01";
    QTest::newRow("day 01 down wraps to 31") << 0 << b << "day" << down << "31 /"
                                             << "31";
    QTest::newRow("day 31 down") << 0 << a << "day" << down << "30 /"
                                 << "30";
    QTest::newRow("month 12 up wraps to 01") << 0 << a << "month" << up << "01 /"
                                             << "01";
    QTest::newRow("month 01 down wraps to 12") << 0 << b << "month" << down << "12 /"
                                               << "12";
    QTest::newRow("year 9999 up wraps to 0100") << 0 << a << "year" << up << "0100"
                                                << "0100";
    QTest::newRow("year 0100 down wraps to 9999") << 0 << b << "year" << down << "9999"
                                                  << "9999";
    QTest::newRow("minute 00 down wraps to 59") << 0 << a << "minute" << down << "59  "
                                                << "59";
    QTest::newRow("minute 59 up wraps to 00") << 0 << b << "minute" << up << "00  "
                                              << "00";
    QTest::newRow("12-hour 12 up wraps to 01") << 0 << a << "hour" << up << "01 :"
                                               << "01";
    // 23:00 is shown as 11 PM. One step up gives 12 and leaves the marker at PM, so the time shown
    // goes from 11 PM to noon and not on to midnight.
    QTest::newRow("12-hour 11 up is 12") << 0 << alarmAt(2030, 1, 1, 23, 0) << "hour" << up << "12 :"
                                         << "12";
    QTest::newRow("12-hour 12 down is 11") << 0 << a << "hour" << down << "11 :"
                                           << "11";
    QTest::newRow("24-hour 23 up wraps to 00") << 1 << b << "hour" << up << "00 :"
                                               << "00";
    QTest::newRow("24-hour 00 down wraps to 23") << 1 << a << "hour" << down << "23 :"
                                                 << "23";
    QTest::newRow("AM up is PM") << 0 << a << "amPm" << up << " PM"
                                 << "PM";
    QTest::newRow("PM down is AM") << 0 << b << "amPm" << down << " AM"
                                   << "AM";
    // In 24-hour mode the marker has one value. The key changes nothing, but the text must still
    // be selected like that of any other field.
    QTest::newRow("Hrs stays Hrs") << 1 << a << "amPm" << up << " Hrs"
                                   << "Hrs";
}

void TestAlarmDlg::stepping()
{
    QFETCH(int, timeFormat);
    QFETCH(AlarmEntry, alarm);
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, expected);
    QFETCH(QString, selected);
    // The format is stored before the dialog is built so that the dialog opens with it.
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), timeFormat);

    AlarmDialog dlg(*m_platform, alarm);
    dlg.show();
    TimeFieldEdit* f = field(&dlg, name);
    QVERIFY(f);
    const QList<TimeFieldEdit*> all = dlg.findChildren<TimeFieldEdit*>();
    // The texts of all the fields are kept to prove that a wrap does not carry. Minute 59 stepped
    // up to 00 must leave the hour at 11, and day 31 stepped up to 01 must leave the month at 12.
    QStringList before;
    for (TimeFieldEdit* e : all)
        before << e->text();
    f->setFocus();
    QTest::keyClick(f, Qt::Key(key));
    QCOMPARE(f->text(), expected);
    QCOMPARE(f->selectedText(), selected);
    // Nothing else moved.
    for (int i = 0; i < all.size(); ++i)
        if (all[i] != f)
            QCOMPARE(all[i]->text(), before[i]);
}

void TestAlarmDlg::typingAndEditingKeysChangeNothing()
{
    // Gives Ctrl+V something to paste. With an empty clipboard the paste would change nothing and
    // the check would prove nothing.
    QApplication::clipboard()->setText(QStringLiteral("77"));
    AlarmDialog dlg(*m_platform, alarmAt(2027, 3, 15, 8, 45));
    dlg.show();
    const QList<QPair<QString, QString>> fields = {{"day", "15"}, {"month", "03"}, {"year", "2027"},
                                               {"hour", "08"}, {"minute", "45"}, {"amPm", "AM"}};
    // The binding named field hides the helper of the same name inside the loop, so the helper is
    // called as ::field.
    for (const auto& [name, field] : fields) {
        TimeFieldEdit* f = ::field(&dlg, name);
        f->setFocus();
        const QString before = f->text();
        // Digits would alter the numeric fields if they were taken as text, and the letters a and
        // p are there for the AM/PM field.
        QTest::keyClicks(f, QStringLiteral("0123456789ap"));
        // Besides the deleting keys, this covers the cursor keys, which in a plain line edit would
        // drop the selection without changing the text.
        for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_End,
                          Qt::Key_Left, Qt::Key_Right, Qt::Key_Space})
            QTest::keyClick(f, k);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(f->text(), before);
        QCOMPARE(f->selectedText(), field); // the field stays selected whole
        // A click inside the decoration selects the field again.
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 2, f->height() / 2));
        QCOMPARE(f->selectedText(), field);
    }
    // 15 March 2027 is a Monday. The weekday is derived from the date fields, so it would reveal a
    // change that the text checks had missed.
    QCOMPARE(text(&dlg, "weekday"), QStringLiteral("Monday"));
}

void TestAlarmDlg::spinArrowsStepTheFocusedField()
{
    AlarmDialog dlg(*m_platform, alarmAt(2027, 3, 15, 8, 45));
    dlg.show();
    auto* dateSpin = dlg.findChild<SpinArrows*>(QStringLiteral("dateArrows"));
    auto* timeSpin = dlg.findChild<SpinArrows*>(QStringLiteral("timeArrows"));
    QVERIFY(dateSpin && timeSpin);
    // The arrows act on the field that has the focus. If a button took the focus when clicked,
    // there would be no field left to step.
    QCOMPARE(dateSpin->upButton()->focusPolicy(), Qt::NoFocus);

    field(&dlg, "minute")->setFocus();
    QTest::mouseClick(timeSpin->upButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "minute"), QStringLiteral("46  "));
    // Two clicks from 46 pass the starting value and end at 44, so the down arrow is shown to step
    // and not merely to undo.
    QTest::mouseClick(timeSpin->downButton(), Qt::LeftButton);
    QTest::mouseClick(timeSpin->downButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "minute"), QStringLiteral("44  "));
    // The date arrows serve only the date fields: with the minute focused they do nothing.
    QTest::mouseClick(dateSpin->upButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "day"), QStringLiteral("15 /"));
    QCOMPARE(text(&dlg, "minute"), QStringLiteral("44  "));

    field(&dlg, "day")->setFocus();
    QTest::mouseClick(dateSpin->upButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "day"), QStringLiteral("16 /"));
    QCOMPARE(text(&dlg, "weekday"), QStringLiteral("Tuesday")); // the weekday follows the arrows
    // hasFocus() needs an active window, which a test run may not have. The dialog's own
    // focusWidget() answers the same question without one.
    QVERIFY(field(&dlg, "day")->hasFocus() || dlg.focusWidget() == field(&dlg, "day"));
}

void TestAlarmDlg::monthFirstOrder()
{
    // 1 puts the month first; the other tests run with the default order, day first.
    Settings::writeInt("Alarm Settings", QStringLiteral("Date Format"), 1);
    AlarmDialog dlg(*m_platform, alarmAt(2027, 1, 31, 8, 45));
    dlg.show();
    QCOMPARE(text(&dlg, "dateOrder"), QStringLiteral("mm / dd / yyyy"));
    QCOMPARE(text(&dlg, "month"), QStringLiteral("01 /"));
    QCOMPARE(text(&dlg, "day"), QStringLiteral("31 /"));
    // The object names stay with their meaning and only the positions swap, so the places on
    // screen are compared as well as the texts.
    QVERIFY(field(&dlg, "month")->x() < field(&dlg, "day")->x());
    QVERIFY(fieldsOnTop(&dlg));
    auto* dateSpin = dlg.findChild<SpinArrows*>(QStringLiteral("dateArrows"));
    // The left field is the month: February has no 31st.
    field(&dlg, "month")->setFocus();
    // The step gives 31 February: the day is not pulled back to fit the shorter month, and the
    // label reports the date as invalid instead.
    QTest::mouseClick(dateSpin->upButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "month"), QStringLiteral("02 /"));
    QCOMPARE(text(&dlg, "weekday"), QStringLiteral("Date Invalid"));
    field(&dlg, "day")->setFocus();
    // Three steps lead from 31 over 30 and 29 to 28. 2027 is not a leap year, so the date becomes
    // valid only at the last one.
    QTest::mouseClick(dateSpin->downButton(), Qt::LeftButton);
    QTest::mouseClick(dateSpin->downButton(), Qt::LeftButton);
    QTest::mouseClick(dateSpin->downButton(), Qt::LeftButton);
    QCOMPARE(text(&dlg, "day"), QStringLiteral("28 /"));
    QCOMPARE(text(&dlg, "weekday"), QStringLiteral("Sunday"));
    const int result = run(dlg, [](AlarmDialog* d) { button(d, "setAlarm")->click(); });
    QCOMPARE(result, int(QDialog::Accepted));
    // Day and month must be stored by meaning and not by position. Swapped, they would come out as
    // month 28 and day 2.
    QCOMPARE(dlg.alarm().month, 2);
    QCOMPARE(dlg.alarm().day, 28);
}

void TestAlarmDlg::initialState_data()
{
    QTest::addColumn<AlarmEntry>("alarm");
    // Chooses what the interval box shows for a one-off alarm: empty when true, "1" when false.
    QTest::addColumn<bool>("blankOneOff");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("every");
    QTest::addColumn<bool>("unitEnabled");
    QTest::addColumn<bool>("everyEnabled");
    QTest::addColumn<QStringList>("fields"); // day, month, year, hour, minute, marker

    // 21:05 in the default 12-hour display: 21 - 12 = 9, with the marker PM.
    const QStringList atNow = {"14 /", "12 /", "2026", "09 :", "05  ", " PM"};
    // Without a repeat the list opens on 1, weeks, whatever the record holds: the unit is -1 in
    // this row and 0 in the next, and both show 1.
    QTest::newRow("no alarm: the fields show now")
        << noAlarm() << false << "No Alarm Set" << false << 1 << "1" << false << false << atNow;
    QTest::newRow("one-off") << alarmAt(2027, 3, 5, 0, 30, 0, 0, 0) << false << "Alarm Set" << false
                             << 1 << "1" << false << false
                             << QStringList{"05 /", "03 /", "2027", "12 :", "30  ", " AM"};
    QTest::newRow("one-off, program list")
        << alarmAt(2027, 3, 5, 12, 30) << true << "Alarm Set" << false << 1 << "" << false << false
        << QStringList{"05 /", "03 /", "2027", "12 :", "30  ", " PM"};
    // For a repeating alarm the interval and unit come from the record, and both controls are on.
    QTest::newRow("every 3 months")
        << alarmAt(2027, 3, 5, 13, 0, 1, 3, 2) << false << "Repeat Alarm Set" << true << 2 << "3"
        << true << true << QStringList{"05 /", "03 /", "2027", "01 :", "00  ", " PM"};
    QTest::newRow("last day of month")
        << alarmAt(2027, 3, 31, 7, 5, 1, 0, 4) << false << "Repeat Alarm Set" << true << 4 << "0"
        << true << false << QStringList{"31 /", "03 /", "2027", "07 :", "05  ", " AM"};
    // A damaged record opens with safe values instead of failing.
    QTest::newRow("damaged record")
        << alarmAt(20000, 13, 0, 25, -3, 1, 5000, 9) << false << "Repeat Alarm Set" << true << 1
        << "999" << true << true << QStringList{"01 /", "12 /", "9999", "11 :", "00  ", " PM"};
}

// The damaged row shows how values are brought into range. Year 20000 becomes 9999, month 13
// becomes 12, day 0 becomes 1, hour 25 becomes 23 and so 11 PM, minute -3 becomes 0 and interval
// 5000 becomes 999. The unknown unit 9 falls back to 1 and not to the nearest valid unit, 4.
void TestAlarmDlg::initialState()
{
    QFETCH(AlarmEntry, alarm);
    QFETCH(bool, blankOneOff);
    QFETCH(QString, state);
    QFETCH(bool, checked);
    QFETCH(int, unit);
    QFETCH(QString, every);
    QFETCH(bool, unitEnabled);
    QFETCH(bool, everyEnabled);
    QFETCH(QStringList, fields);

    AlarmDialog dlg(*m_platform, alarm, nullptr,
                  blankOneOff ? AlarmDialog::OneOffInterval::Empty : AlarmDialog::OneOffInterval::One);
    dlg.show();
    QCOMPARE(text(&dlg, "state"), state);
    QCOMPARE(repeatBox(&dlg)->isChecked(), checked);
    QCOMPARE(kindList(&dlg)->currentIndex(), unit);
    QCOMPARE(everyEdit(&dlg)->text(), every);
    QCOMPARE(kindList(&dlg)->isEnabled(), unitEnabled);
    QCOMPARE(everyEdit(&dlg)->isEnabled(), everyEnabled);
    // The texts are gathered in the order of the fields column: day, month, year, hour, minute,
    // marker.
    QCOMPARE(QStringList({text(&dlg, "day"), text(&dlg, "month"), text(&dlg, "year"), text(&dlg, "hour"),
                          text(&dlg, "minute"), text(&dlg, "amPm")}),
             fields);
    QCOMPARE(text(&dlg, "dateOrder"), QStringLiteral("dd / mm / yyyy"));
    QVERIFY(fieldsOnTop(&dlg));
    // The first field has the focus, selected.
    QCOMPARE(dlg.focusWidget(), static_cast<QWidget*>(field(&dlg, "day")));
    // left(2) cuts off the decoration: "14 /" becomes "14", the part that is selected.
    QCOMPARE(field(&dlg, "day")->selectedText(), fields[0].left(2));
}

void TestAlarmDlg::repeatControlsFollowTheCheckBox()
{
    AlarmDialog dlg(*m_platform, alarmAt(2027, 3, 5, 13, 0));
    dlg.show();
    // The interval box is on only when the check box is checked and the unit is not 4. The steps
    // below change one condition at a time to show that neither overrides the other.
    repeatBox(&dlg)->click();
    QVERIFY(kindList(&dlg)->isEnabled());
    QVERIFY(everyEdit(&dlg)->isEnabled());
    kindList(&dlg)->setCurrentIndex(4);
    QVERIFY(!everyEdit(&dlg)->isEnabled());
    kindList(&dlg)->setCurrentIndex(0);
    QVERIFY(everyEdit(&dlg)->isEnabled());
    // Unit 4 is chosen again before the box is unchecked, so that checking it later must bring
    // back the list but not the interval.
    kindList(&dlg)->setCurrentIndex(4);
    repeatBox(&dlg)->click();
    QVERIFY(!kindList(&dlg)->isEnabled());
    QVERIFY(!everyEdit(&dlg)->isEnabled());
    repeatBox(&dlg)->click();
    QVERIFY(kindList(&dlg)->isEnabled());
    QVERIFY(!everyEdit(&dlg)->isEnabled()); // still "last day of month"
    // The interval takes three digits and nothing else.
    kindList(&dlg)->setCurrentIndex(1);
    everyEdit(&dlg)->setFocus();
    // The box already holds the "1" of a one-off alarm. Typing adds 1 and 2 and refuses x and -,
    // which makes "112"; the 3 and 4 no longer fit.
    QTest::keyClicks(everyEdit(&dlg), QStringLiteral("1x2-34"));
    QCOMPARE(everyEdit(&dlg)->text(), QStringLiteral("112"));
}

void TestAlarmDlg::nowLineFollowsTheClock()
{
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), 1);
    AlarmDialog dlg(*m_platform, noAlarm());
    int result = run(dlg, [this](AlarmDialog* d) {
        QCOMPARE(text(d, "now"), QStringLiteral("   14/12/2026  ,  Monday  ,  21:05 Hrs"));
        // Moves the fake clock on by one hour, from 21:05:30 to 22:05:30, without waiting.
        m_platform->advance(3600);
        // The label catches up some time after the clock has moved, so the check is repeated while
        // events are processed, for three seconds at most.
        QTRY_COMPARE_WITH_TIMEOUT(text(d, "now"),
                                  QStringLiteral("   14/12/2026  ,  Monday  ,  22:05 Hrs"), 3000);
        d->reject();
    });
    // 0 is Rejected. If a check in the lambda fails, reject() is not reached and this comparison
    // fails too.
    QCOMPARE(result, 0);
}

void TestAlarmDlg::twelveHourTime_data()
{
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("hour"); // stored before
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("hourField");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("stored");

    // Twelve is the special case of the 12-hour display: 12 AM is stored as hour 0 and 12 PM as
    // hour 12. For other PM hours 12 is added, so 09 PM is stored as 21.
    QTest::newRow("12:30 AM is 00:30") << 0 << 0 << false << "12 :"
                                       << " AM" << 0;
    QTest::newRow("12:30 AM made PM is 12:30") << 0 << 0 << true << "12 :"
                                               << " PM" << 12;
    QTest::newRow("12:30 PM is 12:30") << 0 << 12 << false << "12 :"
                                       << " PM" << 12;
    QTest::newRow("12:30 PM made AM is 00:30") << 0 << 12 << true << "12 :"
                                               << " AM" << 0;
    QTest::newRow("09:30 PM is 21:30") << 0 << 21 << false << "09 :"
                                       << " PM" << 21;
    QTest::newRow("09:30 PM made AM is 09:30") << 0 << 21 << true << "09 :"
                                               << " AM" << 9;
    QTest::newRow("24-hour 00:30") << 1 << 0 << false << "00 :"
                                   << " Hrs" << 0;
    QTest::newRow("24-hour 12:30") << 1 << 12 << false << "12 :"
                                   << " Hrs" << 12;
}

void TestAlarmDlg::twelveHourTime()
{
    QFETCH(int, timeFormat);
    QFETCH(int, hour);
    QFETCH(bool, toggle);
    QFETCH(QString, hourField);
    QFETCH(QString, marker);
    QFETCH(int, stored);
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), timeFormat);

    // The date lies well after the fake clock, so Set Alarm cannot be refused because of the time,
    // whatever the hour is.
    AlarmDialog dlg(*m_platform, alarmAt(2027, 6, 1, hour, 30));
    const int result = run(dlg, [&](AlarmDialog* d) {
        if (toggle) {
            // Stepping the marker leaves the hour field alone. The stored hour is worked out from
            // both: "12 :" with AM gives 0, and the same text with PM gives 12.
            field(d, "amPm")->setFocus();
            QTest::keyClick(field(d, "amPm"), Qt::Key_Up);
        }
        QCOMPARE(text(d, "hour"), hourField);
        QCOMPARE(text(d, "amPm"), marker);
        button(d, "setAlarm")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dlg.alarm().hour, stored);
    QCOMPARE(dlg.alarm().minute, 30);
}

void TestAlarmDlg::invalidDates_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("weekday");

    QTest::newRow("31 April") << 2027 << 4 << 31 << "Date Invalid";
    QTest::newRow("29 February 2027") << 2027 << 2 << 29 << "Date Invalid";
    QTest::newRow("29 February 2028") << 2028 << 2 << 29 << "Tuesday";
    // 2100 can be divided by 4 but is a century year not divisible by 400, so it has no leap day,
    // unlike 2028.
    QTest::newRow("29 February 2100: no such day") << 2100 << 2 << 29 << "Date Invalid";
    QTest::newRow("31 December 9999") << 9999 << 12 << 31 << "Friday";
}

void TestAlarmDlg::invalidDates()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, weekday);
    // The expected label also decides which outcome the rest of the test looks for.
    const bool valid = weekday != QLatin1String("Date Invalid");

    // Reached by stepping from the day before, so the label follows a change.
    AlarmDialog dlg(*m_platform, alarmAt(year, month, day - 1, 10, 0));
    const int result = run(dlg, [&](AlarmDialog* d) {
        field(d, "day")->setFocus();
        QTest::keyClick(field(d, "day"), Qt::Key_Up);
        QCOMPARE(text(d, "weekday"), weekday);
        QCOMPARE(d->m_dateValid, valid);
        // The answer is queued before the click because the message box opens during it. For a
        // valid date none is queued, since cleanup() fails on an unused one.
        if (!valid)
            m_platform->answerNext(Platform::Ok);
        button(d, "setAlarm")->click();
    });
    if (valid) {
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(m_platform->boxes.isEmpty());
        // Compares the whole record, so the step must have changed the day and nothing else.
        QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(alarmAt(year, month, day, 10, 0)));
        return;
    }
    QCOMPARE(result, -1); // still open
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark Message"));
    QCOMPARE(m_platform->boxes[0].text, QStringLiteral("The alarm date is invalid"));
    QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Information);
    // After a refusal alarm() still holds the day before, although the field shows the stepped
    // day. The record is not touched until the checks have passed.
    QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(alarmAt(year, month, day - 1, 10, 0)));
}

void TestAlarmDlg::passedTimes_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<AlarmEntry>("alarm");
    QTest::addColumn<bool>("accepted");

    // The exact start of the minute is the boundary: an alarm at 21:05 is refused at 21:05:00 just
    // as at 21:05:30. It has to lie later than now, not merely be equal to it.
    const QDateTime exact(QDate(2026, 12, 14), QTime(21, 5));
    QTest::newRow("new alarm: the fields show the current minute") << kNow << noAlarm() << false;
    QTest::newRow("the current minute") << kNow << alarmAt(2026, 12, 14, 21, 5) << false;
    QTest::newRow("the current minute, at its first second")
        << exact << alarmAt(2026, 12, 14, 21, 5) << false;
    QTest::newRow("a minute ago") << kNow << alarmAt(2026, 12, 14, 21, 4) << false;
    // The hour 23 is later than 21, but the date is earlier. The row would be accepted if the time
    // of day were compared alone.
    QTest::newRow("yesterday, later hour") << kNow << alarmAt(2026, 12, 13, 23, 0) << false;
    // 21:06 is only 30 seconds after the fake clock, which is enough.
    QTest::newRow("the next minute") << kNow << alarmAt(2026, 12, 14, 21, 6) << true;
    // Month, day, hour and minute are all lower than those of the clock, so this row passes only
    // if the year counts first.
    QTest::newRow("next year") << kNow << alarmAt(2027, 1, 1, 0, 0) << true;
}

void TestAlarmDlg::passedTimes()
{
    QFETCH(QDateTime, now);
    QFETCH(AlarmEntry, alarm);
    QFETCH(bool, accepted);
    m_platform->setNow(now);

    AlarmDialog dlg(*m_platform, alarm);
    QStringList fields;
    const int result = run(dlg, [&](AlarmDialog* d) {
        if (!accepted)
            m_platform->answerNext(Platform::Ok);
        // The fields are read after the click, so they show what a refusal leaves on the screen.
        button(d, "setAlarm")->click();
        for (const char* name : {"day", "month", "year", "hour", "minute", "amPm"})
            fields << text(d, name);
    });
    if (accepted) {
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(m_platform->boxes.isEmpty());
        QCOMPARE(dlg.alarm().enabled, uint8_t(1));
        return;
    }
    QCOMPARE(result, -1);
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark"));
    QCOMPARE(m_platform->boxes[0].text,
             QStringLiteral("The alarm time has already passed. Reset \nthe alarm to a future "
                            "time."));
    // This box has another icon and another caption than the one for an invalid date.
    QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Warning);
    QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(alarm)); // nothing stored
    // The fields keep what they showed.
    const int hour = alarm.enabled ? alarm.hour : 21;
    // A record that is not enabled has no time of its own, so the parts of the fake clock stand
    // in: 14 December 2026, 21:05. The expected texts come from the same rules class, not from
    // literals.
    const AlarmRules::DialogFields f = AlarmRules::dialogFields(
        alarm.enabled ? alarm.year : 2026, alarm.enabled ? alarm.month : 12,
        alarm.enabled ? alarm.day : 14, hour, alarm.enabled ? alarm.minute : 5, 0);
    QCOMPARE(fields, QStringList({f.day, f.month, f.year, f.hour, f.minute, f.marker}));
}

void TestAlarmDlg::whatSetAlarmStores_data()
{
    QTest::addColumn<AlarmEntry>("before");
    QTest::addColumn<bool>("repeat");
    // A null string and an empty one differ here: QString() leaves the box alone, while "" empties
    // it.
    QTest::addColumn<QString>("every"); // null: leave the box as it is
    QTest::addColumn<int>("unit");      // -1: leave the list as it is
    QTest::addColumn<AlarmEntry>("stored");

    const AlarmEntry oneOff = alarmAt(2027, 5, 20, 18, 15);
    // The clock stands at 21:05, so the test steps the minute to 21:06. The unit goes from -1 to 0
    // when the alarm is stored.
    QTest::newRow("one-off from a new note")
        << noAlarm() << false << QString() << -1 << alarmAt(2026, 12, 14, 21, 6, 0, 0, 0);
    // Unchecking the repeat clears the interval and the unit too: 2 and 3 both become 0.
    QTest::newRow("one-off from a repeating alarm")
        << alarmAt(2027, 5, 20, 18, 15, 1, 2, 3) << false << QString() << -1
        << alarmAt(2027, 5, 20, 18, 15, 0, 0, 0);
    QTest::newRow("every 2 weeks")
        << oneOff << true << "2" << 1 << alarmAt(2027, 5, 20, 18, 15, 1, 2, 1);
    // 999 is the largest interval that three digits allow.
    QTest::newRow("every 999 days")
        << oneOff << true << "999" << 0 << alarmAt(2027, 5, 20, 18, 15, 1, 999, 0);
    QTest::newRow("every 1 year (the box shows 1)")
        << oneOff << true << QString() << 3 << alarmAt(2027, 5, 20, 18, 15, 1, 1, 3);
    // An interval of 0 is no repeat: the unit stays as the record had it.
    QTest::newRow("every 0 weeks is one-off") << alarmAt(2027, 5, 20, 18, 15, 0, 0, 3) << true
                                              << "0" << 1 << alarmAt(2027, 5, 20, 18, 15, 0, 0, 3);
    // The list is set to 0, but the record's unit 2 is kept because an empty interval stores no
    // repeat.
    QTest::newRow("an empty interval is one-off")
        << alarmAt(2027, 5, 20, 18, 15, 0, 0, 2) << true << "" << 0
        << alarmAt(2027, 5, 20, 18, 15, 0, 0, 2);
    // With unit 4 an interval of 0 does not cancel the repeat; the flag is stored as 1 beside it.
    QTest::newRow("last day of month needs no interval")
        << oneOff << true << "0" << 4 << alarmAt(2027, 5, 20, 18, 15, 1, 0, 4);
    QTest::newRow("repeating kept as it was")
        << alarmAt(2027, 5, 20, 18, 15, 1, 6, 2) << true << QString() << -1
        << alarmAt(2027, 5, 20, 18, 15, 1, 6, 2);
}

void TestAlarmDlg::whatSetAlarmStores()
{
    QFETCH(AlarmEntry, before);
    QFETCH(bool, repeat);
    QFETCH(QString, every);
    QFETCH(int, unit);
    QFETCH(AlarmEntry, stored);

    AlarmDialog dlg(*m_platform, before);
    const int result = run(dlg, [&](AlarmDialog* d) {
        if (before.enabled == 0) {
            // A new alarm starts at the current minute: one minute on.
            field(d, "minute")->setFocus();
            // Without this step the alarm would be at the current minute, and Set Alarm would
            // refuse it and leave the dialog open.
            QTest::keyClick(field(d, "minute"), Qt::Key_Up);
        }
        // A click toggles, so it is made only when the box does not have the wanted state yet.
        if (repeatBox(d)->isChecked() != repeat)
            repeatBox(d)->click();
        if (unit >= 0)
            kindList(d)->setCurrentIndex(unit);
        if (!every.isNull())
            everyEdit(d)->setText(every);
        button(d, "setAlarm")->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(stored));
}

void TestAlarmDlg::removeAndCancel()
{
    const AlarmEntry repeating = alarmAt(2027, 5, 20, 18, 15, 1, 6, 2);
    // Remove clears the two flags and keeps every other field.
    AlarmDialog remove(*m_platform, repeating);
    QCOMPARE(run(remove, [](AlarmDialog* d) { button(d, "removeAlarm")->click(); }),
             int(QDialog::Accepted));
    // The interval 6 and the unit 2 stay in the record. This differs from unchecking the repeat
    // and setting the alarm, which sets both to 0.
    AlarmEntry removed = repeating;
    removed.enabled = 0;
    removed.repeat = 0;
    QCOMPARE(fieldsOf(remove.alarm()), fieldsOf(removed));

    // Cancel and Escape reject it and change nothing, whatever was stepped.
    for (int how : {0, 1}) {
        // Each way of leaving gets a dialog of its own, opened on the same record.
        AlarmDialog dlg(*m_platform, repeating);
        const int result = run(dlg, [how](AlarmDialog* d) {
            field(d, "day")->setFocus();
            // The day is stepped and the repeat toggled first, so there are edits to lose. Escape
            // is then sent to the day field, which must let it through to the dialog.
            QTest::keyClick(field(d, "day"), Qt::Key_Up);
            repeatBox(d)->click();
            if (how == 0)
                button(d, "cancel")->click();
            else
                QTest::keyClick(field(d, "day"), Qt::Key_Escape);
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(repeating));
    }
}

void TestAlarmDlg::keyboardOnly()
{
    // Every control is reached with Tab, in order, and Enter sets the alarm.
    AlarmDialog dlg(*m_platform, noAlarm());
    const int result = run(dlg, [](AlarmDialog* d) {
        // The interval and the unit are off until Repeat Every is checked.
        QStringList order;
        // The name is noted before Tab is pressed. Ten rounds list the ten controls that are on,
        // and the tenth Tab must lead back to the day.
        for (int i = 0; i < 10; ++i) {
            order << d->focusWidget()->objectName();
            press(d, Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"day", "month", "year", "hour", "minute", "amPm", "repeat",
                                     "setAlarm", "removeAlarm", "cancel"}));
        QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("day"));
        // The interval and the unit are in this list although they are still off, because a screen
        // reader needs their names too.
        for (const char* name :
             {"day", "month", "year", "hour", "minute", "amPm", "repeatEvery", "repeatKind"}) {
            auto* w = d->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(!w->accessibleName().isEmpty(), name);
        }

        // With the date moved to the 15th, the 09:04 set below lies in the future. On the 14th it
        // would already have passed.
        press(d, Qt::Key_Up); // day 15
        for (int i = 0; i < 4; ++i)
            press(d, Qt::Key_Tab); // to the minute
        press(d, Qt::Key_Down);    // 04
        press(d, Qt::Key_Tab);
        press(d, Qt::Key_Down); // AM
        press(d, Qt::Key_Tab);
        press(d, Qt::Key_Space, QStringLiteral(" ")); // Repeat Every
        QVERIFY(repeatBox(d)->isChecked());
        // The interval is on now, so Tab stops there and no longer goes straight to the Set Alarm
        // button.
        press(d, Qt::Key_Tab);
        // Clears the "1" that the box opens with; otherwise the 3 could end up beside it.
        press(d, Qt::Key_Backspace);
        // A line edit inserts the text of the event, not its key code, so the text has to be
        // given.
        press(d, Qt::Key_3, QStringLiteral("3"));
        press(d, Qt::Key_Tab);
        // The list opens on 1, weeks, and one step down makes it 2, months.
        press(d, Qt::Key_Down); // month(s)
        // Return is pressed in the unit list and has to set the alarm from there, without the
        // focus being on the button.
        press(d, Qt::Key_Return);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // The expected record follows from the keys: the 15th, 9 in the morning, minute 4, repeated
    // every 3 months.
    QCOMPARE(fieldsOf(dlg.alarm()), fieldsOf(alarmAt(2026, 12, 15, 9, 4, 1, 3, 2)));
}

// The macro supplies main() with the QApplication that widgets need. The .moc file is included
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestAlarmDlg)
#include "tst_alarmdlg.moc"
