// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SoundsPage.h"

#include "controls/EventSounds.h"
#include "prefs/PageLayout.h"
#include "prefs/SoundChooser.h"
#include "settings/Keys.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr const char* kSection = "Sounds";

struct EventRow {
    const char* label;
    const char* accessible; // what the event is, for screen readers
    int labelX;
    int labelWidth;
};

constexpr EventRow kRows[SoundsPage::kEvents] = {
    {"S&tartup:", "start-up", 23, 48},
    {"Create &note:", "creating a note", 23, 48},
    {"Send/Trash n&ote:", "sending or trashing a note", 12, 59},
    {"&Empty trash:", "emptying the trash", 23, 48},
    {"&Goto note:", "going to a note", 23, 48},
};

} // namespace

SoundsPage::SoundsPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, QStringLiteral("Sounds"), parent)
{
    PageLayout l(this);

    auto* frame = new QGroupBox(QStringLiteral("Sounds"), this);
    m_noSound =
        named(new QRadioButton(QStringLiteral("No &sound ( does not apply to alarm )"), this),
              IDC_NO_SOUND);
    m_custom = named(new QRadioButton(QStringLiteral("&Custom sounds:"), this), IDC_CUSTOM);
    QRect noSoundRect = PageLayout::fit(m_noSound, l.du(18, 23, 129, 10));
    m_noSound->setGeometry(noSoundRect);
    QRect customRect = PageLayout::fit(m_custom, l.du(18, 39, 120, 12));
    customRect.moveTop(std::max(customRect.top(), noSoundRect.bottom() + 4));
    m_custom->setGeometry(customRect);
    int right = std::max(noSoundRect.right(), customRect.right());

    // One row per event: label, list, Browse, Play. The labels share one right edge.
    QList<QLabel*> labels;
    QList<QComboBox*> lists;
    QList<QPushButton*> browses;
    QList<QToolButton*> plays;
    int labelRight = l.du(71, 0, 0, 0).x();
    for (const EventRow& row : kRows) {
        auto* label = new QLabel(QString::fromLatin1(row.label), this);
        labelRight =
            std::max(labelRight, l.du(row.labelX, 0, 0, 0).x() + label->sizeHint().width());
        labels.append(label);
    }
    int listLeft = std::max(l.du(75, 0, 0, 0).x(), labelRight + 4);
    int listWidth = l.du(0, 0, 77, 0).width();
    int browseWidth = l.du(0, 0, 45, 0).width();
    for (int i = 0; i < kEvents; ++i) {
        const QString what = QString::fromLatin1(kRows[i].accessible);
        auto* list =
            named(new QComboBox(this), IDC_FIRST_LIST + i, QStringLiteral("Sound for ") + what);
        labels[i]->setBuddy(list);
        auto* browse =
            named(new QPushButton(QStringLiteral("Browse..."), this), IDC_FIRST_BROWSE + i,
                  QStringLiteral("Browse for the sound for ") + what);
        QToolButton* play = SoundChooser::makePlayButton(
            this, IDC_FIRST_PLAY + i, QStringLiteral("Play the sound for ") + what);
        listWidth = std::max(listWidth, list->minimumSizeHint().width());
        browseWidth = std::max(browseWidth, browse->sizeHint().width());
        lists.append(list);
        browses.append(browse);
        plays.append(play);
        m_choosers[size_t(i)] = new SoundChooser(platform, list, browse, play, this);
    }
    const int rowHeight = std::max({l.du(0, 0, 0, 12).height(), lists[0]->sizeHint().height(),
                                    browses[0]->sizeHint().height()});
    const int rowStep = std::max(l.du(0, 20, 0, 0).y(), rowHeight + 4);
    int top = std::max(l.du(0, 61, 0, 0).y(), customRect.bottom() + l.du(0, 8, 0, 0).y());
    const int browseLeft = std::max(l.du(163, 0, 0, 0).x(), listLeft + listWidth + 6);
    for (int i = 0; i < kEvents; ++i) {
        const int labelHeight = labels[i]->sizeHint().height();
        labels[i]->setGeometry(labelRight - labels[i]->sizeHint().width(),
                               top + (rowHeight - labelHeight) / 2, labels[i]->sizeHint().width(),
                               labelHeight);
        lists[i]->setGeometry(listLeft, top, browseLeft - 6 - listLeft, rowHeight);
        browses[i]->setGeometry(browseLeft, top, browseWidth, rowHeight);
        plays[i]->setGeometry(browseLeft + browseWidth + 4, top, rowHeight, rowHeight);
        right = std::max(right, plays[i]->geometry().right());
        top += rowStep;
    }

    l.finishFrame(frame, right, top - rowStep + rowHeight);

    QWidget* previous = m_custom;
    setTabOrder(m_noSound, m_custom);
    for (int i = 0; i < kEvents; ++i) {
        setTabOrder(previous, lists[i]);
        setTabOrder(lists[i], browses[i]);
        setTabOrder(browses[i], plays[i]);
        previous = plays[i];
    }

    connect(m_noSound, &QRadioButton::clicked, this, [this] { enableChoosers(false); });
    connect(m_custom, &QRadioButton::clicked, this, [this] { enableChoosers(true); });
}

SoundsPage::~SoundsPage() = default;

void SoundsPage::enableChoosers(bool enabled)
{
    for (SoundChooser* c : m_choosers)
        c->setEnabled(enabled);
}

void SoundsPage::OnInitDialog()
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

bool SoundsPage::OnOK()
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
