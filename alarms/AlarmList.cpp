#include "alarms/AlarmList.h"

#include "notes/NoteFile.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The alarm fields of a note record, padding included: m_bAlarm .. m_nRepeatKind.
constexpr size_t kAlarmFrom = offsetof(NoteRecord, m_bAlarm);
constexpr size_t kAlarmTo = offsetof(NoteRecord, m_bOnDesktop);

} // namespace

int AlarmList::memoboardCount()
{
    const int n = Settings::readInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    return std::clamp(n, 1, kMaxMemoboards);
}

int AlarmList::BuildAlarmList()
{
    m_entries.clear();
    const int m = memoboardCount();
    for (int n = 1; n <= m; ++n)
        addFile(NoteFile::memoboardPath(n), n);
    addFile(NoteFile::desktopPath(), 0);
    return 1;
}

void AlarmList::addFile(const QString& path, int memoboard)
{
    // Streamed: memory grows with the alarms found, not with the notes read.
    NoteFile::forEach(path, [&](const NoteRecord& rec, int index) {
        if (rec.m_bAlarm == 0)
            return;
        AlarmEntry e = AlarmEntry::fromRecord(rec);
        e.nMemoboard = memoboard;
        e.nIndex = index + 1;
        m_entries.append(e);
    });
}

bool AlarmList::WriteBackAlarms(QString* error)
{
    if (m_entries.isEmpty())
        return true;
    bool ok = true;
    const int m = memoboardCount();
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
        if (e.nMemoboard == memoboard && e.nIndex >= 1)
            mine.emplace_back(e.nIndex, &e);
    }
    if (mine.empty())
        return true;
    std::stable_sort(mine.begin(), mine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const Records<NoteRecord> file(path);
    bool ok = true;
    const int records = file.count(&ok, error);
    if (!ok)
        return false;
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
        e->storeInto(changed);
        const auto* before = reinterpret_cast<const char*>(&rec);
        const auto* after = reinterpret_cast<const char*>(&changed);
        if (memcmp(before + kAlarmFrom, after + kAlarmFrom, kAlarmTo - kAlarmFrom) == 0)
            continue;
        // One failed record does not keep the others from being written.
        if (!file.rewrite(index - 1, changed, ok ? error : nullptr))
            ok = false;
    }
    return ok;
}

void AlarmList::MarkPassedAlarms(const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    if (!minute.isValid())
        return;
    for (AlarmEntry& e : m_entries) {
        if (e.bAlarm != 1)
            continue;
        const QDateTime t = e.alarmTime();
        if (t.isValid() && t <= minute)
            e.bFired = 1;
    }
}

bool AlarmList::AnyAlarmFired() const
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
        if (e.bAlarm == 1 && e.bFired == 0 && e.alarmTime() == minute) {
            e.bFired = 1;
            fired = true;
        }
    }
    return fired;
}

void AlarmList::rotate()
{
    if (m_entries.size() > 1)
        m_entries.append(m_entries.takeFirst());
}

void AlarmList::clear()
{
    m_entries.clear();
}

const AlarmEntry* AlarmList::firstFired() const
{
    for (const AlarmEntry& e : m_entries) {
        if (e.bFired)
            return &e;
    }
    return nullptr;
}

AlarmEntry* AlarmList::find(int memoboard, int index)
{
    for (AlarmEntry& e : m_entries) {
        if (e.nMemoboard == memoboard && e.nIndex == index)
            return &e;
    }
    return nullptr;
}
