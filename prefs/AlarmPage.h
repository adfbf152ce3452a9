// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prefs/PreferencesPage.h"

class SoundChooser;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The "Alarm" page: the alarm sound, how often it repeats, the date and time formats and
// whether an alarm is also told through the desktop's notifications.
class AlarmPage : public PreferencesPage {
    Q_OBJECT
public:
    AlarmPage(Platform& platform, QWidget* parent = nullptr);
    ~AlarmPage() override;

    static QString rangeMessage();
    SoundChooser* chooser() const { return m_chooser; }

protected:
    void loadPage() override;
    bool savePage() override;

private:
    void onRepeatClicked();
    void onEveryChanged(const QString& text);

    QComboBox* m_sound = nullptr;
    QPushButton* m_browse = nullptr;
    QToolButton* m_play = nullptr;
    QCheckBox* m_repeat = nullptr;
    QLineEdit* m_every = nullptr;
    QCheckBox* m_notify = nullptr;
    QRadioButton* m_dateDmy = nullptr;
    QRadioButton* m_dateMdy = nullptr;
    QRadioButton* m_time12 = nullptr;
    QRadioButton* m_time24 = nullptr;
    SoundChooser* m_chooser = nullptr;
};
