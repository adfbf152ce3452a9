// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <QObject>

#include <functional>

class QSocketNotifier;

// How a second start hands its request to the running instance: a Unix socket beside the
// single-instance lock, in a folder only this user can reach, so nobody else can plant one;
// the running instance also takes requests only from processes of its own user. Plain
// sockets: the network module would cost every run its memory for this one socket.
namespace RequestChannel {

// The socket's path in the lock folder.
QString socketPath(const QString& lockFolder);
// Sends request to the instance listening at path; false when none took it within timeoutMs
// (an instance still starting is given that long to open its socket).
bool send(const QString& path, const StartRequest& request, int timeoutMs = 3000);

} // namespace RequestChannel

// The running instance's end: one request per connection, handed to the callback from the
// event loop.
class RequestServer : public QObject {
    Q_OBJECT
public:
    explicit RequestServer(std::function<void(const StartRequest&)> onRequest,
                           QObject* parent = nullptr);
    ~RequestServer() override;

    // Listens at path; a socket left there by an instance that is gone is replaced (the
    // caller holds the instance lock).
    bool listen(const QString& path);

    // More than any request needs; a peer sending more is cut off.
    static constexpr qint64 kMaxMessage = 64 * 1024;

private:
    void onConnection();
    void close();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void(const StartRequest&)> m_onRequest;
};
