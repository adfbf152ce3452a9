/*
 * Builds a frameless About box that doubles as a start-up splash, and times when that splash
 * appears. The constructor uses no layout: it draws two pixmaps, then works down the box computing
 * each rectangle from the one above, so a taller text pushes the links, frame and button down, and
 * the final size is fixed last. StartupSplash is fed by the loading loop through tick(), which
 * creates the dialog once loading is slow enough and then lets it paint at intervals. finish(),
 * also reached from the destructor, removes it and stops later ticks from bringing it back.
 */
#include "controls/AboutDlg.h"

#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "controls/HyperLink.h"
#include "platform/Platform.h"

#include <QCoreApplication>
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
    // The corner cut off the body and the flap drawn over it share this length, so they must
    // change together. At size 50 it is 12, and the cut runs from (50, 38) to (38, 50).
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
    // The minimum of 1 keeps the ruled lines visible on small notes: at size 20 the 3.5% would
    // give only 0.7.
    p.setPen(QPen(edge.lighter(150), qMax(1.0, size * 0.035), Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < 3; ++i) {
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
    p.setPen(QPen(edge, qMax(1.0, size * 0.03)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
}

// Picture 181: a blue note behind a yellow one, pinned to the desktop.
QPixmap productPicture(const QSize& size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // All measures follow the shorter side, so the picture keeps its proportions in a label that
    // is not square; the translate centres that square along the longer side.
    const qreal s = std::min(size.width(), size.height());
    const qreal note = s * 0.72;
    p.translate((size.width() - s) / 2, (size.height() - s) / 2);

    // Without this save and the restore after it, the second note would inherit the first one's
    // shift and its turn of -9 degrees.
    p.save();
    p.translate(s * 0.06, s * 0.16);
    p.rotate(-9);
    drawNote(p, note, QColor(0xc8, 0xe4, 0xff), QColor(0x8c, 0xc0, 0xf0), QColor(0x2c, 0x5a, 0x8c));
    p.restore();

    p.save();
    p.translate(s * 0.25, s * 0.2);
    p.rotate(5);
    drawNote(p, note, QColor(0xff, 0xf1, 0x76), QColor(0xff, 0xdc, 0x2e), QColor(0x8a, 0x6d, 0x00));
    // The pin.
    const QPointF pin(note * 0.5, note * 0.08);
    p.setPen(QPen(QColor(0x70, 0x10, 0x08), qMax(1.0, s * 0.02)));
    // The gradient's centre sits up and to the left of the pin's, which makes the head look lit
    // from that side. It is painted before the restore, so it turns with the yellow note.
    QRadialGradient head(pin - QPointF(s * 0.02, s * 0.02), s * 0.09);
    head.setColorAt(0, QColor(0xff, 0x9a, 0x7a));
    head.setColorAt(1, QColor(0xd8, 0x38, 0x20));
    p.setBrush(head);
    p.drawEllipse(pin, s * 0.07, s * 0.07);
    p.restore();
    return pm;
}

// Banner 1113: the program's name over its version line, centred.
QPixmap bannerPicture(const QSize& size, qreal dpr, const QFont& baseFont, const QString& name,
                      const QString& version)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    // The caller's font is passed in because a painter on a pixmap does not take over the dialog's
    // font by itself.
    QFont big = baseFont;
    big.setBold(true);
    big.setPixelSize(qMax(10, qRound(h * 0.52)));
    // Never wider than the banner.
    while (big.pixelSize() > 10 && QFontMetricsF(big).horizontalAdvance(name) > size.width() - 4)
        big.setPixelSize(big.pixelSize() - 1);
    QFont small = baseFont;
    small.setPixelSize(qMax(9, qRound(h * 0.22)));
    const QFontMetricsF bigFm(big), smallFm(small);
    const qreal total = bigFm.height() + smallFm.height();
    // Text taller than the banner would make this negative; the limit of 0 keeps the name's top
    // visible and lets the overflow fall at the bottom.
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

QString CAboutDlg::helpLink()
{
    return QStringLiteral("qrc:/help/index.html");
}

QString CAboutDlg::mailAddress()
{
    return QStringLiteral(PADLARK_CONTACT);
}

QString CAboutDlg::mailLink()
{
    return QStringLiteral("mailto:") + mailAddress();
}

// Values other than MODE_SPLASH are treated as MODE_ABOUT. The order of the steps matters: texts
// are created first, because their size hints decide the width, and the width decides the shift
// applied to everything placed afterwards.
CAboutDlg::CAboutDlg(Platform& platform, int mode, QWidget* parent)
    : QDialog(parent), m_nMode(mode == MODE_SPLASH ? MODE_SPLASH : MODE_ABOUT)
{
    const bool splash = m_nMode == MODE_SPLASH;
    // Object names are the numeric ids written as text, so a child can be looked up by its id.
    setObjectName(QString::number(IDD));
    setWindowTitle(QStringLiteral("About Padlark"));
    if (splash) {
        // Shown while the user may already be typing elsewhere: it never takes the focus.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    } else {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    }

    const QFontMetrics fm(font());
    // Positions go through dialogRect together with the font's metrics rather than being written
    // in pixels.
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    const QString name = QStringLiteral("Padlark");
    const QString version = QStringLiteral("Version 1.2");

    auto* picture = new QLabel(this);
    picture->setObjectName(QString::number(IDC_PICTURE));
    // The geometry has to be set before the pixmap is drawn, since productPicture gets its size
    // from the label.
    picture->setGeometry(du(13, 10, 46, 42));
    picture->setPixmap(productPicture(picture->size(), devicePixelRatioF()));
    picture->setAccessibleName(QStringLiteral("Padlark picture"));

    QLabel* banner =
        bannerLabel(this, IDC_BANNER, name + QStringLiteral(", ") + version, du(65, 11, 170, 38));
    banner->setPixmap(bannerPicture(banner->size(), devicePixelRatioF(), font(), name, version));

    auto* credit =
        new QLabel(QStringLiteral("Sticky notes, memoboards and alarms\nfor your desktop."), this);
    credit->setAlignment(Qt::AlignCenter);

    m_pWebLink = new CHyperLink(platform, QStringLiteral("Padlark Help"), this);
    m_pWebLink->setObjectName(QString::number(IDC_WEB_LINK));
    m_pMailLink = new CHyperLink(platform, mailAddress(), this);
    m_pMailLink->setObjectName(QString::number(IDC_MAIL_LINK));

    m_pOk = new QPushButton(QStringLiteral("&OK"), this);
    m_pOk->setObjectName(QString::number(IDOK));
    // The ampersand in the label only marks the shortcut letter, so the accessible name is given
    // without it.
    m_pOk->setAccessibleName(QStringLiteral("OK"));
    m_pOk->setDefault(true);
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);

    // The template's width, or more when a text needs it; everything centred in it.
    const int width =
        std::max({du(0, 0, 242, 0).width(), credit->sizeHint().width() + du(0, 0, 48, 0).width(),
                  fm.horizontalAdvance(mailAddress()) + du(0, 0, 48, 0).width()});
    // Half of the extra width: if the template gives 400 pixels and a text needs 460, everything
    // placed by template position moves 30 to the right and stays centred.
    const int shift = (width - du(0, 0, 242, 0).width()) / 2;
    for (QLabel* l : {picture, banner})
        l->move(l->pos() + QPoint(shift, 0));

    auto* frameBox = new QFrame(this);
    frameBox->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QRect frame = du(19, 54, 203, 58);
    frame.setLeft(frame.left() + shift);
    // Uses the left edge already shifted above, so both margins come out equal: a left edge of 62
    // in a box 460 wide gives 336, which leaves 62 on the right.
    frame.setWidth(width - 2 * frame.left());
    frameBox->setGeometry(frame);
    // The frame is created after the labels, links and button and would be stacked above them;
    // lowering it keeps them visible and clickable.
    frameBox->lower();

    QRect creditRect(frame.left() + 2, du(0, 59, 0, 0).y(), frame.width() - 4,
                     credit->sizeHint().height());
    credit->setGeometry(creditRect);

    const Qt::Alignment centred = Qt::AlignCenter;
    QRect web = du(62, 90, 118, 8);
    web.moveLeft(web.left() + shift);
    // The template's position holds unless the credit text reaches further down. QRect::bottom()
    // is the last row inside the rectangle, so a credit ending at row 150 puts the link at 152 and
    // leaves one row free.
    web.moveTop(std::max(web.top(), creditRect.bottom() + 2));
    m_pWebLink->setAlignment(centred);
    m_pWebLink->setGeometry(web);
    QRect mail = du(69, 100, 104, 8);
    mail.moveLeft(mail.left() + shift);
    // Measured from the help link's final place, so whatever moved that link down moves this one
    // as well.
    mail.moveTop(std::max(mail.top(), web.bottom() + 2));
    m_pMailLink->setAlignment(centred);
    m_pMailLink->setGeometry(mail);

    for (CHyperLink* link : {m_pWebLink, m_pMailLink}) {
        link->SetUnderlined(false);
        if (splash)
            link->setFocusPolicy(Qt::NoFocus);
    }
    m_pWebLink->SetLink(helpLink());
    m_pWebLink->setToolTip(QStringLiteral("Padlark's help: contents"));
    m_pWebLink->setAccessibleDescription(QStringLiteral("Opens Padlark's help"));
    m_pMailLink->SetLink(mailLink());
    m_pMailLink->setAccessibleDescription(QStringLiteral("Writes a mail to ") + mailAddress());

    // The frame must hold both links; OK stands below it.
    if (m_pMailLink->geometry().bottom() + 4 > frame.bottom()) {
        // setBottom keeps the top edge where it is, so the frame grows downwards only. This comes
        // before the button is placed, because its top is taken from the frame's bottom.
        frame.setBottom(m_pMailLink->geometry().bottom() + 4);
        frameBox->setGeometry(frame);
    }
    QRect ok = du(93, 120, 50, 14);
    // The template's size is a minimum; a style or font that needs a larger button gets one.
    ok.setWidth(std::max(ok.width(), m_pOk->sizeHint().width()));
    ok.setHeight(std::max(ok.height(), m_pOk->sizeHint().height()));
    ok.moveLeft((width - ok.width()) / 2);
    ok.moveTop(std::max(ok.top(), frame.bottom() + 6));
    m_pOk->setGeometry(ok);

    // At least the template's height, or more when the button was pushed down: its bottom plus a
    // margin of 6 units.
    int height = std::max(du(0, 0, 0, 137).height(), ok.bottom() + du(0, 0, 0, 6).height());
    if (splash) {
        m_pOk->hide();
        // With the button hidden the box ends 10 units below the frame instead of below the
        // button.
        height = frame.bottom() + du(0, 0, 0, 10).height();
    } else {
        // Tab goes from the help link to the mail link and then to OK, although the focus starts
        // on OK.
        setTabOrder(m_pWebLink, m_pMailLink);
        setTabOrder(m_pMailLink, m_pOk);
        // Enter closes the box; the links are a Tab away.
        m_pOk->setFocus();
    }
    // StartupSplash::tick() centres the splash by its size before showing it, so the size has to
    // be final when the constructor returns.
    setFixedSize(width, height);
}

// Two nested one-pixel lines, dark outside and light inside. The pen adds a pixel on the right and
// at the bottom, so the rectangles are made smaller by one more there to stay within the box.
void CAboutDlg::paintEvent(QPaintEvent*)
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

StartupSplash::StartupSplash(Platform& platform, qint64 delayMs)
    : m_platform(platform), m_start(platform.monotonicMs()), m_delay(delayMs)
{
}

StartupSplash::~StartupSplash()
{
    finish();
}

// Does nothing once finish() has run. Otherwise it creates the splash when the start qualifies,
// and paints it at most once per kPaintEveryMs, however often the loading loop calls.
void StartupSplash::tick(int done, int total)
{
    if (m_bFinished)
        return;
    const qint64 now = m_platform.monotonicMs();
    if (!m_pSplash) {
        const qint64 spent = now - m_start;
        // The time left is estimated from the average so far: 600 ms for 3 of 5 items gives 600 *
        // 2 / 3 = 400 ms, enough for a splash, while 4 of 5 gives 150 ms and none is made.
        // Multiplying before dividing keeps the precision of whole numbers.
        if (spent < m_delay || done <= 0 || done >= total)
            return;
        // As long again for each part still to load as the parts so far took.
        if (spent * (total - done) / done < kMinRemainingMs)
            return;
        auto* splash = new CAboutDlg(m_platform, CAboutDlg::MODE_SPLASH);
        QRect r(QPoint(0, 0), splash->size());
        r.moveCenter(m_platform.workArea().center());
        splash->move(r.topLeft());
        splash->show();
        m_pSplash = splash;
        // Makes the interval check just below see exactly kPaintEveryMs, which passes, so the
        // first paint does not wait for another tick.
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

// The flag is set whether or not a splash was ever shown, so a start that ends early cannot show
// one afterwards. Deleting the dialog resets m_pSplash only if it is a guarded pointer, so its
// type must stay one for the destructor's second call to find it null.
void StartupSplash::finish()
{
    m_bFinished = true;
    if (m_pSplash) {
        m_pSplash->hide();
        delete m_pSplash;
    }
}
