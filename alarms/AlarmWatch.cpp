// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmWatch.h"

#include "alarms/AlarmList.h"
#include "controls/EventSounds.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QRegularExpression>

namespace {

const QString kShowAction = QStringLiteral("show");
const QString kDefaultAction = QStringLiteral("default");

// Year, month, day, hour and minute as one number that grows with them: alarms are compared
// with the clock this way every second without building a date for each of them.
QString firstLine(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("[\r\n]"));
    const qsizetype end = text.indexOf(lineEnd);
    return (end < 0 ? text : text.left(end)).trimmed();
}

} // namespace

AlarmWatch::AlarmWatch(Platform& platform, AlarmList& alarms, QObject* parent)
    : QObject(parent), m_platform(platform), m_alarms(alarms)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AlarmWatch::tick);
    connect(&m_platform, &Platform::notificationAction, this,
            [this](uint handle, const QString& action) {
                if (handle == 0 || (action != kShowAction && action != kDefaultAction))
                    return;
                for (uint h : std::as_const(m_signalled)) {
                    if (h == handle) {
                        emit showRequested();
                        return;
                    }
                }
            });
}

AlarmWatch::~AlarmWatch() = default;

AlarmWatch::Key AlarmWatch::keyOf(const AlarmEntry& e)
{
    return {e.memoboard, e.index,
            AlarmRules::minuteKey(e.year, e.month, e.day, e.hour, e.minute)};
}

qint64 AlarmWatch::currentMinuteKey() const
{
    const QDateTime local = m_platform.now().toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return AlarmRules::minuteKey(d.year(), d.month(), d.day(), t.hour(), t.minute());
}

void AlarmWatch::start()
{
    m_running = true;
    m_lastWallMs = m_platform.now().toMSecsSinceEpoch();
    m_lastMonoMs = m_platform.monotonicMs();
    m_lastMinute = currentMinuteKey();
    listChanged();
    signal(); // alarms that passed while the program was not running: at once
    scheduleNext();
}

void AlarmWatch::stop()
{
    m_running = false;
    m_timer.stop();
    for (uint handle : std::as_const(m_signalled))
        if (handle)
            m_platform.closeNotification(handle);
    m_signalled.clear();
    clearSignal();
}

void AlarmWatch::scheduleNext(bool soon)
{
    if (!m_running)
        return;
    // Just after a whole second. While an alarm is signalled the blink needs every second;
    // otherwise every other second is enough to see a clock change in time, and a tick right
    // after each whole minute fires an alarm within a few milliseconds of its minute. Every
    // wake-up costs an idle desktop a little.
    const QTime t = m_platform.now().time();
    int ms = 1000 - t.msec() + 10;
    if (!isSignalled() && !soon) {
        const int toMinute = (59 - t.second()) * 1000 + ms;
        ms = qMin(ms + 1000, toMinute);
    }
    m_timer.start(ms);
}

void AlarmWatch::tick()
{
    // A refresh may open a message box whose event loop ticks again: one tick at a time.
    if (m_inTick || !m_running)
        return;
    m_inTick = true;
    if (checkClockJump()) {
        if (m_refresh) {
            m_refresh();
        } else {
            m_alarms.markPassedAlarms(m_platform.now());
        }
        listChanged();
        // Every alarm up to now was marked by the refresh.
        m_lastMinute = currentMinuteKey();
    }
    bool programStarted = false;
    if (!m_checkPaused) {
        check();
        programStarted = m_programCheck && m_programCheck();
    }
    signal();
    m_inTick = false;
    scheduleNext(programStarted);
}

bool AlarmWatch::checkClockJump()
{
    const qint64 wall = m_platform.now().toMSecsSinceEpoch();
    const qint64 mono = m_platform.monotonicMs();
    const qint64 drift = (wall - m_lastWallMs) - (mono - m_lastMonoMs);
    m_lastWallMs = wall;
    m_lastMonoMs = mono;
    return qAbs(drift) > kJumpToleranceMs;
}

void AlarmWatch::check()
{
    const qint64 now = currentMinuteKey();
    if (now < m_lastMinute) {
        // Set back by less than a jump (a small correction): look from here on. Alarms
        // signalled meanwhile keep their marks.
        m_lastMinute = now;
        return;
    }
    if (now == m_lastMinute)
        return;
    // Every minute since the last check counts, so a tick that came late (a busy or stopped
    // event loop, the hour skipped by daylight saving) misses no alarm.
    bool fired = false;
    for (int i = 0; i < m_alarms.count(); ++i) {
        AlarmEntry& e = m_alarms.entry(i);
        if (e.enabled != 1 || e.fired)
            continue;
        const qint64 k = AlarmRules::minuteKey(e.year, e.month, e.day, e.hour, e.minute);
        if (k > m_lastMinute && k <= now && e.alarmTime().isValid()) {
            e.fired = 1;
            fired = true;
        }
    }
    m_lastMinute = now;
    if (fired)
        updateSignalled();
}

void AlarmWatch::listChanged()
{
    for (int i = 0; i < m_alarms.count(); ++i) {
        AlarmEntry& e = m_alarms.entry(i);
        if (e.enabled == 1 && !e.fired && signalledKey(keyOf(e), m_signalled))
            e.fired = 1;
    }
    updateSignalled();
}

std::optional<AlarmWatch::Key> AlarmWatch::signalledKey(const Key& key,
                                                        const QHash<Key, uint>& among)
{
    if (among.contains(key))
        return key;
    // The same alarm after an earlier note of its file left: its index moved, nothing else.
    for (auto it = among.constBegin(); it != among.constEnd(); ++it)
        if (it.key().location == key.location && it.key().minute == key.minute)
            return it.key();
    return std::nullopt;
}

void AlarmWatch::updateSignalled()
{
    QHash<Key, uint> now;
    QHash<Key, uint> left = m_signalled;
    QList<const AlarmEntry*> unmatched;
    // Exact matches first, so a moved alarm cannot take the place of one that stayed.
    for (const AlarmEntry& e : m_alarms.entries()) {
        if (!e.fired)
            continue;
        const Key key = keyOf(e);
        if (now.contains(key))
            continue;
        if (left.contains(key)) {
            now.insert(key, left.take(key));
            continue;
        }
        unmatched.append(&e);
    }
    bool fresh = false;
    for (const AlarmEntry* e : std::as_const(unmatched)) {
        const Key key = keyOf(*e);
        if (now.contains(key))
            continue;
        if (const auto old = signalledKey(key, left)) {
            now.insert(key, left.take(*old));
            continue;
        }
        fresh = true;
        now.insert(key, notifyAlarm(*e));
    }
    for (auto it = left.constBegin(); it != left.constEnd(); ++it)
        if (it.value())
            m_platform.closeNotification(it.value());
    m_signalled = std::move(now);
    // A new alarm is heard again from the start.
    if (fresh)
        m_alarmSoundCount = 0;
    if (m_signalled.isEmpty())
        clearSignal();
}

uint AlarmWatch::notifyAlarm(const AlarmEntry& e)
{
    if (!Keys::desktopNotification())
        return 0;
    const QString body = m_noteText ? firstLine(m_noteText(e.memoboard, e.index)) : QString();
    // "default" is a click on the notification itself.
    //: Button of the desktop notification of an alarm.
    const QString show = tr("Show");
    return m_platform.notify(tr("Padlark alarm"), body, {kDefaultAction, show, kShowAction, show});
}

void AlarmWatch::signal()
{
    if (m_signalled.isEmpty()) {
        if (m_iconId != NormalIcon || m_repeatTimer)
            clearSignal();
        return;
    }
    setIcon(m_iconBlink ? BlinkIcon2 : BlinkIcon1);
    m_iconBlink = !m_iconBlink;

    const qint64 mono = m_platform.monotonicMs();
    if (m_repeatTimer && mono - m_lastRepeatMonoMs >= m_repeatEveryMs) {
        m_lastRepeatMonoMs = mono;
        playEventSound(m_platform, EVENT_ALARM);
    }
    if (!m_repeatTimer && Keys::repeatSoundForWatch()) {
        m_repeatTimer = true;
        m_repeatEveryMs = qint64(Keys::everyForWatch()) * 60000;
        m_lastRepeatMonoMs = mono;
    }
    if (m_alarmSoundCount < kSoundsAtOnce) {
        ++m_alarmSoundCount;
        playEventSound(m_platform, EVENT_ALARM);
    }
}

void AlarmWatch::settingsChanged()
{
    if (!m_repeatTimer)
        return;
    if (!Keys::repeatSoundForWatch()) {
        m_repeatTimer = false;
        return;
    }
    // Restarted: the next repeat is a whole new interval away.
    m_repeatEveryMs = qint64(Keys::everyForWatch()) * 60000;
    m_lastRepeatMonoMs = m_platform.monotonicMs();
}

void AlarmWatch::clearSignal()
{
    m_repeatTimer = false;
    m_iconBlink = false;
    setIcon(NormalIcon);
}

void AlarmWatch::setIcon(int id)
{
    if (id == m_iconId)
        return;
    m_iconId = id;
    emit iconChanged(id);
}
