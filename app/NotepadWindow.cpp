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
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "platform/ScreenFit.h"
#include "platform/TrayIcon.h"
#include "prefs/MiscPage.h"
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
#include <QPointer>
#include <QToolButton>
#include <QWindow>

namespace {
const QRect kBar(0, 0, 36, 7);
const QRect kMenuButton(1, 1, 8, 5);
} // namespace

NotepadWindow::NotepadWindow(Platform& platform) : QWidget(nullptr), m_platform(platform)
{
    // Shown only if loading turns out slow; gone when this window is ready, whatever happens.
    StartupSplash splash(m_platform);
    setWindowTitle(NoteWindow::programTitle());
    setObjectName(QStringLiteral("NotepadWnd"));
    setAccessibleRole(this, QAccessible::Window);
    setAccessibleName(tr("Padlark"));
    setWindowIcon(Images::trayIcon(TrayIcon::NormalIcon));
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
    m_shownAt = placeInWorkArea(m_storedPos);
    move(m_shownAt);
    connect(&m_platform, &Platform::screensChanged, this, [this] {
        m_shownAt = placeInWorkArea(m_storedPos);
        move(m_shownAt);
    });

    NotesHub::MainWindow main;
    main.widget = this;
    main.memoboardsMenu = [this] {
        rebuildMemoboardsMenu();
        return m_menuMemoboards;
    };
    m_hub = new NotesHub(m_platform, std::move(main));

    playEventSound(m_platform, EVENT_STARTUP);
    createActions();
    buildMenu();

    m_alwaysOnTop = Keys::alwaysOnTop();
    if (m_alwaysOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_platform.prepareDesktopWindow(this);
    m_btnNote = new QToolButton(this);
    m_btnNote->setObjectName(QStringLiteral("newNoteButton"));
    m_btnNote->setGeometry(0, 7, 35, 35);
    m_btnNote->setIcon(QIcon(Images::notePicture()));
    m_btnNote->setIconSize(QSize(33, 33));
    m_btnNote->setAutoRaise(true);
    m_btnNote->setFocusPolicy(Qt::NoFocus);
    m_btnNote->setToolTip(tr("New note"));
    m_btnNote->setAccessibleName(tr("New note"));
    // The menu button is painted into the bar; this gives it a name and a press action.
    new HotSpot(tr("Menu"), kMenuButton, this, [this] { m_openMenu->trigger(); });
    m_btnNote->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_btnNote, &QToolButton::clicked, m_newNote, &QAction::trigger);
    connect(m_btnNote, &QWidget::customContextMenuRequested, this, [this] { openMenuAtButton(); });

    m_tray = m_platform.createTrayIcon(this);
    m_tray->setIcon(TrayIcon::NormalIcon);
    m_tray->setToolTip(NoteWindow::programTitle());
    connect(m_tray, &TrayIcon::leftClicked, this, &NotepadWindow::onTrayLeft);
    connect(m_tray, &TrayIcon::contextRequested, this, &NotepadWindow::onTrayRight);
    connect(m_tray, &TrayIcon::availabilityChanged, this, [this] { applyDisplay(); });
    m_tray->show();
    connect(&m_hub->watch(), &AlarmWatch::iconChanged, this, &NotepadWindow::showAlarmIcon);

    m_hub->start([&splash](int k, int n) { splash.tick(k, n); });
    splash.finish();

    connect(&m_platform, &Platform::sessionEnding, this, &NotepadWindow::endSession);
    connect(&m_platform, &Platform::saveRequested, this, [this] {
        if (!hasExited())
            saveForSession();
    });
}

NotepadWindow::~NotepadWindow()
{
    delete m_hub;
}

void NotepadWindow::applyDisplay()
{
    if (hasExited())
        return;
    // Without a tray the window is the only way in: show it whatever the settings say.
    if (m_display || !m_tray->isAvailable())
        show();
    else
        hide();
}

template <typename F>
QAction* NotepadWindow::makeAction(const QString& name, const QString& text, F run)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, run] {
        if (!hasExited())
            run();
    });
    return a;
}

void NotepadWindow::createActions()
{
    m_about = makeAction(QStringLiteral("about"), tr("&About..."), [this] { showAbout(); });
    m_help = makeAction(QStringLiteral("help"), tr("&Help..."),
                        [this] { m_platform.showHelp(QString()); });
    m_alwaysOnTopAction = makeAction(QStringLiteral("alwaysOnTop"), tr("Always on &Top"),
                                     [this] { toggleAlwaysOnTop(); });
    m_alwaysOnTopAction->setCheckable(true);
    m_preferences = makeAction(QStringLiteral("preferences"), tr("P&references..."),
                               [this] { editPreferences(); });
    m_showTrash =
        makeAction(QStringLiteral("showTrash"), tr("&Show Trash..."), [this] { showTrash(); });
    m_findNotes = makeAction(QStringLiteral("findNotes"), tr("&Find Notes..."),
                             [this] { FindNotesDialog::run(*m_hub, this); });
    m_importMemoboard = makeAction(QStringLiteral("importMemoboard"), tr("&Import Memoboard..."),
                                   [this] { m_hub->importMemoboard(this); });
    m_exportDesktop =
        makeAction(QStringLiteral("exportDesktop"), tr("&Export Desktop Notes..."), [this] {
            m_hub->exportNotes(NoteStore::kDesktop, tr("Padlark - Export Desktop Notes"));
        });
    m_exit = makeAction(QStringLiteral("exit"), tr("E&xit"), [this] { exitAsking(); });
    m_programList = makeAction(QStringLiteral("programList"), tr("&Program List..."),
                               [this] { m_hub->showProgramList(this); });
    m_alarmList = makeAction(QStringLiteral("alarmList"), tr("A&larm List..."),
                             [this] { AlarmListDialog::run(*m_hub, this); });
    m_createMemoboard = makeAction(QStringLiteral("createMemoboard"), tr("&Create Memoboard..."),
                                   [this] { createMemoboard(); });
    // The note picture and the tray's left click.
    m_newNote =
        makeAction(QStringLiteral("newNote"), tr("New note"), [this] { newNoteFromButton(); });

    // Keys of this window only: notes pass their own Ctrl+G to the window that holds them,
    // and in a note Ctrl+A stays the text's select-all.
    m_gotoFirstNote = makeAction(QStringLiteral("gotoFirstNote"), tr("Go to First Note"),
                                 [this] { focusFirstNote(); });
    m_gotoFirstNote->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_showAllNotes = makeAction(QStringLiteral("showAllNotes"), tr("&Show All Notes"),
                                [this] { showAllNotes(); });
    m_showAlarm =
        makeAction(QStringLiteral("showAlarm"), tr("Show Alarm"), [this] { showSignalledAlarm(); });
    m_showAlarm->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    m_help->setShortcut(QKeySequence(Qt::Key_F1));
    // The menu shows no keys.
    m_help->setShortcutVisibleInContextMenu(false);
    for (QAction* a : {m_gotoFirstNote, m_showAlarm, m_help})
        a->setShortcutContext(Qt::WindowShortcut);
    // The main menu opens from every window of the program.
    m_openMenu = makeAction(QStringLiteral("openMenu"), tr("Menu"), [this] { openMenuAtButton(); });
    m_openMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F12));
    m_openMenu->setShortcutContext(Qt::ApplicationShortcut);
    addActions({m_gotoFirstNote, m_showAlarm, m_help, m_openMenu});
}

void NotepadWindow::buildMenu()
{
    m_menu = new QMenu(tr("&Menu"), this);
    m_menu->addAction(m_about);
    m_menu->addAction(m_help);
    m_menu->addSeparator();
    m_menuOptions = m_menu->addMenu(tr("&Options"));
    m_menuOptions->addAction(m_alwaysOnTopAction);
    m_menuOptions->addSeparator();
    m_menuOptions->addAction(m_preferences);
    m_menuOptions->addSeparator();
    m_menuOptions->addAction(m_showTrash);
    m_menuOptions->addSeparator();
    m_menuOptions->addAction(m_findNotes);
    m_menuOptions->addAction(m_importMemoboard);
    m_menuOptions->addSeparator();
    m_menuOptions->addAction(m_exportDesktop);
    m_menuOptions->addSeparator();
    m_menuOptions->addAction(m_exit);

    m_menu->addAction(m_programList);
    m_menu->addAction(m_alarmList);
    m_menuMemoboards = m_menu->addMenu(tr("&Memoboards"));
    m_menuMemoboards->addAction(m_createMemoboard);
    m_menuMemoboards->addSeparator();
    rebuildMemoboardsMenu();

    m_menu->addSeparator();
    m_menuNotes = m_menu->addMenu(tr("No&tes"));
    m_menuNotes->setObjectName(QStringLiteral("notesMenu"));
    m_menuNotes->menuAction()->setObjectName(QStringLiteral("notes"));
    connect(m_menuNotes, &QMenu::aboutToShow, this, &NotepadWindow::rebuildNotesMenu);
    m_menu->addAction(m_showAllNotes);

    // New Note opens the colours; a colour makes a note of that colour.
    m_colorMenu = new ColorMenu(this);
    m_colorMenu->appendColorItems();
    m_colorMenu->setTitle(tr("&New Note"));
    m_colorMenu->menuAction()->setObjectName(QStringLiteral("newNoteMenu"));
    m_menu->addMenu(m_colorMenu);
    connect(m_colorMenu, &ColorMenu::colorChosen, this, [this](int i) {
        if (!hasExited())
            newNoteOfColor(i);
    });

    connect(m_menu, &QMenu::aboutToShow, this, &NotepadWindow::updateMenu);
}

void NotepadWindow::rebuildMemoboardsMenu()
{
    // The entries are kept and renamed: with hundreds of memoboards the menu opens at once.
    const int count = memoboardCount();
    while (m_memoboardActions.size() > count) {
        QAction* gone = m_memoboardActions.takeLast();
        m_menuMemoboards->removeAction(gone);
        gone->deleteLater(); // it may be the one being triggered
    }
    for (int n = 1; n <= count; ++n) {
        const QString text = memoboardMenuText(n);
        if (n <= m_memoboardActions.size()) {
            m_memoboardActions.at(n - 1)->setText(text);
            continue;
        }
        auto* a = new QAction(text, m_menuMemoboards);
        a->setObjectName(QStringLiteral("openMemoboard"));
        a->setData(n);
        connect(a, &QAction::triggered, this, [this, a] {
            if (!hasExited())
                openMemoboard(a->data().toInt());
        });
        m_menuMemoboards->addAction(a);
        m_memoboardActions.append(a);
    }
}

QString NotepadWindow::noteEntryText(const QString& text)
{
    // The first line that says something: a note may start with a blank line.
    const auto isBreak = [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
    };
    QString line;
    for (qsizetype from = 0; from < text.size() && line.isEmpty();) {
        qsizetype end = from;
        while (end < text.size() && !isBreak(text.at(end)))
            ++end;
        line = QStringView(text).sliced(from, end - from).trimmed().toString();
        from = end + 1;
    }
    if (line.isEmpty())
        return tr("(empty note)");
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (line.size() > kEntryChars) {
        int cut = kEntryChars;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.left(cut).trimmed() + QChar(0x2026);
    }
    // Shown as written, not as a mnemonic.
    line.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return line;
}

QIcon NotepadWindow::colorSquare(int color)
{
    const auto it = m_colorSquares.constFind(color);
    if (it != m_colorSquares.cend())
        return *it;
    QIcon icon;
    // Drawn for both pixel densities: a scaled square would blur its frame.
    for (const int scale : {1, 2}) {
        QPixmap pm(QSize(16, 16) * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        const QRectF box(2.5, 2.5, 11, 11);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.0));
        p.setBrush(Palette::color(color));
        p.drawRect(box);
        p.end();
        icon.addPixmap(pm);
    }
    m_colorSquares.insert(color, icon);
    return icon;
}

void NotepadWindow::rebuildNotesMenu()
{
    m_menuNotes->clear();
    const QList<NoteWindow*>& notes = desktopNotes();
    if (notes.isEmpty()) {
        m_menuNotes->addAction(tr("(no notes on the desktop)"))->setEnabled(false);
        return;
    }
    const NoteStore& s = store();
    const int listed = int(qMin<qsizetype>(notes.size(), kNotesListed));
    for (int k = 1; k <= listed; ++k) {
        const NoteRecord& r = s.record(NoteStore::kDesktop, k);
        QAction* a = m_menuNotes->addAction(colorSquare(r.noteColor()), noteEntryText(r.text()));
        a->setObjectName(QStringLiteral("gotoDesktopNote"));
        // The note, not its number: notes may come and go while the menu is open.
        connect(a, &QAction::triggered, this, [this, note = QPointer<NoteWindow>(notes[k - 1])] {
            if (note && !hasExited())
                goToDesktopNote(note);
        });
    }
    if (notes.size() > listed) {
        m_menuNotes->addSeparator();
        m_menuNotes->addAction(tr("%n more not listed", nullptr, int(notes.size()) - listed))
            ->setEnabled(false);
    }
}

void NotepadWindow::updateMenu()
{
    rebuildMemoboardsMenu();
    m_exportDesktop->setEnabled(desktopNoteCount() > 0);
    m_showAllNotes->setEnabled(desktopNoteCount() > 0);
    m_alwaysOnTopAction->setEnabled(m_display);
    m_alwaysOnTopAction->setChecked(m_alwaysOnTop);
}

void NotepadWindow::openMenu(const QPoint& globalPos)
{
    if (hasExited())
        return;
    m_menu->exec(globalPos);
}

void NotepadWindow::openMenuAtButton()
{
    if (isModal())
        return;
    openMenu(pos() + QPoint(2, 8));
}

QPoint NotepadWindow::placeInWorkArea(const QPoint& p) const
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

NoteWindow* NotepadWindow::newDesktopNote()
{
    return m_hub->desktop().newNote(m_newNoteColor);
}

void NotepadWindow::focusFirstNote()
{
    m_hub->desktop().focusFirstNote();
}

void NotepadWindow::showAllNotes()
{
    m_hub->desktop().showAll();
}

void NotepadWindow::goToDesktopNote(NoteWindow* note)
{
    const int k = int(desktopNotes().indexOf(note)) + 1;
    if (k < 1)
        return; // gone from the desktop while the menu was open
    // A hidden or minimised note could not take the keyboard.
    m_hub->desktop().bringForward(note);
    m_hub->gotoNote(NoteStore::kDesktop, k);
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
        openMenuAtButton();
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
        move(placeInWorkArea(*to));
}

void NotepadWindow::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.release();
}

void NotepadWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    const QPoint placed = placeInWorkArea(pos());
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
    openMenu(at);
}

void NotepadWindow::closeEvent(QCloseEvent* e)
{
    // Closing the window is the Exit command; the sequence hides the window itself.
    e->ignore();
    if (!hasExited())
        exitAsking();
}

// --- tray -------------------------------------------------------------------------------

void NotepadWindow::onTrayLeft()
{
    if (isModal() || hasExited())
        return;
    activateWindow();
    if (alarms().anyAlarmFired())
        m_hub->showAlarmNotification();
    else
        newDesktopNote();
}

void NotepadWindow::onTrayRight(const QPoint& globalPos)
{
    if (isModal() || hasExited())
        return;
    openMenu(globalPos - QPoint(1, 1));
}

// --- commands ---------------------------------------------------------------------------

void NotepadWindow::newNoteFromButton()
{
    if (!isModal())
        newDesktopNote();
}

void NotepadWindow::newNoteOfColor(int color)
{
    m_newNoteColor = color;
    newDesktopNote();
    m_newNoteColor = -1;
}

void NotepadWindow::showSignalledAlarm()
{
    if (!isModal() && alarms().anyAlarmFired())
        m_hub->showAlarmNotification();
}

void NotepadWindow::showAbout()
{
    // The start-up sound, then the box.
    AboutDialog dlg(m_hub->platform(), AboutDialog::MODE_ABOUT);
    playEventSound(m_hub->platform(), EVENT_STARTUP);
    m_hub->runModal(&dlg, this);
}

void NotepadWindow::toggleAlwaysOnTop()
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

void NotepadWindow::editPreferences()
{
    {
        PreferencesDialog sheet(m_platform, nullptr);
        if (auto* misc = sheet.findChild<MiscPage*>())
            misc->setFolderSwitch([this](const std::function<bool()>& change) {
                return m_hub->changeNotesFolder(change);
            });
        runModal(&sheet, this);
    }
    if (hasExited())
        return;
    // Whatever the answer: the repeated alarm sound and this window follow the settings now;
    // every other value is read where it is used.
    m_hub->watch().settingsChanged();
    m_display = Keys::notepadDisplay();
    applyDisplay();
}

void NotepadWindow::createMemoboard()
{
    if (m_memoboardDlg) {
        m_memoboardDlg->activateWindow();
        return;
    }
    MemoboardDialog dlg(m_platform, nullptr);
    m_memoboardDlg = &dlg;
    const int result = runModal(&dlg, nullptr);
    m_memoboardDlg = nullptr;
    if (result != QDialog::Accepted || hasExited())
        return;
    const int n = memoboardCount();
    rebuildMemoboardsMenu();
    openMemoboard(n);
}

MemoboardWindow* NotepadWindow::openMemoboard(int n)
{
    return m_hub->openMemoboard(n);
}

TrashWindow* NotepadWindow::showTrash()
{
    return m_hub->showTrashWindow();
}

void NotepadWindow::showAlarmIcon(int iconId)
{
    m_tray->setIcon(iconId);
    m_tray->setToolTip(NoteWindow::programTitle());
    m_btnNote->setIcon(iconId == TrayIcon::NormalIcon ? QIcon(Images::notePicture())
                                                      : Images::trayIcon(iconId));
}

// --- leaving ----------------------------------------------------------------------------

bool NotepadWindow::exitAsking()
{
    if (hasExited())
        return true;
    const int warning = Keys::exitWarning();
    QString question;
    if (warning == 0)
        question = tr("Do you want to exit Padlark ?");
    else if (warning == 1 && alarms().count() > 0)
        question = tr("You have one or more alarms set.\nDo you still want to exit Padlark ?");
    if (!question.isEmpty() && messageBox(question, Platform::Icon::Question,
                                          Platform::Yes | Platform::No) != Platform::Yes)
        return false;
    if (hasExited())
        return true;
    // A note that cannot be saved is never dropped without the user's word. The notes go
    // first, the window status after them.
    if (!m_hub->saveForExit())
        return false;
    if (hasExited())
        return true; // the session ended during the question and saved everything
    saveWindowStatus();
    shutDown();
    QCoreApplication::quit();
    return true;
}

void NotepadWindow::endSession()
{
    if (hasExited())
        return;
    m_hub->saveForSessionEnd([this] { saveWindowStatus(); });
    shutDown();
}

void NotepadWindow::saveForSession()
{
    m_hub->saveForSession([this] { saveWindowStatus(); });
}

void NotepadWindow::saveWindowStatus()
{
    const bool saved = Settings::Batch()
                           .setString("Window Status", QStringLiteral("Always On Top"),
                                      m_alwaysOnTop ? QStringLiteral("1") : QStringLiteral("0"))
                           .setInt("Window Status", QStringLiteral("PosX"), m_storedPos.x())
                           .setInt("Window Status", QStringLiteral("PosY"), m_storedPos.y())
                           .commit();
    if (saved)
        m_hub->settingsSaved();
}

void NotepadWindow::shutDown()
{
    m_tray->hide();
    hide();
    m_hub->shutDown();
}
