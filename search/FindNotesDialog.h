// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/NoteMatch.h"

#include <QDialog>
#include <QVector>

class NoteHost;
class NotePreview;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Finds every stored note containing a text (memoboards, then the desktop, then the trash),
// lists the matches, previews the selected one and goes to it on request. One preview serves
// every match: a search with thousands of results makes no more windows than one with one.
class FindNotesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxText = 255;

    explicit FindNotesDialog(NoteHost& host, QWidget* parent = nullptr);
    ~FindNotesDialog() override;

    // Runs the dialog modally through the host.
    static int run(NoteHost& host, QWidget* over);
    static QString emptyTextMessage();
    static QString noneFoundText(const QString& text);

    void onFind();
    void onGoto();
    QString lastSearched() const { return m_findText; }
    const QVector<NoteMatch>& matches() const { return m_matches; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSelection();

    NoteHost& m_host;
    QString m_findText;
    QVector<NoteMatch> m_matches;
    bool m_closed = false;
    QLabel* m_banner = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_find = nullptr;
    QLabel* m_status = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_goto = nullptr;
    QLineEdit* m_location = nullptr;
    QPushButton* m_close = nullptr;
    NotePreview* m_preview = nullptr;
};
