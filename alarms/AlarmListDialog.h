// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QTimer>

class AlarmHost;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// Every alarm of the host's alarm list, one row each in list order, with its date, time and
// note text; for the selected one where the note is and when it repeats next. Alarms can be
// cleared from here (a repeating one moves to its next date) and notes gone to.
class AlarmListDialog : public QDialog {
    Q_OBJECT
public:
    enum {
        IDCANCEL = 2, // every way out ends with it
        IDC_CLEAR = 3,
        IDC_GOTO = 5,
        IDC_BANNER = 1115,
        IDC_NOW = 1116,
        IDC_NOW_GROUP = 1117,
        IDC_LIST = 1118,
        IDC_NEXT_REPEAT = 1119,
        IDC_LOCATION = 1121,
    };
    // The least widths of the Date and Time columns; a font too large for them widens them.
    static constexpr int kDateWidth = 100;
    static constexpr int kTimeWidth = 100;
    static constexpr int kMessageMargin = 25;

    explicit AlarmListDialog(AlarmHost& host, QWidget* parent = nullptr);
    ~AlarmListDialog() override;

    // Shows the list, or only a message when no alarm is set. Returns the dialog's result.
    static int run(AlarmHost& host, QWidget* over);
    static QString noAlarmsMessage();

    // A note's text as one list line: a CR or tab and the character after it become a space
    // each, so a stored line break shows as two spaces.
    static QString listText(const QString& noteText);

    QTreeWidget* list() const { return m_list; }

public slots:
    void done(int result) override;

private:
    void fill(int selectRow);
    void showDetails();
    void showNow();
    void onClear();
    void onGoto();

    AlarmHost& m_host;
    QTimer m_timer;
    QLabel* m_banner = nullptr;
    QLabel* m_now = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_nextRepeat = nullptr;
    QLineEdit* m_location = nullptr;
};
