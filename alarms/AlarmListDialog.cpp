// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmListDialog.h"

#include "alarms/AlarmBanner.h"

#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmNotifyDialog.h"
#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteStore.h"
#include "settings/Keys.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

enum { LocationRole = Qt::UserRole, IndexRole };

} // namespace

AlarmListDialog::AlarmListDialog(AlarmHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(tr("Alarm List — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_banner = bannerLabel(this, IDC_BANNER, QStringLiteral("Alarm list"), du(9, 1, 225, 28));

    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    group->setObjectName(QString::number(IDC_NOW_GROUP));
    group->setGeometry(du(5, 32, 229, 18));
    m_now = new QLabel(this);
    m_now->setObjectName(QString::number(IDC_NOW));
    m_now->setAccessibleName(QStringLiteral("Current date and time"));
    m_now->setAlignment(Qt::AlignCenter);
    m_now->setGeometry(du(9, 39, 222, 8));
    // The group's title takes more than the template's 7 units in some fonts.
    const int nowTop = group->y() + group->fontMetrics().height() + 2;
    if (m_now->y() < nowTop)
        m_now->move(m_now->x(), nowTop);
    if (group->geometry().bottom() < m_now->geometry().bottom() + 6)
        group->resize(group->width(), m_now->geometry().bottom() + 7 - group->y());
    const int down = std::max(0, group->geometry().bottom() + 4 - du(0, 54, 0, 0).y());

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setAccessibleName(QStringLiteral("Alarms"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Message")});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_list->header()->setSectionsClickable(false);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(false);
    m_list->setGeometry(du(6, 54, 227, 59).translated(0, down));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    m_nextRepeat = new QLabel(QStringLiteral("Next Repeat :"), this);
    m_nextRepeat->setObjectName(QString::number(IDC_NEXT_REPEAT));
    m_nextRepeat->setAccessibleName(QStringLiteral("Next repeat"));
    QRect line = du(8, 126, 223, 10).translated(0, down);
    line.setHeight(std::max(line.height(), fm.height() + 2));
    m_nextRepeat->setGeometry(line);
    frame->setGeometry(du(6, 124, 228, 13).translated(0, down).united(line.adjusted(-2, -2, 2, 2)));
    frame->lower();

    auto* clear = new QPushButton(QStringLiteral("&Clear Alarm"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* goTo = new QPushButton(QStringLiteral("&Goto Note In :"), this);
    int buttonWidth = du(0, 0, 50, 0).width();
    for (QPushButton* b : {clear, close, goTo})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int shift = buttonWidth - du(0, 0, 50, 0).width();
    const int down2 = down + std::max(0, frame->geometry().bottom() + du(0, 6, 0, 0).height() -
                                             du(0, 147, 0, 0).translated(0, down).y());
    auto place = [&](QPushButton* b, int id, QRect r, const char* name) {
        b->setObjectName(QString::number(id));
        b->setAccessibleName(QString::fromLatin1(name));
        r.translate(0, down2);
        r.setWidth(buttonWidth);
        r.setHeight(std::max(r.height(), b->sizeHint().height()));
        b->setGeometry(r);
    };
    place(clear, IDC_CLEAR, du(7, 147, 50, 14), "Clear alarm");
    place(close, IDCANCEL, du(73, 147, 50, 14).translated(shift, 0), "Close");
    place(goTo, IDC_GOTO, du(7, 174, 50, 14), "Goto note in");

    m_location = new QLineEdit(this);
    m_location->setObjectName(QString::number(IDC_LOCATION));
    m_location->setAccessibleName(QStringLiteral("Note location"));
    m_location->setReadOnly(true);
    QRect edit = du(63, 177, 165, 14).translated(shift, down2);
    edit.setRight(std::max(edit.right(), m_list->geometry().right()));
    edit.setHeight(std::max(edit.height(), m_location->sizeHint().height()));
    edit.moveTop(goTo->geometry().center().y() - edit.height() / 2);
    m_location->setGeometry(edit);

    setFixedSize(du(0, 0, 242, 210)
                     .size()
                     .expandedTo(QSize(edit.right() + du(0, 0, 8, 0).width(),
                                       goTo->geometry().bottom() + du(0, 0, 0, 12).height())));

    setTabOrder(m_list, clear);
    setTabOrder(clear, close);
    setTabOrder(close, goTo);
    setTabOrder(goTo, m_location);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &AlarmListDialog::showDetails);
    connect(clear, &QPushButton::clicked, this, &AlarmListDialog::onClear);
    connect(close, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
    connect(goTo, &QPushButton::clicked, this, &AlarmListDialog::onGoto);

    fill(0);
    m_banner->setPixmap(alarmBannerPixmap(m_banner->size(), devicePixelRatioF(), font(),
                                           QStringLiteral("Alarm List")));
    showNow();
    m_list->setFocus(Qt::OtherFocusReason);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AlarmListDialog::showNow);
    m_timer.start();
}

AlarmListDialog::~AlarmListDialog() = default;

QString AlarmListDialog::noAlarmsMessage()
{
    return QStringLiteral(
        "The alarm list cannot be shown because\nthere are no alarms currently set.");
}

int AlarmListDialog::run(AlarmHost& host, QWidget* over)
{
    if (host.alarms().isEmpty()) {
        host.MessageBox(noAlarmsMessage(), Platform::Icon::Information, Platform::Ok, over);
        return IDCANCEL;
    }
    AlarmListDialog dlg(host);
    return host.RunModal(&dlg, over);
}

QString AlarmListDialog::listText(const QString& noteText)
{
    QString out = noteText;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (out[i] != u'\r' && out[i] != u'\t')
            continue;
        out[i] = u' ';
        if (i + 1 < out.size())
            out[++i] = u' ';
    }
    return out;
}

void AlarmListDialog::fill(int selectRow)
{
    const int dateFormat = Keys::dateFormat();
    const int timeFormat = Keys::timeFormat();
    const QFontMetrics fm = m_list->fontMetrics();
    int widest = fm.horizontalAdvance(QStringLiteral("Message"));
    // 100 pixels held a date in the small dialog font; a larger font widens the column.
    const int pad = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int dateWidth = kDateWidth, timeWidth = kTimeWidth;
    m_list->clear();
    for (const AlarmEntry& e : m_host.alarms().entries()) {
        NoteRecord rec;
        // A note that vanished since the list was built shows no text rather than another's.
        const QString text = AlarmNotifyDialog::readNote(m_host, e.nMemoboard, e.nIndex, &rec)
                                 ? listText(rec.text())
                                 : QString();
        auto* item = new QTreeWidgetItem(
            m_list, {AlarmRules::alarmDateText(e.nYear, e.nMonth, e.nDay, dateFormat),
                      AlarmRules::alarmTimeText(e.nHour, e.nMinute, timeFormat), text});
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setData(0, LocationRole, e.nMemoboard);
        item->setData(0, IndexRole, e.nIndex);
        widest = std::max(widest, fm.horizontalAdvance(text));
        dateWidth = std::max(dateWidth, fm.horizontalAdvance(item->text(0)) + pad);
        timeWidth = std::max(timeWidth, fm.horizontalAdvance(item->text(1)) + pad);
    }
    m_list->setColumnWidth(0, dateWidth);
    m_list->setColumnWidth(1, timeWidth);
    m_list->setColumnWidth(2, widest + kMessageMargin);
    const int rows = m_list->topLevelItemCount();
    if (rows == 0) {
        showDetails();
        return;
    }
    QTreeWidgetItem* item = m_list->topLevelItem(std::clamp(selectRow, 0, rows - 1));
    m_list->setCurrentItem(item);
    item->setSelected(true);
    showDetails();
}

void AlarmListDialog::showDetails()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    m_location->setText(AlarmNotifyDialog::locationText(location, kNameBufferRenumber));
    m_location->setCursorPosition(0);
    const AlarmEntry* e = m_host.alarms().find(location, k);
    m_nextRepeat->setText(e ? e->nextRepeatLine() : QStringLiteral("Next Repeat :"));
}

void AlarmListDialog::showNow()
{
    m_now->setText(AlarmRules::currentDateTimeLine(m_host.platform().now()));
}

void AlarmListDialog::onClear()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_list->indexOfTopLevelItem(selected.first());
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    const AlarmEntry* e = m_host.alarms().find(location, k);
    const bool repeats = e && e->bRepeat;
    const QString nextRepeat = e ? e->nextRepeatLine() : QString();

    const bool saved = AlarmNotifyDialog::ClearAlarm(m_host, location, k, this);
    // The host rebuilt its list: the rows follow it.
    fill(row);
    if (saved && repeats && m_host.alarms().find(location, k))
        m_host.MessageBox(
            QStringLiteral("You just cleared the current instance of this repeating alarm.\n") +
                nextRepeat,
            Platform::Icon::Information, Platform::Ok, this);
    m_host.AlarmAnswered();
    if (m_host.alarms().isEmpty())
        done(IDCANCEL);
}

void AlarmListDialog::onGoto()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    hide();
    m_host.GotoNote(location, k);
    done(IDCANCEL);
}

void AlarmListDialog::done(int result)
{
    m_timer.stop();
    // Escape and the close box end it the same way as Close.
    QDialog::done(result == QDialog::Rejected ? int(IDCANCEL) : result);
}
