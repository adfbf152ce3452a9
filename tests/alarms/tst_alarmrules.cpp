// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "alarms/AlarmRules.h"

#include <QLocale>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <ctime>

using namespace AlarmRules;

// Checks alarm date arithmetic and the texts built from it, mostly through tables: a method ending
// in _data fills rows, and the test of the same name fetches one row at a time by column name.
// Each row starts with a new TestEnv, so formats written to Settings by one row don't carry over
// to the next. Tests of texts must call setFormats before they ask for a text, because the formats
// come from Settings and not from arguments. Registering AlarmDate as a metatype lets it serve as
// a table column beside int and QString.
Q_DECLARE_METATYPE(AlarmRules::AlarmDate)

namespace {

// Takes year first, as the calls under test do, while AlarmDate stores day first. The fields are
// filled by position and all come from ints, so a swapped order would still compile and only show
// up as wrong dates.
AlarmDate ymd(int year, int month, int day)
{
    return AlarmDate{day, month, year};
}

// Stores both formats where the text functions look them up. It affects only texts built after the
// call.
void setFormats(int dateFormat, int timeFormat)
{
    Settings::writeInt("Alarm Settings", QStringLiteral("Date Format"), dateFormat);
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), timeFormat);
}

} // namespace

namespace QTest {
// QCOMPARE calls this to print both dates when they differ, instead of only saying that they do.
// QTest releases the result with delete[], so it must come from qstrdup; the temporary UTF-8 array
// lives just long enough to be copied.
template <> char* toString(const AlarmRules::AlarmDate& d)
{
    return qstrdup(QStringLiteral("%1/%2/%3").arg(d.day).arg(d.month).arg(d.year).toUtf8());
}
} // namespace QTest

// QTest runs the private slots in the order declared here. It treats initTestCase, init and names
// ending in _data as helpers, so renaming a test means renaming its _data method too, or the test
// runs without its rows.
class TestAlarmRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void isValidDate_data();
    void isValidDate();
    void nextRepeat_data();
    void nextRepeat();
    void nextRepeatOfDamagedFields_data();
    void nextRepeatOfDamagedFields();
    void alarmDateTime_data();
    void alarmDateTime();
    void currentMinuteIsLocalWallClock();

    void alarmTexts_data();
    void alarmTexts();
    void currentDateTimeLine_data();
    void currentDateTimeLine();
    void nextRepeatLine();
    void dialogFields_data();
    void dialogFields();
    void labelsAndCaption();
    void formatsAreReadWhenTheTextIsBuilt();

private:
    // Owns the environment of the current row. Assigning a new one in init destroys the previous
    // one, and the last goes with the test object.
    std::unique_ptr<TestEnv> m_env;
};

void TestAlarmRules::initTestCase()
{
    // Texts must come out the same whatever the user's locale.
    setlocale(LC_ALL, "de_DE.UTF-8");
    // Qt keeps its own default locale apart from the C one, so both are switched. setlocale leaves
    // the C locale as it was if the system has no such locale, but this call takes effect
    // regardless. A weekday name taken from the default locale would now read Montag and fail the
    // comparisons with Monday.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Runs before every test function and again before every data row, not just once per table.
void TestAlarmRules::init()
{
    m_env = std::make_unique<TestEnv>();
}

void TestAlarmRules::isValidDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");
    QTest::newRow("29 Feb 2027") << 2027 << 2 << 29 << false;
    QTest::newRow("29 Feb 2028") << 2028 << 2 << 29 << true;
    QTest::newRow("28 Feb 2027") << 2027 << 2 << 28 << true;
    QTest::newRow("31 Apr") << 2026 << 4 << 31 << false;
    QTest::newRow("30 Apr") << 2026 << 4 << 30 << true;
    QTest::newRow("31 Dec") << 2026 << 12 << 31 << true;
    QTest::newRow("31 Jul") << 2026 << 7 << 31 << true;
    QTest::newRow("31 Sep") << 2026 << 9 << 31 << false;
    QTest::newRow("month 0") << 2026 << 0 << 1 << false;
    QTest::newRow("month 13") << 2026 << 13 << 1 << false;
    // The day count admits 29 February in every year divisible by 4.
    QTest::newRow("29 Feb 2100 by the count") << 2100 << 2 << 29 << true;
    // The leap year rule adds one day and no more: 2028 has a 29 February, but day 30 is still out
    // of range.
    QTest::newRow("30 Feb 2028") << 2028 << 2 << 30 << false;
}

void TestAlarmRules::isValidDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);
    QCOMPARE(AlarmRules::isValidDate(year, month, day), valid);
}

// The kind column holds plain numbers: 0 steps by days, 1 by weeks, 2 by months, 3 by years, and 4
// goes to the last day of a month. The groups below follow that order.
void TestAlarmRules::nextRepeat_data()
{
    QTest::addColumn<AlarmDate>("from");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("every");
    QTest::addColumn<AlarmDate>("next");

    QTest::newRow("1 day over the year end") << ymd(2026, 12, 31) << 0 << 1 << ymd(2027, 1, 1);
    QTest::newRow("1 day into 29 Feb") << ymd(2028, 2, 28) << 0 << 1 << ymd(2028, 2, 29);
    QTest::newRow("10 days") << ymd(2026, 12, 25) << 0 << 10 << ymd(2027, 1, 4);
    QTest::newRow("2 weeks") << ymd(2026, 12, 14) << 1 << 2 << ymd(2026, 12, 28);
    // Stepping uses the real calendar, in which 2100 is no leap year: 25 + 7 = 32, less the 28
    // days of February, gives 4 March. isValidDate is more lenient and accepts 29 February 2100.
    QTest::newRow("1 week over 28 Feb 2100") << ymd(2100, 2, 25) << 1 << 1 << ymd(2100, 3, 4);

    // A month step keeps the day if the target month has it and otherwise falls back to that
    // month's last day, so 31 January becomes 28 February instead of spilling into March.
    QTest::newRow("month from 31 Jan 2027") << ymd(2027, 1, 31) << 2 << 1 << ymd(2027, 2, 28);
    QTest::newRow("month from 31 Jan 2028") << ymd(2028, 1, 31) << 2 << 1 << ymd(2028, 2, 29);
    QTest::newRow("month from 31 Aug") << ymd(2026, 8, 31) << 2 << 1 << ymd(2026, 9, 30);
    QTest::newRow("12 months") << ymd(2026, 3, 15) << 2 << 12 << ymd(2027, 3, 15);
    // The month sum can pass more than one year end: 12 + 13 = 25, which is two whole years and
    // month 1, so 2026 becomes January 2028.
    QTest::newRow("13 months from 15 Dec") << ymd(2026, 12, 15) << 2 << 13 << ymd(2028, 1, 15);
    QTest::newRow("month from Dec") << ymd(2026, 12, 31) << 2 << 1 << ymd(2027, 1, 31);
    // 999 months are 83 years and 3 months, so January 2027 becomes April 2110.
    QTest::newRow("999 months") << ymd(2027, 1, 15) << 2 << 999 << ymd(2110, 4, 15);
    QTest::newRow("month into Feb 2100") << ymd(2100, 1, 31) << 2 << 1 << ymd(2100, 2, 28);

    QTest::newRow("year") << ymd(2026, 12, 14) << 3 << 1 << ymd(2027, 12, 14);
    QTest::newRow("year from 29 Feb") << ymd(2028, 2, 29) << 3 << 1 << ymd(2029, 2, 28);
    QTest::newRow("4 years from 29 Feb") << ymd(2028, 2, 29) << 3 << 4 << ymd(2032, 2, 29);
    // The leap day survives only if the target year is a leap year. 2100 is divisible by 4 but not
    // by 400, so the day drops to 28; 2400 in the next row keeps 29.
    QTest::newRow("72 years from 29 Feb") << ymd(2028, 2, 29) << 3 << 72 << ymd(2100, 2, 28);
    QTest::newRow("400 years from 29 Feb") << ymd(2000, 2, 29) << 3 << 400 << ymd(2400, 2, 29);

    // Kind 4 stays within the month while its last day is still ahead and moves to the end of the
    // next month once that day is reached. 15 April therefore gives 30 April, but 30 April gives
    // 31 May, so the result is always later than the start.
    QTest::newRow("last day from 15 Apr") << ymd(2026, 4, 15) << 4 << 0 << ymd(2026, 4, 30);
    QTest::newRow("last day from 30 Apr") << ymd(2026, 4, 30) << 4 << 0 << ymd(2026, 5, 31);
    QTest::newRow("last day from 31 Dec") << ymd(2026, 12, 31) << 4 << 0 << ymd(2027, 1, 31);
    QTest::newRow("last day from 1 Feb 2028") << ymd(2028, 2, 1) << 4 << 0 << ymd(2028, 2, 29);
    QTest::newRow("last day from 31 Jan 2027") << ymd(2027, 1, 31) << 4 << 0 << ymd(2027, 2, 28);
    QTest::newRow("last day from 28 Feb 2100") << ymd(2100, 2, 28) << 4 << 0 << ymd(2100, 3, 31);
    // The interval has no meaning for kind 4: 7 gives the same result as the 0 in the rows above.
    QTest::newRow("last day ignores every") << ymd(2026, 4, 10) << 4 << 7 << ymd(2026, 4, 30);
}

void TestAlarmRules::nextRepeat()
{
    QFETCH(AlarmDate, from);
    QFETCH(int, kind);
    QFETCH(int, every);
    QFETCH(AlarmDate, next);
    QCOMPARE(AlarmRules::nextRepeat(from, kind, every), next);
}

// Covers field values that a damaged record could hold. A date or kind that can't be interpreted
// comes back unchanged, while a day that is merely too large for its month still moves on.
void TestAlarmRules::nextRepeatOfDamagedFields_data()
{
    QTest::addColumn<AlarmDate>("from");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("every");
    QTest::addColumn<AlarmDate>("next");
    QTest::newRow("month 13 stays") << ymd(2026, 13, 5) << 0 << 1 << ymd(2026, 13, 5);
    QTest::newRow("month 0 stays") << ymd(2026, 0, 5) << 2 << 1 << ymd(2026, 0, 5);
    QTest::newRow("day 0 stays") << ymd(2026, 5, 0) << 4 << 0 << ymd(2026, 5, 0);
    QTest::newRow("unknown kind stays") << ymd(2026, 5, 5) << 9 << 1 << ymd(2026, 5, 5);
    QTest::newRow("kind -1 stays") << ymd(2026, 5, 5) << -1 << 1 << ymd(2026, 5, 5);
    QTest::newRow("year 0 stays") << ymd(0, 5, 5) << 0 << 1 << ymd(0, 5, 5);
    // The day is first brought back to the real end of the month: 31 April counts as 30 April, and
    // one day later is 1 May, not 2 May.
    QTest::newRow("31 Apr + 1 day") << ymd(2026, 4, 31) << 0 << 1 << ymd(2026, 5, 1);
    // A month step carries the stored day over as it is. May has a day 31, so the result is 31 May
    // and not 30 May.
    QTest::newRow("31 Apr + 1 month") << ymd(2026, 4, 31) << 2 << 1 << ymd(2026, 5, 31);
    QTest::newRow("29 Feb 2100 + 1 day") << ymd(2100, 2, 29) << 0 << 1 << ymd(2100, 3, 1);
    // Day 29 lies past the real end of February 2100, so the month counts as finished and the
    // result is the end of March.
    QTest::newRow("29 Feb 2100 last day") << ymd(2100, 2, 29) << 4 << 0 << ymd(2100, 3, 31);
    // A negative interval leaves the date alone, so a repeat never moves an alarm into the past.
    QTest::newRow("negative every") << ymd(2026, 5, 5) << 0 << -3 << ymd(2026, 5, 5);
    // Huge intervals must neither hang nor overflow: they land far past the last year.
    QTest::newRow("huge months") << ymd(2026, 5, 5) << 2 << INT_MAX << ymd(335359, 9, 5);
    // Both huge rows match a step limited to 4,000,000. In years, 2026 + 4,000,000 = 4002026. In
    // months, 4,000,000 is 333,333 years and 4 months, which takes May 2026 to September 335359.
    QTest::newRow("huge years") << ymd(2026, 5, 5) << 3 << INT_MAX << ymd(4002026, 5, 5);
}

void TestAlarmRules::nextRepeatOfDamagedFields()
{
    QFETCH(AlarmDate, from);
    QFETCH(int, kind);
    QFETCH(int, every);
    QFETCH(AlarmDate, next);
    QCOMPARE(AlarmRules::nextRepeat(from, kind, every), next);
}

void TestAlarmRules::alarmDateTime_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ordinary") << 2026 << 12 << 14 << 21 << 5 << true;
    QTest::newRow("29 Feb 2028") << 2028 << 2 << 29 << 0 << 0 << true;
    // Stricter than isValidDate, which accepts this date: a point in time needs a day that exists
    // in the real calendar. The next row shows that 2000, divisible by 400, does have it.
    QTest::newRow("29 Feb 2100") << 2100 << 2 << 29 << 9 << 0 << false;
    QTest::newRow("29 Feb 2000") << 2000 << 2 << 29 << 9 << 0 << true;
    QTest::newRow("31 Apr") << 2026 << 4 << 31 << 9 << 0 << false;
    QTest::newRow("hour 24") << 2026 << 4 << 1 << 24 << 0 << false;
    QTest::newRow("hour -1") << 2026 << 4 << 1 << -1 << 0 << false;
    QTest::newRow("minute 60") << 2026 << 4 << 1 << 23 << 60 << false;
    // The accepted years run from 100 to 9999. The rows around both limits and the two int
    // extremes fix that range.
    QTest::newRow("year 99") << 99 << 4 << 1 << 23 << 0 << false;
    QTest::newRow("year 100") << 100 << 4 << 1 << 23 << 0 << true;
    QTest::newRow("year 9999") << 9999 << 12 << 31 << 23 << 59 << true;
    QTest::newRow("year 10000") << 10000 << 1 << 1 << 0 << 0 << false;
    QTest::newRow("year INT_MAX") << INT_MAX << 1 << 1 << 0 << 0 << false;
    QTest::newRow("year INT_MIN") << INT_MIN << 1 << 1 << 0 << 0 << false;
}

void TestAlarmRules::alarmDateTime()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(bool, valid);
    const QDateTime t = AlarmRules::alarmDateTime(year, month, day, hour, minute);
    QCOMPARE(t.isValid(), valid);
    // An invalid result has no date or time worth comparing, so rejected rows check validity
    // alone. For accepted rows the seconds must be zero, since alarms are matched by whole
    // minutes.
    if (valid) {
        QCOMPARE(t.date(), QDate(year, month, day));
        QCOMPARE(t.time(), QTime(hour, minute, 0));
    }
}

void TestAlarmRules::currentMinuteIsLocalWallClock()
{
    // The time zone belongs to the whole process, so the old value is kept and put back for the
    // tests that follow.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library take up the changed TZ; without it, local time conversions could go on
    // using the previous zone.
    tzset();
    // 20:05:47 UTC is 21:05 in Berlin in December: the alarm at 21:05 is due.
    const QDateTime utc(QDate(2026, 12, 14), QTime(20, 5, 47), Qt::UTC);
    const QDateTime minute = currentMinute(utc);
    QCOMPARE(minute, AlarmRules::alarmDateTime(2026, 12, 14, 21, 5));
    // Seconds and milliseconds are cut off, not rounded: 21:05:59.999 still belongs to 21:05.
    QCOMPARE(currentMinute(QDateTime(QDate(2026, 12, 14), QTime(21, 5, 59, 999))), minute);
    QVERIFY(!currentMinute(QDateTime()).isValid());
    // A null array means TZ was not set at all, which differs from set but empty. Unsetting it in
    // the first case restores the exact earlier state.
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

void TestAlarmRules::alarmTexts_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<AlarmDate>("date");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("timeText");
    const AlarmDate dec14 = ymd(2026, 12, 14);
    QTest::newRow("day first, 12-hour") << 0 << 0 << dec14 << 21 << 5 << "Mon , 14/12/2026"
                                        << "09:05 PM";
    QTest::newRow("day first, 24-hour") << 0 << 1 << dec14 << 21 << 5 << "Mon , 14/12/2026"
                                        << "21:05 Hrs";
    QTest::newRow("month first") << 1 << 0 << dec14 << 21 << 5 << "Mon , 12/14/2026"
                                 << "09:05 PM";
    // Only 0 selects day first and the 12-hour clock. Any other stored number, negative ones
    // included, selects month first and 24 hours.
    QTest::newRow("other values count as 1") << 2 << 7 << dec14 << 21 << 5 << "Mon , 12/14/2026"
                                             << "21:05 Hrs";
    QTest::newRow("negative values count as 1") << -1 << -1 << dec14 << 9 << 0 << "Mon , 12/14/2026"
                                                << "09:00 Hrs";
    // This text keeps 00 for the hour after midnight even on the 12-hour clock.
    // currentDateTimeLine and dialogFields show 12 for the same hour, so the three can't share one
    // hour conversion.
    QTest::newRow("00:30") << 0 << 0 << ymd(2027, 1, 3) << 0 << 30 << "Sun , 03/01/2027"
                           << "00:30 AM";
    QTest::newRow("00:30 24-hour") << 0 << 1 << ymd(2027, 1, 3) << 0 << 30 << "Sun , 03/01/2027"
                                   << "00:30 Hrs";
    QTest::newRow("12:15") << 0 << 0 << ymd(2028, 2, 29) << 12 << 15 << "Tue , 29/02/2028"
                           << "12:15 PM";
    QTest::newRow("11:59") << 0 << 0 << dec14 << 11 << 59 << "Mon , 14/12/2026"
                           << "11:59 AM";
    QTest::newRow("13:00") << 0 << 0 << dec14 << 13 << 0 << "Mon , 14/12/2026"
                           << "01:00 PM";
    // A date that doesn't exist is still printed digit by digit as stored; only the weekday is
    // replaced by dashes.
    QTest::newRow("no weekday for 29 Feb 2100")
        << 0 << 0 << ymd(2100, 2, 29) << 8 << 0 << "--- , 29/02/2100"
        << "08:00 AM";
    QTest::newRow("no weekday for 31 Apr")
        << 0 << 1 << ymd(2026, 4, 31) << 8 << 0 << "--- , 31/04/2026"
        << "08:00 Hrs";
}

void TestAlarmRules::alarmTexts()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(AlarmDate, date);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, dateText);
    QFETCH(QString, timeText);
    setFormats(dateFormat, timeFormat);
    QCOMPARE(alarmDateText(date.year, date.month, date.day), dateText);
    QCOMPARE(alarmTimeText(hour, minute), timeText);
}

// The spacing is part of the expected text: three spaces lead the line, and the time follows the
// last comma after three spaces on the 12-hour clock but two on the 24-hour clock. The weekday is
// written in full here, unlike in alarmDateText.
void TestAlarmRules::currentDateTimeLine_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("line");
    const QDateTime evening(QDate(2026, 12, 14), QTime(21, 5, 33));
    const QDateTime night(QDate(2027, 1, 3), QTime(0, 30, 0));
    QTest::newRow("day first, 12-hour")
        << 0 << 0 << evening << "   14/12/2026  ,  Monday  ,   09:05 PM";
    QTest::newRow("month first, 24-hour")
        << 1 << 1 << evening << "   12/14/2026  ,  Monday  ,  21:05 Hrs";
    QTest::newRow("00:30 12-hour") << 0 << 0 << night << "   03/01/2027  ,  Sunday  ,   12:30 AM";
    QTest::newRow("00:30 24-hour") << 0 << 1 << night << "   03/01/2027  ,  Sunday  ,  00:30 Hrs";
    QTest::newRow("noon") << 0 << 0 << QDateTime(QDate(2028, 2, 29), QTime(12, 15))
                          << "   29/02/2028  ,  Tuesday  ,   12:15 PM";
}

void TestAlarmRules::currentDateTimeLine()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(QDateTime, now);
    QFETCH(QString, line);
    setFormats(dateFormat, timeFormat);
    QCOMPARE(AlarmRules::currentDateTimeLine(now), line);
}

void TestAlarmRules::nextRepeatLine()
{
    setFormats(0, 0);
    QCOMPARE(AlarmRules::nextRepeatLine(true, ymd(2026, 12, 14), 21, 5, Weeks, 2),
             QStringLiteral("Next Repeat : Mon , 28/12/2026  09:05 PM"));
    // The weekday belongs to the date after the step, not to the alarm's own date: 31 January 2027
    // falls back to 28 February, a Sunday.
    QCOMPARE(AlarmRules::nextRepeatLine(true, ymd(2027, 1, 31), 7, 0, Months, 1),
             QStringLiteral("Next Repeat : Sun , 28/02/2027  07:00 AM"));
    // With the repeat flag off, the date, kind and interval are ignored, even though they would
    // give a valid next date.
    QCOMPARE(AlarmRules::nextRepeatLine(false, ymd(2026, 12, 14), 21, 5, Weeks, 2),
             QStringLiteral("Next Repeat : No Repeat Alarm Set"));
    setFormats(1, 1);
    QCOMPARE(AlarmRules::nextRepeatLine(true, ymd(2026, 4, 15), 21, 5, LastDayOfMonth, 0),
             QStringLiteral("Next Repeat : Thu , 04/30/2026  21:05 Hrs"));
}

// The hour field and its marker are separate strings, and both depend on the time format. Midnight
// is 12 with AM and noon is 12 with PM, so only the marker tells them apart.
void TestAlarmRules::dialogFields_data()
{
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("hourField");
    QTest::addColumn<QString>("marker");
    QTest::newRow("00:30 12-hour") << 0 << 0 << "12 :"
                                   << " AM";
    QTest::newRow("12:30 12-hour") << 0 << 12 << "12 :"
                                   << " PM";
    QTest::newRow("21:30 12-hour") << 0 << 21 << "09 :"
                                   << " PM";
    QTest::newRow("09:30 12-hour") << 0 << 9 << "09 :"
                                   << " AM";
    QTest::newRow("00:30 24-hour") << 1 << 0 << "00 :"
                                   << " Hrs";
    QTest::newRow("21:30 24-hour") << 1 << 21 << "21 :"
                                   << " Hrs";
}

void TestAlarmRules::dialogFields()
{
    QFETCH(int, timeFormat);
    QFETCH(int, hour);
    QFETCH(QString, hourField);
    QFETCH(QString, marker);
    setFormats(0, timeFormat);
    // One-digit day and month values show the zero padding. The separators and trailing spaces
    // checked below belong to the field texts themselves.
    const DialogFields f = AlarmRules::dialogFields(2026, 3, 7, hour, 30);
    QCOMPARE(f.day, QStringLiteral("07 /"));
    QCOMPARE(f.month, QStringLiteral("03 /"));
    QCOMPARE(f.year, QStringLiteral("2026"));
    QCOMPARE(f.hour, hourField);
    QCOMPARE(f.minute, QStringLiteral("30  "));
    QCOMPARE(f.marker, marker);
}

void TestAlarmRules::labelsAndCaption()
{
    QCOMPARE(weekdayLabel(2026, 12, 14), QStringLiteral("Monday"));
    QCOMPARE(weekdayLabel(2028, 2, 29), QStringLiteral("Tuesday"));
    QCOMPARE(weekdayLabel(2027, 1, 3), QStringLiteral("Sunday"));
    QCOMPARE(weekdayLabel(2027, 2, 29), QStringLiteral("Date Invalid"));
    QCOMPARE(weekdayLabel(2026, 4, 31), QStringLiteral("Date Invalid"));
    // The label follows the real calendar, so this date is refused here although isValidDate
    // accepts it.
    QCOMPARE(weekdayLabel(2100, 2, 29), QStringLiteral("Date Invalid"));
    QCOMPARE(weekdayLabel(2026, 13, 1), QStringLiteral("Date Invalid"));

    QCOMPARE(alarmStateLabel(false, false), QStringLiteral("No Alarm Set"));
    // The repeat flag counts only while the alarm itself is on.
    QCOMPARE(alarmStateLabel(false, true), QStringLiteral("No Alarm Set"));
    QCOMPARE(alarmStateLabel(true, false), QStringLiteral("Alarm Set"));
    QCOMPARE(alarmStateLabel(true, true), QStringLiteral("Repeat Alarm Set"));
}

void TestAlarmRules::formatsAreReadWhenTheTextIsBuilt()
{
    // Nothing written: both formats default to 0.
    QCOMPARE(dateOrderCaption(), QStringLiteral("dd / mm / yyyy"));
    QCOMPARE(alarmTimeText(21, 5), QStringLiteral("09:05 PM"));
    // Changing the settings between two identical calls shows that no format is cached: the same
    // 21:05 gives a different text at once, and the change back further down works too.
    setFormats(1, 1);
    QCOMPARE(dateOrderCaption(), QStringLiteral("mm / dd / yyyy"));
    QCOMPARE(alarmTimeText(21, 5), QStringLiteral("21:05 Hrs"));
    QCOMPARE(AlarmRules::dialogFields(2026, 3, 7, 21, 5).marker, QStringLiteral(" Hrs"));
    setFormats(0, 0);
    QCOMPARE(dateOrderCaption(), QStringLiteral("dd / mm / yyyy"));
    QCOMPARE(alarmDateText(2026, 12, 14), QStringLiteral("Mon , 14/12/2026"));
    QCOMPARE(AlarmRules::dialogFields(2026, 3, 7, 21, 5).marker, QStringLiteral(" PM"));
}

// Supplies a main function with a core application only, so the tests run without a display. The
// moc output is included after it because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_GUILESS_MAIN(TestAlarmRules)
#include "tst_alarmrules.moc"
