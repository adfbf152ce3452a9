// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/MiscPage.h"

#include "platform/Autostart.h"
#include "platform/Platform.h"

#include "prefs/PageLayout.h"
#include "settings/Keys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

MiscPage::MiscPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, QStringLiteral("Miscellaneous"), parent)
{
    setObjectName(QString::number(IDD));
    PageLayout l(this);

    l.group(QStringLiteral("Exit warning"), 0, 0, 241, 63);
    m_warning = new QButtonGroup(this);
    const struct {
        int id;
        const char* text;
        int y;
    } warnings[] = {{IDC_WARN_ALWAYS, "Always show confirmation on exit", 15},
                    {IDC_WARN_ALARMS, "Only show confirmation on exit when alarms are set", 30},
                    {IDC_WARN_NEVER, "Never show confirmation on exit", 44}};
    for (int i = 0; i < 3; ++i) {
        auto* radio =
            named(new QRadioButton(QString::fromLatin1(warnings[i].text)), warnings[i].id);
        l.place(radio, 19, warnings[i].y, 206, 12);
        m_warning->addButton(radio, i); // the id is the stored value
    }

    l.group(QStringLiteral("Trash"), 0, 67, 241, 57);
    m_emptyTrash = named(new QCheckBox(QStringLiteral("Show confirmation before emptying trash")),
                          IDC_EMPTY_TRASH);
    l.place(m_emptyTrash, 37, 83, 145, 10);
    auto* before = new QLabel(QStringLiteral("Show empty trash reminder after "));
    l.place(before, 28, 105, 112, 9);
    m_after = named(new QComboBox, IDC_TRASH_AFTER,
                     QStringLiteral("Show empty trash reminder after this many notes"));
    for (int step = 5; step <= 25; step += 5)
        m_after->addItem(QString::number(step));
    before->setBuddy(m_after);
    // The list's template height includes its drop-down; the closed box is one row.
    l.place(m_after, 144, 104, 25, 12, l.rightOf(before));
    auto* after = new QLabel(QStringLiteral("notes"));
    l.place(after, 172, 105, 30, 10, l.rightOf(m_after));
    after->setBuddy(m_after);

    l.group(QStringLiteral("Notepad Display"), 1, 127, 240, 44);
    m_displayBoth =
        named(new QRadioButton(QStringLiteral("Both desktop and taskbar notification area")),
              IDC_DISPLAY_BOTH);
    l.place(m_displayBoth, 24, 140, 179, 9);
    m_displayTray =
        named(new QRadioButton(QStringLiteral("Taskbar notification area only")), IDC_DISPLAY_TRAY);
    l.place(m_displayTray, 24, 153, 179, 9);
    auto* display = new QButtonGroup(this);
    display->addButton(m_displayBoth);
    display->addButton(m_displayTray);

    l.group(QStringLiteral("Login"), 1, 175, 240, 27);
    m_autostart =
        named(new QCheckBox(QStringLiteral("Start Padlark when I log in")), IDC_AUTOSTART);
    l.place(m_autostart, 24, 188, 179, 10);
    l.finish();
}

void MiscPage::OnInitDialog()
{
    // A value no radio stands for checks none; OK then writes 0 (always ask).
    if (QAbstractButton* b = m_warning->button(Keys::exitWarning()))
        b->setChecked(true);
    m_emptyTrash->setChecked(Keys::askBeforeEmptyTrash());
    m_after->setCurrentIndex(Keys::trashAfterForPreferences());
    (Keys::notepadDisplay() ? m_displayBoth : m_displayTray)->setChecked(true);
    m_autostartLoaded = Autostart::isEnabled();
    m_autostart->setChecked(m_autostartLoaded);
    // A copy in a build folder can take an entry away but never write one.
    m_installed = Autostart::installedProgram();
    m_autostart->setEnabled(!m_installed.isEmpty() || m_autostartLoaded);
    if (m_installed.isEmpty())
        m_autostart->setToolTip(tr("Only an installed Padlark can start when you log in."));
}

bool MiscPage::OnOK()
{
    const int after = m_after->currentIndex();
    batch()
        .setInt("Exit Warning", QStringLiteral("Warning"), std::max(0, m_warning->checkedId()))
        .setInt("Trash", QStringLiteral("Empty Trash"), m_emptyTrash->isChecked())
        .setInt("Trash", QStringLiteral("After"), after)
        .setInt("Trash", QStringLiteral("Times"), Keys::trashStep(after))
        .setInt("NotePad", QStringLiteral("Display"), m_displayBoth->isChecked());
    return true;
}

void MiscPage::OnApplied()
{
    // Only a change is written: an entry the user edited by hand stays as it is.
    const bool wanted = m_autostart->isChecked();
    if (wanted == m_autostartLoaded || (wanted && m_installed.isEmpty()))
        return;
    QString error;
    const bool ok = wanted ? Autostart::enable(m_installed, &error)
                           : Autostart::disable(&error);
    if (ok) {
        m_autostartLoaded = wanted;
        return;
    }
    platform().messageBox(this, QStringLiteral("Padlark Message"), error + QLatin1Char('.'),
                          Platform::Icon::Warning, Platform::Ok);
}
