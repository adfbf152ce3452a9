#pragma once

#include "notes/NoteRecord.h"

#include <QString>
#include <QVector>

#include <cstdio>

// The whole vocabulary used on note files: headerless arrays of 1152-byte records.
// Indexes are 0-based here; the alarm machinery names notes by 1-based positions.
namespace NoteFile {

QString memoboardFileName(int n); // "MB" + n + ".mbd"
QString desktopPath();            // Program Path + "desktop.mbd"
QString trashPath();              // Program Path + "trash.mbd"
QString memoboardPath(int n);     // Program Path + "MB" + n + ".mbd"

// File length / 1152; a trailing partial record is ignored; a missing file holds 0.
int count(const QString& path);
// Every whole record; a missing or unreadable file holds no notes.
QVector<NoteRecord> readAll(const QString& path);
bool readRecord(const QString& path, int index, NoteRecord* out);
// The last whole record (right after an append).
bool readLast(const QString& path, NoteRecord* out);
// Appends one record after the last whole one, creating the file when needed.
bool append(const QString& path, const NoteRecord& rec);
// Rewrites record `index` in place; the rest of the file is untouched.
bool rewriteRecord(const QString& path, int index, const NoteRecord& rec);
// Rewrites a whole container: the file is replaced atomically, so a crash leaves either the
// old or the new content; an empty container deletes its file.
bool save(const QString& path, const QVector<NoteRecord>& records);

// Replaces a file of fixed-size records with `bytes` bytes from data, atomically; no bytes
// delete the file. Shared by every file of records the program keeps.
bool replaceRecords(const QString& path, const void* data, qint64 bytes);

// Copies a note file over target (export), replacing target in one step so that a failed
// copy never leaves half a file. False when source is missing or the copy failed.
bool copyFile(const QString& source, const QString& target);

// Streams the records of a file through f(const NoteRecord&, int index) in chunks, so memory
// stays flat however large the file is. Returns false when the file cannot be opened.
template <typename F> bool forEach(const QString& path, F&& f);

namespace detail {
FILE* openRead(const QString& path);
}

} // namespace NoteFile

template <typename F> bool NoteFile::forEach(const QString& path, F&& f)
{
    FILE* fp = detail::openRead(path);
    if (!fp)
        return false;
    constexpr int kChunk = 64;
    static thread_local NoteRecord buf[kChunk];
    int index = 0;
    for (;;) {
        const size_t got = fread(buf, NoteRecord::kSize, kChunk, fp);
        for (size_t i = 0; i < got; ++i)
            f(static_cast<const NoteRecord&>(buf[i]), index++);
        if (got < size_t(kChunk))
            break;
    }
    fclose(fp);
    return true;
}
