// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarms/AlarmDialog.h"
#include "programs/ProgramRecord.h"

// The set-alarm dialog for one entry of the program list: the same dialog, over the entry's
// alarm fields, with an empty interval for a one-off alarm. Set Alarm and Remove Alarm store
// into the entry; nothing reaches the file before the program list's OK.
class ProgramAlarmDialog : public AlarmDialog {
    Q_OBJECT
public:
    ProgramAlarmDialog(Platform& platform, ProgramRecord& entry, QWidget* parent = nullptr);

public slots:
    void done(int result) override;

private:
    ProgramRecord& m_entry;
};
