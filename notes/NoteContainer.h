// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What a note window asks of the window that holds it: the desktop, a memoboard window or
// the trash window. Notes come and go through the store's signals, not through here.
class NoteContainer {
public:
    // Where the container's notes are stored: 0 desktop, 1000 trash, n memoboard n.
    static constexpr int kDesktop = 0;
    static constexpr int kTrash = 1000;

    virtual ~NoteContainer() = default;

    // Shift+Tab (direction 1) or Ctrl+Tab (direction 2) in note k.
    virtual void focusNeighbour(int k, int direction) = 0;
    // F3 in a note: find the next note containing the find text.
    virtual void findNextFromNote() {}
    // Ctrl+G in a note: the container's first note gets the focus.
    virtual void gotoFirstNote() = 0;
    virtual int location() const = 0;
    // Gets the focus after a note has left.
    virtual QWidget* containerWidget() = 0;
};
