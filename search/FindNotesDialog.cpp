// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindNotesDialog.h"

#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "notes/NoteHost.h"
#include "notes/NotePreview.h"
#include "notes/Palette.h"
#include "search/NoteSearch.h"
#include "settings/Keys.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Bitmap 177: a magnifier over a little note and the words "Find Notes".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    QPixmap pm = bannerBand(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    const qreal note = qRound(h * 0.6);
    QFont font = baseFont;
    font.setBold(true);
    font.setPixelSize(qMax(8, qRound(h * 0.46)));
    const QString word = QStringLiteral("Find Notes");
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(word);
    const qreal total = note * 1.5 + textWidth;
    const qreal x0 = (size.width() - total) / 2;
    const QRectF sheet(x0, (h - note) / 2, note, note);
    p.setPen(QPen(QColor(0x80, 0x80, 0x60), 1));
    p.setBrush(Palette::color(Palette::Yellow));
    p.drawRect(sheet);
    const qreal r = note * 0.28;
    const QPointF c = sheet.center() + QPointF(note * 0.12, -note * 0.08);
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(QPen(QColor(0x30, 0x40, 0x60), qMax(1.5, h * 0.06)));
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.6, r * 1.6));
    p.setFont(font);
    p.setPen(QColor(0x30, 0x40, 0x60));
    p.drawText(QRectF(x0 + note * 1.5, 0, textWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter,
               word);
    return pm;
}

} // namespace

FindNotesDialog::FindNotesDialog(NoteHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(tr("Find Notes — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_banner = bannerLabel(this, IDC_BANNER, QStringLiteral("Find notes"), du(8, 1, 206, 31));

    auto* label = new QLabel(QStringLiteral("Find Notes &Containing :"), this);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QString::number(IDC_FIND_TEXT));
    m_edit->setAccessibleName(QStringLiteral("Find notes containing"));
    m_edit->setMaxLength(kMaxText);
    label->setBuddy(m_edit);
    m_find = new QPushButton(QStringLiteral("&Find"), this);
    m_find->setObjectName(QString::number(IDC_FIND));
    m_find->setAccessibleName(QStringLiteral("Find"));
    m_find->setDefault(true);

    // The template's 9-unit edit and 13-unit button are too low for most fonts: one row,
    // centred on the button, as high as its tallest control.
    QRect labelRect = du(11, 37, 74, 8);
    labelRect.setWidth(std::max(labelRect.width(), label->sizeHint().width()));
    QRect editRect = du(87, 36, 80, 9);
    editRect.moveLeft(std::max(editRect.left(), labelRect.right() + 4));
    QRect findRect = du(173, 35, 43, 13);
    findRect.setWidth(std::max(findRect.width(), m_find->sizeHint().width()));
    const int rowHeight =
        std::max({findRect.height(), m_find->sizeHint().height(), m_edit->sizeHint().height()});
    const int rowTop = std::max(findRect.top(), m_banner->geometry().bottom() + 3);
    findRect.setHeight(rowHeight);
    findRect.moveTop(rowTop);
    editRect.setHeight(m_edit->sizeHint().height());
    editRect.moveTop(rowTop + (rowHeight - editRect.height()) / 2);
    findRect.moveLeft(std::max(findRect.left(), editRect.right() + 6));
    labelRect.setHeight(label->sizeHint().height());
    labelRect.moveTop(rowTop + (rowHeight - labelRect.height()) / 2);
    label->setGeometry(labelRect);
    m_edit->setGeometry(editRect);
    m_find->setGeometry(findRect);
    const int right = std::max(du(216, 0, 0, 0).x(), findRect.right());
    int shift = std::max(0, findRect.bottom() + 6 - du(0, 54, 0, 0).y());

    m_status = new QLabel(this);
    m_status->setObjectName(QString::number(IDC_STATUS));
    m_status->setAccessibleName(QStringLiteral("Search result"));
    QRect statusRect = du(9, 54, 204, 8).translated(0, shift);
    statusRect.setRight(right);
    statusRect.setHeight(std::max(statusRect.height(), fm.height()));
    m_status->setGeometry(statusRect);
    shift = std::max(shift, statusRect.bottom() + 4 - du(0, 68, 0, 0).y());

    m_list = new QListWidget(this);
    m_list->setObjectName(QString::number(IDC_LIST));
    m_list->setAccessibleName(QStringLiteral("Notes found"));
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    QRect listRect = du(9, 68, 206, 54).translated(0, shift);
    listRect.setRight(right);
    m_list->setGeometry(listRect);

    m_goto = new QPushButton(QStringLiteral("&Go to note in :"), this);
    m_goto->setObjectName(QString::number(IDC_GOTO));
    m_goto->setAccessibleName(QStringLiteral("Go to note in"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QString::number(IDCANCEL));
    m_close->setAccessibleName(QStringLiteral("Close"));
    const int buttonWidth = std::max(
        {du(0, 0, 53, 0).width(), m_goto->sizeHint().width(), m_close->sizeHint().width()});
    const int buttonHeight = std::max(du(0, 0, 0, 14).height(), m_goto->sizeHint().height());
    QRect gotoRect(du(9, 129, 0, 0).topLeft() + QPoint(0, shift), QSize(buttonWidth, buttonHeight));
    gotoRect.moveTop(std::max(gotoRect.top(), listRect.bottom() + 7));
    m_goto->setGeometry(gotoRect);

    m_location = new QLineEdit(this);
    m_location->setObjectName(QString::number(IDC_LOCATION));
    m_location->setAccessibleName(QStringLiteral("Note location"));
    m_location->setReadOnly(true);
    QRect locRect = du(67, 133, 144, 12);
    locRect.setLeft(std::max(locRect.left(), gotoRect.right() + 6));
    locRect.setRight(right);
    locRect.setHeight(std::max(locRect.height(), m_location->sizeHint().height()));
    locRect.moveTop(gotoRect.center().y() - locRect.height() / 2);
    m_location->setGeometry(locRect);

    QRect closeRect(du(9, 153, 0, 0).topLeft(), QSize(buttonWidth, buttonHeight));
    closeRect.moveTop(std::max(closeRect.top() + shift, gotoRect.bottom() + du(0, 10, 0, 0).y()));
    m_close->setGeometry(closeRect);

    // Below the location, right of Close.
    m_preview = new NotePreview(this);
    m_preview->move(locRect.x(), locRect.bottom() + du(0, 6, 0, 0).y());
    m_preview->hide();

    QSize size = du(0, 0, 221, 231).size();
    size = size.expandedTo(QSize(right + du(0, 0, 6, 0).width() + 1,
                                 m_preview->geometry().bottom() + du(0, 0, 0, 8).height() + 1));
    setFixedSize(size);

    setTabOrder(m_edit, m_find);
    setTabOrder(m_find, m_list);
    setTabOrder(m_list, m_goto);
    setTabOrder(m_goto, m_location);
    setTabOrder(m_location, m_close);
    setTabOrder(m_close, m_preview->text());

    connect(m_find, &QPushButton::clicked, this, &FindNotesDialog::OnFind);
    connect(m_goto, &QPushButton::clicked, this, &FindNotesDialog::OnGoto);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, &FindNotesDialog::showSelection);

    m_edit->setText(Keys::findText().left(kMaxText));
    m_edit->selectAll();
    m_edit->setFocus(Qt::OtherFocusReason);
    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

FindNotesDialog::~FindNotesDialog() = default;

int FindNotesDialog::run(NoteHost& host, QWidget* over)
{
    FindNotesDialog dlg(host);
    return host.RunModal(&dlg, over);
}

QString FindNotesDialog::emptyTextMessage()
{
    return QStringLiteral("Please specify a text to find");
}

QString FindNotesDialog::noneFoundText(const QString& text)
{
    return QStringLiteral("No notes were found containing :") + text;
}

void FindNotesDialog::OnFind()
{
    const QString text = m_edit->text();
    if (text.isEmpty()) {
        // The last search and its results stay as they were.
        m_host.MessageBox(emptyTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
        return;
    }
    m_findText = text;
    m_preview->hide();
    m_location->clear();
    {
        const QSignalBlocker block(m_list);
        m_list->clear();
    }
    m_matches = NoteSearch::findNotes(m_findText, &m_host.store());
    if (m_matches.isEmpty()) {
        m_status->setText(noneFoundText(m_findText));
        return;
    }
    {
        const QSignalBlocker block(m_list);
        QStringList lines;
        lines.reserve(m_matches.size());
        for (const NoteMatch& m : std::as_const(m_matches))
            lines.append(m.listText);
        m_list->addItems(lines);
        m_list->setCurrentRow(0);
    }
    m_list->setFocus(Qt::OtherFocusReason);
    showSelection();
}

void FindNotesDialog::showSelection()
{
    const int i = m_list->currentRow();
    if (i < 0 || i >= m_matches.size()) {
        m_preview->hide();
        return;
    }
    const NoteMatch& m = m_matches[i];
    m_status->setText(QStringLiteral("Note %1 of %2 containing : %3")
                           .arg(i + 1)
                           .arg(m_matches.size())
                           .arg(m_findText));
    m_location->setText(NoteSearch::locationName(m.location));
    m_location->setCursorPosition(0);
    m_preview->setRecord(m.record, m_host.platform().logicalDpiY());
    m_preview->show();
    m_preview->repaint();
}

void FindNotesDialog::OnGoto()
{
    const int i = m_list->currentRow();
    if (i < 0 || i >= m_matches.size())
        return;
    const NoteMatch m = m_matches[i];
    hide();
    m_host.GotoNote(m.location, m.index);
    reject();
}

void FindNotesDialog::done(int result)
{
    // What was searched last, not what the field holds now.
    if (!m_closed) {
        m_closed = true;
        Keys::setFindText(m_findText);
    }
    QDialog::done(result);
}
