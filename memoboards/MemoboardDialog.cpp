// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardDialog.h"

#include "controls/Banner.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/NameValidator.h"
#include "memoboards/ShadowBox.h"
#include "notes/ColorMenu.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The word beside the banner's picture; the banner's width is measured with it too.
QString bannerWord()
{
    // A free function has no tr(), so the class's translation context is named by hand. The
    // constructor and bannerPixmap both take the word from here, so the room reserved fits the
    // language shown.
    return QCoreApplication::translate("MemoboardDialog", "Memoboard");
}

// A row of little notes in palette colours and the word "Memoboard".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    // Sizes derive from the banner height and are rounded to whole units: a height of 54 gives
    // notes of 30, gaps of 10 and, with five colours, a row 5 * 30 + 4 * 10 = 190 wide. The
    // constructor repeats 0.56, 0.32 and the counts 5 and 4 for its minimum width, so a change
    // here must be made there too.
    const qreal note = qRound(size.height() * 0.56);
    const qreal gap = qRound(note * 0.32);
    const int colors[] = {Palette::Yellow, Palette::Aqua, Palette::Lime, Palette::Fuchsia,
                          Palette::Silver};
    const int colorCount = int(std::size(colors));
    const qreal notesWidth = colorCount * note + (colorCount - 1) * gap;

    // Handed to iconWordBanner as a callback that gets a painter and a rectangle. Only the
    // rectangle's left and top are used, since note and gap already fix the size of the row.
    auto drawNotes = [&](QPainter& p, const QRectF& at) {
        qreal x = at.left();
        const qreal top = qRound(at.top()) - 1;
        for (int i = 0; i < colorCount; ++i) {
            // Alternate a little up and down so the row looks pinned by hand.
            const qreal y = top + ((i % 2) ? 2 : -1);
            const QRectF n(x, y, note, note);
            const qreal fold = qRound(note * 0.3);
            QPainterPath body;
            // The outline cuts off the bottom right corner: with a note of 30 the fold is 9, so
            // the right edge stops 9 above the bottom and a diagonal leads to the bottom edge, 9
            // short of the right.
            body.moveTo(n.topLeft());
            body.lineTo(n.topRight());
            body.lineTo(n.right(), n.bottom() - fold);
            body.lineTo(n.right() - fold, n.bottom());
            body.lineTo(n.bottomLeft());
            body.closeSubpath();
            p.fillPath(body.translated(1.5, 1.5), QColor(0, 0, 0, 40)); // shadow
            const QColor c = Palette::color(colors[i]);
            p.fillPath(body, c);
            p.fillRect(QRectF(n.left(), n.top(), note, qMax<qreal>(2.0, qRound(note * 0.14))),
                       c.darker(115));
            // The darker triangle lies on the inner side of that diagonal and makes the corner
            // look turned up. It has to follow the body, which would paint over it.
            QPainterPath corner;
            corner.moveTo(n.right(), n.bottom() - fold);
            corner.lineTo(n.right() - fold, n.bottom() - fold);
            corner.lineTo(n.right() - fold, n.bottom());
            corner.closeSubpath();
            p.fillPath(corner, c.darker(130));
            p.setPen(QPen(c.darker(160), 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(body.translated(0.5, 0.5));
            x += note + gap;
        }
    };
    return iconWordBanner(size, dpr, baseFont, bannerWord(), notesWidth, note, drawNotes);
}

// The chosen colour as a filled rectangle with a thin dark border.
QPixmap swatchPixmap(const QSize& size, qreal dpr, int colorIndex)
{
    // The pixmap holds size * dpr device pixels, but painting uses logical units because the ratio
    // is set before the painter starts. The transparent fill matters since a new pixmap has
    // undefined content and rounding can leave an edge outside r: 26 * 1.25 is 32.5, stored as 33.
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QRect r(QPoint(0, 0), size);
    p.fillRect(r, QColor(0x40, 0x40, 0x40));
    p.fillRect(r.adjusted(1, 1, -1, -1), Palette::color(colorIndex));
    return pm;
}

} // namespace

// Only builds and connects the widgets. The public fields still have their defaults here, so
// whatever depends on them waits for initDialog on the first show.
MemoboardDialog::MemoboardDialog(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    setWindowTitle(tr("Create Memoboard — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The banner takes the width the rest needs; its picture is drawn once that is known.
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setAlignment(Qt::AlignCenter);
    // Ignored keeps the picture set later from widening the dialog; of the banner's own sizes only
    // the minimum width below counts. A font height of 16 makes the banner 54 high.
    m_banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_banner->setFixedHeight(fontMetrics().height() * 27 / 8);
    {
        // Room for the row of notes and the word with a margin each side.
        const qreal h = m_banner->height();
        // For a height of 54 the sum is 150 + 40 + 67.5 = 257.5 plus the width of the bold word,
        // rounded up.
        const qreal note = qRound(h * 0.56);
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(qMax(8, qRound(h * 0.46)));
        m_banner->setMinimumWidth(qCeil(5 * note + 4 * qRound(note * 0.32) + h * 1.25 +
                                        QFontMetricsF(bold).horizontalAdvance(bannerWord())));
    }

    auto* group = new QGroupBox(tr("Memoboard"), this);

    m_nameEdit = new QLineEdit(group);
    m_nameEdit->setObjectName(QStringLiteral("name"));
    limitMemoboardName(m_nameEdit, kMaxNameLength);
    m_nameEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* nameLabel = new QLabel(tr("Name:"), group);
    nameLabel->setBuddy(m_nameEdit);

    //: The button that opens the colour menu; an arrow pointing right.
    m_colorButton = new QPushButton(tr(" >> "), group);
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    // With auto-default on, Enter would open the colour menu while this button has the focus;
    // without it, Enter goes to OK.
    m_colorButton->setAutoDefault(false);
    m_colorButton->setAccessibleName(tr("Choose the memoboard color"));
    m_colorButton->setToolTip(m_colorButton->accessibleName());
    auto* colorLabel = new QLabel(tr("Color:"), group);
    colorLabel->setBuddy(m_colorButton); // the swatch itself takes no focus

    m_swatch = new QLabel(group);
    m_swatch->setObjectName(QStringLiteral("color"));
    const int swatchHeight = m_colorButton->sizeHint().height();
    // Slightly wider than high: a button 24 high gives a swatch of 26 by 24.
    m_swatch->setFixedSize(swatchHeight * 13 / 12, swatchHeight);

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(m_swatch);
    colorRow->addSpacing(fontMetrics().averageCharWidth() * 2);
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();

    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(nameLabel, ShadowBox::around(m_nameEdit));
    form->addRow(colorLabel, colorRow);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addWidget(group);
    layout->addWidget(buttons);
    // The window stays at the layout's size hint and the user cannot resize it, so the banner
    // picture drawn once per run keeps its fit.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_nameEdit, m_colorButton);
    setTabOrder(m_colorButton, ok);
    setTabOrder(ok, cancel);

    m_colorMenu = new ColorMenu(this);
    m_colorMenu->appendColorItems();
    m_hostMenu = new QMenu(this);
    m_colorMenu->setTitle(tr("Colors"));
    m_hostMenu->addMenu(m_colorMenu);

    connect(m_colorButton, &QPushButton::clicked, this, &MemoboardDialog::onColorButton);
    connect(m_colorMenu, &ColorMenu::colorChosen, this, &MemoboardDialog::onColorChosen);
    connect(buttons, &QDialogButtonBox::accepted, this, &MemoboardDialog::onOk);
    // Cancel, Escape and the close button end in reject(), and onOk in accept(); both call done(),
    // where the state for the next run is reset.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void MemoboardDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window also gets show events when it is restored after being minimised. Without the flag,
    // that would overwrite a name being typed and a colour already chosen.
    if (!m_initialised) {
        m_initialised = true;
        initDialog();
    }
}

void MemoboardDialog::initDialog()
{
    // The caller's colour comes first, then a random one if the settings ask for it, then the
    // default. The remainder maps a random 37 to index 5. An index the palette rejects, from
    // whichever source, is replaced by the default below.
    if (m_startColor != -1)
        m_colorIndex = m_startColor;
    else if (Keys::randomMemoboardColor())
        m_colorIndex = RandomGenerator::instance().next() % 16;
    else
        m_colorIndex = Keys::defaultMemoboardColor();
    if (!Palette::isValid(m_colorIndex))
        m_colorIndex = Keys::defaultMemoboardColor();

    setWindowTitle(m_number > 0 ? tr("Memoboard Properties — Padlark")
                                : tr("Create Memoboard — Padlark"));
    if (!m_origName.isEmpty()) {
        m_nameEdit->setText(m_origName);
        m_nameEdit->selectAll();
    }
    showSwatch();

    // Memoboard 1 keeps its name; only its colour can change. A memoboard 1 without any name
    // (a hand-edited settings file) may be given one, or OK could never pass.
    m_nameEdit->setEnabled(m_number != 1 || m_origName.trimmed().isEmpty());
    // A disabled field cannot hold the focus, so for a locked name it goes to the one thing that
    // can be changed.
    if (m_nameEdit->isEnabled())
        m_nameEdit->setFocus(Qt::OtherFocusReason);
    else
        m_colorButton->setFocus(Qt::OtherFocusReason);

    // Drawn this late because the label has its final size only once the dialog is shown.
    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

void MemoboardDialog::showSwatch()
{
    // Has to run after each change of m_colorIndex, as the picture, tool tip and accessible name
    // are copies of it. The name in words serves those who cannot see the colour.
    m_swatch->setPixmap(swatchPixmap(m_swatch->size(), devicePixelRatioF(), m_colorIndex));
    m_swatch->setAccessibleName(tr("Memoboard color: %1").arg(Palette::name(m_colorIndex)));
    m_swatch->setToolTip(Palette::name(m_colorIndex));
}

void MemoboardDialog::onColorButton()
{
    // Opens at the button's top right corner. popup() returns at once; the choice arrives later in
    // onColorChosen.
    m_colorMenu->popup(m_colorButton->mapToGlobal(QPoint(m_colorButton->width(), 0)));
}

void MemoboardDialog::onColorChosen(int index)
{
    // A rejected index leaves the former colour in place. A valid one changes only this dialog
    // until onOk stores it.
    if (!Palette::isValid(index))
        return;
    m_colorIndex = index;
    showSwatch();
}

void MemoboardDialog::onOk()
{
    // Each early return below leaves the dialog open with the input intact, so the user can
    // correct it or cancel. The original name goes along to the check because in properties mode
    // the memoboard's own name is already registered.
    const QString name = m_nameEdit->text().trimmed();
    const MemoboardNameProblem problem =
        validateMemoboardName(name, true, isPropertiesMode(), m_origName);
    if (showMemoboardNameProblem(m_platform, this, problem))
        return;

    if (isPropertiesMode()) {
        updateMemoboard(m_number, name, m_colorIndex);
    } else if (!canAddMemoboard()) {
        // The menus have a command for 256 memoboards only.
        m_platform.messageBox(this, memoboardMessageCaption(), memoboardLimitMessage(),
                              Platform::Icon::Warning, Platform::Ok);
        return;
    } else if (addMemoboard(name, m_colorIndex) == 0) {
        return; // not saved; the settings have told the user why
    }
    accept();
}

void MemoboardDialog::done(int result)
{
    // The flag is cleared before the base call, which hides the dialog and emits finished(); a
    // slot that shows the dialog again from there gets a full initDialog.
    m_colorMenu->hide();
    m_initialised = false; // a dialog run again starts afresh
    QDialog::done(result);
}
