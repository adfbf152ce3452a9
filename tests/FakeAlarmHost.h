// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "notes/NoteStore.h"
#include "platform/FakePlatform.h"

#include <QList>
#include <QTest>

// A note by where it is: its location and its 1-based index there.
struct Where {
    int location;
    int k;
    bool operator==(const Where&) const = default;
};

// The program around the dialogs, over a real store: what the hub does, minus the windows.
class FakeAlarmHost : public AlarmHost {
public:
    explicit FakeAlarmHost(FakePlatform& platform) : m_platform(platform) {}

    Platform& platform() override { return m_platform; }
    NoteStore& store() override { return m_store; }
    AlarmList& alarms() override { return m_alarms; }
    Platform::Button messageBox(const QString& text, Platform::Icon icon, Platform::Buttons buttons,
                                QWidget* over = nullptr) override
    {
        return m_platform.messageBox(over, QStringLiteral("Padlark Message"), text, icon, buttons);
    }
    int runModal(QDialog* dialog, QWidget*) override { return m_platform.runModal(dialog); }
    void gotoNote(int location, int k) override
    {
        gone.append({location, k});
        // Going to a memoboard note opens its memoboard.
        if (NoteStore::isMemoboard(location))
            QVERIFY(m_store.open(location));
    }
    void alarmsChanged() override
    {
        ++changes;
        refresh();
    }
    void alarmAnswered() override
    {
        ++answers;
        signalling = m_alarms.anyAlarmFired();
    }

    // Start-up: the desktop in the store, the list built and passed alarms signalled.
    void start()
    {
        QVERIFY(m_store.open(NoteStore::kDesktop));
        refresh();
    }
    void refresh()
    {
        m_alarms.buildAlarmList(&m_store);
        m_alarms.markPassedAlarms(m_platform.now());
    }
    QList<Where> order() const
    {
        QList<Where> out;
        for (const AlarmEntry& e : m_alarms.entries())
            out.append({e.memoboard, e.index});
        return out;
    }

    QList<Where> gone;
    int changes = 0;
    int answers = 0;
    bool signalling = true;

private:
    FakePlatform& m_platform;
    NoteStore m_store;
    AlarmList m_alarms;
};
