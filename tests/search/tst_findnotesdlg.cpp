// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "memoboards/FindBar.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NotePreview.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "platform/FakePlatform.h"
#include "search/FindNotesDialog.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// The colour defaults to yellow, so a test sets one only where the preview's background matters,
// as for the fuchsia desktop note in writeFixture.
NoteRecord note(const QString& text, int color = Palette::Yellow)
{
    NoteRecord r;
    r.setText(text);
    r.m_noteColor = color;
    return r;
}

// Replaces the stored notes of one location: a memoboard number, or the desktop or trash constant
// of NoteStore. QVERIFY returns only from this helper, so a failed save marks the test as failed
// while its caller runs on. The tests call it before start(), so the files are in place when the
// main window is built.
void writeFile(int location, const QVector<NoteRecord>& records)
{
    QVERIFY(NoteFile::save(NoteStore::pathOf(location), records));
}

// Finds a widget by object name and type at any depth. The object names are thus a contract with
// the dialog: renaming one, or changing its widget class, gives a null pointer here, which most
// callers use without a check.
template <typename T> T* child(QWidget* dlg, const char* name)
{
    return dlg->findChild<T*>(QLatin1String(name));
}

QStringList lines(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace

// Drives the find dialog through its real widgets, against note files in a test environment and a
// fake platform that answers message boxes and modal dialogs. The usual path is: write the note
// files, call start() to build the main window on them, make a dialog on the window's hub, search,
// then read the list, status, location and preview. The dialog is either made directly and held by
// the test, or opened through the menu action, in which case a handler queued on the platform has
// to operate it.
class TestFindNotesDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup by name around each test function, and around each row of a
    // data-driven one, so no window, file or queued answer passes from one row to the next.
    void init();
    void cleanup();
    void listsMatchesInOrder();
    void findsUnsavedTyping();
    void emptyOrNothingFound_data();
    void emptyOrNothingFound();
    void onePreviewForManyMatches();
    void gotoLandsOnMemoboardPage();
    void gotoGivesTheNoteTheKeyboard_data();
    void gotoGivesTheNoteTheKeyboard();
    void keepsLastSearchedText();
    void enterSearches_data();
    void enterSearches();
    void searchesAsYouType();
    void keyboardOrderAndNames();

private:
    // Kept apart from init because the note files of a test have to be written after the
    // environment exists but before the window is built.
    void start();
    // Two memoboards, desktop and trash, with matches for "abc" in each.
    void writeFixture();
    // The caller owns the dialog and has to let it go before cleanup destroys the window whose hub
    // it uses. A local variable in the test does that.
    std::unique_ptr<FindNotesDialog> dialog();
    void search(FindNotesDialog* dlg, const QString& text);

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

void TestFindNotesDlg::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
}

// The window goes first, because it was built on a reference to the platform; the environment goes
// last, after everything that may use its files.
void TestFindNotesDlg::cleanup()
{
    m_wnd.reset();
    // An answer or dialog handler that was queued but never used fails the test here. This is what
    // proves that an expected message box or dialog really came up, even where the test itself
    // does not look.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    QCOMPARE(m_platform->pendingDialogs(), 0);
    m_platform.reset();
    m_env.reset();
}

void TestFindNotesDlg::start()
{
    m_wnd = std::make_unique<NotepadWindow>(*m_platform);
    m_wnd->applyDisplay();
}

// Eight notes, five of which match "abc": the second and third of Kitchen, the second of Work, the
// only desktop note and the second in the trash. Several tests rely on that count of five, and on
// "milk" matching exactly one note, so a change here has to be carried into them.
void TestFindNotesDlg::writeFixture()
{
    // Memoboard 1 is already there in a new environment, so it is renamed, and the first one added
    // gets number 2.
    QVERIFY(updateMemoboard(1, QStringLiteral("Kitchen"), Palette::Lime));
    QCOMPARE(addMemoboard(QStringLiteral("Work"), Palette::Aqua), 2);
    writeFile(1, {note(QStringLiteral("milk")), note(QStringLiteral("Buy ABC\r\nsoon")),
                  note(QStringLiteral("xabcx"))});
    // Accented letters are compared exactly: no match for "abc".
    writeFile(2, {note(QStringLiteral("\u00e0bc")), note(QStringLiteral("the abc report"))});
    writeFile(NoteStore::kDesktop, {note(QStringLiteral("desk aBc"), Palette::Fuchsia)});
    // The tab matters: matching works on the stored text, where "abc" is whole, while the list row
    // drops the character after the tab and reads "old  bc".
    writeFile(NoteStore::kTrash,
              {note(QStringLiteral("nothing")), note(QStringLiteral("old\tabc"))});
}

std::unique_ptr<FindNotesDialog> TestFindNotesDlg::dialog()
{
    return std::make_unique<FindNotesDialog>(m_wnd->hub());
}

// Goes through the Find button, so the search has finished when this returns and no typing pause
// is involved. It works on a dialog that was never shown, too.
void TestFindNotesDlg::search(FindNotesDialog* dlg, const QString& text)
{
    child<QLineEdit>(dlg, "findText")->setText(text);
    child<QPushButton>(dlg, "find")->click();
}

// Checks the order of the results first, then that the status, location and preview follow the
// selected row.
void TestFindNotesDlg::listsMatchesInOrder()
{
    writeFixture();
    start();
    auto dlg = dialog();
    search(dlg.get(), QStringLiteral("abc"));

    auto* list = child<QListWidget>(dlg.get(), "notesFound");
    auto* status = child<QLabel>(dlg.get(), "status");
    auto* location = child<QLineEdit>(dlg.get(), "location");
    // Memoboards in number order, the desktop, the trash; a line break or tab and the
    // character after it show as spaces.
    QCOMPARE(lines(list), QStringList({QStringLiteral("Buy ABC  soon"), QStringLiteral("xabcx"),
                                       QStringLiteral("the abc report"), QStringLiteral("desk aBc"),
                                       QStringLiteral("old  bc")}));
    // Location 0 is the desktop and 1000 the trash; the index counts from 1 among all notes of the
    // location, not among the matches. "Buy ABC" is the second note of memoboard 1, hence {1, 2},
    // although it is the first match.
    QList<QPair<int, int>> where;
    for (const NoteMatch& m : dlg->matches())
        where.append({m.location, m.index});
    QCOMPARE(where, (QList<QPair<int, int>>{{1, 2}, {1, 3}, {2, 2}, {0, 1}, {1000, 2}}));

    // A search selects its first match by itself, so the status, location and preview are filled
    // without a click.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(status->text(), QStringLiteral("Note 1 of 5 containing : abc"));
    QCOMPARE(location->text(), QStringLiteral("Kitchen"));
    // The dialog is not shown at this point, so isVisible() would be false whatever the preview's
    // state. isVisibleTo() asks whether it would appear along with the dialog.
    auto* preview = dlg->findChild<NotePreview*>();
    QVERIFY(preview && preview->isVisibleTo(dlg.get()));
    // The text widget gives a line break back as a single "\n", so the record's "\r\n" reads
    // differently here than in the list row, where it became two spaces.
    QCOMPARE(preview->text()->toPlainText(), QStringLiteral("Buy ABC\nsoon"));
    QVERIFY(preview->text()->isReadOnly());

    // One row for each remaining location. Only row 3 is fuchsia, so the yellow expected for row 4
    // also catches a background left over from the note before. Row 4 expects the real tab and the
    // "a" after it: the preview shows the note's own text, not the list's shortened form.
    const struct {
        int row;
        const char* status;
        const char* location;
        const char* text;
        int color;
    } rows[] = {{2, "Note 3 of 5 containing : abc", "Work", "the abc report", Palette::Yellow},
                {3, "Note 4 of 5 containing : abc", "Desktop", "desk aBc", Palette::Fuchsia},
                {4, "Note 5 of 5 containing : abc", "Padlark Trash", "old\tabc", Palette::Yellow}};
    for (const auto& r : rows) {
        list->setCurrentRow(r.row);
        QCOMPARE(status->text(), QString::fromUtf8(r.status));
        QCOMPARE(location->text(), QString::fromUtf8(r.location));
        QCOMPARE(preview->text()->toPlainText(), QString::fromUtf8(r.text));
        QCOMPARE(preview->text()->palette().color(QPalette::Base), Palette::color(r.color));
    }

    // With the variable set to a file path, the dialog is also shown and saved there as a picture.
    // Without it this step is skipped; with it, a failed save fails the test.
    const QString grab = qEnvironmentVariable("PADLARK_GRAB_FIND");
    if (!grab.isEmpty()) {
        dlg->show();
        QVERIFY(dlg->grab().save(grab));
    }
}

// No note file is written by this test: the text exists because it was typed into an open note.
// The search therefore has to take in what the open windows hold, not just what an earlier save
// left on disk.
void TestFindNotesDlg::findsUnsavedTyping()
{
    start();
    NoteWindow* n = m_wnd->newDesktopNote();
    QVERIFY(n);
    QTest::keyClicks(n->m_edit, QStringLiteral("call zebra"));
    auto dlg = dialog();
    search(dlg.get(), QStringLiteral("ZEBRA"));
    QCOMPARE(dlg->matches().size(), 1);
    QCOMPARE(dlg->matches()[0].location, int(NoteStore::kDesktop));
    QCOMPARE(dlg->matches()[0].index, 1);
    QCOMPARE(child<QListWidget>(dlg.get(), "notesFound")->item(0)->text(),
             QStringLiteral("call zebra"));
}

void TestFindNotesDlg::emptyOrNothingFound_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("warns");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("nothing found") << QStringLiteral("qqq") << false;
}

// A first search fills the list, so that the second one has results to keep or to clear. Empty
// text warns and leaves everything as it was; text that matches nothing clears the list, hides the
// preview and reports it in the status alone.
void TestFindNotesDlg::emptyOrNothingFound()
{
    QFETCH(QString, text);
    QFETCH(bool, warns);
    writeFixture();
    start();
    auto dlg = dialog();
    search(dlg.get(), QStringLiteral("abc"));
    auto* list = child<QListWidget>(dlg.get(), "notesFound");
    auto* status = child<QLabel>(dlg.get(), "status");
    auto* preview = dlg->findChild<NotePreview*>();
    QCOMPARE(list->count(), 5);

    // The message box comes up inside the click in search(), so its answer has to be queued
    // beforehand. For the other row nothing may be queued, or cleanup would find it unused.
    if (warns)
        m_platform->answerNext(Platform::Ok);
    search(dlg.get(), text);
    if (warns) {
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark Message"));
        QCOMPARE(m_platform->boxes[0].text, QStringLiteral("Please specify a text to find"));
        QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Warning);
        // Nothing changed: the last search and its results stay.
        QCOMPARE(list->count(), 5);
        QCOMPARE(status->text(), QStringLiteral("Note 1 of 5 containing : abc"));
        QCOMPARE(dlg->lastSearched(), QStringLiteral("abc"));
    } else {
        QVERIFY(m_platform->boxes.isEmpty());
        QCOMPARE(list->count(), 0);
        // This message has no space after the colon, unlike "containing : abc" for a search with
        // results. Both are compared exactly.
        QCOMPARE(status->text(), QStringLiteral("No notes were found containing :qqq"));
        QVERIFY(!preview->isVisibleTo(dlg.get()));
        QVERIFY(child<QLineEdit>(dlg.get(), "location")->text().isEmpty());
        // Go to with nothing listed does nothing.
        child<QPushButton>(dlg.get(), "goTo")->click();
        QVERIFY(m_wnd->memoboardWindows().isEmpty());
        QVERIFY(!m_wnd->trashWindow());
    }
}

// With 5000 matches, a window for each would show up plainly in the widget count. Selecting the
// last row also makes the one preview switch from the first note to the last.
void TestFindNotesDlg::onePreviewForManyMatches()
{
    const int kCount = 5000;
    QVector<NoteRecord> many;
    for (int i = 0; i < kCount; ++i)
        many.append(note(QStringLiteral("trashed abc %1").arg(i + 1)));
    writeFile(NoteStore::kTrash, many);
    start();
    auto dlg = dialog();
    // Counted after the dialog is built, so that its own widgets are left out and the difference
    // is what the search added.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    search(dlg.get(), QStringLiteral("abc"));
    auto* list = child<QListWidget>(dlg.get(), "notesFound");
    QCOMPARE(list->count(), kCount);
    list->setCurrentRow(kCount - 1);
    QCOMPARE(child<QLabel>(dlg.get(), "status")->text(),
             QStringLiteral("Note 5000 of 5000 containing : abc"));
    const auto previews = dlg->findChildren<NotePreview*>();
    QCOMPARE(previews.size(), 1);
    QCOMPARE(previews[0]->text()->toPlainText(), QStringLiteral("trashed abc 5000"));
    // A search makes no window per match.
    QVERIFY(QApplication::allWidgets().size() - widgetsBefore < 10);
}

// The needle is the seventh of eight notes, so the memoboard has to turn to the right page and not
// merely open. The whole path is used: menu item, dialog, search, Go to.
void TestFindNotesDlg::gotoLandsOnMemoboardPage()
{
    QVERIFY(updateMemoboard(1, QStringLiteral("Kitchen"), Palette::Lime));
    QVector<NoteRecord> board;
    for (int k = 1; k <= 8; ++k)
        board.append(note(k == 7 ? QStringLiteral("the needle") : QStringLiteral("hay %1").arg(k)));
    writeFile(1, board);
    start();

    // Through the menu item, as a user gets there.
    QMenu* options = nullptr;
    for (QAction* a : m_wnd->mainMenu()->actions())
        if (a->menu() && a->text() == QStringLiteral("&Options"))
            options = a->menu();
    QVERIFY(options);
    const QList<QAction*> actions = options->actions();
    qsizetype at = -1;
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->objectName() == QStringLiteral("findNotes"))
            at = i;
    // Fails if the item was not found, as "at" is then -1, and makes sure that the neighbours at -
    // 2, at - 1 and at + 1 read below exist.
    QVERIFY(at >= 2 && at + 1 < actions.size());
    QCOMPARE(actions[at]->text(), QStringLiteral("&Find Notes..."));
    QCOMPARE(actions[at - 2]->objectName(), QStringLiteral("showTrash"));
    QVERIFY(actions[at - 1]->isSeparator());
    QCOMPARE(actions[at + 1]->objectName(), QStringLiteral("importMemoboard"));

    // Set only once the dialog proves to be the right one; the handler returns 0 early for a
    // different dialog, which would otherwise go unnoticed.
    bool ran = false;
    // Queued before trigger(), because the dialog runs and ends inside that call. The handler
    // plays the user, and its return value stands for the result of the dialog.
    m_platform->handleNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<FindNotesDialog*>(d);
        if (!dlg)
            return 0;
        ran = true;
        search(dlg, QStringLiteral("NEEDLE"));
        child<QPushButton>(dlg, "goTo")->click();
        return dlg->result();
    });
    actions[at]->trigger();
    QVERIFY(ran);
    QCOMPARE(m_wnd->memoboardWindows().size(), 1);
    MemoboardWindow* w = m_wnd->memoboardWindows()[0];
    QCOMPARE(w->location(), 1);
    QVERIFY(w->isVisible());
    // The expected page comes from pageOf(), so the check holds whatever number of notes a page
    // takes.
    QCOMPARE(w->m_scrollPos, NoteBoardWindow::pageOf(7));
    QVERIFY(w->existingWindow(7) && w->existingWindow(7)->isVisible());
    // The text is kept as the user wrote it, in capitals, though the note it found has it in lower
    // case.
    QCOMPARE(Keys::findText(), QStringLiteral("NEEDLE"));
}

void TestFindNotesDlg::gotoGivesTheNoteTheKeyboard_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<int>("index");
    QTest::newRow("desktop") << int(NoteStore::kDesktop) << 2;
    QTest::newRow("memoboard, second page") << 1 << 5;
    QTest::newRow("trash") << int(NoteStore::kTrash) << 2;
}

// All three locations get five notes and just one of them is the needle, so the search has a
// single match and Go to can only lead there. Focus starts in the trash window's find field, and
// the test follows where a key press ends up afterwards.
void TestFindNotesDlg::gotoGivesTheNoteTheKeyboard()
{
    QFETCH(int, location);
    QFETCH(int, index);
    QVERIFY(updateMemoboard(1, QStringLiteral("Kitchen"), Palette::Lime));
    for (int at : {int(NoteStore::kDesktop), 1, int(NoteStore::kTrash)}) {
        QVector<NoteRecord> recs;
        for (int k = 1; k <= 5; ++k)
            recs.append(note(at == location && k == index ? QStringLiteral("the needle")
                                                          : QStringLiteral("hay")));
        writeFile(at, recs);
    }
    start();
    // The user works in the trash window's find field, as when the request came from there.
    TrashWindow* trash = m_wnd->showTrash();
    auto* field = trash->findBar()->findChild<QLineEdit*>();
    QVERIFY(field);
    trash->findBar()->focusEdit();
    // Window activation reaches the application through the event loop, so the focus is polled for
    // and not compared once.
    QTRY_COMPARE(QApplication::focusWidget(), field);

    m_platform->handleNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<FindNotesDialog*>(d);
        if (!dlg)
            return 0;
        search(dlg, QStringLiteral("needle"));
        child<QPushButton>(dlg, "goTo")->click();
        return dlg->result();
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("findNotes")));
    // The desktop list is a plain list counted from 0, hence index - 1, while existingWindow()
    // takes the note's number counted from 1.
    NoteWindow* target = location == NoteStore::kDesktop ? m_wnd->desktopNotes().value(index - 1)
                       : location == NoteStore::kTrash
                           ? m_wnd->trashWindow()->existingWindow(index)
                           : m_wnd->memoboardWindows().value(0)->existingWindow(index);
    QVERIFY(target);
    QCOMPARE(target->m_edit->toPlainText(), QStringLiteral("the needle"));
    // The note blinks, and has the keyboard once it is over: what the user types goes into
    // it, not into the find field.
    QTest::qWait(300);
    // Compares top-level windows, since a note may sit inside a larger window. Which widget in
    // that window has the focus is checked separately on the next line.
    QTRY_COMPARE(QGuiApplication::focusWindow(), target->window()->windowHandle());
    QCOMPARE(target->window()->focusWidget(), target->m_edit);
    // Sent to whatever window has the focus, not to the note's edit, so the key takes the same
    // route as a real one. "the needle" has no x, so finding one in the note proves that it
    // arrived there.
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_X);
    QVERIFY(target->m_edit->toPlainText().contains(QLatin1Char('x')));
    QCOMPARE(field->text(), QString());
}

// The stored text is the last one searched in the dialog that closed, not the last one typed.
// Three dialogs follow each other: one closed without a search, which empties the stored text; one
// closed with unsearched typing in the field; and one that opens with "abc" filled in and
// selected, ready to be typed over.
void TestFindNotesDlg::keepsLastSearchedText()
{
    writeFixture();
    start();
    {
        // Closed without a search: nothing was searched, so nothing is kept.
        Keys::setFindText(QStringLiteral("older"));
        auto dlg = dialog();
        auto* edit = child<QLineEdit>(dlg.get(), "findText");
        QCOMPARE(edit->text(), QStringLiteral("older"));
        QCOMPARE(edit->selectedText(), QStringLiteral("older"));
        dlg->reject();
        QCOMPARE(Keys::findText(), QString());
    }
    {
        auto dlg = dialog();
        QVERIFY(child<QLineEdit>(dlg.get(), "findText")->text().isEmpty());
        search(dlg.get(), QStringLiteral("abc"));
        // Changes the field after the search without searching again. Close is clicked at once,
        // with no event loop run in between, so a pause in typing cannot start a search for
        // "typed".
        child<QLineEdit>(dlg.get(), "findText")->setText(QStringLiteral("typed"));
        child<QPushButton>(dlg.get(), "close")->click();
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }
    QCOMPARE(Keys::findText(), QStringLiteral("abc"));
    auto dlg = dialog();
    auto* edit = child<QLineEdit>(dlg.get(), "findText");
    QCOMPARE(edit->text(), QStringLiteral("abc"));
    QCOMPARE(edit->selectedText(), QStringLiteral("abc"));
}

// Each row is the object name of the widget that gets the Enter key.
void TestFindNotesDlg::enterSearches_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("text") << "findText";
    QTest::newRow("list") << "notesFound";
    QTest::newRow("location") << "location";
}

// "milk" finds one note and "abc" five, so the list count tells whether Enter started a new
// search. Enter also usually presses a dialog's default button, so the last check makes sure that
// the dialog is still open.
void TestFindNotesDlg::enterSearches()
{
    QFETCH(QString, where);
    writeFixture();
    start();
    auto dlg = dialog();
    dlg->show();
    search(dlg.get(), QStringLiteral("milk"));
    auto* list = child<QListWidget>(dlg.get(), "notesFound");
    QCOMPARE(list->count(), 1);
    child<QLineEdit>(dlg.get(), "findText")->setText(QStringLiteral("abc"));
    QWidget* w = dlg->findChild<QWidget*>(where);
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(list->count(), 5);
    QCOMPARE(dlg->lastSearched(), QStringLiteral("abc"));
    QVERIFY(dlg->isVisible());
}

// Typing starts a search after a short pause, and such a search differs from the Find button: it
// shows no message box and leaves the keyboard in the text field. The steps build on each other,
// each one continuing from the text the last one left.
void TestFindNotesDlg::searchesAsYouType()
{
    writeFixture();
    start();
    auto dlg = dialog();
    dlg->show();
    auto* edit = child<QLineEdit>(dlg.get(), "findText");
    auto* list = child<QListWidget>(dlg.get(), "notesFound");
    auto* status = child<QLabel>(dlg.get(), "status");
    auto* preview = dlg->findChild<NotePreview*>();
    // Counts how often the list is filled. It also requires that the rows go in as one batch: five
    // matches added one by one would give five signals, where the check below expects one.
    QSignalSpy filled(list->model(), &QAbstractItemModel::rowsInserted);
    edit->setFocus();

    // Keys in quick succession search once, for the text after the last of them.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(list->count(), 0);
    QTRY_COMPARE(list->count(), 5);
    QCOMPARE(filled.size(), 1);
    QCOMPARE(dlg->lastSearched(), QStringLiteral("abc"));
    QCOMPARE(status->text(), QStringLiteral("Note 1 of 5 containing : abc"));
    QVERIFY(preview->isVisibleTo(dlg.get()));
    // The keyboard stays in the text.
    QCOMPARE(dlg->focusWidget(), edit);

    // Nothing found: said in the dialog, without a message box taking the keyboard.
    QTest::keyClicks(edit, QStringLiteral("q"));
    QTRY_COMPARE(status->text(), QStringLiteral("No notes were found containing :abcq"));
    QCOMPARE(list->count(), 0);
    QVERIFY(!preview->isVisibleTo(dlg.get()));
    QCOMPARE(dlg->focusWidget(), edit);

    // The text deleted: the results go, without a word.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTRY_VERIFY(status->text().isEmpty());
    QCOMPARE(list->count(), 0);
    QVERIFY(!preview->isVisibleTo(dlg.get()));
    QVERIFY(m_platform->boxes.isEmpty());

    // Enter does not wait for the pause, and no typed search follows it.
    QTest::keyClicks(edit, QStringLiteral("milk"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(list->count(), 1);
    // Waiting three times the pause gives a search left over from the typing ample time to run. It
    // would insert the "milk" row again and raise the count.
    const int searches = int(filled.size());
    QTest::qWait(FindNotesDialog::kTypingPauseMs * 3);
    QCOMPARE(filled.size(), searches);
}

// Follows the Tab key from the text field through the dialog. "w" is the widget where Tab would
// land next, and it has to match the names in their order.
void TestFindNotesDlg::keyboardOrderAndNames()
{
    writeFixture();
    start();
    auto dlg = dialog();
    search(dlg.get(), QStringLiteral("abc"));
    const char* const order[] = {"findText", "find", "notesFound", "goTo", "location", "close"};
    QWidget* w = child<QWidget>(dlg.get(), order[0]);
    for (const char* name : order) {
        QVERIFY2(w == child<QWidget>(dlg.get(), name), name);
        QVERIFY(!w->accessibleName().isEmpty());
        QVERIFY(w->focusPolicy() & Qt::TabFocus);
        w = w->nextInFocusChain();
        // The focus chain also contains widgets that Tab passes over, such as labels, so these are
        // skipped. After the last name, "w" is left on the stop that follows Close.
        while (w && (w->focusPolicy() & Qt::TabFocus) == 0)
            w = w->nextInFocusChain();
    }
    // Then the preview's text, which can be read but not changed.
    auto* text = dlg->findChild<NotePreview*>()->text();
    QCOMPARE(w, static_cast<QWidget*>(text));
    QVERIFY(!text->accessibleName().isEmpty());
    // The keys go straight to the preview's text, so its being unchanged is due to the widget
    // refusing them, not to a missing focus.
    QTest::keyClicks(text, QStringLiteral("zz"));
    QCOMPARE(text->toPlainText(), QStringLiteral("Buy ABC\nsoon"));
}

// Creates a QApplication, which the windows and dialogs here need.
QTEST_MAIN(TestFindNotesDlg)
#include "tst_findnotesdlg.moc"
