// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

class NoteWindow;
class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

// The text of a note: plain text in one font and one colour, at most 1023 bytes as stored
// (UTF-8, line breaks as CR LF), never cut inside a character. Text that does not fit is
// refused with a beep and a short notice on the note. Text taller than the note scrolls
// vertically, with a thin scroll bar saying so; lines wrap at the note's width.
class NoteEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxBytes = 1023;
    // How long the "note is full" notice stays before it fades.
    static constexpr int kNoticeMs = 2500;
    static constexpr int kFadeMs = 500;

    explicit NoteEdit(NoteWindow* note);

    // The text as stored in the record: line breaks as CR LF.
    QString storedText() const;
    // Shows text (line breaks in any form), cut to what the note holds; true when it was cut.
    bool setStoredText(const QString& text);

    // Text with every line break as the editor holds it (LF), and nothing a record cannot keep.
    static QString toEditorText(QString text);

    // Bytes the text takes in the record.
    static int storedBytes(const QString& editorText);

    bool canPaste() const;
    bool hasSelection() const { return textCursor().hasSelection(); }
    bool canUndoNow() const { return document()->isUndoAvailable(); }

    // Says that text did not fit: the system's beep and the notice on the note.
    void refuseExcess();
    // The notice; hidden but for a few seconds after a refusal.
    QLabel* fullNotice();

    // The misspelled word around position, selected; a null cursor when there is none there.
    QTextCursor misspelledWordAt(int position) const;
    // Replaces the text from..to with text, one step to undo; refused like typing when the
    // note has no room for it.
    bool replaceText(int from, int to, const QString& text);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // How many bytes an insertion replacing the selection may take.
    int roomForInsert() const;
    // Cuts the text once, at the last character that fits; true when anything went.
    bool enforceLimit();
    void placeNotice();
    void ensureNotice();

    NoteWindow* m_note;
    QLabel* m_notice = nullptr;
    QGraphicsOpacityEffect* m_noticeOpacity = nullptr;
    QPropertyAnimation* m_noticeFade = nullptr;
    QTimer m_noticeHold;
};
