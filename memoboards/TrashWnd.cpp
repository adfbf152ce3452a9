/*
 * Runs the window over the trash file: it loads the notes, adds newly trashed ones and empties the
 * lot on request. The toolbar and Ctrl+T share one command id, which OnCommand turns into
 * EmptyTrash. Window and file hold the notes separately, so EmptyTrash clears both, and
 * OnNoteTrashed checks the file before adding to the window.
 */
#include "memoboards/TrashWnd.h"

#include "app/EventSounds.h"
#include "app/NotepadWnd.h"
#include "memoboards/FindBar.h"
#include "notes/NoteFile.h"
#include "notes/NoteWnd.h"
#include "settings/Keys.h"

#include <QCloseEvent>

CTrashWnd::CTrashWnd(CNotepadWnd& main) : CNoteBoardWnd(main, QStringLiteral("trash.mbd"))
{
    findBarRightMargin = 165;
    setUpWindow(QStringLiteral("Padlark Trash"),
                {ID_EMPTY_TRASH, 0, ID_CREATE_SHOW_MEMOBOARD, 0, ID_HELP});
    findBar()->m_bInTrash = 1;
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), ID_EMPTY_TRASH);
    LoadNotes();
}

QString CTrashWnd::commandPrompt(int id) const
{
    switch (id) {
    case ID_EMPTY_TRASH: return QStringLiteral("Empty Trash\nEmpty Trash Ctrl+T");
    case ID_CREATE_SHOW_MEMOBOARD:
        return QStringLiteral("Create/Show Memoboard\nCreate/Show Memoboard  Ctrl+R");
    case ID_HELP: return QStringLiteral("Padlark Help\nHelp   F1");
    default: return QString();
    }
}

QString CTrashWnd::emptyFindTextMessage() const
{
    return QStringLiteral("Please enter the text to find");
}

void CTrashWnd::prepareRecord(NoteRecord& rec, bool) const
{
    rec.m_nMemoboard = 0;
    rec.m_bOnDesktop = 0;
}

void CTrashWnd::prepareWindow(CNoteWnd* w) const
{
    w->m_bCanTrash = false;
    w->m_bCanSetAlarm = false;
}

// Expects the new note to be in the file already: a count of 1 then means it is alone there, so
// older notes still shown are dropped before it is added.
CNoteWnd* CTrashWnd::OnNoteTrashed()
{
    // The reminder emptied the file meanwhile: what the window shows is gone from it too.
    if (NoteFile::count(NoteFile::trashPath()) == 1)
        DropAllNotes();
    return AddNoteFromFile();
}

void CTrashWnd::EmptyTrash()
{
    // An empty trash ends here, with no question, sound or file write.
    if (noteCount() == 0)
        return;
    if (Keys::askBeforeEmptyTrash() &&
        m_main.MessageBox(QStringLiteral("Do you want to empty trash ?"), Platform::Icon::Question,
                          Platform::Yes | Platform::No) != Platform::Yes)
        return;
    // The program may have exited while the question was open; nothing is touched then.
    if (m_main.hasExited())
        return;
    PlayEventSound(m_main.platform(), EVENT_EMPTY_TRASH);
    DropAllNotes();
    NoteFile::save(NoteFile::trashPath(), {});
    Settings::writeInt("Trash", QStringLiteral("Times"),
                       Keys::trashStep(Keys::trashAfterForCommands()));
}

void CTrashWnd::OnCommand(int id)
{
    if (id == ID_EMPTY_TRASH)
        EmptyTrash();
    else
        CNoteBoardWnd::OnCommand(id);
}

void CTrashWnd::closeEvent(QCloseEvent* e)
{
    // Closing the trash saves it and ends the window; the next Show Trash reads the file again.
    SaveNotes();
    e->accept();
    hide();
    m_main.OnTrashClosed();
    // Deletion waits for the event loop, as Qt is still delivering this close event to the window.
    deleteLater();
}
