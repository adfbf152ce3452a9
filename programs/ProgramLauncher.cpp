// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramLauncher.h"

#include "platform/Platform.h"

#include <QTimer>

ProgramLauncher::ProgramLauncher(Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform)
{
}

void ProgramLauncher::loadProgramAlarms()
{
    m_list.loadProgramAlarms();
}

bool ProgramLauncher::check()
{
    if (m_programAlarmBusy)
        return false;
    const int record = m_list.dueRecord(m_platform.now());
    if (record == 0)
        return false;
    launchProgram(record);
    return true;
}

int ProgramLauncher::launchProgram(int record)
{
    m_programAlarmBusy = true;
    ProgramRecord rec;
    if (!ProgramList::readRecord(record, &rec)) {
        // The file changed under the list: look again rather than start the wrong program.
        loadProgramAlarms();
        m_programAlarmBusy = false;
        return -2;
    }
    // The window state is kept in the record, but on Linux the started program's window
    // manager decides how it opens.
    const LaunchResult result =
        m_platform.launch(rec.programPath(), rec.arguments(), rec.startupPath());
    const QString name = rec.programName();
    // Rewritten before anything is shown, so an ending session cannot start it twice.
    QString why;
    const bool rewritten = ProgramList::recordLaunchResult(record, rec, result.started(), &why);
    loadProgramAlarms();
    if (!rewritten) // not started again and again in this minute
        m_list.forget(record);
    if (result.started() && rewritten) {
        m_programAlarmBusy = false;
        return 0;
    }
    // Told from the event loop, so the tick that launched finishes (the alarm blink goes on
    // meanwhile); nothing else is launched until the messages are answered.
    const QString saveError = rewritten ? QString()
                                        : tr("The program list could not be saved to %1: %2.\n"
                                             "The alarm of %3 stays as it was.")
                                              .arg(ProgramList::filePath(), why, name);
    QTimer::singleShot(0, this, [this, name, result, saveError] {
        if (!result.started())
            showLaunchError(name, result);
        if (!saveError.isEmpty() && m_errorBox)
            m_errorBox(saveError);
        m_programAlarmBusy = false;
    });
    return result.started() ? 0 : 1;
}

void ProgramLauncher::showLaunchError(const QString& name, const LaunchResult& result)
{
    if (m_errorBox)
        m_errorBox(ProgramList::launchErrorMessage(name, result));
}
