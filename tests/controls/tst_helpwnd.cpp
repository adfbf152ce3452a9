// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Tests the help window, its compiled-in pages and the rules for which addresses it opens. Page
// names go through HelpWindow, which turns them into qrc:/help/ addresses, while the tests also
// read the raw files under :/help to check markup that the loaded document does not show. One
// window is shared through HelpWindow::instance(), so each test must end with it gone; otherwise
// the next would inherit its page and history.
const QUrl kContents(QStringLiteral("qrc:/help/index.html"));

QStringList helpPages()
{
    HelpWindow::pageUrl(QString()); // registers the compiled-in pages
    return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// A page that cannot be opened gives an empty string, on which the search for an anchor and the
// count of links fail.
QString pageSource(const QString& page)
{
    QFile f(QStringLiteral(":/help/") + page);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Counts the real widgets, hidden ones included, so a second window shows up even if instance()
// knows nothing of it.
int helpWindows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<HelpWindow*>(w) != nullptr;
    return n;
}

} // namespace

class TestHelpWnd : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        if (HelpWindow* w = HelpWindow::instance())
            w->close();
        // Closing may leave the deletion to the event loop, so this keeps processing events until
        // the window is gone or the time runs out.
        QTRY_VERIFY(!HelpWindow::instance());
    }

    void everyPageLoads_data();
    void everyPageLoads();
    void linksStayInsideTheHelp_data();
    void linksStayInsideTheHelp();
    void pageNames();
    void navigation();
    void oneWindow();
};

void TestHelpWnd::everyPageLoads_data()
{
    QTest::addColumn<QString>("page");
    const QStringList pages = helpPages();
    // The help the program points at: a missing one would leave F1 on the contents.
    for (const char* expected :
         {"index.html", "notes.html", "memoboards.html", "trash.html", "keys.html", "files.html"})
        QVERIFY2(pages.contains(QLatin1String(expected)), expected);
    // Rows come from the resources themselves, so a newly added page is tested without a change
    // here.
    for (const QString& p : pages)
        QTest::newRow(qPrintable(p)) << p;
}

void TestHelpWnd::everyPageLoads()
{
    QFETCH(QString, page);
    HelpWindow* w = HelpWindow::show(page);
    QTextBrowser* b = w->browser();
    QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/help/") + page));
    QVERIFY(!b->document()->isEmpty());
    QVERIFY(!b->documentTitle().trimmed().isEmpty());
    // Read as UTF-8: no replacement characters and no Latin-1 mojibake of dashes and quotes.
    const QString text = b->document()->toPlainText();
    // Guards against a page that loads but has next to no text, on which the two character checks
    // would prove little.
    QVERIFY(text.size() > 200);
    QVERIFY(!text.contains(QChar(0xFFFD)));
    // An em dash is the bytes E2 80 94 in UTF-8; read as Latin-1, the first of them turns into
    // U+00E2. A page that really uses that letter would fail here too.
    QVERIFY(!text.contains(QChar(0x00E2)));
    // The shared style sheet reaches the page: its heading takes the help's colour.
    QColor heading;
    // Stops at the first level-one heading. A page without one leaves the colour invalid, and the
    // comparison after the loop fails.
    for (QTextBlock block = b->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1) {
            heading = block.begin().fragment().charFormat().foreground().color();
            break;
        }
    }
    QCOMPARE(heading, QColor(0x5a, 0x4a, 0x00));
    // Self-contained pages: nothing fetched from elsewhere, nothing run.
    const QString html = pageSource(page);
    // Searched in the file's text, not in the loaded document, because parsing drops such tags.
    // The ban on "src=" also rules out images from the help's own resources.
    QVERIFY(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QLatin1String("src="), Qt::CaseInsensitive));
    QVERIFY(!html.contains(QLatin1String("<link"), Qt::CaseInsensitive));
}

void TestHelpWnd::linksStayInsideTheHelp_data()
{
    // Same rows as the loading test, including its check that the expected pages exist.
    everyPageLoads_data();
}

void TestHelpWnd::linksStayInsideTheHelp()
{
    QFETCH(QString, page);
    const QUrl base(QStringLiteral("qrc:/help/") + page);
    // Sees double-quoted, lower-case href attributes only, so the pages have to write their links
    // that way to be checked.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    int links = 0;
    for (const QRegularExpressionMatch& m : href.globalMatch(pageSource(page))) {
        const QString link = m.captured(1);
        // Resolves as a browser would: on keys.html, "trash.html" becomes qrc:/help/trash.html and
        // "#top" stays on keys.html. An absolute web address keeps its own scheme and fails the
        // next check.
        const QUrl target = base.resolved(QUrl(link));
        QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(link));
        // Turns qrc:/help/trash.html into :/help/trash.html, the form QFile understands; path()
        // leaves the fragment out.
        const QString file = QLatin1Char(':') + target.path();
        QVERIFY2(QFile::exists(file), qPrintable(link));
        if (target.hasFragment()) {
            // The target page must contain the anchor literally as name="..."; one given through
            // an id attribute is not found.
            const QString anchor = QStringLiteral("name=\"%1\"").arg(target.fragment());
            QVERIFY2(pageSource(target.path().section(QLatin1Char('/'), -1)).contains(anchor),
                     qPrintable(link));
        }
        ++links;
    }
    // Every page leads somewhere: at least back to the contents.
    QVERIFY(links > 0);
}

void TestHelpWnd::pageNames()
{
    QCOMPARE(HelpWindow::pageUrl(QString()), kContents);
    QCOMPARE(HelpWindow::pageUrl(QStringLiteral("trash.html")),
             QUrl(QStringLiteral("qrc:/help/trash.html")));
    // A bare fragment belongs to the contents page, not to the page being shown.
    QCOMPARE(HelpWindow::pageUrl(QStringLiteral("#start")),
             QUrl(QStringLiteral("qrc:/help/index.html#start")));
    QCOMPARE(HelpWindow::pageUrl(QStringLiteral("memoboards.html#find")),
             QUrl(QStringLiteral("qrc:/help/memoboards.html#find")));
    // Pages the help does not have, and names reaching outside it, give the contents.
    for (const char* bad : {"nosuch.html", "../help/index.html#x", "/etc/passwd", "help/keys.html",
                            "https://example.com/", "help.css"})
        QCOMPARE(HelpWindow::pageUrl(QLatin1String(bad)), kContents);
}

void TestHelpWnd::navigation()
{
    HelpWindow* w = HelpWindow::show(QString());
    QTextBrowser* b = w->browser();
    // The buttons are found by object name, so renaming them in the window breaks this test.
    auto* back = w->findChild<QToolButton*>(QStringLiteral("back"));
    auto* forward = w->findChild<QToolButton*>(QStringLiteral("forward"));
    auto* contents = w->findChild<QToolButton*>(QStringLiteral("contents"));
    QVERIFY(back && forward && contents);
    QCOMPARE(b->source(), kContents);
    // Holds only for a fresh window, which the cleanup after the previous test provides.
    QVERIFY(!back->isEnabled());

    // A relative link, as the pages write them, then an anchor on the same page.
    emit b->anchorClicked(QUrl(QStringLiteral("memoboards.html")));
    QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/help/memoboards.html")));
    // Emitting the signal stands in for a mouse click and runs the window's own link handling.
    emit b->anchorClicked(QUrl(QStringLiteral("#find")));
    QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/help/memoboards.html#find")));
    QVERIFY(back->isEnabled());

    // Links leading out of the help are not followed.
    for (const char* out : {"https://example.com/", "mailto:someone@example.com",
                            "file:///etc/passwd", "nosuch.html"}) {
        emit b->anchorClicked(QUrl(QLatin1String(out)));
        QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/help/memoboards.html#find")));
    }

    // The history is contents, memoboards, memoboards#find, so two steps lead back to the
    // contents. This also shows that the refused links left no entries behind.
    back->click();
    back->click();
    QCOMPARE(b->source(), kContents);
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(b->source(), QUrl(QStringLiteral("qrc:/help/memoboards.html")));
    // Moves to another page first, so that the contents button has something to change.
    emit b->anchorClicked(QUrl(QStringLiteral("keys.html")));
    contents->click();
    QCOMPARE(b->source(), kContents);
    QVERIFY(b->toPlainText().contains(QLatin1String("Contents")));
}

void TestHelpWnd::oneWindow()
{
    // Requests through the platform and through HelpWindow::show() must end up in the same window.
    QtPlatform platform;
    platform.showHelp(QStringLiteral("trash.html"));
    HelpWindow* first = HelpWindow::instance();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Help — Padlark"));
    QCOMPARE(first->browser()->source(), QUrl(QStringLiteral("qrc:/help/trash.html")));

    // Asking again reuses the window, shows the new page, and brings a hidden or minimised
    // window back.
    first->showMinimized();
    QCOMPARE(HelpWindow::show(QStringLiteral("keys.html")), first);
    // An empty page name asks for the contents.
    platform.showHelp(QString());
    QCOMPARE(HelpWindow::instance(), first);
    QCOMPARE(helpWindows(), 1);
    QVERIFY(first->isVisible() && !first->isMinimized());
    QCOMPARE(first->browser()->source(), kContents);

    // Closing it ends it; the next request opens a fresh one.
    first->close();
    // The old window is gone once this passes, so the pointer to it must not be used any further.
    QTRY_VERIFY(!HelpWindow::instance());
    QCOMPARE(helpWindows(), 0);
    QVERIFY(HelpWindow::show(QStringLiteral("files.html"))->isVisible());
    QCOMPARE(helpWindows(), 1);
}

QTEST_MAIN(TestHelpWnd)
#include "tst_helpwnd.moc"
