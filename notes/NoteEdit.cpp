#include "notes/NoteEdit.h"

#include "notes/NoteWnd.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocumentFragment>

CNoteEdit::CNoteEdit(CNoteWnd* note) : QPlainTextEdit(note), m_note(note)
{
    setObjectName(QStringLiteral("59148"));
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(0);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

int CNoteEdit::storedBytes(const QString& editorText)
{
    // Every line break is stored as CR LF: one byte more than in the editor.
    return int(editorText.toUtf8().size() + editorText.count(QLatin1Char('\n')));
}

QString CNoteEdit::storedText() const
{
    QString t = toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

QString CNoteEdit::toEditorText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void CNoteEdit::setStoredText(const QString& text)
{
    setPlainText(toEditorText(text));
    enforceLimit();
}

bool CNoteEdit::canPaste() const
{
    return QPlainTextEdit::canPaste();
}

int CNoteEdit::roomForInsert() const
{
    const QString selected = textCursor().selection().toPlainText();
    return kMaxBytes - (storedBytes(toPlainText()) - storedBytes(selected));
}

QString CNoteEdit::fitToRoom(const QString& text) const
{
    int room = roomForInsert();
    QString out;
    // Take whole characters (surrogate pairs stay together) while they fit.
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        const int bytes = storedBytes(ch);
        if (bytes > room)
            break;
        room -= bytes;
        out += ch;
        i += len;
    }
    return out;
}

void CNoteEdit::enforceLimit()
{
    if (storedBytes(toPlainText()) <= kMaxBytes)
        return;
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    while (storedBytes(toPlainText()) > kMaxBytes && c.position() > 0)
        c.deletePreviousChar();
}

bool CNoteEdit::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        if (k->key() == Qt::Key_Backtab ||
            (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier))) {
            m_note->OnPrevNote();
            return true;
        }
        if (k->key() == Qt::Key_Tab && ctrl) {
            m_note->OnNextNote();
            return true;
        }
        if (k->key() == Qt::Key_Tab) // notes never hold tab characters
            return true;
    }
    return QPlainTextEdit::event(e);
}

void CNoteEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10 && (e->modifiers() & Qt::ShiftModifier)) {
        m_note->OpenNoteMenuAtButton();
        return;
    }
    if (e->key() == Qt::Key_F3) {
        m_note->OnF3();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        m_note->OnHelp();
        return;
    }
    if (e->key() == Qt::Key_G && (e->modifiers() & Qt::ControlModifier)) {
        m_note->OnGotoFirst();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (roomForInsert() < 2)
            return;
    } else if (!e->text().isEmpty() && e->text().at(0).isPrint() &&
               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (fitToRoom(e->text()) != e->text())
            return;
    }
    QPlainTextEdit::keyPressEvent(e);
    enforceLimit();
}

void CNoteEdit::inputMethodEvent(QInputMethodEvent* e)
{
    // Text from an input method is cut where it is inserted, like typed text.
    const QString commit = e->commitString();
    const QString fitted = commit.isEmpty() ? commit : fitToRoom(commit);
    if (fitted != commit) {
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        cut.setCommitString(fitted, e->replacementStart(), e->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
    } else {
        QPlainTextEdit::inputMethodEvent(e);
    }
    if (e->preeditString().isEmpty())
        enforceLimit();
}

void CNoteEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    insertPlainText(fitToRoom(toEditorText(source->text())));
}

void CNoteEdit::contextMenuEvent(QContextMenuEvent* e)
{
    m_note->OpenEditMenu(e->globalPos());
}

void CNoteEdit::focusOutEvent(QFocusEvent* e)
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
