#pragma once

#include <QString>

class Platform;
class CNotepadWnd;

// Start-up of the program: single instance, data folder, generator, main window.
class CNotesApp {
public:
    explicit CNotesApp(Platform& platform);
    ~CNotesApp();

    // The start-up sequence; false means: end at once, silently, with status 0.
    bool InitInstance();

    // $XDG_DATA_HOME/padlark/ with its trailing '/': where every data file lives
    // (Settings::dataFolder()).
    static QString dataFolder();

    CNotepadWnd* m_pNotepadWnd = nullptr;

private:
    Platform& m_platform;
};
