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
    static constexpr int kEvents = 5;

    SoundsPage(Platform& platform, QWidget* parent = nullptr);
    ~SoundsPage() override;

    // The chooser of event i (0 = start-up ... 4 = go to note).
    SoundChooser* chooser(int i) const { return m_choosers[size_t(i)]; }

protected:
    void loadPage() override;
    bool savePage() override;

private:
    void enableChoosers(bool enabled);

    QRadioButton* m_noSound = nullptr;
    QRadioButton* m_custom = nullptr;
    std::array<SoundChooser*, kEvents> m_choosers{};
};
