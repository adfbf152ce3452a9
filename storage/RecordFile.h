// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

// A headerless file of fixed-size records, the form of every note file and of the program
// list. A trailing partial record is ignored, a missing file holds no records, and only a
// regular file holds records at all (a folder of that name opens for reading on Linux).
// Every write goes through WriteHook and is checked; a write function that fails returns
// false, says why in *error (plain words such as "No space left on device") and leaves the
// file as it was.
class RecordFile {
public:
    RecordFile(const QString& path, int recordSize) : m_path(path), m_size(recordSize) {}

    const QString& path() const { return m_path; }
    int recordSize() const { return m_size; }

    // File length / record size; 0 for a missing or unreadable file. *ok is false (and
    // *error says why) only when the file exists but cannot be opened for reading.
    int count(bool* ok = nullptr, QString* error = nullptr) const;

    // Every whole record, read straight into the caller's memory: room(n) must return space
    // for n records. Returns the number of records read. *ok is false (and *error says why)
    // only when the file exists but cannot be read; a missing file is ok and empty.
    qint64 readAll(const std::function<void*(qint64 n)>& room, bool* ok = nullptr,
                   QString* error = nullptr) const;
    // Record index (0-based) into out; false when it is not a whole record of the file.
    bool read(int index, void* out, QString* error = nullptr) const;
    // Streams the file through buffer (room for capacity records): chunk(n, first) is called
    // for each filled run of n records starting at index first. Memory stays flat however
    // large the file is. False when the file cannot be opened or a read fails.
    bool forEachChunk(void* buffer, int capacity,
                      const std::function<void(int n, int first)>& chunk,
                      QString* error = nullptr) const;

    // Appends one record after the last whole one (a damaged partial tail is overwritten, so
    // it cannot shift the records after it), creating the file when needed. A failed append
    // puts the old length and tail back, so no partial record is left behind.
    bool append(const void* record, QString* error = nullptr) const;
    // Rewrites record index (0-based) in place; every other byte stays. Refused past the last
    // whole record or without a file. A failed write puts the old record back.
    bool rewrite(int index, const void* record, QString* error = nullptr) const;
    // Replaces the whole file through AtomicFile: a crash leaves the old or the new content.
    // No records delete the file.
    bool replace(const void* records, qint64 n, QString* error = nullptr) const;

    // Copies source over target (export) through AtomicFile, byte for byte.
    static bool copy(const QString& source, const QString& target, QString* error = nullptr);

private:
    QString m_path;
    int m_size;
};

// The same file typed by its record struct (T::kSize bytes, trivially copyable).
template <typename T> class Records : public RecordFile {
public:
    explicit Records(const QString& path) : RecordFile(path, T::kSize)
    {
        static_assert(sizeof(T) == T::kSize);
    }

    QList<T> readAll(bool* ok = nullptr, QString* error = nullptr) const
    {
        QList<T> out;
        const qint64 got = RecordFile::readAll(
            [&out](qint64 n) -> void* {
                out.resize(n);
                return out.data();
            },
            ok, error);
        out.resize(got);
        return out;
    }
    bool read(int index, T* out, QString* error = nullptr) const
    {
        return RecordFile::read(index, out, error);
    }
    bool append(const T& rec, QString* error = nullptr) const
    {
        return RecordFile::append(&rec, error);
    }
    bool rewrite(int index, const T& rec, QString* error = nullptr) const
    {
        return RecordFile::rewrite(index, &rec, error);
    }
    bool replace(const QList<T>& records, QString* error = nullptr) const
    {
        return RecordFile::replace(records.constData(), records.size(), error);
    }
    // f(const T&, int index) for every whole record, 64 at a time.
    template <typename F> bool forEach(F&& f, QString* error = nullptr) const
    {
        constexpr int kChunk = 64;
        QList<T> buf(kChunk);
        const T* recs = buf.data();
        return forEachChunk(
            buf.data(), kChunk,
            [&](int n, int first) {
                for (int i = 0; i < n; ++i)
                    f(recs[i], first + i);
            },
            error);
    }
};
