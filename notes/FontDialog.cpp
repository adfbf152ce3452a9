// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/FontDialog.h"

#include "notes/FontConvert.h"
#include "notes/NoteRecord.h"
#include "notes/Palette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

// Edits a stored font record and a palette colour through a set of controls with a live sample.
// The constructor fills the controls, records what they then show, and only afterwards connects
// them to updateSample. Each later edit goes through logFont, which starts from the original
// record and overwrites just the fields whose controls differ from that snapshot. The sample and
// the caller both use logFont, so the preview matches the result. Sizes are shown in points and
// stored as pixel heights, converted by the dpi given at construction.
constexpr int kDefaultDpi = 96;
constexpr double kMinPoints = 1;
constexpr double kMaxPoints = 999;

QIcon swatch(int index)
{
    QPixmap pm(16, 16);
    pm.fill(Palette::color(index));
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle shrinks to keep the right and bottom edges inside.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

QString sizeText(double points)
{
    return QLocale::c().toString(points, 'g', 4);
}

} // namespace

FontDialog::FontDialog(const FontRecord& font, int colorIndex, int dpiY, QWidget* parent)
    : QDialog(parent), m_in(font), m_inColor(colorIndex), m_dpi(dpiY > 0 ? dpiY : kDefaultDpi)
{
    setWindowTitle(tr("Font — Padlark"));

    m_face = new QFontComboBox(this);
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setEditable(true);

    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setEditable(true);
    // Without this, Enter on a typed size would add it to the list.
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (int pt : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        m_size->addItem(QString::number(pt));
    auto* validator = new QDoubleValidator(kMinPoints, kMaxPoints, 1, m_size);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // Sizes use a decimal point whatever the user's locale, matching sizeText and sizeValue.
    validator->setLocale(QLocale::c());
    m_size->setValidator(validator);

    m_bold = new QCheckBox(tr("&Bold"), this);
    m_bold->setObjectName(QStringLiteral("bold"));
    m_italic = new QCheckBox(tr("&Italic"), this);
    m_italic->setObjectName(QStringLiteral("italic"));
    m_underline = new QCheckBox(tr("&Underline"), this);
    m_underline->setObjectName(QStringLiteral("underline"));
    m_strikeOut = new QCheckBox(tr("Stri&keout"), this);
    m_strikeOut->setObjectName(QStringLiteral("strikeout"));

    m_color = new QComboBox(this);
    m_color->setObjectName(QStringLiteral("color"));
    for (int i = 0; i < Palette::kCount; ++i)
        m_color->addItem(swatch(i), Palette::name(i), i);

    //: A few letters that show the chosen font.
    m_sample = new QLabel(tr("AaBbYyZz 123"), this);
    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumSize(fontMetrics().averageCharWidth() * 32, fontMetrics().height() * 4);
    m_sample->setAutoFillBackground(true);
    m_sample->setFrameShape(QFrame::StyledPanel);

    // Fill the controls from the input.
    const QString face =
        RecordText::decode(QByteArray(font.faceName, int(font.faceNameLength())));
    if (!face.isEmpty())
        m_face->setCurrentFont(QFont(face));
    // Show the stored name even when this system lacks the face, so that it is kept.
    m_face->setEditText(face);
    const double points = std::abs(double(font.height)) * 72.0 / m_dpi;
    // A height of -13 at 96 dpi is 9.75 points and shows as 10. Height 0 has no size to convert
    // and shows 10 too; neither is rewritten unless the text changes.
    m_size->setCurrentText(sizeText(font.height == 0 ? 10 : std::round(points)));
    // Any weight from 600 up ticks the box, yet 900 stays 900 unless the user changes the box.
    m_bold->setChecked(font.weight >= 600);
    m_italic->setChecked(font.italic != 0);
    m_underline->setChecked(font.underline != 0);
    m_strikeOut->setChecked(font.strikeOut != 0);
    // -1 leaves nothing selected, and colorIndex() then hands back the value given.
    m_color->setCurrentIndex(Palette::isValid(colorIndex) ? colorIndex : -1);

    // Read back from the controls, not from the record, since rounding and thresholds make the two
    // differ. This must come after the filling.
    m_initFace = m_face->currentText();
    m_initSize = m_size->currentText();
    m_initBold = m_bold->isChecked();
    m_initItalic = m_italic->isChecked();
    m_initUnderline = m_underline->isChecked();
    m_initStrikeOut = m_strikeOut->isChecked();

    // Layout.
    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), m_face);
    form->addRow(tr("&Size:"), m_size);
    auto* styles = new QHBoxLayout;
    styles->addWidget(m_bold);
    styles->addWidget(m_italic);
    styles->addStretch();
    form->addRow(tr("Style:"), styles);
    auto* effects = new QHBoxLayout;
    effects->addWidget(m_underline);
    effects->addWidget(m_strikeOut);
    effects->addStretch();
    form->addRow(tr("Effects:"), effects);
    form->addRow(tr("&Color:"), m_color);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sample);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addWidget(sampleBox, 1);
    top->addWidget(buttons);

    // Connected after the filling, because updateSample uses m_ok, which is null until the buttons
    // exist.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    for (QCheckBox* box : {m_bold, m_italic, m_underline, m_strikeOut})
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    connect(m_color, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);

    setSampleBackground(Palette::Yellow);
}

// Returns false and leaves *points untouched for text that is not a number from 1 to 999, such as
// an empty field during typing.
bool FontDialog::sizeValue(double* points) const
{
    bool ok = false;
    const double v = QLocale::c().toDouble(m_size->currentText().trimmed(), &ok);
    // The negated range also refuses NaN, which fails both comparisons.
    if (!ok || !(v >= kMinPoints && v <= kMaxPoints))
        return false;
    *points = v;
    return true;
}

FontRecord FontDialog::logFont() const
{
    FontRecord lf = m_in;
    const QString face = m_face->currentText().trimmed();
    if (face != m_initFace.trimmed()) {
        // Clears all 32 bytes so that nothing of a longer old name remains after a shorter one.
        memset(lf.faceName, 0, sizeof lf.faceName);
        RecordText::store(lf.faceName, int(sizeof lf.faceName), face);
    }
    double points = 0;
    // At 96 dpi, 11 points give 14.67 pixels and are stored as -15. Invalid text keeps the
    // original height.
    if (m_size->currentText() != m_initSize && sizeValue(&points))
        lf.height = -int32_t(std::lround(points * m_dpi / 72.0));
    if (m_bold->isChecked() != m_initBold)
        lf.weight = m_bold->isChecked() ? 700 : 400;
    if (m_italic->isChecked() != m_initItalic)
        lf.italic = m_italic->isChecked() ? 1 : 0;
    if (m_underline->isChecked() != m_initUnderline)
        lf.underline = m_underline->isChecked() ? 1 : 0;
    if (m_strikeOut->isChecked() != m_initStrikeOut)
        lf.strikeOut = m_strikeOut->isChecked() ? 1 : 0;
    return lf;
}

int FontDialog::colorIndex() const
{
    return m_color->currentIndex() >= 0 ? m_color->currentIndex() : m_inColor;
}

// 10.5 points give 105. A record with height 0 gives 100 while the field still shows its initial
// 10.
int FontDialog::pointSizeTenths() const
{
    double points = 0;
    if (!sizeValue(&points)) // not reachable through OK, which needs a valid size
        points = std::abs(double(logFont().height)) * 72.0 / m_dpi;
    return int(std::lround(points * 10));
}

void FontDialog::setSampleBackground(int colorIndex)
{
    m_sampleBackground = Palette::isValid(colorIndex) ? colorIndex : Palette::Yellow;
    updateSample();
}

void FontDialog::updateSample()
{
    double points = 0;
    const bool sizeOk = sizeValue(&points);
    m_ok->setEnabled(sizeOk);

    // While the size is invalid, logFont keeps the original height, so the sample still has a font
    // to show.
    m_sample->setFont(FontConvert::toQFont(logFont(), m_dpi));
    QPalette pal = m_sample->palette();
    pal.setColor(QPalette::Window, Palette::color(m_sampleBackground));
    pal.setColor(QPalette::WindowText, Palette::color(colorIndex()));
    m_sample->setPalette(pal);
}
