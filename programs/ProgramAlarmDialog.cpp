// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramAlarmDialog.h"

ProgramAlarmDialog::ProgramAlarmDialog(Platform& platform, ProgramRecord& entry, QWidget* parent)
    : AlarmDialog(platform, AlarmEntry::fromStored(entry.m_alarm), parent, OneOffInterval::Empty),
      m_entry(entry)
{
    setWindowTitle(tr("Program Alarm — Padlark"));
}

void ProgramAlarmDialog::done(int result)
{
    // Any other result leaves the record untouched. Storing comes before the base class's done(),
    // so whatever that sets off already finds the new alarm in the record.
    if (result == QDialog::Accepted)
        alarm().storeInto(m_entry.m_alarm);
    AlarmDialog::done(result);
}
