// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteContainer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QTimer>

#include <functional>
#include <optional>

class NoteWindow;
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
    void load(const std::function<void(int, int)>& progress = {});
    // A new note at the next cascade place; color -1 takes the colour from the settings.
    NoteWindow* newNote(int color = -1);
    const QList<NoteWindow*>& notes() const { return m_notes; }
    int count() const { return int(m_notes.size()); }
    NoteWindow* note(int k) const { return k >= 1 && k <= m_notes.size() ? m_notes[k - 1] : nullptr; }

    // Cascade: the n-th new note's place along the bottom right of the work area, three
    // columns one after the other. A place another note already takes, or that was just
    // given to a note still on its way, is passed over for the next free one of the cascade,
    // which goes on up and to the left in rows; only when the work area holds no free place
    // is one shared.
    QPoint cascadePosition(int n);
    int m_cascadeColumn = 0;

    // Where a stored position is shown: inside the usable part of the screen that holds it,
    // or of the nearest screen, so that a note beyond a screen, under a panel or on a screen
    // that is gone comes back into view. A note pulled in never lands on a spot another note
    // already takes. The record keeps its position until the user moves the note.
    QPoint placeOnScreen(const QPoint& stored) const;
    // Every note placed again from its stored position (the screens changed).
    void placeAll();

    void focusFirstNote();
    // Every note in front of the other windows where it stands, a hidden or minimised one
    // shown again; the first note ends on top with the keyboard in it.
    void showAll();
    // One note shown and raised the same way, the keyboard left where it is.
    void bringForward(NoteWindow* note);
    void setEnabled(bool enable);
    // Hides every window for good (the program ends); they are deleted with this object.
    void closeAll();

    bool eventFilter(QObject* watched, QEvent* e) override;

    // NoteContainer.
    void focusNeighbour(int k, int direction) override;
    void gotoFirstNote() override { focusFirstNote(); }
    int location() const override { return 0; }
    QWidget* containerWidget() override { return m_containerWidget; }

private:
    void onNoteAdded(int location, int k);
    void onNoteRemoved(int location, int k);
    void onNoteChanged(int location, int k);
    void onLocationMerged(int location, const QVector<int>& fromOld);
    NoteWindow* makeWindow(int k, const QPoint& at);
    // Every note's stored position, placed on the screens as they are.
    QList<QPoint> placedPositions() const;

    // Where the windows stand, kept as they move, so that finding a free place is a lookup
    // per place tried and not a pass over every note.
    static quint64 spotKey(const QPoint& p)
    {
        return (quint64(quint32(p.x())) << 32) | quint32(p.y());
    }
    void occupy(NoteWindow* w);
    void vacate(NoteWindow* w);
    bool isTaken(const QPoint& p) const;
    // The i-th place of the cascade beyond its first three: rows of the three columns going
    // up and to the left, then every place of the work area on the same steps. Nothing for
    // a place outside the work area; count is how many there are.
    static std::optional<QPoint> cascadePlace(const QRect& work, qint64 i);
    static qint64 cascadePlaces(const QRect& work);
    QPoint freeCascadePlace(const QRect& work, const QPoint& first);

    NoteHost& m_host;
    QWidget* m_containerWidget;
    QList<NoteWindow*> m_notes;
    QList<NoteWindow*> m_closed;
    bool m_newNote = false;
    QHash<quint64, int> m_spots; // how many windows stand on each place
    QHash<const NoteWindow*, QPoint> m_spotOf;
    // Places handed out for notes not made yet: a batch of imported notes gets its places
    // before the first window of it exists. Forgotten once the event loop runs again.
    QSet<quint64> m_handedOut;
    QTimer m_handOutEnd;
    // The places of the cascade before this one were all taken at the last search (in this
    // work area); a place set free starts the search from the beginning again.
    qint64 m_freeFrom = 0;
    QRect m_freeFromArea;
};
