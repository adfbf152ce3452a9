// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/MemoboardRegistry.h"

#include <QMenu>

// Memoboard n as a menu shows it: a name with '&' shows as written, not as a mnemonic.
inline QString memoboardMenuText(int n)
{
    return GetMemoboardName(n, kNameBufferList).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Appends one item per registered memoboard, in number order, with command id 59155 + n;
// onCommand(id) runs when one is chosen. Used by every menu that lists the memoboards.
template <typename F> void AppendMemoboardItems(QMenu* menu, F onCommand)
{
    const int count = GetMemoboardCount();
    for (int n = 1; n <= count; ++n) {
        const int id = ID_MEMOBOARD_NAME + n - 1;
        QAction* a = menu->addAction(memoboardMenuText(n));
        a->setData(id);
        QObject::connect(a, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
    }
}
