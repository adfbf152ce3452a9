// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "TestEnv.h"
#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "memoboards/MemoboardWindow.h"
#include "notes/NoteFile.h"
#include "notes/NotesFolder.h"
#include "platform/FakePlatform.h"
#include "prefs/MiscPage.h"
#include "prefs/NotesFolderQuestion.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

using Way = NotesFolder::Way;

// Moving the notes to another folder: the files, the Miscellaneous page's button, and the
// running program following the move.
namespace {

NoteRecord note(const char* text)
{
    NoteRecord r;
    r.m_posX = 40;
    r.m_posY = 60;
    r.m_onDesktop = 1;
    r.setText(QString::fromUtf8(text));
    return r;
}

QByteArray bytesOf(const QVector<NoteRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * qsizetype(NoteRecord::kSize));
}

QStringList textsIn(const QString& path)
{
    QStringList out;
    for (const NoteRecord& r : NoteFile::readAll(path))
        out << r.text();
    std::sort(out.begin(), out.end());
    return out;
}

// Every file of a folder, hidden ones too, with its bytes.
QMap<QString, QByteArray> contents(const QString& folder)
{
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out[name] = TestEnv::readBytes(folder + name);
    return out;
}

// This computer's notes in the data folder, and a second folder (a synchronised one).
struct Folders {
    TestEnv env;
    QString here = env.data();
    QString there = env.root() + QStringLiteral("/sync/");

    Folders()
    {
        QDir().mkpath(there);
        TestEnv::writeBytes(here + "desktop.mbd", bytesOf({note("milk"), note("shared")}));
        TestEnv::writeBytes(here + "trash.mbd", bytesOf({note("old")}));
        TestEnv::writeBytes(here + "MB2.mbd", bytesOf({note("board two")}));
        TestEnv::writeBytes(here + "memoboards.ini", "[Memoboards]\nhere=1\n");
        // Not notes: they stay behind.
        TestEnv::writeBytes(here + "zbkrglst.zbx", "programs");
        TestEnv::writeBytes(here + "MB2.mbd.bak", "backup");
    }
    // Another computer's notes in the shared folder.
    void fillThere()
    {
        TestEnv::writeBytes(there + "desktop.mbd", bytesOf({note("shared"), note("bread")}));
        TestEnv::writeBytes(there + "memoboards.ini", "[Memoboards]\nthere=1\n");
    }
};

} // namespace

class TestNotesFolder : public QObject {
    Q_OBJECT
private slots:
    void noteFilesOfAFolder();
    void mergeListsThisComputersMemoboards();
    void change_data();
    void change();
    void pageChangesTheFolder_data();
    void pageChangesTheFolder();
    void runningProgramFollows();
};

void TestNotesFolder::noteFilesOfAFolder()
{
    Folders f;
    TestEnv::writeBytes(f.here + "MB10.mbd", "");
    TestEnv::writeBytes(f.here + "MB0.mbd", "");
    TestEnv::writeBytes(f.here + "mb3.mbd", "");
    TestEnv::writeBytes(f.here + "MB02.mbd", "");
    TestEnv::writeBytes(f.here + "MB4x.mbd", "");
    TestEnv::writeBytes(f.here + "MB.mbd", "");
    TestEnv::writeBytes(f.here + "MB1234567890.mbd", "");
    QCOMPARE(NotesFolder::noteFiles(f.here),
             (QStringList{"desktop.mbd", "trash.mbd", "MB2.mbd", "MB10.mbd"}));
    QVERIFY(NotesFolder::noteFiles(f.there).isEmpty());
}

void TestNotesFolder::mergeListsThisComputersMemoboards()
{
    // Memoboard 2 exists only here: merged in, its notes come along and the shared list
    // names it after the other computer's own, whose names stay.
    Folders f;
    f.fillThere();
    TestEnv::writeBytes(f.here + "memoboards.ini",
                        "[Memoboards]\nMaximum Memoboards=2\nMB1=General\nMB2=Recipes\nMBC2=5\n");
    TestEnv::writeBytes(f.there + "memoboards.ini",
                        "[Memoboards]\nMaximum Memoboards=1\nMB1=Allgemein\n");
    QVERIFY(NotesFolder::change(f.here, f.there, Way::Merge).ok);
    QCOMPARE(TestEnv::readBytes(f.there + "memoboards.ini"),
             QByteArray("[Memoboards]\nMaximum Memoboards=2\nMB1=Allgemein\nMB2=Recipes\nMBC2=5\n"));
    QCOMPARE(textsIn(f.there + "MB2.mbd"), QStringList{"board two"});
    // The other computer listing as many memoboards or more: its list stays as it is.
    TestEnv::writeBytes(f.here + "memoboards.ini",
                        "[Memoboards]\nMaximum Memoboards=1\nMB1=General\n");
    Settings::writeString("Program", QStringLiteral("Program Path"), f.here);
    QVERIFY(NotesFolder::change(f.here, f.there, Way::Merge).ok);
    QCOMPARE(TestEnv::readBytes(f.there + "memoboards.ini"),
             QByteArray("[Memoboards]\nMaximum Memoboards=2\nMB1=Allgemein\nMB2=Recipes\nMBC2=5\n"));
}

void TestNotesFolder::change_data()
{
    QTest::addColumn<bool>("filled"); // the shared folder holds another computer's notes
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("failOn"); // a file name whose writes fail; empty: none
    QTest::addColumn<bool>("ok");

    QTest::newRow("empty folder: copy") << false << int(Way::Copy) << QString() << true;
    QTest::newRow("notes there: use them") << true << int(Way::Leave) << QString() << true;
    QTest::newRow("notes there: merge") << true << int(Way::Merge) << QString() << true;
    QTest::newRow("copy, full disk at a memoboard")
        << false << int(Way::Copy) << QStringLiteral("MB2.mbd") << false;
    QTest::newRow("merge, full disk at the trash")
        << true << int(Way::Merge) << QStringLiteral("trash.mbd") << false;
    // The last step: everything is in place when the folder cannot be stored.
    QTest::newRow("copy, settings not saved")
        << false << int(Way::Copy) << QStringLiteral("zbkinfo.ini") << false;
    QTest::newRow("merge, settings not saved")
        << true << int(Way::Merge) << QStringLiteral("zbkinfo.ini") << false;
}

void TestNotesFolder::change()
{
    QFETCH(bool, filled);
    QFETCH(int, way);
    QFETCH(QString, failOn);
    QFETCH(bool, ok);
    Folders f;
    if (filled)
        f.fillThere();
    QStringList told;
    Settings::setFailureHandler([&told](const QString& m) { told << m; });
    const auto hereBefore = contents(f.here);
    const auto thereBefore = contents(f.there);

    NotesFolder::Outcome o;
    {
        FailDevice::Scope full(0, [&failOn](const QString& name) {
            return !failOn.isEmpty() && name.contains(failOn);
        });
        o = NotesFolder::change(f.here, f.there, Way(way));
    }
    Settings::setFailureHandler({});
    QCOMPARE(o.ok, ok);
    // This computer's files are never touched.
    QCOMPARE(contents(f.here), hereBefore);

    if (!ok) {
        // Nothing switched, and the shared folder is exactly as it was: no copy, no leftover.
        QCOMPARE(Settings::programPath(), f.here);
        QCOMPARE(contents(f.there), thereBefore);
        if (failOn == QLatin1String("zbkinfo.ini")) {
            QVERIFY(o.error.isEmpty()); // the settings said it themselves, once
            QCOMPARE(told.size(), 1);
        } else {
            QVERIFY2(o.error.contains(failOn) && o.error.contains("No space left on device") &&
                         o.error.contains(f.here),
                     qPrintable(o.error));
            QVERIFY(told.isEmpty());
        }
        return;
    }
    QVERIFY(o.error.isEmpty());
    QCOMPARE(Settings::programPath(), f.there);
    QCOMPARE(Settings::readString("Program", QStringLiteral("Program Path"), 260), f.there);
    auto after = contents(f.there);
    switch (Way(way)) {
    case Way::Copy:
        // Every note file and the names, byte for byte; nothing else of this computer.
        QCOMPARE(after.keys(),
                 (QStringList{"MB2.mbd", "desktop.mbd", "memoboards.ini", "trash.mbd"}));
        for (const QString& name : after.keys())
            QCOMPARE(after[name], hereBefore[name]);
        break;
    case Way::Leave: QCOMPARE(after, thereBefore); break;
    case Way::Merge:
        // Every distinct note once; the shared folder's names stay.
        QCOMPARE(textsIn(f.there + "desktop.mbd"), (QStringList{"bread", "milk", "shared"}));
        QCOMPARE(after["trash.mbd"], hereBefore["trash.mbd"]);
        QCOMPARE(after["MB2.mbd"], hereBefore["MB2.mbd"]);
        QCOMPARE(after["memoboards.ini"], thereBefore["memoboards.ini"]);
        QCOMPARE(after.size(), 4);
        break;
    }
}

void TestNotesFolder::pageChangesTheFolder_data()
{
    QTest::addColumn<QString>("chosen"); // %1: the test's root
    QTest::addColumn<bool>("filled");
    QTest::addColumn<int>("answer"); // the question's answer, -1: not asked
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("told"); // part of the one warning; empty: none
    QTest::addColumn<bool>("changed");

    QTest::newRow("empty folder") << "%1/sync" << false << -1 << false << QString() << true;
    QTest::newRow("notes there, use them")
        << "%1/sync" << true << int(NotesFolderQuestion::UseThem) << false << QString() << true;
    QTest::newRow("notes there, cancel")
        << "%1/sync" << true << int(NotesFolderQuestion::Cancel) << false << QString() << false;
    QTest::newRow("full disk") << "%1/sync" << false << -1 << true
                               << QStringLiteral("No space left on device") << false;
    QTest::newRow("a file") << "%1/data/padlark/desktop.mbd" << false << -1 << false
                            << QStringLiteral("it is not a folder") << false;
    QTest::newRow("the same folder")
        << "%1/data/padlark" << false << -1 << false << QString() << false;
    QTest::newRow("cancelled") << QString() << false << -1 << false << QString() << false;
}

void TestNotesFolder::pageChangesTheFolder()
{
    QFETCH(QString, chosen);
    QFETCH(bool, filled);
    QFETCH(int, answer);
    QFETCH(bool, fullDisk);
    QFETCH(QString, told);
    QFETCH(bool, changed);
    Folders f;
    if (filled)
        f.fillThere();
    FakePlatform platform;
    MiscPage page(platform);
    page.ensureLoaded();
    QCOMPARE(page.folderField()->toolTip(), f.here);
    QVERIFY(page.changeButton()->text().contains(QLatin1String("&")));

    platform.answerNextFile(chosen.isEmpty() ? QString() : chosen.arg(f.env.root()));
    if (answer >= 0)
        platform.handleNextDialog([answer](QDialog* d) {
            auto* q = qobject_cast<NotesFolderQuestion*>(d);
            QTest::mouseClick(q->button(NotesFolderQuestion::Choice(answer)), Qt::LeftButton);
            return d->result();
        });
    if (!told.isEmpty())
        platform.answerNext(Platform::Ok);
    QSignalSpy spy(&page, &MiscPage::notesFolderChanged);
    {
        FailDevice::Scope full(fullDisk ? 0 : -1, [fullDisk](const QString&) { return fullDisk; });
        QTest::mouseClick(page.changeButton(), Qt::LeftButton);
    }
    QCOMPARE(platform.boxes.size(), told.isEmpty() ? 0 : 1); // told once
    if (!told.isEmpty())
        QVERIFY2(platform.boxes[0].text.contains(told), qPrintable(platform.boxes[0].text));
    QCOMPARE(spy.size(), changed ? 1 : 0);
    QCOMPARE(Settings::programPath(), changed ? f.there : f.here);
    QCOMPARE(page.folderField()->toolTip(), Settings::programPath());
    if (!changed && !filled)
        QVERIFY(contents(f.there).isEmpty());
    QVERIFY(QFile::exists(f.here + "desktop.mbd"));
}

void TestNotesFolder::runningProgramFollows()
{
    // The open windows showed the old folder's notes; after the change the desktop shows the
    // new folder's, and nothing of the old is written into it.
    Folders f;
    f.fillThere();
    FakePlatform platform;
    NotepadWindow wnd(platform);
    QCOMPARE(wnd.hub().desktop().count(), 2);
    wnd.hub().openMemoboard(1);
    wnd.hub().showTrashWindow();
    // An edit not saved yet reaches the old folder before the move.
    wnd.store().setText(0, 1, QStringLiteral("milk and eggs"));

    const bool changed = wnd.hub().changeNotesFolder(
        [&] { return NotesFolder::change(f.here, f.there, Way::Leave).ok; });
    QVERIFY(changed);
    QVERIFY(textsIn(f.here + "desktop.mbd").contains(QStringLiteral("milk and eggs")));
    QCOMPARE(wnd.hub().desktop().count(), 2);
    QCOMPARE(wnd.store().record(0, 2).text(), QStringLiteral("bread"));
    QVERIFY(wnd.hub().memoboardWindows().isEmpty());
    QVERIFY(!wnd.hub().trashWindow());
    QVERIFY(wnd.hub().saveAll());
    QCOMPARE(textsIn(f.there + "desktop.mbd"), (QStringList{"bread", "shared"}));

    // A change that fails leaves the program on the folder it had, its notes shown again.
    Settings::writeString("Program", QStringLiteral("Program Path"), f.here);
    QVERIFY(!wnd.hub().changeNotesFolder([] { return false; }));
    QCOMPARE(wnd.hub().desktop().count(), 2);
    QCOMPARE(wnd.store().record(0, 1).text(), QStringLiteral("milk and eggs"));
}

QTEST_MAIN(TestNotesFolder)
#include "tst_notesfolder.moc"
