// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <functional>

// The bottom-right corner of a frameless window, by which the user resizes it. The window
// manager resizes where it can; elsewhere the window follows the mouse itself, within its
// minimum and maximum size. Like a drag it starts only once the pointer went the platform's
// drag distance with the button held. It paints nothing: its window draws the corner in its
// own style.
class ResizeGrip : public QWidget {
    Q_OBJECT
public:
    // Asks the window manager to carry the resize out; true when it took it over.
    using SystemResize = std::function<bool(QWidget* window)>;

    ResizeGrip(SystemResize systemResize, QWidget* parent);

    // The window manager carries the resize out: the release will not reach the grip, the
    // window learns of the end from the program's next mouse event.
    bool handedOver() const { return m_state == State::System; }
    void release() { m_state = State::Idle; }

signals:
    // The pointer went the drag distance: the size changes from now on are the user's.
    void resizeStarted();
    // The button came up over a resize that had started.
    void resizeFinished();

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    enum class State { Idle, Pending, ByHand, System };
    State m_state = State::Idle;
    QPoint m_pressedAt;
    QSize m_sizeAtPress;
    SystemResize m_systemResize;
};
