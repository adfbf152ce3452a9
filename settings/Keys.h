// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

// Every key of "zbkinfo.ini", each read at the moment of use with the default of its reader.
// Some keys are read with different defaults by different readers; those readers get their
// own function here, named after the reader, so the difference stays visible.
// Colour values outside the palette and flags or counts outside their range fall back to
// the reader's default: a hand-edited file never gives the program a value it cannot use.
namespace Keys {

using Settings::readInt;
using Settings::readIntInRange;
using Settings::readString;
using Settings::writeInt;
using Settings::writeString;

// [Notes]
inline int defaultNoteColor()
{
    return readIntInRange("Notes", QStringLiteral("Default Note Color"), 0, 0, 15);
}
inline bool randomNoteColor()
{
    return readInt("Notes", QStringLiteral("Random Note Color"), 0) != 0;
}

// Misspelled words in notes are marked (when a dictionary is installed).
inline bool checkSpelling()
{
    return readInt("Notes", QStringLiteral("Check Spelling"), 1) != 0;
}

// [Memoboards]
// One default for every reader: the colour the preferences show is the one a new memoboard
// is proposed, an imported one is given and a new note's record carries. 15 is White.
inline int defaultMemoboardColor()
{
    return readIntInRange("Memoboards", QStringLiteral("Default Memoboard Color"), 15, 0, 15);
}
inline bool randomMemoboardColor()
{
    return readInt("Memoboards", QStringLiteral("Random Memoboard Color"), 0) != 0;
}

// [Font]
inline int defaultFontColor()
{
    return readIntInRange("Font", QStringLiteral("Default Font Color"), 12, 0, 15);
}

// [Alarm Settings]
inline int dateFormat()
{
    return readInt("Alarm Settings", QStringLiteral("Date Format"), 0);
}
inline int timeFormat()
{
    return readInt("Alarm Settings", QStringLiteral("Time Format"), 0);
}
inline bool repeatSoundForWatch()
{
    return readInt("Alarm Settings", QStringLiteral("Repeat Sound"), 1) != 0;
}
inline bool repeatSoundForPreferences()
{
    return readInt("Alarm Settings", QStringLiteral("Repeat Sound"), 0) != 0;
}
inline int everyForWatch()
{
    return readIntInRange("Alarm Settings", QStringLiteral("Every"), 5, 1, 60);
}
inline int everyForPreferences()
{
    return readIntInRange("Alarm Settings", QStringLiteral("Every"), 10, 1, 60);
}
// A signalled alarm is also told through the desktop's notification service.
inline bool desktopNotification()
{
    return readInt("Alarm Settings", QStringLiteral("Desktop Notification"), 1) != 0;
}

// [Sounds]
inline bool noSoundForPlayer()
{
    return readInt("Sounds", QStringLiteral("No Sound"), 1) != 0;
}
inline bool noSoundForPreferences()
{
    return readInt("Sounds", QStringLiteral("No Sound"), 0) != 0;
}

// [Trash]
inline bool askBeforeEmptyTrash()
{
    return readInt("Trash", QStringLiteral("Empty Trash"), 1) != 0;
}
inline int trashAfterForCommands()
{
    return readIntInRange("Trash", QStringLiteral("After"), 3, 0, 4);
}
inline int trashAfterForPreferences()
{
    return readIntInRange("Trash", QStringLiteral("After"), 2, 0, 4);
}
inline int trashTimes()
{
    return readInt("Trash", QStringLiteral("Times"), 5);
}
// The reminder step: After x 5 + 5 notes.
inline int trashStep(int after)
{
    return after * 5 + 5;
}

// [Exit Warning]
// 0 always ask, 1 ask while alarms are set, any other value never ask.
inline int exitWarning()
{
    return readInt("Exit Warning", QStringLiteral("Warning"), 0);
}

// [NotePad]
inline bool notepadDisplay()
{
    return readInt("NotePad", QStringLiteral("Display"), 1) != 0;
}

// [Window Status]
inline int notepadPosX()
{
    return readInt("Window Status", QStringLiteral("PosX"), 0);
}
inline int notepadPosY()
{
    return readInt("Window Status", QStringLiteral("PosY"), 0);
}
inline bool alwaysOnTop()
{
    return readInt("Window Status", QStringLiteral("Always On Top"), 0) != 0;
}

// [Find]
inline QString findText()
{
    return readString("Find", QStringLiteral("Find Text"), 256);
}
inline void setFindText(const QString& s)
{
    writeString("Find", QStringLiteral("Find Text"), s);
}

} // namespace Keys
