// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "memoboards/FindBar.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/RandomGenerator.h"
#include "platform/FakePlatform.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <memory>

namespace {

// Drives the Notepad window with its memoboard and trash windows through their actions, keys and
// menus, then compares the notes shown with the files on disk. A test first writes note files and
// settings with the helpers, then calls start(), and opens boards through the Notepad window,
// which passes notes between them. The fake platform stands in for message boxes, dialogs and file
// pickers, so an answer has to be queued before the command that asks for it. Notes and memoboards
// count from 1, pages from 0 with three notes each, so note 4 is the first on page 1.
NoteRecord record(const QString& text, int color = 0)
{
    NoteRecord r;
    r.m_posX = 1;
    r.m_posY = 2;
    r.m_noteColor = color;
    r.setText(text);
    return r;
}

// Copies the record's memory as it stands, so a comparison covers every field within kSize bytes,
// including those a test does not name.
QByteArray bytesOf(const NoteRecord& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
}

// Counts from 1 to match the note numbers: numbered("n", 3) gives n1, n2, n3, and a count of 0
// gives an empty list.
QStringList numbered(const QString& prefix, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1%2").arg(prefix).arg(i);
    return out;
}

// Replaces the whole file at path. Call it before the window that reads the file is opened, since
// an open window works from its own notes.
void writeNotes(const QString& path, const QStringList& texts)
{
    QVector<NoteRecord> recs;
    for (const QString& t : texts)
        recs.append(record(t));
    NoteFile::save(path, recs);
}

// Writes name and color keys numbered from 1, then the count. Four names give MB1 to MB4 with the
// colors 2 to 5. Keys above a smaller new count are left in place, so a shorter list relies on the
// count to hide the old ones.
void registerMemoboards(const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i) {
        Settings::writeString("Memoboards", QStringLiteral("MB%1").arg(i + 1), names[i]);
        // The color is the memoboard's number plus one, so each memoboard registered here gets a
        // different one.
        Settings::writeInt("Memoboards", QStringLiteral("MBC%1").arg(i + 1), i + 2);
    }
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), int(names.size()));
}

// Runs the Send To item of memoboard n, as the note menu lists it when it opens.
bool sendTo(NoteWindow* note, int n)
{
    // Brings the note's actions up to date with the registry first, since trigger() looks for an
    // item that must already exist.
    note->updateActions();
    return trigger(note, QStringLiteral("sendToMemoboard"), n);
}

} // namespace

// Memoboard and trash windows with the Notepad window as their hub, driven headless.
class TestBoards : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnlyTheFirstPage();
    void addingNotesTurnsPages();
    void removingNotes_data();
    void removingNotes();
    void pagingLimits();
    void neighbourFocusDoesNotWrap();
    void closeSavesAndHides();
    void movesBetweenContainers();
    void sendToClosedMemoboardLandsInItsFile();
    void deletingMemoboardRenumbersOpenWindows();
    void deleteQuestionCountsTheNotes_data();
    void deleteQuestionCountsTheNotes();
    void deletionThatCannotBeSavedKeepsEveryMemoboard_data();
    void deletionThatCannotBeSavedKeepsEveryMemoboard();
    void memoboardOneCannotBeDeleted();
    void trashAfterReminderShowsOnlyTheNewNote();
    void trashNotesCannotBeTrashedAgain();
    void emptyTrash_data();
    void emptyTrash();
    void destructiveQuestionsDefaultToNo_data();
    void destructiveQuestionsDefaultToNo();
    void fileDialogGivesTheFocusBack();
    void findSequenceAcrossPages();
    void findMessages();
    void createMemoboardOpensItsWindow();
    void propertiesRenameAndRecolor();
    void exportMemoboard();
    void gotoNote();
    void exitSavesOpenMemoboards();
    void notesMadeDuringTheGuardTakeInput();
    void helpFromEveryWindow();
    void blinkEndsWithItsPage();
    void wheelTurnsPages();
    void keysRunTheToolbarActions_data();
    void keysRunTheToolbarActions();
    void memoboardsMenuFollowsTheRegistry();

private:
    void start();
    // Needs start() first: m_wnd is empty until then.
    MemoboardWindow* open(int n) { return m_wnd->openMemoboard(n); }
    // Texts of the notes shown, in order.
    static QStringList shown(NoteBoardWindow* w)
    {
        // Asks for existing windows, so reading the page does not itself make a window. A note
        // without one gives null and is skipped, as is a hidden one, which leaves just the texts
        // on the current page.
        QStringList out;
        for (int k = 1; k <= w->noteCount(); ++k)
            if (NoteWindow* n = w->existingWindow(k); n && n->isVisible())
                out << n->m_edit->toPlainText();
        return out;
    }

    // Declared first and so destroyed last: the window and the platform go before the environment
    // they ran in.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    // Holds a reference to *m_platform, so it has to be gone before the platform is. Being
    // declared after it gives that order on destruction, and cleanup() follows the same order.
    std::unique_ptr<NotepadWindow> m_wnd;
};

// Qt Test runs this before each test function, and again for each data row, so every row starts
// from a new environment with the same four memoboards. The Notepad window is not made here, which
// leaves the test room to write its files and settings first.
void TestBoards::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    // A fixed seed makes whatever is drawn from this generator the same on each run.
    RandomGenerator::instance().seed(0);
    registerMemoboards({"General", "Work", "Home", "Trips"});
}

// Runs after each test and each data row. The window is destroyed first because it uses the
// platform by reference, and whatever it does while closing still counts in the checks below.
void TestBoards::cleanup()
{
    m_wnd.reset();
    // An answer still queued means that a question the test expected was not asked. The next two
    // lines check the same for dialogs and file pickers.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    QCOMPARE(m_platform->pendingDialogs(), 0);
    QCOMPARE(m_platform->pendingFiles(), 0);
    m_platform.reset();
    m_env.reset();
}

// Creates the Notepad window on what the test has written so far. Tests set their files and
// settings before this call, so the window starts from them.
void TestBoards::start()
{
    m_wnd = std::make_unique<NotepadWindow>(*m_platform);
}

// Ten notes make four pages, 0 to 3, and opening the board must make windows for the first page
// alone. The second half checks that a save still writes the seven notes that have no window.
void TestBoards::opensOnlyTheFirstPage()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 10));
    start();
    MemoboardWindow* w = open(2);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Work — Padlark"));
    QCOMPARE(w->noteCount(), 10);
    QCOMPARE(w->countText(), QStringLiteral("10 notes"));
    QCOMPARE(shown(w), QStringList({"n1", "n2", "n3"}));
    // Only the notes shown have windows.
    QCOMPARE(w->findChildren<NoteWindow*>().size(), 3);
    QCOMPARE(w->scrollBar()->maximum(), 3);
    QCOMPARE(w->scrollBar()->value(), 0);
    for (int k = 1; k <= 3; ++k) {
        // The three places on a page lie 155 apart: x is 25, 180 and 335 for k = 1, 2 and 3.
        QCOMPARE(w->noteWindow(k)->rec().m_posX, 155 * k - 130);
        QCOMPARE(w->noteWindow(k)->rec().m_posY, 75);
        QCOMPARE(w->noteWindow(k)->rec().m_onDesktop, 0);
    }
    // Opening it again shows the same window.
    QCOMPARE(open(2), w);
    QCOMPARE(m_wnd->memoboardWindows().size(), 1);

    // Saving after a change writes every note, those never shown included, in order.
    w->noteWindow(2)->colorMenu()->actions().at(4)->trigger();
    w->saveNotes();
    // Read back from disk rather than from the window, so the check covers what a later start
    // would load.
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::memoboardPath(2));
    QCOMPARE(saved.size(), 10);
    for (int k = 1; k <= 10; ++k) {
        NoteRecord expected = record(QStringLiteral("n%1").arg(k));
        // The place repeats every three notes: note 4 gives (3 % 3) + 1 = 1 and x = 25, note 6
        // gives 3 and x = 335. Notes without a window are expected to be saved with their place
        // too, in place of the x = 1 that record() set.
        expected.m_posX = 155 * (((k - 1) % 3) + 1) - 130;
        expected.m_posY = 75;
        if (k == 2)
            expected.m_noteColor = 4;
        // Compares whole records, so a save that changed another field of an untouched note would
        // fail here.
        QCOMPARE(bytesOf(saved[k - 1]), bytesOf(expected));
    }
}

// A new note goes to the end of the board, and the board turns to the page that holds it,
// whichever page was shown before. Notes 1 to 3 fill page 0, note 4 opens page 1 and note 7 opens
// page 2.
void TestBoards::addingNotesTurnsPages()
{
    start();
    MemoboardWindow* w = open(1);
    QCOMPARE(w->scrollBar()->maximum(), 1); // never below 0..1
    for (int k = 1; k <= 3; ++k) {
        NoteWindow* n = w->addNewNote();
        QCOMPARE(n->pos().x(), 155 * k - 130);
        QCOMPARE(n->rec().m_memoboard, 1);
        n->m_edit->setPlainText(QStringLiteral("n%1").arg(k));
    }
    w->addNewNote()->m_edit->setPlainText(QStringLiteral("n4"));
    // Note 4 is on page (4 - 1) / 3 = 1, alone there, so shown() gives one text.
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(w->scrollBar()->value(), 1);
    QCOMPARE(shown(w), QStringList({"n4"}));
    for (int k = 5; k <= 7; ++k)
        w->addNewNote()->m_edit->setPlainText(QStringLiteral("n%1").arg(k));
    QCOMPARE(w->m_scrollPos, 2);
    // Goes back to page 1 so that the next note is added while the last page is out of sight.
    w->scrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(shown(w), QStringList({"n4", "n5", "n6"}));
    w->addNewNote()->m_edit->setPlainText(QStringLiteral("n8"));
    QCOMPARE(w->m_scrollPos, 2);
    // The first note of page 2 is 2 * 3 + 1 = 7.
    QCOMPARE(w->m_firstVisible, 7);
    QCOMPARE(shown(w), QStringList({"n7", "n8"}));
    // Eight notes fill pages 0 to 2, as (8 - 1) / 3 = 2, so note 8 adds no page.
    QCOMPARE(w->scrollBar()->maximum(), 2);
    QCOMPARE(w->countText(), QStringLiteral("8 notes"));
    w->saveNotes();
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), numbered("n", 8));
}

// The rows cover a gap filled from the next page, a last page that becomes empty, a middle page
// with notes after it, and a board left with no notes.
void TestBoards::removingNotes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("shownAfter");
    QTest::addColumn<int>("pageAfter");
    QTest::addColumn<int>("maxAfter");
    QTest::newRow("2 of 5 on page 0") << 5 << 0 << 2 << QStringList({"n1", "n3", "n4"}) << 0 << 1;
    // Note 4 was alone on page 1, so the board steps back to page 0. The bar's maximum stays 1
    // although the three notes left fit on one page, since it does not go below 1.
    QTest::newRow("4 of 4 on page 1") << 4 << 1 << 4 << QStringList({"n1", "n2", "n3"}) << 0 << 1;
    // Six notes are left, which fill pages 0 and 1, so both the page and the maximum drop from 2
    // to 1.
    QTest::newRow("7 of 7 on page 2") << 7 << 2 << 7 << QStringList({"n4", "n5", "n6"}) << 1 << 1;
    // Notes 6 to 8 move up one place: n7 comes onto page 1 as note 6, and n8 stays alone on page
    // 2, so the maximum remains 2.
    QTest::newRow("5 of 8 on page 1") << 8 << 1 << 5 << QStringList({"n4", "n6", "n7"}) << 1 << 2;
    QTest::newRow("only note") << 1 << 0 << 1 << QStringList() << 0 << 1;
}

// Removes one note by sending it to the desktop, then checks the page, the bar, the places of the
// notes after it and both files. No saveNotes() call is made, so the move itself has to write the
// files.
void TestBoards::removingNotes()
{
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(int, remove);
    QFETCH(QStringList, shownAfter);
    QFETCH(int, pageAfter);
    QFETCH(int, maxAfter);
    writeNotes(NoteFile::memoboardPath(2), numbered("n", count));
    start();
    MemoboardWindow* w = open(2);
    w->turnToPage(page);
    QCOMPARE(w->m_scrollPos, page);
    // The note leaves for the desktop, as a user would send it.
    QVERIFY(trigger(w->noteWindow(remove), QStringLiteral("sendToDesktop")));
    QCOMPARE(w->noteCount(), count - 1);
    QCOMPARE(shown(w), shownAfter);
    QCOMPARE(w->m_scrollPos, pageAfter);
    QCOMPARE(w->scrollBar()->value(), pageAfter);
    QCOMPARE(w->scrollBar()->maximum(), maxAfter);
    // Page 1 starts at note 4. A board with no notes has 0 here, which is not a valid note number.
    QCOMPARE(w->m_firstVisible, count > 1 ? pageAfter * 3 + 1 : 0);
    // Later notes took the places of the ones before them, in the windows and in the file.
    for (int k = 1; k <= w->noteCount(); ++k) {
        QCOMPARE(w->record(k).m_posX, 155 * (((k - 1) % 3) + 1) - 130);
        // Notes on pages not shown may have no window, and then just the record's place is
        // checked.
        if (NoteWindow* n = w->existingWindow(k)) {
            QCOMPARE(n->m_index, k);
            QCOMPARE(n->pos().x(), n->rec().m_posX);
        }
    }
    QStringList expected = numbered("n", count);
    // The list counts from 0 and the notes from 1, hence the minus one.
    expected.removeAt(remove - 1);
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), expected);
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({QStringLiteral("n%1").arg(remove)}));
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
}

// Paging must stop at both ends, by keys and by the scroll bar alike. The board with three notes
// is the special case: its bar runs from 0 to 1 although it has a single page.
void TestBoards::pagingLimits()
{
    writeNotes(NoteFile::memoboardPath(1), numbered("n", 3));
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 7));
    start();
    MemoboardWindow* small = open(1);
    for (auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderToMaximum,
                        QAbstractSlider::SliderSingleStepAdd})
        small->scrollBar()->triggerAction(action);
    QTest::keyClick(small, Qt::Key_PageDown);
    // The bar could move to 1, but there are no notes for a page 1, so the window has to hold its
    // own position at 0.
    QCOMPARE(small->m_scrollPos, 0);

    MemoboardWindow* w = open(2);
    QTest::keyClick(w, Qt::Key_PageUp);
    QCOMPARE(w->m_scrollPos, 0);
    QTest::keyClick(w, Qt::Key_End);
    // Seven notes give pages 0 to 2, and End goes to the last. Page Down from there must change
    // nothing.
    QCOMPARE(w->m_scrollPos, 2);
    QTest::keyClick(w, Qt::Key_PageDown);
    QCOMPARE(w->m_scrollPos, 2);
    QTest::keyClick(w, Qt::Key_Up);
    // Up turns a whole page, from 2 to 1, as Page Up does.
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(shown(w), QStringList({"n4", "n5", "n6"}));
    QTest::keyClick(w, Qt::Key_Home);
    QCOMPARE(w->m_scrollPos, 0);
    // The scroll bar's own arrows page too.
    w->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(w->scrollBar()->value(), 1);
    QCOMPARE(shown(w), QStringList({"n4", "n5", "n6"}));
}

// Shift+Backtab on the first note and Ctrl+Tab on the last one stay where they are. Between pages
// the focus crosses over: from note 3 to note 4 turns to page 1, and back again turns to page 0.
void TestBoards::neighbourFocusDoesNotWrap()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 5));
    start();
    MemoboardWindow* w = open(2);
    QTest::keyClick(w->noteWindow(1)->m_edit, Qt::Key_Backtab, Qt::ShiftModifier);
    // The focus may move only once events have run, so the check repeats until it holds or times
    // out.
    QTRY_COMPARE(QApplication::focusWidget(), w->noteWindow(1)->m_edit);
    QTest::keyClick(w->noteWindow(3)->m_edit, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w->m_scrollPos, 1);
    QTRY_COMPARE(QApplication::focusWidget(), w->noteWindow(4)->m_edit);
    QTest::keyClick(w->noteWindow(5)->m_edit, Qt::Key_Tab, Qt::ControlModifier);
    // Note 5 is the last, so the board neither turns a page nor goes round to page 0.
    QCOMPARE(w->m_scrollPos, 1);
    QTest::keyClick(w->noteWindow(4)->m_edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w->m_scrollPos, 0);
    QTRY_COMPARE(QApplication::focusWidget(), w->noteWindow(3)->m_edit);
}

// Closing a memoboard writes its notes and hides the window but keeps it, so opening it again
// gives the same object. The trash window differs: emptyTrash() checks that closing it ends it.
void TestBoards::closeSavesAndHides()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 2));
    start();
    MemoboardWindow* w = open(2);
    QTest::keyClicks(w->noteWindow(1)->m_edit, QStringLiteral("typed "));
    w->close();
    QVERIFY(!w->isVisible());
    // The text went in at the start of the note, where the cursor of a note just opened stands,
    // and close() alone wrote it to the file.
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"typed n1", "n2"}));
    QCOMPARE(open(2), w); // reopened unchanged
    QCOMPARE(w->noteWindow(1)->m_edit->toPlainText(), QStringLiteral("typed n1"));
    // An empty memoboard deletes its file when closed.
    for (int i = 0; i < 2; ++i)
        QVERIFY(trigger(w->noteWindow(1), QStringLiteral("trashNote")));
    // Both notes were trashed as note 1, since note 2 moves up when the first one goes. Closing
    // must then leave no file rather than an empty one.
    w->close();
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(2)));
}

// Follows notes around the desktop, an open memoboard and the open trash. After each move both
// windows and both files are checked, so a note that was lost or stored twice would show up at the
// step that did it.
void TestBoards::movesBetweenContainers()
{
    // The desktop file here is the bytes of a single record, written without NoteFile::save().
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record("desk")));
    writeNotes(NoteFile::memoboardPath(2), {"w1"});
    writeNotes(NoteFile::trashPath(), {"t1"});
    start();
    MemoboardWindow* work = open(2);
    TrashWindow* trash = m_wnd->showTrash();
    QCOMPARE(trash->windowTitle(), QStringLiteral("Trash — Padlark"));

    // Desktop -> open memoboard 2: the window follows at once.
    QVERIFY(sendTo(m_wnd->desktopNotes().at(0), 2));
    QCOMPARE(work->noteCount(), 2);
    QCOMPARE(shown(work), QStringList({"w1", "desk"}));
    // A note taken in by an open board gets that board's number in its record. A note loaded from
    // a file keeps the stored number, as sendToClosedMemoboardLandsInItsFile() checks.
    QCOMPARE(work->record(2).m_memoboard, 2);
    // That was the desktop's only note, and a desktop without notes has no file.
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"w1", "desk"}));

    // Memoboard -> open trash.
    QVERIFY(trigger(work->noteWindow(1), QStringLiteral("trashNote")));
    QCOMPARE(trash->noteCount(), 2);
    QCOMPARE(shown(trash), QStringList({"t1", "w1"}));
    // The flags belong to the place and not to the note: in the trash the same note can neither be
    // trashed nor get an alarm.
    QVERIFY(!trash->noteWindow(2)->m_canTrash);
    QVERIFY(!trash->noteWindow(2)->m_canSetAlarm);
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1", "w1"}));
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"desk"}));

    // Trash -> desktop: restored where new notes go.
    QVERIFY(trigger(trash->noteWindow(1), QStringLiteral("sendToDesktop")));
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
    QCOMPARE(m_wnd->desktopNotes().at(0)->m_edit->toPlainText(), QStringLiteral("t1"));
    // The mark is 1 on the desktop and 0 on a board, so the move has to set it again.
    QCOMPARE(m_wnd->desktopNotes().at(0)->rec().m_onDesktop, 1);
    QCOMPARE(shown(trash), QStringList({"w1"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"w1"}));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"t1"}));

    // Sending a note to its own memoboard does nothing.
    QVERIFY(sendTo(work->noteWindow(1), 2));
    // Had the note been added and then removed, or the other way round, the count or the file
    // could differ. Both stay as they were.
    QCOMPARE(work->noteCount(), 1);
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"desk"}));
}

// With no window open for memoboard 3, the note is added to the end of its file directly. Opening
// the board afterwards must show it after the note that was there.
void TestBoards::sendToClosedMemoboardLandsInItsFile()
{
    writeNotes(NoteFile::trashPath(), {"t1", "t2"});
    writeNotes(NoteFile::memoboardPath(3), {"h1"});
    start();
    TrashWindow* trash = m_wnd->showTrash();
    QVERIFY(sendTo(trash->noteWindow(2), 3));
    QCOMPARE(textsIn(NoteFile::memoboardPath(3)), QStringList({"h1", "t2"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1"}));
    MemoboardWindow* home = open(3);
    QCOMPARE(shown(home), QStringList({"h1", "t2"}));
    QCOMPARE(home->record(2).m_memoboard, 0); // a loaded note keeps what it stored
}

// Deletes memoboard 2 while 3, 4 and the trash are open. The notes of 2 go to the trash, and 3 and
// 4 become 2 and 3 in the registry, in their windows and in their file names. Text typed but not
// yet saved has to survive all of this.
void TestBoards::deletingMemoboardRenumbersOpenWindows()
{
    writeNotes(NoteFile::memoboardPath(2), {"work"});
    writeNotes(NoteFile::memoboardPath(3), {"home"});
    writeNotes(NoteFile::memoboardPath(4), {"trip"});
    writeNotes(NoteFile::trashPath(), {"old"});
    start();
    TrashWindow* trash = m_wnd->showTrash();
    MemoboardWindow* work = open(2);
    MemoboardWindow* home = open(3);
    MemoboardWindow* trips = open(4);
    QTest::keyClicks(trips->noteWindow(1)->m_edit, QStringLiteral("new "));
    QTest::keyClicks(work->noteWindow(1)->m_edit, QStringLiteral("last "));
    const QPoint trashAt(321, 123);
    trash->move(trashAt);
    // Queued before the command, because the question is asked and answered while trigger() runs.
    m_platform->answerNext(Platform::Yes);
    // The spy has to be set up before the deletion. After it, work points to a destroyed window
    // and must not be used.
    QSignalSpy gone(work, &QObject::destroyed);
    QVERIFY(trigger(work, QStringLiteral("deleteMemoboard")));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes.last().text,
             QStringLiteral("Do you want to delete this memoboard ?\nIts note goes to the trash."));
    // The window is destroyed once events run, not within the command, so the test waits for it.
    QTRY_COMPARE(gone.count(), 1);
    // Its notes, as last typed, wait in the trash, whose window shows them where it stood.
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"old", "last work"}));
    // Fetched again, so the checks below do not depend on the earlier trash window having outlived
    // the deletion.
    trash = m_wnd->hub().trashWindow();
    QVERIFY(trash);
    QVERIFY(trash->isVisible());
    QCOMPARE(trash->pos(), trashAt);
    QCOMPARE(trash->noteCount(), 2);
    // Neither file may be left behind by a deletion that went through.
    QVERIFY(!QFile::exists(m_env->file(QStringLiteral("deletion.journal"))));
    QVERIFY(!QFile::exists(m_env->file(QStringLiteral("deletion.held"))));
    QCOMPARE(m_wnd->memoboardWindows().size(), 2);
    // The open windows take their new numbers without being reopened: Home goes from 3 to 2 and
    // Trips from 4 to 3.
    QCOMPARE(home->m_number, 2);
    QCOMPARE(trips->m_number, 3);
    QCOMPARE(memoboardCount(), 3);
    QCOMPARE(memoboardName(2), QStringLiteral("Home"));
    // The deletion saved every window into its renamed file.
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"home"}));
    // "new " was typed while this was still memoboard 4, and it is now in the file of memoboard 3.
    QCOMPARE(textsIn(NoteFile::memoboardPath(3)), QStringList({"new trip"}));
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(4)));
    // They keep saving there.
    trips->addNewNote()->m_edit->setPlainText(QStringLiteral("later"));
    // The save must go to the new number's file. Using the old number would bring back the file of
    // memoboard 4, which no longer exists in the registry.
    trips->saveNotes();
    QCOMPARE(textsIn(NoteFile::memoboardPath(3)), QStringList({"new trip", "later"}));
    // Send To and the menu list the renumbered registry.
    m_wnd->updateMenu();
    QStringList names;
    for (QAction* a : m_wnd->memoboardsMenu()->actions())
        if (a->objectName() == QStringLiteral("openMemoboard"))
            names << a->text();
    QCOMPARE(names, QStringList({"General", "Home", "Trips"}));
    // Like any trashed note, it goes back with Send To.
    trash->showCurrentPage();
    QVERIFY(trigger(trash->noteWindow(2), QStringLiteral("sendToDesktop")));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"last work"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"old"}));
}

// The wording depends on the count: no second line for 0 notes, "Its note goes" for 1, and the
// number itself from 2 up.
void TestBoards::deleteQuestionCountsTheNotes_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<int>("typed"); // new notes not saved yet
    QTest::addColumn<QString>("text");
    const QString question = QStringLiteral("Do you want to delete this memoboard ?");
    QTest::newRow("no notes") << QStringList() << 0 << question;
    QTest::newRow("one note") << QStringList({"a"}) << 0
                              << question + QStringLiteral("\nIts note goes to the trash.");
    QTest::newRow("three notes") << QStringList({"a", "b", "c"}) << 0
                                 << question + QStringLiteral("\nIts 3 notes go to the trash.");
    QTest::newRow("one saved, one new")
        << QStringList({"a"}) << 1 << question + QStringLiteral("\nIts 2 notes go to the trash.");
}

// The count has to come from the window and not from the file: with one saved and one new note the
// file has 1 but the question says 2. Answering No also shows that asking changes nothing.
void TestBoards::deleteQuestionCountsTheNotes()
{
    QFETCH(QStringList, saved);
    QFETCH(int, typed);
    QFETCH(QString, text);
    writeNotes(NoteFile::memoboardPath(2), saved);
    start();
    MemoboardWindow* work = open(2);
    // The new notes are left without text, and they count all the same.
    for (int i = 0; i < typed; ++i)
        work->addNewNote();
    m_platform->answerNext(Platform::No);
    QVERIFY(trigger(work, QStringLiteral("deleteMemoboard")));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes.first().text, text);
    QCOMPARE(memoboardCount(), 4);
}

// Each row names the end of the file name whose write is made to fail.
void TestBoards::deletionThatCannotBeSavedKeepsEveryMemoboard_data()
{
    QTest::addColumn<QString>("failing");
    QTest::newRow("the memoboard list") << "zbkinfo.ini";
    QTest::newRow("the trash") << "trash.mbd";
}

// If either file cannot be written, the deletion must leave everything as it was: the registry,
// the window numbers, the note files and the text still being typed. The user gets a warning with
// the reason over the memoboard's own window.
void TestBoards::deletionThatCannotBeSavedKeepsEveryMemoboard()
{
    QFETCH(QString, failing);
    writeNotes(NoteFile::memoboardPath(2), {"work"});
    writeNotes(NoteFile::memoboardPath(3), {"home"});
    start();
    MemoboardWindow* work = open(2);
    MemoboardWindow* home = open(3);
    QTest::keyClicks(home->noteWindow(1)->m_edit, QStringLiteral("new "));
    m_platform->answerNext(Platform::Yes);
    // Two boxes follow each other: Yes answers the question, and Ok closes the warning that the
    // deletion failed.
    m_platform->answerNext(Platform::Ok);
    {
        // Nothing is deleted or renumbered, and the user is told so.
        FailDevice::Scope full(0, [&](const QString& f) { return f.endsWith(failing); });
        // The failure lasts until the end of this block, so the saves further down can write
        // again.
        QVERIFY(trigger(work, QStringLiteral("deleteMemoboard")));
    }
    QCOMPARE(m_platform->boxes.size(), 2);
    const FakePlatform::Box& told = m_platform->boxes.last();
    QVERIFY2(told.text.startsWith(QStringLiteral("The memoboard \"Work\" could not be deleted: ")),
             qPrintable(told.text));
    QVERIFY2(told.text.contains(failing), qPrintable(told.text));
    QVERIFY(told.text.endsWith(QStringLiteral("It keeps its notes; nothing was changed.")));
    QCOMPARE(told.icon, Platform::Icon::Warning);
    QCOMPARE(told.parent, static_cast<const QWidget*>(work));
    // Carries out deletions that are waiting for the event loop. Without this, a window wrongly
    // marked for deletion would still pass the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(memoboardCount(), 4);
    QCOMPARE(m_wnd->memoboardWindows().size(), 2);
    QVERIFY(m_wnd->memoboardWindows().contains(work));
    QVERIFY(work->isVisible());
    QCOMPARE(work->m_number, 2);
    QCOMPARE(home->m_number, 3);
    // The file was absent at the start, so a copy of the memoboard's note left in it would show
    // here.
    QVERIFY(!QFile::exists(NoteFile::trashPath()));
    // Each window still saves into its own file.
    work->saveNotes();
    home->saveNotes();
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"work"}));
    // The text typed before the failed deletion is still in the window and is saved under the old
    // number 3.
    QCOMPARE(textsIn(NoteFile::memoboardPath(3)), QStringList({"new home"}));
}

// Memoboard 1 has the action but disabled. Memoboard 2 has it enabled, which shows that the number
// decides.
void TestBoards::memoboardOneCannotBeDeleted()
{
    start();
    MemoboardWindow* w = open(1);
    QVERIFY(!findAction(w, QStringLiteral("deleteMemoboard"))->isEnabled());
    findAction(w, QStringLiteral("deleteMemoboard"))
        ->activate(QAction::Trigger); // no question, nothing happens
    QCOMPARE(memoboardCount(), 4);
    QVERIFY(findAction(open(2), QStringLiteral("deleteMemoboard"))->isEnabled());
}

// The trash holds two notes and Times is 2, so trashing one more brings up the reminder. Yes
// removes the old notes but must keep the one being trashed, and the open trash window has to
// follow.
void TestBoards::trashAfterReminderShowsOnlyTheNewNote()
{
    Settings::writeInt("Trash", QStringLiteral("Times"), 2);
    writeNotes(NoteFile::trashPath(), {"old1", "old2"});
    writeNotes(NoteFile::memoboardPath(2), {"bye"});
    start();
    TrashWindow* trash = m_wnd->showTrash();
    QCOMPARE(trash->noteCount(), 2);
    m_platform->answerNext(Platform::Yes);
    QVERIFY(trigger(open(2)->noteWindow(1), QStringLiteral("trashNote")));
    QCOMPARE(trash->noteCount(), 1);
    QCOMPARE(shown(trash), QStringList({"bye"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"bye"}));
    // The limit is raised from 2 to 20 when the trash is emptied. With After set to 1,
    // emptyTrash() expects 10 instead.
    QCOMPARE(Keys::trashTimes(), 20);
}

void TestBoards::trashNotesCannotBeTrashedAgain()
{
    writeNotes(NoteFile::trashPath(), {"t1"});
    start();
    NoteWindow* n = m_wnd->showTrash()->noteWindow(1);
    n->updateActions();
    QVERIFY(!findAction(n, QStringLiteral("trashNote"))->isEnabled());
    // Calls the method directly, past the disabled action, so the method itself has to refuse.
    n->trashNote();
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"t1"}));
}

// An ask value of -1 leaves the setting out, so that row tests the default, which is to ask.
void TestBoards::emptyTrash_data()
{
    QTest::addColumn<int>("ask");    // "Empty Trash"; -1: not set
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("emptied");
    QTest::newRow("asks by default, Yes") << -1 << int(Platform::Yes) << true;
    QTest::newRow("asks, No") << 1 << int(Platform::No) << false;
    QTest::newRow("does not ask") << 0 << 0 << true;
}

// Emptying removes the file and the notes shown and sets Times again. With No, all three stay as
// they are.
void TestBoards::emptyTrash()
{
    QFETCH(int, ask);
    QFETCH(int, answer);
    QFETCH(bool, emptied);
    if (ask >= 0)
        Settings::writeInt("Trash", QStringLiteral("Empty Trash"), ask);
    // Set to 40 so that the value of 10 expected after emptying cannot be mistaken for one that
    // was left alone.
    Settings::writeInt("Trash", QStringLiteral("Times"), 40);
    Settings::writeInt("Trash", QStringLiteral("After"), 1);
    writeNotes(NoteFile::trashPath(), numbered("t", 5));
    start();
    TrashWindow* trash = m_wnd->showTrash();
    // Nothing is queued for the row that does not ask, and cleanup() would report an answer that
    // was not used.
    if (answer)
        m_platform->answerNext(Platform::Button(answer));
    QVERIFY(trigger(trash, QStringLiteral("emptyTrash")));
    QCOMPARE(m_platform->boxes.size(), answer ? 1 : 0);
    if (answer)
        QCOMPARE(m_platform->boxes.first().text, QStringLiteral("Do you want to empty trash ?"));
    QCOMPARE(trash->noteCount(), emptied ? 0 : 5);
    QCOMPARE(QFile::exists(NoteFile::trashPath()), !emptied);
    QCOMPARE(Keys::trashTimes(), emptied ? 10 : 40);
    if (emptied) {
        // The bar keeps its range of 0 to 1 even with no notes.
        QCOMPARE(trash->scrollBar()->maximum(), 1);
        QCOMPARE(trash->countText(), QStringLiteral("0 notes"));
        QVERIFY(trigger(trash, QStringLiteral("emptyTrash"))); // nothing to empty: no question
        QCOMPARE(m_platform->boxes.size(), answer ? 1 : 0);
    }
    // Closing saves and ends the window; reopening reads the file again.
    trash->close();
    QTRY_VERIFY(m_wnd->trashWindow() == nullptr);
    // A new window reads the file, so five notes after No show that closing saved them, and none
    // after Yes that the old ones do not return.
    QCOMPARE(m_wnd->showTrash()->noteCount(), emptied ? 0 : 5);
}

// Three commands that would lose or move notes. The rows differ in the command and the text, and
// the buttons are checked the same way for all.
void TestBoards::destructiveQuestionsDefaultToNo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::newRow("delete memoboard")
        << QStringLiteral("deleteMemoboard")
        << "Do you want to delete this memoboard ?\nIts 2 notes go to the trash.";
    QTest::newRow("empty trash") << QStringLiteral("emptyTrash") << "Do you want to empty trash ?";
    QTest::newRow("trash reminder")
        << QStringLiteral("trashNote")
        << "\"Padlark Trash\" is filling up.\n Do you want to empty Trash ?";
}

void TestBoards::destructiveQuestionsDefaultToNo()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    // With two notes already in the trash, this limit makes the next trashed note bring up the
    // reminder. The other two rows do not depend on it.
    Settings::writeInt("Trash", QStringLiteral("Times"), 2);
    writeNotes(NoteFile::trashPath(), {"old1", "old2"});
    writeNotes(NoteFile::memoboardPath(2), {"w1", "w2"});
    start();
    TrashWindow* trash = m_wnd->showTrash();
    MemoboardWindow* board = open(2);
    // Each question stands over the window whose command asked it.
    QWidget* asking = board;
    // One No is enough, since each row asks a single question.
    m_platform->answerNext(Platform::No);
    if (command == QStringLiteral("deleteMemoboard")) {
        QVERIFY(trigger(board, command));
    } else if (command == QStringLiteral("emptyTrash")) {
        asking = trash;
        QVERIFY(trigger(trash, command));
    } else {
        // The command comes from a note, but the question is expected over the board that holds
        // it, so asking stays set to board.
        QVERIFY(trigger(board->noteWindow(2), QStringLiteral("trashNote")));
    }
    QCOMPARE(m_platform->boxes.size(), 1);
    const FakePlatform::Box& b = m_platform->boxes.first();
    QCOMPARE(b.text, text);
    // The flag makes No the default button, so pressing Enter without reading does not destroy
    // anything.
    QCOMPARE(b.buttons, Platform::Yes | Platform::No | Platform::DefaultNo);
    QCOMPARE(b.parent, static_cast<const QWidget*>(asking));
    // No keeps every note.
    QCOMPARE(memoboardCount(), 4);
    // Looks at the first two notes only, because in the reminder row the trashed note may follow
    // them.
    QCOMPARE(textsIn(NoteFile::trashPath()).mid(0, 2), QStringList({"old1", "old2"}));
}

// After a file dialog the keyboard has to return to the note that had it, whether a file was
// chosen or the dialog was cancelled, and also when the command came from another window than the
// note's.
void TestBoards::fileDialogGivesTheFocusBack()
{
    writeNotes(NoteFile::memoboardPath(2), {"w1"});
    start();
    const QString target = m_env->root() + QStringLiteral("/out.zbm");
    // From a memoboard: back to the note the user was typing in.
    MemoboardWindow* w = open(2);
    NoteWindow* n = w->noteWindow(1);
    n->focusEdit();
    // The active window is compared below, so it must really be active before the dialog comes up.
    QVERIFY(QTest::qWaitForWindowActive(w));
    m_platform->answerNextFile(target);
    QVERIFY(trigger(w, QStringLiteral("exportMemoboard")));
    QCOMPARE(QApplication::activeWindow(), w);
    QCOMPARE(QApplication::focusWidget(), n->m_edit);
    // From the main menu while a desktop note had the keyboard: back to that note.
    NoteWindow* desk = m_wnd->newDesktopNote();
    QVERIFY(QTest::qWaitForWindowActive(desk));
    QCOMPARE(QApplication::focusWidget(), desk->m_edit);
    // An empty path is how the fake platform reports a cancelled dialog.
    m_platform->answerNextFile(QString()); // cancelled
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("exportDesktop")));
    QCOMPARE(QApplication::activeWindow(), desk);
    QCOMPARE(QApplication::focusWidget(), desk->m_edit);
}

// Searching goes from note to note, turns to the page of the match and starts over after the last
// note. Six notes give two pages, with matches in note 2 on page 0 and note 5 on page 1.
void TestBoards::findSequenceAcrossPages()
{
    writeNotes(NoteFile::memoboardPath(2), {"a", "buy Milk", "c", "d", "more milk, milk", "f"});
    start();
    MemoboardWindow* w = open(2);
    auto* edit = w->findBar()->findChild<QLineEdit*>(QStringLiteral("findText"));
    auto* find = w->findBar()->findChild<QPushButton*>(QStringLiteral("find"));
    // The spaces around the word and its letter case must not matter: this has to find "Milk".
    edit->setText(QStringLiteral("  MILK "));
    find->click();
    QCOMPARE(w->m_scrollPos, 0);
    QCOMPARE(w->noteWindow(2)->m_edit->textCursor().selectedText(), QStringLiteral("Milk"));
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(w->m_scrollPos, 1);
    // "more " takes the positions 0 to 4, so the first match starts at 5. The second one in this
    // note, at 11, is not visited: the next F3 goes on to another note.
    QCOMPARE(w->noteWindow(5)->m_edit->textCursor().selectionStart(), 5); // the first occurrence
    // F3 from inside a note goes to the window; the search wraps to note 2.
    QTest::keyClick(w->noteWindow(5)->m_edit, Qt::Key_F3);
    QCOMPARE(w->m_scrollPos, 0);
    QCOMPARE(w->noteWindow(2)->m_edit->textCursor().selectedText(), QStringLiteral("Milk"));
    // Changing only the letter case starts again at note 1.
    edit->setText(QStringLiteral("milk"));
    find->click();
    // The match is in note 2, so the search goes on at note 3. Had it not started again, the next
    // match would have been note 5 on page 1.
    QCOMPARE(w->m_findPos, 3);
    QCOMPARE(w->m_scrollPos, 0);
}

// Covers F3 with no text, a text of spaces, and a text that is not found. Each message must stand
// over the window that was searched, and the memoboard and the trash word the first one
// differently.
void TestBoards::findMessages()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 4));
    writeNotes(NoteFile::trashPath(), numbered("t", 1));
    start();
    MemoboardWindow* w = open(2);
    m_platform->answerNext(Platform::Ok);
    QTest::keyClick(w, Qt::Key_F3);
    QCOMPARE(m_platform->boxes.last().text, QStringLiteral("Please specify the text to find"));
    QCOMPARE(m_platform->boxes.last().icon, Platform::Icon::Warning);
    QCOMPARE(m_platform->boxes.last().parent, static_cast<const QWidget*>(w));
    m_platform->answerNext(Platform::Ok);
    QTest::keyClick(m_wnd->showTrash(), Qt::Key_F3);
    QCOMPARE(m_platform->boxes.last().text, QStringLiteral("Please enter the text to find"));
    QCOMPARE(m_platform->boxes.last().parent, static_cast<const QWidget*>(m_wnd->trashWindow()));

    auto* edit = w->findBar()->findChild<QLineEdit*>(QStringLiteral("findText"));
    edit->setText(QStringLiteral("   "));
    w->findBar()->findChild<QPushButton*>(QStringLiteral("find"))->click(); // ignored
    // Still the two boxes from the F3 presses: spaces alone bring up no message when the button is
    // clicked.
    QCOMPARE(m_platform->boxes.size(), 2);
    edit->setText(QStringLiteral("zzz"));
    m_platform->answerNext(Platform::Ok);
    w->findBar()->findChild<QPushButton*>(QStringLiteral("find"))->click();
    QCOMPARE(m_platform->boxes.last().text, QStringLiteral("The specified text was not found"));
    // Over the memoboard, not over the Notepad window in its corner.
    QCOMPARE(m_platform->boxes.last().parent, static_cast<const QWidget*>(w));
    QCOMPARE(m_platform->boxes.last().icon, Platform::Icon::Information);
    QCOMPARE(m_platform->boxes.last().caption, QStringLiteral("Padlark Message"));
    // Only the notes shown got windows: the search looked at the others without making any.
    QCOMPARE(w->findChildren<NoteWindow*>().size(), 3);
}

// Creating a memoboard through the dialog adds it to the registry as number 5 and opens its empty
// window. Cancelling must change neither.
void TestBoards::createMemoboardOpensItsWindow()
{
    start();
    // The function acts as the user while the dialog is up and returns its result. It has to be
    // set before the command that opens the dialog.
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral(" Garden "));
        d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return d->result();
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("createMemoboard")));
    QCOMPARE(memoboardCount(), 5);
    // The spaces typed around the name are removed before it is stored.
    QCOMPARE(memoboardName(5), QStringLiteral("Garden"));
    QCOMPARE(m_wnd->memoboardWindows().size(), 1);
    MemoboardWindow* w = m_wnd->memoboardWindows().first();
    QCOMPARE(w->m_number, 5);
    QCOMPARE(w->windowTitle(), QStringLiteral("Garden — Padlark"));
    QCOMPARE(w->noteCount(), 0);
    QVERIFY(w->isVisible());
    // Cancel opens nothing.
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        return d->result();
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("createMemoboard")));
    QCOMPARE(memoboardCount(), 5);
    QCOMPARE(m_wnd->memoboardWindows().size(), 1);
}

// The change has to reach the registry, the window title and the painted background without
// reopening the board.
void TestBoards::propertiesRenameAndRecolor()
{
    start();
    MemoboardWindow* w = open(3);
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("House"));
        // Sets the chosen color in the dialog directly instead of clicking it. The cast relies on
        // the properties command opening a MemoboardDialog.
        static_cast<MemoboardDialog*>(d)->m_colorIndex = 9;
        d->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return d->result();
    });
    QVERIFY(trigger(w, QStringLiteral("properties")));
    QCOMPARE(w->windowTitle(), QStringLiteral("House — Padlark"));
    QCOMPARE(w->m_color, 9);
    QCOMPARE(memoboardName(3), QStringLiteral("House"));
    // The board has no notes, so this point shows its background.
    QCOMPARE(w->grab().toImage().pixelColor(200, 240), QColor(0, 0x80, 0x80)); // Teal
}

// The export has to contain a note that was added after the last save, so it cannot be a copy of
// the file as it was on disk.
void TestBoards::exportMemoboard()
{
    writeNotes(NoteFile::memoboardPath(2), {"w1"});
    start();
    MemoboardWindow* w = open(2);
    w->addNewNote()->m_edit->setPlainText(QStringLiteral("just added"));
    const QString target = m_env->root() + QStringLiteral("/work.zbm");
    m_platform->answerNextFile(target);
    QVERIFY(trigger(w, QStringLiteral("exportMemoboard")));
    QCOMPARE(m_platform->fileDialogTitles.last(), QStringLiteral("Padlark - Export Memoboard"));
    QCOMPARE(textsIn(target), QStringList({"w1", "just added"}));
    // The memoboard's own file held just w1 before, so equal bytes mean that exporting also saved
    // the board.
    QCOMPARE(TestEnv::readBytes(target), TestEnv::readBytes(NoteFile::memoboardPath(2)));
    // Cancelling the dialog writes nothing.
    QFile::remove(target);
    m_platform->answerNextFile(QString());
    QVERIFY(trigger(w, QStringLiteral("exportMemoboard")));
    QVERIFY(!QFile::exists(target));
}

// Goes to a note by board and number, opening the board's window if needed and turning to the
// note's page. Notes 4 and 3 lie on either side of a page break: (4 - 1) / 3 = 1 and (3 - 1) / 3 =
// 0.
void TestBoards::gotoNote()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 5));
    writeNotes(NoteFile::trashPath(), numbered("t", 4));
    start();
    m_wnd->gotoNote(2, 4);
    MemoboardWindow* w = m_wnd->memoboardWindows().first();
    QCOMPARE(w->m_scrollPos, 1);
    m_wnd->gotoNote(2, 3);
    QCOMPARE(w->m_scrollPos, 0);
    m_wnd->gotoNote(NoteContainer::kTrash, 4);
    QVERIFY(m_wnd->trashWindow());
    QCOMPARE(m_wnd->trashWindow()->m_scrollPos, 1);
    QTRY_VERIFY(m_wnd->trashWindow()->noteWindow(4)->isVisible()); // the blink leaves it shown
}

// Leaving the program must write what was typed in every open board, though none was closed first.
// The test queues no answer for an exit question.
void TestBoards::exitSavesOpenMemoboards()
{
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2);
    writeNotes(NoteFile::memoboardPath(2), {"w1"});
    writeNotes(NoteFile::trashPath(), {"t1"});
    start();
    QTest::keyClicks(open(2)->noteWindow(1)->m_edit, QStringLiteral("x"));
    QTest::keyClicks(m_wnd->showTrash()->noteWindow(1)->m_edit, QStringLiteral("y"));
    QVERIFY(m_wnd->exitAsking());
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"xw1"}));
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"yt1"}));
    QVERIFY(m_wnd->memoboardWindows().isEmpty());
}

// While the guard lives, the boards take no input. Windows made during that time must be disabled
// as well, and must be enabled with the others when it ends, or the user could not type in them.
void TestBoards::notesMadeDuringTheGuardTakeInput()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 7));
    start();
    MemoboardWindow* w = open(2);
    {
        NotepadWindow::ModalGuard guard(m_wnd->hub());
        QVERIFY(!w->isEnabled());
        w->scrollBar()->triggerAction(
            QAbstractSlider::SliderToMaximum); // page 2's windows are made now
        // Note 7 is alone on page 2, so its window did not exist when the guard was set.
        QVERIFY(!w->noteWindow(7)->isEnabled());
    }
    QVERIFY(w->isEnabled());
    QVERIFY(w->noteWindow(7)->isEnabled());
    QVERIFY(w->noteWindow(7)->m_edit->isEnabled());
}

// Each kind of window opens its own help page. The list is compared in the order of the calls,
// with an empty page name for the Notepad window.
void TestBoards::helpFromEveryWindow()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("help")));
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QTest::keyClick(m_wnd->desktopNotes().at(0)->m_edit, Qt::Key_F1);
    MemoboardWindow* w = open(2);
    QVERIFY(trigger(w, QStringLiteral("help")));
    QVERIFY(trigger(m_wnd->showTrash(), QStringLiteral("help")));
    QCOMPARE(m_platform->helpShown,
             QStringList({QString(), "notes.html", "memoboards.html", "trash.html"}));
}

// Going to a note makes it blink, which hides and shows it over a short time. If the page turns
// meanwhile, the blink must not bring its note back among those of another page.
void TestBoards::blinkEndsWithItsPage()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 6));
    start();
    m_wnd->gotoNote(2, 5);
    MemoboardWindow* w = m_wnd->memoboardWindows().first();
    QCOMPARE(w->m_scrollPos, 1);
    QTest::keyClick(w, Qt::Key_PageUp); // while note 5 still blinks
    // Gives a blink that was not stopped the time to show its note, which would then be a fourth
    // one on the page.
    QTest::qWait(300);
    QCOMPARE(shown(w), QStringList({"n1", "n2", "n3"}));
    // A blink taken over by a go-to on another page leaves one page shown too.
    m_wnd->gotoNote(2, 2);
    m_wnd->gotoNote(2, 5);
    QTest::qWait(300);
    QCOMPARE(shown(w), QStringList({"n4", "n5", "n6"}));
}

// One wheel step over the scroll bar turns one page, and the bar and the window must agree
// afterwards. Nine notes give pages 0 to 2, so a step that went too far would end on 2 and be
// noticed.
void TestBoards::wheelTurnsPages()
{
    writeNotes(NoteFile::memoboardPath(2), numbered("n", 9));
    start();
    MemoboardWindow* w = open(2);
    QScrollBar* bar = w->scrollBar();
    // A vertical angle of -120 is one step of a common wheel, turned towards the user.
    QWheelEvent down(QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &down);
    QCOMPARE(bar->value(), w->m_scrollPos);
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(shown(w), QStringList({"n4", "n5", "n6"}));
}

// Makes the main() that runs every private slot of the class. The two tests defined below are
// included, as the class already declares them.
QTEST_MAIN(TestBoards)
// Each key of a board window runs the action its toolbar button or key is, from the window and
// from a note on it; the button shows the same text.
void TestBoards::keysRunTheToolbarActions_data()
{
    QTest::addColumn<bool>("trash");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("button"); // empty: no toolbar button
    // Qt::CTRL | k gives a key combination, from which the key sequence for the column is made.
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    QTest::newRow("new note") << false << "newNote" << ctrl(Qt::Key_N) << "New Note  Ctrl+N";
    QTest::newRow("properties") << false << "properties" << ctrl(Qt::Key_S)
                                << "Memoboard Properties  Ctrl+S";
    QTest::newRow("delete") << false << "deleteMemoboard" << ctrl(Qt::Key_D)
                            << "Delete Memoboard  Ctrl+D";
    QTest::newRow("export") << false << "exportMemoboard" << ctrl(Qt::Key_E)
                            << "Export Memoboard  Ctrl+E";
    QTest::newRow("show trash") << false << "showTrash" << ctrl(Qt::Key_H) << "Show Trash  Ctrl+H";
    QTest::newRow("find") << false << "focusFind" << ctrl(Qt::Key_F) << "";
    QTest::newRow("first note") << false << "firstNote" << ctrl(Qt::Key_G) << "";
    QTest::newRow("create/show") << false << "createShowMemoboard" << ctrl(Qt::Key_R)
                                 << "Create/Show Memoboard  Ctrl+R";
    QTest::newRow("help") << false << "help" << QKeySequence(Qt::Key_F1) << "Help   F1";
    // Button texts are compared exactly, spaces included, so the single space here and the double
    // ones above have to match the window's own texts.
    QTest::newRow("empty trash") << true << "emptyTrash" << ctrl(Qt::Key_T) << "Empty Trash Ctrl+T";
    QTest::newRow("trash help") << true << "help" << QKeySequence(Qt::Key_F1) << "Help   F1";
    QTest::newRow("trash first note") << true << "firstNote" << ctrl(Qt::Key_G) << "";
}

void TestBoards::keysRunTheToolbarActions()
{
    QFETCH(bool, trash);
    QFETCH(QString, action);
    QFETCH(QKeySequence, key);
    QFETCH(QString, button);
    writeNotes(trash ? NoteFile::trashPath() : NoteFile::memoboardPath(2), {"a", "b"});
    start();
    // The two calls return pointers to different classes, so one is cast to the shared base to
    // give the expression a single type.
    NoteBoardWindow* w = trash ? static_cast<NoteBoardWindow*>(m_wnd->showTrash()) : open(2);
    QAction* a = findAction(w, action);
    QVERIFY(a);
    // Checked before the key is pressed, so a wrong shortcut is told apart from a key that does
    // not arrive.
    QCOMPARE(a->shortcut(), key);
    if (button.isEmpty()) {
        // These actions have a key but no button, yet they still belong to the window, where
        // findAction() found them.
        QVERIFY(!w->toolBar()->actions().contains(a));
    } else {
        auto* tb = qobject_cast<QToolButton*>(w->toolBar()->widgetForAction(a));
        QVERIFY(tb);
        QCOMPARE(tb->text(), button);
        QCOMPARE(tb->toolTip(), button);
    }
    // Only which action the key reaches counts here: the command itself does not run.
    a->setEnabled(true);
    // Removes every receiver of the signal. The spy has to be made after this line, or it would be
    // cut off too.
    disconnect(a, &QAction::triggered, nullptr, nullptr);
    QSignalSpy spy(a, &QAction::triggered);
    w->activateWindow();
    // Shortcuts work in the active window, so the key must not be sent before this holds.
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QKeyCombination combo = key[0];
    QTest::keyClick(w, combo.key(), combo.keyboardModifiers());
    // Exactly one: the key must reach this action and reach it once.
    QCOMPARE(spy.size(), 1);
    // From the text of a note on the board too.
    NoteWindow* n = w->noteWindow(1);
    n->focusEdit();
    // The key now goes to the text field, which must not keep it for its own editing.
    QTest::keyClick(n->m_edit, combo.key(), combo.keyboardModifiers());
    QCOMPARE(spy.size(), 2);
}

// The Memoboards menu has one entry per memoboard, its number in data(): renamed, added and
// removed with the registry, and each opens its own memoboard.
void TestBoards::memoboardsMenuFollowsTheRegistry()
{
    start();
    // Takes the entries by object name, leaving out Create Memoboard and the separator. It is
    // called again after each updateMenu(), because the earlier actions may have been replaced or
    // removed.
    auto entries = [this] {
        QList<QAction*> out;
        for (QAction* a : m_wnd->memoboardsMenu()->actions())
            if (a->objectName() == QStringLiteral("openMemoboard"))
                out << a;
        return out;
    };
    m_wnd->updateMenu();
    QList<QAction*> items = entries();
    QCOMPARE(items.size(), memoboardCount());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->data().toInt(), i + 1);
    // The third entry, which carries the number 3, so the window that opens must be memoboard 3.
    items[2]->trigger();
    QCOMPARE(m_wnd->memoboardWindows().size(), 1);
    QCOMPARE(m_wnd->memoboardWindows().first()->m_number, 3);

    // Goes from four memoboards to two. The keys of the old third and fourth remain in the
    // settings, so the menu has to follow the count.
    registerMemoboards({"One", "R&D"});
    m_wnd->updateMenu();
    items = entries();
    QCOMPARE(items.size(), 2);
    // A menu text takes a single & as the mark of a shortcut letter, so the name's own & has to be
    // doubled to be shown.
    QCOMPARE(items[1]->text(), QStringLiteral("R&&D"));
    QCOMPARE(items[1]->data().toInt(), 2);
    // Growing from two to five tests that entries are added, and that those already there take
    // their new names.
    registerMemoboards({"One", "Two", "Three", "Four", "Five"});
    m_wnd->updateMenu();
    items = entries();
    QCOMPARE(items.size(), 5);
    QCOMPARE(items[4]->text(), QStringLiteral("Five"));
    QCOMPARE(items[4]->data().toInt(), 5);
    // The entries stay after Create Memoboard and its separator.
    const QList<QAction*> all = m_wnd->memoboardsMenu()->actions();
    QCOMPARE(all.first()->objectName(), QStringLiteral("createMemoboard"));
    QVERIFY(all.at(1)->isSeparator());
    // From the third action on, the menu holds the entries and nothing else, in the order of their
    // numbers.
    QCOMPARE(all.mid(2), items);
}

#include "tst_boards.moc"
