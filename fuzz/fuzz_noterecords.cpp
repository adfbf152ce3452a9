// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Note files as they come from anywhere (an import, a synced folder, a damaged disk): every
// whole 1152-byte record goes through what reading, finding and importing a note do with it.
#include "FuzzCheck.h"

#include "alarms/AlarmEntry.h"
#include "alarms/AlarmRules.h"
#include "memoboards/MemoboardImport.h"
#include "notes/DefaultFont.h"
#include "notes/NoteRecord.h"
#include "search/NoteSearch.h"

#include <cstdint>
#include <cstring>

namespace {

void checkText(const NoteRecord& rec)
{
    const QByteArray bytes = rec.textBytes();
    FUZZ_CHECK(bytes.size() <= NoteRecord::kMaxTextBytes && !bytes.contains('\0'));
    const QString text = rec.text();
    FUZZ_CHECK(text.size() <= bytes.size());
    // Stored again, the text reads back as it was, cut only at its end when it no longer fits.
    NoteRecord again = rec;
    again.setText(text);
    const QString back = again.text();
    FUZZ_CHECK(text.startsWith(back));
    if (text.toUtf8().size() <= NoteRecord::kMaxTextBytes)
        FUZZ_CHECK(back == text);
    // The list shows one line a note.
    const QString line = NoteSearch::listText(text);
    FUZZ_CHECK(line.size() <= text.size());
    FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n') && !line.contains(u'\t'));
    FUZZ_CHECK(NoteSearch::upperAscii(bytes).size() == bytes.size());
}

void checkAlarm(const NoteRecord& rec)
{
    const AlarmEntry e = AlarmEntry::fromStored(rec.m_alarm);
    const QDateTime at = AlarmRules::alarmDateTime(e.year, e.month, e.day, e.hour, e.minute);
    if (at.isValid())
        FUZZ_CHECK(AlarmRules::isValidDate(e.year, e.month, e.day));
    const AlarmRules::AlarmDate date{e.day, e.month, e.year};
    const AlarmRules::AlarmDate next = AlarmRules::nextRepeat(date, e.repeatKind, e.repeatEvery);
    // A repeat of a real day is a real day; anything damaged is given back unchanged.
    if (AlarmRules::isValidDate(date.year, date.month, date.day) && date.year <= AlarmRules::kMaxYear &&
        date.year >= 1 && e.repeatKind >= AlarmRules::Days &&
        e.repeatKind <= AlarmRules::LastDayOfMonth)
        FUZZ_CHECK(AlarmRules::isValidDate(next.year, next.month, next.day));
    else if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1 ||
             date.year > AlarmRules::kMaxYear)
        FUZZ_CHECK(next == date);
    for (int format : {0, 1}) {
        AlarmRules::alarmDateText(next.year, next.month, next.day, format);
        AlarmRules::alarmTimeText(e.hour, e.minute, format);
        AlarmRules::dialogFields(e.year, e.month, e.day, e.hour, e.minute, format);
    }
    AlarmRules::weekdayLabel(e.year, e.month, e.day);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A partial record at the end is ignored, as every reader of note files does.
    for (size_t at = 0; at + NoteRecord::kSize <= size; at += NoteRecord::kSize) {
        NoteRecord rec;
        memcpy(&rec, data + at, NoteRecord::kSize);
        checkText(rec);
        checkAlarm(rec);
        DefaultFont::describe(rec.m_font, rec.m_fontColor, 96);

        MemoboardImport::mend(rec);
        FUZZ_CHECK(rec.m_noteColor >= 0 && rec.m_noteColor <= 15);
        FUZZ_CHECK(rec.m_fontColor >= 0 && rec.m_fontColor <= 15);
        FUZZ_CHECK(memchr(rec.m_text, 0, NoteRecord::kMaxTextBytes + 1) != nullptr);
    }
    return 0;
}
