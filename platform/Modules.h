// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QObject;

// The program's own modules (padlark-sound.so, padlark-spelling.so): parts that pull in large
// libraries only some runs need, loaded when first needed. They are looked for beside the
// program (a build folder) and in the folder they are installed to.
namespace Modules {

// The path of the module file, or empty when it is in none of the folders.
QString find(const QString& fileName);

// The module's plugin object, loaded once and kept for the rest of the run; null (with a
// warning on stderr) when no copy of the file is there or none can be loaded.
QObject* load(const QString& fileName);

// Tests: look in this folder first (the build folder, for a test binary that lives elsewhere).
void setFolder(const QString& folder);

} // namespace Modules
