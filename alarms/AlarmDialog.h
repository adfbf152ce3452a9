// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmEntry.h"

#include <QDialog>

class BannerLabel;
class CurrentTimeGroup;
class SpinArrows;
class TimeFieldEdit;
class Platform;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

// Sets, changes or removes one alarm: a date and time to the minute, optionally repeating.
// It edits a copy of the nine alarm fields; the caller stores alarm() when the dialog is
// accepted (Set Alarm or Remove Alarm) and ignores it when it is rejected (Cancel, Escape).
class AlarmDialog : public QDialog {
    Q_OBJECT
public:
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
    void updateWeekday();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A row of fields drawn on one strip.
    QLayout* stripRow(const QList<QWidget*>& fields);
    void initDialog();
    void onRepeatClicked();
    void onKindChanged();
    void onSetAlarm();
    void onRemoveAlarm();

    Platform& m_platform;
    AlarmEntry m_alarm;
    OneOffInterval m_oneOff;

    TimeFieldEdit* m_editDay = nullptr;
    TimeFieldEdit* m_editMonth = nullptr;
    TimeFieldEdit* m_editYear = nullptr;
    TimeFieldEdit* m_editHour = nullptr;
    TimeFieldEdit* m_editMinute = nullptr;
    TimeFieldEdit* m_editAmPm = nullptr;
    SpinArrows* m_spinDate = nullptr;
    SpinArrows* m_spinTime = nullptr;
    CurrentTimeGroup* m_now = nullptr;
    QLabel* m_stcWeekday = nullptr;
    QLabel* m_stcState = nullptr;
    BannerLabel* m_banner = nullptr;
    QLabel* m_stcDateOrder = nullptr;
    QLineEdit* m_editEvery = nullptr;
    QComboBox* m_cmbKind = nullptr;
    QCheckBox* m_chkRepeat = nullptr;
    QPushButton* m_btnSet = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QList<QList<QWidget*>> m_strips;
};
