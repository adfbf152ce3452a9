#pragma once

#include "notes/NoteContainer.h"

#include <QList>
#include <QObject>
#include <QPoint>

#include <functional>

class CNoteWnd;
class NoteHost;
class QWidget;

// The notes on the desktop: one top-level note window for every record of "desktop.mbd" in
// the store, made and removed as the store's desktop changes, and the cascade where new
// notes appear.
class DesktopNotes : public QObject, public NoteContainer {
    Q_OBJECT
public:
    DesktopNotes(NoteHost& host, QWidget* containerWidget);
    ~DesktopNotes() override;

    // A window for every note the store holds for the desktop; progress(k, n) after each.
    void Load(const std::function<void(int, int)>& progress = {});
    // A new note at the next cascade place; color -1 takes the colour from the settings.
    CNoteWnd* NewNote(int color = -1);
    const QList<CNoteWnd*>& notes() const { return m_notes; }
    int count() const { return int(m_notes.size()); }
    CNoteWnd* note(int k) const { return k >= 1 && k <= m_notes.size() ? m_notes[k - 1] : nullptr; }

    // Cascade: the n-th new note's place along the bottom right of the work area.
    QPoint CascadePosition(int n);
    int m_nCascadeColumn = 0;

    // Where a stored position is shown: inside the usable part of the screen that holds it,
    // or of the nearest screen, so that a note beyond a screen, under a panel or on a screen
    // that is gone comes back into view. A note pulled in never lands on a spot another note
    // already takes. The record keeps its position until the user moves the note.
    QPoint PlaceOnScreen(const QPoint& stored) const;
    // Every note placed again from its stored position (the screens changed).
    void PlaceAll();

    void FocusFirstNote();
    void setEnabled(bool enable);
    // Hides every window for good (the program ends); they are deleted with this object.
    void closeAll();

    // NoteContainer.
    void FocusNeighbour(int k, int direction) override;
    void GotoFirstNote() override { FocusFirstNote(); }
    int Location() const override { return 0; }
    QWidget* ContainerWidget() override { return m_pContainerWidget; }

private:
    void onNoteAdded(int location, int k);
    void onNoteRemoved(int location, int k);
    void onNoteChanged(int location, int k);
    CNoteWnd* makeWindow(int k, const QPoint& at);
    // Every note's stored position, placed on the screens as they are.
    QList<QPoint> placedPositions() const;

    NoteHost& m_host;
    QWidget* m_pContainerWidget;
    QList<CNoteWnd*> m_notes;
    QList<CNoteWnd*> m_closed;
    bool m_bNewNote = false;
};
