// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

// The program's icon in the desktop's notification area. The Notepad window drives it and
// opens its own menu on contextRequested(); the icon itself has no menu.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    // The pictures the icon can show: its normal one and the two frames of the alarm blink.
    enum : int { NormalIcon = 116, AlarmIcon1 = 209, AlarmIcon2 = 210 };

    using QObject::QObject;
    ~TrayIcon() override;

    // A notification area exists to show the icon in.
    virtual bool isAvailable() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setIcon(int iconId) = 0;
    virtual void setToolTip(const QString& tip) = 0;

signals:
    // The left button was released on the icon.
    void leftClicked();
    // The right button was released on the icon (or the desktop asked for its menu).
    void contextRequested(const QPoint& globalPos);
    // A notification area appeared (true) or went away (false).
    void availabilityChanged(bool available);
};
