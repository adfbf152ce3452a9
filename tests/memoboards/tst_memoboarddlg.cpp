// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "memoboards/MemoboardDialog.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/ColorMenu.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "platform/FakePlatform.h"
#include "res/ToolbarImages.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Drives the memoboard dialog through a fake platform and checks what it leaves in the settings.
// Before each test or data row, two memoboards are stored afresh; the test then sets the dialog's
// fields, queues an answer for an expected message box, and hands a lambda to run(). That lambda
// clicks and types while the dialog is shown, and the assertions afterwards read the result, the
// stored keys and the recorded boxes. Answers must be queued before run(), because the box appears
// during a click inside it. The toolbar picture test stands apart and opens no dialog.
const char* const kSection = "Memoboards";

// Numbers start at 1 and go straight into the key, so mb(2) reads "MB2", which is "Work" after
// init().
QString mb(int n)
{
    return Settings::readString(kSection, QStringLiteral("MB%1").arg(n), 61);
}

int mbc(int n)
{
    return Settings::readInt(kSection, QStringLiteral("MBC%1").arg(n), -1);
}

// Reads the stored counter instead of counting MB keys, so a test can tell whether a new memoboard
// also raised it.
int count()
{
    return Settings::readInt(kSection, QStringLiteral("Maximum Memoboards"), -1);
}

// Comparing the whole file catches a write to a key the test would not think to look up.
QByteArray settingsBytes()
{
    return TestEnv::readBytes(Settings::filePath());
}

// Looks the edit up by object name, so renaming it in the dialog makes this return null, and the
// callers use the pointer unchecked.
QLineEdit* nameEdit(QDialog* d)
{
    return d->findChild<QLineEdit*>(QStringLiteral("name"));
}

QPushButton* button(QDialog* d, const char* name)
{
    return d->findChild<QPushButton*>(QLatin1String(name));
}

// The colour shown in the middle of the swatch.
QColor swatchColor(QDialog* d)
{
    auto* swatch = d->findChild<QLabel*>(QStringLiteral("color"));
    // The centre is worked out from the image's own size, so it stays correct when the pixmap has
    // more pixels than the label has logical units.
    const QImage img = swatch->pixmap().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// Sets the dialog up for the properties of memoboard number, as its window does; 0 leaves it
// creating a new memoboard.
void setUpFor(MemoboardDialog& dlg, int number)
{
    if (number > 0) {
        dlg.m_number = number;
        // Name and colour come from the settings, so these must be stored before this call; number
        // 2 gives "Work" and 8 after init().
        dlg.m_origName = mb(number);
        dlg.m_startColor = mbc(number);
    }
}

// Chooses palette colour index through the " >> " button and the colour menu.
void chooseColor(MemoboardDialog* d, int index)
{
    QPushButton* b = button(d, "colorButton");
    QTest::mouseClick(b, Qt::LeftButton);
    // The menu is looked up after the click has returned, so the button must open it without
    // blocking.
    auto* menu = d->findChild<ColorMenu*>();
    // A failing check here leaves only this helper; the lambda that called it carries on with its
    // next step.
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The menu's top left corner must meet the button's top right corner.
    QCOMPARE(menu->pos(), b->mapToGlobal(QPoint(b->width(), 0)));
    for (QAction* a : menu->actions()) {
        // Items are matched by the colour index in their data, not by position, so the menu's
        // layout may change freely.
        if (a->data().toInt() == index) {
            a->trigger();
            return;
        }
    }
    QFAIL("no such colour item");
}

} // namespace

// The memoboard dialog, run through the fake platform like the windows run it.
class TestMemoboardDlg : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void initialColor_data();
    void initialColor();
    void okWritesRegistry_data();
    void okWritesRegistry();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void escapeAndCancelWriteNothing_data();
    void escapeAndCancelWriteNothing();
    void memoboardLimit();
    void keyboard();
    void toolbarImages();

private:
    // Runs dlg modally; act works on the shown dialog, the result is what the dialog ended with.
    int run(MemoboardDialog& dlg, const std::function<void(MemoboardDialog*)>& act);

    // Declared before the platform so that default destruction, like cleanup(), removes the
    // platform first.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
};

// Qt Test calls this before each test function and each data row, so no row sees another's writes.
// With two memoboards stored, a newly created one gets number 3.
void TestMemoboardDlg::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    Settings::writeInt(kSection, QStringLiteral("Maximum Memoboards"), 2);
    Settings::writeString(kSection, QStringLiteral("MB1"), QStringLiteral("General"));
    Settings::writeInt(kSection, QStringLiteral("MBC1"), 0);
    Settings::writeString(kSection, QStringLiteral("MB2"), QStringLiteral("Work"));
    Settings::writeInt(kSection, QStringLiteral("MBC2"), 8);
}

void TestMemoboardDlg::cleanup()
{
    // An answer still queued means that an expected message box never appeared.
    QCOMPARE(m_platform->pendingAnswers(), 0);
    m_platform.reset();
    m_env.reset();
}

int TestMemoboardDlg::run(MemoboardDialog& dlg, const std::function<void(MemoboardDialog*)>& act)
{
    // The handler has to be registered before runModal(), which shows the dialog and lets act work
    // on it. Capturing act by reference is fine because runModal() returns before act goes out of
    // scope.
    m_platform->handleNextDialog([&act](QDialog* d) {
        act(static_cast<MemoboardDialog*>(d));
        return d->result();
    });
    return m_platform->runModal(&dlg);
}

void TestMemoboardDlg::initialColor_data()
{
    QTest::addColumn<int>("startColor");
    QTest::addColumn<QString>("random");       // "Random Memoboard Color", null: no key
    QTest::addColumn<QString>("defaultColor"); // "Default Memoboard Color", null: no key
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("expected");

    QTest::newRow("default 4 is Fuchsia") << -1 << "0"
                                          << "4" << 0u << int(Palette::Fuchsia);
    // The default the preferences show: White.
    QTest::newRow("no keys: White") << -1 << QString() << QString() << 0u << int(Palette::White);
    QTest::newRow("bad default: White") << -1 << QString() << "99" << 0u << int(Palette::White);
    // state = 7 * 214013 + 2531011 = 4029102; (4029102 >> 16) & 0x7FFF = 61; 61 mod 16 = 13
    QTest::newRow("random, seed 7") << -1 << "1"
                                    << "4" << 7u << 13;
    // state = 2531011; 2531011 >> 16 = 38; 38 mod 16 = 6
    QTest::newRow("random, seed 0") << -1 << "1" << QString() << 0u << 6;
    // The start colour 9 wins although the random setting is on, so editing a memoboard never
    // proposes a new colour.
    QTest::newRow("properties keep their colour") << 9 << "1"
                                                  << "4" << 0u << 9;
}

void TestMemoboardDlg::initialColor()
{
    QFETCH(int, startColor);
    QFETCH(QString, random);
    QFETCH(QString, defaultColor);
    QFETCH(unsigned, seed);
    QFETCH(int, expected);
    if (!random.isNull())
        Settings::writeString(kSection, QStringLiteral("Random Memoboard Color"), random);
    if (!defaultColor.isNull())
        Settings::writeString(kSection, QStringLiteral("Default Memoboard Color"), defaultColor);
    // Seeding comes before the dialog exists, so its draw starts from a known state whenever it
    // happens.
    RandomGenerator::instance().seed(seed);

    MemoboardDialog dlg(*m_platform);
    dlg.m_startColor = startColor;
    // A start colour of 0 or more stands for editing, so the row also needs a number and an
    // original name; -1 leaves the dialog creating.
    if (startColor >= 0) {
        dlg.m_number = 2;
        dlg.m_origName = QStringLiteral("Work");
    }
    QColor shown;
    const int result = run(dlg, [&](MemoboardDialog* d) {
        shown = swatchColor(d);
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(dlg.m_colorIndex, expected);
    QCOMPARE(shown, Palette::color(expected));

    // Only a random proposal draws from the shared generator, and exactly once.
    RandomGenerator fresh(seed);
    if (random == QLatin1String("1") && startColor < 0)
        fresh.next();
    // Both generators began at the same seed, so equal next values show that they advanced equally
    // far. An extra or missing draw in the dialog would put them out of step.
    QCOMPARE(RandomGenerator::instance().next(), fresh.next());
}

void TestMemoboardDlg::okWritesRegistry_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed"); // null: leave the edit as it is
    QTest::addColumn<int>("pick");      // colour chosen in the menu, -1: none
    QTest::addColumn<int>("key");       // memoboard whose keys are written
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("count");

    // Two memoboards are stored, so the new one goes to key 3 and the counter becomes 3; the
    // spaces around the name are dropped.
    QTest::newRow("create, trimmed") << 0 << "  Trip  " << 5 << 3 << "Trip" << 5 << 3;
    QTest::newRow("create, default colour")
        << 0 << "Home" << -1 << 3 << "Home" << int(Palette::White) << 3;
    // An unchanged name must not count as a duplicate of itself, or a colour could not be changed
    // alone.
    QTest::newRow("properties, same name, new colour")
        << 2 << QString() << 11 << 2 << "Work" << 11 << 2;
    QTest::newRow("properties, nothing changed") << 2 << QString() << -1 << 2 << "Work" << 8 << 2;
    QTest::newRow("properties, renamed") << 2 << " Play " << -1 << 2 << "Play" << 8 << 2;
    QTest::newRow("memoboard 1 keeps its name")
        << 1 << QString() << 15 << 1 << "General" << 15 << 2;
}

void TestMemoboardDlg::okWritesRegistry()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(int, pick);
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(int, color);
    QFETCH(int, count);

    MemoboardDialog dlg(*m_platform);
    setUpFor(dlg, number);
    bool editEnabled = true;
    QString shownName;
    const int result = run(dlg, [&](MemoboardDialog* d) {
        QLineEdit* edit = nameEdit(d);
        // Read before the typing below replaces it.
        shownName = edit->text();
        editEnabled = edit->isEnabled();
        // Null, not empty, means leave the edit alone; an empty string would still clear it.
        if (!typed.isNull()) {
            edit->clear();
            QTest::keyClicks(edit, typed);
        }
        if (pick >= 0)
            chooseColor(d, pick);
        QTest::mouseClick(button(d, "ok"), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // A null and an empty QString compare equal, so a new memoboard's blank edit matches
    // QString().
    QCOMPARE(shownName, number > 0 ? dlg.m_origName : QString());
    QCOMPARE(editEnabled, number != 1);
    QCOMPARE(mb(key), name);
    QCOMPARE(mbc(key), color);
    // The fetched local count hides the helper of the same name, hence the leading colons.
    QCOMPARE(::count(), count);
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestMemoboardDlg::refusedNamesWriteNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    const QString notSpecified = QStringLiteral("Memoboard Name not specified");
    const QString exists = QStringLiteral("The specified Memoboard Name already exists");
    QTest::newRow("create, empty") << 0 << "" << notSpecified;
    QTest::newRow("create, spaces only") << 0 << "    " << notSpecified;
    QTest::newRow("create, name of another in other case") << 0 << "gENERAL" << exists;
    // Passes only if trimming happens before the duplicate check: " Work " has to become "Work"
    // first.
    QTest::newRow("create, existing with spaces") << 0 << " Work " << exists;
    QTest::newRow("properties, emptied") << 2 << " " << notSpecified;
    // Only the exact original name is exempt from the duplicate check, which ignores case, so
    // "WORK" clashes with the memoboard's own "Work".
    QTest::newRow("properties, only the case changed") << 2 << "WORK" << exists;
    QTest::newRow("properties, another's name") << 2 << "general" << exists;
}

void TestMemoboardDlg::refusedNamesWriteNothing()
{
    QFETCH(int, number);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    MemoboardDialog dlg(*m_platform);
    setUpFor(dlg, number);
    const QByteArray before = settingsBytes();
    m_platform->answerNext(Platform::Ok);
    bool stayedOpen = false;
    const int result = run(dlg, [&](MemoboardDialog* d) {
        nameEdit(d)->clear();
        QTest::keyClicks(nameEdit(d), typed);
        // A colour is picked as well, so that storing the colour while refusing the name would
        // show up in the file comparison.
        chooseColor(d, 3);
        QTest::mouseClick(button(d, "ok"), Qt::LeftButton);
        // QDialog::Rejected is also 0, so the result alone cannot tell an open dialog from a
        // cancelled one; visibility settles it.
        stayedOpen = d->isVisible() && d->result() == 0;
        QTest::mouseClick(button(d, "cancel"), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark Message"));
    QCOMPARE(m_platform->boxes[0].text, message);
    QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Warning);
    QCOMPARE(m_platform->boxes[0].buttons, Platform::Buttons(Platform::Ok));
    QCOMPARE(settingsBytes(), before);
}

void TestMemoboardDlg::escapeAndCancelWriteNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("expected");

    QTest::newRow("create, Escape") << 0 << true << int(QDialog::Rejected);
    QTest::newRow("create, Cancel") << 0 << false << int(QDialog::Rejected);
    QTest::newRow("properties, Escape") << 2 << true << int(QDialog::Rejected);
    QTest::newRow("properties, Cancel") << 2 << false << int(QDialog::Rejected);
}

void TestMemoboardDlg::escapeAndCancelWriteNothing()
{
    QFETCH(int, number);
    QFETCH(bool, escape);
    QFETCH(int, expected);

    MemoboardDialog dlg(*m_platform);
    setUpFor(dlg, number);
    const QByteArray before = settingsBytes();
    const int result = run(dlg, [&](MemoboardDialog* d) {
        // Name and colour are both altered first, so there is a pending change that closing must
        // discard.
        QTest::keyClicks(nameEdit(d), QStringLiteral("Changed"));
        chooseColor(d, 7);
        if (escape)
            QTest::keyClick(nameEdit(d), Qt::Key_Escape);
        else
            QTest::mouseClick(button(d, "cancel"), Qt::LeftButton);
    });
    QCOMPARE(result, expected);
    QCOMPARE(settingsBytes(), before);
}

void TestMemoboardDlg::memoboardLimit()
{
    // Only the counter is raised, with no keys for memoboards 3 to 256, so the refusal has to rest
    // on the counter.
    Settings::writeInt(kSection, QStringLiteral("Maximum Memoboards"), 256);
    // Taken after raising the counter, otherwise that write would itself look like a change.
    const QByteArray before = settingsBytes();
    m_platform->answerNext(Platform::Ok);
    bool stayedOpen = false;
    MemoboardDialog dlg(*m_platform);
    const int result = run(dlg, [&](MemoboardDialog* d) {
        QTest::keyClicks(nameEdit(d), QStringLiteral("One Too Many"));
        QTest::mouseClick(button(d, "ok"), Qt::LeftButton);
        stayedOpen = d->isVisible() && d->result() == 0;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes[0].caption, QStringLiteral("Padlark Message"));
    QCOMPARE(m_platform->boxes[0].text, memoboardLimitMessage());
    QCOMPARE(m_platform->boxes[0].icon, Platform::Icon::Warning);
    QCOMPARE(settingsBytes(), before);
}

void TestMemoboardDlg::keyboard()
{
    // Tab walks name, colour button, OK, Cancel; Enter anywhere but a button means OK.
    MemoboardDialog dlg(*m_platform);
    QStringList order;
    const int result = run(dlg, [&](MemoboardDialog* d) {
        for (int i = 0; i < 4; ++i) {
            order << d->focusWidget()->objectName();
            QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
        }
        // The fifth entry, read after four Tabs, shows that focus wraps from Cancel back to the
        // name.
        order << d->focusWidget()->objectName();
        nameEdit(d)->setFocus();
        QTest::keyClicks(nameEdit(d), QStringLiteral("Keys"));
        QTest::keyClick(nameEdit(d), Qt::Key_Return);
    });
    QCOMPARE(order, QStringList({QStringLiteral("name"), QStringLiteral("colorButton"),
                                 QStringLiteral("ok"), QStringLiteral("cancel"),
                                 QStringLiteral("name")}));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(mb(3), QStringLiteral("Keys"));
}

void TestMemoboardDlg::toolbarImages()
{
    const int ids[] = {111, 114, 112, 113, 59143, 116, 117, 59141};
    QList<QImage> seen;
    for (int id : ids) {
        const QIcon icon = toolbarIcon(id);
        // The id is passed as the message so that a failure names the picture concerned.
        QVERIFY2(!icon.isNull(), qPrintable(QString::number(id)));
        const QImage img = ToolbarImages::toolbarPixmap(id).toImage();
        QCOMPARE(img.size(), QSize(16, 15));
        // QImage equality compares size and pixels, so two ids sharing one picture fail here.
        QVERIFY2(!seen.contains(img), qPrintable(QString::number(id))); // each its own picture
        seen << img;
        // The second argument scales both sides: 16 by 15 at factor 2 gives 32 by 30.
        QCOMPARE(ToolbarImages::toolbarPixmap(id, 2).toImage().size(), QSize(32, 30));
    }
    // An id without a picture must give a null icon, not a blank one.
    QVERIFY(toolbarIcon(40016).isNull());
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMemoboardDlg)
#include "tst_memoboarddlg.moc"
