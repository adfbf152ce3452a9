#include "programs/ProgramBanner.h"

#include "controls/Banner.h"

#include <QFontMetricsF>

#include <algorithm>

QPixmap programBannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont,
                            const QString& words)
{
    QPixmap pm = bannerBand(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    QFont font = baseFont;
    font.setBold(true);
    font.setPixelSize(std::max(8, qRound(h * 0.46)));
    const QFontMetricsF fm(font);
    const qreal textWidth = fm.horizontalAdvance(words);
    const qreal icon = h * 0.7;
    const qreal gap = h * 0.25;
    const qreal x = qRound((size.width() - icon - gap - textWidth) / 2);
    const QRectF win(x, (h - icon * 0.8) / 2, icon, icon * 0.8);
    // A small window with a title bar and a prompt: a program to start.
    p.setPen(QPen(QColor(0x2E, 0x3A, 0x4C), std::max<qreal>(1.0, h * 0.03)));
    p.setBrush(QColor(0xFF, 0xFD, 0xF5));
    p.drawRoundedRect(win, h * 0.05, h * 0.05);
    p.setBrush(QColor(0x3A, 0x6E, 0xA5));
    p.drawRect(QRectF(win.left(), win.top(), win.width(), win.height() * 0.22));
    p.setPen(QPen(QColor(0x3A, 0x6E, 0xA5), std::max<qreal>(1.0, h * 0.05), Qt::SolidLine,
                  Qt::RoundCap));
    const QPointF a = win.topLeft() + QPointF(win.width() * 0.2, win.height() * 0.45);
    p.drawLine(a, a + QPointF(win.width() * 0.15, win.height() * 0.15));
    p.drawLine(a + QPointF(win.width() * 0.15, win.height() * 0.15),
               a + QPointF(0, win.height() * 0.3));
    p.setFont(font);
    p.setPen(QColor(0x2E, 0x3A, 0x4C));
    p.drawText(QRectF(x + icon + gap, 0, textWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter,
               words);
    return pm;
}
