// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <optional>
#include <utility>

// Drags a frameless top-level window by a part of its own: the window manager moves it where
// it can, and the window follows the mouse by hand where it cannot. A press alone moves
// nothing: the drag starts once the button is held and the pointer went the platform's drag
// distance, so a click or a touchpad tap never leaves the window glued to the pointer.
class WindowDrag {
public:
    // Asks the window manager to carry the move out; true when it took it over.
    using SystemMove = std::function<bool(QWidget*)>;

    // Without systemMove the window's own handle asks.
    explicit WindowDrag(SystemMove systemMove = {}) : m_systemMove(std::move(systemMove)) {}

    // A left press on the grip: the drag waits for the pointer to move.
    void press(const QWidget* w, const QMouseEvent* e)
    {
        if (e->button() != Qt::LeftButton)
            return;
        m_state = State::Pending;
        m_started = false;
        m_pressedAt = e->globalPosition().toPoint();
        m_offset = m_pressedAt - w->pos();
    }

    // A mouse move: starts the drag once the pointer went far enough. Returns where the
    // window goes when it follows the mouse by hand, nothing when it stays where it is.
    std::optional<QPoint> move(QWidget* w, const QMouseEvent* e)
    {
        if (m_state == State::Idle)
            return std::nullopt;
        // The release went elsewhere (a grab, a menu, the window manager): the drag is over.
        if (!(e->buttons() & Qt::LeftButton)) {
            release();
            return std::nullopt;
        }
        // Moves still on their way when the window manager took over move nothing.
        if (m_state == State::System)
            return std::nullopt;
        const QPoint at = e->globalPosition().toPoint();
        if (m_state == State::Pending) {
            if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
                return std::nullopt;
            m_started = true;
            if (startSystemMove(w)) {
                // The window manager carries the move out and sees the release itself.
                m_state = State::System;
                return std::nullopt;
            }
            m_state = State::ByHand;
        }
        return at - m_offset;
    }

    void release() { m_state = State::Idle; }

    // Whether the last press turned into a drag (the pointer went the drag distance).
    bool started() const { return m_started; }
    bool pending() const { return m_state == State::Pending; }
    // The window manager carries the drag out: the release will not reach the window.
    bool handedOver() const { return m_state == State::System; }

private:
    bool startSystemMove(QWidget* w) const
    {
        if (m_systemMove)
            return m_systemMove(w);
        return w->windowHandle() && w->windowHandle()->startSystemMove();
    }

    enum class State { Idle, Pending, ByHand, System };
    State m_state = State::Idle;
    bool m_started = false;
    QPoint m_pressedAt;
    QPoint m_offset;
    SystemMove m_systemMove;
};
