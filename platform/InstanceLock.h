// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/types.h>

// Where the single-instance lock lives. Kept apart from QtPlatform so the choice of folder can
// be tested without a display and with any environment.
struct LockEnvironment {
    QString runtimeDir; // $XDG_RUNTIME_DIR
    QString tempDir;    // QDir::tempPath()
    QString cacheHome;  // $XDG_CACHE_HOME
    QString home;       // $HOME
    uid_t uid = 0;

    // The environment of this process.
    static LockEnvironment current();
};

// The lock file's name inside the lock folder.
inline constexpr char kInstanceLockName[] = "Kestrow.mtx";

// True when path is a folder itself (not a symlink to one) owned by uid that nobody else
// can read or write: a lock file there cannot be planted by another user.
bool isPrivateFolder(const QString& path, uid_t uid);

// The folder for the lock, without a trailing '/': $XDG_RUNTIME_DIR when it is a folder of
// ours that nobody else can write to; else <temp>/padlark-<uid>, made with mode 0700 when missing;
// else, when that one is not private (another user made it first, say), $XDG_CACHE_HOME/padlark or
// ~/.cache/padlark, made 0700. Empty when none of them can be made private.
QString instanceLockFolder(const LockEnvironment& env);
