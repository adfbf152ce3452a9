// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

// The light band of the dialogs' banners, with the line under it; the caller paints its
// picture and word on it.
inline QPixmap bannerBand(const QSize& size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(0xFD, 0xFB, 0xF3));
    bg.setColorAt(1, QColor(0xEE, 0xF1, 0xF7));
    p.fillRect(r, bg);
    p.setPen(QPen(QColor(0xC9, 0xCE, 0xD8), 1));
    p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
    return pm;
}

// A banner of a picture and a bold word, centred together on the band: drawIcon paints the
// picture into the rectangle it is given (iconWidth × iconHeight, centred vertically).
template <typename DrawIcon>
QPixmap iconWordBanner(const QSize& size, qreal dpr, const QFont& baseFont, const QString& words,
                       qreal iconWidth, qreal iconHeight, DrawIcon drawIcon)
{
    QPixmap pm = bannerBand(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    QFont font = baseFont;
    font.setBold(true);
    font.setPixelSize(std::max(8, qRound(h * 0.46)));
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(words);
    const qreal gap = h * 0.25;
    const qreal x = qRound((size.width() - iconWidth - gap - textWidth) / 2);
    drawIcon(p, QRectF(x, (h - iconHeight) / 2, iconWidth, iconHeight));
    p.setFont(font);
    p.setPen(QColor(0x2E, 0x3A, 0x4C));
    p.drawText(QRectF(x + iconWidth + gap, 0, textWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter,
               words);
    return pm;
}
