/*
 * Shows one memoboard's notes in a window driven by command numbers. The constructor reads name
 * and colour from the registry, binds shortcuts to the numbers and then loads the notes; OnCommand
 * carries out the memoboard's own commands and passes the rest to the base class. The member
 * m_nNumber ties the window to its registry entry and its notes in the store, so it must follow
 * each renumbering. Saving, exporting and deleting go through the base class or the hub.
 */
#include "memoboards/MemoboardWnd.h"

#include "controls/EventSounds.h"
#include "memoboards/MemoboardDlg.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWnd.h"
#include "notes/Palette.h"
#include "res/Images.h"
#include "settings/Settings.h"

#include <QCloseEvent>

CMemoboardWnd::CMemoboardWnd(NoteHost& main, int n) : CNoteBoardWnd(main, n), m_nNumber(n)
{
    // Read before setUpWindow, which is given the name, and before LoadNotes, so that
    // loadingTitle() and background() have their values by then.
    m_strName = GetMemoboardName(n, kNameBufferTitle);
    m_nColor = GetMemoboardColor(n, 12);
    setWindowIcon(Images::trayIcon(116));
    setUpWindow(m_strName, {ID_NEW_NOTE, 0, ID_CREATE_SHOW_MEMOBOARD, ID_PROPERTIES, ID_DELETE,
                            ID_EXPORT, 0, ID_SHOW_TRASH, 0, ID_HELP});
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), ID_NEW_NOTE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), ID_PROPERTIES);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), ID_DELETE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), ID_EXPORT);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), ID_SHOW_TRASH);
    // OnCommand has no case for ID_FIND, so this shortcut ends in the base class.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), ID_FIND);
    // Memoboard 1 always exists.
    action(ID_DELETE)->setEnabled(n != 1);
    LoadNotes();
}

// Also answers for create/show and help, which OnCommand leaves to the base class. An unknown
// number gives an empty text.
QString CMemoboardWnd::commandPrompt(int id) const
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

QString CMemoboardWnd::emptyFindTextMessage() const
{
    return QStringLiteral("Please specify the text to find");
}

QColor CMemoboardWnd::background() const
{
    // The palette is indexed only with a number it knows; any other is painted as colour 12.
    return Palette::color(Palette::isValid(m_nColor) ? m_nColor : 12);
}

void CMemoboardWnd::locationRenumbered(int n)
{
    m_nNumber = n;
    action(ID_DELETE)->setEnabled(n != 1);
}

CNoteWnd* CMemoboardWnd::AddNewNote()
{
    CNoteWnd* w = AppendNewNote();
    PlayEventSound(m_main.platform(), EVENT_CREATE_NOTE);
    w->FocusEdit();
    return w;
}

void CMemoboardWnd::OnCommand(int id)
{
    switch (id) {
    case ID_NEW_NOTE: AddNewNote(); break;
    case ID_PROPERTIES: OnProperties(); break;
    case ID_DELETE:
        // OnDelete does not look at the number itself, so this test is what keeps memoboard 1 when
        // the command comes from somewhere other than the disabled action.
        if (m_nNumber != 1)
            OnDelete();
        break;
    case ID_EXPORT: OnExport(); break;
    case ID_SHOW_TRASH: m_main.ShowTrash(); break;
    default: CNoteBoardWnd::OnCommand(id); break;
    }
}

void CMemoboardWnd::OnProperties()
{
    CMemoboardDlg dlg(m_main.platform(), nullptr);
    dlg.m_strOrigName = m_strName;
    dlg.m_nStartColor = m_nColor;
    dlg.m_nNumber = m_nNumber;
    // Cancelling leaves everything as it was. After an exit during the dialog the window must not
    // be updated either.
    if (m_main.RunModal(&dlg, this) != CMemoboardDlg::IDC_OK || m_main.hasExited())
        return;
    // Reads back what the registry now holds instead of trusting the dialog's fields.
    m_strName = GetMemoboardName(m_nNumber, kNameBufferTitle);
    m_nColor = GetMemoboardColor(m_nNumber, 15);
    setWindowTitle(m_strName);
    centralWidget()->update();
}

void CMemoboardWnd::OnDelete()
{
    // Yes deletes the memoboard and sends its notes to the trash: Enter must not.
    QString question = tr("Do you want to delete this memoboard ?");
    // The count picks the wording: 0 adds nothing, 1 a fixed sentence, 4 gives "Its 4 notes go to
    // the trash."
    const int notes = m_main.store().count(m_nNumber);
    if (notes == 1)
        question += QLatin1Char('\n') + tr("Its note goes to the trash.");
    else if (notes > 1)
        question += QLatin1Char('\n') + tr("Its %n notes go to the trash.", nullptr, notes);
    if (m_main.MessageBox(question, Platform::Icon::Question,
                          Platform::Yes | Platform::No | Platform::DefaultNo,
                          this) != Platform::Yes ||
        m_main.hasExited())
        return;
    // Kept in a local because the hub removes this window during the call, after which no member
    // may be read.
    const int n = m_nNumber;
    hide();
    // The hub removes the memoboard and this window; its notes go to the trash.
    m_main.OnMemoboardDeleted(n);
}

void CMemoboardWnd::OnExport()
{
    SaveNotes();
    m_main.ExportNotes(m_nNumber, QStringLiteral("Padlark - Export Memoboard"));
}

void CMemoboardWnd::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window; the next show brings it back unchanged.
    hide();
    // The window is already hidden here, so a slow write does not keep it on the screen.
    SaveNotes();
    e->accept();
}
