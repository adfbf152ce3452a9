// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NotesHub.h"

#include "alarms/AlarmDialog.h"
#include "alarms/AlarmNotifyDialog.h"
#include "app/DesktopNotes.h"
#include "controls/EventSounds.h"
#include "controls/FocusReturn.h"
#include "memoboards/ImportDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/NoteBackups.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/RescueFile.h"
#include "platform/WindowFit.h"
#include "programs/ProgramListDialog.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QWindow>

#include <optional>

namespace {
QString locationFileTag(int location)
{
    if (location == NoteStore::kDesktop)
        return QStringLiteral("desktop");
    if (location == NoteStore::kTrash)
        return QStringLiteral("trash");
    return QStringLiteral("MB%1").arg(location);
}
} // namespace

NotesHub::ModalGuard::ModalGuard(NotesHub& hub) : m_hub(hub)
{
    if (m_hub.m_modalDepth++ == 0)
        m_hub.enableAllWindows(false);
}

NotesHub::ModalGuard::~ModalGuard()
{
    if (--m_hub.m_modalDepth == 0)
        m_hub.enableAllWindows(true);
}

NotesHub::NotesHub(Platform& platform, MainWindow main)
    : m_platform(platform), m_main(std::move(main)), m_reporter([this](const QString& text) {
          messageBox(text, Platform::Icon::Warning, Platform::Ok);
      })
{
    m_desktop = new DesktopNotes(*this, m_main.widget);
    m_autosaveTimer.setSingleShot(true);
    m_autosaveTimer.setInterval(kAutosaveDelayMs);
    connect(&m_autosaveTimer, &QTimer::timeout, this, &NotesHub::onAutosave);
    connect(&m_store, &NoteStore::modified, this, [this] { noteChanged(); });
    // The notes folder may be shared with other computers: their changes come in while no
    // dialog holds a note by its index.
    m_store.setHold([this] { return isModal() || m_exited; });
    connect(&m_store, &NoteStore::mergedFromOutside, this, [this](int, int keptTwice) {
        m_keptTwiceOutside += keptTwice;
        m_mergedOutside = true;
    });
    connect(&m_store, &NoteStore::folderChanged, this, &NotesHub::afterFolderChanged);
    m_watch.setNoteText([this](int location, int k) -> QString {
        if (m_store.isOpen(location))
            return k >= 1 && k <= m_store.count(location) ? m_store.record(location, k).text()
                                                          : QString();
        NoteRecord rec;
        return NoteFile::readRecord(NoteStore::pathOf(location), k - 1, &rec) ? rec.text()
                                                                              : QString();
    });
    // A clock change: what was saved, rebuilt and marked as at any other change.
    m_watch.setTimeChangeRefresh([this] { alarmRefresh(); });
    connect(&m_watch, &AlarmWatch::showRequested, this, &NotesHub::showAlarmNotification);
    m_launcher.setErrorBox([this](const QString& text) {
        if (!m_exited)
            messageBox(text, Platform::Icon::Information, Platform::Ok);
    });
    m_watch.setProgramCheck([this] { return m_launcher.check(); });
    watchBackups();
}

NotesHub::~NotesHub()
{
    m_blinker.stop();
    delete m_desktop;
    qDeleteAll(m_memoboards);
    delete m_trashWnd;
    qDeleteAll(m_closedWindows);
}

void NotesHub::start(const std::function<void(int, int)>& progress)
{
    const NoteStore::Result r = m_store.open(NoteStore::kDesktop);
    if (!r)
        messageBox(tr("The desktop notes could not be read from %1: %2.\nThey are not "
                      "saved over until the file can be read.")
                       .arg(r.path, r.error),
                   Platform::Icon::Warning, Platform::Ok);
    m_desktop->load(progress);
    if (progress)
        progress(0, 0);
    // Notes that an ended session could not save were kept aside: say where, once. Said from
    // the event loop, where the end of a session can reach the program.
    QTimer::singleShot(0, this, &NotesHub::tellRescuedNotes);
    // Copies a sync engine left while the program was not running.
    const QFileInfo names(Settings::programPath() + memoboardNamesFileName());
    m_namesStamp = std::make_tuple(names.exists(), names.size(),
                                   names.lastModified().toMSecsSinceEpoch(),
                                   names.metadataChangeTime().toMSecsSinceEpoch());
    QTimer::singleShot(0, this, [this] { afterFolderChanged(false); });
    m_alarms.buildAlarmList(&m_store);
    m_alarms.markPassedAlarms(m_platform.now());
    m_launcher.loadProgramAlarms();
    m_watch.start();
}

void NotesHub::tellRescuedNotes()
{
    if (m_exited)
        return;
    const RescueFile::Untold untold = RescueFile::findUntold();
    RescueFile::removeNotices(untold.notices);
    if (untold.isEmpty())
        return;
    const QStringList paths = RescueFile::markTold(untold.files);
    const QString kept =
        tr("When Padlark last ended, some notes could not be saved where they "
           "belong. They were kept in:\n%1\nUse Import Memoboard to get them back.");
    QString text;
    if (untold.lines.isEmpty()) {
        text = kept.arg(paths.join(QLatin1Char('\n')));
    } else {
        // One message for everything the ended session could not save, the place of the
        // rescued notes last.
        text = tr("When Padlark last ended, not everything could be saved:\n%1")
                   .arg(untold.lines.join(QLatin1Char('\n')));
        if (!paths.isEmpty())
            text += QLatin1Char('\n') +
                    tr("The notes that could not be saved were kept in:\n%1\nUse Import "
                       "Memoboard to get them back.")
                        .arg(paths.join(QLatin1Char('\n')));
    }
    messageBox(text, Platform::Icon::Warning, Platform::Ok);
}

// --- the modal guard and the boxes -------------------------------------------------------

void NotesHub::enableAllWindows(bool enable)
{
    m_desktop->setEnabled(enable);
    for (MemoboardWindow* w : std::as_const(m_memoboards))
        w->setEnabled(enable);
    // The trash holds editable notes too: it is guarded like the memoboards.
    if (m_trashWnd)
        m_trashWnd->setEnabled(enable);
    if (m_main.enableButtons)
        m_main.enableButtons(enable);
}

Platform::Button NotesHub::messageBox(const QString& text, Platform::Icon icon,
                                      Platform::Buttons buttons, QWidget* over)
{
    ModalGuard guard(*this);
    // Over the window whose command asked; one that is not on screen cannot hold it.
    QWidget* parent = over && over->window()->isVisible() ? over->window() : m_main.widget;
    return m_platform.messageBox(parent, memoboardMessageCaption(), text, icon, buttons);
}

int NotesHub::runModal(QDialog* dialog, QWidget* over)
{
    ModalGuard guard(*this);
    if (over) {
        // Keep the dialog above the window it belongs to without making it a child of it.
        dialog->winId();
        if (QWindow* owner = over->window()->windowHandle())
            dialog->windowHandle()->setTransientParent(owner);
        dialog->adjustSize();
        QRect r(QPoint(0, 0), dialog->size());
        r.moveCenter(over->window()->frameGeometry().center());
        dialog->move(r.topLeft());
        // Inside the screen of the window it belongs to, and no larger than that screen.
        fitWindowOnScreen(dialog, m_platform.screenAreas());
    }
    return m_platform.runModal(dialog);
}

QString NotesHub::exportFileName(const QString& title)
{
    const FocusReturn back(m_main.widget); // undone after the guard
    ModalGuard guard(*this);
    return m_platform.getSaveFileName(back.window(), title, ImportDialog::fileFilter(),
                                      QStringLiteral("zbm"));
}

// --- notes that move ---------------------------------------------------------------------

void NotesHub::sendNote(int location, int k, int target)
{
    if (m_exited || location == target)
        return;
    auto change = [&](NoteRecord& r) {
        if (target == NoteStore::kDesktop) {
            const QPoint at = m_desktop->cascadePosition(m_store.count(NoteStore::kDesktop) + 1);
            r.m_posX = at.x();
            r.m_posY = at.y();
        }
    };
    moveNote(location, k, target, change);
}

void NotesHub::moveNote(int location, int k, int target,
                        const std::function<void(NoteRecord&)>& change)
{
    QWidget* const from = windowOf(location, k);
    const NoteStore::Result r = m_store.move(location, k, target, change);
    if (!r) {
        // A note leaves its place only once it is safely in its new file.
        if (r.path == NoteStore::pathOf(target)) {
            messageBox(tr("The note could not be written to %1.\nIt stays where it is.")
                           .arg(QFileInfo(r.path).fileName()),
                       Platform::Icon::Warning, Platform::Ok, from);
            return;
        }
        m_reporter.failed(r.path, r.error);
    }
    playEventSound(m_platform, EVENT_TRASH_NOTE);
    afterNoteLeft(location);
}

void NotesHub::trashNote(int location, int k)
{
    if (m_exited || location == NoteStore::kTrash)
        return;
    const int count = m_store.count(NoteStore::kTrash);
    const int times = Keys::trashTimes();
    if (count >= times) {
        // Yes erases the trashed notes: Enter must not.
        const Platform::Button answer =
            messageBox(tr("\"Padlark Trash\" is filling up.\n Do you want to empty Trash ?"),
                       Platform::Icon::Question, Platform::Yes | Platform::No | Platform::DefaultNo,
                       windowOf(location, k));
        if (m_exited)
            return; // the session ended while the question was open: nothing was answered
        const int step = Keys::trashStep(Keys::trashAfterForCommands());
        if (answer == Platform::Yes) {
            // The reminder starts counting again only once the trash is really empty.
            if (const NoteStore::Result r = m_store.emptyTrash(); !r)
                m_reporter.failed(r.path, r.error);
            else
                Settings::writeInt("Trash", QStringLiteral("Times"), step);
        } else {
            Settings::writeInt("Trash", QStringLiteral("Times"), times + step);
        }
    }
    // A trashed note never keeps its alarm.
    moveNote(location, k, NoteStore::kTrash, [](NoteRecord& rec) {
        rec.m_alarm.enabled = 0;
        rec.m_alarm.repeat = 0;
    });
}

QWidget* NotesHub::windowOf(int location, int k) const
{
    if (location == NoteStore::kDesktop)
        return m_desktop->note(k);
    if (location == NoteStore::kTrash)
        return m_trashWnd;
    for (MemoboardWindow* w : m_memoboards)
        if (w->location() == location)
            return w;
    return nullptr;
}

void NotesHub::afterNoteLeft(int location)
{
    if (location == NoteStore::kDesktop) {
        showCurrentPageAll();
        if (m_main.widget)
            m_main.widget->setFocus();
    } else if (location == NoteStore::kTrash) {
        if (m_trashWnd)
            m_trashWnd->setFocus();
    } else {
        for (MemoboardWindow* w : std::as_const(m_memoboards))
            if (w->location() == location)
                w->setFocus();
    }
    afterNoteMoved();
}

void NotesHub::emptyTrash()
{
    if (m_store.count(NoteStore::kTrash) == 0)
        return;
    if (Keys::askBeforeEmptyTrash() &&
        messageBox(tr("Do you want to empty trash ?"), Platform::Icon::Question,
                   Platform::Yes | Platform::No | Platform::DefaultNo, m_trashWnd) != Platform::Yes)
        return;
    if (m_exited)
        return;
    playEventSound(m_platform, EVENT_EMPTY_TRASH);
    if (const NoteStore::Result r = m_store.emptyTrash(); !r) {
        m_reporter.failed(r.path, r.error);
        return;
    }
    Settings::writeInt("Trash", QStringLiteral("Times"),
                       Keys::trashStep(Keys::trashAfterForCommands()));
}

void NotesHub::exportNotes(int location, const QString& title)
{
    saveAll();
    const QString path = exportFileName(title);
    if (path.isEmpty() || m_exited)
        return;
    QString error;
    // Saved: the export is a copy of the file. Not saved (the save failed): what is shown.
    const bool ok = m_store.isDirty(location)
                        ? NoteFile::save(path, m_store.records(location), &error)
                        : NoteFile::copyFile(NoteStore::pathOf(location), path, &error);
    if (!ok)
        messageBox(tr("The notes could not be exported to %1: %2.").arg(path, error),
                   Platform::Icon::Warning, Platform::Ok);
}

// --- memoboard and trash windows ---------------------------------------------------------

MemoboardWindow* NotesHub::openMemoboard(int n, int gotoNote)
{
    if (n < 1 || n > memoboardCount())
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MemoboardWindow* wnd = nullptr;
    for (MemoboardWindow* w : std::as_const(m_memoboards))
        if (w->m_number == n)
            wnd = w;
    if (!wnd) {
        wnd = new MemoboardWindow(*this, n);
        wnd->setEnabled(!isModal());
        m_memoboards.append(wnd);
    }
    wnd->showNormal();
    wnd->raise();
    wnd->activateWindow();
    if (gotoNote >= 1 && gotoNote <= wnd->noteCount()) {
        wnd->turnToPage(NoteBoardWindow::pageOf(gotoNote));
        NoteWindow* note = wnd->noteWindow(gotoNote);
        playEventSound(m_platform, EVENT_GOTO_NOTE);
        note->focusEdit();
        blink(note);
    }
    QApplication::restoreOverrideCursor();
    return wnd;
}

TrashWindow* NotesHub::showTrashWindow()
{
    if (m_exited)
        return nullptr;
    if (!m_trashWnd) {
        m_trashWnd = new TrashWindow(*this);
        m_trashWnd->setEnabled(!isModal());
    }
    m_trashWnd->showNormal();
    m_trashWnd->raise();
    m_trashWnd->activateWindow();
    return m_trashWnd;
}

void NotesHub::onTrashClosed()
{
    if (!m_trashWnd)
        return;
    TrashWindow* w = m_trashWnd;
    m_trashWnd = nullptr;
    // The trash is read again at the next Show Trash; unsaved changes stay until saved.
    if (const NoteStore::Result r = m_store.close(NoteStore::kTrash); !r)
        m_reporter.failed(r.path, r.error);
    w->deleteLater();
}

void NotesHub::onMemoboardDeleted(int n)
{
    MemoboardWindow* wnd = nullptr;
    for (MemoboardWindow* w : std::as_const(m_memoboards))
        if (w->m_number == n)
            wnd = w;
    const QString name = memoboardName(n, kNameBufferTitle);
    // An open trash window would take the notes one at a time: it closes and opens again
    // where it was, reading them all at once.
    std::optional<QPoint> trashAt;
    if (m_trashWnd && m_store.count(n) > 0) {
        trashAt = m_trashWnd->pos();
        onTrashClosed();
    }
    const MemoboardRemoval r = removeMemoboard(m_store, n);
    if (trashAt) {
        if (TrashWindow* trash = showTrashWindow())
            trash->move(*trashAt);
    }
    if (!r.ok) {
        // Nothing moved: the memoboard keeps its notes and its window, and no other memoboard
        // is renumbered.
        if (wnd)
            wnd->showNormal();
        //: Why a deletion failed, then the file it failed on.
        const QString what = r.path.isEmpty() ? r.error : tr("%1 (%2)").arg(r.error, r.path);
        messageBox(r.unfinished
                       ? tr("The memoboard \"%1\" could not be deleted: %2.\nSome files could not "
                            "be put back yet; Padlark puts them right when it next starts.")
                             .arg(name, what)
                       : tr("The memoboard \"%1\" could not be deleted: %2.\nIt keeps its notes; "
                            "nothing was changed.")
                             .arg(name, what),
                   Platform::Icon::Warning, Platform::Ok, wnd);
        return;
    }
    if (wnd) {
        m_memoboards.removeOne(wnd);
        // Its location number went to the next memoboard: it must not follow that one.
        disconnect(&m_store, nullptr, wnd, nullptr);
        wnd->hide();
        wnd->deleteLater();
    }
    afterNoteMoved();
}

bool NotesHub::changeNotesFolder(const std::function<bool()>& change)
{
    if (m_exited || !saveAll())
        return false;
    // The move copies files, so nothing may stay in memory only; and no window may go on
    // showing (and saving) notes of the folder that is left.
    for (MemoboardWindow* w : std::as_const(m_memoboards)) {
        disconnect(&m_store, nullptr, w, nullptr);
        w->hide();
        w->deleteLater();
    }
    m_memoboards.clear();
    if (TrashWindow* w = m_trashWnd) {
        m_trashWnd = nullptr;
        disconnect(&m_store, nullptr, w, nullptr);
        w->hide();
        w->deleteLater();
    }
    m_desktop->closeAll();
    for (int location : m_store.openLocations())
        m_store.close(location); // saved above: nothing is written
    const bool changed = change();
    if (m_exited)
        return changed;
    start();
    m_desktop->setEnabled(!isModal());
    return changed;
}

void NotesHub::gotoNote(int location, int k)
{
    // The note gets the keyboard too: typing must not go on in the window the request came
    // from. Asked from a dialog, the note takes it once the dialog's modal guard is undone.
    if (location == NoteStore::kDesktop) {
        NoteWindow* note = m_desktop->note(k);
        if (!note)
            return;
        playEventSound(m_platform, EVENT_GOTO_NOTE);
        note->takeKeyboard();
        blink(note);
    } else if (location == NoteStore::kTrash) {
        TrashWindow* trash = showTrashWindow();
        if (!trash || k < 1 || k > trash->noteCount())
            return;
        trash->turnToPage(NoteBoardWindow::pageOf(k));
        NoteWindow* note = trash->noteWindow(k);
        note->takeKeyboard();
        blink(note);
    } else if (MemoboardWindow* board = openMemoboard(location, k)) {
        if (k >= 1 && k <= board->noteCount())
            board->noteWindow(k)->takeKeyboard();
    }
}

QStringList NotesHub::memoboardNames()
{
    const int count = memoboardCount();
    QStringList names;
    names.reserve(count);
    for (int n = 1; n <= count; ++n)
        names << memoboardName(n, kNameBufferList);
    return names;
}

void NotesHub::importMemoboard(QWidget* over)
{
    if (m_exited)
        return;
    const FocusReturn back(over); // undone after the guard
    ModalGuard guard(*this);
    ImportDialog::run(*this, over, [this](int n) { return m_desktop->cascadePosition(n); });
    alarmsChanged();
}

void NotesHub::showCurrentPageAll()
{
    for (MemoboardWindow* w : std::as_const(m_memoboards))
        w->showCurrentPage();
}

// --- saving ------------------------------------------------------------------------------

void NotesHub::noteChanged()
{
    if (!m_exited)
        m_autosaveTimer.start();
}

bool NotesHub::saveAll()
{
    if (m_exited)
        return true; // everything was saved for the last time
    bool ok = true;
    for (int location : m_store.dirtyLocations()) {
        const NoteStore::Result r = m_store.save(location);
        if (r) {
            m_reporter.succeeded(NoteStore::pathOf(location));
            continue;
        }
        ok = false;
        // The notes stay in memory; the next save tries again.
        m_reporter.failed(r.path, r.error);
    }
    return ok;
}

void NotesHub::onAutosave()
{
    if (m_exited)
        return;
    if (isModal()) {
        m_autosaveTimer.start(); // not while a dialog may be changing what is saved
        return;
    }
    saveAll();
}

void NotesHub::watchBackups()
{
    m_store.backups().setToday([this] { return m_platform.now().date(); });
    // Told once, from the event loop: never from inside the store's write.
    connect(
        &m_store, &NoteStore::backupFailed, this,
        [this](const QString& path, const QString& error) {
            if (m_exited || m_reporter.isQuiet() || m_backupFailureTold) {
                qWarning("padlark: no backup of %s: %s", qPrintable(path), qPrintable(error));
                return;
            }
            m_backupFailureTold = true;
            messageBox(tr("The daily backup of %1 could not be made in %2: %3.\nYour notes are "
                          "saved as usual; only the copy to go back to is missing.")
                           .arg(QFileInfo(path).fileName(), NoteBackups::folder(), error),
                       Platform::Icon::Warning, Platform::Ok);
        },
        Qt::QueuedConnection);
}

// --- alarms ------------------------------------------------------------------------------

void NotesHub::alarmRefresh()
{
    if (m_exited)
        return;
    // Open files are read from the store, so the list matches what the windows show. Writing
    // a fresh list back would write what was just read: one rebuild is the whole refresh.
    saveAll();
    // A failed save's warning runs an event loop, and the session may have ended in it.
    if (m_exited)
        return;
    m_alarms.buildAlarmList(&m_store);
    m_alarms.markPassedAlarms(m_platform.now());
    // Marks of alarms still unanswered come back, and the signal stops when none is left.
    m_watch.listChanged();
}

void NotesHub::afterFolderChanged(bool notesChanged)
{
    if (m_exited)
        return;
    // Names and colours of memoboards changed on another computer: the menus read them when
    // they open; open windows show them now.
    const QFileInfo names(Settings::programPath() + memoboardNamesFileName());
    const auto namesStamp = std::make_tuple(names.exists(), names.size(),
                                            names.lastModified().toMSecsSinceEpoch(),
                                            names.metadataChangeTime().toMSecsSinceEpoch());
    const bool namesChanged = namesStamp != m_namesStamp;
    m_namesStamp = namesStamp;
    if (namesChanged && adoptNotesFolderMemoboards()) {
        for (MemoboardWindow* w : std::as_const(m_memoboards))
            if (w->m_number <= memoboardCount())
                w->namesChanged();
    }
    QStringList lines;
    for (const NoteStore::ConflictFile& c : NoteStore::conflictFiles()) {
        NoteMerge::Outcome o;
        const NoteStore::Result r = m_store.mergeConflictFile(c, &o);
        const QString copy = QFileInfo(c.path).fileName();
        if (r) {
            lines << tr("%1 was merged with the copy %2, which was removed.")
                         .arg(QFileInfo(NoteStore::pathOf(c.location)).fileName(), copy);
            m_toldConflicts.remove(c.path);
            notesChanged = true;
        } else if (!m_toldConflicts.contains(c.path)) {
            lines << tr("The copy %1 could not be merged: %2. It is kept, and merged when "
                        "it can be.")
                         .arg(copy, r.error);
            m_toldConflicts.insert(c.path);
        }
    }
    if (notesChanged || m_mergedOutside)
        alarmRefresh();
    m_mergedOutside = false;
    if (m_keptTwiceOutside > 0) {
        lines << tr("%n note(s) had been changed on both computers; both versions are kept, "
                    "side by side.",
                    nullptr, m_keptTwiceOutside);
        m_keptTwiceOutside = 0;
    }
    if (!lines.isEmpty() && !m_exited)
        messageBox(tr("Notes changed on another computer were merged with the notes here:\n%1")
                       .arg(lines.join(QLatin1Char('\n'))),
                   Platform::Icon::Information, Platform::Ok);
}

void NotesHub::afterNoteMoved()
{
    alarmRefresh();
}

void NotesHub::showAlarmNotification()
{
    if (m_exited || isModal())
        return;
    const AlarmEntry* first = m_alarms.firstFired();
    if (!first)
        return;
    emit alarmNotificationRequested(first->memoboard, first->index);
    // The check rests while the notification is open; minutes that pass are checked after.
    m_watch.setCheckPaused(true);
    AlarmNotifyDialog::showFirstFired(*this, m_main.widget);
    m_watch.setCheckPaused(false);
}

void NotesHub::showProgramList(QWidget* over)
{
    if (m_exited)
        return;
    if (ProgramListDialog::run(*this, over) == QDialog::Accepted && !m_exited)
        m_launcher.loadProgramAlarms();
}

void NotesHub::editAlarm(int location, int k, QWidget* over)
{
    if (m_exited)
        return;
    AlarmDialog dlg(m_platform, AlarmEntry::fromStored(m_store.record(location, k).m_alarm));
    const int result = runModal(&dlg, over);
    if (m_exited || result != QDialog::Accepted)
        return; // an ending session answered nothing
    const AlarmEntry alarm = dlg.alarm();
    m_store.modify(location, k, [&alarm](NoteRecord& r) { alarm.storeInto(r.m_alarm); });
    // Saves the note and rebuilds the alarm list, so the new alarm is watched at once.
    alarmsChanged();
}

void NotesHub::alarmAnswered()
{
    if (!m_exited)
        m_watch.listChanged();
}

// --- leaving -----------------------------------------------------------------------------

bool NotesHub::saveForExit()
{
    if (m_exited)
        return true;
    // Every file is tried before asking: one that fails must not keep the others from being
    // saved where they belong.
    NoteStore::Result first; // the first failure
    for (int location : m_store.dirtyLocations()) {
        const NoteStore::Result r = m_store.save(location);
        if (r)
            m_reporter.succeeded(NoteStore::pathOf(location));
        else if (first)
            first = r;
    }
    if (!first) {
        //: %1 is the message that says which file could not be saved and why.
        const QString text =
            tr("%1\nDo you want to exit Padlark anyway?\nThe notes that could not be "
               "saved are kept in a rescue file that can be imported as a memoboard.")
                .arg(SaveReporter::message(first.path, first.error));
        const Platform::Button answer = messageBox(
            text, Platform::Icon::Warning, Platform::Yes | Platform::No | Platform::DefaultNo);
        if (m_exited)
            return true; // the session ended meanwhile and kept what could not be saved
        if (answer != Platform::Yes)
            return false;
    }
    rescueUnsaved();
    return true;
}

void NotesHub::saveForSession(const std::function<void()>& saveSettings)
{
    if (m_exited)
        return;
    // Saved as at the end of a session, in case the log-out goes on; when it is cancelled,
    // a failure that lasts is shown at the next save as usual.
    m_reporter.setQuiet(true);
    saveQuietly(saveSettings);
    m_reporter.setQuiet(false);
}

void NotesHub::saveForSessionEnd(const std::function<void()>& saveSettings)
{
    if (m_exited)
        return;
    m_reporter.setQuiet(true); // for good: nobody is there to answer any more
    saveQuietly(saveSettings);
}

void NotesHub::saveQuietly(const std::function<void()>& saveSettings)
{
    // The notes first: a box or a slow settings write must never stand before them.
    saveAll();
    rescueUnsaved();
    if (saveSettings)
        saveSettings();
    m_reporter.writeNotice();
}

void NotesHub::settingsFailed(const QString& message)
{
    if (m_reporter.isQuiet()) {
        m_reporter.kept(Settings::filePath(), message);
        return;
    }
    if (m_exited) {
        qWarning("padlark: %s", qPrintable(message));
        return;
    }
    messageBox(message, Platform::Icon::Warning, Platform::Ok);
}

void NotesHub::settingsSaved()
{
    m_reporter.succeeded(Settings::filePath());
}

void NotesHub::rescueUnsaved()
{
    for (int location : m_store.dirtyLocations()) {
        QString error;
        const QString path =
            RescueFile::write(locationFileTag(location), m_store.records(location), &error);
        if (m_reporter.isQuiet())
            m_reporter.rescued(NoteStore::pathOf(location), path, error);
        if (path.isEmpty())
            qWarning("padlark: the notes of %s could not be saved anywhere: %s",
                     qPrintable(NoteStore::pathOf(location)), qPrintable(error));
    }
}

void NotesHub::shutDown()
{
    m_watch.stop();
    m_blinker.stop();
    m_autosaveTimer.stop();
    m_alarms.clear();
    m_exited = true;
    // Hidden, not deleted: a dialog of one of them may still be returning to its caller.
    m_desktop->closeAll();
    for (MemoboardWindow* w : std::as_const(m_memoboards)) {
        w->hide();
        m_closedWindows.append(w);
    }
    m_memoboards.clear();
    if (m_trashWnd)
        m_trashWnd->hide();
}
