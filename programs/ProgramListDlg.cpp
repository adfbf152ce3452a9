/*
 * Lets the user add, remove and edit the entries of the program list in memory, which OnOK then
 * saves as a whole. The constructor places the controls by hand in dialog units, reads the file,
 * settles passed alarms and makes one row per entry; from then on row n of the widget must stay
 * m_entries[n]. The handlers find their entry through selectedRow, change it and redraw what
 * depends on it. A one-second timer keeps the clock line going from showEvent until done. Callers
 * go through run, which does not open a list that could not be read.
 */
#include "programs/ProgramListDlg.h"

#include "alarms/AlarmEntry.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmRules.h"
#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "platform/Platform.h"
#include "programs/ProgramAlarmDlg.h"
#include "programs/ProgramBanner.h"
#include "programs/ProgramList.h"
#include "programs/ProgramPropertiesDlg.h"
#include "settings/Keys.h"

#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum Column { NameColumn, DateColumn, TimeColumn, PathColumn };

QString pathText(const ProgramRecord& rec)
{
    QString path = rec.programPath();
    path.replace(u'\t', u' ');
    return path;
}

} // namespace

CProgramListDlg::CProgramListDlg(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    // Any non-zero setting is taken as 1, so the text helpers are given only 0 or 1.
    m_nDateFormat = Keys::dateFormat() != 0 ? 1 : 0;
    m_nTimeFormat = Keys::timeFormat() != 0 ? 1 : 0;

    setWindowTitle(QStringLiteral("Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    // Turns a rectangle in dialog units into pixels for the current font, so the layout grows with
    // the font. Many calls below use only one part of the result.
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_pBanner = bannerLabel(this, IDC_BANNER, QStringLiteral("Program list"), du(2, 5, 245, 34));

    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    group->setObjectName(QString::number(IDC_NOW_GROUP));
    group->setGeometry(du(9, 38, 229, 18));
    m_pNow = new QLabel(this);
    m_pNow->setObjectName(QString::number(IDC_NOW));
    m_pNow->setAccessibleName(QStringLiteral("Current date and time"));
    m_pNow->setAlignment(Qt::AlignCenter);
    QRect now = du(13, 45, 222, 8);
    // A line of text can be taller than the 8 units planned, so the label gets at least the font's
    // height.
    now.setHeight(std::max(now.height(), fm.height()));
    // The group's title takes more than the template's 7 units in some fonts.
    now.moveTop(std::max(now.top(), group->y() + fm.height() + 2));
    m_pNow->setGeometry(now);
    // The group must end at least 6 pixels below the label. As bottom() is y + height - 1, the
    // height needs 7: a label ending at 90 in a group at y 60 gives height 37 and bottom 96.
    if (group->geometry().bottom() < now.bottom() + 6)
        group->resize(group->width(), now.bottom() + 7 - group->y());
    // How far the controls under the group must move: a group ending at 100 with the list planned
    // at 98 gives 8. It is 0 when the group leaves enough room, and the list, the line, the frame
    // and the button rows all take it into account.
    const int down = std::max(0, group->geometry().bottom() + 6 - du(0, 64, 0, 0).y());

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setAccessibleName(QStringLiteral("Programs"));
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Sorting would part the row numbers from the indexes of m_entries.
    m_pList->setSortingEnabled(false);
    m_pList->setColumnCount(4);
    m_pList->setHeaderLabels({QStringLiteral("Program Name"), QStringLiteral("Date"),
                              QStringLiteral("Time"), QStringLiteral("Program Path")});
    m_pList->headerItem()->setTextAlignment(DateColumn, Qt::AlignCenter);
    m_pList->headerItem()->setTextAlignment(TimeColumn, Qt::AlignCenter);
    m_pList->header()->setSectionsClickable(false);
    m_pList->header()->setSectionsMovable(false);
    m_pList->header()->setStretchLastSection(false);
    // The headers stay whole in any font.
    const int pad = 16;
    const int headerPad = 2 * pad;
    m_pList->setColumnWidth(
        NameColumn, std::max(90, fm.horizontalAdvance(QStringLiteral("Program Name")) + headerPad));
    // The date and time columns hold their widest text in any font.
    m_pList->setColumnWidth(
        DateColumn, std::max(100, fm.horizontalAdvance(QStringLiteral("Wed , 28/12/2026")) + pad));
    m_pList->setColumnWidth(TimeColumn,
                            std::max(75, fm.horizontalAdvance(QStringLiteral("00:00 Hrs")) + pad));
    m_pList->setColumnWidth(
        PathColumn, std::max(75, fm.horizontalAdvance(QStringLiteral("Program Path")) + headerPad));
    m_pList->setGeometry(du(0, 64, 248, 62).translated(0, down).adjusted(4, 0, -4, 0));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    m_pNextRepeat = new QLabel(QStringLiteral("Next Repeat :"), this);
    m_pNextRepeat->setObjectName(QString::number(IDC_NEXT_REPEAT));
    m_pNextRepeat->setAccessibleName(QStringLiteral("Next repeat"));
    QRect line = du(11, 140, 223, 10).translated(0, down);
    line.setHeight(std::max(line.height(), fm.height() + 2));
    // Widened for a full date and time, because a label placed by hand does not grow with its
    // text.
    line.setWidth(std::max(
        line.width(),
        fm.horizontalAdvance(QStringLiteral("Next Repeat : Wed , 28/12/2026  00:00 Hrs")) + 8));
    m_pNextRepeat->setGeometry(line);
    // The frame is stretched to cover the label plus 2 pixels on each side, so its border stays
    // clear of a label that had to grow.
    frame->setGeometry(du(9, 138, 228, 13).translated(0, down).united(line.adjusted(-2, -2, 2, 2)));
    // The label lies inside the frame's area, so the frame is kept behind it.
    frame->lower();

    auto* add = new QPushButton(QStringLiteral("&Add"), this);
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    auto* setAlarm = new QPushButton(QStringLiteral("&Set Alarm"), this);
    auto* properties = new QPushButton(QStringLiteral("&Properties"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    // All six buttons share one width: 50 units, or more if the widest button needs it.
    int buttonWidth = du(0, 0, 50, 0).width();
    for (QPushButton* b : {add, remove, setAlarm, properties, ok, cancel})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int buttonHeight = std::max(du(0, 0, 0, 14).height(), ok->sizeHint().height());
    const int gap = du(0, 0, 11, 0).width();
    // The buttons keep their planned place unless the frame reaches too far down for it.
    const int row1 = std::max(du(0, 162, 0, 0).y() + down, frame->geometry().bottom() + gap);
    int x = du(8, 0, 0, 0).x();
    for (const auto& [b, id, name] :
         {std::tuple{add, int(IDC_ADD), "Add program"},
          std::tuple{remove, int(IDC_REMOVE), "Remove program"},
          std::tuple{setAlarm, int(IDC_SET_ALARM), "Set alarm"},
          std::tuple{properties, int(IDC_PROPERTIES), "Program properties"}}) {
        b->setObjectName(QString::number(id));
        b->setAccessibleName(QString::fromLatin1(name));
        b->setGeometry(x, row1, buttonWidth, buttonHeight);
        x += buttonWidth + gap;
    }
    // After the loop x is one gap past the last button, so that gap comes off again; the list's
    // edge counts instead if it lies further right.
    const int right = std::max(x - gap, m_pList->geometry().right());
    const int row2 = row1 + buttonHeight + du(0, 0, 0, 18).height();
    const int middle = (du(0, 0, 0, 0).x() + right) / 2;
    ok->setObjectName(QString::number(IDOK));
    cancel->setObjectName(QString::number(IDCANCEL));
    // The pair stands around the middle: with middle 200, gap 16 and width 80, OK takes 112 to 192
    // and Cancel starts at 208.
    ok->setGeometry(middle - gap / 2 - buttonWidth, row2, buttonWidth, buttonHeight);
    cancel->setGeometry(middle + gap / 2, row2, buttonWidth, buttonHeight);

    // The widest of three needs wins: the planned 252 units, the buttons or list with a margin,
    // and the frame with a margin.
    const int width = std::max({du(0, 0, 252, 0).width(), right + du(0, 0, 6, 0).width(),
                                frame->geometry().right() + du(0, 0, 6, 0).width()});
    setFixedSize(width, std::max(du(0, 0, 0, 220).height(), row2 + buttonHeight + gap));
    // The list and the banner take the width the buttons needed.
    if (m_pList->geometry().right() < right)
        m_pList->resize(right - m_pList->x() + 1, m_pList->height());
    // The banner's left margin is repeated on the right, hence twice x off the width.
    m_pBanner->setGeometry(
        QRect(m_pBanner->x(), m_pBanner->y(), width - 2 * m_pBanner->x(), m_pBanner->height()));

    setTabOrder(m_pList, add);
    setTabOrder(add, remove);
    setTabOrder(remove, setAlarm);
    setTabOrder(setAlarm, properties);
    setTabOrder(properties, ok);
    setTabOrder(ok, cancel);

    // During OnRemove the entry is gone while its row is still there, so a selection change at
    // that moment could show another program's alarm; m_bDeleting holds the update back.
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_bDeleting)
            showNextRepeat();
    });
    connect(add, &QPushButton::clicked, this, &CProgramListDlg::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CProgramListDlg::OnRemove);
    connect(setAlarm, &QPushButton::clicked, this, &CProgramListDlg::OnSetAlarm);
    connect(properties, &QPushButton::clicked, this, &CProgramListDlg::OnProperties);
    connect(ok, &QPushButton::clicked, this, &CProgramListDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });

    // Gives the line its text before the first show. The timer is only set up here; showEvent
    // starts it.
    showNow();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CProgramListDlg::showNow);

    bool ok2 = true;
    QString error;
    m_entries = ProgramList::readAll(&ok2, &error);
    // The message is only kept here; run shows it and gives up.
    if (!ok2)
        m_readError = QStringLiteral("The program list could not be read from %1: %2.")
                          .arg(ProgramList::filePath(), error);
    if (m_entries.isEmpty()) {
        m_pNextRepeat->setText(noProgramAdded());
    } else {
        // Done before the rows are made, so they show dates already moved on. The change stays in
        // memory until OnOK.
        HandlePassedAlarms(m_entries, m_platform.now());
        for (int i = 0; i < m_entries.size(); ++i)
            addRow();
        fitColumns();
        selectRow(0);
    }
    m_pList->setFocus(Qt::OtherFocusReason);
}

int CProgramListDlg::run(AlarmHost& host, QWidget* over)
{
    CProgramListDlg dlg(host.platform());
    // The dialog is not opened in this case, since its OK would replace a file whose contents were
    // never read.
    if (dlg.readFailed()) {
        host.MessageBox(dlg.readError() + QStringLiteral("\nIt is left as it is."),
                        Platform::Icon::Warning, Platform::Ok, over);
        return IDCANCEL;
    }
    return host.RunModal(&dlg, over);
}

void CProgramListDlg::HandlePassedAlarms(QList<ProgramRecord>& entries, const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    for (ProgramRecord& rec : entries) {
        // Year 0 and flag values other than 1 are passed over, so those records keep their fields
        // unchanged.
        if (rec.m_nAlarmYear == 0 || rec.m_bAlarm != 1)
            continue;
        // An alarm for the current minute is already treated as passed: at 10:15 only 10:16 and
        // later are left alone.
        const QDateTime at =
            AlarmRules::alarmDateTime(rec.m_nAlarmYear, rec.m_nAlarmMonth, rec.m_nAlarmDay,
                                      rec.m_nAlarmHour, rec.m_nAlarmMinute);
        // A date the calendar lacks can never come: it counts as gone.
        if (at.isValid() && at > minute)
            continue;
        // Stepping on needs a valid date to start from, so a repeating alarm with an impossible
        // date loses both flags instead.
        if (rec.m_bRepeat && at.isValid()) {
            ProgramList::SetNextProgramRepeat(rec);
        } else {
            rec.m_bAlarm = 0;
            rec.m_bRepeat = 0;
        }
    }
}

void CProgramListDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once; the flag keeps the banner from being drawn again.
    if (!m_bBannerDrawn) {
        m_bBannerDrawn = true;
        // The screen is known now: draw the banner for its pixel ratio.
        m_pBanner->setPixmap(programBannerPixmap(m_pBanner->size(), devicePixelRatioF(), font(),
                                                 QStringLiteral("Program List")));
    }
    // The first timeout comes a second after the start, so the line is refreshed at once.
    showNow();
    m_timer.start();
}

void CProgramListDlg::showNow()
{
    m_pNow->setText(
        AlarmRules::currentDateTimeLine(m_platform.now(), m_nDateFormat, m_nTimeFormat));
}

void CProgramListDlg::addRow()
{
    // The new item becomes the last row, so its entry must already stand at that index in
    // m_entries for updateRow to fill it.
    auto* item = new QTreeWidgetItem(m_pList);
    item->setTextAlignment(DateColumn, Qt::AlignCenter);
    item->setTextAlignment(TimeColumn, Qt::AlignCenter);
    updateRow(m_pList->indexOfTopLevelItem(item));
}

void CProgramListDlg::updateRow(int row)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item || row >= m_entries.size())
        return;
    const ProgramRecord& rec = m_entries.at(row);
    item->setText(NameColumn, rec.programName());
    // A flag value other than 1 is shown as no alarm, in line with HandlePassedAlarms, which
    // leaves such a record alone.
    if (rec.m_bAlarm == 1) {
        item->setText(DateColumn, AlarmRules::alarmDateText(rec.m_nAlarmYear, rec.m_nAlarmMonth,
                                                            rec.m_nAlarmDay, m_nDateFormat));
        item->setText(TimeColumn, AlarmRules::alarmTimeText(rec.m_nAlarmHour, rec.m_nAlarmMinute,
                                                            m_nTimeFormat));
    } else {
        item->setText(DateColumn, QStringLiteral("No Alarm Set"));
        // Clears a time the row may have shown before its alarm was removed.
        item->setText(TimeColumn, QString());
    }
    item->setText(PathColumn, pathText(rec));
}

void CProgramListDlg::fitColumns()
{
    const QFontMetrics fm = m_pList->fontMetrics();
    for (int column : {int(NameColumn), int(PathColumn)}) {
        // The margin is 25 and the limit 100: in a column 90 wide, a widest text of 65 fits
        // exactly and changes nothing, 80 gives 105 and 150 gives 175. Over the limit the column
        // may also become narrower, for instance after a long name was removed.
        int widest = 0;
        for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(m_pList->topLevelItem(i)->text(column)));
        // Beyond the fitting rule, a name narrower than the column's start is never cut off.
        if (widest > kFitFrom || widest + kFitMargin > m_pList->columnWidth(column))
            m_pList->setColumnWidth(column, widest + kFitMargin);
    }
}

int CProgramListDlg::selectedRow() const
{
    // Returns -1 without a selection, which the callers test before they index m_entries.
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->indexOfTopLevelItem(selected.first());
}

void CProgramListDlg::selectRow(int row)
{
    QTreeWidgetItem* item = m_pList->topLevelItem(row);
    if (!item)
        return;
    m_pList->setCurrentItem(item);
    item->setSelected(true);
    // Selecting a row that is already selected sends no signal, so the line is updated directly.
    showNextRepeat();
}

void CProgramListDlg::showNextRepeat()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_pNextRepeat->setText(noProgramSelected());
        return;
    }
    // The repeat flag is switched off in this local entry only; the record in m_entries is not
    // touched.
    AlarmEntry alarm = AlarmEntry::fromRecord(m_entries.at(row));
    // A cleared alarm keeps its repeat flag off; only a set, repeating alarm has a next date.
    if (alarm.bAlarm == 0)
        alarm.bRepeat = 0;
    m_pNextRepeat->setText(AlarmRules::nextRepeatLine(alarm.bRepeat != 0, alarm.date(), alarm.nHour,
                                                      alarm.nMinute, alarm.nRepeatKind,
                                                      alarm.nRepeatEvery));
}

void CProgramListDlg::OnAdd()
{
    const QString path = m_platform.getProgramFileName(this, addTitle());
    if (path.isEmpty())
        return;
    ProgramRecord rec;
    rec.setProgramPath(path);
    // Only the last suffix is cut off: backup.daily.sh becomes backup.daily.
    rec.setProgramName(QFileInfo(path).completeBaseName());
    const bool noneSelected = selectedRow() < 0;
    m_entries.append(rec);
    addRow();
    fitColumns();
    // The selection stays where it was; the first program added is selected, so the buttons
    // can work on it at once.
    if (noneSelected)
        selectRow(int(m_entries.size()) - 1);
}

void CProgramListDlg::OnRemove()
{
    m_pList->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_pNextRepeat->setText(noProgramSelected());
        return;
    }
    // The entry and its row go as a pair under this flag; removing only one of them would shift
    // each later row against its entry.
    m_bDeleting = true;
    m_entries.removeAt(row);
    delete m_pList->takeTopLevelItem(row);
    m_bDeleting = false;
    if (m_entries.isEmpty()) {
        m_pNextRepeat->setText(noProgramSelected());
        return;
    }
    m_pList->clearSelection();
    // The row above is chosen, or the new first row when row 0 was removed: for row 0, max(0, -1)
    // is 0.
    selectRow(std::max(0, row - 1));
    fitColumns();
}

void CProgramListDlg::OnSetAlarm()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_pNextRepeat->setText(noProgramSelected());
        return;
    }
    // The dialog keeps a reference into m_entries, so nothing may add or remove entries before it
    // has closed. The row is redrawn whatever the result.
    CProgramAlarmDlg dlg(m_platform, m_entries[row], this);
    m_platform.runModal(&dlg);
    updateRow(row);
    showNextRepeat();
}

void CProgramListDlg::OnProperties()
{
    // Leaves the line as it is when there are no programs at all; the message below is for a list
    // without a selection.
    if (m_entries.isEmpty())
        return;
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_pNextRepeat->setText(noProgramSelected());
        return;
    }
    CProgramPropertiesDlg dlg(m_platform, m_entries.at(row), this);
    // The edited entry is taken over only on IDOK, so after another result m_entries and the row
    // stay as they were.
    if (m_platform.runModal(&dlg) != CProgramPropertiesDlg::IDOK)
        return;
    m_entries[row] = dlg.entry();
    updateRow(row);
    fitColumns();
}

void CProgramListDlg::OnOK()
{
    // The clock stands still while the list is saved or the error is shown; a failed save starts
    // it again below.
    m_timer.stop();
    // An alarm that went by while the dialog was open is not stored as still to come.
    HandlePassedAlarms(m_entries, m_platform.now());
    QString error;
    if (!ProgramList::save(m_entries, &error)) {
        // Nothing is lost: the old file stays, and the list stays open to try again.
        m_platform.messageBox(this, QStringLiteral("Padlark Message"),
                              QStringLiteral("The program list could not be saved to %1: %2.")
                                  .arg(ProgramList::filePath(), error),
                              Platform::Icon::Warning, Platform::Ok);
        // HandlePassedAlarms has already changed m_entries, though nothing was saved, so each row
        // is redrawn to match.
        for (int i = 0; i < m_entries.size(); ++i)
            updateRow(i);
        showNextRepeat();
        m_timer.start();
        return;
    }
    // Reached only after a successful save, so IDOK tells the caller that the list was written.
    done(IDOK);
}

void CProgramListDlg::done(int result)
{
    // OK, Cancel and Escape all come through here, so the timer stops whichever way the dialog
    // ends.
    m_timer.stop();
    // Escape and the close box end it as Cancel.
    QDialog::done(result == QDialog::Rejected ? int(IDCANCEL) : result);
}
