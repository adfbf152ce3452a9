// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/NoteBoardWindow.h"

// The window of one memoboard.
class MemoboardWindow : public NoteBoardWindow {
    Q_OBJECT
public:
    enum {
        ID_NEW_NOTE = 111,
        ID_PROPERTIES = 112,
        ID_DELETE = 113,
        ID_SHOW_TRASH = 116,
        ID_EXPORT = 59143,
    };

    MemoboardWindow(NoteHost& main, int n);

    int m_color = 12;
    int m_number = 0;
    QString m_name;

    NoteWindow* AddNewNote();
    void OnCommand(int id) override;

protected:
    QString commandPrompt(int id) const override;
    QString loadingTitle() const override { return m_name; }
    QString emptyFindTextMessage() const override;
    QString helpPage() const override { return QStringLiteral("memoboards.html"); }
    QColor background() const override;
    // Memoboard n became n - 1 after an earlier one was deleted.
    void locationRenumbered(int n) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void OnProperties();
    void OnDelete();
    void OnExport();
};
