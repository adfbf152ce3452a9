/*
 * Edits the default colours, their random switches and the default font as working copies held in
 * the page's members. The constructor builds widgets and connections, then OnInitDialog fills the
 * copies from Keys and DefaultFont. A colour button opens the shared menu and OnColorChosen puts
 * the pick into the note or the memoboard colour; OnFont does the same for the font through a
 * modal dialog. Storage is split: OnOK puts the numbers into the settings batch, and OnApplied
 * writes the font to its own file.
 */
#include "prefs/NMPage.h"

#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontDlg.h"
#include "notes/Palette.h"
#include "platform/Platform.h"
#include "prefs/PageLayout.h"
#include "settings/Keys.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A swatch of one palette colour in a thin dark frame.
class Swatch : public QWidget {
public:
    using QWidget::QWidget;
    // update() queues a repaint, so the new colour appears once control is back in the event loop.
    void setColorIndex(int index)
    {
        m_index = index;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The dark fill covers the whole widget and the colour is laid over it one pixel in on
        // each side: a 20 by 18 swatch keeps 18 by 16 of colour.
        p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        p.fillRect(rect().adjusted(1, 1, -1, -1), Palette::color(m_index));
    }

private:
    int m_index = 0;
};

// The longest description a face can have: every style and the widest colour name.
QString longestDescription(const LOGFONTA& lf, int dpiY, const QFontMetrics& fm)
{
    // The styles are forced on in a copy, so the caller's font keeps its own.
    LOGFONTA all = lf;
    all.lfWeight = 700;
    all.lfItalic = all.lfUnderline = all.lfStrikeOut = 1;
    QString widest;
    for (int i = 0; i < Palette::kCount; ++i) {
        const QString d = DefaultFont::describe(all, i, dpiY);
        // Widths are compared in pixels of the given metrics, since a name with fewer letters can
        // still be the wider one.
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest))
            widest = d;
    }
    return widest;
}

} // namespace

// Builds the page without reading any setting; until OnInitDialog runs, the colours are the
// defaults given in the header.
CNMPage::CNMPage(Platform& platform, QWidget* parent)
    : CPrefsPage(platform, QStringLiteral("Notes && Memoboards"), parent)
{
    setObjectName(QString::number(IDD));
    m_lfDefault = DefaultFont::builtIn();
    PageLayout l(this);

    QGroupBox* notes = l.group(QStringLiteral("Notes"), 0, 0, 242, 82);
    notes->setObjectName(QStringLiteral("notesGroup"));
    auto* noteLabel = new QLabel(QStringLiteral("Current Note Color:"));
    l.place(noteLabel, 26, 22, 60, 9);
    m_pNoteSwatch = named(new Swatch, IDC_NOTE_SWATCH);
    // Each item of the row is given the right edge of the one before it, so label, swatch and
    // button are placed in that order.
    l.place(m_pNoteSwatch, 95, 20, 13, 12, l.rightOf(noteLabel), PageLayout::Fixed);
    m_pNoteButton = named(new QPushButton(QStringLiteral(" >> ")), IDC_NOTE_COLOR,
                          QStringLiteral("Choose the default note color"));
    m_pNoteButton->setToolTip(m_pNoteButton->accessibleName());
    l.place(m_pNoteButton, 111, 20, 17, 12, l.rightOf(m_pNoteSwatch), PageLayout::ToText);
    // The label has no mnemonic, so the buddy adds no shortcut; it ties the label to the button
    // for accessibility.
    noteLabel->setBuddy(m_pNoteButton);

    m_pNoteDefault =
        named(new QRadioButton(QStringLiteral("Default note color")), IDC_NOTE_DEFAULT);
    l.place(m_pNoteDefault, 23, 39, 73, 14);
    m_pNoteRandom = named(new QRadioButton(QStringLiteral("Random note color")), IDC_NOTE_RANDOM);
    l.place(m_pNoteRandom, 23, 55, 78, 14);

    // The font column stands right of the colour row, wherever that row ended.
    auto* fontLabel = new QLabel(QStringLiteral("Current Default font:"));
    // Either the colour row or the random radio may reach further right, depending on the text
    // widths, and the font column has to clear both.
    const int column = std::max(l.rightOf(m_pNoteButton), l.rightOf(m_pNoteRandom));
    // The left edge the label really got is kept, so that the field and the button below line up
    // with it.
    const int fontLeft = l.place(fontLabel, 139, 22, 77, 11, column).left();
    m_pFontText = named(new QLineEdit, IDC_FONT_TEXT);
    m_pFontText->setReadOnly(true);
    fontLabel->setBuddy(m_pFontText);
    l.place(m_pFontText, 139, 34, 94, 13, fontLeft, PageLayout::Fixed);
    m_pFontButton = named(new QPushButton(QStringLiteral("Set default &font...")), IDC_FONT);
    l.place(m_pFontButton, 139, 52, 59, 14, fontLeft);

    QGroupBox* boards = l.group(QStringLiteral("Memoboards"), 0, 82, 242, 87);
    boards->setObjectName(QStringLiteral("memoboardsGroup"));
    auto* boardLabel = new QLabel(QStringLiteral("Current Memoboard Color:"));
    l.place(boardLabel, 21, 106, 85, 9);
    m_pMemoboardSwatch = named(new Swatch, IDC_MEMOBOARD_SWATCH);
    l.place(m_pMemoboardSwatch, 113, 104, 13, 12, l.rightOf(boardLabel), PageLayout::Fixed);
    m_pMemoboardButton = named(new QPushButton(QStringLiteral(" >> ")), IDC_MEMOBOARD_COLOR,
                               QStringLiteral("Choose the default memoboard color"));
    m_pMemoboardButton->setToolTip(m_pMemoboardButton->accessibleName());
    l.place(m_pMemoboardButton, 129, 104, 17, 12, l.rightOf(m_pMemoboardSwatch),
            PageLayout::ToText);
    boardLabel->setBuddy(m_pMemoboardButton);
    m_pMemoboardDefault =
        named(new QRadioButton(QStringLiteral("Default memoboard color")), IDC_MEMOBOARD_DEFAULT);
    l.place(m_pMemoboardDefault, 23, 126, 95, 10);
    m_pMemoboardRandom =
        named(new QRadioButton(QStringLiteral("Random memoboard color")), IDC_MEMOBOARD_RANDOM);
    l.place(m_pMemoboardRandom, 23, 141, 99, 10);
    l.finish();

    // Each pair of radios is a group of its own; arrows move within it.
    for (auto pair : {std::pair{m_pNoteDefault, m_pNoteRandom},
                      std::pair{m_pMemoboardDefault, m_pMemoboardRandom}}) {
        auto* g = new QButtonGroup(this);
        g->addButton(pair.first);
        g->addButton(pair.second);
    }
    // A push button in a dialog is auto-default and takes Enter while it has the focus; with that
    // off, Enter goes to the dialog's own default button.
    for (QPushButton* b : {m_pNoteButton, m_pMemoboardButton, m_pFontButton})
        b->setAutoDefault(false);
    // Each call puts its second widget right after its first, so the chain must be built in this
    // order: note colour, font, memoboard.
    setTabOrder(m_pNoteButton, m_pNoteDefault);
    setTabOrder(m_pNoteDefault, m_pNoteRandom);
    setTabOrder(m_pNoteRandom, m_pFontText);
    setTabOrder(m_pFontText, m_pFontButton);
    setTabOrder(m_pFontButton, m_pMemoboardButton);
    setTabOrder(m_pMemoboardButton, m_pMemoboardDefault);
    setTabOrder(m_pMemoboardDefault, m_pMemoboardRandom);

    // Menu 113: "Colors" opens the swatches; the page shows the swatches themselves.
    m_pColorMenu = new CColorMenu(this);
    m_pColorMenu->AppendColorItems();
    // The "Colors" action carries ID_COLORS as its data, and the submenu is attached under that
    // same id.
    auto* hostMenu = new QMenu(QStringLiteral("Note Color"), this);
    hostMenu->addAction(QStringLiteral("Colors"))->setData(int(ID_COLORS));
    CColorMenu::AttachAsSubmenu(hostMenu, ID_COLORS, m_pColorMenu);

    // One colour menu serves both buttons, so each click passes the id that tells OnColorButton
    // whose colour is being chosen.
    connect(m_pNoteButton, &QPushButton::clicked, this, [this] { OnColorButton(IDC_NOTE_COLOR); });
    connect(m_pMemoboardButton, &QPushButton::clicked, this,
            [this] { OnColorButton(IDC_MEMOBOARD_COLOR); });
    connect(m_pColorMenu, &CColorMenu::colorChosen, this, &CNMPage::OnColorChosen);
    connect(m_pFontButton, &QPushButton::clicked, this, &CNMPage::OnFont);
    showSwatches();
}

// Checks one radio of each pair, which lets OnOK read just the random one. The font is read before
// showDescription, which measures m_lfDefault.
void CNMPage::OnInitDialog()
{
    (Keys::randomNoteColor() ? m_pNoteRandom : m_pNoteDefault)->setChecked(true);
    (Keys::randomMemoboardColor() ? m_pMemoboardRandom : m_pMemoboardDefault)->setChecked(true);
    m_nNoteColor = Keys::defaultNoteColor();
    m_nMemoboardColor = Keys::defaultMemoboardColor();
    showSwatches();
    m_lfDefault = DefaultFont::read();
    m_nFontColor = Keys::defaultFontColor();
    showDescription(DefaultFont::describe(m_lfDefault, m_nFontColor, platform().logicalDpiY()));
}

// Must follow each change of either colour. A swatch has no text, so the colour's name goes into
// its tooltip and accessible name.
void CNMPage::showSwatches()
{
    // The members are plain QWidget pointers because Swatch is local to this source; the cast
    // holds as long as the constructor creates them as Swatch.
    static_cast<Swatch*>(m_pNoteSwatch)->setColorIndex(m_nNoteColor);
    static_cast<Swatch*>(m_pMemoboardSwatch)->setColorIndex(m_nMemoboardColor);
    m_pNoteSwatch->setAccessibleName(QStringLiteral("Current note color: ") +
                                     Palette::name(m_nNoteColor));
    m_pMemoboardSwatch->setAccessibleName(QStringLiteral("Current memoboard color: ") +
                                          Palette::name(m_nMemoboardColor));
    m_pNoteSwatch->setToolTip(Palette::name(m_nNoteColor));
    m_pMemoboardSwatch->setToolTip(Palette::name(m_nMemoboardColor));
}

// The width comes from m_lfDefault and not from the text, so a caller has to store the new font
// first.
void CNMPage::showDescription(const QString& text)
{
    // Wide enough for any style and colour of this face; a longer face grows the page.
    const QFontMetrics fm = m_pFontText->fontMetrics();
    // Two average characters and 8 pixels are added as spare room: a longest text of 200 with an
    // average of 7 needs 222.
    const int need =
        fm.horizontalAdvance(longestDescription(m_lfDefault, platform().logicalDpiY(), fm)) +
        fm.averageCharWidth() * 2 + 8;
    // The field grows but does not shrink back, so returning to a shorter face leaves the page as
    // wide as it was.
    if (need > m_pFontText->width()) {
        m_pFontText->resize(need, m_pFontText->height());
        auto* group = m_pFontText->parentWidget();
        // With the field at x 150 and 222 wide, its right edge is 371; 14 more makes 385, and a
        // group whose minimum is 350 grows by 35.
        const int right = m_pFontText->geometry().right() + fm.averageCharWidth() * 2;
        if (const int grow = right - group->minimumWidth(); grow > 0) {
            // Both groups grow by the same amount to keep their right edges together; the
            // memoboard group is reached as the parent of its swatch.
            for (QWidget* g : {group, m_pMemoboardSwatch->parentWidget()}) {
                g->setMinimumWidth(g->minimumWidth() + grow);
                g->resize(std::max(g->width(), g->minimumWidth()), g->height());
            }
            setMinimumWidth(minimumWidth() + grow);
            // A sheet already on screen has to be resized to take the wider page; the first test
            // skips a page that is its own window.
            if (QWidget* sheet = window(); sheet != this && sheet->isVisible())
                sheet->adjustSize();
        }
    }
    m_pFontText->setText(text);
    // setText leaves the cursor at the end, which would scroll a long description to its tail;
    // position 0 shows the face name's side first.
    m_pFontText->setCursorPosition(0);
    m_pFontText->setToolTip(text);
    m_pFontText->setAccessibleName(QStringLiteral("Current default font"));
    m_pFontText->setAccessibleDescription(text);
}

void CNMPage::OnColorButton(int id)
{
    QWidget* button = id == IDC_NOTE_COLOR ? m_pNoteButton : m_pMemoboardButton;
    // Set before the menu opens, because OnColorChosen has just this flag to tell which colour the
    // choice belongs to.
    m_bNoteMenu = id == IDC_NOTE_COLOR;
    // The menu opens at the button's top right corner, beside it.
    m_pColorMenu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

// An index outside the palette changes nothing. A valid one changes the working copy, which
// reaches the settings through OnOK.
void CNMPage::OnColorChosen(int index)
{
    if (!Palette::isValid(index))
        return;
    (m_bNoteMenu ? m_nNoteColor : m_nMemoboardColor) = index;
    showSwatches();
}

// The dialog starts from the page's working font, so a second visit before OK continues from the
// first. Cancelling leaves font and colour alone.
void CNMPage::OnFont()
{
    const int dpi = platform().logicalDpiY();
    CFontDlg dlg(m_lfDefault, m_nFontColor, dpi, this);
    if (platform().runModal(&dlg) != QDialog::Accepted)
        return;
    m_lfDefault = dlg.logFont();
    // A colour outside the palette cannot be stored: the colour stays and goes unnamed.
    const int color = dlg.colorIndex();
    // With 12 held and an invalid index returned, OnOK still stores 12, while the description
    // below is made with -1.
    if (Palette::isValid(color))
        m_nFontColor = color;
    showDescription(DefaultFont::describe(m_lfDefault, Palette::isValid(color) ? color : -1, dpi));
}

// The chosen colours are stored even when random is checked, so they are still there when random
// is turned off. The font record is not part of the batch.
bool CNMPage::OnOK()
{
    batch()
        .setInt("Notes", QStringLiteral("Default Note Color"), m_nNoteColor)
        .setInt("Memoboards", QStringLiteral("Default Memoboard Color"), m_nMemoboardColor)
        .setInt("Font", QStringLiteral("Default Font Color"), m_nFontColor)
        .setInt("Notes", QStringLiteral("Random Note Color"), m_pNoteRandom->isChecked())
        .setInt("Memoboards", QStringLiteral("Random Memoboard Color"),
                m_pMemoboardRandom->isChecked());
    return true;
}

void CNMPage::OnApplied()
{
    // Rewritten on every OK, changed or not, so the file exists after the first save.
    QString why;
    if (DefaultFont::write(m_lfDefault, &why))
        return;
    // The message ends with its own full stop: "Access denied." becomes "Access denied" here. An
    // empty reason ends the loop at once.
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    // Path and reason are filled in by a single arg call, so a "%2" inside the path is not taken
    // for a placeholder.
    platform().messageBox(window(), QStringLiteral("Padlark Message"),
                          QStringLiteral("The default font could not be saved to %1: %2.")
                              .arg(DefaultFont::path(), why),
                          Platform::Icon::Warning, Platform::Ok);
}
