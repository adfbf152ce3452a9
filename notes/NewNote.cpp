// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NewNote.h"

#include "notes/DefaultFont.h"
#include "notes/Palette.h"
#include "settings/Keys.h"

// Builds the record from settings read on each call; the alarm gets a repeat interval and kind but
// stays disabled with repeat off, and fields not set here keep NoteRecord's initial values.
NoteRecord newNoteRecord(int x, int y)
{
    NoteRecord r;
    r.m_posX = x;
    r.m_posY = y;
    r.m_memoboard = 0;
    r.m_memoboardColor = Keys::defaultMemoboardColor();
    r.m_fontColor = Keys::defaultFontColor();
    r.m_font = DefaultFont::read();
    r.m_alarm.repeatEvery = 1;
    r.m_alarm.repeatKind = StoredAlarm::kNewNoteRepeatKind;
    r.m_onDesktop = 1;
    r.m_noteColor = Palette::newNoteColor();
    r.m_alarm.enabled = 0;
    r.m_alarm.repeat = 0;
    return r;
}
