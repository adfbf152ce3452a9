// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ResizeGrip.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>

ResizeGrip::ResizeGrip(SystemResize systemResize, QWidget* parent)
    : QWidget(parent), m_systemResize(std::move(systemResize))
{
    setCursor(Qt::SizeFDiagCursor);
}

void ResizeGrip::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore(); // the window's own menu and the like
        return;
    }
    m_state = State::Pending;
    m_pressedAt = e->globalPosition().toPoint();
    m_sizeAtPress = window()->size();
}

void ResizeGrip::mouseMoveEvent(QMouseEvent* e)
{
    if (m_state == State::Idle || m_state == State::System)
        return;
    // The release went elsewhere (a grab, a menu): the resize is over.
    if (!(e->buttons() & Qt::LeftButton)) {
        const bool byHand = m_state == State::ByHand;
        m_state = State::Idle;
        if (byHand)
            emit resizeFinished();
        return;
    }
    const QPoint at = e->globalPosition().toPoint();
    if (m_state == State::Pending) {
        if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        emit resizeStarted();
        if (m_systemResize && m_systemResize(window())) {
            m_state = State::System;
            return;
        }
        m_state = State::ByHand;
    }
    // resize() keeps to the window's minimum and maximum size.
    const QPoint d = at - m_pressedAt;
    window()->resize(m_sizeAtPress + QSize(d.x(), d.y()));
}

void ResizeGrip::mouseReleaseEvent(QMouseEvent* e)
{
    const bool started = m_state == State::ByHand || m_state == State::System;
    m_state = State::Idle;
    if (started)
        emit resizeFinished();
    QWidget::mouseReleaseEvent(e);
}
