// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmListDialog.h"

#include "alarms/AlarmBanner.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmNotifyDialog.h"
#include "alarms/BannerLabel.h"
#include "alarms/CurrentTimeGroup.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteStore.h"
#include "settings/Keys.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Item data roles on column 0 that tie a row to its alarm by location and index, the pair that
// find(), readNote() and clearAlarm() take. Rows hold no AlarmEntry pointers, because clearing an
// alarm makes the host rebuild its list.
enum { LocationRole = Qt::UserRole, IndexRole };

} // namespace

// The widgets are made without parents and adopted by the layouts. The signals are connected
// before the first fill(0), so selecting the first row already reaches showDetails(). The host is
// kept by reference and must outlive the dialog.
AlarmListDialog::AlarmListDialog(AlarmHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(tr("Alarm List — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The banner gets a function that paints the pixmap from a size, pixel ratio and font, so none
    // of these has to be known here. tr() is static, so the lambda captures nothing.
    m_banner =
        new BannerLabel(tr("Alarm list"), [](const QSize& size, qreal dpr, const QFont& font) {
            return alarmBannerPixmap(size, dpr, font, tr("Alarm List"));
        });
    m_now = new CurrentTimeGroup(host.platform());

    m_list = new QTreeWidget;
    m_list->setObjectName(QStringLiteral("alarms"));
    m_list->setAccessibleName(tr("Alarms"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows must stay in the order of the host's entries, since fill() chooses the row to select by
    // position.
    m_list->setSortingEnabled(false);
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({tr("Date"), tr("Time"), tr("Message")});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_list->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_list->header()->setSectionsClickable(false);
    m_list->header()->setSectionsMovable(false);
    // Without stretching, the Message column keeps the width fill() gives it, and a note wider
    // than the list is reached by scrolling sideways.
    m_list->header()->setStretchLastSection(false);
    // About seven rows high and some sixty characters wide.
    m_list->setMinimumSize(m_list->fontMetrics().averageCharWidth() * 60,
                           m_list->fontMetrics().height() * 9);

    m_nextRepeat = new QLabel(tr("Next Repeat :"));
    m_nextRepeat->setObjectName(QStringLiteral("nextRepeat"));
    m_nextRepeat->setAccessibleName(tr("Next repeat"));
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(4, 2, 4, 2);
    frameLayout->addWidget(m_nextRepeat);

    auto* clear = new QPushButton(tr("&Clear Alarm"));
    clear->setObjectName(QStringLiteral("clearAlarm"));
    clear->setAccessibleName(tr("Clear alarm"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(tr("Close"));
    auto* goTo = new QPushButton(tr("&Goto Note In :"));
    goTo->setObjectName(QStringLiteral("gotoNote"));
    goTo->setAccessibleName(tr("Goto note in"));
    m_location = new QLineEdit;
    m_location->setObjectName(QStringLiteral("location"));
    m_location->setAccessibleName(tr("Note location"));
    m_location->setReadOnly(true);

    // The buttons share one column and one width; the location takes the rest of its row.
    auto* buttons = new QGridLayout;
    // Clear and Close share row 0 and Goto stands below Clear. The location begins in Close's
    // column and runs on into column 2, the only one that stretches, so spare width goes to it and
    // not to the buttons.
    buttons->addWidget(clear, 0, 0);
    buttons->addWidget(close, 0, 1);
    buttons->addWidget(goTo, 1, 0);
    buttons->addWidget(m_location, 1, 1, 1, 2);
    buttons->setColumnStretch(2, 1);
    buttons->setVerticalSpacing(fontMetrics().height());
    const int buttonWidth =
        std::max({clear->sizeHint().width(), close->sizeHint().width(), goTo->sizeHint().width()});
    for (QPushButton* b : {clear, close, goTo})
        b->setMinimumWidth(buttonWidth);

    auto* layout = new QVBoxLayout(this);
    // Holds the dialog at its size hint, so the user cannot resize it and it follows its contents
    // when they need more room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_banner);
    layout->addWidget(m_now);
    layout->addWidget(m_list);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(frame);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(buttons);

    // setTabOrder() needs both widgets in the same window, which is true only once the layouts
    // above have made them children of the dialog.
    setTabOrder(m_list, clear);
    setTabOrder(clear, close);
    setTabOrder(close, goTo);
    setTabOrder(goTo, m_location);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &AlarmListDialog::showDetails);
    connect(clear, &QPushButton::clicked, this, &AlarmListDialog::onClear);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(goTo, &QPushButton::clicked, this, &AlarmListDialog::onGoto);

    fill(0);
    m_list->setFocus(Qt::OtherFocusReason);
}

AlarmListDialog::~AlarmListDialog() = default;

QString AlarmListDialog::noAlarmsMessage()
{
    return QStringLiteral(
        "The alarm list cannot be shown because\nthere are no alarms currently set.");
}

// The empty case returns Rejected, the same result as leaving the list, so a caller cannot tell
// the two apart by it. The dialog lives on the stack for the length of the modal run.
int AlarmListDialog::run(AlarmHost& host, QWidget* over)
{
    if (host.alarms().isEmpty()) {
        host.messageBox(noAlarmsMessage(), Platform::Icon::Information, Platform::Ok, over);
        return QDialog::Rejected;
    }
    AlarmListDialog dlg(host);
    return host.runModal(&dlg, over);
}

// The extra step of i skips the character just overwritten, so the length never changes: "a\r\nb"
// becomes "a", two spaces, "b". A CR or tab at the very end has nothing after it and becomes a
// single space.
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

// Rebuilds all rows from the host's entries, sizes the columns to the widest texts and selects
// selectRow or the nearest row left. The old items are deleted, so callers must not use item
// pointers from before the call.
void AlarmListDialog::fill(int selectRow)
{
    const int dateFormat = Keys::dateFormat();
    const int timeFormat = Keys::timeFormat();
    const QFontMetrics fm = m_list->fontMetrics();
    int widest = fm.horizontalAdvance(m_list->headerItem()->text(2));
    // 100 pixels held a date in the small dialog font; a larger font widens the column.
    const int pad = 2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int dateWidth = kDateWidth, timeWidth = kTimeWidth;
    m_list->clear();
    for (const AlarmEntry& e : m_host.alarms().entries()) {
        NoteRecord rec;
        // A note that vanished since the list was built shows no text rather than another's.
        const QString text = AlarmNotifyDialog::readNote(m_host, e.memoboard, e.index, &rec)
                                 ? listText(rec.text())
                                 : QString();
        auto* item = new QTreeWidgetItem(
            m_list, {AlarmRules::alarmDateText(e.year, e.month, e.day, dateFormat),
                      AlarmRules::alarmTimeText(e.hour, e.minute, timeFormat), text});
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setData(0, LocationRole, e.memoboard);
        item->setData(0, IndexRole, e.index);
        widest = std::max(widest, fm.horizontalAdvance(text));
        // The padding leaves room for the focus margins: with a margin of 2 it is 2 * 2 + 8 = 12,
        // so a date 95 pixels wide makes the column 107, while one of 80 leaves it at 100.
        dateWidth = std::max(dateWidth, fm.horizontalAdvance(item->text(0)) + pad);
        timeWidth = std::max(timeWidth, fm.horizontalAdvance(item->text(1)) + pad);
    }
    m_list->setColumnWidth(0, dateWidth);
    m_list->setColumnWidth(1, timeWidth);
    m_list->setColumnWidth(2, widest + kMessageMargin);
    const int rows = m_list->topLevelItemCount();
    // Must come before the clamp below, whose upper bound would be -1 with no rows.
    if (rows == 0) {
        showDetails();
        return;
    }
    // After the last of three rows is cleared, selectRow is 2 and two rows remain, so the clamp
    // selects row 1. Clearing a row in the middle selects the one that took its place.
    QTreeWidgetItem* item = m_list->topLevelItem(std::clamp(selectRow, 0, rows - 1));
    m_list->setCurrentItem(item);
    item->setSelected(true);
    showDetails();
}

// Runs on each selection change and directly from fill(). Without a selection the two fields keep
// their text.
void AlarmListDialog::showDetails()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    m_location->setText(AlarmNotifyDialog::locationText(location, kNameBufferRenumber));
    // setText() leaves the cursor at the end; moving it back shows the start of a name too long
    // for the field.
    m_location->setCursorPosition(0);
    const AlarmEntry* e = m_host.alarms().find(location, k);
    m_nextRepeat->setText(e ? e->nextRepeatLine() : tr("Next Repeat :"));
}

// Everything needed later is copied out first: clearAlarm() overwrites the entry and has the list
// rebuilt, and fill() deletes the selected item.
void AlarmListDialog::onClear()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_list->indexOfTopLevelItem(selected.first());
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    const AlarmEntry* e = m_host.alarms().find(location, k);
    const bool repeats = e && e->repeat;
    // Taken before clearing, while the line still names the date the alarm is about to move to.
    const QString nextRepeat = e ? e->nextRepeatLine() : QString();

    const bool saved = AlarmNotifyDialog::clearAlarm(m_host, location, k, this);
    // The host rebuilt its list: the rows follow it.
    fill(row);
    // The notice needs a successful save and a repeating alarm that is still listed under the same
    // location and index; a repeat that was switched off instead of moved must not be announced.
    if (saved && repeats && m_host.alarms().find(location, k))
        m_host.messageBox(
            //: %1 is the "Next Repeat : ..." line.
            tr("You just cleared the current instance of this repeating alarm.\n%1")
                .arg(nextRepeat),
            Platform::Icon::Information, Platform::Ok, this);
    m_host.alarmAnswered();
    // An empty list is not kept open, in line with run(), which does not open one.
    if (m_host.alarms().isEmpty())
        reject();
}

// Hides the list before going to the note, so that it does not cover it. Unlike
// AlarmNotifyDialog::onGoto() this leaves the alarm set.
void AlarmListDialog::onGoto()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    hide();
    m_host.gotoNote(location, k);
    reject();
}
