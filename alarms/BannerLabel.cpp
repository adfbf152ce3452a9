// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/BannerLabel.h"

#include <QEvent>

#include <utility>

// Keeps the label's pixmap in step with its size, font and screen: the event handlers run the base
// class first and then redraw(), which asks the painter passed in here for a new pixmap.
BannerLabel::BannerLabel(const QString& accessibleName, Painter paint, QWidget* parent)
    : QLabel(parent), m_paint(std::move(paint))
{
    setObjectName(QStringLiteral("banner"));
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BannerLabel::sizeHint() const
{
    const int line = fontMetrics().height();
    // A 20-pixel line gives 240 by 70. The pixmap plays no part, so setting one cannot change the
    // layout.
    return {line * 12, line * 7 / 2};
}

void BannerLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    redraw();
}

void BannerLabel::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    redraw(); // the screen, and with it the pixel ratio, is known now
}

bool BannerLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::FontChange)
        redraw();
    return handled;
}

void BannerLabel::redraw()
{
    if (m_paint && !size().isEmpty())
        setPixmap(m_paint(size(), devicePixelRatioF(), font()));
}
