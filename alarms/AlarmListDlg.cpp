/*
 * Shows the host's alarms in a modal list laid out by hand in dialog units, with a clock line that
 * a timer refreshes every second. The constructor places the controls from top to bottom, passing
 * on the extra room that large fonts take, and then fills the rows. Each row carries its alarm's
 * location and index, from which the details, clearing and going to the note look the alarm up
 * again in the host. Clearing changes the host's list, so the rows are rebuilt after it. Closing
 * goes through done(), which stops the timer and gives Escape and Close the same result.
 */
#include "alarms/AlarmListDlg.h"

#include "alarms/AlarmBanner.h"

#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmNotifyDlg.h"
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

// Both values are stored on column 0 of each row. Together they identify an alarm even after the
// host's list has been rebuilt, which a pointer to an entry would not.
enum { LocationRole = Qt::UserRole, IndexRole };

} // namespace

// The order matters: each block reads the final geometry of the ones above it, so a control moved
// or enlarged later would not push down those already placed.
CAlarmListDlg::CAlarmListDlg(AlarmHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    // Turns a rectangle in dialog units into pixels for this dialog's font. The results are the
    // least sizes and positions; the code below only enlarges them or moves them right and down.
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_pBanner = bannerLabel(this, IDC_BANNER, QStringLiteral("Alarm list"), du(9, 1, 225, 28));

    // The doubled ampersand shows as one; a single one would turn the next character into a
    // shortcut.
    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    group->setObjectName(QString::number(IDC_NOW_GROUP));
    group->setGeometry(du(5, 32, 229, 18));
    // A child of the dialog and not of the group box, so both geometries are in the same
    // coordinates and can be compared directly.
    m_pNow = new QLabel(this);
    m_pNow->setObjectName(QString::number(IDC_NOW));
    m_pNow->setAccessibleName(QStringLiteral("Current date and time"));
    m_pNow->setAlignment(Qt::AlignCenter);
    m_pNow->setGeometry(du(9, 39, 222, 8));
    // The group's title takes more than the template's 7 units in some fonts.
    const int nowTop = group->y() + group->fontMetrics().height() + 2;
    if (m_pNow->y() < nowTop)
        m_pNow->move(m_pNow->x(), nowTop);
    // bottom() is y + height - 1, hence 7 here against 6 in the test: with the group at y 50 and
    // the label's bottom at 80, the height becomes 37 and the group's bottom 86, which is 80 + 6.
    if (group->geometry().bottom() < m_pNow->geometry().bottom() + 6)
        group->resize(group->width(), m_pNow->geometry().bottom() + 7 - group->y());
    // How far everything below the group moves down. If the group ends at 100 and the list would
    // start at 96, down is 100 + 4 - 96 = 8; if there is room enough it is 0.
    const int down = std::max(0, group->geometry().bottom() + 4 - du(0, 54, 0, 0).y());

    m_pList = new QTreeWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setAccessibleName(QStringLiteral("Alarms"));
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setSortingEnabled(false);
    m_pList->setColumnCount(3);
    m_pList->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Message")});
    m_pList->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    m_pList->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    m_pList->headerItem()->setTextAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    m_pList->header()->setSectionsClickable(false);
    m_pList->header()->setSectionsMovable(false);
    // The last column keeps the width set in fill(), so long notes scroll sideways instead of
    // being squeezed into the list.
    m_pList->header()->setStretchLastSection(false);
    m_pList->setGeometry(du(6, 54, 227, 59).translated(0, down));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    m_pNextRepeat = new QLabel(QStringLiteral("Next Repeat :"), this);
    m_pNextRepeat->setObjectName(QString::number(IDC_NEXT_REPEAT));
    m_pNextRepeat->setAccessibleName(QStringLiteral("Next repeat"));
    QRect line = du(8, 126, 223, 10).translated(0, down);
    line.setHeight(std::max(line.height(), fm.height() + 2));
    m_pNextRepeat->setGeometry(line);
    // The union keeps the frame at least 2 pixels outside the text line on each side, even where a
    // large font made the line taller than the template's 10 units.
    frame->setGeometry(du(6, 124, 228, 13).translated(0, down).united(line.adjusted(-2, -2, 2, 2)));
    // Frame and label are siblings, so the frame is put at the bottom of the stack to stay behind
    // the text.
    frame->lower();

    auto* clear = new QPushButton(QStringLiteral("&Clear Alarm"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    auto* goTo = new QPushButton(QStringLiteral("&Goto Note In :"), this);
    int buttonWidth = du(0, 0, 50, 0).width();
    for (QPushButton* b : {clear, close, goTo})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    // The width the buttons gained over the template, by which whatever stands to their right has
    // to move. If 50 units are 88 pixels and the widest button needs 100, Close and the location
    // move right by 12.
    const int shift = buttonWidth - du(0, 0, 50, 0).width();
    const int down2 = down + std::max(0, frame->geometry().bottom() + du(0, 6, 0, 0).height() -
                                             du(0, 147, 0, 0).translated(0, down).y());
    // Expects r at its template height; down2 already includes down, so callers must not add
    // either. Only the horizontal shift is left to them.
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

    m_pLocation = new QLineEdit(this);
    m_pLocation->setObjectName(QString::number(IDC_LOCATION));
    m_pLocation->setAccessibleName(QStringLiteral("Note location"));
    m_pLocation->setReadOnly(true);
    QRect edit = du(63, 177, 165, 14).translated(shift, down2);
    edit.setRight(std::max(edit.right(), m_pList->geometry().right()));
    edit.setHeight(std::max(edit.height(), m_pLocation->sizeHint().height()));
    // Centres the field on the Goto button, so the button must be placed and the field's height
    // settled first. With the centre at 300 and a height of 24 the top is 288.
    edit.moveTop(goTo->geometry().center().y() - edit.height() / 2);
    m_pLocation->setGeometry(edit);

    // The template's size is the minimum; width and height grow separately when the location or
    // the Goto button, plus a margin, reaches beyond it.
    setFixedSize(du(0, 0, 242, 210)
                     .size()
                     .expandedTo(QSize(edit.right() + du(0, 0, 8, 0).width(),
                                       goTo->geometry().bottom() + du(0, 0, 0, 12).height())));

    setTabOrder(m_pList, clear);
    setTabOrder(clear, close);
    setTabOrder(close, goTo);
    setTabOrder(goTo, m_pLocation);

    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &CAlarmListDlg::showDetails);
    connect(clear, &QPushButton::clicked, this, &CAlarmListDlg::onClear);
    connect(close, &QPushButton::clicked, this, [this] { done(IDCANCEL); });
    connect(goTo, &QPushButton::clicked, this, &CAlarmListDlg::onGoto);

    // Comes after the connections and the layout, so the first selection can already fill in both
    // detail fields.
    fill(0);
    // Painted once, for the size the label was given above, which stays the same because the
    // dialog's size is fixed.
    m_pBanner->setPixmap(alarmBannerPixmap(m_pBanner->size(), devicePixelRatioF(), font(),
                                           QStringLiteral("Alarm List")));
    // Without this first call the clock line would stay blank until the timer fires a second
    // later.
    showNow();
    m_pList->setFocus(Qt::OtherFocusReason);
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &CAlarmListDlg::showNow);
    m_timer.start();
}

CAlarmListDlg::~CAlarmListDlg() = default;

QString CAlarmListDlg::noAlarmsMessage()
{
    return QStringLiteral(
        "The alarm list cannot be shown because\nthere are no alarms currently set.");
}

// With no alarms only the message appears, and the result is IDCANCEL just as when the list is
// closed.
int CAlarmListDlg::run(AlarmHost& host, QWidget* over)
{
    if (host.alarms().isEmpty()) {
        host.MessageBox(noAlarmsMessage(), Platform::Icon::Information, Platform::Ok, over);
        return IDCANCEL;
    }
    CAlarmListDlg dlg(host);
    return host.RunModal(&dlg, over);
}

// Replaces characters in pairs without changing the length. In "ab\r" the CR is at index 2 and i +
// 1 is 3, the size, so the bounds check stops the second write and one space results.
QString CAlarmListDlg::listText(const QString& noteText)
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

void CAlarmListDlg::fill(int selectRow)
{
    const int dateFormat = Keys::dateFormat();
    const int timeFormat = Keys::timeFormat();
    const QFontMetrics fm = m_pList->fontMetrics();
    // The same text as the header label of column 2. If that label changes, this has to change
    // too, or the column may come out narrower than its heading.
    int widest = fm.horizontalAdvance(QStringLiteral("Message"));
    // 100 pixels held a date in the small dialog font; a larger font widens the column.
    const int pad = 2 * m_pList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    int dateWidth = kDateWidth, timeWidth = kTimeWidth;
    // Deletes the items as well; onClear() therefore reads its row, location and index before it
    // calls fill().
    m_pList->clear();
    for (const AlarmEntry& e : m_host.alarms().entries()) {
        NoteRecord rec;
        // A note that vanished since the list was built shows no text rather than another's.
        const QString text = CAlarmNotifyDlg::readNote(m_host, e.nMemoboard, e.nIndex, &rec)
                                 ? listText(rec.text())
                                 : QString();
        auto* item = new QTreeWidgetItem(
            m_pList, {AlarmRules::alarmDateText(e.nYear, e.nMonth, e.nDay, dateFormat),
                      AlarmRules::alarmTimeText(e.nHour, e.nMinute, timeFormat), text});
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setData(0, LocationRole, e.nMemoboard);
        item->setData(0, IndexRole, e.nIndex);
        // Message gets no padding of its own, only kMessageMargin at the end: a widest note of 300
        // pixels gives a column of 325.
        widest = std::max(widest, fm.horizontalAdvance(text));
        dateWidth = std::max(dateWidth, fm.horizontalAdvance(item->text(0)) + pad);
        timeWidth = std::max(timeWidth, fm.horizontalAdvance(item->text(1)) + pad);
    }
    m_pList->setColumnWidth(0, dateWidth);
    m_pList->setColumnWidth(1, timeWidth);
    m_pList->setColumnWidth(2, widest + kMessageMargin);
    const int rows = m_pList->topLevelItemCount();
    if (rows == 0) {
        showDetails();
        return;
    }
    // Keeps the selection near a cleared row: row 4 of five becomes row 3 of the four left. The
    // return above makes sure the upper bound is not negative.
    QTreeWidgetItem* item = m_pList->topLevelItem(std::clamp(selectRow, 0, rows - 1));
    m_pList->setCurrentItem(item);
    item->setSelected(true);
    showDetails();
}

void CAlarmListDlg::showDetails()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    m_pLocation->setText(CAlarmNotifyDlg::locationText(location, kNameBufferRenumber));
    m_pLocation->setCursorPosition(0);
    // The entry is looked up afresh each time, and the bare caption stands in when the host no
    // longer has it.
    const AlarmEntry* e = m_host.alarms().find(location, k);
    m_pNextRepeat->setText(e ? e->nextRepeatLine() : QStringLiteral("Next Repeat :"));
}

// Reads the platform's clock on each call instead of counting timer ticks, so a late tick cannot
// make the display drift.
void CAlarmListDlg::showNow()
{
    m_pNow->setText(AlarmRules::currentDateTimeLine(m_host.platform().now()));
}

// Clears the selected alarm, refills the rows, then tells the user and the host. The host is told
// even if saving failed, and the list closes once no alarm is left.
void CAlarmListDlg::onClear()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = m_pList->indexOfTopLevelItem(selected.first());
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    const AlarmEntry* e = m_host.alarms().find(location, k);
    // Kept as copies because e must not be used once ClearAlarm() has changed the host's list.
    const bool repeats = e && e->bRepeat;
    const QString nextRepeat = e ? e->nextRepeatLine() : QString();

    const bool saved = CAlarmNotifyDlg::ClearAlarm(m_host, location, k, this);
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

// Only goes to the note; the alarm stays set and the list ends with IDCANCEL.
void CAlarmListDlg::onGoto()
{
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    const int location = selected.first()->data(0, LocationRole).toInt();
    const int k = selected.first()->data(0, IndexRole).toInt();
    hide();
    m_host.GotoNote(location, k);
    done(IDCANCEL);
}

// QDialog::reject() calls this virtual method with Rejected, which is turned into IDCANCEL so that
// run() has one result for closing. Other results pass unchanged.
void CAlarmListDlg::done(int result)
{
    m_timer.stop();
    // Escape and the close box end it the same way as Close.
    QDialog::done(result == QDialog::Rejected ? int(IDCANCEL) : result);
}
