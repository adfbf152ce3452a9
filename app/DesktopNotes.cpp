// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopNotes.h"

#include "controls/EventSounds.h"
#include "notes/NewNote.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "platform/Platform.h"
#include "platform/ScreenFit.h"
#include "settings/Keys.h"

#include <QSet>

namespace {
const QSize kNoteBox(NoteWindow::NOTE_SIZE, NoteWindow::NOTE_SIZE);
// The cascade: three columns this far apart, this far above the bottom of the work area.
constexpr int kColumnStep = 50;
constexpr int kAboveBottom = 150;
} // namespace

DesktopNotes::DesktopNotes(NoteHost& host, QWidget* containerWidget)
    : QObject(nullptr), m_host(host), m_containerWidget(containerWidget)
{
    NoteStore& store = m_host.store();
    connect(&store, &NoteStore::noteAdded, this, &DesktopNotes::onNoteAdded);
    connect(&store, &NoteStore::noteRemoved, this, &DesktopNotes::onNoteRemoved);
    connect(&store, &NoteStore::noteChanged, this, &DesktopNotes::onNoteChanged);
    connect(&store, &NoteStore::locationMerged, this, &DesktopNotes::onLocationMerged);
    connect(&m_host.platform(), &Platform::screensChanged, this, &DesktopNotes::placeAll);
    m_handOutEnd.setSingleShot(true);
    m_handOutEnd.setInterval(0);
    connect(&m_handOutEnd, &QTimer::timeout, this, [this] {
        m_handedOut.clear();
        m_freeFrom = 0;
    });
}

DesktopNotes::~DesktopNotes()
{
    qDeleteAll(m_notes);
    qDeleteAll(m_closed);
}

void DesktopNotes::load(const std::function<void(int, int)>& progress)
{
    // All at once: notes pulled in from beyond a screen are spread in the order they lay.
    const QList<QPoint> at = placedPositions();
    for (int k = 1; k <= at.size(); ++k) {
        // Placed, and asked to stand below, before the map: the window manager then handles
        // each note once instead of restacking every window after each one.
        m_host.platform().showDesktopWindowBelow(makeWindow(k, at[k - 1]));
        if (progress)
            progress(k, int(at.size()));
    }
}

QList<QPoint> DesktopNotes::placedPositions() const
{
    const NoteStore& store = m_host.store();
    QList<QPoint> stored;
    const int n = store.count(NoteStore::kDesktop);
    for (int k = 1; k <= n; ++k) {
        const NoteRecord& r = store.record(NoteStore::kDesktop, k);
        stored.append(QPoint(r.m_posX, r.m_posY));
    }
    return ScreenFit::placeAll(stored, kNoteBox, m_host.platform().screenAreas());
}

QPoint DesktopNotes::placeOnScreen(const QPoint& stored) const
{
    const QList<QRect> areas = m_host.platform().screenAreas();
    // A note inside its screen stays where it is: only one pulled in needs the others' places.
    const QRect area = ScreenFit::areaFor(stored, areas);
    if (area.isNull() || ScreenFit::clampInto(stored, kNoteBox, area) == stored)
        return stored;
    QList<QPoint> taken;
    taken.reserve(m_spotOf.size());
    for (const QPoint& p : m_spotOf)
        taken.append(p);
    return ScreenFit::placeAll({stored}, kNoteBox, areas, taken).first();
}

void DesktopNotes::placeAll()
{
    const QList<QPoint> at = placedPositions();
    // Moves made here are not the user's: the records keep their positions.
    for (int i = 0; i < at.size() && i < m_notes.size(); ++i)
        m_notes[i]->placeAt(at[i]);
}

NoteWindow* DesktopNotes::makeWindow(int k, const QPoint& at)
{
    auto* w = new NoteWindow(m_host, this, NoteStore::kDesktop, k, at.x(), at.y(), nullptr);
    m_notes.insert(k - 1, w);
    for (int i = k; i < m_notes.size(); ++i)
        m_notes[i]->m_index = i + 1;
    w->setEnabled(!m_host.isModal());
    occupy(w);
    w->installEventFilter(this);
    return w;
}

bool DesktopNotes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Move) {
        auto* w = static_cast<NoteWindow*>(watched);
        const auto it = m_spotOf.constFind(w);
        if (it != m_spotOf.cend() && *it != w->pos()) {
            vacate(w);
            occupy(w);
        }
    }
    return QObject::eventFilter(watched, e);
}

void DesktopNotes::occupy(NoteWindow* w)
{
    const QPoint p = w->pos();
    m_spotOf.insert(w, p);
    ++m_spots[spotKey(p)];
    m_handedOut.remove(spotKey(p));
}

void DesktopNotes::vacate(NoteWindow* w)
{
    const auto it = m_spotOf.find(w);
    if (it == m_spotOf.end())
        return;
    const quint64 key = spotKey(*it);
    m_spotOf.erase(it);
    if (--m_spots[key] <= 0)
        m_spots.remove(key);
    m_freeFrom = 0;
}

bool DesktopNotes::isTaken(const QPoint& p) const
{
    const quint64 key = spotKey(p);
    return m_spots.contains(key) || m_handedOut.contains(key);
}

qint64 DesktopNotes::cascadePlaces(const QRect& work)
{
    const int right = work.x() + work.width() - NoteWindow::NOTE_SIZE;
    const int top = work.y() + work.height() - kAboveBottom;
    if (right < work.x() || top < work.y())
        return 0;
    const qint64 rows = (top - work.y()) / ScreenFit::kStep + 1;
    const qint64 columns = (right - work.x()) / ScreenFit::kStep + 1;
    return 3 * rows + columns * rows;
}

std::optional<QPoint> DesktopNotes::cascadePlace(const QRect& work, qint64 i)
{
    const int right = work.x() + work.width() - NoteWindow::NOTE_SIZE;
    const int top = work.y() + work.height() - kAboveBottom;
    if (right < work.x() || top < work.y())
        return std::nullopt;
    const qint64 rows = (top - work.y()) / ScreenFit::kStep + 1;
    QPoint at;
    if (i < 3 * rows) {
        // The three columns again, one step up and to the left for every row.
        const qint64 row = i / 3;
        const int c = int(i % 3) + 1;
        at = QPoint(int(right - (3 - c) * kColumnStep - row * ScreenFit::kStep),
                    int(top - row * ScreenFit::kStep));
    } else {
        // Then every place of the work area on the same steps, row by row upwards.
        const qint64 j = i - 3 * rows;
        const qint64 columns = (right - work.x()) / ScreenFit::kStep + 1;
        at = QPoint(int(right - (j % columns) * ScreenFit::kStep),
                    int(top - (j / columns) * ScreenFit::kStep));
    }
    if (at.x() < work.x() || at.y() < work.y())
        return std::nullopt;
    return at;
}

QPoint DesktopNotes::freeCascadePlace(const QRect& work, const QPoint& first)
{
    if (work != m_freeFromArea) {
        m_freeFromArea = work;
        m_freeFrom = 0;
    }
    const qint64 n = cascadePlaces(work);
    for (qint64 i = m_freeFrom; i < n; ++i) {
        const std::optional<QPoint> at = cascadePlace(work, i);
        if (at && !isTaken(*at)) {
            m_freeFrom = i;
            return *at;
        }
    }
    m_freeFrom = n;
    // The work area is full: a shared place must do, inside it.
    return ScreenFit::clampInto(first, kNoteBox, work);
}

QPoint DesktopNotes::cascadePosition(int n)
{
    int c = n < 4 ? n : n % 3;
    if (c == 0)
        c = 3;
    m_cascadeColumn = c;
    // The work area as it is now: panels and screens may have changed since the last note.
    const QRect work = m_host.platform().workArea();
    const QPoint first(work.x() + work.width() - NoteWindow::NOTE_SIZE - (3 - c) * kColumnStep,
                       work.y() + work.height() - kAboveBottom);
    // A work area too small for the column, like a taken place, passes it over.
    const bool fits = first.x() >= work.x() && first.y() >= work.y();
    const QPoint at = fits && !isTaken(first) ? first : freeCascadePlace(work, first);
    m_handedOut.insert(spotKey(at));
    m_handOutEnd.start();
    return at;
}

NoteWindow* DesktopNotes::newNote(int color)
{
    const QPoint at = cascadePosition(count() + 1);
    NoteRecord rec = newNoteRecord(at.x(), at.y());
    if (color != -1) {
        rec.m_noteColor = color;
        rec.m_fontColor = Keys::defaultFontColor();
    }
    m_newNote = true;
    const int k = m_host.store().addNew(NoteStore::kDesktop, rec);
    m_newNote = false;
    NoteWindow* w = note(k);
    if (!w)
        return nullptr;
    playEventSound(m_host.platform(), EVENT_CREATE_NOTE);
    w->show();
    w->focusEdit();
    return w;
}

void DesktopNotes::onNoteAdded(int location, int k)
{
    if (location != NoteStore::kDesktop)
        return;
    const NoteRecord& r = m_host.store().record(NoteStore::kDesktop, k);
    NoteWindow* w = makeWindow(k, placeOnScreen(QPoint(r.m_posX, r.m_posY)));
    if (!m_newNote) {
        // A note sent here from elsewhere comes to the front, where the user sees it arrive,
        // without taking the keyboard from the window the user works in.
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
        w->raise();
    }
}

void DesktopNotes::onNoteRemoved(int location, int k)
{
    if (location != NoteStore::kDesktop || k < 1 || k > m_notes.size())
        return;
    NoteWindow* gone = m_notes.takeAt(k - 1);
    vacate(gone);
    gone->removeEventFilter(this);
    for (int i = k - 1; i < m_notes.size(); ++i)
        m_notes[i]->m_index = i + 1;
    m_host.cancelBlink(gone);
    gone->hide();
    gone->deleteLater();
}

void DesktopNotes::onNoteChanged(int location, int k)
{
    if (location != NoteStore::kDesktop)
        return;
    if (NoteWindow* w = note(k)) {
        w->applyFormat();
        w->update();
    }
}

void DesktopNotes::onLocationMerged(int location, const QVector<int>& fromOld)
{
    if (location != NoteStore::kDesktop)
        return;
    // The windows of notes that stayed keep their place, focus and caret; the others go, and
    // notes that came in get windows where their records put them.
    QList<NoteWindow*> kept(fromOld.size(), nullptr);
    QSet<NoteWindow*> staying;
    for (int k = 0; k < fromOld.size(); ++k) {
        const int old = fromOld[k];
        if (old >= 0 && old < m_notes.size() && !staying.contains(m_notes[old])) {
            kept[k] = m_notes[old];
            staying.insert(kept[k]);
        }
    }
    for (NoteWindow* w : std::as_const(m_notes)) {
        if (staying.contains(w))
            continue;
        vacate(w);
        w->removeEventFilter(this);
        w->m_index = 0; // its note went: nothing it does may reach another one
        m_host.cancelBlink(w);
        w->hide();
        w->deleteLater();
    }
    m_notes.clear();
    for (int k = 1; k <= kept.size(); ++k) {
        if (NoteWindow* w = kept[k - 1]) {
            w->m_index = k;
            m_notes.append(w);
            const NoteRecord& r = m_host.store().record(NoteStore::kDesktop, k);
            // A note moved on the other computer moves here too, when its place is on a
            // screen here (one pulled in from beyond stays where it was put).
            const QPoint stored(r.m_posX, r.m_posY);
            if (stored != w->pos() && placeOnScreen(stored) == stored)
                w->placeAt(stored);
            continue;
        }
        const NoteRecord& r = m_host.store().record(NoteStore::kDesktop, k);
        NoteWindow* w = makeWindow(k, placeOnScreen(QPoint(r.m_posX, r.m_posY)));
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->show();
    }
}

void DesktopNotes::focusNeighbour(int k, int direction)
{
    const int n = count();
    if (n == 0 || k < 1 || k > n)
        return;
    int target;
    if (direction == 1)
        target = k == 1 ? n : k - 1;
    else if (direction == 2)
        target = k == n ? 1 : k + 1;
    else
        return;
    m_notes[target - 1]->focusEdit();
}

void DesktopNotes::focusFirstNote()
{
    if (!m_notes.isEmpty())
        m_notes.first()->focusEdit();
}

void DesktopNotes::showAll()
{
    if (m_notes.isEmpty())
        return;
    // The last one raised is on top: going backwards leaves them stacked in their order.
    for (auto it = m_notes.crbegin(); it != m_notes.crend(); ++it)
        bringForward(*it);
    m_notes.first()->focusEdit();
}

void DesktopNotes::bringForward(NoteWindow* note)
{
    if (note->isMinimized())
        note->setWindowState(note->windowState() & ~Qt::WindowMinimized);
    m_host.platform().bringDesktopWindowForward(note);
}

void DesktopNotes::setEnabled(bool enable)
{
    for (NoteWindow* n : std::as_const(m_notes))
        n->setEnabled(enable);
}

void DesktopNotes::closeAll()
{
    // Hidden, not deleted: the session may end while a dialog of one of them runs its own
    // event loop, which would delete the window under the dialog's caller.
    for (NoteWindow* n : std::as_const(m_notes))
        n->hide();
    m_closed += m_notes;
    m_notes.clear();
    m_spots.clear();
    m_spotOf.clear();
}
