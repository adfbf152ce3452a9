#pragma once

#include "app/CommandLine.h"

#include <QList>
#include <QString>

class Platform;
class CNotepadWnd;
class RequestHandler;
class RequestServer;
class BusRequests;

// Start-up of the program: single instance, data folder, generator, main window.
class CNotesApp {
public:
    explicit CNotesApp(Platform& platform);
    ~CNotesApp();

    // Where requests of later starts come in: a local socket (its path; empty for none) and
    // the session bus. Unset, as in tests, neither is offered.
    void setRequestChannels(const QString& socketPath, bool sessionBus);

    // The start-up sequence; false means: end at once, silently, with status 0. A second
    // start hands request to the running instance first; a first start carries it out once
    // it is up (a plain Show is what a first start does anyway).
    bool InitInstance(const StartRequest& request = {});

    // The three lines of the note that greets a first start.
    static QString welcomeText();

    // $XDG_DATA_HOME/padlark/ with its trailing '/': where every data file lives
    // (Settings::dataFolder()).
    static QString dataFolder();

    CNotepadWnd* m_pNotepadWnd = nullptr;

    RequestHandler* m_pRequests = nullptr;

private:
    void takeRequest(const StartRequest& request);

    Platform& m_platform;
    QString m_socketPath;
    bool m_bSessionBus = false;
    RequestServer* m_pServer = nullptr;
    BusRequests* m_pBus = nullptr;
    QList<StartRequest> m_early; // came in before the window was ready
};
