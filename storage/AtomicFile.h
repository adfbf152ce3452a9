// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// replace() for a file that someone else (a sync engine) may replace at any moment: it puts
// the new content in place only over the file it knows, the one `isKnown` accepts (empty:
// none should be there). A file put there by someone else since is not lost: it ends up at
// `displaced` and *wasDisplaced is set, for the caller to merge. `isKnown` is asked about the
// file that was replaced, by content: an inode number alone is reused as soon as it is free,
// and a file rewritten in place keeps its own. On file systems that cannot swap two names in
// one step, the check and the rename are two steps.
bool replaceShared(const QString& path, const char* data, qint64 size,
                   const std::function<bool(const QString& file)>& isKnown,
                   const QString& displaced, bool* wasDisplaced, QString* error = nullptr);

// For tests: behave as on a file system that cannot swap two names in one step (NFS, say).
void setCanSwapForTesting(bool canSwap);

// remove() for such a file: what goes is only the file `isKnown` accepts; another one found
// there ends up at `displaced`.
bool removeShared(const QString& path, const std::function<bool(const QString& file)>& isKnown,
                  const QString& displaced, bool* wasDisplaced, QString* error = nullptr);

// Deletes path; true when it is gone afterwards (or was never there).
bool remove(const QString& path, QString* error = nullptr);

} // namespace AtomicFile
