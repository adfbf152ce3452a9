// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeTrayIcon.h"

FakeTrayIcon::FakeTrayIcon(bool available, QObject* parent)
    : TrayIcon(parent), m_available(available)
{
}

void FakeTrayIcon::setIcon(int iconId)
{
    m_iconId = iconId;
    // Repeats are recorded too: setting 1, 1, 2 leaves three entries.
    iconHistory.append(iconId);
}

void FakeTrayIcon::setAvailable(bool available)
{
    if (available == m_available)
        return;
    // Stored before the signal, so a directly connected slot calling isAvailable() sees the new
    // state.
    m_available = available;
    emit availabilityChanged(available);
}
