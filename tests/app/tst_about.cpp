// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "controls/AboutDialog.h"
#include "controls/HyperLink.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/FakePlatform.h"
#include "platform/HelpWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

#include <memory>

namespace {

// A platform whose clock moves on every time it is read, as during a slow start. It notes
// whether a splash was on the screen at any of those moments.
class SlowPlatform : public FakePlatform {
public:
    // Milliseconds added by each reading. At 0 the clock stands still and moves only when a test
    // adds to ms itself.
    qint64 step = 0;
    // Mutable because reading the clock is a const call that still moves it. Tests also add to it
    // directly to let a chosen time go by.
    mutable qint64 ms = 5'000'000;
    mutable int readsWithSplash = 0;

    // Moves the clock first and then looks for a splash. The look is taken here because the splash
    // comes and goes while the Notepad window is being built, when the test itself has no turn to
    // run.
    qint64 monotonicMs() const override
    {
        ms += step;
        if (visibleAbout())
            ++readsWithSplash;
        return ms;
    }

    // Finds a dialog of either form, as long as it is on the screen. Returns null when there is
    // none.
    static AboutDialog* visibleAbout()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<AboutDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }
};

// Counts hidden dialogs as well as visible ones, so a result of 0 means that they have been
// destroyed and not merely closed.
int aboutWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<AboutDialog*>(w) != nullptr;
    return n;
}

void writeDesktop(int notes)
{
    // With 0 notes an empty set of records is saved, so the file is written in that case too.
    QVector<NoteRecord> recs(notes);
    for (int i = 0; i < notes; ++i) {
        recs[i].m_posX = 20 + 10 * i;
        recs[i].m_posY = 20;
        recs[i].m_onDesktop = 1;
        recs[i].setText(QStringLiteral("note %1").arg(i + 1));
    }
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), recs));
}

// Every child stands inside the dialog and every text fits its control.
void verifyNothingCut(AboutDialog& dlg)
{
    const QRect inside = dlg.rect();
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        // Asks whether the control would show if the dialog did. Controls hidden on purpose, such
        // as the OK button of the splash, are left out of the check.
        if (!w->isVisibleTo(&dlg))
            continue;
        QVERIFY2(inside.contains(w->geometry()), qPrintable(w->objectName()));
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            // A label may hold several lines, and its width has to suit the longest one, so each
            // line is measured by itself.
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                QVERIFY2(l->fontMetrics().horizontalAdvance(line) <= l->contentsRect().width(),
                         qPrintable(line));
        }
    }
}

} // namespace

// Checks the two forms of the About dialog, as a box opened by the user and as a splash during a
// slow start, and the gate that decides when the splash appears. Dialogs are built directly for
// their looks and keys, and through a Notepad window for their place in the program. The clock of
// the fake platform decides what counts as slow, so no test has to wait.
class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aboutBox();
    void noContactNoMailLink();
    void splashForm();
    void aboutFromTheMenu();
    void helpLinkOpensTheHelp();
    void splashOnlyForASlowStart_data();
    void splashOnlyForASlowStart();
    void splashGoneBeforeAStartUpMessage();
    void splashRule_data();
    void splashRule();
    void splashEndsWithItsGate();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<SlowPlatform> m_platform;
};

void TestAbout::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<SlowPlatform>();
}

void TestAbout::cleanup()
{
    m_platform.reset();
    m_env.reset();
    // Checked after every test, so a dialog left behind is reported by the test that left it and
    // cannot disturb the window counts of the next one.
    QCOMPARE(aboutWindows(), 0);
}

void TestAbout::aboutBox()
{
    const QString contact = QStringLiteral("notes@example.org");
    // The contact is passed in, so the checks on the mail link do not depend on what the build
    // names.
    AboutDialog dlg(*m_platform, AboutDialog::MODE_ABOUT, contact);
    QCOMPARE(dlg.m_mode, int(AboutDialog::MODE_ABOUT));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("About Padlark"));
    auto* banner = dlg.findChild<QLabel*>(QStringLiteral("banner"));
    QVERIFY(banner && !banner->pixmap().isNull());
    // The name and version are part of the picture, so the accessible name is what gives them to a
    // screen reader.
    QCOMPARE(banner->accessibleName(), QStringLiteral("Padlark, Version 1.2"));
    QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("picture"))->pixmap().isNull());
    QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("licence"))->text().contains(
        QStringLiteral("GNU General Public License")));

    HyperLink* web = dlg.findChild<HyperLink*>(QStringLiteral("helpLink"));
    HyperLink* mail = dlg.findChild<HyperLink*>(QStringLiteral("mailLink"));
    QVERIFY(web && mail);
    QCOMPARE(web->link(), QStringLiteral("qrc:/help/index.html"));
    QCOMPARE(mail->link(), QStringLiteral("mailto:notes@example.org"));
    QCOMPARE(mail->text(), contact);
    for (HyperLink* l : {web, mail}) {
        QVERIFY(!l->isUnderlined());
        QCOMPARE(l->currentColor(), HyperLink::kLinkColor);
        QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!l->accessibleDescription().isEmpty());
    }

    QPushButton* ok = dlg.okButton();
    QCOMPARE(ok->objectName(), QStringLiteral("okButton"));
    QVERIFY(ok->isDefault());
    QVERIFY(ok->isVisibleTo(&dlg));

    dlg.show();
    // The focus and the final sizes are settled once the window is really shown, so the checks
    // below wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    verifyNothingCut(dlg);
    // The focus starts on OK, so Enter closes the box; Tab reaches both links.
    QCOMPARE(dlg.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(dlg.focusWidget(), web);
    QTest::keyClick(web, Qt::Key_Tab);
    QCOMPARE(dlg.focusWidget(), mail);
    // The space key follows the link. The fake platform records the address and opens nothing, and
    // the visited colour must appear on this link and not on the other.
    QTest::keyClick(mail, Qt::Key_Space);
    QCOMPARE(m_platform->urlsOpened, QList<QUrl>{QUrl(mail->link())});
    QCOMPARE(mail->currentColor(), HyperLink::kVisitedColor);
    QCOMPARE(web->currentColor(), HyperLink::kLinkColor);
    // Tab goes round from the last link to OK, and Enter then closes the box as accepted.
    QTest::keyClick(mail, Qt::Key_Tab);
    QCOMPARE(dlg.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());
}

void TestAbout::noContactNoMailLink()
{
    // A build that names no contact (the default) makes none up.
    AboutDialog dlg(*m_platform, AboutDialog::MODE_ABOUT, QString());
    QVERIFY(!dlg.mailLinkControl());
    QVERIFY(!dlg.findChild<HyperLink*>(QStringLiteral("mailLink")));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    verifyNothingCut(dlg);
    // Without a mail link the round is shorter: OK, the help link, and OK again.
    QTest::keyClick(dlg.okButton(), Qt::Key_Tab);
    QCOMPARE(dlg.focusWidget(), dlg.webLink());
    QTest::keyClick(dlg.webLink(), Qt::Key_Tab);
    QCOMPARE(dlg.focusWidget(), dlg.okButton());
}

void TestAbout::splashForm()
{
    AboutDialog dlg(*m_platform, AboutDialog::MODE_SPLASH, QStringLiteral("notes@example.org"));
    QCOMPARE(dlg.m_mode, int(AboutDialog::MODE_SPLASH));
    QVERIFY(!dlg.okButton()->isVisibleTo(&dlg));
    // A splash appears while the user may be typing elsewhere, so neither the window nor its links
    // may take the focus.
    QVERIFY(dlg.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(dlg.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(dlg.webLink()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(dlg.mailLinkControl()->focusPolicy(), Qt::NoFocus);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    verifyNothingCut(dlg);
}

void TestAbout::aboutFromTheMenu()
{
    writeDesktop(1);
    Settings::writeString("Sounds", QStringLiteral("No Sound"), QStringLiteral("0"));
    Settings::writeString("Sounds", QStringLiteral("Startup Other"), QStringLiteral("1"));
    Settings::writeString("Sounds", QStringLiteral("Startup Wave File"), QStringLiteral("/s.wav"));
    NotepadWindow wnd(*m_platform);
    QAction* first = wnd.mainMenu()->actions().value(0);
    QVERIFY(first);
    QCOMPARE(first->text(), QStringLiteral("&About..."));
    QCOMPARE(first->objectName(), QStringLiteral("about"));
    // Building the window may have played the start-up sound already. Clearing the record here
    // means that what the handler finds was played by opening the box.
    m_platform->played.clear();

    // What the box found while it was open.
    int mode = 0;
    // Both start as the opposite of what is expected, so a handler that never ran would fail the
    // checks below.
    bool guarded = false, notesEnabled = true;
    QStringList soundsBefore;
    m_platform->handleNextDialog([&](QDialog* d) {
        auto* about = qobject_cast<AboutDialog*>(d);
        if (!about)
            return 0;
        mode = about->m_mode;
        guarded = wnd.isModal();
        notesEnabled = wnd.desktopNotes().at(0)->isEnabled();
        // Copied while the box is open, which shows that the sound is played before the dialog
        // runs and not after it closes.
        soundsBefore = m_platform->played;
        QTest::mouseClick(about->webLink(), Qt::LeftButton, {}, about->webLink()->rect().center());
        return int(QDialog::Accepted);
    });
    first->trigger();
    QCOMPARE(mode, int(AboutDialog::MODE_ABOUT));
    QVERIFY2(guarded, "the About box runs inside the modal guard");
    QVERIFY(!notesEnabled);
    QCOMPARE(soundsBefore, QStringList{QStringLiteral("/s.wav")});
    QCOMPARE(m_platform->urlsOpened,
             QList<QUrl>{QUrl(AboutDialog::helpLink())});
    // The guard lasts as long as the box: once it has closed, the notes can be used again.
    QVERIFY(!wnd.isModal());
    QVERIFY(wnd.desktopNotes().at(0)->isEnabled());
}

void TestAbout::helpLinkOpensTheHelp()
{
    // The real platform routes the help link to the program's own help window: no browser.
    QtPlatform platform;
    {
        // The dialog lives in its own block, so the help window is checked after the dialog that
        // opened it has gone.
        AboutDialog dlg(platform, AboutDialog::MODE_ABOUT);
        dlg.webLink()->activate();
        QVERIFY(dlg.webLink()->isVisited());
    }
    HelpWindow* help = HelpWindow::instance();
    QVERIFY(help);
    QCOMPARE(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    help->close();
    // Runs the event loop until the window has really gone, so that it does not stay open into the
    // next test.
    QTRY_VERIFY(!HelpWindow::instance());
}

void TestAbout::splashOnlyForASlowStart_data()
{
    QTest::addColumn<int>("notes");
    QTest::addColumn<int>("msPerRead");
    QTest::addColumn<bool>("shown");
    QTest::newRow("fast start") << 60 << 0 << false;
    QTest::newRow("fast start, clock moving") << 60 << 1 << false;
    // Sixty readings at 25 ms make 1500 ms, while at 1 ms they make 60 ms. The rule tested further
    // down still counts 250 ms as not slow.
    QTest::newRow("slow start") << 60 << 25 << true;
    QTest::newRow("slow, no notes") << 0 << 25 << false;
}

void TestAbout::splashOnlyForASlowStart()
{
    QFETCH(int, notes);
    QFETCH(int, msPerRead);
    QFETCH(bool, shown);
    writeDesktop(notes);
    m_platform->step = msPerRead;
    {
        NotepadWindow wnd(*m_platform);
        QCOMPARE(wnd.desktopNoteCount(), notes);
        // It came while the notes loaded and was gone by the end.
        QCOMPARE(m_platform->readsWithSplash > 0, shown);
        QCOMPARE(aboutWindows(), 0);
        // Displaying the notes and handling the waiting events gives a splash that was merely put
        // off a chance to appear, and none may.
        wnd.applyDisplay();
        QCoreApplication::processEvents();
        QCOMPARE(aboutWindows(), 0);
    }
}

void TestAbout::splashGoneBeforeAStartUpMessage()
{
    // A folder where the desktop file should be: start-up stops for a message.
    QVERIFY(QDir().mkpath(NoteFile::desktopPath()));
    // Two readings already make 400 ms, which the rule counts as slow, so a splash has every
    // reason to be up when the message comes.
    m_platform->step = 200;
    // Starts as true, so the check fails if the box never opens and the hook never runs.
    bool splashDuringBox = true;
    m_platform->whileNextBoxOpen(
        [&] { splashDuringBox = SlowPlatform::visibleAbout() != nullptr; });
    m_platform->answerNext(Platform::Ok);
    {
        NotepadWindow wnd(*m_platform);
        QCOMPARE(m_platform->boxes.size(), 1);
        QVERIFY(!splashDuringBox);
        QCOMPARE(aboutWindows(), 0);
    }
}

void TestAbout::splashRule_data()
{
    QTest::addColumn<int>("spentMs");
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("shown");
    // The rows fix both sides of the rule. At 10 of 100 done, 250 ms is too short and 400 ms is
    // enough; at 400 ms, 95 of 100 done is too near the end to be worth a splash.
    QTest::newRow("not slow yet") << 250 << 10 << 100 << false;
    QTest::newRow("slow, much left") << 400 << 10 << 100 << true;
    QTest::newRow("slow, nearly done") << 400 << 95 << 100 << false;
    QTest::newRow("slow, all done") << 400 << 100 << 100 << false;
    // With a total of 0 there is no share of the work to judge by, so the time spent alone does
    // not bring up a splash.
    QTest::newRow("slow, no count") << 400 << 0 << 0 << false;
}

void TestAbout::splashRule()
{
    QFETCH(int, spentMs);
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(bool, shown);
    // The gate has to be built before the clock is moved, because the time is counted from its
    // start. The step is 0 here, so its own readings add nothing to spentMs.
    StartupSplash gate(*m_platform);
    m_platform->ms += spentMs;
    gate.tick(done, total);
    QCOMPARE(gate.splash() != nullptr, shown);
    if (shown) {
        QVERIFY(gate.splash()->isVisible());
        QCOMPARE(gate.splash()->m_mode, int(AboutDialog::MODE_SPLASH));
    }
}

void TestAbout::splashEndsWithItsGate()
{
    // QPointer becomes null when the dialog is destroyed, so the test can ask about the splash
    // after its gate has gone without touching freed memory.
    QPointer<AboutDialog> shown;
    {
        StartupSplash gate(*m_platform);
        m_platform->ms += 400;
        gate.tick(1, 100);
        shown = gate.splash();
        QVERIFY(shown && shown->isVisible());
        // A start that leaves here early, by any path, takes the splash with it.
    }
    QVERIFY(!shown);
    QCOMPARE(aboutWindows(), 0);

    // Finished is for good: later ticks bring nothing back.
    StartupSplash gate(*m_platform);
    m_platform->ms += 400;
    gate.finish();
    // The same time and the same progress brought up a splash above, so what holds it back here is
    // the call of finish().
    gate.tick(1, 100);
    QVERIFY(!gate.splash());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
