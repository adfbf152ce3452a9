// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;

// Asked when the chosen notes folder already holds notes (another computer's, in a shared
// folder): use them as they are, merge this computer's notes into them, or keep everything
// as it is. The dialog's result is the Choice.
class NotesFolderQuestion : public QDialog {
    Q_OBJECT
public:
    enum Choice { Cancel = 0, UseThem = 1, Merge = 2 };
    NotesFolderQuestion(const QString& chosen, const QString& current, QWidget* parent = nullptr);

    QPushButton* button(Choice choice) const;

    // A path cut in the middle to at most maxChars characters: both its start and the
    // folder's own name stay readable.
    static QString shortPath(const QString& path, int maxChars = 60);

private:
    QPushButton* m_use = nullptr;
    QPushButton* m_merge = nullptr;
    QPushButton* m_cancel = nullptr;
};
