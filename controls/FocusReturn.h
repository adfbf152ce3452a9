// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Gives the keyboard back to the window that had it, and to the same control in it, when it
// goes out of scope. A file dialog of the desktop hands the focus to whatever window the
// window manager picks when it closes, and the modal guard takes it from disabled controls:
// declare this before the guard so that it restores the focus after the guard is undone.
class FocusReturn {
public:
    // fallback: the window that gets the focus back when none of the program's was active.
    explicit FocusReturn(QWidget* fallback = nullptr)
    {
        QWidget* active = QApplication::activeWindow();
        m_window = active ? active : (fallback ? fallback->window() : nullptr);
        if (m_window)
            m_focus = m_window->focusWidget();
    }
    ~FocusReturn()
    {
        if (!m_window || !m_window->isVisible() || !m_window->isEnabled())
            return;
        m_window->activateWindow();
        if (m_focus && m_focus->window() == m_window && m_focus->isEnabled() &&
            m_focus->isVisible())
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        else if (m_window->focusPolicy() != Qt::NoFocus)
            m_window->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    // The window the dialog belongs to (its owner while it is open).
    QWidget* window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
