#pragma once

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <optional>

// Drags a frameless top-level window by a part of its own: the window manager moves it where
// it can, and the window follows the mouse by hand where it cannot.
class WindowDrag {
public:
    void start(QWidget* w, const QMouseEvent* e)
    {
        if (w->windowHandle() && w->windowHandle()->startSystemMove())
            return;
        m_active = true;
        m_offset = e->globalPosition().toPoint() - w->pos();
    }
    // Where the window goes for this mouse move during a drag by hand.
    std::optional<QPoint> target(const QMouseEvent* e) const
    {
        if (!m_active)
            return std::nullopt;
        return e->globalPosition().toPoint() - m_offset;
    }
    void stop() { m_active = false; }

private:
    bool m_active = false;
    QPoint m_offset;
};
