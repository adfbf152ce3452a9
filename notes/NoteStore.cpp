// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPoint>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Why a note file cannot be changed, as the save report tells it.
QString cannotRead()
{
    return QCoreApplication::translate("NoteStore", "the file cannot be read");
}

QString unreadWhenOpened()
{
    return QCoreApplication::translate("NoteStore",
                                       "the file could not be read when it was opened");
}

QString noSuchNote()
{
    return QCoreApplication::translate("NoteStore", "no such note");
}

} // namespace

NoteStore::NoteStore(QObject* parent) : QObject(parent) {}

NoteStore::~NoteStore() = default;

QString NoteStore::pathOf(int location)
{
    if (location == kDesktop)
        return NoteFile::desktopPath();
    if (location == kTrash)
        return NoteFile::trashPath();
    return NoteFile::memoboardPath(location);
}

QPoint NoteStore::boardPosition(int k)
{
    return QPoint(155 * (((k - 1) % 3) + 1) - 130, 75);
}

void NoteStore::fitTo(int location, NoteRecord& rec, bool added)
{
    // A colour outside the palette (a damaged record) is shown and saved as its default.
    rec.m_noteColor = rec.noteColor();
    rec.m_fontColor = rec.fontColor();
    if (location == kDesktop) {
        rec.m_onDesktop = 1;
        rec.m_memoboard = 0;
    } else if (location == kTrash) {
        rec.m_onDesktop = 0;
        rec.m_memoboard = 0;
    } else {
        rec.m_onDesktop = 0;
        if (added)
            rec.m_memoboard = location; // a loaded note keeps the number stored with it
    }
}

void NoteStore::layout(int location, int fromK)
{
    if (!isBoard(location))
        return;
    QVector<NoteRecord>& recs = m_files[location].records;
    for (int k = qMax(fromK, 1); k <= recs.size(); ++k) {
        const QPoint p = boardPosition(k);
        recs[k - 1].m_posX = p.x();
        recs[k - 1].m_posY = p.y();
    }
}

NoteStore::Result NoteStore::open(int location, const std::function<void(int, int)>& progress)
{
    if (isOpen(location))
        return {};
    const QString path = pathOf(location);
    File f;
    bool ok = true;
    QString error;
    const int n = NoteFile::count(path);
    if (progress)
        progress(0, n);
    f.records.reserve(n);
    if (QFileInfo::exists(path)) {
        ok = NoteFile::forEach(path, [&](const NoteRecord& r, int i) {
            f.records.append(r);
            if (progress)
                progress(i + 1, n);
        });
        if (!ok)
            error = cannotRead();
    }
    f.readOnly = !ok;
    // Moved, not copied: a second copy of a large memoboard costs as much as reading it.
    m_files.emplace(location, std::move(f));
    QVector<NoteRecord>& recs = m_files[location].records;
    for (NoteRecord& r : recs)
        fitTo(location, r, false);
    layout(location, 1);
    if (!ok)
        return Result::failure(path, error);
    return {};
}

NoteStore::Result NoteStore::close(int location)
{
    if (!isOpen(location))
        return {};
    Result r = save(location);
    if (r)
        m_files.remove(location);
    return r;
}

int NoteStore::count(int location) const
{
    auto it = m_files.constFind(location);
    if (it != m_files.constEnd())
        return int(it->records.size());
    return NoteFile::count(pathOf(location));
}

const NoteRecord& NoteStore::record(int location, int k) const
{
    // A window that outlives its note for a moment (it is deleted later) reads an empty one.
    static const NoteRecord none;
    auto it = m_files.constFind(location);
    if (it == m_files.constEnd() || k < 1 || k > it->records.size())
        return none;
    return it->records.at(k - 1);
}

const QVector<NoteRecord>& NoteStore::records(int location) const
{
    static const QVector<NoteRecord> none;
    auto it = m_files.constFind(location);
    return it == m_files.constEnd() ? none : it->records;
}

void NoteStore::forEach(int location, const std::function<void(const NoteRecord&, int)>& f) const
{
    auto it = m_files.constFind(location);
    if (it != m_files.constEnd()) {
        for (int i = 0; i < it->records.size(); ++i)
            f(it->records.at(i), i + 1);
        return;
    }
    NoteFile::forEach(pathOf(location), [&](const NoteRecord& r, int i) { f(r, i + 1); });
}

void NoteStore::markDirty(int location)
{
    m_files[location].dirty = true;
    emit modified(location);
}

void NoteStore::modify(int location, int k, const std::function<void(NoteRecord&)>& change)
{
    auto it = m_files.find(location);
    if (it == m_files.end() || k < 1 || k > it->records.size())
        return;
    NoteRecord& rec = it->records[k - 1];
    const NoteRecord before = rec;
    change(rec);
    if (memcmp(&before, &rec, sizeof rec) != 0)
        markDirty(location);
}

void NoteStore::setText(int location, int k, const QString& text)
{
    modify(location, k, [&](NoteRecord& r) { r.setText(text); });
}

int NoteStore::addNew(int location, const NoteRecord& rec)
{
    if (!isOpen(location))
        return 0;
    File& f = m_files[location];
    NoteRecord r = rec;
    fitTo(location, r, true);
    f.records.append(r);
    const int k = int(f.records.size());
    layout(location, k);
    markDirty(location);
    emit noteAdded(location, k);
    return k;
}

NoteStore::Result NoteStore::saveFile(int location, File& f)
{
    const QString path = pathOf(location);
    if (f.readOnly)
        return Result::failure(path, unreadWhenOpened());
    QString error;
    if (!write(path, &error, [&](QString* e) { return NoteFile::save(path, f.records, e); }))
        return Result::failure(path, error);
    f.dirty = false;
    return {};
}

bool NoteStore::write(const QString& path, QString* error,
                      const std::function<bool(QString*)>& change)
{
    QString why;
    const bool backedUp = m_backups.beforeChange(path, &why);
    if (!change(error))
        return false;
    // Told only when the change went through: a failed one is told anyway, and the cause is
    // likely the same.
    if (!backedUp)
        emit backupFailed(path, why);
    return true;
}

NoteStore::Result NoteStore::append(int location, const NoteRecord& rec)
{
    auto it = m_files.find(location);
    if (it == m_files.end()) {
        // Not open: the record goes to the end of the file, which nobody holds in memory.
        const QString path = pathOf(location);
        QString error;
        if (!write(path, &error, [&](QString* e) { return NoteFile::append(path, rec, e); }))
            return Result::failure(path, error);
        return {};
    }
    // Open: the file is rewritten from memory, so what it holds equals what is shown.
    return appendAll(location, {rec});
}

NoteStore::Result NoteStore::appendAll(int location, const QVector<NoteRecord>& recs)
{
    if (recs.isEmpty())
        return {};
    const QString path = pathOf(location);
    auto it = m_files.find(location);
    if (it == m_files.end()) {
        // Closed: the file is rewritten whole, so a failure leaves it exactly as it was.
        bool ok = true;
        QString error;
        QVector<NoteRecord> all = NoteFile::readAll(path, &ok, &error);
        if (!ok)
            return Result::failure(path, error);
        all += recs;
        if (!write(path, &error, [&](QString* e) { return NoteFile::save(path, all, e); }))
            return Result::failure(path, error);
        return {};
    }
    File& f = *it;
    const int first = int(f.records.size()) + 1;
    f.records.reserve(first - 1 + recs.size());
    for (NoteRecord r : recs) {
        fitTo(location, r, true);
        f.records.append(r);
    }
    layout(location, first);
    if (Result res = saveFile(location, f); !res) {
        f.records.resize(first - 1);
        return res;
    }
    for (int k = first; k <= f.records.size(); ++k)
        emit noteAdded(location, k);
    return {};
}

NoteStore::Result NoteStore::remove(int location, int k)
{
    auto it = m_files.find(location);
    if (it == m_files.end() || k < 1 || k > it->records.size())
        return Result::failure(pathOf(location), noSuchNote());
    File& f = *it;
    const NoteRecord gone = f.records.takeAt(k - 1);
    layout(location, k);
    if (Result res = saveFile(location, f); !res) {
        f.records.insert(k - 1, gone);
        layout(location, k);
        return res;
    }
    emit noteRemoved(location, k);
    return {};
}

NoteStore::Result NoteStore::move(int from, int k, int to,
                                  const std::function<void(NoteRecord&)>& change)
{
    if (!isOpen(from) || k < 1 || k > count(from))
        return Result::failure(pathOf(from), noSuchNote());
    // The removal could never be saved: each try would leave one more copy in the target.
    if (m_files[from].readOnly)
        return Result::failure(pathOf(from), unreadWhenOpened());
    NoteRecord rec = record(from, k);
    if (change)
        change(rec);
    const int before = count(to);
    if (Result r = append(to, rec); !r)
        return r;
    if (Result r = remove(from, k); !r) {
        // The copy goes back out of the target, so that a retry adds no second one. Should
        // that fail too, the note is in both files: a copy too many, never one too few.
        cutBack(to, before);
        return r;
    }
    return {};
}

NoteStore::Result NoteStore::cutBack(int location, int keep)
{
    const QString path = pathOf(location);
    QString error;
    if (!NoteFile::truncate(path, keep, &error))
        return Result::failure(path, error);
    auto it = m_files.find(location);
    if (it != m_files.end()) {
        // The file was written from memory, so memory keeps what the file keeps.
        while (it->records.size() > keep) {
            it->records.removeLast();
            emit noteRemoved(location, int(it->records.size()) + 1);
        }
    }
    return {};
}

NoteStore::Result NoteStore::emptyTrash()
{
    const QString path = pathOf(kTrash);
    QString error;
    if (!write(path, &error, [&](QString* e) { return NoteFile::save(path, {}, e); }))
        return Result::failure(path, error);
    auto it = m_files.find(kTrash);
    if (it != m_files.end()) {
        it->records.clear();
        it->dirty = false;
        it->readOnly = false;
        emit locationReset(kTrash);
    }
    return {};
}

NoteStore::Result
NoteStore::trashMemoboard(int n, const std::function<Result(int before, int added)>& ready)
{
    m_trashed.clear();
    m_trashedBefore = -1;
    const QString unread = unreadWhenOpened();
    // The trash's notes, then the memoboard's as it shows them, unsaved typing included.
    const QString trash = pathOf(kTrash);
    QVector<NoteRecord> all;
    if (auto it = m_files.constFind(kTrash); it != m_files.constEnd()) {
        if (it->readOnly)
            return Result::failure(trash, unread);
        all = it->records;
    } else {
        bool ok = true;
        QString error;
        all = NoteFile::readAll(trash, &ok, &error);
        if (!ok)
            return Result::failure(trash, error);
    }
    const int before = int(all.size());
    const QString board = pathOf(n);
    if (auto it = m_files.constFind(n); it != m_files.constEnd()) {
        if (it->readOnly)
            return Result::failure(board, unread);
        all += it->records;
    } else if (QFileInfo::exists(board)) {
        all.reserve(before + NoteFile::count(board));
        if (!NoteFile::forEach(board, [&all](const NoteRecord& r, int) { all.append(r); }))
            return Result::failure(board, cannotRead());
    }
    if (Result r = ready(before, int(all.size()) - before); !r)
        return r;
    if (all.size() == before)
        return {};
    for (int k = before + 1; k <= all.size(); ++k) {
        // As any trashed note: no alarm, and the flags and place of a note in the trash.
        NoteRecord& r = all[k - 1];
        r.m_alarm.enabled = 0;
        r.m_alarm.repeat = 0;
        fitTo(kTrash, r, true);
        const QPoint p = boardPosition(k);
        r.m_posX = p.x();
        r.m_posY = p.y();
    }
    QString error;
    if (!write(trash, &error, [&](QString* e) { return NoteFile::save(trash, all, e); }))
        return Result::failure(trash, error);
    m_trashedBefore = before;
    if (isOpen(kTrash))
        m_trashed = std::move(all); // what the open trash holds once the deletion is done
    return {};
}

NoteStore::Result NoteStore::untrashMemoboard()
{
    if (m_trashedBefore < 0)
        return {};
    QString error;
    const bool ok = NoteFile::truncate(pathOf(kTrash), m_trashedBefore, &error);
    if (!ok)
        return Result::failure(pathOf(kTrash), error);
    m_trashed.clear();
    m_trashedBefore = -1;
    return {};
}

void NoteStore::memoboardRemoved(int n)
{
    QVector<NoteRecord> trashed = std::exchange(m_trashed, {});
    m_trashedBefore = -1;
    m_files.remove(n);
    QList<int> later;
    for (int loc : m_files.keys())
        if (isMemoboard(loc) && loc > n)
            later.append(loc);
    std::sort(later.begin(), later.end());
    for (int loc : later) {
        m_files.insert(loc - 1, m_files.take(loc));
        emit locationRenumbered(loc, loc - 1);
    }
    auto it = m_files.find(kTrash);
    if (it == m_files.end() || trashed.size() <= it->records.size())
        return;
    // The trash's own notes, as they were written with the memoboard's after them.
    const int first = int(it->records.size()) + 1;
    it->records = std::move(trashed);
    for (int k = first; k <= it->records.size(); ++k)
        emit noteAdded(kTrash, k);
}

NoteStore::Result NoteStore::save(int location)
{
    auto it = m_files.find(location);
    if (it == m_files.end() || !it->dirty)
        return {};
    return saveFile(location, *it);
}

NoteStore::Result NoteStore::saveAll()
{
    Result first;
    // The desktop first: it is what a user sees and types into most.
    QList<int> order = dirtyLocations();
    for (int loc : order) {
        Result r = save(loc);
        if (!r && first)
            first = r;
    }
    return first;
}

bool NoteStore::isDirty(int location) const
{
    auto it = m_files.constFind(location);
    return it != m_files.constEnd() && it->dirty;
}

bool NoteStore::anyDirty() const
{
    for (const File& f : m_files)
        if (f.dirty)
            return true;
    return false;
}

QList<int> NoteStore::dirtyLocations() const
{
    QList<int> out;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        if (it->dirty)
            out.append(it.key());
    std::sort(out.begin(), out.end());
    return out;
}

NoteStore::Result NoteStore::rewriteInPlace(int location, int k,
                                            const std::function<void(NoteRecord&)>& change)
{
    auto it = m_files.find(location);
    if (it != m_files.end()) {
        if (k < 1 || k > it->records.size())
            return {};
        NoteRecord& rec = it->records[k - 1];
        const NoteRecord before = rec;
        change(rec);
        if (memcmp(&before, &rec, sizeof rec) == 0)
            return {};
        it->dirty = true;
        if (Result r = saveFile(location, *it); !r) {
            // Kept in memory: the next save retries.
            emit modified(location);
            emit noteChanged(location, k);
            return r;
        }
        emit noteChanged(location, k);
        return {};
    }
    const QString path = pathOf(location);
    NoteRecord rec;
    if (!NoteFile::readRecord(path, k - 1, &rec))
        return {}; // the record is not there any more
    const NoteRecord before = rec;
    change(rec);
    if (memcmp(&before, &rec, sizeof rec) == 0)
        return {};
    QString error;
    if (!write(path, &error,
               [&](QString* e) { return NoteFile::rewriteRecord(path, k - 1, rec, e); }))
        return Result::failure(path, error);
    return {};
}
