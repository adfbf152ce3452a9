// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PreferencesPage.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The "Miscellaneous" page: when leaving asks first, the trash's confirmation and reminder,
// and whether the Notepad window is shown besides the tray icon.
class MiscPage : public PreferencesPage {
    Q_OBJECT
public:
    enum {
        IDD = 110,
        IDC_WARN_ALWAYS = 1029,
        IDC_WARN_ALARMS = 1030,
        IDC_WARN_NEVER = 1031,
        IDC_EMPTY_TRASH = 1032,
        IDC_TRASH_AFTER = 1035,
        IDC_DISPLAY_BOTH = 1148,
        IDC_DISPLAY_TRAY = 1149,
        IDC_AUTOSTART = 1150,
    };

    explicit MiscPage(Platform& platform, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool OnOK() override;
    void OnApplied() override;

private:
    QButtonGroup* m_warning = nullptr;
    QCheckBox* m_emptyTrash = nullptr;
    QComboBox* m_after = nullptr;
    QRadioButton* m_displayBoth = nullptr;
    QRadioButton* m_displayTray = nullptr;
    QCheckBox* m_autostart = nullptr; // the autostart entry is a file, not a setting
    bool m_autostartLoaded = false;
    QString m_installed; // what the entry starts; empty: not an installed copy
};
