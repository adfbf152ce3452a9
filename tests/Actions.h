// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QTest>

// Commands are actions with object names: a test runs one as the menu, the toolbar or the key
// would, and fails plainly when the window has no such action.
inline QAction* findAction(const QObject* window, const QString& name)
{
    // Windows that make their actions on first use (notes) are asked to make them now, as a
    // menu or a key would.
    auto ensure = [](QObject* o) {
        if (o->metaObject()->indexOfMethod("ensureActions()") >= 0)
            QMetaObject::invokeMethod(o, "ensureActions");
    };
    ensure(const_cast<QObject*>(window));
    for (QObject* child : window->findChildren<QObject*>())
        ensure(child);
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

// Triggers the action of that name whose data() is `data`, one of a list of them (a memoboard
// of a Send To menu); false when there is none or it is disabled.
inline bool trigger(const QObject* window, const QString& name, const QVariant& data)
{
    findAction(window, name); // makes the actions of windows that make them on first use
    for (QAction* action : window->findChildren<QAction*>(name)) {
        if (action->data() == data) {
            if (!action->isEnabled())
                return false;
            action->trigger();
            return true;
        }
    }
    qWarning("no action named %s for %s", qPrintable(name), qPrintable(data.toString()));
    return false;
}
