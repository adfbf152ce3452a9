/*
 * Lets the user edit a memoboard's name and colour in a window laid out by hand, and stores them
 * in the registry on OK. The caller fills the public fields between construction and showing; the
 * first show event of a run then has initDialog work out the starting colour and fill the
 * controls. The colour menu changes only m_nColorIndex and the swatch, so nothing is stored before
 * onOk has checked the name. A failed check or save leaves the dialog open. Closing passes through
 * done(), which prepares the object for another run.
 */
#include "memoboards/MemoboardDlg.h"

#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/NameValidator.h"
#include "notes/ColorMenu.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Bitmap 178: a row of little notes in palette colours and the word "Memoboard".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    // The painter works in logical units, so the sums below use size and not the pixmap's device
    // pixels.
    QPixmap pm = bannerBand(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));

    const qreal h = r.height();
    const qreal note = qRound(h * 0.56);
    const qreal gap = qRound(note * 0.32);
    const int colors[] = {Palette::Yellow, Palette::Aqua, Palette::Lime, Palette::Fuchsia,
                          Palette::Silver};
    const int nNotes = int(std::size(colors));

    QFont font = baseFont;
    font.setBold(true);
    // The floor of 8 takes effect for banners less than 17 high, where 0.46 of the height would
    // round to 7 or less.
    font.setPixelSize(qMax(8, qRound(h * 0.46)));
    const QFontMetricsF fm(font);
    const QString word = QStringLiteral("Memoboard");
    const qreal textWidth = fm.horizontalAdvance(word);

    const qreal notesWidth = nNotes * note + (nNotes - 1) * gap;
    // Notes, a space of 0.8 note and the word are centred as one block. With a height of 54, a
    // width of 434 and a word 100 wide, the total is 190 + 24 + 100 = 314 and x starts at 60.
    const qreal total = notesWidth + note * 0.8 + textWidth;
    qreal x = qRound((r.width() - total) / 2);
    // For those sizes top is 12 - 1 = 11, so the notes sit in turn at 10 and 13.
    const qreal top = qRound((h - note) / 2) - 1;

    for (int i = 0; i < nNotes; ++i) {
        // Alternate a little up and down so the row looks pinned by hand.
        const qreal y = top + ((i % 2) ? 2 : -1);
        const QRectF n(x, y, note, note);
        const qreal fold = qRound(note * 0.3);
        QPainterPath body;
        body.moveTo(n.topLeft());
        body.lineTo(n.topRight());
        body.lineTo(n.right(), n.bottom() - fold);
        body.lineTo(n.right() - fold, n.bottom());
        body.lineTo(n.bottomLeft());
        body.closeSubpath();
        p.fillPath(body.translated(1.5, 1.5), QColor(0, 0, 0, 40)); // shadow
        const QColor c = Palette::color(colors[i]);
        p.fillPath(body, c);
        // The darker strip along the top is 4 high on a note of 30 and at least 2 on a tiny one.
        p.fillRect(QRectF(n.left(), n.top(), note, qMax<qreal>(2.0, qRound(note * 0.14))),
                   c.darker(115));
        QPainterPath corner;
        corner.moveTo(n.right(), n.bottom() - fold);
        corner.lineTo(n.right() - fold, n.bottom() - fold);
        corner.lineTo(n.right() - fold, n.bottom());
        corner.closeSubpath();
        p.fillPath(corner, c.darker(130));
        p.setPen(QPen(c.darker(160), 1));
        p.setBrush(Qt::NoBrush);
        // Edges lie on whole units, so at a device pixel ratio of 1 the half-unit shift centres
        // the thin pen on a row of pixels; unshifted, antialiasing would smear it over two.
        p.drawPath(body.translated(0.5, 0.5));
        x += note + gap;
    }

    p.setFont(font);
    p.setPen(QColor(0x2E, 0x3A, 0x4C));
    // The loop leaves x one gap beyond the last note, hence the subtraction: 60 + 5 * 40 = 260,
    // less 10, plus 24 puts the word at 274. It ends at 374, 60 from the right edge. The 2 extra
    // units are slack against clipping.
    const QRectF textRect(x - gap + note * 0.8, 0, textWidth + 2, h);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, word);
    return pm;
}

// The chosen colour as a filled rectangle with a thin dark border.
QPixmap swatchPixmap(const QSize& size, qreal dpr, int colorIndex)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, and with a fractional ratio the rounded pixel size can
    // be larger than the area r covers.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(0x40, 0x40, 0x40));
    p.fillRect(r.adjusted(1, 1, -1, -1), Palette::color(colorIndex));
    return pm;
}

} // namespace

CMemoboardDlg::CMemoboardDlg(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    setWindowTitle(QStringLiteral("Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    // There is no layout: each rectangle goes through dialogRect with this font's metrics. Moving
    // or enlarging one control therefore means adjusting its neighbours and the window size at the
    // end by hand.
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_pBanner = bannerLabel(this, IDC_BANNER, QString(), du(3, 2, 217, 27));

    auto* group = new QGroupBox(QStringLiteral("Memoboard"), this);
    group->setGeometry(du(4, 29, 218, 60));
    // The controls are children of the dialog and not of the group box, so they share one
    // coordinate system; the box has to stay beneath them.
    group->lower();

    auto* nameLabel = new QLabel(QStringLiteral("Name:"), this);
    nameLabel->setGeometry(du(13, 48, 22, 8).adjusted(0, 0, 0, fm.height()));

    // The grey block behind the edit reads as its shadow.
    auto* shadow = new QFrame(this);
    // A plain child widget paints its palette's Window colour only with this set. The shadow is
    // created before the edit field and so stacks below it.
    shadow->setAutoFillBackground(true);
    QPalette pal = shadow->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    shadow->setPalette(pal);

    m_pNameEdit = new QLineEdit(this);
    // Object names are the control numbers as decimal text, "1074" here, so findChild needs that
    // string.
    m_pNameEdit->setObjectName(QString::number(IDC_NAME));
    limitMemoboardName(m_pNameEdit, kMaxNameLength);
    QRect edit = du(39, 48, 172, 9);
    edit.setHeight(qMax(edit.height(), fm.height() + 6)); // room for the text and the frame
    m_pNameEdit->setGeometry(edit);
    // Used as an offset only. With an offset of 6 by 4, the shadow moves by that much and loses 3
    // on the right, so it shows 3 beyond the field's right edge and 4 below it.
    const QRect off = du(3, 2, 0, 0);
    shadow->setGeometry(edit.translated(off.x(), off.y()).adjusted(0, 0, -off.x() / 2, 0));
    // Done after the field has its final height, which may have been raised for the font: a field
    // 22 high and a label hint of 16 put the label 3 below the field's top.
    nameLabel->move(nameLabel->x(),
                    edit.y() + (edit.height() - nameLabel->sizeHint().height()) / 2);

    auto* colorLabel = new QLabel(QStringLiteral("Color:"), this);
    colorLabel->setGeometry(du(13, 67, 21, 8).adjusted(0, 0, 0, fm.height()));

    m_pSwatch = new QLabel(this);
    m_pSwatch->setObjectName(QString::number(IDC_SWATCH));
    m_pSwatch->setGeometry(du(39, 66, 13, 12));
    colorLabel->move(colorLabel->x(),
                     m_pSwatch->y() + (m_pSwatch->height() - colorLabel->sizeHint().height()) / 2);

    m_pColorButton = new QPushButton(QStringLiteral(" >> "), this);
    m_pColorButton->setObjectName(QString::number(IDC_COLOR_BUTTON));
    // Keeps Enter for OK even while this button has the focus.
    m_pColorButton->setAutoDefault(false);
    m_pColorButton->setGeometry(du(59, 66, 17, 12));
    m_pColorButton->setAccessibleName(QStringLiteral("Choose the memoboard color"));
    m_pColorButton->setToolTip(m_pColorButton->accessibleName());
    nameLabel->setBuddy(m_pNameEdit);
    colorLabel->setBuddy(m_pColorButton); // the swatch itself takes no focus

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(IDC_OK));
    ok->setDefault(true);
    ok->setGeometry(du(49, 95, 50, 14));

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(IDC_CANCEL));
    cancel->setGeometry(du(121, 95, 50, 14));

    setTabOrder(m_pNameEdit, m_pColorButton);
    setTabOrder(m_pColorButton, ok);
    setTabOrder(ok, cancel);

    m_pColorMenu = new CColorMenu(this);
    m_pColorMenu->AppendColorItems();
    m_pHostMenu = new QMenu(this);
    m_pHostMenu->addAction(QStringLiteral("Colors"))->setData(int(ID_COLORS));
    CColorMenu::AttachAsSubmenu(m_pHostMenu, ID_COLORS, m_pColorMenu);

    connect(m_pColorButton, &QPushButton::clicked, this, &CMemoboardDlg::onColorButton);
    connect(m_pColorMenu, &CColorMenu::colorChosen, this, &CMemoboardDlg::onColorChosen);
    connect(ok, &QPushButton::clicked, this, &CMemoboardDlg::onOk);
    // Cancel ends with IDC_CANCEL, whereas Escape and the close button go through reject() and end
    // with QDialog::Rejected. Callers should test for IDC_OK and treat other results as not
    // accepted.
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDC_CANCEL); });

    // The controls reach 222 units across (the group box) and 109 down (the buttons), which leaves
    // margins of 3 and 8.
    setFixedSize(du(0, 0, 225, 117).size());
}

void CMemoboardDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window sends a show event too; the flag keeps that from undoing the
    // user's edits.
    if (!m_bInitialised) {
        m_bInitialised = true;
        initDialog();
    }
}

void CMemoboardDlg::initDialog()
{
    // -1 means the caller has no colour in mind, so the settings decide between a random index and
    // the default. A random 20 becomes 20 % 16 = 4.
    if (m_nStartColor != -1)
        m_nColorIndex = m_nStartColor;
    else if (Keys::randomMemoboardColor())
        m_nColorIndex = RandomGenerator::instance().next() % 16;
    else
        m_nColorIndex = Keys::defaultMemoboardColor();
    if (!Palette::isValid(m_nColorIndex))
        m_nColorIndex = Keys::defaultMemoboardColor();

    if (!m_strOrigName.isEmpty()) {
        m_pNameEdit->setText(m_strOrigName);
        m_pNameEdit->selectAll();
    }
    showSwatch();

    // Memoboard 1 keeps its name; only its colour can change. A memoboard 1 without any name
    // (a hand-edited settings file) may be given one, or OK could never pass.
    m_pNameEdit->setEnabled(m_nNumber != 1 || m_strOrigName.trimmed().isEmpty());
    // Memoboard 1 with a name has its field disabled, and a disabled widget cannot take the focus.
    if (m_pNameEdit->isEnabled())
        m_pNameEdit->setFocus(Qt::OtherFocusReason);
    else
        m_pColorButton->setFocus(Qt::OtherFocusReason);

    // Needs the label's size and the window's pixel ratio, so it is left until the dialog is on
    // show.
    m_pBanner->setPixmap(bannerPixmap(m_pBanner->size(), devicePixelRatioF(), font()));
}

void CMemoboardDlg::showSwatch()
{
    // Brings picture, accessible name and tool tip into line with m_nColorIndex; call it whenever
    // that changes.
    m_pSwatch->setPixmap(swatchPixmap(m_pSwatch->size(), devicePixelRatioF(), m_nColorIndex));
    m_pSwatch->setAccessibleName(QStringLiteral("Memoboard color: ") +
                                 Palette::name(m_nColorIndex));
    m_pSwatch->setToolTip(Palette::name(m_nColorIndex));
}

void CMemoboardDlg::onColorButton()
{
    m_pColorMenu->popup(m_pColorButton->mapToGlobal(QPoint(m_pColorButton->width(), 0)));
}

void CMemoboardDlg::onColorChosen(int index)
{
    // Keeps the previous colour if the palette does not know the index.
    if (!Palette::isValid(index))
        return;
    m_nColorIndex = index;
    showSwatch();
}

void CMemoboardDlg::onOk()
{
    // The trimmed name is both what is checked and what is stored, so spaces at either end never
    // reach the registry.
    const QString name = m_pNameEdit->text().trimmed();
    const MemoboardNameProblem problem =
        ValidateMemoboardName(name, true, isPropertiesMode(), m_strOrigName);
    if (ShowMemoboardNameProblem(m_platform, this, problem))
        return;

    // The limit applies to new memoboards only; rewriting an existing one adds none and skips that
    // test.
    if (isPropertiesMode()) {
        UpdateMemoboard(m_nNumber, name, m_nColorIndex);
    } else if (!CanAddMemoboard()) {
        // The menus have a command for 256 memoboards only.
        m_platform.messageBox(this, MemoboardMessageCaption(), MemoboardLimitMessage(),
                              Platform::Icon::Warning, Platform::Ok);
        return;
    } else if (AddMemoboard(name, m_nColorIndex) == 0) {
        return; // not saved; the settings have told the user why
    }
    // The result is 1077 and not QDialog::Accepted, so QDialog emits finished() but not
    // accepted().
    done(IDC_OK);
}

void CMemoboardDlg::done(int result)
{
    // The menu is a window of its own, so it is hidden along with the dialog. Clearing the flag
    // before the base call lets a slot on finished() show the dialog again with fresh values.
    m_pColorMenu->hide();
    m_bInitialised = false; // a dialog run again starts afresh
    QDialog::done(result);
}
