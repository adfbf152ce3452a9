// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/NotesPage.h"

#include "notes/ColorMenu.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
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
    void setColorIndex(int index)
    {
        m_index = index;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x40, 0x40, 0x40));
        p.fillRect(rect().adjusted(1, 1, -1, -1), Palette::color(m_index));
    }

private:
    int m_index = 0;
};

// The longest description a face can have: every style and the widest colour name.
QString longestDescription(const LOGFONTA& lf, int dpiY, const QFontMetrics& fm)
{
    LOGFONTA all = lf;
    all.lfWeight = 700;
    all.lfItalic = all.lfUnderline = all.lfStrikeOut = 1;
    QString widest;
    for (int i = 0; i < Palette::kCount; ++i) {
        const QString d = DefaultFont::describe(all, i, dpiY);
        if (fm.horizontalAdvance(d) > fm.horizontalAdvance(widest))
            widest = d;
    }
    return widest;
}

} // namespace

NotesPage::NotesPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, QStringLiteral("Notes && Memoboards"), parent)
{
    setObjectName(QString::number(IDD));
    m_default = DefaultFont::builtIn();
    PageLayout l(this);

    QGroupBox* notes = l.group(QStringLiteral("Notes"), 0, 0, 242, 82);
    notes->setObjectName(QStringLiteral("notesGroup"));
    auto* noteLabel = new QLabel(QStringLiteral("Current Note Color:"));
    l.place(noteLabel, 26, 22, 60, 9);
    m_noteSwatch = named(new Swatch, IDC_NOTE_SWATCH);
    l.place(m_noteSwatch, 95, 20, 13, 12, l.rightOf(noteLabel), PageLayout::Fixed);
    m_noteButton = named(new QPushButton(QStringLiteral(" >> ")), IDC_NOTE_COLOR,
                          QStringLiteral("Choose the default note color"));
    m_noteButton->setToolTip(m_noteButton->accessibleName());
    l.place(m_noteButton, 111, 20, 17, 12, l.rightOf(m_noteSwatch), PageLayout::ToText);
    noteLabel->setBuddy(m_noteButton);

    m_noteDefault =
        named(new QRadioButton(QStringLiteral("Default note color")), IDC_NOTE_DEFAULT);
    l.place(m_noteDefault, 23, 39, 73, 14);
    m_noteRandom = named(new QRadioButton(QStringLiteral("Random note color")), IDC_NOTE_RANDOM);
    l.place(m_noteRandom, 23, 55, 78, 14);

    // The font column stands right of the colour row, wherever that row ended.
    auto* fontLabel = new QLabel(QStringLiteral("Current Default font:"));
    const int column = std::max(l.rightOf(m_noteButton), l.rightOf(m_noteRandom));
    const int fontLeft = l.place(fontLabel, 139, 22, 77, 11, column).left();
    m_fontText = named(new QLineEdit, IDC_FONT_TEXT);
    m_fontText->setReadOnly(true);
    fontLabel->setBuddy(m_fontText);
    l.place(m_fontText, 139, 34, 94, 13, fontLeft, PageLayout::Fixed);
    m_fontButton = named(new QPushButton(QStringLiteral("Set default &font...")), IDC_FONT);
    l.place(m_fontButton, 139, 52, 59, 14, fontLeft);

    QGroupBox* boards = l.group(QStringLiteral("Memoboards"), 0, 82, 242, 87);
    boards->setObjectName(QStringLiteral("memoboardsGroup"));
    auto* boardLabel = new QLabel(QStringLiteral("Current Memoboard Color:"));
    l.place(boardLabel, 21, 106, 85, 9);
    m_memoboardSwatch = named(new Swatch, IDC_MEMOBOARD_SWATCH);
    l.place(m_memoboardSwatch, 113, 104, 13, 12, l.rightOf(boardLabel), PageLayout::Fixed);
    m_memoboardButton = named(new QPushButton(QStringLiteral(" >> ")), IDC_MEMOBOARD_COLOR,
                               QStringLiteral("Choose the default memoboard color"));
    m_memoboardButton->setToolTip(m_memoboardButton->accessibleName());
    l.place(m_memoboardButton, 129, 104, 17, 12, l.rightOf(m_memoboardSwatch),
            PageLayout::ToText);
    boardLabel->setBuddy(m_memoboardButton);
    m_memoboardDefault =
        named(new QRadioButton(QStringLiteral("Default memoboard color")), IDC_MEMOBOARD_DEFAULT);
    l.place(m_memoboardDefault, 23, 126, 95, 10);
    m_memoboardRandom =
        named(new QRadioButton(QStringLiteral("Random memoboard color")), IDC_MEMOBOARD_RANDOM);
    l.place(m_memoboardRandom, 23, 141, 99, 10);
    l.finish();

    // Each pair of radios is a group of its own; arrows move within it.
    for (auto pair : {std::pair{m_noteDefault, m_noteRandom},
                      std::pair{m_memoboardDefault, m_memoboardRandom}}) {
        auto* g = new QButtonGroup(this);
        g->addButton(pair.first);
        g->addButton(pair.second);
    }
    for (QPushButton* b : {m_noteButton, m_memoboardButton, m_fontButton})
        b->setAutoDefault(false);
    setTabOrder(m_noteButton, m_noteDefault);
    setTabOrder(m_noteDefault, m_noteRandom);
    setTabOrder(m_noteRandom, m_fontText);
    setTabOrder(m_fontText, m_fontButton);
    setTabOrder(m_fontButton, m_memoboardButton);
    setTabOrder(m_memoboardButton, m_memoboardDefault);
    setTabOrder(m_memoboardDefault, m_memoboardRandom);

    // Menu 113: "Colors" opens the swatches; the page shows the swatches themselves.
    m_colorMenu = new ColorMenu(this);
    m_colorMenu->AppendColorItems();
    auto* hostMenu = new QMenu(QStringLiteral("Note Color"), this);
    hostMenu->addAction(QStringLiteral("Colors"))->setData(int(ID_COLORS));
    ColorMenu::AttachAsSubmenu(hostMenu, ID_COLORS, m_colorMenu);

    connect(m_noteButton, &QPushButton::clicked, this, [this] { OnColorButton(IDC_NOTE_COLOR); });
    connect(m_memoboardButton, &QPushButton::clicked, this,
            [this] { OnColorButton(IDC_MEMOBOARD_COLOR); });
    connect(m_colorMenu, &ColorMenu::colorChosen, this, &NotesPage::OnColorChosen);
    connect(m_fontButton, &QPushButton::clicked, this, &NotesPage::OnFont);
    showSwatches();
}

void NotesPage::OnInitDialog()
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

void NotesPage::showSwatches()
{
    static_cast<Swatch*>(m_noteSwatch)->setColorIndex(m_noteColor);
    static_cast<Swatch*>(m_memoboardSwatch)->setColorIndex(m_memoboardColor);
    m_noteSwatch->setAccessibleName(QStringLiteral("Current note color: ") +
                                     Palette::name(m_noteColor));
    m_memoboardSwatch->setAccessibleName(QStringLiteral("Current memoboard color: ") +
                                          Palette::name(m_memoboardColor));
    m_noteSwatch->setToolTip(Palette::name(m_noteColor));
    m_memoboardSwatch->setToolTip(Palette::name(m_memoboardColor));
}

void NotesPage::showDescription(const QString& text)
{
    // Wide enough for any style and colour of this face; a longer face grows the page.
    const QFontMetrics fm = m_fontText->fontMetrics();
    const int need =
        fm.horizontalAdvance(longestDescription(m_default, platform().logicalDpiY(), fm)) +
        fm.averageCharWidth() * 2 + 8;
    if (need > m_fontText->width()) {
        m_fontText->resize(need, m_fontText->height());
        auto* group = m_fontText->parentWidget();
        const int right = m_fontText->geometry().right() + fm.averageCharWidth() * 2;
        if (const int grow = right - group->minimumWidth(); grow > 0) {
            for (QWidget* g : {group, m_memoboardSwatch->parentWidget()}) {
                g->setMinimumWidth(g->minimumWidth() + grow);
                g->resize(std::max(g->width(), g->minimumWidth()), g->height());
            }
            setMinimumWidth(minimumWidth() + grow);
            if (QWidget* sheet = window(); sheet != this && sheet->isVisible())
                sheet->adjustSize();
        }
    }
    m_fontText->setText(text);
    m_fontText->setCursorPosition(0);
    m_fontText->setToolTip(text);
    m_fontText->setAccessibleName(QStringLiteral("Current default font"));
    m_fontText->setAccessibleDescription(text);
}

void NotesPage::OnColorButton(int id)
{
    QWidget* button = id == IDC_NOTE_COLOR ? m_noteButton : m_memoboardButton;
    m_noteMenu = id == IDC_NOTE_COLOR;
    m_colorMenu->popup(button->mapToGlobal(QPoint(button->width(), 0)));
}

void NotesPage::OnColorChosen(int index)
{
    if (!Palette::isValid(index))
        return;
    (m_noteMenu ? m_noteColor : m_memoboardColor) = index;
    showSwatches();
}

void NotesPage::OnFont()
{
    const int dpi = platform().logicalDpiY();
    FontDialog dlg(m_default, m_fontColor, dpi, this);
    if (platform().runModal(&dlg) != QDialog::Accepted)
        return;
    m_default = dlg.logFont();
    // A colour outside the palette cannot be stored: the colour stays and goes unnamed.
    const int color = dlg.colorIndex();
    if (Palette::isValid(color))
        m_fontColor = color;
    showDescription(DefaultFont::describe(m_default, Palette::isValid(color) ? color : -1, dpi));
}

bool NotesPage::OnOK()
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

void NotesPage::OnApplied()
{
    // Rewritten on every OK, changed or not, so the file exists after the first save.
    QString why;
    if (DefaultFont::write(m_default, &why))
        return;
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    platform().messageBox(window(), QStringLiteral("Padlark Message"),
                          QStringLiteral("The default font could not be saved to %1: %2.")
                              .arg(DefaultFont::path(), why),
                          Platform::Icon::Warning, Platform::Ok);
}
