// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NotepadWindow.h"

#include "alarms/AlarmListDialog.h"
#include "app/DesktopNotes.h"
#include "controls/AboutDialog.h"
#include "controls/AccessibleRole.h"
#include "controls/EventSounds.h"
#include "controls/HotSpot.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardMenu.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/ColorMenu.h"
#include "notes/NoteWindow.h"
#include "platform/ScreenFit.h"
#include "platform/TrayIcon.h"
#include "prefs/PreferencesDialog.h"
#include "res/Images.h"
#include "search/FindNotesDialog.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QWindow>

namespace {
const QString kCaption = QStringLiteral("Padlark Message");
const QString kTitle = QStringLiteral("Padlark 1.2");
const QRect kBar(0, 0, 36, 7);
const QRect kMenuButton(1, 1, 8, 5);
} // namespace

NotepadWindow::NotepadWindow(Platform& platform) : QWidget(nullptr), m_platform(platform)
{
    // Shown only if loading turns out slow; gone when this window is ready, whatever happens.
    StartupSplash splash(m_platform);
    setWindowTitle(kTitle);
    setObjectName(QStringLiteral("NotepadWnd"));
    setAccessibleRole(this, QAccessible::Window);
    setAccessibleName(QStringLiteral("Padlark"));
    setWindowIcon(Images::trayIcon(ICON_NORMAL));
    // Frameless and without a taskbar entry, but not a tool window: some window managers hide
    // those while another program is active.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::ClickFocus);

    // Where it was left, inside the screen it was left on (or the nearest one). The stored
    // place is kept until the user moves the window: a screen that is gone now may be back
    // at the next start.
    m_storedPos = QPoint(Keys::notepadPosX(), Keys::notepadPosY());
    m_display = Keys::notepadDisplay();
    m_shownAt = PlaceInWorkArea(m_storedPos);
    move(m_shownAt);
    connect(&m_platform, &Platform::screensChanged, this, [this] {
        m_shownAt = PlaceInWorkArea(m_storedPos);
        move(m_shownAt);
    });

    NotesHub::MainWindow main;
    main.widget = this;
    main.memoboardsMenu = [this] {
        RebuildMemoboardsMenu();
        return m_menuMemoboards;
    };
    m_hub = new NotesHub(m_platform, std::move(main));

    PlayEventSound(m_platform, EVENT_STARTUP);
    buildMenu();

    m_alwaysOnTop = Keys::alwaysOnTop();
    if (m_alwaysOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_platform.prepareDesktopWindow(this);
    m_btnNote = new QToolButton(this);
    m_btnNote->setObjectName(QStringLiteral("59150"));
    m_btnNote->setGeometry(0, 7, 35, 35);
    m_btnNote->setIcon(QIcon(Images::notePicture()));
    m_btnNote->setIconSize(QSize(33, 33));
    m_btnNote->setAutoRaise(true);
    m_btnNote->setFocusPolicy(Qt::NoFocus);
    m_btnNote->setToolTip(tr("New note"));
    m_btnNote->setAccessibleName(tr("New note"));
    // The menu button is painted into the bar; this gives it a name and a press action.
    new HotSpot(tr("Menu"), kMenuButton, this, [this] { OnCommand(ID_MENU_BUTTON); });
    m_btnNote->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_btnNote, &QToolButton::clicked, this, [this] { OnCommand(ID_PICTURE_BUTTON); });
    connect(m_btnNote, &QWidget::customContextMenuRequested, this, [this] { OpenMenuAtButton(); });

    // Ctrl+G here; notes pass their own Ctrl+G to the window that holds them.
    auto* gotoFirst = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    gotoFirst->setContext(Qt::WindowShortcut);
    connect(gotoFirst, &QShortcut::activated, this, [this] { OnCommand(ID_GOTO_FIRST_NOTE); });
    // Ctrl+A here shows a signalled alarm; in a note it stays the text's select-all.
    auto* alarmKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this);
    alarmKey->setContext(Qt::WindowShortcut);
    connect(alarmKey, &QShortcut::activated, this, [this] { OnCommand(ID_SHOW_ALARM); });
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, [this] { OnCommand(ID_HELP_F1); });
    // The main menu opens from every window of the program.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12), this);
    menuKey->setContext(Qt::ApplicationShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] { OnCommand(ID_MENU_BUTTON); });

    m_tray = m_platform.createTrayIcon(this);
    m_tray->setIcon(ICON_NORMAL);
    m_tray->setToolTip(kTitle);
    connect(m_tray, &TrayIcon::leftClicked, this, &NotepadWindow::OnTrayLeft);
    connect(m_tray, &TrayIcon::contextRequested, this, &NotepadWindow::OnTrayRight);
    connect(m_tray, &TrayIcon::availabilityChanged, this, [this] { ApplyDisplay(); });
    m_tray->show();
    connect(&m_hub->watch(), &AlarmWatch::iconChanged, this, &NotepadWindow::ShowAlarmIcon);

    m_hub->Start([&splash](int k, int n) { splash.tick(k, n); });
    splash.finish();

    connect(&m_platform, &Platform::sessionEnding, this, &NotepadWindow::OnEndSession);
    connect(&m_platform, &Platform::saveRequested, this, [this] {
        if (!hasExited())
            SaveForSession();
    });
}

NotepadWindow::~NotepadWindow()
{
    delete m_hub;
}

void NotepadWindow::ApplyDisplay()
{
    if (hasExited())
        return;
    // Without a tray the window is the only way in: show it whatever the settings say.
    if (m_display || !m_tray->isAvailable())
        show();
    else
        hide();
}

void NotepadWindow::buildMenu()
{
    auto add = [this](QMenu* menu, const QString& text, int id) {
        QAction* a = menu->addAction(text);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        return a;
    };
    m_menu = new QMenu(tr("&Menu"), this);
    add(m_menu, tr("&About..."), ID_ABOUT);
    add(m_menu, tr("&Help..."), ID_HELP);
    m_menu->addSeparator();
    m_menuOptions = m_menu->addMenu(tr("&Options"));
    QAction* top = add(m_menuOptions, tr("Always on &Top"), ID_ALWAYS_ON_TOP);
    top->setCheckable(true);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("P&references..."), ID_PREFERENCES);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("&Show Trash..."), ID_SHOW_TRASH);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("&Find Notes..."), ID_FIND_NOTES);
    add(m_menuOptions, tr("&Import Memoboard..."), ID_IMPORT_MEMOBOARD);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("&Export Desktop Notes..."), ID_EXPORT_DESKTOP);
    m_menuOptions->addSeparator();
    add(m_menuOptions, tr("E&xit"), ID_EXIT);

    add(m_menu, tr("&Program List..."), ID_PROGRAM_LIST);
    add(m_menu, tr("A&larm List..."), ID_ALARM_LIST);
    m_menuMemoboards = m_menu->addMenu(tr("&Memoboards"));
    add(m_menuMemoboards, tr("&Create Memoboard..."), ID_MEMOBOARDS_CREATE);
    m_menuMemoboards->addSeparator();
    RebuildMemoboardsMenu();

    add(m_menu, tr("&New Note"), ID_NEW_NOTE);
    m_colorMenu = new ColorMenu(this);
    m_colorMenu->AppendColorItems();
    ColorMenu::AttachAsSubmenu(m_menu, ID_NEW_NOTE, m_colorMenu);
    connect(m_colorMenu, &ColorMenu::colorChosen, this, [this](int i) { OnCommand(i + 1); });

    connect(m_menu, &QMenu::aboutToShow, this, &NotepadWindow::UpdateMenu);
}

void NotepadWindow::RebuildMemoboardsMenu()
{
    for (QAction* a : m_menuMemoboards->actions()) {
        const int id = a->data().toInt();
        if (id >= ID_MEMOBOARD_FIRST && id <= ID_MEMOBOARD_LAST) {
            m_menuMemoboards->removeAction(a);
            a->deleteLater();
        }
    }
    AppendMemoboardItems(m_menuMemoboards, [this](int id) { OnCommand(id); });
}

void NotepadWindow::UpdateMenu()
{
    RebuildMemoboardsMenu();
    for (QAction* a : m_menuOptions->actions()) {
        switch (a->data().toInt()) {
        case ID_EXPORT_DESKTOP: a->setEnabled(desktopNoteCount() > 0); break;
        case ID_ALWAYS_ON_TOP:
            a->setEnabled(m_display);
            a->setChecked(m_alwaysOnTop);
            break;
        default: break;
        }
    }
}

void NotepadWindow::OpenMenu(const QPoint& globalPos)
{
    if (hasExited())
        return;
    m_menu->exec(globalPos);
}

void NotepadWindow::OpenMenuAtButton()
{
    if (isModal())
        return;
    OpenMenu(pos() + QPoint(2, 8));
}

QPoint NotepadWindow::PlaceInWorkArea(const QPoint& p) const
{
    const QRect area = ScreenFit::areaFor(p, m_platform.screenAreas());
    return area.isNull() ? p : ScreenFit::clampInto(p, QSize(kWidth, kHeight), area);
}

const QList<NoteWindow*>& NotepadWindow::desktopNotes() const
{
    return m_hub->desktop().notes();
}

int NotepadWindow::desktopNoteCount() const
{
    return m_hub->desktop().count();
}

NoteWindow* NotepadWindow::NewDesktopNote()
{
    return m_hub->desktop().NewNote(m_newNoteColor);
}

void NotepadWindow::FocusFirstNote()
{
    m_hub->desktop().FocusFirstNote();
}

// --- painting and dragging -------------------------------------------------------------

void NotepadWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(kBar, Qt::black);
    // The menu button in the bar.
    p.fillRect(kMenuButton, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(Qt::white);
    p.drawLine(kMenuButton.topLeft(), kMenuButton.topRight());
    p.drawLine(kMenuButton.topLeft(), kMenuButton.bottomLeft());
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawLine(kMenuButton.bottomLeft(), kMenuButton.bottomRight());
    p.drawLine(kMenuButton.topRight(), kMenuButton.bottomRight());
}

void NotepadWindow::mousePressEvent(QMouseEvent* e)
{
    if (isModal())
        return;
    // A frameless window is not always activated by the window manager on a click: take the
    // keyboard, so that Ctrl+G and the other keys of this window work after a click on it.
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::LeftButton && kMenuButton.contains(pt)) {
        OpenMenuAtButton();
        return;
    }
    if (e->button() == Qt::LeftButton && kBar.contains(pt)) {
        m_drag.press(this, e);
        return;
    }
    QWidget::mousePressEvent(e);
}

void NotepadWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (const auto to = m_drag.move(this, e); to && !isModal())
        move(PlaceInWorkArea(*to));
}

void NotepadWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}

void NotepadWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    const QPoint placed = PlaceInWorkArea(pos());
    if (placed != pos()) {
        move(placed);
        return;
    }
    // Moved away from where it was put for display: the new place is the one to keep.
    if (pos() != m_shownAt)
        m_storedPos = m_shownAt = pos();
}

void NotepadWindow::contextMenuEvent(QContextMenuEvent* e)
{
    if (isModal())
        return;
    const QPoint at =
        frameGeometry().contains(e->globalPos()) ? e->globalPos() : pos() + QPoint(2, 8);
    OpenMenu(at);
}

void NotepadWindow::closeEvent(QCloseEvent* e)
{
    // Closing the window is the Exit command; the sequence hides the window itself.
    e->ignore();
    if (!hasExited())
        ExitSequence();
}

// --- tray -------------------------------------------------------------------------------

void NotepadWindow::OnTrayLeft()
{
    if (isModal() || hasExited())
        return;
    activateWindow();
    if (alarms().AnyAlarmFired())
        m_hub->ShowAlarmNotification();
    else
        NewDesktopNote();
}

void NotepadWindow::OnTrayRight(const QPoint& globalPos)
{
    if (isModal() || hasExited())
        return;
    OpenMenu(globalPos - QPoint(1, 1));
}

// --- commands ---------------------------------------------------------------------------

void NotepadWindow::OnCommand(int id)
{
    if (hasExited())
        return;
    if (id >= 1 && id <= 16) {
        m_newNoteColor = id - 1;
        NewDesktopNote();
        m_newNoteColor = -1;
        return;
    }
    if (id >= ID_MEMOBOARD_FIRST && id <= ID_MEMOBOARD_LAST) {
        OpenMemoboard(id);
        return;
    }
    switch (id) {
    case ID_SHOW_TRASH: ShowTrash(); break;
    case ID_ALARM_LIST: AlarmListDialog::run(*m_hub, this); break;
    case ID_PROGRAM_LIST: m_hub->ShowProgramList(this); break;
    case ID_FIND_NOTES: FindNotesDialog::run(*m_hub, this); break;
    case ID_IMPORT_MEMOBOARD: m_hub->ImportMemoboard(this); break;
    case ID_ABOUT: {
        // The start-up sound, then the box.
        AboutDialog dlg(m_hub->platform(), AboutDialog::MODE_ABOUT);
        PlayEventSound(m_hub->platform(), EVENT_STARTUP);
        m_hub->RunModal(&dlg, this);
        break;
    }
    case ID_HELP:
    case ID_HELP_F1: m_platform.showHelp(QString()); break;
    case ID_MEMOBOARDS_CREATE: OnCreateMemoboard(); break;
    case ID_PICTURE_BUTTON:
        if (isModal())
            return;
        NewDesktopNote();
        break;
    case ID_MENU_BUTTON: OpenMenuAtButton(); break;
    case ID_GOTO_FIRST_NOTE: FocusFirstNote(); break;
    case ID_SHOW_ALARM:
        if (!isModal() && alarms().AnyAlarmFired())
            m_hub->ShowAlarmNotification();
        break;
    case ID_ALWAYS_ON_TOP: OnAlwaysOnTop(); break;
    case ID_PREFERENCES: OnPreferences(); break;
    case ID_EXPORT_DESKTOP:
        m_hub->ExportNotes(NoteStore::kDesktop, QStringLiteral("Padlark - Export Desktop Notes"));
        break;
    case ID_EXIT: ExitSequence(); break;
    default: break;
    }
}

void NotepadWindow::OnAlwaysOnTop()
{
    m_alwaysOnTop = !m_alwaysOnTop;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_alwaysOnTop);
    if (QWindow* w = windowHandle()) {
        // Change the hint on the window as it stands: setWindowFlags() would unmap it and
        // the window manager would forget where it was and what else it was told.
        overrideWindowFlags(flags);
        w->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    show();
}

void NotepadWindow::OnPreferences()
{
    {
        PreferencesDialog sheet(m_platform, nullptr);
        RunModal(&sheet, this);
    }
    if (hasExited())
        return;
    // Whatever the answer: the repeated alarm sound and this window follow the settings now;
    // every other value is read where it is used.
    m_hub->watch().settingsChanged();
    m_display = Keys::notepadDisplay();
    ApplyDisplay();
}

void NotepadWindow::OnCreateMemoboard()
{
    if (m_memoboardDlg) {
        m_memoboardDlg->activateWindow();
        return;
    }
    MemoboardDialog dlg(m_platform, nullptr);
    m_memoboardDlg = &dlg;
    const int result = RunModal(&dlg, nullptr);
    m_memoboardDlg = nullptr;
    if (result != QDialog::Accepted || hasExited())
        return;
    const int n = GetMemoboardCount();
    RebuildMemoboardsMenu();
    OpenMemoboard(ID_MEMOBOARD_FIRST - 1 + n);
}

MemoboardWindow* NotepadWindow::OpenMemoboard(int nCommand)
{
    return m_hub->OpenMemoboard(nCommand - (ID_MEMOBOARD_FIRST - 1));
}

TrashWindow* NotepadWindow::ShowTrash()
{
    return m_hub->ShowTrashWindow();
}

void NotepadWindow::ShowAlarmIcon(int iconId)
{
    m_tray->setIcon(iconId);
    m_tray->setToolTip(kTitle);
    m_btnNote->setIcon(iconId == ICON_NORMAL ? QIcon(Images::notePicture())
                                             : Images::trayIcon(iconId));
}

// --- leaving ----------------------------------------------------------------------------

bool NotepadWindow::ExitSequence()
{
    if (hasExited())
        return true;
    const int warning = Keys::exitWarning();
    QString question;
    if (warning == 0)
        question = QStringLiteral("Do you want to exit Padlark ?");
    else if (warning == 1 && alarms().count() > 0)
        question =
            QStringLiteral("You have one or more alarms set.\nDo you still want to exit Padlark ?");
    if (!question.isEmpty() && MessageBox(question, Platform::Icon::Question,
                                          Platform::Yes | Platform::No) != Platform::Yes)
        return false;
    if (hasExited())
        return true;
    // A note that cannot be saved is never dropped without the user's word. The notes go
    // first, the window status after them.
    if (!m_hub->SaveForExit())
        return false;
    if (hasExited())
        return true; // the session ended during the question and saved everything
    SaveWindowStatus();
    Close();
    QCoreApplication::quit();
    return true;
}

void NotepadWindow::OnEndSession()
{
    if (hasExited())
        return;
    m_hub->SaveForSessionEnd([this] { SaveWindowStatus(); });
    Close();
}

void NotepadWindow::SaveForSession()
{
    m_hub->SaveForSession([this] { SaveWindowStatus(); });
}

void NotepadWindow::SaveWindowStatus()
{
    const bool saved = Settings::Batch()
                           .setString("Window Status", QStringLiteral("Always On Top"),
                                      m_alwaysOnTop ? QStringLiteral("1") : QStringLiteral("0"))
                           .setInt("Window Status", QStringLiteral("PosX"), m_storedPos.x())
                           .setInt("Window Status", QStringLiteral("PosY"), m_storedPos.y())
                           .commit();
    if (saved)
        m_hub->SettingsSaved();
}

void NotepadWindow::Close()
{
    m_tray->hide();
    hide();
    m_hub->Close();
}
