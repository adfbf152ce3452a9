#pragma once

#include <QDialog>
#include <QPointer>

class CHyperLink;
class Platform;
class QPushButton;

// The About box, and the same picture without its OK button as the start-up splash.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode { MODE_SPLASH = 1, MODE_ABOUT = 2 };
    enum {
        IDD = 180,
        IDOK = 1,
        IDC_PICTURE = 181,
        IDC_BANNER = 1113,
        IDC_WEB_LINK = 1131,
        IDC_MAIL_LINK = 1132,
    };

    CAboutDlg(Platform& platform, int mode, QWidget* parent = nullptr);

    // Where the two links lead: the help's contents, and the project's mail address.
    static QString helpLink();
    static QString mailAddress();
    static QString mailLink();

    int m_nMode;
    CHyperLink* webLink() const { return m_pWebLink; }
    CHyperLink* mailLinkControl() const { return m_pMailLink; }
    QPushButton* okButton() const { return m_pOk; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CHyperLink* m_pWebLink = nullptr;
    CHyperLink* m_pMailLink = nullptr;
    QPushButton* m_pOk = nullptr;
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
    CAboutDlg* splash() const { return m_pSplash; }

private:
    Platform& m_platform;
    qint64 m_start;
    qint64 m_delay;
    qint64 m_lastPaint = 0;
    bool m_bFinished = false;
    QPointer<CAboutDlg> m_pSplash;
};
