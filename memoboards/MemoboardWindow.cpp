// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardWindow.h"

#include "controls/EventSounds.h"
#include "memoboards/FindBar.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "platform/TrayIcon.h"
#include "res/Images.h"
#include "res/ToolbarImages.h"
#include "settings/Settings.h"

#include <QCloseEvent>

MemoboardWindow::MemoboardWindow(NoteHost& main, int n) : NoteBoardWindow(main, n), m_number(n)
{
    // The name must be there before setUpWindow and loadNotes run: the first puts it in the title,
    // the second asks loadingTitle() for it when it shows the progress dialog.
    m_name = memoboardName(n, kNameBufferTitle);
    m_color = memoboardColor(n, 12);
    setWindowIcon(Images::trayIcon(TrayIcon::NormalIcon));
    // The base constructor has already made m_createShowMemoboard and m_help. The remaining
    // actions must exist before the list below copies their pointers, since setUpWindow turns a
    // null entry into a separator.
    createActions();
    setUpWindow(m_name, {m_newNote, nullptr, m_createShowMemoboard, m_properties, m_deleteMemoboard,
                         m_exportMemoboard, nullptr, m_showTrash, nullptr, m_help});
    loadNotes();
}

void MemoboardWindow::createActions()
{
    // makeAction splits the text at the line break: "Create New Note" becomes the status tip, and
    // "New Note  Ctrl+N", trimmed, the button text and tool tip.
    m_newNote = makeAction(QStringLiteral("newNote"), tr("Create New Note\n New Note  Ctrl+N"),
                           toolbarIcon(ToolbarImages::NewNote), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_newNote, &QAction::triggered, this, [this] { addNewNote(); });
    m_properties = makeAction(
        QStringLiteral("properties"), tr("Memoboard Properties\nMemoboard Properties  Ctrl+S"),
        toolbarIcon(ToolbarImages::MemoboardProperties), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_properties, &QAction::triggered, this, &MemoboardWindow::editProperties);
    m_deleteMemoboard = makeAction(
        QStringLiteral("deleteMemoboard"), tr("Delete Memoboard\nDelete Memoboard  Ctrl+D"),
        toolbarIcon(ToolbarImages::DeleteMemoboard), QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(m_deleteMemoboard, &QAction::triggered, this, &MemoboardWindow::deleteMemoboard);
    // Memoboard 1 always exists.
    m_deleteMemoboard->setEnabled(m_number != 1);
    m_exportMemoboard = makeAction(
        QStringLiteral("exportMemoboard"), tr("Export Memoboard\nExport Memoboard  Ctrl+E"),
        toolbarIcon(ToolbarImages::ExportMemoboard), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_exportMemoboard, &QAction::triggered, this, &MemoboardWindow::exportMemoboard);
    m_showTrash =
        makeAction(QStringLiteral("showTrash"), tr("Show Trash\nShow Trash  Ctrl+H"),
                   toolbarIcon(ToolbarImages::ShowTrash), QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(m_showTrash, &QAction::triggered, this, [this] { m_main.showTrash(); });
    // Has neither text nor icon and is not in the toolbar list: it exists for its shortcut, which
    // works because makeAction adds the action to the window.
    m_focusFind = makeAction(QStringLiteral("focusFind"), QString(), QIcon(),
                             QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(m_focusFind, &QAction::triggered, this, [this] { findBar()->focusEdit(); });
}

QString MemoboardWindow::emptyFindTextMessage() const
{
    return tr("Please specify the text to find");
}

QColor MemoboardWindow::background() const
{
    return Palette::color(Palette::isValid(m_color) ? m_color : 12);
}

// The base calls this after moving m_location and the note windows to the new number. m_number has
// to follow, because the registry, the store count and the export are all asked with it.
void MemoboardWindow::locationRenumbered(int n)
{
    m_number = n;
    m_deleteMemoboard->setEnabled(n != 1);
}

NoteWindow* MemoboardWindow::addNewNote()
{
    NoteWindow* w = appendNewNote();
    playEventSound(m_main.platform(), EVENT_CREATE_NOTE);
    w->focusEdit();
    return w;
}

void MemoboardWindow::editProperties()
{
    MemoboardDialog dlg(m_main.platform(), nullptr);
    dlg.m_origName = m_name;
    dlg.m_startColor = m_color;
    dlg.m_number = m_number;
    // The program can exit while the dialog's own event loop runs, so hasExited() is asked after
    // runModal returns and before the window is touched again.
    if (m_main.runModal(&dlg, this) != QDialog::Accepted || m_main.hasExited())
        return;
    // The new values are read back from the registry, not taken from the dialog, so the window
    // shows what was stored.
    namesChanged();
}

void MemoboardWindow::namesChanged()
{
    m_name = memoboardName(m_number, kNameBufferTitle);
    m_color = memoboardColor(m_number, 15);
    setWindowTitle(tr("%1 — Padlark").arg(m_name));
    centralWidget()->update();
}

void MemoboardWindow::deleteMemoboard()
{
    if (m_number == 1)
        return;
    // Yes deletes the memoboard and sends its notes to the trash: Enter must not.
    QString question = tr("Do you want to delete this memoboard ?");
    // An empty memoboard adds no second line to the question, one note has a sentence of its own,
    // and five give "Its 5 notes go to the trash."
    const int notes = m_main.store().count(m_number);
    if (notes == 1)
        question += QLatin1Char('\n') + tr("Its note goes to the trash.");
    else if (notes > 1)
        question += QLatin1Char('\n') + tr("Its %n notes go to the trash.", nullptr, notes);
    if (m_main.messageBox(question, Platform::Icon::Question,
                          Platform::Yes | Platform::No | Platform::DefaultNo,
                          this) != Platform::Yes ||
        m_main.hasExited())
        return;
    // The number is copied because the call below removes this window; no member may be used after
    // it.
    const int n = m_number;
    hide();
    // The hub removes the memoboard and this window; its notes go to the trash.
    m_main.onMemoboardDeleted(n);
}

void MemoboardWindow::exportMemoboard()
{
    saveNotes();
    m_main.exportNotes(m_number, tr("Padlark - Export Memoboard"));
}

void MemoboardWindow::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; the next show brings it back unchanged.
    hide();
    // Saving comes after hide(), so the window disappears without waiting for the write. Accepting
    // the event does not destroy the window, as the base switched WA_DeleteOnClose off.
    saveNotes();
    e->accept();
}
