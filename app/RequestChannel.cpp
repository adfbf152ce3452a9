// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RequestChannel.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// False when the path does not fit a socket address.
bool socketAddress(const QString& path, sockaddr_un* addr)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || size_t(name.size()) >= sizeof addr->sun_path)
        return false;
    memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    memcpy(addr->sun_path, name.constData(), size_t(name.size()));
    return true;
}

timeval timeLeft(const QDeadlineTimer& deadline)
{
    const qint64 ms = qMax<qint64>(1, deadline.remainingTime());
    return timeval{time_t(ms / 1000), suseconds_t((ms % 1000) * 1000)};
}

// One connection of the running instance: read to its end, then handed on once.
class Peer : public QObject {
public:
    Peer(int fd, std::function<void(const StartRequest&)> onRequest, QObject* parent)
        : QObject(parent), m_fd(fd), m_notifier(fd, QSocketNotifier::Read),
          m_onRequest(std::move(onRequest))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
        // A peer that never finishes is cut off, and half a request is no request.
        QTimer::singleShot(10000, this, [this] { drop(); });
    }
    ~Peer() override { ::close(m_fd); }

private:
    void onReadable()
    {
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                m_buffer.append(chunk, n);
                if (m_buffer.size() > RequestServer::kMaxMessage)
                    return drop();
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return; // more to come
            if (n < 0)
                return drop();
            // The end: the whole request is here.
            const auto request = StartRequest::fromMessage(m_buffer);
            const auto onRequest = m_onRequest;
            drop();
            if (request && onRequest)
                onRequest(*request);
            return;
        }
    }
    void drop()
    {
        m_notifier.setEnabled(false);
        m_buffer.clear();
        deleteLater();
    }

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_buffer;
    std::function<void(const StartRequest&)> m_onRequest;
};

} // namespace

QString RequestChannel::socketPath(const QString& lockFolder)
{
    return lockFolder + QStringLiteral("/padlark.socket");
}

bool RequestChannel::send(const QString& path, const StartRequest& request, int timeoutMs)
{
    sockaddr_un addr;
    if (!socketAddress(path, &addr))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    int fd = -1;
    for (;;) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
            break;
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50); // the instance holds the lock but is not listening yet
    }
    const QByteArray message = request.toMessage();
    qint64 done = 0;
    bool ok = true;
    while (ok && done < message.size()) {
        const timeval left = timeLeft(deadline);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &left, sizeof left);
        const ssize_t n = ::send(fd, message.constData() + done, size_t(message.size() - done),
                                 MSG_NOSIGNAL);
        if (n > 0)
            done += n;
        else if (n < 0 && errno == EINTR)
            continue;
        else
            ok = false; // the instance went away, or it stopped reading for too long
    }
    ::close(fd); // what was sent is delivered; the end of it marks the end of the request
    return ok;
}

RequestServer::RequestServer(std::function<void(const StartRequest&)> onRequest, QObject* parent)
    : QObject(parent), m_onRequest(std::move(onRequest))
{
}

RequestServer::~RequestServer()
{
    close();
}

void RequestServer::close()
{
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool RequestServer::listen(const QString& path)
{
    close();
    sockaddr_un addr;
    if (!socketAddress(path, &addr))
        return false;
    auto fail = [&](const char* what) {
        qWarning("Padlark: cannot take requests at %s: %s: %s", qPrintable(path), what,
                 strerror(errno));
        close();
        return false;
    };
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_fd < 0)
        return fail("socket");
    // A socket (or anything) left there by an instance that is gone; the caller holds the
    // instance lock, so no running instance owns it.
    ::unlink(addr.sun_path);
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return fail("bind");
    ::chmod(addr.sun_path, S_IRUSR | S_IWUSR);
    if (::listen(m_fd, 16) != 0)
        return fail("listen");
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &RequestServer::onConnection);
    return true;
}

void RequestServer::onConnection()
{
    for (;;) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return; // none waiting (EAGAIN), or one that went away before it was taken
        }
        // Only this user's own processes hand over requests.
        ucred peer{};
        socklen_t len = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 || peer.uid != ::getuid()) {
            ::close(fd);
            continue;
        }
        new Peer(fd, m_onRequest, this);
    }
}
