// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecordFile.h"

#include "storage/AtomicFile.h"
#include "storage/WriteHook.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setError(QString* error, const QString& why)
{
    if (error)
        *error = why.isEmpty() ? AtomicFile::unknownError() : why;
}

QString errnoText(int e)
{
    return QString::fromLocal8Bit(strerror(e));
}

QString noRecordText(int index)
{
    return QCoreApplication::translate("RecordFile", "There is no record %1 in the file")
        .arg(index + 1);
}

// An open descriptor of a regular file, closed on every path out.
class Fd {
public:
    Fd() = default;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    // O_NONBLOCK keeps a FIFO of that name from blocking the open; it is refused right after.
    bool open(const QString& path, int flags, QString* error, int* err = nullptr)
    {
        const QByteArray name = QFile::encodeName(path);
        do {
            m_fd = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
        } while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0) {
            if (err)
                *err = errno;
            setError(error, errnoText(errno));
            return false;
        }
        if (fstat(m_fd, &m_st) != 0 || !S_ISREG(m_st.st_mode)) {
            const bool dir = S_ISDIR(m_st.st_mode);
            if (err)
                *err = dir ? EISDIR : EINVAL;
            setError(error, dir ? errnoText(EISDIR)
                                : QCoreApplication::translate("RecordFile", "Not a regular file"));
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
        return true;
    }

    // Closes and reports what close() says: on some file systems a late write error shows
    // only here.
    bool close(QString* error)
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            setError(error, errnoText(errno));
            return false;
        }
        return true;
    }

    int fd() const { return m_fd; }
    qint64 size() const { return qint64(m_st.st_size); }

private:
    int m_fd = -1;
    struct stat m_st = {};
};

// Reads up to n bytes at offset; fewer only at the end of the file. -1 on a read error.
qint64 readAt(int fd, void* buf, qint64 n, qint64 offset, QString* error)
{
    auto* p = static_cast<char*>(buf);
    qint64 done = 0;
    while (done < n) {
        const ssize_t r = ::pread(fd, p + done, size_t(n - done), off_t(offset + done));
        if (r < 0) {
            if (errno == EINTR)
                continue;
            setError(error, errnoText(errno));
            return -1;
        }
        if (r == 0)
            break;
        done += r;
    }
    return done;
}

// Puts back bytes that were in the file before a failed write. They go straight to the
// descriptor, past the write hook: the space is already the file's, so a full disk does not
// refuse them, and a hook that simulates one must not either.
void restoreAt(int fd, const QByteArray& bytes, qint64 offset)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                   off_t(offset + done));
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return;
        done += w;
    }
}

// Writes size bytes at offset through the write hook, unbuffered so that every failure is
// seen here. The file is opened again by name, since a QFile made from a descriptor has no
// name and a hook may choose by it; fd is the checked descriptor of the same file.
bool writeAt(const QString& path, int fd, const void* data, qint64 size, qint64 offset,
             QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        setError(error, f.errorString());
        return false;
    }
    struct stat mine, named;
    if (fstat(fd, &mine) != 0 || fstat(f.handle(), &named) != 0 || mine.st_dev != named.st_dev ||
        mine.st_ino != named.st_ino) {
        setError(error, QCoreApplication::translate(
                            "RecordFile", "The file was replaced while it was being written"));
        return false;
    }
    if (!f.seek(offset)) {
        setError(error, f.errorString());
        return false;
    }
    QString why;
    if (!WriteHook::write(&f, static_cast<const char*>(data), size, &why)) {
        setError(error, why);
        return false;
    }
    f.close();
    if (f.error() != QFileDevice::NoError) {
        setError(error, f.errorString());
        return false;
    }
    return true;
}

} // namespace

// Opens the file for reading. A missing file is a normal state (an empty container has no
// file), not a failure: false then, with *ok still true and no error.
static bool openForReading(Fd& f, const QString& path, bool* ok, QString* error)
{
    if (ok)
        *ok = true;
    int err = 0;
    if (f.open(path, O_RDONLY, error, &err))
        return true;
    if (err == ENOENT && error)
        error->clear();
    if (err != ENOENT && ok)
        *ok = false;
    return false;
}

int RecordFile::count(bool* ok, QString* error) const
{
    Fd f;
    if (!openForReading(f, m_path, ok, error))
        return 0;
    return int(qMin<qint64>(f.size() / m_size, INT_MAX));
}

qint64 RecordFile::readAll(const std::function<void*(qint64 n)>& room, bool* ok,
                           QString* error) const
{
    Fd f;
    if (!openForReading(f, m_path, ok, error))
        return 0;
    const qint64 n = qMin<qint64>(f.size() / m_size, INT_MAX);
    if (n == 0)
        return 0;
    const qint64 got = readAt(f.fd(), room(n), n * m_size, 0, error);
    if (got < 0) {
        if (ok)
            *ok = false;
        return 0;
    }
    return got / m_size; // the file may have shrunk since fstat
}

bool RecordFile::read(int index, void* out, QString* error) const
{
    if (index < 0) {
        setError(error, noRecordText(index));
        return false;
    }
    Fd f;
    if (!f.open(m_path, O_RDONLY, error))
        return false;
    const qint64 got = readAt(f.fd(), out, m_size, qint64(index) * m_size, error);
    if (got < 0)
        return false;
    if (got < m_size) {
        setError(error, noRecordText(index));
        return false;
    }
    return true;
}

bool RecordFile::forEachChunk(void* buffer, int capacity,
                              const std::function<void(int n, int first)>& chunk,
                              QString* error) const
{
    Fd f;
    if (!f.open(m_path, O_RDONLY, error))
        return false;
    const qint64 want = qint64(capacity) * m_size;
    qint64 offset = 0;
    int first = 0;
    for (;;) {
        const qint64 got = readAt(f.fd(), buffer, want, offset, error);
        if (got < 0)
            return false;
        const int n = int(got / m_size);
        if (n > 0)
            chunk(n, first);
        if (got < want)
            return true;
        offset += got;
        first += n;
    }
}

bool RecordFile::append(const void* record, QString* error) const
{
    Fd f;
    bool created = false;
    int err = 0;
    if (!f.open(m_path, O_RDWR, error, &err)) {
        if (err != ENOENT)
            return false;
        // O_EXCL tells whether this call made the file, which a failed append then removes.
        if (f.open(m_path, O_RDWR | O_CREAT | O_EXCL, error, &err))
            created = true;
        else if (err != EEXIST || !f.open(m_path, O_RDWR, error))
            return false;
    }
    const qint64 oldSize = f.size();
    const qint64 at = (oldSize / m_size) * m_size;
    QByteArray tail(int(oldSize - at), Qt::Uninitialized);
    if (!tail.isEmpty() && readAt(f.fd(), tail.data(), tail.size(), at, error) != tail.size())
        return false;

    if (!writeAt(m_path, f.fd(), record, m_size, at, error)) {
        if (created) {
            ::unlink(QFile::encodeName(m_path).constData());
        } else {
            if (::ftruncate(f.fd(), off_t(oldSize)) == 0)
                restoreAt(f.fd(), tail, at);
        }
        return false;
    }
    return f.close(error);
}

bool RecordFile::rewrite(int index, const void* record, QString* error) const
{
    if (index < 0) {
        setError(error, noRecordText(index));
        return false;
    }
    Fd f;
    if (!f.open(m_path, O_RDWR, error))
        return false;
    const qint64 at = qint64(index) * m_size;
    // Past the last whole record the file would grow a gap or a half record.
    if (f.size() < at + m_size) {
        setError(error, noRecordText(index));
        return false;
    }
    QByteArray old(m_size, Qt::Uninitialized);
    if (readAt(f.fd(), old.data(), m_size, at, error) != m_size)
        return false;
    if (!writeAt(m_path, f.fd(), record, m_size, at, error)) {
        restoreAt(f.fd(), old, at);
        return false;
    }
    return f.close(error);
}

bool RecordFile::replace(const void* records, qint64 n, QString* error) const
{
    if (n <= 0)
        return AtomicFile::remove(m_path, error);
    return AtomicFile::replace(m_path, static_cast<const char*>(records), n * m_size, error);
}

bool RecordFile::copy(const QString& source, const QString& target, QString* error)
{
    Fd f;
    if (!f.open(source, O_RDONLY, error))
        return false;
    // Read to the end rather than to the size seen at open, so a file that grew meanwhile
    // is copied whole.
    QByteArray data;
    qint64 done = 0;
    for (;;) {
        const qint64 step = qMax<qint64>(f.size() - done, 64 * 1024);
        data.resize(done + step);
        const qint64 got = readAt(f.fd(), data.data() + done, step, done, error);
        if (got < 0)
            return false;
        done += got;
        if (got < step)
            break;
    }
    data.resize(done);
    return AtomicFile::replace(target, data, error);
}
