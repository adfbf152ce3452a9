// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shots.h"

#include "alarms/AlarmDialog.h"
#include "alarms/AlarmEntry.h"
#include "controls/AboutDialog.h"
#include "memoboards/MemoboardDialog.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
#include "notes/Palette.h"
#include "prefs/PreferencesDialog.h"
#include "programs/ProgramListDialog.h"
#include "programs/ProgramPropertiesDialog.h"
#include "programs/ProgramRecord.h"

void addDialogShots(Shots& shots)
{
    shots << Shot{QStringLiteral("about"), [](Platform& p) { return new AboutDialog(p, AboutDialog::MODE_ABOUT); }};
    shots << Shot{QStringLiteral("alarm"),
                  [](Platform& p) { return new AlarmDialog(p, AlarmEntry{}); }};
    shots << Shot{QStringLiteral("memoboard"),
                  [](Platform& p) { return new MemoboardDialog(p); }};
    shots << Shot{QStringLiteral("font"), [](Platform&) {
                      return new FontDialog(DefaultFont::builtIn(), Palette::Black, 96);
                  }};
    shots << Shot{QStringLiteral("preferences"),
                  [](Platform& p) { return new PreferencesDialog(p); }};
    shots << Shot{QStringLiteral("program-list"),
                  [](Platform& p) { return new ProgramListDialog(p); }};
    shots << Shot{QStringLiteral("program-properties"), [](Platform& p) {
                      static ProgramRecord program;
                      return new ProgramPropertiesDialog(p, program);
                  }};
}
