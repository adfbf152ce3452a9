// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class Platform;
class NotepadWindow;
class RequestHandler;
class RequestServer;
class BusRequests;

// Start-up of the program: single instance, data folder, generator, main window.
class NotesApp {
    Q_DECLARE_TR_FUNCTIONS(NotesApp)
public:
    explicit NotesApp(Platform& platform);
    ~NotesApp();

    // Where requests of later starts come in: a local socket (its path; empty for none) and
    // the session bus. Unset, as in tests, neither is offered.
    void setRequestChannels(const QString& socketPath, bool sessionBus);

    // The start-up sequence; false means: end at once, silently, with status 0. A second
    // start hands request to the running instance first; a first start carries it out once
    // it is up (a plain Show is what a first start does anyway).
    bool start(const StartRequest& request = {});

    // The three lines of the note that greets a first start.
    static QString welcomeText();

    // $XDG_DATA_HOME/padlark/ with its trailing '/': where every data file lives
    // (Settings::dataFolder()).
    static QString dataFolder();

    NotepadWindow* m_notepadWnd = nullptr;

    RequestHandler* m_requests = nullptr;

private:
    void takeRequest(const StartRequest& request);

    Platform& m_platform;
    QString m_socketPath;
    bool m_sessionBus = false;
    RequestServer* m_server = nullptr;
    BusRequests* m_bus = nullptr;
    QList<StartRequest> m_early; // came in before the window was ready
};
