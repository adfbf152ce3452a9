#pragma once

#include "memoboards/FindTarget.h"
#include "notes/NoteContainer.h"
#include "notes/NoteRecord.h"

#include <QList>
#include <QMainWindow>

class CNotepadWnd;
class CNoteWnd;
class CFindBar;
class QLabel;
class QScrollBar;
class QToolBar;

// A window that shows a note file three notes to a page: the memoboard windows and the
// trash. Note windows are made when their page is first shown, so a large memoboard opens
// at once and memory grows with the notes looked at, not with the file.
class CNoteBoardWnd : public QMainWindow, public NoteContainer, public FindTarget {
    Q_OBJECT
public:
    static constexpr int NOTES_PER_PAGE = 3;
    static constexpr int kNoteTop = 75; // client y of every note, as stored in the records

    enum {
        ID_FIND = 59146,
        ID_FIRST_NOTE = 40045,
        ID_CREATE_SHOW_MEMOBOARD = 114,
        ID_HELP = 117,
    };
    // Scroll requests, named after the scroll bar's own.
    enum ScrollCode {
        SB_LINEUP,
        SB_LINEDOWN,
        SB_PAGEUP,
        SB_PAGEDOWN,
        SB_THUMBPOSITION,
        SB_TOP,
        SB_BOTTOM
    };

    CNoteBoardWnd(CNotepadWnd& main, const QString& fileName);
    ~CNoteBoardWnd() override;

    // Reads the note file, with the loading dialog while it reads.
    void LoadNotes();
    // Writes every note to the file, or deletes the file when there are none. A save the
    // user did not ask for (the autosave) leaves the search where it was.
    void SaveNotes(bool restartSearch = true);
    // Saves and deletes every note window: the program is ending.
    void SaveAndDeleteNotes();
    // Adds the last record of the note file as a note (a note was appended to it).
    CNoteWnd* AddNoteFromFile();
    // Adds a new empty note.
    CNoteWnd* AppendNewNote();
    // Drops every note and empties the page model (Empty Trash, a trash emptied meanwhile).
    void DropAllNotes();

    // The page model.
    int noteCount() const { return int(m_notes.size()); }
    int pageCount() const { return (noteCount() + NOTES_PER_PAGE - 1) / NOTES_PER_PAGE; }
    static int pageOf(int k) { return (k - 1) / NOTES_PER_PAGE; }
    int m_nScrollPos = 0;    // P: the page shown
    int m_nFirstVisible = 0; // F: first note of the page shown, 0 without notes
    void OnVScroll(ScrollCode code, int pos = 0);
    void ShowCurrentPage();
    // Note k (1-based), its window made when needed.
    CNoteWnd* NoteWindow(int k);
    // The window of note k if it has been made already.
    CNoteWnd* existingWindow(int k) const;
    const NoteRecord& record(int k) const;
    QScrollBar* scrollBar() const { return m_pScroll; }
    QString countText() const;
    QString m_strFileName;

    // NoteContainer.
    void RemoveNote(int k) override;
    void FocusNeighbour(int k, int direction) override;
    void FindNextFromNote() override { searchStep(); }
    void GotoFirstNote() override;
    QWidget* ContainerWidget() override { return this; }

    // FindTarget: the note-by-note search of the find bar and F3.
    QString findText() const override { return m_strFindText; }
    void setFindText(const QString& text) override { m_strFindText = text; }
    void resetFindPosition() override;
    void searchStep() override;
    int m_nFindPos = 1;
    bool m_bFoundInPass = false;
    QString m_strFindText;
    CFindBar* findBar() const { return m_pFindBar; }

    // Runs a command of the toolbar or the keys.
    virtual void OnCommand(int id);
    QToolBar* toolBar() const { return m_pToolBar; }
    QAction* action(int id) const;

protected:
    // Set up by the subclasses.
    void setUpWindow(const QString& title, const QList<int>& toolbarCommands);
    void addShortcut(const QKeySequence& key, int id);
    virtual QString commandPrompt(int id) const = 0;
    virtual QString loadingTitle() const = 0;
    virtual QString emptyFindTextMessage() const = 0;
    virtual QString helpPage() const = 0;
    virtual QColor background() const = 0;
    // A note of this window was made from record rec: fit it to the container.
    virtual void prepareRecord(NoteRecord& rec, bool added) const = 0;
    virtual void prepareWindow(CNoteWnd* w) const;
    CNotepadWnd& m_main;
    int findBarRightMargin = 50;
    void showCreateShowPopup();
    void updateCount();

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Slot {
        NoteRecord rec;
        CNoteWnd* wnd = nullptr;
    };
    void showPage(int p);
    void hidePage(int p);
    void syncScroll();
    void placeSlot(int k);
    static int columnX(int k) { return 155 * (((k - 1) % NOTES_PER_PAGE) + 1) - 130; }
    int boardY() const;
    bool noteMatches(int k) const;
    void onScrollAction(int action);
    void appendSlot(const Slot& s);

    QList<Slot> m_notes;
    QWidget* m_pBoard = nullptr;
    QScrollBar* m_pScroll = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CFindBar* m_pFindBar = nullptr;
    QLabel* m_pCount = nullptr;
    bool m_bSyncing = false;
};
