/*
 * Runs the program's small main window and keeps the lists of desktop notes and memoboard windows,
 * along with the trash window. Menu entries, shortcuts and the note button arrive as numeric ids
 * at OnCommand, which picks the handler; tray clicks and mouse drags have handlers of their own.
 * Edits reported through NoteChanged start a delayed autosave. Two pieces of shared state steer
 * the flow: the modal depth, which disables the other windows while a dialog runs, and m_bExited,
 * set after the last save, from which point commands and saves return at once.
 */
#include "app/NotepadWnd.h"

#include "app/EventSounds.h"
#include "memoboards/MemoboardDlg.h"
#include "memoboards/MemoboardMenu.h"
#include "memoboards/MemoboardWnd.h"
#include "memoboards/TrashWnd.h"
#include "notes/ColorMenu.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWnd.h"
#include "platform/TrayIcon.h"
#include "res/Images.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

namespace {
const QString kCaption = QStringLiteral("Padlark Message");
const QString kTitle = QStringLiteral("Padlark 1.2");
const QRect kBar(0, 0, 36, 7);
// Lies inside kBar, so code that tests both rectangles has to test this one first.
const QRect kMenuButton(1, 1, 8, 5);
} // namespace

// Guards may nest, for example when a message box opens over a running dialog. The depth going 0
// to 1 disables the windows and 1 to 0 enables them again; the inner guards only count.
CNotepadWnd::ModalGuard::ModalGuard(CNotepadWnd& w) : m_w(w)
{
    if (m_w.m_nModalDepth++ == 0)
        m_w.EnableAllWindows(false);
}

CNotepadWnd::ModalGuard::~ModalGuard()
{
    if (--m_w.m_nModalDepth == 0)
        m_w.EnableAllWindows(true);
}

CNotepadWnd::CNotepadWnd(Platform& platform) : QWidget(nullptr), m_platform(platform)
{
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("NotepadWnd"));
    setWindowIcon(Images::trayIcon(ICON_NORMAL));
    // Frameless and without a taskbar entry, but not a tool window: some window managers hide
    // those while another program is active.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);

    // Where it was left, but never beyond the right or bottom edge of the work area.
    const QRect work = m_platform.workArea();
    int x = Keys::notepadPosX();
    int y = Keys::notepadPosY();
    const int right = work.x() + work.width();
    const int bottom = work.y() + work.height();
    // A stored x of 2000 with a right edge at 1920 becomes 1884. PlaceInWorkArea below then
    // handles the left and top edges and a window that sticks out only partly.
    if (x > right)
        x = right - 36;
    if (y > bottom)
        y = bottom - 43;
    m_bDisplay = Keys::notepadDisplay();
    // The cascade edges need values before the first note is placed, since CascadePosition reads
    // them without computing them.
    RefreshCascadeEdges();
    move(PlaceInWorkArea(QPoint(x, y)));

    PlayEventSound(m_platform, EVENT_STARTUP);
    buildMenu();

    m_bAlwaysOnTop = Keys::alwaysOnTop();
    if (m_bAlwaysOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_platform.prepareDesktopWindow(this);
    m_btnNote = new QToolButton(this);
    m_btnNote->setObjectName(QStringLiteral("59150"));
    m_btnNote->setGeometry(0, 7, 35, 35);
    m_btnNote->setIcon(QIcon(Images::notePicture()));
    m_btnNote->setIconSize(QSize(33, 33));
    m_btnNote->setAutoRaise(true);
    m_btnNote->setFocusPolicy(Qt::NoFocus);
    m_btnNote->setToolTip(tr("New note"));
    m_btnNote->setContextMenuPolicy(Qt::CustomContextMenu);
    // Goes through OnCommand rather than straight to NewDesktopNote, so the exit and modal checks
    // there apply to the button as well.
    connect(m_btnNote, &QToolButton::clicked, this, [this] { OnCommand(ID_PICTURE_BUTTON); });
    connect(m_btnNote, &QWidget::customContextMenuRequested, this, [this] { OpenMenuAtButton(); });

    // Ctrl+G here; notes pass their own Ctrl+G to the window that holds them.
    auto* gotoFirst = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    gotoFirst->setContext(Qt::WindowShortcut);
    connect(gotoFirst, &QShortcut::activated, this, [this] { OnCommand(ID_GOTO_FIRST_NOTE); });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, [this] { OnCommand(ID_HELP_F1); });
    // The main menu opens from every window of the program.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12), this);
    menuKey->setContext(Qt::ApplicationShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] { OnCommand(ID_MENU_BUTTON); });

    m_pTray = m_platform.createTrayIcon(this);
    m_pTray->setIcon(ICON_NORMAL);
    m_pTray->setToolTip(kTitle);
    connect(m_pTray, &TrayIcon::leftClicked, this, &CNotepadWnd::OnTrayLeft);
    connect(m_pTray, &TrayIcon::contextRequested, this, &CNotepadWnd::OnTrayRight);
    connect(m_pTray, &TrayIcon::availabilityChanged, this, [this] { ApplyDisplay(); });
    m_pTray->show();

    LoadDesktopNotes();

    m_alarms.BuildAlarmList();
    m_alarms.MarkPassedAlarms(m_platform.now());

    // Single shot, so NoteChanged can restart it on each edit and the save comes once the edits
    // pause for the whole delay.
    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(kAutosaveDelayMs);
    connect(&m_autosaveTimer, &QTimer::timeout, this, &CNotepadWnd::OnAutosave);
    // A repeating timer of 25 ms; OnBlinkTimer counts the ticks and stops it.
    m_blinkTimer.setInterval(25);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CNotepadWnd::OnBlinkTimer);
    connect(&m_platform, &Platform::sessionEnding, this, &CNotepadWnd::OnEndSession);
    // SaveForSession does not test m_bExited itself, so the test is made here. After the exit the
    // final state is already on disk.
    connect(&m_platform, &Platform::saveRequested, this, [this] {
        if (!m_bExited)
            SaveForSession();
    });
}

// After a normal exit both lists are already empty, because SaveAndClose hands their windows to
// deleteLater(). The loops matter when the object is destroyed without that sequence.
CNotepadWnd::~CNotepadWnd()
{
    qDeleteAll(m_notes);
    m_notes.clear();
    qDeleteAll(m_arrMemoboards);
    m_arrMemoboards.clear();
    delete m_pTrashWnd;
}

// Runs again whenever the tray appears or disappears, so a hidden window comes back when its tray
// icon is lost. The exit test keeps such a late signal from showing the window after it was
// closed.
void CNotepadWnd::ApplyDisplay()
{
    if (m_bExited)
        return;
    // Without a tray the window is the only way in: show it whatever the settings say.
    if (m_bDisplay || !m_pTray->isAvailable())
        show();
    else
        hide();
}

void CNotepadWnd::buildMenu()
{
    // The id is kept twice: the lambda captures it to run the command, and data() holds it so that
    // UpdateMenu and RebuildMemoboardsMenu can find the action again.
    auto add = [this](QMenu* menu, const QString& text, int id) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return a;
    };
    m_menu = new QMenu(tr("&Menu"), this);
    add(m_menu, tr("&Help..."), ID_HELP);
    m_menu->addSeparator();
    m_menuOptions = m_menu->addMenu(tr("&Options"));
    QAction* top = add(m_menuOptions, tr("Always on &Top"), ID_ALWAYS_ON_TOP);
    top->setCheckable(true);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("&Show Trash..."), ID_SHOW_TRASH);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("&Export Desktop Notes..."), ID_EXPORT_DESKTOP);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("E&xit"), ID_EXIT);

    m_menuMemoboards = m_menu->addMenu(tr("&Memoboards"));
    add(m_menuMemoboards, tr("&Create Memoboard..."), ID_MEMOBOARDS_CREATE);
    m_menuMemoboards->addSeparator();
    RebuildMemoboardsMenu();

    add(m_menu, tr("&New Note"), ID_NEW_NOTE);
    m_colorMenu = new CColorMenu(this);
    m_colorMenu->AppendColorItems();
    CColorMenu::AttachAsSubmenu(m_menu, ID_NEW_NOTE, m_colorMenu);
    // Colour indexes start at 0 but command ids at 1, so colour 4 is sent as command 5 and
    // OnCommand subtracts the 1 again.
    connect(m_colorMenu, &CColorMenu::colorChosen, this, [this](int i) { OnCommand(i + 1); });

    connect(m_menu, &QMenu::aboutToShow, this, &CNotepadWnd::UpdateMenu);
}

// Replaces just the actions whose id lies in the memoboard range. The separator has no data, which
// reads as 0, so it stays in place and the new entries are appended after it.
void CNotepadWnd::RebuildMemoboardsMenu()
{
    // actions() returns a copy of the list, so removing entries from the menu does not disturb
    // this loop.
    for (QAction* a : m_menuMemoboards->actions()) {
        const int id = a->data().toInt();
        if (id >= ID_MEMOBOARD_FIRST && id <= ID_MEMOBOARD_LAST) {
            m_menuMemoboards->removeAction(a);
            a->deleteLater();
        }
    }
    AppendMemoboardItems(m_menuMemoboards, [this](int id) { OnCommand(id); });
}

// Connected to aboutToShow, so the menu reads the current state each time it opens and code that
// changes notes or flags need not update it.
void CNotepadWnd::UpdateMenu()
{
    RebuildMemoboardsMenu();
    for (QAction* a : m_menuOptions->actions()) {
        switch (a->data().toInt()) {
        case ID_EXPORT_DESKTOP: a->setEnabled(!m_notes.isEmpty()); break;
        case ID_ALWAYS_ON_TOP:
            // Staying on top has no meaning for a window the settings keep hidden, so the entry is
            // greyed out then.
            a->setEnabled(m_bDisplay);
            a->setChecked(m_bAlwaysOnTop);
            break;
        default: break;
        }
    }
}

void CNotepadWnd::OpenMenu(const QPoint& globalPos)
{
    if (m_bExited)
        return;
    // exec() runs its own event loop and returns when the menu closes, so the state of the program
    // may have changed by then.
    m_menu->exec(globalPos);
}

// Shift+F12 reaches this from any window of the program, so the modal test has to be here. With
// the window at (100, 200) the menu opens at (102, 208), just under the bar.
void CNotepadWnd::OpenMenuAtButton()
{
    if (isModal())
        return;
    OpenMenu(pos() + QPoint(2, 8));
}

// Clamps the top left corner so that the whole window fits. The right and bottom tests come last
// and win if the area is smaller than the window. A point already placed comes back unchanged,
// which moveEvent relies on.
QPoint CNotepadWnd::PlaceInWorkArea(const QPoint& p) const
{
    const QRect work = m_platform.workArea();
    int x = p.x();
    int y = p.y();
    const int right = work.x() + work.width();
    const int bottom = work.y() + work.height();
    if (x < work.x())
        x = work.x();
    if (y < work.y())
        y = work.y();
    if (x + kWidth > right)
        x = right - kWidth;
    if (y + kHeight > bottom)
        y = bottom - kHeight;
    return QPoint(x, y);
}

// Leaves this window itself enabled; its mouse, menu and tray handlers test isModal() instead. A
// window made while a guard is held must set its own state, as OpenMemoboard and ShowTrash do.
void CNotepadWnd::EnableAllWindows(bool enable)
{
    for (CNoteWnd* n : m_notes)
        n->setEnabled(enable);
    for (CMemoboardWnd* w : m_arrMemoboards)
        w->setEnabled(enable);
    // The trash holds editable notes too: it is guarded like the memoboards.
    if (m_pTrashWnd)
        m_pTrashWnd->setEnabled(enable);
}

Platform::Button CNotepadWnd::MessageBox(const QString& text, Platform::Icon icon,
                                         Platform::Buttons buttons)
{
    ModalGuard guard(*this);
    return m_platform.messageBox(this, kCaption, text, icon, buttons);
}

// Returns the dialog's result code. Without an owner in over, the dialog is neither tied to a
// window nor positioned here.
int CNotepadWnd::RunModal(QDialog* dialog, QWidget* over)
{
    ModalGuard guard(*this);
    if (over) {
        // Keep the dialog above the window it belongs to without making it a child of it.
        dialog->winId();
        if (QWindow* owner = over->window()->windowHandle())
            dialog->windowHandle()->setTransientParent(owner);
        dialog->adjustSize();
        QRect r(QPoint(0, 0), dialog->size());
        r.moveCenter(over->window()->frameGeometry().center());
        const QRect work = m_platform.workArea();
        // Centred over its owner but kept in the work area: a dialog 400 wide that would start
        // near 1700, with work.right() at 1919, is moved to 1519. The qMax keeps the upper bound
        // from falling below the lower one when the dialog is larger than the area, and then the
        // left or top edge is the one kept in view.
        r.moveLeft(qBound(work.left(), r.left(), qMax(work.left(), work.right() - r.width())));
        r.moveTop(qBound(work.top(), r.top(), qMax(work.top(), work.bottom() - r.height())));
        dialog->move(r.topLeft());
    }
    return m_platform.runModal(dialog);
}

// An empty result means that no file was chosen, and the caller must then write nothing.
QString CNotepadWnd::ExportFileName(const QString& title)
{
    ModalGuard guard(*this);
    return m_platform.getSaveFileName(nullptr, title, QStringLiteral("Padlark Memoboard (*.zbm)"),
                                      QStringLiteral("zbm"));
}

// --- painting and dragging -------------------------------------------------------------

void CNotepadWnd::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(kBar, Qt::black);
    // The menu button in the bar.
    p.fillRect(kMenuButton, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(Qt::white);
    p.drawLine(kMenuButton.topLeft(), kMenuButton.topRight());
    p.drawLine(kMenuButton.topLeft(), kMenuButton.bottomLeft());
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawLine(kMenuButton.bottomLeft(), kMenuButton.bottomRight());
    p.drawLine(kMenuButton.topRight(), kMenuButton.bottomRight());
}

void CNotepadWnd::mousePressEvent(QMouseEvent* e)
{
    if (isModal())
        return;
    const QPoint pt = e->position().toPoint();
    // Tested before the bar, which covers the button too; the other way round a click on the
    // button would start a drag.
    if (e->button() == Qt::LeftButton && kMenuButton.contains(pt)) {
        OpenMenuAtButton();
        return;
    }
    if (e->button() == Qt::LeftButton && kBar.contains(pt)) {
        m_drag.start(this, e);
        return;
    }
    QWidget::mousePressEvent(e);
}

void CNotepadWnd::mouseMoveEvent(QMouseEvent* e)
{
    // The modal test is repeated on each move because a dialog may open while a drag is under way.
    if (const auto to = m_drag.target(e); to && !isModal())
        move(PlaceInWorkArea(*to));
}

void CNotepadWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

// Catches moves that did not come from dragging. The correcting move() raises a second event, but
// by then the position is already a placed one, so the recursion ends there.
void CNotepadWnd::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    const QPoint placed = PlaceInWorkArea(pos());
    if (placed != pos())
        move(placed);
}

void CNotepadWnd::contextMenuEvent(QContextMenuEvent* e)
{
    if (isModal())
        return;
    // The event can carry a position outside the window, and then the menu opens at the same spot
    // as from the menu button.
    const QPoint at =
        frameGeometry().contains(e->globalPos()) ? e->globalPos() : pos() + QPoint(2, 8);
    OpenMenu(at);
}

void CNotepadWnd::closeEvent(QCloseEvent* e)
{
    // Closing the window is the Exit command; the sequence hides the window itself.
    e->ignore();
    if (!m_bExited)
        ExitSequence();
}

// --- tray -------------------------------------------------------------------------------

void CNotepadWnd::OnTrayLeft()
{
    if (isModal() || m_bExited)
        return;
    // The work area may have changed since the last note, so the edges are read again before a new
    // one is placed.
    RefreshCascadeEdges();
    activateWindow();
    NewDesktopNote();
}

void CNotepadWnd::OnTrayRight(const QPoint& globalPos)
{
    if (isModal() || m_bExited)
        return;
    RefreshCascadeEdges();
    OpenMenu(globalPos - QPoint(1, 1));
}

// --- commands ---------------------------------------------------------------------------

void CNotepadWnd::OnCommand(int id)
{
    // The common gate for commands: a menu or shortcut signal still arriving after the exit finds
    // the notes gone and must do nothing.
    if (m_bExited)
        return;
    // Ids 1 to 16 make a note of a given colour. Id 5 sets m_nNewNoteColor to 4, NewDesktopNote
    // reads it, and the reset to -1 lets the next plain note take the default colour again.
    if (id >= 1 && id <= 16) {
        m_nNewNoteColor = id - 1;
        RefreshCascadeEdges();
        NewDesktopNote();
        m_nNewNoteColor = -1;
        return;
    }
    if (id >= ID_MEMOBOARD_FIRST && id <= ID_MEMOBOARD_LAST) {
        OpenMemoboard(id);
        return;
    }
    switch (id) {
    case ID_SHOW_TRASH: ShowTrash(); break;
    case ID_HELP:
    case ID_HELP_F1: m_platform.showHelp(QString()); break;
    case ID_MEMOBOARDS_CREATE: OnCreateMemoboard(); break;
    case ID_PICTURE_BUTTON:
        if (isModal())
            return;
        RefreshCascadeEdges();
        NewDesktopNote();
        break;
    case ID_MENU_BUTTON: OpenMenuAtButton(); break;
    case ID_GOTO_FIRST_NOTE: FocusFirstNote(); break;
    case ID_ALWAYS_ON_TOP: OnAlwaysOnTop(); break;
    case ID_EXPORT_DESKTOP: OnExportDesktopNotes(); break;
    case ID_EXIT: ExitSequence(); break;
    default: break;
    }
}

// Changes the window and the flag only; the choice reaches the settings when SaveForSession writes
// it.
void CNotepadWnd::OnAlwaysOnTop()
{
    m_bAlwaysOnTop = !m_bAlwaysOnTop;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_bAlwaysOnTop);
    if (QWindow* w = windowHandle()) {
        // Change the hint on the window as it stands: setWindowFlags() would unmap it and
        // the window manager would forget where it was and what else it was told.
        overrideWindowFlags(flags);
        w->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    // setWindowFlags() in the branch above hides the widget, so it has to be shown again.
    show();
}

void CNotepadWnd::OnCreateMemoboard()
{
    // The dialog lives on the stack of the first call and its event loop still delivers commands.
    // A second request therefore brings the running dialog forward, and the pointer is cleared as
    // soon as the dialog returns.
    if (m_pMemoboardDlg) {
        m_pMemoboardDlg->activateWindow();
        return;
    }
    CMemoboardDlg dlg(m_platform, nullptr);
    m_pMemoboardDlg = &dlg;
    const int result = RunModal(&dlg, nullptr);
    m_pMemoboardDlg = nullptr;
    // The session may have ended while the dialog was open, in which case no window may be opened
    // any more.
    if (result != CMemoboardDlg::IDC_OK || m_bExited)
        return;
    const int n = GetMemoboardCount();
    RebuildMemoboardsMenu();
    // The new board is taken to be the last one. With three boards the command is
    // ID_MEMOBOARD_FIRST + 2, which OpenMemoboard turns back into number 3.
    OpenMemoboard(ID_MEMOBOARD_FIRST - 1 + n);
}

// Reuses the window of a board that is already open, so that a board does not get two windows
// saving the same notes. Returns null for a number outside 1 to the memoboard count.
CMemoboardWnd* CNotepadWnd::OpenMemoboard(int nCommand)
{
    const int n = nCommand - (ID_MEMOBOARD_FIRST - 1);
    if (n < 1 || n > GetMemoboardCount())
        return nullptr;
    // Set after the range check, as every override cursor needs its matching restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CMemoboardWnd* wnd = nullptr;
    for (CMemoboardWnd* w : m_arrMemoboards)
        if (w->m_nNumber == n)
            wnd = w;
    if (!wnd) {
        wnd = new CMemoboardWnd(*this, n);
        wnd->setEnabled(!isModal());
        m_arrMemoboards.append(wnd);
    }
    wnd->showNormal();
    wnd->raise();
    wnd->activateWindow();
    // GotoNote leaves the wanted note here for the length of this call; -1 means just open the
    // board. The page holding the note is turned to first, then the note gets the focus and
    // blinks.
    if (m_nGotoNote != -1) {
        const int k = m_nGotoNote;
        if (k >= 1 && k <= wnd->noteCount()) {
            wnd->OnVScroll(CNoteBoardWnd::SB_THUMBPOSITION, CNoteBoardWnd::pageOf(k));
            CNoteWnd* note = wnd->NoteWindow(k);
            PlayEventSound(m_platform, EVENT_GOTO_NOTE);
            note->FocusEdit();
            Blink(note);
        }
    }
    QApplication::restoreOverrideCursor();
    return wnd;
}

// The window is made on first use and kept until OnTrashClosed clears the pointer; the next call
// then makes a new one.
CTrashWnd* CNotepadWnd::ShowTrash()
{
    if (!m_pTrashWnd) {
        m_pTrashWnd = new CTrashWnd(*this);
        m_pTrashWnd->setEnabled(!isModal());
    }
    m_pTrashWnd->showNormal();
    m_pTrashWnd->raise();
    m_pTrashWnd->activateWindow();
    return m_pTrashWnd;
}

// Must be called when the trash window goes away, otherwise ShowTrash and the destructor would use
// a pointer to a dead window.
void CNotepadWnd::OnTrashClosed()
{
    m_pTrashWnd = nullptr;
}

// Board numbers have no gaps, so the boards after the deleted one move down. With windows 1, 2 and
// 4 open, deleting 2 leaves 1 and 3. The deleted one leaves the list first, so two windows never
// share a number.
void CNotepadWnd::OnMemoboardDeleted(int n)
{
    for (int i = 0; i < m_arrMemoboards.size(); ++i) {
        if (m_arrMemoboards[i]->m_nNumber == n) {
            m_arrMemoboards.removeAt(i);
            break;
        }
    }
    for (CMemoboardWnd* w : m_arrMemoboards)
        if (w->m_nNumber > n)
            w->Renumber(w->m_nNumber - 1);
    AfterNoteMoved();
}

void CNotepadWnd::OnExportDesktopNotes()
{
    // The export copies the file on disk, so unsaved edits have to be written to it first.
    SaveAll();
    const QString path = ExportFileName(QStringLiteral("Padlark - Export Desktop Notes"));
    if (path.isEmpty() || m_bExited)
        return;
    NoteFile::copyFile(NoteFile::desktopPath(), path);
}

// --- desktop notes ----------------------------------------------------------------------

void CNotepadWnd::RefreshCascadeEdges()
{
    const QRect work = m_platform.workArea();
    m_nCascadeTop = work.y() + work.height() - 150;
    m_nCascadeRight = work.x() + work.width();
}

// Gives the place of the n-th note, counted from 1, in three columns 50 apart at one height. Notes
// 1, 2, 3 use columns 1, 2, 3, then 4 goes back to 1 and 6 gives 0, which stands for 3. With a
// right edge at 1920 the columns start at 1690, 1740 and 1790.
QPoint CNotepadWnd::CascadePosition(int n)
{
    int c = n < 4 ? n : n % 3;
    if (c == 0)
        c = 3;
    m_nCascadeColumn = c;
    return QPoint(m_nCascadeRight - 130 - (3 - c) * 50, m_nCascadeTop);
}

void CNotepadWnd::LoadDesktopNotes()
{
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteFile::desktopPath());
    for (const NoteRecord& r : recs)
        CreateNoteFromRecord(r);
}

CNoteWnd* CNotepadWnd::CreateNoteFromRecord(NoteRecord rec)
{
    const QSize screen = m_platform.screenSize();
    int x = rec.m_nPosX;
    int y = rec.m_nPosY;
    // A note saved beyond the present screen comes back inside its right or bottom edge.
    if (x > screen.width())
        x = screen.width() - 130;
    if (y > screen.height())
        y = screen.height() - 130;
    auto* note = new CNoteWnd(*this, this, x, y, rec, nullptr);
    m_notes.append(note);
    note->m_rec.m_bOnDesktop = 1;
    note->m_rec.m_nMemoboard = 0;
    // Set after the append, so the size is the note's own index counted from 1, the number
    // RemoveNote and GotoNote expect.
    note->m_nIndex = int(m_notes.size());
    note->setEnabled(!isModal());
    note->show();
    note->lower();
    return note;
}

// The cascade place is also written into the record, because WriteDesktopFile saves the record and
// does not ask the window where it is.
CNoteWnd* CNotepadWnd::NewDesktopNote()
{
    const QPoint at = CascadePosition(int(m_notes.size()) + 1);
    auto* note = new CNoteWnd(*this, this, at.x(), at.y(), nullptr);
    m_notes.append(note);
    note->m_rec.m_bOnDesktop = 1;
    note->m_rec.m_nMemoboard = 0;
    note->m_rec.m_nPosX = at.x();
    note->m_rec.m_nPosY = at.y();
    note->m_nIndex = int(m_notes.size());
    if (m_nNewNoteColor != -1) {
        note->m_rec.m_nNoteColor = m_nNewNoteColor;
        note->m_rec.m_nFontColor = Keys::defaultFontColor();
        note->ApplyFormat();
    }
    PlayEventSound(m_platform, EVENT_CREATE_NOTE);
    note->show();
    note->FocusEdit();
    return note;
}

// Takes the index counted from 1 and closes the gap: removing 2 of 4 turns notes 3 and 4 into 2
// and 3. Without the renumbering, later calls would reach the wrong note.
void CNotepadWnd::RemoveNote(int k)
{
    if (k < 1 || k > m_notes.size())
        return;
    CNoteWnd* note = m_notes.takeAt(k - 1);
    for (int i = k - 1; i < m_notes.size(); ++i)
        m_notes[i]->m_nIndex = i + 1;
    if (m_pBlinkWnd == note)
        m_pBlinkWnd = nullptr;
    note->hide();
    // Deletion waits for the event loop, so a note that asked for its own removal can still return
    // from its handler.
    note->deleteLater();
}

// Direction 1 goes to the previous note and 2 to the next, wrapping at the ends: among five notes,
// 1 goes back to 5 and 5 goes on to 1. Other directions do nothing.
void CNotepadWnd::FocusNeighbour(int k, int direction)
{
    const int n = int(m_notes.size());
    if (n == 0 || k < 1 || k > n)
        return;
    int target;
    if (direction == 1)
        target = k == 1 ? n : k - 1;
    else if (direction == 2)
        target = k == n ? 1 : k + 1;
    else
        return;
    m_notes[target - 1]->FocusEdit();
}

void CNotepadWnd::FocusFirstNote()
{
    if (!m_notes.isEmpty())
        m_notes.first()->FocusEdit();
}

// Takes the current text from the windows but the positions from the records. To save notes where
// they stand now, call TakeDesktopPositions first.
void CNotepadWnd::WriteDesktopFile()
{
    // After the exit the list is empty, and saving it would replace the file with one that holds
    // no notes.
    if (m_bExited)
        return;
    QVector<NoteRecord> recs;
    recs.reserve(m_notes.size());
    for (CNoteWnd* n : m_notes) {
        n->CopyTextToRecord();
        n->update();
        recs.append(n->m_rec);
    }
    NoteFile::save(NoteFile::desktopPath(), recs);
}

void CNotepadWnd::GotoNote(int location, int k)
{
    if (location == kDesktop) {
        if (k < 1 || k > m_notes.size())
            return;
        PlayEventSound(m_platform, EVENT_GOTO_NOTE);
        CNoteWnd* note = m_notes[k - 1];
        note->FocusEdit();
        Blink(note);
    } else if (location == kTrash) {
        CTrashWnd* trash = ShowTrash();
        if (k < 1 || k > trash->noteCount())
            return;
        trash->OnVScroll(CNoteBoardWnd::SB_THUMBPOSITION, CNoteBoardWnd::pageOf(k));
        Blink(trash->NoteWindow(k));
    } else {
        // OpenMemoboard takes just a command id, so the note number travels in this member and is
        // reset right after the call.
        m_nGotoNote = k;
        OpenMemoboard(ID_MEMOBOARD_FIRST - 1 + location);
        m_nGotoNote = -1;
    }
}

void CNotepadWnd::Blink(QWidget* note)
{
    // A blink taken over must not leave the earlier note hidden.
    if (m_pBlinkWnd && m_pBlinkWnd != note)
        m_pBlinkWnd->show();
    m_pBlinkWnd = note;
    m_blinkTimer.start();
}

// Acts only if this note is the one blinking. It leaves the note shown or hidden as the last tick
// left it.
void CNotepadWnd::CancelBlink(QWidget* note)
{
    if (!note || m_pBlinkWnd != note)
        return;
    m_blinkTimer.stop();
    m_pBlinkWnd = nullptr;
    m_nBlinkCount = 0;
}

// Even counts hide the note and odd ones show it, so counts 0 to 5 give three blinks and the
// seventh tick stops the timer. A pointer cleared by RemoveNote ends the blink on the next tick.
void CNotepadWnd::OnBlinkTimer()
{
    if (m_nBlinkCount == 6 || !m_pBlinkWnd) {
        m_blinkTimer.stop();
        if (m_pBlinkWnd)
            m_pBlinkWnd->show();
        m_pBlinkWnd = nullptr;
        m_nBlinkCount = 0;
        return;
    }
    m_pBlinkWnd->setVisible(m_nBlinkCount % 2 == 1);
    ++m_nBlinkCount;
}

// --- the hub ----------------------------------------------------------------------------

void CNotepadWnd::OnNoteSentToMemoboard(int n)
{
    for (CMemoboardWnd* w : m_arrMemoboards)
        if (w->m_nNumber == n)
            w->AddNoteFromFile();
}

void CNotepadWnd::OnTrashEmptiedByReminder()
{
    if (m_pTrashWnd)
        m_pTrashWnd->DropAllNotes();
}

void CNotepadWnd::OnNoteSentToTrash()
{
    if (m_pTrashWnd)
        m_pTrashWnd->OnNoteTrashed();
}

void CNotepadWnd::OnNoteSentToDesktop()
{
    if (m_bExited)
        return;
    NoteRecord rec;
    // The note arrives as the last record of the desktop file. Its old position belonged
    // elsewhere, so it gets the next cascade place before a window is made for it.
    if (!NoteFile::readLast(NoteFile::desktopPath(), &rec))
        return;
    const QPoint at = CascadePosition(int(m_notes.size()) + 1);
    rec.m_nPosX = at.x();
    rec.m_nPosY = at.y();
    CreateNoteFromRecord(rec);
}

void CNotepadWnd::NoteChanged()
{
    if (!m_bExited)
        m_autosaveTimer.start();
}

void CNotepadWnd::OnAutosave()
{
    if (m_bExited)
        return;
    if (isModal()) {
        m_autosaveTimer.start(); // not while a dialog may be changing what is saved
        return;
    }
    for (CMemoboardWnd* w : m_arrMemoboards)
        w->SaveNotes(false);
    if (m_pTrashWnd)
        m_pTrashWnd->SaveNotes(false);
    // A note the user moved keeps its new place even if the program never gets to exit.
    TakeDesktopPositions();
    WriteDesktopFile();
}

void CNotepadWnd::ShowCurrentPageAll()
{
    for (CMemoboardWnd* w : m_arrMemoboards)
        w->ShowCurrentPage();
}

// Does not take the positions of moved desktop notes; the autosave and SaveForSession do that.
void CNotepadWnd::SaveAll()
{
    if (m_bExited)
        return; // everything was saved for the last time
    for (CMemoboardWnd* w : m_arrMemoboards)
        w->SaveNotes();
    if (m_pTrashWnd)
        m_pTrashWnd->SaveNotes();
    WriteDesktopFile();
}

// The order matters: the notes are saved first, and the list is built again after the write-back
// so that it matches what that step left. Passed alarms are marked on this final list.
void CNotepadWnd::AlarmRefresh()
{
    if (m_bExited)
        return;
    SaveAll();
    m_alarms.BuildAlarmList();
    m_alarms.WriteBackAlarms();
    m_alarms.BuildAlarmList();
    m_alarms.MarkPassedAlarms(m_platform.now());
}

// The alarm signal is cleared only if the rebuilt list has no fired alarm left, so another note's
// alarm stays visible in the tray.
void CNotepadWnd::AfterNoteMoved()
{
    AlarmRefresh();
    if (!m_alarms.AnyAlarmFired())
        ClearAlarmSignal();
}

void CNotepadWnd::ClearAlarmSignal()
{
    m_pTray->setIcon(ICON_NORMAL);
    m_pTray->setToolTip(kTitle);
}

// --- leaving ----------------------------------------------------------------------------

bool CNotepadWnd::ExitSequence()
{
    if (m_bExited)
        return true;
    // 0 asks on every exit, 1 only when alarms are set, and other values exit without a question.
    const int warning = Keys::exitWarning();
    QString question;
    if (warning == 0)
        question = QStringLiteral("Do you want to exit Padlark ?");
    else if (warning == 1 && m_alarms.count() > 0)
        question =
            QStringLiteral("You have one or more alarms set.\nDo you still want to exit Padlark ?");
    if (!question.isEmpty() && MessageBox(question, Platform::Icon::Question,
                                          Platform::Yes | Platform::No) != Platform::Yes)
        return false;
    SaveAndClose();
    QCoreApplication::quit();
    return true;
}

// Asks nothing and does not call quit(), since the end of the session is already under way.
void CNotepadWnd::OnEndSession()
{
    if (m_bExited)
        return;
    SaveAndClose();
}

// Closes nothing and leaves m_bExited alone, so the program can carry on afterwards. SaveAndClose
// uses it for its last save too.
void CNotepadWnd::SaveForSession()
{
    Settings::writeString("Window Status", QStringLiteral("Always On Top"),
                          m_bAlwaysOnTop ? QStringLiteral("1") : QStringLiteral("0"));
    Settings::writeInt("Window Status", QStringLiteral("PosX"), pos().x());
    Settings::writeInt("Window Status", QStringLiteral("PosY"), pos().y());
    for (CMemoboardWnd* w : m_arrMemoboards)
        w->SaveNotes();
    // Text typed into a trashed note is kept too.
    if (m_pTrashWnd)
        m_pTrashWnd->SaveNotes();
    // Desktop notes are saved where they stand now: dragging moved the windows only.
    TakeDesktopPositions();
    WriteDesktopFile();
}

void CNotepadWnd::TakeDesktopPositions()
{
    for (CNoteWnd* n : m_notes) {
        n->m_rec.m_nPosX = n->pos().x();
        n->m_rec.m_nPosY = n->pos().y();
    }
}

// The timers stop first so that no tick touches the windows while they are being closed.
void CNotepadWnd::SaveAndClose()
{
    m_blinkTimer.stop();
    m_autosaveTimer.stop();
    if (m_pBlinkWnd)
        m_pBlinkWnd->show();
    m_pTray->hide();
    hide();
    m_alarms.clear();
    SaveForSession();
    // Set after the save, because WriteDesktopFile returns at once when it is true, and before the
    // lists are emptied, so that no later save can write an empty desktop.
    m_bExited = true;
    // The windows go once control is back in the event loop: a dialog of one of them may
    // still be returning to its handler.
    for (CMemoboardWnd* w : m_arrMemoboards) {
        w->hide();
        w->deleteLater();
    }
    m_arrMemoboards.clear();
    for (CNoteWnd* n : m_notes) {
        n->hide();
        n->deleteLater();
    }
    m_notes.clear();
}
