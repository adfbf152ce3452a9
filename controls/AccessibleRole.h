// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

// A plain QWidget tells assistive tools it is a "filler". A widget that is a window, a note or
// a pane of its own says so here, before anything asks it.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
