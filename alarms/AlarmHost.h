// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

class AlarmList;
class NoteStore;
class QDialog;
class QWidget;

// What the alarm notification and the alarm list ask of the program around them. The
// program's coordinator answers; the dialogs never reach the Notepad window itself.
class AlarmHost {
public:
    virtual ~AlarmHost() = default;

    virtual Platform& platform() = 0;
    virtual NoteStore& store() = 0;
    // The alarm list the clock is compared with; the dialogs change its entries in place.
    virtual AlarmList& alarms() = 0;

    // A message box captioned "Padlark Message", inside the modal guard, centred over the
    // window of `over` (the Notepad window when null).
    virtual Platform::Button messageBox(const QString& text, Platform::Icon icon,
                                        Platform::Buttons buttons, QWidget* over = nullptr) = 0;
    // Runs one of the program's dialogs inside the modal guard, centred over `over`.
    virtual int runModal(QDialog* dialog, QWidget* over) = 0;

    // Shows note k of location (opening its memoboard when needed) and makes it blink.
    virtual void gotoNote(int location, int k) = 0;
    // A note's alarm was cleared or moved in the store: the alarm list is rebuilt from the
    // store and the alarms whose minute has passed are signalled again.
    virtual void alarmsChanged() = 0;
    // The user answered a signalled alarm: the signal (blinking icon, repeated sound) stops
    // when no alarm is signalled any more, and otherwise starts its blink afresh.
    virtual void alarmAnswered() = 0;
};
