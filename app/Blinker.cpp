// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Blinker.h"

Blinker::Blinker(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(25);
    connect(&m_timer, &QTimer::timeout, this, &Blinker::tick);
}

void Blinker::blink(QWidget* note)
{
    // A blink taken over must not leave the earlier note hidden.
    if (m_wnd && m_wnd != note)
        m_wnd->show();
    m_wnd = note;
    m_timer.start();
}

void Blinker::cancel(QWidget* note)
{
    if (!note || m_wnd != note)
        return;
    m_timer.stop();
    m_wnd = nullptr;
    m_count = 0;
}

void Blinker::stop()
{
    m_timer.stop();
    if (m_wnd)
        m_wnd->show();
    m_wnd = nullptr;
    m_count = 0;
}

void Blinker::tick()
{
    if (m_count == 6 || !m_wnd) {
        stop();
        return;
    }
    m_wnd->setVisible(m_count % 2 == 1);
    ++m_count;
}
