// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPointer>

class HyperLink;
class Platform;
class QPushButton;

// The About box, and the same picture without its OK button as the start-up splash.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { MODE_SPLASH = 1, MODE_ABOUT = 2 };

    // With the contact the build names (none by default).
    AboutDialog(Platform& platform, int mode, QWidget* parent = nullptr);
    // With the given contact; an empty one shows no mail link.
    AboutDialog(Platform& platform, int mode, const QString& contact, QWidget* parent = nullptr);

    // Where the links lead: the help's contents, and the contact set at build time (empty
    // when the build names none).
    static QString helpLink();
    static QString mailAddress();
    static QString mailLink(const QString& address);

    int m_mode;
    HyperLink* webLink() const { return m_webLink; }
    // Null when there is no contact.
    HyperLink* mailLinkControl() const { return m_mailLink; }
    QPushButton* okButton() const { return m_ok; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    HyperLink* m_webLink = nullptr;
    HyperLink* m_mailLink = nullptr;
    QPushButton* m_ok = nullptr;
};

// The splash of a slow start. It is made only once loading has taken longer than delayMs and
// what is left looks like taking a while longer, never takes the focus, and is gone when this
// object is finished or destroyed, so no way out of the start can leave it on the screen.
class StartupSplash {
public:
    static constexpr qint64 kDelayMs = 300;
    // A splash that would stand for less than this is not worth drawing.
    static constexpr qint64 kMinRemainingMs = 250;

    explicit StartupSplash(Platform& platform, qint64 delayMs = kDelayMs);
    ~StartupSplash();
    StartupSplash(const StartupSplash&) = delete;
    StartupSplash& operator=(const StartupSplash&) = delete;

    // Called from the loading loop after item done of total: shows the splash once the start
    // is slow, and lets it paint now and then while loading goes on. Without a count it only
    // paints a splash already shown.
    void tick(int done = 0, int total = 0);
    // Start-up is over: the splash goes and never comes back.
    void finish();
    AboutDialog* splash() const { return m_splash; }

private:
    Platform& m_platform;
    qint64 m_start;
    qint64 m_delay;
    qint64 m_lastPaint = 0;
    bool m_finished = false;
    QPointer<AboutDialog> m_splash;
};
