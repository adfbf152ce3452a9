// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// A role is kept as a dynamic property on the widget, and one factory turns it into an accessible
// interface when Qt asks for that widget.
const char* const kRoleProperty = "_padlark_accessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Null leaves widgets without a stored role to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    // The static initialiser runs once, so later calls only store a role.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, int(role));
}
