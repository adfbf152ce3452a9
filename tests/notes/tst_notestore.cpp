// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "notes/NoteStore.h"

#include <QDir>
#include <QSignalSpy>

#include <cstring>

namespace {

// Drives a NoteStore without windows and checks what its operations leave in memory, in the files
// and in the signals sent. Locations are numbers, 0 for the desktop and the memoboards' own
// numbers, and notes are counted from 1. Tests usually write files with NoteFile::save, open some
// locations, spy on signals and then act; a location that is not open is changed through its file
// alone. FailDevice::Scope makes writes fail for as long as the object lives, with a byte budget
// and, if wanted, a filter on the file name.
NoteRecord note(const QString& text, int x = 10, int y = 20)
{
    NoteRecord r;
    r.m_posX = x;
    r.m_posY = y;
    r.setText(text);
    return r;
}

// Texts are numbered from 1, matching the store's positions, and each note's place is (i, i), so a
// note laid out on a board later shows it by its changed place.
QVector<NoteRecord> notes(const QString& prefix, int n)
{
    QVector<NoteRecord> out;
    for (int i = 1; i <= n; ++i)
        out << note(prefix + QString::number(i), i, i);
    return out;
}

using Signal = QList<QVariant>;

} // namespace

// The note store without any window: what each operation leaves in memory, in the files and
// in its signals, and that a failed write changes nothing.
class TestNoteStore : public QObject {
    Q_OBJECT
private slots:
    // Run before each test function and each of its data rows, so the paths asked for in a test
    // lead into a folder of its own.
    void init() { m_env = std::make_unique<TestEnv>(); }
    // Destroyed here, before the next init: assigning a new one over it would build the new
    // environment while the old one still lives.
    void cleanup() { m_env.reset(); }

    void openFitsRecordsToTheirPlace();
    void moveToClosedAndOpenLocations();
    void failedMoveKeepsTheNoteWhereItWas_data();
    void failedMoveKeepsTheNoteWhereItWas();
    void failedRemovalTakesTheCopyBack_data();
    void failedRemovalTakesTheCopyBack();
    void memoboardNotesGoToTheTrash();
    void removeRenumbersAndLaysOut();
    void emptyTrashDropsEverything();
    void memoboardRemovalRenumbersOpenLocations();
    void typingIsSavedOnlyWhenSaved();
    void unreadableFileIsNeverOverwritten();
    void rewriteInPlaceKeepsUnsavedTyping();
    void backupBeforeTheFirstChangeOfADay_data();
    void backupBeforeTheFirstChangeOfADay();
    void oldBackupsGoAndTheFolderStaysSmall();
    void failedBackupNeverStopsTheChange_data();
    void failedBackupNeverStopsTheChange();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestNoteStore::openFitsRecordsToTheirPlace()
{
    NoteRecord damaged = note("x");
    damaged.m_noteColor = 40;
    damaged.m_fontColor = -3;
    damaged.m_onDesktop = 1;
    damaged.m_memoboard = 7;
    NoteFile::save(NoteFile::memoboardPath(2), {note("a"), note("b"), note("c"), damaged});
    NoteStore store;
    QVERIFY(store.open(2));
    QCOMPARE(store.count(2), 4);
    // Positions count from 1. The notes were saved at (10, 20), so their places here come from the
    // store, worked out from the index.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(QPoint(store.record(2, k).m_posX, store.record(2, k).m_posY),
                 NoteStore::boardPosition(k));
    // Fixed numbers for one place, since the loop above would agree with whatever boardPosition
    // returned.
    QCOMPARE(NoteStore::boardPosition(4), QPoint(25, 75));
    const NoteRecord& r = store.record(2, 4);
    QCOMPARE(r.m_noteColor, 0);
    QCOMPARE(r.m_fontColor, 12);
    QCOMPARE(r.m_onDesktop, 0);
    QCOMPARE(r.m_memoboard, 7); // a loaded note keeps its stored number
    // Fitting the records on opening does not count as a change, so merely opening a file gives no
    // reason to write it.
    QVERIFY(!store.isDirty(2));
}

void TestNoteStore::moveToClosedAndOpenLocations()
{
    NoteFile::save(NoteFile::desktopPath(), notes("d", 3));
    NoteFile::save(NoteFile::memoboardPath(1), notes("m", 2));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QSignalSpy added(&store, &NoteStore::noteAdded);
    QSignalSpy removed(&store, &NoteStore::noteRemoved);

    // To a memoboard nobody holds: appended to its file, gone from the desktop file at once.
    QVERIFY(store.move(NoteStore::kDesktop, 2, 3));
    QCOMPARE(textsIn(NoteFile::memoboardPath(3)), QStringList({"d2"}));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"d1", "d3"}));
    QCOMPARE(textsOf(store, NoteStore::kDesktop), QStringList({"d1", "d3"}));
    // Location, then position: note 2 left the desktop, location 0. takeFirst also empties the spy
    // for the next step.
    QCOMPARE(removed.takeFirst(), Signal({0, 2}));
    QVERIFY(added.isEmpty());

    // To an open memoboard: in its memory, fitted to it, and in its file.
    QVERIFY(store.open(1));
    QVERIFY(store.move(NoteStore::kDesktop, 2, 1));
    QCOMPARE(added.takeFirst(), Signal({1, 3}));
    QCOMPARE(removed.takeFirst(), Signal({0, 2}));
    QCOMPARE(textsOf(store, 1), QStringList({"m1", "m2", "d3"}));
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList({"m1", "m2", "d3"}));
    const NoteRecord& moved = store.record(1, 3);
    QCOMPARE(moved.m_memoboard, 1);
    QCOMPARE(moved.m_onDesktop, 0);
    QCOMPARE(QPoint(moved.m_posX, moved.m_posY), NoteStore::boardPosition(3));

    // Back to the desktop with a change on the way (a cascade place, say).
    QVERIFY(store.move(1, 1, NoteStore::kDesktop, [](NoteRecord& r) { r.m_posX = 999; }));
    QCOMPARE(textsOf(store, NoteStore::kDesktop), QStringList({"d1", "m1"}));
    QCOMPARE(store.record(NoteStore::kDesktop, 2).m_posX, 999);
    QCOMPARE(store.record(NoteStore::kDesktop, 2).m_onDesktop, 1);
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList({"m2", "d3"}));
    QCOMPARE(QPoint(store.record(1, 1).m_posX, store.record(1, 1).m_posY),
             NoteStore::boardPosition(1));
}

void TestNoteStore::failedMoveKeepsTheNoteWhereItWas_data()
{
    QTest::addColumn<bool>("targetOpen");
    QTest::addColumn<int>("budget");
    QTest::newRow("closed target, nothing written") << false << 0;
    // 600 bytes end inside the 1152-byte record, so a part of it may already be in the file and
    // has to go again.
    QTest::newRow("closed target, half a record") << false << 600;
    QTest::newRow("open target, nothing written") << true << 0;
    QTest::newRow("open target, one record short") << true << NoteRecord::kSize;
}

void TestNoteStore::failedMoveKeepsTheNoteWhereItWas()
{
    QFETCH(bool, targetOpen);
    QFETCH(int, budget);
    NoteFile::save(NoteFile::desktopPath(), notes("d", 2));
    NoteFile::save(NoteFile::memoboardPath(1), notes("m", 2));
    const QByteArray desk = TestEnv::readBytes(NoteFile::desktopPath());
    const QByteArray board = TestEnv::readBytes(NoteFile::memoboardPath(1));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    if (targetOpen)
        QVERIFY(store.open(1));
    QSignalSpy added(&store, &NoteStore::noteAdded);
    QSignalSpy removed(&store, &NoteStore::noteRemoved);
    NoteStore::Result r;
    {
        // Writes fail inside this block alone; r is declared outside so that it can be checked
        // after the scope has ended.
        FailDevice::Scope full(budget);
        r = store.move(NoteStore::kDesktop, 1, 1);
    }
    QVERIFY(!r);
    QCOMPARE(r.path, NoteFile::memoboardPath(1));
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), desk);
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(1)), board);
    QCOMPARE(textsOf(store, NoteStore::kDesktop), QStringList({"d1", "d2"}));
    QCOMPARE(textsOf(store, 1), QStringList({"m1", "m2"}));
    // The write comes before the announcement, so a target that could not be saved sends no signal
    // that would have to be taken back.
    QVERIFY(added.isEmpty());
    QVERIFY(removed.isEmpty());
}

void TestNoteStore::failedRemovalTakesTheCopyBack_data()
{
    QTest::addColumn<bool>("targetOpen");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("closed target") << false << true;
    // Here the append creates the file, so taking the copy back has to remove it and not leave an
    // empty one.
    QTest::newRow("closed target without a file") << false << false;
    QTest::newRow("open target") << true << true;
}

// The note reaches the target, then the source cannot be saved without it: the target must
// lose the copy again, or every retry leaves one more.
void TestNoteStore::failedRemovalTakesTheCopyBack()
{
    QFETCH(bool, targetOpen);
    QFETCH(bool, targetExists);
    NoteFile::save(NoteFile::desktopPath(), notes("d", 2));
    if (targetExists) {
        NoteFile::save(NoteFile::memoboardPath(1), notes("m", 2));
        // A damaged tail: taking the copy back must not shift the records either.
        QFile f(NoteFile::memoboardPath(1));
        // The block closes the file at its end, which flushes the seven bytes before the store
        // reads it: 2 * 1152 + 7 = 2311.
        QVERIFY(f.open(QIODevice::Append));
        f.write("partial");
    }
    const QByteArray desk = TestEnv::readBytes(NoteFile::desktopPath());
    const QStringList board = textsIn(NoteFile::memoboardPath(1));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    if (targetOpen)
        QVERIFY(store.open(1));
    QSignalSpy added(&store, &NoteStore::noteAdded);
    QSignalSpy removed(&store, &NoteStore::noteRemoved);
    const QString source = NoteFile::desktopPath();
    // One try would not show copies piling up; after three the board must still hold what it held
    // at the start.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // With no bytes allowed for the desktop file and no limit for others, the append to the
        // board succeeds and the save of the source fails.
        FailDevice::Scope full(0, [&](const QString& f) { return f == source; });
        const NoteStore::Result r = store.move(NoteStore::kDesktop, 1, 1);
        QVERIFY(!r);
        QCOMPARE(r.path, source);
        QCOMPARE(textsIn(NoteFile::memoboardPath(1)), board);
        QCOMPARE(textsOf(store, 1), board);
        QCOMPARE(QFile::exists(NoteFile::memoboardPath(1)), targetExists);
    }
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), desk);
    QCOMPARE(textsOf(store, NoteStore::kDesktop), QStringList({"d1", "d2"}));
    // An open target showed the note for a moment and was told it went again.
    QCOMPARE(added.size(), targetOpen ? 3 : 0);
    // The counts match because each removal takes back one addition; a noteRemoved for the
    // desktop, whose note stayed, would tip them.
    QCOMPARE(removed.size(), added.size());
    if (targetOpen)
        QCOMPARE(removed.first(), Signal({1, 3}));

    // Once the source can be saved, the note moves, once.
    QVERIFY(store.move(NoteStore::kDesktop, 1, 1));
    // The scopes of the loop are gone, so both files can be written. Without a file before, board
    // is empty and d1 is the one note.
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), board + QStringList({"d1"}));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"d2"}));
}

void TestNoteStore::memoboardNotesGoToTheTrash()
{
    // Alarm, repeat, place and board number are set here so that the end of the test can show the
    // trash clearing or replacing them.
    NoteRecord ringing = note("b2", 700, 800);
    ringing.m_alarm.enabled = 1;
    ringing.m_alarm.repeat = 1;
    ringing.m_memoboard = 2;
    NoteFile::save(NoteFile::memoboardPath(2), {note("b1"), ringing});
    NoteFile::save(NoteFile::memoboardPath(3), notes("c", 1));
    NoteFile::save(NoteFile::trashPath(), notes("t", 2));
    const QByteArray trash = TestEnv::readBytes(NoteFile::trashPath());
    NoteStore store;
    QVERIFY(store.open(2));
    QVERIFY(store.open(3));
    QVERIFY(store.open(NoteStore::kTrash));
    store.setText(2, 1, QStringLiteral("b1 typed")); // not saved yet: the trash gets it anyway
    QSignalSpy added(&store, &NoteStore::noteAdded);
    // The callback decides whether the trashing goes ahead; an empty Result means yes.
    auto fine = [](int, int) { return NoteStore::Result(); };

    // Refused before anything is written: nothing is.
    const NoteStore::Result refused = store.trashMemoboard(2, [](int before, int count) {
        // The callback is asked with the number of notes already in the trash and the number to
        // come, 2 and 2, before the file is touched, and its failure is handed back as the result.
        return before == 2 && count == 2 ? NoteStore::Result::failure("journal", "full")
                                         : NoteStore::Result();
    });
    QCOMPARE(refused.path, QStringLiteral("journal"));
    QCOMPARE(TestEnv::readBytes(NoteFile::trashPath()), trash);

    // Written, then taken back: the trash file is as it was, memory never changed.
    QVERIFY(store.trashMemoboard(2, fine));
    // The file runs ahead of memory here: four notes on disk, two shown, until memoboardRemoved or
    // untrashMemoboard settles it.
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1", "t2", "b1 typed", "b2"}));
    QCOMPARE(textsOf(store, NoteStore::kTrash), QStringList({"t1", "t2"}));
    QVERIFY(store.untrashMemoboard());
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1", "t2"}));
    QCOMPARE(NoteFile::count(NoteFile::trashPath()), 2);

    // Written, then the deletion went through: the trash shows them as trashed notes.
    QVERIFY(store.trashMemoboard(2, fine));
    QVERIFY(added.isEmpty());
    // This completes the trashing: the written notes enter the open trash, one signal each, and
    // board 3 becomes board 2.
    store.memoboardRemoved(2);
    QCOMPARE(textsOf(store, NoteStore::kTrash), QStringList({"t1", "t2", "b1 typed", "b2"}));
    QCOMPARE(added.size(), 2);
    QCOMPARE(added.at(1), Signal({int(NoteStore::kTrash), 4}));
    QCOMPARE(textsOf(store, 2), QStringList({"c1"}));
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::trashPath());
    for (int k = 3; k <= 4; ++k) {
        const NoteRecord& r = saved[k - 1];
        // Memory and file must agree byte for byte, or the next save of the trash would alter
        // notes that nobody touched.
        QCOMPARE(memcmp(&r, &store.record(NoteStore::kTrash, k), sizeof r), 0);
        QCOMPARE(int(r.m_alarm.enabled), 0);
        QCOMPARE(int(r.m_alarm.repeat), 0);
        QCOMPARE(r.m_memoboard, 0);
        QCOMPARE(int(r.m_onDesktop), 0);
        QCOMPARE(QPoint(r.m_posX, r.m_posY), NoteStore::boardPosition(k));
    }
    // Nothing is left to take back.
    QVERIFY(store.untrashMemoboard());
    QCOMPARE(NoteFile::count(NoteFile::trashPath()), 4);
}

void TestNoteStore::removeRenumbersAndLaysOut()
{
    NoteFile::save(NoteFile::trashPath(), notes("t", 5));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kTrash));
    QVERIFY(store.remove(NoteStore::kTrash, 2));
    QCOMPARE(textsOf(store, NoteStore::kTrash), QStringList({"t1", "t3", "t4", "t5"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1", "t3", "t4", "t5"}));
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::trashPath());
    // The gap closes in the file as well: t3, saved at (3, 3), now has the place of position 2.
    for (int k = 1; k <= saved.size(); ++k)
        QCOMPARE(QPoint(saved[k - 1].m_posX, saved[k - 1].m_posY), NoteStore::boardPosition(k));
    QVERIFY(!store.remove(NoteStore::kTrash, 9));
    // The last note gone: no file is left.
    for (int i = 0; i < 4; ++i)
        QVERIFY(store.remove(NoteStore::kTrash, 1));
    QVERIFY(!QFile::exists(NoteFile::trashPath()));
}

void TestNoteStore::emptyTrashDropsEverything()
{
    NoteFile::save(NoteFile::trashPath(), notes("t", 3));
    NoteStore store;
    // Nobody holds the trash: only the file goes.
    QVERIFY(store.emptyTrash());
    QVERIFY(!QFile::exists(NoteFile::trashPath()));

    NoteFile::save(NoteFile::trashPath(), notes("t", 3));
    QVERIFY(store.open(NoteStore::kTrash));
    // Unsaved typing makes the trash dirty, the state in which a later save could write the old
    // notes again.
    store.setText(NoteStore::kTrash, 1, QStringLiteral("typed"));
    QSignalSpy reset(&store, &NoteStore::locationReset);
    QVERIFY(store.emptyTrash());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(store.count(NoteStore::kTrash), 0);
    QVERIFY(!store.isDirty(NoteStore::kTrash));
    // A later save cannot bring the trashed notes back.
    QVERIFY(store.saveAll());
    QVERIFY(!QFile::exists(NoteFile::trashPath()));
    QVERIFY(store.append(NoteStore::kTrash, note("new")));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"new"}));
}

void TestNoteStore::memoboardRemovalRenumbersOpenLocations()
{
    for (int n = 2; n <= 4; ++n)
        NoteFile::save(NoteFile::memoboardPath(n), notes(QStringLiteral("b%1-").arg(n), 1));
    NoteStore store;
    QVERIFY(store.open(2));
    QVERIFY(store.open(4));
    QSignalSpy renumbered(&store, &NoteStore::locationRenumbered);
    // Board 3 has a file but is not open, so no signal is sent for it; open board 4 reports its
    // old and new number.
    store.memoboardRemoved(2);
    QCOMPARE(renumbered.size(), 1);
    QCOMPARE(renumbered.takeFirst(), Signal({4, 3}));
    QVERIFY(!store.isOpen(2));
    QVERIFY(!store.isOpen(4));
    QCOMPARE(textsOf(store, 3), QStringList({"b4-1"}));
}

void TestNoteStore::typingIsSavedOnlyWhenSaved()
{
    NoteFile::save(NoteFile::desktopPath(), notes("d", 2));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QSignalSpy modified(&store, &NoteStore::modified);
    store.setText(NoteStore::kDesktop, 2, QStringLiteral("d2"));
    QVERIFY(modified.isEmpty()); // the same text is no change
    store.setText(NoteStore::kDesktop, 2, QStringLiteral("typed"));
    store.setText(NoteStore::kDesktop, 2, QStringLiteral("typed more"));
    QCOMPARE(modified.size(), 2); // every change, so the autosave can wait for a pause
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"d1", "d2"}));
    QCOMPARE(store.dirtyLocations(), QList<int>({0}));

    // A failed save keeps the change for the next one.
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());
    {
        // 100 bytes are less than one record, so the save breaks off early; the file must keep its
        // old content and the location stays dirty for the retry.
        FailDevice::Scope full(100);
        const NoteStore::Result r = store.saveAll();
        QVERIFY(!r);
        QCOMPARE(r.path, NoteFile::desktopPath());
    }
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);
    QVERIFY(store.isDirty(NoteStore::kDesktop));
    QVERIFY(store.saveAll());
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"d1", "typed more"}));
    QVERIFY(!store.anyDirty());
}

void TestNoteStore::unreadableFileIsNeverOverwritten()
{
    // A folder where the memoboard file should be: it cannot be read as notes.
    QVERIFY(QDir().mkpath(NoteFile::memoboardPath(1)));
    NoteStore store;
    const NoteStore::Result opened = store.open(1);
    QVERIFY(!opened);
    QCOMPARE(opened.path, NoteFile::memoboardPath(1));
    // The location is open despite the failure, with no notes, and it takes new ones; they stay in
    // memory, since saving is refused.
    QVERIFY(store.isOpen(1));
    QCOMPARE(store.count(1), 0);
    QVERIFY(store.addNew(1, note("new")) == 1);
    QVERIFY(!store.saveAll());
    QVERIFY(QFileInfo(NoteFile::memoboardPath(1)).isDir());
    // Its notes cannot leave it: the removal could never be saved, so every attempt would
    // leave one more copy behind.
    QSignalSpy added(&store, &NoteStore::noteAdded);
    // Both targets are closed and have no file, so a file appearing there would mean the copy was
    // written before the source was checked.
    for (const int to : {2, int(NoteStore::kTrash)}) {
        const NoteStore::Result moved = store.move(1, 1, to);
        QVERIFY(!moved);
        QCOMPARE(moved.path, NoteFile::memoboardPath(1));
        QVERIFY(!QFile::exists(NoteStore::pathOf(to)));
    }
    QVERIFY(added.isEmpty());
    QCOMPARE(textsOf(store, 1), QStringList({"new"}));
}

void TestNoteStore::rewriteInPlaceKeepsUnsavedTyping()
{
    NoteRecord withAlarm = note("alarm");
    withAlarm.m_alarm.enabled = 1;
    withAlarm.m_alarm.year = 2026;
    NoteFile::save(NoteFile::memoboardPath(1), {note("a"), withAlarm});
    NoteFile::save(NoteFile::memoboardPath(2), {withAlarm});
    NoteStore store;
    QVERIFY(store.open(1));
    // A window holds typing not yet saved when the alarm moves on.
    store.setText(1, 2, QStringLiteral("alarm, typed"));
    QSignalSpy changed(&store, &NoteStore::noteChanged);
    // The change is saved at once, together with the typing in the same record; nothing waits for
    // saveAll.
    QVERIFY(store.rewriteInPlace(1, 2, [](NoteRecord& r) { r.m_alarm.year = 2027; }));
    QCOMPARE(changed.size(), 1);
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::memoboardPath(1));
    QCOMPARE(saved[1].m_alarm.year, 2027);
    QCOMPARE(saved[1].text(), QStringLiteral("alarm, typed"));
    // A later save of the open file cannot bring the old alarm back.
    store.setText(1, 1, QStringLiteral("a2"));
    QVERIFY(store.saveAll());
    // Index 1 in the vector is position 2 in the store. The save writes from memory, so the new
    // year must have reached it too.
    QCOMPARE(NoteFile::readAll(NoteFile::memoboardPath(1))[1].m_alarm.year, 2027);

    // A file nobody holds is changed in place, record by record.
    QVERIFY(store.rewriteInPlace(2, 1, [](NoteRecord& r) { r.m_alarm.year = 2030; }));
    QCOMPARE(NoteFile::readAll(NoteFile::memoboardPath(2))[0].m_alarm.year, 2030);
    QCOMPARE(NoteFile::readAll(NoteFile::memoboardPath(2))[0].text(), QStringLiteral("alarm"));
}

namespace {

enum Change { Typing, Append, Import, Removal, RewriteInPlace, EmptyTrash };

// One change of the given kind to location, different each time it is made.
void makeChange(NoteStore& store, int change, int location)
{
    // Counts over the whole run, across stores, so no text or year comes twice; setText ignores a
    // text that is already there, and then nothing would be saved.
    static int n = 0;
    const QString text = QStringLiteral("change %1").arg(++n);
    switch (change) {
    case Typing:
    case Removal:
        // Open is called again for a location the store already holds and must succeed. A failing
        // QVERIFY leaves makeChange, not the test that called it.
        QVERIFY(store.open(location));
        if (change == Typing) {
            store.setText(location, 1, text);
            QVERIFY(store.save(location));
        } else {
            QVERIFY(store.remove(location, 1));
        }
        break;
    case Append: QVERIFY(store.append(location, note(text))); break;
    case Import: QVERIFY(store.appendAll(location, {note(text), note(text)})); break;
    case RewriteInPlace:
        // n needs no capture, being static; the year differs from the last one, so the record does
        // change.
        QVERIFY(
            store.rewriteInPlace(location, 1, [](NoteRecord& r) { r.m_alarm.year = 2000 + n; }));
        break;
    case EmptyTrash: QVERIFY(store.emptyTrash()); break;
    }
}

void writeBackup(const QString& name, qint64 size)
{
    QDir().mkpath(NoteBackups::folder());
    // The folder's path ends in a slash, so the name is simply appended. The content is filler:
    // the test looks at names, the dates in them and sizes.
    TestEnv::writeBytes(NoteBackups::folder() + name, QByteArray(int(size), 'x'));
}

} // namespace

void TestNoteStore::backupBeforeTheFirstChangeOfADay_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("location");
    QTest::newRow("typing saved") << int(Typing) << int(NoteStore::kDesktop);
    QTest::newRow("a note sent to a closed memoboard") << int(Append) << 3;
    QTest::newRow("an import into a closed memoboard") << int(Import) << 3;
    QTest::newRow("a note gone from the trash") << int(Removal) << int(NoteStore::kTrash);
    QTest::newRow("an alarm moved in a closed file") << int(RewriteInPlace) << 3;
    QTest::newRow("the trash emptied") << int(EmptyTrash) << int(NoteStore::kTrash);
}

void TestNoteStore::backupBeforeTheFirstChangeOfADay()
{
    QFETCH(int, change);
    QFETCH(int, location);
    const QString path = NoteStore::pathOf(location);
    NoteFile::save(path, notes("old", 6));
    const QByteArray yesterday = TestEnv::readBytes(path);
    QDate day(2026, 12, 15);
    // Captured by reference, so moving day on later also moves the store's clock.
    const auto clock = [&day] { return day; };

    NoteStore store;
    store.backups().setToday(clock);
    makeChange(store, change, location);
    const QString backup = NoteBackups::pathFor(path, day);
    QCOMPARE(backup, m_env->root() + QStringLiteral("/state/padlark/backups/") +
                         QFileInfo(path).completeBaseName() + QStringLiteral("-2026-12-15.zbm"));
    // Compared with the bytes from before the change: the copy is of the old file, not of what was
    // just saved.
    QCOMPARE(TestEnv::readBytes(backup), yesterday);

    // More changes that day, in this run or the next, leave the copy as it was.
    makeChange(store, change, location);
    {
        NoteStore later;
        later.backups().setToday(clock);
        // If the second store took a copy of its own, the backup would hold these notes and differ
        // from yesterday.
        NoteFile::save(path, notes("outside", 3)); // whatever the file holds now
        makeChange(later, change, location);
    }
    QCOMPARE(TestEnv::readBytes(backup), yesterday);

    // The first change of the next day keeps the file as it was then.
    NoteFile::save(path, notes("evening", 4));
    // The copy is made from the file, not from the store's memory, which may hold other notes than
    // these four.
    const QByteArray evening = TestEnv::readBytes(path);
    day = day.addDays(1);
    makeChange(store, change, location);
    QCOMPARE(TestEnv::readBytes(NoteBackups::pathFor(path, day)), evening);
}

void TestNoteStore::oldBackupsGoAndTheFolderStaysSmall()
{
    const QDate day(2026, 12, 15);
    auto name = [day](const char* base, int daysAgo) {
        return QString::fromLatin1(base) + QLatin1Char('-') +
               day.addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-dd")) +
               QStringLiteral(".zbm");
    };
    // Six days ago is the oldest of the seven days kept, 9 to 15 December; the copies of 7 and 30
    // days ago are to go.
    for (int ago : {6, 7, 30})
        writeBackup(name("desktop", ago), NoteRecord::kSize);
    // Files of the user's own in that folder are never touched.
    writeBackup(QStringLiteral("Trip.zbm"), 10);
    // It looks like a copy up to the dash, but no date follows, so it is left alone.
    writeBackup(QStringLiteral("notes-old.zbm"), 10);
    NoteFile::save(NoteFile::desktopPath(), notes("d", 1));
    NoteStore store;
    store.backups().setToday([day] { return day; });

    // Seven days are kept, today's among them.
    QVERIFY(store.append(NoteStore::kDesktop, note("new")));
    QDir folder(NoteBackups::folder());
    QStringList expected{name("desktop", 0), name("desktop", 6), QStringLiteral("Trip.zbm"),
                         QStringLiteral("notes-old.zbm")};
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);

    // A file without notes before the change has nothing to keep.
    QVERIFY(store.append(9, note("first")));
    QVERIFY(!QFile::exists(NoteBackups::pathFor(NoteFile::memoboardPath(9), day)));

    // Over the room: the oldest copies go first, whichever file they are of.
    const qint64 big = 3 * 1024 * 1024;
    // Three copies of 3 MiB come to 9 MiB, over the limit. The desktop copy of six days ago goes
    // first but frees just 1152 bytes, so the MB1 copy of three days ago follows; 6 MiB and the
    // small files remain.
    for (int ago : {3, 2, 1})
        writeBackup(name("MB1", ago), big);
    NoteFile::save(NoteFile::memoboardPath(1), notes("m", 1));
    QVERIFY(store.append(1, note("new")));
    expected = QStringList{name("MB1", 0),
                           name("MB1", 1),
                           name("MB1", 2),
                           name("desktop", 0),
                           QStringLiteral("Trip.zbm"),
                           QStringLiteral("notes-old.zbm")};
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), expected);
    // The sum takes in the two files that are not backups, so the folder as a whole stays within
    // the limit.
    qint64 total = 0;
    for (const QFileInfo& fi : folder.entryInfoList(QDir::Files))
        total += fi.size();
    QVERIFY(total <= NoteBackups::kMaxBytes);
}

void TestNoteStore::failedBackupNeverStopsTheChange_data()
{
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("full disk for the backups") << false;
    QTest::newRow("a file larger than their room") << true;
}

void TestNoteStore::failedBackupNeverStopsTheChange()
{
    QFETCH(bool, tooLarge);
    // The division rounds down, so one record more is sure to exceed the limit; the other row
    // needs just an ordinary small file.
    const int n = tooLarge ? int(NoteBackups::kMaxBytes / NoteRecord::kSize) + 1 : 2;
    NoteFile::save(NoteFile::desktopPath(), notes("d", n));
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QSignalSpy failed(&store, &NoteStore::backupFailed);
    const QString backups = NoteBackups::folder();
    // No byte may be written below the backup folder, while the desktop file itself is saved
    // normally. The scope lasts to the end of the test, so a second try would be seen.
    FailDevice::Scope full(0, [backups](const QString& f) { return f.startsWith(backups); });
    store.setText(NoteStore::kDesktop, 1, QStringLiteral("typed"));
    QVERIFY(store.save(NoteStore::kDesktop));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), NoteFile::desktopPath());
    QVERIFY(!failed.first().last().toString().isEmpty());
    // Tried once a day, not at every save.
    store.setText(NoteStore::kDesktop, 1, QStringLiteral("typed more"));
    QVERIFY(store.save(NoteStore::kDesktop));
    QCOMPARE(failed.size(), 1);
    // A file over the limit is turned away before a write is tried, so the device never failed; on
    // the full disk it failed once, at the first save.
    QCOMPARE(full.failures, tooLarge ? 0 : 1);
    QCOMPARE(NoteFile::readAll(NoteFile::desktopPath()).value(0).text(),
             QStringLiteral("typed more"));
    // A copy that broke off leaves no partial or temporary file.
    QVERIFY(QDir(backups).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_GUILESS_MAIN(TestNoteStore)
#include "tst_notestore.moc"
