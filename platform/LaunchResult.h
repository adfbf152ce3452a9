// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// How starting a program or opening a file went, in this system's terms. One table of texts
// serves every place that tells the user.
struct LaunchResult {
    enum class Error {
        None,
        NotFound,         // no such file, or a bare name not on the PATH
        FolderNotFound,   // a folder on the way, or the startup folder, is missing
        PermissionDenied, // the file or a folder on the way may not be used
        NotExecutable,    // marked executable, but not something this system can run
        NoApplication,    // no application opens this kind of file
        OutOfResources,   // no memory or processes left
        System,           // anything else: systemReason says what
    };

    Error error = Error::None;
    // The system's own words (strerror), kept for Error::System and wherever known.
    QString systemReason;

    static LaunchResult ok() { return {}; }
    static LaunchResult failed(Error error, const QString& systemReason = QString())
    {
        return {error, systemReason};
    }
    // The result of a failed system call, from its errno.
    static LaunchResult fromErrno(int errnoValue);

    bool started() const { return error == Error::None; }
    // What went wrong, one sentence; never empty for a failure.
    QString text() const;

    friend bool operator==(const LaunchResult&, const LaunchResult&) = default;

    Q_DECLARE_TR_FUNCTIONS(LaunchResult) // last: it ends in "private:"
};
