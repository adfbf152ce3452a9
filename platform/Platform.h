// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/LaunchResult.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;
class QDialog;
class SpellChecker;
class TrayIcon;
class QUrl;

// Everything the program needs from the desktop, behind one interface: windows get a
// Platform& through their constructors and never reach the desktop directly, so every
// dialog, sound and clock tick can be scripted in tests (see FakePlatform).
class Platform : public QObject {
    Q_OBJECT
public:
    enum class Icon { None, Information, Warning, Question, Error };
    // DefaultNo makes No the button that Enter presses.
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, DefaultNo = 0x100 };
    Q_DECLARE_FLAGS(Buttons, Button)

    using QObject::QObject;
    ~Platform() override;

    // The captions of the program's message boxes, one translation for every window.
    static QString messageCaption(); // "Padlark Message"
    static QString appCaption();     // "Padlark"

    // Local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds from a clock that only runs forward and does not count a suspend: compared
    // with now(), it shows when the wall clock was changed or the machine slept.
    virtual qint64 monotonicMs() const;

    // A modal message box; returns the button pressed (Cancel/No when closed otherwise).
    virtual Button messageBox(QWidget* parent, const QString& caption, const QString& text,
                              Icon icon, Buttons buttons) = 0;

    // Runs one of the program's own modal dialogs and returns its result code.
    virtual int runModal(QDialog* dialog) = 0;

    // File dialogs; an empty result means the user cancelled. The save dialog asks before
    // replacing an existing file and adds defaultSuffix when the name has none.
    virtual QString getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultSuffix) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                                    const QString& defaultSuffix) = 0;
    // The open-file dialog starting in folder (the default folder when empty).
    virtual QString getOpenFileNameIn(QWidget* parent, const QString& title, const QString& filter,
                                      const QString& folder) = 0;

    // Starts playing a sound file without waiting for it; a new sound cuts off the old one.
    // Returns false when the file is missing or cannot be played.
    virtual bool playSound(const QString& path) = 0;
    virtual void beep() = 0;

    // Geometry of the primary screen and its usable part (without panels).
    virtual QRect workArea() const = 0;
    // The usable part of every screen, the primary first.
    virtual QList<QRect> screenAreas() const = 0;
    // Vertical pixels per logical inch of the screen: font heights are stored in pixels.
    virtual int logicalDpiY() const = 0;

    // Takes the single-instance lock for the whole run; false when another copy holds it.
    virtual bool acquireInstanceLock() = 0;

    // A top-level window that stands on the desktop by itself (a note, the Notepad window):
    // no taskbar or pager entry, and not hidden while another program is active. Call it
    // before the window is first shown.
    virtual void prepareDesktopWindow(QWidget* window) = 0;
    // Shows a prepared desktop window below other programs' windows without taking the focus,
    // asked for before the window is mapped: a lower() after the map would make the window
    // manager restack every window. The window rises as usual once the user activates it.
    virtual void showDesktopWindowBelow(QWidget* window) = 0;
    // Shows a desktop window and raises it among the ordinary windows, out of the place
    // below them it was shown in, without activating it.
    virtual void bringDesktopWindowForward(QWidget* window) = 0;
    // Hands the drag of a frameless top-level window to the window manager, which then moves
    // it with the pointer and sees the release itself; false when it cannot.
    virtual bool startSystemMove(QWidget* window) = 0;
    // The same for a resize by the given edges.
    virtual bool startSystemResize(QWidget* window, Qt::Edges edges) = 0;

    // The icon in the notification area, owned by parent; hidden until shown.
    virtual TrayIcon* createTrayIcon(QObject* parent) = 0;

    // Shows the program's help at page ("memoboards.html", "trash.html#empty"; empty = the
    // contents), in the one help window.
    virtual void showHelp(const QString& page) = 0;

    // Opens an address with the desktop's own program for it (browser, mail program); the
    // help's own pages (qrc:/help/...) open in the help window. False when nothing opened it.
    virtual bool openUrl(const QUrl& url) = 0;

    // The program list's file dialogs. The chosen program need not exist; the folder
    // chooser returns a file-system folder. Empty when cancelled.
    virtual QString getProgramFileName(QWidget* parent, const QString& title) = 0;
    virtual QString getFolderName(QWidget* parent, const QString& title, const QString& start) = 0;

    // Starts a program of the program list, never through a shell: an executable file runs
    // detached with arguments split as a command line (whitespace separates, double quotes
    // group) in workingFolder (its own folder when empty); any other file opens with the
    // desktop's application for it. Says whether it started, or why not.
    virtual LaunchResult launch(const QString& path, const QString& arguments,
                       const QString& workingFolder) = 0;

    // A desktop notification. actions holds pairs of key and label ("show", "Show"). Returns
    // a handle for closeNotification() and notificationAction(), 0 when none could be sent;
    // without a notification service nothing is shown and nothing is reported.
    virtual uint notify(const QString& summary, const QString& body, const QStringList& actions);
    virtual void closeNotification(uint handle);

    // Spell checking of note texts, made when first asked for; it loads its dictionary later.
    SpellChecker& spelling();

signals:
    // The user chose an action of a notification sent by notify().
    void notificationAction(uint handle, const QString& action);
    // The desktop session ends (log-out, SIGTERM, SIGHUP, SIGINT): save without asking.
    void sessionEnding();
    // The session manager asks for everything to be saved; the session may still go on.
    void saveRequested();
    // A screen came or went, or a screen's usable part changed.
    void screensChanged();

private:
    SpellChecker* m_spelling = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Platform::Buttons)
