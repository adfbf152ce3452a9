// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>

// Desktop notifications through the freedesktop notification service on a D-Bus connection
// (the session bus). Calls never wait: the service's id comes back later, and a handle of
// our own stands for it meanwhile. Without a service the calls fail quietly.
class DBusNotifier : public QObject {
    Q_OBJECT
public:
    explicit DBusNotifier(const QDBusConnection& bus, QObject* parent = nullptr);

    // A handle (never 0 when the bus is there), or 0 when there is no bus at all.
    uint notify(const QString& appName, const QString& summary, const QString& body,
                const QStringList& actions);
    void close(uint handle);

signals:
    void actionInvoked(uint handle, const QString& action);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    void send(uint handle);
    struct Pending {
        QString appName, summary, body;
        QStringList actions;
        bool closeWhenSent = false;
    };
    QDBusConnection m_bus;
    uint m_nextHandle = 1;
    int m_markup = -1; // body markup understood: -1 not known yet
    bool m_askingCapabilities = false;
    QHash<uint, Pending> m_pending; // handle -> not sent yet or no id yet
    QHash<uint, uint> m_idOfHandle; // handle -> the service's id
    QHash<uint, uint> m_handleOfId;
};
