// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "FailDevice.h"
#include "TestEnv.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmNotifyDialog.h"
#include "alarms/AlarmWatch.h"
#include "app/NotepadWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/FakePlatform.h"
#include "res/Images.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Drives an alarm watch tick by tick over a desktop file of hand-made notes and checks what it
// signals through the blinking icon, the sounds and the notifications. The fake platform supplies
// a wall clock and a monotonic clock that the tests move, and keeps a record of what was played,
// shown and asked. The first tests work on the fixture's own list and watch: the file is written,
// the list built and marked, the watch started, and then time is stepped. The later ones build a
// whole Notepad window and reach the watch through its hub.
const QDate kDay(2026, 12, 14);

// Splits the moment into the separate date and time fields that a record stores. Seconds are
// dropped here, so an alarm made from 09:05:30 would be the same as one made from 09:05.
NoteRecord alarmNote(const QString& text, const QDateTime& at)
{
    NoteRecord r;
    r.m_onDesktop = 1;
    r.setText(text);
    setAlarmFields(r, 1, at.date().year(), at.date().month(), at.date().day(), at.time().hour(),
                   at.time().minute(), 0, 0, 0);
    return r;
}

// A moment on the fixed test day. Alarms and clock readings both come from here, so a test can
// compare them without caring about today's date.
QDateTime at(int h, int m, int s = 0, int ms = 0)
{
    return QDateTime(kDay, QTime(h, m, s, ms));
}

// A wave file the fake platform can "play".
void setAlarmSound(const TestEnv& env, const QString& wave)
{
    // The file is written just for this case. With "missing" the setting names gone.wav, which
    // nobody creates, and any other word stores an empty name.
    if (wave == QLatin1String("file"))
        TestEnv::writeBytes(env.file(QStringLiteral("ring.wav")), "RIFF....WAVEfmt ");
    const QString value = wave == QLatin1String("file")      ? QStringLiteral("ring.wav")
                          : wave == QLatin1String("missing") ? QStringLiteral("gone.wav")
                                                             : QString();
    Settings::writeString("Alarm Settings", QStringLiteral("Alarm Wave File"), value);
}

} // namespace

// The alarm watch over the desktop file, with the fake clocks; the program around it is
// played by a refresh that rebuilds the list from the file, as the hub does.
class TestAlarmWatch : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test runs a slot once for each row of its _data twin, with init() and cleanup() around
    // every row, so no row sees the file, settings or clock left by the one before.
    void firesWhenItsMinuteComes_data();
    void firesWhenItsMinuteComes();
    void passedAlarmSignalledAtStart();
    void alarmSound_data();
    void alarmSound();
    void clockJumpForwardSignalsSkippedMinutes();
    void clockSetBackFiresNothingTwice();
    void answeredAlarmStopsTheSignal();
    void signalledAlarmWhoseNoteMovesUpIsNotToldAgain();
    void desktopNotification_data();
    void desktopNotification();

    // The Notepad window around it.
    void trayBlinksAndClickShowsTheAlarm();
    void endOfSessionStopsTheWatch();
    void sessionEndingDuringAClockChangeRefresh();

private:
    void writeDesktop(const QVector<NoteRecord>& recs)
    {
        // QVERIFY in a helper marks the test as failed but returns from the helper alone, so the
        // calling test still runs on to its next check.
        QVERIFY(NoteFile::save(NoteFile::desktopPath(), recs));
    }
    // Start-up as the hub does it.
    void startWatch()
    {
        // The order matters: marking works on the entries that the build has just made, and the
        // watch must find the marks in place when it starts. That is how an alarm already past is
        // signalled before the first tick.
        m_list.buildAlarmList();
        m_list.markPassedAlarms(m_platform->now());
        m_watch->start();
    }
    // One second goes by on both clocks.
    void second(int ms = 1000)
    {
        // Both clocks move by the same amount, so even a step of 90 seconds is ordinary time to
        // the watch. A clock change is played with jumpClock() instead, which moves the wall clock
        // alone.
        m_platform->advanceMs(ms);
        m_watch->tick();
    }
    // Looks the note up by its number in the file, counted from 1. The answer is also false when
    // the list has no such entry, so a negative check says nothing about whether the note is
    // listed.
    bool fired(int k) const
    {
        for (const AlarmEntry& e : m_list.entries())
            if (e.index == k)
                return e.fired;
        return false;
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    AlarmList m_list;
    std::unique_ptr<AlarmWatch> m_watch;
    // Counts the calls of the refresh set in init(), that is, how often the watch took a
    // difference between its two clocks for a clock change.
    int m_refreshes = 0;
};

void TestAlarmWatch::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    // Unless a test sets its own time the clock stands at 09:00:00, so alarms at 08:00 or 08:59
    // are already past and those at 09:01 or later are still to come.
    m_platform->setNow(at(9, 0));
    // One test object serves all the tests, and the list is a plain member, so its entries and
    // their fired marks would otherwise carry over into the next test.
    m_list.clear();
    m_refreshes = 0;
    m_watch = std::make_unique<AlarmWatch>(*m_platform, m_list);
    // The watch asks for a note's text by location and number. Location 0 is the desktop file, and
    // the number counts from 1 while records are read from 0, hence k - 1. Another location or a
    // failed read gives an empty text.
    m_watch->setNoteText([](int location, int k) {
        NoteRecord r;
        return location == 0 && NoteFile::readRecord(NoteFile::desktopPath(), k - 1, &r)
                   ? r.text()
                   : QString();
    });
    // Stands in for the hub when the watch notices a clock change. The list is rebuilt and marked
    // against the new time first, and listChanged() comes last so that the watch compares its
    // signals with the finished list.
    m_watch->setTimeChangeRefresh([this] {
        ++m_refreshes;
        m_list.buildAlarmList();
        m_list.markPassedAlarms(m_platform->now());
        m_watch->listChanged();
    });
}

void TestAlarmWatch::cleanup()
{
    // Taken down in the reverse order of init(): the watch works on the platform it was given, so
    // it has to go while the platform still exists.
    m_watch.reset();
    m_platform.reset();
    m_env.reset();
}

void TestAlarmWatch::firesWhenItsMinuteComes_data()
{
    QTest::addColumn<QDateTime>("alarm");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<QDateTime>("firesAt"); // invalid: never

    const QDateTime alarm = at(9, 5);
    QTest::newRow("on the second") << alarm << at(9, 4, 57) << 1000 << at(9, 5);
    // The ticks read 09:04:58.600, 09:04:59.600 and then 09:05:00.600. None of them falls on the
    // full second, so the alarm has to fire at the first reading inside its minute.
    QTest::newRow("ticks between seconds")
        << alarm << at(9, 4, 57, 600) << 1000 << at(9, 5, 0, 600);
    // A busy program ticks late: the minute it slept through still counts.
    QTest::newRow("late tick past the minute") << alarm << at(9, 3) << 90000 << at(9, 6);
    QTest::newRow("29 February of a common year")
        << QDateTime(QDate(2027, 2, 29), QTime(0, 0))
        << QDateTime(QDate(2027, 2, 28), QTime(23, 59, 57)) << 1000 << QDateTime();
    // The clock starts at 23:59:57 on 31 December 2026, so the third tick changes year, month,
    // day, hour and minute together.
    const QDateTime newYear(QDate(2027, 1, 1), QTime(0, 0));
    QTest::newRow("into a new year") << newYear << newYear.addSecs(-3) << 1000 << newYear;
}

void TestAlarmWatch::firesWhenItsMinuteComes()
{
    QFETCH(QDateTime, alarm);
    QFETCH(QDateTime, start);
    QFETCH(int, stepMs);
    QFETCH(QDateTime, firesAt);
    writeDesktop({alarmNote(QStringLiteral("call"), alarm)});
    m_platform->setNow(start);
    startWatch();
    QCOMPARE(m_list.count(), 1);
    QVERIFY(!m_watch->isSignalled());

    // Runs five seconds past the expected moment, or past the start when nothing is to fire, so
    // that a late or unwanted signal is caught too. In the late row the clock goes 09:03,
    // 09:04:30, 09:06 and never reads 09:05, yet the alarm must fire at 09:06.
    const QDateTime end = (firesAt.isValid() ? firesAt : start).addSecs(5);
    while (m_platform->now() < end) {
        second(stepMs);
        // Worked out afresh after each tick, so firing a tick early fails just as firing a tick
        // late does. The mark in the list and the state of the watch must change on the same tick.
        const bool due = firesAt.isValid() && m_platform->now() >= firesAt;
        QVERIFY2(fired(1) == due, qPrintable(m_platform->now().toString(Qt::ISODateWithMs)));
        QCOMPARE(m_watch->isSignalled(), due);
    }
    QCOMPARE(m_refreshes, 0); // time went on normally: no clock change
}

void TestAlarmWatch::passedAlarmSignalledAtStart()
{
    setAlarmSound(*m_env, QStringLiteral("file"));
    writeDesktop({alarmNote(QStringLiteral("missed"), at(8, 0)),
                  alarmNote(QStringLiteral("later"), at(10, 0))});
    QSignalSpy icons(m_watch.get(), &AlarmWatch::iconChanged);
    startWatch();
    // At once, before the first tick.
    QVERIFY(fired(1));
    QVERIFY(!fired(2));
    QCOMPARE(m_watch->iconId(), int(AlarmWatch::BlinkIcon1));
    // Starting the watch already plays the first sound of the burst and sends the notification.
    // The ticks that follow add the remaining sounds.
    QCOMPARE(m_platform->played.size(), 1);
    QCOMPARE(m_platform->notifications.size(), 1);
    // More ticks than the burst has sounds left, which shows that it ends at its limit while the
    // icon keeps changing.
    for (int i = 0; i < 5; ++i)
        second();
    QCOMPARE(m_platform->played.size(), AlarmWatch::kSoundsAtOnce);
    // One change at the start and one for each of the five ticks, beginning with 209 and then
    // alternating with 210.
    QCOMPARE(icons.size(), 6);
    for (int i = 0; i < icons.size(); ++i)
        QCOMPARE(icons.at(i).at(0).toInt(), i % 2 ? 210 : 209);
}

void TestAlarmWatch::alarmSound_data()
{
    QTest::addColumn<int>("repeat"); // -1: not in the settings
    QTest::addColumn<int>("every");  // -1: not in the settings
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QList<int>>("soundsAt"); // seconds after the alarm's minute
    QTest::addColumn<int>("beeps");

    QTest::newRow("every 10 minutes")
        << 1 << 10 << "file" << QList<int>{0, 1, 2, 3, 600, 1200, 1800} << 0;
    // Nothing is written to the settings here, so the row pins the defaults: repeating is on and
    // the interval is 5 minutes, which puts the first repeat at 300 seconds.
    QTest::newRow("repeat by default, every 5")
        << -1 << -1 << "file" << QList<int>{0, 1, 2, 3, 300, 600, 900, 1200, 1500, 1800} << 0;
    QTest::newRow("no repeat") << 0 << 10 << "file" << QList<int>{0, 1, 2, 3} << 0;
    // Without a sound chosen the icon alone tells: no sound, no beep.
    QTest::newRow("empty wave file") << 1 << 10 << "" << QList<int>{} << 0;
    // The attempts come at the same seconds as with a real file, because the fake platform notes
    // each request even when the file is not there. Seven attempts and 14 beeps make two beeps for
    // each.
    QTest::newRow("missing wave file")
        << 1 << 10 << "missing" << QList<int>{0, 1, 2, 3, 600, 1200, 1800} << 14;
}

void TestAlarmWatch::alarmSound()
{
    QFETCH(int, repeat);
    QFETCH(int, every);
    QFETCH(QString, wave);
    QFETCH(QList<int>, soundsAt);
    QFETCH(int, beeps);
    // The watch was already built in init() when these are written, so they count only if it reads
    // them at its start or later. A value of -1 leaves the key out altogether, which tests the
    // default.
    if (repeat >= 0)
        Settings::writeInt("Alarm Settings", QStringLiteral("Repeat Sound"), repeat);
    if (every >= 0)
        Settings::writeInt("Alarm Settings", QStringLiteral("Every"), every);
    setAlarmSound(*m_env, wave);
    writeDesktop({alarmNote(QStringLiteral("ring"), at(9, 5))});
    // One second before the alarm. The first pass of the loop therefore lands on 09:05:00, and the
    // counter s is the number of seconds since the alarm's minute began.
    m_platform->setNow(at(9, 4, 59));
    startWatch();

    QList<int> heard;
    QList<int> icons;
    const int tries = wave.isEmpty() ? 0 : 1; // a sound is asked for only with a file set
    // Runs just past 1800 seconds, so that the third ten-minute repeat and the sixth five-minute
    // one both fall inside the loop.
    for (int s = 0; s <= 1810; ++s) {
        // The number of recorded sounds is compared around each tick, which turns the platform's
        // plain record into a list of the seconds at which something was played.
        const qsizetype before = m_platform->played.size();
        second();
        if (m_platform->played.size() > before)
            heard.append(s);
        // Four icons are enough to show two full blinks, and they are taken in the seconds when
        // the opening burst is sounding.
        if (s < 4)
            icons.append(m_watch->iconId());
    }
    QCOMPARE(heard, tries ? soundsAt : QList<int>{});
    QCOMPARE(m_platform->beeps, beeps);
    QCOMPARE(icons, (QList<int>{209, 210, 209, 210})); // the blink goes on, sound or not
}

void TestAlarmWatch::clockJumpForwardSignalsSkippedMinutes()
{
    writeDesktop({alarmNote(QStringLiteral("a"), at(9, 30)),
                  alarmNote(QStringLiteral("b"), at(10, 15)),
                  alarmNote(QStringLiteral("c"), at(11, 0))});
    startWatch();
    second();
    // A clock set forward and a resume from suspend look the same: the wall clock ran on,
    // the monotonic one did not.
    m_platform->jumpClock(90 * 60);
    // The clock read 09:00:01 before the jump and reads 10:30:02 at this tick. That is past 09:30
    // and 10:15 but not 11:00, so two of the three alarms are signalled by a single refresh.
    second();
    QCOMPARE(m_refreshes, 1);
    QVERIFY(fired(1));
    QVERIFY(fired(2));
    QVERIFY(!fired(3));
    QCOMPARE(m_watch->iconId(), int(AlarmWatch::BlinkIcon1));
    QCOMPARE(m_platform->notifications.size(), 2);
    // A jump of a second or two is timer jitter, not a clock change.
    m_platform->jumpClock(2);
    second();
    QCOMPARE(m_refreshes, 1);
}

void TestAlarmWatch::clockSetBackFiresNothingTwice()
{
    setAlarmSound(*m_env, QStringLiteral("file"));
    // With repeats off, each alarm plays its opening burst and nothing more, so the sound counts
    // below show exactly how many alarms were started.
    Settings::writeInt("Alarm Settings", QStringLiteral("Repeat Sound"), 0);
    writeDesktop({alarmNote(QStringLiteral("early"), at(8, 55)),
                  alarmNote(QStringLiteral("due"), at(9, 5)),
                  alarmNote(QStringLiteral("later"), at(9, 20))});
    m_platform->setNow(at(8, 50));
    startWatch();
    while (m_platform->now() < at(9, 6))
        second();
    QVERIFY(fired(1) && fired(2) && !fired(3));
    QCOMPARE(m_platform->notifications.size(), 2);
    const qsizetype sounds = m_platform->played.size();
    QCOMPARE(sounds, 8); // four for each

    // The wall clock goes from 09:06 back to 08:46, before both alarms that have fired. The
    // refresh rebuilds the list from a file that knows nothing of the firing, so the signalled
    // state has to come through the rebuild.
    m_platform->jumpClock(-20 * 60); // 08:46
    second();
    QCOMPARE(m_refreshes, 1);
    // The rebuilt list keeps both alarms signalled though their minutes are ahead again.
    QVERIFY(fired(1) && fired(2) && !fired(3));
    // Passes 08:55 and 09:05 a second time and goes a minute beyond 09:20, long enough for the new
    // alarm to finish its four sounds.
    while (m_platform->now() < at(9, 21))
        second();
    QVERIFY(fired(3));
    QCOMPARE(m_platform->notifications.size(), 3); // only the new one
    for (int i = 0; i < 2; ++i)
        QVERIFY(!m_platform->notifications.at(i).closed);
    // Passing 08:55 and 09:05 again started nothing; 09:20 started four sounds.
    QCOMPARE(m_platform->played.size(), sounds + 4);
}

void TestAlarmWatch::answeredAlarmStopsTheSignal()
{
    setAlarmSound(*m_env, QStringLiteral("file"));
    writeDesktop(
        {alarmNote(QStringLiteral("one"), at(8, 0)), alarmNote(QStringLiteral("two"), at(8, 30))});
    startWatch();
    second();
    QVERIFY(m_watch->repeatSoundRunning());
    QCOMPARE(m_platform->notifications.size(), 2);

    // The first is cleared in its file: the second is still signalled.
    QVector<NoteRecord> recs = NoteFile::readAll(NoteFile::desktopPath());
    // The record stays in the file and just its alarm is switched off, so the second note keeps
    // its number and its entry can be matched without any move.
    recs[0].m_alarm.enabled = 0;
    writeDesktop(recs);
    // These three calls do by hand what the refresh does, in the same order. They stand for a
    // change made by the user, so the clocks are left alone.
    m_list.buildAlarmList();
    m_list.markPassedAlarms(m_platform->now());
    m_watch->listChanged();
    QVERIFY(m_platform->notifications.at(0).closed);
    QVERIFY(!m_platform->notifications.at(1).closed);
    QVERIFY(m_watch->isSignalled());
    second();
    // 116 is the icon at rest. The watch must not fall back to it while one alarm is still
    // signalled.
    QVERIFY(m_watch->iconId() != 116);

    // The second moves on to its next day: nothing is signalled any more.
    recs[1].m_alarm.day = 15;
    writeDesktop(recs);
    // Made after the earlier blinking, so that it holds nothing but the change caused by
    // listChanged(): a single step back to the icon at rest.
    QSignalSpy icons(m_watch.get(), &AlarmWatch::iconChanged);
    m_list.buildAlarmList();
    m_list.markPassedAlarms(m_platform->now());
    m_watch->listChanged();
    QCOMPARE(icons.size(), 1);
    QCOMPARE(icons.at(0).at(0).toInt(), 116);
    QVERIFY(!m_watch->repeatSoundRunning());
    QVERIFY(m_platform->notifications.at(1).closed);
    const qsizetype sounds = m_platform->played.size();
    for (int i = 0; i < 10; ++i)
        second();
    QCOMPARE(m_platform->played.size(), sounds);
    QCOMPARE(m_watch->iconId(), 116);
}

void TestAlarmWatch::signalledAlarmWhoseNoteMovesUpIsNotToldAgain()
{
    setAlarmSound(*m_env, QStringLiteral("file"));
    // A note without an alarm in first place. The alarm is thus note 2 at the start, and note 1
    // once this one has gone.
    NoteRecord plain;
    plain.m_onDesktop = 1;
    plain.setText(QStringLiteral("one"));
    writeDesktop({plain, alarmNote(QStringLiteral("two"), at(8, 0))});
    startWatch();
    for (int i = 0; i < 5; ++i)
        second();
    QCOMPARE(m_platform->notifications.size(), 1);
    const qsizetype sounds = m_platform->played.size();
    QCOMPARE(sounds, AlarmWatch::kSoundsAtOnce);
    // The note before it leaves: the signalled alarm is now note 1, and still the same alarm.
    writeDesktop({alarmNote(QStringLiteral("two"), at(8, 0))});
    m_list.buildAlarmList();
    m_list.markPassedAlarms(m_platform->now());
    m_watch->listChanged();
    // Ten seconds in all have passed since the start, far short of the default repeat at 300
    // seconds. An unchanged sound count therefore means that the burst was not begun again.
    for (int i = 0; i < 5; ++i)
        second();
    QCOMPARE(m_platform->notifications.size(), 1);
    QVERIFY(!m_platform->notifications.at(0).closed);
    QCOMPARE(m_platform->played.size(), sounds);
    QVERIFY(m_watch->isSignalled());
}

void TestAlarmWatch::desktopNotification_data()
{
    QTest::addColumn<int>("setting"); // -1: not in the settings
    QTest::addColumn<bool>("service");
    QTest::addColumn<bool>("sent");
    QTest::newRow("on by default") << -1 << true << true;
    QTest::newRow("on") << 1 << true << true;
    QTest::newRow("off") << 0 << true << false;
    QTest::newRow("no notification service") << 1 << false << false;
}

void TestAlarmWatch::desktopNotification()
{
    QFETCH(int, setting);
    QFETCH(bool, service);
    QFETCH(bool, sent);
    if (setting >= 0)
        Settings::writeInt("Alarm Settings", QStringLiteral("Desktop Notification"), setting);
    m_platform->notificationService = service;
    writeDesktop({alarmNote(QStringLiteral("  Dentist at 10 \r\nbring the card"), at(9, 1)),
                  alarmNote(QStringLiteral("Plants"), at(9, 1))});
    startWatch();
    QSignalSpy show(m_watch.get(), &AlarmWatch::showRequested);
    // Two minutes from 09:00, so the loop goes a full minute beyond the alarm. A notification sent
    // again on later ticks would show up in the count.
    for (int i = 0; i < 120; ++i)
        second();
    QVERIFY(fired(1) && fired(2));
    QVERIFY(m_watch->iconId() != 116); // signalled either way
    if (!sent) {
        QVERIFY(m_platform->notifications.isEmpty());
        return;
    }
    QCOMPARE(m_platform->notifications.size(), 2); // one per alarm, not one per tick
    const auto& n = m_platform->notifications.at(0);
    QCOMPARE(n.summary, QStringLiteral("Padlark alarm"));
    // The body is the first line of the note with the spaces around it removed. The second line
    // and the line break stay out.
    QCOMPARE(n.body, QStringLiteral("Dentist at 10"));
    QCOMPARE(m_platform->notifications.at(1).body, QStringLiteral("Plants"));
    // The actions are one flat list in which each key is followed by its label, so the text of the
    // button is the element after "show".
    QVERIFY(n.actions.contains(QStringLiteral("show")));
    QCOMPARE(n.actions.at(n.actions.indexOf(QStringLiteral("show")) + 1), QStringLiteral("Show"));

    m_platform->invokeNotificationAction(n.handle, QStringLiteral("show"));
    QCOMPARE(show.size(), 1);
    // Another program's notification, or an action we did not offer, asks for nothing.
    m_platform->invokeNotificationAction(99, QStringLiteral("show"));
    m_platform->invokeNotificationAction(n.handle, QStringLiteral("dismiss"));
    QCOMPARE(show.size(), 1);
}

void TestAlarmWatch::trayBlinksAndClickShowsTheAlarm()
{
    writeDesktop({alarmNote(QStringLiteral("take the cake out"), at(8, 59))});
    NotepadWindow wnd(*m_platform);
    wnd.applyDisplay();
    FakeTrayIcon* tray = m_platform->trayIcon();
    auto* picture = wnd.findChild<QToolButton*>(QStringLiteral("newNoteButton"));
    QVERIFY(picture);
    // QIcon has no comparison of its own, so both icons are drawn at the same size and their
    // pixels compared.
    auto pictureIs = [picture](const QIcon& icon) {
        return picture->icon().pixmap(33).toImage() == icon.pixmap(33).toImage();
    };
    QCOMPARE(tray->iconId(), 209); // signalled from the start
    QVERIFY(pictureIs(Images::trayIcon(209)));
    // This is the watch inside the window's hub. The fixture's own watch is never started in this
    // test, so the two do not signal over each other.
    AlarmWatch& watch = wnd.hub().watch();
    for (int i = 0; i < 3; ++i) {
        m_platform->advance(1);
        watch.tick();
    }
    // The history is cut at the first 209, which leaves out whatever the tray showed before the
    // signal. The start and the three ticks then give four icons.
    QCOMPARE(tray->iconHistory.mid(tray->iconHistory.indexOf(209)),
             (QList<int>{209, 210, 209, 210}));
    QCOMPARE(tray->toolTip(), QStringLiteral("Padlark 1.2"));
    QVERIFY(pictureIs(Images::trayIcon(210)));

    QSignalSpy asked(&wnd.hub(), &NotesHub::alarmNotificationRequested);
    // The alarm notification opens for the signalled note; "I'll see later" keeps the signal.
    auto seeLater = [](QDialog* d) {
        auto* n = qobject_cast<AlarmNotifyDialog*>(d);
        if (!n || n->m_memoboard != 0 || n->m_index != 1)
            return -1; // neither answer: the wrong dialog
        return int(QDialog::Rejected);
    };
    m_platform->handleNextDialog(seeLater);
    tray->clickLeft();
    QCOMPARE(m_platform->dialogsRun, 1);
    QVERIFY(watch.isSignalled());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 0);
    QCOMPARE(asked.at(0).at(1).toInt(), 1);
    QCOMPARE(wnd.desktopNoteCount(), 1); // no new note while an alarm is signalled

    // Key presses reach a window's shortcuts when the window is active, so the test waits for that
    // before sending Ctrl+A.
    wnd.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wnd));
    m_platform->handleNextDialog(seeLater);
    QTest::keyClick(&wnd, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(m_platform->dialogsRun, 2);
    // In a note, Ctrl+A selects the text.
    NoteWindow* note = wnd.desktopNotes().at(0);
    note->m_edit->setFocus();
    QTest::keyClick(note->m_edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(note->m_edit->textCursor().selectedText(), QStringLiteral("take the cake out"));

    m_platform->handleNextDialog(seeLater);
    m_platform->invokeNotificationAction(m_platform->notifications.at(0).handle,
                                         QStringLiteral("show"));
    QCOMPARE(asked.size(), 3);
    QCOMPARE(m_platform->dialogsRun, 3);

    // The alarm is answered: the icon and the picture are back, a click makes a note again.
    wnd.store().modify(0, 1, [](NoteRecord& r) { r.m_alarm.enabled = 0; });
    // The change is made directly in the store, so the hub is told of it here, and the watch then
    // drops the signal and closes the notification.
    wnd.hub().alarmsChanged();
    QCOMPARE(tray->iconId(), 116);
    QVERIFY(pictureIs(QIcon(Images::notePicture())));
    QVERIFY(m_platform->notifications.at(0).closed);
    tray->clickLeft();
    QCOMPARE(asked.size(), 3);
    QCOMPARE(wnd.desktopNoteCount(), 2);
    wnd.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&wnd));
    QTest::keyClick(&wnd, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(asked.size(), 3);
}

void TestAlarmWatch::endOfSessionStopsTheWatch()
{
    writeDesktop({alarmNote(QStringLiteral("late"), at(8, 0))});
    NotepadWindow wnd(*m_platform);
    AlarmWatch& watch = wnd.hub().watch();
    QVERIFY(watch.isRunning());
    QVERIFY(watch.isSignalled());
    m_platform->endSession();
    QVERIFY(!watch.isRunning());
    QVERIFY(m_platform->notifications.at(0).closed);
    QCOMPARE(m_platform->trayIcon()->iconId(), 116);
    const qsizetype sounds = m_platform->played.size();
    m_platform->advance(1);
    watch.tick();
    QCOMPARE(m_platform->played.size(), sounds);
}

void TestAlarmWatch::sessionEndingDuringAClockChangeRefresh()
{
    // The clock change's save fails and its warning is still open when the session ends:
    // what the refresh does after it must not signal the alarm of a program that has ended.
    setAlarmSound(*m_env, QStringLiteral("file"));
    writeDesktop({alarmNote(QStringLiteral("soon"), at(9, 30))});
    NotepadWindow wnd(*m_platform);
    AlarmWatch& watch = wnd.hub().watch();
    QVERIFY(!watch.isSignalled());
    // Leaves an unsaved edit behind, which gives the refresh something to write when the clock
    // changes.
    wnd.store().modify(0, 1, [](NoteRecord& r) { r.setText(QStringLiteral("soon, edited")); });
    const QString path = NoteFile::desktopPath();
    // Writing fails for the desktop file alone. This guard is declared after the window, so it is
    // released first and the window is destroyed with writing working again.
    FailDevice::Scope full(0, [path](const QString& f) { return f == path; });
    // Both this and the answer below must be set before the tick, because the warning opens and
    // closes inside tick().
    m_platform->whileNextBoxOpen([this] { m_platform->endSession(); });
    m_platform->answerNext(Platform::Ok);
    const qsizetype sounds = m_platform->played.size();
    // 09:00 becomes 10:00, past the alarm at 09:30. Had the session not ended in the middle of the
    // refresh, the alarm would be due now.
    m_platform->jumpClock(60 * 60);
    m_platform->advance(1);
    watch.tick();
    QVERIFY(wnd.hasExited());
    QCOMPARE(m_platform->boxes.size(), 1);
    QVERIFY(!watch.isSignalled());
    QCOMPARE(m_platform->trayIcon()->iconId(), 116);
    QVERIFY(m_platform->notifications.isEmpty());
    QCOMPARE(m_platform->played.size(), sounds);
}

// Supplies a main() with a QApplication, which the window tests need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAlarmWatch)
#include "tst_alarmwatch.moc"
