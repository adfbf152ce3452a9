// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programs/ProgramRecord.h"

#include <QDialog>

class BannerLabel;
class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The launch properties of one program-list entry: its name, the file to open, the
// arguments, the working folder and the window state. OK with a name or path of nothing but
// white space rejects it, as Cancel does.
class ProgramPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    ProgramPropertiesDialog(Platform& platform, const ProgramRecord& entry,
                          QWidget* parent = nullptr);

    // The entry with the new properties once the dialog was accepted; as given otherwise.
    const ProgramRecord& entry() const { return m_entry; }

    // Combo index of a stored show style: 2 maximized, 3 minimized, anything else normal.
    static int styleIndex(int showStyle);

private:
    void onBrowsePath();
    void onBrowseFolder();
    void onOk();

    Platform& m_platform;
    ProgramRecord m_entry;
    BannerLabel* m_banner = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editPath = nullptr;
    QLineEdit* m_editArguments = nullptr;
    QLineEdit* m_editStartup = nullptr;
    QComboBox* m_cmbStyle = nullptr;
};
