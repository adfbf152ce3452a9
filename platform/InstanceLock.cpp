// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

LockEnvironment LockEnvironment::current()
{
    LockEnvironment env;
    env.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    env.tempDir = QDir::tempPath();
    env.cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    env.home = qEnvironmentVariable("HOME");
    env.uid = getuid();
    return env;
}

bool isPrivateFolder(const QString& path, uid_t uid)
{
    if (path.isEmpty())
        return false;
    struct stat st = {};
    // lstat: a symlink is judged as itself, so nobody can point us at a folder of theirs.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 077) == 0;
}

namespace {

// $XDG_RUNTIME_DIR is made by the session for this user; a value pointing elsewhere (a
// shared /tmp, say) would let others plant the lock, so only a folder of ours that others
// cannot write to is taken.
bool isUsableRuntimeFolder(const QString& path, uid_t uid)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == uid && (st.st_mode & 022) == 0;
}

// Makes the last part of path with mode 0700 when it is missing (its parents as the umask
// says) and returns whether the folder is private afterwards. An existing folder is taken
// as it is: one made by someone else stays theirs.
bool makePrivateFolder(const QString& path, uid_t uid)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    QDir().mkpath(QFileInfo(clean).path());
    ::mkdir(QFile::encodeName(clean).constData(), 0700);
    return isPrivateFolder(clean, uid);
}

} // namespace

QString instanceLockFolder(const LockEnvironment& env)
{
    if (isUsableRuntimeFolder(env.runtimeDir, env.uid))
        return QDir::cleanPath(env.runtimeDir);

    if (!env.tempDir.isEmpty()) {
        const QString shared =
            QDir::cleanPath(env.tempDir) + QStringLiteral("/padlark-%1").arg(env.uid);
        if (makePrivateFolder(shared, env.uid))
            return shared;
    }

    QString cache = env.cacheHome;
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) // the XDG rule for a relative value
        cache = env.home.isEmpty() ? QString() : env.home + QStringLiteral("/.cache");
    if (!cache.isEmpty()) {
        const QString own = QDir::cleanPath(cache + QStringLiteral("/padlark"));
        if (makePrivateFolder(own, env.uid))
            return own;
    }
    return QString();
}
