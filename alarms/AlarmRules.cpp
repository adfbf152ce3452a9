// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmRules.h"

#include "settings/Keys.h"

#include <QCoreApplication>

#include <algorithm>

namespace AlarmRules {

namespace {

// Intervals are three digits in the dialog; a damaged record may hold anything. Past this
// bound every result lies beyond the last year an alarm can name anyway, and the
// arithmetic stays far from overflow.
constexpr int kMaxEvery = 4'000'000;

const char* const kLongDays[] = {
    QT_TRANSLATE_NOOP("AlarmRules", "Monday"),    QT_TRANSLATE_NOOP("AlarmRules", "Tuesday"),
    QT_TRANSLATE_NOOP("AlarmRules", "Wednesday"), QT_TRANSLATE_NOOP("AlarmRules", "Thursday"),
    QT_TRANSLATE_NOOP("AlarmRules", "Friday"),    QT_TRANSLATE_NOOP("AlarmRules", "Saturday"),
    QT_TRANSLATE_NOOP("AlarmRules", "Sunday")};
// Short weekday names in alarm dates ("Mon , 14/12/2026").
const char* const kShortDays[] = {
    QT_TRANSLATE_NOOP("AlarmRules", "Mon"), QT_TRANSLATE_NOOP("AlarmRules", "Tue"),
    QT_TRANSLATE_NOOP("AlarmRules", "Wed"), QT_TRANSLATE_NOOP("AlarmRules", "Thu"),
    QT_TRANSLATE_NOOP("AlarmRules", "Fri"), QT_TRANSLATE_NOOP("AlarmRules", "Sat"),
    QT_TRANSLATE_NOOP("AlarmRules", "Sun")};

QString translated(const char* text)
{
    return QCoreApplication::translate("AlarmRules", text);
}

QString longDay(const QDate& d)
{
    return translated(kLongDays[d.dayOfWeek() - 1]);
}

QString shortDay(const QDate& d)
{
    return translated(kShortDays[d.dayOfWeek() - 1]);
}

QString pad2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int hour12(int hour)
{
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

// Days of the month in the real calendar, which drops 29 February in 2100, 2200, 2300...
int calendarDays(int year, int month)
{
    int n = daysInMonth(year, month);
    if (month == 2 && n == 29 && year % 100 == 0 && year % 400 != 0)
        n = 28;
    return n;
}

AlarmDate fromQDate(const QDate& q)
{
    return AlarmDate{q.day(), q.month(), q.year()};
}

// The strftime directives the texts use, in the "C" locale.
QString formatC(const QDate& date, const QTime& time, const char* pattern)
{
    QString out;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += QLatin1Char(*p);
            continue;
        }
        switch (*++p) {
        case 'd': out += pad2(date.day()); break;
        case 'm': out += pad2(date.month()); break;
        case 'Y': out += QString::number(date.year()); break;
        case 'A': out += longDay(date); break;
        case 'a': out += shortDay(date); break;
        case 'I': out += pad2(hour12(time.hour())); break;
        case 'H': out += pad2(time.hour()); break;
        case 'M': out += pad2(time.minute()); break;
        case 'p': out += time.hour() < 12 ? amText() : pmText(); break;
        default:
            out += QLatin1Char('%');
            out += QLatin1Char(*p);
            break;
        }
    }
    return out;
}

} // namespace

QString amText()
{
    //: Marker of a morning time in the 12-hour clock; give AM and PM the same length.
    return QCoreApplication::translate("AlarmRules", "AM");
}

QString pmText()
{
    //: Marker of an afternoon time in the 12-hour clock.
    return QCoreApplication::translate("AlarmRules", "PM");
}

QString hoursText()
{
    //: Marker after a 24-hour time ("21:05 Hrs").
    return QCoreApplication::translate("AlarmRules", "Hrs");
}

QString dateInvalidText()
{
    return QCoreApplication::translate("AlarmRules", "Date Invalid");
}

QStringList weekdayNames()
{
    QStringList names;
    for (const char* day : kLongDays)
        names << translated(day);
    return names;
}

int daysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && year % 4 == 0)
        return 29;
    return days[month - 1];
}

bool isValidDate(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

AlarmDate nextRepeat(const AlarmDate& date, int kind, int every)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1 || date.year > kMaxYear)
        return date;
    every = std::clamp(every, 0, kMaxEvery);
    // The day-stepping rules need a day the calendar has: a day past the end of its month
    // (a damaged record, or 29 February 2100) counts as the month's last day.
    const QDate start(date.year, date.month,
                      std::min(date.day, calendarDays(date.year, date.month)));

    switch (kind) {
    case Days: return fromQDate(start.addDays(every));
    case Weeks: return fromQDate(start.addDays(qint64(every) * 7));
    case Months: {
        // Step the month `every` times, then lower the day until it fits. The day is lowered
        // to a day the calendar has, so 31 January 2100 + 1 month is 28 February.
        const int months = date.month - 1 + every;
        AlarmDate next;
        next.year = date.year + months / 12;
        next.month = months % 12 + 1;
        next.day = std::min(date.day, calendarDays(next.year, next.month));
        return next;
    }
    case Years: {
        // 29 February into a year without it gives 28 February.
        AlarmDate next = date;
        next.year = date.year + every;
        next.day = std::min(date.day, calendarDays(next.year, next.month));
        return next;
    }
    case LastDayOfMonth: {
        if (start.day() < start.daysInMonth())
            return fromQDate(QDate(start.year(), start.month(), start.daysInMonth()));
        const QDate first = start.addDays(1);
        return fromQDate(QDate(first.year(), first.month(), first.daysInMonth()));
    }
    default: return date;
    }
}

QDate calendarDate(int year, int month, int day)
{
    if (year < kMinYear || year > kMaxYear || !isValidDate(year, month, day))
        return QDate();
    return QDate(year, month, day); // invalid for 29 February 2100 and the like
}

QDateTime alarmDateTime(int year, int month, int day, int hour, int minute)
{
    const QDate date = calendarDate(year, month, day);
    if (!date.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QDateTime();
    return QDateTime(date, QTime(hour, minute), Qt::UTC);
}

QDateTime currentMinute(const QDateTime& now)
{
    if (!now.isValid())
        return QDateTime();
    const QDateTime local = now.toLocalTime();
    const QTime t = local.time();
    return QDateTime(local.date(), QTime(t.hour(), t.minute()), Qt::UTC);
}

QString currentDateTimeLine(const QDateTime& now)
{
    return currentDateTimeLine(now, Keys::dateFormat(), Keys::timeFormat());
}

QString currentDateTimeLine(const QDateTime& now, int dateFormat, int timeFormat)
{
    const QDateTime local = now.toLocalTime();
    const char* datePart = dateFormat == 0 ? "   %d/%m/%Y  ,  %A" : "   %m/%d/%Y  ,  %A";
    const char* timePart = timeFormat == 0 ? "  ,   %I:%M %p" : "  ,  %H:%M ";
    QString line = formatC(local.date(), local.time(), datePart) +
                   formatC(local.date(), local.time(), timePart);
    if (timeFormat != 0)
        line += hoursText();
    return line;
}

QString alarmDateText(int year, int month, int day)
{
    return alarmDateText(year, month, day, Keys::dateFormat());
}

QString alarmDateText(int year, int month, int day, int dateFormat)
{
    // A damaged record may name a day the calendar lacks: it has no weekday.
    const QDate d = calendarDate(year, month, day);
    const QString weekday = d.isValid() ? shortDay(d) : QStringLiteral("---");
    const QString numbers = dateFormat == 0 ? pad2(day) + u'/' + pad2(month) + u'/' + pad2(year)
                                            : pad2(month) + u'/' + pad2(day) + u'/' + pad2(year);
    return weekday + QStringLiteral(" , ") + numbers;
}

QString alarmTimeText(int hour, int minute)
{
    return alarmTimeText(hour, minute, Keys::timeFormat());
}

QString alarmTimeText(int hour, int minute, int timeFormat)
{
    if (timeFormat != 0)
        return pad2(hour) + u':' + pad2(minute) + u' ' + hoursText();
    const int h = hour > 12 ? hour - 12 : hour;
    return pad2(h) + u':' + pad2(minute) + u' ' + (hour < 12 ? amText() : pmText());
}

QString nextRepeatLine(bool repeat, const AlarmDate& date, int hour, int minute, int kind,
                       int every)
{
    if (!repeat)
        return QCoreApplication::translate("AlarmRules", "Next Repeat : No Repeat Alarm Set");
    const AlarmDate next = nextRepeat(date, kind, every);
    return nextRepeatText(alarmDateText(next.year, next.month, next.day),
                          alarmTimeText(hour, minute));
}

QString nextRepeatText(const QString& date, const QString& time)
{
    //: %1 the date, %2 the time of the next repeat.
    return QCoreApplication::translate("AlarmRules", "Next Repeat : %1  %2").arg(date, time);
}

DialogFields dialogFields(int year, int month, int day, int hour, int minute)
{
    return dialogFields(year, month, day, hour, minute, Keys::timeFormat());
}

DialogFields dialogFields(int year, int month, int day, int hour, int minute, int timeFormat)
{
    DialogFields f;
    f.day = pad2(day) + QStringLiteral(" /");
    f.month = pad2(month) + QStringLiteral(" /");
    f.year = QString::number(year);
    f.minute = pad2(minute) + QStringLiteral("  ");
    if (timeFormat == 0) {
        f.hour = pad2(hour12(hour)) + QStringLiteral(" :");
        f.marker = u' ' + (hour < 12 ? amText() : pmText());
    } else {
        f.hour = pad2(hour) + QStringLiteral(" :");
        f.marker = u' ' + hoursText();
    }
    return f;
}

QString weekdayLabel(int year, int month, int day)
{
    const QDate d = calendarDate(year, month, day);
    if (!d.isValid())
        return dateInvalidText();
    return longDay(d);
}

QString alarmStateLabel(bool alarm, bool repeat)
{
    if (!alarm)
        return QCoreApplication::translate("AlarmRules", "No Alarm Set");
    return repeat ? QCoreApplication::translate("AlarmRules", "Repeat Alarm Set")
                  : QCoreApplication::translate("AlarmRules", "Alarm Set");
}

QString dateOrderCaption()
{
    return dateOrderCaption(Keys::dateFormat());
}

QString dateOrderCaption(int dateFormat)
{
    //: Order of the date fields: day, month, year.
    return dateFormat == 0 ? QCoreApplication::translate("AlarmRules", "dd / mm / yyyy")
                           //: Order of the date fields: month, day, year.
                           : QCoreApplication::translate("AlarmRules", "mm / dd / yyyy");
}

} // namespace AlarmRules
