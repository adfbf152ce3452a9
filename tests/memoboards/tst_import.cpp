// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "Actions.h"
#include "FailDevice.h"
#include "RaiseWatch.h"
#include "TestEnv.h"
#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "memoboards/ImportDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "platform/FakePlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>

#include <memory>

namespace {

using Mode = ImportDialog::Mode;

// The fixed colour matters to the tests of accessible names, which expect "Aqua" in them. The
// other fields keep what a new NoteRecord holds.
NoteRecord note(const QString& text)
{
    NoteRecord r;
    r.setText(text);
    r.m_noteColor = Palette::Aqua;
    return r;
}

// An alarm on 5 June 2031 at 07:08 repeating every 2 weeks.
NoteRecord alarmNote(const QString& text)
{
    NoteRecord r = note(text);
    // alarmSettings reads these values back from the saved file: enabled 1, the date and time,
    // repeat 1, repeatEvery 2 and repeatKind 1.
    setAlarmFields(r, 1, 2031, 6, 5, 7, 8, 1, 2, 1);
    return r;
}

// The file format is the records' memory laid end to end, with no header, so two notes give 2 *
// kSize bytes. The count is widened to qsizetype before the multiplication.
QByteArray bytesOf(const QVector<NoteRecord>& recs)
{
    return QByteArray(reinterpret_cast<const char*>(recs.constData()),
                      qsizetype(recs.size()) * NoteRecord::kSize);
}

QStringList textsIn(const QVector<NoteRecord>& recs)
{
    QStringList out;
    for (const NoteRecord& r : recs)
        out << r.text();
    return out;
}

// Reads the file itself rather than the store, so a test using it checks what was really saved.
QStringList textsIn(const QString& path)
{
    return textsIn(NoteFile::readAll(path));
}

// Finds a control by its object name and type. The result is null if there is no such control, and
// the callers use it unchecked; the warning then names the control that was wanted.
template <typename T> T* child(QDialog* dlg, const char* name)
{
    T* w = dlg->findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

// The object names here must match those set in the dialog. Whatever is not one of the two
// memoboard modes is taken as the desktop.
QAbstractButton* modeRadio(QDialog* dlg, Mode mode)
{
    const char* name = mode == Mode::NewMemoboard        ? "newMemoboard"
                       : mode == Mode::ExistingMemoboard ? "existingMemoboard"
                                                         : "desktop";
    return child<QRadioButton>(dlg, name);
}

// Chooses the mode as a user does and presses its button.
void submit(QDialog* dlg, Mode mode, int memoboardIndex = 0)
{
    // click() runs the same signals as a user's click, which enables the controls of the mode. The
    // order matters: a disabled button ignores click(), so the mode has to be chosen before its
    // button is pressed.
    modeRadio(dlg, mode)->click();
    if (mode == Mode::ExistingMemoboard)
        child<QComboBox>(dlg, "memoboards")->setCurrentIndex(memoboardIndex);
    // Adding to a memoboard and sending to the desktop share one button; only its text differs
    // between the two modes.
    const char* button = mode == Mode::NewMemoboard ? "import" : "addNotes";
    child<QPushButton>(dlg, button)->click();
}

} // namespace

// Import Memoboard from the main menu, the file dialog and the import dialog answered by the
// fake platform, over real files in a temporary data folder.
class TestImport : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and again for each data row, so
    // no row sees the files or windows of another.
    void init();
    void cleanup();

    void importsAsNewMemoboard();
    void proposedName_data();
    void proposedName();
    void nameRefused_data();
    void nameRefused();
    void modesEnableTheirControls();
    void alarmSettings_data();
    void alarmSettings();
    void addsToOpenMemoboardWindow();
    void importIntoOpenMemoboardNamesShownWindows();
    void sendsToDesktopAtCascade();
    void sentNotesTakeFreePlacesInFront_data();
    void sentNotesTakeFreePlacesInFront();
    void damagedFieldsGetSafeValues_data();
    void damagedFieldsGetSafeValues();
    void sourceRefused_data();
    void sourceRefused();
    void partialRecordLeftOut_data();
    void partialRecordLeftOut();
    void failedWriteRegistersNothing();
    void failedAddChangesNothing();
    void refuses257thMemoboard();
    void staleFileOfNextNumberKept();
    void keyboard();

private:
    // Creates the main window. Tests write their notes and settings before calling it, so that the
    // program finds them when it starts.
    void start();
    QString source(const QString& name, const QVector<NoteRecord>& recs);
    // Import Memoboard from the menu with path as the chosen file; handler works the dialog,
    // and what the dialog ended with is kept in lastResult() (Rejected while it is open).
    void importFile(const QString& path, const std::function<void(QDialog*)>& handler);
    // Chooses mode and presses its button; returns the dialog's result to the fake.
    int importAs(const QString& path, Mode mode, bool keepAlarms = true, int memoboardIndex = 0);
    int lastResult() const { return m_lastResult; }
    QStringList boxTexts() const;

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
    // -1 is neither Rejected (0) nor Accepted (1), so a test can tell a dialog that never came up
    // from one that was answered.
    int m_lastResult = -1;
};

void TestImport::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    // The clock stands well before the alarm of alarmNote() in June 2031, so that alarm is still
    // to come during a test.
    m_platform->setNow(QDateTime(QDate(2030, 1, 1), QTime(12, 0)));
    // One memoboard exists from the start, so a newly imported one gets number 2. Kitchen is also
    // the name the clash tests run into. It is registered without a note file, so a test that
    // needs notes in it saves them itself.
    QVERIFY(updateMemoboard(1, QStringLiteral("Kitchen"), Palette::Lime));
    m_lastResult = -1;
}

void TestImport::cleanup()
{
    // The window was given a reference to the platform, so it has to go first; the temporary data
    // folder goes last, after everything that may still write to it.
    m_wnd.reset();
    // An answer left over means that a box or dialog the test expected never appeared, and the
    // test fails here even if its own checks passed.
    QCOMPARE(m_platform->unusedAnswers(), QStringList());
    m_platform.reset();
    m_env.reset();
}

void TestImport::start()
{
    m_wnd = std::make_unique<NotepadWindow>(*m_platform);
    m_wnd->applyDisplay();
}

QString TestImport::source(const QString& name, const QVector<NoteRecord>& recs)
{
    // The source files lie in a folder of their own, so the file read and the file written by an
    // import are never the same.
    const QString dir = m_env->root() + QStringLiteral("/elsewhere/");
    QDir().mkpath(dir);
    TestEnv::writeBytes(dir + name, bytesOf(recs));
    return dir + name;
}

void TestImport::importFile(const QString& path, const std::function<void(QDialog*)>& handler)
{
    // Both answers are queued before the menu item is triggered, because the file dialog and the
    // import dialog open and finish inside that one call.
    m_platform->answerNextFile(path);
    m_platform->handleNextDialog([this, handler](QDialog* dlg) {
        handler(dlg);
        // A dialog still visible after the handler was not closed by the test's actions, as after
        // a refused name. It counts as Rejected, which also ends it for the fake.
        m_lastResult = dlg->isVisible() ? int(QDialog::Rejected) : dlg->result();
        return m_lastResult;
    });
    // A failed QVERIFY leaves only this helper, not the calling test; the failure is still
    // recorded against that test.
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("importMemoboard")));
}

int TestImport::importAs(const QString& path, Mode mode, bool keepAlarms, int memoboardIndex)
{
    // The check box is set before submit(), since pressing the button starts the import with the
    // settings of that moment.
    importFile(path, [=](QDialog* dlg) {
        child<QCheckBox>(dlg, "alarms")->setChecked(keepAlarms);
        submit(dlg, mode, memoboardIndex);
    });
    return m_lastResult;
}

QStringList TestImport::boxTexts() const
{
    QStringList out;
    for (const FakePlatform::Box& b : m_platform->boxes)
        out << b.text;
    return out;
}

void TestImport::importsAsNewMemoboard()
{
    const QString path =
        source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("tickets")), alarmNote("pack")});
    start();

    // The item sits right after Find Notes in the Options menu.
    QMenu* options = nullptr;
    // The Options menu is recognised by the action named findNotes among its items, not by its
    // title or its place in the main menu.
    for (QAction* a : m_wnd->mainMenu()->actions())
        if (a->menu() && a->menu()->actions().size() > 3)
            for (QAction* b : a->menu()->actions())
                if (b->objectName() == QStringLiteral("findNotes"))
                    options = a->menu();
    QVERIFY(options);
    const QList<QAction*> items = options->actions();
    int find = -1;
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == QStringLiteral("findNotes"))
            find = i;
    // The second half keeps items[find + 1] within the list should Find Notes be the last item.
    QVERIFY(find >= 0 && find + 1 < items.size());
    QCOMPARE(items[find + 1]->text(), QStringLiteral("&Import Memoboard..."));
    QCOMPARE(items[find + 1]->objectName(), QStringLiteral("importMemoboard"));

    bool guarded = false;
    importFile(path, [&](QDialog* dlg) {
        // The main window has to be modal while the import dialog is up, and must no longer be so
        // once the import is over. The value is kept in a variable because the handler runs inside
        // importFile().
        guarded = m_wnd->isModal();
        // What the dialog starts with: the file's title, selected; alarms on; the new mode.
        auto* name = child<QLineEdit>(dlg, "name");
        QCOMPARE(name->text(), QStringLiteral("Trip"));
        QCOMPARE(name->selectedText(), QStringLiteral("Trip"));
        QVERIFY(child<QCheckBox>(dlg, "alarms")->isChecked());
        QVERIFY(child<QRadioButton>(dlg, "newMemoboard")->isChecked());
        auto* list = child<QComboBox>(dlg, "memoboards");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->currentText(), QStringLiteral("Kitchen"));
        // Enter in the name imports.
        QTest::keyClick(name, Qt::Key_Return);
    });
    // This also proves that the handler ran at all: guarded starts as false and is set nowhere
    // else.
    QVERIFY(guarded);
    QVERIFY(!m_wnd->isModal());
    QCOMPARE(m_platform->fileDialogTitles,
             QStringList{QStringLiteral("Padlark - Import Memoboard")});
    QCOMPARE(lastResult(), int(QDialog::Accepted));
    QCOMPARE(boxTexts(), QStringList());

    QCOMPARE(memoboardCount(), 2);
    QCOMPARE(memoboardName(2), QStringLiteral("Trip"));
    QCOMPARE(memoboardColor(2, -1), 15); // the default colour of an imported memoboard
    // Read back from the disk, which shows that the import saved the notes without the memoboard
    // ever being opened.
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteFile::memoboardPath(2));
    QCOMPARE(textsIn(recs), (QStringList{QStringLiteral("tickets"), QStringLiteral("pack")}));
    QCOMPARE(recs[1].m_alarm.enabled, uint8_t(1));
    // The alarm that came in is watched at once.
    const AlarmEntry* e = m_wnd->alarms().find(2, 2);
    QVERIFY(e);
    QCOMPARE(e->year, 2031);
    // The new memoboard is not opened, and it is in the Memoboards menu.
    QVERIFY(m_wnd->memoboardWindows().isEmpty());
    m_wnd->updateMenu();
    QStringList names;
    for (QAction* a : m_wnd->memoboardsMenu()->actions())
        names << a->text();
    QVERIFY(names.contains(QStringLiteral("Trip")));
}

void TestImport::proposedName_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("proposed");
    // Only the last ending goes from the file name: "plans.2024.zbm" keeps its inner dot and
    // proposes "plans.2024".
    QTest::newRow("title") << "Trip.zbm"
                           << "Trip";
    QTest::newRow("dots in the title") << "plans.2024.zbm"
                                       << "plans.2024";
    QTest::newRow("cut to 60") << QString(70, QLatin1Char('x')) + ".zbm" << QString(60, 'x');
    // 60 bytes of UTF-8: an accented letter takes two.
    QTest::newRow("cut to 60 bytes")
        << QString(40, QChar(0xE9)) + ".zbm" << QString(30, QChar(0xE9));
}

void TestImport::proposedName()
{
    QFETCH(QString, file);
    QFETCH(QString, proposed);
    const QString path = source(file, {note(QStringLiteral("a"))});
    start();
    importFile(path, [&](QDialog* dlg) {
        auto* name = child<QLineEdit>(dlg, "name");
        QCOMPARE(name->text(), proposed);
        // Typing goes no further than the limit either.
        name->end(false);
        // The name starts out selected, and end(false) has just removed the selection. Without
        // that the typed letters would replace the name, and a long one would never meet the
        // limit.
        QTest::keyClicks(name, QStringLiteral("zz"));
        // Measured in bytes: 30 accented letters are only 30 characters but already fill the 60
        // bytes, so "zz" has no room. A short name such as "Trip" may take them.
        QVERIFY(name->text().toUtf8().size() <= 60);
        // Puts the proposed name back, as the short titles have grown by "zz" and would be
        // registered that way.
        name->setText(proposed);
        submit(dlg, Mode::NewMemoboard);
    });
    QCOMPARE(memoboardName(2), proposed);
}

void TestImport::nameRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("typed"); // null: the proposed name stays
    QTest::addColumn<QString>("message");
    // The null QString leaves the proposed "KITCHEN" in place, which clashes with the Kitchen set
    // up in init().
    QTest::newRow("title clashes ignoring case")
        << "KITCHEN.zbm" << QString() << "The specified Memoboard Name already exists";
    QTest::newRow("typed clash") << "Trip.zbm"
                                 << "kitchen"
                                 << "The specified Memoboard Name already exists";
    // The empty string here is not null, so it does replace the proposed "Trip" and the name field
    // is submitted blank.
    QTest::newRow("empty") << "Trip.zbm"
                           << ""
                           << "Memoboard Name not specified";
}

void TestImport::nameRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QString path = source(file, {note(QStringLiteral("a"))});
    start();
    // One answer for one warning. The second submit, with a free name, must not show another box.
    m_platform->answerNext(Platform::Ok);
    importFile(path, [&](QDialog* dlg) {
        auto* name = child<QLineEdit>(dlg, "name");
        // The test is isNull() and not isEmpty(): with isEmpty() the row "empty" would keep "Trip"
        // and be accepted.
        if (!typed.isNull())
            name->setText(typed);
        submit(dlg, Mode::NewMemoboard);
        // Refused: the dialog stays for another name.
        QVERIFY(dlg->isVisible());
        QCOMPARE(boxTexts(), QStringList{message});
        QCOMPARE(memoboardCount(), 1);
        // The corrected name goes into the same dialog, so the refusal must have left it usable
        // and nothing half registered.
        name->setText(QStringLiteral("Kitchen 2"));
        submit(dlg, Mode::NewMemoboard);
    });
    QCOMPARE(lastResult(), int(QDialog::Accepted));
    QCOMPARE(memoboardName(2), QStringLiteral("Kitchen 2"));
    QCOMPARE(m_platform->boxes.first().caption, QStringLiteral("Padlark Message"));
    QCOMPARE(m_platform->boxes.first().icon, Platform::Icon::Warning);
}

void TestImport::modesEnableTheirControls()
{
    const QString path = source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a"))});
    start();
    importFile(path, [&](QDialog* dlg) {
        auto* name = child<QLineEdit>(dlg, "name");
        auto* import = child<QPushButton>(dlg, "import");
        auto* list = child<QComboBox>(dlg, "memoboards");
        auto* add = child<QPushButton>(dlg, "addNotes");
        // The fields can be reached by their labels' mnemonics and are named for readers.
        for (QWidget* field : std::initializer_list<QWidget*>{name, list}) {
            bool labelled = false;
            // A label's mnemonic moves the focus to its buddy, so one label with the field as
            // buddy is enough. The flag starts afresh for each field.
            for (QLabel* l : dlg->findChildren<QLabel*>())
                labelled = labelled || l->buddy() == field;
            QVERIFY(labelled);
            QVERIFY(!field->accessibleName().isEmpty());
        }
        // name and list say which field is enabled. The import button follows name and the other
        // button is its opposite, so neither needs a column. focus is where a mouse click on the
        // mode leads.
        struct Expect {
            Mode mode;
            bool name, list;
            QString addText;
            QWidget* focus;
        };
        // The arrow keys move between the modes, as in any radio group.
        const std::initializer_list<std::pair<Qt::Key, Expect>> steps{
            {Qt::Key_Down, {Mode::ExistingMemoboard, false, true, "&Add Notes", list}},
            {Qt::Key_Down, {Mode::Desktop, false, false, "&Send Notes", add}},
            {Qt::Key_Up, {Mode::ExistingMemoboard, false, true, "&Add Notes", list}},
            {Qt::Key_Up, {Mode::NewMemoboard, true, false, "&Add Notes", name}}};
        // Key presses and focus changes are only dependable in an active window, so the test waits
        // for it before the first arrow.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        // Holds the mode the last step ended on, because the next arrow has to be sent to that
        // radio button.
        Mode at = Mode::NewMemoboard;
        for (const auto& [key, e] : steps) {
            modeRadio(dlg, at)->setFocus();
            QTest::keyClick(modeRadio(dlg, at), key);
            QVERIFY(modeRadio(dlg, e.mode)->isChecked());
            QCOMPARE(name->isEnabled(), e.name);
            QCOMPARE(import->isEnabled(), e.name);
            QCOMPARE(list->isEnabled(), e.list);
            // Only the new mode uses the import button, so exactly one of the two buttons is
            // enabled in each mode.
            QCOMPARE(add->isEnabled(), !e.name);
            QCOMPARE(add->text(), e.addText);
            // The focus stays with the modes, so that the next arrow goes on.
            QCOMPARE(dlg->focusWidget(), modeRadio(dlg, e.mode));
            // Enter presses the button of the mode chosen.
            QCOMPARE(import->isDefault(), e.name);
            QCOMPARE(add->isDefault(), !e.name);
            at = e.mode;
        }
        // A click on a mode takes the focus to its field or button.
        for (const auto& [key, e] : steps) {
            // The arrows ended on the new mode, so each click here changes the mode: existing,
            // desktop, existing, new. The keys in the table play no part in this round.
            QTest::mouseClick(modeRadio(dlg, e.mode), Qt::LeftButton);
            QCOMPARE(dlg->focusWidget(), e.focus);
        }
    });
    // Switching between modes alone imports nothing.
    QCOMPARE(memoboardCount(), 1);
}

void TestImport::alarmSettings_data()
{
    // The mode travels as an int, which the data table can hold without Mode being declared as a
    // meta type; the test casts it back.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("keep");
    QTest::newRow("new, kept") << int(Mode::NewMemoboard) << true;
    QTest::newRow("new, dropped") << int(Mode::NewMemoboard) << false;
    QTest::newRow("existing, dropped") << int(Mode::ExistingMemoboard) << false;
    QTest::newRow("desktop, dropped") << int(Mode::Desktop) << false;
}

void TestImport::alarmSettings()
{
    QFETCH(int, mode);
    QFETCH(bool, keep);
    // The alarm sits on the second note, so a mix-up of note numbers would show in the alarm list.
    const NoteRecord in = alarmNote(QStringLiteral("dentist"));
    const QString path = source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a")), in});
    start();
    importAs(path, Mode(mode), keep);
    // Where the notes should land: memoboard 2 is the new one, memoboard 1 is Kitchen, the only
    // entry of the list. Both Kitchen and the desktop start empty, so the file holds just the two
    // imported notes.
    const int location = mode == Mode::NewMemoboard        ? 2
                         : mode == Mode::ExistingMemoboard ? 1
                                                           : NoteStore::kDesktop;
    // Read from the file: the hub saved everything before the alarm list was rebuilt.
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteStore::pathOf(location));
    QCOMPARE(recs.size(), 2);
    const NoteRecord& out = recs[1];
    QCOMPARE(out.text(), QStringLiteral("dentist"));
    // Dropping alarms clears only enabled and repeat. The date, the time and the interval stay in
    // the record but no longer take effect.
    QCOMPARE(out.m_alarm.enabled, uint8_t(keep ? 1 : 0));
    QCOMPARE(out.m_alarm.repeat, uint8_t(keep ? 1 : 0));
    // The rest of the alarm stays as it was.
    QCOMPARE(out.m_alarm.year, 2031);
    QCOMPARE(out.m_alarm.month, 6);
    QCOMPARE(out.m_alarm.day, 5);
    QCOMPARE(out.m_alarm.hour, 7);
    QCOMPARE(out.m_alarm.minute, 8);
    QCOMPARE(out.m_alarm.repeatEvery, 2);
    QCOMPARE(out.m_alarm.repeatKind, 1);
    // The running alarm list must agree with the file: an entry for note 2 when alarms are kept,
    // none when they are dropped.
    QCOMPARE(m_wnd->alarms().find(location, 2) != nullptr, keep);
}

void TestImport::addsToOpenMemoboardWindow()
{
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1),
                           {note(QStringLiteral("one")), note(QStringLiteral("two"))}));
    // A second memoboard gives the list two entries, so choosing index 0 really decides something.
    // The last check of the test shows that memoboard 2 got no file.
    QVERIFY(addMemoboard(QStringLiteral("Work"), Palette::Aqua) == 2);
    const QString path =
        source(QStringLiteral("More.zbm"),
               {note(QStringLiteral("three")), note("four"), note(QStringLiteral("five"))});
    start();
    MemoboardWindow* w = m_wnd->openMemoboard(1);
    QVERIFY(w);
    QCOMPARE(w->m_scrollPos, 0);
    QCOMPARE(w->noteCount(), 2);

    // Each note arrives on its own, in order; the window turns to the last page once, when
    // they are all in.
    QList<int> pages;
    // Notes the page the window shows at the moment each note arrives. Three zeros mean that it
    // did not turn while the import was still going on.
    connect(&m_wnd->store(), &NoteStore::noteAdded, w, [&](int location, int) {
        if (location == 1)
            pages << w->m_scrollPos;
    });
    QSignalSpy added(&m_wnd->store(), &NoteStore::noteAdded);
    QSignalSpy batches(&m_wnd->store(), &NoteStore::notesAdded);
    importAs(path, Mode::ExistingMemoboard, true, 0);
    QCOMPARE(lastResult(), int(QDialog::Accepted));
    QCOMPARE(added.size(), 3);
    // Two notes were there already, so the new ones are announced for memoboard 1 as numbers 3, 4
    // and 5.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(added[i], (QVariantList{1, i + 3}));
    QCOMPARE(pages, (QList<int>{0, 0, 0})); // notes 3, 4 and 5
    QCOMPARE(batches.size(), 1);
    // The closing signal carries the location and the first and last new note number.
    QCOMPARE(batches[0], (QVariantList{1, 3, 5}));

    QCOMPARE(w->noteCount(), 5);
    // A page holds three notes and pages count from 0: note 5 is on page (5 - 1) / 3 = 1.
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(w->noteWindow(5)->rec().text(), QStringLiteral("five"));
    QVERIFY(w->noteWindow(5)->isVisible());
    QVERIFY(w->isEnabled()); // the guard is down again
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)),
             (QStringList{"one", "two", "three", "four", "five"}));
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(2)));
}

void TestImport::importIntoOpenMemoboardNamesShownWindows()
{
    // Four notes to begin with and seven to import, eleven in all. That makes four pages of three,
    // so pages 1 and 2 lie between the page shown first and the one shown last.
    QVector<NoteRecord> first;
    for (int i = 1; i <= 4; ++i)
        first << note(QStringLiteral("m%1").arg(i));
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1), first));
    QVector<NoteRecord> more;
    for (int i = 5; i <= 11; ++i)
        more << note(QStringLiteral("m%1").arg(i));
    const QString path = source(QStringLiteral("More.zbm"), more);
    start();
    MemoboardWindow* w = m_wnd->openMemoboard(1);
    QVERIFY(w);
    QCOMPARE(w->existingWindow(1)->accessibleName(), QStringLiteral("Note 1 of 4, Aqua: m1"));

    importAs(path, Mode::ExistingMemoboard, true, 0);
    QCOMPARE(lastResult(), int(QDialog::Accepted));
    QCOMPARE(w->noteCount(), 11);
    // The last note decides the page: (11 - 1) / 3 = 3, which holds notes 10 and 11.
    QCOMPARE(w->m_scrollPos, 3);
    // The page shown at the start and the page it ends on have windows; none on the way.
    for (int k = 1; k <= 11; ++k)
        QCOMPARE(w->existingWindow(k) != nullptr, k <= 3 || k >= 10);
    // existingWindow() gives null for a note that has no window, as the loop above shows, so this
    // may only be asked for notes that have one. At this point those are 1 to 3, 10 and 11.
    auto name = [w](int k) { return w->existingWindow(k)->m_edit->accessibleName(); };
    // This window was made when the memoboard had 4 notes, so its name has to be renewed by the
    // import and not only set on creation.
    QCOMPARE(name(1), QStringLiteral("Note 1 of 11, Aqua: m1"));
    QCOMPARE(name(3), QStringLiteral("Note 3 of 11, Aqua: m3"));
    QCOMPARE(name(10), QStringLiteral("Note 10 of 11, Aqua: m10"));
    QCOMPARE(name(11), QStringLiteral("Note 11 of 11, Aqua: m11"));
    QCOMPARE(w->existingWindow(11)->accessibleName(), name(11));

    // One in the middle goes: its page is shown, the later windows move up and every window
    // counts again.
    QVERIFY(m_wnd->store().remove(1, 5));
    QCOMPARE(w->m_scrollPos, 1);
    QCOMPARE(name(1), QStringLiteral("Note 1 of 10, Aqua: m1"));
    QCOMPARE(name(4), QStringLiteral("Note 4 of 10, Aqua: m4"));
    // The number and the text part ways from here on: m6 is now note 5, while m1 to m4 keep their
    // numbers.
    QCOMPARE(name(5), QStringLiteral("Note 5 of 10, Aqua: m6"));
    QCOMPARE(name(9), QStringLiteral("Note 9 of 10, Aqua: m10"));
    QCOMPARE(name(10), QStringLiteral("Note 10 of 10, Aqua: m11"));
}

void TestImport::sendsToDesktopAtCascade()
{
    // The note already on the desktop takes number 1, so the imported notes start at number 2 and
    // at the second column.
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {note(QStringLiteral("here"))}));
    NoteRecord far = note(QStringLiteral("b"));
    far.m_posX = 99999; // placed on another, larger screen
    far.m_posY = -400;
    const QString path = source(QStringLiteral("Desk.zbm"),
                                {note(QStringLiteral("a")), far, note(QStringLiteral("c"))});
    m_platform->setWorkArea(QRect(0, 0, 1280, 984));
    start();
    importAs(path, Mode::Desktop);
    QCOMPARE(lastResult(), int(QDialog::Accepted));

    // Notes 2, 3 and 4 of the desktop: columns 2, 3 and then 1 again, 150 above the bottom.
    const QList<QPoint> expected{{1100, 834}, {1150, 834}, {1050, 834}};
    // With a work area of 1280 by 984, column c stands at 1280 - 130 - (3 - c) * 50: 1050, 1100
    // and 1150. The height is 984 - 150 = 834. The position stored in the second note's record
    // plays no part.
    const QList<NoteWindow*>& notes = m_wnd->desktopNotes();
    QCOMPARE(notes.size(), 4);
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteFile::desktopPath());
    QCOMPARE(textsIn(recs), (QStringList{"here", "a", "b", "c"}));
    // k is the note number. The lists count from 0, and the expected places start with note 2,
    // hence k - 1 and k - 2.
    for (int k = 2; k <= 4; ++k) {
        QCOMPARE(notes[k - 1]->pos(), expected[k - 2]);
        // The place is saved as well as shown; otherwise the notes would move at the next start.
        QCOMPARE(QPoint(recs[k - 1].m_posX, recs[k - 1].m_posY), expected[k - 2]);
        QCOMPARE(recs[k - 1].m_onDesktop, uint8_t(1));
        QVERIFY(notes[k - 1]->isVisible());
        QVERIFY(notes[k - 1]->isEnabled());
    }
}

void TestImport::sentNotesTakeFreePlacesInFront_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("places"); // different places among all desktop notes afterwards
    // Three notes already on the cascade's places; more notes than the cascade has rows.
    QTest::newRow("room for all") << QRect(0, 0, 1280, 984) << 400 << 403;
    // A work area that holds one note: every note shares its one place, none leaves it.
    QTest::newRow("room for one") << QRect(0, 0, 130, 150) << 4 << 1;
}

void TestImport::sentNotesTakeFreePlacesInFront()
{
    QFETCH(QRect, workArea);
    QFETCH(int, sent);
    QFETCH(int, places);
    QVector<NoteRecord> here;
    for (int c = 1; c <= 3; ++c) {
        NoteRecord r = note(QStringLiteral("here"));
        // right() and bottom() are the last pixels inside the area, so 1 is added to get its edge.
        // A width of 1280 gives x = 1050, 1100 and 1150. A width of 130 gives -100, -50 and 0, so
        // two of the stored places lie outside and those notes have to be brought in.
        r.m_posX = workArea.right() + 1 - 130 - (3 - c) * 50;
        r.m_posY = workArea.bottom() + 1 - 150;
        here.append(r);
    }
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), here));
    QVector<NoteRecord> recs;
    for (int i = 0; i < sent; ++i)
        recs.append(note(QStringLiteral("sent %1").arg(i + 1)));
    const QString path = source(QStringLiteral("Many.zbm"), recs);
    m_platform->setWorkArea(workArea);
    start();
    // A copy and not a reference, because the import adds to the window's own list and the old
    // notes must still be told from the new.
    const QList<NoteWindow*> before = m_wnd->desktopNotes();
    QSet<std::pair<int, int>> taken;
    for (NoteWindow* w : before)
        taken.insert({w->pos().x(), w->pos().y()});

    // Starts watching only now, so that the raising of windows at the start of the program is not
    // counted.
    RaiseWatch watch;
    importAs(path, Mode::Desktop);
    QCOMPARE(lastResult(), int(QDialog::Accepted));
    const QList<NoteWindow*>& notes = m_wnd->desktopNotes();
    QCOMPARE(notes.size(), 3 + sent);
    QSet<std::pair<int, int>> all;
    for (NoteWindow* w : notes) {
        QVERIFY(workArea.contains(w->geometry()));
        all.insert({w->pos().x(), w->pos().y()});
        // The sent notes come to the front, the others stay where they are in the pile. A
        // sent note stands where its record says.
        QCOMPARE(watch.raised.contains(w), !before.contains(w));
        if (!before.contains(w))
            QCOMPARE(QPoint(w->rec().m_posX, w->rec().m_posY), w->pos());
    }
    QCOMPARE(all.size(), places);
    // With a single place the notes cannot avoid each other, so this check only makes sense when
    // there is room.
    if (places > 1)
        for (int k = 4; k <= notes.size(); ++k)
            QVERIFY(!taken.contains({notes[k - 1]->pos().x(), notes[k - 1]->pos().y()}));
    // Windows that were shown beneath others may only be the earlier notes; a sent note among them
    // would not have come to the front.
    for (const FakePlatform::BelowShow& b : m_platform->belowShows)
        QVERIFY(before.contains(b.window.data()));
}

void TestImport::damagedFieldsGetSafeValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("new memoboard") << int(Mode::NewMemoboard);
    QTest::newRow("desktop") << int(Mode::Desktop);
}

void TestImport::damagedFieldsGetSafeValues()
{
    QFETCH(int, mode);
    NoteRecord bad;
    // Neither colour is usable. The import replaces 99 with 0 for the note and -3 with 12 for the
    // font.
    bad.m_noteColor = 99;
    bad.m_fontColor = -3;
    // Fills the whole buffer and leaves no terminating zero. The import has to keep kMaxTextBytes
    // characters and put the zero after them, or reading the text would run past the field.
    memset(bad.m_text, 'x', sizeof bad.m_text); // no end to the text
    bad.m_posX = -70000;
    bad.m_posY = 123456;
    // The flag and the memoboard number are set from where the note lands, not taken from the
    // source: 7 becomes 1 on the desktop and 0 in a memoboard, and 4242 becomes the location.
    bad.m_onDesktop = 7;
    bad.m_memoboard = 4242;
    const QString path = source(QStringLiteral("Odd.zbm"), {bad});
    start();
    importAs(path, Mode(mode));
    const int location = mode == Mode::NewMemoboard ? 2 : NoteStore::kDesktop;
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteStore::pathOf(location));
    QCOMPARE(recs.size(), 1);
    const NoteRecord& r = recs[0];
    QCOMPARE(r.m_noteColor, 0);
    QCOMPARE(r.m_fontColor, 12);
    QCOMPARE(r.text(), QString(NoteRecord::kMaxTextBytes, QLatin1Char('x')));
    QCOMPARE(r.m_text[NoteRecord::kMaxTextBytes], '\0');
    const QRect screen(0, 0, 1280, 1024); // the fake platform's screen
    // The whole note has to fit on the screen, not just its top left corner.
    QVERIFY(screen.contains(QRect(r.m_posX, r.m_posY, NoteWindow::NOTE_SIZE, NoteWindow::NOTE_SIZE)));
    QCOMPARE(r.m_onDesktop, uint8_t(location == NoteStore::kDesktop ? 1 : 0));
    QCOMPARE(r.m_memoboard, location);
    if (location == NoteStore::kDesktop) {
        QCOMPARE(m_wnd->desktopNotes().size(), 1);
        QVERIFY(screen.contains(m_wnd->desktopNotes().first()->geometry()));
    } else {
        // Opening the memoboard shows that the repaired record can be displayed too, with its text
        // at full length.
        MemoboardWindow* w = m_wnd->openMemoboard(2);
        QVERIFY(w);
        QCOMPARE(w->noteCount(), 1);
        QCOMPARE(w->noteWindow(1)->rec().text().size(), NoteRecord::kMaxTextBytes);
    }
}

void TestImport::sourceRefused_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::addColumn<QString>("message");
    const QString unreadable = QStringLiteral("Error accessing Import Source File");
    const QString empty = QStringLiteral("Trip.zbm holds no notes: nothing was imported.");
    const QByteArray none;
    // Empty but not null, so the file is created with no bytes. A null array means that no file is
    // written at all.
    const QByteArray nothing("");
    // One byte short of a record, which holds no complete note and is treated like an empty file.
    const QByteArray shortOne(NoteRecord::kSize - 1, 'a');
    QTest::newRow("missing, new") << int(Mode::NewMemoboard) << none << unreadable;
    QTest::newRow("missing, existing") << int(Mode::ExistingMemoboard) << none << unreadable;
    QTest::newRow("missing, desktop") << int(Mode::Desktop) << none << unreadable;
    QTest::newRow("empty, new") << int(Mode::NewMemoboard) << nothing << empty;
    QTest::newRow("empty, existing") << int(Mode::ExistingMemoboard) << nothing << empty;
    QTest::newRow("short, new") << int(Mode::NewMemoboard) << shortOne << empty;
    QTest::newRow("short, desktop") << int(Mode::Desktop) << shortOne << empty;
}

void TestImport::sourceRefused()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    // A note in memoboard 1 and one on the desktop give the test something to lose: both files
    // must read the same after the refusal, whichever mode was chosen.
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1), {note(QStringLiteral("kept"))}));
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {note(QStringLiteral("desk"))}));
    // The path is built here and not by source(), which would create the file that the "missing"
    // rows need to be absent.
    const QString path = m_env->root() + QStringLiteral("/Trip.zbm");
    if (!content.isNull())
        TestEnv::writeBytes(path, content);
    start();
    m_platform->answerNext(Platform::Ok);
    importAs(path, Mode(mode));
    QCOMPARE(lastResult(), int(QDialog::Rejected));
    // Comparing the whole list also rules out a second message after the first.
    QCOMPARE(boxTexts(), QStringList{message});
    QCOMPARE(m_platform->boxes.first().icon, Platform::Icon::Warning);
    QCOMPARE(memoboardCount(), 1);
    QCOMPARE(memoboardName(2), QString());
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(2)));
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList{"kept"});
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList{"desk"});
    QCOMPARE(m_wnd->desktopNotes().size(), 1);
}

void TestImport::partialRecordLeftOut_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("new") << int(Mode::NewMemoboard);
    QTest::newRow("existing") << int(Mode::ExistingMemoboard);
}

void TestImport::partialRecordLeftOut()
{
    QFETCH(int, mode);
    const QString path =
        source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a")), note(QStringLiteral("b"))});
    {
        // The inner block closes the file, and so writes out the added bytes, before the program
        // reads it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write(QByteArray(500, 'z'));
    }
    start();
    importAs(path, Mode(mode));
    const int location = mode == Mode::NewMemoboard ? 2 : 1;
    // The size shows that the 500 loose bytes were not carried over, which a comparison of the
    // texts alone might not reveal.
    QCOMPARE(QFileInfo(NoteStore::pathOf(location)).size(), qint64(2 * NoteRecord::kSize));
    QCOMPARE(textsIn(NoteStore::pathOf(location)), (QStringList{"a", "b"}));
}

void TestImport::failedWriteRegistersNothing()
{
    const QString path = source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a"))});
    start();
    importFile(path, [&](QDialog* dlg) {
        {
            // A full disk for the new memoboard's file only.
            FailDevice::Scope full(100, [](const QString& file) {
                return QFileInfo(file).fileName().startsWith(QStringLiteral("MB2.mbd"));
            });
            m_platform->answerNext(Platform::Ok);
            submit(dlg, Mode::NewMemoboard);
            // Makes sure that the simulated failure was really met, so that the refusal has the
            // cause the test is about.
            QVERIFY(full.failures > 0);
        }
        // Nothing changed, and the dialog stays for another try.
        QVERIFY(dlg->isVisible());
        QCOMPARE(memoboardCount(), 1);
        QCOMPARE(memoboardName(2), QString());
        QVERIFY(!QFile::exists(NoteFile::memoboardPath(2)));
        // With the failure lifted the dialog could import after all, so the test leaves it by
        // Cancel to end with nothing changed.
        child<QPushButton>(dlg, "cancel")->click();
    });
    QCOMPARE(boxTexts(), QStringList{QStringLiteral(
                             "The memoboard could not be imported: No space left on device.")});
    QCOMPARE(lastResult(), int(QDialog::Rejected));
    QCOMPARE(memoboardCount(), 1);
    // The pattern also catches leftovers of an unfinished write under a longer name.
    QVERIFY(QDir(m_env->data()).entryList({QStringLiteral("MB2*")}, QDir::Files).isEmpty());
}

void TestImport::failedAddChangesNothing()
{
    const QVector<NoteRecord> before{note(QStringLiteral("one")), note(QStringLiteral("two"))};
    QVERIFY(NoteFile::save(NoteFile::memoboardPath(1), before));
    const QString path = source(QStringLiteral("More.zbm"), {note(QStringLiteral("three"))});
    start();
    MemoboardWindow* w = m_wnd->openMemoboard(1);
    // The spy is set up after the memoboard was opened and before the import, so it counts only
    // what the import announces.
    QSignalSpy added(&m_wnd->store(), &NoteStore::noteAdded);
    m_platform->answerNext(Platform::Ok);
    {
        // Only the file of memoboard 1 fails. The braces keep the failure to the import, so the
        // checks that follow run under normal conditions.
        FailDevice::Scope full(0, [](const QString& file) {
            return QFileInfo(file).fileName().startsWith(QStringLiteral("MB1.mbd"));
        });
        importAs(path, Mode::ExistingMemoboard, true, 0);
    }
    QCOMPARE(lastResult(), int(QDialog::Rejected));
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("The notes could not be imported into MB1.mbd: "
                                                    "No space left on device.\nNothing was "
                                                    "imported.")});
    // The order is what counts: had the notes been announced before the write succeeded, the
    // window would show notes that are in no file.
    QCOMPARE(added.size(), 0);
    QCOMPARE(w->noteCount(), 2);
    QCOMPARE(m_wnd->store().count(1), 2);
    // Compared byte for byte, so a partly written record or a changed field would show even if the
    // texts were right.
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(1)), bytesOf(before));
}

void TestImport::refuses257thMemoboard()
{
    // Raises the registered count straight to the limit instead of creating that many memoboards.
    // It has to be in the settings before the program starts.
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), kMaxMemoboards);
    const QString path = source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a"))});
    start();
    m_platform->answerNext(Platform::Ok);
    importFile(path, [&](QDialog* dlg) {
        // Refused with the one queued box. The dialog has to stay open, as the next call works on
        // the same one.
        submit(dlg, Mode::NewMemoboard);
        // The other modes still work: add the notes to memoboard 1 instead.
        submit(dlg, Mode::ExistingMemoboard, 0);
    });
    QCOMPARE(boxTexts(), QStringList{memoboardLimitMessage()});
    QCOMPARE(memoboardCount(), kMaxMemoboards);
    QCOMPARE(memoboardName(kMaxMemoboards + 1), QString());
    // The refused memoboard would have had the number after the limit; it has neither a name nor a
    // file.
    QVERIFY(!QFile::exists(NoteFile::memoboardPath(kMaxMemoboards + 1)));
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList{"a"});
}

void TestImport::staleFileOfNextNumberKept()
{
    // MB2.mbd left behind by a renumbering that stopped: it holds notes nobody else has.
    const QByteArray stale = bytesOf({note(QStringLiteral("orphan"))});
    // Only memoboard 1 is registered, so the import would pick number 2 and meet this file.
    TestEnv::writeBytes(NoteFile::memoboardPath(2), stale);
    const QString path = source(QStringLiteral("Trip.zbm"), {note(QStringLiteral("a"))});
    start();
    m_platform->answerNext(Platform::Ok);
    importFile(path, [&](QDialog* dlg) {
        submit(dlg, Mode::NewMemoboard);
        QVERIFY(dlg->isVisible());
    });
    QCOMPARE(boxTexts().size(), 1);
    // Only the fixed beginning is compared; the reason that follows the colon is left open.
    QVERIFY(boxTexts().first().startsWith(QStringLiteral("The memoboard could not be imported: ")));
    QCOMPARE(memoboardCount(), 1);
    // The notes in the old file come before the import: they must be there unchanged, byte for
    // byte.
    QCOMPARE(TestEnv::readBytes(NoteFile::memoboardPath(2)), stale);
}

void TestImport::keyboard()
{
    const QString path = source(QStringLiteral("Keys.zbm"), {note(QStringLiteral("one"))});
    start();
    QStringList chain;
    importFile(path, [&](QDialog* dlg) {
        // The focus chain of the named controls, in the order they were always reached.
        QWidget* w = child<QWidget>(dlg, "newMemoboard");
        // Nine turns, one for each named control, starting with the first mode.
        for (int i = 0; i < 9; ++i) {
            chain << w->objectName();
            // Moves on at least once, then past widgets that Tab does not stop at or that have no
            // object name, such as labels and the inner parts of other controls.
            do
                w = w->nextInFocusChain();
            while ((w->focusPolicy() & Qt::TabFocus) == 0 || w->objectName().isEmpty());
        }
        // Sent to the control that has the focus, as a real key press would be, so Escape has to
        // find its way from there to the dialog and reject it.
        QTest::keyClick(dlg->focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(chain, (QStringList{"newMemoboard", "existingMemoboard", "desktop", "alarms", "name",
                                "import", "memoboards", "addNotes", "cancel"}));
    QCOMPARE(lastResult(), int(QDialog::Rejected));
    QCOMPARE(memoboardCount(), 1);
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
