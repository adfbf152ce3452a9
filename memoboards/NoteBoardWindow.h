// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/FindTarget.h"
#include "notes/NoteContainer.h"
#include "notes/NoteRecord.h"

#include <QAbstractSlider>
#include <QList>
#include <QMainWindow>

class NoteHost;
class NoteWindow;
class FindBar;
class QLabel;
class QScrollBar;
class QToolBar;

// A window that shows a note file three notes to a page: the memoboard windows and the
// trash. Note windows are made when their page is first shown, so a large memoboard opens
// at once and memory grows with the notes looked at, not with the file.
class NoteBoardWindow : public QMainWindow, public NoteContainer, public FindTarget {
    Q_OBJECT
public:
    static constexpr int NOTES_PER_PAGE = 3;
    static constexpr int kNoteTop = 75; // client y of every note, as stored in the records

    NoteBoardWindow(NoteHost& main, int location);
    ~NoteBoardWindow() override;

    // Opens the note file in the store, with the loading dialog while it reads.
    void loadNotes();
    // Has the store write what changed; a save the user asked for restarts the search.
    void saveNotes(bool restartSearch = true);
    // Adds a new empty note.
    NoteWindow* appendNewNote();

    // The page model.
    int noteCount() const { return int(m_notes.size()); }
    int location() const override { return m_location; }
    int pageCount() const { return (noteCount() + NOTES_PER_PAGE - 1) / NOTES_PER_PAGE; }
    static int pageOf(int k) { return (k - 1) / NOTES_PER_PAGE; }
    int m_scrollPos = 0;    // P: the page shown
    int m_firstVisible = 0; // F: first note of the page shown, 0 without notes
    // Shows page p; a board of one page, or a page that does not exist, stays where it is.
    void turnToPage(int p);
    // The scroll bar's own step, page, end and move requests; the arrows and the page keys
    // run them on the scroll bar too.
    void scrollPages(QAbstractSlider::SliderAction action);
    void showCurrentPage();
    // Note k (1-based), its window made when needed.
    NoteWindow* noteWindow(int k);
    // The window of note k if it has been made already.
    NoteWindow* existingWindow(int k) const;
    const NoteRecord& record(int k) const;
    QScrollBar* scrollBar() const { return m_scroll; }
    QString countText() const;

    // NoteContainer.
    void focusNeighbour(int k, int direction) override;
    void findNextFromNote() override { searchStep(); }
    void gotoFirstNote() override;
    QWidget* containerWidget() override { return this; }

    // FindTarget: the note-by-note search of the find bar and F3.
    QString findText() const override { return m_findText; }
    void setFindText(const QString& text) override { m_findText = text; }
    void resetFindPosition() override;
    void searchStep() override;
    int m_findPos = 1;
    bool m_foundInPass = false;
    QString m_findText;
    FindBar* findBar() const { return m_findBar; }

    QToolBar* toolBar() const { return m_toolBar; }

protected:
    // A command of the window. texts is "status tip\ntoolbar text and tip", one text so that
    // a translator sees both together; the key works in the whole window, on the toolbar or not.
    QAction* makeAction(const QString& name, const QString& texts, const QIcon& icon,
                        const QKeySequence& key);
    // Set up by the subclasses: the toolbar holds these actions, a null one is a separator.
    void setUpWindow(const QString& title, const QList<QAction*>& toolbarActions);
    // Shared by every board window.
    QAction* m_firstNote = nullptr;
    QAction* m_createShowMemoboard = nullptr;
    QAction* m_help = nullptr;
    virtual QString loadingTitle() const = 0;
    virtual QString emptyFindTextMessage() const = 0;
    virtual QString helpPage() const = 0;
    virtual QColor background() const = 0;
    virtual void prepareWindow(NoteWindow* w) const;
    // The memoboard was renumbered.
    virtual void locationRenumbered(int) {}
    NoteHost& m_main;
    int m_location;
    int findBarRightMargin = 50;
    void showCreateShowPopup();
    void updateCount();

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The store's changes to this window's location.
    void onNoteAdded(int location, int k);
    void onNotesAdded(int location, int first, int last);
    void onNoteRemoved(int location, int k);
    void onNoteChanged(int location, int k);
    void onLocationMerged(int location, const QVector<int>& fromOld);
    void onLocationReset(int location);
    void onLocationRenumbered(int from, int to);
    void dropAllWindows();
    void showPage(int p);
    void hidePage(int p);
    void syncScroll();
    void placeSlot(int k);
    static int columnX(int k) { return 155 * (((k - 1) % NOTES_PER_PAGE) + 1) - 130; }
    int boardY() const;
    bool noteMatches(int k) const;
    void createActions();
    void onScrollAction(int action);

    // One entry per note of the location: its window once made, else null.
    QList<NoteWindow*> m_notes;
    QWidget* m_board = nullptr;
    QScrollBar* m_scroll = nullptr;
    QToolBar* m_toolBar = nullptr;
    FindBar* m_findBar = nullptr;
    QLabel* m_count = nullptr;
    bool m_syncing = false;
};
