// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TrayIcon.h"

#include <QHash>
#include <QIcon>

#include <functional>

class QSystemTrayIcon;
class QTimer;

// The tray icon over QSystemTrayIcon. When no notification area exists at start (at log-in
// the panel often comes up a few seconds after us), it looks again every couple of seconds
// for a while and shows the icon as soon as one appears.
class QtTrayIcon : public TrayIcon {
    Q_OBJECT
public:
    explicit QtTrayIcon(QObject* parent = nullptr);
    // For tests: how to look for a notification area, and how often to look again.
    QtTrayIcon(std::function<bool()> probe, int retryIntervalMs, QObject* parent = nullptr);
    ~QtTrayIcon() override;

    bool isAvailable() const override;
    bool isShown() const; // shown in a notification area
    QIcon shownIcon() const; // the picture handed to the notification area
    void show() override;
    void hide() override;
    void setIcon(int iconId) override;
    void setToolTip(const QString& tip) override;

    static constexpr int RetryIntervalMs = 2000;
    static constexpr int RetryCount = 15; // about 30 seconds

private:
    void lookAgain();
    void applyIcon();

    std::function<bool()> m_probe;
    QSystemTrayIcon* m_tray = nullptr;
    QTimer* m_retry = nullptr;
    int m_retriesLeft = RetryCount;
    bool m_available = false;
    bool m_wantVisible = false;
    int m_iconId = NormalIcon;
    // Drawn when first shown, once per picture: blinking only swaps them.
    QHash<int, QIcon> m_icons;
};
