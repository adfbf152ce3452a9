// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>

#include <functional>
#include <memory>

// Every byte the storage layer writes goes through here, so a test can put a device in
// between that fails the way a full disk or a pulled stick does. Without a hook the real
// device is written directly.
namespace WriteHook {

// Given the real device (open for writing), returns the device to write through instead.
// The returned device must forward to the real one and must not close it.
using Factory = std::function<std::unique_ptr<QIODevice>(QIODevice* real)>;

void set(Factory factory); // tests only; an empty factory removes the hook

// Writes size bytes through the hook (or straight to real). False on any short write;
// *error then says why in the words of the device.
bool write(QIODevice* real, const char* data, qint64 size, QString* error);

} // namespace WriteHook
