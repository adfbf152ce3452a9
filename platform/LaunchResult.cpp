// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LaunchResult.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

// Sorts errno values into a few error kinds, and turns each kind into one translated sentence for
// the user. fromErrno() keeps the system's own words beside the kind, but text() quotes them only
// for Error::System.
LaunchResult LaunchResult::fromErrno(int errnoValue)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errnoValue));
    switch (errnoValue) {
    case 0: return ok();
    // The errno is the same when a folder on the path is missing, so missingPathError() looks at
    // the parent folder before it settles for this.
    case ENOENT: return failed(Error::NotFound, reason);
    case ENOTDIR: return failed(Error::FolderNotFound, reason);
    case EACCES:
    case EPERM: return failed(Error::PermissionDenied, reason);
    case ENOEXEC: return failed(Error::NotExecutable, reason);
    case ENOMEM:
    case EAGAIN: return failed(Error::OutOfResources, reason);
    // ETXTBSY, for one, lands here, and text() then quotes its strerror words.
    default: return failed(Error::System, reason);
    }
}

QString LaunchResult::text() const
{
    switch (error) {
    case Error::None: return QString();
    case Error::NotFound: return tr("The file was not found.");
    case Error::FolderNotFound: return tr("A folder on its path, or its startup folder, does not exist.");
    case Error::PermissionDenied: return tr("Permission denied.");
    case Error::NotExecutable: return tr("The file is not a program this system can run.");
    case Error::NoApplication: return tr("No application is set up to open this kind of file.");
    case Error::OutOfResources: return tr("The system is out of memory or processes.");
    // The only kind whose sentence depends on systemReason, put together after the switch.
    case Error::System: break;
    }
    if (!systemReason.isEmpty())
        return tr("The system said: %1.").arg(systemReason);
    return tr("The system refused without giving a reason.");
}
