// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

#include <functional>

class Platform;
class QWidget;

// One window to photograph: a name for the file and how to make the window, parented to
// nothing and not yet shown.
struct Shot {
    QString name;
    std::function<QWidget*(Platform&)> make;
};
using Shots = QVector<Shot>;

// Each area adds its windows here, in a file of its own.
void addDialogShots(Shots& shots);
