// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NotesApp.h"

#include "app/BusRequests.h"
#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "app/RequestChannel.h"
#include "app/RequestHandler.h"
#include "controls/SoundInstall.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NewNote.h"
#include "notes/RandomGenerator.h"
#include "platform/Autostart.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>

NotesApp::NotesApp(Platform& platform) : m_platform(platform) {}

NotesApp::~NotesApp()
{
    Settings::setFailureHandler({}); // the handler shows boxes through this object's platform
    setMemoboardNamesFailureHandler({});
    delete m_bus;
    delete m_server;
    delete m_requests;
    delete m_notepadWnd;
}

void NotesApp::setRequestChannels(const QString& socketPath, bool sessionBus)
{
    m_socketPath = socketPath;
    m_sessionBus = sessionBus;
}

QString NotesApp::welcomeText()
{
    return tr("Padlark: tray icon and top-left Notepad window.\r\n"
              "Right-click for the menu.\r\n"
              "F1 opens the help.");
}

void NotesApp::takeRequest(const StartRequest& request)
{
    if (m_requests)
        m_requests->post(request);
    else
        m_early.append(request);
}

QString NotesApp::dataFolder()
{
    return Settings::dataFolder();
}

bool NotesApp::start(const StartRequest& request)
{
    // One copy per desktop session: a second start hands its request over and ends silently.
    if (!m_platform.acquireInstanceLock()) {
        RequestChannel::send(m_socketPath, request);
        return false;
    }
    // Listening from the start: a request that comes while the notes load waits for them.
    if (!m_socketPath.isEmpty()) {
        m_server = new RequestServer([this](const StartRequest& r) { takeRequest(r); });
        m_server->listen(m_socketPath);
    }
    // Looked at before this start makes either of them.
    const bool firstStart =
        !QFileInfo::exists(Settings::filePath()) && !QFileInfo::exists(dataFolder());

    // A settings file that failed to save is told once; the program goes on without it.
    // Once the notes are up the hub tells it, which at the end of a session asks nobody.
    Settings::setFailureHandler([this](const QString& message) {
        if (m_notepadWnd) {
            m_notepadWnd->hub().settingsFailed(message);
            return;
        }
        m_platform.messageBox(nullptr, memoboardMessageCaption(), message, Platform::Icon::Warning,
                              Platform::Ok);
    });
    // A settings file that cannot be read is never written: the program runs on defaults.
    const QString problem = Settings::loadProblem();
    if (!problem.isEmpty()) {
        m_platform.messageBox(nullptr, memoboardMessageCaption(), problem, Platform::Icon::Warning,
                              Platform::Ok);
    }

    // The data folder holds this computer's files; the notes folder (Program Path) is the
    // user's choice and is set to the data folder only while there is none. One that cannot
    // be used is told once and the data folder serves instead, the choice kept for a later
    // start that finds it again (a sync folder not there yet).
    const QString folder = dataFolder();
    QDir().mkpath(folder);

    // A memoboard deletion cut short (killed, power cut) is finished or taken back before any
    // note file is read. Without a Program Path yet the notes folder is the data folder, the
    // value stored below.
    recoverMemoboardRemoval(m_platform);

    // Random colours come in the same order in every run.
    RandomGenerator::instance().seed(0);

    // What a start has to store goes in one settings write: the notes folder, the alarm
    // sound, the first memoboard's name and the autostart offer. Sticky notes that do not come
    // back after a reboot look lost, so the first start of an installed Padlark asks to be
    // started with the session. The offer is remembered before the entry is written, and only
    // when that could be stored, so an entry the user removed is never written again. A copy
    // in a build folder leaves it to the installed one.
    Settings::Batch startWrites;
    // The program's own sounds, so that an alarm is heard without any set-up.
    QString soundFailure;
    installShippedSounds(&soundFailure, &startWrites);
    if (!soundFailure.isEmpty()) {
        m_platform.messageBox(nullptr, Platform::messageCaption(), soundFailure,
                              Platform::Icon::Warning, Platform::Ok);
    }
    if (problem.isEmpty() &&
        Settings::readString("Program", QStringLiteral("Program Path"), Settings::kPathBuffer)
            .isEmpty())
        startWrites.setString("Program", QStringLiteral("Program Path"), folder);
    // Memoboard 1 always exists; give it a name the menus can show.
    ensureFirstMemoboardName(&startWrites);
    const QString installed = Autostart::installedProgram();
    const bool offerAutostart =
        problem.isEmpty() && !installed.isEmpty() &&
        Settings::readInt("Window Status", QStringLiteral("Autostart Offered"), 0) == 0;
    if (offerAutostart)
        startWrites.setString("Window Status", QStringLiteral("Autostart Offered"),
                              QStringLiteral("1"));
    const bool stored = startWrites.isEmpty() || startWrites.commit();
    Settings::programPath();
    if (offerAutostart && stored && !Autostart::isEnabled()) {
        QString why;
        if (!Autostart::enable(installed, &why))
            m_platform.messageBox(nullptr, memoboardMessageCaption(), why, Platform::Icon::Warning,
                                  Platform::Ok);
    }

    // The names kept in the notes folder win: another computer may have changed them. Said
    // like a settings failure, once.
    setMemoboardNamesFailureHandler([this](const QString& message) {
        if (m_notepadWnd) {
            m_notepadWnd->hub().settingsFailed(message);
            return;
        }
        m_platform.messageBox(nullptr, memoboardMessageCaption(), message, Platform::Icon::Warning,
                              Platform::Ok);
    });
    QString namesProblem;
    adoptNotesFolderMemoboards(&namesProblem);
    if (!namesProblem.isEmpty() && problem.isEmpty())
        m_platform.messageBox(nullptr, memoboardMessageCaption(), namesProblem,
                              Platform::Icon::Warning, Platform::Ok);

    m_notepadWnd = new NotepadWindow(m_platform);
    m_notepadWnd->applyDisplay();

    // The very first start shows where things are, in an ordinary note that can be trashed.
    if (firstStart) {
        NoteStore& store = m_notepadWnd->store();
        DesktopNotes& desktop = m_notepadWnd->hub().desktop();
        const QPoint at = desktop.cascadePosition(desktop.count() + 1);
        NoteRecord rec = newNoteRecord(at.x(), at.y());
        rec.setText(welcomeText());
        store.addNew(NoteStore::kDesktop, rec); // its window shows itself
    }

    m_requests = new RequestHandler(*m_notepadWnd);
    if (request.kind != StartRequest::Kind::Show)
        m_requests->post(request);
    for (const StartRequest& r : std::as_const(m_early))
        m_requests->post(r);
    m_early.clear();
    if (m_sessionBus) {
        m_bus = new BusRequests([this](const StartRequest& r) { takeRequest(r); });
        if (!m_bus->registerOn(QDBusConnection::sessionBus())) {
            delete m_bus; // no bus, or another session's name: the socket still serves
            m_bus = nullptr;
        }
    }
    return true;
}
