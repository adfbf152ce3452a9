// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The calendar check, the repeat rule and every text in which an alarm's date and time are
// shown. Texts follow fixed patterns whatever the user's locale (names and markers come
// from the translation only), and read "Date Format"/"Time Format" at the moment they are built.
namespace AlarmRules {

// Repeat units as stored in StoredAlarm::repeatKind.
enum RepeatKind { Days = 0, Weeks = 1, Months = 2, Years = 3, LastDayOfMonth = 4 };

struct AlarmDate {
    int day = 1;
    int month = 1;
    int year = 2000;
    friend bool operator==(const AlarmDate&, const AlarmDate&) = default;
};

// Days of a month by the alarm rules: February has 29 days in every year divisible by 4.
// 0 for a month outside 1..12.
int daysInMonth(int year, int month);

// 1 <= month <= 12, 1 <= day <= DaysInMonth.
bool isValidDate(int year, int month, int day);

// One repeat step from the alarm's own date; hour and minute are not part of it. Results are
// always days the calendar has. A month outside 1..12, a day below 1, a year outside
// 1..9999 (damaged records) or an unknown kind give the date back unchanged.
AlarmDate nextRepeat(const AlarmDate& date, int kind, int every);

// Years the date-time type is given; outside them an alarm names no minute.
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

// The calendar day named by the fields, or an invalid QDate when there is none: months with
// too many days, 29 February in 2100, absurd years.
QDate calendarDate(int year, int month, int day);

// An alarm's minute as a wall-clock value, or an invalid QDateTime when the fields name no
// real minute. Alarm minutes and the current minute are compared as wall-clock values (the
// fields of the local time, no zone), so a daylight-saving change never moves an alarm.
QDateTime alarmDateTime(int year, int month, int day, int hour, int minute);
// The local time of `now` with seconds and milliseconds dropped, as a wall-clock value.
QDateTime currentMinute(const QDateTime& now);
// A wall-clock minute as one number that orders like the calendar, so that alarm fields and
// the clock compare as plain numbers on every tick.
inline qint64 minuteKey(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute)
{
    return ((((year * 13 + month) * 32 + day) * 24 + hour) * 60) + minute;
}

// "   %d/%m/%Y  ,  %A" or "   %m/%d/%Y  ,  %A", then "  ,   %I:%M %p" or "  ,  %H:%M Hrs".
QString currentDateTimeLine(const QDateTime& now);
QString currentDateTimeLine(const QDateTime& now, int dateFormat, int timeFormat);

// "Mon , 14/12/2026" (day first) or "Mon , 12/14/2026" (month first).
QString alarmDateText(int year, int month, int day);
QString alarmDateText(int year, int month, int day, int dateFormat);

// "09:05 PM", "00:30 AM", "12:15 PM" or "21:05 Hrs".
QString alarmTimeText(int hour, int minute);
QString alarmTimeText(int hour, int minute, int timeFormat);

// "Next Repeat : " + date of the next repeat + two spaces + time, or
// "Next Repeat : No Repeat Alarm Set" when the alarm does not repeat.
QString nextRepeatLine(bool repeat, const AlarmDate& date, int hour, int minute, int kind,
                       int every);

// "Next Repeat : " + date + two spaces + time.
QString nextRepeatText(const QString& date, const QString& time);

// The fields of the set-alarm dialogs.
struct DialogFields {
    QString day;    // "%d /"
    QString month;  // "%m /"
    QString year;   // "%Y"
    QString hour;   // "%I :" or "%H :"
    QString minute; // "%M  "
    QString marker; // " %p" or " Hrs"
};
DialogFields dialogFields(int year, int month, int day, int hour, int minute);
DialogFields dialogFields(int year, int month, int day, int hour, int minute, int timeFormat);

// "Monday" ... or "Date Invalid".
QString weekdayLabel(int year, int month, int day);
// The time markers of the texts and of the dialogs' marker field, which reads them back.
QString amText();
QString pmText();
QString hoursText();
// What the weekday label shows for a day the calendar lacks.
QString dateInvalidText();
// Monday to Sunday, to size the weekday label.
QStringList weekdayNames();

// "No Alarm Set", "Alarm Set" or "Repeat Alarm Set".
QString alarmStateLabel(bool alarm, bool repeat);
// "dd / mm / yyyy" or "mm / dd / yyyy".
QString dateOrderCaption();
QString dateOrderCaption(int dateFormat);

} // namespace AlarmRules
