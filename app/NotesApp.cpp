#include "app/NotesApp.h"

#include "app/NotepadWnd.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/RandomGenerator.h"
#include "platform/Platform.h"
#include "res/ShippedSounds.h"
#include "settings/Settings.h"

#include <QDir>

CNotesApp::CNotesApp(Platform& platform) : m_platform(platform) {}

CNotesApp::~CNotesApp()
{
    Settings::setFailureHandler({}); // the handler shows boxes through this object's platform
    delete m_pNotepadWnd;
}

QString CNotesApp::dataFolder()
{
    return Settings::dataFolder();
}

bool CNotesApp::InitInstance()
{
    // One copy per desktop session: a second start ends silently.
    if (!m_platform.acquireInstanceLock())
        return false;

    // A settings file that failed to save is told once; the program goes on without it.
    Settings::setFailureHandler([this](const QString& message) {
        m_platform.messageBox(nullptr, QStringLiteral("Padlark Message"), message,
                              Platform::Icon::Warning, Platform::Ok);
    });
    // A settings file that cannot be read is never written: the program runs on defaults.
    const QString problem = Settings::loadProblem();
    if (!problem.isEmpty()) {
        m_platform.messageBox(nullptr, QStringLiteral("Padlark Message"), problem,
                              Platform::Icon::Warning, Platform::Ok);
    }

    // The data folder plays the role of the program's own folder for every data file.
    // It is written before anything reads it, so a moved folder is picked up at once.
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    if (problem.isEmpty())
        Settings::writeString("Program", QStringLiteral("Program Path"), folder);

    // The program's own sounds, so that an alarm is heard without any set-up.
    ShippedSounds::installIfMissing();

    // Random colours come in the same order in every run.
    RandomGenerator::instance().seed(0);
    // Memoboard 1 always exists; give it a name the menus can show.
    EnsureFirstMemoboardName();

    m_pNotepadWnd = new CNotepadWnd(m_platform);
    m_pNotepadWnd->ApplyDisplay();
    return true;
}
