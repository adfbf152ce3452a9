// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/CurrentTimeGroup.h"

#include "alarms/AlarmRules.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QVBoxLayout>

// Shows the platform's clock as one line of text, refreshed by a one-second timer. Both
// constructors end in the longer one, which fixes the line's least width and fills it once.
// Showing the group then starts the timer and hiding it stops it, so a hidden group costs no
// ticks.
CurrentTimeGroup::CurrentTimeGroup(Platform& platform, QWidget* parent)
    : CurrentTimeGroup(platform, -1, -1, parent)
{
}

CurrentTimeGroup::CurrentTimeGroup(Platform& platform, int dateFormat, int timeFormat,
                                   QWidget* parent)
    : QGroupBox(tr("Current Date && Time"), parent), m_platform(platform),
      m_dateFormat(dateFormat), m_timeFormat(timeFormat)
{
    setObjectName(QStringLiteral("currentTime"));
    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("now"));
    m_line->setAccessibleName(tr("Current date and time"));
    m_line->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_line);

    // The widest the line gets (the longest weekday, two-digit numbers) is its least width,
    // so the group never jumps as the clock moves on.
    const QDateTime widest(QDate(2026, 9, 30), QTime(12, 59));
    const QString sample = m_dateFormat < 0
                               ? AlarmRules::currentDateTimeLine(widest)
                               : AlarmRules::currentDateTimeLine(widest, m_dateFormat, m_timeFormat);
    m_line->setMinimumWidth(m_line->fontMetrics().horizontalAdvance(sample) + 8);

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CurrentTimeGroup::refresh);
    refresh();
}

void CurrentTimeGroup::refresh()
{
    const QDateTime now = m_platform.now();
    // The date format alone decides: when it is negative, the time format is not looked at, so
    // give both or neither.
    m_line->setText(m_dateFormat < 0
                        ? AlarmRules::currentDateTimeLine(now)
                        : AlarmRules::currentDateTimeLine(now, m_dateFormat, m_timeFormat));
}

void CurrentTimeGroup::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    // The text may be stale from the time spent hidden, and the first tick is a whole second away.
    refresh();
    m_timer.start();
}

void CurrentTimeGroup::hideEvent(QHideEvent* event)
{
    QGroupBox::hideEvent(event);
    m_timer.stop();
}
