#include "notes/NoteFile.h"

#include "settings/Settings.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>

#include <sys/stat.h>

namespace NoteFile {

namespace {

FILE* openMode(const QString& path, const char* mode)
{
    FILE* fp = fopen(QFile::encodeName(path).constData(), mode);
    // Only a regular file holds notes: a folder of that name opens for reading on Linux.
    struct stat st;
    if (fp && (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode))) {
        fclose(fp);
        return nullptr;
    }
    return fp;
}

long fileLength(FILE* fp)
{
    if (fseek(fp, 0, SEEK_END) != 0)
        return 0;
    const long n = ftell(fp);
    return n < 0 ? 0 : n;
}

} // namespace

FILE* detail::openRead(const QString& path)
{
    return openMode(path, "rb");
}

QString memoboardFileName(int n)
{
    return QStringLiteral("MB%1.mbd").arg(n);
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
    FILE* fp = openMode(path, "rb");
    if (!fp)
        return 0;
    const long n = fileLength(fp) / NoteRecord::kSize;
    fclose(fp);
    return int(n);
}

QVector<NoteRecord> readAll(const QString& path)
{
    QVector<NoteRecord> out;
    FILE* fp = openMode(path, "rb");
    if (!fp)
        return out;
    const long n = fileLength(fp) / NoteRecord::kSize;
    out.resize(n);
    fseek(fp, 0, SEEK_SET);
    const size_t got = n ? fread(out.data(), NoteRecord::kSize, size_t(n), fp) : 0;
    out.resize(qsizetype(got));
    fclose(fp);
    return out;
}

bool readRecord(const QString& path, int index, NoteRecord* out)
{
    if (index < 0)
        return false;
    FILE* fp = openMode(path, "rb");
    if (!fp)
        return false;
    bool ok = fseek(fp, long(index) * NoteRecord::kSize, SEEK_SET) == 0 &&
              fread(out, NoteRecord::kSize, 1, fp) == 1;
    fclose(fp);
    return ok;
}

bool readLast(const QString& path, NoteRecord* out)
{
    const int n = count(path);
    return n > 0 && readRecord(path, n - 1, out);
}

bool append(const QString& path, const NoteRecord& rec)
{
    FILE* fp = openMode(path, "rb+");
    if (!fp)
        fp = openMode(path, "wb+");
    if (!fp)
        return false;
    // Write after the last whole record: a damaged partial tail must not shift every
    // record that follows it.
    const long at = (fileLength(fp) / NoteRecord::kSize) * NoteRecord::kSize;
    bool ok = fseek(fp, at, SEEK_SET) == 0 && fwrite(&rec, NoteRecord::kSize, 1, fp) == 1;
    ok = (fclose(fp) == 0) && ok;
    return ok;
}

bool rewriteRecord(const QString& path, int index, const NoteRecord& rec)
{
    if (index < 0)
        return false;
    FILE* fp = openMode(path, "rb+");
    if (!fp)
        return false;
    bool ok = false;
    if ((fileLength(fp) / NoteRecord::kSize) > index) {
        ok = fseek(fp, long(index) * NoteRecord::kSize, SEEK_SET) == 0 &&
             fwrite(&rec, NoteRecord::kSize, 1, fp) == 1;
    }
    ok = (fclose(fp) == 0) && ok;
    return ok;
}

bool save(const QString& path, const QVector<NoteRecord>& records)
{
    return replaceRecords(path, records.constData(), qint64(records.size()) * NoteRecord::kSize);
}

bool replaceRecords(const QString& path, const void* data, qint64 bytes)
{
    if (bytes <= 0) {
        QFile::remove(path);
        return !QFile::exists(path);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(static_cast<const char*>(data), bytes) != bytes) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool copyFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buf[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buf, sizeof buf);
        if (n < 0) {
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buf, n) != n) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

} // namespace NoteFile
