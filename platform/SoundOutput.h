// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// Plays the program's sounds. It lives in a module of its own (padlark-sound.so) that is
// loaded at the first sound: the sound libraries cost memory in every run, most runs play
// nothing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // False without an audio output (no sound server): nothing would be heard.
    virtual bool hasOutput() = 0;
    // Starts the WAVE file, stopping the one before; false when it cannot be played.
    virtual bool play(const QString& path) = 0;
};

#define PadlarkSoundOutput_iid "org.padlark.SoundOutput/1"
Q_DECLARE_INTERFACE(SoundOutput, PadlarkSoundOutput_iid)
