// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/MemoboardRegistry.h"

#include <QString>

// Memoboard n as a menu shows it: a name with '&' shows as written, not as a mnemonic.
inline QString memoboardMenuText(int n)
{
    return memoboardName(n, kNameBufferList).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
