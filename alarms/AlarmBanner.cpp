// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmBanner.h"

#include "controls/Banner.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Each size here is a fraction of the shorter side of r, so the clock keeps its shape in any
// rectangle. Later shapes cover earlier ones: bells and legs, the red body, the pale face, then
// the hands. The painter's pen and brush are left as last set.
void drawClock(QPainter& p, const QRectF& r)
{
    const QColor red(0xC8, 0x28, 0x28);
    const qreal d = std::min(r.width(), r.height());
    // The centre is lowered to make room for the bells. With d = 100 the radius is 36 and the
    // centre sits 6 below the middle.
    const QPointF c = r.center() + QPointF(0, d * 0.06);
    const qreal rad = d * 0.36;
    // Bells and legs first, so the face covers their ends.
    p.setPen(Qt::NoPen);
    p.setBrush(red.darker(115));
    p.drawEllipse(c + QPointF(-rad * 0.75, -rad * 0.85), rad * 0.38, rad * 0.38);
    p.drawEllipse(c + QPointF(rad * 0.75, -rad * 0.85), rad * 0.38, rad * 0.38);
    // The floor of 1.0 keeps the line from thinning out on a small banner.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max<qreal>(1.0, d * 0.05), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawLine(c + QPointF(-rad * 0.6, rad * 0.8), c + QPointF(-rad * 0.9, rad * 1.2));
    p.drawLine(c + QPointF(rad * 0.6, rad * 0.8), c + QPointF(rad * 0.9, rad * 1.2));
    p.setPen(QPen(red.darker(140), std::max<qreal>(1.0, d * 0.04)));
    p.setBrush(red);
    p.drawEllipse(c, rad, rad);
    p.setBrush(QColor(0xFF, 0xFD, 0xF5));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, rad * 0.78, rad * 0.78);
    p.setPen(QPen(QColor(0x2E, 0x3A, 0x4C), std::max<qreal>(1.0, d * 0.045), Qt::SolidLine,
                  Qt::RoundCap));
    // One hand points straight up and a shorter one to the right, so the clock shows three
    // o'clock.
    p.drawLine(c, c + QPointF(0, -rad * 0.6));
    p.drawLine(c, c + QPointF(rad * 0.45, 0));
}

} // namespace

QPixmap alarmBannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont, const QString& words)
{
    const qreal clock = size.height() * 0.95;
    return iconWordBanner(size, dpr, baseFont, words, clock, clock, drawClock);
}

QString alarmBannerText()
{
    //: The word drawn on the alarm dialogs' banner.
    return QCoreApplication::translate("AlarmBanner", "Alarm");
}
