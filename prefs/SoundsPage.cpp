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

struct EventRow {
    const char* label;
    const char* accessible; // what the event is, for screen readers
    const char* name;       // of its controls: <name>Sound, <name>Browse, <name>Play
};

constexpr EventRow kRows[SoundsPage::kEvents] = {
    {"S&tartup:", "start-up", "startup"},
    {"Create &note:", "creating a note", "createNote"},
    {"Send/Trash n&ote:", "sending or trashing a note", "sendNote"},
    {"&Empty trash:", "emptying the trash", "emptyTrash"},
    {"&Goto note:", "going to a note", "gotoNote"},
};

} // namespace

SoundsPage::SoundsPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, QStringLiteral("Sounds"), parent)
{
    setObjectName(QStringLiteral("soundsPage"));
    auto* frame = new QGroupBox(QStringLiteral("Sounds"), this);
    m_noSound = new QRadioButton(QStringLiteral("No &sound ( does not apply to alarm )"), frame);
    m_noSound->setObjectName(QStringLiteral("noSound"));
    m_custom = new QRadioButton(QStringLiteral("&Custom sounds:"), frame);
    m_custom->setObjectName(QStringLiteral("customSounds"));

    // One row per event: label, list, Browse, Play. The labels share one right edge.
    auto* rows = new QGridLayout;
    rows->setColumnStretch(1, 1);
    QWidget* previous = m_custom;
    setTabOrder(m_noSound, m_custom);
    for (int i = 0; i < kEvents; ++i) {
        const QString what = QString::fromLatin1(kRows[i].accessible);
        const QString name = QLatin1String(kRows[i].name);
        auto* label = new QLabel(QString::fromLatin1(kRows[i].label), frame);
        auto* list = new QComboBox(frame);
        list->setObjectName(name + QStringLiteral("Sound"));
        list->setAccessibleName(QStringLiteral("Sound for ") + what);
        label->setBuddy(list);
        auto* browse = new QPushButton(QStringLiteral("Browse..."), frame);
        browse->setObjectName(name + QStringLiteral("Browse"));
        browse->setAccessibleName(QStringLiteral("Browse for the sound for ") + what);
        QToolButton* play = SoundChooser::makePlayButton(frame, name + QStringLiteral("Play"),
                                                         QStringLiteral("Play the sound for ") +
                                                             what);
        rows->addWidget(label, i, 0, Qt::AlignRight);
        rows->addWidget(list, i, 1);
        rows->addWidget(browse, i, 2);
        rows->addWidget(play, i, 3);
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
    frameLayout->addLayout(rows);
    frameLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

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

    for (int i = 0; i < kEvents; ++i) {
        const EventSoundKeys& keys = eventSoundKeys(EVENT_STARTUP + i);
        m_choosers[size_t(i)]->load({Settings::readInt(kSection, QLatin1String(keys.other), 0) != 0,
                                     Settings::readString(kSection, QLatin1String(keys.waveFile),
                                                          SoundChooser::kWaveBuffer)},
                                    true);
    }
}

bool SoundsPage::savePage()
{
    Settings::Batch& batch = this->batch();
    batch.setInt(kSection, QStringLiteral("No Sound"), m_noSound->isChecked());
    // The choices are kept while "No sound" is checked, ready for when sounds come back on.
    for (int i = 0; i < kEvents; ++i) {
        const SoundChooser::Choice c = m_choosers[size_t(i)]->choice();
        const EventSoundKeys& keys = eventSoundKeys(EVENT_STARTUP + i);
        batch.setInt(kSection, QLatin1String(keys.other), c.other);
        batch.setString(kSection, QLatin1String(keys.waveFile), c.waveFile);
    }
    return true;
}
