// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QTest>

// Commands are actions with object names: a test runs one as the menu, the toolbar or the key
// would, and fails plainly when the window has no such action.
inline QAction* findAction(const QObject* window, const QString& name)
{
    auto* action = window->findChild<QAction*>(name);
    if (!action)
        qWarning("no action named %s", qPrintable(name));
    return action;
}

// Triggers the action; false when it is missing or disabled.
inline bool trigger(const QObject* window, const QString& name)
{
    QAction* action = findAction(window, name);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}
