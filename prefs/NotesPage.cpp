// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/NotesPage.h"

#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
#include "notes/Palette.h"
#include "platform/Platform.h"
#include "settings/Keys.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A swatch of one palette colour in a thin dark frame.
class Swatch : public QWidget {
public:
    using QWidget::QWidget;
    // The repaint is queued, not done here, so setting the index twice in a row costs one paint.
    void setColorIndex(int index)
    {
        m_index = index;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Painting the frame colour first and the palette colour one pixel in leaves the frame as
        // the uncovered edge.
        p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        p.fillRect(rect().adjusted(1, 1, -1, -1), Palette::color(m_index));
    }

private:
    int m_index = 0;
};

// The longest description a face can have: every style and the widest colour name.
QString longestDescription(const FontRecord& lf, int dpiY, const QFontMetrics& fm)
{
    // Works on a copy: the widest case is wanted for measuring, not for the font itself.
    FontRecord all = lf;
    all.weight = 700;
    all.italic = all.underline = all.strikeOut = 1;
    QString widest;
    for (int i = 0; i < Palette::kCount; ++i) {
        const QString d = DefaultFont::describe(all, i, dpiY);
        // Starting from an empty string, the widest description in pixels wins; on a tie the
        // earlier colour stays.
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest))
            widest = d;
    }
    return widest;
}

} // namespace

// Sets up widgets, layouts and connections; the stored values come with loadPage, and until then
// the header's defaults are shown.
NotesPage::NotesPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, tr("Notes && Memoboards"), parent)
{
    setObjectName(QStringLiteral("notesPage"));
    m_default = DefaultFont::builtIn();

    // A colour row: the label, the swatch and the " >> " button that opens the colours.
    auto colorRow = [](QGroupBox* group, const QString& label, const char* swatchName,
                       const char* buttonName, const QString& says, QWidget** swatch,
                       QPushButton** button) {
        // Swatch and button are handed back through the pointer arguments, as the page keeps both;
        // the row itself is returned without a parent and is adopted by the layout it is added to.
        auto* text = new QLabel(label, group);
        //: Button that opens the colours
        *button = new QPushButton(tr(" >> "), group);
        (*button)->setObjectName(QLatin1String(buttonName));
        (*button)->setAccessibleName(says);
        (*button)->setToolTip(says);
        text->setBuddy(*button);
        *swatch = new Swatch(group);
        (*swatch)->setObjectName(QLatin1String(swatchName));
        // The swatch follows the button's height, at 13 to 12: a height of 24 gives a width of 26.
        // Multiplying first keeps the integer division from losing the ratio.
        const int h = (*button)->sizeHint().height();
        (*swatch)->setFixedSize(h * 13 / 12, h);
        auto* row = new QHBoxLayout;
        row->addWidget(text);
        row->addWidget(*swatch);
        row->addWidget(*button);
        // The stretch takes the spare width, so label, swatch and button stay together at the
        // left.
        row->addStretch();
        return row;
    };
    auto radio = [](QGroupBox* group, const QString& text, const char* name) {
        auto* b = new QRadioButton(text, group);
        b->setObjectName(QLatin1String(name));
        return b;
    };

    auto* notes = new QGroupBox(tr("Notes"), this);
    notes->setObjectName(QStringLiteral("notesGroup"));
    QLayout* noteRow = colorRow(notes, tr("Current Note Color:"), "noteColor", "noteColorButton",
                                tr("Choose the default note color"), &m_noteSwatch, &m_noteButton);
    m_noteDefault = radio(notes, tr("Default note color"), "defaultNoteColor");
    m_noteRandom = radio(notes, tr("Random note color"), "randomNoteColor");

    // The font column stands right of the colour column.
    auto* fontLabel = new QLabel(tr("Current Default font:"), notes);
    m_fontText = new QLineEdit(notes);
    m_fontText->setObjectName(QStringLiteral("defaultFont"));
    m_fontText->setReadOnly(true);
    fontLabel->setBuddy(m_fontText);
    m_fontButton = new QPushButton(tr("Set default &font..."), notes);
    m_fontButton->setObjectName(QStringLiteral("setFont"));

    auto* noteGrid = new QGridLayout(notes);
    // Column 1 holds no widget and is the gap between colours and font; column 2 takes the extra
    // width, so the font field widens with the page.
    noteGrid->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 3);
    noteGrid->setColumnStretch(2, 1);
    noteGrid->addLayout(noteRow, 0, 0);
    noteGrid->addWidget(m_noteDefault, 1, 0);
    noteGrid->addWidget(m_noteRandom, 2, 0);
    noteGrid->addWidget(fontLabel, 0, 2);
    noteGrid->addWidget(m_fontText, 1, 2);
    // Without the alignment the button would be stretched across the whole font column.
    noteGrid->addWidget(m_fontButton, 2, 2, Qt::AlignLeft);

    auto* boards = new QGroupBox(tr("Memoboards"), this);
    boards->setObjectName(QStringLiteral("memoboardsGroup"));
    QLayout* boardRow =
        colorRow(boards, tr("Current Memoboard Color:"), "memoboardColor", "memoboardColorButton",
                 tr("Choose the default memoboard color"), &m_memoboardSwatch, &m_memoboardButton);
    m_memoboardDefault = radio(boards, tr("Default memoboard color"), "defaultMemoboardColor");
    m_memoboardRandom = radio(boards, tr("Random memoboard color"), "randomMemoboardColor");
    auto* boardLayout = new QVBoxLayout(boards);
    boardLayout->addLayout(boardRow);
    boardLayout->addWidget(m_memoboardDefault);
    boardLayout->addWidget(m_memoboardRandom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notes);
    layout->addWidget(boards);
    // Spare height goes below the groups instead of into them.
    layout->addStretch();

    // Each pair of radios is a group of its own; arrows move within it.
    for (auto pair : {std::pair{m_noteDefault, m_noteRandom},
                      std::pair{m_memoboardDefault, m_memoboardRandom}}) {
        auto* g = new QButtonGroup(this);
        g->addButton(pair.first);
        g->addButton(pair.second);
    }
    // Keeps Enter for the dialog's default button; an auto-default button would take it while
    // focused.
    for (QPushButton* b : {m_noteButton, m_memoboardButton, m_fontButton})
        b->setAutoDefault(false);
    // The order is a chain in which each call continues from the widget the previous one placed,
    // so a new control has to be linked in at both ends.
    setTabOrder(m_noteButton, m_noteDefault);
    setTabOrder(m_noteDefault, m_noteRandom);
    setTabOrder(m_noteRandom, m_fontText);
    setTabOrder(m_fontText, m_fontButton);
    setTabOrder(m_fontButton, m_memoboardButton);
    setTabOrder(m_memoboardButton, m_memoboardDefault);
    setTabOrder(m_memoboardDefault, m_memoboardRandom);

    // "Colors" opens the swatches; the page shows the swatches themselves.
    m_colorMenu = new ColorMenu(this);
    m_colorMenu->appendColorItems();
    // addMenu does not take ownership of the submenu, so both menus have the page as their parent
    // and are deleted with it.
    auto* hostMenu = new QMenu(tr("Note Color"), this);
    m_colorMenu->setTitle(tr("Colors"));
    hostMenu->addMenu(m_colorMenu);

    // Both buttons open the same menu; the button passed along decides which colour the choice
    // will change.
    connect(m_noteButton, &QPushButton::clicked, this, [this] { onColorButton(m_noteButton); });
    connect(m_memoboardButton, &QPushButton::clicked, this,
            [this] { onColorButton(m_memoboardButton); });
    connect(m_colorMenu, &ColorMenu::colorChosen, this, &NotesPage::onColorChosen);
    connect(m_fontButton, &QPushButton::clicked, this, &NotesPage::onFont);
    showSwatches();
}

// Replaces the working copies with the stored values, dropping unsaved changes. The description
// comes last because it needs both the font and its colour.
void NotesPage::loadPage()
{
    (Keys::randomNoteColor() ? m_noteRandom : m_noteDefault)->setChecked(true);
    (Keys::randomMemoboardColor() ? m_memoboardRandom : m_memoboardDefault)->setChecked(true);
    m_noteColor = Keys::defaultNoteColor();
    m_memoboardColor = Keys::defaultMemoboardColor();
    showSwatches();
    m_default = DefaultFont::read();
    m_fontColor = Keys::defaultFontColor();
    showDescription(DefaultFont::describe(m_default, m_fontColor, platform().logicalDpiY()));
}

// Brings colour, accessible name and tooltip of both swatches in line with the members; call it
// after changing either colour.
void NotesPage::showSwatches()
{
    // These casts rely on colorRow having created both widgets as Swatch.
    static_cast<Swatch*>(m_noteSwatch)->setColorIndex(m_noteColor);
    static_cast<Swatch*>(m_memoboardSwatch)->setColorIndex(m_memoboardColor);
    m_noteSwatch->setAccessibleName(tr("Current note color: %1").arg(Palette::name(m_noteColor)));
    m_memoboardSwatch->setAccessibleName(
        tr("Current memoboard color: %1").arg(Palette::name(m_memoboardColor)));
    m_noteSwatch->setToolTip(Palette::name(m_noteColor));
    m_memoboardSwatch->setToolTip(Palette::name(m_memoboardColor));
}

// Measures m_default rather than the given text, so the new font must be in the member before the
// call.
void NotesPage::showDescription(const QString& text)
{
    // Wide enough for any style and colour of this face; a longer face grows the page.
    const QFontMetrics fm = m_fontText->fontMetrics();
    // The margin is two average characters plus 8 pixels: a longest text of 240 at an average of 8
    // needs 264.
    const int need =
        fm.horizontalAdvance(longestDescription(m_default, platform().logicalDpiY(), fm)) +
        fm.averageCharWidth() * 2 + 8;
    // Raising the minimum lets the layouts widen the group and the page. It is not lowered again:
    // after 264, a face that needs 180 leaves it at 264.
    if (need > m_fontText->minimumWidth())
        m_fontText->setMinimumWidth(need);
    m_fontText->setText(text);
    // Shows the start of a text too long for the field; after setText the cursor is at the end.
    m_fontText->setCursorPosition(0);
    m_fontText->setToolTip(text);
    m_fontText->setAccessibleName(tr("Current default font"));
    m_fontText->setAccessibleDescription(text);
}

void NotesPage::onColorButton(QPushButton* button)
{
    // popup() returns without waiting for a choice, so the target is noted first and read later in
    // onColorChosen. Any button but the note one means the memoboard, and it must not be null.
    m_noteMenu = button == m_noteButton;
    m_colorMenu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

// Updates the working copy and the swatches; an invalid index leaves both as they were. Saving
// waits for savePage.
void NotesPage::onColorChosen(int index)
{
    if (!Palette::isValid(index))
        return;
    (m_noteMenu ? m_noteColor : m_memoboardColor) = index;
    showSwatches();
}

// Opens on the working font and colour, which may differ from the stored ones; any result but
// Accepted leaves them untouched.
void NotesPage::onFont()
{
    const int dpi = platform().logicalDpiY();
    FontDialog dlg(m_default, m_fontColor, dpi, this);
    if (platform().runModal(&dlg) != QDialog::Accepted)
        return;
    // Stored before showDescription runs, which sizes the field for this font.
    m_default = dlg.logFont();
    // A colour outside the palette cannot be stored: the colour stays and goes unnamed.
    const int color = dlg.colorIndex();
    // If 12 is held and the dialog returns an index outside the palette, 12 is still what savePage
    // stores; the description gets -1.
    if (Palette::isValid(color))
        m_fontColor = color;
    showDescription(DefaultFont::describe(m_default, Palette::isValid(color) ? color : -1, dpi));
}

// Adds the numbers to the batch; each random switch goes in as 1 or 0. The fixed colours are
// stored beside the switches, so random does not erase them. The font record is left to pageSaved.
bool NotesPage::savePage()
{
    batch()
        .setInt("Notes", QStringLiteral("Default Note Color"), m_noteColor)
        .setInt("Memoboards", QStringLiteral("Default Memoboard Color"), m_memoboardColor)
        .setInt("Font", QStringLiteral("Default Font Color"), m_fontColor)
        .setInt("Notes", QStringLiteral("Random Note Color"), m_noteRandom->isChecked())
        .setInt("Memoboards", QStringLiteral("Random Memoboard Color"),
                m_memoboardRandom->isChecked());
    return true;
}

void NotesPage::pageSaved()
{
    // Rewritten on every OK, changed or not, so the file exists after the first save.
    QString why;
    if (DefaultFont::write(m_default, &why))
        return;
    // Trailing full stops are cut because the sentence below adds one; an empty reason passes
    // through unchanged.
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    // Both placeholders are replaced in one call, so percent signs in the path cannot be mistaken
    // for the second one.
    platform().messageBox(
        window(), messageCaption(),
        tr("The default font could not be saved to %1: %2.").arg(DefaultFont::path(), why),
        Platform::Icon::Warning, Platform::Ok);
}
