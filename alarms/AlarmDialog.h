// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"

#include <QDialog>
#include <QTimer>

class SpinArrows;
class TimeFieldEdit;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Sets, changes or removes one alarm: a date and time to the minute, optionally repeating.
// It edits a copy of the nine alarm fields; the caller stores alarm() when the dialog ends
// with IDOK (Set Alarm or Remove Alarm) and ignores it after Cancel (0).
class AlarmDialog : public QDialog {
    Q_OBJECT
public:
    enum {
        IDOK = 1,
        IDCANCEL = 2,
        IDC_REMOVE = 3,
        IDC_REPEAT = 1050,
        IDC_KIND = 1052,
        IDC_DATE_FIRST = 1054,  // day, or month when the month comes first
        IDC_DATE_SECOND = 1055, // month, or day
        IDC_YEAR = 1056,
        IDC_HOUR = 1057,
        IDC_MINUTE = 1058,
        IDC_DATE_SPIN = 1059,
        IDC_WEEKDAY = 1060,
        IDC_DATE_ORDER = 1061,
        IDC_NOW = 1062,
        IDC_AMPM = 1063,
        IDC_TIME_SPIN = 1069,
        IDC_EVERY = 1073,
        IDC_STATE = 1109,
        IDC_BANNER = 1110,
        IDT_DATE_TIME = 59160,
    };
    // What the interval box shows for a one-off alarm: "1", or nothing (the program list).
    enum class OneOffInterval { One, Empty };

    AlarmDialog(Platform& platform, const AlarmEntry& alarm, QWidget* parent = nullptr,
              OneOffInterval oneOff = OneOffInterval::One);

    // The alarm fields: as given until Set Alarm or Remove Alarm changed them.
    const AlarmEntry& alarm() const { return m_alarm; }

    int m_dateFormat = 0; // 0 day first, 1 month first
    int m_timeFormat = 0; // 0 12-hour, 1 24-hour
    bool m_dateValid = true;

    // Reads the fields and shows the weekday of their date, or "Date Invalid".
    void UpdateWeekday();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();
    void showNow();
    void onRepeatClicked();
    void onKindChanged();
    void onSetAlarm();
    void onRemoveAlarm();

    Platform& m_platform;
    AlarmEntry m_alarm;
    OneOffInterval m_oneOff;
    bool m_initialised = false;
    QTimer m_timer;

    TimeFieldEdit* m_editDay = nullptr;
    TimeFieldEdit* m_editMonth = nullptr;
    TimeFieldEdit* m_editYear = nullptr;
    TimeFieldEdit* m_editHour = nullptr;
    TimeFieldEdit* m_editMinute = nullptr;
    TimeFieldEdit* m_editAmPm = nullptr;
    SpinArrows* m_spinDate = nullptr;
    SpinArrows* m_spinTime = nullptr;
    QLabel* m_stcNow = nullptr;
    QLabel* m_stcWeekday = nullptr;
    QLabel* m_stcState = nullptr;
    QLabel* m_stcBanner = nullptr;
    QLabel* m_stcDateOrder = nullptr;
    QLineEdit* m_editEvery = nullptr;
    QComboBox* m_cmbKind = nullptr;
    QCheckBox* m_chkRepeat = nullptr;
    QPushButton* m_btnSet = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnCancel = nullptr;
};
