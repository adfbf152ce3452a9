// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramBanner.h"

#include "controls/Banner.h"

#include <algorithm>

namespace {

// A small window with a title bar and a prompt: a program to start.
void drawProgramWindow(QPainter& p, const QRectF& win)
{
    // Sizes scale with the band: for a 40 pixel band the icon is 28 wide, and 28 / 0.7 gives 40
    // back, so the outline is 1.2 pixels and the corner radius 2.
    const qreal h = win.width() / 0.7; // the band's height
    p.setPen(QPen(QColor(0x2E, 0x3A, 0x4C), std::max<qreal>(1.0, h * 0.03)));
    p.setBrush(QColor(0xFF, 0xFD, 0xF5));
    p.drawRoundedRect(win, h * 0.05, h * 0.05);
    p.setBrush(QColor(0x3A, 0x6E, 0xA5));
    p.drawRect(QRectF(win.left(), win.top(), win.width(), win.height() * 0.22));
    p.setPen(QPen(QColor(0x3A, 0x6E, 0xA5), std::max<qreal>(1.0, h * 0.05), Qt::SolidLine,
                  Qt::RoundCap));
    // The prompt is a chevron: from 20% across and 45% down to 35% and 60%, then back to 20% and
    // 75%, all below the title bar's 22%.
    const QPointF a = win.topLeft() + QPointF(win.width() * 0.2, win.height() * 0.45);
    p.drawLine(a, a + QPointF(win.width() * 0.15, win.height() * 0.15));
    p.drawLine(a + QPointF(win.width() * 0.15, win.height() * 0.15),
               a + QPointF(0, win.height() * 0.3));
}

} // namespace

QPixmap programBannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont,
                            const QString& words)
{
    const qreal icon = size.height() * 0.7;
    return iconWordBanner(size, dpr, baseFont, words, icon, icon * 0.8, drawProgramWindow);
}
