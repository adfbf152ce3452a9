// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RequestChannel.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <memory>

QString RequestChannel::socketPath(const QString& lockFolder)
{
    return lockFolder + QStringLiteral("/padlark.socket");
}

bool RequestChannel::send(const QString& path, const StartRequest& request, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50); // the instance holds the lock but is not listening yet
    }
    socket.write(request.toMessage());
    socket.disconnectFromServer(); // flushes what is written first
    if (socket.state() != QLocalSocket::UnconnectedState &&
        !socket.waitForDisconnected(int(qMax<qint64>(1, deadline.remainingTime()))))
        return false;
    return true;
}

RequestServer::RequestServer(std::function<void(const StartRequest&)> onRequest, QObject* parent)
    : QObject(parent), m_onRequest(std::move(onRequest))
{
}

RequestServer::~RequestServer() = default;

bool RequestServer::listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        qWarning("Padlark: cannot take requests at %s: %s", qPrintable(path),
                 qPrintable(m_server->errorString()));
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &RequestServer::onConnection);
    return true;
}

void RequestServer::onConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessage) {
                buffer->clear();
                socket->abort();
            }
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const auto request = StartRequest::fromMessage(*buffer);
            buffer->clear();
            socket->deleteLater();
            if (request && m_onRequest)
                m_onRequest(*request);
        });
        // A peer that never finishes is cut off, and half a request is no request.
        QTimer::singleShot(10000, socket, [socket, buffer] {
            buffer->clear();
            socket->abort();
        });
    }
}
