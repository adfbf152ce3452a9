// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QTimer>

class Platform;
class QLabel;

// The "Current Date & Time" group of the alarm and program dialogs: one centred line with
// the platform's clock, brought up to date every second while it is shown.
class CurrentTimeGroup : public QGroupBox {
    Q_OBJECT
public:
    // The line in the date and time formats of the preferences.
    explicit CurrentTimeGroup(Platform& platform, QWidget* parent = nullptr);
    // The line in the given formats (0 day first / 12-hour, 1 month first / 24-hour).
    CurrentTimeGroup(Platform& platform, int dateFormat, int timeFormat,
                     QWidget* parent = nullptr);

    QLabel* line() const { return m_line; }
    // Reads the clock now.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Platform& m_platform;
    int m_dateFormat = -1; // -1: the preferences' format at each tick
    int m_timeFormat = -1;
    QLabel* m_line = nullptr;
    QTimer m_timer;
};
