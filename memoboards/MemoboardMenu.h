// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/MemoboardRegistry.h"

#include <QMenu>

// Appends one item per registered memoboard, in number order, with command id 59155 + n;
// onCommand(id) runs when one is chosen. Used by every menu that lists the memoboards.
template <typename F> void AppendMemoboardItems(QMenu* menu, F onCommand)
{
    const int count = GetMemoboardCount();
    for (int n = 1; n <= count; ++n) {
        const int id = ID_MEMOBOARD_NAME + n - 1;
        // A name with '&' must show as written, not as a mnemonic.
        QString name = GetMemoboardName(n, kNameBufferList);
        QAction* a = menu->addAction(name.replace(QLatin1Char('&'), QStringLiteral("&&")));
        a->setData(id);
        QObject::connect(a, &QAction::triggered, menu, [onCommand, id] { onCommand(id); });
    }
}
