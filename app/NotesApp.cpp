#include "app/NotesApp.h"

#include "app/NotepadWnd.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/RandomGenerator.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

#include <QDir>

CNotesApp::CNotesApp(Platform& platform) : m_platform(platform) {}

CNotesApp::~CNotesApp()
{
    delete m_pNotepadWnd;
}

QString CNotesApp::dataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/padlark/");
}

bool CNotesApp::InitInstance()
{
    // One copy per desktop session: a second start ends silently.
    if (!m_platform.acquireInstanceLock())
        return false;

    // The data folder plays the role of the program's own folder for every data file.
    // It is written before anything reads it, so a moved folder is picked up at once.
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    Settings::writeString("Program", QStringLiteral("Program Path"), folder);

    // Random colours come in the same order in every run.
    RandomGenerator::instance().seed(0);
    // Memoboard 1 always exists; give it a name the menus can show.
    EnsureFirstMemoboardName();

    m_pNotepadWnd = new CNotepadWnd(m_platform);
    m_pNotepadWnd->ApplyDisplay();
    return true;
}
