// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardWindow.h"

#include "controls/EventSounds.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "res/Images.h"
#include "settings/Settings.h"

#include <QCloseEvent>

MemoboardWindow::MemoboardWindow(NoteHost& main, int n) : NoteBoardWindow(main, n), m_number(n)
{
    m_name = GetMemoboardName(n, kNameBufferTitle);
    m_color = GetMemoboardColor(n, 12);
    setWindowIcon(Images::trayIcon(116));
    setUpWindow(m_name, {ID_NEW_NOTE, 0, ID_CREATE_SHOW_MEMOBOARD, ID_PROPERTIES, ID_DELETE,
                            ID_EXPORT, 0, ID_SHOW_TRASH, 0, ID_HELP});
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), ID_NEW_NOTE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), ID_PROPERTIES);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), ID_DELETE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), ID_EXPORT);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), ID_SHOW_TRASH);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), ID_FIND);
    // Memoboard 1 always exists.
    action(ID_DELETE)->setEnabled(n != 1);
    LoadNotes();
}

QString MemoboardWindow::commandPrompt(int id) const
{
    switch (id) {
    case ID_NEW_NOTE: return QStringLiteral("Create New Note\n New Note  Ctrl+N");
    case ID_PROPERTIES: return QStringLiteral("Memoboard Properties\nMemoboard Properties  Ctrl+S");
    case ID_DELETE: return QStringLiteral("Delete Memoboard\nDelete Memoboard  Ctrl+D");
    case ID_CREATE_SHOW_MEMOBOARD:
        return QStringLiteral("Create/Show Memoboard\nCreate/Show Memoboard  Ctrl+R");
    case ID_SHOW_TRASH: return QStringLiteral("Show Trash\nShow Trash  Ctrl+H");
    case ID_EXPORT: return QStringLiteral("Export Memoboard\nExport Memoboard  Ctrl+E");
    case ID_HELP: return QStringLiteral("Padlark Help\nHelp   F1");
    default: return QString();
    }
}

QString MemoboardWindow::emptyFindTextMessage() const
{
    return QStringLiteral("Please specify the text to find");
}

QColor MemoboardWindow::background() const
{
    return Palette::color(Palette::isValid(m_color) ? m_color : 12);
}

void MemoboardWindow::locationRenumbered(int n)
{
    m_number = n;
    action(ID_DELETE)->setEnabled(n != 1);
}

NoteWindow* MemoboardWindow::AddNewNote()
{
    NoteWindow* w = AppendNewNote();
    PlayEventSound(m_main.platform(), EVENT_CREATE_NOTE);
    w->FocusEdit();
    return w;
}

void MemoboardWindow::OnCommand(int id)
{
    switch (id) {
    case ID_NEW_NOTE: AddNewNote(); break;
    case ID_PROPERTIES: OnProperties(); break;
    case ID_DELETE:
        if (m_number != 1)
            OnDelete();
        break;
    case ID_EXPORT: OnExport(); break;
    case ID_SHOW_TRASH: m_main.ShowTrash(); break;
    default: NoteBoardWindow::OnCommand(id); break;
    }
}

void MemoboardWindow::OnProperties()
{
    MemoboardDialog dlg(m_main.platform(), nullptr);
    dlg.m_origName = m_name;
    dlg.m_startColor = m_color;
    dlg.m_number = m_number;
    if (m_main.RunModal(&dlg, this) != QDialog::Accepted || m_main.hasExited())
        return;
    m_name = GetMemoboardName(m_number, kNameBufferTitle);
    m_color = GetMemoboardColor(m_number, 15);
    setWindowTitle(tr("%1 — Padlark").arg(m_name));
    centralWidget()->update();
}

void MemoboardWindow::OnDelete()
{
    // Yes deletes the memoboard and sends its notes to the trash: Enter must not.
    QString question = tr("Do you want to delete this memoboard ?");
    const int notes = m_main.store().count(m_number);
    if (notes == 1)
        question += QLatin1Char('\n') + tr("Its note goes to the trash.");
    else if (notes > 1)
        question += QLatin1Char('\n') + tr("Its %n notes go to the trash.", nullptr, notes);
    if (m_main.MessageBox(question, Platform::Icon::Question,
                          Platform::Yes | Platform::No | Platform::DefaultNo,
                          this) != Platform::Yes ||
        m_main.hasExited())
        return;
    const int n = m_number;
    hide();
    // The hub removes the memoboard and this window; its notes go to the trash.
    m_main.OnMemoboardDeleted(n);
}

void MemoboardWindow::OnExport()
{
    SaveNotes();
    m_main.ExportNotes(m_number, QStringLiteral("Padlark - Export Memoboard"));
}

void MemoboardWindow::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; the next show brings it back unchanged.
    hide();
    SaveNotes();
    e->accept();
}
