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

NoteBoardWindow::NoteBoardWindow(NoteHost& main, int location)
    : QMainWindow(nullptr), m_main(main), m_location(location)
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_board = new BoardArea([this] { return background(); }, central);
    m_scroll = new QScrollBar(Qt::Vertical, central);
    m_scroll->setObjectName(QStringLiteral("scrollbar"));
    m_scroll->setAccessibleName(tr("Pages"));
    m_scroll->setTracking(false);
    m_scroll->setPageStep(1);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_board, 1);
    layout->addWidget(m_scroll);
    setCentralWidget(central);
    connect(m_scroll, &QScrollBar::actionTriggered, this, &NoteBoardWindow::onScrollAction);
    connect(m_scroll, &QScrollBar::sliderReleased, this,
            [this] { OnVScroll(SB_THUMBPOSITION, m_scroll->sliderPosition()); });

    m_toolBar = new QToolBar(this);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(16, 15));
    m_toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("59140"));
    m_count->setAccessibleName(tr("Number of notes"));
    m_count->setMinimumWidth(
        m_count->fontMetrics().horizontalAdvance(tr("%n notes", nullptr, 99999)));
    statusBar()->addPermanentWidget(m_count);
    statusBar()->setSizeGripEnabled(false);

    m_findBar = new FindBar(this, nullptr);
    setFocusPolicy(Qt::StrongFocus);
}

NoteBoardWindow::~NoteBoardWindow()
{
    qDeleteAll(m_notes);
}

void NoteBoardWindow::setUpWindow(const QString& title, const QList<int>& toolbarCommands)
{
    setWindowTitle(tr("%1 — Padlark").arg(title));
    for (int id : toolbarCommands) {
        if (id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        const QString prompt = commandPrompt(id);
        const int cut = int(prompt.indexOf(QLatin1Char('\n')));
        QAction* a = m_toolBar->addAction(toolbarIcon(id), prompt.mid(cut + 1).trimmed());
        a->setData(id);
        a->setToolTip(prompt.mid(cut + 1).trimmed());
        a->setStatusTip(prompt.left(cut));
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    // The find bar stands at the right end of the toolbar row.
    auto* spacer = new QWidget(m_toolBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolBar->addWidget(spacer);
    m_toolBar->addWidget(m_findBar);
    auto* margin = new QWidget(m_toolBar);
    m_toolBar->addWidget(margin);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), ID_FIRST_NOTE);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), ID_CREATE_SHOW_MEMOBOARD);
    addShortcut(QKeySequence(Qt::Key_F1), ID_HELP);
    setFixedSize(502, 272);
    // The gap right of the find bar gives way where the fonts make the row too wide: every
    // button stays on the toolbar.
    margin->setFixedWidth(0);
    const int room = width() - m_toolBar->sizeHint().width();
    margin->setFixedWidth(qBound(0, room, findBarRightMargin));
}

void NoteBoardWindow::addShortcut(const QKeySequence& key, int id)
{
    auto* sc = new QShortcut(key, this);
    sc->setContext(Qt::WindowShortcut);
    connect(sc, &QShortcut::activated, this, [this, id] { OnCommand(id); });
}

QAction* NoteBoardWindow::action(int id) const
{
    for (QAction* a : m_toolBar->actions())
        if (a->data().toInt() == id)
            return a;
    return nullptr;
}

int NoteBoardWindow::boardY() const
{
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

void NoteBoardWindow::LoadNotes()
{
    NoteStore& store = m_main.store();
    connect(&store, &NoteStore::noteAdded, this, &NoteBoardWindow::onNoteAdded);
    connect(&store, &NoteStore::noteRemoved, this, &NoteBoardWindow::onNoteRemoved);
    connect(&store, &NoteStore::noteChanged, this, &NoteBoardWindow::onNoteChanged);
    connect(&store, &NoteStore::locationReset, this, &NoteBoardWindow::onLocationReset);
    connect(&store, &NoteStore::locationRenumbered, this, &NoteBoardWindow::onLocationRenumbered);
    if (!store.isOpen(m_location)) {
        const int count = store.count(m_location);
        std::unique_ptr<LoadingDialog> loading;
        if (count > 0) {
            loading = std::make_unique<LoadingDialog>(this);
            loading->m_title = loadingTitle();
            loading->m_total = count;
            loading->Step();
            loading->show();
        }
        const NoteStore::Result r = store.open(m_location, [&](int i, int) {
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
    m_notes = QList<NoteWindow*>(store.count(m_location), nullptr);
    m_scrollPos = 0;
    m_firstVisible = m_notes.isEmpty() ? 0 : 1;
    updateCount();
    syncScroll();
    if (!m_notes.isEmpty())
        showPage(0);
}

void NoteBoardWindow::SaveNotes(bool restartSearch)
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
    return (k >= 1 && k <= m_notes.size()) ? m_notes.at(k - 1) : nullptr;
}

void NoteBoardWindow::prepareWindow(NoteWindow*) const {}

NoteWindow* NoteBoardWindow::noteWindow(int k)
{
    if (k < 1 || k > m_notes.size())
        return nullptr;
    NoteWindow*& w = m_notes[k - 1];
    if (!w) {
        w = new NoteWindow(m_main, this, m_location, k, columnX(k), boardY(), m_board);
        // No setEnabled here: a child note follows its window, which the guard disables.
        prepareWindow(w);
    }
    return w;
}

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
    for (int k = p * NOTES_PER_PAGE + 1; k <= qMin(noteCount(), (p + 1) * NOTES_PER_PAGE); ++k) {
        if (NoteWindow* w = existingWindow(k)) {
            m_main.CancelBlink(w);
            w->hide();
        }
    }
}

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
    m_syncing = true;
    m_scroll->setRange(0, qMax(pageCount() - 1, 1));
    m_scroll->setValue(m_scrollPos);
    m_scroll->setSliderPosition(m_scrollPos);
    m_syncing = false;
}

void NoteBoardWindow::ShowCurrentPage()
{
    if (m_notes.isEmpty())
        return;
    showPage(m_scrollPos);
}

void NoteBoardWindow::OnVScroll(ScrollCode code, int pos)
{
    const int n = noteCount();
    const int last = qMax(pageCount() - 1, 0);
    const int p = m_scrollPos;
    int target = p;
    if (n >= 4) {
        switch (code) {
        case SB_LINEUP:
        case SB_PAGEUP: target = p > 0 ? p - 1 : p; break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN: target = p < last ? p + 1 : p; break;
        case SB_THUMBPOSITION: target = (pos >= 0 && pos <= last) ? pos : p; break;
        case SB_TOP: target = 0; break;
        case SB_BOTTOM: target = last; break;
        }
    }
    if (target != p) {
        hidePage(p);
        showPage(target);
    } else {
        syncScroll();
    }
}

void NoteBoardWindow::onScrollAction(int action)
{
    if (m_syncing)
        return;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: OnVScroll(SB_LINEUP); break;
    case QAbstractSlider::SliderSingleStepAdd: OnVScroll(SB_LINEDOWN); break;
    case QAbstractSlider::SliderPageStepSub: OnVScroll(SB_PAGEUP); break;
    case QAbstractSlider::SliderPageStepAdd: OnVScroll(SB_PAGEDOWN); break;
    case QAbstractSlider::SliderToMinimum: OnVScroll(SB_TOP); break;
    case QAbstractSlider::SliderToMaximum: OnVScroll(SB_BOTTOM); break;
    case QAbstractSlider::SliderMove:
        if (m_scroll->isSliderDown())
            return; // dragging the thumb: the page changes when it is let go
        OnVScroll(SB_THUMBPOSITION, m_scroll->sliderPosition()); // the mouse wheel
        break;
    default: return;
    }
    // The slider applies its own step after this signal: make it land on the page shown.
    m_scroll->setSliderPosition(m_scrollPos);
}

NoteWindow* NoteBoardWindow::AppendNewNote()
{
    const int k = m_main.store().addNew(m_location, NewNoteRecord(columnX(1), kNoteTop));
    return k ? noteWindow(k) : nullptr;
}

void NoteBoardWindow::onNoteAdded(int location, int k)
{
    if (location != m_location)
        return;
    m_notes.insert(k - 1, nullptr);
    for (int j = k + 1; j <= noteCount(); ++j)
        placeSlot(j);
    updateCount();
    hidePage(m_scrollPos);
    showPage(pageOf(noteCount()));
}

void NoteBoardWindow::onNoteRemoved(int location, int k)
{
    if (location != m_location || k < 1 || k > noteCount())
        return;
    hidePage(m_scrollPos);
    if (NoteWindow* gone = m_notes.takeAt(k - 1)) {
        m_main.CancelBlink(gone);
        gone->hide();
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
    if (NoteWindow* w = existingWindow(k)) {
        w->ApplyFormat();
        w->update();
    }
}

void NoteBoardWindow::onLocationReset(int location)
{
    if (location == m_location)
        dropAllWindows();
}

void NoteBoardWindow::onLocationRenumbered(int from, int to)
{
    if (from != m_location)
        return;
    m_location = to;
    for (NoteWindow* w : std::as_const(m_notes))
        if (w)
            w->m_location = to;
    locationRenumbered(to);
}

void NoteBoardWindow::dropAllWindows()
{
    hidePage(m_scrollPos);
    for (NoteWindow* w : std::as_const(m_notes)) {
        if (w) {
            w->hide();
            w->deleteLater();
        }
    }
    m_notes.clear();
    m_scrollPos = 0;
    m_firstVisible = 0;
    updateCount();
    syncScroll();
}

void NoteBoardWindow::FocusNeighbour(int k, int direction)
{
    const int n = noteCount();
    if (k < 1 || k > n)
        return;
    if (direction == 1) {
        if (k == 1) {
            noteWindow(1)->FocusEdit();
            return;
        }
        if (k == m_firstVisible && m_firstVisible != 1)
            OnVScroll(SB_THUMBPOSITION, m_scrollPos - 1);
        noteWindow(k - 1)->FocusEdit();
    } else if (direction == 2) {
        if (k == n)
            return;
        if (k == m_firstVisible + 2)
            OnVScroll(SB_THUMBPOSITION, m_scrollPos + 1);
        noteWindow(k + 1)->FocusEdit();
    }
}

void NoteBoardWindow::GotoFirstNote()
{
    if (m_notes.isEmpty())
        return;
    if (m_scrollPos != 0) {
        hidePage(m_scrollPos);
        showPage(0);
    }
    noteWindow(1)->FocusEdit();
}

// --- search -----------------------------------------------------------------------------

void NoteBoardWindow::resetFindPosition()
{
    m_findPos = 1;
    m_foundInPass = false;
}

bool NoteBoardWindow::noteMatches(int k) const
{
    // The same comparison the note makes on its text, without making its window.
    return NoteWindow::FindInText(record(k).text(), m_findText) >= 0;
}

void NoteBoardWindow::searchStep()
{
    const int n = noteCount();
    if (n == 0)
        return;
    bool wrapped = false;
    for (;;) {
        if (m_findPos > n) {
            if (!m_foundInPass || wrapped) {
                m_foundInPass = false;
                m_main.MessageBox(QStringLiteral("The specified text was not found"),
                                  Platform::Icon::Information, Platform::Ok, this);
                setFocus();
                return;
            }
            m_findPos = 1;
            wrapped = true;
        }
        if (m_findText.isEmpty()) {
            m_main.MessageBox(emptyFindTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
            return;
        }
        const int k = m_findPos;
        NoteWindow* w = existingWindow(k);
        const bool found = w ? (w->m_find = m_findText, w->SearchRequest()) : noteMatches(k);
        if (!found) {
            ++m_findPos;
            continue;
        }
        OnVScroll(SB_THUMBPOSITION, pageOf(k));
        w = noteWindow(k);
        w->m_find = m_findText;
        w->SearchRequest();
        m_foundInPass = true;
        ++m_findPos;
        return;
    }
}

// --- commands and input -----------------------------------------------------------------

void NoteBoardWindow::OnCommand(int id)
{
    switch (id) {
    case ID_FIND: m_findBar->focusEdit(); break;
    case ID_FIRST_NOTE: GotoFirstNote(); break;
    case ID_CREATE_SHOW_MEMOBOARD: showCreateShowPopup(); break;
    case ID_HELP: m_main.platform().showHelp(helpPage()); break;
    default: break;
    }
}

void NoteBoardWindow::showCreateShowPopup()
{
    QMenu* popup = m_main.MemoboardsMenu();
    QPoint at = mapToGlobal(QPoint(0, 0));
    if (QAction* a = action(ID_CREATE_SHOW_MEMOBOARD)) {
        if (QWidget* button = m_toolBar->widgetForAction(a)) {
            auto* tb = qobject_cast<QToolButton*>(button);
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

void NoteBoardWindow::keyPressEvent(QKeyEvent* e)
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

void NoteBoardWindow::showEvent(QShowEvent* e)
{
    // Every time: the screens may have changed while the window was hidden.
    if (!e->spontaneous())
        FitWindowOnScreen(this, m_main.platform().screenAreas());
    QMainWindow::showEvent(e);
}

void NoteBoardWindow::mousePressEvent(QMouseEvent* e)
{
    // A click on the board takes the focus from the notes.
    setFocus(Qt::MouseFocusReason);
    QMainWindow::mousePressEvent(e);
}
