// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/AlarmNotifyDialog.h"

#include "alarms/AlarmBanner.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/BannerLabel.h"
#include "alarms/CurrentTimeGroup.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "notes/NotePreview.h"
#include "notes/NoteStore.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The alarm fields as the list last read them; a record that differs was changed since.
bool holdsAlarm(const NoteRecord& rec, const AlarmEntry& e)
{
    // The stored form is converted first, so both sides are compared field by field in the same
    // form. Location and index are not compared; the caller has already found the record by them.
    const AlarmEntry r = AlarmEntry::fromStored(rec.m_alarm);
    return r.enabled == e.enabled && r.day == e.day && r.month == e.month && r.year == e.year &&
           r.hour == e.hour && r.minute == e.minute && r.repeat == e.repeat &&
           r.repeatEvery == e.repeatEvery && r.repeatKind == e.repeatKind;
}

// Gives no formats, unlike AlarmListDialog::fill(), which passes those from Keys; the defaults of
// the two functions apply.
QString alarmText(const AlarmEntry& e)
{
    return AlarmRules::alarmDateText(e.year, e.month, e.day) + QStringLiteral("  ") +
           AlarmRules::alarmTimeText(e.hour, e.minute);
}

} // namespace

// The dialog keeps only the location and index of its alarm, not the entry, and looks it up again
// when it is answered.
AlarmNotifyDialog::AlarmNotifyDialog(AlarmHost& host, int location, int k, QWidget* parent)
    : QDialog(parent), m_memoboard(location), m_index(k), m_host(host)
{
    setWindowTitle(tr("Alarm Notification — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The host's list comes first as the source of the alarm, then the note's stored fields.
    const AlarmEntry* found = host.alarms().find(location, k);
    NoteRecord rec;
    const bool haveNote = readNote(host, location, k, &rec);
    AlarmEntry entry;
    if (found)
        entry = *found;
    else if (haveNote)
        entry = AlarmEntry::fromStored(rec.m_alarm);
    // Stored fields count only if the alarm is enabled there. Otherwise the two lines show their
    // captions without a date.
    const bool known = found || (haveNote && rec.m_alarm.enabled);

    m_banner = new BannerLabel(tr("Alarm"), [](const QSize& size, qreal dpr, const QFont& font) {
        return alarmBannerPixmap(size, dpr, font, alarmBannerText());
    });

    // The alarm's time and its next repeat, in a black box with a rule between them.
    m_alarmTime = new QLabel(tr("Alarm Time : ") + (known ? alarmText(entry) : QString()));
    m_alarmTime->setObjectName(QStringLiteral("alarmTime"));
    m_alarmTime->setAccessibleName(tr("Alarm time"));
    m_nextRepeat = new QLabel(known ? entry.nextRepeatLine() : tr("Next Repeat :"));
    m_nextRepeat->setObjectName(QStringLiteral("nextRepeat"));
    m_nextRepeat->setAccessibleName(tr("Next repeat"));
    auto* box = new QFrame;
    box->setFrameShape(QFrame::Box);
    QPalette black = box->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    box->setPalette(black);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setPalette(black);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 2, 4, 2);
    boxLayout->setSpacing(2);
    boxLayout->addWidget(m_alarmTime);
    boxLayout->addWidget(rule);
    boxLayout->addWidget(m_nextRepeat);

    m_now = new CurrentTimeGroup(host.platform());

    auto* goTo = new QPushButton(tr("&Goto Note In :"));
    goTo->setObjectName(QStringLiteral("gotoNote"));
    goTo->setAccessibleName(tr("Goto note in"));
    auto* clear = new QPushButton(tr("&Clear Alarm"));
    clear->setObjectName(QStringLiteral("clearAlarm"));
    clear->setAccessibleName(tr("Clear alarm"));
    auto* later = new QPushButton(tr("&I'll see later"));
    later->setObjectName(QStringLiteral("seeLater"));
    later->setAccessibleName(tr("I'll see later"));
    // Enter presses whichever of these buttons has the focus; that is Goto at first, as it gets
    // the focus below.
    for (QPushButton* b : {goTo, clear, later})
        b->setAutoDefault(true);

    m_location = new QLineEdit(locationText(location, kNameBufferTitle));
    m_location->setObjectName(QStringLiteral("location"));
    m_location->setAccessibleName(tr("Note location"));
    m_location->setReadOnly(true);
    m_location->setCursorPosition(0);
    m_location->setMinimumWidth(m_location->fontMetrics().averageCharWidth() * 15);

    // The buttons in one column; the location beside the first, the note's preview beside the
    // other two.
    auto* answers = new QGridLayout;
    answers->addWidget(goTo, 0, 0);
    answers->addWidget(m_location, 0, 1);
    answers->addWidget(clear, 1, 0, Qt::AlignTop);
    answers->addWidget(later, 2, 0, Qt::AlignTop);
    answers->setVerticalSpacing(fontMetrics().height());
    answers->setColumnStretch(1, 1);
    if (haveNote) {
        auto* preview = new NotePreview(rec, host.platform().logicalDpiY(), this);
        m_preview = preview;
        m_previewText = preview->text();
        // The preview spans rows 1 to 3. Row 3 holds no button and takes the stretch, so a tall
        // preview does not pull Clear and the button under it apart.
        answers->addWidget(preview, 1, 1, 3, 1, Qt::AlignLeft | Qt::AlignTop);
        answers->setRowStretch(3, 1);
    }
    const int buttonWidth =
        std::max({goTo->sizeHint().width(), clear->sizeHint().width(), later->sizeHint().width()});
    for (QPushButton* b : {goTo, clear, later})
        b->setMinimumWidth(buttonWidth);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_banner);
    layout->addWidget(box);
    layout->addWidget(m_now);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(answers);

    setTabOrder(goTo, m_location);
    setTabOrder(m_location, clear);
    setTabOrder(clear, later);
    // The preview exists only if the note could be read; without it the order ends at the last
    // button.
    if (m_previewText)
        setTabOrder(later, m_previewText);
    goTo->setFocus(Qt::OtherFocusReason);

    connect(goTo, &QPushButton::clicked, this, &AlarmNotifyDialog::onGoto);
    connect(clear, &QPushButton::clicked, this, &AlarmNotifyDialog::onClear);
    connect(later, &QPushButton::clicked, this, &AlarmNotifyDialog::onSeeLater);
}

AlarmNotifyDialog::~AlarmNotifyDialog() = default;

void AlarmNotifyDialog::onGoto()
{
    hide();
    m_host.gotoNote(m_memoboard, m_index);
    // Going to the note answers the alarm as well.
    onClear();
}

// A failed save is reported by clearAlarm() itself, so its result is not looked at here. Accepting
// tells showFirstFired() that the alarm was answered.
void AlarmNotifyDialog::onClear()
{
    hide();
    clearAlarm(m_host, m_memoboard, m_index, this);
    m_host.alarmAnswered();
    accept();
}

void AlarmNotifyDialog::onSeeLater()
{
    // Not answered: the dialog's own reject() is left alone, so Escape keeps it open.
    QDialog::done(QDialog::Rejected);
}

// Handles at most one alarm per call. The entry is read only before the modal run, since an answer
// has the list rebuilt and would leave e pointing at an old entry.
int AlarmNotifyDialog::showFirstFired(AlarmHost& host, QWidget* over)
{
    const AlarmEntry* e = host.alarms().firstFired();
    if (!e)
        return kNoneSignalled;
    AlarmNotifyDialog dlg(host, e->memoboard, e->index);
    const int result = host.runModal(&dlg, over);
    // Only a postponed alarm rotates the list; an answered one has already been changed by
    // clearAlarm().
    if (result == QDialog::Rejected)
        host.alarms().rotate();
    return result;
}

// Moves a repeating alarm to its next date or switches a single one off, first in the host's list
// and then in the stored note. Returns false only if the note could not be saved.
bool AlarmNotifyDialog::clearAlarm(AlarmHost& host, int location, int k, QWidget* over)
{
    AlarmEntry* e = host.alarms().find(location, k);
    // An alarm no longer in the list needs no clearing and counts as success, but the host is
    // still told to bring its list up to date.
    if (!e) {
        host.alarmsChanged();
        return true;
    }
    // Two copies are needed: before to recognise the stored alarm, after to replace it. A repeat
    // that moves from 3 May to 4 May stays enabled; one that comes out at 3 May again is switched
    // off.
    const AlarmEntry before = *e;
    AlarmEntry after = before;
    if (before.repeat) {
        after = before.movedToNextRepeat();
        // A damaged record whose repeat goes nowhere would ring again at once for ever.
        if (after.date() == before.date())
            after.enabled = 0;
    } else {
        after.enabled = 0;
    }
    *e = after;
    // Writes only if the record still holds the alarm as it was listed, so a note whose alarm was
    // changed in the meantime keeps its new one.
    const NoteStore::Result r =
        host.store().rewriteInPlace(location, k, [&before, &after](NoteRecord& rec) {
            if (holdsAlarm(rec, before))
                after.storeInto(rec.m_alarm);
        });
    if (!r)
        host.messageBox(tr("The alarm could not be saved to %1: %2.").arg(r.path, r.error),
                        Platform::Icon::Warning, Platform::Ok, over);
    // Called after a failed save too, and last, because e may no longer be valid afterwards.
    host.alarmsChanged();
    return bool(r);
}

// The desktop gets a fixed, translated word; for other locations nameBuffer is passed on to
// memoboardName().
QString AlarmNotifyDialog::locationText(int location, int nameBuffer)
{
    return location == NoteStore::kDesktop ? tr("Desktop") : memoboardName(location, nameBuffer);
}

// Index k counts from 1. An open location is answered from the store alone, and an index outside 1
// to count fails there without trying the file.
bool AlarmNotifyDialog::readNote(AlarmHost& host, int location, int k, NoteRecord* out)
{
    const NoteStore& store = host.store();
    if (store.isOpen(location)) {
        if (k < 1 || k > store.count(location))
            return false;
        *out = store.record(location, k);
        return true;
    }
    // Records in the file count from 0, so k = 1 reads record 0. The test on k comes first and
    // keeps a negative index from reaching the reader.
    return k >= 1 && NoteFile::readRecord(NoteStore::pathOf(location), k - 1, out);
}
