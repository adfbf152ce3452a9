/*
 * Shows the notes of one store location as a row of note windows, one page at a time, with a
 * scroll bar whose value is the page number. The store owns the records and their order; its
 * signals, connected in LoadNotes, keep m_notes in step, where slot k - 1 holds the window of note
 * k, or null until that window is first needed. Scroll bar, keys and search mostly turn pages
 * through OnVScroll, which hides the old page before showing the new one. After construction,
 * setUpWindow fills the toolbar, and LoadNotes must run before any note can appear.
 */
#include "memoboards/BoardWnd.h"

#include "memoboards/FindBar.h"
#include "memoboards/LoadingDlg.h"
#include "notes/NewNote.h"
#include "notes/NoteEdit.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWnd.h"
#include "platform/WindowFit.h"
#include "res/ToolbarImages.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The client area under the toolbar, painted in the board's colour.
class BoardArea : public QWidget {
public:
    BoardArea(std::function<QColor()> color, QWidget* parent)
        : QWidget(parent), m_color(std::move(color))
    {
        // paintEvent fills the whole rectangle, so Qt need not clear it first. A paint that left
        // pixels untouched would show leftovers there.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_color());
    }

private:
    // Asked again at each paint, so a changed board colour needs only an update() and no copy kept
    // here.
    std::function<QColor()> m_color;
};

} // namespace

CNoteBoardWnd::CNoteBoardWnd(NoteHost& main, int location)
    : QMainWindow(nullptr), m_main(main), m_nLocation(location)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Closing only hides the window; the object and its note windows stay until the owner deletes
    // them.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBoard = new BoardArea([this] { return background(); }, central);
    m_pScroll = new QScrollBar(Qt::Vertical, central);
    m_pScroll->setObjectName(QStringLiteral("scrollbar"));
    m_pScroll->setAccessibleName(tr("Pages"));
    // Without tracking the value stays put while the thumb is dragged, so the page turns once, on
    // release.
    m_pScroll->setTracking(false);
    m_pScroll->setPageStep(1);
    // The bar never takes the focus, so the arrow, Page, Home and End keys keep reaching
    // keyPressEvent.
    m_pScroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pBoard, 1);
    layout->addWidget(m_pScroll);
    setCentralWidget(central);
    connect(m_pScroll, &QScrollBar::actionTriggered, this, &CNoteBoardWnd::onScrollAction);
    // onScrollAction ignores the moves of a held thumb, so this is where a drag ends up turning
    // the page.
    connect(m_pScroll, &QScrollBar::sliderReleased, this,
            [this] { OnVScroll(SB_THUMBPOSITION, m_pScroll->sliderPosition()); });

    m_pToolBar = new QToolBar(this);
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);

    m_pCount = new QLabel(this);
    m_pCount->setObjectName(QStringLiteral("59140"));
    m_pCount->setAccessibleName(tr("Number of notes"));
    m_pCount->setMinimumWidth(
        m_pCount->fontMetrics().horizontalAdvance(QStringLiteral("       Notes")));
    statusBar()->addPermanentWidget(m_pCount);
    statusBar()->setSizeGripEnabled(false);

    m_pFindBar = new CFindBar(this, nullptr);
    setFocusPolicy(Qt::StrongFocus);
}

CNoteBoardWnd::~CNoteBoardWnd()
{
    // Runs before QMainWindow deletes its child widgets. A deleted widget leaves its parent's
    // child list, so none is deleted twice, and windows given to deleteLater have already left
    // m_notes. Null slots are harmless to delete.
    qDeleteAll(m_notes);
}

void CNoteBoardWnd::setUpWindow(const QString& title, const QList<int>& toolbarCommands)
{
    setWindowTitle(title);
    for (int id : toolbarCommands) {
        // An id of 0 in the list stands for a separator.
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        const QString prompt = commandPrompt(id);
        // A prompt is "status text\ntool tip". For "Looks for a note\nFind" the cut is 16: the
        // status tip is the part before it and the tool tip is "Find". Without a line break the
        // cut is -1, and mid(0) and left(-1) both give the whole prompt.
        const int cut = int(prompt.indexOf(QLatin1Char('\n')));
        QAction* a = m_pToolBar->addAction(toolbarIcon(id), prompt.mid(cut + 1).trimmed());
        // action() finds the button again by this number.
        a->setData(id);
        a->setToolTip(prompt.mid(cut + 1).trimmed());
        a->setStatusTip(prompt.left(cut));
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    // The find bar stands at the right end of the toolbar row.
    auto* spacer = new QWidget(m_pToolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pToolBar->addWidget(spacer);
    m_pToolBar->addWidget(m_pFindBar);
    auto* margin = new QWidget(m_pToolBar);
    m_pToolBar->addWidget(margin);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), ID_FIRST_NOTE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), ID_CREATE_SHOW_MEMOBOARD);
    addShortcut(QKeySequence(Qt::Key_F1), ID_HELP);
    setFixedSize(502, 272);
    // The gap right of the find bar gives way where the fonts make the row too wide: every
    // button stays on the toolbar.
    margin->setFixedWidth(0);
    // Measured while the margin is 0 wide, so the hint covers everything else in the row. A row of
    // 495 in the 502 wide window leaves at most 7 for the margin; a row of 510 gives -8, which
    // qBound raises to 0.
    const int room = width() - m_pToolBar->sizeHint().width();
    margin->setFixedWidth(qBound(0, room, findBarRightMargin));
}

void CNoteBoardWnd::addShortcut(const QKeySequence& key, int id)
{
    auto* sc = new QShortcut(key, this);
    // Works wherever the focus is inside this window, in a note's text too.
    sc->setContext(Qt::WindowShortcut);
    connect(sc, &QShortcut::activated, this, [this, id] { OnCommand(id); });
}

// Separators and the added widgets carry no data and read as 0, so ask only for a real, nonzero
// command id.
QAction* CNoteBoardWnd::action(int id) const
{
    for (QAction* a : m_pToolBar->actions())
        if (a->data().toInt() == id)
            return a;
    return nullptr;
}

int CNoteBoardWnd::boardY() const
{
    // kNoteTop counts from above the toolbar, while the board area starts below it, so the
    // toolbar's height is taken off. With a tall toolbar the notes still keep 4 pixels from the
    // edge. The size hint is used because it is known before the window is laid out.
    return qMax(4, kNoteTop - m_pToolBar->sizeHint().height());
}

QString CNoteBoardWnd::countText() const
{
    return QStringLiteral("%1 Notes ").arg(noteCount());
}

void CNoteBoardWnd::updateCount()
{
    m_pCount->setText(countText());
}

// --- loading and saving -----------------------------------------------------------------

void CNoteBoardWnd::LoadNotes()
{
    // Call this once for a board: a second call would connect every signal again, and each added
    // note would then get two slots.
    NoteStore& store = m_main.store();
    connect(&store, &NoteStore::noteAdded, this, &CNoteBoardWnd::onNoteAdded);
    connect(&store, &NoteStore::noteRemoved, this, &CNoteBoardWnd::onNoteRemoved);
    connect(&store, &NoteStore::noteChanged, this, &CNoteBoardWnd::onNoteChanged);
    connect(&store, &NoteStore::locationReset, this, &CNoteBoardWnd::onLocationReset);
    connect(&store, &NoteStore::locationRenumbered, this, &CNoteBoardWnd::onLocationRenumbered);
    if (!store.isOpen(m_nLocation)) {
        const int count = store.count(m_nLocation);
        std::unique_ptr<CLoadingDlg> loading;
        if (count > 0) {
            loading = std::make_unique<CLoadingDlg>(this);
            loading->m_strTitle = loadingTitle();
            loading->m_nTotal = count;
            // This step stands for the first note, which is why the callback below steps only for
            // i > 0: three notes make 1 + 2 = 3 steps.
            loading->Step();
            loading->show();
        }
        const NoteStore::Result r = store.open(m_nLocation, [&](int i, int) {
            if (loading && i > 0)
                loading->Step();
        });
        if (!r)
            m_main.MessageBox(QStringLiteral("The notes in %1 could not be read: %2.\nThey are "
                                             "shown as far as they could be read and are not "
                                             "saved over.")
                                  .arg(r.path, r.error),
                              Platform::Icon::Warning, Platform::Ok, this);
    }
    // The count is taken again after the open, since a failed read may give fewer notes than
    // announced. The slots start empty, and showPage makes the windows page by page.
    m_notes = QList<CNoteWnd*>(store.count(m_nLocation), nullptr);
    m_nScrollPos = 0;
    m_nFirstVisible = m_notes.isEmpty() ? 0 : 1;
    updateCount();
    syncScroll();
    if (!m_notes.isEmpty())
        showPage(0);
}

void CNoteBoardWnd::SaveNotes(bool restartSearch)
{
    // The windows hand every change to the store as it happens: only the store saves.
    m_main.store().save(m_nLocation);
    // Only the position goes back to the first note; m_bFoundInPass keeps its value, unlike in
    // resetFindPosition.
    if (restartSearch)
        m_nFindPos = 1;
}

// --- the page model ---------------------------------------------------------------------

const NoteRecord& CNoteBoardWnd::record(int k) const
{
    return m_main.store().record(m_nLocation, k);
}

CNoteWnd* CNoteBoardWnd::existingWindow(int k) const
{
    // Null means either that k is out of range or that the note has no window yet. Use NoteWindow
    // to have it made.
    return (k >= 1 && k <= m_notes.size()) ? m_notes.at(k - 1) : nullptr;
}

// Does nothing here. NoteWindow calls it once for each window, right after making it.
void CNoteBoardWnd::prepareWindow(CNoteWnd*) const {}

CNoteWnd* CNoteBoardWnd::NoteWindow(int k)
{
    if (k < 1 || k > m_notes.size())
        return nullptr;
    // A reference into the list, so that the new window lands in its slot. m_notes must not grow
    // or shrink while the window is being made.
    CNoteWnd*& w = m_notes[k - 1];
    if (!w) {
        w = new CNoteWnd(m_main, this, m_nLocation, k, columnX(k), boardY(), m_pBoard);
        // No setEnabled here: a child note follows its window, which the guard disables.
        prepareWindow(w);
    }
    return w;
}

void CNoteBoardWnd::placeSlot(int k)
{
    if (CNoteWnd* w = m_notes[k - 1]) {
        // The window finds its note by this number, so it has to follow every shift of the slots;
        // the column changes with it. A slot without a window needs nothing, as NoteWindow passes
        // the current number and column when it makes one.
        w->m_nIndex = k;
        w->move(columnX(k), boardY());
        w->update();
    }
}

void CNoteBoardWnd::hidePage(int p)
{
    // Notes count from 1 and pages from 0, so page p starts at note p * NOTES_PER_PAGE + 1; the
    // last page may be short. existingWindow is used so that hiding never makes a window.
    for (int k = p * NOTES_PER_PAGE + 1; k <= qMin(noteCount(), (p + 1) * NOTES_PER_PAGE); ++k) {
        if (CNoteWnd* w = existingWindow(k)) {
            m_main.CancelBlink(w);
            w->hide();
        }
    }
}

void CNoteBoardWnd::showPage(int p)
{
    // Does not hide the page shown before: a caller that changes the page calls hidePage first, or
    // both sets of windows would overlap. p is not checked here either.
    m_nScrollPos = p;
    m_nFirstVisible = noteCount() ? p * NOTES_PER_PAGE + 1 : 0;
    for (int k = p * NOTES_PER_PAGE + 1; k <= qMin(noteCount(), (p + 1) * NOTES_PER_PAGE); ++k) {
        CNoteWnd* w = NoteWindow(k);
        w->show();
        w->update();
    }
    syncScroll();
}

void CNoteBoardWnd::syncScroll()
{
    // The flag makes onScrollAction ignore anything the bar reports while it is being set from
    // here.
    m_bSyncing = true;
    // The range is at least 0 to 1, even for a single page, so the thumb can be moved there.
    // OnVScroll then refuses the move and puts it back.
    m_pScroll->setRange(0, qMax(pageCount() - 1, 1));
    m_pScroll->setValue(m_nScrollPos);
    m_pScroll->setSliderPosition(m_nScrollPos);
    m_bSyncing = false;
}

void CNoteBoardWnd::ShowCurrentPage()
{
    if (m_notes.isEmpty())
        return;
    showPage(m_nScrollPos);
}

void CNoteBoardWnd::OnVScroll(ScrollCode code, int pos)
{
    const int n = noteCount();
    const int last = qMax(pageCount() - 1, 0);
    const int p = m_nScrollPos;
    int target = p;
    // Fewer than four notes fit on one page, so there is nowhere to scroll to.
    if (n >= 4) {
        switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP: target = p > 0 ? p - 1 : p; break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN: target = p < last ? p + 1 : p; break;
        // A position outside the pages keeps the current one rather than being clamped to the
        // nearest.
        case SB_THUMBPOSITION: target = (pos >= 0 && pos <= last) ? pos : p; break;
        case SB_TOP: target = 0; break;
        case SB_BOTTOM: target = last; break;
        }
    }
    if (target != p) {
        hidePage(p);
        showPage(target);
    } else {
        // The page stays, but the thumb may have moved: bring it back to the page shown.
        syncScroll();
    }
}

void CNoteBoardWnd::onScrollAction(int action)
{
    if (m_bSyncing)
        return;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: OnVScroll(SB_LINEUP); break;
    case QAbstractSlider::SliderSingleStepAdd: OnVScroll(SB_LINEDOWN); break;
    case QAbstractSlider::SliderPageStepSub: OnVScroll(SB_PAGEUP); break;
    case QAbstractSlider::SliderPageStepAdd: OnVScroll(SB_PAGEDOWN); break;
    case QAbstractSlider::SliderToMinimum: OnVScroll(SB_TOP); break;
    case QAbstractSlider::SliderToMaximum: OnVScroll(SB_BOTTOM); break;
    case QAbstractSlider::SliderMove:
        if (m_pScroll->isSliderDown())
            return; // dragging the thumb: the page changes when it is let go
        OnVScroll(SB_THUMBPOSITION, m_pScroll->sliderPosition()); // the mouse wheel
        break;
    default: return;
    }
    // The slider applies its own step after this signal: make it land on the page shown.
    m_pScroll->setSliderPosition(m_nScrollPos);
}

CNoteWnd* CNoteBoardWnd::AppendNewNote()
{
    const int k = m_main.store().addNew(m_nLocation, NewNoteRecord(columnX(1), kNoteTop));
    // Relies on onNoteAdded having run during addNew, which puts in the slot that NoteWindow looks
    // up. A result of 0 means no note was added.
    return k ? NoteWindow(k) : nullptr;
}

void CNoteBoardWnd::onNoteAdded(int location, int k)
{
    if (location != m_nLocation)
        return;
    m_notes.insert(k - 1, nullptr);
    // Slot k is still empty, so only the notes behind it need their new number and column.
    for (int j = k + 1; j <= noteCount(); ++j)
        placeSlot(j);
    updateCount();
    hidePage(m_nScrollPos);
    // Goes to the page of the last note, whichever slot the new one took.
    showPage(pageOf(noteCount()));
}

void CNoteBoardWnd::onNoteRemoved(int location, int k)
{
    if (location != m_nLocation || k < 1 || k > noteCount())
        return;
    // Has to come before the slot is taken out, while the numbers still match the windows on
    // screen. With notes 4 to 6 shown and note 2 removed, old note 4 would sit in slot 3 and be
    // missed.
    hidePage(m_nScrollPos);
    if (CNoteWnd* gone = m_notes.takeAt(k - 1)) {
        m_main.CancelBlink(gone);
        gone->hide();
        // Deleted later, so that a handler of this window that is still running can finish first.
        gone->deleteLater();
    }
    for (int j = k; j <= noteCount(); ++j)
        placeSlot(j);
    updateCount();
    if (m_notes.isEmpty()) {
        m_nScrollPos = 0;
        m_nFirstVisible = 0;
        return; // the scroll bar stays as it was
    }
    // Stays on the page where the note was, or on the last one if that page is gone: removing note
    // 7 of 7 leaves two pages, so page 2 becomes page 1.
    int page = pageOf(k);
    if (page > pageCount() - 1)
        page = pageCount() - 1;
    if (noteCount() <= NOTES_PER_PAGE)
        page = 0;
    showPage(page);
}

void CNoteBoardWnd::onNoteChanged(int location, int k)
{
    if (location != m_nLocation)
        return;
    if (CNoteWnd* w = existingWindow(k)) {
        w->ApplyFormat();
        w->update();
    }
}

void CNoteBoardWnd::onLocationReset(int location)
{
    if (location == m_nLocation)
        dropAllWindows();
}

void CNoteBoardWnd::onLocationRenumbered(int from, int to)
{
    if (from != m_nLocation)
        return;
    // The notes and their windows stay as they are; only the number under which the store knows
    // them changes. locationRenumbered is called last, when board and windows already carry it.
    m_nLocation = to;
    for (CNoteWnd* w : std::as_const(m_notes))
        if (w)
            w->m_nLocation = to;
    locationRenumbered(to);
}

void CNoteBoardWnd::dropAllWindows()
{
    hidePage(m_nScrollPos);
    for (CNoteWnd* w : std::as_const(m_notes)) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    m_notes.clear();
    m_nScrollPos = 0;
    m_nFirstVisible = 0;
    updateCount();
    syncScroll();
}

void CNoteBoardWnd::FocusNeighbour(int k, int direction)
{
    const int n = noteCount();
    if (k < 1 || k > n)
        return;
    // Direction 1 goes to the note before and 2 to the one after; any other value does nothing.
    // Note 1 keeps the focus when going back, and the last note when going on.
    if (direction == 1) {
        if (k == 1) {
            NoteWindow(1)->FocusEdit();
            return;
        }
        if (k == m_nFirstVisible && m_nFirstVisible != 1)
            OnVScroll(SB_THUMBPOSITION, m_nScrollPos - 1);
        NoteWindow(k - 1)->FocusEdit();
    } else if (direction == 2) {
        if (k == n)
            return;
        // The third and last place on the page: from note 3 the page turns first, then note 4
        // takes the focus while it is on screen. The + 2 here and the 4 in OnVScroll both assume
        // three notes a page.
        if (k == m_nFirstVisible + 2)
            OnVScroll(SB_THUMBPOSITION, m_nScrollPos + 1);
        NoteWindow(k + 1)->FocusEdit();
    }
}

void CNoteBoardWnd::GotoFirstNote()
{
    if (m_notes.isEmpty())
        return;
    if (m_nScrollPos != 0) {
        hidePage(m_nScrollPos);
        showPage(0);
    }
    NoteWindow(1)->FocusEdit();
}

// --- search -----------------------------------------------------------------------------

void CNoteBoardWnd::resetFindPosition()
{
    m_nFindPos = 1;
    m_bFoundInPass = false;
}

bool CNoteBoardWnd::noteMatches(int k) const
{
    // The same comparison the note makes on its text, without making its window.
    return CNoteWnd::FindInText(record(k).text(), m_strFindText) >= 0;
}

// Finds the next match from m_nFindPos on and leaves the position just behind it. With five notes
// and a match in note 2 alone, the first call stops at 2; the second tries 3 to 5, starts over at
// 1 and stops at 2 again.
void CNoteBoardWnd::searchStep()
{
    const int n = noteCount();
    if (n == 0)
        return;
    bool wrapped = false;
    for (;;) {
        if (m_nFindPos > n) {
            // The search starts over only if this pass found something, and at most once a call.
            // Without the second test, a text that no longer matches anything would loop forever.
            if (!m_bFoundInPass || wrapped) {
                m_bFoundInPass = false;
                m_main.MessageBox(QStringLiteral("The specified text was not found"),
                                  Platform::Icon::Information, Platform::Ok, this);
                setFocus();
                return;
            }
            m_nFindPos = 1;
            wrapped = true;
        }
        if (m_strFindText.isEmpty()) {
            m_main.MessageBox(emptyFindTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
            return;
        }
        const int k = m_nFindPos;
        CNoteWnd* w = existingWindow(k);
        // A note that has a window is searched through it; the others are compared by their stored
        // text, so a search through a long board makes no windows for notes that don't match.
        const bool found = w ? (w->m_strFind = m_strFindText, w->SearchRequest()) : noteMatches(k);
        if (!found) {
            ++m_nFindPos;
            continue;
        }
        OnVScroll(SB_THUMBPOSITION, pageOf(k));
        // The window may exist only since the page was turned, so it is given the text and
        // searched again here.
        w = NoteWindow(k);
        w->m_strFind = m_strFindText;
        w->SearchRequest();
        m_bFoundInPass = true;
        ++m_nFindPos;
        return;
    }
}

// --- commands and input -----------------------------------------------------------------

void CNoteBoardWnd::OnCommand(int id)
{
    switch (id) {
    case ID_FIND: m_pFindBar->focusEdit(); break;
    case ID_FIRST_NOTE: GotoFirstNote(); break;
    case ID_CREATE_SHOW_MEMOBOARD: showCreateShowPopup(); break;
    case ID_HELP: m_main.platform().showHelp(helpPage()); break;
    default: break;
    }
}

void CNoteBoardWnd::showCreateShowPopup()
{
    QMenu* popup = m_main.MemoboardsMenu();
    // The board's top left corner, used when the toolbar has no button for the command.
    QPoint at = mapToGlobal(QPoint(0, 0));
    if (QAction* a = action(ID_CREATE_SHOW_MEMOBOARD)) {
        if (QWidget* button = m_pToolBar->widgetForAction(a)) {
            auto* tb = qobject_cast<QToolButton*>(button);
            // exec() returns only once the menu is closed, so the button is held down by hand for
            // that time and let go afterwards.
            if (tb)
                tb->setDown(true);
            at = button->mapToGlobal(QPoint(0, button->height())) + QPoint(5, 5);
            popup->exec(at);
            if (tb)
                tb->setDown(false);
            return;
        }
    }
    popup->exec(at);
}

void CNoteBoardWnd::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Up: OnVScroll(SB_PAGEUP); return;
    case Qt::Key_PageDown:
    case Qt::Key_Down: OnVScroll(SB_PAGEDOWN); return;
    case Qt::Key_Home: OnVScroll(SB_TOP); return;
    case Qt::Key_End: OnVScroll(SB_BOTTOM); return;
    case Qt::Key_F3:
        if (noteCount() > 0)
            searchStep();
        return;
    default: QMainWindow::keyPressEvent(e);
    }
}

// A spontaneous show event comes from the window system, as when a minimised window is restored;
// the window is then left where it is.
void CNoteBoardWnd::showEvent(QShowEvent* e)
{
    // Every time: the screens may have changed while the window was hidden.
    if (!e->spontaneous())
        FitWindowOnScreen(this, m_main.platform().screenAreas());
    QMainWindow::showEvent(e);
}

// Presses on the board area arrive here because it doesn't handle them, and Qt passes an ignored
// mouse event on to the parent widget.
void CNoteBoardWnd::mousePressEvent(QMouseEvent* e)
{
    // A click on the board takes the focus from the notes.
    setFocus(Qt::MouseFocusReason);
    QMainWindow::mousePressEvent(e);
}
