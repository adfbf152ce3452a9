// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Shrinks a top-level window where it is larger than the usable part of its screen (never
// below its minimum size) and moves it, frame included, inside it. The screen is the one
// under the window's centre, or the nearest one. Call it when the window is shown.
void fitWindowOnScreen(QWidget* window, const QList<QRect>& areas);
