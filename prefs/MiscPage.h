// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PreferencesPage.h"

#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QComboBox;
class QRadioButton;

// The "Miscellaneous" page: when leaving asks first, the trash's confirmation and reminder,
// whether the Notepad window is shown besides the tray icon, starting at login, spell checking
// and the notes folder.
class MiscPage : public PreferencesPage {
    Q_OBJECT
public:
    explicit MiscPage(Platform& platform, QWidget* parent = nullptr);

    // Runs the change of the notes folder (a function that moves the files and stores the
    // folder, true when it did) with the notes saved before it and shown from the new folder
    // after it; true when the folder changed. Without one the change runs alone.
    using FolderSwitch = std::function<bool(const std::function<bool()>& change)>;
    void setFolderSwitch(FolderSwitch s) { m_folderSwitch = std::move(s); }

    // "Change...": chooses a folder, asks what to do with notes already there, and moves to
    // it at once, whatever the sheet's OK or Cancel.
    void changeFolder();
    QLineEdit* folderField() const { return m_folder; }
    QPushButton* changeButton() const { return m_change; }

signals:
    void notesFolderChanged();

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
    QCheckBox* m_spelling = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_change = nullptr;
    FolderSwitch m_folderSwitch;
    void showFolder();
    bool m_autostartLoaded = false;
    QString m_installed; // what the entry starts; empty: not an installed copy
};
