// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteWindow.h"

#include "controls/AccessibleRole.h"
#include "controls/EventSounds.h"
#include "controls/HotSpot.h"
#include "controls/ResizeGrip.h"
#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontConvert.h"
#include "notes/FontDialog.h"
#include "notes/NoteContainer.h"
#include "notes/NoteEdit.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/Palette.h"
#include "notes/SpellingMenu.h"
#include "platform/ScreenFit.h"
#include "res/Images.h"
#include "settings/Keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QWindow>

namespace {

// The alarm indicator: the small clock face, a button without any frame of its own.
class AlarmIndicator : public QAbstractButton {
public:
    explicit AlarmIndicator(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QPixmap face = Images::alarmIndicator();
        QPainter p(this);
        p.drawPixmap(rect(), face);
    }
};

} // namespace

NoteWindow::NoteWindow(NoteHost& host, NoteContainer* container, int location, int k, int x, int y,
                   QWidget* parent)
    : QWidget(parent), m_index(k), m_location(location), m_main(host), m_container(container),
      m_drag([&host](QWidget* w) { return host.platform().startSystemMove(w); })
{
    init(x, y, parent);
    m_edit->setStoredText(rec().text());
    m_edit->document()->clearUndoRedoStacks();
    watchChanges();
    updateAccessibleName();
}

const NoteRecord& NoteWindow::rec() const
{
    return m_main.store().record(m_location, m_index);
}

void NoteWindow::watchChanges()
{
    // Every change reaches the store at once; the store's autosave writes it shortly after
    // the typing stops.
    connect(m_edit->document(), &QTextDocument::contentsChanged, this,
            &NoteWindow::copyTextToRecord);
    // Notes coming and going renumber the others; the container has set m_index by then,
    // as it connected to the store before any of its notes did. Added notes are counted once
    // they are all in: an import of thousands renames each window once, not once a note.
    auto renumbered = [this](int location) {
        if (location == m_location)
            updateAccessibleName();
    };
    connect(&m_main.store(), &NoteStore::notesAdded, this, renumbered);
    connect(&m_main.store(), &NoteStore::noteRemoved, this, renumbered);
    // The container has given the window its new index, or 0 when its note went.
    connect(&m_main.store(), &NoteStore::locationMerged, this, [this](int location) {
        if (location != m_location || m_index < 1)
            return;
        reloadText();
        applyFormat();
    });
}

void NoteWindow::reloadText()
{
    const QString text = rec().text();
    if (m_edit->storedText() == text)
        return;
    QTextCursor c = m_edit->textCursor();
    const int at = c.position();
    m_reloading = true;
    m_edit->setStoredText(text);
    m_reloading = false;
    c = m_edit->textCursor();
    c.setPosition(qMin(at, m_edit->document()->characterCount() - 1));
    m_edit->setTextCursor(c);
}

QString NoteWindow::accessibleNoteName() const
{
    // The text as typed so far: the record follows it, but this needs no conversion.
    QString line = m_edit->document()->firstBlock().text().trimmed();
    // A whole paragraph can be one line: the name stays short, the text is read anyway.
    constexpr int kMaxChars = 60;
    if (line.size() > kMaxChars) {
        int cut = kMaxChars;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.left(cut).trimmed() + QChar(0x2026);
    }
    const int n = m_main.store().count(m_location);
    const QString colour = Palette::name(rec().noteColor());
    return line.isEmpty() ? tr("Note %1 of %2, %3").arg(m_index).arg(n).arg(colour)
                          : tr("Note %1 of %2, %3: %4").arg(m_index).arg(n).arg(colour, line);
}

void NoteWindow::updateAccessibleName()
{
    // A window about to be deleted may outlive its note for a moment.
    if (!m_edit || m_index < 1 || m_index > m_main.store().count(m_location))
        return;
    const QString name = accessibleNoteName();
    if (name != m_edit->accessibleName()) {
        m_edit->setAccessibleName(name); // tells assistive tools of the change
        setAccessibleName(name);
    }
}

NoteWindow::~NoteWindow()
{
    // The text and the window go away below, and their focus changes must not reach a note
    // that is no longer whole.
    disconnect(m_focusWatch);
    if (m_watching)
        qApp->removeEventFilter(this);
}

QString NoteWindow::programTitle()
{
    //: The program's name and version, on each note's title strip and as window title.
    return tr("Padlark 1.2");
}

void NoteWindow::init(int x, int y, QWidget* parent)
{
    if (!parent) {
        // A desktop note: its own small frameless window, without a taskbar entry. Not a
        // tool window: some window managers hide those while another program is active.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(programTitle());
        m_main.platform().prepareDesktopWindow(this);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (isResizable())
        setMinimumSize(NOTE_SIZE, NOTE_SIZE);
    else
        setFixedSize(NOTE_SIZE, NOTE_SIZE);
    move(x, y);

    // A desktop note is a window of its own, a memoboard's a pane of its window; either is
    // named after its note (updateAccessibleName), with the editable text inside.
    setAccessibleRole(this, parent ? QAccessible::Grouping : QAccessible::Window);
    setAccessibleName(tr("Note"));
    m_edit = new NoteEdit(this);
    // The painted note button, pressable from assistive tools; Shift+F10 is its key.
    auto* noteButton = new HotSpot(noteMenuText(), noteButtonRect().translated(clientOrigin()),
                                   this, [this] { openNoteMenu(); });
    noteButton->setObjectName(QStringLiteral("noteButton"));

    m_btnAlarm = new AlarmIndicator(this);
    m_btnAlarm->setObjectName(QStringLiteral("alarmIndicator"));
    //: The mark on a note that has an alarm set; it opens the alarm.
    m_btnAlarm->setAccessibleName(tr("Alarm"));
    m_btnAlarm->setVisible(false);
    connect(m_btnAlarm, &QAbstractButton::clicked, this, &NoteWindow::editAlarm);
    if (isResizable()) {
        m_grip = new ResizeGrip(
            [this](QWidget* w) {
                return m_main.platform().startSystemResize(w, Qt::BottomEdge | Qt::RightEdge);
            },
            this);
        m_grip->setObjectName(QStringLiteral("resizeGrip"));
        connect(m_grip, &ResizeGrip::resizeStarted, this, [this] {
            endUserMove();
            endKeyboardResize(true);
            setMaximumSize(maxNoteSize());
            // Like a drag, the program's events tell when it is over.
            m_userResize = true;
            updateWatch();
        });
        connect(m_grip, &ResizeGrip::resizeFinished, this, &NoteWindow::endUserResize);
    }
    layoutParts();
    // Activation changes come as focus changes too: the focus mark follows both.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* was, QWidget* now) {
            if (was == m_edit || now == m_edit)
                update();
        });

    applyFormat();
    m_canTrash = m_canSetAlarm = m_interactive = true;
    hide();
    m_edit->setFocus();
}

QString NoteWindow::noteMenuText()
{
    return tr("Note menu");
}

void NoteWindow::ensureActions()
{
    if (m_font)
        return;
    createActions();
    // From now on the editing actions follow the text as it changes, not only when a menu
    // opens: the keys and the menus find them as the text stands.
    const bool selected = m_edit->hasSelection();
    m_undo->setEnabled(m_edit->canUndoNow());
    m_redo->setEnabled(m_edit->document()->isRedoAvailable());
    for (QAction* a : {m_cut, m_copy, m_deleteText})
        a->setEnabled(selected);
    connect(m_edit, &QPlainTextEdit::undoAvailable, m_undo, &QAction::setEnabled);
    connect(m_edit, &QPlainTextEdit::redoAvailable, m_redo, &QAction::setEnabled);
    connect(m_edit, &QPlainTextEdit::copyAvailable, this, [this](bool on) {
        for (QAction* a : {m_cut, m_copy, m_deleteText})
            a->setEnabled(on);
    });
}

void NoteWindow::createActions()
{
    auto make = [this](const char* name, const QString& text, auto slot,
                       const QKeySequence& key = {}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_font = make("font", tr("&Font..."), &NoteWindow::chooseFont);
    m_color = new QAction(tr("C&olor"), this);
    m_color->setObjectName(QStringLiteral("color"));
    // The editor answers these keys itself; the actions name them and share its rules.
    m_undo = make("undo", tr("&Undo"), [this] { m_edit->undo(); }, Qt::CTRL | Qt::Key_Z);
    // Both keys desktops use, whichever the platform's theme gives the editor: the note
    // answers them itself.
    m_redo = make("redo", tr("&Redo"), [this] { m_edit->redo(); });
    m_redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    m_cut = make("cut", tr("Cu&t"), [this] { m_edit->cut(); }, Qt::CTRL | Qt::Key_X);
    m_copy = make("copy", tr("&Copy"), [this] { m_edit->copy(); }, Qt::CTRL | Qt::Key_C);
    m_paste = make("paste", tr("&Paste"), [this] { m_edit->paste(); }, Qt::CTRL | Qt::Key_V);
    m_deleteText = make("delete", tr("&Delete"),
                        [this] { m_edit->textCursor().removeSelectedText(); });
    m_selectAll = make("selectAll", tr("&Select All"), [this] { m_edit->selectAll(); });
    m_editAlarm = make("setAlarm", tr("Set &Alarm..."), &NoteWindow::editAlarm);
    m_trashNote = make("trashNote", tr("Tra&sh Note"), &NoteWindow::trashNote);
    m_resize = make("resize", tr("Resi&ze"), &NoteWindow::startKeyboardResize);
    //: In the Send To menu, beside the memoboards: the desktop as the note's new place.
    m_sendToDesktop = make("sendToDesktop", tr("Desktop"), &NoteWindow::sendToDesktop);
    // Keys of the text; Shift+F10 and the note button open the same menu.
    m_openNoteMenu = make("openNoteMenu", noteMenuText(), &NoteWindow::openNoteMenu,
                          Qt::SHIFT | Qt::Key_F10);
    m_keyActions = {
        m_openNoteMenu,
        // Shift wins over Ctrl, as Ctrl+Shift+Tab goes back.
        make("previousNote", tr("Previous Note"), &NoteWindow::focusPreviousNote,
             Qt::SHIFT | Qt::Key_Tab),
        make("nextNote", tr("Next Note"), &NoteWindow::focusNextNote, Qt::CTRL | Qt::Key_Tab),
        make("findNext", tr("Find Next"), &NoteWindow::findNext, Qt::Key_F3),
        make("help", tr("Help"), &NoteWindow::showHelp, Qt::Key_F1),
        make("gotoFirstNote", tr("Go to First Note"), &NoteWindow::gotoFirstNote,
             Qt::CTRL | Qt::Key_G),
        m_redo,
    };
}

QAction* NoteWindow::actionForKey(const QKeySequence& key)
{
    if (key.isEmpty())
        return nullptr;
    ensureActions();
    // Further modifiers held with the key do not stop it.
    const QKeyCombination pressed = key[0];
    for (QAction* a : m_keyActions) {
        for (const QKeySequence& shortcut : a->shortcuts()) {
            const QKeyCombination want = shortcut[0];
            if (want.key() == pressed.key() &&
                (pressed.keyboardModifiers() & want.keyboardModifiers()) ==
                    want.keyboardModifiers())
                return a;
        }
    }
    return nullptr;
}

void NoteWindow::ensureMenus()
{
    if (m_menuNote)
        return;
    ensureActions();
    m_menuNote = new QMenu(tr("&Note"), this);
    m_menuNote->setObjectName(QStringLiteral("noteMenu"));
    m_menuNote->addAction(m_font);
    m_menuNote->addAction(m_color);
    m_menuColor = new ColorMenu(this);
    m_menuColor->setObjectName(QStringLiteral("colorMenu"));
    m_menuColor->appendColorItems();
    m_menuColor->setTitle(m_color->text());
    m_color->setMenu(m_menuColor);
    connect(m_menuColor, &ColorMenu::colorChosen, this, &NoteWindow::setNoteColor);
    m_menuNote->addAction(m_resize);
    m_resize->setVisible(isResizable());
    m_menuNote->addSeparator();
    m_menuSendTo = m_menuNote->addMenu(tr("Se&nd To"));
    m_menuSendTo->setObjectName(QStringLiteral("sendToMenu"));
    m_menuSendTo->menuAction()->setObjectName(QStringLiteral("sendTo"));
    m_menuSendTo->addAction(m_sendToDesktop);
    m_menuSendTo->addSeparator();
    m_menuNote->addSeparator();
    m_menuNote->addActions({m_undo, m_redo, m_cut, m_copy, m_paste});
    m_menuNote->addSeparator();
    m_menuNote->addAction(m_editAlarm);
    m_menuNote->addSeparator();
    m_menuNote->addAction(m_trashNote);
    updateSendTo();

    m_menuEdit = new QMenu(tr("Menu"), this);
    m_menuEdit->setObjectName(QStringLiteral("editMenu"));
    m_menuEdit->addActions({m_undo, m_redo, m_cut, m_copy, m_paste, m_deleteText, m_selectAll});

    // The note menu names the editor's keys, the edit menu does not: the shared actions show
    // them in the one that is opening.
    auto showKeys = [this](bool show) {
        for (QAction* a : {m_undo, m_redo, m_cut, m_copy, m_paste})
            a->setShortcutVisibleInContextMenu(show);
    };
    m_spelling = new SpellingMenu(this);
    connect(m_menuNote, &QMenu::aboutToShow, this, [this, showKeys] {
        showKeys(true);
        updateActions();
        m_spelling->fill(m_menuNote, m_edit->textCursor().position());
    });
    connect(m_menuEdit, &QMenu::aboutToShow, this, [this, showKeys] {
        showKeys(false);
        updateActions();
        m_spelling->fill(m_menuEdit, m_editMenuAt);
    });
}

QMenu* NoteWindow::colorMenu()
{
    ensureMenus();
    return m_menuColor;
}

void NoteWindow::updateSendTo()
{
    // Kept in step rather than rebuilt: with hundreds of memoboards the actions outlive
    // every showing, and only a renamed one changes.
    const QStringList names = m_main.memoboardNames();
    while (m_sendToMemoboards.size() > names.size())
        delete m_sendToMemoboards.takeLast();
    for (int i = 0; i < names.size(); ++i) {
        // A name with '&' must show as written, not as a mnemonic.
        QString text = names.at(i);
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (i < m_sendToMemoboards.size()) {
            m_sendToMemoboards.at(i)->setText(text);
            continue;
        }
        auto* a = new QAction(text, m_menuSendTo);
        a->setObjectName(QStringLiteral("sendToMemoboard"));
        a->setData(i + 1);
        connect(a, &QAction::triggered, this, [this, a] { sendToMemoboard(a->data().toInt()); });
        m_menuSendTo->addAction(a);
        m_sendToMemoboards.append(a);
    }
}

void NoteWindow::updateActions()
{
    ensureMenus();
    const bool sel = m_edit->hasSelection();
    m_undo->setEnabled(m_edit->canUndoNow());
    m_redo->setEnabled(m_edit->document()->isRedoAvailable());
    m_cut->setEnabled(sel);
    m_copy->setEnabled(sel);
    m_deleteText->setEnabled(sel);
    m_paste->setEnabled(m_edit->canPaste());
    m_trashNote->setEnabled(m_canTrash);
    m_editAlarm->setEnabled(m_canSetAlarm);
    updateSendTo();
}

void NoteWindow::applyFormat()
{
    const NoteRecord& r = rec();
    m_edit->setFont(FontConvert::toQFont(r.m_font, m_main.platform().logicalDpiY()));
    QPalette pal = m_edit->palette();
    const QColor bg = Palette::color(r.noteColor());
    pal.setColor(QPalette::Base, bg);
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::Text, Palette::color(r.fontColor()));
    pal.setColor(QPalette::Highlight, Palette::color(r.fontColor()));
    pal.setColor(QPalette::HighlightedText, bg);
    m_edit->setPalette(pal);
    updateAccessibleName(); // the colour is part of it
    applyStoredSize();      // a merge may bring a size given on another computer
    update();
}

void NoteWindow::copyTextToRecord()
{
    if (m_reloading)
        return; // the text came from the record
    m_main.store().setText(m_location, m_index, m_edit->storedText());
    updateAccessibleName();
}

int NoteWindow::findInText(const QString& text, const QString& find)
{
    // Text as the editor holds it: line breaks as a single LF, on both sides.
    const QString needle = NoteEdit::toEditorText(find);
    return needle.isEmpty()
               ? -1
               : int(NoteEdit::toEditorText(text).indexOf(needle, 0, Qt::CaseInsensitive));
}

bool NoteWindow::searchRequest()
{
    const QString needle = NoteEdit::toEditorText(m_find);
    const int at = findInText(m_edit->toPlainText(), m_find);
    m_found = at >= 0;
    if (m_found) {
        QTextCursor c = m_edit->textCursor();
        c.setPosition(at);
        c.setPosition(at + int(needle.size()), QTextCursor::KeepAnchor);
        m_edit->setTextCursor(c);
        m_edit->setFocus();
    }
    return m_found;
}

bool NoteWindow::hasFocusMark() const
{
    // The window's focus child, not QApplication's: an open note menu keeps the mark.
    return isActiveWindow() && window()->focusWidget() == m_edit;
}

void NoteWindow::focusEdit()
{
    if (isWindow()) {
        raise();
        activateWindow();
    }
    m_edit->setFocus(Qt::OtherFocusReason);
}

void NoteWindow::takeKeyboard()
{
    m_keyboardWanted = true;
    updateWatch();
    takeKeyboardNow();
}

void NoteWindow::takeKeyboardNow()
{
    // Disabled (the modal guard) or hidden (the blink) the note cannot hold it yet.
    if (!isEnabled() || !isVisible())
        return;
    QWidget* w = window();
    w->raise();
    w->activateWindow();
    m_edit->setFocus(Qt::OtherFocusReason);
}

void NoteWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_keyboardWanted)
        takeKeyboardNow();
}

void NoteWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The modal guard let go: the dialog that went to the note is gone.
    if (e->type() == QEvent::EnabledChange && isEnabled() && m_keyboardWanted)
        takeKeyboardNow();
}

bool NoteWindow::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        // Moves on their way before the window manager took the drag over still hold the
        // button; the first one without it comes after the drop.
        if (!(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton)) {
            endUserMove();
            endUserResize();
        }
        break;
    case QEvent::MouseButtonRelease:
        endUserMove();
        endUserResize();
        break;
    case QEvent::MouseButtonPress:
        endUserMove();
        endUserResize();
        endKeyboardResize(true);
        m_keyboardWanted = false;
        break;
    case QEvent::Enter:
        // The window manager let the pointer go over the note it dropped. Windows appearing
        // under the pointer are no sign of that, nor is the pointer catching up with a note
        // that follows the mouse itself.
        if (watched == this && m_drag.handedOver())
            endUserMove();
        if (watched == this && m_grip && m_grip->handedOver())
            endUserResize();
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Keys of the note go to the resize first while it lasts.
        if (m_keyResize && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == this &&
            keyboardResizeKey(static_cast<QKeyEvent*>(e))) {
            updateWatch();
            return true;
        }
        if (e->type() == QEvent::KeyPress)
            m_keyboardWanted = false;
        break;
    case QEvent::WindowDeactivate:
        if (watched == this)
            endKeyboardResize(true);
        break;
    case QEvent::Wheel: m_keyboardWanted = false; break;
    default: break;
    }
    updateWatch();
    return QWidget::eventFilter(watched, e);
}

void NoteWindow::updateWatch()
{
    const bool watch = m_userMove || m_keyboardWanted || m_userResize || m_keyResize;
    if (watch == m_watching)
        return;
    m_watching = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void NoteWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const NoteRecord& r = rec();
    const QColor bg = Palette::color(r.noteColor());
    p.fillRect(rect(), bg);
    // The 1-pixel border of the window.
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (hasFocusMark()) {
        // The keyboard is here: a frame inside the border, in the colour of the caption.
        p.setPen(Palette::color(Palette::captionColor(r.noteColor())));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }

    p.translate(clientOrigin());
    // The lower edge of the title strip.
    p.setPen(bg.darker(135));
    p.drawLine(0, kStripHeight, width() - 3, kStripHeight);

    // The note button: a tiny raised button that opens the note menu.
    const QRect b = noteButtonRect();
    p.fillRect(b, QColor(0xD4, 0xD0, 0xC8));
    p.setPen(Qt::white);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());

    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(Palette::color(Palette::captionColor(r.noteColor())));
    p.drawText(QRect(30, 0, width() - 40, kStripHeight), Qt::AlignLeft | Qt::AlignVCenter,
               programTitle());
    p.translate(-clientOrigin());

    if (m_grip) {
        // Three short diagonals in the corner, inside the focus mark: half-way to the
        // caption's colour, so they show on light and dark notes, and in it while the keys
        // resize.
        const QColor caption = Palette::color(Palette::captionColor(r.noteColor()));
        p.setPen(m_keyResize ? caption
                             : QColor((caption.red() + bg.red()) / 2,
                                      (caption.green() + bg.green()) / 2,
                                      (caption.blue() + bg.blue()) / 2));
        const QPoint c = m_grip->geometry().bottomRight() - QPoint(1, 1);
        for (int k : {2, 5, 8})
            p.drawLine(c - QPoint(k, 0), c - QPoint(0, k));
    }

    if (!m_interactive && isEnabled())
        setEnabled(false);
    m_btnAlarm->setVisible(r.m_alarm.enabled != 0);
}

void NoteWindow::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint() - clientOrigin();
    if (e->button() == Qt::LeftButton && noteButtonRect().contains(pt)) {
        openNoteMenu();
        return;
    }
    if (e->button() == Qt::RightButton) {
        openEditMenu(e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::LeftButton && isDesktopNote() && isWindow() && pt.y() < kStripHeight) {
        // Only desktop notes move, and only once the pointer moves with the button held.
        m_drag.press(this, e);
        return;
    }
    QWidget::mousePressEvent(e);
}

void NoteWindow::mouseMoveEvent(QMouseEvent* e)
{
    const bool waiting = m_drag.pending();
    const auto to = m_drag.move(this, e);
    if (waiting && m_drag.started()) {
        // The moves that follow are the user's, whether the window manager carries them out
        // or the note follows the mouse itself, however long the drag takes. The program's
        // events tell when it is over: the release may never reach the note.
        m_userMove = true;
        updateWatch();
    }
    if (to)
        move(*to);
    else if (!waiting)
        QWidget::mouseMoveEvent(e);
}

void NoteWindow::mouseReleaseEvent(QMouseEvent* e)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(e);
}

void NoteWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Only a move the user made is kept: where the window manager placed the note is not.
    if (m_userMove)
        keepPosition();
}

void NoteWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Kept in the record when the user's resize ends, not on every step of it.
    layoutParts();
}

void NoteWindow::layoutParts()
{
    const int w = width();
    const int h = height();
    m_edit->setGeometry(QRect(clientOrigin() + QPoint(5, 10), QSize(w - 15, h - 15)));
    m_btnAlarm->setGeometry(QRect(clientOrigin() + QPoint(w - 13, 0), QSize(10, 10)));
    // In the margin right of the text, inside the border.
    if (m_grip)
        m_grip->setGeometry(QRect(w - 9, h - 9, 8, 8));
}

QSize NoteWindow::maxNoteSize() const
{
    QRect area = ScreenFit::areaFor(pos(), m_main.platform().screenAreas());
    if (area.isEmpty())
        area = m_main.platform().workArea();
    auto bound = [](int screen) {
        return qBound(NoteRecord::kMinSide, screen, NoteRecord::kMaxSide);
    };
    return QSize(bound(area.width()), bound(area.height()));
}

void NoteWindow::applyStoredSize()
{
    if (!isResizable() || m_userResize || m_keyResize || m_index < 1)
        return;
    setMaximumSize(maxNoteSize());
    resize(rec().storedSize()); // within the minimum and maximum
    layoutParts();              // a hidden window hears of its size only when shown
}

void NoteWindow::keepSize()
{
    if (!isResizable() || m_index < 1)
        return;
    const QSize s = size();
    if (rec().storedSize() == s)
        return;
    m_main.store().modify(m_location, m_index, [s](NoteRecord& r) { r.setStoredSize(s); });
}

void NoteWindow::endUserResize()
{
    if (!m_userResize)
        return;
    // The window manager may have said what the size is only now: it is read from the window.
    keepSize();
    m_userResize = false;
    if (m_grip)
        m_grip->release();
    updateWatch();
}

void NoteWindow::startKeyboardResize()
{
    if (!isResizable() || m_keyResize || m_main.isModal())
        return;
    endUserMove();
    endUserResize();
    setMaximumSize(maxNoteSize());
    m_sizeBeforeKeys = size();
    m_keyResize = true;
    updateWatch();
    focusEdit();
    update();
}

void NoteWindow::endKeyboardResize(bool keep)
{
    if (!m_keyResize)
        return;
    m_keyResize = false;
    if (keep)
        keepSize();
    else
        resize(m_sizeBeforeKeys);
    updateWatch();
    update();
}

bool NoteWindow::keyboardResizeKey(QKeyEvent* e)
{
    // Steps of 10 pixels, Ctrl for single ones, as in window managers' keyboard resize.
    const int step = (e->modifiers() & Qt::ControlModifier) ? 1 : 10;
    QSize to = size();
    switch (e->key()) {
    case Qt::Key_Left: to.rwidth() -= step; break;
    case Qt::Key_Right: to.rwidth() += step; break;
    case Qt::Key_Up: to.rheight() -= step; break;
    case Qt::Key_Down: to.rheight() += step; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return false;
    default:
        // Any other key ends the resize and does what it always does.
        endKeyboardResize(true);
        return false;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept(); // no shortcut takes these keys while the note resizes
        return true;
    }
    if (e->key() == Qt::Key_Escape)
        endKeyboardResize(false);
    else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        endKeyboardResize(true);
    else
        resize(to);
    return true;
}

void NoteWindow::keepPosition()
{
    const QPoint at = pos();
    const NoteRecord& r = rec();
    if (!isWindow() || (r.m_posX == at.x() && r.m_posY == at.y()))
        return;
    m_main.store().modify(m_location, m_index, [at](NoteRecord& rec) {
        rec.m_posX = at.x();
        rec.m_posY = at.y();
    });
}

void NoteWindow::endUserMove()
{
    if (!m_userMove)
        return;
    // The window manager may have said where the move ended only now: the place is read
    // from the window, not from the last move event.
    keepPosition();
    m_userMove = false;
    m_drag.release();
    updateWatch();
}

void NoteWindow::placeAt(const QPoint& at)
{
    // A drag whose end the note never heard of is over by now.
    endUserMove();
    move(at);
}

void NoteWindow::closeEvent(QCloseEvent* e)
{
    // Closing never closes a note: it only brings its text into the record.
    copyTextToRecord();
    e->ignore();
}

void NoteWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept(); // a note never maximises
}

void NoteWindow::openNoteMenu()
{
    if (m_main.isModal())
        return;
    noteMenu()->exec(mapToGlobal(clientOrigin() + QPoint(2, 9)));
}

void NoteWindow::openEditMenu(const QPoint& globalPos)
{
    if (m_main.isModal())
        return;
    ensureMenus();
    m_editMenuAt = m_spelling->positionAt(globalPos);
    editMenu()->exec(globalPos);
}

void NoteWindow::focusPreviousNote()
{
    if (m_container)
        m_container->focusNeighbour(m_index, 1);
}

void NoteWindow::focusNextNote()
{
    if (m_container)
        m_container->focusNeighbour(m_index, 2);
}

void NoteWindow::findNext()
{
    if (!isDesktopNote() && m_container)
        m_container->findNextFromNote();
}

void NoteWindow::showHelp()
{
    // Memoboard and trash windows answer F1 themselves; a desktop note gets here.
    m_main.platform().showHelp(QStringLiteral("notes.html"));
}

void NoteWindow::gotoFirstNote()
{
    if (m_container)
        m_container->gotoFirstNote();
}

void NoteWindow::setNoteColor(int index)
{
    if (index < 0 || index >= Palette::kCount)
        return;
    m_main.store().modify(m_location, m_index, [index](NoteRecord& r) { r.m_noteColor = index; });
    applyFormat();
    repaint();
}

void NoteWindow::chooseFont()
{
    const int dpi = m_main.platform().logicalDpiY();
    FontDialog dlg(rec().m_font, rec().fontColor(), dpi, nullptr);
    dlg.setSampleBackground(rec().noteColor());
    QPointer<NoteWindow> self(this);
    const int result = m_main.runModal(&dlg, this);
    if (!self || m_main.hasExited())
        return; // the session ended while the dialog was open
    if (result == QDialog::Accepted) {
        const FontRecord lf = dlg.logFont();
        const int color = dlg.colorIndex();
        m_main.store().modify(m_location, m_index, [&](NoteRecord& r) {
            r.m_font = lf;
            r.m_fontColor = color;
        });
        applyFormat();
    }
    focusEdit();
}

void NoteWindow::editAlarm()
{
    if (!m_canSetAlarm)
        return;
    QPointer<NoteWindow> self(this);
    m_main.editAlarm(m_location, m_index, this);
    if (!self || m_main.hasExited())
        return; // the session ended while the dialog was open
    // The indicator follows the record now, not at the next paint.
    m_btnAlarm->setVisible(rec().m_alarm.enabled != 0);
    update();
    if (parentWidget())
        parentWidget()->update();
    focusEdit();
}

void NoteWindow::sendToMemoboard(int n)
{
    if (m_location == n || n < 1)
        return;
    m_main.sendNote(m_location, m_index, n);
}

void NoteWindow::sendToDesktop()
{
    if (isDesktopNote())
        return;
    m_main.sendNote(m_location, m_index, 0);
}

void NoteWindow::trashNote()
{
    if (!m_canTrash)
        return;
    m_main.trashNote(m_location, m_index);
}
