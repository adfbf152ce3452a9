// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmWatch.h"
#include "app/Blinker.h"
#include "app/SaveReporter.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "programs/ProgramLauncher.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <tuple>

class MemoboardWindow;
class NoteWindow;
class TrashWindow;
class DesktopNotes;
class QWidget;

// The coordinator between the windows: it owns the note store, the open memoboard and
// trash windows, the desktop notes, the modal guard, the blink, the autosave and the alarm
// list, and carries out what a note asks for (moves, trash, export). Windows reach it only
// through NoteHost.
class NotesHub : public QObject, public NoteHost, public AlarmHost {
    Q_OBJECT
public:
    // What the hub needs of the Notepad window.
    struct MainWindow {
        QWidget* widget = nullptr;               // parent of message boxes, desktop container
        std::function<QMenu*()> memoboardsMenu;  // the Memoboards menu, rebuilt
        std::function<void(bool)> enableButtons; // the window's own buttons under the guard
    };

    NotesHub(Platform& platform, MainWindow main);
    ~NotesHub() override;

    // The modal guard: while a dialog or message box of the program is open, notes and
    // memoboard windows are disabled. Nesting is allowed; the guard is always undone.
    class ModalGuard {
    public:
        explicit ModalGuard(NotesHub& hub);
        ~ModalGuard();
        ModalGuard(const ModalGuard&) = delete;
        ModalGuard& operator=(const ModalGuard&) = delete;

    private:
        NotesHub& m_hub;
    };
    void enableAllWindows(bool enable);

    // NoteHost.
    Platform& platform() override { return m_platform; }
    NoteStore& store() override { return m_store; }
    bool isModal() const override { return m_modalDepth > 0; }
    bool hasExited() const override { return m_exited; }
    Platform::Button messageBox(const QString& text, Platform::Icon icon, Platform::Buttons buttons,
                                QWidget* over = nullptr) override;
    int runModal(QDialog* dialog, QWidget* over) override;
    QString exportFileName(const QString& title) override;
    void sendNote(int location, int k, int target) override;
    void trashNote(int location, int k) override;
    void emptyTrash() override;
    void noteChanged() override;
    void alarmsChanged() override { afterNoteMoved(); }
    void editAlarm(int location, int k, QWidget* over) override;
    void blink(QWidget* note) override { m_blinker.blink(note); }
    void cancelBlink(QWidget* note) override { m_blinker.cancel(note); }
    QMenu* memoboardsMenu() override { return m_main.memoboardsMenu(); }
    QStringList memoboardNames() override;
    void showTrash() override { showTrashWindow(); }
    void onMemoboardDeleted(int n) override;
    void onTrashClosed() override;
    void exportNotes(int location, const QString& title) override;

    // Start-up: the desktop file into the store and onto the screen, then the alarms.
    // progress(k, n) follows the loading of the notes, and (0, 0) the steps after it.
    void start(const std::function<void(int, int)>& progress = {});
    DesktopNotes& desktop() { return *m_desktop; }

    // Memoboard and trash windows.
    MemoboardWindow* openMemoboard(int n, int gotoNote = -1);
    TrashWindow* showTrashWindow();
    const QList<MemoboardWindow*>& memoboardWindows() const { return m_memoboards; }
    TrashWindow* trashWindow() const { return m_trashWnd; }
    void gotoNote(int location, int k) override;
    void showCurrentPageAll();
    // Import Memoboard: the file and import dialogs under the modal guard, then the alarm
    // refresh, whatever the user chose, so alarms that came in are watched at once.
    void importMemoboard(QWidget* over);

    // Another notes folder: everything is saved and every window of the old folder's notes
    // closed before change() moves the files and stores the folder; the desktop notes then
    // come from the folder in use (the new one when change() returned true, else the old).
    // False when a save failed (told) or change() did not change the folder.
    bool changeNotesFolder(const std::function<bool()>& change);

    // Saving: every location with changes; each failure is told once. True when all saved.
    bool saveAll();
    static constexpr int kAutosaveDelayMs = 2000;
    bool autosavePending() const { return m_autosaveTimer.isActive(); }

    // Alarms. The watch signals them (its iconChanged() drives the tray icon).
    AlarmList& alarms() override { return m_alarms; }
    // "I'll see later" or a cleared alarm: the signal follows the list.
    void alarmAnswered() override;
    AlarmWatch& watch() { return m_watch; }
    void alarmRefresh();
    // The notes folder changed: conflict files merged, alarms looked at again, the user told.
    void afterFolderChanged(bool notesChanged);
    void afterNoteMoved();
    // The tray click, Ctrl+A and a desktop notification's "Show" while an alarm is signalled.
    // For now it brings the Notepad window forward and tells alarmNotificationRequested().
    void showAlarmNotification();

    // The program list: its alarms start programs from the watch's tick.
    ProgramLauncher& launcher() { return m_launcher; }
    // "&Program List...": the program alarms are reloaded when it was closed with OK.
    void showProgramList(QWidget* over);

signals:
    // The first signalled alarm is to be shown (location and 1-based index of its note).
    void alarmNotificationRequested(int location, int k);

public:
    // Leaving. Exit: false when a save failed and the user chose to stay.
    bool saveForExit();
    // End of session: nothing can be asked. The notes are saved first (what cannot be goes to
    // a rescue file), then saveSettings() writes the window status; every failure is kept
    // and told at the next start.
    void saveForSessionEnd(const std::function<void()>& saveSettings);
    // Session manager's save request for a log-out that may still be cancelled: the same,
    // and the program goes on.
    void saveForSession(const std::function<void()>& saveSettings);
    // The settings could not be written: told now, or kept for the next start while nobody
    // may be asked.
    void settingsFailed(const QString& message);
    // A settings write succeeded: nothing about it is left for the next start.
    void settingsSaved();
    // The program ends: every window hidden, nothing more saved.
    void shutDown();

private:
    void onAutosave();
    void tellRescuedNotes();
    void saveQuietly(const std::function<void()>& saveSettings);
    // The daily backups follow the program's clock; one that fails is told once.
    void watchBackups();
    // Moves note k of location to target: on success the sound and what follows; a note
    // that could not be written to its new file stays, and the user is told.
    void moveNote(int location, int k, int target, const std::function<void(NoteRecord&)>& change);
    // The window that shows note k of location: the desktop note itself, or the memoboard or
    // trash window; null when none is open.
    QWidget* windowOf(int location, int k) const;
    // Where the focus goes and what follows after note k left location.
    void afterNoteLeft(int location);
    // Writes what could not be saved to rescue files; false when nothing could be kept.
    void rescueUnsaved();

    Platform& m_platform;
    MainWindow m_main;
    NoteStore m_store;
    Blinker m_blinker;
    SaveReporter m_reporter;
    AlarmList m_alarms;
    AlarmWatch m_watch{m_platform, m_alarms};
    ProgramLauncher m_launcher{m_platform};
    DesktopNotes* m_desktop = nullptr;
    QList<MemoboardWindow*> m_memoboards;
    QList<QObject*> m_closedWindows;
    TrashWindow* m_trashWnd = nullptr;
    QTimer m_autosaveTimer;
    int m_modalDepth = 0;
    bool m_exited = false;
    // The memoboard names file as last looked at (taken at start by the program).
    std::tuple<bool, qint64, qint64, qint64> m_namesStamp;
    int m_keptTwiceOutside = 0;   // notes changed on both sides, since last told
    bool m_mergedOutside = false; // an open file took in changes from outside
    QSet<QString> m_toldConflicts; // conflict files that could not be merged, told once
    bool m_backupFailureTold = false;
};
