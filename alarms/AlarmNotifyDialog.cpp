// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmNotifyDialog.h"

#include "alarms/AlarmBanner.h"

#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "notes/NotePreview.h"
#include "notes/NoteStore.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The alarm fields as the list last read them; a record that differs was changed since.
bool holdsAlarm(const NoteRecord& rec, const AlarmEntry& e)
{
    const AlarmEntry r = AlarmEntry::fromRecord(rec);
    return r.bAlarm == e.bAlarm && r.nDay == e.nDay && r.nMonth == e.nMonth && r.nYear == e.nYear &&
           r.nHour == e.nHour && r.nMinute == e.nMinute && r.bRepeat == e.bRepeat &&
           r.nRepeatEvery == e.nRepeatEvery && r.nRepeatKind == e.nRepeatKind;
}

QString alarmText(const AlarmEntry& e)
{
    return AlarmRules::alarmDateText(e.nYear, e.nMonth, e.nDay) + QStringLiteral("  ") +
           AlarmRules::alarmTimeText(e.nHour, e.nMinute);
}

} // namespace

AlarmNotifyDialog::AlarmNotifyDialog(AlarmHost& host, int location, int k, QWidget* parent)
    : QDialog(parent), m_memoboard(location), m_index(k), m_host(host)
{
    setWindowTitle(tr("Alarm Notification — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    // What the lines say decides how wide the dialog must be.
    const AlarmEntry* found = host.alarms().find(location, k);
    NoteRecord rec;
    const bool haveNote = readNote(host, location, k, &rec);
    AlarmEntry entry;
    if (found)
        entry = *found;
    else if (haveNote)
        entry = AlarmEntry::fromRecord(rec);
    const bool known = found || (haveNote && rec.m_alarm);
    const QString alarmLine =
        QStringLiteral("Alarm Time : ") + (known ? alarmText(entry) : QString());
    const QString nextLine = known ? entry.nextRepeatLine() : QStringLiteral("Next Repeat :");
    // The widest the ticking line gets: the longest weekday, two-digit numbers.
    const QString widestNow =
        AlarmRules::currentDateTimeLine(QDateTime(QDate(2026, 9, 30), QTime(12, 59)));

    const int lineWidth = du(0, 0, 154, 0).width();
    const int need = std::max({fm.horizontalAdvance(alarmLine), fm.horizontalAdvance(nextLine),
                               fm.horizontalAdvance(widestNow) + du(0, 0, 4, 0).width()});
    const int grow = std::max(0, need + 4 - lineWidth);
    auto wider = [grow](QRect r) { return r.adjusted(0, 0, grow, 0); };

    m_banner = bannerLabel(this, IDC_BANNER, QStringLiteral("Alarm"), wider(du(3, 3, 178, 27)));

    auto blackFrame = [this](const QRect& r) {
        auto* f = new QFrame(this);
        f->setFrameShape(QFrame::Box);
        QPalette pal = f->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        f->setPalette(pal);
        f->setGeometry(r);
        return f;
    };
    QRect box = wider(du(13, 32, 158, 25));
    m_alarmTime = new QLabel(alarmLine, this);
    m_alarmTime->setObjectName(QString::number(IDC_ALARM_TIME));
    m_alarmTime->setAccessibleName(QStringLiteral("Alarm time"));
    m_alarmTime->setGeometry(wider(du(15, 33, 154, 10)));
    m_nextRepeat = new QLabel(nextLine, this);
    m_nextRepeat->setObjectName(QString::number(IDC_NEXT_REPEAT));
    m_nextRepeat->setAccessibleName(QStringLiteral("Next repeat"));
    m_nextRepeat->setGeometry(wider(du(15, 47, 154, 10)));
    // Two lines of text need more than 25 units in a large font.
    box.setBottom(std::max(box.bottom(), m_nextRepeat->geometry().bottom() + 2));
    blackFrame(box)->lower();
    QRect rule = wider(du(14, 44, 157, 1));
    rule.setHeight(1);
    rule.moveTop((m_alarmTime->geometry().bottom() + m_nextRepeat->geometry().top()) / 2);
    blackFrame(rule);

    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    group->setObjectName(QString::number(IDC_NOW_GROUP));
    group->setGeometry(wider(du(7, 61, 173, 18)));
    group->lower();
    m_now = new QLabel(this);
    m_now->setObjectName(QString::number(IDC_NOW));
    m_now->setAccessibleName(QStringLiteral("Current date and time"));
    m_now->setAlignment(Qt::AlignCenter);
    m_now->setGeometry(wider(du(9, 69, 169, 8)));
    // The group's title takes more than the template's 8 units in some fonts.
    const int nowTop = group->y() + group->fontMetrics().height() + 2;
    if (m_now->y() < nowTop)
        m_now->move(m_now->x(), nowTop);
    if (group->geometry().bottom() < m_now->geometry().bottom() + 6)
        group->resize(group->width(), m_now->geometry().bottom() + 7 - group->y());
    const int shiftDown = std::max(0, group->geometry().bottom() + 6 - du(0, 86, 0, 0).y());

    auto* goTo = new QPushButton(QStringLiteral("&Goto Note In :"), this);
    auto* clear = new QPushButton(QStringLiteral("&Clear Alarm"), this);
    auto* later = new QPushButton(QStringLiteral("&I'll see later"), this);
    int buttonWidth = du(0, 0, 50, 0).width();
    for (QPushButton* b : {goTo, clear, later})
        buttonWidth = std::max(buttonWidth, b->sizeHint().width());
    const int buttonShift = buttonWidth - du(0, 0, 50, 0).width();
    auto placeButton = [&](QPushButton* b, int id, int y, const char* name) {
        b->setObjectName(QString::number(id));
        b->setAccessibleName(QString::fromLatin1(name));
        b->setAutoDefault(true);
        QRect r = du(13, y, 50, 14).translated(0, shiftDown);
        r.setWidth(buttonWidth);
        r.setHeight(std::max(r.height(), b->sizeHint().height()));
        b->setGeometry(r);
    };
    placeButton(goTo, IDC_GOTO, 86, "Goto note in");
    placeButton(clear, IDC_CLEAR, 108, "Clear alarm");
    placeButton(later, IDC_SEE_LATER, 131, "I'll see later");

    m_location = new QLineEdit(locationText(location, kNameBufferTitle), this);
    m_location->setObjectName(QString::number(IDC_LOCATION));
    m_location->setAccessibleName(QStringLiteral("Note location"));
    m_location->setReadOnly(true);
    m_location->setCursorPosition(0);
    QRect edit = du(68, 89, 110, 11).translated(buttonShift, shiftDown).adjusted(0, 0, grow, 0);
    edit.setWidth(std::max(edit.width(), du(0, 0, 60, 0).width()));
    edit.setHeight(std::max(edit.height(), m_location->sizeHint().height()));
    edit.moveTop(goTo->geometry().center().y() - edit.height() / 2);
    m_location->setGeometry(edit);

    QSize size = du(0, 0, 186, 196).size() + QSize(grow, shiftDown);
    if (haveNote) {
        auto* preview = new NotePreview(rec, host.platform().logicalDpiY(), this);
        m_preview = preview;
        m_previewText = preview->text();
        // Below the location, right of the lower buttons.
        preview->move(edit.x(), std::max(clear->y(), edit.bottom() + du(0, 6, 0, 0).y()));
        size = size.expandedTo(QSize(preview->geometry().right() + du(0, 0, 8, 0).width() + 1,
                                     preview->geometry().bottom() + du(0, 0, 0, 8).height() + 1));
    }
    size = size.expandedTo(QSize(edit.right() + du(0, 0, 8, 0).width() + 1,
                                 later->geometry().bottom() + du(0, 0, 0, 10).height()));
    setFixedSize(size);

    setTabOrder(goTo, m_location);
    setTabOrder(m_location, clear);
    setTabOrder(clear, later);
    if (m_previewText)
        setTabOrder(later, m_previewText);
    goTo->setFocus(Qt::OtherFocusReason);

    connect(goTo, &QPushButton::clicked, this, &AlarmNotifyDialog::onGoto);
    connect(clear, &QPushButton::clicked, this, &AlarmNotifyDialog::onClear);
    connect(later, &QPushButton::clicked, this, &AlarmNotifyDialog::onSeeLater);

    m_banner->setPixmap(
        alarmBannerPixmap(m_banner->size(), devicePixelRatioF(), font(), QStringLiteral("Alarm")));
    showNow();
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AlarmNotifyDialog::showNow);
    m_timer.start();
}

AlarmNotifyDialog::~AlarmNotifyDialog() = default;

void AlarmNotifyDialog::showNow()
{
    m_now->setText(AlarmRules::currentDateTimeLine(m_host.platform().now()));
}

void AlarmNotifyDialog::done(int result)
{
    m_timer.stop();
    QDialog::done(result);
}

void AlarmNotifyDialog::onGoto()
{
    hide();
    m_host.GotoNote(m_memoboard, m_index);
    // Going to the note answers the alarm as well.
    onClear();
}

void AlarmNotifyDialog::onClear()
{
    hide();
    ClearAlarm(m_host, m_memoboard, m_index, this);
    m_host.AlarmAnswered();
    done(IDCANCEL);
}

void AlarmNotifyDialog::onSeeLater()
{
    done(IDC_SEE_LATER);
}

int AlarmNotifyDialog::ShowFirstFired(AlarmHost& host, QWidget* over)
{
    const AlarmEntry* e = host.alarms().firstFired();
    if (!e)
        return 0;
    AlarmNotifyDialog dlg(host, e->nMemoboard, e->nIndex);
    const int result = host.RunModal(&dlg, over);
    if (result == IDC_SEE_LATER)
        host.alarms().rotate();
    return result;
}

bool AlarmNotifyDialog::ClearAlarm(AlarmHost& host, int location, int k, QWidget* over)
{
    AlarmEntry* e = host.alarms().find(location, k);
    if (!e) {
        host.AlarmsChanged();
        return true;
    }
    const AlarmEntry before = *e;
    AlarmEntry after = before;
    if (before.bRepeat) {
        after = before.movedToNextRepeat();
        // A damaged record whose repeat goes nowhere would ring again at once for ever.
        if (after.date() == before.date())
            after.bAlarm = 0;
    } else {
        after.bAlarm = 0;
    }
    *e = after;
    const NoteStore::Result r =
        host.store().rewriteInPlace(location, k, [&before, &after](NoteRecord& rec) {
            if (holdsAlarm(rec, before))
                after.storeInto(rec);
        });
    if (!r)
        host.MessageBox(
            QStringLiteral("The alarm could not be saved to %1: %2.").arg(r.path, r.error),
            Platform::Icon::Warning, Platform::Ok, over);
    host.AlarmsChanged();
    return bool(r);
}

QString AlarmNotifyDialog::locationText(int location, int nameBuffer)
{
    return location == NoteStore::kDesktop ? QStringLiteral("Desktop")
                                           : GetMemoboardName(location, nameBuffer);
}

bool AlarmNotifyDialog::readNote(AlarmHost& host, int location, int k, NoteRecord* out)
{
    const NoteStore& store = host.store();
    if (store.isOpen(location)) {
        if (k < 1 || k > store.count(location))
            return false;
        *out = store.record(location, k);
        return true;
    }
    return k >= 1 && NoteFile::readRecord(NoteStore::pathOf(location), k - 1, out);
}
