#pragma once

#include <QPlainTextEdit>
#include <QTextDocument>

class CNoteWnd;

// The text of a note: plain text in one font and one colour, at most 1023 bytes as stored
// (UTF-8, line breaks as CR LF), never cut inside a character.
class CNoteEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxBytes = 1023;

    explicit CNoteEdit(CNoteWnd* note);

    // The text as stored in the record: line breaks as CR LF.
    QString storedText() const;
    void setStoredText(const QString& text);

    // Text with every line break as the editor holds it (LF).
    static QString toEditorText(QString text);

    // Bytes the text takes in the record.
    static int storedBytes(const QString& editorText);

    bool canPaste() const;
    bool hasSelection() const { return textCursor().hasSelection(); }
    bool canUndoNow() const { return document()->isUndoAvailable(); }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // How many bytes an insertion replacing the selection may take.
    int roomForInsert() const;
    QString fitToRoom(const QString& text) const;
    void enforceLimit();

    CNoteWnd* m_note;
};
