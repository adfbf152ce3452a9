// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "FakeAlarmHost.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmListDialog.h"
#include "alarms/AlarmNotifyDialog.h"
#include "notes/FontConvert.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "notes/Palette.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Runs the alarm notification and the alarm list over real note files and checks four things: what
// the dialogs show, what ends up on disk, the order of the alarm list and the calls the host
// received. A test writes its files first and then calls start(), which opens the desktop and
// builds the list from them. notify() and showList() queue a handler with the fake platform and
// open the dialog; the handler plays the user and has to end the dialog. The checks after that
// compare the store, the file and the list, since a cleared alarm has to be gone from all three.
QDateTime at(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi));
}

// An enabled alarm, one-off unless repeat is 1. The rows of clearRepeating_data() show the kinds:
// 0 steps by days, 1 by weeks, 2 by months, and 4 goes to the last day of a month.
NoteRecord alarmNote(const QString& text, int y, int mo, int d, int h, int mi, int repeat = 0,
                     int every = 0, int kind = 0)
{
    NoteRecord r;
    r.setText(text);
    r.m_noteColor = Palette::Aqua;
    r.m_fontColor = Palette::Navy;
    setAlarmFields(r, 1, y, mo, d, h, mi, repeat, every, kind);
    return r;
}

// Put in front of alarm notes, it makes the index of the alarm differ from 1, so a dialog that
// mixes up positions is noticed.
NoteRecord plainNote(const QString& text)
{
    NoteRecord r;
    r.setText(text);
    return r;
}

// Writes the file directly, not through the store, so it belongs before start() reads the notes.
void writeFile(int location, const QVector<NoteRecord>& records)
{
    QVERIFY(NoteFile::save(NoteStore::pathOf(location), records));
}

// Reads from disk, past the store, to prove that a change was saved. k is 1-based as in the store,
// while readRecord() counts from 0. A failed read only warns, and the caller's comparison has to
// catch it.
NoteRecord fileRecord(int location, int k)
{
    NoteRecord r;
    if (!NoteFile::readRecord(NoteStore::pathOf(location), k - 1, &r))
        qWarning("no record %d of location %d", k, location);
    return r;
}

// Null when d has no child of that type and name.
template <typename T> T* control(QWidget* d, const QString& name)
{
    return d->findChild<T*>(name);
}

// Tries a label, then a line edit. A missing control gives a text with its name, so the comparison
// fails readably instead of following a null pointer.
QString text(QWidget* d, const QString& name)
{
    if (auto* l = control<QLabel>(d, name))
        return l->text();
    if (auto* e = control<QLineEdit>(d, name))
        return e->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// The click is handled before this returns, so callers can check its effect on their next line.
void click(QWidget* d, const QString& name)
{
    QPushButton* b = control<QPushButton>(d, name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Alt + the underlined letter of a button that ends the dialog, typed into the active window
// as a user would; the button's animated click lands a moment later.
void answerByKey(QWidget* d, Qt::Key key)
{
    // Alt shortcuts only reach the active window, so the key has to wait for the activation.
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d));
    QTest::keyClick(d->windowHandle(), key, Qt::AltModifier);
    // Runs the event loop until the button has ended the dialog. Without the wait the handler
    // would read result() too early.
    QTRY_VERIFY(!d->isVisible());
}

// Every button, field, list and text a screen reader lands on has a name.
void verifyAccessibleNames(QWidget* d)
{
    const QList<QWidget*> all = d->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // A label counts only when it has an object name; labels without one are skipped.
        const bool named = qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QTreeWidget*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                           (qobject_cast<QLabel*>(w) && !w->objectName().isEmpty());
        if (!named)
            continue;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        // The class and object name in the message tell which of the many widgets failed.
        QVERIFY2(
            !a->text(QAccessible::Name).isEmpty(),
            qPrintable(QStringLiteral("%1 %2").arg(w->metaObject()->className(), w->objectName())));
    }
}

} // namespace

// The alarm notification and the alarm list over a real note store, the fake platform
// answering and its clock standing still.
class TestAlarmDialogs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, and for each row of
    // those with data.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name and is not a test
    // itself.
    void notificationShows_data();
    void notificationShows();
    void seeLaterRotates();
    void clearRepeating_data();
    void clearRepeating();
    void gotoClearsOneOff_data();
    void gotoClearsOneOff();
    void seeLaterThenClearInClosedMemoboard();
    void clearKeepsUnsavedTyping();
    void escapeKeepsNotificationOpen();

    void listRows();
    void listClear();
    void listClosesWhenEmpty();
    void listGotoByKeyboard();
    void listWithoutAlarms();

private:
    // Shows the notification for the first signalled alarm; act works on the shown dialog.
    int notify(const std::function<void(AlarmNotifyDialog*)>& act);
    // Shows the alarm list; act works on the shown dialog, and the dialog's result is returned.
    int showList(const std::function<void(AlarmListDialog*)>& act);

    // m_host holds a reference to *m_platform, so the host has to go first. Members are destroyed
    // from last to first, which keeps that order even when cleanup() has not run.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<FakeAlarmHost> m_host;
};

void TestAlarmDialogs::init()
{
    // Comes before the settings below: it points HOME and the XDG folders at a temporary folder,
    // where they have to land.
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    // One minute after the 21:05 used in several tests: that alarm has passed, while those from 15
    // December on are still to come.
    m_platform->setNow(at(2026, 12, 14, 21, 6));
    // Two memoboards, so locations 1 and 2 exist and show as General and Work; 0 is the desktop.
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 2);
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("General"));
    Settings::writeString("Memoboards", QStringLiteral("MB2"), QStringLiteral("Work"));
    m_host = std::make_unique<FakeAlarmHost>(*m_platform);
}

void TestAlarmDialogs::cleanup()
{
    // Released before the platform it refers to.
    m_host.reset();
    // An answer left over means that a message box the test expected never came.
    QCOMPARE(m_platform->unusedAnswers(), QStringList());
    m_platform.reset();
    m_env.reset();
}

// Returns what showFirstFired() returns: the dialog's result, or kNoneSignalled when no alarm is
// signalled and nothing opens.
int TestAlarmDialogs::notify(const std::function<void(AlarmNotifyDialog*)>& act)
{
    // Only queued here. The handler runs inside showFirstFired() below, so holding act by
    // reference is enough.
    m_platform->handleNextDialog([&act](QDialog* d) {
        auto* dlg = qobject_cast<AlarmNotifyDialog*>(d);
        // With the wrong dialog act is skipped, and the test fails on the checks that follow.
        if (!dlg)
            qWarning("not the notification");
        else
            act(dlg);
        // Hands back the result that the button pressed in act has set.
        return d->result();
    });
    return AlarmNotifyDialog::showFirstFired(*m_host, nullptr);
}

// Works like notify(), but the list also opens when no alarm has passed yet, as long as one is
// set.
int TestAlarmDialogs::showList(const std::function<void(AlarmListDialog*)>& act)
{
    m_platform->handleNextDialog([&act](QDialog* d) {
        auto* dlg = qobject_cast<AlarmListDialog*>(d);
        if (!dlg)
            qWarning("not the alarm list");
        else
            act(dlg);
        return d->result();
    });
    return AlarmListDialog::run(*m_host, nullptr);
}

// The rows cover both time formats, both ends of the 12-hour clock, and the desktop as well as
// memoboards.
void TestAlarmDialogs::notificationShows_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("kind"); // -1: no repeat
    QTest::addColumn<QString>("alarmLine");
    QTest::addColumn<QString>("nextLine");
    QTest::addColumn<QString>("where");

    // 21:05 is shown as 21 - 12 = 9 with PM. The clock stands at 21:06, so the alarm is signalled.
    QTest::newRow("desktop, one-off, evening")
        << 0 << 0 << 21 << 5 << -1 << "Alarm Time : Mon , 14/12/2026  09:05 PM"
        << "Next Repeat : No Repeat Alarm Set"
        << "Desktop";
    // The 12-hour format writes hour 0 as 00, not as 12; noon in the next row stays 12 and gets
    // PM.
    QTest::newRow("just after midnight")
        << 0 << 0 << 0 << 5 << -1 << "Alarm Time : Mon , 14/12/2026  00:05 AM"
        << "Next Repeat : No Repeat Alarm Set"
        << "Desktop";
    QTest::newRow("memoboard, noon, every 2 weeks")
        << 2 << 0 << 12 << 30 << 1 << "Alarm Time : Mon , 14/12/2026  12:30 PM"
        << "Next Repeat : Mon , 28/12/2026  12:30 PM"
        << "Work";
    // Time format 1 keeps hour 21 and puts Hrs where AM or PM would stand.
    QTest::newRow("24-hour, daily")
        << 1 << 1 << 21 << 5 << 0 << "Alarm Time : Mon , 14/12/2026  21:05 Hrs"
        << "Next Repeat : Wed , 16/12/2026  21:05 Hrs"
        << "General";
}

// Checks the texts, layout, preview and running clock of the notification, and that postponing
// writes nothing.
void TestAlarmDialogs::notificationShows()
{
    QFETCH(int, location);
    QFETCH(int, timeFormat);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, kind);
    QFETCH(QString, alarmLine);
    QFETCH(QString, nextLine);
    QFETCH(QString, where);
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), timeFormat);
    // Every 2: weeks reach 28/12, days 16/12.
    NoteRecord rec = alarmNote(QStringLiteral("Call the\r\nplumber"), 2026, 12, 14, hour, minute,
                               kind >= 0, kind >= 0 ? 2 : 0, kind >= 0 ? kind : 0);
    // Other colours than alarmNote() gives, so the preview can only match by taking them from this
    // record.
    rec.m_noteColor = Palette::Lime;
    rec.m_fontColor = Palette::Maroon;
    rec.m_font.height = -20;
    // The alarm note is second, which is why the dialog has to report index 2.
    writeFile(location, {plainNote(QStringLiteral("first")), rec});
    // start() opens the desktop whichever location is tested, so it gets an empty file here.
    if (location != 0)
        writeFile(0, {});
    m_host->start();

    // Two minutes on, 21:08, so the line changes even in a format without seconds.
    QDateTime later = m_platform->now().addSecs(120);
    const QString nowLine = AlarmRules::currentDateTimeLine(m_platform->now());
    const QString laterLine = AlarmRules::currentDateTimeLine(later);
    // Kept whole, to show at the end that See Later left each byte of the file alone.
    const QByteArray before = TestEnv::readBytes(NoteStore::pathOf(location));
    const int result = notify([&](AlarmNotifyDialog* d) {
        QCOMPARE(d->m_memoboard, location);
        QCOMPARE(d->m_index, 2);
        QCOMPARE(text(d, "alarmTime"), alarmLine);
        QCOMPARE(text(d, "nextRepeat"), nextLine);
        QCOMPARE(text(d, "location"), where);
        QCOMPARE(text(d, "now"), nowLine);
        // Nothing is cut off.
        for (const char* name : {"alarmTime", "nextRepeat", "now"}) {
            auto* l = control<QLabel>(d, name);
            QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()),
                     qPrintable(l->text()));
            // A label's position is relative to its parent, so it is mapped to the dialog before
            // the two rectangles are compared.
            QVERIFY(d->rect().contains(QRect(l->mapTo(d, QPoint()), l->size())));
        }
        for (const char* name : {"clearAlarm", "seeLater", "gotoNote"}) {
            auto* b = control<QPushButton>(d, name);
            QVERIFY(b->width() >= b->sizeHint().width());
        }
        // A read-only copy of the note in its colours and font.
        auto* preview = d->findChild<QPlainTextEdit*>(QStringLiteral("preview"));
        QVERIFY(preview);
        QVERIFY(preview->isReadOnly());
        // The \r\n of the note is one line break in the preview, and toPlainText() gives it as \n.
        QCOMPARE(preview->toPlainText(), QStringLiteral("Call the\nplumber"));
        QCOMPARE(preview->palette().color(QPalette::Base), Palette::color(Palette::Lime));
        QCOMPARE(preview->palette().color(QPalette::Text), Palette::color(Palette::Maroon));
        const QFont want = FontConvert::toQFont(rec.m_font, m_platform->logicalDpiY());
        // A QFont is sized in pixels or in points and reports -1 for the other, so comparing both
        // also checks which one was used.
        QCOMPARE(preview->font().pixelSize(), want.pixelSize());
        QCOMPARE(preview->font().pointSizeF(), want.pointSizeF());
        QVERIFY(d->rect().contains(preview->parentWidget()->geometry()));
        verifyAccessibleNames(d);
        // The current time ticks.
        m_platform->setNow(later);
        // Moving the fake clock does not touch the label; the dialog has to refresh it by itself,
        // so the test waits up to 3 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(text(d, "now"), laterLine, 3000);
        click(d, "seeLater");
    });
    // Postponing counts as Rejected; clearing and going to the note give Accepted.
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(TestEnv::readBytes(NoteStore::pathOf(location)), before);
}

// See Later moves the shown alarm behind the other signalled one. With notes 1 and 3 the order
// goes 1, 3 then 3, 1 then 1, 3, so the dialogs show 1, 3 and 1 again.
void TestAlarmDialogs::seeLaterRotates()
{
    // The plain note between them makes the second alarm index 3: the index is the place in the
    // file, not in the alarm list.
    writeFile(0, {alarmNote(QStringLiteral("one"), 2026, 12, 14, 9, 0),
                  plainNote(QStringLiteral("no alarm")),
                  alarmNote(QStringLiteral("two"), 2026, 12, 14, 10, 0)});
    m_host->start();
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());

    QList<int> shown;
    auto seeLater = [&](AlarmNotifyDialog* d) {
        shown.append(d->m_index);
        answerByKey(d, Qt::Key_I);
    };
    QCOMPARE(notify(seeLater), int(QDialog::Rejected));
    QCOMPARE(m_host->order(), (QList<Where>{{0, 3}, {0, 1}}));
    QCOMPARE(notify(seeLater), int(QDialog::Rejected));
    QCOMPARE(m_host->order(), (QList<Where>{{0, 1}, {0, 3}}));
    QCOMPARE(notify(seeLater), int(QDialog::Rejected));
    QCOMPARE(shown, (QList<int>{1, 3, 1}));
    // Postponing keeps both signalled and changes nothing stored.
    QVERIFY(m_host->alarms().entry(0).fired && m_host->alarms().entry(1).fired);
    // Postponing is no answer: the host hears of neither an answered nor a changed alarm.
    QCOMPARE(m_host->answers, 0);
    QCOMPARE(m_host->changes, 0);
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);

    // Nothing signalled: nothing opens.
    m_host->alarms().clear();
    QCOMPARE(AlarmNotifyDialog::showFirstFired(*m_host, nullptr), AlarmNotifyDialog::kNoneSignalled);
    // Still the three dialogs of the notify() calls; the last call ran none.
    QCOMPARE(m_platform->dialogsRun, 3);
}

// Each alarm is set for 08:00 on the day in from. now is the clock when it is cleared, and to is
// the day it has to move to.
void TestAlarmDialogs::clearRepeating_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("every");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<bool>("stillSignalled");

    const QDateTime justAfter = at(2026, 12, 14, 8, 1);
    QTest::newRow("daily") << 0 << 1 << QDate(2026, 12, 14) << justAfter << QDate(2026, 12, 15)
                           << false;
    // Clearing moves the alarm by one step, not up to the present: from the 14th to the 15th,
    // although it is already the 16th. The new time has passed as well, so it stays signalled.
    QTest::newRow("daily, next day passed too")
        << 0 << 1 << QDate(2026, 12, 14) << at(2026, 12, 16, 9, 0) << QDate(2026, 12, 15) << true;
    QTest::newRow("every 2 weeks")
        << 1 << 2 << QDate(2026, 12, 14) << justAfter << QDate(2026, 12, 28) << false;
    // February has no 31st, so the day drops to its last one: 28 in 2027, and 29 in the leap year
    // 2028 below. The clock equals the alarm time here, which already counts as passed.
    QTest::newRow("monthly 31st, 2027")
        << 2 << 1 << QDate(2027, 1, 31) << at(2027, 1, 31, 8, 0) << QDate(2027, 2, 28) << false;
    QTest::newRow("monthly 31st, 2028")
        << 2 << 1 << QDate(2028, 1, 31) << at(2028, 1, 31, 8, 0) << QDate(2028, 2, 29) << false;
    // 30 April is a last day already, so the alarm goes on to 31 May. From 15 April, in the next
    // row, it first goes to the 30th of the same month.
    QTest::newRow("last day from 30 April")
        << 4 << 0 << QDate(2027, 4, 30) << at(2027, 4, 30, 9, 0) << QDate(2027, 5, 31) << false;
    QTest::newRow("last day from 15 April")
        << 4 << 0 << QDate(2027, 4, 15) << at(2027, 4, 15, 9, 0) << QDate(2027, 4, 30) << false;
    // every is 7, yet the alarm moves to the end of the very next month: this kind does not use
    // the count. The step also crosses into a new year.
    QTest::newRow("last day from 31 December")
        << 4 << 7 << QDate(2026, 12, 31) << at(2026, 12, 31, 9, 0) << QDate(2027, 1, 31) << false;
}

// Clearing a repeating alarm moves its date in the store, the file and the list, and changes
// nothing else in the record.
void TestAlarmDialogs::clearRepeating()
{
    QFETCH(int, kind);
    QFETCH(int, every);
    QFETCH(QDate, from);
    QFETCH(QDateTime, now);
    QFETCH(QDate, to);
    QFETCH(bool, stillSignalled);
    m_platform->setNow(now);
    NoteRecord rec = alarmNote(QStringLiteral("repeat me"), from.year(), from.month(), from.day(),
                               8, 0, 1, every, kind);
    // Bytes nothing may touch: after the text's end and in the padding.
    rec.m_text[600] = 'x';
    rec.m_alarm.pad2[1] = 0x5A;
    rec.m_onDesktop = 1;
    writeFile(0, {plainNote(QStringLiteral("before")), rec});
    m_host->start();

    // Read before clearing; afterwards the entry stands on the new date and names the repeat after
    // it.
    const QString expectedLine = m_host->alarms().entry(0).nextRepeatLine();
    const int result = notify([&](AlarmNotifyDialog* d) {
        QCOMPARE(text(d, "nextRepeat"), expectedLine);
        answerByKey(d, Qt::Key_C);
    });
    QCOMPARE(result, int(QDialog::Accepted));

    // The original record with only the three date fields replaced.
    NoteRecord expected = rec;
    expected.m_alarm.day = to.day();
    expected.m_alarm.month = to.month();
    expected.m_alarm.year = to.year();
    QCOMPARE(m_host->store().record(0, 2).m_alarm.day, to.day());
    const NoteRecord stored = fileRecord(0, 2);
    // Raw bytes are compared, padding included, so a change to any other field shows up too.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored),
             QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
    // The new date was saved at once, so nothing is left waiting to be written.
    QVERIFY(!m_host->store().isDirty(0));
    QCOMPARE(m_host->order(), (QList<Where>{{0, 2}}));
    QCOMPARE(m_host->alarms().entry(0).date(),
             (AlarmRules::AlarmDate{to.day(), to.month(), to.year()}));
    // Signalled again only when the new date has passed as well, as in the second row.
    QCOMPARE(bool(m_host->alarms().entry(0).fired), stillSignalled);
    QCOMPARE(m_host->answers, 1);
    QCOMPARE(m_host->signalling, stillSignalled);
    // Clear answers the alarm without going to its note.
    QVERIFY(m_host->gone.isEmpty());
}

void TestAlarmDialogs::gotoClearsOneOff_data()
{
    QTest::addColumn<int>("location");
    QTest::newRow("desktop") << 0;
    QTest::newRow("closed memoboard") << 2;
}

// Going to a note from the notification also clears its one-off alarm, whether or not its
// memoboard was open.
void TestAlarmDialogs::gotoClearsOneOff()
{
    QFETCH(int, location);
    writeFile(location, {plainNote(QStringLiteral("a")), plainNote(QStringLiteral("b")),
                         alarmNote(QStringLiteral("dentist"), 2026, 12, 14, 9, 0)});
    if (location != 0)
        writeFile(0, {plainNote(QStringLiteral("desk"))});
    m_host->start();
    // start() opened only the desktop, so in the second row the memoboard has to be opened on the
    // way to the note.
    QVERIFY(!m_host->store().isOpen(2));

    const int result = notify([](AlarmNotifyDialog* d) { click(d, "gotoNote"); });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_host->gone, (QList<Where>{{location, 3}}));
    // The note the user now sees and its file both lost the alarm and kept the text.
    QVERIFY(m_host->store().isOpen(location));
    // The store's copy and the file are checked separately; a clear that reached only one of them
    // would come undone later.
    QCOMPARE(m_host->store().record(location, 3).m_alarm.enabled, uint8_t(0));
    QVERIFY(!m_host->store().isDirty(location));
    const NoteRecord stored = fileRecord(location, 3);
    QCOMPARE(stored.m_alarm.enabled, uint8_t(0));
    QCOMPARE(stored.m_alarm.repeat, uint8_t(0));
    QCOMPARE(stored.text(), QStringLiteral("dentist"));
    // The record was changed in its place: none was added or lost.
    QCOMPARE(NoteFile::count(NoteStore::pathOf(location)), 3);
    QVERIFY(m_host->alarms().isEmpty());
    QCOMPARE(m_host->answers, 1);
    QVERIFY(!m_host->signalling);
}

// Clears an alarm in a memoboard that is not open, after both alarms have been postponed once.
void TestAlarmDialogs::seeLaterThenClearInClosedMemoboard()
{
    writeFile(1, {plainNote(QStringLiteral("m1")),
                  alarmNote(QStringLiteral("board alarm"), 2026, 12, 14, 9, 0)});
    writeFile(0, {alarmNote(QStringLiteral("desk alarm"), 2026, 12, 14, 10, 0)});
    m_host->start();
    QCOMPARE(m_host->order(), (QList<Where>{{1, 2}, {0, 1}}));

    // Two postponements bring the memoboard alarm back to the front: board, desk becomes desk,
    // board, then board, desk.
    QCOMPARE(notify([](AlarmNotifyDialog* d) { click(d, "seeLater"); }), int(QDialog::Rejected));
    QCOMPARE(notify([](AlarmNotifyDialog* d) { click(d, "seeLater"); }), int(QDialog::Rejected));
    int shown = -1;
    QCOMPARE(notify([&](AlarmNotifyDialog* d) {
                 shown = d->m_memoboard;
                 click(d, "clearAlarm");
             }),
             int(QDialog::Accepted));
    QCOMPARE(shown, 1);
    // The clear went straight to the file; unlike going to the note, it does not open the
    // memoboard.
    QVERIFY(!m_host->store().isOpen(1));
    QCOMPARE(fileRecord(1, 2).m_alarm.enabled, uint8_t(0));
    QCOMPARE(fileRecord(1, 2).text(), QStringLiteral("board alarm"));
    // The desktop alarm is still signalled, so the signal goes on.
    QCOMPARE(m_host->order(), (QList<Where>{{0, 1}}));
    QVERIFY(m_host->signalling);

    // Later refreshes read the file again and find it cleared.
    m_platform->advance(180);
    // The list is built anew from the notes, so an alarm removed only from the list would come
    // back here.
    m_host->refresh();
    QCOMPARE(m_host->order(), (QList<Where>{{0, 1}}));
    QCOMPARE(fileRecord(0, 1).m_alarm.enabled, uint8_t(1));
}

// The store holds typed text that the file does not have yet. Clearing the alarm has to save both
// together: neither may the old text return nor the typing be lost.
void TestAlarmDialogs::clearKeepsUnsavedTyping()
{
    writeFile(1, {alarmNote(QStringLiteral("old text"), 2026, 12, 14, 9, 0)});
    writeFile(0, {});
    QVERIFY(m_host->store().open(1));
    m_host->start();
    // From here on the store says "typed, not saved yet" while the file still says "old text".
    m_host->store().setText(1, 1, QStringLiteral("typed, not saved yet"));
    QVERIFY(m_host->store().isDirty(1));

    QCOMPARE(notify([](AlarmNotifyDialog* d) { click(d, "clearAlarm"); }), int(QDialog::Accepted));
    auto check = [](const NoteRecord& r) {
        QCOMPARE(r.text(), QStringLiteral("typed, not saved yet"));
        QCOMPARE(r.m_alarm.enabled, uint8_t(0));
    };
    check(m_host->store().record(1, 1));
    check(fileRecord(1, 1));
    // Typing on and saving keeps the alarm cleared.
    m_host->store().setText(1, 1, QStringLiteral("typed, not saved yet"));
    // The text set above is the one the note already has, so moving the note gives a real change
    // to save.
    m_host->store().modify(1, 1, [](NoteRecord& r) { r.m_posX += 1; });
    QVERIFY(m_host->store().isDirty(1));
    // Closing writes the store's copy. Had that kept the old alarm, it would now be back in the
    // file.
    QVERIFY(m_host->store().close(1));
    check(fileRecord(1, 1));
    QVERIFY(m_host->alarms().isEmpty());
}

// The notification wants an answer: Escape in the dialog, closing the window and Escape on a
// button must all leave it open.
void TestAlarmDialogs::escapeKeepsNotificationOpen()
{
    writeFile(0, {alarmNote(QStringLiteral("ring"), 2026, 12, 14, 9, 0)});
    m_host->start();
    bool stayed = false;
    const int result = notify([&](AlarmNotifyDialog* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        d->close();
        QTest::keyClick(control<QPushButton>(d, "gotoNote"), Qt::Key_Escape);
        // Rejected is 0 as well, so the result alone would not show that the dialog was left;
        // isVisible() does.
        stayed = d->isVisible() && d->result() == 0;
        // Ends the dialog by a real answer, as nothing before this may have closed it.
        click(d, "seeLater");
    });
    QVERIFY(stayed);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(m_host->alarms().entry(0).fired);
}

void TestAlarmDialogs::listRows()
{
    writeFile(2, {plainNote(QStringLiteral("x")),
                  alarmNote(QStringLiteral("Board note with a rather longer text than others"),
                            2027, 1, 31, 0, 30)});
    writeFile(0, {alarmNote(QStringLiteral("two\r\nwords"), 2026, 12, 14, 21, 5, 1, 1, 0),
                  alarmNote(QStringLiteral("tab\there"), 2026, 12, 20, 12, 0, 1, 0, 4)});
    m_host->start();
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());

    const int result = showList([&](AlarmListDialog* d) {
        QTreeWidget* list = d->list();
        QCOMPARE(list->topLevelItemCount(), 3);
        const QStringList header = {list->headerItem()->text(0), list->headerItem()->text(1),
                                    list->headerItem()->text(2)};
        QCOMPARE(header, (QStringList{"Date", "Time", "Message"}));
        auto row = [list](int i) {
            QTreeWidgetItem* it = list->topLevelItem(i);
            return QStringList{it->text(0), it->text(1), it->text(2)};
        };
        // Rows follow the alarm list, not the date: the memoboard note comes first with 2027,
        // ahead of the desktop notes of December 2026.
        QCOMPARE(row(0), (QStringList{"Sun , 31/01/2027", "00:30 AM",
                                      "Board note with a rather longer text than others"}));
        // The \r and the \n show as two spaces, which keeps the message on one line.
        QCOMPARE(row(1), (QStringList{"Mon , 14/12/2026", "09:05 PM", "two  words"}));
        // The expected text has two spaces where the tab and the h after it stood.
        QCOMPARE(row(2), (QStringList{"Sun , 20/12/2026", "12:00 PM", "tab  ere"}));
        const QFontMetrics fm = list->fontMetrics();
        for (int c : {0, 1}) {
            QVERIFY(list->columnWidth(c) >= 100);
            for (int i = 0; i < 3; ++i) // no date or time is cut off
                QVERIFY(list->columnWidth(c) > fm.horizontalAdvance(row(i).at(c)));
        }
        // Row 0 has the longest message, so it sets the width of the column.
        QCOMPARE(list->columnWidth(2),
                 fm.horizontalAdvance(row(0).at(2)) + AlarmListDialog::kMessageMargin);
        QVERIFY(list->columnWidth(2) >= fm.horizontalAdvance("Message") + 25);
        // Headers take no clicks, so they cannot be used to sort the rows.
        QVERIFY(!list->header()->sectionsClickable());

        // Row 0 is selected from the start, the list has the focus.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QCOMPARE(text(d, "location"), QStringLiteral("Work"));
        QCOMPARE(text(d, "nextRepeat"), QStringLiteral("Next Repeat : No Repeat Alarm Set"));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(text(d, "location"), QStringLiteral("Desktop"));
        QCOMPARE(text(d, "nextRepeat"), QStringLiteral("Next Repeat : Tue , 15/12/2026  09:05 PM"));
        QTest::keyClick(list, Qt::Key_Down);
        // From 20 December this kind goes to the last day of the same month, the 31st.
        QCOMPARE(text(d, "nextRepeat"), QStringLiteral("Next Repeat : Thu , 31/12/2026  12:00 PM"));
        QCOMPARE(text(d, "now"), AlarmRules::currentDateTimeLine(m_platform->now()));
        verifyAccessibleNames(d);
        // Unlike the notification, the list may be left with Escape.
        QTest::keyClick(list, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    // Looking through the list writes nothing.
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);
    QCOMPARE(m_host->changes, 0);
}

// Clears all three alarms once, one repeating and two one-off, and follows the rows, the selection
// and the files.
void TestAlarmDialogs::listClear()
{
    writeFile(1, {alarmNote(QStringLiteral("once"), 2026, 12, 20, 9, 0)});
    writeFile(0, {alarmNote(QStringLiteral("daily"), 2026, 12, 14, 21, 5, 1, 1, 0),
                  alarmNote(QStringLiteral("also once"), 2026, 12, 18, 7, 0)});
    m_host->start();
    // One answer is enough: only clearing the repeating alarm shows a box. cleanup() would report
    // a spare one.
    m_platform->answerNext(Platform::Ok);

    const int result = showList([&](AlarmListDialog* d) {
        QTreeWidget* list = d->list();
        // A repeating alarm moves on: its row stays, with the new date.
        list->setCurrentItem(list->topLevelItem(1));
        click(d, "clearAlarm");
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->boxes[0].text,
                 QStringLiteral("You just cleared the current instance of this repeating "
                                "alarm.\nNext Repeat : Tue , 15/12/2026  09:05 PM"));
        QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Information);
        QCOMPARE(m_platform->boxes[0].parent, static_cast<const QWidget*>(d)); // over the list
        QCOMPARE(list->topLevelItemCount(), 3);
        // The row has moved from the 14th to the 15th, so its next repeat is now the 16th.
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Tue , 15/12/2026"));
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QCOMPARE(text(d, "nextRepeat"), QStringLiteral("Next Repeat : Wed , 16/12/2026  09:05 PM"));
        QCOMPARE(fileRecord(0, 1).m_alarm.day, 15);
        QCOMPARE(fileRecord(0, 1).m_alarm.enabled, uint8_t(1));

        // A one-off alarm goes with its row.
        list->setCurrentItem(list->topLevelItem(2));
        click(d, "clearAlarm");
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("daily"));
        QCOMPARE(fileRecord(0, 2).m_alarm.enabled, uint8_t(0));
        list->setCurrentItem(list->topLevelItem(0));
        click(d, "clearAlarm");
        QCOMPARE(fileRecord(1, 1).m_alarm.enabled, uint8_t(0));
        QCOMPARE(list->topLevelItemCount(), 1);
        // The selected row is gone, so the one that is left takes over the selection and the texts
        // below the list.
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QCOMPARE(text(d, "location"), QStringLiteral("Desktop"));
        QVERIFY(d->isVisible());
        click(d, "close");
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_host->order(), (QList<Where>{{0, 1}}));
    // One answer for each clear, the repeating alarm included.
    QCOMPARE(m_host->answers, 3);
}

// Clearing the last alarm closes the list by itself, as there is nothing left to show.
void TestAlarmDialogs::listClosesWhenEmpty()
{
    writeFile(0, {plainNote(QStringLiteral("none")),
                  alarmNote(QStringLiteral("last one"), 2026, 12, 20, 9, 0)});
    m_host->start();
    bool closed = false;
    const int result = showList([&](AlarmListDialog* d) {
        // Works without choosing a row, since row 0 is selected from the start.
        click(d, "clearAlarm");
        closed = !d->isVisible();
    });
    QVERIFY(closed);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(fileRecord(0, 2).m_alarm.enabled, uint8_t(0));
    QCOMPARE(fileRecord(0, 2).text(), QStringLiteral("last one"));
    QVERIFY(m_host->alarms().isEmpty());
}

// Going to a note from the list leaves its alarm set, unlike the same button of the notification.
void TestAlarmDialogs::listGotoByKeyboard()
{
    writeFile(0, {alarmNote(QStringLiteral("first"), 2026, 12, 14, 21, 5),
                  alarmNote(QStringLiteral("second"), 2026, 12, 15, 8, 0, 1, 1, 0)});
    m_host->start();
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());
    const int result = showList([&](AlarmListDialog* d) {
        // Moves to the second row, so going to note 2 proves that the selection was used.
        QTest::keyClick(d->list(), Qt::Key_Down);
        answerByKey(d, Qt::Key_G);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_host->gone, (QList<Where>{{0, 2}}));
    // The alarm is still in the file, byte for byte.
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);
}

void TestAlarmDialogs::listWithoutAlarms()
{
    writeFile(0, {plainNote(QStringLiteral("quiet"))});
    m_host->start();
    m_platform->answerNext(Platform::Ok);
    // Called directly: showList() would queue a handler that no dialog picks up.
    QCOMPARE(AlarmListDialog::run(*m_host, nullptr), int(QDialog::Rejected));
    // A message box takes the place of the dialog, which is never run.
    QCOMPARE(m_platform->dialogsRun, 0);
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark Message"));
    QCOMPARE(m_platform->boxes[0].text,
             QStringLiteral("The alarm list cannot be shown because\nthere are no alarms "
                            "currently set."));
    QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Information);
}

// Makes a main() with a QApplication, which widgets need, and runs the test slots in it.
QTEST_MAIN(TestAlarmDialogs)
#include "tst_alarmdialogs.moc"
