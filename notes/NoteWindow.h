// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/WindowDrag.h"
#include "notes/NoteRecord.h"

#include <QPointer>
#include <QWidget>

class NoteHost;
class NoteEdit;
class ColorMenu;
class NoteContainer;
class QAbstractButton;
class QAction;
class ResizeGrip;
class QKeySequence;
class QMenu;
class SpellingMenu;

// One sticky note on screen: a view of note k of a location in the note store. The same
// window serves the desktop (a top-level window), memoboards and the trash (a child of their
// window). Every change goes to the store at once; the window keeps no record of its own.
class NoteWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int NOTE_SIZE = NoteRecord::kMinSide;
    static constexpr int kStripHeight = 9;

    // Note k of location, shown at (x, y).
    NoteWindow(NoteHost& host, NoteContainer* container, int location, int k, int x, int y,
             QWidget* parent);
    ~NoteWindow() override;

    int m_index = 0;
    int m_location = 0;
    // The record this window shows, as the store holds it now.
    const NoteRecord& rec() const;
    bool m_canTrash = true;
    bool m_canSetAlarm = true;
    bool m_found = false;
    bool m_interactive = true;
    QString m_find;
    NoteEdit* m_edit = nullptr;

    NoteHost& host() const { return m_main; }
    NoteContainer* container() const { return m_container; }
    void setContainer(NoteContainer* c) { m_container = c; }
    bool isDesktopNote() const { return m_location == 0; }
    // A desktop note's own window takes the size the user gives it; memoboard and trash
    // notes keep the fixed slots of their pages.
    bool isResizable() const { return isDesktopNote() && isWindow(); }
    // The largest size the note may take where it stands: the bound of records, within the
    // usable part of its screen.
    QSize maxNoteSize() const;

    // Copies the current text into the store (it follows every change; this is for callers
    // that must be sure before they read the record).
    void copyTextToRecord();
    // The record changed under the window (a merge with a file changed elsewhere): the text
    // follows it, the caret stays where it was as far as the text allows.
    void reloadText();
    // Searches the text for m_find, case-insensitively; selects the first match.
    bool searchRequest();
    // Where find first stands in a note's text, ignoring case; -1 when it does not.
    static int findInText(const QString& text, const QString& find);
    // The program's name and version, on every note's title strip and as the title of
    // desktop notes and the Notepad window.
    static QString programTitle();
    // Applies the record's font and font colour to the text.
    void applyFormat();
    // What a screen reader says when the keyboard enters the note: "Note k of n, <colour>:
    // <first line>", k and n counted in the note's location.
    QString accessibleNoteName() const;
    // Sets that name on the text when it changed; cheap enough for every keystroke.
    void updateAccessibleName();
    // Gives the text the focus, activating a top-level note.
    void focusEdit();
    // Brings the note's window forward with the keyboard in the text (going to a note). Until
    // the user's next key or click the note takes the keyboard back whenever it is shown or
    // enabled again: the modal guard of the dialog that asked holds the note, and the blink
    // that shows it hides it a few times.
    void takeKeyboard();
    // Shows a desktop note at a place of the program's choosing: not the user's, so not kept.
    void placeAt(const QPoint& at);
    // The keyboard is in this note's text: the note shows its focus mark.
    bool hasFocusMark() const;

    // The menus, built once with the actions; their actions are enabled and the Send To list
    // brought up to date when shown.
    QMenu* noteMenu() { return ensureMenus(), m_menuNote; }
    QMenu* editMenu() { return ensureMenus(), m_menuEdit; }
    QMenu* sendToMenu() { return ensureMenus(), m_menuSendTo; }
    QMenu* colorMenu();
    void updateActions();
    // The action the text answers for this key, if any. Not window shortcuts: the memoboard
    // around a note answers some of the same keys first.
    QAction* actionForKey(const QKeySequence& key);
    // The actions are made when first needed (a menu, a key, a test): a desktop of many notes
    // should not pay for commands nobody has asked for yet.
    Q_INVOKABLE void ensureActions();

public slots:
    void openNoteMenu();
    void openEditMenu(const QPoint& globalPos);
    void focusPreviousNote();
    void focusNextNote();
    void findNext();
    void gotoFirstNote();
    void showHelp();
    void chooseFont();
    void setNoteColor(int index);
    void editAlarm();
    void sendToDesktop();
    // n: 1..count; the note's own memoboard is no target.
    void sendToMemoboard(int n);
    void trashNote();
    // The arrow keys resize the note until Enter keeps the size or Escape takes it back.
    void startKeyboardResize();

public:
    static QRect noteButtonRect() { return QRect(2, 2, 8, 6); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Watches the whole program while a drag lasts or the keyboard is wanted.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void init(int x, int y, QWidget* parent);
    // Every command of the note, once: the menus, the note button and the keys share them.
    void createActions();
    static QString noteMenuText();
    void watchChanges();
    // The menus are built when first needed: a memoboard may show many notes.
    void ensureMenus();
    // One action per memoboard, data() its number, renamed and added or dropped in place.
    void updateSendTo();
    QPoint clientOrigin() const { return QPoint(1, 1); }
    // The record takes the place where the window stands.
    void keepPosition();
    // The user's move is over: where it ended is kept.
    void endUserMove();
    void takeKeyboardNow();
    // Watches the program's events while there is something to watch for.
    void updateWatch();
    // The edit field, the alarm mark and the grip follow the note's size.
    void layoutParts();
    // The window takes the record's size (within the screen), unless the user is resizing.
    void applyStoredSize();
    // The record takes the size the window has.
    void keepSize();
    // The user's resize by the grip is over: the size it ended at is kept.
    void endUserResize();
    // A key resize ends: keep the size, or go back to the one it started from.
    void endKeyboardResize(bool keep);
    // A key of the keyboard resize; true when it was one.
    bool keyboardResizeKey(QKeyEvent* e);

    NoteHost& m_main;
    NoteContainer* m_container;
    QAction* m_openNoteMenu = nullptr;
    QAction* m_font = nullptr;
    QAction* m_color = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_cut = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_deleteText = nullptr;
    QAction* m_selectAll = nullptr;
    QAction* m_editAlarm = nullptr;
    QAction* m_trashNote = nullptr;
    QAction* m_resize = nullptr;
    QAction* m_sendToDesktop = nullptr;
    QList<QAction*> m_sendToMemoboards;
    // Answered through the text's keys only.
    QList<QAction*> m_keyActions;
    QMenu* m_menuNote = nullptr;
    QMenu* m_menuEdit = nullptr;
    QMenu* m_menuSendTo = nullptr;
    ColorMenu* m_menuColor = nullptr;
    SpellingMenu* m_spelling = nullptr;
    // Where in the text the edit menu opened: its spelling items are about the word there.
    int m_editMenuAt = 0;
    QAbstractButton* m_btnAlarm = nullptr;
    ResizeGrip* m_grip = nullptr;
    WindowDrag m_drag;
    // A drag by the title strip is under way: the window's moves are the user's. It lasts
    // until the button is released, or, when the window manager carries the move out and
    // keeps the release, until the program next hears from the mouse.
    bool m_userMove = false;
    // Going to the note asked for the keyboard; until the user's next key or click.
    bool m_keyboardWanted = false;
    // A resize by the grip is under way; it ends as a drag does.
    bool m_userResize = false;
    // The arrow keys resize the note; Escape goes back to m_sizeBeforeKeys.
    bool m_keyResize = false;
    QSize m_sizeBeforeKeys;
    bool m_watching = false;
    bool m_reloading = false;
    QMetaObject::Connection m_focusWatch;
};
