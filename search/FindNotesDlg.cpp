/*
 * Lets the user search the stored notes for a text, step through the matches with a preview and
 * jump to one of them. The constructor places the controls by hand from dialog-template units,
 * pushing later ones right or down where the font needs more room. OnFind() fills m_matches and
 * the list in the same order, and that shared index is what showSelection() and OnGoto() rely on.
 * Nothing is searched until Find is clicked or Enter pressed. Every way of closing that goes
 * through done() stores the last searched text, once per dialog.
 */
#include "search/FindNotesDlg.h"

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
    // Everything is sized from the banner's height: at 62 the note is 37 wide and the letters are
    // 29 pixels high.
    const qreal note = qRound(h * 0.6);
    QFont font = baseFont;
    font.setBold(true);
    font.setPixelSize(qMax(8, qRound(h * 0.46)));
    const QString word = QStringLiteral("Find Notes");
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(word);
    // The note, a gap of half its width and the word are centred as one group, so the word starts
    // at x0 + 1.5 notes. If the group is wider than the band, x0 turns negative and both ends are
    // cut off.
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
    // The 2 extra pixels leave room for the end of the last letter.
    p.drawText(QRectF(x0 + note * 1.5, 0, textWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter,
               word);
    return pm;
}

} // namespace

CFindNotesDlg::CFindNotesDlg(NoteHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    setWindowTitle(QStringLiteral("Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    // Turns template units into pixels for the current font. Calls with zeros use just one
    // converted coordinate or size of the result.
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_pBanner = bannerLabel(this, IDC_BANNER, QStringLiteral("Find notes"), du(8, 1, 206, 31));

    auto* label = new QLabel(QStringLiteral("Find Notes &Containing :"), this);
    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_FIND_TEXT));
    m_pEdit->setAccessibleName(QStringLiteral("Find notes containing"));
    m_pEdit->setMaxLength(kMaxText);
    label->setBuddy(m_pEdit);
    m_pFind = new QPushButton(QStringLiteral("&Find"), this);
    m_pFind->setObjectName(QString::number(IDC_FIND));
    m_pFind->setAccessibleName(QStringLiteral("Find"));
    m_pFind->setDefault(true);

    // The template's 9-unit edit and 13-unit button are too low for most fonts: one row,
    // centred on the button, as high as its tallest control.
    QRect labelRect = du(11, 37, 74, 8);
    labelRect.setWidth(std::max(labelRect.width(), label->sizeHint().width()));
    QRect editRect = du(87, 36, 80, 9);
    // The row is settled from left to right: each control keeps its template place unless the one
    // before it reaches too far. QRect::right() is the last pixel inside, so + 4 leaves three
    // clear pixels.
    editRect.moveLeft(std::max(editRect.left(), labelRect.right() + 4));
    QRect findRect = du(173, 35, 43, 13);
    findRect.setWidth(std::max(findRect.width(), m_pFind->sizeHint().width()));
    const int rowHeight =
        std::max({findRect.height(), m_pFind->sizeHint().height(), m_pEdit->sizeHint().height()});
    // Starts below the banner even if the converted units would make the two touch.
    const int rowTop = std::max(findRect.top(), m_pBanner->geometry().bottom() + 3);
    findRect.setHeight(rowHeight);
    findRect.moveTop(rowTop);
    editRect.setHeight(m_pEdit->sizeHint().height());
    // Centres the field in the row: a row of 30 and a field of 22 put it 4 pixels down.
    editRect.moveTop(rowTop + (rowHeight - editRect.height()) / 2);
    // Has to come after editRect has its final left edge, as it builds on that rectangle's right
    // side.
    findRect.moveLeft(std::max(findRect.left(), editRect.right() + 6));
    labelRect.setHeight(label->sizeHint().height());
    labelRect.moveTop(rowTop + (rowHeight - labelRect.height()) / 2);
    label->setGeometry(labelRect);
    m_pEdit->setGeometry(editRect);
    m_pFind->setGeometry(findRect);
    // The common right edge of the status line, the list and the location, and the basis of the
    // dialog's width. It moves out when the Find button was pushed past the template's edge.
    const int right = std::max(du(216, 0, 0, 0).x(), findRect.right());
    // How far the controls below must move down because the row above outgrew the template. If the
    // button ends at 100 and the status belongs at 90, shift is 16; if everything fits, it is 0.
    int shift = std::max(0, findRect.bottom() + 6 - du(0, 54, 0, 0).y());

    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QString::number(IDC_STATUS));
    m_pStatus->setAccessibleName(QStringLiteral("Search result"));
    QRect statusRect = du(9, 54, 204, 8).translated(0, shift);
    statusRect.setRight(right);
    // A taller font makes the line higher than its 8 units, which the next step adds to shift.
    statusRect.setHeight(std::max(statusRect.height(), fm.height()));
    m_pStatus->setGeometry(statusRect);
    // The shift can only grow, so space already gained for the status line is kept for the list.
    shift = std::max(shift, statusRect.bottom() + 4 - du(0, 68, 0, 0).y());

    m_pList = new QListWidget(this);
    m_pList->setObjectName(QString::number(IDC_LIST));
    m_pList->setAccessibleName(QStringLiteral("Notes found"));
    m_pList->setUniformItemSizes(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setTextElideMode(Qt::ElideRight);
    QRect listRect = du(9, 68, 206, 54).translated(0, shift);
    listRect.setRight(right);
    m_pList->setGeometry(listRect);

    m_pGoto = new QPushButton(QStringLiteral("&Go to note in :"), this);
    m_pGoto->setObjectName(QString::number(IDC_GOTO));
    m_pGoto->setAccessibleName(QStringLiteral("Go to note in"));
    m_pClose = new QPushButton(QStringLiteral("&Close"), this);
    m_pClose->setObjectName(QString::number(IDCANCEL));
    m_pClose->setAccessibleName(QStringLiteral("Close"));
    // Go to and Close share one size, wide enough for the longer of their two texts.
    const int buttonWidth = std::max(
        {du(0, 0, 53, 0).width(), m_pGoto->sizeHint().width(), m_pClose->sizeHint().width()});
    const int buttonHeight = std::max(du(0, 0, 0, 14).height(), m_pGoto->sizeHint().height());
    QRect gotoRect(du(9, 129, 0, 0).topLeft() + QPoint(0, shift), QSize(buttonWidth, buttonHeight));
    // The shifted template position counts only if it is clear of the list.
    gotoRect.moveTop(std::max(gotoRect.top(), listRect.bottom() + 7));
    m_pGoto->setGeometry(gotoRect);

    m_pLocation = new QLineEdit(this);
    m_pLocation->setObjectName(QString::number(IDC_LOCATION));
    m_pLocation->setAccessibleName(QStringLiteral("Note location"));
    m_pLocation->setReadOnly(true);
    QRect locRect = du(67, 133, 144, 12);
    // setLeft() and setRight() move one edge and leave the other, so the field shrinks when the
    // button is wide.
    locRect.setLeft(std::max(locRect.left(), gotoRect.right() + 6));
    locRect.setRight(right);
    locRect.setHeight(std::max(locRect.height(), m_pLocation->sizeHint().height()));
    // The template's y is dropped here: the field is centred on the Go to button, which already
    // includes the shift.
    locRect.moveTop(gotoRect.center().y() - locRect.height() / 2);
    m_pLocation->setGeometry(locRect);

    QRect closeRect(du(9, 153, 0, 0).topLeft(), QSize(buttonWidth, buttonHeight));
    // Takes the lower of the shifted template position and a gap of 10 units below Go to.
    closeRect.moveTop(std::max(closeRect.top() + shift, gotoRect.bottom() + du(0, 10, 0, 0).y()));
    m_pClose->setGeometry(closeRect);

    // Below the location, right of Close.
    m_pPreview = new NotePreview(this);
    // Only moved, so it keeps its own size, which the dialog's height is worked out from below.
    m_pPreview->move(locRect.x(), locRect.bottom() + du(0, 6, 0, 0).y());
    m_pPreview->hide();

    QSize size = du(0, 0, 221, 231).size();
    // The template's 221 x 231 units are the minimum. The + 1 turns the last pixel inside, as
    // right and bottom() give it, into a width or height.
    size = size.expandedTo(QSize(right + du(0, 0, 6, 0).width() + 1,
                                 m_pPreview->geometry().bottom() + du(0, 0, 0, 8).height() + 1));
    setFixedSize(size);

    setTabOrder(m_pEdit, m_pFind);
    setTabOrder(m_pFind, m_pList);
    setTabOrder(m_pList, m_pGoto);
    setTabOrder(m_pGoto, m_pLocation);
    setTabOrder(m_pLocation, m_pClose);
    setTabOrder(m_pClose, m_pPreview->text());

    connect(m_pFind, &QPushButton::clicked, this, &CFindNotesDlg::OnFind);
    connect(m_pGoto, &QPushButton::clicked, this, &CFindNotesDlg::OnGoto);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
    // Arrow keys and clicks in the list update the preview this way; OnFind() blocks the signal
    // and calls showSelection() itself.
    connect(m_pList, &QListWidget::currentRowChanged, this, &CFindNotesDlg::showSelection);

    m_pEdit->setText(Keys::findText().left(kMaxText));
    m_pEdit->selectAll();
    m_pEdit->setFocus(Qt::OtherFocusReason);
    // Can be drawn before the dialog is shown, because the banner's geometry is already fixed.
    m_pBanner->setPixmap(bannerPixmap(m_pBanner->size(), devicePixelRatioF(), font()));
}

CFindNotesDlg::~CFindNotesDlg() = default;

int CFindNotesDlg::run(NoteHost& host, QWidget* over)
{
    CFindNotesDlg dlg(host);
    return host.RunModal(&dlg, over);
}

QString CFindNotesDlg::emptyTextMessage()
{
    return QStringLiteral("Please specify a text to find");
}

QString CFindNotesDlg::noneFoundText(const QString& text)
{
    // Joined with + and not arg(), so percent signs in the text stay as typed.
    return QStringLiteral("No notes were found containing :") + text;
}

void CFindNotesDlg::OnFind()
{
    const QString text = m_pEdit->text();
    if (text.isEmpty()) {
        // The last search and its results stay as they were.
        m_host.MessageBox(emptyTextMessage(), Platform::Icon::Warning, Platform::Ok, this);
        return;
    }
    // From here on this is the text that counts, found or not: the messages show it and done()
    // stores it.
    m_strFindText = text;
    m_pPreview->hide();
    m_pLocation->clear();
    {
        // Emptying the list would otherwise call showSelection() while m_matches still holds the
        // previous search.
        const QSignalBlocker block(m_pList);
        m_pList->clear();
    }
    m_matches = NoteSearch::findNotes(m_strFindText, &m_host.store());
    if (m_matches.isEmpty()) {
        m_pStatus->setText(noneFoundText(m_strFindText));
        return;
    }
    {
        // With signals blocked, choosing row 0 does not run showSelection(); the call at the end
        // does so once, when rows and matches agree.
        const QSignalBlocker block(m_pList);
        QStringList lines;
        lines.reserve(m_matches.size());
        for (const NoteMatch& m : std::as_const(m_matches))
            lines.append(m.listText);
        m_pList->addItems(lines);
        m_pList->setCurrentRow(0);
    }
    // The arrow keys can then walk through the matches straight away.
    m_pList->setFocus(Qt::OtherFocusReason);
    showSelection();
}

void CFindNotesDlg::showSelection()
{
    const int i = m_pList->currentRow();
    // With no current row the preview goes, while the status and location texts are left as they
    // are.
    if (i < 0 || i >= m_matches.size()) {
        m_pPreview->hide();
        return;
    }
    const NoteMatch& m = m_matches[i];
    // Rows count from 0 and the text from 1. The search text is the last arg(), so a "%2" typed by
    // the user is not replaced.
    m_pStatus->setText(QStringLiteral("Note %1 of %2 containing : %3")
                           .arg(i + 1)
                           .arg(m_matches.size())
                           .arg(m_strFindText));
    m_pLocation->setText(NoteSearch::locationName(m.location));
    // Shows the start of a long name instead of its end.
    m_pLocation->setCursorPosition(0);
    m_pPreview->setRecord(m.record, m_host.platform().logicalDpiY());
    m_pPreview->show();
    m_pPreview->repaint();
}

void CFindNotesDlg::OnGoto()
{
    const int i = m_pList->currentRow();
    if (i < 0 || i >= m_matches.size())
        return;
    // Copied so that it does not depend on m_matches during the host's call.
    const NoteMatch m = m_matches[i];
    // The dialog leaves the screen before the host goes to the note; reject() then finishes it,
    // and the search text is stored in done().
    hide();
    m_host.GotoNote(m.location, m.index);
    reject();
}

void CFindNotesDlg::done(int result)
{
    // What was searched last, not what the field holds now.
    if (!m_bClosed) {
        // Set before storing, so a repeated done() does not write the text again.
        m_bClosed = true;
        Keys::setFindText(m_strFindText);
    }
    QDialog::done(result);
}
