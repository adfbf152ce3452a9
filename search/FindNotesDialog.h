// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/NoteMatch.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

class NoteHost;
class NotePreview;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// Finds every stored note containing a text (memoboards, then the desktop, then the trash),
// lists the matches, previews the selected one and goes to it on request. One preview serves
// every match: a search with thousands of results makes no more windows than one with one.
// It searches as the user types, once the typing pauses; Enter and Find search at once.
class FindNotesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxText = 255;
    // The pause in typing after which the text typed so far is searched.
    static constexpr int kTypingPauseMs = 150;

    explicit FindNotesDialog(NoteHost& host, QWidget* parent = nullptr);
    ~FindNotesDialog() override;

    // Runs the dialog modally through the host.
    static int run(NoteHost& host, QWidget* over);
    static QString emptyTextMessage();
    static QString noneFoundText(const QString& text);

    // Enter and the Find button: an empty text is refused with a message.
    void onFind();
    // The text replaced and searched at once, as if typed and Enter pressed.
    void searchFor(const QString& text);
    void onGoto();
    // The Find Notes dialog on screen, if there is one.
    static FindNotesDialog* shownDialog() { return s_shown; }
    QString lastSearched() const { return m_findText; }
    const QVector<NoteMatch>& matches() const { return m_matches; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // typed: a search started by a pause in typing, which never takes the keyboard from the
    // text or interrupts it with a message; an empty text then clears the results.
    void search(bool typed);
    void clearResults();
    void showSelection();

    static inline QPointer<FindNotesDialog> s_shown;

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
    QTimer* m_typing = nullptr;
};
