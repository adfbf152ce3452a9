// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/NoteBoardWindow.h"

#include "memoboards/FindBar.h"
#include "memoboards/LoadingDialog.h"
#include "notes/NewNote.h"
#include "notes/NoteEdit.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "platform/WindowFit.h"
#include "res/ToolbarImages.h"
#include "settings/Settings.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The client area under the toolbar, painted in the board's colour.
class BoardArea : public QWidget {
public:
    // The colour comes as a function that is asked at each paint, so a changed colour needs no
    // more than a repaint.
    BoardArea(std::function<QColor()> color, QWidget* parent)
        : QWidget(parent), m_color(std::move(color))
    {
        // paintEvent fills the whole rectangle, so Qt need not erase the background first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_color());
    }

private:
    std::function<QColor()> m_color;
};

} // namespace

// Builds the parts that every board window shares. A derived constructor completes it: it makes
// its own actions, hands the toolbar's order to setUpWindow and calls loadNotes last, when the
// virtual functions answer for the derived class.
NoteBoardWindow::NoteBoardWindow(NoteHost& main, int location)
    : QMainWindow(nullptr), m_main(main), m_location(location)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // A closed window stays in memory with its notes and can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // background() is virtual and is called only when the area paints, not here, where the derived
    // part does not exist yet.
    m_board = new BoardArea([this] { return background(); }, central);
    m_scroll = new QScrollBar(Qt::Vertical, central);
    m_scroll->setObjectName(QStringLiteral("scrollbar"));
    //: The scroll bar that turns the window's pages of three notes.
    m_scroll->setAccessibleName(tr("Pages"));
    // Without tracking, dragging the thumb leaves the value alone until it is let go, which fits
    // pages that turn only on release.
    m_scroll->setTracking(false);
    m_scroll->setPageStep(1);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_board, 1);
    layout->addWidget(m_scroll);
    setCentralWidget(central);
    // Arrow clicks, page clicks, the wheel and the keys of keyPressEvent arrive here as actions;
    // the end of a drag has its own signal below.
    connect(m_scroll, &QScrollBar::actionTriggered, this, &NoteBoardWindow::onScrollAction);
    connect(m_scroll, &QScrollBar::sliderReleased, this,
            [this] { turnToPage(m_scroll->sliderPosition()); });

    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("noteCount"));
    m_count->setAccessibleName(tr("Number of notes"));
    // Room for a five-digit count, so that the label keeps its width as the number grows.
    m_count->setMinimumWidth(
        m_count->fontMetrics().horizontalAdvance(tr("%n notes", nullptr, 99999)));
    statusBar()->addPermanentWidget(m_count);
    statusBar()->setSizeGripEnabled(false);

    m_findBar = new FindBar(this, nullptr);
    setFocusPolicy(Qt::StrongFocus);
    createActions();
}

NoteBoardWindow::~NoteBoardWindow()
{
    // Slots whose note was never shown hold null, which delete ignores.
    qDeleteAll(m_notes);
}

void NoteBoardWindow::createActions()
{
    m_firstNote = makeAction(QStringLiteral("firstNote"), QString(), QIcon(),
                             QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(m_firstNote, &QAction::triggered, this, &NoteBoardWindow::gotoFirstNote);
    m_createShowMemoboard = makeAction(QStringLiteral("createShowMemoboard"),
                                       tr("Create/Show Memoboard\nCreate/Show Memoboard  Ctrl+R"),
                                       toolbarIcon(ToolbarImages::CreateShowMemoboard),
                                       QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_createShowMemoboard, &QAction::triggered, this,
            &NoteBoardWindow::showCreateShowPopup);
    m_help = makeAction(QStringLiteral("help"), tr("Padlark Help\nHelp   F1"),
                        toolbarIcon(ToolbarImages::Help), QKeySequence(Qt::Key_F1));
    connect(m_help, &QAction::triggered, this, [this] { m_main.platform().showHelp(helpPage()); });
}

// Splits texts at the first line break. "Padlark Help\nHelp   F1" gives the status tip "Padlark
// Help" and the text and tool tip "Help   F1". Without a break cut is -1, so mid(0) takes the
// whole text and the status tip stays empty.
QAction* NoteBoardWindow::makeAction(const QString& name, const QString& texts, const QIcon& icon,
                                     const QKeySequence& key)
{
    const int cut = int(texts.indexOf(QLatin1Char('\n')));
    const QString text = texts.mid(cut + 1).trimmed();
    auto* a = new QAction(icon, text, this);
    a->setObjectName(name);
    a->setToolTip(text);
    a->setStatusTip(cut < 0 ? QString() : texts.left(cut));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only while its action belongs to a widget, so actions that never reach the
    // toolbar depend on this call.
    addAction(a);
    return a;
}

void NoteBoardWindow::setUpWindow(const QString& title, const QList<QAction*>& toolbarActions)
{
    setWindowTitle(tr("%1 — Padlark").arg(title));
    for (QAction* a : toolbarActions) {
        if (a)
            m_toolBar->addAction(a);
        else
            m_toolBar->addSeparator();
    }
    // The find bar stands at the right end of the toolbar row.
    auto* spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_toolBar->addWidget(m_findBar);
    auto* margin = new QWidget(m_toolBar);
    m_toolBar->addWidget(margin);
    // The size is fixed before the toolbar is measured, as the room below is taken from width().
    setFixedSize(502, 272);
    // The gap right of the find bar gives way where the fonts make the row too wide: every
    // button stays on the toolbar.
    margin->setFixedWidth(0);
    // Measured with the margin at 0. If the row wants 490 of the 502 pixels, room is 12 and the
    // margin is at most 12; if it wants 520, room is -18 and qBound makes the margin 0.
    const int room = width() - m_toolBar->sizeHint().width();
    margin->setFixedWidth(qBound(0, room, findBarRightMargin));
}

int NoteBoardWindow::boardY() const
{
    // Takes the toolbar's height off kNoteTop, so notes keep their place in the window whatever
    // that height is, until fewer than 4 pixels would be left.
    return qMax(4, kNoteTop - m_toolBar->sizeHint().height());
}

QString NoteBoardWindow::countText() const
{
    const int n = noteCount();
    return n == 1 ? tr("1 note") : tr("%n notes", nullptr, n);
}

void NoteBoardWindow::updateCount()
{
    m_count->setText(countText());
}

// --- loading and saving -----------------------------------------------------------------

void NoteBoardWindow::loadNotes()
{
    // The window follows the store through these signals, for its own changes too: a note made by
    // appendNewNote comes back as noteAdded and notesAdded.
    NoteStore& store = m_main.store();
    connect(&store, &NoteStore::noteAdded, this, &NoteBoardWindow::onNoteAdded);
    connect(&store, &NoteStore::notesAdded, this, &NoteBoardWindow::onNotesAdded);
    connect(&store, &NoteStore::noteRemoved, this, &NoteBoardWindow::onNoteRemoved);
    connect(&store, &NoteStore::noteChanged, this, &NoteBoardWindow::onNoteChanged);
    connect(&store, &NoteStore::locationReset, this, &NoteBoardWindow::onLocationReset);
    connect(&store, &NoteStore::locationMerged, this, &NoteBoardWindow::onLocationMerged);
    connect(&store, &NoteStore::locationRenumbered, this, &NoteBoardWindow::onLocationRenumbered);
    // A location that is already open is taken from the store's memory, without reading or a
    // progress dialog.
    if (!store.isOpen(m_location)) {
        const int count = store.count(m_location);
        std::unique_ptr<LoadingDialog> loading;
        if (count > 0) {
            loading = std::make_unique<LoadingDialog>(this);
            loading->m_title = loadingTitle();
            loading->m_total = count;
            loading->step();
            loading->show();
        }
        // Index 0 is skipped because the step() before show() already stands for the first note.
        const NoteStore::Result r = store.open(m_location, [&](int i, int) {
            if (loading && i > 0)
                loading->step();
        });
        if (!r)
            m_main.messageBox(tr("The notes in %1 could not be read: %2.\nThey are "
                                 "shown as far as they could be read and are not "
                                 "saved over.")
                                  .arg(r.path, r.error),
                              Platform::Icon::Warning, Platform::Ok, this);
    }
    // The count is asked again because reading may have found another number than was expected.
    // Each note gets an empty slot; noteWindow fills it when its page is first shown.
    m_notes = QList<NoteWindow*>(store.count(m_location), nullptr);
    m_scrollPos = 0;
    // Note numbers start at 1, so 0 means that no note is visible.
    m_firstVisible = m_notes.isEmpty() ? 0 : 1;
    updateCount();
    syncScroll();
    if (!m_notes.isEmpty())
        showPage(0);
}

void NoteBoardWindow::saveNotes(bool restartSearch)
{
    // The windows hand every change to the store as it happens: only the store saves.
    m_main.store().save(m_location);
    if (restartSearch)
        m_findPos = 1;
}

// --- the page model ---------------------------------------------------------------------

const NoteRecord& NoteBoardWindow::record(int k) const
{
    return m_main.store().record(m_location, k);
}

NoteWindow* NoteBoardWindow::existingWindow(int k) const
{
    // Null means either that k is out of range or that the note has no window yet; unlike
    // noteWindow, this never makes one.
    return (k >= 1 && k <= m_notes.size()) ? m_notes.at(k - 1) : nullptr;
}

void NoteBoardWindow::prepareWindow(NoteWindow*) const {}

// Makes the window of note k on first use and returns the same one afterwards; null when k is
// outside 1..size.
NoteWindow* NoteBoardWindow::noteWindow(int k)
{
    if (k < 1 || k > m_notes.size())
        return nullptr;
    // A reference into the list, so the assignment below fills the slot itself. It holds only
    // while m_notes is not changed.
    NoteWindow*& w = m_notes[k - 1];
    if (!w) {
        w = new NoteWindow(m_main, this, m_location, k, columnX(k), boardY(), m_board);
        // No setEnabled here: a child note follows its window, which the guard disables.
        prepareWindow(w);
    }
    return w;
}

// Brings a window in line with its slot after the list has shifted: its index, through which it
// finds its note, and its column. k must be a valid note number, as it is not checked here.
void NoteBoardWindow::placeSlot(int k)
{
    if (NoteWindow* w = m_notes[k - 1]) {
        w->m_index = k;
        w->move(columnX(k), boardY());
        w->update();
    }
}

void NoteBoardWindow::hidePage(int p)
{
    // Pages count from 0 and notes from 1: page 1 covers notes 4 to 6, and with five notes the
    // loop ends at 5.
    for (int k = p * NOTES_PER_PAGE + 1; k <= qMin(noteCount(), (p + 1) * NOTES_PER_PAGE); ++k) {
        if (NoteWindow* w = existingWindow(k)) {
            m_main.cancelBlink(w);
            w->hide();
        }
    }
}

// Shows page p, making the windows it lacks. It does not hide the page shown before; a caller that
// changes pages calls hidePage first.
void NoteBoardWindow::showPage(int p)
{
    m_scrollPos = p;
    m_firstVisible = noteCount() ? p * NOTES_PER_PAGE + 1 : 0;
    for (int k = p * NOTES_PER_PAGE + 1; k <= qMin(noteCount(), (p + 1) * NOTES_PER_PAGE); ++k) {
        NoteWindow* w = noteWindow(k);
        w->show();
        w->update();
    }
    syncScroll();
}

void NoteBoardWindow::syncScroll()
{
    // While this is set, onScrollAction ignores the bar, so moving it from here cannot turn a
    // page.
    m_syncing = true;
    // Three pages give the range 0..2. A single page still gets 0..1, so the bar never has an
    // empty range; turnToPage refuses the extra step.
    m_scroll->setRange(0, qMax(pageCount() - 1, 1));
    m_scroll->setValue(m_scrollPos);
    m_scroll->setSliderPosition(m_scrollPos);
    m_syncing = false;
}

void NoteBoardWindow::showCurrentPage()
{
    if (m_notes.isEmpty())
        return;
    showPage(m_scrollPos);
}

void NoteBoardWindow::turnToPage(int p)
{
    // The highest page, 0 for an empty board. With seven notes it is 2, so a request for page 3
    // keeps the current page.
    const int last = qMax(pageCount() - 1, 0);
    const int from = m_scrollPos;
    // Up to three notes fit on one page: nothing to turn.
    const int target = (noteCount() >= 4 && p >= 0 && p <= last) ? p : from;
    if (target != from) {
        hidePage(from);
        showPage(target);
    } else {
        // The thumb may have moved although the page did not; this puts it back.
        syncScroll();
    }
}

// A step and a page step both turn one page. The results are clamped, so stepping back from page 0
// asks for page 0 again.
void NoteBoardWindow::scrollPages(QAbstractSlider::SliderAction action)
{
    const int p = m_scrollPos;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub: turnToPage(qMax(p - 1, 0)); break;
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
        turnToPage(qMin(p + 1, qMax(pageCount() - 1, 0)));
        break;
    case QAbstractSlider::SliderToMinimum: turnToPage(0); break;
    case QAbstractSlider::SliderToMaximum: turnToPage(qMax(pageCount() - 1, 0)); break;
    case QAbstractSlider::SliderMove: turnToPage(m_scroll->sliderPosition()); break;
    case QAbstractSlider::SliderNoAction: break;
    }
}

void NoteBoardWindow::onScrollAction(int action)
{
    if (m_syncing)
        return;
    // Dragging the thumb: the page changes when it is let go. A move otherwise is the wheel.
    if (action == QAbstractSlider::SliderMove && m_scroll->isSliderDown())
        return;
    if (action == QAbstractSlider::SliderNoAction)
        return;
    scrollPages(QAbstractSlider::SliderAction(action));
    // The slider has already taken its own step: make it land on the page shown.
    m_scroll->setSliderPosition(m_scrollPos);
}

NoteWindow* NoteBoardWindow::appendNewNote()
{
    // The store's signals make the slot and turn to its page, and noteWindow below relies on that
    // slot. A result of 0 means that no note was added.
    const int k = m_main.store().addNew(m_location, newNoteRecord(columnX(1), kNoteTop));
    return k ? noteWindow(k) : nullptr;
}

void NoteBoardWindow::onNoteAdded(int location, int k)
{
    if (location != m_location)
        return;
    // Only the slot: the page turns once the last note of the batch is in, so an import
    // makes the windows of the page it ends on and of no page on the way.
    m_notes.insert(k - 1, nullptr);
}

void NoteBoardWindow::onNotesAdded(int location, int, int last)
{
    if (location != m_location)
        return;
    // Notes behind the added ones have moved to higher slots, so their windows need new indexes
    // and columns before the page is shown.
    for (int j = last + 1; j <= noteCount(); ++j)
        placeSlot(j);
    updateCount();
    hidePage(m_scrollPos);
    showPage(pageOf(noteCount()));
}

void NoteBoardWindow::onNoteRemoved(int location, int k)
{
    if (location != m_location || k < 1 || k > noteCount())
        return;
    // Must come before the slot is taken out: hidePage goes by position, and afterwards the first
    // note of the next page would have moved into this one.
    hidePage(m_scrollPos);
    if (NoteWindow* gone = m_notes.takeAt(k - 1)) {
        m_main.cancelBlink(gone);
        gone->hide();
        // Deleted later, because the removal may have been started from this very window, whose
        // handler must still return.
        gone->deleteLater();
    }
    for (int j = k; j <= noteCount(); ++j)
        placeSlot(j);
    updateCount();
    if (m_notes.isEmpty()) {
        m_scrollPos = 0;
        m_firstVisible = 0;
        return; // the scroll bar stays as it was
    }
    // Stays on the page of the removed note if it still exists. Removing note 7 of 7 asks for page
    // 2, but six notes fill only pages 0 and 1, so page 1 is shown.
    int page = pageOf(k);
    if (page > pageCount() - 1)
        page = pageCount() - 1;
    if (noteCount() <= NOTES_PER_PAGE)
        page = 0;
    showPage(page);
}

void NoteBoardWindow::onNoteChanged(int location, int k)
{
    if (location != m_location)
        return;
    // A note without a window needs nothing: its window will be made from the current record.
    if (NoteWindow* w = existingWindow(k)) {
        w->applyFormat();
        w->update();
    }
}

void NoteBoardWindow::onLocationMerged(int location, const QVector<int>& fromOld)
{
    if (location != m_location)
        return;
    // Windows exist only for pages that were shown: those of notes that stayed move with
    // their notes, the rest go. The page shown stays the page shown, as far as there is one.
    hidePage(m_scrollPos);
    // fromOld gives, for each new position, the old one counted from 0, or a number out of range
    // for a note that is new. With old notes A, B, C and {2, -1, 0}, C's window becomes note 1,
    // slot 2 stays empty, A's becomes note 3 and B's goes.
    QList<NoteWindow*> notes(fromOld.size(), nullptr);
    QSet<NoteWindow*> staying;
    for (int k = 0; k < fromOld.size(); ++k) {
        const int old = fromOld[k];
        // The set keeps a window from landing in two slots if an old position is named twice.
        if (old >= 0 && old < m_notes.size() && m_notes[old] && !staying.contains(m_notes[old])) {
            notes[k] = m_notes[old];
            notes[k]->m_index = k + 1;
            staying.insert(notes[k]);
        }
    }
    for (NoteWindow* w : std::as_const(m_notes)) {
        if (w && !staying.contains(w)) {
            w->m_index = 0; // its note went: nothing it does may reach another one
            w->hide();
            w->deleteLater();
        }
    }
    // Replaced only now, since both loops above still read the old list.
    m_notes = std::move(notes);
    for (int k = 1; k <= noteCount(); ++k)
        if (m_notes[k - 1])
            placeSlot(k);
    updateCount();
    if (m_notes.isEmpty()) {
        m_scrollPos = 0;
        m_firstVisible = 0;
        syncScroll();
        return;
    }
    // If page 2 was shown and four notes remain, page 1 is the last one and is shown instead.
    showPage(qMin(m_scrollPos, pageCount() - 1));
}

void NoteBoardWindow::onLocationReset(int location)
{
    if (location == m_location)
        dropAllWindows();
}

void NoteBoardWindow::onLocationRenumbered(int from, int to)
{
    // Compares with the current number, so a series must arrive lowest first: after 4 to 3, then 5
    // to 4, each window has moved once. The other way round, window 5 would match twice and end as
    // 3.
    if (from != m_location)
        return;
    m_location = to;
    // Each note window keeps its own copy of the location and has to move along.
    for (NoteWindow* w : std::as_const(m_notes))
        if (w)
            w->m_location = to;
    // Comes last, so the derived class finds the base already renumbered.
    locationRenumbered(to);
}

void NoteBoardWindow::dropAllWindows()
{
    // Goes first because hidePage also stops the blinking of the notes on the shown page.
    hidePage(m_scrollPos);
    for (NoteWindow* w : std::as_const(m_notes)) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    // The list is emptied at once, although the windows themselves go later, so nothing can reach
    // them through it.
    m_notes.clear();
    m_scrollPos = 0;
    m_firstVisible = 0;
    updateCount();
    syncScroll();
}

// Moves the focus from note k to the one before it (direction 1) or after it (direction 2); any
// other direction does nothing. At note 1 the focus stays there, and at the last note nothing
// happens.
void NoteBoardWindow::focusNeighbour(int k, int direction)
{
    const int n = noteCount();
    if (k < 1 || k > n)
        return;
    if (direction == 1) {
        if (k == 1) {
            noteWindow(1)->focusEdit();
            return;
        }
        // With notes 4 to 6 shown, going back from 4 first turns to page 0, so that note 3 is
        // visible when it gets the focus.
        if (k == m_firstVisible && m_firstVisible != 1)
            turnToPage(m_scrollPos - 1);
        noteWindow(k - 1)->focusEdit();
    } else if (direction == 2) {
        if (k == n)
            return;
        // The third note of the page: going on from 6 turns to the page that starts with 7.
        if (k == m_firstVisible + 2)
            turnToPage(m_scrollPos + 1);
        noteWindow(k + 1)->focusEdit();
    }
}

void NoteBoardWindow::gotoFirstNote()
{
    if (m_notes.isEmpty())
        return;
    if (m_scrollPos != 0) {
        hidePage(m_scrollPos);
        showPage(0);
    }
    noteWindow(1)->focusEdit();
}

// --- search -----------------------------------------------------------------------------

void NoteBoardWindow::resetFindPosition()
{
    // Both are reset together, so that the next search is a new pass that owes nothing to earlier
    // hits.
    m_findPos = 1;
    m_foundInPass = false;
}

bool NoteBoardWindow::noteMatches(int k) const
{
    // The same comparison the note makes on its text, without making its window.
    return NoteWindow::findInText(record(k).text(), m_findText) >= 0;
}

// Finds the next matching note from m_findPos on. With five notes and the text only in note 2, the
// first call stops there and sets the position to 3; the next one passes 3, 4 and 5, wraps to 1
// because the pass had a hit, and finds note 2 again.
void NoteBoardWindow::searchStep()
{
    const int n = noteCount();
    if (n == 0)
        return;
    bool wrapped = false;
    for (;;) {
        if (m_findPos > n) {
            // Only a pass with a hit may wrap, and only once per call. If the matching text has
            // been edited away since, the second arrival here ends the loop with the message.
            if (!m_foundInPass || wrapped) {
                m_foundInPass = false;
                m_main.messageBox(tr("The specified text was not found"),
                                  Platform::Icon::Information, Platform::Ok, this);
                setFocus();
                return;
            }
            m_findPos = 1;
            wrapped = true;
        }
        if (m_findText.isEmpty()) {
            m_main.messageBox(emptyFindTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
            return;
        }
        const int k = m_findPos;
        NoteWindow* w = existingWindow(k);
        // A note with a window searches its own text; any other is compared through its record, so
        // passing over many pages makes no windows.
        const bool found = w ? (w->m_find = m_findText, w->searchRequest()) : noteMatches(k);
        if (!found) {
            ++m_findPos;
            continue;
        }
        // The page is turned first, so the hit is visible. The window may be new at this point,
        // which is why it is given the text and searched again.
        turnToPage(pageOf(k));
        w = noteWindow(k);
        w->m_find = m_findText;
        w->searchRequest();
        m_foundInPass = true;
        ++m_findPos;
        return;
    }
}

// --- commands and input -----------------------------------------------------------------

void NoteBoardWindow::showCreateShowPopup()
{
    QMenu* popup = m_main.memoboardsMenu();
    QWidget* button = m_toolBar->widgetForAction(m_createShowMemoboard);
    // The action has no button when it is not on the toolbar; the menu then opens at the window's
    // top left corner.
    if (!button) {
        popup->exec(mapToGlobal(QPoint(0, 0)));
        return;
    }
    auto* tb = qobject_cast<QToolButton*>(button);
    // exec returns only when the menu closes, so the button looks pressed for as long as it is
    // open.
    if (tb)
        tb->setDown(true);
    popup->exec(button->mapToGlobal(QPoint(0, button->height())) + QPoint(5, 5));
    if (tb)
        tb->setDown(false);
}

void NoteBoardWindow::keyPressEvent(QKeyEvent* e)
{
    // The keys go through the scroll bar's actions, so they follow the same path and limits as a
    // click on the bar.
    switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Up: m_scroll->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown:
    case Qt::Key_Down: m_scroll->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Home: m_scroll->triggerAction(QAbstractSlider::SliderToMinimum); return;
    case Qt::Key_End: m_scroll->triggerAction(QAbstractSlider::SliderToMaximum); return;
    case Qt::Key_F3:
        if (noteCount() > 0)
            searchStep();
        return;
    default: QMainWindow::keyPressEvent(e);
    }
}

// Spontaneous events come from the window system, such as restoring a minimized window, and leave
// the window where it is.
void NoteBoardWindow::showEvent(QShowEvent* e)
{
    // Every time: the screens may have changed while the window was hidden.
    if (!e->spontaneous())
        fitWindowOnScreen(this, m_main.platform().screenAreas());
    QMainWindow::showEvent(e);
}

void NoteBoardWindow::mousePressEvent(QMouseEvent* e)
{
    // A click on the board takes the focus from the notes.
    setFocus(Qt::MouseFocusReason);
    QMainWindow::mousePressEvent(e);
}
