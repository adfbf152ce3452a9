// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPlatform.h"

#include "platform/DBusNotifier.h"
#include "platform/InstanceLock.h"
#include "platform/Modules.h"
#include "platform/QtTrayIcon.h"
#include "platform/ScreenFit.h"
#include "platform/SoundOutput.h"

#include "platform/HelpWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_signalFds[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void onUnixSignal(int sig)
{
    const char c = char(sig);
    [[maybe_unused]] ssize_t n = ::write(g_signalFds[0], &c, 1);
}

// A sound file we can hand to the player: a readable RIFF/WAVE file.
bool looksPlayable(const QString& path)
{
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

} // namespace

QtPlatform::QtPlatform(QObject* parent) : Platform(parent)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // Queued: the list of screens is up to date by the time the windows look at it again.
    auto watch = [this](QScreen* s) {
        connect(s, &QScreen::availableGeometryChanged, this, &Platform::screensChanged,
                Qt::QueuedConnection);
    };
    for (QScreen* s : QGuiApplication::screens())
        watch(s);
    connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen* s) {
        watch(s);
        QMetaObject::invokeMethod(this, &Platform::screensChanged, Qt::QueuedConnection);
    });
    connect(app, &QGuiApplication::screenRemoved, this, &Platform::screensChanged,
            Qt::QueuedConnection);
    connect(app, &QGuiApplication::primaryScreenChanged, this, &Platform::screensChanged,
            Qt::QueuedConnection);
}

QtPlatform::~QtPlatform() = default;

QDateTime QtPlatform::now() const
{
    return QDateTime::currentDateTime();
}

namespace {

// A dialog that stands above the window of `over` and is centred on it, inside the usable part
// of that screen. Not a child of it: the modal guard disables the windows a dialog is shown
// over, and a child would be disabled with them.
template <class Dialog> class OwnedDialog : public Dialog {
public:
    explicit OwnedDialog(QWidget* over) : m_over(over ? over->window() : nullptr)
    {
        if (m_over && m_over->windowHandle()) {
            this->winId();
            this->windowHandle()->setTransientParent(m_over->windowHandle());
        }
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        Dialog::showEvent(e); // a message box takes its size here
        if (!m_over || !m_over->isVisible())
            return;
        QRect r(QPoint(0, 0), this->size());
        r.moveCenter(m_over->frameGeometry().center());
        const QScreen* screen = QGuiApplication::screenAt(r.center());
        const QRect work = (screen ? screen : m_over->screen())->availableGeometry();
        this->move(ScreenFit::clampInto(r.topLeft(), r.size(), work));
    }

private:
    QPointer<QWidget> m_over;
};

} // namespace

Platform::Button QtPlatform::messageBox(QWidget* parent, const QString& caption,
                                        const QString& text, Icon icon, Buttons buttons)
{
    OwnedDialog<QMessageBox> box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Error: box.setIcon(QMessageBox::Critical); break;
    case Icon::None: break;
    }
    QMessageBox::StandardButtons sb;
    if (buttons & Ok)
        sb |= QMessageBox::Ok;
    if (buttons & Cancel)
        sb |= QMessageBox::Cancel;
    if (buttons & Yes)
        sb |= QMessageBox::Yes;
    if (buttons & No)
        sb |= QMessageBox::No;
    if (!sb)
        sb = QMessageBox::Ok;
    box.setStandardButtons(sb);
    if ((buttons & DefaultNo) && (buttons & No))
        box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Ok: return Ok;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return (buttons & No) ? No : Cancel;
    }
}

int QtPlatform::runModal(QDialog* dialog)
{
    return dialog->exec();
}

namespace {

QString runFileDialog(QWidget* parent, const QString& title, const QString& filter,
                      const QString& defaultSuffix, QFileDialog::AcceptMode mode,
                      const QString& folder = QString())
{
    OwnedDialog<QFileDialog> dlg(parent);
    dlg.setWindowTitle(title);
    dlg.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
    dlg.setNameFilter(filter);
    dlg.setAcceptMode(mode);
    dlg.setDefaultSuffix(defaultSuffix);
    dlg.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
    dlg.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

} // namespace

QString QtPlatform::getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultSuffix)
{
    return runFileDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptSave);
}

QString QtPlatform::getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultSuffix)
{
    return runFileDialog(parent, title, filter, defaultSuffix, QFileDialog::AcceptOpen);
}

QString QtPlatform::getOpenFileNameIn(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& folder)
{
    return runFileDialog(parent, title, filter, QString(), QFileDialog::AcceptOpen, folder);
}

bool QtPlatform::playSound(const QString& path)
{
    if (!looksPlayable(path))
        return false;
    // Without the module or an audio output (no sound server) nothing would be heard: the
    // alarm then beeps instead of staying silent.
    SoundOutput* out = soundOutput();
    if (!out || !out->hasOutput())
        return false;
    return out->play(path);
}

SoundOutput* QtPlatform::soundOutput()
{
    if (m_soundLoadTried)
        return m_sound;
    m_soundLoadTried = true;
    m_sound = qobject_cast<SoundOutput*>(Modules::load(QStringLiteral("padlark-sound.so")));
    return m_sound;
}

void QtPlatform::beep()
{
    QApplication::beep();
}

QRect QtPlatform::workArea() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QList<QRect> QtPlatform::screenAreas() const
{
    QList<QRect> areas;
    for (QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    // screens() has the primary screen first.
    return areas.isEmpty() ? QList<QRect>{workArea()} : areas;
}

int QtPlatform::logicalDpiY() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    const int dpi = s ? qRound(s->logicalDotsPerInchY()) : 96;
    return dpi > 0 ? dpi : 96;
}

namespace {

// A desktop window that is to stand below other programs' windows until it is activated.
constexpr char kBelowUntilActive[] = "_padlark_belowUntilActive";

// Marks an X11 window as one that stands on the desktop by itself. The window manager drops
// _NET_WM_STATE whenever the window is withdrawn, so it is set again before every show.
class DesktopWindowMarker : public QObject {
public:
    using QObject::QObject;

    static void mark(QWidget* w)
    {
        xcb_connection_t* c = connection();
        if (!c)
            return; // another platform (offscreen, Wayland): nothing to set
        const xcb_atom_t state = atom(c, "_NET_WM_STATE");
        const xcb_atom_t flags[3] = {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                     atom(c, "_NET_WM_STATE_SKIP_PAGER"),
                                     atom(c, "_NET_WM_STATE_BELOW")};
        if (!state || !flags[0] || !flags[1] || !flags[2])
            return;
        const uint32_t count = w->property(kBelowUntilActive).toBool() ? 3 : 2;
        // Appended without reading the property first: a window manager removes the state
        // when a window is withdrawn, and a read would cost a round trip per window shown.
        const xcb_window_t win = xcb_window_t(w->winId());
        xcb_change_property(c, XCB_PROP_MODE_APPEND, win, state, XCB_ATOM_ATOM, 32, count, flags);
        xcb_flush(c);
    }

    // Back among the ordinary windows, as the window manager raised it on activation.
    static void leaveBelow(QWidget* w)
    {
        w->setProperty(kBelowUntilActive, QVariant());
        xcb_connection_t* c = connection();
        if (!c || !w->internalWinId())
            return;
        xcb_client_message_event_t msg = {};
        msg.response_type = XCB_CLIENT_MESSAGE;
        msg.format = 32;
        msg.window = xcb_window_t(w->internalWinId());
        msg.type = atom(c, "_NET_WM_STATE");
        msg.data.data32[0] = 0; // _NET_WM_STATE_REMOVE
        msg.data.data32[1] = atom(c, "_NET_WM_STATE_BELOW");
        msg.data.data32[3] = 1; // from an application
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_send_event(c, 0, root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&msg));
        xcb_flush(c);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        // Qt sends Show before it maps the window and keeps hints already set on it.
        if (e->type() == QEvent::Show)
            mark(w);
        else if (e->type() == QEvent::WindowActivate && w->property(kBelowUntilActive).toBool())
            leaveBelow(w);
        return false;
    }

public:
    static xcb_connection_t* connection()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 ? x11->connection() : nullptr;
    }

private:
    // Atoms never change for a connection: ask the server once for each.
    static xcb_atom_t atom(xcb_connection_t* c, const char* name)
    {
        static QHash<QByteArray, xcb_atom_t> cache;
        static xcb_connection_t* cachedFor = nullptr;
        if (cachedFor != c) {
            cache.clear();
            cachedFor = c;
        }
        const QByteArray key(name);
        if (auto it = cache.constFind(key); it != cache.constEnd())
            return *it;
        const xcb_atom_t a = internAtom(c, name);
        if (a != XCB_ATOM_NONE)
            cache.insert(key, a);
        return a;
    }

    static xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
};

} // namespace

void QtPlatform::prepareDesktopWindow(QWidget* window)
{
    if (!DesktopWindowMarker::connection())
        return;
    if (!m_desktopMarker)
        m_desktopMarker = new DesktopWindowMarker(this);
    // The mark is made when the window is shown, just before it is mapped.
    window->installEventFilter(m_desktopMarker);
}

void QtPlatform::showDesktopWindowBelow(QWidget* window)
{
    if (!DesktopWindowMarker::connection()) {
        window->show();
        window->lower();
        return;
    }
    window->setProperty(kBelowUntilActive, true);
    // Without the focus: the window manager would otherwise activate, and raise, each one.
    window->winId();
    QWindow* handle = window->windowHandle();
    handle->setProperty("_q_showWithoutActivating", true);
    window->show();
    handle->setProperty("_q_showWithoutActivating", QVariant());
}

void QtPlatform::bringDesktopWindowForward(QWidget* window)
{
    // Only the window that gets activated leaves the layer below on its own: every other one
    // would be raised there, still under the other programs' windows.
    if (window->property(kBelowUntilActive).toBool())
        DesktopWindowMarker::leaveBelow(window);
    window->show();
    window->raise();
}

bool QtPlatform::startSystemMove(QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->startSystemMove();
}

bool QtPlatform::startSystemResize(QWidget* window, Qt::Edges edges)
{
    return window->windowHandle() && window->windowHandle()->startSystemResize(edges);
}

QString QtPlatform::lockFilePath()
{
    const QString folder = instanceLockFolder(LockEnvironment::current());
    return folder.isEmpty() ? QString()
                            : folder + QLatin1Char('/') + QLatin1String(kInstanceLockName);
}

bool QtPlatform::acquireInstanceLock()
{
    const QString path = lockFilePath();
    if (path.isEmpty()) {
        // Refusing to start over a missing lock folder would lock the user out for good.
        qWarning("Padlark: no private folder for the single-instance lock; running without it");
        return true;
    }
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
    return m_lock->tryLock(0);
}

void QtPlatform::installSessionHandlers()
{
    if (g_signalFds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalFds) != 0)
        return;
    m_signalNotifier = new QSocketNotifier(g_signalFds[1], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, &QtPlatform::onSignalPipe);

    struct sigaction sa = {};
    sa.sa_handler = onUnixSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        sigaction(sig, &sa, nullptr);

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A commit-data request may be followed by a cancelled log-out: save, keep running.
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { emit saveRequested(); });
    }
}

void QtPlatform::onSignalPipe()
{
    char c = 0;
    [[maybe_unused]] ssize_t n = ::read(g_signalFds[1], &c, 1);
    emit sessionEnding();
}

TrayIcon* QtPlatform::createTrayIcon(QObject* parent)
{
    return new QtTrayIcon(parent);
}

void QtPlatform::showHelp(const QString& page)
{
    HelpWindow::show(page, screenAreas());
}

bool QtPlatform::openUrl(const QUrl& url)
{
    const QString help = QStringLiteral("/help/");
    if (url.scheme() == QLatin1String("qrc") && url.path().startsWith(help)) {
        QString page = url.path().mid(help.size());
        if (url.hasFragment())
            page += QLatin1Char('#') + url.fragment();
        showHelp(page);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

uint QtPlatform::notify(const QString& summary, const QString& body, const QStringList& actions)
{
    if (!m_notifier) {
        m_notifier = new DBusNotifier(QDBusConnection::sessionBus(), this);
        connect(m_notifier, &DBusNotifier::actionInvoked, this, &Platform::notificationAction);
    }
    return m_notifier->notify(QStringLiteral("Padlark"), summary, body, actions);
}

void QtPlatform::closeNotification(uint handle)
{
    if (m_notifier)
        m_notifier->close(handle);
}

namespace {

// Under the "Programs" filter only folders and files we may execute are listed: Linux
// programs carry no extension a name filter could match.
class ExecutableFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setOn(bool on)
    {
        m_on = on;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        if (!m_on)
            return true;
        const auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!model)
            return true;
        const QFileInfo fi = model->fileInfo(model->index(row, 0, parent));
        return fi.isDir() || fi.isExecutable();
    }

private:
    bool m_on = true;
};

// stat() of a path: 0 when it exists, else the errno.
int statError(const QString& path, struct stat* st)
{
    return ::stat(QFile::encodeName(path).constData(), st) == 0 ? 0 : errno;
}

// A path that could not be looked at: a missing folder on the way is told apart from a
// missing file.
// A program that would not start: Qt passes on the child's errno only as words, so the
// known cases are found by their words; anything else keeps Qt's own sentence.
LaunchResult launchFailure(const QString& qtReason, int parentErrno)
{
    for (int e : {ENOEXEC, EACCES, EPERM, ENOENT, ENOTDIR, ENOMEM, EAGAIN, ETXTBSY, ELIBBAD}) {
        if (qtReason.contains(QString::fromLocal8Bit(std::strerror(e))))
            return LaunchResult::fromErrno(e);
    }
    if (!qtReason.isEmpty())
        return LaunchResult::failed(LaunchResult::Error::System, qtReason);
    return LaunchResult::fromErrno(parentErrno ? parentErrno : EINVAL);
}

LaunchResult missingPathError(int error, const QString& path)
{
    if (error != ENOENT)
        return LaunchResult::fromErrno(error);
    struct stat st;
    const QString parent = QFileInfo(path).absolutePath();
    return statError(parent, &st) == 0 && S_ISDIR(st.st_mode)
               ? LaunchResult::fromErrno(ENOENT)
               : LaunchResult::failed(LaunchResult::Error::FolderNotFound,
                                      QString::fromLocal8Bit(std::strerror(ENOENT)));
}

} // namespace

QString QtPlatform::getProgramFileName(QWidget* parent, const QString& title)
{
    QFileDialog dlg(parent, title, QDir::homePath());
    // The file-system model behind the filter exists only in Qt's own dialog.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::AnyFile); // the chosen name need not exist
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    const QString programs = tr("Programs (*)");
    dlg.setNameFilters({programs, tr("All files (*)"), tr("Desktop entries (*.desktop)")});
    auto* filter = new ExecutableFilter(&dlg);
    dlg.setProxyModel(filter);
    connect(&dlg, &QFileDialog::filterSelected, filter,
            [filter, programs](const QString& f) { filter->setOn(f == programs); });
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

QString QtPlatform::getFolderName(QWidget* parent, const QString& title, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, title,
                                             start.isEmpty() ? QDir::homePath() : start);
}

LaunchResult QtPlatform::launch(const QString& path, const QString& arguments,
                                const QString& workingFolder)
{
    using Error = LaunchResult::Error;
    QString file = path;
    if (file.startsWith(QLatin1String("~/")))
        file = QDir::homePath() + file.mid(1);
    else if (!file.isEmpty() && !file.contains(u'/'))
        file = QStandardPaths::findExecutable(file); // a bare command name, as typed
    if (file.isEmpty())
        return LaunchResult::failed(Error::NotFound);
    struct stat st;
    if (const int error = statError(file, &st))
        return missingPathError(error, file);
    const QFileInfo fi(file);

    QString folder = workingFolder;
    if (!folder.isEmpty()) {
        struct stat dir;
        if (const int error = statError(folder, &dir)) {
            const LaunchResult why = LaunchResult::fromErrno(error);
            return why.error == Error::NotFound
                       ? LaunchResult::failed(Error::FolderNotFound, why.systemReason)
                       : why;
        }
        if (!S_ISDIR(dir.st_mode))
            return LaunchResult::failed(Error::FolderNotFound,
                                        QString::fromLocal8Bit(std::strerror(ENOTDIR)));
    } else {
        folder = fi.absolutePath();
    }

    if (S_ISREG(st.st_mode) && ::access(QFile::encodeName(file).constData(), X_OK) == 0) {
        // Started directly: the arguments reach the program as the user wrote them, and no
        // shell ever sees the name or the arguments.
        if (::access(QFile::encodeName(folder).constData(), X_OK) != 0)
            return LaunchResult::fromErrno(errno);
        QProcess process;
        process.setProgram(fi.absoluteFilePath());
        process.setArguments(QProcess::splitCommand(arguments));
        process.setWorkingDirectory(folder);
        process.setStandardInputFile(QProcess::nullDevice());
        errno = 0;
        if (process.startDetached())
            return LaunchResult::ok();
        return launchFailure(process.errorString(), errno);
    }
    if (::access(QFile::encodeName(file).constData(), R_OK) != 0)
        return LaunchResult::fromErrno(errno);
    // A document, a picture, a .desktop entry, a folder: what a double click would open.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()))
               ? LaunchResult::ok()
               : LaunchResult::failed(Error::NoApplication);
}
