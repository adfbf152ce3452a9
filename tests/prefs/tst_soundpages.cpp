// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "TestEnv.h"
#include "controls/EventSounds.h"
#include "controls/SoundInstall.h"
#include "platform/FakePlatform.h"
#include "prefs/AlarmPage.h"
#include "prefs/SoundChooser.h"
#include "prefs/SoundsPage.h"
#include "res/ShippedSounds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtEndian>

namespace {

using Choice = SoundChooser::Choice;
using IniMap = QMap<QString, QString>; // "section/key" -> value

// The whole settings file as section/key -> value, to see exactly what a page wrote.
IniMap readIni()
{
    // A key that occurs twice in a section keeps its last value, since insert() replaces the
    // earlier one.
    IniMap map;
    QString section;
    const QList<QByteArray> lines = TestEnv::readBytes(Settings::filePath()).split('\n');
    for (const QByteArray& raw : lines) {
        // Trimming also removes a carriage return at the line's end. "[Sounds]" then gives the
        // section "Sounds", and "No Sound=1" is stored as "Sounds/No Sound" with "1". The split is
        // at the first "=", so further ones stay in the value.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (const int eq = line.indexOf(QLatin1Char('=')); eq > 0)
            map.insert(section + QLatin1Char('/') + line.left(eq), line.mid(eq + 1));
    }
    return map;
}

// Checks that after differs from before in exactly the expected keys, which hold the
// expected values.
void compareWritten(const IniMap& before, const IniMap& after, const IniMap& expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(after.value(it.key(), QStringLiteral("<missing>")), it.value());
    // With the expected keys taken out of both copies the rest has to be equal, so a key added,
    // lost or changed elsewhere fails. The names come from the map, where each key occurs once.
    IniMap restBefore = before, restAfter = after;
    for (const QString& k : expected.keys()) {
        restBefore.remove(k);
        restAfter.remove(k);
    }
    QCOMPARE(restAfter, restBefore);
}

// Only the first 16 bytes of a wave file, with no samples. That is enough for tests that list,
// choose and record sounds. The length is given because the text contains zero bytes, at which it
// would otherwise end.
void makeWave(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    TestEnv::writeBytes(path, QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16));
}

// Settings that no sound page writes, so that a page writing too much shows.
void writeUnrelated()
{
    Settings::writeString("Notes", QStringLiteral("Default Note Color"), QStringLiteral("3"));
    Settings::writeString("Trash", QStringLiteral("After"), QStringLiteral("1"));
    // A key the program does not know, inside the very section the sounds page writes. It has to
    // survive too.
    Settings::writeString("Sounds", QStringLiteral("Unknown Key"), QStringLiteral("kept"));
}

QStringList entries(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}

// The control must match in both type and name, at any depth of the page. A miss ends the test
// program, so the result is not null.
template <typename W> W* child(QWidget* page, const QString& name)
{
    W* w = page->findChild<W*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

// The controls of event i on the sounds page are named after the event.
const char* const kEventNames[] = {"startup", "createNote", "sendNote", "emptyTrash", "gotoNote"};

// eventList(0) is "startupSound". The five names have to stay in the page's order of events, as
// the index is shared with the key tables below.
QString eventList(int i)
{
    return QLatin1String(kEventNames[i]) + QStringLiteral("Sound");
}

QString eventBrowse(int i)
{
    return QLatin1String(kEventNames[i]) + QStringLiteral("Browse");
}

// Both key tables run parallel to kEventNames. Index 2 is called sendNote among the controls but
// "Trash Note" in the settings.
const char* const kEventOther[] = {"Startup Other", "Create Note Other", "Trash Note Other",
                                   "Empty Trash Other", "Goto Note Other"};
const char* const kEventWave[] = {"Startup Wave File", "Create Note Wave File",
                                  "Trash Note Wave File", "Empty Trash Wave File",
                                  "Goto Note Wave File"};

} // namespace

// There is no init() here: each test that touches the settings or sounds makes its own TestEnv,
// alone or inside a ChooserFixture, and its files and settings go with it.
class TestSoundPages : public QObject {
    Q_OBJECT
private slots:
    // The chooser.
    void chooserLoads_data();
    void chooserLoads();
    void abbreviated_data();
    void abbreviated();
    void chooserBrowse_data();
    void chooserBrowse();
    void chooserPlays();

    // The Alarm page.
    void alarmPageLoads_data();
    void alarmPageLoads();
    void alarmPageWritesItsKeysOnly();
    void everyRange_data();
    void everyRange();
    void repeatEnablesEvery();

    // The Sounds page.
    void soundsPageLoadsEachEvent();
    void soundsPageWritesItsKeysOnly();
    void soundsPageBrowseFolder();

    // The shipped sounds.
    void shippedWaveIsValidPcm_data();
    void shippedWaveIsValidPcm();
    void firstStartCopies();
    void firstStartLeavesAnInstalledFolder();
    void firstStartInUnwritableFolder();
    void firstStartOnAFailingDisk_data();
    void firstStartOnAFailingDisk();
    void alarmDefault_data();
    void alarmDefault();
};

// A program folder with three sounds (one in capitals), a text file and a sound elsewhere.
struct ChooserFixture {
    // Members are built from top to bottom and destroyed in reverse. The environment therefore
    // comes first, and the chooser, which works on the page's controls, goes before they do.
    TestEnv env;
    FakePlatform platform;
    QWidget page;
    // The three controls are children of the page, which deletes them. The pointers here own
    // nothing.
    QComboBox* list = new QComboBox(&page);
    QPushButton* browse = new QPushButton(&page);
    QToolButton* play = new QToolButton(&page);
    QString elsewhere;
    std::unique_ptr<SoundChooser> chooser;

    ChooserFixture()
    {
        for (const char* n : {"bell.wav", "Alert.WAV", "chime.wav"})
            makeWave(env.file(QLatin1String(n)));
        TestEnv::writeBytes(env.file(QStringLiteral("readme.txt")), "text");
        // Beside the program folder and not in it, so the chooser has to treat it as a custom
        // sound.
        elsewhere = env.root() + QStringLiteral("/music/ring.wav");
        makeWave(elsewhere);
        // Made last, when the sound files are already in the folder that it lists.
        chooser = std::make_unique<SoundChooser>(platform, list, browse, play, &page);
    }
    // "No Sound" always comes first, then the folder's sounds. Alert.WAV belongs to them in spite
    // of its capital extension, and readme.txt does not.
    const QStringList folderEntries{QStringLiteral("No Sound"), QStringLiteral("Alert.WAV"),
                                    QStringLiteral("bell.wav"), QStringLiteral("chime.wav")};
};

// The saved columns say what choice() gives back after loading, which is what a page would write.
// A sound that can no longer be found turns into "No Sound" with an empty name, whether it was a
// custom one or not.
void TestSoundPages::chooserLoads_data()
{
    QTest::addColumn<bool>("other");
    QTest::addColumn<QString>("wave"); // "@" stands for the sound outside the program folder
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("customEntry");
    QTest::addColumn<bool>("savedOther");
    QTest::addColumn<QString>("savedWave");

    QTest::newRow("nothing saved") << false << ""
                                   << "No Sound" << false << false << "";
    QTest::newRow("file in folder") << false << "chime.wav"
                                    << "chime.wav" << false << false << "chime.wav";
    // A stored name need not be complete: "BELL" finds bell.wav by its beginning, ignoring case,
    // and the full file name is what gets saved from then on.
    QTest::newRow("prefix, any case") << false << "BELL"
                                      << "bell.wav" << false << false << "bell.wav";
    QTest::newRow("file gone from folder") << false << "gone.wav"
                                           << "No Sound" << false << false << "";
    QTest::newRow("custom file") << true << "@"
                                 << "/../ring.wav" << true << true << "@";
    QTest::newRow("custom file gone") << true << "/nowhere/ring.wav"
                                      << "No Sound" << false << false << "";
}

void TestSoundPages::chooserLoads()
{
    QFETCH(bool, other);
    QFETCH(QString, wave);
    QFETCH(QString, selected);
    QFETCH(bool, customEntry);
    QFETCH(bool, savedOther);
    QFETCH(QString, savedWave);
    ChooserFixture f;
    // The rows are made before the fixture exists, so the real path can be filled in only here.
    if (wave == QLatin1String("@"))
        wave = f.elsewhere;
    if (savedWave == QLatin1String("@"))
        savedWave = f.elsewhere;

    // load() fills the list and selects the entry. A custom sound is added behind the folder's
    // entries, here at index 4, and is shown shortened while choice() keeps the full path.
    f.chooser->load({other, wave});
    QStringList expected = f.folderEntries;
    if (customEntry)
        expected.append(QStringLiteral("/../ring.wav"));
    QCOMPARE(entries(f.list), expected);
    QCOMPARE(f.list->currentText(), selected);
    QCOMPARE(f.chooser->isCustomEntry(f.list->currentIndex()), customEntry);
    QCOMPARE(f.chooser->choice(), (Choice{savedOther, savedWave}));
    // A custom sound's folder is where Browse opens next.
    QCOMPARE(f.chooser->browseDir(),
             customEntry ? f.env.root() + QStringLiteral("/music") : f.chooser->programDir());
}

// Only the part after the last slash is kept, with "/../" in front, even for a file directly at
// the root. A colon is an ordinary character of the name and does not split it.
void TestSoundPages::abbreviated_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("deep") << "/home/ann/sounds/ring.wav"
                          << "/../ring.wav";
    QTest::newRow("at the root") << "/ring.wav"
                                 << "/../ring.wav";
    QTest::newRow("colon in name") << "/media/a/b:c.wav"
                                   << "/../b:c.wav";
}

void TestSoundPages::abbreviated()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(SoundChooser::abbreviated(path), shown);
}

void TestSoundPages::chooserBrowse_data()
{
    QTest::addColumn<QString>("answer"); // "folder:" / "elsewhere" / "" (cancel)
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("savedOther");
    QTest::addColumn<QString>("nextFolder"); // where the following Browse opens

    QTest::newRow("file in program folder") << "folder:chime.wav"
                                            << "chime.wav" << false << "program";
    QTest::newRow("file elsewhere") << "elsewhere"
                                    << "/../ring.wav" << true << "music";
    QTest::newRow("cancel") << ""
                            << "bell.wav" << false << "program";
}

void TestSoundPages::chooserBrowse()
{
    QFETCH(QString, answer);
    QFETCH(QString, selected);
    QFETCH(bool, savedOther);
    QFETCH(QString, nextFolder);
    ChooserFixture f;
    // Starts with a sound selected, so that the "cancel" row has something to keep.
    f.chooser->load({false, QStringLiteral("bell.wav")});
    QString path;
    // "folder:" is 7 characters long, so "folder:chime.wav" leaves "chime.wav". For a cancel the
    // path stays empty, which is how the file dialog reports it.
    if (answer.startsWith(QLatin1String("folder:")))
        path = f.env.file(answer.mid(7));
    else if (answer == QLatin1String("elsewhere"))
        path = f.elsewhere;
    // The answer has to be waiting before the click, as the file dialog is asked for inside it.
    f.platform.answerNextFile(path);
    f.browse->click();
    QCOMPARE(f.platform.fileDialogFolders, QStringList{f.chooser->programDir()});
    QCOMPARE(f.list->currentText(), selected);
    const Choice c = f.chooser->choice();
    QCOMPARE(c.other, savedOther);
    // A custom choice is saved with its full path although the list shows "/../ring.wav". For a
    // sound of the program folder the shown name and the saved one are the same.
    QCOMPARE(c.waveFile, savedOther ? f.elsewhere : selected);
    // Only one custom entry, always last, however often Browse is used.
    QCOMPARE(entries(f.list).mid(0, 4), f.folderEntries);
    QCOMPARE(f.list->count(), 4 + (savedOther ? 1 : 0));

    // A second Browse, cancelled at once, serves only to record the folder in which the dialog
    // opens after the first answer.
    f.platform.answerNextFile(QString());
    f.browse->click();
    QCOMPARE(f.platform.fileDialogFolders.last(), nextFolder == QLatin1String("music")
                                                      ? f.env.root() + QStringLiteral("/music")
                                                      : f.chooser->programDir());
}

void TestSoundPages::chooserPlays()
{
    ChooserFixture f;
    // The page is shown because the list is given the focus and a key press further down.
    f.page.show();
    f.chooser->load({true, f.elsewhere});
    f.play->click(); // the custom entry: its full path
    QCOMPARE(f.platform.played, QStringList{f.elsewhere});

    // Choosing an entry from the keyboard plays it from the program folder.
    f.list->setFocus();
    f.list->setCurrentIndex(1);
    // Moves from index 1, Alert.WAV, to index 2. A key press makes the combo box report a choice
    // by the user, which setCurrentIndex() does not, and that report starts the sound.
    QTest::keyClick(f.list, Qt::Key_Down);
    QCOMPARE(f.list->currentText(), QStringLiteral("bell.wav"));
    QCOMPARE(f.platform.played.last(), f.env.file(QStringLiteral("bell.wav")));

    // "No Sound" plays nothing.
    const int before = int(f.platform.played.size());
    // Both ways to hear a sound are tried on the first entry, the Play button and the list's own
    // signal. The number of sounds played must not grow.
    f.list->setCurrentIndex(0);
    f.play->click();
    emit f.list->activated(0);
    QCOMPARE(f.platform.played.size(), before);
}

void TestSoundPages::alarmPageLoads_data()
{
    // The keys in this map are bare, without the section that readIni() puts in front. The test
    // writes them all under "Alarm Settings".
    QTest::addColumn<IniMap>("stored");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<QString>("every");
    QTest::addColumn<bool>("dmy");
    QTest::addColumn<bool>("h12");
    QTest::addColumn<bool>("notify");
    QTest::addColumn<QString>("sound");

    QTest::newRow("nothing stored")
        << IniMap{} << false << "10" << true << true << true << "No Sound";
    // Each value with a visible effect differs from its default, so a control that ignores its key
    // fails here.
    QTest::newRow("everything set") << IniMap{{"Repeat Sound", "1"},
                                              {"Every", "25"},
                                              {"Date Format", "1"},
                                              {"Time Format", "1"},
                                              {"Desktop Notification", "0"},
                                              {"Alarm Other", "0"},
                                              {"Alarm Wave File", "chime.wav"}}
                                    << true << "25" << false << false << false << "chime.wav";
    // 99 is outside the 1 to 60 that the page accepts, so 10 is shown in its place.
    QTest::newRow("hand-edited Every") << IniMap{{"Repeat Sound", "1"}, {"Every", "99"}} << true
                                       << "10" << true << true << true << "No Sound";
}

void TestSoundPages::alarmPageLoads()
{
    QFETCH(IniMap, stored);
    QFETCH(bool, repeat);
    QFETCH(QString, every);
    QFETCH(bool, dmy);
    QFETCH(bool, h12);
    QFETCH(bool, notify);
    QFETCH(QString, sound);
    ChooserFixture f;
    for (auto it = stored.begin(); it != stored.end(); ++it)
        Settings::writeString("Alarm Settings", it.key(), it.value());
    // The settings have to be written first, since ensureLoaded() fills the controls from them.
    AlarmPage page(f.platform);
    // Loads the page as showing it would, without a sheet around it.
    page.ensureLoaded();
    QCOMPARE(child<QCheckBox>(&page, QStringLiteral("repeat"))->isChecked(), repeat);
    auto* everyEdit = child<QLineEdit>(&page, QStringLiteral("repeatMinutes"));
    QCOMPARE(everyEdit->text(), every);
    // The minutes can be edited only while the sound is set to repeat.
    QCOMPARE(everyEdit->isEnabled(), repeat);
    QCOMPARE(child<QRadioButton>(&page, QStringLiteral("dateDmy"))->isChecked(), dmy);
    QCOMPARE(child<QRadioButton>(&page, QStringLiteral("dateMdy"))->isChecked(), !dmy);
    QCOMPARE(child<QRadioButton>(&page, QStringLiteral("time12"))->isChecked(), h12);
    QCOMPARE(child<QRadioButton>(&page, QStringLiteral("time24"))->isChecked(), !h12);
    QCOMPARE(child<QCheckBox>(&page, QStringLiteral("notify"))->isChecked(), notify);
    QCOMPARE(child<QComboBox>(&page, QStringLiteral("alarmSound"))->currentText(), sound);
}

void TestSoundPages::alarmPageWritesItsKeysOnly()
{
    ChooserFixture f;
    writeUnrelated();
    // A custom alarm sound, so that the first apply() has to preserve a full path and its flag,
    // while the other five keys are written for the first time with their defaults.
    Settings::writeString("Alarm Settings", QStringLiteral("Alarm Wave File"), f.elsewhere);
    Settings::writeString("Alarm Settings", QStringLiteral("Alarm Other"), QStringLiteral("1"));
    AlarmPage page(f.platform);
    page.ensureLoaded();
    // A page that was only looked at writes back what it showed.
    IniMap before = readIni();
    // A loaded page writes all its seven keys, changed or not. The unrelated settings have to stay
    // as they are.
    QVERIFY(page.apply());
    compareWritten(before, readIni(),
                   {{"Alarm Settings/Alarm Other", "1"},
                    {"Alarm Settings/Alarm Wave File", f.elsewhere},
                    {"Alarm Settings/Repeat Sound", "0"},
                    {"Alarm Settings/Every", "10"},
                    {"Alarm Settings/Date Format", "0"},
                    {"Alarm Settings/Time Format", "0"},
                    {"Alarm Settings/Desktop Notification", "1"}});

    // Every control changed.
    child<QComboBox>(&page, QStringLiteral("alarmSound"))->setCurrentText("bell.wav");
    // Every control is moved away from the value just written, so each of the seven keys has to
    // change.
    child<QCheckBox>(&page, QStringLiteral("repeat"))->click();
    child<QLineEdit>(&page, QStringLiteral("repeatMinutes"))->setText(QStringLiteral("7"));
    child<QRadioButton>(&page, QStringLiteral("dateMdy"))->click();
    child<QRadioButton>(&page, QStringLiteral("time24"))->click();
    child<QCheckBox>(&page, QStringLiteral("notify"))->click();
    before = readIni();
    QVERIFY(page.apply());
    // bell.wav lies in the program folder, so Alarm Other goes back from 1 to 0 and the bare name
    // replaces the path.
    compareWritten(before, readIni(),
                   {{"Alarm Settings/Alarm Other", "0"},
                    {"Alarm Settings/Alarm Wave File", "bell.wav"},
                    {"Alarm Settings/Repeat Sound", "1"},
                    {"Alarm Settings/Every", "7"},
                    {"Alarm Settings/Date Format", "1"},
                    {"Alarm Settings/Time Format", "1"},
                    {"Alarm Settings/Desktop Notification", "0"}});

    // A page never shown writes nothing.
    const IniMap untouched = readIni();
    AlarmPage unseen(f.platform);
    // apply() reports success here: having nothing to write is not a failure. Without
    // ensureLoaded() the controls never took over the settings and must not be saved.
    QVERIFY(unseen.apply());
    QCOMPARE(readIni(), untouched);
}

// The rows sit on both sides of the limits: 0 and 61 are refused, 1 and 60 are taken. An empty
// field is allowed while typing, and 10 is stored for it.
void TestSoundPages::everyRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("written"); // Every after OK
    QTest::newRow("0") << "0" << true << "10";
    QTest::newRow("75") << "75" << true << "10";
    QTest::newRow("61") << "61" << true << "10";
    QTest::newRow("letters") << "x" << true << "10";
    QTest::newRow("1") << "1" << false << "1";
    QTest::newRow("60") << "60" << false << "60";
    QTest::newRow("empty") << "" << false << "10";
}

void TestSoundPages::everyRange()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QFETCH(QString, written);
    TestEnv env;
    FakePlatform platform;
    AlarmPage page(platform);
    page.ensureLoaded();
    // Repeat is off in fresh settings, and the minutes field is disabled until it is checked, so
    // nothing could be typed.
    child<QCheckBox>(&page, QStringLiteral("repeat"))->click();
    auto* every = child<QLineEdit>(&page, QStringLiteral("repeatMinutes"));
    // Without this the typed digits would be added to the "10" already shown.
    every->clear();
    if (refused)
        platform.answerNext(Platform::Ok);
    QTest::keyClicks(every, typed);
    if (refused) {
        QCOMPARE(platform.boxes.size(), 1);
        QCOMPARE(platform.boxes[0].text,
                 QStringLiteral("Please enter \"Repeat Sound\" duration between 1 and 60"));
        QCOMPARE(platform.boxes[0].caption, QStringLiteral("Padlark Message"));
        QCOMPARE(platform.boxes[0].icon, Platform::Icon::Warning);
        // A refusal empties the whole field and does not just take back the last key. That is why
        // these rows end with 10 written.
        QCOMPARE(every->text(), QString());
    } else {
        QVERIFY(platform.boxes.isEmpty());
        QCOMPARE(every->text(), typed);
    }
    QVERIFY(page.apply());
    QCOMPARE(Settings::readString("Alarm Settings", QStringLiteral("Every"), 16), written);
}

void TestSoundPages::repeatEnablesEvery()
{
    TestEnv env;
    FakePlatform platform;
    // Stored as on, so the first check covers the state after loading and the clicks cover both
    // directions afterwards.
    Settings::writeString("Alarm Settings", QStringLiteral("Repeat Sound"), QStringLiteral("1"));
    AlarmPage page(platform);
    page.ensureLoaded();
    auto* repeat = child<QCheckBox>(&page, QStringLiteral("repeat"));
    auto* every = child<QLineEdit>(&page, QStringLiteral("repeatMinutes"));
    QVERIFY(every->isEnabled());
    repeat->click();
    QVERIFY(!every->isEnabled());
    repeat->click();
    QVERIFY(every->isEnabled());
}

void TestSoundPages::soundsPageLoadsEachEvent()
{
    ChooserFixture f;
    // Silence is switched on, yet the stored choices still have to appear in the disabled lists,
    // so that they come back when custom sounds are chosen again.
    Settings::writeString("Sounds", QStringLiteral("No Sound"), QStringLiteral("1"));
    // Each event its own choice, so that rows mixed up show.
    const QString files[] = {QStringLiteral("bell.wav"), QStringLiteral("chime.wav"),
                             QStringLiteral("Alert.WAV"), QString(), f.elsewhere};
    for (int i = 0; i < SoundsPage::kEvents; ++i) {
        // Only the last event has a custom sound; the file at index 4 is the one outside the
        // program folder.
        Settings::writeString("Sounds", QLatin1String(kEventOther[i]),
                              QString::number(i == 4 ? 1 : 0));
        Settings::writeString("Sounds", QLatin1String(kEventWave[i]), files[i]);
    }
    SoundsPage page(f.platform);
    page.ensureLoaded();
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("noSound"))->isChecked());
    const QString shown[] = {QStringLiteral("bell.wav"), QStringLiteral("chime.wav"),
                             QStringLiteral("Alert.WAV"), QStringLiteral("No Sound"),
                             QStringLiteral("/../ring.wav")};
    for (int i = 0; i < SoundsPage::kEvents; ++i) {
        auto* list = child<QComboBox>(&page, eventList(i));
        QCOMPARE(list->currentText(), shown[i]);
        // Disabled rows still show their sounds; only the radio buttons decide whether they can be
        // changed.
        QVERIFY(!list->isEnabled());
        QVERIFY(!child<QPushButton>(&page, eventBrowse(i))->isEnabled());
    }
    child<QRadioButton>(&page, QStringLiteral("customSounds"))->click();
    for (int i = 0; i < SoundsPage::kEvents; ++i) {
        QVERIFY(child<QComboBox>(&page, eventList(i))->isEnabled());
        QVERIFY(child<QPushButton>(&page, eventBrowse(i))->isEnabled());
    }
    child<QRadioButton>(&page, QStringLiteral("noSound"))->click();
    // One row is enough for the way back, as all rows were checked in the disabled state after
    // loading.
    QVERIFY(!child<QComboBox>(&page, eventList(2))->isEnabled());
}

void TestSoundPages::soundsPageWritesItsKeysOnly()
{
    ChooserFixture f;
    writeUnrelated();
    // Belongs to the Alarm page. The sounds page uses the same kind of chooser, so writing under
    // the wrong section would show here.
    Settings::writeString("Alarm Settings", QStringLiteral("Alarm Wave File"), "bell.wav");
    SoundsPage page(f.platform);
    page.ensureLoaded();
    // Nothing stored: the page shows custom sounds on (its own default), every list empty.
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("customSounds"))->isChecked());
    // Two rows are changed in two ways: row 1 by choosing from the list, row 3 through Browse with
    // a file outside the program folder.
    child<QComboBox>(&page, eventList(1))->setCurrentText("chime.wav");
    f.platform.answerNextFile(f.elsewhere);
    child<QPushButton>(&page, eventBrowse(3))->click();
    // The choices are saved even while "No sound" is checked.
    child<QRadioButton>(&page, QStringLiteral("noSound"))->click();

    // Taken right before apply(), so the comparison covers just what the page writes.
    const IniMap before = readIni();
    QVERIFY(page.apply());
    // 1 + 5 * 2 = 11 keys are expected. Rows without a choice are written as well, with 0 and an
    // empty name, and compareWritten() would notice if one of them were missing.
    IniMap expected{{"Sounds/No Sound", "1"}};
    for (int i = 0; i < SoundsPage::kEvents; ++i) {
        expected.insert(QStringLiteral("Sounds/") + QLatin1String(kEventOther[i]),
                        i == 3 ? "1" : "0");
        expected.insert(QStringLiteral("Sounds/") + QLatin1String(kEventWave[i]),
                        i == 1   ? QStringLiteral("chime.wav")
                        : i == 3 ? f.elsewhere
                                 : QString());
    }
    compareWritten(before, readIni(), expected);
}

void TestSoundPages::soundsPageBrowseFolder()
{
    // A custom sound makes its row's Browse open in that sound's folder; the others open in
    // the program folder.
    ChooserFixture f;
    Settings::writeString("Sounds", QStringLiteral("Goto Note Other"), QStringLiteral("1"));
    Settings::writeString("Sounds", QStringLiteral("Goto Note Wave File"), f.elsewhere);
    SoundsPage page(f.platform);
    page.ensureLoaded();
    // Each Browse is cancelled, so no row changes and only the folders are recorded, one per event
    // and in the order of the rows.
    for (int i = 0; i < SoundsPage::kEvents; ++i) {
        f.platform.answerNextFile(QString());
        child<QPushButton>(&page, eventBrowse(i))->click();
    }
    const QString program = f.chooser->programDir();
    QCOMPARE(f.platform.fileDialogFolders,
             (QStringList{program, program, program, program, f.env.root() + "/music"}));
}

// One row for each shipped sound, so a failure names the file.
void TestSoundPages::shippedWaveIsValidPcm_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& n : ShippedSounds::fileNames())
        QTest::newRow(qPrintable(n)) << n;
}

void TestSoundPages::shippedWaveIsValidPcm()
{
    QFETCH(QString, name);
    const QByteArray w = ShippedSounds::bytes(name);
    // 44 is the size of the header: 12 bytes for RIFF, 24 for the format chunk and 8 for the head
    // of the data chunk. Passing this check keeps the fixed offsets below inside the array.
    QVERIFY2(w.size() > 44, "not compiled in");
    // Wave files store numbers with the low byte first. Reading them this way gives the same
    // values on every machine and does not need an aligned address.
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(w.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(w.constData() + at); };
    QCOMPARE(w.left(4), QByteArray("RIFF"));
    // The RIFF size leaves out the first 8 bytes, its own name and number.
    QCOMPARE(u32(4), quint32(w.size() - 8));
    QCOMPARE(w.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(16), 16u);    // plain PCM format chunk
    QCOMPARE(u16(20), 1);      // PCM
    QCOMPARE(u16(22), 1);      // mono
    QCOMPARE(u32(24), 22050u); // samples per second
    // 22050 samples of 2 bytes each.
    QCOMPARE(u32(28), 44100u); // bytes per second
    QCOMPARE(u16(32), 2);      // block align
    QCOMPARE(u16(34), 16);     // bits per sample
    QCOMPARE(w.mid(36, 4), QByteArray("data"));
    // The samples reach to the end of the file, so no other chunk may follow them.
    QCOMPARE(u32(40), quint32(w.size() - 44));
    // Short: between a twentieth of a second and one second.
    QVERIFY2(w.size() - 44 >= 22050 / 10 && w.size() - 44 <= 44100, qPrintable(name));
    // Heard: loud somewhere, and silent at both ends (no click).
    int peak = 0;
    // Samples are signed 16-bit numbers, so they go through qint16: the bytes FF FF mean -1 and
    // not 65535. The loop steps by one sample and ignores an odd byte at the end.
    for (int at = 44; at + 1 < w.size(); at += 2)
        peak = std::max(peak, std::abs(int(qint16(u16(at)))));
    QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
    QVERIFY(std::abs(int(qint16(u16(44)))) < 500);
    // The last sample begins 2 bytes before the end.
    QVERIFY(std::abs(int(qint16(u16(int(w.size()) - 2)))) < 500);
}

void TestSoundPages::firstStartCopies()
{
    TestEnv env;
    FakePlatform platform;
    // The result is the number of files copied, here all six.
    QCOMPARE(installShippedSounds(), 6);
    for (const QString& n : ShippedSounds::fileNames())
        QCOMPARE(TestEnv::readBytes(env.file(n)), ShippedSounds::bytes(n));
    // The alarm is heard out of the box, from the program folder; events stay quiet.
    playEventSound(platform, EVENT_ALARM);
    // No event sound is stored in fresh settings, so this call must add neither a sound nor a beep
    // to the alarm's one entry.
    playEventSound(platform, EVENT_STARTUP);
    QCOMPARE(platform.played, QStringList{env.file(QStringLiteral("padlark-alarm.wav"))});
    QCOMPARE(platform.beeps, 0);
    // The choosers list them.
    QWidget w;
    auto* list = new QComboBox(&w);
    // The chooser also works without a Play button. Being declared after the widget, it is
    // destroyed before the list it uses.
    SoundChooser chooser(platform, list, new QPushButton(&w), nullptr, &w);
    chooser.load({false, ShippedSounds::alarmFileName()});
    // "No Sound" and the six copied files.
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->currentText(), ShippedSounds::alarmFileName());
}

void TestSoundPages::firstStartLeavesAnInstalledFolder()
{
    // One of them present: installed before; the others were removed by the user.
    TestEnv env;
    const QString kept = env.file(QStringLiteral("padlark-goto-note.wav"));
    // The content differs from the shipped file, so overwriting it would show.
    TestEnv::writeBytes(kept, "mine");
    // A single file with a shipped name is enough for the folder to count as installed, and then
    // none is copied.
    QCOMPARE(installShippedSounds(), 0);
    QCOMPARE(TestEnv::readBytes(kept), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(env.file(QStringLiteral("padlark-alarm.wav"))));
    // A second start copies nothing either.
    TestEnv other;
    QCOMPARE(installShippedSounds(), 6);
    QCOMPARE(installShippedSounds(), 0);
}

void TestSoundPages::firstStartInUnwritableFolder()
{
    // The data folder lies under a plain file: nothing can be created there, not even by root.
    TestEnv env(false);
    const QString blocker = env.root() + QStringLiteral("/blocker");
    TestEnv::writeBytes(blocker, "file");
    // The path now leads through a plain file, where no folder can be created. It is encoded the
    // way the system expects file names, as it goes into the environment as bytes.
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocker));
    FakePlatform platform;
    QString failure;
    // A failure is reported through the text and not by a special number; 0 alone could also mean
    // that the sounds were there before.
    QCOMPARE(installShippedSounds(&failure), 0);
    QVERIFY2(
        failure.startsWith(
            QStringLiteral("The sounds could not be saved to %1").arg(Settings::programPath())),
        qPrintable(failure));
    // The alarm sound is set all the same; it cannot play, so the alarm beeps.
    playEventSound(platform, EVENT_ALARM);
    QCOMPARE(platform.beeps, 2);
}

void TestSoundPages::firstStartOnAFailingDisk_data()
{
    QTest::addColumn<QString>("failing"); // the one file that fails; empty: all of them
    QTest::newRow("full disk") << QString();
    QTest::newRow("one file") << QStringLiteral("padlark-new-note.wav");
}

void TestSoundPages::firstStartOnAFailingDisk()
{
    QFETCH(QString, failing);
    TestEnv env;
    // What the user has stored beforehand stays as it was.
    Settings::writeString("Sounds", QStringLiteral("No Sound"), QStringLiteral("0"));
    const QByteArray settingsBefore = TestEnv::readBytes(Settings::filePath());
    QStringList told;
    // Failures of the settings file arrive here, apart from the failure text of the copying, so
    // the two can be checked one by one.
    Settings::setFailureHandler([&](const QString& m) { told.append(m); });
    const QStringList names = ShippedSounds::fileNames();
    QString failure;
    int copied = 0;
    {
        // A disk with room for part of a file: every write fails after 100 bytes.
        FailDevice::Scope disk(100, [&](const QString& f) {
            return failing.isEmpty() || QFileInfo(f).fileName().startsWith(failing);
        });
        // The returned count and the text are kept for after the block, where the disk works again
        // and the files can be looked at.
        copied = installShippedSounds(&failure);
        // Makes sure that the failure really struck; otherwise the checks below could hold for the
        // wrong reason.
        QVERIFY(disk.failures > 0);
    }
    Settings::setFailureHandler({});
    // When every file fails, the message names the first one in the list.
    const QString failedFile = env.file(failing.isEmpty() ? names.first() : failing);
    QCOMPARE(failure, QStringLiteral("The sounds could not be saved to %1: No space left on "
                                     "device.")
                          .arg(failedFile));
    // One bad file does not end the copying: the result counts all the others.
    QCOMPARE(copied, failing.isEmpty() ? 0 : names.size() - 1);
    // No file is left in part: each one is whole or not there, and no temporary file stays.
    for (const QString& n : names) {
        if (failing.isEmpty() || n == failing)
            QVERIFY2(!QFileInfo::exists(env.file(n)), qPrintable(n));
        else
            QCOMPARE(TestEnv::readBytes(env.file(n)), ShippedSounds::bytes(n));
    }
    // Hidden files are listed too, so that a temporary file whose name begins with a dot would be
    // counted.
    const QStringList left = QDir(env.data()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), failing.isEmpty() ? 0 : names.size() - 1);
    if (failing.isEmpty()) {
        // The settings write failed too: told once by the settings, the file unchanged.
        QCOMPARE(told.size(), 1);
        QCOMPARE(TestEnv::readBytes(Settings::filePath()), settingsBefore);
    } else {
        // The settings file is not among the failing ones in this row, so the default alarm was
        // stored although one sound is missing.
        QVERIFY(told.isEmpty());
        QCOMPARE(Settings::readString("Alarm Settings", QStringLiteral("Alarm Wave File"), 260),
                 ShippedSounds::alarmFileName());
        QCOMPARE(Settings::readString("Sounds", QStringLiteral("No Sound"), 16),
                 QStringLiteral("0"));
    }
}

void TestSoundPages::alarmDefault_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("wave");
    QTest::addColumn<QString>("expectedOther");
    QTest::addColumn<QString>("expectedWave");
    // What counts is whether the Alarm Wave File key exists, not whether it has a value. Without
    // it the shipped alarm is set, and a leftover Alarm Other=1 goes back to 0, as the shipped
    // file lies in the program folder.
    QTest::newRow("missing") << false << ""
                             << ""
                             << "0"
                             << "padlark-alarm.wav";
    // Only the flag is stored here and the file key is missing.
    QTest::newRow("missing, stale Other") << false << "1"
                                          << ""
                                          << "0"
                                          << "padlark-alarm.wav";
    // An empty name that is stored is the user's choice of silence and must not be replaced by the
    // default.
    QTest::newRow("No Sound chosen") << true << "0"
                                     << ""
                                     << "0"
                                     << "";
    QTest::newRow("custom") << true << "1"
                            << "/x/ring.wav"
                            << "1"
                            << "/x/ring.wav";
    // A name that begins like a negative number has to be treated as text and left as it is.
    QTest::newRow("number-like name") << true << "0"
                                      << "-7.wav"
                                      << "0"
                                      << "-7.wav";
}

void TestSoundPages::alarmDefault()
{
    QFETCH(bool, stored);
    QFETCH(QString, other);
    QFETCH(QString, wave);
    QFETCH(QString, expectedOther);
    QFETCH(QString, expectedWave);
    TestEnv env;
    // An empty column means that the key is not written at all, which is different from writing it
    // empty.
    if (!other.isEmpty())
        Settings::writeString("Alarm Settings", QStringLiteral("Alarm Other"), other);
    if (stored)
        Settings::writeString("Alarm Settings", QStringLiteral("Alarm Wave File"), wave);
    // Sets the default alarm besides copying the files. The count does not matter here.
    installShippedSounds();
    QCOMPARE(Settings::readString("Alarm Settings", QStringLiteral("Alarm Other"), 16),
             expectedOther);
    QCOMPARE(Settings::readString("Alarm Settings", QStringLiteral("Alarm Wave File"), 260),
             expectedWave);
}

QTEST_MAIN(TestSoundPages)
#include "tst_soundpages.moc"
