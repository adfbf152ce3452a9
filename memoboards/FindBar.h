// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class FindTarget;
class QLineEdit;
class QPushButton;

// The find bar at the right end of a memoboard or trash window's toolbar row: a text and a
// "Find" button that runs one search step in the window.
class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(FindTarget* target = nullptr, QWidget* parent = nullptr);

    void setTarget(FindTarget* target) { m_target = target; }

    // The window's Find command (Ctrl+F): focus the text and select all of it.
    void focusEdit();

    // 1 when the bar sits in the trash window, 0 in a memoboard window; set by the window.
    int m_inTrash = 0;

public slots:
    // The Find button (also Enter in the text).
    void find();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    FindTarget* m_target = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_findButton = nullptr;
};
