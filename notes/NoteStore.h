// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteBackups.h"
#include "notes/NoteFile.h"
#include "notes/NoteMerge.h"
#include "notes/NoteRecord.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QFileSystemWatcher;
class QTimer;

// The one owner of note records. It holds the records of every note file the program has
// open (the desktop always, a memoboard or the trash while its window is open) and carries
// out every change to note files. Windows are views: they name a note by location and 1-based
// index, ask the store for changes and follow its signals; nothing else writes a note file.
//
// Changes made while typing stay in memory until save(); operations that move notes between
// files reach the disk at once. Every operation says whether it succeeded and why not; a
// failed operation leaves memory and files as they were, so nothing is lost. Before the first
// change of a day to a note file, whatever the operation, the file as it was is copied aside
// (NoteBackups).
//
// The notes folder may be shared with other computers by a sync engine, so a file can change
// under an open location. The store remembers what each open file held when it last read or
// wrote it (its base, and the file's size, time, inode and a hash of its bytes); before every
// save, and when the folder watcher sees a change, a file that is no longer what the store
// knows is read again and merged by record with what is in memory (NoteMerge), so that the
// changes of both sides are kept. The views follow through locationMerged.
class NoteStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kDesktop = 0;
    static constexpr int kTrash = 1000;

    struct Result {
        bool ok = true;
        QString path;  // the file that failed
        QString error; // why, in the words of the system
        explicit operator bool() const { return ok; }
        static Result failure(const QString& path, const QString& error)
        {
            return Result{false, path, error};
        }
    };

    explicit NoteStore(QObject* parent = nullptr);
    ~NoteStore() override;

    static bool isMemoboard(int location) { return location >= 1 && location < kTrash; }
    static bool isBoard(int location) { return location != kDesktop; }
    // The note file of a location: "desktop.mbd", "trash.mbd" or "MB<n>.mbd" in Program Path.
    static QString pathOf(int location);
    // Where note k of a memoboard or the trash stands on its page; stored in its record.
    static QPoint boardPosition(int k);

    // Reads the file of location into memory (nothing happens when it is open already).
    // progress(i, n) is called while reading. A file that exists but cannot be read opens
    // empty and read-only: saving it would destroy the notes it holds.
    Result open(int location, const std::function<void(int, int)>& progress = {});
    // Saves what changed and forgets the records.
    Result close(int location);
    bool isOpen(int location) const { return m_files.contains(location); }
    QList<int> openLocations() const { return m_files.keys(); }

    int count(int location) const; // open: in memory; closed: whole records in the file
    // Note k (1-based) of an open location.
    const NoteRecord& record(int location, int k) const;
    const QVector<NoteRecord>& records(int location) const;
    // Every record of a location, from memory when open, else streamed from its file.
    void forEach(int location, const std::function<void(const NoteRecord&, int k)>& f) const;

    // A change made in a window: kept in memory, written by the next save.
    void modify(int location, int k, const std::function<void(NoteRecord&)>& change);
    void setText(int location, int k, const QString& text);

    // A new note at the end of an open location, kept in memory until the next save.
    int addNew(int location, const NoteRecord& rec);
    // Appends rec to the file of location at once (and to memory when it is open).
    Result append(int location, const NoteRecord& rec);
    // Appends every record in one write (an import), then tells noteAdded for each in order
    // and notesAdded once. On failure none of them was added.
    Result appendAll(int location, const QVector<NoteRecord>& recs);
    // Removes note k from an open location and writes the file.
    Result remove(int location, int k);
    // Moves note k of an open location to the end of another location: appended there
    // first, then removed here. change adjusts the record as it leaves (a trashed note loses
    // its alarm). On failure the note stays where it was, and only there: a removal that
    // cannot be saved takes the copy back out of the target.
    Result move(int from, int k, int to, const std::function<void(NoteRecord&)>& change = {});
    // Deletes every note of the trash, file included.
    Result emptyTrash();

    // Deleting memoboard n sends its notes to the trash in a step that can be taken back
    // until the deletion is complete. trashMemoboard writes them (from memory when the
    // memoboard is open, else from its file; alarms cleared as for any trashed note) after
    // the trash's own notes in one whole-file replace; memory does not change yet.
    // ready(before, added) runs first with the number of notes the trash holds and the number
    // that join it: when it fails, nothing is written.
    Result trashMemoboard(int n, const std::function<Result(int before, int added)>& ready);
    // The deletion did not go through: the trash file is cut back to what it held.
    Result untrashMemoboard();
    // Memoboard n was deleted (its file is gone, later files moved down): forget it and
    // renumber the open memoboards after it; the notes trashMemoboard wrote join an open
    // trash.
    void memoboardRemoved(int n);

    // Writes every changed location; the first failure is returned, the rest still tried.
    Result save(int location);
    Result saveAll();
    bool isDirty(int location) const;
    bool anyDirty() const;
    // The locations with unsaved changes.
    QList<int> dirtyLocations() const;

    // Alarm fields written back: into memory for an open location (saved at once), in
    // place in the file otherwise.
    Result rewriteInPlace(int location, int k, const std::function<void(NoteRecord&)>& change);

    // The daily copies of the note files, taken before every write of a file.
    NoteBackups& backups() { return m_backups; }

    // Watches the notes folder (inotify; nothing runs while it is quiet): a change made by
    // someone else is merged in a moment later (checkOutside).
    void watchFolder();
    // While hold() is true, changes seen by the watcher wait (a dialog holds a note's index).
    void setHold(std::function<bool()> hold) { m_hold = std::move(hold); }
    // Reads again every open file that changed on disk and merges it with memory. Returns the
    // first failure; a file that cannot be read now is left alone and never saved over.
    Result checkOutside();

    // A copy of a note file left by a sync engine when both computers changed the file while
    // apart: "desktop.sync-conflict-20261216-101500-ABCDEFG.mbd" (Syncthing) or
    // "desktop (conflicted copy 2026-12-16 101500).mbd" (Nextcloud).
    struct ConflictFile {
        int location = 0;
        QString path;
    };
    // The conflict files of this program's note files in the notes folder, oldest name first.
    static QList<ConflictFile> conflictFiles();
    // Merges a conflict file into the file of its location (from memory when it is open) and
    // removes it once the merged file is saved. The base is the last version of the file this
    // computer read from someone else, kept in the state folder; without one nothing counts
    // as removed. *outcome tells what came in.
    Result mergeConflictFile(const ConflictFile& conflict, NoteMerge::Outcome* outcome = nullptr);

signals:
    void noteAdded(int location, int k);
    // After the noteAdded of notes first..last, added together: views that show the count or
    // turn a page do it once here, not once for each note of an import.
    void notesAdded(int location, int first, int last);
    void noteRemoved(int location, int k);
    // A record changed by someone other than its window (an alarm moved, a position set).
    void noteChanged(int location, int k);
    // Every note of the location went at once (the trash emptied).
    void locationReset(int location);
    void locationRenumbered(int from, int to);
    // A change now waits to be saved (sent for every change: the autosave waits for a pause).
    void modified(int location);
    // The day's backup of a note file could not be made; the change itself was written.
    void backupFailed(const QString& path, const QString& error);
    // The file of an open location changed on disk and was merged into memory: note k of
    // the location is now what note fromOld[k - 1] was (-1: a note new here). Views keep the
    // windows of the notes that stayed and make the rest.
    void locationMerged(int location, const QVector<int>& fromOld);
    // What a merge brought from outside, for the user and the alarms (every location, open
    // or not, after a conflict file; open ones after a change on disk).
    void mergedFromOutside(int location, int keptTwice);
    // Something in the notes folder changed (a moment after it settled): conflict files and
    // the memoboard list may want a look. notesChanged: a note file was written by someone
    // else (open or not), so the alarms need a new look too.
    void folderChanged(bool notesChanged);

public:
    // What a note file was when the store last read or wrote it.
    struct DiskStamp {
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        quint64 inode = 0;
        size_t hash = 0; // of the whole records
        bool sameEntry(const DiskStamp& o) const
        {
            return exists == o.exists && size == o.size && mtimeNs == o.mtimeNs && inode == o.inode;
        }
        // The same content, wherever and whenever it was written.
        bool sameBytes(const DiskStamp& o) const
        {
            return exists == o.exists && size == o.size && hash == o.hash;
        }
    };

private:
    struct File {
        QString path; // where it was read from: a folder changed under it is not merged
        QVector<NoteRecord> records;
        bool dirty = false;
        bool readOnly = false; // it could not be read: never overwrite it
        DiskStamp stamp;
        // Versions of the file this side had, fitted to the location, oldest first: the
        // first is the newest one known to be shared with the other side (kept in the state
        // folder too), the last is what the file held when last read or written. A change
        // from elsewhere started from one of them: the newest it holds every new note of
        // is the base of its merge.
        QList<QVector<NoteRecord>> versions;
    };
    // Reads the file of location as it is on disk now, fitted to the location.
    bool readDisk(int location, QVector<NoteRecord>* recs, DiskStamp* stamp, QString* error) const;
    // Brings an open file up to what is on disk: merged when it changed. False with *error
    // when the file changed and cannot be read.
    bool syncWithDisk(int location, bool hashToo, QString* error);
    void adoptMerge(int location, NoteMerge::Outcome&& o);
    // Before an operation on an open location: what changed on disk is merged in first, and
    // *k (when given) follows its note (0: the note is gone).
    Result fresh(int location, int* k = nullptr);
    // Runs op again (up to three times) when the file changed between its look and its write.
    template <typename Op> Result retrying(Op op);
    void wrote(int location, File& f);
    // The version `side` started from (an index into versions).
    static int baseFor(const File& f, const QVector<NoteRecord>& side, bool board);
    void addVersion(int location, File& f, const QVector<NoteRecord>& recs, int dropBefore = 0);
    Result appendNow(int location, const QVector<NoteRecord>& recs);
    Result removeNow(int location, int k);
    Result rewriteOpen(int location, int k, const std::function<void(NoteRecord&)>& change);
    void fitAll(int location, QVector<NoteRecord>& recs);
    // What a record becomes in a location: the flags every note there carries.
    static void fitTo(int location, NoteRecord& rec, bool added);
    void layout(int location, int fromK);
    void tellAdded(int location, int first, int last);
    void markDirty(int location);
    Result saveFile(int location, File& f);
    // Every write of a note file goes through here: the day's backup of what the file held
    // first, then change(error).
    bool write(const QString& path, QString* error, const std::function<bool(QString*)>& change);
    // Cuts the file of location back to `keep` notes after an append that must not stay.
    Result cutBack(int location, int keep);

    QHash<int, File> m_files;
    NoteBackups m_backups;
    // What trashMemoboard wrote to the trash file, for an open trash: its own notes, then
    // the memoboard's. Memory takes them once the deletion is done.
    QVector<NoteRecord> m_trashed;
    int m_trashedBefore = -1; // the notes the trash held before them; -1: none written
    bool m_changedMeanwhile = false;
    int m_mergedLocation = -1;
    QVector<int> m_mergedFromOld;
    // The note files of the folder as this program last saw or wrote them.
    QHash<QString, DiskStamp> m_known;
    // Looks at every note file of the folder; true when one is not as last seen.
    bool noteFilesChanged();
    std::function<bool()> m_hold;
    QFileSystemWatcher* m_watch = nullptr;
    QTimer* m_settle = nullptr;
    QTimer* m_longestWait = nullptr;
};
