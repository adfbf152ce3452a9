#pragma once

class QWidget;

// What a note window asks of the window that holds it: the desktop (the Notepad window),
// a memoboard window or the trash window.
class NoteContainer {
public:
    // Where the container's notes are stored: 0 desktop, 1000 trash, n memoboard n.
    static constexpr int kDesktop = 0;
    static constexpr int kTrash = 1000;

    virtual ~NoteContainer() = default;

    // Note k (1-based) leaves: forget it, renumber the notes after it, and delete its window.
    // The window is deleted later from the event loop, so the caller may finish its work.
    virtual void RemoveNote(int k) = 0;
    // Shift+Tab (direction 1) or Ctrl+Tab (direction 2) in note k.
    virtual void FocusNeighbour(int k, int direction) = 0;
    // F3 in a note: find the next note containing the find text.
    virtual void FindNextFromNote() {}
    // Ctrl+G in a note: the container's first note gets the focus.
    virtual void GotoFirstNote() = 0;
    virtual int Location() const = 0;
    // Gets the focus after a note has left.
    virtual QWidget* ContainerWidget() = 0;
};
