// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/Images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

struct NoteLook {
    QColor top, bottom; // body gradient
    QColor strip;       // the title strip
    QColor fold;        // the turned-up corner
    QColor edge;        // outline
    QColor lines;       // ruled text lines
};

const NoteLook kYellowNote{QColor(0xff, 0xf1, 0x76), QColor(0xff, 0xdc, 0x2e),
                           QColor(0xf0, 0xc8, 0x10), QColor(0xd9, 0xb0, 0x00),
                           QColor(0x8a, 0x6d, 0x00), QColor(0x9a, 0x86, 0x40)};
const NoteLook kAlertNote{QColor(0xff, 0x9a, 0x7a), QColor(0xf0, 0x50, 0x38),
                          QColor(0xd8, 0x38, 0x20), QColor(0xb8, 0x28, 0x18),
                          QColor(0x70, 0x10, 0x08), QColor(0xff, 0xe0, 0xd8)};

// The polygon with every edge moved outwards by d (inwards for a negative d) and mitred
// corners: the two sides of a line of width 2d drawn along it.
QPolygonF offsetPolygon(const QPolygonF& poly, qreal d)
{
    const int n = int(poly.size());
    qreal twiceArea = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& a = poly[i];
        const QPointF& b = poly[(i + 1) % n];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    // With y pointing down a positive area runs clockwise, and (dy, -dx) points out.
    const qreal out = twiceArea > 0 ? d : -d;
    QList<QLineF> moved;
    for (int i = 0; i < n; ++i) {
        const QPointF a = poly[i], b = poly[(i + 1) % n];
        const QPointF v = b - a;
        const qreal len = std::sqrt(v.x() * v.x() + v.y() * v.y());
        const QPointF shift(v.y() / len * out, -v.x() / len * out);
        moved.append(QLineF(a + shift, b + shift));
    }
    QPolygonF result;
    for (int i = 0; i < n; ++i) {
        QPointF corner;
        moved[(i + n - 1) % n].intersects(moved[i], &corner);
        result.append(corner);
    }
    return result;
}

// The outline of a polygon, `width` wide and centred on its edges, filled rather than
// stroked: Qt's stroker would bring in the maths library's trigonometry for this alone.
void fillOutline(QPainter& p, const QPolygonF& poly, qreal width, const QColor& color)
{
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addPolygon(offsetPolygon(poly, width / 2));
    ring.closeSubpath();
    ring.addPolygon(offsetPolygon(poly, -width / 2));
    ring.closeSubpath();
    p.fillPath(ring, color);
}

// A sticky note with its bottom-right corner turned up, filling a size x size square with a
// small margin. Designed on a 32 grid; edges are snapped to pixels so that the small tray
// sizes stay sharp. With a badge, the ruled lines stop short of it. Everything is filled:
// the tray and window pictures are drawn at every start.
void drawNote(QPainter& p, const NoteLook& look, bool leaveRoomForBadge, int size)
{
    const qreal k = size / 32.0;
    const int w = size >= 44 ? 2 : 1; // outline width in pixels
    const qreal half = (w % 2) ? 0.5 : 0.0;
    auto snap = [&](qreal v) { return std::floor(v * k) + half; };

    const qreal left = snap(3.5), top = left;
    const qreal right = size - left, bottom = right;
    const qreal fold = std::round(8 * k);

    const QPolygonF body({QPointF(left, top), QPointF(right, top), QPointF(right, bottom - fold),
                          QPointF(right - fold, bottom), QPointF(left, bottom)});
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, look.top);
    g.setColorAt(1, look.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPolygon(body);

    // Title strip, as on the note windows.
    p.setBrush(look.strip);
    p.drawRect(QRectF(left, top, right - left, std::round(4.5 * k)));

    // Ruled lines, flat-ended.
    const int lw = qMax(1, int(std::round(1.4 * k)));
    const qreal lhalf = (lw % 2) ? 0.5 : 0.0;
    auto lineAt = [&](qreal y, qreal x2) {
        const qreal yy = std::floor(y * k) + lhalf;
        const qreal x1 = std::round(7 * k);
        p.fillRect(QRectF(x1, yy - lw / 2.0, std::round(x2 * k) - x1, lw), look.lines);
    };
    lineAt(12, 25);
    lineAt(16, leaveRoomForBadge ? 16 : 25);
    lineAt(20, leaveRoomForBadge ? 12 : 22);
    if (!leaveRoomForBadge && size >= 22)
        lineAt(24, 16);

    // The turned-up corner.
    const QPolygonF corner({QPointF(right, bottom - fold), QPointF(right - fold, bottom - fold),
                            QPointF(right - fold, bottom)});
    p.setBrush(look.fold);
    p.drawPolygon(corner);

    fillOutline(p, body, w, look.edge);
    fillOutline(p, corner, w, look.edge);
}

// A round clock at centre c with radius r: coloured rim, light face, two hands.
void drawClock(QPainter& p, QPointF c, qreal r, const QColor& rim, const QColor& face,
               const QColor& hands)
{
    p.setPen(QPen(rim.darker(160), 1.0));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    const qreal inner = r * 0.68;
    p.drawEllipse(c, inner, inner);
    QPen hand(hands, qMax(1.2, r * 0.2));
    hand.setCapStyle(Qt::RoundCap);
    p.setPen(hand);
    p.drawLine(c, c + QPointF(0, -inner * 0.8));
    p.drawLine(c, c + QPointF(inner * 0.6, 0));
}

QPixmap trayPixmap(int id, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = size / 32.0;
    const QPointF badge(22.5 * k, 22.5 * k);
    switch (id) {
    case 209:
        drawNote(p, kYellowNote, true, size);
        drawClock(p, badge, 8.5 * k, QColor(0xe0, 0x18, 0x18), Qt::white, QColor(0x20, 0x20, 0x20));
        break;
    case 210:
        drawNote(p, kAlertNote, true, size);
        drawClock(p, badge, 8.5 * k, QColor(0xff, 0xe0, 0x20), Qt::white, QColor(0xc0, 0x10, 0x10));
        break;
    default: drawNote(p, kYellowNote, false, size); break;
    }
    return pm;
}

} // namespace

namespace Images {

QIcon trayIcon(int id)
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(trayPixmap(id, size));
    return icon;
}

QPixmap notePicture()
{
    constexpr int side = 35;
    QPixmap pm(side, side);
    QPainter p(&pm);
    // A dark face that continues the Notepad window's black bar.
    QLinearGradient bg(0, 0, 0, side);
    bg.setColorAt(0, QColor(0x3a, 0x3a, 0x3a));
    bg.setColorAt(1, QColor(0x22, 0x22, 0x22));
    p.fillRect(pm.rect(), bg);
    p.setRenderHint(QPainter::Antialiasing);
    drawNote(p, kYellowNote, false, side);
    return pm;
}

QPixmap alarmIndicator()
{
    // Drawn pixel by pixel: at 10 x 10 a smoothed circle turns to mush.
    static const char* const rows[10] = {
        "..dRRRRd..", //
        ".dRWWWWRd.", //
        "dRWWWKWWRd", //
        "RWWWWKWWWR", //
        "RWWWWKWWWR", //
        "RWWWWKKKWR", //
        "RWWWWWWWWR", //
        "dRWWWWWWRd", //
        ".dRWWWWRd.", //
        "..dRRRRd..", //
    };
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            QRgb c = 0;
            switch (rows[y][x]) {
            case 'R': c = qRgb(0xe0, 0x10, 0x10); break;
            case 'd': c = qRgba(0xa0, 0x00, 0x00, 0xb0); break; // softened rim corners
            case 'W': c = qRgb(0xff, 0xff, 0xff); break;
            case 'K': c = qRgb(0x20, 0x20, 0x20); break;
            default: continue;
            }
            img.setPixel(x, y, c);
        }
    }
    return QPixmap::fromImage(img);
}

} // namespace Images
