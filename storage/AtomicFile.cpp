// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/AtomicFile.h"

#include "storage/WriteHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

QString unknownError()
{
    return QCoreApplication::translate("AtomicFile", "unknown error");
}

namespace {
void setError(QString* error, const QString& why)
{
    if (error)
        *error = why.isEmpty() ? unknownError() : why;
}
} // namespace

bool replace(const QString& path, const char* data, qint64 size, QString* error)
{
    QSaveFile f(path);
    // Unbuffered: a buffered flush that fails at commit() can still report success and
    // install an empty file (seen with Qt 6.4 on a full disk).
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        setError(error, f.errorString());
        return false;
    }
    QString why;
    if (!WriteHook::write(&f, data, size, &why) || !f.flush()) {
        f.cancelWriting();
        setError(error, why.isEmpty() ? f.errorString() : why);
        return false;
    }
    if (!f.commit()) {
        setError(error, f.errorString());
        return false;
    }
    return true;
}

namespace {

quint64 inodeOf(const QByteArray& path)
{
    struct stat sb;
    return ::stat(path.constData(), &sb) == 0 ? quint64(sb.st_ino) : 0;
}

QString systemError(int e)
{
    return QString::fromLocal8Bit(strerror(e));
}

bool g_canSwap = true;

int renameOrSwap(const QByteArray& from, const QByteArray& to, unsigned flags)
{
    if (!g_canSwap) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), flags);
}

} // namespace

void setCanSwapForTesting(bool canSwap)
{
    g_canSwap = canSwap;
}

bool replaceShared(const QString& path, const char* data, qint64 size,
                   const std::function<bool(const QString& file)>& isKnown,
                   const QString& displaced, bool* wasDisplaced, QString* error)
{
    *wasDisplaced = false;
    QTemporaryFile f(path + QStringLiteral(".XXXXXX"));
    if (!f.open()) {
        setError(error, f.errorString());
        return false;
    }
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temp = QFile::encodeName(f.fileName());
    // The permissions of the file it replaces; a new file gets the usual ones.
    struct stat old;
    mode_t mode;
    if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    QString why;
    if (!WriteHook::write(&f, data, size, &why) || !f.flush() || ::fchmod(f.handle(), mode) != 0 ||
        ::fsync(f.handle()) != 0) {
        setError(error, why.isEmpty() ? f.errorString() : why);
        return false;
    }
    f.setAutoRemove(false);
    f.close();
    auto dropTemp = [&] { ::unlink(temp.constData()); };
    // Gives up: the new content goes, and the reason (errno, taken first) is told.
    auto fail = [&] {
        const int e = errno;
        dropTemp();
        setError(error, systemError(e));
        return false;
    };
    auto keepAside = [&](const QByteArray& from) {
        if (::rename(from.constData(), QFile::encodeName(displaced).constData()) != 0)
            return false;
        *wasDisplaced = true;
        return true;
    };

    // What was swapped out is someone else's: kept aside, or, should that fail, left beside
    // the file under the temporary name. Better twice than never.
    auto keepSwappedOut = [&] {
        if (keepAside(temp))
            return true;
        setError(error, systemError(errno));
        return false;
    };

    // Swapped in one step, then the file that was there is looked at: the one known goes,
    // any other is kept aside.
    if (renameOrSwap(temp, target, isKnown ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0) {
        if (!isKnown)
            return true; // nothing was there
        if (isKnown(QFile::decodeName(temp))) {
            dropTemp();
            return true;
        }
        return keepSwappedOut();
    }
    // Expected none, found one: whatever is there now is someone else's.
    if (!isKnown && errno == EEXIST && renameOrSwap(temp, target, RENAME_EXCHANGE) == 0)
        return keepSwappedOut();
    if (errno != EINVAL && errno != ENOSYS && errno != ENOENT && errno != EEXIST)
        return fail();
    // The file system cannot swap (or the file went meanwhile): look, then rename. A file
    // that cannot be kept aside is not saved over: this save fails instead.
    if (inodeOf(target) != 0 && (!isKnown || !isKnown(path)) && !keepAside(target))
        return fail();
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail();
    return true;
}

bool removeShared(const QString& path, const std::function<bool(const QString& file)>& isKnown,
                  const QString& displaced, bool* wasDisplaced, QString* error)
{
    *wasDisplaced = false;
    // Taken out of the way in one step first, then looked at where nobody else writes.
    QTemporaryFile name(path + QStringLiteral(".XXXXXX"));
    if (!name.open()) {
        setError(error, name.errorString());
        return false;
    }
    const QByteArray aside = QFile::encodeName(name.fileName());
    name.close(); // the name stays reserved until the object goes
    if (::rename(QFile::encodeName(path).constData(), aside.constData()) != 0) {
        if (errno == ENOENT)
            return true;
        setError(error, systemError(errno));
        return false;
    }
    if (isKnown && isKnown(name.fileName()))
        return true; // the temporary file object removes it
    if (::rename(aside.constData(), QFile::encodeName(displaced).constData()) != 0) {
        setError(error, systemError(errno));
        name.setAutoRemove(false); // kept under the temporary name rather than lost
        return false;
    }
    *wasDisplaced = true;
    return true;
}

bool remove(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.exists())
        return true;
    if (f.remove())
        return true;
    setError(error, f.errorString());
    return !QFileInfo::exists(path);
}

} // namespace AtomicFile
