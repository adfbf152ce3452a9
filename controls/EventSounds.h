// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Platform;

enum {
    EVENT_ALARM = 0,
    EVENT_STARTUP = 1,
    EVENT_CREATE_NOTE = 2,
    EVENT_TRASH_NOTE = 3,
    EVENT_EMPTY_TRASH = 4,
    EVENT_GOTO_NOTE = 5,
};

// Plays the sound the user chose for an event, from the settings as they are now.
// The alarm sound ignores "No Sound" and beeps twice when its file cannot be played; the
// other events are off while "No Sound" is set (the default) and fail silently.
void playEventSound(Platform& platform, int event);

// The [Sounds] keys of event event (EVENT_STARTUP .. EVENT_GOTO_NOTE): its "Other" flag and
// its wave file.
struct EventSoundKeys {
    const char* other;
    const char* waveFile;
};
const EventSoundKeys& eventSoundKeys(int event);

// A wave-file setting as a path: unchanged when its "Other" flag is set, otherwise a file
// name in the program folder.
QString resolveWaveFile(bool other, const QString& value);
