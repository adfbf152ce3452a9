#pragma once

#include "prefs/PrefsPage.h"

class CSoundChooser;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The "Alarm" page: the alarm sound, how often it repeats, the date and time formats and
// whether an alarm is also told through the desktop's notifications.
class CAlarmPage : public CPrefsPage {
    Q_OBJECT
public:
    enum {
        IDD = 108,
        IDC_ALARM_SOUND = 1015,
        IDC_BROWSE = 1016,
        IDC_REPEAT = 1017,
        IDC_EVERY = 1018,
        IDC_DATE_DMY = 1063,
        IDC_DATE_MDY = 1064,
        IDC_TIME_12 = 1067,
        IDC_TIME_24 = 1068,
        IDC_NOTIFY = 1069,
        IDC_PLAY = 1070,
    };

    CAlarmPage(Platform& platform, QWidget* parent = nullptr);
    ~CAlarmPage() override;

    static QString rangeMessage();
    CSoundChooser* chooser() const { return m_pChooser; }

protected:
    void OnInitDialog() override;
    bool OnOK() override;

private:
    void OnRepeatClicked();
    void OnEveryChanged(const QString& text);

    QComboBox* m_pSound = nullptr;
    QPushButton* m_pBrowse = nullptr;
    QToolButton* m_pPlay = nullptr;
    QCheckBox* m_pRepeat = nullptr;
    QLineEdit* m_pEvery = nullptr;
    QCheckBox* m_pNotify = nullptr;
    QRadioButton* m_pDateDmy = nullptr;
    QRadioButton* m_pDateMdy = nullptr;
    QRadioButton* m_pTime12 = nullptr;
    QRadioButton* m_pTime24 = nullptr;
    CSoundChooser* m_pChooser = nullptr;
};
