// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/FakePlatform.h"
#include "platform/SpellChecker.h"
#include "prefs/MiscPage.h"
#include "prefs/PreferencesDialog.h"
#include "settings/Keys.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The tiny dictionaries of tests/data/spelling: en_US in UTF-8, de_DE in ISO-8859-1.
const QString kDictionaries = QStringLiteral(PADLARK_TEST_DATA "/spelling");

// Builds the bytes of a desktop notes file: the raw memory of one NoteRecord per text, back to
// back and kSize bytes each. Three texts give 3 * kSize bytes, with the notes at x 10, 160 and
// 310.
QByteArray desktopFile(const QStringList& texts)
{
    QByteArray bytes;
    int x = 10;
    for (const QString& t : texts) {
        NoteRecord r;
        r.m_posX = x;
        r.m_posY = 10;
        r.m_onDesktop = 1;
        r.setText(t);
        bytes += QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
        x += 150;
    }
    return bytes;
}

// The words of a note drawn with the spelling underline.
QStringList underlined(NoteEdit* edit)
{
    // The marks are read from each block's layout, where extra formats lie over the text, and not
    // from the character formats of the document itself. Words come back in text order, which the
    // tests compare exactly.
    QStringList words;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        for (const QTextLayout::FormatRange& r : b.layout()->formats()) {
            // Both the wavy style and the red colour must match; any other format in the layout is
            // passed over.
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline &&
                r.format.underlineColor() == QColor(Qt::red))
                words << b.text().mid(r.start, r.length);
        }
    }
    return words;
}

// Runs `use` on the menu that openMenu opens, then closes it.
void withNextMenu(const std::function<void()>& openMenu, const std::function<void(QMenu*)>& use)
{
    // The timer is queued before openMenu because that call has to stay in the menu's event loop
    // until the menu closes. The lambda runs inside that loop; if no loop runs, `seen` is still
    // false when openMenu returns.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Set before `use`, since a failed check in there only leaves the callback and must not
        // look like a menu that never opened.
        seen = true;
        use(menu);
        // Triggering an action from code does not close the popup, so without this openMenu would
        // not return.
        menu->close();
    });
    openMenu();
    // A failure here marks the test as failed but returns only from this helper; the calling test
    // runs on.
    QVERIFY(seen);
}

// The menu's items in order, separators as "-", so that tests can check positions. Texts keep
// their mnemonic sign, as in "&Undo".
QStringList texts(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}

// The first action with this object name, or nullptr. The suggestions share one object name, so
// `text` picks among them; left empty, any text will do.
QAction* named(QMenu* menu, const QString& name, const QString& text = QString())
{
    for (QAction* a : menu->actions()) {
        if (a->objectName() == name && (text.isEmpty() || a->text() == text))
            return a;
    }
    return nullptr;
}

// Writes a minimal dictionary pair for each name. A name that itself ends in ".dic" gets no .aff:
// "de_DE.dic" is cut at its first dot and leaves only de_DE.dic. An empty list still makes the
// folder.
void makeDictionaries(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& n : names) {
        if (!n.endsWith(QLatin1String(".dic")))
            TestEnv::writeBytes(folder + QLatin1Char('/') + n + QStringLiteral(".aff"), "SET UTF-8\n");
        TestEnv::writeBytes(folder + QLatin1Char('/') + n.section(QLatin1Char('.'), 0, 0) +
                                QStringLiteral(".dic"),
                            "1\nword\n");
    }
}

} // namespace

// Spell checking in notes: the dictionary chosen, the words marked, the menu's suggestions,
// the personal word list and the setting.
class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    // The spelling library is not part of a run until a dictionary is wanted.
    void initTestCase() { QVERIFY(!TestEnv::isMapped("libhunspell")); }
    // Qt Test runs init() and cleanup() around every test function and, where there is data,
    // around every row.
    void init();
    void cleanup();

    void dictionaryChoice_data();
    void dictionaryChoice();
    void foldersFollowTheDesktop();
    void wordsToCheck_data();
    void wordsToCheck();
    void dictionaryEncodings_data();
    void dictionaryEncodings();

    void misspelledWordsAreUnderlinedOnceLoaded();
    void suggestionReplacesTheWordInOneUndoStep();
    void menuKeysReachTheSuggestions();
    void addToDictionaryReachesEveryNote();
    void failedAddIsToldOnceAndTheWordStillCounts();
    void settingTurnsCheckingOnAndOff();
    void noDictionaryLeavesEverythingAsBefore();

private:
    void start(const QStringList& notes);
    // Notes are counted from 1: note(1) is the first text given to start().
    NoteWindow* note(int k) { return m_wnd->desktopNotes().at(k - 1); }
    // The checker belongs to the platform that is also handed to the window, so folders set here
    // before start() are the ones the notes work with.
    SpellChecker& checker() { return m_platform->spelling(); }
    // The dictionary loads a second after the user first works in a note: a key that changes
    // nothing.
    void waitForDictionary()
    {
        QTest::keyClick(note(1)->m_edit, Qt::Key_End);
        // The loading runs from the event loop, which QTRY_VERIFY keeps turning while it polls;
        // its limit of five seconds leaves room for the delay.
        QTRY_VERIFY(checker().isLoaded());
    }

    // Declared in the order they depend on each other: members are destroyed in reverse, so the
    // window goes before the platform it refers to.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

void TestSpelling::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->setWorkArea(QRect(0, 0, 1280, 984));
}

void TestSpelling::cleanup()
{
    // The window holds a reference to the platform and has to go first.
    m_wnd.reset();
    // An answer still queued means that a message box the test expected never came. Checking after
    // the window is gone includes boxes shown while it closes.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    m_platform.reset();
    m_env.reset();
}

// Brings up the window with these texts as its desktop notes. The file is written before the
// window exists, and tests choose dictionaries and settings before calling this, so that the notes
// come up with them.
void TestSpelling::start(const QStringList& notes)
{
    TestEnv::writeBytes(NoteFile::desktopPath(), desktopFile(notes));
    m_wnd = std::make_unique<NotepadWindow>(*m_platform);
    m_wnd->applyDisplay();
    QCOMPARE(m_wnd->desktopNoteCount(), int(notes.size()));
}

// Each row gives a locale, the contents of two folders and the dictionary expected, written
// relative to the test's root: "1/de_DE" is de_DE.dic in the first folder.
void TestSpelling::dictionaryChoice_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("first");  // dictionaries in the first folder
    QTest::addColumn<QStringList>("second"); // and in the second
    QTest::addColumn<QString>("chosen");     // folder/name, empty: none

    const QStringList none;
    QTest::newRow("the locale's own") << "de_DE" << QStringList{"de_AT", "de_DE", "en_US"} << none
                                      << "1/de_DE";
    QTest::newRow("encoding and modifier left out")
        << "de_DE.UTF-8@euro" << QStringList{"de_DE", "en_US"} << none << "1/de_DE";
    // Neither German dictionary is for de_CH; the first by name is expected, de_AT, although de_DE
    // is created before it. The row with en_GB and en_AU expects the same order.
    QTest::newRow("another of the language") << "de_CH" << QStringList{"de_DE", "de_AT", "en_US"}
                                             << none << "1/de_AT";
    QTest::newRow("the language alone") << "nl_BE" << QStringList{"nl", "en_US"} << none << "1/nl";
    // The first folder's en_US does not end the search: the wanted language is looked for in every
    // folder before English is taken instead.
    QTest::newRow("found in the second folder")
        << "de_DE" << QStringList{"en_US"} << QStringList{"de_DE"} << "2/de_DE";
    QTest::newRow("the first folder wins") << "de_DE" << QStringList{"de_DE"}
                                           << QStringList{"de_DE"} << "1/de_DE";
    QTest::newRow("else American English") << "fr_FR" << QStringList{"en_GB", "en_US"} << none
                                           << "1/en_US";
    QTest::newRow("else any English") << "fr_FR" << QStringList{"en_GB", "en_AU"} << none
                                      << "1/en_AU";
    QTest::newRow("C locale") << "C" << QStringList{"de_DE", "en_US"} << none << "1/en_US";
    // The .dic alone does not count as a dictionary, so the exact match is passed over and en_US
    // is taken.
    QTest::newRow("no .aff beside the .dic") << "de_DE" << QStringList{"de_DE.dic", "en_US"}
                                             << none << "1/en_US";
    // A dictionary of some other language is not used as a last resort; only English is.
    QTest::newRow("nothing that fits") << "fr_FR" << QStringList{"de_DE"} << none << "";
    // The slashes and dots must not be followed as a path. The locale matches nothing, and the
    // English fallback is found in the second folder.
    QTest::newRow("a name that is no locale") << "../../etc/x" << QStringList{"de_DE"}
                                              << QStringList{"en_US"} << "2/en_US";
}

void TestSpelling::dictionaryChoice()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, chosen);
    const QString root = m_env->root() + QStringLiteral("/dicts/");
    // Every row needs these folders to start empty: an en_US left from one row would win over the
    // en_AU that another expects.
    makeDictionaries(root + QStringLiteral("1"), first);
    makeDictionaries(root + QStringLiteral("2"), second);
    const QString got = SpellChecker::findDictionary(
        locale, {root + QStringLiteral("1"), root + QStringLiteral("2")});
    // The result is the full path of the .dic file, or an empty string when nothing fits.
    QCOMPARE(got, chosen.isEmpty() ? QString() : root + chosen + QStringLiteral(".dic"));
}

void TestSpelling::foldersFollowTheDesktop()
{
    const QByteArray saved = qgetenv("XDG_DATA_DIRS");
    // Covers two special entries: "relative" is no absolute path and must be dropped, and the
    // slash at the end of "/opt/b/share/" must not be doubled. The user's own data folder is
    // expected first and the fixed system folders last.
    qputenv("XDG_DATA_DIRS", "/opt/a/share:relative:/opt/b/share/");
    const QStringList folders = SpellChecker::standardFolders();
    // Put back before the comparison, because a failing QCOMPARE returns from the function at
    // once.
    qputenv("XDG_DATA_DIRS", saved);
    QCOMPARE(folders,
             QStringList({m_env->root() + QStringLiteral("/data/hunspell"),
                          QStringLiteral("/opt/a/share/hunspell"),
                          QStringLiteral("/opt/b/share/hunspell"),
                          QStringLiteral("/usr/share/hunspell"),
                          QStringLiteral("/usr/share/myspell/dicts")}));
}

void TestSpelling::wordsToCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("plain") << "Hello wrld, again." << QStringList{"Hello", "wrld", "again"};
    QTest::newRow("apostrophe inside") << "don't go" << QStringList{"don't", "go"};
    QTest::newRow("accents") << "Grüße café" << QStringList{"Grüße", "café"};
    // A digit anywhere rules out the whole word: "room4" is skipped, not checked as "room".
    QTest::newRow("digits") << "call 0123 room4 at 10:30" << QStringList{"call", "at"};
    QTest::newRow("single letters") << "a b cd" << QStringList{"cd"};
    // Four capitals pass as an abbreviation, while the six of "HELLOO" are checked like any other
    // word.
    QTest::newRow("short capitals") << "NASA ASAP sent HELLOO" << QStringList{"sent", "HELLOO"};
    // The whole address is left out, path and query included, so neither "pth" nor "wrd" turns up
    // as a word of its own.
    QTest::newRow("web addresses")
        << "see https://exmple.org/pth?q=wrd and www.exmpl.com too"
        << QStringList{"see", "and", "too"};
    QTest::newRow("mail address") << "mail anna.smth@exmple.org now"
                                  << QStringList{"mail", "now"};
    QTest::newRow("nothing") << " \t.,;" << QStringList{};
}

void TestSpelling::wordsToCheck()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QStringList got;
    // The checker returns positions, not strings; cutting them out of the text tests start and
    // length together.
    for (const SpellChecker::Word& w : SpellChecker::wordsToCheck(text))
        got << text.mid(w.start, w.length);
    QCOMPARE(got, words);
}

void TestSpelling::dictionaryEncodings_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("suggested"); // among the suggestions for a misspelled word

    QTest::newRow("UTF-8 known") << "en_US" << "café" << true << "";
    QTest::newRow("UTF-8 capitalised") << "en_US" << "Hello" << true << "";
    QTest::newRow("UTF-8 misspelled") << "en_US" << "helo" << false << "hello";
    QTest::newRow("Latin-1 known") << "de_DE" << "Grüße" << true << "";
    QTest::newRow("Latin-1 misspelled") << "de_DE" << "Grüse" << false << "Grüße";
    // The euro sign does not exist in ISO-8859-1, so the dictionary cannot be asked about this
    // word. It counts as correct instead of being marked.
    QTest::newRow("Latin-1 cannot hold it") << "de_DE" << "Grüße€" << true << "";
    QTest::newRow("Latin-1 plain letters") << "de_DE" << "Blumn" << false << "Blumen";
}

void TestSpelling::dictionaryEncodings()
{
    QFETCH(QString, locale);
    QFETCH(QString, word);
    QFETCH(bool, correct);
    QFETCH(QString, suggested);
    checker().setFolders({kDictionaries}, locale);
    QVERIFY(checker().isOn());
    // Asked directly, the checker answers without the delayed loading that the notes go through,
    // so there is no waitForDictionary() here.
    QCOMPARE(checker().isCorrect(word), correct);
    QCOMPARE(checker().isCorrect(word), correct); // remembered the same
    if (!suggested.isEmpty()) {
        const QStringList s = checker().suggestions(word);
        QVERIFY2(s.contains(suggested), qPrintable(s.join(QLatin1Char(','))));
        // The same limit of five shows in the menu, where "Add to Dictionary" follows the
        // suggestions.
        QVERIFY(s.size() <= 5);
    }
}

void TestSpelling::misspelledWordsAreUnderlinedOnceLoaded()
{
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    // The program's own name counts as a word.
    start({QStringLiteral("hello wrld\r\nwater the plnts"), QStringLiteral("Padlark shopping")});
    // Nothing waits for the dictionary while the notes come up, and notes that only sit on
    // the desktop do not read it.
    QTest::qWait(SpellChecker::kLoadDelayMs + 300);
    // The wait outlasts the load delay by 300 ms, so this shows that no loading was started, not
    // just that it was unfinished.
    QVERIFY(!checker().isLoaded());
    QCOMPARE(underlined(note(1)->m_edit), QStringList());
    waitForDictionary();
    QVERIFY(TestEnv::isMapped("padlark-spelling.so"));
    // Polled, because the marks may come a moment after the dictionary has loaded.
    QTRY_COMPARE(underlined(note(1)->m_edit), QStringList({"wrld", "plnts"}));
    QCOMPARE(underlined(note(2)->m_edit), QStringList());
    // Marking words is no change to the note: nothing to save, nothing to undo.
    QCOMPARE(note(1)->rec().text(), QStringLiteral("hello wrld\r\nwater the plnts"));
    QVERIFY(!note(1)->m_edit->document()->isUndoAvailable());
    QVERIFY(!m_wnd->store().isDirty(0));

    // Typing marks the changed word and unmarks the corrected one.
    NoteEdit* edit = note(2)->m_edit;
    edit->setFocus();
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral(" gardn"));
    QCOMPARE(underlined(edit), QStringList({"gardn"}));
    // One step left of the end puts the caret between "d" and "n", so the typed "e" turns "gardn"
    // into "garden".
    edit->moveCursor(QTextCursor::Left);
    QTest::keyClicks(edit, QStringLiteral("e"));
    QCOMPARE(underlined(edit), QStringList());
}

void TestSpelling::suggestionReplacesTheWordInOneUndoStep()
{
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    start({QStringLiteral("water the gardn on Sunday")});
    waitForDictionary();
    NoteWindow* n = note(1);
    NoteEdit* edit = n->m_edit;
    // A right click on the word, the caret elsewhere.
    QTextCursor c = edit->textCursor();
    // In "water the gardn" the word starts at 10, so 12 lies between "a" and "r". The cursor is a
    // copy: moving it leaves the note's own caret alone.
    c.setPosition(12);
    // cursorRect() is in viewport coordinates, so the viewport has to do the mapping to the
    // screen.
    const QPoint onWord = edit->viewport()->mapToGlobal(edit->cursorRect(c).center());
    edit->moveCursor(QTextCursor::End);
    withNextMenu([&] { n->openEditMenu(onWord); },
                 [&](QMenu* menu) {
                     const QStringList items = texts(menu);
                     const int add = int(items.indexOf(QStringLiteral("Add to D&ictionary")));
                     // The index equals the number of suggestions above the item, one to five
                     // here. A missing item gives -1 and fails as well.
                     QVERIFY(add >= 1 && add <= 5);
                     QCOMPARE(items.at(add + 1), QStringLiteral("-"));
                     QCOMPARE(items.at(add + 2), QStringLiteral("&Undo"));
                     QVERIFY(items.mid(0, add).contains(QStringLiteral("garden")));
                     named(menu, QStringLiteral("spellingSuggestion"), QStringLiteral("garden"))
                         ->trigger();
                 });
    QCOMPARE(edit->toPlainText(), QStringLiteral("water the garden on Sunday"));
    QCOMPARE(n->rec().text(), QStringLiteral("water the garden on Sunday"));
    QCOMPARE(underlined(edit), QStringList());
    edit->undo();
    QCOMPARE(edit->toPlainText(), QStringLiteral("water the gardn on Sunday"));
    // A single undo brought the old word back and nothing is left to undo, so the replacement was
    // one step and the marking added none.
    QVERIFY(!edit->document()->isUndoAvailable());

    // A correct word under the click: the menu is as it always was.
    c.setPosition(2);
    const QPoint onCorrect = edit->viewport()->mapToGlobal(edit->cursorRect(c).center());
    withNextMenu([&] { n->openEditMenu(onCorrect); }, [](QMenu* menu) {
        QCOMPARE(texts(menu).first(), QStringLiteral("&Undo"));
    });
}

void TestSpelling::menuKeysReachTheSuggestions()
{
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    // A note as full as it can be: a suggestion longer than the word does not fit.
    const QString full = QStringLiteral("helo ") + QString(1018, QLatin1Char('x'));
    // "helo " and 1018 letters make 1023 characters; "hello" in place of "helo" would make 1024.
    start({full, QStringLiteral("helo")});
    waitForDictionary();
    NoteWindow* n = note(1);
    NoteEdit* edit = n->m_edit;
    edit->setFocus();
    edit->moveCursor(QTextCursor::Start);
    // Puts the caret inside "helo", after the "h".
    edit->moveCursor(QTextCursor::Right);
    // Shift+F10 opens the note menu about the word at the caret.
    withNextMenu([&] { QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier); },
                 [&](QMenu* menu) {
                     QCOMPARE(menu, n->noteMenu());
                     QAction* hello =
                         named(menu, QStringLiteral("spellingSuggestion"), QStringLiteral("hello"));
                     QVERIFY(hello);
                     hello->trigger();
                 });
    // The suggestion is offered and can be triggered, but the replacement is refused as a whole:
    // the text stays and one beep tells the user.
    QCOMPARE(edit->toPlainText(), full);
    QCOMPARE(m_platform->beeps, 1);

    // The menu key: the edit menu, about the caret's word.
    NoteWindow* second = note(2);
    second->m_edit->setFocus();
    second->m_edit->moveCursor(QTextCursor::End);
    // The caret right after the last letter still belongs to the word. This showing also puts the
    // spelling items into the note menu, which the last check of the test needs to find cleared.
    withNextMenu([&] { QTest::keyClick(second->m_edit, Qt::Key_F10, Qt::ShiftModifier); },
                 [](QMenu* menu) { QVERIFY(named(menu, QStringLiteral("addToDictionary"))); });
    withNextMenu(
        [&] {
            const QRect caret = second->m_edit->cursorRect();
            // Built by hand with the Keyboard reason, so that the note takes it for the menu key
            // and not for a right click.
            QContextMenuEvent e(QContextMenuEvent::Keyboard, caret.center(),
                                second->m_edit->viewport()->mapToGlobal(caret.center()));
            QApplication::sendEvent(second->m_edit, &e);
        },
        [&](QMenu* menu) {
            QCOMPARE(menu, second->editMenu());
            named(menu, QStringLiteral("spellingSuggestion"), QStringLiteral("hello"))->trigger();
        });
    QCOMPARE(second->m_edit->toPlainText(), QStringLiteral("hello"));
    // The items of one showing are gone from the other menu.
    QVERIFY(!named(second->noteMenu(), QStringLiteral("addToDictionary")));
}

void TestSpelling::addToDictionaryReachesEveryNote()
{
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    start({QStringLiteral("wibble wrld"), QStringLiteral("My Wibble")});
    waitForDictionary();
    // Only the second note is polled: the key went to note 1, yet the loaded dictionary has to
    // reach the other notes too.
    QTRY_COMPARE(underlined(note(2)->m_edit), QStringList({"Wibble"}));
    NoteWindow* n = note(1);
    // The caret stands before the "w" of "wibble", and the note menu takes the word it touches.
    n->m_edit->moveCursor(QTextCursor::Start);
    withNextMenu([&] { n->openNoteMenu(); },
                 [&](QMenu* menu) { named(menu, QStringLiteral("addToDictionary"))->trigger(); });
    QCOMPARE(TestEnv::readBytes(SpellChecker::personalListPath()), QByteArray("wibble\n"));
    QCOMPARE(underlined(note(1)->m_edit), QStringList({"wrld"}));
    // The word was added in small letters from note 1, and that also clears the capitalised
    // "Wibble" here.
    QCOMPARE(underlined(note(2)->m_edit), QStringList());

    // The next run reads the list; a second word keeps the first.
    SpellChecker next;
    // A second checker without a window stands in for the next run; it shares only the files with
    // the first.
    next.setFolders({kDictionaries}, QStringLiteral("en_US"));
    QVERIFY(next.isCorrect(QStringLiteral("wibble")));
    QVERIFY(!next.isCorrect(QStringLiteral("wrld")));
    QVERIFY(next.addWord(QStringLiteral("wrld")));
    QCOMPARE(TestEnv::readBytes(SpellChecker::personalListPath()), QByteArray("wibble\nwrld\n"));
}

void TestSpelling::failedAddIsToldOnceAndTheWordStillCounts()
{
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    start({QStringLiteral("wrld"), QStringLiteral("wrld plnts")});
    waitForDictionary();
    {
        // Writes fail for as long as `full` lives; the closing brace gives the disk back for the
        // second half.
        FailDevice::Scope full(0);
        // Queued beforehand, because the warning comes up while the menu action is still running.
        m_platform->answerNext(Platform::Ok);
        withNextMenu([&] { note(1)->openNoteMenu(); }, [&](QMenu* menu) {
            named(menu, QStringLiteral("addToDictionary"))->trigger();
        });
        // Makes sure that a write really was tried and failed, or the checks below would prove
        // nothing.
        QVERIFY(full.failures > 0);
    }
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes.first().icon, Platform::Icon::Warning);
    QVERIFY(m_platform->boxes.first().text.startsWith(
        QStringLiteral("Padlark could not save \"wrld\" in your dictionary: ")));
    // The failed save leaves no empty or partial list behind.
    QVERIFY(!QFile::exists(SpellChecker::personalListPath()));
    // The word counts for the rest of this run although it was not stored, and in both notes.
    QCOMPARE(underlined(note(1)->m_edit), QStringList());
    QCOMPARE(underlined(note(2)->m_edit), QStringList({"plnts"}));

    // Once the disk takes it again, the next word brings the lost one along.
    note(2)->m_edit->moveCursor(QTextCursor::End);
    withNextMenu([&] { note(2)->openNoteMenu(); }, [&](QMenu* menu) {
        named(menu, QStringLiteral("addToDictionary"))->trigger();
    });
    // Both words are written in the order they were added, so the checker had kept the unsaved
    // one. The count of boxes below stays at one, since a successful save says nothing.
    QCOMPARE(TestEnv::readBytes(SpellChecker::personalListPath()), QByteArray("wrld\nplnts\n"));
    QCOMPARE(m_platform->boxes.size(), 1);
}

void TestSpelling::settingTurnsCheckingOnAndOff()
{
    // Stored before the window is made, so that the notes come up with checking already off.
    Settings::writeInt("Notes", QStringLiteral("Check Spelling"), 0);
    checker().setFolders({kDictionaries}, QStringLiteral("en_US"));
    start({QStringLiteral("hello wrld")});
    QTest::qWait(20);
    QVERIFY(!checker().isLoaded()); // nothing is loaded while checking is off
    QCOMPARE(underlined(note(1)->m_edit), QStringList());
    withNextMenu([&] { note(1)->openNoteMenu(); }, [](QMenu* menu) {
        QVERIFY(!named(menu, QStringLiteral("addToDictionary")));
    });

    // Changes the setting as a user would: opens the sheet on its last page, sets the box and
    // clicks OK. The box must first show the opposite of `on`, which proves that the sheet reads
    // the stored value.
    auto setInSheet = [this](bool on) {
        PreferencesDialog sheet(*m_platform);
        sheet.tabs()->setCurrentIndex(sheet.tabs()->count() - 1);
        auto* box = sheet.pages().last()->findChild<QCheckBox*>(QStringLiteral("checkSpelling"));
        QVERIFY(box && box->isEnabled());
        QCOMPARE(box->isChecked(), !on);
        box->setChecked(on);
        sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    setInSheet(true);
    QVERIFY(Keys::checkSpelling());
    waitForDictionary();
    QTRY_COMPARE(underlined(note(1)->m_edit), QStringList({"wrld"}));
    setInSheet(false);
    QVERIFY(!Keys::checkSpelling());
    // Compared without waiting: clicking OK has to take the marks away at once.
    QCOMPARE(underlined(note(1)->m_edit), QStringList());
}

void TestSpelling::noDictionaryLeavesEverythingAsBefore()
{
    // The fake platform finds no dictionary anywhere.
    start({QStringLiteral("hello wrld")});
    QTest::qWait(20);
    QVERIFY(!checker().hasDictionary());
    QCOMPARE(underlined(note(1)->m_edit), QStringList());
    withNextMenu([&] { note(1)->openNoteMenu(); }, [](QMenu* menu) {
        // With no spelling items added, the note menu starts with its usual first entry.
        QCOMPARE(texts(menu).first(), QStringLiteral("&Font..."));
    });
    note(1)->m_edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(note(1)->m_edit, QStringLiteral(" abc"));
    QCOMPARE(note(1)->rec().text(), QStringLiteral("hello wrld abc"));

    PreferencesDialog sheet(*m_platform);
    sheet.tabs()->setCurrentIndex(sheet.tabs()->count() - 1);
    auto* box = sheet.pages().last()->findChild<QCheckBox*>(QStringLiteral("checkSpelling"));
    QVERIFY(box);
    QVERIFY(!box->isEnabled());
    // The box is shown unchecked only because there is no dictionary; the user has not turned
    // anything off.
    QVERIFY(!box->isChecked());
    QCOMPARE(box->toolTip(), QStringLiteral("No dictionary is installed."));
    sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // OK must not store that unchecked box. A stored 0 would keep checking off even after a
    // dictionary is installed.
    QVERIFY(!TestEnv::readBytes(Settings::filePath()).contains("Check Spelling"));
    QVERIFY(m_platform->boxes.isEmpty());
}

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
