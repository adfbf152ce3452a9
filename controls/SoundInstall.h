// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Settings {
class Batch;
}

// At start-up, cheap: copies the program's own sounds into the program folder when it holds
// none of them, and sets the alarm sound to the shipped one when "Alarm Wave File" is missing
// from the settings. Every file goes through the checked writes: one that cannot be written
// is not left behind in part, and *failure says so ("The sounds could not be saved to
// <file>: <reason>.", the first failure only); empty when every write succeeded. A failed
// settings write is told by the settings' own failure handler. Returns how many files were
// written. With a batch the alarm sound setting is added to it, for the caller's one write.
int installShippedSounds(QString* failure = nullptr, Settings::Batch* batch = nullptr);
