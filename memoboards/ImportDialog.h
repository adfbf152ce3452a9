// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/MemoboardImport.h"

#include <QDialog>
#include <QString>

class NoteHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Imports an exported memoboard file: as a new memoboard under a name of the user's choice
// (the file's title is proposed), into an existing memoboard, or onto the desktop, with or
// without the notes' alarm settings.
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { NewMemoboard, ExistingMemoboard, Desktop };
    static constexpr int kMaxNameLength = 60;

    // sourcePath: the chosen file; place: where the n-th desktop note goes.
    ImportDialog(NoteHost& host, const QString& sourcePath, MemoboardImport::Placement place,
               QWidget* parent = nullptr);

    // The Import Memoboard command: the open-file dialog, then this dialog, both through the
    // host. Returns QDialog::Accepted once a memoboard was imported or the notes were added or
    // sent, QDialog::Rejected when cancelled, failed, or an import was already running.
    static int run(NoteHost& host, QWidget* over, MemoboardImport::Placement place);
    static QString fileDialogTitle(); // "Padlark - Import Memoboard"
    static QString fileFilter();      // "Padlark Memoboard (*.zbm)", for export too

    void setMode(Mode mode);

    QString m_sourcePath;
    QString m_sourceTitle;
    int m_target = 0; // index in the memoboard list: memoboard m_target + 1

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onImport();
    void onAddNotes();
    // A box over the dialog while it shows.
    void warn(const QString& text);

    NoteHost& m_host;
    MemoboardImport::Placement m_place;
    Mode m_mode = NewMemoboard;
    bool m_arrowing = false; // an arrow key moves through the modes
    QLabel* m_banner = nullptr;
    QRadioButton* m_new = nullptr;
    QRadioButton* m_existing = nullptr;
    QRadioButton* m_desktop = nullptr;
    QCheckBox* m_alarms = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_import = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_addNotes = nullptr;
    QPushButton* m_cancel = nullptr;
};
