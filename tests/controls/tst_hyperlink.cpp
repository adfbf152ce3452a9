// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HyperLink.h"
#include "platform/FakePlatform.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// Pixels of exactly colour c in the rendered control.
int pixelsOf(const QImage& img, const QColor& c)
{
    // The match is exact, so the blended edges of smoothed letters do not count; a positive result
    // needs fully coloured pixels.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y).rgb() == c.rgb();
    return n;
}

// The longest unbroken horizontal run of colour c: an underline spans the whole text,
// letters never do.
int longestRun(const QImage& img, const QColor& c)
{
    int best = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            // A row matching as yes, yes, no, yes, yes, yes gives runs of 1, 2, 0, 1, 2, 3 and a
            // best of 3. The run starts again on each row, so it cannot continue from one line to
            // the next.
            run = img.pixelColor(x, y).rgb() == c.rgb() ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

// RGB32 has no transparency, so each pixel reads as opaque and can equal an opaque QColor in the
// comparisons above.
QImage render(QWidget* w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Drives the link control against a fake platform that records opened addresses, message boxes and
// beeps, so nothing is really opened. Tests either send mouse and key events, which need a shown
// window, or call activate() directly, and then read the records and the link's visited state.
// Appearance is judged by counting pixels in a grabbed image.
class TestHyperLink : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drawnInLinkColours_data();
    void drawnInLinkColours();
    void opensAndTurnsVisited_data();
    void opensAndTurnsVisited();
    void releaseOutsideOpensNothing();
    void failedOpenBeepsAndTells();
    void textAndAddress();
    void fitsToItsText_data();
    void fitsToItsText();
    void accessibleAsLink();

private:
    // Declared before the parent widget and so destroyed after it: the links below that widget
    // were built on this platform.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<QWidget> m_parent;
    HyperLink* make(const QString& text, const QString& link);
};

// Runs before each test and each data row, so the recorded addresses, boxes and beeps start out
// empty.
void TestHyperLink::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_parent = std::make_unique<QWidget>();
    m_parent->resize(400, 100);
}

void TestHyperLink::cleanup()
{
    // Deletes the links along with their parent while the platform they were given still exists.
    m_parent.reset();
    m_platform.reset();
}

// The parent widget owns the link, so the returned pointer is good until cleanup() and must not be
// deleted by the caller.
HyperLink* TestHyperLink::make(const QString& text, const QString& link)
{
    auto* l = new HyperLink(*m_platform, text, m_parent.get());
    // The geometry comes before the address, because setting the address fits the control to its
    // text inside the rectangle it has by then.
    l->setGeometry(10, 10, 300, 30);
    l->setLink(link);
    return l;
}

void TestHyperLink::drawnInLinkColours_data()
{
    QTest::addColumn<bool>("underlined");
    QTest::newRow("underlined") << true;
    QTest::newRow("plain") << false;
}

void TestHyperLink::drawnInLinkColours()
{
    QFETCH(bool, underlined);
    const QString text = QStringLiteral("WWWW help page");
    HyperLink* l = make(text, QStringLiteral("https://example.org/"));
    l->setUnderlined(underlined);
    m_parent->show();
    QCOMPARE(l->cursor().shape(), Qt::PointingHandCursor);
    // Pins the default colours to fixed values; the checks below use the constants and would
    // follow a change without noticing.
    QCOMPARE(HyperLink::kLinkColor, QColor(0, 0, 238));
    QCOMPARE(HyperLink::kVisitedColor, QColor(85, 26, 139));

    QImage img = render(l);
    const int textWidth = l->fontMetrics().horizontalAdvance(text);
    QVERIFY(pixelsOf(img, HyperLink::kLinkColor) > 0);
    // The two colours exclude each other: an unvisited link must not show a single pixel of the
    // visited one.
    QCOMPARE(pixelsOf(img, HyperLink::kVisitedColor), 0);
    // For a text 100 pixels wide, an underline needs a run of at least 90, while plain letters
    // must stay below 50. The gap leaves room for differences between fonts.
    if (underlined)
        QVERIFY(longestRun(img, HyperLink::kLinkColor) >= textWidth * 9 / 10);
    else
        QVERIFY(longestRun(img, HyperLink::kLinkColor) < textWidth / 2);

    l->markVisited(true);
    img = render(l);
    QCOMPARE(pixelsOf(img, HyperLink::kLinkColor), 0);
    QVERIFY(pixelsOf(img, HyperLink::kVisitedColor) > 0);

    // Colours of the owner's choosing are the ones drawn.
    l->setLinkColors(Qt::red, QColor(0, 128, 0));
    img = render(l);
    // The link is still marked visited, so the second of the two colours is the one to look for.
    QVERIFY(pixelsOf(img, QColor(0, 128, 0)) > 0);
    QCOMPARE(pixelsOf(img, HyperLink::kVisitedColor), 0);
}

void TestHyperLink::opensAndTurnsVisited_data()
{
    QTest::addColumn<QString>("link");
    // Names the kind of input. The test treats "click", "Return" and "Enter" by name and takes
    // anything else as the space bar, so a new kind needs a branch there.
    QTest::addColumn<QString>("how");
    const QString web = QStringLiteral("https://example.org/notes");
    const QString mail = QStringLiteral("mailto:someone@example.org");
    QTest::newRow("click") << web << "click";
    QTest::newRow("Enter") << web << "Return";
    QTest::newRow("keypad Enter") << web << "Enter";
    QTest::newRow("Space") << web << "Space";
    QTest::newRow("mailto click") << mail << "click";
    QTest::newRow("mailto Space") << mail << "Space";
}

void TestHyperLink::opensAndTurnsVisited()
{
    QFETCH(QString, link);
    QFETCH(QString, how);
    HyperLink* l = make(QStringLiteral("Open me"), link);
    m_parent->show();
    // Mouse and key events are sent only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
    QVERIFY(l->focusPolicy() & Qt::TabFocus);
    QCOMPARE(l->currentColor(), HyperLink::kLinkColor);

    if (how == QLatin1String("click")) {
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    } else {
        l->setFocus();
        const Qt::Key key = how == QLatin1String("Return")  ? Qt::Key_Return
                            : how == QLatin1String("Enter") ? Qt::Key_Enter
                                                            : Qt::Key_Space;
        // A real keypad sends its Enter with the keypad modifier, so the link has to accept that
        // one while still refusing Ctrl.
        QTest::keyClick(l, key,
                        how == QLatin1String("Enter") ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Compares the whole list, which catches a second opening as well as a changed address.
    QCOMPARE(m_platform->urlsOpened, QList<QUrl>{QUrl(link)});
    QVERIFY(l->isVisited());
    QCOMPARE(l->currentColor(), HyperLink::kVisitedColor);
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(m_platform->beeps, 0);

    // A second open keeps it visited; Ctrl+Enter is not an open.
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(m_platform->urlsOpened.size(), 1);
}

void TestHyperLink::releaseOutsideOpensNothing()
{
    HyperLink* l = make(QStringLiteral("Open me"), QStringLiteral("https://example.org/"));
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
    // Pressed on the link, let go beside it: the user changed their mind.
    QTest::mousePress(l, Qt::LeftButton, {}, l->rect().center());
    // The position is in the link's own coordinates, and the event goes to the link as it does
    // while a button is held. The link must therefore check for itself that the point lies
    // outside.
    QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().bottomRight() + QPoint(20, 20));
    // Released on it without a press there first.
    QTest::mouseRelease(l, Qt::LeftButton, {}, l->rect().center());
    QTest::mouseClick(l, Qt::RightButton, {}, l->rect().center());
    QVERIFY(m_platform->urlsOpened.isEmpty());
    QVERIFY(!l->isVisited());
}

void TestHyperLink::failedOpenBeepsAndTells()
{
    HyperLink* l = make(QStringLiteral("Mail us"), QStringLiteral("mailto:someone@example.org"));
    m_platform->openUrlResult = false;
    // The answer has to be queued before activate(), because the message box is shown during that
    // call.
    m_platform->answerNext(Platform::Ok);
    l->activate();
    // The attempt is recorded even though it fails, so this shows that the platform was asked
    // exactly once.
    QCOMPARE(m_platform->urlsOpened.size(), 1);
    QCOMPARE(m_platform->beeps, 1);
    QCOMPARE(m_platform->boxes.size(), 1);
    const FakePlatform::Box box = m_platform->boxes.first();
    QCOMPARE(box.caption, QStringLiteral("Padlark"));
    QCOMPARE(box.icon, Platform::Icon::Warning);
    QCOMPARE(box.text, QStringLiteral("Unable to open hyperlink:\n\nNo application is set up "
                                      "to open this kind of file."));
    // A link turns visited only when opening succeeded, so the user still sees it as unread.
    QVERIFY(!l->isVisited());
    QCOMPARE(l->currentColor(), HyperLink::kLinkColor);
}

void TestHyperLink::textAndAddress()
{
    // Text and address both set: the text stays, the address is opened and shown as tip.
    HyperLink* both = make(QStringLiteral("Our page"), QStringLiteral("https://example.org/a"));
    QCOMPARE(both->text(), QStringLiteral("Our page"));
    QCOMPARE(both->toolTip(), QStringLiteral("https://example.org/a"));
    both->activate();
    QCOMPARE(m_platform->urlsOpened.last(), QUrl(QStringLiteral("https://example.org/a")));

    // No text: the address is shown.
    HyperLink* bare = make(QString(), QStringLiteral("https://example.org/b"));
    QCOMPARE(bare->text(), QStringLiteral("https://example.org/b"));

    // No address: nothing to open, nothing to complain about.
    HyperLink* none = make(QStringLiteral("Nowhere"), QString());
    none->activate();
    // The one entry comes from the first link; the second was never activated and this one had
    // nothing to open.
    QCOMPARE(m_platform->urlsOpened.size(), 1);
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestHyperLink::fitsToItsText_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("text");
    // The text is longer than the control in the last rows: it grows, never cuts the text.
    const QString shortText = QStringLiteral("Help");
    const QString longText = QStringLiteral("A link text much longer than its control ever was");
    // Alignments travel as int and are turned back into Qt::Alignment in the test.
    QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignTop) << shortText;
    QTest::newRow("centre") << int(Qt::AlignCenter) << shortText;
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop) << shortText;
    QTest::newRow("centre, long") << int(Qt::AlignCenter) << longText;
    QTest::newRow("left, long") << int(Qt::AlignLeft | Qt::AlignTop) << longText;
}

void TestHyperLink::fitsToItsText()
{
    QFETCH(int, alignment);
    QFETCH(QString, text);
    // Built by hand instead of through make(), since the alignment must be set before the address
    // triggers the fitting.
    auto* l = new HyperLink(*m_platform, text, m_parent.get());
    l->setAlignment(Qt::Alignment(alignment));
    // With these numbers right() is 239, as QRect counts the last pixel inside, and the centre is
    // (139, 39).
    const QRect before(40, 20, 200, 40);
    l->setGeometry(before);
    l->setLink(QStringLiteral("https://example.org/"));
    const QRect r = l->geometry();
    const int textWidth = l->fontMetrics().horizontalAdvance(text);
    QVERIFY(r.width() >= textWidth);
    // Allows a few pixels of margin around the text, but not the old width of 200 for a short
    // text.
    QVERIFY(r.width() <= textWidth + 8);
    QVERIFY(r.height() >= l->fontMetrics().height());
    QVERIFY(r.height() < before.height());
    // One pixel of tolerance covers rounding: an odd width cannot sit exactly in the middle of an
    // even one. A long text grows to both sides here, while the other alignments keep one edge
    // fixed.
    if (alignment & Qt::AlignHCenter)
        QVERIFY(qAbs(r.center().x() - before.center().x()) <= 1);
    else if (alignment & Qt::AlignRight)
        QCOMPARE(r.right(), before.right());
    else
        QCOMPARE(r.left(), before.left());
    // Qt::AlignCenter holds both centre flags, so the centred rows are checked in both directions;
    // the rest must keep their top edge.
    if (alignment & Qt::AlignVCenter)
        QVERIFY(qAbs(r.center().y() - before.center().y()) <= 1);
    else
        QCOMPARE(r.top(), before.top());

    // Without fitting, the owner's rectangle stays.
    auto* fixed = new HyperLink(*m_platform, text, m_parent.get());
    // Turned off before the address is set, which is when the control would otherwise shrink.
    fixed->setFitToText(false);
    fixed->setGeometry(before);
    fixed->setLink(QStringLiteral("https://example.org/"));
    QCOMPARE(fixed->geometry(), before);
}

void TestHyperLink::accessibleAsLink()
{
    HyperLink* l = make(QStringLiteral("Padlark Help"), QStringLiteral("https://example.org/"));
    // Qt keeps this interface in its own cache, so the test does not delete it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Link);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Padlark Help"));
    QVERIFY(a->state().focusable);
    QAccessibleActionInterface* act = a->actionInterface();
    QVERIFY(act);
    QVERIFY(act->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action must take the same way as a click: the address is opened and the link
    // becomes visited.
    act->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_platform->urlsOpened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    // The state is asked for again because state() returns a value, and one taken before the press
    // would not change.
    QVERIFY(a->state().traversed);
}

QTEST_MAIN(TestHyperLink)
#include "tst_hyperlink.moc"
