#include "notes/NoteWnd.h"

#include "controls/EventSounds.h"
#include "controls/HotSpot.h"
#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontConvert.h"
#include "notes/FontDlg.h"
#include "notes/NoteContainer.h"
#include "notes/NoteEdit.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/Palette.h"
#include "res/Images.h"
#include "settings/Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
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

CNoteWnd::CNoteWnd(NoteHost& host, NoteContainer* container, int location, int k, int x, int y,
                   QWidget* parent)
    : QWidget(parent), m_nIndex(k), m_nLocation(location), m_main(host), m_pContainer(container),
      m_drag([&host](QWidget* w) { return host.platform().startSystemMove(w); })
{
    init(x, y, parent);
    m_pEdit->setStoredText(rec().text());
    m_pEdit->document()->clearUndoRedoStacks();
    watchChanges();
    UpdateAccessibleName();
}

const NoteRecord& CNoteWnd::rec() const
{
    return m_main.store().record(m_nLocation, m_nIndex);
}

void CNoteWnd::watchChanges()
{
    // Every change reaches the store at once; the store's autosave writes it shortly after
    // the typing stops.
    connect(m_pEdit->document(), &QTextDocument::contentsChanged, this,
            &CNoteWnd::CopyTextToRecord);
    // Notes coming and going renumber the others; the container has set m_nIndex by then,
    // as it connected to the store before any of its notes did.
    auto renumbered = [this](int location, int) {
        if (location == m_nLocation)
            UpdateAccessibleName();
    };
    connect(&m_main.store(), &NoteStore::noteAdded, this, renumbered);
    connect(&m_main.store(), &NoteStore::noteRemoved, this, renumbered);
}

QString CNoteWnd::accessibleNoteName() const
{
    // The text as typed so far: the record follows it, but this needs no conversion.
    QString line = m_pEdit->document()->firstBlock().text().trimmed();
    // A whole paragraph can be one line: the name stays short, the text is read anyway.
    constexpr int kMaxChars = 60;
    if (line.size() > kMaxChars) {
        int cut = kMaxChars;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.left(cut).trimmed() + QChar(0x2026);
    }
    const int n = m_main.store().count(m_nLocation);
    const QString colour = Palette::name(rec().noteColor());
    return line.isEmpty() ? tr("Note %1 of %2, %3").arg(m_nIndex).arg(n).arg(colour)
                          : tr("Note %1 of %2, %3: %4").arg(m_nIndex).arg(n).arg(colour, line);
}

void CNoteWnd::UpdateAccessibleName()
{
    // A window about to be deleted may outlive its note for a moment.
    if (!m_pEdit || m_nIndex < 1 || m_nIndex > m_main.store().count(m_nLocation))
        return;
    const QString name = accessibleNoteName();
    if (name != m_pEdit->accessibleName())
        m_pEdit->setAccessibleName(name); // tells assistive tools of the change
}

CNoteWnd::~CNoteWnd()
{
    // The text and the window go away below, and their focus changes must not reach a note
    // that is no longer whole.
    disconnect(m_focusWatch);
    if (m_bWatching)
        qApp->removeEventFilter(this);
}

void CNoteWnd::init(int x, int y, QWidget* parent)
{
    if (!parent) {
        // A desktop note: its own small frameless window, without a taskbar entry. Not a
        // tool window: some window managers hide those while another program is active.
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_DeleteOnClose, false);
        setWindowTitle(QStringLiteral("Padlark 1.2"));
        m_main.platform().prepareDesktopWindow(this);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(NOTE_SIZE, NOTE_SIZE);
    move(x, y);

    setAccessibleName(tr("Note"));
    m_pEdit = new CNoteEdit(this);
    // The painted note button, pressable from assistive tools; Shift+F10 is its key.
    auto* noteButton = new HotSpot(tr("Note menu"), noteButtonRect().translated(clientOrigin()),
                                   this, [this] { OnCommand(ID_NOTE_BUTTON); });
    noteButton->setObjectName(QString::number(ID_NOTE_BUTTON));
    m_pEdit->setGeometry(QRect(clientOrigin() + QPoint(5, 10), QSize(115, 115)));

    m_btnAlarm = new AlarmIndicator(this);
    m_btnAlarm->setObjectName(QStringLiteral("59149"));
    m_btnAlarm->setAccessibleName(tr("Alarm"));
    m_btnAlarm->setGeometry(QRect(clientOrigin() + QPoint(117, 0), QSize(10, 10)));
    m_btnAlarm->setVisible(false);
    connect(m_btnAlarm, &QAbstractButton::clicked, this, [this] { OnCommand(ID_ALARM_BUTTON); });
    // Activation changes come as focus changes too: the focus mark follows both.
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* was, QWidget* now) {
            if (was == m_pEdit || now == m_pEdit)
                update();
        });

    ApplyFormat();
    m_bCanTrash = m_bCanSetAlarm = m_bInteractive = true;
    hide();
    m_pEdit->setFocus();
}

void CNoteWnd::ensureMenus()
{
    if (m_menuNote)
        return;
    auto add = [this](QMenu* menu, const QString& text, int id) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return a;
    };

    m_menuNote = new QMenu(tr("&Note"), this);
    add(m_menuNote, tr("&Font..."), ID_FONT);
    add(m_menuNote, tr("C&olor"), ID_COLOR);
    m_menuColor = new CColorMenu(this);
    m_menuColor->AppendColorItems();
    CColorMenu::AttachAsSubmenu(m_menuNote, ID_COLOR, m_menuColor);
    connect(m_menuColor, &CColorMenu::colorChosen, this, [this](int i) { OnCommand(i + 1); });
    m_menuNote->addSeparator();
    m_menuSendTo = m_menuNote->addMenu(tr("Se&nd To"));
    m_menuNote->addSeparator();
    add(m_menuNote, tr("&Undo\tCtrl+Z"), ID_UNDO);
    add(m_menuNote, tr("Cu&t\tCtrl+X"), ID_CUT);
    add(m_menuNote, tr("&Copy\tCtrl+C"), ID_COPY);
    add(m_menuNote, tr("&Paste\tCtrl+V"), ID_PASTE);
    m_menuNote->addSeparator();
    add(m_menuNote, tr("Set &Alarm..."), ID_SET_ALARM);
    m_menuNote->addSeparator();
    add(m_menuNote, tr("Tra&sh Note"), ID_TRASH_NOTE);
    connect(m_menuNote, &QMenu::aboutToShow, this, &CNoteWnd::UpdateMenus);
    rebuildSendTo();

    m_menuEdit = new QMenu(tr("Menu"), this);
    add(m_menuEdit, tr("&Undo"), ID_EDIT_UNDO);
    add(m_menuEdit, tr("Cu&t"), ID_EDIT_CUT);
    add(m_menuEdit, tr("&Copy"), ID_EDIT_COPY);
    add(m_menuEdit, tr("&Paste"), ID_EDIT_PASTE);
    add(m_menuEdit, tr("&Delete"), ID_EDIT_DELETE);
    add(m_menuEdit, tr("&Select All"), ID_EDIT_SELECT_ALL);
    connect(m_menuEdit, &QMenu::aboutToShow, this, &CNoteWnd::UpdateMenus);
}

void CNoteWnd::rebuildSendTo()
{
    m_menuSendTo->clear();
    QAction* desk = m_menuSendTo->addAction(tr("Desktop"));
    desk->setData(int(ID_SEND_TO_DESKTOP));
    connect(desk, &QAction::triggered, this, [this] { OnCommand(ID_SEND_TO_DESKTOP); });
    m_menuSendTo->addSeparator();
    m_main.AddMemoboardItems(m_menuSendTo, [this](int id) { OnCommand(id); });
}

void CNoteWnd::UpdateMenus()
{
    ensureMenus();
    const bool sel = m_pEdit->hasSelection();
    const bool undo = m_pEdit->canUndoNow();
    const bool paste = m_pEdit->canPaste();
    for (QMenu* menu : {m_menuNote, m_menuEdit}) {
        for (QAction* a : menu->actions()) {
            switch (a->data().toInt()) {
            case ID_UNDO:
            case ID_EDIT_UNDO: a->setEnabled(undo); break;
            case ID_CUT:
            case ID_EDIT_CUT:
            case ID_COPY:
            case ID_EDIT_COPY:
            case ID_EDIT_DELETE: a->setEnabled(sel); break;
            case ID_PASTE:
            case ID_EDIT_PASTE: a->setEnabled(paste); break;
            case ID_TRASH_NOTE: a->setEnabled(m_bCanTrash); break;
            case ID_SET_ALARM: a->setEnabled(m_bCanSetAlarm); break;
            default: break;
            }
        }
    }
    rebuildSendTo();
}

void CNoteWnd::ApplyFormat()
{
    const NoteRecord& r = rec();
    m_pEdit->setFont(FontConvert::toQFont(r.m_lfFont, m_main.platform().logicalDpiY()));
    QPalette pal = m_pEdit->palette();
    const QColor bg = Palette::color(r.noteColor());
    pal.setColor(QPalette::Base, bg);
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::Text, Palette::color(r.fontColor()));
    pal.setColor(QPalette::Highlight, Palette::color(r.fontColor()));
    pal.setColor(QPalette::HighlightedText, bg);
    m_pEdit->setPalette(pal);
    UpdateAccessibleName(); // the colour is part of it
    update();
}

void CNoteWnd::CopyTextToRecord()
{
    m_main.store().setText(m_nLocation, m_nIndex, m_pEdit->storedText());
    UpdateAccessibleName();
}

int CNoteWnd::FindInText(const QString& text, const QString& find)
{
    // Text as the editor holds it: line breaks as a single LF, on both sides.
    const QString needle = CNoteEdit::toEditorText(find);
    return needle.isEmpty()
               ? -1
               : int(CNoteEdit::toEditorText(text).indexOf(needle, 0, Qt::CaseInsensitive));
}

bool CNoteWnd::SearchRequest()
{
    const QString needle = CNoteEdit::toEditorText(m_strFind);
    const int at = FindInText(m_pEdit->toPlainText(), m_strFind);
    m_bFound = at >= 0;
    if (m_bFound) {
        QTextCursor c = m_pEdit->textCursor();
        c.setPosition(at);
        c.setPosition(at + int(needle.size()), QTextCursor::KeepAnchor);
        m_pEdit->setTextCursor(c);
        m_pEdit->setFocus();
    }
    return m_bFound;
}

bool CNoteWnd::hasFocusMark() const
{
    // The window's focus child, not QApplication's: an open note menu keeps the mark.
    return isActiveWindow() && window()->focusWidget() == m_pEdit;
}

void CNoteWnd::FocusEdit()
{
    if (isWindow()) {
        raise();
        activateWindow();
    }
    m_pEdit->setFocus(Qt::OtherFocusReason);
}

void CNoteWnd::TakeKeyboard()
{
    m_bKeyboardWanted = true;
    updateWatch();
    takeKeyboardNow();
}

void CNoteWnd::takeKeyboardNow()
{
    // Disabled (the modal guard) or hidden (the blink) the note cannot hold it yet.
    if (!isEnabled() || !isVisible())
        return;
    QWidget* w = window();
    w->raise();
    w->activateWindow();
    m_pEdit->setFocus(Qt::OtherFocusReason);
}

void CNoteWnd::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_bKeyboardWanted)
        takeKeyboardNow();
}

void CNoteWnd::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The modal guard let go: the dialog that went to the note is gone.
    if (e->type() == QEvent::EnabledChange && isEnabled() && m_bKeyboardWanted)
        takeKeyboardNow();
}

bool CNoteWnd::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        // Moves on their way before the window manager took the drag over still hold the
        // button; the first one without it comes after the drop.
        if (!(static_cast<QMouseEvent*>(e)->buttons() & Qt::LeftButton))
            endUserMove();
        break;
    case QEvent::MouseButtonRelease: endUserMove(); break;
    case QEvent::MouseButtonPress:
        endUserMove();
        m_bKeyboardWanted = false;
        break;
    case QEvent::Enter:
        // The window manager let the pointer go over the note it dropped. Windows appearing
        // under the pointer are no sign of that, nor is the pointer catching up with a note
        // that follows the mouse itself.
        if (watched == this && m_drag.handedOver())
            endUserMove();
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel: m_bKeyboardWanted = false; break;
    default: break;
    }
    updateWatch();
    return QWidget::eventFilter(watched, e);
}

void CNoteWnd::updateWatch()
{
    const bool watch = m_bUserMove || m_bKeyboardWanted;
    if (watch == m_bWatching)
        return;
    m_bWatching = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void CNoteWnd::paintEvent(QPaintEvent*)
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
    p.drawLine(0, kStripHeight, NOTE_SIZE - 3, kStripHeight);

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
    p.drawText(QRect(30, 0, 90, kStripHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Padlark 1.2"));

    if (!m_bInteractive && isEnabled())
        setEnabled(false);
    m_btnAlarm->setVisible(r.m_bAlarm != 0);
}

void CNoteWnd::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint() - clientOrigin();
    if (e->button() == Qt::LeftButton && noteButtonRect().contains(pt)) {
        OpenNoteMenuAtButton();
        return;
    }
    if (e->button() == Qt::RightButton) {
        OpenEditMenu(e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::LeftButton && isDesktopNote() && isWindow() && pt.y() < kStripHeight) {
        // Only desktop notes move, and only once the pointer moves with the button held.
        m_drag.press(this, e);
        return;
    }
    QWidget::mousePressEvent(e);
}

void CNoteWnd::mouseMoveEvent(QMouseEvent* e)
{
    const bool waiting = m_drag.pending();
    const auto to = m_drag.move(this, e);
    if (waiting && m_drag.started()) {
        // The moves that follow are the user's, whether the window manager carries them out
        // or the note follows the mouse itself, however long the drag takes. The program's
        // events tell when it is over: the release may never reach the note.
        m_bUserMove = true;
        updateWatch();
    }
    if (to)
        move(*to);
    else if (!waiting)
        QWidget::mouseMoveEvent(e);
}

void CNoteWnd::mouseReleaseEvent(QMouseEvent* e)
{
    m_drag.release();
    QWidget::mouseReleaseEvent(e);
}

void CNoteWnd::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Only a move the user made is kept: where the window manager placed the note is not.
    if (m_bUserMove)
        keepPosition();
}

void CNoteWnd::keepPosition()
{
    const QPoint at = pos();
    const NoteRecord& r = rec();
    if (!isWindow() || (r.m_nPosX == at.x() && r.m_nPosY == at.y()))
        return;
    m_main.store().modify(m_nLocation, m_nIndex, [at](NoteRecord& rec) {
        rec.m_nPosX = at.x();
        rec.m_nPosY = at.y();
    });
}

void CNoteWnd::endUserMove()
{
    if (!m_bUserMove)
        return;
    // The window manager may have said where the move ended only now: the place is read
    // from the window, not from the last move event.
    keepPosition();
    m_bUserMove = false;
    m_drag.release();
    updateWatch();
}

void CNoteWnd::placeAt(const QPoint& at)
{
    // A drag whose end the note never heard of is over by now.
    endUserMove();
    move(at);
}

void CNoteWnd::closeEvent(QCloseEvent* e)
{
    // Closing never closes a note: it only brings its text into the record.
    CopyTextToRecord();
    e->ignore();
}

void CNoteWnd::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept(); // a note never maximises
}

void CNoteWnd::OpenNoteMenuAtButton()
{
    if (m_main.isModal())
        return;
    noteMenu()->exec(mapToGlobal(clientOrigin() + QPoint(2, 9)));
}

void CNoteWnd::OpenEditMenu(const QPoint& globalPos)
{
    if (m_main.isModal())
        return;
    editMenu()->exec(globalPos);
}

void CNoteWnd::OnPrevNote()
{
    if (m_pContainer)
        m_pContainer->FocusNeighbour(m_nIndex, 1);
}

void CNoteWnd::OnNextNote()
{
    if (m_pContainer)
        m_pContainer->FocusNeighbour(m_nIndex, 2);
}

void CNoteWnd::OnF3()
{
    if (!isDesktopNote() && m_pContainer)
        m_pContainer->FindNextFromNote();
}

void CNoteWnd::OnHelp()
{
    // Memoboard and trash windows answer F1 themselves; a desktop note gets here.
    m_main.platform().showHelp(QStringLiteral("notes.html"));
}

void CNoteWnd::OnGotoFirst()
{
    if (m_pContainer)
        m_pContainer->GotoFirstNote();
}

void CNoteWnd::OnCommand(int id)
{
    if (id >= 1 && id <= 16) {
        m_main.store().modify(m_nLocation, m_nIndex,
                              [id](NoteRecord& r) { r.m_nNoteColor = id - 1; });
        ApplyFormat();
        repaint();
        return;
    }
    if (id >= ID_MEMOBOARD_FIRST && id <= ID_MEMOBOARD_LAST) {
        OnSendToMemoboard(id - (ID_MEMOBOARD_FIRST - 1));
        return;
    }
    switch (id) {
    case ID_UNDO:
    case ID_EDIT_UNDO: m_pEdit->undo(); break;
    case ID_CUT:
    case ID_EDIT_CUT: m_pEdit->cut(); break;
    case ID_COPY:
    case ID_EDIT_COPY: m_pEdit->copy(); break;
    case ID_PASTE:
    case ID_EDIT_PASTE: m_pEdit->paste(); break;
    case ID_EDIT_DELETE: m_pEdit->textCursor().removeSelectedText(); break;
    case ID_EDIT_SELECT_ALL: m_pEdit->selectAll(); break;
    case ID_FONT: OnFont(); break;
    case ID_SEND_TO_DESKTOP: OnSendToDesktop(); break;
    case ID_TRASH_NOTE:
        if (m_bCanTrash)
            OnTrashNote();
        break;
    case ID_NOTE_BUTTON: OpenNoteMenuAtButton(); break;
    case ID_SET_ALARM:
    case ID_ALARM_BUTTON:
        if (m_bCanSetAlarm)
            OnSetAlarm();
        break;
    default: break;
    }
}

void CNoteWnd::OnFont()
{
    const int dpi = m_main.platform().logicalDpiY();
    CFontDlg dlg(rec().m_lfFont, rec().fontColor(), dpi, nullptr);
    dlg.setSampleBackground(rec().noteColor());
    QPointer<CNoteWnd> self(this);
    const int result = m_main.RunModal(&dlg, this);
    if (!self || m_main.hasExited())
        return; // the session ended while the dialog was open
    if (result == QDialog::Accepted) {
        const LOGFONTA lf = dlg.logFont();
        const int color = dlg.colorIndex();
        m_main.store().modify(m_nLocation, m_nIndex, [&](NoteRecord& r) {
            r.m_lfFont = lf;
            r.m_nFontColor = color;
        });
        ApplyFormat();
    }
    FocusEdit();
}

void CNoteWnd::OnSetAlarm()
{
    QPointer<CNoteWnd> self(this);
    m_main.EditAlarm(m_nLocation, m_nIndex, this);
    if (!self || m_main.hasExited())
        return; // the session ended while the dialog was open
    // The indicator follows the record now, not at the next paint.
    m_btnAlarm->setVisible(rec().m_bAlarm != 0);
    update();
    if (parentWidget())
        parentWidget()->update();
    FocusEdit();
}

void CNoteWnd::OnSendToMemoboard(int n)
{
    if (m_nLocation == n)
        return;
    m_main.SendNote(m_nLocation, m_nIndex, n);
}

void CNoteWnd::OnSendToDesktop()
{
    if (isDesktopNote())
        return;
    m_main.SendNote(m_nLocation, m_nIndex, 0);
}

void CNoteWnd::OnTrashNote()
{
    m_main.TrashNote(m_nLocation, m_nIndex);
}
