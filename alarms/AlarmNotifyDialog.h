// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"
#include "notes/NoteRecord.h"

#include <QDialog>

class AlarmHost;
class BannerLabel;
class CurrentTimeGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Tells the user about one signalled alarm and takes the answer: go to the note (which also
// clears the alarm) or clear the alarm, which accept it, or look later, which rejects it.
// Only the three answers end it; Escape and the close box leave it open.
class AlarmNotifyDialog : public QDialog {
    Q_OBJECT
public:
    // What ShowFirstFired returns when no alarm is signalled.
    static constexpr int kNoneSignalled = -1;

    // The alarm of note k of location (0 the desktop, n memoboard n).
    AlarmNotifyDialog(AlarmHost& host, int location, int k, QWidget* parent = nullptr);
    ~AlarmNotifyDialog() override;

    // Shows the notification for the first signalled alarm of the host's list. "I'll see
    // later" moves the head of the list to its end, so the next call shows the one after it.
    // Returns the dialog's result, or kNoneSignalled.
    static int showFirstFired(AlarmHost& host, QWidget* over);

    // Clears a one-off alarm, or moves a repeating one to its next date, in the note's record
    // in the store and in the alarm list, then has the host rebuild the list. A record that no
    // longer holds the alarm the list knows (the note changed meanwhile) is left alone. False
    // when the record could not be written; the user has been told.
    static bool clearAlarm(AlarmHost& host, int location, int k, QWidget* over = nullptr);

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

private:
    void onGoto();
    void onClear();
    void onSeeLater();

    AlarmHost& m_host;
    BannerLabel* m_banner = nullptr;
    QLabel* m_alarmTime = nullptr;
    QLabel* m_nextRepeat = nullptr;
    CurrentTimeGroup* m_now = nullptr;
    QLineEdit* m_location = nullptr;
    QWidget* m_preview = nullptr;
    QPlainTextEdit* m_previewText = nullptr;
    bool m_answered = false;
};
