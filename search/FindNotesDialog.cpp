// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindNotesDialog.h"

#include "controls/Banner.h"
#include "notes/NoteHost.h"
#include "notes/NotePreview.h"
#include "notes/Palette.h"
#include "search/NoteSearch.h"
#include "settings/Keys.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A magnifier over a little note and the words "Find Notes".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    const qreal h = size.height();
    // The picture scales with the banner's height: at a height of 62 the note's side is 37 and the
    // lens radius about 10.
    const qreal note = qRound(h * 0.6);
    auto drawPicture = [&](QPainter& p, const QRectF& sheet) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x60), 1));
        p.setBrush(Palette::color(Palette::Yellow));
        p.drawRect(sheet);
        const qreal r = note * 0.28;
        const QPointF c = sheet.center() + QPointF(note * 0.12, -note * 0.08);
        // The half-transparent white lets the note show through the lens.
        p.setBrush(QColor(255, 255, 255, 150));
        p.setPen(QPen(QColor(0x30, 0x40, 0x60), qMax(1.5, h * 0.06)));
        p.drawEllipse(c, r, r);
        // The handle starts on the rim: 0.7 of the radius both across and down is about 0.99 of it
        // along the diagonal.
        p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.6, r * 1.6));
    };
    return iconWordBanner(size, dpr, baseFont, FindNotesDialog::tr("Find Notes"), note, note,
                          drawPicture);
}

} // namespace

FindNotesDialog::FindNotesDialog(NoteHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(tr("Find Notes — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The banner takes the width the rest needs; its picture is drawn once that is known.
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setAccessibleName(tr("Find notes"));
    m_banner->setAlignment(Qt::AlignCenter);
    // Ignored keeps the pixmap's width out of the layout's size hint, so the banner never decides
    // how wide the dialog is.
    m_banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Multiplied before dividing, as this is integer arithmetic: a font height of 16 gives 62.
    m_banner->setFixedHeight(fontMetrics().height() * 31 / 8);

    auto* label = new QLabel(tr("Find Notes &Containing :"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("findText"));
    m_edit->setAccessibleName(tr("Find notes containing"));
    m_edit->setMaxLength(kMaxText);
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    label->setBuddy(m_edit);
    m_find = new QPushButton(tr("&Find"), this);
    m_find->setObjectName(QStringLiteral("find"));
    m_find->setAccessibleName(tr("Find"));
    // As the default button it is also clicked by Enter in the text field, which is how Enter
    // reaches onFind().
    m_find->setDefault(true);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAccessibleName(tr("Search result"));
    // A long search text is cut off, not allowed to widen the dialog.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Keeps a line's room while the status is empty, so the dialog does not change height when a
    // result appears.
    m_status->setMinimumHeight(fontMetrics().height());

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("notesFound"));
    m_list->setAccessibleName(tr("Notes found"));
    // The view may then take one row's size for all, which matters with thousands of matches.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setFixedHeight(fontMetrics().height() * 54 / 8);

    m_goto = new QPushButton(tr("&Go to note in :"), this);
    m_goto->setObjectName(QStringLiteral("goTo"));
    m_goto->setAccessibleName(tr("Go to note in"));
    m_location = new QLineEdit(this);
    m_location->setObjectName(QStringLiteral("location"));
    m_location->setAccessibleName(tr("Note location"));
    m_location->setReadOnly(true);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setAccessibleName(tr("Close"));

    // Below the location, right of Close; its room is kept while no note is selected.
    m_preview = new NotePreview(this);
    // The dialog is held at its size hint, so without this it would shrink and grow each time the
    // preview is hidden and shown.
    QSizePolicy keep = m_preview->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_preview->setSizePolicy(keep);
    m_preview->hide();

    auto* findRow = new QHBoxLayout;
    findRow->addWidget(label);
    findRow->addWidget(m_edit, 1);
    findRow->addWidget(m_find);

    // Go to and Close share a column; the location and the preview the one beside it.
    auto* lower = new QGridLayout;
    lower->setColumnStretch(1, 1);
    lower->setVerticalSpacing(fontMetrics().height());
    lower->addWidget(m_goto, 0, 0);
    lower->addWidget(m_location, 0, 1);
    lower->addWidget(buttons, 1, 0, Qt::AlignTop);
    lower->addWidget(m_preview, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addLayout(findRow);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(m_status);
    layout->addWidget(m_list);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addLayout(lower);
    // The user cannot resize the dialog; it follows the hints of its contents. That is why the
    // banner and the status line have their width hints ignored above.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_edit, m_find);
    setTabOrder(m_find, m_list);
    setTabOrder(m_list, m_goto);
    setTabOrder(m_goto, m_location);
    setTabOrder(m_location, m_close);
    setTabOrder(m_close, m_preview->text());

    // Each key starts the wait again: only a pause searches, so a search is never made for a
    // text the next key has already changed.
    m_typing = new QTimer(this);
    m_typing->setSingleShot(true);
    m_typing->setInterval(kTypingPauseMs);
    // textEdited comes only from the user's editing, not from setText(), so neither the text
    // filled in below nor searchFor() starts the timer.
    connect(m_edit, &QLineEdit::textEdited, m_typing, qOverload<>(&QTimer::start));
    connect(m_typing, &QTimer::timeout, this, [this] { search(true); });
    connect(m_find, &QPushButton::clicked, this, &FindNotesDialog::onFind);
    connect(m_goto, &QPushButton::clicked, this, &FindNotesDialog::onGoto);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // Also fires when code changes the row, so search() and clearResults() block the list's
    // signals while they refill or empty it.
    connect(m_list, &QListWidget::currentRowChanged, this, &FindNotesDialog::showSelection);

    // The remembered text is offered but not searched yet. It is selected, so the first key typed
    // replaces it.
    m_edit->setText(Keys::findText().left(kMaxText));
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
}

FindNotesDialog::~FindNotesDialog() = default;

void FindNotesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    s_shown = this;
    // Only now has the layout given the banner its width. Drawing at each show also picks up the
    // current pixel ratio and font.
    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

int FindNotesDialog::run(NoteHost& host, QWidget* over)
{
    // The dialog has no parent and lives on the stack, so it is gone when run() returns; over is
    // only passed to the host.
    FindNotesDialog dlg(host);
    return host.runModal(&dlg, over);
}

QString FindNotesDialog::emptyTextMessage()
{
    return tr("Please specify a text to find");
}

QString FindNotesDialog::noneFoundText(const QString& text)
{
    return tr("No notes were found containing :%1").arg(text);
}

void FindNotesDialog::hideEvent(QHideEvent* event)
{
    // Another dialog may have registered itself since, and its entry must stay.
    if (s_shown == this)
        s_shown = nullptr;
    QDialog::hideEvent(event);
}

void FindNotesDialog::onFind()
{
    search(false);
}

void FindNotesDialog::searchFor(const QString& text)
{
    // Starts no typing timer; onFind() then searches at once, and an empty text brings up the
    // message as it does for the button.
    m_edit->setText(text.left(kMaxText));
    onFind();
}

// Leaves m_status and m_findText alone; callers set those to suit their case.
void FindNotesDialog::clearResults()
{
    m_preview->hide();
    m_location->clear();
    m_matches.clear();
    // Clearing the list changes its current row, which would otherwise call showSelection() in the
    // middle of the reset.
    const QSignalBlocker block(m_list);
    m_list->clear();
}

void FindNotesDialog::search(bool typed)
{
    // Enter pressed within 150 ms of the last key would otherwise be followed by a second search
    // for the same text. The timer could also fire while the message box below is open.
    m_typing->stop();
    const QString text = m_edit->text();
    if (text.isEmpty()) {
        if (typed) {
            // The text was deleted: its results go with it.
            clearResults();
            m_status->clear();
            return;
        }
        // The last search and its results stay as they were.
        m_host.messageBox(emptyTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
        return;
    }
    // Recorded even if nothing is found, because the status line shows it and done() stores it.
    // The empty-text returns above leave the previous value.
    m_findText = text;
    clearResults();
    m_matches = NoteSearch::findNotes(m_findText, &m_host.store());
    if (m_matches.isEmpty()) {
        m_status->setText(noneFoundText(m_findText));
        return;
    }
    {
        // Setting the row would call showSelection() here and again below; blocked, it runs once,
        // after the list is complete. Items go in in the order of m_matches, so row i is match i.
        // Sorting the list would break showSelection() and onGoto(), which both index by row.
        const QSignalBlocker block(m_list);
        QStringList lines;
        lines.reserve(m_matches.size());
        for (const NoteMatch& m : std::as_const(m_matches))
            lines.append(m.listText);
        m_list->addItems(lines);
        m_list->setCurrentRow(0);
    }
    // While typing the keyboard stays in the text.
    if (!typed)
        m_list->setFocus(Qt::OtherFocusReason);
    showSelection();
}

void FindNotesDialog::showSelection()
{
    const int i = m_list->currentRow();
    // The row is -1 when nothing is current. Only the preview is hidden then; the status and
    // location keep their text.
    if (i < 0 || i >= m_matches.size()) {
        m_preview->hide();
        return;
    }
    const NoteMatch& m = m_matches[i];
    // The first of 12 matches for milk reads "Note 1 of 12 containing : milk". The search text is
    // filled in last, so a "%1" inside it is not taken for a placeholder by a later arg().
    m_status->setText(
        tr("Note %1 of %2 containing : %3").arg(i + 1).arg(m_matches.size()).arg(m_findText));
    m_location->setText(NoteSearch::locationName(m.location));
    // setText() leaves the cursor at the end, which would show only the tail of a long name.
    m_location->setCursorPosition(0);
    m_preview->setRecord(m.record, m_host.platform().logicalDpiY());
    m_preview->show();
    // Paints at once instead of waiting for the event loop.
    m_preview->repaint();
}

void FindNotesDialog::onGoto()
{
    const int i = m_list->currentRow();
    if (i < 0 || i >= m_matches.size())
        return;
    // A copy, so the match stays valid whatever happens to m_matches while the host works.
    const NoteMatch m = m_matches[i];
    // Hidden first, so that the dialog is out of the way and shownDialog() is already null when
    // the host goes to the note. reject() follows to end the dialog through done(), which stores
    // the search text.
    hide();
    m_host.gotoNote(m.location, m.index);
    reject();
}

void FindNotesDialog::done(int result)
{
    // What was searched last, not what the field holds now.
    m_typing->stop();
    // done() can be reached more than once for one dialog; the text is stored the first time only.
    if (!m_closed) {
        m_closed = true;
        Keys::setFindText(m_findText);
    }
    QDialog::done(result);
}
