// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrayIcon.h"

TrayIcon::~TrayIcon() = default;
