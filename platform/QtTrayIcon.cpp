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
    m_tray->setIcon(Images::trayIcon(NormalIcon));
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
    if (!m_available) {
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

void QtTrayIcon::setIcon(int iconId)
{
    m_tray->setIcon(Images::trayIcon(iconId));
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
        if (m_wantVisible)
            m_tray->show();
        emit availabilityChanged(true);
        return;
    }
    if (--m_retriesLeft <= 0)
        m_retry->stop(); // no notification area on this desktop
}
