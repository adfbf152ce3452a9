// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FakeTrayIcon.h"
#include "platform/Platform.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <functional>

// The platform for tests: a settable clock, scripted answers for message boxes and
// dialogs, recorded sounds and beeps. A message box or dialog that the test did not
// script an answer for fails the test instead of waiting for a click, and so does an
// answer still unused when the fake is destroyed: the test expected a question that
// never came.
class FakePlatform : public Platform {
    Q_OBJECT
public:
    struct Box {
        QString caption;
        QString text;
        Icon icon;
        Buttons buttons;
        Button answer;
        const QWidget* parent; // the window it stood over (compare only: it may be gone)
    };
    using DialogHandler = std::function<int(QDialog*)>;

    explicit FakePlatform(QObject* parent = nullptr);
    ~FakePlatform() override;

    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonicMs; }
    Button messageBox(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                      Buttons buttons) override;
    int runModal(QDialog* dialog) override;
    QString getSaveFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return nextFile(title);
    }
    QString getOpenFileName(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return nextFile(title);
    }
    QString getOpenFileNameIn(QWidget*, const QString& title, const QString&,
                              const QString& folder) override
    {
        fileDialogFolders.append(folder);
        return nextFile(title);
    }
    bool playSound(const QString& path) override;
    void beep() override { ++beeps; }
    QRect workArea() const override { return m_workArea; }
    QList<QRect> screenAreas() const override
    {
        return m_screenAreas.isEmpty() ? QList<QRect>{m_workArea} : m_screenAreas;
    }
    int logicalDpiY() const override { return 96; }
    bool acquireInstanceLock() override { return !lockHeldElsewhere; }
    TrayIcon* createTrayIcon(QObject* parent) override;
    void showHelp(const QString& page) override { helpShown.append(page); }
    bool openUrl(const QUrl& url) override
    {
        urlsOpened.append(url);
        return openUrlResult;
    }
    QString getProgramFileName(QWidget*, const QString& title) override { return nextFile(title); }
    QString getFolderName(QWidget*, const QString& title, const QString&) override
    {
        return nextFile(title);
    }
    // Records the request; answers with the next scripted result, started when none is left.
    LaunchResult launch(const QString& path, const QString& arguments,
               const QString& workingFolder) override;
    void prepareDesktopWindow(QWidget* window) override { preparedWindows.append(window); }
    // Records the window and whether it was already visible, then shows it.
    void showDesktopWindowBelow(QWidget* window) override;
    // Records the window, then shows and raises it.
    void bringDesktopWindowForward(QWidget* window) override;
    // The offscreen platform has no window manager to take a drag over; a test may play one.
    bool startSystemMove(QWidget*) override { return systemMoves; }
    bool systemMoves = false;
    bool startSystemResize(QWidget*, Qt::Edges) override { return systemResizes; }
    bool systemResizes = false;
    uint notify(const QString& summary, const QString& body, const QStringList& actions) override;
    void closeNotification(uint handle) override;

    // The clock. setNow() and jumpClock() change the wall clock alone, as a user setting the
    // clock or a resume from suspend does; advance() lets time pass on both clocks.
    void setNow(const QDateTime& t) { m_now = t; }
    void advance(int seconds)
    {
        m_now = m_now.addSecs(seconds);
        m_monotonicMs += qint64(seconds) * 1000;
    }
    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_monotonicMs += ms;
    }
    void jumpClock(int seconds) { m_now = m_now.addSecs(seconds); }

    // Scripting.
    // Off (the default): a handler is called directly and its code is the dialog's result.
    // On: runModal() runs dialog->exec() and calls the handler from inside that event loop;
    // when the handler leaves the dialog open, the dialog is ended with the code it returns.
    // A message box then also waits in an event loop of its own while it is answered, so
    // code run during a box (whileNextBoxOpen) has a real nested loop on the stack.
    void runNestedLoops(bool on) { m_nested = on; }
    bool runsNestedLoops() const { return m_nested; }
    void answerNext(Button b)
    {
        noteScripted();
        m_answers.append(b);
    }
    // Runs while the next message box is open, before it is answered (a session ending, say).
    void whileNextBoxOpen(std::function<void()> f)
    {
        noteScripted();
        m_whileBox = std::move(f);
    }
    void handleNextDialog(DialogHandler h)
    {
        noteScripted();
        m_dialogs.append(std::move(h));
    }
    // The path the next file dialog answers with; an empty path is a cancel.
    void answerNextFile(const QString& path)
    {
        noteScripted();
        m_files.append(path);
    }
    // What the next launch() answers with.
    void answerNextLaunch(const LaunchResult& result)
    {
        noteScripted();
        m_launchAnswers.append(result);
    }
    int pendingAnswers() const { return int(m_answers.size()); }
    int pendingDialogs() const { return int(m_dialogs.size()); }
    int pendingFiles() const { return int(m_files.size()); }
    // What is scripted and not used yet, one line each; empty when everything was used.
    QStringList unusedAnswers() const;

    void setWorkArea(const QRect& r)
    {
        m_workArea = r;
        if (!m_screenAreas.isEmpty())
            m_screenAreas.first() = r;
    }
    // Several screens by their usable parts, the primary first (which becomes the work area);
    // empty: the work area alone. Tells the program as a change of screens does.
    void setScreenAreas(const QList<QRect>& areas)
    {
        m_screenAreas = areas;
        if (!areas.isEmpty())
            m_workArea = areas.first();
        emit screensChanged();
    }
    void endSession() { emit sessionEnding(); }
    void requestSave() { emit saveRequested(); }
    // The tray icon created last (null before the first or after it was deleted).
    FakeTrayIcon* trayIcon() const { return m_trayIcon; }

    // Desktop notifications: every one sent, and a click on one of its actions.
    struct Notification {
        uint handle;
        QString summary;
        QString body;
        QStringList actions;
        bool closed;
    };
    QList<Notification> notifications;
    bool notificationService = true; // false: notify() finds no service and sends nothing
    void invokeNotificationAction(uint handle, const QString& action)
    {
        emit notificationAction(handle, action);
    }

    // What happened.
    struct Launch {
        QString path;
        QString arguments;
        QString workingFolder;
        friend bool operator==(const Launch&, const Launch&) = default;
    };
    QList<Launch> launches;
    QList<Box> boxes;
    QStringList played; // every sound asked for, playable or not
    QStringList fileDialogTitles;
    QStringList fileDialogFolders; // the start folder of each getOpenFileNameIn()
    QStringList helpShown;         // every help page asked for, "" for the contents
    QList<QUrl> urlsOpened;        // every address given to openUrl()
    bool openUrlResult = true;     // what openUrl() answers
    int beeps = 0;
    int dialogsRun = 0;
    QList<QWidget*> preparedWindows; // every window given to prepareDesktopWindow()
    // Every showDesktopWindowBelow(): the window, and its state just before it was shown.
    struct BelowShow {
        QPointer<QWidget> window;
        bool wasVisible = false;
        QPoint pos;
    };
    QList<BelowShow> belowShows;
    QList<QPointer<QWidget>> broughtForward; // every bringDesktopWindowForward(), in order
    bool lockHeldElsewhere = false;
    bool trayAvailable = true; // whether the next tray icon finds a notification area

private:
    QDateTime m_now;
    qint64 m_monotonicMs = 1000000;
    QRect m_workArea{0, 0, 1280, 984};
    QList<QRect> m_screenAreas;
    bool m_nested = false;
    QList<Button> m_answers;
    QList<DialogHandler> m_dialogs;
    std::function<void()> m_whileBox;
    QStringList m_files;
    QList<LaunchResult> m_launchAnswers;
    QString m_scriptedIn; // the test that scripted last, for the report of unused answers
    void noteScripted();
    QString nextFile(const QString& title);
    Button answerBox(const QString& text, Buttons buttons);
    int runHandler(QDialog* dialog, const DialogHandler& h);
    QPointer<FakeTrayIcon> m_trayIcon;
};
