#include "app/DesktopNotes.h"

#include "controls/EventSounds.h"
#include "notes/NewNote.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/NoteWnd.h"
#include "platform/Platform.h"
#include "platform/ScreenFit.h"
#include "settings/Keys.h"

namespace {
const QSize kNoteBox(CNoteWnd::NOTE_SIZE, CNoteWnd::NOTE_SIZE);
} // namespace

DesktopNotes::DesktopNotes(NoteHost& host, QWidget* containerWidget)
    : QObject(nullptr), m_host(host), m_pContainerWidget(containerWidget)
{
    NoteStore& store = m_host.store();
    connect(&store, &NoteStore::noteAdded, this, &DesktopNotes::onNoteAdded);
    connect(&store, &NoteStore::noteRemoved, this, &DesktopNotes::onNoteRemoved);
    connect(&store, &NoteStore::noteChanged, this, &DesktopNotes::onNoteChanged);
    connect(&m_host.platform(), &Platform::screensChanged, this, &DesktopNotes::PlaceAll);
}

DesktopNotes::~DesktopNotes()
{
    qDeleteAll(m_notes);
    qDeleteAll(m_closed);
}

void DesktopNotes::Load(const std::function<void(int, int)>& progress)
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
        stored.append(QPoint(r.m_nPosX, r.m_nPosY));
    }
    return ScreenFit::placeAll(stored, kNoteBox, m_host.platform().screenAreas());
}

QPoint DesktopNotes::PlaceOnScreen(const QPoint& stored) const
{
    QList<QPoint> taken;
    for (const CNoteWnd* w : m_notes)
        taken.append(w->pos());
    return ScreenFit::placeAll({stored}, kNoteBox, m_host.platform().screenAreas(), taken).first();
}

void DesktopNotes::PlaceAll()
{
    const QList<QPoint> at = placedPositions();
    // Moves made here are not the user's: the records keep their positions.
    for (int i = 0; i < at.size() && i < m_notes.size(); ++i)
        m_notes[i]->placeAt(at[i]);
}

CNoteWnd* DesktopNotes::makeWindow(int k, const QPoint& at)
{
    auto* w = new CNoteWnd(m_host, this, NoteStore::kDesktop, k, at.x(), at.y(), nullptr);
    m_notes.insert(k - 1, w);
    for (int i = k; i < m_notes.size(); ++i)
        m_notes[i]->m_nIndex = i + 1;
    w->setEnabled(!m_host.isModal());
    return w;
}

QPoint DesktopNotes::CascadePosition(int n)
{
    int c = n < 4 ? n : n % 3;
    if (c == 0)
        c = 3;
    m_nCascadeColumn = c;
    // The work area as it is now: panels and screens may have changed since the last note.
    const QRect work = m_host.platform().workArea();
    return QPoint(work.x() + work.width() - 130 - (3 - c) * 50, work.y() + work.height() - 150);
}

CNoteWnd* DesktopNotes::NewNote(int color)
{
    const QPoint at = CascadePosition(count() + 1);
    NoteRecord rec = NewNoteRecord(at.x(), at.y());
    if (color != -1) {
        rec.m_nNoteColor = color;
        rec.m_nFontColor = Keys::defaultFontColor();
    }
    m_bNewNote = true;
    const int k = m_host.store().addNew(NoteStore::kDesktop, rec);
    m_bNewNote = false;
    CNoteWnd* w = note(k);
    if (!w)
        return nullptr;
    PlayEventSound(m_host.platform(), EVENT_CREATE_NOTE);
    w->show();
    w->FocusEdit();
    return w;
}

void DesktopNotes::onNoteAdded(int location, int k)
{
    if (location != NoteStore::kDesktop)
        return;
    const NoteRecord& r = m_host.store().record(NoteStore::kDesktop, k);
    CNoteWnd* w = makeWindow(k, PlaceOnScreen(QPoint(r.m_nPosX, r.m_nPosY)));
    if (!m_bNewNote) {
        // A note sent here from elsewhere stands among the others, not over them.
        m_host.platform().showDesktopWindowBelow(w);
    }
}

void DesktopNotes::onNoteRemoved(int location, int k)
{
    if (location != NoteStore::kDesktop || k < 1 || k > m_notes.size())
        return;
    CNoteWnd* gone = m_notes.takeAt(k - 1);
    for (int i = k - 1; i < m_notes.size(); ++i)
        m_notes[i]->m_nIndex = i + 1;
    m_host.CancelBlink(gone);
    gone->hide();
    gone->deleteLater();
}

void DesktopNotes::onNoteChanged(int location, int k)
{
    if (location != NoteStore::kDesktop)
        return;
    if (CNoteWnd* w = note(k)) {
        w->ApplyFormat();
        w->update();
    }
}

void DesktopNotes::FocusNeighbour(int k, int direction)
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
    m_notes[target - 1]->FocusEdit();
}

void DesktopNotes::FocusFirstNote()
{
    if (!m_notes.isEmpty())
        m_notes.first()->FocusEdit();
}

void DesktopNotes::setEnabled(bool enable)
{
    for (CNoteWnd* n : std::as_const(m_notes))
        n->setEnabled(enable);
}

void DesktopNotes::closeAll()
{
    // Hidden, not deleted: the session may end while a dialog of one of them runs its own
    // event loop, which would delete the window under the dialog's caller.
    for (CNoteWnd* n : std::as_const(m_notes))
        n->hide();
    m_closed += m_notes;
    m_notes.clear();
}
