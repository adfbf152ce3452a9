// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/NotesHub.h"
#include "controls/WindowDrag.h"
#include "platform/Platform.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QWidget>

class NoteWindow;
class ColorMenu;
class MemoboardWindow;
class TrashWindow;
class MemoboardDialog;
class QDialog;
class QMenu;
class QToolButton;
class TrayIcon;

// The program's main window: the tiny Notepad window with its tray icon and the main menu.
// The notes and the other windows belong to the hub it starts.
class NotepadWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 35;
    static constexpr int kHeight = 42;

    explicit NotepadWindow(Platform& platform);
    ~NotepadWindow() override;

    Platform& platform() { return m_platform; }
    NotesHub& hub() { return *m_hub; }
    NoteStore& store() { return m_hub->store(); }

    // The modal guard of the hub, under the name the windows have always used.
    using ModalGuard = NotesHub::ModalGuard;
    bool isModal() const { return m_hub->isModal(); }
    Platform::Button messageBox(const QString& text, Platform::Icon icon, Platform::Buttons buttons)
    {
        return m_hub->messageBox(text, icon, buttons);
    }
    int runModal(QDialog* dialog, QWidget* over) { return m_hub->runModal(dialog, over); }

    // Desktop notes.
    NoteWindow* newDesktopNote();
    const QList<NoteWindow*>& desktopNotes() const;
    int desktopNoteCount() const;
    void focusFirstNote();
    // Every desktop note in front, the first with the keyboard.
    void showAllNotes();
    void gotoNote(int location, int k) { m_hub->gotoNote(location, k); }
    int m_newNoteColor = -1;

    // Memoboard and trash windows; memoboards are numbered from 1.
    MemoboardWindow* openMemoboard(int n);
    TrashWindow* showTrash();
    const QList<MemoboardWindow*>& memoboardWindows() const { return m_hub->memoboardWindows(); }
    TrashWindow* trashWindow() const { return m_hub->trashWindow(); }

    // Saving and alarms.
    static constexpr int kAutosaveDelayMs = NotesHub::kAutosaveDelayMs;
    bool saveAll() { return m_hub->saveAll(); }
    AlarmList& alarms() { return m_hub->alarms(); }
    // The tray icon and the new-note picture while an alarm is signalled (the blink) or not.
    void showAlarmIcon(int iconId);

    // Menus. Every command is an action of this window, named after what it does.
    QMenu* mainMenu() const { return m_menu; }
    QMenu* memoboardsMenu() const { return m_menuMemoboards; }
    // The desktop notes by their first lines, made each time it opens.
    QMenu* notesMenu() const { return m_menuNotes; }
    void updateMenu();
    void rebuildMemoboardsMenu();
    void rebuildNotesMenu();
    // A note's entry in the Notes menu: its first line with text, cut short, '&' shown as is.
    static QString noteEntryText(const QString& text);
    static constexpr int kEntryChars = 40;
    // The Notes menu lists this many; Show All Notes brings every one forward.
    static constexpr int kNotesListed = 40;
    void openMenu(const QPoint& globalPos);
    void openMenuAtButton();
    bool m_display = true;
    bool m_alwaysOnTop = false;
    TrayIcon* trayIcon() const { return m_tray; }

    // Exit with the question the settings ask for; false when the user answered No.
    bool exitAsking();
    // End of the desktop session: save without asking, the notes before the window status;
    // what fails is told at the next start.
    void endSession();
    // The session manager asks for a save (the session may go on): the same, close nothing.
    void saveForSession();
    bool hasExited() const { return m_hub->hasExited(); }

    // Where the window may stand: inside the usable part of the screen that holds p, or of
    // the nearest screen.
    QPoint placeInWorkArea(const QPoint& p) const;
    // Shows or hides the window by the settings and the presence of a tray.
    void applyDisplay();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void createActions();
    void buildMenu();
    // A command that does nothing once the program has exited.
    template <typename F> QAction* makeAction(const QString& name, const QString& text, F run);
    void newNoteFromButton();
    void newNoteOfColor(int color);
    void showSignalledAlarm();
    void showAbout();
    void goToDesktopNote(NoteWindow* note);
    // A square of a palette colour, for the Notes menu.
    QIcon colorSquare(int color);
    void onTrayLeft();
    void onTrayRight(const QPoint& globalPos);
    void createMemoboard();
    void toggleAlwaysOnTop();
    void editPreferences();
    // Window status to the settings, in one write.
    void saveWindowStatus();
    void shutDown();

    Platform& m_platform;
    NotesHub* m_hub = nullptr;
    MemoboardDialog* m_memoboardDlg = nullptr;

    QAction* m_about = nullptr;
    QAction* m_help = nullptr;
    QAction* m_alwaysOnTopAction = nullptr;
    QAction* m_preferences = nullptr;
    QAction* m_showTrash = nullptr;
    QAction* m_findNotes = nullptr;
    QAction* m_importMemoboard = nullptr;
    QAction* m_exportDesktop = nullptr;
    QAction* m_exit = nullptr;
    QAction* m_programList = nullptr;
    QAction* m_alarmList = nullptr;
    QAction* m_createMemoboard = nullptr;
    QAction* m_newNote = nullptr;
    QAction* m_gotoFirstNote = nullptr;
    QAction* m_showAllNotes = nullptr;
    QAction* m_showAlarm = nullptr;
    QAction* m_openMenu = nullptr;
    // One per memoboard, its number in data().
    QList<QAction*> m_memoboardActions;

    QMenu* m_menu = nullptr;
    QMenu* m_menuOptions = nullptr;
    QMenu* m_menuMemoboards = nullptr;
    QMenu* m_menuNotes = nullptr;
    QHash<int, QIcon> m_colorSquares;
    ColorMenu* m_colorMenu = nullptr;
    QToolButton* m_btnNote = nullptr;
    TrayIcon* m_tray = nullptr;
    WindowDrag m_drag;
    // The place kept in the settings, and where the window was put to show it.
    QPoint m_storedPos;
    QPoint m_shownAt;
};
