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

// A sticky note with its bottom-right corner turned up, filling a size x size square with a
// small margin. Designed on a 32 grid; edges are snapped to pixels so that the small tray
// sizes stay sharp. With a badge, the ruled lines stop short of it.
void drawNote(QPainter& p, const NoteLook& look, bool leaveRoomForBadge, int size)
{
    const qreal k = size / 32.0;
    const int w = size >= 44 ? 2 : 1; // outline width in pixels
    const qreal half = (w % 2) ? 0.5 : 0.0;
    auto snap = [&](qreal v) { return std::floor(v * k) + half; };

    const qreal left = snap(3.5), top = left;
    const qreal right = size - left, bottom = right;
    const qreal fold = std::round(8 * k);

    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(right, top);
    body.lineTo(right, bottom - fold);
    body.lineTo(right - fold, bottom);
    body.lineTo(left, bottom);
    body.closeSubpath();

    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, look.top);
    g.setColorAt(1, look.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);

    // Title strip, as on the note windows.
    p.setBrush(look.strip);
    p.drawRect(QRectF(left, top, right - left, std::round(4.5 * k)));

    // Ruled lines.
    const int lw = qMax(1, int(std::round(1.4 * k)));
    QPen linePen(look.lines, lw);
    linePen.setCapStyle(Qt::FlatCap);
    p.setPen(linePen);
    const qreal lhalf = (lw % 2) ? 0.5 : 0.0;
    auto lineAt = [&](qreal y, qreal x2) {
        const qreal yy = std::floor(y * k) + lhalf;
        p.drawLine(QPointF(std::round(7 * k), yy), QPointF(std::round(x2 * k), yy));
    };
    lineAt(12, 25);
    lineAt(16, leaveRoomForBadge ? 16 : 25);
    lineAt(20, leaveRoomForBadge ? 12 : 22);
    if (!leaveRoomForBadge && size >= 22)
        lineAt(24, 16);

    // The turned-up corner.
    QPainterPath corner;
    corner.moveTo(right, bottom - fold);
    corner.lineTo(right - fold, bottom - fold);
    corner.lineTo(right - fold, bottom);
    corner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(look.fold);
    p.drawPath(corner);

    QPen edge(look.edge, w);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.drawPath(corner);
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
