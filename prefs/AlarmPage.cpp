// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/AlarmPage.h"

#include "platform/Platform.h"
#include "prefs/SoundChooser.h"
#include "settings/Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the alarm tab of the preferences and carries its values between the widgets and the
// settings. The constructor makes the controls and hands those for the sound to a SoundChooser;
// loadPage() fills them and savePage() puts their state into batch(). The repeat interval is
// checked twice: onEveryChanged() turns down a bad number as it is typed, and savePage() forces
// what is left into 1 to 60. Both read the text through leadingNumber(), so they agree on what
// counts as a number.
constexpr const char* kSection = "Alarm Settings";

// Leading decimal digits of the text, 0 when there are none.
int leadingNumber(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        // isDigit() also accepts the digits of other scripts, whose codes lie above '9'. The
        // second test stops at them, since subtracting '0' would give a wrong value.
        if (!c.isDigit() || c.unicode() > '9')
            break;
        // The cap keeps a long run of digits from overflowing: "9999" goes 9, 99, 999, 1000, and a
        // further digit gives 1000 again. That is still far above 60, so the number stays out of
        // range.
        n = std::min(n * 10 + (c.unicode() - '0'), 1000);
    }
    return n;
}

} // namespace

AlarmPage::AlarmPage(Platform& platform, QWidget* parent)
    //: Tab of the preferences
    : PreferencesPage(platform, tr("Alarm"), parent)
{
    setObjectName(QStringLiteral("alarmPage"));
    auto* frame = new QGroupBox(tr("Alarms Settings"), this);

    // The alarm sound.
    auto* soundLabel = new QLabel(tr("Alarm &sound:"), frame);
    m_sound = new QComboBox(frame);
    m_sound->setObjectName(QStringLiteral("alarmSound"));
    m_sound->setAccessibleName(tr("Alarm sound"));
    soundLabel->setBuddy(m_sound);
    m_browse = new QPushButton(tr("&Browse..."), frame);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setAccessibleName(tr("Browse for the alarm sound"));
    m_play =
        SoundChooser::makePlayButton(frame, QStringLiteral("play"), tr("Play the alarm sound"));
    auto* soundRow = new QHBoxLayout;
    soundRow->addWidget(soundLabel);
    soundRow->addWidget(m_sound, 1);
    soundRow->addWidget(m_browse);
    soundRow->addWidget(m_play);

    // How often a signalled alarm sounds again.
    m_repeat = new QCheckBox(tr("&Repeat sound every:"), frame);
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_every = new QLineEdit(frame);
    m_every->setObjectName(QStringLiteral("repeatMinutes"));
    m_every->setAccessibleName(tr("Repeat sound every minutes"));
    m_every->setMaxLength(2);
    // Wide enough for three digits and 10 pixels more, though only two characters can be typed;
    // the rest is room for the field's frame.
    m_every->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10);
    //: Unit after the repeat interval
    auto* minutes = new QLabel(tr("minutes"), frame);
    minutes->setBuddy(m_every);
    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(m_repeat);
    repeatRow->addWidget(m_every);
    repeatRow->addWidget(minutes);
    repeatRow->addStretch();

    // Also told through the desktop's notifications.
    m_notify = new QCheckBox(tr("Show alarms as desktop &notifications"), frame);
    m_notify->setObjectName(QStringLiteral("notify"));

    // The two format groups, side by side.
    auto radio = [](QGroupBox* group, const QString& text, const char* name, const QString& says) {
        // Radio buttons with the same parent exclude each other. Each pair therefore needs its own
        // group box as parent: with all four in one box, picking a time format would clear the
        // date format.
        auto* b = new QRadioButton(text, group);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(says);
        return b;
    };
    auto* dateGroup = new QGroupBox(tr("Date Format"), frame);
    //: Date format shown as a pattern: day, month, year
    m_dateDmy = radio(dateGroup, tr("dd/mm/yyyy"), "dateDmy", tr("Date format dd/mm/yyyy"));
    //: Date format shown as a pattern: month, day, year
    m_dateMdy = radio(dateGroup, tr("mm/dd/yyyy"), "dateMdy", tr("Date format mm/dd/yyyy"));
    auto* dateLayout = new QVBoxLayout(dateGroup);
    dateLayout->addWidget(m_dateDmy);
    dateLayout->addWidget(m_dateMdy);
    auto* timeGroup = new QGroupBox(tr("Time Format"), frame);
    //: Time format shown as a pattern: 12-hour clock, minutes
    m_time12 = radio(timeGroup, tr("hh:MM AM/PM"), "time12", tr("Time format hh:MM AM/PM"));
    //: Time format shown as a pattern: 24-hour clock, minutes
    m_time24 = radio(timeGroup, tr("HH:MM "), "time24", tr("Time format HH:MM"));
    auto* timeLayout = new QVBoxLayout(timeGroup);
    timeLayout->addWidget(m_time12);
    timeLayout->addWidget(m_time24);
    auto* formats = new QHBoxLayout;
    formats->addWidget(dateGroup, 1);
    formats->addSpacing(fontMetrics().averageCharWidth() * 3);
    formats->addWidget(timeGroup, 1);

    // The options stand indented under the sound row, as they always have.
    const int indent = fontMetrics().averageCharWidth() * 3;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(soundRow);
    frameLayout->addSpacing(fontMetrics().height());
    // The row was filled earlier, so the indent goes in at index 0, ahead of the check box.
    repeatRow->insertSpacing(0, indent);
    frameLayout->addLayout(repeatRow);
    auto* notifyRow = new QHBoxLayout;
    notifyRow->addSpacing(indent);
    notifyRow->addWidget(m_notify);
    frameLayout->addLayout(notifyRow);
    frameLayout->addSpacing(fontMetrics().height());
    frameLayout->addLayout(formats);
    frameLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);

    // Each call puts the second widget right after the first, so the pairs must form one unbroken
    // chain. A new control has to be linked in at its place here.
    setTabOrder(m_sound, m_browse);
    setTabOrder(m_browse, m_play);
    setTabOrder(m_play, m_repeat);
    setTabOrder(m_repeat, m_every);
    setTabOrder(m_every, m_notify);
    setTabOrder(m_notify, m_dateDmy);
    setTabOrder(m_dateDmy, m_dateMdy);
    setTabOrder(m_dateMdy, m_time12);
    setTabOrder(m_time12, m_time24);

    // The chooser works on the three sound controls, so they must exist by now. The page reads and
    // sets the sound through it, not through the combo box.
    m_chooser = new SoundChooser(platform, m_sound, m_browse, m_play, this);
    // clicked() comes from the user but not from setChecked(), whereas textChanged() below comes
    // from both. loadPage() has to allow for each.
    connect(m_repeat, &QCheckBox::clicked, this, &AlarmPage::onRepeatClicked);
    connect(m_every, &QLineEdit::textChanged, this, &AlarmPage::onEveryChanged);
}

AlarmPage::~AlarmPage() = default;

QString AlarmPage::rangeMessage()
{
    return tr("Please enter \"Repeat Sound\" duration between 1 and 60");
}

void AlarmPage::loadPage()
{
    m_repeat->setChecked(Keys::repeatSoundForPreferences());
    {
        // setText() emits textChanged(), so a stored value such as 0 would bring up the range
        // warning while the page is being filled. The block ends the blocker's life right after,
        // so typing is checked again.
        const QSignalBlocker quiet(m_every);
        m_every->setText(QString::number(Keys::everyForPreferences()));
    }
    // setChecked() above does not lead to onRepeatClicked(), so the field is enabled or greyed
    // here.
    m_every->setEnabled(m_repeat->isChecked());

    m_chooser->load({Settings::readInt(kSection, QStringLiteral("Alarm Other"), 0) != 0,
                     Settings::readString(kSection, QStringLiteral("Alarm Wave File"),
                                          SoundChooser::kWaveBuffer)});

    (Keys::dateFormat() == 0 ? m_dateDmy : m_dateMdy)->setChecked(true);
    (Keys::timeFormat() == 0 ? m_time12 : m_time24)->setChecked(true);
    m_notify->setChecked(Keys::desktopNotification());
}

bool AlarmPage::savePage()
{
    const SoundChooser::Choice sound = m_chooser->choice();
    // The field can be empty here because onEveryChanged() clears a bad entry; that is saved as
    // 10. Otherwise "07" is saved as 7 and "5x" as 5, and a 0 that was loaded and left alone
    // becomes 1.
    const QString every = m_every->text().isEmpty()
                              ? QStringLiteral("10")
                              : QString::number(std::clamp(leadingNumber(m_every->text()), 1, 60));
    // The formats are stored as 0 for the first button of a pair and 1 for the second. loadPage()
    // takes a value other than 0 as the second.
    batch()
        .setInt(kSection, QStringLiteral("Alarm Other"), sound.other)
        .setString(kSection, QStringLiteral("Alarm Wave File"), sound.waveFile)
        .setInt(kSection, QStringLiteral("Repeat Sound"), m_repeat->isChecked())
        .setString(kSection, QStringLiteral("Every"), every)
        .setInt(kSection, QStringLiteral("Date Format"), m_dateDmy->isChecked() ? 0 : 1)
        .setInt(kSection, QStringLiteral("Time Format"), m_time12->isChecked() ? 0 : 1)
        .setInt(kSection, QStringLiteral("Desktop Notification"), m_notify->isChecked());
    // The page never holds up saving: a bad interval has already been replaced by a usable one.
    return true;
}

void AlarmPage::onRepeatClicked()
{
    m_every->setEnabled(m_repeat->isChecked());
}

// Runs at each change of the text, so a wrong number is caught while typing: "6" passes, "61"
// brings the warning. A typed "0" is refused at once, so "05" can be pasted but not typed.
void AlarmPage::onEveryChanged(const QString& text)
{
    // clear() below brings this method back with an empty text; returning here prevents a second
    // warning. It also lets the user delete the number before typing another.
    if (text.isEmpty())
        return;
    const int minutes = leadingNumber(text);
    if (minutes >= 1 && minutes <= 60)
        return;
    platform().messageBox(this, messageCaption(), rangeMessage(), Platform::Icon::Warning,
                          Platform::Ok);
    // Unless a new number is typed, savePage() now stores 10.
    m_every->clear();
}
