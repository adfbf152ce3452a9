// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programs/ProgramList.h"

#include <QObject>
#include <QString>

#include <functional>

class Platform;

// Starts the programs of the program list when their alarms come due: one program per
// check, in file order. The record of a started program is rewritten at once (a repeating
// alarm moves on, a one-off one is cleared; a failed start clears it even when it repeats)
// and the alarms are reloaded from the file.
class ProgramLauncher : public QObject {
    Q_OBJECT
public:
    // Shows a launch error to the user ("Padlark Message", information icon, modal guard).
    using ErrorBox = std::function<void(const QString& text)>;

    explicit ProgramLauncher(Platform& platform, QObject* parent = nullptr);

    void setErrorBox(ErrorBox box) { m_errorBox = std::move(box); }

    // Rebuilds the program alarms from the file: at start, after the program list's OK and
    // after every launch.
    void loadProgramAlarms();

    // The due check of one alarm tick: launches the first program due in the current minute.
    // True when one was launched (others due in the same minute follow on later ticks).
    bool check();

    // Starts the program of record n (1-based), rewrites the record and reloads the alarms;
    // a failure is told through the error box after this returns. 0 when it started, 1
    // when it did not, -2 when the record could not be read.
    int launchProgram(int record);

    // "Cannot run application : <name>", a line break and the reason.
    void showLaunchError(const QString& name, const LaunchResult& result);

    // Set from a launch until its error message is answered: no second launch meanwhile.
    bool isBusy() const { return m_programAlarmBusy; }
    const ProgramList& programAlarms() const { return m_list; }

private:
    Platform& m_platform;
    ErrorBox m_errorBox;
    ProgramList m_list;
    bool m_programAlarmBusy = false;
};
