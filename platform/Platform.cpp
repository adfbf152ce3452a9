// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include "platform/SpellChecker.h"

#include <QElapsedTimer>

Platform::~Platform() = default;

QString Platform::messageCaption()
{
    return tr("Padlark Message");
}

QString Platform::appCaption()
{
    //: The program's name, as a message box caption.
    return tr("Padlark");
}

qint64 Platform::monotonicMs() const
{
    // CLOCK_MONOTONIC on Linux: it stands still while the machine is suspended.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

uint Platform::notify(const QString&, const QString&, const QStringList&)
{
    return 0;
}

void Platform::closeNotification(uint) {}

SpellChecker& Platform::spelling()
{
    if (!m_spelling)
        m_spelling = new SpellChecker(this);
    return *m_spelling;
}
