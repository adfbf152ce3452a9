// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AboutDialog.h"

#include "controls/HyperLink.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

#ifndef PADLARK_CONTACT
#error "PADLARK_CONTACT (the project's mail address) comes from the build"
#endif

namespace {

const QColor kInk(0x30, 0x40, 0x60);

// One sticky note, its top-left corner at the origin of the painter.
void drawNote(QPainter& p, qreal size, const QColor& top, const QColor& bottom, const QColor& edge)
{
    // At size 100 the fold is 24: the body's outline cuts from (100, 76) to (76, 100), and the
    // flap filled further down closes that cut with its third point at (76, 76).
    const qreal fold = size * 0.24;
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(size, 0);
    body.lineTo(size, size - fold);
    body.lineTo(size - fold, size);
    body.lineTo(0, size);
    body.closeSubpath();
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(bottom.darker(112));
    p.drawRect(QRectF(0, 0, size, size * 0.14));
    p.setPen(QPen(edge.lighter(150), qMax(1.0, size * 0.035), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
        // At size 100 the ruled lines stand at 36, 52 and 68, and the last one stops at 55 instead
        // of 84, like the short end of a paragraph.
        const qreal y = size * (0.36 + 0.16 * i);
        p.drawLine(QPointF(size * 0.16, y), QPointF(size * (i == 2 ? 0.55 : 0.84), y));
    }
    QPainterPath corner;
    corner.moveTo(size, size - fold);
    corner.lineTo(size - fold, size - fold);
    corner.lineTo(size - fold, size);
    corner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(bottom.darker(125));
    p.drawPath(corner);
    // The outline is stroked last, because the strip and the flap are filled right up to the
    // body's border and would cover part of it.
    p.setPen(QPen(edge, qMax(1.0, size * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// A blue note behind a yellow one, pinned to the desktop.
QPixmap productPicture(const QSize& size, qreal dpr)
{
    // The pixmap is sized in device pixels but painted in logical ones: 80 by 80 at a ratio of 2
    // gives 160 by 160 pixels, while the painter still counts from 0 to 80. A new pixmap's content
    // is undefined, so it is cleared before anything is drawn.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(size.width(), size.height());
    const qreal note = s * 0.72;
    p.translate((size.width() - s) / 2, (size.height() - s) / 2);

    p.save();
    p.translate(s * 0.06, s * 0.16);
    p.rotate(-9);
    drawNote(p, note, QColor(0xc8, 0xe4, 0xff), QColor(0x8c, 0xc0, 0xf0), QColor(0x2c, 0x5a, 0x8c));
    p.restore();

    // The restore above undid the first note's shift and turn, so this note starts again from the
    // centred square. It is drawn second and therefore lies on top.
    p.save();
    p.translate(s * 0.25, s * 0.2);
    p.rotate(5);
    drawNote(p, note, QColor(0xff, 0xf1, 0x76), QColor(0xff, 0xdc, 0x2e), QColor(0x8a, 0x6d, 0x00));
    // The pin.
    const QPointF pin(note * 0.5, note * 0.08);
    p.setPen(QPen(QColor(0x70, 0x10, 0x08), qMax(1.0, s * 0.02)));
    QRadialGradient head(pin - QPointF(s * 0.02, s * 0.02), s * 0.09);
    head.setColorAt(0, QColor(0xff, 0x9a, 0x7a));
    head.setColorAt(1, QColor(0xd8, 0x38, 0x20));
    p.setBrush(head);
    p.drawEllipse(pin, s * 0.07, s * 0.07);
    p.restore();
    return pm;
}

// The banner: the program's name over its version line, centred.
QPixmap bannerPicture(const QSize& size, qreal dpr, const QFont& baseFont, const QString& name,
                      const QString& version)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    QFont big = baseFont;
    big.setBold(true);
    // At a height of 100 the name starts at 52 pixels and the version gets 22. The loop below
    // takes one pixel off at a time and stops at 10, even if the name is still too wide there.
    big.setPixelSize(qMax(10, qRound(h * 0.52)));
    // Never wider than the banner.
    while (big.pixelSize() > 10 && QFontMetricsF(big).horizontalAdvance(name) > size.width() - 4)
        big.setPixelSize(big.pixelSize() - 1);
    QFont small = baseFont;
    small.setPixelSize(qMax(9, qRound(h * 0.22)));
    const QFontMetricsF bigFm(big), smallFm(small);
    const qreal total = bigFm.height() + smallFm.height();
    // Centres the two lines as one block: heights of 62 and 26 in a banner of 100 leave 6 above.
    // When they need more than the banner has, the block starts at the top edge instead of above
    // it.
    const qreal top = std::max(0.0, (h - total) / 2);
    p.setPen(kInk);
    p.setFont(big);
    p.drawText(QRectF(0, top, size.width(), bigFm.height()), Qt::AlignCenter, name);
    p.setPen(kInk.lighter(140));
    p.setFont(small);
    p.drawText(QRectF(0, top + bigFm.height(), size.width(), smallFm.height()), Qt::AlignCenter,
               version);
    return pm;
}

} // namespace

QString AboutDialog::helpLink()
{
    return QStringLiteral("qrc:/help/index.html");
}

// The macro must be a string literal. An empty one compiles too, and the constructor then leaves
// the mail link out.
QString AboutDialog::mailAddress()
{
    return QStringLiteral(PADLARK_CONTACT);
}

QString AboutDialog::mailLink(const QString& address)
{
    return QStringLiteral("mailto:") + address;
}

// Delegates with the build's contact; mailAddress() can be called here, before the object exists,
// because it is static.
AboutDialog::AboutDialog(Platform& platform, int mode, QWidget* parent)
    : AboutDialog(platform, mode, mailAddress(), parent)
{
}

// A mode other than MODE_SPLASH counts as MODE_ABOUT, so m_mode holds one of the two. Both modes
// build the same widgets; the splash differs in its window flags, its focus policies and its
// hidden button row.
AboutDialog::AboutDialog(Platform& platform, int mode, const QString& contact, QWidget* parent)
    : QDialog(parent), m_mode(mode == MODE_SPLASH ? MODE_SPLASH : MODE_ABOUT)
{
    const bool splash = m_mode == MODE_SPLASH;
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Padlark"));
    if (splash) {
        // Shown while the user may already be typing elsewhere: it never takes the focus.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }

    // The two pictures are drawn once, so their size follows the font rather than the layout.
    const QFontMetrics fm(font());
    const int pictureSide = fm.height() * 5;

    const QString name = Platform::appCaption();
    const QString version = tr("Version %1").arg(QStringLiteral("1.2"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    // The fixed size is set before drawing because the pixmap is made from picture->size(), and no
    // layout has run yet to give the label its real size.
    picture->setFixedSize(pictureSide, pictureSide);
    picture->setPixmap(productPicture(picture->size(), devicePixelRatioF()));
    picture->setAccessibleName(tr("Padlark picture"));

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("banner"));
    // The banner's text exists only as pixels, so a screen reader needs it as a name.
    banner->setAccessibleName(name + QStringLiteral(", ") + version);
    banner->setAlignment(Qt::AlignCenter);
    banner->setFixedSize(fm.averageCharWidth() * 42, pictureSide);
    banner->setPixmap(bannerPicture(banner->size(), devicePixelRatioF(), font(), name, version));

    auto* frameBox = new QFrame(this);
    frameBox->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* credit = new QLabel(tr("Sticky notes, memoboards and alarms\nfor your desktop."), frameBox);
    credit->setAlignment(Qt::AlignCenter);
    auto* licence = new QLabel(tr("Free software under the GNU General Public License,\n"
                                  "version 3 or any later version."),
                               frameBox);
    licence->setObjectName(QStringLiteral("licence"));
    licence->setAlignment(Qt::AlignCenter);

    m_webLink = new HyperLink(platform, tr("Padlark Help"), frameBox);
    m_webLink->setObjectName(QStringLiteral("helpLink"));
    m_webLink->setLink(helpLink());
    m_webLink->setToolTip(tr("Padlark's help: contents"));
    m_webLink->setAccessibleDescription(tr("Opens Padlark's help"));
    // The styling, layout and tab order below run over this list, so they work alike with one link
    // or two. Without a contact m_mailLink stays null.
    QList<HyperLink*> links{m_webLink};
    // A mail address only when the build names one: no invented contact.
    if (!contact.isEmpty()) {
        m_mailLink = new HyperLink(platform, contact, frameBox);
        m_mailLink->setObjectName(QStringLiteral("mailLink"));
        m_mailLink->setLink(mailLink(contact));
        m_mailLink->setAccessibleDescription(tr("Writes a mail to %1").arg(contact));
        links.append(m_mailLink);
    }
    for (HyperLink* link : links) {
        link->setUnderlined(false);
        link->setAlignment(Qt::AlignCenter);
        // A focus policy belongs to one widget and is not inherited, so the dialog's own NoFocus
        // does not cover its links.
        if (splash)
            link->setFocusPolicy(Qt::NoFocus);
    }

    auto* inFrame = new QVBoxLayout(frameBox);
    inFrame->addWidget(credit);
    inFrame->addWidget(licence);
    // The alignment keeps a link at its own width instead of stretching it across the frame.
    for (HyperLink* link : links)
        inFrame->addWidget(link, 0, Qt::AlignHCenter);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(picture);
    top->addWidget(banner);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frameBox);
    layout->addWidget(buttons);
    // Keeps the box at the size its content asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (splash) {
        // A hidden widget takes no room in a layout, so the splash ends below the frame without a
        // gap for the button.
        buttons->hide();
    } else {
        // Enter closes the box; the links are a Tab away.
        QWidget* previous = m_ok;
        // Chains the Tab order from OK to the help link and on to the mail link when there is one.
        for (HyperLink* link : links) {
            setTabOrder(previous, link);
            previous = link;
        }
        m_ok->setFocus();
    }
}

// drawRect with a one-pixel pen reaches one pixel beyond the given width and height, hence the -1:
// in a box 300 wide the dark line ends at column 299. The light line runs one pixel inside it.
void AboutDialog::paintEvent(QPaintEvent*)
{
    // No caption: a frame of its own shows where the box ends.
    QPainter p(this);
    const QRect r = rect();
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, -2, -2));
}

// --- the splash -------------------------------------------------------------------------

namespace {
// While loading goes on, how often the splash gets a chance to paint.
constexpr qint64 kPaintEveryMs = 50;
} // namespace

// The delay counts from construction, so the object has to be made when the start begins, not when
// loading is already under way.
StartupSplash::StartupSplash(Platform& platform, qint64 delayMs)
    : m_platform(platform), m_start(platform.monotonicMs()), m_delay(delayMs)
{
}

StartupSplash::~StartupSplash()
{
    finish();
}

// A call first decides whether to create the splash, then whether it is time to paint. Until the
// splash exists the early returns leave before any event is processed.
void StartupSplash::tick(int done, int total)
{
    if (m_finished)
        return;
    const qint64 now = m_platform.monotonicMs();
    if (!m_splash) {
        const qint64 spent = now - m_start;
        // Ruling out done <= 0 keeps the division below from dividing by zero, and makes a call
        // without a count unable to create the splash. With 400 ms spent on 2 of 10 items the
        // estimate is 400 * 8 / 2 = 1600 ms and the splash appears; at 9 of 10 it is 44 ms, below
        // kMinRemainingMs, and it does not.
        if (spent < m_delay || done <= 0 || done >= total)
            return;
        // As long again for each part still to load as the parts so far took.
        if (spent * (total - done) / done < kMinRemainingMs)
            return;
        // The dialog has no parent, so finish() has to delete it.
        auto* splash = new AboutDialog(m_platform, AboutDialog::MODE_SPLASH);
        QRect r(QPoint(0, 0), splash->size());
        r.moveCenter(m_platform.workArea().center());
        splash->move(r.topLeft());
        splash->show();
        m_splash = splash;
        // Dated back by a full interval so that the check below passes at once and the new splash
        // paints in this same call.
        m_lastPaint = now - kPaintEveryMs;
    }
    if (now - m_lastPaint < kPaintEveryMs)
        return;
    m_lastPaint = now;
    // Only what lets windows appear and paint: no input, timers or sockets run inside the
    // start-up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

// Can run twice, by hand and from the destructor: deleting the dialog clears the QPointer, so the
// second call finds nothing to remove. The flag makes a later tick() return at once.
void StartupSplash::finish()
{
    m_finished = true;
    if (m_splash) {
        m_splash->hide();
        delete m_splash;
    }
}
