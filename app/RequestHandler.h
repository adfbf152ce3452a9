// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CommandLine.h"

#include <QList>
#include <QObject>
#include <QTimer>

class NotepadWindow;
class NoteWindow;

// Carries out what a start of the program asks for, whichever way the request came: the
// command line of a first start, a second start's socket message, or the session bus.
class RequestHandler : public QObject {
    Q_OBJECT
public:
    explicit RequestHandler(NotepadWindow& wnd, QObject* parent = nullptr);

    // From the event loop, in order, once no dialog of the program is open: a request never
    // ends up under a modal dialog, and none is dropped.
    void post(const StartRequest& request);

    // At once.
    void carryOut(const StartRequest& request);

    // How long a hidden Notepad window stays up after a show request.
    static constexpr int kShowMs = 5000;
    static QString unknownMemoboardMessage(const QString& name);
    // Whether folder is this run's notes folder (a link to it counts).
    static bool isSameFolder(const QString& folder);
    // A request made for another notes folder than this run's, refused.
    static QString otherFolderMessage(const QString& folder);

    // Memoboard number of name (letter case ignored), 0 when there is none.
    static int memoboardNamed(const QString& name);

private:
    void runQueue();
    void show();
    NoteWindow* newNote(const QString& text);
    void showMemoboard(const QString& name);
    void find(const QString& text);
    // A find request while Find Notes is open goes to that dialog instead of waiting.
    static bool findsInOpenDialog(const StartRequest& request);

    NotepadWindow& m_wnd;
    QList<StartRequest> m_queue;
    QTimer m_retry;
    QTimer m_hideAgain;
};
