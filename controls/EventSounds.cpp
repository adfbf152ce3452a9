// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/EventSounds.h"

#include "platform/Platform.h"
#include "settings/Keys.h"

namespace {

// Events 1..5, all in [Sounds].
constexpr EventSoundKeys kEventKeys[] = {
    {"Startup Other", "Startup Wave File"},       {"Create Note Other", "Create Note Wave File"},
    {"Trash Note Other", "Trash Note Wave File"}, {"Empty Trash Other", "Empty Trash Wave File"},
    {"Goto Note Other", "Goto Note Wave File"},
};

} // namespace

const EventSoundKeys& eventSoundKeys(int event)
{
    return kEventKeys[event - EVENT_STARTUP];
}

QString resolveWaveFile(bool other, const QString& value)
{
    return other ? value : Settings::dataFolder() + value;
}

void playEventSound(Platform& platform, int event)
{
    if (event == EVENT_ALARM) {
        const bool other =
            Settings::readInt("Alarm Settings", QStringLiteral("Alarm Other"), 0) != 0;
        const QString wave = Settings::readString(
            "Alarm Settings", QStringLiteral("Alarm Wave File"), Settings::kPathBuffer);
        if (wave.isEmpty())
            return; // no alarm sound chosen: the blinking icon alone signals the alarm
        if (!platform.playSound(resolveWaveFile(other, wave))) {
            platform.beep();
            platform.beep();
        }
        return;
    }
    if (event < EVENT_STARTUP || event > EVENT_GOTO_NOTE)
        return;
    if (Keys::noSoundForPlayer())
        return;
    const EventSoundKeys& k = eventSoundKeys(event);
    const bool other = Settings::readInt("Sounds", QLatin1String(k.other), 0) != 0;
    const QString wave =
        Settings::readString("Sounds", QLatin1String(k.waveFile), Settings::kPathBuffer);
    // An empty value names no file (only the folder): nothing to play.
    if (wave.isEmpty())
        return;
    platform.playSound(resolveWaveFile(other, wave)); // a failure stays silent
}
