// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QMouseEvent>

#include <functional>
#include <utility>

// A button its owner draws itself (the tiny menu buttons painted into a title strip). It
// paints nothing and passes every mouse event on to the owner, which keeps handling clicks as
// before; it is there so that screen readers find the button by name and can press it.
class HotSpot : public QAbstractButton {
public:
    HotSpot(const QString& name, const QRect& at, QWidget* owner, std::function<void()> press)
        : QAbstractButton(owner), m_press(std::move(press))
    {
        setAccessibleName(name);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(at);
        // Only an assistive tool's press action clicks it: the mouse goes to the owner.
        connect(this, &QAbstractButton::clicked, this, [this] {
            if (m_press)
                m_press();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override {}
    void mousePressEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->ignore(); }

private:
    std::function<void()> m_press;
};
