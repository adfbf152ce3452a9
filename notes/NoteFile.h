// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"
#include "storage/RecordFile.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <functional>
#include <utility>

// The whole vocabulary used on note files: headerless arrays of 1152-byte records.
// Indexes are 0-based here; the alarm machinery names notes by 1-based positions.
namespace NoteFile {

QString memoboardFileName(int n); // "MB" + n + ".mbd"
// n of a file named memoboardFileName(n) (no leading zero, at most nine digits); 0 otherwise.
int memoboardNumberOf(QStringView fileName);
QString desktopPath();        // Program Path + "desktop.mbd"
QString trashPath();          // Program Path + "trash.mbd"
QString memoboardPath(int n); // Program Path + "MB" + n + ".mbd"

// File length / 1152; a trailing partial record is ignored; a missing file holds 0.
int count(const QString& path);
// Every whole record. A missing file holds no notes (*ok stays true); *ok is false and
// *error says why only when the file exists but cannot be read, so a caller never takes an
// unreadable file for an empty one.
QVector<NoteRecord> readAll(const QString& path, bool* ok = nullptr, QString* error = nullptr);
bool readRecord(const QString& path, int index, NoteRecord* out);
// The last whole record (right after an append).
bool readLast(const QString& path, NoteRecord* out);

// Every write below is checked: false means the file is as it was before the call, and
// *error (when given) says why in plain words, e.g. "No space left on device".

// Appends one record after the last whole one, creating the file when needed.
bool append(const QString& path, const NoteRecord& rec, QString* error = nullptr);
// Rewrites record `index` in place; the rest of the file is untouched.
bool rewriteRecord(const QString& path, int index, const NoteRecord& rec, QString* error = nullptr);
// save() for a file of the shared notes folder: only over the file `isKnown` accepts (empty:
// none); a file someone else put there meanwhile ends up at `displaced`, not lost.
bool saveShared(const QString& path, const QVector<NoteRecord>& records,
                const std::function<bool(const QString&)>& isKnown, const QString& displaced,
                bool* wasDisplaced, QString* error = nullptr);
// Rewrites a whole container: the file is replaced atomically, so a crash leaves either the
// old or the new content; an empty container deletes its file.
bool save(const QString& path, const QVector<NoteRecord>& records, QString* error = nullptr);

// Cuts the file back to its first `count` records, taking back what appends added; no
// records delete the file. Shrinking needs no space, so this works on a full disk. Refused
// when the file holds fewer records.
bool truncate(const QString& path, int count, QString* error = nullptr);

// Copies a note file over target (export), replacing target in one step so that a failed
// copy never leaves half a file. False when source is missing or the copy failed.
bool copyFile(const QString& source, const QString& target, QString* error = nullptr);

// Streams the records of a file through f(const NoteRecord&, int index) in chunks, so memory
// stays flat however large the file is. Returns false when the file cannot be opened.
template <typename F> bool forEach(const QString& path, F&& f)
{
    return Records<NoteRecord>(path).forEach(std::forward<F>(f));
}

} // namespace NoteFile
