// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QStringList>

#include <functional>

class NoteStore;
class QDialog;
class QMenu;
class QWidget;

// What note, memoboard and trash windows ask of the program around them. The program's
// coordinator answers; the windows never reach the Notepad window itself.
class NoteHost {
public:
    virtual ~NoteHost() = default;

    virtual Platform& platform() = 0;
    virtual NoteStore& store() = 0;

    // The modal guard is up: notes ignore their buttons and menus.
    virtual bool isModal() const = 0;
    // The program has ended (exit or end of session): nothing more is saved or shown.
    virtual bool hasExited() const = 0;
    // A message box captioned "Padlark Message", inside the modal guard, centred over the
    // window of `over` (the Notepad window when null).
    virtual Platform::Button messageBox(const QString& text, Platform::Icon icon,
                                        Platform::Buttons buttons, QWidget* over = nullptr) = 0;
    // Runs one of the program's dialogs inside the modal guard, centred over `over`.
    virtual int runModal(QDialog* dialog, QWidget* over) = 0;
    // The save dialog for exporting a note file, inside the modal guard.
    virtual QString exportFileName(const QString& title) = 0;

    // Note k of location leaves for another location (0 desktop, n memoboard, 1000 trash).
    virtual void sendNote(int location, int k, int target) = 0;
    virtual void trashNote(int location, int k) = 0;
    // Empties the trash after the question the settings ask for.
    virtual void emptyTrash() = 0;
    // Something a user changed waits to be saved.
    virtual void noteChanged() = 0;
    // A note's alarm was set, cleared or moved: the alarm list follows.
    virtual void alarmsChanged() = 0;
    // The set-alarm dialog for note k of location, over `over`; what it answers is stored.
    virtual void editAlarm(int location, int k, QWidget* over) = 0;

    virtual void blink(QWidget* note) = 0;
    virtual void cancelBlink(QWidget* note) = 0;

    // The Memoboards menu, rebuilt to list every memoboard.
    virtual QMenu* memoboardsMenu() = 0;
    // The names of memoboards 1..count, in number order.
    virtual QStringList memoboardNames() = 0;
    virtual void showTrash() = 0;
    virtual void onMemoboardDeleted(int n) = 0;
    virtual void onTrashClosed() = 0;
    // Exports the note file of location after saving it; says so when it fails.
    virtual void exportNotes(int location, const QString& title) = 0;
    // Brings note k of location into view in its own container.
    virtual void gotoNote(int location, int k) = 0;
};
