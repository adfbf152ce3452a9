// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "TestEnv.h"
#include "alarms/AlarmDialog.h"
#include "app/NotepadWindow.h"
#include "memoboards/FindBar.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardWindow.h"
#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "platform/FakePlatform.h"
#include "prefs/AlarmPage.h"
#include "prefs/MiscPage.h"
#include "prefs/NotesPage.h"
#include "prefs/SoundsPage.h"
#include "programs/ProgramAlarmDialog.h"
#include "programs/ProgramPropertiesDialog.h"
#include "search/FindNotesDialog.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Makes the note records that the tests save with NoteFile before they build the window. Each
// record gets the same position, so the tests tell notes apart by text, colour and place in the
// list, never by where they stand.
NoteRecord record(const QString& text, int color)
{
    NoteRecord r;
    r.m_posX = 100;
    r.m_posY = 100;
    r.m_noteColor = color;
    // The memoboard test saves records with this flag too, under memoboardPath(1); which list a
    // note belongs to there comes from the file it is saved in.
    r.m_onDesktop = 1;
    r.setText(text);
    return r;
}

// Asks Qt for the object's accessible interface, the same entry point an assistive tool reaches.
// The interface stays owned by Qt's accessibility cache, so callers must not delete it. Null comes
// back after a warning that names the object, which makes a failing test easier to place.
QAccessibleInterface* iface(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    if (!i)
        qWarning() << "no accessible interface for" << o;
    return i;
}

// Reads the name through the interface rather than from accessibleName(), so it includes names
// that Qt derives itself, for example from a window title. An object without an interface gives an
// empty string, and the comparison in the test then fails instead of crashing.
QString nameOf(QObject* o)
{
    QAccessibleInterface* i = iface(o);
    return i ? i->text(QAccessible::Name) : QString();
}

// Asks the edit inside the note, not the note's window, because the edit is what takes the
// keyboard focus and so what a screen reader announces.
QString noteName(const NoteWindow* note)
{
    return nameOf(note->m_edit);
}

// Keeps the order of the list passed in, so comparing the result with a list of expected names
// checks the numbering against the order of the notes as well.
QStringList noteNames(const QList<NoteWindow*>& notes)
{
    QStringList out;
    for (const NoteWindow* n : notes)
        out << noteName(n);
    return out;
}

// Runs `act`, which should open a menu with exec(); closes that menu and returns whether one
// was shown.
bool opensMenu(const std::function<void()>& act)
{
    bool shown = false;
    // The timer has to run before act() is called: exec() blocks in its own event loop until the
    // menu closes, so only a callback fired from inside that loop can close it.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Other popups, such as the list of a combo box, can be the active popup as well; the cast
        // lets only a real menu count.
        if (QWidget* popup = QApplication::activePopupWidget(); qobject_cast<QMenu*>(popup)) {
            shown = true;
            // Closing the menu ends its exec(), which lets act() return.
            popup->close();
        }
    });
    poll.start();
    act();
    // When act() blocked until the menu closed, shown is already true and this returns at once.
    // When act() came back before the menu was up, the event loop gets up to two seconds more to
    // show it.
    return QTest::qWaitFor([&] { return shown; }, 2000);
}

} // namespace

// What a screen reader learns through Qt's accessibility: the notes' names and role, the
// painted buttons, labels tied to their fields and the colour swatches.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noteNameFormat_data();
    void noteNameFormat();
    void desktopNamesFollowTextColourAndNumbering();
    void memoboardNamesFollowTheirBoard();
    void typingRenamesOnlyItsOwnNote();
    void paintedButtons_data();
    void paintedButtons();
    void dialogsSayWhatTheyAre_data();
    void dialogsSayWhatTheyAre();
    void labelsAreBuddies_data();
    void labelsAreBuddies();
    void memoboardSwatchSaysItsColour();

private:
    // Tests save their note files and settings first and call this afterwards, so that the window
    // is built over what they prepared.
    void start() { m_wnd = std::make_unique<NotepadWindow>(*m_platform); }
    std::unique_ptr<QWidget> makeDialog(const QString& which);
    // Asks the window for its list again on each call, so a test that trashes or adds a note sees
    // the new order without keeping a list of its own.
    QList<NoteWindow*> desktop() const { return m_wnd->desktopNotes(); }

    // Declared in the order they are built. Members are destroyed in reverse, so even without
    // cleanup() the window would go before the platform it was given, and the platform before the
    // test folders.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

// Qt Test calls this before each test function and again before each data row, so no row sees the
// notes or settings of an earlier one.
void TestAccessibility::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    // The generator is one shared instance that outlives a single test. Seeding it here makes its
    // numbers independent of which tests ran before.
    RandomGenerator::instance().seed(0);
}

void TestAccessibility::cleanup()
{
    // The window goes first because it was built on *m_platform, which must still exist while the
    // window closes.
    m_wnd.reset();
    // An answer queued for a message box that never appeared would still be waiting here. The
    // check comes after the window is gone, so boxes shown while it closes are counted too.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    m_platform.reset();
    m_env.reset();
}

void TestAccessibility::noteNameFormat_data()
{
    // The text column is what the file holds, with CR LF between lines; the name column is the
    // whole expected name, including number, colour and text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("name");

    // The text up to the first CR LF is "Shopping", so milk and eggs stay out of the name.
    QTest::newRow("first line only")
        << "Shopping\r\nmilk\r\neggs" << int(Palette::Yellow) << "Note 1 of 1, Yellow: Shopping";
    QTest::newRow("blanks trimmed") << "  Call Ann  \r\n"
                                    << int(Palette::Navy) << "Note 1 of 1, Navy: Call Ann";
    // Without text the name ends after the colour; no colon is left hanging.
    QTest::newRow("empty") << "" << int(Palette::Red) << "Note 1 of 1, Red";
    // An empty first line counts as no text. The name does not move on to "below" on the second
    // line.
    QTest::newRow("empty first line") << "\r\nbelow" << int(Palette::Lime) << "Note 1 of 1, Lime";
    // Of 70 characters the first 60 stay and an ellipsis follows, so the text part of the name is
    // 61 characters long.
    QTest::newRow("long line shortened")
        << QString(70, QLatin1Char('x')) << int(Palette::White)
        << QStringLiteral("Note 1 of 1, White: ") + QString(60, QLatin1Char('x')) + QChar(0x2026);
    // The cut never splits a character made of two UTF-16 units.
    QTest::newRow("cut before a surrogate pair")
        << QString(59, QLatin1Char('a')) + QStringLiteral("\U0001F600tail") << int(Palette::Gray)
        << QStringLiteral("Note 1 of 1, Gray: ") + QString(59, QLatin1Char('a')) + QChar(0x2026);
}

// Saves one note, lets the window load it and compares the name. In the surrogate row 59 letters
// come before a character of two units, which would be units 60 and 61. A cut after 60 units would
// halve it, so the expected name keeps only the 59 letters and the ellipsis.
void TestAccessibility::noteNameFormat()
{
    QFETCH(QString, text);
    QFETCH(int, color);
    QFETCH(QString, name);
    NoteFile::save(NoteFile::desktopPath(), {record(text, color)});
    start();
    // Also guards the next line, since first() needs a list that is not empty.
    QCOMPARE(desktop().size(), 1);
    QCOMPARE(noteName(desktop().first()), name);
}

void TestAccessibility::desktopNamesFollowTextColourAndNumbering()
{
    NoteFile::save(NoteFile::desktopPath(),
                   {record(QStringLiteral("one"), Palette::Yellow),
                    record(QStringLiteral("two"), Palette::Aqua),
                    record(QStringLiteral("three\r\nmore"), Palette::Silver)});
    start();
    QCOMPARE(noteNames(desktop()),
             QStringList({"Note 1 of 3, Yellow: one", "Note 2 of 3, Aqua: two",
                          "Note 3 of 3, Silver: three"}));
    // The text role: what the focus enters is an editable text carrying the name, inside a
    // window of the same name; the Notepad window is a window too, not a "filler".
    for (NoteWindow* n : desktop()) {
        QAccessibleInterface* i = iface(n->m_edit);
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QVERIFY(i->state().editable);
        // A desktop note is a top-level window of its own; notes inside a memoboard are expected
        // to report Grouping instead.
        QCOMPARE(iface(n)->role(), QAccessible::Window);
        QCOMPARE(nameOf(n), noteName(n));
    }
    QCOMPARE(iface(m_wnd.get())->role(), QAccessible::Window);
    QCOMPARE(nameOf(m_wnd.get()), QStringLiteral("Padlark"));

    NoteWindow* first = desktop().at(0);
    // The text cursor stands at the start of the note, so the typed "Big " lands before "one" and
    // gives "Big one".
    first->m_edit->setFocus();
    QTest::keyClicks(first->m_edit, QStringLiteral("Big "));
    QCOMPARE(noteName(first), QStringLiteral("Note 1 of 3, Yellow: Big one"));
    // A new line below the first leaves the name alone.
    QTest::keyClick(first->m_edit, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End has moved the cursor behind the last character. Pressed right after "Big ", Return
    // would have split the first line and changed the name.
    QTest::keyClick(first->m_edit, Qt::Key_Return);
    QTest::keyClicks(first->m_edit, QStringLiteral("second"));
    QCOMPARE(noteName(first), QStringLiteral("Note 1 of 3, Yellow: Big one"));

    // The menu's actions are in palette order, so a palette number serves directly as the index.
    desktop().at(1)->colorMenu()->actions().at(Palette::Navy)->trigger();
    QCOMPARE(noteName(desktop().at(1)), QStringLiteral("Note 2 of 3, Navy: two"));

    // The note behind "first" is gone after this, so the pointer is not used again. The two notes
    // left move up: 2 of 3 becomes 1 of 2, and 3 of 3 becomes 2 of 2.
    QVERIFY(trigger(first, QStringLiteral("trashNote")));
    QCOMPARE(noteNames(desktop()),
             QStringList({"Note 1 of 2, Navy: two", "Note 2 of 2, Silver: three"}));

    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    const QStringList names = noteNames(desktop());
    // Checked before names.at(2) below, which needs a third entry.
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.mid(0, 2),
             QStringList({"Note 1 of 3, Navy: two", "Note 2 of 3, Silver: three"}));
    // The new note's colour is not fixed by this test, so only the number at the start of its name
    // is compared. The other two have to count it in their "of 3" as well.
    QVERIFY2(names.at(2).startsWith(QStringLiteral("Note 3 of 3, ")), qPrintable(names.at(2)));
}

void TestAccessibility::memoboardNamesFollowTheirBoard()
{
    // Both settings must be in place before start(), so that board 1 exists when openMemoboard(1)
    // asks for it.
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("General"));
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 1);
    QVector<NoteRecord> recs;
    // The texts m1 to m4 keep each note's original place readable after the numbers have moved.
    for (int i = 1; i <= 4; ++i)
        recs << record(QStringLiteral("m%1").arg(i), Palette::Lime);
    NoteFile::save(NoteFile::memoboardPath(1), recs);
    // Desktop notes count apart from the memoboard's.
    NoteFile::save(NoteFile::desktopPath(), {record(QStringLiteral("d"), Palette::Yellow)});
    start();
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    QVERIFY(board);
    // noteWindow() counts from 1, like the numbers in the names, while the desktop() list counts
    // from 0.
    QCOMPARE(noteName(board->noteWindow(1)), QStringLiteral("Note 1 of 4, Lime: m1"));
    QCOMPARE(noteName(board->noteWindow(4)), QStringLiteral("Note 4 of 4, Lime: m4"));
    QCOMPARE(iface(board->noteWindow(2)->m_edit)->role(), QAccessible::EditableText);
    // The note is part of the board's window and not a window itself, hence the different role
    // from a desktop note.
    QCOMPARE(iface(board->noteWindow(2))->role(), QAccessible::Grouping);
    QCOMPARE(nameOf(board->noteWindow(2)), QStringLiteral("Note 2 of 4, Lime: m2"));
    QCOMPARE(noteName(desktop().first()), QStringLiteral("Note 1 of 1, Yellow: d"));

    // With m1 gone the others move up one place: m2 is now note 1 and m4 is note 3, each "of 3".
    QVERIFY(trigger(board->noteWindow(1), QStringLiteral("trashNote")));
    QCOMPARE(noteName(board->noteWindow(1)), QStringLiteral("Note 1 of 3, Lime: m2"));
    QCOMPARE(noteName(board->noteWindow(3)), QStringLiteral("Note 3 of 3, Lime: m4"));

    // Sent to the desktop: both places count again.
    QVERIFY(trigger(board->noteWindow(3), QStringLiteral("sendToDesktop")));
    // The board held m2, m3 and m4; without m4 the last one is m3, as 2 of 2. On the desktop m4
    // joins behind "d" and keeps its colour.
    QCOMPARE(noteName(board->noteWindow(2)), QStringLiteral("Note 2 of 2, Lime: m3"));
    QCOMPARE(noteNames(desktop()),
             QStringList({"Note 1 of 2, Yellow: d", "Note 2 of 2, Lime: m4"}));
}

void TestAccessibility::typingRenamesOnlyItsOwnNote()
{
    NoteFile::save(NoteFile::desktopPath(), {record(QStringLiteral("a"), Palette::Yellow),
                                             record(QStringLiteral("b"), Palette::Red),
                                             record(QStringLiteral("c"), Palette::Lime)});
    start();
    // A name set again, even unchanged, is a new string and reaches every screen reader as a
    // change: the very same string means it was left alone.
    auto names = [this] {
        // Collects the addresses of the strings' data instead of their text. QString shares its
        // data between copies, so the address stays the same as long as the widget keeps the same
        // string, and a name set again shows up even when its text is equal.
        QList<const QChar*> out;
        for (NoteWindow* n : desktop())
            out << n->m_edit->accessibleName().constData();
        return out;
    };
    const QList<const QChar*> before = names();
    NoteWindow* typed = desktop().at(1);
    typed->m_edit->setFocus();
    QTest::keyClicks(typed->m_edit, QStringLiteral("xyz"));
    QCOMPARE(noteName(typed), QStringLiteral("Note 2 of 3, Red: xyzb"));
    QList<const QChar*> after = names();
    // Only the two neighbours are compared; the typed note's own name has to be a new string.
    QCOMPARE(after.at(0), before.at(0));
    QCOMPARE(after.at(2), before.at(2));

    // Lines below the first change no name at all.
    QTest::keyClick(typed->m_edit, Qt::Key_End, Qt::ControlModifier);
    // Typed at the end of the text, so the first line "xyzb" stays whole.
    QTest::keyClick(typed->m_edit, Qt::Key_Return);
    QTest::keyClicks(typed->m_edit, QStringLiteral("below"));
    QCOMPARE(names(), after);
}

void TestAccessibility::paintedButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byMouse");
    // Each button is tried in two ways: through its accessible press action, and with a mouse
    // press sent to the window.
    QTest::newRow("note menu, assistive press") << "note" << false;
    QTest::newRow("note menu, mouse still works") << "note" << true;
    QTest::newRow("main menu, assistive press") << "menu" << false;
    QTest::newRow("main menu, mouse still works") << "menu" << true;
}

void TestAccessibility::paintedButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, byMouse);
    NoteFile::save(NoteFile::desktopPath(), {record(QStringLiteral("a"), Palette::Yellow)});
    start();
    // The mouse rows send events to the native window, and a widget in a hidden window would
    // report itself invisible, so the window must really be up first.
    m_wnd->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_wnd.get()));

    // The New note button is a real tool button: only its name matters here.
    auto* newNote = m_wnd->findChild<QToolButton*>(QStringLiteral("newNoteButton"));
    QVERIFY(newNote);
    QCOMPARE(nameOf(newNote), QStringLiteral("New note"));
    QCOMPARE(iface(newNote)->role(), QAccessible::Button);

    QWidget* owner = nullptr;
    QString expected;
    if (button == QLatin1String("note")) {
        owner = desktop().first();
        expected = QStringLiteral("Note menu");
    } else {
        owner = m_wnd.get();
        expected = QStringLiteral("Menu");
    }
    QAbstractButton* spot = nullptr;
    // Looks for the button as a screen reader user would, by its accessible name. Only direct
    // children count, which also keeps its geometry() in the owner's coordinates, as the mouse
    // press below needs.
    for (auto* b : owner->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (nameOf(b) == expected)
            spot = b;
    QVERIFY2(spot, qPrintable(expected));
    QAccessibleInterface* i = iface(spot);
    QCOMPARE(i->role(), QAccessible::Button);
    // Assistive tools pass over elements marked invisible, so the button must not be one even
    // though the window does the painting.
    QVERIFY(!i->state().invisible);

    if (byMouse) {
        // A press reaching the window lands on the spot and goes on to the window's painted
        // button: the menu opens on the press, as before.
        const QPoint at = spot->geometry().center();
        // The press goes to the native window and not straight to the widget, so Qt itself decides
        // which child is under the point, just as with a real mouse.
        QVERIFY(
            opensMenu([&] { QTest::mousePress(owner->windowHandle(), Qt::LeftButton, {}, at); }));
        // Sent after the menu has closed, so that the left button does not stay down for what
        // follows.
        QTest::mouseRelease(owner->windowHandle(), Qt::LeftButton, {}, at);
    } else {
        // Null for an element without actions, so it is verified before use.
        QAccessibleActionInterface* actions = i->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(opensMenu([&] { actions->doAction(QAccessibleActionInterface::pressAction()); }));
    }
}

// Turns the keys of the two data tables into dialogs or preference pages, which the caller owns. A
// new key needs a branch here and a row in a table.
std::unique_ptr<QWidget> TestAccessibility::makeDialog(const QString& which)
{
    if (which == QLatin1String("memoboard"))
        return std::make_unique<MemoboardDialog>(*m_platform);
    if (which == QLatin1String("findbar"))
        return std::make_unique<FindBar>();
    // Takes the hub from m_wnd, so start() must have run before this key is used.
    if (which == QLatin1String("findnotes"))
        return std::make_unique<FindNotesDialog>(m_wnd->hub());
    if (which == QLatin1String("alarm"))
        return std::make_unique<AlarmDialog>(*m_platform, AlarmEntry{});
    if (which == QLatin1String("program"))
        return std::make_unique<ProgramPropertiesDialog>(*m_platform, ProgramRecord{});
    if (which == QLatin1String("programalarm")) {
        // Static, so the record outlives this call together with the dialog that is returned.
        // Later calls get the same record again.
        static ProgramRecord program;
        return std::make_unique<ProgramAlarmDialog>(*m_platform, program);
    }
    if (which == QLatin1String("font"))
        return std::make_unique<FontDialog>(DefaultFont::builtIn(), Palette::Black, 96);
    if (which == QLatin1String("alarmpage"))
        return std::make_unique<AlarmPage>(*m_platform);
    if (which == QLatin1String("miscpage"))
        return std::make_unique<MiscPage>(*m_platform);
    if (which == QLatin1String("nmpage"))
        return std::make_unique<NotesPage>(*m_platform);
    if (which == QLatin1String("soundspage"))
        return std::make_unique<SoundsPage>(*m_platform);
    // An unknown key ends here, and the QVERIFY on the dialog in the calling test reports it.
    return nullptr;
}

void TestAccessibility::dialogsSayWhatTheyAre_data()
{
    // The window list and a screen reader tell dialogs apart by their titles.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("memoboard") << "memoboard" << "Create Memoboard — Padlark";
    QTest::newRow("find notes") << "findnotes" << "Find Notes — Padlark";
    QTest::newRow("alarm") << "alarm" << "Alarm — Padlark";
    QTest::newRow("program") << "program" << "Program Properties — Padlark";
    QTest::newRow("program alarm") << "programalarm" << "Program Alarm — Padlark";
    QTest::newRow("font") << "font" << "Font — Padlark";
}

void TestAccessibility::dialogsSayWhatTheyAre()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);
    start();
    const std::unique_ptr<QWidget> dlg = makeDialog(dialog);
    QVERIFY(dlg);
    QCOMPARE(dlg->windowTitle(), title);
    // Checked apart from windowTitle(), because an accessible name set on the dialog would replace
    // the title in what is read out.
    QCOMPARE(nameOf(dlg.get()), title);
}

void TestAccessibility::labelsAreBuddies_data()
{
    // Fields are found by object name, so renaming a widget in a dialog means changing its row
    // here.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label"); // empty: the field stands without a label

    QTest::newRow("memoboard name") << "memoboard"
                                    << "name"
                                    << "Name:";
    QTest::newRow("memoboard colour") << "memoboard"
                                      << "colorButton"
                                      << "Color:";
    QTest::newRow("find bar") << "findbar"
                              << "findText"
                              << "";
    QTest::newRow("find notes") << "findnotes"
                                << "findText"
                                << "Find Notes Containing :";
    QTest::newRow("alarm date order") << "alarm"
                                      << "day"
                                      << "dd / mm / yyyy";
    QTest::newRow("program name") << "program"
                                  << "programName"
                                  << "Program Name:";
    QTest::newRow("program style") << "program"
                                   << "programStyle"
                                   << "Program Style:";
    QTest::newRow("font face") << "font"
                               << "face"
                               << "Font:";
    QTest::newRow("font colour") << "font"
                                 << "color"
                                 << "Color:";
    QTest::newRow("alarm sound") << "alarmpage"
                                 << "alarmSound"
                                 << "Alarm sound:";
    // The label here follows its field on screen; the relation between them does not depend on
    // which comes first.
    QTest::newRow("repeat minutes") << "alarmpage"
                                    << "repeatMinutes"
                                    << "minutes";
    QTest::newRow("trash reminder") << "miscpage"
                                    << "trashReminder"
                                    << "Show empty trash reminder after";
    QTest::newRow("default note colour") << "nmpage"
                                         << "noteColorButton"
                                         << "Current Note Color:";
    QTest::newRow("default font") << "nmpage"
                                  << "defaultFont"
                                  << "Current Default font:";
    QTest::newRow("startup sound") << "soundspage"
                                   << "startupSound"
                                   << "Startup:";
}

void TestAccessibility::labelsAreBuddies()
{
    QFETCH(QString, dialog);
    QFETCH(QString, field);
    QFETCH(QString, label);
    start(); // the hub the find dialog searches
    const std::unique_ptr<QWidget> dlg = makeDialog(dialog);
    QVERIFY(dlg);
    auto* w = dlg->findChild<QWidget*>(field);
    QVERIFY2(w, qPrintable(field));
    QAccessibleInterface* i = iface(w);
    QVERIFY(i);
    // Needed even where a label is expected, and the only thing that gives the find bar's field a
    // voice, as that one has no label.
    QVERIFY2(!i->text(QAccessible::Name).trimmed().isEmpty(), "a field without a name");

    QStringList labels;
    // For a widget Qt lists here the labels that have it as their buddy, so a label merely placed
    // beside the field does not show up.
    for (const auto& [other, relation] : i->relations(QAccessible::Label))
        labels << other->text(QAccessible::Name).trimmed();
    // A field may have several labels, so containing the expected one is enough. An empty
    // expectation is strict: no label at all may point at the field.
    if (label.isEmpty())
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(u'|')));
    else
        QVERIFY2(labels.contains(label), qPrintable(labels.join(u'|')));
}

void TestAccessibility::memoboardSwatchSaysItsColour()
{
    MemoboardDialog dlg(*m_platform);
    // Set before show(), so that the dialog comes up with this colour and the swatch has a known
    // name to compare.
    dlg.m_startColor = Palette::Teal;
    dlg.show();
    auto* swatch = dlg.findChild<QLabel*>(QStringLiteral("color"));
    auto* button = dlg.findChild<QWidget*>(QStringLiteral("colorButton"));
    QVERIFY(swatch && button);
    QCOMPARE(nameOf(swatch), QStringLiteral("Memoboard color: Teal"));
    QCOMPARE(nameOf(button), QStringLiteral("Choose the memoboard color"));

    auto* menu = dlg.findChild<ColorMenu*>();
    QVERIFY(menu);
    // Every swatch of the menu is named after its colour.
    QAccessibleInterface* items = iface(menu);
    QVERIFY(items);
    // With the count equal to kCount, the loop below covers every child and child(c) exists for
    // each index.
    QCOMPARE(items->childCount(), Palette::kCount);
    for (int c = 0; c < Palette::kCount; ++c)
        QCOMPARE(items->child(c)->text(QAccessible::Name), Palette::name(c));

    // Picking a colour has to rename the swatch at once, while the dialog is still open; the name
    // goes from Teal to Maroon.
    menu->actions().at(Palette::Maroon)->trigger();
    QCOMPARE(nameOf(swatch), QStringLiteral("Memoboard color: Maroon"));
    dlg.reject();
}

// Creates the application object and runs the slots. The class is declared in a .cpp file, so the
// moc output has to be included below it.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
