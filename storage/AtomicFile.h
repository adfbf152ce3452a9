// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Replacing a whole file in one step: the new content goes to a temporary file beside it,
// written unbuffered so that every failed write is seen, and is renamed over the old file
// only when all of it reached the disk. A failure of any step leaves the old file as it was
// and says why.
namespace AtomicFile {

// The reason given when the system names none.
QString unknownError();

bool replace(const QString& path, const char* data, qint64 size, QString* error = nullptr);
inline bool replace(const QString& path, const QByteArray& data, QString* error = nullptr)
{
    return replace(path, data.constData(), data.size(), error);
}

// Deletes path; true when it is gone afterwards (or was never there).
bool remove(const QString& path, QString* error = nullptr);

} // namespace AtomicFile
