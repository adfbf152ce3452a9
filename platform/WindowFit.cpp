// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFit.h"

#include "platform/ScreenFit.h"

#include <QStyle>
#include <QWidget>

namespace {
// Window managers draw borders of a few pixels.
constexpr int kBorderGuess = 4;
} // namespace

void fitWindowOnScreen(QWidget* window, const QList<QRect>& areas)
{
    if (!window || !window->isWindow())
        return;
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    // Before the window manager has framed the window its frame is unknown: leave room for a
    // title bar and a border, so that the window does not come out larger than the screen.
    if (frame.isNull() && !window->isVisible() &&
        !window->windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const int border = kBorderGuess;
        frame = QMargins(border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border,
                         border, border);
    }
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    // A window's position is that of its frame.
    const QRect box(outer.topLeft(), inner.size() + frameSize);
    const QRect area = ScreenFit::areaFor(box.center(), areas);
    if (area.isNull())
        return;
    const QRect fitted = ScreenFit::fitInto(box, window->minimumSize() + frameSize, area);
    if (fitted.size() != box.size())
        window->resize(fitted.size() - frameSize);
    if (fitted.topLeft() != box.topLeft())
        window->move(fitted.topLeft());
}
