// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programs/ProgramRecord.h"

#include <QDialog>

class Platform;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The launch properties of one program-list entry: its name, the file to open, the
// arguments, the working folder and the window state. OK with a name or path of nothing but
// white space ends as Cancel.
class ProgramPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    enum {
        IDOK = 1,
        IDCANCEL = 2,
        IDC_BROWSE_FOLDER = 1046,
        IDC_BROWSE_PATH = 1047,
        IDC_STYLE = 1140,
        IDC_BANNER = 1145,
        IDC_NAME = 1147,
        IDC_PATH = 1148,
        IDC_ARGUMENTS = 1149,
        IDC_STARTUP = 1150,
    };

    ProgramPropertiesDialog(Platform& platform, const ProgramRecord& entry,
                          QWidget* parent = nullptr);

    // The entry with the new properties once the dialog ended with IDOK; as given otherwise.
    const ProgramRecord& entry() const { return m_entry; }

    // Combo index of a stored show style: 2 maximized, 3 minimized, anything else normal.
    static int styleIndex(int showStyle);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onBrowsePath();
    void onBrowseFolder();
    void onOk();

    Platform& m_platform;
    ProgramRecord m_entry;
    bool m_bannerDrawn = false;
    QLabel* m_banner = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editPath = nullptr;
    QLineEdit* m_editArguments = nullptr;
    QLineEdit* m_editStartup = nullptr;
    QComboBox* m_cmbStyle = nullptr;
};
