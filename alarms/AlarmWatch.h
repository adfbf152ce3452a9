// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>

#include <QObject>
#include <QTimer>
#include <optional>

#include <functional>

class AlarmList;
struct AlarmEntry;
class Platform;

// The one-second watch over the alarm list: fires alarms when their minute comes, signals
// them (the icon blink, the alarm sound up to four times and then every "Every" minutes, one
// desktop notification per alarm) and notices when the wall clock jumps. Every time comes
// from the platform, so a test can move the clock and call tick() itself.
class AlarmWatch : public QObject {
    Q_OBJECT
public:
    // Icons shown while an alarm is signalled, in turn, and the normal one.
    enum : int { NormalIcon = 116, BlinkIcon1 = 209, BlinkIcon2 = 210 };
    static constexpr int kSoundsAtOnce = 4;
    // A wall clock that runs off the monotonic clock by more than this was changed (or the
    // machine slept): timer jitter stays far below it.
    static constexpr qint64 kJumpToleranceMs = 3000;

    // Text of note k at a location, for the desktop notification.
    using NoteText = std::function<QString(int location, int k)>;

    AlarmWatch(Platform& platform, AlarmList& alarms, QObject* parent = nullptr);
    ~AlarmWatch() override;

    void setNoteText(NoteText noteText) { m_noteText = std::move(noteText); }
    // What a clock change runs: save, rebuild the list, mark passed alarms. It must end in
    // listChanged(); without it the watch only marks passed alarms itself.
    void setTimeChangeRefresh(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    // The program list's due check, run after the alarm check of every tick (and resting
    // with it). True when it started a program: the next tick then comes a second later, as
    // others may be due in the same minute.
    void setProgramCheck(std::function<bool()> check) { m_programCheck = std::move(check); }

    // Start-up, after the first build and MarkPassedAlarms: passed alarms are signalled at
    // once, then the watch ticks (every second while signalled, every other one otherwise).
    void start();
    // The end: no more ticks, the notifications taken back, the normal icon.
    void stop();
    bool isRunning() const { return m_running; }
    // The check rests while the alarm notification is open; the signal goes on. Minutes that
    // went by meanwhile are checked when it resumes.
    void setCheckPaused(bool paused) { m_checkPaused = paused; }

    // The list was rebuilt or changed. Marks of alarms still signalled before the rebuild
    // (same note, same alarm) come back, so a clock set back signals nothing twice; newly
    // signalled alarms are told; the signal stops when none is left.
    void listChanged();
    // "Repeat Sound"/"Every" may have changed: the repeated sound follows them.
    void settingsChanged();

    // One tick: the clock-jump test, the check and the signal. Driven by the timer.
    void tick();

    bool isSignalled() const { return !m_signalled.isEmpty(); }
    int iconId() const { return m_iconId; }
    int soundCount() const { return m_alarmSoundCount; }
    bool repeatSoundRunning() const { return m_repeatTimer; }

signals:
    // The icon to show now: the blink while signalled, NormalIcon when the signal stopped.
    void iconChanged(int iconId);
    // The user asked for the alarm notification from a desktop notification.
    void showRequested();

private:
    struct Key {
        int location, index;
        qint64 minute; // the alarm's minute, packed
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0)
        {
            return qHashMulti(seed, k.location, k.index, k.minute);
        }
    };
    static Key keyOf(const AlarmEntry& e);
    // soon: a program was just started, so the next due one is looked for in a second.
    void scheduleNext(bool soon = false);
    // The clock as a minute number; the alarm fields packed the same way compare with it.
    qint64 currentMinuteKey() const;
    bool checkClockJump();
    void check();
    void signal();
    void updateSignalled();
    void setIcon(int id);
    void clearSignal();
    // Sends the desktop notification of a newly signalled alarm; its handle or 0.
    uint notifyAlarm(const AlarmEntry& e);

    Platform& m_platform;
    AlarmList& m_alarms;
    NoteText m_noteText;
    std::function<void()> m_refresh;
    std::function<bool()> m_programCheck;
    QTimer m_timer;
    bool m_running = false;
    bool m_checkPaused = false;
    bool m_inTick = false;

    qint64 m_lastWallMs = 0;
    qint64 m_lastMonoMs = 0;
    qint64 m_lastMinute = 0; // every alarm up to this minute has been looked at

    // The key among `among` that stands for the alarm at `key`, if it is signalled.
    static std::optional<Key> signalledKey(const Key& key, const QHash<Key, uint>& among);
    QHash<Key, uint> m_signalled; // signalled alarms and their desktop notification (or 0)
    int m_iconId = NormalIcon;
    bool m_iconBlink = false;
    int m_alarmSoundCount = 0;
    bool m_repeatTimer = false;
    qint64 m_repeatEveryMs = 0;
    qint64 m_lastRepeatMonoMs = 0;
};
