// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DBusNotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {
// Shows notifications through the desktop's D-Bus service without waiting for its replies. Callers
// get a handle of ours at once, since the service's id arrives later. A notification sits in
// m_pending until its reply, then in the two maps between handle and id until it is closed. The
// first one also asks whether bodies may hold markup, and those that come before the answer wait
// in m_pending.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

DBusNotifier::DBusNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
}

uint DBusNotifier::notify(const QString& appName, const QString& summary, const QString& body,
                          const QStringList& actions)
{
    // 0 stands for no notification. Any other handle says only that it was accepted here; the
    // service may still refuse it.
    if (!m_bus.isConnected())
        return 0;
    const uint handle = m_nextHandle++;
    // Stored before sending, since send() takes its texts from here.
    m_pending.insert(handle, {appName, summary, body, actions});
    if (m_markup >= 0) {
        send(handle);
        return handle;
    }
    // Whether the body may hold markup decides how a note's "<" and "&" are sent.
    if (!m_askingCapabilities) {
        // Keeps a second notification from asking again while the answer is on its way.
        m_askingCapabilities = true;
        const QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                                QStringLiteral("GetCapabilities"));
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(ask, 5000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            const QDBusPendingReply<QStringList> reply = *watcher;
            // Reset after a failure too: m_markup is still negative then, so the next notify()
            // asks again.
            m_askingCapabilities = false;
            if (reply.isError()) {
                m_pending.clear(); // no service: nothing is shown
                return;
            }
            m_markup = reply.value().contains(QStringLiteral("body-markup")) ? 1 : 0;
            // keys() is a copy, so send() may remove entries from m_pending during the loop.
            for (uint h : m_pending.keys())
                if (!m_idOfHandle.contains(h))
                    send(h);
        });
    }
    return handle;
}

void DBusNotifier::send(uint handle)
{
    const Pending p = m_pending.value(handle);
    // Closed while waiting for the capabilities: it is dropped without ever being shown.
    if (p.closeWhenSent) {
        m_pending.remove(handle);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // Without markup support the escapes themselves would be shown, so the body then goes out as
    // it is.
    const QString body = m_markup == 1 ? p.body.toHtmlEscaped() : p.body;
    QVariantMap hints;
    // The service expects a byte here; a plain int would travel as another D-Bus type.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // The types must match the Notify signature, hence the explicit uint and int. 0 replaces no
    // earlier notification, and -1 leaves the display time to the service.
    call << p.appName << uint(0) << QString() << p.summary << body << p.actions << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, handle] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // Read anew instead of using p, because close() may have set the flag since the call went
        // out. Taken before the error check, so a failed call leaves no entry behind.
        const Pending sent = m_pending.take(handle);
        if (reply.isError())
            return;
        const uint id = reply.value();
        // Closed while the call was under way: the id is known only now, and it never enters the
        // maps, so no action is reported for it.
        if (sent.closeWhenSent) {
            m_bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("CloseNotification"))
                            << id);
            return;
        }
        m_idOfHandle.insert(handle, id);
        m_handleOfId.insert(id, handle);
    });
}

void DBusNotifier::close(uint handle)
{
    // A pending notification is only marked, for send() or its reply to deal with. An unknown or
    // already closed handle does nothing.
    if (auto it = m_pending.find(handle); it != m_pending.end()) {
        it->closeWhenSent = true; // the id is not known yet
        return;
    }
    const auto it = m_idOfHandle.constFind(handle);
    if (it == m_idOfHandle.constEnd())
        return;
    // Copied first, since erasing the entry ends the iterator.
    const uint id = it.value();
    m_idOfHandle.erase(it);
    // Both maps are cleared before the service confirms, so its NotificationClosed signal for this
    // id finds nothing in onClosed().
    m_handleOfId.remove(id);
    m_bus.asyncCall(QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                   QStringLiteral("CloseNotification"))
                    << id);
}

void DBusNotifier::onActionInvoked(uint id, const QString& action)
{
    // The signal goes to every program on the bus: only our own ids count.
    const auto it = m_handleOfId.constFind(id);
    if (it != m_handleOfId.constEnd())
        emit actionInvoked(it.value(), action);
}

void DBusNotifier::onClosed(uint id, uint)
{
    const auto it = m_handleOfId.constFind(id);
    if (it == m_handleOfId.constEnd())
        return;
    // The handle is read through the iterator, so this map goes first and the iterator's own entry
    // last.
    m_idOfHandle.remove(it.value());
    m_handleOfId.erase(it);
}
