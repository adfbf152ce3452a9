// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PreferencesPage.h"

#include <array>

class SoundChooser;
class QRadioButton;

// The "Sounds" page: one sound for each of five program events, or none at all. The alarm
// sound is chosen on the Alarm page and is not affected by "No sound".
class SoundsPage : public PreferencesPage {
    Q_OBJECT
public:
    enum {
        IDD = 109,
        IDC_NO_SOUND = 1019,
        IDC_CUSTOM = 1020,
        IDC_FIRST_LIST = 1021,   // 1021..1025, one per event
        IDC_FIRST_BROWSE = 1046, // 1046..1050, in step with the lists
        IDC_FIRST_PLAY = 1051,   // 1051..1055, in step with the lists
    };
    static constexpr int kEvents = 5;

    SoundsPage(Platform& platform, QWidget* parent = nullptr);
    ~SoundsPage() override;

    // The chooser of event i (0 = start-up ... 4 = go to note).
    SoundChooser* chooser(int i) const { return m_choosers[size_t(i)]; }

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void enableChoosers(bool enabled);

    QRadioButton* m_noSound = nullptr;
    QRadioButton* m_custom = nullptr;
    std::array<SoundChooser*, kEvents> m_choosers{};
};
