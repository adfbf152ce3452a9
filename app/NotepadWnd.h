#pragma once

#include "alarms/AlarmList.h"
#include "controls/WindowDrag.h"
#include "notes/NoteContainer.h"
#include "notes/NoteRecord.h"
#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class CNoteWnd;
class CColorMenu;
class CMemoboardWnd;
class CTrashWnd;
class CMemoboardDlg;
class QMenu;
class QToolButton;
class TrayIcon;

// The program's main window: the tiny Notepad window with its tray icon, the main menu,
// the desktop notes, and the hub through which every other window reports its changes.
class CNotepadWnd : public QWidget, public NoteContainer {
    Q_OBJECT
public:
    static constexpr int kWidth = 35;
    static constexpr int kHeight = 42;

    enum {
        ID_EXIT = 40012,
        ID_HELP = 40014,
        ID_HELP_F1 = 57670,
        ID_SHOW_TRASH = 40016,
        ID_EXPORT_DESKTOP = 40018,
        ID_MEMOBOARDS_CREATE = 40022,
        ID_NEW_NOTE = 40023,
        ID_ALWAYS_ON_TOP = 40043,
        ID_GOTO_FIRST_NOTE = 40045,
        ID_PICTURE_BUTTON = 59150,
        ID_MENU_BUTTON = 59151,
        ID_MEMOBOARD_FIRST = 59156,
        ID_MEMOBOARD_LAST = 59411,
        ID_TRAY_ICON = 59157,
        ICON_NORMAL = 116,
    };

    explicit CNotepadWnd(Platform& platform);
    ~CNotepadWnd() override;

    Platform& platform() { return m_platform; }

    // The modal guard: while a dialog or message box of the program is open, notes and
    // memoboard windows are disabled and the Notepad window ignores its buttons, drags and
    // tray clicks. Nesting is allowed; the guard is always undone.
    class ModalGuard {
    public:
        explicit ModalGuard(CNotepadWnd& w);
        ~ModalGuard();
        ModalGuard(const ModalGuard&) = delete;
        ModalGuard& operator=(const ModalGuard&) = delete;

    private:
        CNotepadWnd& m_w;
    };
    bool isModal() const { return m_nModalDepth > 0; }
    void EnableAllWindows(bool enable);
    // A message box captioned "Padlark Message", inside the modal guard.
    Platform::Button MessageBox(const QString& text, Platform::Icon icon,
                                Platform::Buttons buttons);
    // Runs one of the program's dialogs inside the modal guard, centred over the window it
    // belongs to. The dialog must have no parent widget: the guard disables the windows it
    // would otherwise inherit its enabled state from.
    int RunModal(QDialog* dialog, QWidget* over);
    // The save dialog for exporting a note file, inside the modal guard.
    QString ExportFileName(const QString& title);

    // Desktop notes.
    void LoadDesktopNotes();
    CNoteWnd* CreateNoteFromRecord(NoteRecord rec);
    CNoteWnd* NewDesktopNote();
    QPoint CascadePosition(int n);
    void RefreshCascadeEdges();
    void WriteDesktopFile();
    void FocusFirstNote();
    void GotoNote(int location, int k);
    void Blink(QWidget* note);
    // A note leaves the screen (its page turned): a blink under way must not show it again.
    void CancelBlink(QWidget* note);
    const QList<CNoteWnd*>& desktopNotes() const { return m_notes; }
    int m_nDesktopNotes() const { return int(m_notes.size()); }
    int m_nNewNoteColor = -1;

    // NoteContainer: the desktop.
    void RemoveNote(int k) override;
    void FocusNeighbour(int k, int direction) override;
    void GotoFirstNote() override { FocusFirstNote(); }
    int Location() const override { return kDesktop; }
    QWidget* ContainerWidget() override { return this; }

    // What other windows report.
    void OnNoteSentToMemoboard(int n);
    void OnNoteSentToTrash();
    void OnNoteSentToDesktop();
    // The trash reminder emptied "trash.mbd": an open trash window drops what it showed, so
    // its next save cannot bring the old notes back.
    void OnTrashEmptiedByReminder();
    void ShowCurrentPageAll();
    // Memoboard n was deleted: its window is gone, later ones move down by one.
    void OnMemoboardDeleted(int n);
    void OnTrashClosed();
    void SaveAll();
    // A note's text, colour or font changed: it is written to its file shortly after the
    // typing stops, so a crash or a power cut loses at most the last seconds.
    void NoteChanged();
    static constexpr int kAutosaveDelayMs = 2000;
    // After a note moved: save everything, rebuild and write back the alarms.
    void AfterNoteMoved();
    void AlarmRefresh();
    void ClearAlarmSignal();
    AlarmList& alarms() { return m_alarms; }

    // Commands and menus.
    void OnCommand(int id);
    QMenu* mainMenu() const { return m_menu; }
    QMenu* memoboardsMenu() const { return m_menuMemoboards; }
    void UpdateMenu();
    void RebuildMemoboardsMenu();
    void OpenMenu(const QPoint& globalPos);
    void OpenMenuAtButton();
    bool m_bDisplay = true;
    bool m_bAlwaysOnTop = false;
    TrayIcon* trayIcon() const { return m_pTray; }

    // Memoboard and trash windows.
    CMemoboardWnd* OpenMemoboard(int nCommand);
    CTrashWnd* ShowTrash();
    const QList<CMemoboardWnd*>& memoboardWindows() const { return m_arrMemoboards; }
    CTrashWnd* trashWindow() const { return m_pTrashWnd; }
    int m_nGotoNote = -1;

    // Exit with the question the settings ask for; false when the user answered No.
    bool ExitSequence();
    // End of the desktop session: save without asking.
    void OnEndSession();
    // The session manager asks for a save (the session may go on): save, close nothing.
    void SaveForSession();
    bool hasExited() const { return m_bExited; }

    // Where the window may stand: inside the work area.
    QPoint PlaceInWorkArea(const QPoint& p) const;
    // Shows or hides the window by the settings and the presence of a tray.
    void ApplyDisplay();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void buildMenu();
    void OnTrayLeft();
    void OnTrayRight(const QPoint& globalPos);
    void OnExportDesktopNotes();
    void OnCreateMemoboard();
    void OnAlwaysOnTop();
    void SaveAndClose();
    // Desktop records take the places their windows stand at now.
    void TakeDesktopPositions();
    void OnBlinkTimer();
    void OnAutosave();

    Platform& m_platform;
    int m_nModalDepth = 0;
    QList<CNoteWnd*> m_notes;
    QList<CMemoboardWnd*> m_arrMemoboards;
    CTrashWnd* m_pTrashWnd = nullptr;
    CMemoboardDlg* m_pMemoboardDlg = nullptr;
    int m_nCascadeColumn = 0;
    int m_nCascadeTop = 0;
    int m_nCascadeRight = 0;
    AlarmList m_alarms;

    QMenu* m_menu = nullptr;
    QMenu* m_menuOptions = nullptr;
    QMenu* m_menuMemoboards = nullptr;
    CColorMenu* m_colorMenu = nullptr;
    QToolButton* m_btnNote = nullptr;
    TrayIcon* m_pTray = nullptr;
    bool m_bExited = false;
    WindowDrag m_drag;

    QTimer m_blinkTimer;
    QTimer m_autosaveTimer;
    QPointer<QWidget> m_pBlinkWnd;
    int m_nBlinkCount = 0;
};
