// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as a user's editor, another program or a damaged disk may leave it. The
// input is a selector byte, a value up to the first NUL, then the file. Every read must give
// a value; a write must make a read give the written value and keep every other line.
#include "FuzzCheck.h"

#include "settings/Settings.h"

#include <QList>

#include <cstdint>

namespace {

struct Key {
    const char* section;
    const char* key;
};
// A few of the real keys, a section written in two ways among them.
const Key kKeys[] = {
    {"Program", "Program Path"},    {"Notes", "Default Note Color"},
    {"Memoboards", "Maximum Memoboards"}, {"Memoboards", "Memoboard Name 1"},
    {"Alarm Settings", "Date Format"}, {"Alarm Settings", "Every"},
    {"Find", "Find Text"},          {"Window Status", "PosX"},
    {"window status", "posy"},
};
constexpr int kKeyCount = int(sizeof kKeys / sizeof kKeys[0]);

struct Read {
    bool found = false;
    QByteArray value;
    bool operator==(const Read&) const = default;
};

Read readOf(const Settings::Text& file, const Key& k)
{
    Read r;
    r.found = file.value(k.section, QString::fromLatin1(k.key), &r.value);
    if (r.found) {
        FUZZ_CHECK(r.value == r.value.trimmed());
        Settings::toInt(r.value);
    }
    return r;
}

bool sameKey(const Key& a, const Key& b)
{
    return qstricmp(a.section, b.section) == 0 && qstricmp(a.key, b.key) == 0;
}

QList<QByteArray> linesOf(const QByteArray& file)
{
    QList<QByteArray> lines = file.split('\n');
    for (QByteArray& l : lines) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    return lines;
}

// Every line of `before` is in `after`, in order.
bool keepsLines(const QList<QByteArray>& before, const QList<QByteArray>& after)
{
    qsizetype j = 0;
    for (const QByteArray& l : before) {
        while (j < after.size() && after[j] != l)
            ++j;
        if (j == after.size())
            return false;
        ++j;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const Key& target = kKeys[data[0] % kKeyCount];
    const bool remove = data[0] & 0x80;
    const qsizetype nul = input.indexOf('\0');
    const QByteArray valueBytes = nul < 0 ? QByteArray() : input.left(nul);
    const QByteArray file = nul < 0 ? input : input.mid(nul + 1);

    const Settings::Text parsed(file);
    Read before[kKeyCount];
    for (int i = 0; i < kKeyCount; ++i)
        before[i] = readOf(parsed, kKeys[i]);
    const Read old = readOf(parsed, target);
    const QString key = QString::fromLatin1(target.key);
    Settings::Text changed = parsed;

    if (remove) {
        changed.remove(target.section, key);
        const QByteArray after = changed.bytes();
        // One line goes, the one the read took its value from; nothing else changes.
        const qsizetype lost = linesOf(file).size() - linesOf(after).size();
        FUZZ_CHECK(lost == (old.found ? 1 : 0));
        FUZZ_CHECK(keepsLines(linesOf(after), linesOf(file)));
        const Settings::Text reread(after);
        for (int i = 0; i < kKeyCount; ++i) {
            if (!sameKey(kKeys[i], target))
                FUZZ_CHECK(readOf(reread, kKeys[i]) == before[i]);
        }
        return 0;
    }

    const QString value = QString::fromUtf8(valueBytes);
    changed.set(target.section, key, value);
    const QByteArray after = changed.bytes();
    QByteArray expected = value.toUtf8();
    expected.replace('\r', ' ').replace('\n', ' ').replace('\0', ' ');
    // Read from the written bytes, as the next start reads them.
    const Settings::Text reread(after);
    const Read now = readOf(reread, target);
    FUZZ_CHECK(now.found && now.value == expected.trimmed());
    for (int i = 0; i < kKeyCount; ++i) {
        if (!sameKey(kKeys[i], target))
            FUZZ_CHECK(readOf(reread, kKeys[i]) == before[i]);
    }
    const QList<QByteArray> was = linesOf(file);
    const QList<QByteArray> is = linesOf(after);
    if (old.found) {
        // The key's own line is rewritten; every other line stays.
        FUZZ_CHECK(is.size() == was.size());
        int differ = 0;
        for (qsizetype i = 0; i < was.size(); ++i)
            differ += was[i] != is[i];
        FUZZ_CHECK(differ <= 1);
    } else {
        FUZZ_CHECK(keepsLines(was, is));
    }
    // Written again with the same value, the file is as it was.
    Settings::Text again = reread;
    again.set(target.section, key, value);
    FUZZ_CHECK(again.bytes() == after);
    return 0;
}
