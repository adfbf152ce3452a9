// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Starting with the desktop session: an XDG autostart entry
// $XDG_CONFIG_HOME/autostart/org.padlark.Padlark.desktop.
namespace Autostart {

QString entryPath();
// The entry is there (whatever it holds: the user may have edited it).
bool isEnabled();
// Writes the entry for program (an absolute path, or a name looked up in PATH); on failure
// false, with the reason in plain words in *error.
bool enable(const QString& program, QString* error = nullptr);
// Removes the entry; false with the reason when it stays.
bool disable(QString* error = nullptr);
// The program to name in Exec= when this copy of Padlark is installed: "padlark" when that
// name on PATH is this binary, this binary's path when it lies in the install prefix's bin
// folder; empty for a copy in a build folder, which the session must never start.
QString installedProgram();
// The same for a given binary, PATH and bin folder.
QString installedProgram(const QString& self, const QString& path, const QString& binDir);
// Exec= value for program, quoted as desktop entries want when it needs it.
QString execValue(const QString& program);

} // namespace Autostart
