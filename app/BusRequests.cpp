// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BusRequests.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

BusRequests::BusRequests(std::function<void(const StartRequest&)> onRequest, QObject* parent)
    : QObject(parent), m_onRequest(std::move(onRequest))
{
}

bool BusRequests::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    const QString path = QString::fromLatin1(kPath);
    if (!bus.registerObject(path, this, QDBusConnection::ExportAllSlots))
        return false;
    if (!bus.registerService(QString::fromLatin1(kService))) {
        bus.unregisterObject(path);
        return false;
    }
    return true;
}

void BusRequests::Show()
{
    m_onRequest({StartRequest::Kind::Show, QString()});
}

// Any caller on the bus can send a text of any length: it is cut here, before it is queued.
void BusRequests::NewNote(const QString& text)
{
    m_onRequest(StartRequest::limited(StartRequest::Kind::NewNote, text));
}

void BusRequests::ShowMemoboard(const QString& name)
{
    m_onRequest(StartRequest::limited(StartRequest::Kind::ShowMemoboard, name));
}

void BusRequests::Find(const QString& text)
{
    m_onRequest(StartRequest::limited(StartRequest::Kind::Find, text));
}

void BusRequests::ShowAll()
{
    m_onRequest({StartRequest::Kind::ShowAll, QString()});
}
