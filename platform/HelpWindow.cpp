// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include "platform/WindowFit.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kHelpRoot = QStringLiteral("/help/");
const QString kContents = QStringLiteral("index.html");

QPointer<HelpWindow> g_helpWnd;

// True for qrc:/help/<file>.html when that page is compiled in (the style sheet beside the
// pages is no page).
bool isHelpPage(const QUrl& url)
{
    if (url.scheme() != QLatin1String("qrc"))
        return false;
    const QString path = url.path();
    if (!path.startsWith(kHelpRoot) || path.size() == kHelpRoot.size())
        return false;
    const QString name = path.mid(kHelpRoot.size());
    return !name.contains(QLatin1Char('/')) && name.endsWith(QLatin1String(".html")) &&
           QFile::exists(QLatin1Char(':') + path);
}

} // namespace

// The pages live in a static library: nothing else would pull them into the program.
static void initHelpResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    Q_UNUSED(done);
}

static QString helpStyleSheet()
{
    initHelpResources();
    QFile css(QStringLiteral(":/help/help.css"));
    return css.open(QIODevice::ReadOnly) ? QString::fromUtf8(css.readAll()) : QString();
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A help window left open must not keep the program alive, nor end it when closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Help — Padlark"));
    setObjectName(QStringLiteral("HelpWnd"));

    auto makeButton = [this](const QString& name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        return b;
    };
    m_back = makeButton(QStringLiteral("back"), tr("&Back"), tr("Back  Alt+Left"));
    m_forward = makeButton(QStringLiteral("forward"), tr("&Forward"), tr("Forward  Alt+Right"));
    QToolButton* contents = makeButton(QStringLiteral("contents"), tr("&Contents"), tr("Contents"));
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    // Links are followed here, so that nothing but the help's own pages opens inside it and
    // nothing is handed to another program.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    // The pages share one style sheet; it must be in place before the first page loads.
    m_browser->document()->setDefaultStyleSheet(helpStyleSheet());

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(contents);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    connect(contents, &QToolButton::clicked, this, [this] { showPage(QString()); });
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::onAnchorClicked);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    resize(640, 520);
}

HelpWindow* HelpWindow::instance()
{
    return g_helpWnd.data();
}

HelpWindow* HelpWindow::show(const QString& page, const QList<QRect>& areas)
{
    if (!g_helpWnd)
        g_helpWnd = new HelpWindow;
    HelpWindow* w = g_helpWnd.data();
    w->showPage(page);
    // Its size is made for a common screen; a small screen, or a large scale, takes less.
    fitWindowOnScreen(w, areas);
    if (w->isMinimized())
        w->showNormal();
    else
        w->QWidget::show();
    w->raise();
    w->activateWindow();
    return w;
}

QUrl HelpWindow::pageUrl(const QString& page)
{
    initHelpResources();
    // "page" or "page#anchor"; anything that is not one of our pages means the contents.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString name = hash < 0 ? page : page.left(hash);
    QUrl url(QStringLiteral("qrc:") + kHelpRoot + (name.isEmpty() ? kContents : name));
    if (!isHelpPage(url))
        return QUrl(QStringLiteral("qrc:") + kHelpRoot + kContents);
    if (hash >= 0 && hash + 1 < page.size())
        url.setFragment(page.mid(hash + 1));
    return url;
}

void HelpWindow::showPage(const QString& page)
{
    m_browser->setSource(pageUrl(page));
}

void HelpWindow::onAnchorClicked(const QUrl& link)
{
    const QUrl target = m_browser->source().resolved(link);
    if (isHelpPage(target))
        m_browser->setSource(target);
}
