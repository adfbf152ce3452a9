// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class AlarmHost;
class BannerLabel;
class CurrentTimeGroup;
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
    // The least widths of the Date and Time columns; a font too large for them widens them.
    static constexpr int kDateWidth = 100;
    static constexpr int kTimeWidth = 100;
    static constexpr int kMessageMargin = 25;

    explicit AlarmListDialog(AlarmHost& host, QWidget* parent = nullptr);
    ~AlarmListDialog() override;

    // Shows the list, or only a message when no alarm is set. Every way out of the list
    // rejects it (it has nothing to accept).
    static int run(AlarmHost& host, QWidget* over);
    static QString noAlarmsMessage();

    // A note's text as one list line: a CR or tab and the character after it become a space
    // each, so a stored line break shows as two spaces.
    static QString listText(const QString& noteText);

    QTreeWidget* list() const { return m_list; }

private:
    void fill(int selectRow);
    void showDetails();
    void onClear();
    void onGoto();

    AlarmHost& m_host;
    BannerLabel* m_banner = nullptr;
    CurrentTimeGroup* m_now = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_nextRepeat = nullptr;
    QLineEdit* m_location = nullptr;
};
