// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmDialog.h"

#include "alarms/AlarmBanner.h"
#include "alarms/AlarmRules.h"
#include "alarms/BannerLabel.h"
#include "alarms/CurrentTimeGroup.h"
#include "alarms/TimeFieldEdit.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Three quarters of a character across, a quarter of a line down.
QPoint shadowOffset(const QFontMetrics& fm)
{
    return {std::max(2, fm.averageCharWidth() * 3 / 4), std::max(2, fm.height() / 4)};
}

} // namespace

// Builds the widgets, lays them out, sets the tab order and connects the signals, then lets
// initDialog fill in the values. The alarm is copied into m_alarm, so nothing the user does here
// touches the caller's entry.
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

    m_banner = new BannerLabel(QString(), [](const QSize& size, qreal dpr, const QFont& font) {
        return alarmBannerPixmap(size, dpr, font, alarmBannerText());
    });

    // The widgets are created without a parent. Adding them to the layouts installed on this
    // dialog makes it their parent, and it then deletes them.
    m_stcState = new QLabel;
    m_stcState->setObjectName(QStringLiteral("state"));
    m_stcState->setAccessibleName(tr("Alarm state"));
    m_stcState->setAlignment(Qt::AlignCenter);

    m_now = new CurrentTimeGroup(platform, m_dateFormat, m_timeFormat);

    m_stcDateOrder = new QLabel(AlarmRules::dateOrderCaption(m_dateFormat));
    m_stcDateOrder->setObjectName(QStringLiteral("dateOrder"));

    // The fields: frameless edits side by side on a white strip, each as wide as its widest
    // text.
    auto makeField = [](const char* objectName, const QString& name, const QString& widest) {
        auto* e = new TimeFieldEdit;
        e->setObjectName(QString::fromLatin1(objectName));
        // Frame and margins are off because paintEvent draws one shared box behind a whole group;
        // a frame here would split the strip into separate boxes.
        e->setFrame(false);
        e->setTextMargins(0, 0, 0, 0);
        e->setAccessibleName(name);
        e->setWidestText(widest);
        e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return e;
    };
    // The samples include the separator after the digits, so its width is reserved too.
    m_editDay = makeField("day", tr("Day"), QStringLiteral("30 /"));
    m_editMonth = makeField("month", tr("Month"), QStringLiteral("30 /"));
    m_editYear = makeField("year", tr("Year"), QStringLiteral("8888"));
    m_editHour = makeField("hour", tr("Hour"), QStringLiteral("00 :"));
    m_editMinute = makeField("minute", tr("Minute"), QStringLiteral("00  "));
    m_editAmPm = makeField("amPm", h12 ? tr("AM or PM") : tr("24-hour time"),
                           u' ' + (h12 ? AlarmRules::pmText() : AlarmRules::hoursText()));
    // This pair decides the order on the strip, the tab order and which field gets the first focus
    // chain link. With m_dateFormat 1 the row reads month, day, year.
    TimeFieldEdit* first = m_dateFormat == 0 ? m_editDay : m_editMonth;
    TimeFieldEdit* second = m_dateFormat == 0 ? m_editMonth : m_editDay;
    m_stcDateOrder->setBuddy(first); // the order of the date fields, read with the first

    m_spinDate = new SpinArrows;
    m_spinDate->setObjectName(QStringLiteral("dateArrows"));
    m_spinDate->upButton()->setAccessibleName(tr("Next date value"));
    m_spinDate->downButton()->setAccessibleName(tr("Previous date value"));
    m_spinDate->setFields({m_editDay, m_editMonth, m_editYear});
    m_spinTime = new SpinArrows;
    m_spinTime->setObjectName(QStringLiteral("timeArrows"));
    m_spinTime->upButton()->setAccessibleName(tr("Next time value"));
    m_spinTime->downButton()->setAccessibleName(tr("Previous time value"));
    m_spinTime->setFields({m_editHour, m_editMinute, m_editAmPm});

    m_stcWeekday = new QLabel;
    m_stcWeekday->setObjectName(QStringLiteral("weekday"));
    m_stcWeekday->setAccessibleName(tr("Weekday"));
    // Room for the longest text it shows, so the row never moves.
    int widestDay = m_stcWeekday->fontMetrics().horizontalAdvance(AlarmRules::dateInvalidText());
    for (const QString& day : AlarmRules::weekdayNames())
        widestDay = std::max(widestDay, m_stcWeekday->fontMetrics().horizontalAdvance(day));
    m_stcWeekday->setMinimumWidth(widestDay + 4);

    m_chkRepeat = new QCheckBox(tr("Repeat Every"));
    m_chkRepeat->setObjectName(QStringLiteral("repeat"));
    m_editEvery = new QLineEdit;
    m_editEvery->setObjectName(QStringLiteral("repeatEvery"));
    m_editEvery->setAccessibleName(tr("Repeat interval"));
    m_editEvery->setMaxLength(3);
    // The pattern also accepts an empty box, so the user can clear it before typing a new number.
    // onSetAlarm has to cope with that case.
    m_editEvery->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this));
    m_editEvery->setFrame(false);
    m_editEvery->setTextMargins(0, 0, 0, 0);
    m_editEvery->setFixedWidth(m_editEvery->fontMetrics().horizontalAdvance(QStringLiteral("999")) +
                               8);
    m_cmbKind = new QComboBox;
    m_cmbKind->setObjectName(QStringLiteral("repeatKind"));
    m_cmbKind->setAccessibleName(tr("Repeat unit"));
    // The order of the items must follow the AlarmRules kinds: the index is stored directly as
    // repeatKind and compared with values such as LastDayOfMonth.
    m_cmbKind->addItems({tr("day(s)"), tr("week(s)"), tr("month(s)"), tr("year(s)"),
                         tr("last day of month")});

    m_btnSet = new QPushButton(tr("&Set Alarm"));
    m_btnSet->setObjectName(QStringLiteral("setAlarm"));
    m_btnSet->setDefault(true);
    m_btnRemove = new QPushButton(tr("&Remove Alarm"));
    m_btnRemove->setObjectName(QStringLiteral("removeAlarm"));
    m_btnCancel = new QPushButton(tr("&Cancel"));
    m_btnCancel->setObjectName(QStringLiteral("cancel"));

    // Date on the left, time on the right, each strip with its arrows; the order caption
    // above the date and the weekday below it.
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(2);
    fields->addWidget(m_stcDateOrder, 0, 0, 1, 2);
    fields->addLayout(stripRow({first, second, m_editYear}), 1, 0, Qt::AlignLeft);
    fields->addWidget(m_spinDate, 1, 1);
    // The empty column keeps date and time at least four characters apart and, as the one column
    // with a stretch, takes up any spare width.
    fields->setColumnMinimumWidth(2, fontMetrics().averageCharWidth() * 4);
    fields->setColumnStretch(2, 1);
    fields->addLayout(stripRow({m_editHour, m_editMinute, m_editAmPm}), 1, 3, Qt::AlignLeft);
    fields->addWidget(m_spinTime, 1, 4);
    fields->addWidget(m_stcWeekday, 2, 0, 1, 2);

    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(m_chkRepeat);
    repeatRow->addLayout(stripRow({m_editEvery}));
    repeatRow->addWidget(m_cmbKind, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnSet);
    buttons->addWidget(m_btnRemove);
    buttons->addWidget(m_btnCancel);

    auto* layout = new QVBoxLayout(this);
    // The dialog follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_banner);
    layout->addWidget(m_stcState);
    layout->addWidget(m_now);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(fields);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(repeatRow);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(buttons);

    // The tab order is set by hand because it depends on the date format, while the fields are
    // created in a fixed order. Twelve widgets make eleven linked pairs.
    QWidget* order[] = {first,        second,     m_editYear,  m_editHour,
                        m_editMinute, m_editAmPm, m_chkRepeat, m_editEvery,
                        m_cmbKind,    m_btnSet,   m_btnRemove, m_btnCancel};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editYear, m_editHour, m_editMinute})
        connect(e, &TimeFieldEdit::stepped, this, &AlarmDialog::updateWeekday);
    // clicked is not emitted by setChecked, so initDialog can set the box without running
    // onRepeatClicked. currentIndexChanged below does fire for changes made in code, which
    // initDialog has to allow for.
    connect(m_chkRepeat, &QCheckBox::clicked, this, &AlarmDialog::onRepeatClicked);
    connect(m_cmbKind, &QComboBox::currentIndexChanged, this, &AlarmDialog::onKindChanged);
    connect(m_btnSet, &QPushButton::clicked, this, &AlarmDialog::onSetAlarm);
    connect(m_btnRemove, &QPushButton::clicked, this, &AlarmDialog::onRemoveAlarm);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Must stay last: it writes to nearly all the widgets created above.
    initDialog();
}

// Lays the fields out without gaps and records them in m_strips, which is how paintEvent learns
// where to draw. The returned row has no parent until the caller adds it to a layout.
QLayout* AlarmDialog::stripRow(const QList<QWidget*>& fields)
{
    // Room around the fields for the strip's border and its shadow.
    const QPoint off = shadowOffset(fontMetrics());
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // These margins mirror paintEvent, which grows the box by 2 and 1 and shifts the shadow by the
    // same offset. With an offset of (5, 4) they are 2, 1, 7 and 5; change both places together.
    row->setContentsMargins(2, 1, 2 + off.x(), 1 + off.y());
    for (QWidget* w : fields)
        row->addWidget(w);
    m_strips.append(fields);
    return row;
}

// The fields are child widgets and are painted after the dialog itself, so the strips drawn here
// end up behind them. Nested layouts add no widgets of their own, so each field's geometry is
// already in dialog coordinates.
void AlarmDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Each group of fields sits on a white strip with a thin border and a grey shadow.
    const QPoint off = shadowOffset(fontMetrics());
    QPainter p(this);
    for (const QList<QWidget*>& strip : std::as_const(m_strips)) {
        // Starts as a null rectangle, which united() ignores, so the result is just the area of
        // the fields.
        QRect box;
        for (QWidget* w : strip)
            box = box.united(w->geometry());
        box.adjust(-2, -1, 2, 1);
        // The shadow goes first; the white box then covers all of it but the right and bottom
        // edges.
        p.fillRect(box.translated(off), QColor(0x80, 0x80, 0x80));
        p.fillRect(box, Qt::white);
        p.setPen(QColor(0x40, 0x40, 0x40));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so it is shrunk by one to keep the border on the white box.
        p.drawRect(box.adjusted(0, 0, -1, -1));
    }
}

// Sets up the fields for the chosen formats, picks the starting date and time, sets the repeat
// controls and finally puts the texts in. updateWeekday comes after the texts because it reads
// them back from the fields.
void AlarmDialog::initDialog()
{
    const bool h12 = m_timeFormat == 0;
    m_editDay->setRange(1, 31);
    m_editMonth->setRange(1, 12);
    m_editYear->setRange(AlarmRules::kMinYear, AlarmRules::kMaxYear);
    // A 12-hour clock runs from 1 to 12 and has no hour 0; onSetAlarm converts back to 0 to 23.
    m_editHour->setRange(h12 ? 1 : 0, h12 ? 12 : 23);
    m_editMinute->setRange(0, 59);
    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editYear, m_editHour, m_editMinute})
        e->setLimit(4);
    m_editYear->setField(0, 4);
    for (TimeFieldEdit* e : {m_editDay, m_editMonth, m_editHour, m_editMinute})
        e->setField(0, 2);
    m_editAmPm->setAmPm(true);
    m_editAmPm->setLimit(h12 ? 3 : 4);
    m_editAmPm->setField(1, h12 ? 3 : 4);
    if (!h12)
        m_editAmPm->setFocusPolicy(Qt::ClickFocus); // "Hrs" has nothing to change

    m_editEvery->setMaxLength(3);

    // The date and time the fields start at: the alarm's own, or now for a note without one.
    int year, month, day, hour, minute;
    if (m_alarm.enabled == 0) {
        // The clock is read once for all five values, so they cannot come from two different
        // minutes.
        const QDateTime now = m_platform.now().toLocalTime();
        year = now.date().year();
        month = now.date().month();
        day = now.date().day();
        hour = now.time().hour();
        minute = now.time().minute();
    } else {
        // A damaged record still opens: each field is brought into its range.
        year = qBound(AlarmRules::kMinYear, m_alarm.year, AlarmRules::kMaxYear);
        // Each value is limited on its own, so a date such as 31 April passes through unchanged.
        // updateWeekday then marks it as invalid and the user can correct it.
        month = qBound(1, m_alarm.month, 12);
        day = qBound(1, m_alarm.day, 31);
        hour = qBound(0, m_alarm.hour, 23);
        minute = qBound(0, m_alarm.minute, 59);
    }

    // A repeat flag left in a record whose alarm is off does not count.
    const bool repeating = m_alarm.enabled != 0 && m_alarm.repeat != 0;
    const int kind = m_alarm.repeatKind;
    const bool knownKind = kind >= AlarmRules::Days && kind <= AlarmRules::LastDayOfMonth;
    m_stcState->setText(AlarmRules::alarmStateLabel(m_alarm.enabled != 0, repeating));
    m_chkRepeat->setChecked(repeating);
    if (repeating) {
        // A kind outside the known range has no item in the box, so weeks are shown instead.
        m_cmbKind->setCurrentIndex(knownKind ? kind : AlarmRules::Weeks);
        m_editEvery->setText(QString::number(qBound(0, m_alarm.repeatEvery, 999)));
        m_cmbKind->setEnabled(true);
        // The last day of the month needs no count, so the interval box is disabled for it.
        m_editEvery->setEnabled(m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
    } else {
        // Changing the index can run onKindChanged while the unit box is still enabled, and that
        // enables the interval box. The setEnabled(false) calls therefore have to come after it.
        m_cmbKind->setCurrentIndex(AlarmRules::Weeks);
        // The box is left empty just for an existing one-off alarm; a note without an alarm starts
        // at 1 in either mode.
        const bool empty = m_alarm.enabled != 0 && m_oneOff == OneOffInterval::Empty;
        m_editEvery->setText(empty ? QString() : QStringLiteral("1"));
        m_cmbKind->setEnabled(false);
        m_editEvery->setEnabled(false);
    }

    // The hour goes in as 0 to 23; the texts that come back, marker included, suit m_timeFormat.
    const AlarmRules::DialogFields f =
        AlarmRules::dialogFields(year, month, day, hour, minute, m_timeFormat);
    m_editDay->setText(f.day);
    m_editMonth->setText(f.month);
    m_editYear->setText(f.year);
    m_editHour->setText(f.hour);
    m_editMinute->setText(f.minute);
    m_editAmPm->setText(f.marker);

    updateWeekday();
    (m_dateFormat == 0 ? m_editDay : m_editMonth)->setFocus(Qt::OtherFocusReason);
}

// The result is kept in m_dateValid, which onSetAlarm tests before it accepts the date.
void AlarmDialog::updateWeekday()
{
    const int year = m_editYear->value();
    const int month = m_editMonth->value();
    const int day = m_editDay->value();
    // A day the calendar lacks (31 April, or 29 February 2100) is as invalid as a day the
    // fields cannot name: it could never match the clock.
    m_dateValid = AlarmRules::calendarDate(year, month, day).isValid();
    m_stcWeekday->setText(AlarmRules::weekdayLabel(year, month, day));
}

// Switches the unit and interval boxes on or off but keeps their contents, so unticking and
// ticking again loses nothing.
void AlarmDialog::onRepeatClicked()
{
    const bool on = m_chkRepeat->isChecked();
    m_cmbKind->setEnabled(on);
    m_editEvery->setEnabled(on && m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
}

// Uses the unit box's enabled state to tell whether repeating is on, so that state must be set
// before this result can be relied on.
void AlarmDialog::onKindChanged()
{
    m_editEvery->setEnabled(m_cmbKind->isEnabled() &&
                            m_cmbKind->currentIndex() != AlarmRules::LastDayOfMonth);
}

// Checks the date, converts the hour and compares the time with the clock before it writes
// anything. When a check fails, a message is shown, m_alarm stays as it was and the dialog remains
// open.
void AlarmDialog::onSetAlarm()
{
    // Reads the fields afresh, so the check does not depend on an earlier update having run.
    updateWeekday();
    if (!m_dateValid) {
        m_platform.messageBox(this, Platform::messageCaption(), tr("The alarm date is invalid"),
                              Platform::Icon::Information, Platform::Ok);
        return;
    }
    int hour = m_editHour->value();
    // The stored hour is 0 to 23. 12 AM becomes 0, 1 PM becomes 13, and 12 PM stays 12 because
    // neither branch applies. In 24-hour mode the field is used as it is.
    if (m_timeFormat == 0) {
        const QString marker = m_editAmPm->fieldText();
        if (marker == AlarmRules::pmText() && hour < 12)
            hour += 12;
        else if (marker == AlarmRules::amText() && hour == 12)
            hour = 0;
    }
    const int year = m_editYear->value();
    const int month = m_editMonth->value();
    const int day = m_editDay->value();
    const int minute = m_editMinute->value();

    // The alarm fires at the start of its minute: the current minute is already gone.
    const QDateTime at = AlarmRules::alarmDateTime(year, month, day, hour, minute);
    // At 10:15:40 an alarm for 10:15 is refused and one for 10:16 is accepted.
    if (!at.isValid() || at <= AlarmRules::currentMinute(m_platform.now())) {
        m_platform.messageBox(
            this, Platform::appCaption(),
            tr("The alarm time has already passed. Reset \nthe alarm to a future time."),
            Platform::Icon::Warning, Platform::Ok);
        return;
    }

    // Just the alarm fields change from here on; the entry's memoboard, index and fired mark stay
    // as they were given.
    m_alarm.enabled = 1;
    m_alarm.day = day;
    m_alarm.month = month;
    m_alarm.year = year;
    m_alarm.hour = hour;
    m_alarm.minute = minute;
    if (m_chkRepeat->isChecked()) {
        const int kind = m_cmbKind->currentIndex();
        m_alarm.repeat = 1;
        // An interval of 0 with weeks chosen gives a one-off alarm. With the last day of the month
        // the interval does not matter, so repeat stays 1 even when it is 0.
        m_alarm.repeatEvery = m_editEvery->text().toInt(); // empty reads as 0
        if (m_alarm.repeatEvery != 0 || kind == AlarmRules::LastDayOfMonth)
            m_alarm.repeatKind = kind;
        else
            m_alarm.repeat = 0; // every 0 units is no repeat; the unit stays as it was
    } else {
        m_alarm.repeat = 0;
        m_alarm.repeatEvery = 0;
        m_alarm.repeatKind = 0;
    }
    accept();
}

// Clears the two flags and leaves the date, time and interval in the entry. It accepts the dialog,
// since the caller must store this change as well, and skips the date checks because the fields
// are not used.
void AlarmDialog::onRemoveAlarm()
{
    m_alarm.enabled = 0;
    m_alarm.repeat = 0;
    accept();
}
