// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/AlarmPage.h"

#include "platform/Platform.h"
#include "prefs/PageLayout.h"
#include "prefs/SoundChooser.h"
#include "settings/Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr const char* kSection = "Alarm Settings";

// Leading decimal digits of the text, 0 when there are none.
int leadingNumber(const QString& text)
{
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        n = std::min(n * 10 + (c.unicode() - '0'), 1000);
    }
    return n;
}

} // namespace

AlarmPage::AlarmPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, QStringLiteral("Alarm"), parent)
{
    const QFontMetrics fm(font());
    PageLayout l(this);
    // Centres each widget of a row on the row's height; the row starts at top.
    auto placeRow = [](int top, std::initializer_list<std::pair<QWidget*, QRect>> row) {
        int height = 0;
        for (const auto& [w, r] : row)
            height = std::max(height, r.height());
        for (const auto& [w, r] : row) {
            QRect g = r;
            g.moveTop(top + (height - r.height()) / 2);
            w->setGeometry(g);
        }
        return top + height;
    };

    auto* frame = new QGroupBox(QStringLiteral("Alarms Settings"), this);

    // The alarm sound.
    auto* soundLabel = new QLabel(QStringLiteral("Alarm &sound:"), this);
    m_sound = named(new QComboBox(this), IDC_ALARM_SOUND, QStringLiteral("Alarm sound"));
    soundLabel->setBuddy(m_sound);
    m_browse = named(new QPushButton(QStringLiteral("&Browse..."), this), IDC_BROWSE,
                      QStringLiteral("Browse for the alarm sound"));
    m_play = SoundChooser::makePlayButton(this, IDC_PLAY, QStringLiteral("Play the alarm sound"));

    QRect labelRect = PageLayout::fit(soundLabel, l.du(11, 44, 55, 8));
    QRect listRect = PageLayout::fit(m_sound, l.du(74, 41, 90, 12));
    listRect.moveLeft(std::max(listRect.left(), labelRect.right() + 6));
    QRect browseRect = PageLayout::fit(m_browse, l.du(170, 42, 45, 12));
    browseRect.moveLeft(std::max(browseRect.left(), listRect.right() + 6));
    QRect playRect = PageLayout::fit(m_play, QRect(0, 0, 0, browseRect.height()));
    playRect.setWidth(std::max(playRect.width(), playRect.height()));
    playRect.moveLeft(browseRect.right() + 4);
    int bottom = placeRow(l.du(0, 40, 0, 0).y(), {{soundLabel, labelRect},
                                                  {m_sound, listRect},
                                                  {m_browse, browseRect},
                                                  {m_play, playRect}});
    int right = playRect.right();

    // How often a signalled alarm sounds again.
    m_repeat = named(new QCheckBox(QStringLiteral("&Repeat sound every:"), this), IDC_REPEAT);
    m_every = named(new QLineEdit(this), IDC_EVERY, QStringLiteral("Repeat sound every minutes"));
    m_every->setMaxLength(2);
    auto* minutes = new QLabel(QStringLiteral("minutes"), this);
    minutes->setBuddy(m_every);
    QRect repeatRect = PageLayout::fit(m_repeat, l.du(25, 81, 78, 10));
    QRect everyRect = l.du(107, 81, 17, 10);
    everyRect.setWidth(
        std::max(everyRect.width(), fm.horizontalAdvance(QStringLiteral("000")) + 10));
    everyRect.setHeight(std::max(everyRect.height(), m_every->minimumSizeHint().height()));
    everyRect.moveLeft(std::max(everyRect.left(), repeatRect.right() + 4));
    QRect minutesRect = PageLayout::fit(minutes, l.du(127, 82, 25, 10));
    minutesRect.moveLeft(std::max(minutesRect.left(), everyRect.right() + 4));
    bottom = placeRow(std::max(l.du(0, 80, 0, 0).y(), bottom + l.du(0, 8, 0, 0).height()),
                      {{m_repeat, repeatRect}, {m_every, everyRect}, {minutes, minutesRect}});
    right = std::max(right, minutesRect.right());

    // Also told through the desktop's notifications.
    m_notify = named(new QCheckBox(QStringLiteral("Show alarms as desktop &notifications"), this),
                      IDC_NOTIFY);
    QRect notifyRect = PageLayout::fit(m_notify, l.du(25, 97, 150, 10));
    notifyRect.moveTop(std::max(notifyRect.top(), bottom + l.du(0, 4, 0, 0).height()));
    m_notify->setGeometry(notifyRect);
    bottom = notifyRect.bottom();
    right = std::max(right, notifyRect.right());

    // The two format groups, side by side.
    auto makeGroup = [&](const QString& title, int x, QRadioButton* first, QRadioButton* second) {
        auto* group = new QGroupBox(title, this);
        first->setParent(group);
        second->setParent(group);
        const int inset = l.du(6, 0, 0, 0).x();
        QRect a = PageLayout::fit(first, l.du(0, 0, 65, 9));
        QRect b = PageLayout::fit(second, l.du(0, 0, 64, 8));
        const int titleHeight = l.du(0, 11, 0, 0).y();
        a.moveTopLeft(QPoint(inset, std::max(titleHeight, fm.height() + 2)));
        b.moveTopLeft(QPoint(inset, a.bottom() + 1 + l.du(0, 2, 0, 0).y()));
        first->setGeometry(a);
        second->setGeometry(b);
        QRect g = l.du(x, 119, 89, 37);
        g.setWidth(std::max(g.width(), std::max(a.right(), b.right()) + inset));
        g.setHeight(std::max(g.height(), b.bottom() + l.du(0, 5, 0, 0).y()));
        g.moveTop(std::max(g.top(), bottom + l.du(0, 12, 0, 0).y()));
        group->setGeometry(g);
        return group;
    };
    m_dateDmy = named(new QRadioButton(QStringLiteral("dd/mm/yyyy")), IDC_DATE_DMY,
                       QStringLiteral("Date format dd/mm/yyyy"));
    m_dateMdy = named(new QRadioButton(QStringLiteral("mm/dd/yyyy")), IDC_DATE_MDY,
                       QStringLiteral("Date format mm/dd/yyyy"));
    m_time12 = named(new QRadioButton(QStringLiteral("hh:MM AM/PM")), IDC_TIME_12,
                      QStringLiteral("Time format hh:MM AM/PM"));
    m_time24 = named(new QRadioButton(QStringLiteral("HH:MM ")), IDC_TIME_24,
                      QStringLiteral("Time format HH:MM"));
    QGroupBox* dateGroup = makeGroup(QStringLiteral("Date Format"), 26, m_dateDmy, m_dateMdy);
    QGroupBox* timeGroup = makeGroup(QStringLiteral("Time Format"), 128, m_time12, m_time24);
    QRect tg = timeGroup->geometry();
    tg.moveLeft(std::max(tg.left(), dateGroup->geometry().right() + l.du(13, 0, 0, 0).x()));
    tg.moveTop(dateGroup->geometry().top());
    timeGroup->setGeometry(tg);
    right = std::max(right, tg.right());
    bottom = std::max(dateGroup->geometry().bottom(), tg.bottom());

    l.finishFrame(frame, right, bottom);

    setTabOrder(m_sound, m_browse);
    setTabOrder(m_browse, m_play);
    setTabOrder(m_play, m_repeat);
    setTabOrder(m_repeat, m_every);
    setTabOrder(m_every, m_notify);
    setTabOrder(m_notify, m_dateDmy);
    setTabOrder(m_dateDmy, m_dateMdy);
    setTabOrder(m_dateMdy, m_time12);
    setTabOrder(m_time12, m_time24);

    m_chooser = new SoundChooser(platform, m_sound, m_browse, m_play, this);
    connect(m_repeat, &QCheckBox::clicked, this, &AlarmPage::OnRepeatClicked);
    connect(m_every, &QLineEdit::textChanged, this, &AlarmPage::OnEveryChanged);
}

AlarmPage::~AlarmPage() = default;

QString AlarmPage::rangeMessage()
{
    return QStringLiteral("Please enter \"Repeat Sound\" duration between 1 and 60");
}

void AlarmPage::OnInitDialog()
{
    m_repeat->setChecked(Keys::repeatSoundForPreferences());
    {
        const QSignalBlocker quiet(m_every);
        m_every->setText(QString::number(Keys::everyForPreferences()));
    }
    m_every->setEnabled(m_repeat->isChecked());

    m_chooser->load({Settings::readInt(kSection, QStringLiteral("Alarm Other"), 0) != 0,
                      Settings::readString(kSection, QStringLiteral("Alarm Wave File"),
                                           SoundChooser::kWaveBuffer)});

    (Keys::dateFormat() == 0 ? m_dateDmy : m_dateMdy)->setChecked(true);
    (Keys::timeFormat() == 0 ? m_time12 : m_time24)->setChecked(true);
    m_notify->setChecked(Keys::desktopNotification());
}

bool AlarmPage::OnOK()
{
    const SoundChooser::Choice sound = m_chooser->choice();
    const QString every = m_every->text().isEmpty()
                              ? QStringLiteral("10")
                              : QString::number(std::clamp(leadingNumber(m_every->text()), 1, 60));
    batch()
        .setInt(kSection, QStringLiteral("Alarm Other"), sound.other)
        .setString(kSection, QStringLiteral("Alarm Wave File"), sound.waveFile)
        .setInt(kSection, QStringLiteral("Repeat Sound"), m_repeat->isChecked())
        .setString(kSection, QStringLiteral("Every"), every)
        .setInt(kSection, QStringLiteral("Date Format"), m_dateDmy->isChecked() ? 0 : 1)
        .setInt(kSection, QStringLiteral("Time Format"), m_time12->isChecked() ? 0 : 1)
        .setInt(kSection, QStringLiteral("Desktop Notification"), m_notify->isChecked());
    return true;
}

void AlarmPage::OnRepeatClicked()
{
    m_every->setEnabled(m_repeat->isChecked());
}

void AlarmPage::OnEveryChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    const int minutes = leadingNumber(text);
    if (minutes >= 1 && minutes <= 60)
        return;
    platform().messageBox(this, QStringLiteral("Padlark Message"), rangeMessage(),
                          Platform::Icon::Warning, Platform::Ok);
    m_every->clear();
}
