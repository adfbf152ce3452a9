// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramListDialog.h"

#include "alarms/AlarmEntry.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmRules.h"
#include "alarms/BannerLabel.h"
#include "alarms/CurrentTimeGroup.h"
#include "platform/Platform.h"
#include "programs/ProgramAlarmDialog.h"
#include "programs/ProgramBanner.h"
#include "programs/ProgramList.h"
#include "programs/ProgramPropertiesDialog.h"
#include "settings/Keys.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

namespace {

enum Column { NameColumn, DateColumn, TimeColumn, PathColumn };

QString pathText(const ProgramRecord& rec)
{
    QString path = rec.programPath();
    // Tabs are replaced in the shown text only; the record keeps its path as stored.
    path.replace(u'\t', u' ');
    return path;
}

} // namespace

ProgramListDialog::ProgramListDialog(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    // Any non-zero setting counts as format 1, so the rest of the dialog sees only 0 or 1.
    m_dateFormat = Keys::dateFormat() != 0 ? 1 : 0;
    m_timeFormat = Keys::timeFormat() != 0 ? 1 : 0;

    setWindowTitle(tr("Program List — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());

    m_banner =
        new BannerLabel(tr("Program list"), [](const QSize& size, qreal dpr, const QFont& font) {
            return programBannerPixmap(size, dpr, font, ProgramListDialog::tr("Program List"));
        });
    m_now = new CurrentTimeGroup(platform, m_dateFormat, m_timeFormat);

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("programs"));
    m_list->setAccessibleName(tr("Programs"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Row n of the widget shows m_entries[n], and the handlers use one number for both. Sorting
    // would break that link, as would moving rows.
    m_list->setSortingEnabled(false);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({tr("Program Name"), tr("Date"), tr("Time"), tr("Program Path")});
    m_list->headerItem()->setTextAlignment(DateColumn, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(TimeColumn, Qt::AlignCenter);
    m_list->header()->setSectionsClickable(false);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(false);
    // The headers stay whole in any font.
    const int pad = 16;
    const int headerPad = 2 * pad;
    m_list->setColumnWidth(
        NameColumn,
        std::max(90, fm.horizontalAdvance(m_list->headerItem()->text(NameColumn)) + headerPad));
    // The date and time columns hold their widest text in any font.
    const QString wideDate = AlarmRules::alarmDateText(2026, 12, 30, m_dateFormat); // a Wednesday
    // Measured in format 1 whatever m_timeFormat holds, so the column's width does not depend on
    // the setting.
    const QString wideTime = AlarmRules::alarmTimeText(0, 0, 1);
    m_list->setColumnWidth(DateColumn, std::max(100, fm.horizontalAdvance(wideDate) + pad));
    m_list->setColumnWidth(TimeColumn, std::max(75, fm.horizontalAdvance(wideTime) + pad));
    m_list->setColumnWidth(
        PathColumn,
        std::max(75, fm.horizontalAdvance(m_list->headerItem()->text(PathColumn)) + headerPad));
    // About seven rows high, and all four columns wide at the start.
    int columns = 0;
    for (int c = 0; c < m_list->columnCount(); ++c)
        columns += m_list->columnWidth(c);
    // The width is taken from the starting columns; when fitColumns widens one later, this minimum
    // stays as it is.
    m_list->setMinimumSize(columns + 2 * m_list->frameWidth() + 2, fm.height() * 9);

    m_nextRepeat = new QLabel(tr("Next Repeat :"));
    m_nextRepeat->setObjectName(QStringLiteral("nextRepeat"));
    m_nextRepeat->setAccessibleName(tr("Next repeat"));
    // Reserves room for a full date and time, since the label starts with a short text and the
    // layout fixes the dialog to its contents.
    m_nextRepeat->setMinimumWidth(
        fm.horizontalAdvance(AlarmRules::nextRepeatText(wideDate, wideTime)) + 8);
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(4, 2, 4, 2);
    frameLayout->addWidget(m_nextRepeat);

    auto* add = new QPushButton(tr("&Add"));
    auto* remove = new QPushButton(tr("&Remove"));
    auto* setAlarm = new QPushButton(tr("&Set Alarm"));
    auto* properties = new QPushButton(tr("&Properties"));
    auto* commands = new QHBoxLayout;
    int buttonWidth = 0;
    for (const auto& [b, name, accessible] :
         {std::tuple{add, "add", tr("Add program")},
          std::tuple{remove, "remove", tr("Remove program")},
          std::tuple{setAlarm, "setAlarm", tr("Set alarm")},
          std::tuple{properties, "properties", tr("Program properties")}}) {
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessible);
        // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
        // would then take Enter from OK.
        b->setAutoDefault(false);
        commands->addWidget(b);
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    }

    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    box->setCenterButtons(true);
    // buttonWidth comes from the four command buttons; OK and Cancel get at least that width, and
    // more if their own text needs it.
    for (QPushButton* b : {add, remove, setAlarm, properties, ok, cancel})
        b->setMinimumWidth(std::max(buttonWidth, b->sizeHint().width()));

    auto* layout = new QVBoxLayout(this);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_banner);
    layout->addWidget(m_now);
    layout->addWidget(m_list);
    layout->addSpacing(fm.height() / 2);
    layout->addWidget(frame);
    layout->addSpacing(fm.height() / 2);
    layout->addLayout(commands);
    layout->addSpacing(fm.height());
    layout->addWidget(box);

    setTabOrder(m_list, add);
    setTabOrder(add, remove);
    setTabOrder(remove, setAlarm);
    setTabOrder(setAlarm, properties);
    setTabOrder(properties, ok);
    setTabOrder(ok, cancel);

    // onRemove takes the entry out before the row, so in between a row number may lead to the
    // wrong entry; m_deleting keeps the line from being worked out then.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_deleting)
            showNextRepeat();
    });
    connect(add, &QPushButton::clicked, this, &ProgramListDialog::onAdd);
    connect(remove, &QPushButton::clicked, this, &ProgramListDialog::onRemove);
    connect(setAlarm, &QPushButton::clicked, this, &ProgramListDialog::onSetAlarm);
    connect(properties, &QPushButton::clicked, this, &ProgramListDialog::onProperties);
    // OK goes to onOk and not straight to accept, because a failed save has to keep the dialog
    // open.
    connect(box, &QDialogButtonBox::accepted, this, &ProgramListDialog::onOk);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    bool ok2 = true;
    QString error;
    // Everything below works on this list in memory; the file is not written before onOk.
    m_entries = ProgramList::readAll(&ok2, &error);
    if (!ok2)
        m_readError = tr("The program list could not be read from %1: %2.")
                          .arg(ProgramList::filePath(), error);
    if (m_entries.isEmpty()) {
        m_nextRepeat->setText(noProgramAdded());
    } else {
        // Passed alarms are settled before the rows are made, so the rows show the adjusted dates.
        // Cancel still leaves the file with the old ones.
        handlePassedAlarms(m_entries, m_platform.now());
        for (int i = 0; i < m_entries.size(); ++i)
            addRow();
        fitColumns();
        selectRow(0);
    }
    m_list->setFocus(Qt::OtherFocusReason);
}

int ProgramListDialog::run(AlarmHost& host, QWidget* over)
{
    ProgramListDialog dlg(host.platform());
    // Checked before the dialog is shown, so OK cannot replace a file whose contents were not
    // read. The caller gets the same result as for Cancel.
    if (dlg.readFailed()) {
        host.messageBox(tr("%1\nIt is left as it is.").arg(dlg.readError()),
                        Platform::Icon::Warning, Platform::Ok, over);
        return QDialog::Rejected;
    }
    return host.runModal(&dlg, over);
}

void ProgramListDialog::handlePassedAlarms(QList<ProgramRecord>& entries, const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    for (ProgramRecord& rec : entries) {
        if (rec.m_alarm.year == 0 || rec.m_alarm.enabled != 1)
            continue;
        // The comparison below is strict: at 10:15 an alarm for 10:15 counts as passed, one for
        // 10:16 does not.
        const QDateTime at =
            AlarmRules::alarmDateTime(rec.m_alarm.year, rec.m_alarm.month, rec.m_alarm.day,
                                      rec.m_alarm.hour, rec.m_alarm.minute);
        // A date the calendar lacks can never come: it counts as gone.
        if (at.isValid() && at > minute)
            continue;
        // A repeating alarm needs a valid date to step from; without one it is cleared like a
        // one-off alarm.
        if (rec.m_alarm.repeat && at.isValid()) {
            ProgramList::setNextProgramRepeat(rec);
        } else {
            rec.m_alarm.enabled = 0;
            rec.m_alarm.repeat = 0;
        }
    }
}

void ProgramListDialog::addRow()
{
    // Giving the list as parent appends the item as the last row and makes the list its owner.
    auto* item = new QTreeWidgetItem(m_list);
    item->setTextAlignment(DateColumn, Qt::AlignCenter);
    item->setTextAlignment(TimeColumn, Qt::AlignCenter);
    updateRow(m_list->indexOfTopLevelItem(item));
}

void ProgramListDialog::updateRow(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item || row >= m_entries.size())
        return;
    const ProgramRecord& rec = m_entries.at(row);
    item->setText(NameColumn, rec.programName());
    // Only the value 1 shows a date, the same test that ProgramList::load makes before an entry
    // can come due.
    if (rec.m_alarm.enabled == 1) {
        item->setText(DateColumn, AlarmRules::alarmDateText(rec.m_alarm.year, rec.m_alarm.month,
                                                            rec.m_alarm.day, m_dateFormat));
        item->setText(TimeColumn, AlarmRules::alarmTimeText(rec.m_alarm.hour, rec.m_alarm.minute,
                                                            m_timeFormat));
    } else {
        item->setText(DateColumn, AlarmRules::alarmStateLabel(false, false));
        item->setText(TimeColumn, QString());
    }
    item->setText(PathColumn, pathText(rec));
}

void ProgramListDialog::fitColumns()
{
    const QFontMetrics fm = m_list->fontMetrics();
    for (int column : {int(NameColumn), int(PathColumn)}) {
        // With a starting width of 90, a widest text of 60 changes nothing (60 + 25 is 85), 70
        // widens the column to 95 and 120 to 145. Above 100 the column is set to fit, so it can
        // also shrink; at 100 or less it only grows.
        int widest = 0;
        for (int i = 0; i < m_list->topLevelItemCount(); ++i)
            widest = std::max(widest, fm.horizontalAdvance(m_list->topLevelItem(i)->text(column)));
        // Beyond the fitting rule, a name narrower than the column's start is never cut off.
        if (widest > kFitFrom || widest + kFitMargin > m_list->columnWidth(column))
            m_list->setColumnWidth(column, widest + kFitMargin);
    }
}

int ProgramListDialog::selectedRow() const
{
    // The selection is asked, not the current item, as an item can be current without being
    // selected.
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void ProgramListDialog::selectRow(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item)
        return;
    m_list->setCurrentItem(item);
    item->setSelected(true);
    // Called outright, since itemSelectionChanged is not sent when the row was already selected.
    showNextRepeat();
}

void ProgramListDialog::showNextRepeat()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    // Works on a local entry, so switching repeat off for display leaves the stored record as it
    // is.
    AlarmEntry alarm = AlarmEntry::fromStored(m_entries.at(row).m_alarm);
    // A cleared alarm keeps its repeat flag off; only a set, repeating alarm has a next date.
    if (alarm.enabled == 0)
        alarm.repeat = 0;
    m_nextRepeat->setText(AlarmRules::nextRepeatLine(alarm.repeat != 0, alarm.date(), alarm.hour,
                                                      alarm.minute, alarm.repeatKind,
                                                      alarm.repeatEvery));
}

void ProgramListDialog::onAdd()
{
    const QString path = m_platform.getProgramFileName(this, addTitle());
    // An empty path means that no file was chosen; nothing is added.
    if (path.isEmpty())
        return;
    ProgramRecord rec;
    rec.setProgramPath(path);
    // The name is the file name without its last suffix: my.tool.sh gives my.tool.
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

void ProgramListDialog::onRemove()
{
    // A click can leave the focus on the button; the list gets it back so that the arrow keys work
    // at once.
    m_list->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    m_deleting = true;
    m_entries.removeAt(row);
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
    delete m_list->takeTopLevelItem(row);
    m_deleting = false;
    if (m_entries.isEmpty()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    // Taking a row out may make Qt select a neighbour; that choice is dropped for the row above.
    // Removing row 3 selects row 2, and removing row 0 selects the new row 0.
    m_list->clearSelection();
    selectRow(std::max(0, row - 1));
    fitColumns();
}

void ProgramListDialog::onSetAlarm()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    // The dialog holds a reference to m_entries[row], so the list must not be changed while it is
    // open. Its result is not looked at: the redraw shows whatever the entry now holds.
    ProgramAlarmDialog dlg(m_platform, m_entries[row], this);
    m_platform.runModal(&dlg);
    updateRow(row);
    showNextRepeat();
}

void ProgramListDialog::onProperties()
{
    // With an empty list the Next Repeat line keeps its present text.
    if (m_entries.isEmpty())
        return;
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    ProgramPropertiesDialog dlg(m_platform, m_entries.at(row), this);
    // Here the entry changes only after Accepted, when the dialog's edited entry replaces it as a
    // whole.
    if (m_platform.runModal(&dlg) != QDialog::Accepted)
        return;
    m_entries[row] = dlg.entry();
    updateRow(row);
    fitColumns();
}

// Settles passed alarms a second time, saves the whole list and closes only when the save worked.
void ProgramListDialog::onOk()
{
    // An alarm that went by while the dialog was open is not stored as still to come.
    handlePassedAlarms(m_entries, m_platform.now());
    QString error;
    if (!ProgramList::save(m_entries, &error)) {
        // Nothing is lost: the old file stays, and the list stays open to try again.
        m_platform.messageBox(this, Platform::messageCaption(),
                              tr("The program list could not be saved to %1: %2.")
                                  .arg(ProgramList::filePath(), error),
                              Platform::Icon::Warning, Platform::Ok);
        // handlePassedAlarms may have moved or cleared alarms above, so the rows are brought up to
        // date with m_entries.
        for (int i = 0; i < m_entries.size(); ++i)
            updateRow(i);
        showNextRepeat();
        return;
    }
    accept();
}
