// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/TrashWindow.h"

#include "controls/EventSounds.h"
#include "memoboards/FindBar.h"
#include "notes/NoteHost.h"
#include "notes/NoteWindow.h"

#include <QCloseEvent>

TrashWindow::TrashWindow(NoteHost& main) : NoteBoardWindow(main, kTrash)
{
    findBarRightMargin = 165;
    setUpWindow(tr("Trash"),
                {ID_EMPTY_TRASH, 0, ID_CREATE_SHOW_MEMOBOARD, 0, ID_HELP});
    findBar()->m_inTrash = 1;
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), ID_EMPTY_TRASH);
    LoadNotes();
}

QString TrashWindow::commandPrompt(int id) const
{
    switch (id) {
    case ID_EMPTY_TRASH: return QStringLiteral("Empty Trash\nEmpty Trash Ctrl+T");
    case ID_CREATE_SHOW_MEMOBOARD:
        return QStringLiteral("Create/Show Memoboard\nCreate/Show Memoboard  Ctrl+R");
    case ID_HELP: return QStringLiteral("Padlark Help\nHelp   F1");
    default: return QString();
    }
}

QString TrashWindow::emptyFindTextMessage() const
{
    return QStringLiteral("Please enter the text to find");
}

void TrashWindow::prepareWindow(NoteWindow* w) const
{
    w->m_canTrash = false;
    w->m_canSetAlarm = false;
}

void TrashWindow::OnCommand(int id)
{
    if (id == ID_EMPTY_TRASH)
        m_main.EmptyTrash();
    else
        NoteBoardWindow::OnCommand(id);
}

void TrashWindow::closeEvent(QCloseEvent* e)
{
    // Closing the trash saves it and ends the window; the next Show Trash reads the file again.
    SaveNotes();
    e->accept();
    hide();
    m_main.OnTrashClosed();
}
