/*
 * Edits one entry's alarm in the alarm dialog and, on IDOK alone, stores it before the dialog
 * closes.
 */
#include "programs/ProgramAlarmDlg.h"

CProgramAlarmDlg::CProgramAlarmDlg(Platform& platform, ProgramRecord& entry, QWidget* parent)
    : CAlarmDlg(platform, AlarmEntry::fromRecord(entry), parent, OneOffInterval::Empty),
      m_entry(entry)
{
}

void CProgramAlarmDlg::done(int result)
{
    if (result == IDOK)
        alarm().storeInto(m_entry);
    CAlarmDlg::done(result);
}
