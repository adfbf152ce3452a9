// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every test includes, compiled once for all of them.
#include "pch_ui.h"

#include <QSignalSpy>
#include <QTest>
