// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmRules.h"

#include "settings/Keys.h"

#include <algorithm>

namespace AlarmRules {

namespace {

// Intervals are three digits in the dialog; a damaged record may hold anything. Past this
// bound every result lies beyond the last year an alarm can name anyway, and the
// arithmetic stays far from overflow.
constexpr int kMaxEvery = 4'000'000;

const char* const kLongDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};
const char* const kShortDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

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
        case 'A': out += QLatin1String(kLongDays[date.dayOfWeek() - 1]); break;
        case 'a': out += QLatin1String(kShortDays[date.dayOfWeek() - 1]); break;
        case 'I': out += pad2(hour12(time.hour())); break;
        case 'H': out += pad2(time.hour()); break;
        case 'M': out += pad2(time.minute()); break;
        case 'p': out += time.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"); break;
        default:
            out += QLatin1Char('%');
            out += QLatin1Char(*p);
            break;
        }
    }
    return out;
}

} // namespace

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
    const char* timePart = timeFormat == 0 ? "  ,   %I:%M %p" : "  ,  %H:%M Hrs";
    return formatC(local.date(), local.time(), datePart) +
           formatC(local.date(), local.time(), timePart);
}

QString alarmDateText(int year, int month, int day)
{
    return alarmDateText(year, month, day, Keys::dateFormat());
}

QString alarmDateText(int year, int month, int day, int dateFormat)
{
    // A damaged record may name a day the calendar lacks: it has no weekday.
    const QDate d = calendarDate(year, month, day);
    const QString weekday =
        d.isValid() ? QLatin1String(kShortDays[d.dayOfWeek() - 1]) : QStringLiteral("---");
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
        return pad2(hour) + u':' + pad2(minute) + QStringLiteral(" Hrs");
    const int h = hour > 12 ? hour - 12 : hour;
    return pad2(h) + u':' + pad2(minute) +
           (hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString nextRepeatLine(bool repeat, const AlarmDate& date, int hour, int minute, int kind,
                       int every)
{
    if (!repeat)
        return QStringLiteral("Next Repeat : No Repeat Alarm Set");
    const AlarmDate next = nextRepeat(date, kind, every);
    return QStringLiteral("Next Repeat : ") + alarmDateText(next.year, next.month, next.day) +
           QStringLiteral("  ") + alarmTimeText(hour, minute);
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
        f.marker = hour < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
    } else {
        f.hour = pad2(hour) + QStringLiteral(" :");
        f.marker = QStringLiteral(" Hrs");
    }
    return f;
}

QString weekdayLabel(int year, int month, int day)
{
    const QDate d = calendarDate(year, month, day);
    if (!d.isValid())
        return QStringLiteral("Date Invalid");
    return QLatin1String(kLongDays[d.dayOfWeek() - 1]);
}

QString alarmStateLabel(bool alarm, bool repeat)
{
    if (!alarm)
        return QStringLiteral("No Alarm Set");
    return repeat ? QStringLiteral("Repeat Alarm Set") : QStringLiteral("Alarm Set");
}

QString dateOrderCaption()
{
    return dateOrderCaption(Keys::dateFormat());
}

QString dateOrderCaption(int dateFormat)
{
    return dateFormat == 0 ? QStringLiteral("dd / mm / yyyy") : QStringLiteral("mm / dd / yyyy");
}

} // namespace AlarmRules
