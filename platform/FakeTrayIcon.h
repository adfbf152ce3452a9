// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayIcon.h"

#include <QList>

// The tray icon for tests: records what the program shows and lets a test click it.
class FakeTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit FakeTrayIcon(bool available = true, QObject* parent = nullptr);

    bool isAvailable() const override { return m_available; }
    void show() override { m_shown = true; }
    void hide() override { m_shown = false; }
    void setIcon(int iconId) override;
    void setToolTip(const QString& tip) override { m_tip = tip; }

    // What the program shows.
    int iconId() const { return m_iconId; }
    QString toolTip() const { return m_tip; }
    bool isShown() const { return m_shown; }
    // Every picture set, in order (the alarm blink alternates AlarmIcon1 and AlarmIcon2).
    QList<int> iconHistory;

    // What the user does.
    void clickLeft() { emit leftClicked(); }
    void clickRight(const QPoint& globalPos) { emit contextRequested(globalPos); }
    // A notification area comes or goes; emits availabilityChanged when that changes.
    void setAvailable(bool available);

private:
    bool m_available;
    bool m_shown = false;
    int m_iconId = 0;
    QString m_tip;
};
