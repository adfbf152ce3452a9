#include "notes/NewNote.h"

#include "notes/DefaultFont.h"
#include "notes/Palette.h"
#include "settings/Keys.h"

NoteRecord NewNoteRecord(int x, int y)
{
    NoteRecord r;
    r.m_nPosX = x;
    r.m_nPosY = y;
    r.m_nMemoboard = 0;
    r.m_nMemoboardColor = Keys::defaultMemoboardColor();
    r.m_nFontColor = Keys::defaultFontColor();
    r.m_lfFont = DefaultFont::read();
    r.m_nRepeatEvery = 1;
    r.m_nRepeatKind = -1;
    r.m_bOnDesktop = 1;
    r.m_nNoteColor = Palette::newNoteColor();
    r.m_bAlarm = 0;
    r.m_bRepeat = 0;
    return r;
}
