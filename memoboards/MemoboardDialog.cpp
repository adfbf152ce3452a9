// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardDialog.h"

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
    font.setPixelSize(qMax(8, qRound(h * 0.46)));
    const QFontMetricsF fm(font);
    const QString word = QStringLiteral("Memoboard");
    const qreal textWidth = fm.horizontalAdvance(word);

    const qreal notesWidth = nNotes * note + (nNotes - 1) * gap;
    const qreal total = notesWidth + note * 0.8 + textWidth;
    qreal x = qRound((r.width() - total) / 2);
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
        p.drawPath(body.translated(0.5, 0.5));
        x += note + gap;
    }

    p.setFont(font);
    p.setPen(QColor(0x2E, 0x3A, 0x4C));
    const QRectF textRect(x - gap + note * 0.8, 0, textWidth + 2, h);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, word);
    return pm;
}

// The chosen colour as a filled rectangle with a thin dark border.
QPixmap swatchPixmap(const QSize& size, qreal dpr, int colorIndex)
{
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

MemoboardDialog::MemoboardDialog(Platform& platform, QWidget* parent)
    : QDialog(parent), m_platform(platform)
{
    setWindowTitle(tr("Create Memoboard — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };

    m_banner = bannerLabel(this, IDC_BANNER, QString(), du(3, 2, 217, 27));

    auto* group = new QGroupBox(QStringLiteral("Memoboard"), this);
    group->setGeometry(du(4, 29, 218, 60));
    group->lower();

    auto* nameLabel = new QLabel(QStringLiteral("Name:"), this);
    nameLabel->setGeometry(du(13, 48, 22, 8).adjusted(0, 0, 0, fm.height()));

    // The grey block behind the edit reads as its shadow.
    auto* shadow = new QFrame(this);
    shadow->setAutoFillBackground(true);
    QPalette pal = shadow->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    shadow->setPalette(pal);

    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(IDC_NAME));
    limitMemoboardName(m_nameEdit, kMaxNameLength);
    QRect edit = du(39, 48, 172, 9);
    edit.setHeight(qMax(edit.height(), fm.height() + 6)); // room for the text and the frame
    m_nameEdit->setGeometry(edit);
    const QRect off = du(3, 2, 0, 0);
    shadow->setGeometry(edit.translated(off.x(), off.y()).adjusted(0, 0, -off.x() / 2, 0));
    nameLabel->move(nameLabel->x(),
                    edit.y() + (edit.height() - nameLabel->sizeHint().height()) / 2);

    auto* colorLabel = new QLabel(QStringLiteral("Color:"), this);
    colorLabel->setGeometry(du(13, 67, 21, 8).adjusted(0, 0, 0, fm.height()));

    m_swatch = new QLabel(this);
    m_swatch->setObjectName(QString::number(IDC_SWATCH));
    m_swatch->setGeometry(du(39, 66, 13, 12));
    colorLabel->move(colorLabel->x(),
                     m_swatch->y() + (m_swatch->height() - colorLabel->sizeHint().height()) / 2);

    m_colorButton = new QPushButton(QStringLiteral(" >> "), this);
    m_colorButton->setObjectName(QString::number(IDC_COLOR_BUTTON));
    m_colorButton->setAutoDefault(false);
    m_colorButton->setGeometry(du(59, 66, 17, 12));
    m_colorButton->setAccessibleName(QStringLiteral("Choose the memoboard color"));
    m_colorButton->setToolTip(m_colorButton->accessibleName());
    nameLabel->setBuddy(m_nameEdit);
    colorLabel->setBuddy(m_colorButton); // the swatch itself takes no focus

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QString::number(IDC_OK));
    ok->setDefault(true);
    ok->setGeometry(du(49, 95, 50, 14));

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QString::number(IDC_CANCEL));
    cancel->setGeometry(du(121, 95, 50, 14));

    setTabOrder(m_nameEdit, m_colorButton);
    setTabOrder(m_colorButton, ok);
    setTabOrder(ok, cancel);

    m_colorMenu = new ColorMenu(this);
    m_colorMenu->AppendColorItems();
    m_hostMenu = new QMenu(this);
    m_hostMenu->addAction(QStringLiteral("Colors"))->setData(int(ID_COLORS));
    ColorMenu::AttachAsSubmenu(m_hostMenu, ID_COLORS, m_colorMenu);

    connect(m_colorButton, &QPushButton::clicked, this, &MemoboardDialog::onColorButton);
    connect(m_colorMenu, &ColorMenu::colorChosen, this, &MemoboardDialog::onColorChosen);
    connect(ok, &QPushButton::clicked, this, &MemoboardDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDC_CANCEL); });

    setFixedSize(du(0, 0, 225, 117).size());
}

void MemoboardDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        initDialog();
    }
}

void MemoboardDialog::initDialog()
{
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
    if (m_nameEdit->isEnabled())
        m_nameEdit->setFocus(Qt::OtherFocusReason);
    else
        m_colorButton->setFocus(Qt::OtherFocusReason);

    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

void MemoboardDialog::showSwatch()
{
    m_swatch->setPixmap(swatchPixmap(m_swatch->size(), devicePixelRatioF(), m_colorIndex));
    m_swatch->setAccessibleName(QStringLiteral("Memoboard color: ") +
                                 Palette::name(m_colorIndex));
    m_swatch->setToolTip(Palette::name(m_colorIndex));
}

void MemoboardDialog::onColorButton()
{
    m_colorMenu->popup(m_colorButton->mapToGlobal(QPoint(m_colorButton->width(), 0)));
}

void MemoboardDialog::onColorChosen(int index)
{
    if (!Palette::isValid(index))
        return;
    m_colorIndex = index;
    showSwatch();
}

void MemoboardDialog::onOk()
{
    const QString name = m_nameEdit->text().trimmed();
    const MemoboardNameProblem problem =
        ValidateMemoboardName(name, true, isPropertiesMode(), m_origName);
    if (ShowMemoboardNameProblem(m_platform, this, problem))
        return;

    if (isPropertiesMode()) {
        UpdateMemoboard(m_number, name, m_colorIndex);
    } else if (!CanAddMemoboard()) {
        // The menus have a command for 256 memoboards only.
        m_platform.messageBox(this, MemoboardMessageCaption(), MemoboardLimitMessage(),
                              Platform::Icon::Warning, Platform::Ok);
        return;
    } else if (AddMemoboard(name, m_colorIndex) == 0) {
        return; // not saved; the settings have told the user why
    }
    done(IDC_OK);
}

void MemoboardDialog::done(int result)
{
    m_colorMenu->hide();
    m_initialised = false; // a dialog run again starts afresh
    QDialog::done(result);
}
