// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnv.h"
#include "controls/EventSounds.h"
#include "platform/FakePlatform.h"

namespace {

// One row ties an event number to the settings that hold its sound: the section, the key for where
// the file is looked up (0 for a bare file name, 1 for a full path) and the key for the file
// itself.
struct EventKeys {
    int event;
    const char* section;
    const char* other;
    const char* wave;
};

// The rows must stay in the order of the event numbers, starting at 0, because setSound() uses the
// event as the index.
const EventKeys kKeys[] = {
    {EVENT_ALARM, "Alarm Settings", "Alarm Other", "Alarm Wave File"},
    {EVENT_STARTUP, "Sounds", "Startup Other", "Startup Wave File"},
    {EVENT_CREATE_NOTE, "Sounds", "Create Note Other", "Create Note Wave File"},
    {EVENT_TRASH_NOTE, "Sounds", "Trash Note Other", "Trash Note Wave File"},
    {EVENT_EMPTY_TRASH, "Sounds", "Empty Trash Other", "Empty Trash Wave File"},
    {EVENT_GOTO_NOTE, "Sounds", "Goto Note Other", "Goto Note Wave File"},
};

// Writes both settings of one event. The event must be one of those in the table; it is not
// checked here.
void setSound(int event, int other, const QString& wave)
{
    const EventKeys& k = kKeys[event];
    Settings::writeInt(k.section, QLatin1String(k.other), other);
    Settings::writeString(k.section, QLatin1String(k.wave), wave);
}

void makeWave(const QString& path)
{
    // Just the opening 16 bytes of a wave file, with no audio after them: the tests look at which
    // path reaches the platform, not at what is heard.
    TestEnv::writeBytes(path, QByteArray("RIFF....WAVEfmt "));
}

} // namespace

// Qt Test runs the private slots as tests; one ending in _data supplies the rows for the slot of
// the same name without the ending.
class TestEventSounds : public QObject {
    Q_OBJECT
private slots:
    void playsTheChosenFile_data();
    void playsTheChosenFile();
    void noSoundSilencesEventsButNotTheAlarm_data();
    void noSoundSilencesEventsButNotTheAlarm();
    void failures();
    void soundsStayInDataFolder();
};

void TestEventSounds::playsTheChosenFile_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("other");
    // Six events with two kinds of path give 12 rows.
    for (const EventKeys& k : kKeys) {
        QTest::addRow("event %d, file in program folder", k.event) << k.event << 0;
        QTest::addRow("event %d, full path", k.event) << k.event << 1;
    }
}

void TestEventSounds::playsTheChosenFile()
{
    QFETCH(int, event);
    QFETCH(int, other);
    TestEnv env;
    FakePlatform platform;
    // Written explicitly, since a missing key silences every event but the alarm.
    Settings::writeInt("Sounds", QStringLiteral("No Sound"), 0);
    const QString inFolder = env.file(QStringLiteral("ding.wav"));
    const QString elsewhere = env.root() + QStringLiteral("/elsewhere.wav");
    makeWave(inFolder);
    makeWave(elsewhere);
    // Another event's settings must not leak into this one.
    setSound(event == EVENT_GOTO_NOTE ? EVENT_STARTUP : EVENT_GOTO_NOTE, 1,
             QStringLiteral("/nowhere.wav"));
    // With other at 0 the setting holds just ding.wav and the path in the folder is expected back;
    // with 1 it holds the whole path, which must come back unchanged.
    setSound(event, other, other ? elsewhere : QStringLiteral("ding.wav"));

    playEventSound(platform, event);
    QCOMPARE(platform.played, QStringList{other ? elsewhere : inFolder});
    QCOMPARE(platform.beeps, 0);
}

void TestEventSounds::noSoundSilencesEventsButNotTheAlarm_data()
{
    QTest::addColumn<QString>("noSound"); // null: no key
    QTest::newRow("No Sound missing") << QString();
    QTest::newRow("No Sound 1") << QStringLiteral("1");
    QTest::newRow("No Sound 7") << QStringLiteral("7");
}

void TestEventSounds::noSoundSilencesEventsButNotTheAlarm()
{
    QFETCH(QString, noSound);
    TestEnv env;
    FakePlatform platform;
    // The row with a null string writes nothing, so that run sees settings without the key. The 7
    // shows that a value other than 1 silences too.
    if (!noSound.isNull())
        Settings::writeString("Sounds", QStringLiteral("No Sound"), noSound);
    makeWave(env.file(QStringLiteral("ding.wav")));
    // Every event gets a file that exists, so silence can come from No Sound alone.
    for (const EventKeys& k : kKeys)
        setSound(k.event, 0, QStringLiteral("ding.wav"));

    for (int e = EVENT_STARTUP; e <= EVENT_GOTO_NOTE; ++e)
        playEventSound(platform, e);
    // Checked before the alarm plays, because the list keeps growing over the calls.
    QVERIFY(platform.played.isEmpty());

    playEventSound(platform, EVENT_ALARM);
    QCOMPARE(platform.played, QStringList{env.file(QStringLiteral("ding.wav"))});
    QCOMPARE(platform.beeps, 0);
}

void TestEventSounds::failures()
{
    TestEnv env;
    // One platform serves the whole test, so its beeps add up from step to step: 2, 4, then 6.
    FakePlatform platform;
    Settings::writeInt("Sounds", QStringLiteral("No Sound"), 0);

    // No alarm sound chosen: silence, not even a beep.
    playEventSound(platform, EVENT_ALARM);
    QVERIFY(platform.played.isEmpty());
    QCOMPARE(platform.beeps, 0);

    // A deleted alarm file beeps twice every time the alarm sounds.
    setSound(EVENT_ALARM, 0, QStringLiteral("gone.wav"));
    playEventSound(platform, EVENT_ALARM);
    QCOMPARE(platform.beeps, 2);
    playEventSound(platform, EVENT_ALARM);
    QCOMPARE(platform.beeps, 4);
    setSound(EVENT_ALARM, 1, env.root() + QStringLiteral("/gone.wav"));
    playEventSound(platform, EVENT_ALARM);
    QCOMPARE(platform.beeps, 6);
    // A missing file is still handed to the platform, so the three failed alarms left three
    // entries.
    QCOMPARE(platform.played.size(), 3);

    // A missing event file fails silently; an empty one names no file at all.
    platform.played.clear();
    setSound(EVENT_TRASH_NOTE, 0, QStringLiteral("gone.wav"));
    playEventSound(platform, EVENT_TRASH_NOTE);
    QCOMPARE(platform.played, QStringList{env.file(QStringLiteral("gone.wav"))});
    setSound(EVENT_EMPTY_TRASH, 0, QString());
    playEventSound(platform, EVENT_EMPTY_TRASH);
    // Still the one entry from the trash event: the empty name never reached the platform.
    QCOMPARE(platform.played.size(), 1);
    QCOMPARE(platform.beeps, 6);

    // Numbers that are no event do nothing.
    playEventSound(platform, -1);
    // The table's events run from 0 to 5, so -1 and 6 are the nearest numbers outside it.
    playEventSound(platform, 6);
    QCOMPARE(platform.played.size(), 1);
}

void TestEventSounds::soundsStayInDataFolder()
{
    // The sounds are this computer's: a notes folder elsewhere (shared with another computer)
    // does not take them along.
    TestEnv env;
    FakePlatform platform;
    Settings::writeInt("Sounds", QStringLiteral("No Sound"), 0);
    setSound(EVENT_STARTUP, 0, QStringLiteral("hello.wav"));
    setSound(EVENT_ALARM, 0, QStringLiteral("ring.wav"));
    const QString notes = env.root() + QStringLiteral("/sync/");
    QDir().mkpath(notes);
    // Both folders hold both files, so a lookup in the wrong one would show up as a different
    // path. Names are appended directly, which is why the notes path ends in a slash.
    for (const QString& folder : {env.data(), notes}) {
        makeWave(folder + QStringLiteral("hello.wav"));
        makeWave(folder + QStringLiteral("ring.wav"));
    }
    Settings::writeString("Program", QStringLiteral("Program Path"), notes);

    playEventSound(platform, EVENT_STARTUP);
    playEventSound(platform, EVENT_ALARM);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    QCOMPARE(platform.played, (QStringList{env.file(QStringLiteral("hello.wav")),
                                           env.file(QStringLiteral("ring.wav"))}));
    QCOMPARE(platform.beeps, 0);
}

QTEST_GUILESS_MAIN(TestEventSounds)
#include "tst_eventsounds.moc"
