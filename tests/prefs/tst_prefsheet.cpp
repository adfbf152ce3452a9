// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "FailDevice.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "platform/FakePlatform.h"
#include "prefs/MiscPage.h"
#include "prefs/NotesPage.h"
#include "prefs/PreferencesDialog.h"
#include "settings/Keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>

#include <cstring>
#include <memory>

namespace {

// Every key of the four pages set away from its default, a comment and a foreign section:
// an OK may change only the keys of the pages that were shown.
const char kStored[] = "; kept as it is\n"
                       "[Notes]\nDefault Note Color=4\nRandom Note Color=1\n"
                       "[Memoboards]\nDefault Memoboard Color=9\nRandom Memoboard Color=0\n"
                       "[Font]\nDefault Font Color=6\n"
                       "[Exit Warning]\nWarning=1\n"
                       "[Trash]\nEmpty Trash=0\nAfter=3\nTimes=7\n"
                       "[NotePad]\nDisplay=0\n"
                       "[Alarm Settings]\nRepeat Sound=1\nEvery=7\nDate Format=1\n"
                       "[Sounds]\nNo Sound=0\n"
                       "[Elsewhere]\nKey=value\n";

// A font that differs from the built-in one in face, size, weight and slant, so a page that failed
// to read the font file shows at once. The tests compare whole records as raw bytes, which is why
// the record is cleared before its fields are set.
FontRecord serifFont()
{
    FontRecord lf;
    memset(&lf, 0, sizeof lf);
    // 16 * 72 / 96 = 12, the size that pagesLoadFromSettings() expects in "DejaVu Serif 12 pts
    // Bold Italic".
    lf.height = -16; // 12 points at 96 dpi
    lf.weight = 700;
    lf.italic = 1;
    lf.charSet = 1;
    // strncpy fills the rest of the field with zeros, but adds no terminator when the name is as
    // long as the field. Another face name has to be shorter than faceName.
    strncpy(lf.faceName, "DejaVu Serif", sizeof lf.faceName);
    return lf;
}

// The record as it lies in memory, copied into the array. Comparing this with the font file works
// because the file holds the plain record and nothing else.
QByteArray bytesOf(const FontRecord& lf)
{
    return QByteArray(reinterpret_cast<const char*>(&lf), int(sizeof lf));
}

// Reads the file itself and not through Settings, so that comments, foreign sections and the order
// of keys take part in the comparisons.
QByteArray settingsBytes()
{
    return TestEnv::readBytes(Settings::filePath());
}

// Replaces the whole file. Tests that only want to add to it pass settingsBytes() plus their text,
// which keeps what the environment has put there.
void writeSettings(const QByteArray& bytes)
{
    TestEnv::writeBytes(Settings::filePath(), bytes);
}

// Finds a control at any depth below parent. A control of another type counts as missing too.
// qFatal ends the program, so callers can use the result without a null check.
template <typename T> T* control(QWidget* parent, const QString& name)
{
    T* w = parent->findChild<T*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The colour a swatch shows in its middle.
QColor shown(QWidget* swatch)
{
    // grab() renders the widget even when its window was never shown, so the swatches can be read
    // without showing the sheet. The centre pixel stays clear of any frame.
    const QImage img = swatch->grab().toImage();
    return img.pixelColor(img.rect().center());
}

// Presses the real button, so that the dialog takes its own way from the click to accept. The box
// is looked up by type alone, which needs a dialog with a single button box.
void clickOk(QDialog* d)
{
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

void clickCancel(QDialog* d)
{
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
}

// Chooses palette colour index from the page's colour menu after pressing the named button.
void chooseColor(NotesPage* page, const QString& buttonName, int index)
{
    auto* button = control<QPushButton>(page, buttonName);
    // The menu has to open without blocking: the next lines run while it is still on screen. The
    // checks here leave only this helper when they fail, and the calling test goes on.
    QTest::mouseClick(button, Qt::LeftButton);
    ColorMenu* menu = page->colorMenu();
    QVERIFY(menu->isVisible());
    // It opens at the button's top-right corner, or higher where the screen ends below it.
    const QPoint corner = button->mapToGlobal(QPoint(button->width(), 0));
    QCOMPARE(menu->pos().x(), corner.x());
    const QRect screen = button->screen()->availableGeometry();
    // QRect::bottom() is the last row inside, hence the + 1. On a screen of rows 0 to 599, a menu
    // 200 high for a corner at 500 opens at min(500, 599 + 1 - 200) = 400.
    QCOMPARE(menu->pos().y(), std::min(corner.y(), screen.bottom() + 1 - menu->height()));
    // The index goes straight into the menu's action list, so the colours have to come first in it
    // and in palette order.
    menu->actions().at(index)->trigger();
    // trigger() runs the action but does not close the menu as a real click would. Left open, the
    // popup would get in the way of the next click.
    menu->hide();
}

// The Miscellaneous page, the last tab, shown.
QWidget* showMisc(PreferencesDialog& sheet)
{
    // Selecting the tab is what makes the page load and count as shown. Tabs and pages() have to
    // be in the same order for the returned page to be the selected one.
    sheet.tabs()->setCurrentIndex(sheet.tabs()->count() - 1);
    return sheet.pages().last();
}

// Searches depth first for an item by object name and gives null when there is none. Separators
// are passed over even if they bear the name.
QAction* menuItem(QMenu* menu, const QString& name)
{
    for (QAction* a : menu->actions()) {
        if (a->objectName() == name && !a->isSeparator())
            return a;
        // Color menus are not searched, so that none of their entries can be taken for the item.
        if (a->menu() && !qobject_cast<ColorMenu*>(a->menu()))
            if (QAction* found = menuItem(a->menu(), name))
                return found;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, each once for every row of the
// _data slot of the same name, with init() and cleanup() around each row. No row sees the settings
// or font file of another.
class TestPrefsSheet : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sheetHasFourTabsInOrder();
    void pagesLoadFromSettings_data();
    void pagesLoadFromSettings();
    void okWritesOnlyTheShownPages_data();
    void okWritesOnlyTheShownPages();
    void cancelWritesNothing();
    void colorButtonsChangeOnlyTheirSwatch_data();
    void colorButtonsChangeOnlyTheirSwatch();
    void fontChooser_data();
    void fontChooser();
    void warningOutsideTheRadiosIsWrittenAsZero_data();
    void warningOutsideTheRadiosIsWrittenAsZero();
    void failedWritesAreToldOnce();
    void textsFitAndControlsAreNamed_data();
    void textsFitAndControlsAreNamed();
    void pagesKeepTheirTabOrder_data();
    void pagesKeepTheirTabOrder();

    void menuItemOpensTheSheetUnderTheGuard();
    void notepadFollowsTheDisplaySetting();
    void repeatSoundFollowsAfterTheSheet();

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
};

// A fresh environment for each row. Tests such as the "defaults" row and cancelWritesNothing()
// rely on starting without a stored choice or a font file.
void TestPrefsSheet::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
}

void TestPrefsSheet::cleanup()
{
    // Every answer and dialog handler that a test queued must have been used. One left over means
    // that an expected message or dialog never came, which the test itself might not notice.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    QCOMPARE(m_platform->pendingDialogs(), 0);
    // Taken down in the reverse order of init(), so the environment outlasts the platform.
    m_platform.reset();
    m_env.reset();
}

void TestPrefsSheet::sheetHasFourTabsInOrder()
{
    PreferencesDialog sheet(*m_platform);
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Preferences — Padlark"));
    QStringList tabs;
    // In a tab's text a single "&" marks the shortcut key and "&&" stands for a real ampersand, so
    // "Notes && Memoboards" is compared as "Notes & Memoboards".
    for (int i = 0; i < sheet.tabs()->count(); ++i)
        tabs << sheet.tabs()->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"));
    QCOMPARE(tabs, (QStringList{QStringLiteral("Notes & Memoboards"), QStringLiteral("Alarm"),
                                QStringLiteral("Sounds"), QStringLiteral("Miscellaneous")}));
    QCOMPARE(sheet.tabs()->currentIndex(), 0);
    auto* box = sheet.findChild<QDialogButtonBox*>();
    QCOMPARE(box->buttons().size(), 2); // OK and Cancel, no Apply
    QVERIFY(!box->button(QDialogButtonBox::Apply));
    // Only the page on show has loaded.
    QVERIFY(sheet.pages().at(0)->wasShown());
    // Starts at 1 because the first page is on show from the start. The flag matters beyond
    // loading: OK writes only the pages for which it is set.
    for (int i = 1; i < sheet.pages().size(); ++i)
        QVERIFY(!sheet.pages().at(i)->wasShown());
}

void TestPrefsSheet::pagesLoadFromSettings_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("defaults") << false;
    QTest::newRow("stored") << true;
}

void TestPrefsSheet::pagesLoadFromSettings()
{
    QFETCH(bool, stored);
    if (stored) {
        // The keys are added behind what the file already holds. The font lies in a file of its
        // own and is written separately.
        writeSettings(settingsBytes() + kStored);
        QVERIFY(DefaultFont::write(serifFont()));
    }
    PreferencesDialog sheet(*m_platform);
    auto* nm = qobject_cast<NotesPage*>(sheet.pages().at(0));
    QVERIFY(nm);
    // kStored has Random Note Color=1 but Random Memoboard Color=0. The note radios therefore
    // change between the rows and the memoboard radio does not, which tells the two pairs apart.
    QCOMPARE(control<QRadioButton>(nm, "randomNoteColor")->isChecked(), stored);
    QCOMPARE(control<QRadioButton>(nm, "defaultNoteColor")->isChecked(), !stored);
    QVERIFY(control<QRadioButton>(nm, "defaultMemoboardColor")->isChecked());
    // Without stored keys the swatches show colours 0 and 15. kStored sets 4 and 9, so swapped
    // swatches would fail in both rows.
    QCOMPARE(shown(control<QWidget>(nm, "noteColor")), Palette::color(stored ? 4 : 0));
    QCOMPARE(shown(control<QWidget>(nm, "memoboardColor")), Palette::color(stored ? 9 : 15));
    // The description joins two sources: face, size and style come from the font file, the colour
    // from Default Font Color, where 6 reads as "Blue".
    QCOMPARE(control<QLineEdit>(nm, "defaultFont")->text(),
             stored ? QStringLiteral("DejaVu Serif 12 pts Bold Italic Color:Blue")
                    : QStringLiteral("DejaVu Sans 10 pts Color:Black"));

    auto* misc = qobject_cast<MiscPage*>(showMisc(sheet));
    QVERIFY(misc && misc->wasShown());
    // The stored number picks the radio: 0 is warnAlways, 1 warnWithAlarms and 2 warnNever.
    // kStored has 1, and a missing key acts as 0.
    QCOMPARE(control<QRadioButton>(misc, "warnAlways")->isChecked(), !stored);
    QCOMPARE(control<QRadioButton>(misc, "warnWithAlarms")->isChecked(), stored);
    QVERIFY(!control<QRadioButton>(misc, "warnNever")->isChecked());
    QCOMPARE(control<QCheckBox>(misc, "confirmEmptyTrash")->isChecked(), !stored);
    // After is a position in the list and not a number of notes: After=3 shows "20". The stored
    // Times=7 has no say in what is shown.
    QCOMPARE(control<QComboBox>(misc, "trashReminder")->currentText(),
             stored ? QStringLiteral("20") : QStringLiteral("15"));
    QCOMPARE(control<QComboBox>(misc, "trashReminder")->count(), 5);
    QCOMPARE(control<QRadioButton>(misc, "displayBoth")->isChecked(), !stored);
    QCOMPARE(control<QRadioButton>(misc, "displayTray")->isChecked(), stored);
}

// The rows vary two things: whether the last page is visited before OK, and whether a font file
// exists. Without one, OK is expected to create it with the built-in font.
void TestPrefsSheet::okWritesOnlyTheShownPages_data()
{
    QTest::addColumn<bool>("withMisc");
    QTest::addColumn<bool>("fontFile");
    QTest::newRow("first page alone") << false << true;
    QTest::newRow("first page, no font file yet") << false << false;
    QTest::newRow("first and last page") << true << true;
}

void TestPrefsSheet::okWritesOnlyTheShownPages()
{
    QFETCH(bool, withMisc);
    QFETCH(bool, fontFile);
    const QByteArray before = settingsBytes() + kStored;
    writeSettings(before);
    if (fontFile)
        QVERIFY(DefaultFont::write(serifFont()));

    PreferencesDialog sheet(*m_platform);
    // The cast is unchecked here and in the tests below; pagesLoadFromSettings() is the one that
    // verifies the type of the first page.
    auto* nm = static_cast<NotesPage*>(sheet.pages().at(0));
    // Both clicks reverse what is stored: Random Note Color goes from 1 to 0 and Random Memoboard
    // Color from 0 to 1. The note colour 4 and the font colour 6 are left alone on purpose of the
    // comparison below.
    control<QRadioButton>(nm, "defaultNoteColor")->click();
    control<QRadioButton>(nm, "randomMemoboardColor")->click();
    chooseColor(nm, "memoboardColorButton", Palette::Lime);
    // Going straight to the last tab leaves the Alarm and Sounds pages unseen. Their stored
    // values, such as Every=7, differ from the defaults, so a page that wrote without having
    // loaded would show.
    if (withMisc) {
        QWidget* misc = showMisc(sheet);
        control<QRadioButton>(misc, "warnNever")->click();
        // Empty Trash is stored as 0, so one click checks the box and 1 is expected.
        control<QCheckBox>(misc, "confirmEmptyTrash")->click();
        control<QComboBox>(misc, "trashReminder")->setCurrentIndex(1); // "10"
        control<QRadioButton>(misc, "displayBoth")->click();
    }
    clickOk(&sheet);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // Has to be read before the old file is put back, since the expected result is then built in
    // the same place.
    const QByteArray after = settingsBytes();

    // The same keys written one by one onto the old file give the same bytes: nothing else
    // changed, and values left alone are written back as they were.
    writeSettings(before);
    // The expected file is made by the same settings code, so the test does not depend on how that
    // code lays out a line. The 4 and the 6 are the stored values, written again by the page.
    Settings::Batch expected;
    expected.setString("Notes", QStringLiteral("Default Note Color"), QStringLiteral("4"))
        .setString("Memoboards", QStringLiteral("Default Memoboard Color"), QStringLiteral("10"))
        .setString("Font", QStringLiteral("Default Font Color"), QStringLiteral("6"))
        .setString("Notes", QStringLiteral("Random Note Color"), QStringLiteral("0"))
        .setString("Memoboards", QStringLiteral("Random Memoboard Color"), QStringLiteral("1"));
    if (withMisc)
        // After 1 is the step of 10 notes, however many the trash holds now.
        expected.setString("Exit Warning", QStringLiteral("Warning"), QStringLiteral("2"))
            .setString("Trash", QStringLiteral("Empty Trash"), QStringLiteral("1"))
            .setString("Trash", QStringLiteral("After"), QStringLiteral("1"))
            .setString("Trash", QStringLiteral("Times"), QStringLiteral("10"))
            .setString("NotePad", QStringLiteral("Display"), QStringLiteral("1"));
    QVERIFY(expected.commit());
    QCOMPARE(QString::fromUtf8(after), QString::fromUtf8(settingsBytes()));

    // The font file is rewritten with the page's copy, unchanged bytes included.
    QCOMPARE(TestEnv::readBytes(DefaultFont::path()),
             bytesOf(fontFile ? serifFont() : DefaultFont::builtIn()));
}

// Changes something on the first and last pages, opens every tab so that all pages count as shown,
// and then cancels. With OK in its place all four pages would write.
void TestPrefsSheet::cancelWritesNothing()
{
    writeSettings(settingsBytes() + kStored);
    const QByteArray before = settingsBytes();
    PreferencesDialog sheet(*m_platform);
    auto* nm = static_cast<NotesPage*>(sheet.pages().at(0));
    chooseColor(nm, "noteColorButton", Palette::Navy);
    control<QRadioButton>(nm, "defaultNoteColor")->click();
    // Queued before the click, because the font chooser opens and closes inside click(). Accepting
    // it may change only the page's copy of the font; the file is left to the sheet's OK.
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("underline"))->setChecked(true);
        d->accept();
        return d->result();
    });
    control<QPushButton>(nm, "setFont")->click();
    for (int i = 1; i < sheet.tabs()->count(); ++i)
        sheet.tabs()->setCurrentIndex(i);
    control<QRadioButton>(sheet.pages().last(), "displayTray")->click();
    control<QComboBox>(sheet.pages().last(), "trashReminder")->setCurrentIndex(4);
    clickCancel(&sheet);
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    QCOMPARE(settingsBytes(), before);
    // There was no font file at the start, so its mere existence would show that the chooser or
    // the sheet had saved.
    QVERIFY(!QFile::exists(DefaultFont::path()));
}

void TestPrefsSheet::colorButtonsChangeOnlyTheirSwatch_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("unchanged");
    QTest::addColumn<QString>("name");
    QTest::newRow("note") << "noteColorButton"
                          << "noteColor"
                          << "memoboardColor" << QStringLiteral("Current note color: ");
    QTest::newRow("memoboard") << "memoboardColorButton"
                               << "memoboardColor"
                               << "noteColor" << QStringLiteral("Current memoboard color: ");
}

// Presses one color button and checks that its own swatch and accessible name follow while those
// of the other swatch stay as they were before the first press.
void TestPrefsSheet::colorButtonsChangeOnlyTheirSwatch()
{
    QFETCH(QString, button);
    QFETCH(QString, changed);
    QFETCH(QString, unchanged);
    QFETCH(QString, name);
    PreferencesDialog sheet(*m_platform);
    auto* nm = static_cast<NotesPage*>(sheet.pages().at(0));
    QWidget* target = control<QWidget>(nm, changed);
    QWidget* other = control<QWidget>(nm, unchanged);
    const QColor otherBefore = shown(other);
    const QString otherName = other->accessibleName();

    // Two colours in turn, so that the second choice has to replace the first. A swatch that
    // reacted only once, or not at all, fails.
    for (int index : {int(Palette::Purple), int(Palette::Gray)}) {
        chooseColor(nm, button, index);
        QCOMPARE(shown(target), Palette::color(index));
        QCOMPARE(target->accessibleName(), name + Palette::name(index));
        QCOMPARE(shown(other), otherBefore);
        QCOMPARE(other->accessibleName(), otherName);
    }
    // The menu is the one behind "Colors" of the page's own menu, shared by both buttons.
    QVERIFY(
        control<QPushButton>(nm, button)->accessibleName().startsWith(QStringLiteral("Choose")));
    QCOMPARE(nm->colorMenu()->title(), QStringLiteral("Colors"));
}

// After a fresh start the colour key reads 12, which is described as Black. An answer of 16 lies
// outside the palette: the description ends in a bare "Color:" and 12 is read back after OK.
void TestPrefsSheet::fontChooser_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("color"); // what the chooser answers; 16 is no palette colour
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("saved");
    QTest::newRow("palette colour")
        << true << int(Palette::Red) << QStringLiteral("DejaVu Sans 10 pts Bold Color:Red") << 2;
    QTest::newRow("no palette colour")
        << true << 16 << QStringLiteral("DejaVu Sans 10 pts Bold Color:") << 12;
    QTest::newRow("cancel") << false << int(Palette::Red)
                            << QStringLiteral("DejaVu Sans 10 pts Color:Black") << 12;
}

void TestPrefsSheet::fontChooser()
{
    QFETCH(bool, accept);
    QFETCH(int, color);
    QFETCH(QString, description);
    QFETCH(int, saved);
    PreferencesDialog sheet(*m_platform);
    auto* nm = static_cast<NotesPage*>(sheet.pages().at(0));
    // -1 is no valid index, so the comparison with Black fails if the handler never ran.
    int presetColor = -1;
    // Capturing the locals by reference is fine because the handler runs inside the mouseClick()
    // below, while they are alive.
    m_platform->handleNextDialog([&](QDialog* d) {
        auto* colors = d->findChild<QComboBox*>(QStringLiteral("color"));
        presetColor = colors->currentIndex();
        d->findChild<QCheckBox*>(QStringLiteral("bold"))->setChecked(true);
        // A chooser that offers more than the palette answers an index beyond it.
        if (color >= colors->count())
            colors->addItem(QStringLiteral("Orange"));
        // A combo box given an index beyond its items falls back to no selection. In a list that
        // ends at 15, index 16 is reached only because of the item added above.
        colors->setCurrentIndex(color);
        accept ? d->accept() : d->reject();
        return d->result();
    });
    QTest::mouseClick(control<QPushButton>(nm, "setFont"), Qt::LeftButton);
    QCOMPARE(presetColor, int(Palette::Black));
    QCOMPARE(control<QLineEdit>(nm, "defaultFont")->text(), description);
    clickOk(&sheet);
    QCOMPARE(Keys::defaultFontColor(), saved);
    // 700 is bold and 400 normal. In the "cancel" row only the chooser is cancelled and the sheet
    // still gets its OK, so the font file exists with the weight unchanged.
    QCOMPARE(DefaultFont::read().weight, accept ? 700 : 400);
}

// Numbers without a radio leave all three unchecked, and OK then stores 0. Text that is no number
// is read as 0 already on loading, so there warnAlways is checked.
void TestPrefsSheet::warningOutsideTheRadiosIsWrittenAsZero_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("checked"); // the radio checked on loading, empty for none
    QTest::addColumn<int>("written");
    QTest::newRow("2") << QByteArray("2") << "warnNever" << 2;
    QTest::newRow("3") << QByteArray("3") << QString() << 0;
    QTest::newRow("-1") << QByteArray("-1") << QString() << 0;
    QTest::newRow("not a number") << QByteArray("never") << "warnAlways" << 0;
}

void TestPrefsSheet::warningOutsideTheRadiosIsWrittenAsZero()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, checked);
    QFETCH(int, written);
    writeSettings(settingsBytes() + "[Exit Warning]\nWarning=" + stored + "\n");
    PreferencesDialog sheet(*m_platform);
    QWidget* misc = showMisc(sheet);
    // An empty name equals none of the three, so the rows "3" and "-1" require every radio to be
    // off.
    for (const char* name : {"warnAlways", "warnWithAlarms", "warnNever"})
        QCOMPARE(control<QRadioButton>(misc, name)->isChecked(), checked == QLatin1String(name));
    clickOk(&sheet);
    // Read as text, because the word "never" read as a number would pass for 0 even if nothing had
    // been written.
    QCOMPARE(Settings::readString("Exit Warning", QStringLiteral("Warning"), 16),
             QString::number(written));
}

// Two shown pages and the font file all fail to save. The settings failure arrives once through
// the failure handler, not once per page or key, and the font file's through a message box.
void TestPrefsSheet::failedWritesAreToldOnce()
{
    QStringList told;
    // The handler refers to a local list, so it has to be taken away again before this function
    // ends.
    Settings::setFailureHandler([&told](const QString& m) { told << m; });
    writeSettings(settingsBytes() + kStored);
    const QByteArray before = settingsBytes();
    PreferencesDialog sheet(*m_platform);
    showMisc(sheet);
    {
        // The number is how many bytes get through before writes fail, here none. The braces end
        // the failure before the files are read and compared.
        FailDevice::Scope full(0);
        m_platform->answerNext(Platform::Ok); // the font file's own message
        clickOk(&sheet);
    }
    Settings::setFailureHandler({});
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().startsWith(QStringLiteral("The settings could not be saved to ")));
    QCOMPARE(m_platform->boxes.size(), 1);
    QVERIFY(m_platform->boxes.first().text.startsWith(
        QStringLiteral("The default font could not be saved to ")));
    QCOMPARE(settingsBytes(), before);
    QVERIFY(!QFile::exists(DefaultFont::path()));
}

void TestPrefsSheet::textsFitAndControlsAreNamed_data()
{
    QTest::addColumn<int>("points"); // the program's font size, 0: as it is
    QTest::newRow("usual font") << 0;
    QTest::newRow("large font") << 20;
}

void TestPrefsSheet::textsFitAndControlsAreNamed()
{
    QFETCH(int, points);
    const QFont before = QApplication::font();
    // A failing check returns from the middle of the function. The guard puts the program's font
    // back on that way too, so that later tests do not run with the large one.
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    if (points > 0) {
        QFont large = before;
        large.setPointSize(points);
        QApplication::setFont(large);
    }
    PreferencesDialog sheet(*m_platform);
    // The sheet has to be really on screen: the loop skips widgets that are not visible, and sizes
    // are final only after layout.
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // With PADLARK_SHOTS set to a folder, each tab is saved there as prefs-0.png and so on. Both
    // rows use the same names, so the pictures of the large font replace the others.
    const QString shots = qEnvironmentVariable("PADLARK_SHOTS");
    for (int i = 0; i < sheet.tabs()->count(); ++i) {
        sheet.tabs()->setCurrentIndex(i);
        QWidget* page = sheet.pages().at(i);
        if (!shots.isEmpty())
            sheet.grab().save(QStringLiteral("%1/prefs-%2.png").arg(shots).arg(i));
        const QRect inside = page->rect();
        for (QWidget* w : page->findChildren<QWidget*>()) {
            // Controls hidden by the page are left out, and so is the list container of a combo
            // box, which is a popup of its own and need not lie inside the page.
            if (!w->isVisible() || w->inherits("QComboBoxPrivateContainer") ||
                !w->parentWidget()->isVisible())
                continue;
            const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
            QVERIFY2(inside.contains(r), qPrintable(w->objectName()));
            // A control that shows text is cut off when it is smaller than its size hint. The
            // large font makes this likelier than the usual one.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QRadioButton*>(w) ||
                qobject_cast<QAbstractButton*>(w)) {
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
                QVERIFY2(w->height() >= w->sizeHint().height(), qPrintable(w->objectName()));
            }
            if (qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->buddy() == nullptr)
                QFAIL(qPrintable(QStringLiteral("label without buddy: ") +
                                 static_cast<QLabel*>(w)->text()));
            // Buttons, labels and group boxes speak for themselves through their text. Widgets
            // without an object name pass, as the inner parts of Qt's controls are found here too.
            const bool named = !w->accessibleName().isEmpty() ||
                               qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                               w->inherits("QGroupBox") || w->objectName().isEmpty();
            QVERIFY2(named, qPrintable(w->objectName()));
        }
    }
    // The description field holds the longest description of its face.
    auto* text = control<QLineEdit>(sheet.pages().at(0), "defaultFont");
    // The built-in face with every style switched on makes the text long. The comparison is
    // strict, so that the field keeps some room beside the text.
    FontRecord all = DefaultFont::builtIn();
    all.weight = 700;
    all.italic = all.underline = all.strikeOut = 1;
    QVERIFY(text->width() > text->fontMetrics().horizontalAdvance(
                                DefaultFont::describe(all, Palette::Fuchsia, 96)));
}

void TestPrefsSheet::pagesKeepTheirTabOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("notes") << 0
                           << QStringList{"noteColorButton",       "defaultNoteColor",
                                          "randomNoteColor",       "defaultFont",
                                          "setFont",               "memoboardColorButton",
                                          "defaultMemoboardColor", "randomMemoboardColor"};
    QTest::newRow("alarm") << 1
                           << QStringList{"alarmSound", "browse",  "play",    "repeat",
                                          "repeatMinutes", "notify", "dateDmy", "dateMdy",
                                          "time12",     "time24"};
    // The list grows to 2 + 5 * 3 = 17 names: startupSound, startupBrowse, startupPlay,
    // createNoteSound and so on, row by row.
    QStringList sounds{"noSound", "customSounds"};
    for (const char* event : {"startup", "createNote", "sendNote", "emptyTrash", "gotoNote"})
        for (const char* part : {"Sound", "Browse", "Play"})
            sounds << QLatin1String(event) + QLatin1String(part);
    QTest::newRow("sounds") << 2 << sounds;
    QTest::newRow("misc") << 3 << QStringList{"warnAlways",        "warnWithAlarms", "warnNever",
                                              "confirmEmptyTrash", "trashReminder",  "displayBoth",
                                              "displayTray",       "autostart",      "checkSpelling",
                                              "notesFolder",       "changeNotesFolder"};
}

void TestPrefsSheet::pagesKeepTheirTabOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, order);
    PreferencesDialog sheet(*m_platform);
    QWidget* p = sheet.pages().at(page);
    QWidget* w = control<QWidget>(p, order.first());
    QStringList chain;
    // Stops after as many names as expected. A missing, swapped or additional control among them
    // shows, while one that follows the last name is not looked at.
    while (chain.size() < order.size()) {
        chain << w->objectName();
        // The focus chain is a ring through the whole window. Widgets outside the page, without
        // Tab focus or without a name are stepped over; whether a control is enabled plays no
        // part.
        do
            w = w->nextInFocusChain();
        while (!p->isAncestorOf(w) || (w->focusPolicy() & Qt::TabFocus) == 0 ||
               w->objectName().isEmpty());
    }
    QCOMPARE(chain, order);
}

// --- from the Notepad window -----------------------------------------------------------------

void TestPrefsSheet::menuItemOpensTheSheetUnderTheGuard()
{
    NotepadWindow wnd(*m_platform);
    wnd.applyDisplay();
    // A note on the desktop is needed to see that the guard disables notes too, and not just the
    // main window.
    QVERIFY(trigger(&wnd, QStringLiteral("newNote")));
    NoteWindow* note = wnd.desktopNotes().first();
    QAction* item = menuItem(wnd.mainMenu(), QStringLiteral("preferences"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("P&references..."));
    // After "Always on Top" and its separator, then a separator of its own.
    const QList<QAction*> options =
        item->associatedObjects().isEmpty()
            ? QList<QAction*>()
            : qobject_cast<QMenu*>(item->associatedObjects().first())->actions();
    const qsizetype at = options.indexOf(item);
    // Covers an item that was not found, where the index is -1, and makes the two look-ups before
    // it valid.
    QVERIFY(at >= 2);
    QCOMPARE(options.at(at - 2)->objectName(), QStringLiteral("alwaysOnTop"));
    QVERIFY(options.at(at - 1)->isSeparator());
    QVERIFY(options.at(at + 1)->isSeparator());

    bool guarded = false;
    m_platform->handleNextDialog([&](QDialog* d) {
        // Recorded while the sheet is open, since the guard is gone again when trigger() returns.
        // Starting from false, it also fails if another dialog or none came up.
        guarded = qobject_cast<PreferencesDialog*>(d) && wnd.isModal() && !note->isEnabled();
        clickCancel(d);
        return d->result();
    });
    item->trigger();
    QVERIFY(guarded);
    QVERIFY(!wnd.isModal());
    QVERIFY(note->isEnabled());
}

void TestPrefsSheet::notepadFollowsTheDisplaySetting()
{
    NotepadWindow wnd(*m_platform);
    wnd.applyDisplay();
    QVERIFY(wnd.isVisible());
    // The window starts visible, so the tray setting comes first to make each round a real change:
    // hidden, then shown again. The second round also opens the sheet from a hidden window.
    for (bool both : {false, true}) {
        m_platform->handleNextDialog([both](QDialog* d) {
            auto* sheet = static_cast<PreferencesDialog*>(d);
            control<QRadioButton>(showMisc(*sheet), both ? "displayBoth" : "displayTray")->click();
            clickOk(d);
            return d->result();
        });
        QVERIFY(trigger(&wnd, QStringLiteral("preferences")));
        QCOMPARE(wnd.m_display, both);
        QCOMPARE(wnd.isVisible(), both);
        wnd.updateMenu(); // Always on Top is offered only while the window is shown
        QCOMPARE(menuItem(wnd.mainMenu(), QStringLiteral("alwaysOnTop"))->isEnabled(), both);
    }
}

void TestPrefsSheet::repeatSoundFollowsAfterTheSheet()
{
    // A passed alarm is signalled at start, and its sound repeats.
    NoteRecord r;
    r.m_onDesktop = 1;
    r.m_alarm.enabled = 1;
    r.m_alarm.year = 2026;
    r.m_alarm.month = 12;
    r.m_alarm.day = 14;
    r.m_alarm.hour = 8;
    r.m_alarm.minute = 30;
    r.setText(QStringLiteral("ring"));
    // Saved before the window is made, so that the window starts with the note in place.
    QVERIFY(NoteFile::save(NoteFile::desktopPath(), {r}));
    NotepadWindow wnd(*m_platform);
    // One step of the alarm watch, run by hand so that the test need not wait for a timer.
    wnd.hub().watch().tick();
    QVERIFY(wnd.hub().watch().repeatSoundRunning());
    // Repeat Sound turned off while the sheet is open (as the Alarm page does): it stops as
    // soon as the sheet closes, even with Cancel.
    m_platform->handleNextDialog([](QDialog* d) {
        // Written directly, because Cancel makes the sheet write nothing. The sound can then stop
        // only if the window looks at the setting again after the sheet, whatever its result.
        Settings::writeInt("Alarm Settings", QStringLiteral("Repeat Sound"), 0);
        clickCancel(d);
        return d->result();
    });
    QVERIFY(trigger(&wnd, QStringLiteral("preferences")));
    QVERIFY(!wnd.hub().watch().repeatSoundRunning());
}

QTEST_MAIN(TestPrefsSheet)
#include "tst_prefsheet.moc"
