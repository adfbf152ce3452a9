// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramListDialog.h"

#include "alarms/AlarmEntry.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmRules.h"
#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "platform/Platform.h"
#include "programs/ProgramAlarmDialog.h"
#include "programs/ProgramBanner.h"
#include "programs/ProgramList.h"
#include "programs/ProgramPropertiesDialog.h"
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

ProgramListDialog::ProgramListDialog(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    m_dateFormat = Keys::dateFormat() != 0 ? 1 : 0;
    m_timeFormat = Keys::timeFormat() != 0 ? 1 : 0;

    setWindowTitle(tr("Program List — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_banner = bannerLabel(this, IDC_BANNER, QStringLiteral("Program list"), du(2, 5, 245, 34));

    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    group->setObjectName(QString::number(IDC_NOW_GROUP));
    group->setGeometry(du(9, 38, 229, 18));
    m_now = new QLabel(this);
    m_now->setObjectName(QString::number(IDC_NOW));
    m_now->setAccessibleName(QStringLiteral("Current date and time"));
    m_now->setAlignment(Qt::AlignCenter);
    QRect now = du(13, 45, 222, 8);
    now.setHeight(std::max(now.height(), fm.height()));
    // The group's title takes more than the template's 7 units in some fonts.
    now.moveTop(std::max(now.top(), group->y() + fm.height() + 2));
    m_now->setGeometry(now);
    if (group->geometry().bottom() < now.bottom() + 6)
        group->resize(group->width(), now.bottom() + 7 - group->y());
    const int down = std::max(0, group->geometry().bottom() + 6 - du(0, 64, 0, 0).y());

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setAccessibleName(QStringLiteral("Programs"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({QStringLiteral("Program Name"), QStringLiteral("Date"),
                              QStringLiteral("Time"), QStringLiteral("Program Path")});
    m_list->headerItem()->setTextAlignment(DateColumn, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(TimeColumn, Qt::AlignCenter);
    m_list->header()->setSectionsClickable(false);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(false);
    // The headers stay whole in any font.
    const int pad = 16;
    const int headerPad = 2 * pad;
    m_list->setColumnWidth(
        NameColumn, std::max(90, fm.horizontalAdvance(QStringLiteral("Program Name")) + headerPad));
    // The date and time columns hold their widest text in any font.
    m_list->setColumnWidth(
        DateColumn, std::max(100, fm.horizontalAdvance(QStringLiteral("Wed , 28/12/2026")) + pad));
    m_list->setColumnWidth(TimeColumn,
                            std::max(75, fm.horizontalAdvance(QStringLiteral("00:00 Hrs")) + pad));
    m_list->setColumnWidth(
        PathColumn, std::max(75, fm.horizontalAdvance(QStringLiteral("Program Path")) + headerPad));
    m_list->setGeometry(du(0, 64, 248, 62).translated(0, down).adjusted(4, 0, -4, 0));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    m_nextRepeat = new QLabel(QStringLiteral("Next Repeat :"), this);
    m_nextRepeat->setObjectName(QString::number(IDC_NEXT_REPEAT));
    m_nextRepeat->setAccessibleName(QStringLiteral("Next repeat"));
    QRect line = du(11, 140, 223, 10).translated(0, down);
    line.setHeight(std::max(line.height(), fm.height() + 2));
    line.setWidth(std::max(
        line.width(),
        fm.horizontalAdvance(QStringLiteral("Next Repeat : Wed , 28/12/2026  00:00 Hrs")) + 8));
    m_nextRepeat->setGeometry(line);
    frame->setGeometry(du(9, 138, 228, 13).translated(0, down).united(line.adjusted(-2, -2, 2, 2)));
    frame->lower();

    auto* add = new QPushButton(QStringLiteral("&Add"), this);
    auto* remove = new QPushButton(QStringLiteral("&Remove"), this);
    auto* setAlarm = new QPushButton(QStringLiteral("&Set Alarm"), this);
    auto* properties = new QPushButton(QStringLiteral("&Properties"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setDefault(true);
    int buttonWidth = du(0, 0, 50, 0).width();
    for (QPushButton* b : {add, remove, setAlarm, properties, ok, cancel})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int buttonHeight = std::max(du(0, 0, 0, 14).height(), ok->sizeHint().height());
    const int gap = du(0, 0, 11, 0).width();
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
    const int right = std::max(x - gap, m_list->geometry().right());
    const int row2 = row1 + buttonHeight + du(0, 0, 0, 18).height();
    const int middle = (du(0, 0, 0, 0).x() + right) / 2;
    ok->setObjectName(QString::number(IDOK));
    cancel->setObjectName(QString::number(IDCANCEL));
    ok->setGeometry(middle - gap / 2 - buttonWidth, row2, buttonWidth, buttonHeight);
    cancel->setGeometry(middle + gap / 2, row2, buttonWidth, buttonHeight);

    const int width = std::max({du(0, 0, 252, 0).width(), right + du(0, 0, 6, 0).width(),
                                frame->geometry().right() + du(0, 0, 6, 0).width()});
    setFixedSize(width, std::max(du(0, 0, 0, 220).height(), row2 + buttonHeight + gap));
    // The list and the banner take the width the buttons needed.
    if (m_list->geometry().right() < right)
        m_list->resize(right - m_list->x() + 1, m_list->height());
    m_banner->setGeometry(
        QRect(m_banner->x(), m_banner->y(), width - 2 * m_banner->x(), m_banner->height()));

    setTabOrder(m_list, add);
    setTabOrder(add, remove);
    setTabOrder(remove, setAlarm);
    setTabOrder(setAlarm, properties);
    setTabOrder(properties, ok);
    setTabOrder(ok, cancel);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!m_deleting)
            showNextRepeat();
    });
    connect(add, &QPushButton::clicked, this, &ProgramListDialog::OnAdd);
    connect(remove, &QPushButton::clicked, this, &ProgramListDialog::OnRemove);
    connect(setAlarm, &QPushButton::clicked, this, &ProgramListDialog::OnSetAlarm);
    connect(properties, &QPushButton::clicked, this, &ProgramListDialog::OnProperties);
    connect(ok, &QPushButton::clicked, this, &ProgramListDialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });

    showNow();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &ProgramListDialog::showNow);

    bool ok2 = true;
    QString error;
    m_entries = ProgramList::readAll(&ok2, &error);
    if (!ok2)
        m_readError = QStringLiteral("The program list could not be read from %1: %2.")
                          .arg(ProgramList::filePath(), error);
    if (m_entries.isEmpty()) {
        m_nextRepeat->setText(noProgramAdded());
    } else {
        HandlePassedAlarms(m_entries, m_platform.now());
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
    if (dlg.readFailed()) {
        host.MessageBox(dlg.readError() + QStringLiteral("\nIt is left as it is."),
                        Platform::Icon::Warning, Platform::Ok, over);
        return IDCANCEL;
    }
    return host.RunModal(&dlg, over);
}

void ProgramListDialog::HandlePassedAlarms(QList<ProgramRecord>& entries, const QDateTime& now)
{
    const QDateTime minute = AlarmRules::currentMinute(now);
    for (ProgramRecord& rec : entries) {
        if (rec.m_alarmYear == 0 || rec.m_alarm != 1)
            continue;
        const QDateTime at =
            AlarmRules::alarmDateTime(rec.m_alarmYear, rec.m_alarmMonth, rec.m_alarmDay,
                                      rec.m_alarmHour, rec.m_alarmMinute);
        // A date the calendar lacks can never come: it counts as gone.
        if (at.isValid() && at > minute)
            continue;
        if (rec.m_repeat && at.isValid()) {
            ProgramList::SetNextProgramRepeat(rec);
        } else {
            rec.m_alarm = 0;
            rec.m_repeat = 0;
        }
    }
}

void ProgramListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bannerDrawn) {
        m_bannerDrawn = true;
        // The screen is known now: draw the banner for its pixel ratio.
        m_banner->setPixmap(programBannerPixmap(m_banner->size(), devicePixelRatioF(), font(),
                                                 QStringLiteral("Program List")));
    }
    showNow();
    m_timer.start();
}

void ProgramListDialog::showNow()
{
    m_now->setText(
        AlarmRules::currentDateTimeLine(m_platform.now(), m_dateFormat, m_timeFormat));
}

void ProgramListDialog::addRow()
{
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
    if (rec.m_alarm == 1) {
        item->setText(DateColumn, AlarmRules::alarmDateText(rec.m_alarmYear, rec.m_alarmMonth,
                                                            rec.m_alarmDay, m_dateFormat));
        item->setText(TimeColumn, AlarmRules::alarmTimeText(rec.m_alarmHour, rec.m_alarmMinute,
                                                            m_timeFormat));
    } else {
        item->setText(DateColumn, QStringLiteral("No Alarm Set"));
        item->setText(TimeColumn, QString());
    }
    item->setText(PathColumn, pathText(rec));
}

void ProgramListDialog::fitColumns()
{
    const QFontMetrics fm = m_list->fontMetrics();
    for (int column : {int(NameColumn), int(PathColumn)}) {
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
    showNextRepeat();
}

void ProgramListDialog::showNextRepeat()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    AlarmEntry alarm = AlarmEntry::fromRecord(m_entries.at(row));
    // A cleared alarm keeps its repeat flag off; only a set, repeating alarm has a next date.
    if (alarm.bAlarm == 0)
        alarm.bRepeat = 0;
    m_nextRepeat->setText(AlarmRules::nextRepeatLine(alarm.bRepeat != 0, alarm.date(), alarm.nHour,
                                                      alarm.nMinute, alarm.nRepeatKind,
                                                      alarm.nRepeatEvery));
}

void ProgramListDialog::OnAdd()
{
    const QString path = m_platform.getProgramFileName(this, addTitle());
    if (path.isEmpty())
        return;
    ProgramRecord rec;
    rec.setProgramPath(path);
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

void ProgramListDialog::OnRemove()
{
    m_list->setFocus(Qt::OtherFocusReason);
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    m_deleting = true;
    m_entries.removeAt(row);
    delete m_list->takeTopLevelItem(row);
    m_deleting = false;
    if (m_entries.isEmpty()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    m_list->clearSelection();
    selectRow(std::max(0, row - 1));
    fitColumns();
}

void ProgramListDialog::OnSetAlarm()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    ProgramAlarmDialog dlg(m_platform, m_entries[row], this);
    m_platform.runModal(&dlg);
    updateRow(row);
    showNextRepeat();
}

void ProgramListDialog::OnProperties()
{
    if (m_entries.isEmpty())
        return;
    const int row = selectedRow();
    if (row < 0 || row >= m_entries.size()) {
        m_nextRepeat->setText(noProgramSelected());
        return;
    }
    ProgramPropertiesDialog dlg(m_platform, m_entries.at(row), this);
    if (m_platform.runModal(&dlg) != ProgramPropertiesDialog::IDOK)
        return;
    m_entries[row] = dlg.entry();
    updateRow(row);
    fitColumns();
}

void ProgramListDialog::OnOK()
{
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
        for (int i = 0; i < m_entries.size(); ++i)
            updateRow(i);
        showNextRepeat();
        m_timer.start();
        return;
    }
    done(IDOK);
}

void ProgramListDialog::done(int result)
{
    m_timer.stop();
    // Escape and the close box end it as Cancel.
    QDialog::done(result == QDialog::Rejected ? int(IDCANCEL) : result);
}
