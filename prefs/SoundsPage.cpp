// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SoundsPage.h"

#include "controls/EventSounds.h"
#include "prefs/SoundChooser.h"
#include "settings/Keys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kSection = "Sounds";

// The texts of a row; the accessible names say what the event is, for screen readers.
struct EventRow {
    // The & marks the letter that, with Alt, moves the focus to the row's list.
    const char* label;
    const char* list;
    const char* browse;
    const char* play;
    // Not marked for translation: the object names built from it must be the same in every
    // language.
    const char* name; // of its controls: <name>Sound, <name>Browse, <name>Play
};

// The order is fixed: row i stands for the event EVENT_STARTUP + i, both when loading and when
// saving, so moving a row would attach its texts to another event's keys. The texts are only
// marked here and translated by tr() in the constructor; the context has to stay the class name,
// or tr() would not find them.
constexpr EventRow kRows[SoundsPage::kEvents] = {
    {QT_TRANSLATE_NOOP("SoundsPage", "S&tartup:"),
     QT_TRANSLATE_NOOP("SoundsPage", "Sound for start-up"),
     QT_TRANSLATE_NOOP("SoundsPage", "Browse for the sound for start-up"),
     QT_TRANSLATE_NOOP("SoundsPage", "Play the sound for start-up"), "startup"},
    {QT_TRANSLATE_NOOP("SoundsPage", "Create &note:"),
     QT_TRANSLATE_NOOP("SoundsPage", "Sound for creating a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Browse for the sound for creating a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Play the sound for creating a note"), "createNote"},
    {QT_TRANSLATE_NOOP("SoundsPage", "Send/Trash n&ote:"),
     QT_TRANSLATE_NOOP("SoundsPage", "Sound for sending or trashing a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Browse for the sound for sending or trashing a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Play the sound for sending or trashing a note"), "sendNote"},
    {QT_TRANSLATE_NOOP("SoundsPage", "&Empty trash:"),
     QT_TRANSLATE_NOOP("SoundsPage", "Sound for emptying the trash"),
     QT_TRANSLATE_NOOP("SoundsPage", "Browse for the sound for emptying the trash"),
     QT_TRANSLATE_NOOP("SoundsPage", "Play the sound for emptying the trash"), "emptyTrash"},
    {QT_TRANSLATE_NOOP("SoundsPage", "&Goto note:"),
     QT_TRANSLATE_NOOP("SoundsPage", "Sound for going to a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Browse for the sound for going to a note"),
     QT_TRANSLATE_NOOP("SoundsPage", "Play the sound for going to a note"), "gotoNote"},
};

} // namespace

SoundsPage::SoundsPage(Platform& platform, QWidget* parent)
    //: Tab of the preferences
    : PreferencesPage(platform, tr("Sounds"), parent)
{
    setObjectName(QStringLiteral("soundsPage"));
    auto* frame = new QGroupBox(tr("Sounds"), this);
    m_noSound = new QRadioButton(tr("No &sound ( does not apply to alarm )"), frame);
    m_noSound->setObjectName(QStringLiteral("noSound"));
    m_custom = new QRadioButton(tr("&Custom sounds:"), frame);
    m_custom->setObjectName(QStringLiteral("customSounds"));

    // One row per event: label, list, Browse, Play. The labels share one right edge.
    auto* rows = new QGridLayout;
    // Only the list column takes spare width; labels and buttons keep their own.
    rows->setColumnStretch(1, 1);
    // The last control in the tab order so far. Each row is hooked on behind it, which gives No
    // sound, Custom sounds, then list, Browse and Play row by row.
    QWidget* previous = m_custom;
    setTabOrder(m_noSound, m_custom);
    for (int i = 0; i < kEvents; ++i) {
        const QString name = QLatin1String(kRows[i].name);
        auto* label = new QLabel(tr(kRows[i].label), frame);
        auto* list = new QComboBox(frame);
        list->setObjectName(name + QStringLiteral("Sound"));
        list->setAccessibleName(tr(kRows[i].list));
        // Without the buddy the label's shortcut letter would have nothing to focus.
        label->setBuddy(list);
        auto* browse = new QPushButton(tr("Browse..."), frame);
        browse->setObjectName(name + QStringLiteral("Browse"));
        browse->setAccessibleName(tr(kRows[i].browse));
        // Made before the chooser, which takes the finished button and connects it.
        QToolButton* play =
            SoundChooser::makePlayButton(frame, name + QStringLiteral("Play"), tr(kRows[i].play));
        rows->addWidget(label, i, 0, Qt::AlignRight);
        rows->addWidget(list, i, 1);
        rows->addWidget(browse, i, 2);
        rows->addWidget(play, i, 3);
        // The array only refers to the chooser; its list owns it. The page is passed as the parent
        // for the open-file dialog.
        m_choosers[size_t(i)] = new SoundChooser(platform, list, browse, play, this);
        setTabOrder(previous, list);
        setTabOrder(list, browse);
        setTabOrder(browse, play);
        previous = play;
    }

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_noSound);
    frameLayout->addWidget(m_custom);
    frameLayout->addSpacing(fontMetrics().height() / 2);
    // The grid was made without a parent and gets its owner here.
    frameLayout->addLayout(rows);
    // Takes the spare height, so the rows stay together at the top when another page makes the
    // tabs taller.
    frameLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // clicked comes only from the user, not from setChecked(), so loadPage() has to set the
    // enabled state itself. Both buttons share the frame as parent, which makes them exclusive:
    // checking one unchecks the other.
    connect(m_noSound, &QRadioButton::clicked, this, [this] { enableChoosers(false); });
    connect(m_custom, &QRadioButton::clicked, this, [this] { enableChoosers(true); });
}

SoundsPage::~SoundsPage() = default;

void SoundsPage::enableChoosers(bool enabled)
{
    for (SoundChooser* c : m_choosers)
        c->setEnabled(enabled);
}

void SoundsPage::loadPage()
{
    const bool noSound = Keys::noSoundForPreferences();
    (noSound ? m_noSound : m_custom)->setChecked(true);
    enableChoosers(!noSound);

    // All rows are loaded even when sounds are off, so that savePage() writes back the choices and
    // not empty ones.
    for (int i = 0; i < kEvents; ++i) {
        const EventSoundKeys& keys = eventSoundKeys(EVENT_STARTUP + i);
        // A missing key reads as 0, meaning a file name in the program folder. The final true
        // makes Browse start in the program folder for such a row, while a row with a file from
        // elsewhere starts in that file's folder.
        m_choosers[size_t(i)]->load({Settings::readInt(kSection, QLatin1String(keys.other), 0) != 0,
                                     Settings::readString(kSection, QLatin1String(keys.waveFile),
                                                          SoundChooser::kWaveBuffer)},
                                    true);
    }
}

bool SoundsPage::savePage()
{
    // The batch is there only while apply() runs, since the pointer behind it is set just before
    // savePage() and cleared after it. The reference must not be kept.
    Settings::Batch& batch = this->batch();
    batch.setInt(kSection, QStringLiteral("No Sound"), m_noSound->isChecked());
    // The choices are kept while "No sound" is checked, ready for when sounds come back on.
    for (int i = 0; i < kEvents; ++i) {
        // "No Sound" gives 0 and an empty name, and both are still written, so they replace an
        // earlier choice. A plain "ding.wav" gives 0 and that name; "/home/ann/ring.wav" from
        // elsewhere gives 1 and the full path.
        const SoundChooser::Choice c = m_choosers[size_t(i)]->choice();
        const EventSoundKeys& keys = eventSoundKeys(EVENT_STARTUP + i);
        batch.setInt(kSection, QLatin1String(keys.other), c.other);
        batch.setString(kSection, QLatin1String(keys.waveFile), c.waveFile);
    }
    // Every selection in a list can be saved, so this page never keeps the sheet open.
    return true;
}
