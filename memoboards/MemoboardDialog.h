// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class ColorMenu;
class Platform;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// Asks for a memoboard's name and colour. Create mode (m_number 0) registers a new
// memoboard on OK; properties mode (m_number n) rewrites memoboard n. The caller only
// learns whether it was accepted and reads the registry back.
class MemoboardDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 60;

    explicit MemoboardDialog(Platform& platform, QWidget* parent = nullptr);

    // Set by the caller before the dialog runs.
    int m_colorIndex = 0;
    QString m_origName;  // "" in create mode
    int m_startColor = -1; // -1 in create mode
    int m_number = 0;      // 0 in create mode

    bool isPropertiesMode() const { return m_number > 0; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();
    void onColorButton();
    void onColorChosen(int index);
    void onOk();
    void showSwatch();

    Platform& m_platform;
    bool m_initialised = false;
    QLineEdit* m_nameEdit = nullptr;
    QLabel* m_banner = nullptr;
    QLabel* m_swatch = nullptr;
    QPushButton* m_colorButton = nullptr;
    QMenu* m_hostMenu = nullptr;
    ColorMenu* m_colorMenu = nullptr;
};
