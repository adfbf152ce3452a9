// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"
#include "notes/NoteRecord.h"

#include <QDialog>
#include <QPixmap>
#include <QTimer>

class AlarmHost;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Tells the user about one signalled alarm and takes the answer: go to the note (which also
// clears the alarm), clear the alarm, or look later. Only the three answers end it; Escape
// and the close box leave it open.
class AlarmNotifyDialog : public QDialog {
    Q_OBJECT
public:
    enum {
        IDCANCEL = 2, // the result of Goto Note In and Clear Alarm
        IDC_CLEAR = 3,
        IDC_SEE_LATER = 4, // also the result of "I'll see later"
        IDC_GOTO = 5,
        IDC_NOW_GROUP = 1117,
        IDC_NOW = 1116,
        IDC_NEXT_REPEAT = 1119,
        IDC_LOCATION = 1121,
        IDC_ALARM_TIME = 1124,
        IDC_BANNER = 1128,
    };

    // The alarm of note k of location (0 the desktop, n memoboard n).
    AlarmNotifyDialog(AlarmHost& host, int location, int k, QWidget* parent = nullptr);
    ~AlarmNotifyDialog() override;

    // Shows the notification for the first signalled alarm of the host's list. "I'll see
    // later" moves the head of the list to its end, so the next call shows the one after it.
    // Returns the dialog's result, or 0 when no alarm is signalled.
    static int ShowFirstFired(AlarmHost& host, QWidget* over);

    // Clears a one-off alarm, or moves a repeating one to its next date, in the note's record
    // in the store and in the alarm list, then has the host rebuild the list. A record that no
    // longer holds the alarm the list knows (the note changed meanwhile) is left alone. False
    // when the record could not be written; the user has been told.
    static bool ClearAlarm(AlarmHost& host, int location, int k, QWidget* over = nullptr);

    // The notification's location text: "Desktop" or the memoboard's name.
    static QString locationText(int location, int nameBuffer);
    // Note k of location as it stands now: from the store's memory when the location is open
    // there, else from its file. False when there is no such record.
    static bool readNote(AlarmHost& host, int location, int k, NoteRecord* out);

    int m_memoboard = 0;
    int m_index = 0;

public slots:
    // Escape and the close box come here: the dialog stays until it is answered.
    void reject() override {}
    void done(int result) override;

private:
    void showNow();
    void onGoto();
    void onClear();
    void onSeeLater();

    AlarmHost& m_host;
    QTimer m_timer;
    QLabel* m_banner = nullptr;
    QLabel* m_alarmTime = nullptr;
    QLabel* m_nextRepeat = nullptr;
    QLabel* m_now = nullptr;
    QLineEdit* m_location = nullptr;
    QWidget* m_preview = nullptr;
    QPlainTextEdit* m_previewText = nullptr;
    bool m_answered = false;
};
