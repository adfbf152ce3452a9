// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmFields.h"
#include "FailDevice.h"
#include "FakeAlarmHost.h"
#include "TestEnv.h"
#include "platform/FakePlatform.h"
#include "programs/ProgramList.h"
#include "programs/ProgramListDialog.h"
#include "programs/ProgramPropertiesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Sets no arguments, startup folder or show style, so these keep the values of a newly made
// record. A call with just a name gives a record without an alarm.
ProgramRecord program(const QString& name, int alarm = 0, int y = 0, int mo = 0, int d = 0,
                      int h = 0, int mi = 0, int repeat = 0, int every = 0, int kind = 0)
{
    ProgramRecord r;
    r.setProgramPath(QStringLiteral("/usr/bin/") + name);
    r.setProgramName(name);
    setAlarmFields(r, alarm, y, mo, d, h, mi, repeat, every, kind);
    return r;
}

// Expected file content: the records back to back. It relies on a record's size in memory being
// kSize and on all of its bytes having defined values.
QByteArray bytesOf(const QList<ProgramRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * ProgramRecord::kSize);
}

// Finds a child by object name and type, so renaming a control in a dialog breaks the tests that
// use it. Callers use the result at once, and the warning tells which control was not there.
template <typename T> T* control(QWidget* d, const QString& name)
{
    auto* c = d->findChild<T*>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

// The click runs its handler before returning. A file choice, message box answer or dialog handler
// that the button will ask for must therefore be queued on the platform first. A disabled button
// ignores the call.
void click(QWidget* d, const QString& name)
{
    control<QPushButton>(d, name)->click();
}

// Gives the columns name, alarm date, alarm time and path. A row that does not exist gives an
// empty list, which is why callers often read it with value() and not at().
QStringList row(const ProgramListDialog& dlg, int i)
{
    QStringList out;
    const QTreeWidgetItem* item = dlg.list()->topLevelItem(i);
    for (int c = 0; item && c < 4; ++c)
        out.append(item->text(c));
    return out;
}

// Asks for the selected items and not the current one, since clearing the selection leaves a
// current item behind. Gives -1 when nothing is selected.
int selectedRow(const ProgramListDialog& dlg)
{
    const QList<QTreeWidgetItem*> s = dlg.list()->selectedItems();
    return s.isEmpty() ? -1 : dlg.list()->indexOfTopLevelItem(s.first());
}

} // namespace

Q_DECLARE_METATYPE(ProgramRecord)

class TestProgramListDlg : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so a list saved by one case is not there
    // for the next.
    void init() { m_env = std::make_unique<TestEnv>(); }

    void addThenOk();
    void removeMovesTheSelection();
    void removingEveryEntryDeletesTheFile();
    void cancelLeavesTheFileUntouched();
    void failedSaveKeepsTheListOpen();
    void unreadableListIsNotSavedOver();
    void passedAlarmsWhenOpening_data();
    void passedAlarmsWhenOpening();
    void texts_data();
    void texts();
    void setAlarmOnAnEntry();
    void showStyleInProperties_data();
    void showStyleInProperties();
    void propertiesOk();
    void blankNameChangesNothing();

private:
    std::unique_ptr<TestEnv> m_env;
};

void TestProgramListDlg::addThenOk()
{
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    // There is no list file yet, so the dialog opens empty.
    QCOMPARE(dlg.list()->topLevelItemCount(), 0);
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat :  No program added"));

    // The chosen file need not exist.
    platform.answerNextFile(QStringLiteral("/opt/Tools/calc.exe"));
    click(&dlg, "add");
    platform.answerNextFile(QStringLiteral("/opt/Tools/mail\treader.sh"));
    click(&dlg, "add");
    platform.answerNextFile(QString()); // cancelled: nothing added
    click(&dlg, "add");
    // Three titles for two added rows: the cancelled chooser was opened too.
    QCOMPARE(platform.fileDialogTitles, QStringList(3, QStringLiteral("Padlark - Add Program")));
    // The name is taken from the file name without its folder and extension: /opt/Tools/calc.exe
    // becomes calc.
    QCOMPARE(row(dlg, 0), (QStringList{"calc", "No Alarm Set", "", "/opt/Tools/calc.exe"}));
    // The path column shows the tab as a space, while the name column keeps it.
    QCOMPARE(row(dlg, 1),
             (QStringList{"mail\treader", "No Alarm Set", "", "/opt/Tools/mail reader.sh"}));
    QCOMPARE(dlg.list()->topLevelItemCount(), 2);
    QCOMPARE(selectedRow(dlg), 0); // the second add left the selection where it was
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat : No Repeat Alarm Set"));
    QVERIFY(!QFile::exists(ProgramList::filePath())); // nothing before OK

    click(&dlg, "ok");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QList<ProgramRecord> saved = ProgramList::readAll();
    // Two records of 1076 bytes each and nothing else in the file.
    QCOMPARE(QFileInfo(ProgramList::filePath()).size(), 2 * 1076);
    QCOMPARE(saved.at(0).programName(), QStringLiteral("calc"));
    QCOMPARE(saved.at(0).programPath(), QStringLiteral("/opt/Tools/calc.exe"));
    ProgramRecord expected; // a new entry: no alarm, normal window, nothing else
    expected.setProgramPath(QStringLiteral("/opt/Tools/calc.exe"));
    expected.setProgramName(QStringLiteral("calc"));
    // Comparing every byte catches stray values in fields the dialog does not show. Together with
    // the next check it also means that a newly made record already has show style 1.
    QCOMPARE(bytesOf({saved.at(0)}), bytesOf({expected}));
    QCOMPARE(saved.at(0).m_showStyle, uint8_t(1));
}

void TestProgramListDlg::removeMovesTheSelection()
{
    QVERIFY(ProgramList::save({program("a"), program("b"), program("c"), program("d")}));
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    // Opening a list that has entries selects the first one.
    QCOMPARE(selectedRow(dlg), 0);

    // Making an item current also selects it, and Remove works on the selection.
    dlg.list()->setCurrentItem(dlg.list()->topLevelItem(2));
    click(&dlg, "remove"); // c: the row before it is selected
    QCOMPARE(row(dlg, 2).value(0), QStringLiteral("d"));
    QCOMPARE(selectedRow(dlg), 1);
    dlg.list()->setCurrentItem(dlg.list()->topLevelItem(0));
    click(&dlg, "remove"); // a: the new first row is selected
    QCOMPARE(selectedRow(dlg), 0);
    QCOMPARE(row(dlg, 0).value(0), QStringLiteral("b"));

    // The current item stays set after this, so the buttons must look at the selection to know
    // that there is nothing to act on.
    dlg.list()->clearSelection();
    click(&dlg, "remove");
    click(&dlg, "setAlarm");
    click(&dlg, "properties");
    QCOMPARE(dlg.list()->topLevelItemCount(), 2); // without a selection nothing happens
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat :  No program selected"));
    // Neither Set Alarm nor Properties got as far as opening its dialog.
    QCOMPARE(platform.dialogsRun, 0);

    click(&dlg, "ok");
    QList<ProgramRecord> left = ProgramList::readAll();
    QCOMPARE(left.size(), 2);
    QCOMPARE(left.at(0).programName(), QStringLiteral("b"));
    QCOMPARE(left.at(1).programName(), QStringLiteral("d"));
}

void TestProgramListDlg::removingEveryEntryDeletesTheFile()
{
    QVERIFY(ProgramList::save({program("a"), program("b")}));
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    // The first row is selected on opening and again after the first removal, so two clicks empty
    // the list without picking a row.
    click(&dlg, "remove");
    click(&dlg, "remove");
    QCOMPARE(dlg.list()->topLevelItemCount(), 0);
    // A list emptied by removal says "selected", whereas one that opened empty says "added".
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat :  No program selected"));
    click(&dlg, "ok");
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Saving an empty list removes the file.
    QVERIFY(!QFile::exists(ProgramList::filePath()));
}

void TestProgramListDlg::cancelLeavesTheFileUntouched()
{
    // A passed one-off alarm is cleared on screen, but only OK would store that.
    QVERIFY(ProgramList::save({program("a", 1, 2026, 12, 1, 9, 0), program("b")}));
    const QByteArray before = TestEnv::readBytes(ProgramList::filePath());
    FakePlatform platform;
    // Both ways out start from the same file with a new dialog. The second round would see any
    // change the first had let through.
    for (bool escape : {false, true}) {
        ProgramListDialog dlg(platform);
        platform.answerNextFile(QStringLiteral("/usr/bin/new"));
        click(&dlg, "add");
        // Adding leaves the selection on the first row, so this removes "a" and not the new entry.
        click(&dlg, "remove");
        // QDialog turns the Escape key into reject(), so this takes the same way without a key
        // event.
        if (escape)
            dlg.reject();
        else
            click(&dlg, "cancel");
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), before);
    }
}

void TestProgramListDlg::failedSaveKeepsTheListOpen()
{
    QVERIFY(ProgramList::save({program("a")}));
    const QByteArray before = TestEnv::readBytes(ProgramList::filePath());
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    // The dialog must be shown first, or the later check that it is still visible would fail
    // whatever the save did.
    dlg.show();
    platform.answerNextFile(QStringLiteral("/usr/bin/new"));
    click(&dlg, "add");
    {
        // Writes fail while this object lives. The closing brace ends that, so the second click on
        // OK can succeed.
        FailDevice::Scope full(100);
        // The box that reports the failure appears during the click, so its answer has to be
        // waiting.
        platform.answerNext(Platform::Ok);
        click(&dlg, "ok");
    }
    QCOMPARE(platform.boxes.size(), 1);
    QVERIFY2(
        platform.boxes.at(0).text.startsWith(
            QStringLiteral("The program list could not be saved to ") + ProgramList::filePath()),
        qPrintable(platform.boxes.at(0).text));
    QVERIFY(dlg.isVisible());
    // A failed save leaves the old file whole, not cut short or half written.
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), before);
    click(&dlg, "ok"); // the disk has room again
    // The entry added before the failure was still in the dialog, so trying again stores both.
    QCOMPARE(ProgramList::readAll().size(), 2);
}

void TestProgramListDlg::unreadableListIsNotSavedOver()
{
    // A folder where the file should be cannot be read as a list.
    QVERIFY(QDir().mkpath(ProgramList::filePath()));
    FakePlatform platform;
    FakeAlarmHost host(platform);
    platform.answerNext(Platform::Ok);
    // An unreadable list is reported and the call ends as rejected before any dialog runs. Showing
    // an empty list instead would let OK replace data that could not be read.
    QCOMPARE(ProgramListDialog::run(host, nullptr), int(QDialog::Rejected));
    QCOMPARE(platform.dialogsRun, 0);
    QVERIFY(platform.boxes.value(0).text.startsWith(
        QStringLiteral("The program list could not be read from ")));
    QVERIFY(QFileInfo(ProgramList::filePath()).isDir());

    // A readable list runs through the host.
    QVERIFY(QDir().rmdir(ProgramList::filePath()));
    // Stands in for the user: it runs when the host opens the dialog, and what it returns becomes
    // the dialog's result.
    platform.handleNextDialog([](QDialog* d) {
        click(d, "ok");
        return d->result();
    });
    QCOMPARE(ProgramListDialog::run(host, nullptr), int(QDialog::Accepted));
}

void TestProgramListDlg::passedAlarmsWhenOpening_data()
{
    // The fake clock stands at Monday 14/12/2026 09:00:00; it moves on 30 s before OK.
    QTest::addColumn<ProgramRecord>("before");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<ProgramRecord>("stored");

    // One minute ahead of the clock, and still ahead at 09:00:30 when OK is clicked, so neither
    // pass moves it.
    const ProgramRecord future = program("p", 1, 2026, 12, 14, 9, 1, 1, 1, 0);
    QTest::newRow("future stays") << future << "Mon , 14/12/2026" << future;
    QTest::newRow("one-off passed") << program("p", 1, 2026, 12, 13, 9, 0) << "No Alarm Set"
                                    << program("p", 0, 2026, 12, 13, 9, 0);
    // An alarm in the current minute counts as passed, even at second 0.
    QTest::newRow("one-off in this minute") << program("p", 1, 2026, 12, 14, 9, 0) << "No Alarm Set"
                                            << program("p", 0, 2026, 12, 14, 9, 0);
    // One step when the list opens, and one more at OK while it is still behind.
    QTest::newRow("daily moves on one step at a time")
        << program("p", 1, 2026, 12, 12, 8, 0, 1, 1, 0) << "Sun , 13/12/2026"
        << program("p", 1, 2026, 12, 14, 8, 0, 1, 1, 0);
    // Two months on from 31 October is 31 December. That lies ahead, so OK adds no second step.
    QTest::newRow("monthly from 31 Oct")
        << program("p", 1, 2026, 10, 31, 8, 0, 1, 2, 2) << "Thu , 31/12/2026"
        << program("p", 1, 2026, 12, 31, 8, 0, 1, 2, 2);
    // With the alarm off, the old date and the repeat flag are left alone.
    QTest::newRow("no alarm kept as it is")
        << program("p", 0, 2020, 1, 1, 0, 0, 1, 1, 0) << "No Alarm Set"
        << program("p", 0, 2020, 1, 1, 0, 0, 1, 1, 0);
    // A date of zeros is not treated as passed: the flag stays on and the row shows the zeros.
    QTest::newRow("never set (year 0)")
        << program("p", 1, 0, 0, 0, 0, 0) << "--- , 00/00/00" << program("p", 1, 0, 0, 0, 0, 0);
}

void TestProgramListDlg::passedAlarmsWhenOpening()
{
    QFETCH(ProgramRecord, before);
    QFETCH(QString, dateText);
    QFETCH(ProgramRecord, stored);

    QVERIFY(ProgramList::save({before}));
    // Taken before the dialog is made, since building it already moves passed alarms on in its own
    // copy.
    const QByteArray onDisk = TestEnv::readBytes(ProgramList::filePath());
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    QCOMPARE(row(dlg, 0).value(1), dateText);
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), onDisk); // only the copy changed
    // The clock has to move before OK, which checks the alarms against it once more.
    platform.advance(30);
    click(&dlg, "ok");
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf({stored}));
}

void TestProgramListDlg::texts_data()
{
    QTest::addColumn<int>("dateFormat");
    QTest::addColumn<int>("timeFormat");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("nextRepeat");
    QTest::addColumn<QString>("now");

    // Half past midnight is written 00:30 AM and not 12:30 AM, while the hour after noon keeps its
    // 12.
    QTest::newRow("12-hour, day first")
        << 0 << 0 << QStringList{"00:30 AM", "12:15 PM"} << "Sat , 05/06/2027"
        << "Next Repeat : Sun , 06/06/2027  00:30 AM"
        << "   14/12/2026  ,  Monday  ,   09:00 AM";
    // The row's date, 5 June, tells the two orders apart: 05/06 against 06/05. The next repeat
    // falls on 6 June and reads the same in both.
    QTest::newRow("24-hour, month first")
        << 1 << 1 << QStringList{"00:30 Hrs", "12:15 Hrs"} << "Sat , 06/05/2027"
        << "Next Repeat : Sun , 06/06/2027  00:30 Hrs"
        << "   12/14/2026  ,  Monday  ,  09:00 Hrs";
}

void TestProgramListDlg::texts()
{
    QFETCH(int, dateFormat);
    QFETCH(int, timeFormat);
    QFETCH(QStringList, times);
    QFETCH(QString, date);
    QFETCH(QString, nextRepeat);
    QFETCH(QString, now);

    // The formats are stored before the dialog is built, so its first texts already follow them.
    Settings::writeInt("Alarm Settings", QStringLiteral("Date Format"), dateFormat);
    Settings::writeInt("Alarm Settings", QStringLiteral("Time Format"), timeFormat);
    // A repeating alarm and a one-off, so the next repeat line has something to say for one and
    // not for the other.
    QVERIFY(ProgramList::save(
        {program("daily", 1, 2027, 6, 5, 0, 30, 1, 1, 0), program("noon", 1, 2027, 6, 5, 12, 15)}));
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    QCOMPARE(row(dlg, 0).value(2), times.at(0));
    QCOMPARE(row(dlg, 1).value(2), times.at(1));
    QCOMPARE(row(dlg, 0).value(1), date);
    QCOMPARE(dlg.nextRepeat()->text(), nextRepeat);
    QCOMPARE(control<QLabel>(&dlg, "now")->text(), now);
    // Changing the selection is enough to update the line; no button is involved.
    dlg.list()->setCurrentItem(dlg.list()->topLevelItem(1));
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat : No Repeat Alarm Set"));
}

void TestProgramListDlg::setAlarmOnAnEntry()
{
    QVERIFY(ProgramList::save({program("backup", 1, 2026, 12, 20, 10, 0), program("other")}));
    FakePlatform platform;
    ProgramListDialog dlg(platform);

    // The one-off alarm opens with an empty interval; made a last-day-of-month repeat.
    platform.handleNextDialog([](QDialog* d) {
        auto* every = d->findChild<QLineEdit*>(QStringLiteral("repeatEvery"));
        // Returning 0 here counts as Cancel. The row would then stay as it was and the next repeat
        // check below would fail, which is how a wrong interval text shows up.
        if (!every || every->text() != QString())
            return 0;
        d->findChild<QCheckBox*>(QStringLiteral("repeat"))->click();
        // Index 4 is the last day of the month, a kind that needs no interval, so the field can
        // stay empty.
        d->findChild<QComboBox*>(QStringLiteral("repeatKind"))->setCurrentIndex(4);
        d->findChild<QPushButton*>(QStringLiteral("setAlarm"))->click();
        return d->result();
    });
    click(&dlg, "setAlarm");
    // The alarm itself stays on 20 December. Just the repeat after it goes to the month's end, the
    // 31st.
    QCOMPARE(row(dlg, 0).mid(1, 2), (QStringList{"Sun , 20/12/2026", "10:00 AM"}));
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat : Thu , 31/12/2026  10:00 AM"));

    // Remove Alarm: the row says so at once.
    platform.handleNextDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("removeAlarm"))->click();
        return d->result();
    });
    click(&dlg, "setAlarm");
    QCOMPARE(row(dlg, 0).mid(1, 2), (QStringList{"No Alarm Set", ""}));
    QCOMPARE(dlg.nextRepeat()->text(), QStringLiteral("Next Repeat : No Repeat Alarm Set"));
    // Reads the file, not the dialog: the stored alarm is still on although the row says it is
    // gone.
    QVERIFY(ProgramList::readAll().at(0).m_alarm.enabled == 1); // nothing stored before OK

    // The entry keeps the removal made before, so the cancelled dialog brings nothing back.
    platform.handleNextDialog([](QDialog*) { return 0; }); // Cancel changes nothing
    click(&dlg, "setAlarm");
    click(&dlg, "ok");
    const ProgramRecord saved = ProgramList::readAll().at(0);
    QCOMPARE(saved.m_alarm.enabled, uint8_t(0));
    // Removing the alarm cleared the repeat flag too, which had been switched on in the first
    // dialog.
    QCOMPARE(saved.m_alarm.repeat, uint8_t(0));
}

void TestProgramListDlg::showStyleInProperties_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "Normal";
    QTest::newRow("1") << 1 << "Normal";
    QTest::newRow("2") << 2 << "Maximized";
    QTest::newRow("3") << 3 << "Minimized";
    QTest::newRow("4") << 4 << "Normal";
}

void TestProgramListDlg::showStyleInProperties()
{
    QFETCH(int, style);
    QFETCH(QString, shown);
    FakePlatform platform;
    ProgramRecord rec = program("p");
    rec.m_showStyle = uint8_t(style);
    ProgramPropertiesDialog dlg(platform, rec);
    QCOMPARE(control<QComboBox>(&dlg, "programStyle")->currentText(), shown);
    click(&dlg, "ok");
    // OK writes back one of the three known styles even if the box was not touched: 0 and 4 are
    // shown as Normal and stored as 1.
    QCOMPARE(int(dlg.entry().m_showStyle), style == 2 || style == 3 ? style : 1);
}

void TestProgramListDlg::propertiesOk()
{
    // The alarm lies ahead of the clock, so opening the list and clicking OK do not move it and
    // the final comparison sees just the edits.
    ProgramRecord rec = program("old", 1, 2026, 12, 20, 10, 0, 1, 2, 1);
    // Gives the cancelled folder chooser a path to keep.
    rec.setStartupPath(QStringLiteral("/srv/work"));
    QVERIFY(ProgramList::save({rec}));
    FakePlatform platform;
    ProgramListDialog dlg(platform);
    // The platform is captured because the file choices are needed while this inner dialog is
    // running, each queued just before the button that asks for it.
    platform.handleNextDialog([&platform](QDialog* d) {
        // The spaces round the name are trimmed on OK. Those in the arguments below are kept, as
        // are the quotes.
        control<QLineEdit>(d, "programName")->setText("  Nightly backup  ");
        platform.answerNextFile(QStringLiteral("/opt/backup/run"));
        click(d, "browsePath");
        control<QLineEdit>(d, "arguments")->setText(" --all  \"a b\" ");
        platform.answerNextFile(QString()); // the folder chooser cancelled: the path stays
        click(d, "browseFolder");
        // The box counts from 0 and the stored style from 1, so index 2, Minimized, is saved as 3.
        control<QComboBox>(d, "programStyle")->setCurrentIndex(2);
        click(d, "ok");
        return d->result();
    });
    click(&dlg, "properties");
    QCOMPARE(platform.fileDialogTitles, (QStringList{"Padlark - Add Program", "Select a folder"}));
    QCOMPARE(row(dlg, 0).value(0), QStringLiteral("Nightly backup"));
    QCOMPARE(row(dlg, 0).value(3), QStringLiteral("/opt/backup/run"));
    click(&dlg, "ok");

    // Starting from the old record means that the alarm, the startup folder and all other bytes
    // must come through unchanged.
    ProgramRecord expected = rec;
    expected.setProgramName(QStringLiteral("Nightly backup"));
    expected.setProgramPath(QStringLiteral("/opt/backup/run"));
    expected.setArguments(QStringLiteral(" --all  \"a b\" "));
    expected.m_showStyle = 3;
    QCOMPARE(TestEnv::readBytes(ProgramList::filePath()), bytesOf({expected}));
}

void TestProgramListDlg::blankNameChangesNothing()
{
    FakePlatform platform;
    const ProgramRecord rec = program("keep");
    // Either field left blank is enough to refuse the edit, and tabs count as blank.
    for (const char* name : {"programName", "programPath"}) {
        ProgramPropertiesDialog dlg(platform, rec);
        control<QLineEdit>(&dlg, name)->setText(QStringLiteral(" \t "));
        // A valid change next to the blank one shows that the edit is dropped as a whole.
        control<QLineEdit>(&dlg, "arguments")->setText("changed");
        click(&dlg, "ok");
        // OK closes the dialog as rejected, so a caller treats it like Cancel.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(bytesOf({dlg.entry()}), bytesOf({rec}));
    }
}

// These tests build real widgets, which need a full QApplication.
QTEST_MAIN(TestProgramListDlg)
#include "tst_programlistdlg.moc"
