// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteStore.h"

#include "notes/SyncBases.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPoint>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

#include <sys/stat.h>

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

QString changedMeanwhile()
{
    return QCoreApplication::translate("NoteStore", "the file was changed by someone else "
                                                    "while it was being saved");
}

NoteStore::DiskStamp statOf(const QString& path)
{
    NoteStore::DiskStamp st;
    struct stat sb;
    if (::stat(QFile::encodeName(path).constData(), &sb) != 0)
        return st;
    st.exists = true;
    st.size = sb.st_size;
    st.mtimeNs = qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec;
    st.inode = sb.st_ino;
    return st;
}

// How long the folder must be quiet before a change is looked at: a sync engine writes a
// temporary file and renames it, and a merge should see the end of that.
constexpr int kSettleMs = 150;
constexpr int kHeldMs = 1000;
// A folder that never stays quiet (a sync engine busy with many files) is looked at anyway.
constexpr int kLongestWaitMs = 1000;
// How many versions of a file are remembered, at most, to find what a change from elsewhere
// started from.
constexpr int kVersions = 64;
constexpr qsizetype kVersionRecords = 8000;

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

void NoteStore::tellAdded(int location, int first, int last)
{
    for (int k = first; k <= last; ++k)
        emit noteAdded(location, k);
    emit notesAdded(location, first, last);
}

NoteStore::Result NoteStore::open(int location, const std::function<void(int, int)>& progress)
{
    if (isOpen(location))
        return {};
    const QString path = pathOf(location);
    File f;
    f.path = path;
    bool ok = true;
    QString error;
    const int n = NoteFile::count(path);
    if (progress)
        progress(0, n);
    f.records.reserve(n);
    DiskStamp before = statOf(path);
    if (before.exists) {
        ok = NoteFile::forEach(path, [&](const NoteRecord& r, int i) {
            f.records.append(r);
            if (progress)
                progress(i + 1, n);
        });
        if (!ok)
            error = cannotRead();
    }
    f.readOnly = !ok;
    if (ok) {
        f.stamp = statOf(path);
        // Changed while it was read: the stamp stays unknown, so the next look reads it again.
        if (!f.stamp.sameEntry(before))
            f.stamp = DiskStamp{};
        f.stamp.hash = SyncBases::hashOf(f.records);
    }
    // Moved, not copied: a second copy of a large memoboard costs as much as reading it.
    m_files.emplace(location, std::move(f));
    File& file = m_files[location];
    fitAll(location, file.records);
    if (ok) {
        bool found = false;
        QVector<NoteRecord> shared = SyncBases::base(QFileInfo(path).fileName(), &found);
        if (found) {
            fitAll(location, shared);
            file.versions.append(shared);
        }
        addVersion(location, file, file.records); // shared until the first change
    }
    if (!ok)
        return Result::failure(path, error);
    watchFolder();
    return {};
}

void NoteStore::fitAll(int location, QVector<NoteRecord>& recs)
{
    for (NoteRecord& r : recs)
        fitTo(location, r, false);
    if (isBoard(location)) {
        for (int k = 1; k <= recs.size(); ++k) {
            const QPoint p = boardPosition(k);
            recs[k - 1].m_posX = p.x();
            recs[k - 1].m_posY = p.y();
        }
    }
}

bool NoteStore::readDisk(int location, QVector<NoteRecord>* recs, DiskStamp* stamp,
                         QString* error) const
{
    const QString path = pathOf(location);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DiskStamp before = statOf(path);
        if (!before.exists) {
            recs->clear();
            *stamp = before;
            stamp->hash = SyncBases::hashOf(*recs);
            return true;
        }
        bool ok = true;
        *recs = NoteFile::readAll(path, &ok, error);
        if (!ok)
            return false;
        *stamp = statOf(path);
        if (stamp->sameEntry(before))
            break;
        // Replaced while it was read: read the new one.
    }
    stamp->hash = SyncBases::hashOf(*recs);
    return true;
}

bool NoteStore::syncWithDisk(int location, bool hashToo, QString* error)
{
    auto it = m_files.find(location);
    if (it == m_files.end() || it->readOnly || it->path != pathOf(location))
        return true;
    const DiskStamp now = statOf(pathOf(location));
    if (now.sameEntry(it->stamp) && !hashToo)
        return true;
    QVector<NoteRecord> theirs;
    DiskStamp stamp;
    if (!readDisk(location, &theirs, &stamp, error))
        return false;
    it = m_files.find(location);
    if (stamp.sameBytes(it->stamp)) {
        it->stamp = stamp; // touched, not changed
        return true;
    }
    fitAll(location, theirs);
    const int base = baseFor(*it, theirs, isBoard(location));
    NoteMerge::Outcome o =
        NoteMerge::merge(it->versions.value(base), it->records, theirs, isBoard(location));
    it->stamp = stamp;
    // Both sides went on from that base: nothing older is wanted again, unless a conflict
    // copy waits, which may have started from an older one.
    bool copyWaits = false;
    for (const ConflictFile& c : conflictFiles())
        copyWaits = copyWaits || c.location == location;
    addVersion(location, *it, theirs, copyWaits ? 0 : base);
    adoptMerge(location, std::move(o));
    return true;
}

int NoteStore::baseFor(const File& f, const QVector<NoteRecord>& side, bool board)
{
    for (qsizetype v = f.versions.size() - 1; v > 0; --v)
        if (NoteMerge::holdsAdditions(side, f.versions[v], f.versions.first(), board))
            return int(v);
    return 0;
}

void NoteStore::addVersion(int location, File& f, const QVector<NoteRecord>& recs, int dropBefore)
{
    const QVector<NoteRecord> shared = f.versions.value(0);
    if (dropBefore > 0)
        f.versions.erase(f.versions.begin(), f.versions.begin() + dropBefore);
    f.versions.append(recs);
    // The first stays: it is the one known to be shared. Those after it thin out.
    qsizetype kept = 0;
    for (const QVector<NoteRecord>& v : std::as_const(f.versions))
        kept += v.size();
    while (f.versions.size() > 2 && (f.versions.size() > kVersions || kept > kVersionRecords)) {
        kept -= f.versions.at(1).size();
        f.versions.removeAt(1);
    }
    if (f.versions.size() == 1 || f.versions.first().constData() != shared.constData() ||
        f.versions.first().size() != shared.size()) {
        QString error;
        // Losing it only makes a later merge after a restart keep more, never less.
        SyncBases::setBase(QFileInfo(pathOf(location)).fileName(), f.versions.first(), &error);
    }
}

NoteStore::Result NoteStore::fresh(int location, int* k)
{
    m_mergedLocation = -1;
    QString error;
    // Every operation here ends in a save: the bytes are compared too, not only the entry.
    if (!syncWithDisk(location, true, &error))
        return Result::failure(pathOf(location), error);
    if (k && m_mergedLocation == location) {
        const int old = *k - 1;
        *k = 0;
        for (int j = 0; j < m_mergedFromOld.size(); ++j)
            if (m_mergedFromOld[j] == old && old >= 0)
                *k = j + 1;
    }
    return {};
}

template <typename Op> NoteStore::Result NoteStore::retrying(Op op)
{
    for (int attempt = 0;; ++attempt) {
        m_changedMeanwhile = false;
        Result r = op();
        if (r || !m_changedMeanwhile || attempt == 2)
            return r;
    }
}

void NoteStore::adoptMerge(int location, NoteMerge::Outcome&& o)
{
    File& f = m_files[location];
    const bool same = o.equalsTheirs;
    const int keptTwice = o.keptTwice;
    const QVector<int> fromOld = std::move(o.fromMine);
    f.records = std::move(o.records);
    fitAll(location, f.records);
    // Equal to the file: nothing of this side is left to save.
    f.dirty = !same;
    m_mergedLocation = location;
    m_mergedFromOld = fromOld;
    emit locationMerged(location, fromOld);
    emit mergedFromOutside(location, keptTwice);
    if (f.dirty)
        emit modified(location);
}

void NoteStore::wrote(int location, File& f)
{
    f.dirty = false;
    f.stamp = statOf(pathOf(location));
    f.stamp.hash = SyncBases::hashOf(f.records);
    addVersion(location, f, f.records);
}

void NoteStore::watchFolder()
{
    if (!m_watch) {
        m_watch = new QFileSystemWatcher(this);
        m_settle = new QTimer(this);
        m_settle->setSingleShot(true);
        m_settle->setInterval(kSettleMs);
        m_longestWait = new QTimer(this);
        m_longestWait->setSingleShot(true);
        m_longestWait->setInterval(kLongestWaitMs);
        auto changed = [this] {
            m_settle->start();
            if (!m_longestWait->isActive())
                m_longestWait->start();
        };
        connect(m_watch, &QFileSystemWatcher::directoryChanged, this, changed);
        connect(m_watch, &QFileSystemWatcher::fileChanged, this, changed);
        connect(m_longestWait, &QTimer::timeout, m_settle, [this] {
            if (m_settle->isActive())
                m_settle->start(0);
        });
        connect(m_settle, &QTimer::timeout, this, [this] {
            // Not under a dialog that names a note by its index: later.
            if (m_hold && m_hold()) {
                m_settle->start(kHeldMs);
                return;
            }
            m_settle->setInterval(kSettleMs);
            m_longestWait->stop();
            checkOutside();
            emit folderChanged(noteFilesChanged());
        });
        noteFilesChanged();
    }
    QStringList paths{QDir::cleanPath(Settings::programPath())};
    // The files too: a change written in place does not touch the folder.
    for (int loc : m_files.keys())
        if (QFileInfo::exists(pathOf(loc)))
            paths << pathOf(loc);
    const QStringList watched = m_watch->files() + m_watch->directories();
    QStringList gone;
    for (const QString& p : watched)
        if (!paths.contains(p))
            gone << p;
    if (!gone.isEmpty())
        m_watch->removePaths(gone);
    QStringList add;
    for (const QString& p : std::as_const(paths))
        if (!watched.contains(p))
            add << p;
    if (!add.isEmpty())
        m_watch->addPaths(add);
}

NoteStore::Result NoteStore::checkOutside()
{
    Result first;
    for (int loc : openLocations()) {
        QString error;
        if (!syncWithDisk(loc, false, &error) && first)
            first = Result::failure(pathOf(loc), error);
    }
    if (m_watch)
        watchFolder(); // a replaced file is a new one to watch
    return first;
}

namespace {
// desktop.mbd, trash.mbd or MB<n>.mbd. Folders are listed without name filters: those are
// regular expressions, and the expression engine costs every run memory.
bool isNoteFileName(const QString& name)
{
    return name == QLatin1String("desktop.mbd") || name == QLatin1String("trash.mbd") ||
           NoteFile::memoboardNumberOf(name) > 0;
}
} // namespace

bool NoteStore::noteFilesChanged()
{
    const QString folder = Settings::programPath();
    QHash<QString, DiskStamp> now;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) // name filters: see above
        if (isNoteFileName(name))
            now.insert(name, statOf(folder + name));
    bool changed = now.size() != m_known.size();
    for (auto it = now.cbegin(); !changed && it != now.cend(); ++it)
        changed = !it->sameEntry(m_known.value(it.key()));
    m_known = std::move(now);
    return changed;
}

QList<NoteStore::ConflictFile> NoteStore::conflictFiles()
{
    QList<ConflictFile> out;
    const QString folder = Settings::programPath();
    QStringList names = QDir(folder).entryList(QDir::Files);
    names.removeIf([](const QString& name) {
        return !name.contains(QLatin1String("conflict")) || !name.endsWith(QLatin1String(".mbd"));
    });
    if (names.isEmpty())
        return out; // the usual case: the expression below is not even made
    static const QRegularExpression pattern(QStringLiteral(
        "^(desktop|trash|MB([1-9][0-9]{0,2}))"
        "(\\.sync-conflict-[0-9]{8}-[0-9]{6}-[A-Z0-9]{7}| \\(conflicted copy [0-9]{4}-[0-9]{2}-"
        "[0-9]{2} [0-9]{6}\\))\\.mbd$"));
    std::sort(names.begin(), names.end());
    for (const QString& name : std::as_const(names)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        ConflictFile c;
        const QString what = m.captured(1);
        if (what == QLatin1String("desktop"))
            c.location = kDesktop;
        else if (what == QLatin1String("trash"))
            c.location = kTrash;
        else
            c.location = m.captured(2).toInt();
        if (isMemoboard(c.location) && !QFileInfo::exists(pathOf(c.location)))
            continue; // no such memoboard here (yet): its file may still be on its way
        c.path = folder + name;
        out.append(c);
    }
    return out;
}

NoteStore::Result NoteStore::mergeConflictFile(const ConflictFile& conflict,
                                               NoteMerge::Outcome* outcome)
{
    const int location = conflict.location;
    const QString path = pathOf(location);
    bool ok = true;
    QString error;
    QVector<NoteRecord> theirs = NoteFile::readAll(conflict.path, &ok, &error);
    if (!ok)
        return Result::failure(conflict.path, error);
    fitAll(location, theirs);
    NoteMerge::Outcome o;
    if (auto it = m_files.find(location); it != m_files.end()) {
        if (it->readOnly)
            return Result::failure(path, unreadWhenOpened());
        if (!syncWithDisk(location, true, &error))
            return Result::failure(path, error);
        it = m_files.find(location);
        const QVector<NoteRecord> base =
            it->versions.value(baseFor(*it, theirs, isBoard(location)));
        o = NoteMerge::merge(base, it->records, theirs, isBoard(location));
        if (outcome)
            *outcome = o;
        const QVector<NoteRecord> before = it->records;
        const QVector<int> fromOld = o.fromMine;
        it->records = std::move(o.records);
        fitAll(location, it->records);
        if (Result r = saveFile(location, *it); !r) {
            it->records = before; // the conflict file stays for the next try
            return r;
        }
        emit locationMerged(location, fromOld);
    } else {
        // Not open: the version last known to be shared with the other side is the base.
        bool found = false;
        QVector<NoteRecord> base = SyncBases::base(QFileInfo(path).fileName(), &found);
        fitAll(location, base);
        QVector<NoteRecord> mine = NoteFile::readAll(path, &ok, &error);
        if (!ok)
            return Result::failure(path, error);
        fitAll(location, mine);
        o = NoteMerge::merge(base, mine, theirs, isBoard(location));
        if (outcome)
            *outcome = o;
        if (!write(path, &error, [&](QString* e) { return NoteFile::save(path, o.records, e); }))
            return Result::failure(path, error);
    }
    if (!AtomicFile::remove(conflict.path, &error))
        return Result::failure(conflict.path, error);
    emit mergedFromOutside(location, o.keptTwice);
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
    tellAdded(location, k, k);
    return k;
}

NoteStore::Result NoteStore::saveFile(int location, File& f)
{
    const QString path = pathOf(location);
    if (f.readOnly)
        return Result::failure(path, unreadWhenOpened());
    // The last look before the write: a file changed since it was read is never saved over.
    // (Operations look first, in fresh(); this catches a change in between.)
    if (!statOf(path).sameEntry(f.stamp)) {
        QVector<NoteRecord> now;
        DiskStamp stamp;
        QString error;
        if (!readDisk(location, &now, &stamp, &error))
            return Result::failure(path, error);
        if (!stamp.sameBytes(f.stamp)) {
            m_changedMeanwhile = true;
            return Result::failure(path, changedMeanwhile());
        }
        f.stamp = stamp;
    }
    QString error;
    bool displaced = false;
    // Named like a sync engine's conflict copy, so that it is merged like one.
    QString tag = QStringLiteral("P");
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[QRandomGenerator::global()->bounded(36)]);
    const QString aside = QFileInfo(path).absolutePath() + QLatin1Char('/') +
                          QFileInfo(path).completeBaseName() +
                          QDateTime::currentDateTimeUtc().toString(
                              QStringLiteral("'.sync-conflict-'yyyyMMdd-HHmmss-")) +
                          tag + QStringLiteral(".mbd");
    // The file replaced is the one known when it holds the bytes known: same inode is not
    // enough, inode numbers are reused as soon as a sync engine's rename frees one.
    std::function<bool(const QString&)> known;
    if (f.stamp.exists)
        known = [&f](const QString& file) {
            if (statOf(file).size != f.stamp.size)
                return false;
            bool ok = true;
            const QVector<NoteRecord> there = NoteFile::readAll(file, &ok);
            return ok && SyncBases::hashOf(there) == f.stamp.hash;
        };
    if (!write(path, &error, [&](QString* e) {
            return NoteFile::saveShared(path, f.records, known, aside, &displaced, e);
        }))
        return Result::failure(path, error);
    wrote(location, f);
    if (displaced && m_settle)
        m_settle->start(); // someone else's file, put in place as this one was saved
    return {};
}

bool NoteStore::write(const QString& path, QString* error,
                      const std::function<bool(QString*)>& change)
{
    QString why;
    const bool backedUp = m_backups.beforeChange(path, &why);
    if (!change(error))
        return false;
    if (const DiskStamp st = statOf(path); st.exists)
        m_known.insert(QFileInfo(path).fileName(), st);
    else
        m_known.remove(QFileInfo(path).fileName());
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
    return retrying([&]() -> Result {
        if (Result r = fresh(location); !r)
            return r;
        return appendNow(location, recs);
    });
}

NoteStore::Result NoteStore::appendNow(int location, const QVector<NoteRecord>& recs)
{
    File& f = m_files[location];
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
    tellAdded(location, first, int(f.records.size()));
    return {};
}

NoteStore::Result NoteStore::remove(int location, int k)
{
    if (!isOpen(location))
        return Result::failure(pathOf(location), noSuchNote());
    return retrying([&]() -> Result {
        int now = k;
        if (Result r = fresh(location, &now); !r)
            return r;
        return removeNow(location, now);
    });
}

NoteStore::Result NoteStore::removeNow(int location, int k)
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
    if (!isOpen(from))
        return Result::failure(pathOf(from), noSuchNote());
    if (Result r = fresh(from, &k); !r)
        return r;
    if (k < 1 || k > count(from))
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
        wrote(location, *it);
    }
    return {};
}

NoteStore::Result NoteStore::emptyTrash()
{
    const QString path = pathOf(kTrash);
    if (isOpen(kTrash)) {
        if (Result r = fresh(kTrash); !r)
            return r;
    }
    QString error;
    if (!write(path, &error, [&](QString* e) { return NoteFile::save(path, {}, e); }))
        return Result::failure(path, error);
    auto it = m_files.find(kTrash);
    if (it != m_files.end()) {
        it->records.clear();
        wrote(kTrash, *it);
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
    for (int loc : {int(kTrash), n}) {
        if (isOpen(loc)) {
            if (Result r = fresh(loc); !r)
                return r;
        }
    }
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
        m_files[loc - 1].path = pathOf(loc - 1);
        emit locationRenumbered(loc, loc - 1);
    }
    auto it = m_files.find(kTrash);
    if (it == m_files.end() || trashed.size() <= it->records.size())
        return;
    // The trash's own notes, as they were written with the memoboard's after them.
    const int first = int(it->records.size()) + 1;
    it->records = std::move(trashed);
    wrote(kTrash, *it);
    tellAdded(kTrash, first, int(it->records.size()));
}

NoteStore::Result NoteStore::save(int location)
{
    if (!isOpen(location))
        return {};
    return retrying([&]() -> Result {
        if (Result r = fresh(location); !r)
            return r;
        auto it = m_files.find(location);
        if (it == m_files.end() || !it->dirty)
            return {};
        return saveFile(location, *it);
    });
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
    if (isOpen(location)) {
        return retrying([&]() -> Result {
            int now = k;
            if (Result r = fresh(location, &now); !r)
                return r;
            return rewriteOpen(location, now, change);
        });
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

NoteStore::Result NoteStore::rewriteOpen(int location, int k,
                                         const std::function<void(NoteRecord&)>& change)
{
    auto it = m_files.find(location);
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
