// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/AtomicFile.h"

#include "storage/WriteHook.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
