#include "app/Blinker.h"

Blinker::Blinker(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(25);
    connect(&m_timer, &QTimer::timeout, this, &Blinker::tick);
}

void Blinker::blink(QWidget* note)
{
    // A blink taken over must not leave the earlier note hidden.
    if (m_pWnd && m_pWnd != note)
        m_pWnd->show();
    m_pWnd = note;
    m_timer.start();
}

void Blinker::cancel(QWidget* note)
{
    if (!note || m_pWnd != note)
        return;
    m_timer.stop();
    m_pWnd = nullptr;
    m_nCount = 0;
}

void Blinker::stop()
{
    m_timer.stop();
    if (m_pWnd)
        m_pWnd->show();
    m_pWnd = nullptr;
    m_nCount = 0;
}

void Blinker::tick()
{
    if (m_nCount == 6 || !m_pWnd) {
        stop();
        return;
    }
    m_pWnd->setVisible(m_nCount % 2 == 1);
    ++m_nCount;
}
