// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmDialog.h"

#include "alarms/AlarmBanner.h"

#include "alarms/AlarmRules.h"
#include "alarms/TimeFieldEdit.h"
#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

// A grey block behind a strip of fields reads as its shadow.
QFrame* shadowBlock(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    f->setPalette(pal);
    return f;
}

// The white strip with a thin border that the fields of one group sit on.
QFrame* fieldStrip(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(Qt::white));
    pal.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    f->setPalette(pal);
    return f;
}

} // namespace

AlarmDialog::AlarmDialog(Platform& platform, const AlarmEntry& alarm, QWidget* parent,
                     OneOffInterval oneOff)
    : QDialog(parent), m_platform(platform), m_alarm(alarm), m_oneOff(oneOff)
{
    // Other values than 0 and 1 never come from the preferences; they read as 1.
    m_dateFormat = Keys::dateFormat() != 0 ? 1 : 0;
    m_timeFormat = Keys::timeFormat() != 0 ? 1 : 0;
    const bool h12 = m_timeFormat == 0;

    setWindowTitle(tr("Alarm — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };
    auto tall = [&fm](QRect r, int extra) {
        r.setHeight(qMax(r.height(), fm.height() + extra));
        return r;
    };

    m_stcBanner = bannerLabel(this, IDC_BANNER, QString(), du(6, 0, 193, 28));

    m_stcState = new QLabel(this);
    m_stcState->setObjectName(QString::number(IDC_STATE));
    m_stcState->setAccessibleName(tr("Alarm state"));
    m_stcState->setAlignment(Qt::AlignCenter);
    m_stcState->setGeometry(tall(du(6, 29, 193, 8), 0)); // centred under the banner

    // The group's title takes a line of its own; the line of the current time sits below it.
    auto* group = new QGroupBox(QStringLiteral("Current Date && Time"), this);
    const QRect groupRect = du(5, 35, 195, 18);
    const int groupTop = qMax(groupRect.top(), m_stcState->geometry().bottom() + 1);
    m_stcNow = new QLabel(this);
    m_stcNow->setObjectName(QString::number(IDC_NOW));
    m_stcNow->setAccessibleName(tr("Current date and time"));
    m_stcNow->setAlignment(Qt::AlignCenter);
    QRect nowRect = tall(du(8, 42, 189, 8), 0);
    nowRect.moveTop(qMax(nowRect.top(), groupTop + fm.height() + 2));
    m_stcNow->setGeometry(nowRect);
    group->setGeometry(groupRect.left(), groupTop, groupRect.width(),
                       qMax(groupRect.bottom(), nowRect.bottom() + 5) - groupTop + 1);
    group->lower();

    m_stcDateOrder = new QLabel(AlarmRules::dateOrderCaption(m_dateFormat), this);
    m_stcDateOrder->setObjectName(QString::number(IDC_DATE_ORDER));
    QRect orderRect = tall(du(21, 70, 54, 8), 0);
    orderRect.setWidth(qMax(orderRect.width(), m_stcDateOrder->sizeHint().width()));
    m_stcDateOrder->setGeometry(orderRect);

    // The fields: frameless edits side by side on a white strip, each at least as wide as its
    // widest text.
    auto makeField = [this](const QString& name) {
        auto* e = new TimeFieldEdit(this);
        e->setFrame(false);
        e->setTextMargins(0, 0, 0, 0);
        e->setAccessibleName(name);
        return e;
    };
    m_editDay = makeField(tr("Day"));
    m_editMonth = makeField(tr("Month"));
    m_editYear = makeField(tr("Year"));
    m_editHour = makeField(tr("Hour"));
    m_editMinute = makeField(tr("Minute"));
    m_editAmPm = makeField(h12 ? tr("AM or PM") : tr("24-hour time"));
    TimeFieldEdit* first = m_dateFormat == 0 ? m_editDay : m_editMonth;
    TimeFieldEdit* second = m_dateFormat == 0 ? m_editMonth : m_editDay;
    first->setObjectName(QString::number(IDC_DATE_FIRST));
    m_stcDateOrder->setBuddy(first); // the order of the date fields, read with the first
    second->setObjectName(QString::number(IDC_DATE_SECOND));
    m_editYear->setObjectName(QString::number(IDC_YEAR));
    m_editHour->setObjectName(QString::number(IDC_HOUR));
    m_editMinute->setObjectName(QString::number(IDC_MINUTE));
    m_editAmPm->setObjectName(QString::number(IDC_AMPM));

    const int fieldH = qMax(du(0, 0, 0, 10).height(), fm.height() + 2);
    const int fieldY = du(0, 84, 0, 0).y();
    auto placeRow = [&](int startX, const QList<QPair<TimeFieldEdit*, QPair<int, QString>>>& row) {
        int x = startX;
        for (const auto& [edit, spec] : row) {
            const int w = qMax(du(0, 0, spec.first, 0).width(),
                               fm.horizontalAdvance(spec.second) + 6); // the edit's own margins
            edit->setGeometry(x, fieldY, w, fieldH);
            x += w;
        }
        return x;
    };
    const QRect dateFirst = du(19, 84, 0, 0);
    const int dateRight = placeRow(dateFirst.x(), {{first, {17, QStringLiteral("30 /")}},
                                                   {second, {18, QStringLiteral("30 /")}},
                                                   {m_editYear, {17, QStringLiteral("8888")}}});
    const QRect dateSpinRect = du(76, 84, 11, 11);
    const int unitX = du(1, 0, 0, 0).width();
    m_spinDate = new SpinArrows(this);
    m_spinDate->setObjectName(QString::number(IDC_DATE_SPIN));
    m_spinDate->upButton()->setAccessibleName(tr("Next date value"));
    m_spinDate->downButton()->setAccessibleName(tr("Previous date value"));
    m_spinDate->setGeometry(qMax(dateSpinRect.x(), dateRight + 3 * unitX), fieldY,
                            dateSpinRect.width(), qMax(dateSpinRect.height(), fieldH + 2));

    const int timeX = qMax(du(119, 0, 0, 0).x(), m_spinDate->geometry().right() + 12 * unitX);
    const int timeRight =
        placeRow(timeX, {{m_editHour, {17, QStringLiteral("00 :")}},
                         {m_editMinute, {16, QStringLiteral("00  ")}},
                         {m_editAmPm, {17, h12 ? QStringLiteral(" PM") : QStringLiteral(" Hrs")}}});
    const QRect timeSpinRect = du(174, 85, 11, 11);
    m_spinTime = new SpinArrows(this);
    m_spinTime->setObjectName(QString::number(IDC_TIME_SPIN));
    m_spinTime->upButton()->setAccessibleName(tr("Next time value"));
    m_spinTime->downButton()->setAccessibleName(tr("Previous time value"));
    m_spinTime->setGeometry(qMax(timeSpinRect.x(), timeRight + 3 * unitX), fieldY,
                            timeSpinRect.width(), qMax(timeSpinRect.height(), fieldH + 2));
    m_spinDate->SetFields({m_editDay, m_editMonth, m_editYear});
    m_spinTime->SetFields({m_editHour, m_editMinute, m_editAmPm});

    const QRect off = du(3, 2, 0, 0);
    auto backStrip = [&](int left, int right) {
        const QRect strip(left - 2, fieldY - 1, right - left + 4, fieldH + 2);
        QFrame* shadow = shadowBlock(this);
        shadow->setGeometry(strip.translated(off.x(), off.y()));
        shadow->lower();
        QFrame* white = fieldStrip(this);
        white->setGeometry(strip);
        white->stackUnder(m_editDay); // the field made first, below all the others
    };
    backStrip(dateFirst.x(), dateRight);
    backStrip(timeX, timeRight);

    m_stcWeekday = new QLabel(this);
    m_stcWeekday->setObjectName(QString::number(IDC_WEEKDAY));
    m_stcWeekday->setAccessibleName(tr("Weekday"));
    QRect weekdayRect = tall(du(19, 106, 59, 8), 0);
    weekdayRect.setWidth(
        qMax(weekdayRect.width(), fm.horizontalAdvance(QStringLiteral("Wednesday")) + 4));
    weekdayRect.setWidth(
        qMax(weekdayRect.width(), fm.horizontalAdvance(QStringLiteral("Date Invalid")) + 4));
    m_stcWeekday->setGeometry(weekdayRect);

    // Repeat row: check box, interval and unit, each moved right when the one before needs
    // more room than its units give it.
    m_chkRepeat = new QCheckBox(QStringLiteral("Repeat Every"), this);
    m_chkRepeat->setObjectName(QString::number(IDC_REPEAT));
    QRect chkRect = tall(du(7, 138, 58, 10), 2);
    chkRect.setWidth(qMax(chkRect.width(), m_chkRepeat->sizeHint().width()));
    m_editEvery = new QLineEdit(this);
    m_editEvery->setObjectName(QString::number(IDC_EVERY));
    m_editEvery->setAccessibleName(tr("Repeat interval"));
    m_editEvery->setMaxLength(3);
    m_editEvery->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    m_editEvery->setFrame(false);
    m_editEvery->setTextMargins(0, 0, 0, 0);
    QRect everyRect = tall(du(69, 137, 17, 10), 2);
    everyRect.setWidth(qMax(everyRect.width(), fm.horizontalAdvance(QStringLiteral("999")) + 8));
    everyRect.moveLeft(qMax(everyRect.left(), chkRect.right() + 3 * unitX));
    m_cmbKind = new QComboBox(this);
    m_cmbKind->setObjectName(QString::number(IDC_KIND));
    m_cmbKind->setAccessibleName(tr("Repeat unit"));
    m_cmbKind->addItems({QStringLiteral("day(s)"), QStringLiteral("week(s)"),
                         QStringLiteral("month(s)"), QStringLiteral("year(s)"),
                         QStringLiteral("last day of month")});
    QRect kindRect = du(97, 137, 98, 0);
    kindRect.setHeight(m_cmbKind->sizeHint().height());
    kindRect.moveLeft(qMax(kindRect.left(), everyRect.right() + 8 * unitX));
    kindRect.setWidth(qMax(kindRect.width(), m_cmbKind->sizeHint().width()));
    // One centre line for the row.
    const int rowMid = qMax(kindRect.center().y(), chkRect.center().y());
    chkRect.moveCenter(QPoint(chkRect.center().x(), rowMid));
    everyRect.moveCenter(QPoint(everyRect.center().x(), rowMid));
    kindRect.moveCenter(QPoint(kindRect.center().x(), rowMid));
    m_chkRepeat->setGeometry(chkRect);
    m_editEvery->setGeometry(everyRect);
    m_cmbKind->setGeometry(kindRect);
    {
        const QRect strip = everyRect.adjusted(-2, -1, 2, 1);
        QFrame* shadow = shadowBlock(this);
        shadow->setGeometry(strip.translated(off.x(), off.y()));
        shadow->lower();
        QFrame* white = fieldStrip(this);
        white->setGeometry(strip);
        white->stackUnder(m_editEvery);
    }

    m_btnSet = new QPushButton(QStringLiteral("&Set Alarm"), this);
    m_btnSet->setObjectName(QString::number(IDOK));
    m_btnSet->setDefault(true);
    m_btnRemove = new QPushButton(QStringLiteral("&Remove Alarm"), this);
    m_btnRemove->setObjectName(QString::number(IDC_REMOVE));
    m_btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_btnCancel->setObjectName(QString::number(IDCANCEL));
    int buttonX = 0;
    const int buttonY = qMax(du(0, 173, 0, 0).y(), kindRect.bottom() + 4 * unitX);
    const int buttonH = qMax(du(0, 0, 0, 14).height(), m_btnSet->sizeHint().height());
    for (const auto& [button, x, w] : {std::tuple{m_btnSet, 5, 57}, std::tuple{m_btnRemove, 73, 58},
                                       std::tuple{m_btnCancel, 141, 58}}) {
        QRect r = du(x, 0, w, 0);
        r.moveLeft(qMax(r.left(), buttonX));
        r.setWidth(qMax(r.width(), button->sizeHint().width()));
        button->setGeometry(r.left(), buttonY, r.width(), buttonH);
        buttonX = r.right() + 6 * unitX;
    }

    QWidget* order[] = {first,        second,     m_editYear,  m_editHour,
                        m_editMinute, m_editAmPm, m_chkRepeat, m_editEvery,
                        m_cmbKind,    m_btnSet,   m_btnRemove, m_btnCancel};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Fit the dialog around whatever had to grow.
    QRect all = du(0, 0, 206, 202);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        all = all.united(w->geometry().adjusted(0, 0, 4 * unitX, 4 * unitX));
    setFixedSize(all.size());

    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AlarmDialog::showNow);
    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editYear, m_editHour, m_editMinute})
        connect(e, &TimeFieldEdit::stepped, this, &AlarmDialog::UpdateWeekday);
    connect(m_chkRepeat, &QCheckBox::clicked, this, &AlarmDialog::onRepeatClicked);
    connect(m_cmbKind, &QComboBox::currentIndexChanged, this, &AlarmDialog::onKindChanged);
    connect(m_btnSet, &QPushButton::clicked, this, &AlarmDialog::onSetAlarm);
    connect(m_btnRemove, &QPushButton::clicked, this, &AlarmDialog::onRemoveAlarm);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    initDialog();
}

void AlarmDialog::initDialog()
{
    const bool h12 = m_timeFormat == 0;
    m_editDay->SetRange(1, 31);
    m_editMonth->SetRange(1, 12);
    m_editYear->SetRange(AlarmRules::kMinYear, AlarmRules::kMaxYear);
    m_editHour->SetRange(h12 ? 1 : 0, h12 ? 12 : 23);
    m_editMinute->SetRange(0, 59);
    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editYear, m_editHour, m_editMinute})
        e->SetLimit(4);
    m_editYear->SetField(0, 4);
    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editHour, m_editMinute})
        e->SetField(0, 2);
    m_editAmPm->SetAmPm(true);
    m_editAmPm->SetLimit(h12 ? 3 : 4);
    m_editAmPm->SetField(1, h12 ? 3 : 4);
    if (!h12)
        m_editAmPm->setFocusPolicy(Qt::ClickFocus); // "Hrs" has nothing to change

    m_editEvery->setMaxLength(3);

    // The date and time the fields start at: the alarm's own, or now for a note without one.
    int year, month, day, hour, minute;
    if (m_alarm.bAlarm == 0) {
        const QDateTime now = m_platform.now().toLocalTime();
        year = now.date().year();
        month = now.date().month();
        day = now.date().day();
        hour = now.time().hour();
        minute = now.time().minute();
    } else {
        // A damaged record still opens: each field is brought into its range.
        year = qBound(AlarmRules::kMinYear, m_alarm.nYear, AlarmRules::kMaxYear);
        month = qBound(1, m_alarm.nMonth, 12);
        day = qBound(1, m_alarm.nDay, 31);
        hour = qBound(0, m_alarm.nHour, 23);
        minute = qBound(0, m_alarm.nMinute, 59);
    }

    const bool repeating = m_alarm.bAlarm != 0 && m_alarm.bRepeat != 0;
    const int kind = m_alarm.nRepeatKind;
    const bool knownKind = kind >= AlarmRules::Days && kind <= AlarmRules::LastDayOfMonth;
    m_stcState->setText(AlarmRules::alarmStateLabel(m_alarm.bAlarm != 0, repeating));
    m_chkRepeat->setChecked(repeating);
    if (repeating) {
        m_cmbKind->setCurrentIndex(knownKind ? kind : AlarmRules::Weeks);
        m_editEvery->setText(QString::number(qBound(0, m_alarm.nRepeatEvery, 999)));
        m_cmbKind->setEnabled(true);
        m_editEvery->setEnabled(m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
    } else {
        m_cmbKind->setCurrentIndex(AlarmRules::Weeks);
        const bool empty = m_alarm.bAlarm != 0 && m_oneOff == OneOffInterval::Empty;
        m_editEvery->setText(empty ? QString() : QStringLiteral("1"));
        m_cmbKind->setEnabled(false);
        m_editEvery->setEnabled(false);
    }

    const AlarmRules::DialogFields f =
        AlarmRules::dialogFields(year, month, day, hour, minute, m_timeFormat);
    m_editDay->setText(f.day);
    m_editMonth->setText(f.month);
    m_editYear->setText(f.year);
    m_editHour->setText(f.hour);
    m_editMinute->setText(f.minute);
    m_editAmPm->setText(f.marker);

    showNow();
    UpdateWeekday();
    m_stcBanner->setPixmap(alarmBannerPixmap(m_stcBanner->size(), devicePixelRatioF(), font(),
                                             QStringLiteral("Alarm")));
    (m_dateFormat == 0 ? m_editDay : m_editMonth)->setFocus(Qt::OtherFocusReason);
}

void AlarmDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        // The screen is known now: draw the banner for its pixel ratio.
        m_stcBanner->setPixmap(alarmBannerPixmap(m_stcBanner->size(), devicePixelRatioF(), font(),
                                                 QStringLiteral("Alarm")));
        showNow();
    }
    m_timer.start();
}

void AlarmDialog::showNow()
{
    m_stcNow->setText(
        AlarmRules::currentDateTimeLine(m_platform.now(), m_dateFormat, m_timeFormat));
}

void AlarmDialog::UpdateWeekday()
{
    const int year = m_editYear->GetValue();
    const int month = m_editMonth->GetValue();
    const int day = m_editDay->GetValue();
    // A day the calendar lacks (31 April, or 29 February 2100) is as invalid as a day the
    // fields cannot name: it could never match the clock.
    m_dateValid = AlarmRules::calendarDate(year, month, day).isValid();
    m_stcWeekday->setText(AlarmRules::weekdayLabel(year, month, day));
}

void AlarmDialog::onRepeatClicked()
{
    const bool on = m_chkRepeat->isChecked();
    m_cmbKind->setEnabled(on);
    m_editEvery->setEnabled(on && m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
}

void AlarmDialog::onKindChanged()
{
    m_editEvery->setEnabled(m_cmbKind->isEnabled() &&
                            m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
}

void AlarmDialog::onSetAlarm()
{
    UpdateWeekday();
    if (!m_dateValid) {
        m_platform.messageBox(this, QStringLiteral("Padlark Message"),
                              QStringLiteral("The alarm date is invalid"),
                              Platform::Icon::Information, Platform::Ok);
        return;
    }
    int hour = m_editHour->GetValue();
    if (m_timeFormat == 0) {
        const QString marker = m_editAmPm->FieldText();
        if (marker == QLatin1String("PM") && hour < 12)
            hour += 12;
        else if (marker == QLatin1String("AM") && hour == 12)
            hour = 0;
    }
    const int year = m_editYear->GetValue();
    const int month = m_editMonth->GetValue();
    const int day = m_editDay->GetValue();
    const int minute = m_editMinute->GetValue();

    // The alarm fires at the start of its minute: the current minute is already gone.
    const QDateTime at = AlarmRules::alarmDateTime(year, month, day, hour, minute);
    if (!at.isValid() || at <= AlarmRules::currentMinute(m_platform.now())) {
        m_platform.messageBox(
            this, QStringLiteral("Padlark"),
            QStringLiteral(
                "The alarm time has already passed. Reset \nthe alarm to a future time."),
            Platform::Icon::Warning, Platform::Ok);
        return;
    }

    m_alarm.bAlarm = 1;
    m_alarm.nDay = day;
    m_alarm.nMonth = month;
    m_alarm.nYear = year;
    m_alarm.nHour = hour;
    m_alarm.nMinute = minute;
    if (m_chkRepeat->isChecked()) {
        const int kind = m_cmbKind->currentIndex();
        m_alarm.bRepeat = 1;
        m_alarm.nRepeatEvery = m_editEvery->text().toInt(); // empty reads as 0
        if (m_alarm.nRepeatEvery != 0 || kind == AlarmRules::LastDayOfMonth)
            m_alarm.nRepeatKind = kind;
        else
            m_alarm.bRepeat = 0; // every 0 units is no repeat; the unit stays as it was
    } else {
        m_alarm.bRepeat = 0;
        m_alarm.nRepeatEvery = 0;
        m_alarm.nRepeatKind = 0;
    }
    done(IDOK);
}

void AlarmDialog::onRemoveAlarm()
{
    m_alarm.bAlarm = 0;
    m_alarm.bRepeat = 0;
    done(IDOK);
}

void AlarmDialog::done(int result)
{
    m_timer.stop();
    QDialog::done(result);
}
