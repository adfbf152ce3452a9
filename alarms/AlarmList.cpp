#include "alarms/AlarmList.h"

#include "notes/NoteFile.h"
#include "settings/Settings.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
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

int AlarmList::WriteBackAlarms()
{
    if (m_entries.isEmpty())
        return 1;
    const int m = memoboardCount();
    for (int n = 1; n <= m; ++n)
        writeBackFile(NoteFile::memoboardPath(n), n);
    writeBackFile(NoteFile::desktopPath(), 0);
    return 1;
}

void AlarmList::writeBackFile(const QString& path, int memoboard)
{
    // The entries of this file by record position; the first entry for a position wins.
    std::vector<std::pair<int, const AlarmEntry*>> mine;
    for (const AlarmEntry& e : std::as_const(m_entries)) {
        if (e.nMemoboard == memoboard && e.nIndex >= 1)
            mine.emplace_back(e.nIndex, &e);
    }
    if (mine.empty())
        return;
    std::stable_sort(mine.begin(), mine.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    FILE* fp = fopen(QFile::encodeName(path).constData(), "rb+");
    if (!fp)
        return;
    int last = 0;
    for (const auto& [index, e] : mine) {
        if (index == last)
            continue;
        last = index;
        const long at = long(index - 1) * NoteRecord::kSize;
        NoteRecord rec;
        // A record that is not whole any more (the file shrank) is left alone.
        if (fseek(fp, at, SEEK_SET) != 0 || fread(&rec, NoteRecord::kSize, 1, fp) != 1)
            continue;
        NoteRecord changed = rec;
        e->storeInto(changed);
        const auto* before = reinterpret_cast<const char*>(&rec);
        const auto* after = reinterpret_cast<const char*>(&changed);
        if (memcmp(before + kAlarmFrom, after + kAlarmFrom, kAlarmTo - kAlarmFrom) == 0)
            continue;
        if (fseek(fp, at, SEEK_SET) == 0)
            fwrite(&changed, NoteRecord::kSize, 1, fp);
    }
    fclose(fp);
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
