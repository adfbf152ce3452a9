// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's own sounds, compiled in (made at build time by tools/gensounds.cpp). A first
// start copies them into the program folder (installShippedSounds), where the sound choosers
// list them.
namespace ShippedSounds {

// The six files, the alarm sound first.
QStringList fileNames();
QString alarmFileName();
// The compiled-in bytes of one of them; empty for any other name.
QByteArray bytes(const QString& fileName);

} // namespace ShippedSounds
