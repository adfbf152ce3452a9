// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/TrashWindow.h"

#include "controls/EventSounds.h"
#include "memoboards/FindBar.h"
#include "notes/NoteHost.h"
#include "notes/NoteWindow.h"
#include "res/ToolbarImages.h"

#include <QCloseEvent>

TrashWindow::TrashWindow(NoteHost& main) : NoteBoardWindow(main, kTrash)
{
    findBarRightMargin = 165;
    m_emptyTrash =
        makeAction(QStringLiteral("emptyTrash"), tr("Empty Trash\nEmpty Trash Ctrl+T"),
                   toolbarIcon(ToolbarImages::EmptyTrash), QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(m_emptyTrash, &QAction::triggered, this, [this] { m_main.emptyTrash(); });
    setUpWindow(tr("Trash"), {m_emptyTrash, nullptr, m_createShowMemoboard, nullptr, m_help});
    findBar()->m_inTrash = 1;
    loadNotes();
}

QString TrashWindow::emptyFindTextMessage() const
{
    return tr("Please enter the text to find");
}

void TrashWindow::prepareWindow(NoteWindow* w) const
{
    w->m_canTrash = false;
    w->m_canSetAlarm = false;
}

void TrashWindow::closeEvent(QCloseEvent* e)
{
    // Closing the trash saves it and ends the window; the next Show Trash reads the file again.
    saveNotes();
    e->accept();
    hide();
    m_main.onTrashClosed();
}
