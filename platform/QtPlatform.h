// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QLockFile>

#include <memory>

class DBusNotifier;
class SoundOutput;
class QSocketNotifier;

// The platform on a real Linux desktop, over Qt.
class QtPlatform : public Platform {
    Q_OBJECT
public:
    explicit QtPlatform(QObject* parent = nullptr);
    ~QtPlatform() override;

    QDateTime now() const override;
    Button messageBox(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                      Buttons buttons) override;
    int runModal(QDialog* dialog) override;
    QString getSaveFileName(QWidget* parent, const QString& title, const QString& filter,
                            const QString& defaultSuffix) override;
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                            const QString& defaultSuffix) override;
    QString getOpenFileNameIn(QWidget* parent, const QString& title, const QString& filter,
                              const QString& folder) override;
    bool playSound(const QString& path) override;
    void beep() override;
    QRect workArea() const override;
    QList<QRect> screenAreas() const override;
    int logicalDpiY() const override;
    bool acquireInstanceLock() override;
    void prepareDesktopWindow(QWidget* window) override;
    void showDesktopWindowBelow(QWidget* window) override;
    void bringDesktopWindowForward(QWidget* window) override;
    bool startSystemMove(QWidget* window) override;
    bool startSystemResize(QWidget* window, Qt::Edges edges) override;
    TrayIcon* createTrayIcon(QObject* parent) override;
    void showHelp(const QString& page) override;
    bool openUrl(const QUrl& url) override;
    QString getProgramFileName(QWidget* parent, const QString& title) override;
    QString getFolderName(QWidget* parent, const QString& title, const QString& start) override;
    LaunchResult launch(const QString& path, const QString& arguments,
                        const QString& workingFolder) override;
    uint notify(const QString& summary, const QString& body, const QStringList& actions) override;
    void closeNotification(uint handle) override;

    // Routes SIGTERM, SIGHUP, SIGINT and the session manager's commit-data request into
    // sessionEnding(), inside the event loop.
    void installSessionHandlers();

    // Where the single-instance lock lives: Kestrow.mtx in instanceLockFolder(); empty when
    // no private folder could be found.
    static QString lockFilePath();

private:
    void onSignalPipe();
    SoundOutput* soundOutput();

    std::unique_ptr<QLockFile> m_lock;
    SoundOutput* m_sound = nullptr; // loaded at the first sound
    bool m_soundLoadTried = false;
    QSocketNotifier* m_signalNotifier = nullptr;
    QObject* m_desktopMarker = nullptr;
    DBusNotifier* m_notifier = nullptr; // made at the first notification
};
