// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/LoadingDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Often enough for a smooth bar, rare enough that 3,000 records cost next to nothing.
constexpr qint64 kRefreshMs = 50;

} // namespace

LoadingDialog::LoadingDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("Loading — Padlark"));
    setModal(false);

    //: Stands alone until the name of what loads is known.
    m_text = new QLabel(tr("Loading "), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setTextFormat(Qt::PlainText); // a memoboard name is never markup

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    // As wide as a usual title needs; a longer one is cut off rather than growing the window.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFixedWidth(fontMetrics().averageCharWidth() * 48);
    setFixedHeight(sizeHint().height());
}

void LoadingDialog::step()
{
    if (m_first) {
        m_first = false;
        m_progress->setRange(0, qMax(0, m_total));
        m_progress->setValue(0);
        m_text->setText(tr("Loading %1...").arg(m_title));
    } else {
        m_progress->setValue(qMin(m_progress->value() + 1, m_progress->maximum()));
    }
    keepPainted();
}

void LoadingDialog::keepPainted()
{
    if (!isVisible())
        return;
    if (m_sinceRefresh.isValid() && m_sinceRefresh.elapsed() < kRefreshMs)
        return;
    m_sinceRefresh.start();
    // Only what the window system needs to map and paint us: no input, no timers, no
    // sockets, so nothing else in the program runs in the middle of a load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}
