// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/NoteBoardWindow.h"

// The window of one memoboard.
class MemoboardWindow : public NoteBoardWindow {
    Q_OBJECT
public:
    MemoboardWindow(NoteHost& main, int n);

    int m_color = 12;
    int m_number = 0;
    QString m_name;

    NoteWindow* addNewNote();

protected:
    QString loadingTitle() const override { return m_name; }
    QString emptyFindTextMessage() const override;
    QString helpPage() const override { return QStringLiteral("memoboards.html"); }
    QColor background() const override;
    // Memoboard n became n - 1 after an earlier one was deleted.
    void locationRenumbered(int n) override;
public:
    // The name or colour changed (here or, through the notes folder, on another computer).
    void namesChanged();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void createActions();
    void editProperties();
    void deleteMemoboard();
    void exportMemoboard();

    QAction* m_newNote = nullptr;
    QAction* m_properties = nullptr;
    QAction* m_deleteMemoboard = nullptr;
    QAction* m_exportMemoboard = nullptr;
    QAction* m_showTrash = nullptr;
    QAction* m_focusFind = nullptr;
};
