// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTrayIcon.h"

#include "res/Images.h"

#include <QCursor>
#include <QSystemTrayIcon>
#include <QTimer>

QtTrayIcon::QtTrayIcon(QObject* parent)
    : QtTrayIcon(&QSystemTrayIcon::isSystemTrayAvailable, RetryIntervalMs, parent)
{
}

QtTrayIcon::QtTrayIcon(std::function<bool()> probe, int retryIntervalMs, QObject* parent)
    : TrayIcon(parent), m_probe(std::move(probe))
{
    m_tray = new QSystemTrayIcon(this);
    // Only the left button's click counts: a double click must not count twice, and the
    // middle button does nothing, as with the icon's button-up messages.
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit leftClicked();
                else if (reason == QSystemTrayIcon::Context)
                    emit contextRequested(QCursor::pos());
            });

    m_available = m_probe();
    // Without a notification area the pictures are not drawn at all.
    if (m_available) {
        applyIcon();
    } else {
        m_retry = new QTimer(this);
        m_retry->setInterval(retryIntervalMs);
        connect(m_retry, &QTimer::timeout, this, &QtTrayIcon::lookAgain);
        m_retry->start();
    }
}

QtTrayIcon::~QtTrayIcon() = default;

bool QtTrayIcon::isAvailable() const
{
    return m_available;
}

bool QtTrayIcon::isShown() const
{
    return m_tray->isVisible();
}

void QtTrayIcon::show()
{
    m_wantVisible = true;
    if (m_available)
        m_tray->show();
}

void QtTrayIcon::hide()
{
    m_wantVisible = false;
    m_tray->hide();
}

QIcon QtTrayIcon::shownIcon() const
{
    return m_tray->icon();
}

void QtTrayIcon::setIcon(int iconId)
{
    m_iconId = iconId;
    if (m_available)
        applyIcon();
}

void QtTrayIcon::applyIcon()
{
    auto it = m_icons.find(m_iconId);
    if (it == m_icons.end())
        it = m_icons.insert(m_iconId, Images::trayIcon(m_iconId));
    m_tray->setIcon(*it);
}

void QtTrayIcon::setToolTip(const QString& tip)
{
    m_tray->setToolTip(tip);
}

void QtTrayIcon::lookAgain()
{
    if (m_probe()) {
        m_retry->stop();
        m_available = true;
        applyIcon();
        if (m_wantVisible)
            m_tray->show();
        emit availabilityChanged(true);
        return;
    }
    if (--m_retriesLeft <= 0)
        m_retry->stop(); // no notification area on this desktop
}
