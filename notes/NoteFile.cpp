// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteFile.h"

#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

namespace NoteFile {

namespace {
// Turns note-file operations into calls on the storage layer and maps memoboard numbers to file
// names and back. No state is held here between calls: reads, appends, rewrites and plain saves
// each build a fresh Records object for the path, while shared saves, truncation and copying take
// routes of their own. Shared saves and truncation remove the file when no records are left.
Records<NoteRecord> file(const QString& path)
{
    return Records<NoteRecord>(path);
}
} // namespace

QString memoboardFileName(int n)
{
    return QStringLiteral("MB%1.mbd").arg(n);
}

int memoboardNumberOf(QStringView fileName)
{
    // By hand: a regular expression here would load the expression engine at every start.
    if (!fileName.startsWith(u"MB") || !fileName.endsWith(u".mbd"))
        return 0;
    // The 6 is the two characters of the prefix plus the four of the suffix: "MB12.mbd" has 8
    // characters, so 2 digits remain.
    const QStringView digits = fileName.mid(2, fileName.size() - 6);
    // Nine digits reach at most 999999999, which fits an int, so the loop below cannot overflow.
    // Refusing a leading zero keeps one name per number and leaves 0 free to mean no match.
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0')
        return 0;
    int n = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

QString desktopPath()
{
    return Settings::dataFile(QStringLiteral("desktop.mbd"));
}

QString trashPath()
{
    return Settings::dataFile(QStringLiteral("trash.mbd"));
}

QString memoboardPath(int n)
{
    return Settings::dataFile(memoboardFileName(n));
}

int count(const QString& path)
{
    return file(path).count();
}

QVector<NoteRecord> readAll(const QString& path, bool* ok, QString* error)
{
    return file(path).readAll(ok, error);
}

bool readRecord(const QString& path, int index, NoteRecord* out)
{
    return file(path).read(index, out);
}

bool readLast(const QString& path, NoteRecord* out)
{
    const int n = count(path);
    // The count is tested first, so an empty or missing file never asks for index -1.
    return n > 0 && readRecord(path, n - 1, out);
}

bool append(const QString& path, const NoteRecord& rec, QString* error)
{
    return file(path).append(rec, error);
}

bool rewriteRecord(const QString& path, int index, const NoteRecord& rec, QString* error)
{
    return file(path).rewrite(index, rec, error);
}

bool save(const QString& path, const QVector<NoteRecord>& records, QString* error)
{
    return file(path).replace(records, error);
}

bool saveShared(const QString& path, const QVector<NoteRecord>& records,
                const std::function<bool(const QString&)>& isKnown, const QString& displaced,
                bool* wasDisplaced, QString* error)
{
    *wasDisplaced = false;
    if (records.isEmpty())
        return AtomicFile::removeShared(path, isKnown, displaced, wasDisplaced, error);
    return AtomicFile::replaceShared(path, reinterpret_cast<const char*>(records.constData()),
                                     qint64(records.size()) * qint64(sizeof(NoteRecord)), isKnown,
                                     displaced, wasDisplaced, error);
}

bool truncate(const QString& path, int count, QString* error)
{
    // Without this check the resize below could lengthen the file and pad it with bytes that are
    // no notes. The qualified name is needed because the parameter hides the function.
    if (count < 0 || NoteFile::count(path) < count) {
        if (error)
            *error =
                QCoreApplication::translate("NoteFile", "The file holds fewer notes than expected");
        return false;
    }
    if (count == 0)
        return AtomicFile::remove(path, error);
    QFile f(path);
    // Keeping 3 notes sets the length to 3 * 1152 = 3456 bytes, which also drops a partial record
    // at the end.
    if (!f.resize(qint64(count) * NoteRecord::kSize)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool copyFile(const QString& source, const QString& target, QString* error)
{
    return RecordFile::copy(source, target, error);
}

} // namespace NoteFile
