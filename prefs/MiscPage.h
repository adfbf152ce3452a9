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
    explicit MiscPage(Platform& platform, QWidget* parent = nullptr);

protected:
    void loadPage() override;
    bool savePage() override;
    void pageSaved() override;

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
