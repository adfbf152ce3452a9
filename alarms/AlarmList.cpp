// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmList.h"

#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "settings/Settings.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <time.h>

namespace {

// The alarm block of a note record, padding included.
constexpr size_t kAlarmFrom = offsetof(NoteRecord, m_alarm);
// The block ends where the next member begins. writeBackFile compares this range to see whether a
// record changed.
constexpr size_t kAlarmTo = offsetof(NoteRecord, m_onDesktop);

} // namespace

int AlarmList::memoboardCount()
{
    const int n = Settings::readInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    return std::clamp(n, 1, kMaxMemoboards);
}

// Empties m_entries but keeps m_cache, which is what lets addFile skip files that have not
// changed. The entries are created anew, so their fired marks start at 0.
int AlarmList::buildAlarmList(const NoteStore* store)
{
    m_entries.clear();
    const int m = memoboardCount();
    for (int n = 1; n <= m; ++n)
        addLocation(store, n);
    addLocation(store, 0);
    return 1;
}

// A file open in the store is taken from memory and bypasses the cache, since its unsaved state
// has no matching file time. Any other file goes through addFile.
void AlarmList::addLocation(const NoteStore* store, int location)
{
    if (store && store->isOpen(location)) {
        store->forEach(location, [&](const NoteRecord& rec, int k) {
            if (rec.m_alarm.enabled == 0)
                return;
            AlarmEntry e = AlarmEntry::fromStored(rec.m_alarm);
            e.memoboard = location;
            // The store already counts records from 1, whereas NoteFile::forEach in addFile counts
            // from 0 and needs one added.
            e.index = k;
            m_entries.append(e);
        });
        return;
    }
    addFile(location == 0 ? NoteFile::desktopPath() : NoteFile::memoboardPath(location), location);
}

// Uses the cached alarms when device, inode, size and modification time all match, and otherwise
// reads the file. The stamp is taken before reading, so a change made during the read shows up as
// a different stamp next time.
void AlarmList::addFile(const QString& path, int memoboard)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        // Forgets the old result, so it does not linger for a file that is gone.
        m_cache.remove(path);
        return; // no file, no notes
    }
    const qint64 mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    auto it = m_cache.find(path);
    if (it != m_cache.end() && it->dev == st.st_dev && it->ino == st.st_ino &&
        it->size == st.st_size && it->mtimeNs == mtimeNs) {
        // Copies on purpose: cached entries carry no memoboard number, and it is filled in on the
        // copy.
        for (AlarmEntry e : std::as_const(it->entries)) {
            e.memoboard = memoboard;
            m_entries.append(e);
        }
        return;
    }
    FileAlarms found;
    // Streamed: memory grows with the alarms found, not with the notes read.
    NoteFile::forEach(path, [&](const NoteRecord& rec, int index) {
        if (rec.m_alarm.enabled == 0)
            return;
        AlarmEntry e = AlarmEntry::fromStored(rec.m_alarm);
        e.index = index + 1;
        found.entries.append(e);
    });
    for (AlarmEntry e : std::as_const(found.entries)) {
        e.memoboard = memoboard;
        m_entries.append(e);
    }
    // A file written within the last seconds may change again without its time changing
    // (timestamps are coarse): read it again next time.
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    // A file changed 1.5 seconds ago is used now but not cached. A modification time in the future
    // gives a negative difference and is not cached either.
    if (nowNs - mtimeNs < 2000000000LL) {
        m_cache.remove(path);
        return;
    }
    found.dev = st.st_dev;
    found.ino = st.st_ino;
    found.size = st.st_size;
    found.mtimeNs = mtimeNs;
    m_cache.insert(path, std::move(found));
}

// Sorts pointers to the entries by memoboard and index, so entries for the same record become
// neighbours and the list itself keeps its order. The sort is stable, so among duplicates the one
// nearest the head comes first and is the one written.
bool AlarmList::writeBackAlarms(NoteStore& store, QString* error)
{
    bool ok = true;
    int lastMemoboard = -1, lastIndex = -1;
    // The first entry for a record wins, as in the file write-back.
    QList<const AlarmEntry*> order;
    for (const AlarmEntry& e : std::as_const(m_entries))
        order.append(&e);
    std::stable_sort(order.begin(), order.end(), [](const AlarmEntry* a, const AlarmEntry* b) {
        return a->memoboard != b->memoboard ? a->memoboard < b->memoboard
                                              : a->index < b->index;
    });
    for (const AlarmEntry* e : std::as_const(order)) {
        // Entries (2, 5), (1, 3), (2, 5) sort to (1, 3), (2, 5), (2, 5), and the last is skipped.
        // An index below 1 names no record.
        if (e->index < 1 || (e->memoboard == lastMemoboard && e->index == lastIndex))
            continue;
        lastMemoboard = e->memoboard;
        lastIndex = e->index;
        const NoteStore::Result r = store.rewriteInPlace(
            e->memoboard, e->index, [e](NoteRecord& rec) { e->storeInto(rec.m_alarm); });
        if (!r) {
            // ok is still true just for the first failure, so later ones do not replace its
            // message.
            if (ok && error)
                *error = r.path + QStringLiteral(": ") + r.error;
            ok = false;
        }
    }
    return ok;
}

bool AlarmList::writeBackAlarms(QString* error)
{
    if (m_entries.isEmpty())
        return true;
    bool ok = true;
    const int m = memoboardCount();
    // The call stands to the left of &&, so each file is tried even after a failure. From then on
    // error is passed as null, which preserves the first message.
    for (int n = 1; n <= m; ++n)
        ok = writeBackFile(NoteFile::memoboardPath(n), n, ok ? error : nullptr) && ok;
    ok = writeBackFile(NoteFile::desktopPath(), 0, ok ? error : nullptr) && ok;
    return ok;
}

bool AlarmList::writeBackFile(const QString& path, int memoboard, QString* error)
{
    // The entries of this file by record position; the first entry for a position wins.
    std::vector<std::pair<int, const AlarmEntry*>> mine;
    for (const AlarmEntry& e : std::as_const(m_entries)) {
        if (e.memoboard == memoboard && e.index >= 1)
            mine.emplace_back(e.index, &e);
    }
    if (mine.empty())
        return true;
    std::stable_sort(mine.begin(), mine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const Records<NoteRecord> file(path);
    bool ok = true;
    // A failed count ends the work on this file, because without it there is no telling which
    // positions exist.
    const int records = file.count(&ok, error);
    if (!ok)
        return false;
    // Positions in mine start at 1, so 0 matches none of them. The sorted order also allows the
    // loop to stop at the first position past the end.
    int last = 0;
    for (const auto& [index, e] : mine) {
        if (index == last)
            continue;
        last = index;
        // A record that is not whole any more (the file shrank or went) is left alone.
        if (index > records)
            break;
        NoteRecord rec;
        if (!file.read(index - 1, &rec, ok ? error : nullptr)) {
            ok = false;
            continue;
        }
        NoteRecord changed = rec;
        e->storeInto(changed.m_alarm);
        const auto* before = reinterpret_cast<const char*>(&rec);
        const auto* after = reinterpret_cast<const char*>(&changed);
        // Skipping an unchanged record also leaves the file's modification time alone, so addFile
        // can go on using its cached alarms.
        if (memcmp(before + kAlarmFrom, after + kAlarmFrom, kAlarmTo - kAlarmFrom) == 0)
            continue;
        // One failed record does not keep the others from being written.
        if (!file.rewrite(index - 1, changed, ok ? error : nullptr))
            ok = false;
    }
    return ok;
}

// Catches alarms whose minute went by without a check, which fireDueAlarms would miss because it
// wants the exact minute. It sets marks but does not remove any.
void AlarmList::markPassedAlarms(const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    if (!minute.isValid())
        return;
    for (AlarmEntry& e : m_entries) {
        if (e.enabled != 1)
            continue;
        const QDateTime t = e.alarmTime();
        if (t.isValid() && t <= minute)
            e.fired = 1;
    }
}

bool AlarmList::anyAlarmFired() const
{
    return firstFired() != nullptr;
}

bool AlarmList::fireDueAlarms(const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    if (!minute.isValid())
        return false;
    bool fired = false;
    for (AlarmEntry& e : m_entries) {
        // The test for fired == 0 makes an alarm count once: later checks in the same minute find
        // it marked and return false for it.
        if (e.enabled == 1 && e.fired == 0 && e.alarmTime() == minute) {
            e.fired = 1;
            fired = true;
        }
    }
    return fired;
}

// A, B, C becomes B, C, A. Positions in the list shift, so a note should be looked up by memoboard
// and index.
void AlarmList::rotate()
{
    if (m_entries.size() > 1)
        m_entries.append(m_entries.takeFirst());
}

void AlarmList::clear()
{
    m_entries.clear();
}

// The pointer refers into m_entries and does not outlive a rebuild, rotate() or clear().
const AlarmEntry* AlarmList::firstFired() const
{
    for (const AlarmEntry& e : m_entries) {
        if (e.fired)
            return &e;
    }
    return nullptr;
}

// With duplicates the first match is returned, the same one the write-back prefers. The pointer
// allows changes in place and is subject to the same limits as firstFired().
AlarmEntry* AlarmList::find(int memoboard, int index)
{
    for (AlarmEntry& e : m_entries) {
        if (e.memoboard == memoboard && e.index == index)
            return &e;
    }
    return nullptr;
}
