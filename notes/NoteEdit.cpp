// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteEdit.h"

#include "notes/NoteHost.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "notes/SpellHighlighter.h"
#include "platform/SpellChecker.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QToolTip>

namespace {

// A scroll bar a few pixels wide, in the note's own colours: a note is small, and a standard
// scroll bar would take an eighth of it. Clicking puts the handle there; dragging moves it.
class ThinScrollBar : public QScrollBar {
public:
    static constexpr int kWidth = 5;

    explicit ThinScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
    {
        setCursor(Qt::ArrowCursor);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return {kWidth, 4 * kWidth}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QColor ink = palette().color(QPalette::Text);
        const QRect track = rect().adjusted(2, 0, 0, 0); // a gap between text and bar
        ink.setAlpha(40);
        p.fillRect(track, ink);
        ink.setAlpha(170);
        p.fillRect(handle().adjusted(2, 0, 0, 0), ink);
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const QRect h = handle();
        const int y = int(e->position().y());
        m_grab = h.contains(0, y) ? y - h.top() : h.height() / 2;
        setValue(valueAt(y - m_grab));
        e->accept();
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_grab >= 0)
            setValue(valueAt(int(e->position().y()) - m_grab));
        e->accept();
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        m_grab = -1;
        e->accept();
    }

private:
    QRect handle() const
    {
        const int range = maximum() - minimum();
        const int h = height();
        if (range <= 0)
            return QRect(0, 0, width(), h);
        const int len =
            qBound(qMin(2 * kWidth, h), int(qint64(h) * pageStep() / (range + pageStep())), h);
        const int top = int(qint64(h - len) * (value() - minimum()) / range);
        return QRect(0, top, width(), len);
    }

    int valueAt(int handleTop) const
    {
        const int range = maximum() - minimum();
        const int free = height() - handle().height();
        if (range <= 0 || free <= 0)
            return minimum();
        return minimum() + int(qint64(qBound(0, handleTop, free)) * range / free);
    }

    int m_grab = -1;
};

} // namespace

NoteEdit::NoteEdit(NoteWindow* note) : QPlainTextEdit(note), m_note(note)
{
    setObjectName(QStringLiteral("noteText"));
    setFrameStyle(QFrame::NoFrame);
    // Lines wrap at the width, so there is nothing to the side; the bar shows only when the
    // text is taller than the note.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new ThinScrollBar(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Spaces typed at the end of a full line hang past its edge, and the caret after them
    // would scroll the text sideways, hiding the first letter of every line: there is no
    // sideways.
    connect(horizontalScrollBar(), &QAbstractSlider::rangeChanged, this, [this](int, int max) {
        if (max != 0)
            horizontalScrollBar()->setRange(0, 0);
    });
    setTabChangesFocus(false);
    document()->setDocumentMargin(0);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    new SpellHighlighter(document(), note->host().platform().spelling());
}

int NoteEdit::storedBytes(const QString& editorText)
{
    return NoteText::storedBytes(editorText);
}

QString NoteEdit::storedText() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString NoteEdit::toEditorText(QString text)
{
    return NoteText::toEditorText(text);
}

bool NoteEdit::setStoredText(const QString& text)
{
    // Cut before the editor lays anything out: a text of any length costs a full note.
    bool cut = false;
    setPlainText(NoteText::fit(text, kMaxBytes, &cut));
    return cut;
}

bool NoteEdit::canPaste() const
{
    return QPlainTextEdit::canPaste();
}

int NoteEdit::roomForInsert() const
{
    const QString selected = textCursor().selection().toPlainText();
    return kMaxBytes - (storedBytes(toPlainText()) - storedBytes(selected));
}

bool NoteEdit::enforceLimit()
{
    const QString text = toPlainText();
    if (storedBytes(text) <= kMaxBytes)
        return false;
    // Editor positions are indexes into the plain text: one cut, wherever it falls.
    const QString kept = NoteText::fit(text, kMaxBytes);
    QTextCursor c(document());
    c.setPosition(int(kept.size()));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    return true;
}

// Made when first needed: most notes never fill up, and a desktop of many notes should not
// carry a label, an effect and an animation each for it.
void NoteEdit::ensureNotice()
{
    if (m_notice)
        return;
    m_notice = new QLabel(tr("The note is full."), this);
    m_notice->setObjectName(QStringLiteral("noteFullNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setMargin(2);
    m_notice->setFont(QToolTip::font());
    m_notice->setAutoFillBackground(true);
    m_notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noticeOpacity = new QGraphicsOpacityEffect(m_notice);
    m_notice->setGraphicsEffect(m_noticeOpacity);
    m_notice->hide();
    m_noticeFade = new QPropertyAnimation(m_noticeOpacity, "opacity", this);
    m_noticeFade->setDuration(kFadeMs);
    m_noticeFade->setStartValue(1.0);
    m_noticeFade->setEndValue(0.0);
    connect(m_noticeFade, &QPropertyAnimation::finished, m_notice, &QWidget::hide);
    m_noticeHold.setSingleShot(true);
    m_noticeHold.setInterval(kNoticeMs);
    connect(&m_noticeHold, &QTimer::timeout, m_noticeFade, [this] { m_noticeFade->start(); });
}

QLabel* NoteEdit::fullNotice()
{
    ensureNotice();
    return m_notice;
}

QTextCursor NoteEdit::misspelledWordAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return {};
    SpellChecker& checker = m_note->host().platform().spelling();
    const QString text = block.text();
    const int at = position - block.position();
    for (const SpellChecker::Word& w : SpellChecker::wordsToCheck(text)) {
        if (at < w.start || at > w.start + w.length)
            continue;
        if (checker.isCorrect(text.mid(w.start, w.length)))
            return {};
        QTextCursor c(document());
        c.setPosition(block.position() + w.start);
        c.setPosition(block.position() + w.start + w.length, QTextCursor::KeepAnchor);
        return c;
    }
    return {};
}

bool NoteEdit::replaceText(int from, int to, const QString& text)
{
    QTextCursor c(document());
    c.setPosition(qBound(0, from, document()->characterCount() - 1));
    c.setPosition(qBound(0, to, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    const int room = kMaxBytes - (storedBytes(toPlainText()) - storedBytes(c.selectedText()));
    if (storedBytes(text) > room) {
        refuseExcess();
        return false;
    }
    c.beginEditBlock();
    c.insertText(text);
    c.endEditBlock();
    setTextCursor(c);
    return true;
}

void NoteEdit::refuseExcess()
{
    m_note->host().platform().beep();
    ensureNotice();
    m_noticeFade->stop();
    m_noticeOpacity->setOpacity(1.0);
    // The note's colours the other way round: it stands out on a note of any colour.
    QPalette pal = m_notice->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Text));
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Base));
    m_notice->setPalette(pal);
    placeNotice();
    m_notice->show();
    m_notice->raise();
    m_noticeHold.start();
}

void NoteEdit::placeNotice()
{
    if (!m_notice)
        return;
    const int w = width();
    const int h = qMin(m_notice->heightForWidth(w), height());
    m_notice->setGeometry(0, height() - h, w, h);
}

void NoteEdit::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);
    placeNotice();
}

bool NoteEdit::event(QEvent* e)
{
    // The dictionary costs megabytes: it is read once the user works in a note (a key, a
    // click, an input method), not for notes that only sit on the desktop.
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        m_note->host().platform().spelling().requestLoad();
        break;
    default:
        break;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab moves between notes before the focus chain sees it; Shift+Tab comes as Backtab.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            const Qt::KeyboardModifiers mods = k->key() == Qt::Key_Backtab
                                                   ? k->modifiers() | Qt::ShiftModifier
                                                   : k->modifiers();
            if (QAction* a = m_note->actionForKey(QKeyCombination(mods, Qt::Key_Tab))) {
                a->trigger();
                return true;
            }
        }
        if (k->key() == Qt::Key_Tab) // notes never hold tab characters
            return true;
    }
    return QPlainTextEdit::event(e);
}

void NoteEdit::keyPressEvent(QKeyEvent* e)
{
    if (QAction* a = m_note->actionForKey(e->keyCombination())) {
        a->trigger();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (roomForInsert() < 2) {
            refuseExcess();
            return;
        }
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint() &&
               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        bool cut = false;
        NoteText::fit(e->text(), roomForInsert(), &cut);
        if (cut) {
            refuseExcess();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
    if (enforceLimit())
        refuseExcess();
}

void NoteEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Text from an input method is cut where it is inserted, like typed text.
    const QString commit = e->commitString();
    bool cut = false;
    const QString fitted = commit.isEmpty() ? commit : NoteText::fit(commit, roomForInsert(), &cut);
    if (fitted != commit) {
        QInputMethodEvent changed(e->preeditString(), e->attributes());
        changed.setCommitString(fitted, e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&changed);
    } else {
        QPlainTextEdit::inputMethodEvent(e);
    }
    if (e->preeditString().isEmpty() && enforceLimit())
        cut = true;
    if (cut)
        refuseExcess();
}

void NoteEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    bool cut = false;
    insertPlainText(NoteText::fit(source->text(), roomForInsert(), &cut));
    if (cut)
        refuseExcess();
}

void NoteEdit::contextMenuEvent(QContextMenuEvent* e)
{
    m_note->openEditMenu(e->globalPos());
}

void NoteEdit::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    // Leaving the note drops the selection and returns the caret to the start; a menu
    // opening over the note is not leaving it.
    if (e->reason() != Qt::PopupFocusReason) {
        QTextCursor c = textCursor();
        c.movePosition(QTextCursor::Start);
        setTextCursor(c);
    }
}
