// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/ImportDialog.h"

#include "controls/Banner.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/NameValidator.h"
#include "memoboards/ShadowBox.h"
#include "notes/NoteHost.h"
#include "notes/Palette.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The word beside the banner's picture; the banner's width is measured with it too.
QString bannerWord()
{
    return QCoreApplication::translate("ImportDialog", "Import Memoboard");
}

// A file sheet with an arrow into a little stack of notes, and the words "Import Memoboard".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    const qreal h = size.height();
    // The same 0.52 of the height is worked out again in the constructor to measure the banner, so
    // both places must change together. At a height of 72, note is 37 and arrow 33.3.
    const qreal note = qRound(h * 0.52);
    const qreal arrow = note * 0.9;
    const QColor ink(0x30, 0x40, 0x60);

    auto drawPicture = [&](QPainter& p, const QRectF& at) {
        qreal x = at.left();
        const qreal top = qRound(at.top());

        // The file: a white sheet with a folded corner.
        const QRectF sheet(x, top, note * 0.8, note);
        // The top edge stops one fold short of the right side and the outline cuts down across the
        // corner, so the fold is a missing triangle.
        const qreal fold = note * 0.25;
        QPainterPath file;
        file.moveTo(sheet.topLeft());
        file.lineTo(sheet.right() - fold, sheet.top());
        file.lineTo(sheet.right(), sheet.top() + fold);
        file.lineTo(sheet.bottomRight());
        file.lineTo(sheet.bottomLeft());
        file.closeSubpath();
        p.setPen(QPen(QColor(0x70, 0x78, 0x88), 1));
        p.setBrush(Qt::white);
        p.drawPath(file);
        for (int i = 1; i <= 3; ++i) {
            // The three lines of text fall at 0.43, 0.61 and 0.79 of the sheet's height.
            const qreal y = sheet.top() + sheet.height() * (0.25 + 0.18 * i);
            p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
        }
        // The sheet is 0.8 of a note wide, so this step leaves a gap of 0.3 before the arrow.
        x += note * 1.1;

        // The arrow.
        p.setPen(QPen(ink, qMax(1.5, h * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal mid = top + note / 2;
        // The shaft takes 0.8 of the arrow's room; the rest is the gap before the stack.
        p.drawLine(QPointF(x, mid), QPointF(x + arrow * 0.8, mid));
        p.drawLine(QPointF(x + arrow * 0.8, mid), QPointF(x + arrow * 0.55, mid - arrow * 0.25));
        p.drawLine(QPointF(x + arrow * 0.8, mid), QPointF(x + arrow * 0.55, mid + arrow * 0.25));
        x += arrow;

        // Three notes, one over the other.
        const int colors[] = {Palette::Aqua, Palette::Lime, Palette::Yellow};
        for (int i = 0; i < 3; ++i) {
            // Each note is shifted right and down by 0.12 of a note and covers the one before.
            // Starting 0.12 above top puts the middle note level with the sheet.
            const QRectF n(x + i * note * 0.12, top - note * 0.12 + i * note * 0.12, note, note);
            p.setPen(QPen(Palette::color(colors[i]).darker(160), 1));
            p.setBrush(Palette::color(colors[i]));
            p.drawRect(n);
        }
    };
    // The width has to add up to what drawPicture uses: 1.1 notes for the sheet and its gap, the
    // arrow, then 1.24 for the stack, which is one note plus two shifts of 0.12.
    return iconWordBanner(size, dpr, baseFont, bannerWord(), note * 1.1 + arrow + note * 1.24, note,
                          drawPicture);
}

// Set while run() is active, from before the file dialog until the import dialog is done, so a
// second call in that time gives Rejected at once.
bool s_running = false;

} // namespace

QString ImportDialog::fileDialogTitle()
{
    return tr("Padlark - Import Memoboard");
}

QString ImportDialog::fileFilter()
{
    //: A file dialog filter: keep "(*.zbm)" as it is.
    return tr("Padlark Memoboard (*.zbm)");
}

// Asks for a file first and makes the dialog only when one was chosen. The file's contents are not
// read here: onImport() and onAddNotes() read them when their button is pressed.
int ImportDialog::run(NoteHost& host, QWidget* over, MemoboardImport::Placement place)
{
    if (s_running || host.hasExited())
        return Rejected;
    s_running = true;
    // Clears the flag on every way out, including the return after a cancelled file dialog.
    // Without it one cancel would block imports until the program restarts.
    const auto reset = qScopeGuard([] { s_running = false; });
    const QString path = host.platform().getOpenFileName(over, fileDialogTitle(), fileFilter(),
                                                         QStringLiteral("zbm"));
    // hasExited() is asked again because the program may have ended while the file dialog was
    // open.
    if (path.isEmpty() || host.hasExited())
        return Rejected;
    ImportDialog dlg(host, path, std::move(place));
    return host.runModal(&dlg, over);
}

// Builds the widgets, proposes a name from the file's title and lists the memoboards there are
// now. completeBaseName() drops only the last suffix, so "Work.old.zbm" gives "Work.old".
ImportDialog::ImportDialog(NoteHost& host, const QString& sourcePath, MemoboardImport::Placement place,
                       QWidget* parent)
    : QDialog(parent), m_sourcePath(sourcePath),
      m_sourceTitle(QFileInfo(sourcePath).completeBaseName()), m_host(host),
      m_place(std::move(place))
{
    setWindowTitle(tr("Import Memoboard — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The banner takes the width the rest needs; its picture is drawn once that is known.
    m_banner = new QLabel(this);
    m_banner->setObjectName(QStringLiteral("banner"));
    m_banner->setAccessibleName(tr("Import memoboard"));
    m_banner->setAlignment(Qt::AlignCenter);
    // Ignored keeps the pixmap's own width out of the layout; the minimum width set below is what
    // reserves the room.
    m_banner->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Four and a half text lines high. Multiplying before dividing matters in whole numbers: a
    // font height of 17 gives 76, while 36 / 8 taken first would give 68.
    m_banner->setFixedHeight(fontMetrics().height() * 36 / 8);
    {
        // Room for the picture and the words with a margin each side.
        const qreal h = m_banner->height();
        const qreal note = qRound(h * 0.52);
        QFont bold = font();
        bold.setBold(true);
        bold.setPixelSize(qMax(8, qRound(h * 0.46)));
        // 3.24 is the picture's width in notes from bannerPixmap(), 1.1 + 0.9 + 1.24. At a height
        // of 72 that is 119.88, plus 90 for gaps and margins, plus the measured words, rounded up.
        m_banner->setMinimumWidth(
            qCeil(note * 3.24 + h * 1.25 + QFontMetricsF(bold).horizontalAdvance(bannerWord())));
    }

    m_new = new QRadioButton(tr("Import as &New Memoboard"), this);
    m_new->setObjectName(QStringLiteral("newMemoboard"));
    m_existing = new QRadioButton(tr("Add Notes to &Existing Memoboard"), this);
    m_existing->setObjectName(QStringLiteral("existingMemoboard"));
    m_desktop = new QRadioButton(tr("Send Notes to &Desktop"), this);
    m_desktop->setObjectName(QStringLiteral("desktop"));
    m_alarms = new QCheckBox(tr("Import A&larm Settings"), this);
    m_alarms->setObjectName(QStringLiteral("alarms"));

    auto* nameLabel = new QLabel(tr("Memoboard Na&me :"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("name"));
    m_nameEdit->setAccessibleName(tr("New memoboard name"));
    m_nameEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    limitMemoboardName(m_nameEdit, kMaxNameLength);
    // The buddy makes the label's Alt key move the focus to the field, which has no mnemonic of
    // its own.
    nameLabel->setBuddy(m_nameEdit);
    m_import = new QPushButton(tr("&Import"), this);
    m_import->setObjectName(QStringLiteral("import"));

    auto* listLabel = new QLabel(tr("Mem&oboard Name :"), this);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("memoboards"));
    m_list->setAccessibleName(tr("Existing memoboard"));
    // The width does not follow the longest entry, so a long memoboard name cannot stretch the
    // dialog, whose size is fixed to its layout.
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    listLabel->setBuddy(m_list);
    m_addNotes = new QPushButton(tr("&Send Notes"), this);
    m_addNotes->setObjectName(QStringLiteral("addNotes"));
    // Wide enough for either text the button carries, so the dialog keeps its size.
    m_addNotes->setMinimumWidth(m_addNotes->sizeHint().width());

    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    buttons->setCenterButtons(true);

    // The modes one under the other, the alarm choice beside the last.
    auto* modes = new QGridLayout;
    // Column 1 is an empty gap and column 2 takes the spare width, which pushes the alarm choice
    // in column 3 to the right edge.
    modes->setColumnStretch(2, 1);
    modes->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 2);
    modes->addWidget(m_new, 0, 0);
    modes->addWidget(m_existing, 1, 0);
    modes->addWidget(m_desktop, 2, 0);
    modes->addWidget(m_alarms, 2, 3);

    // Two rows of a label, a field and a button; the fields and buttons line up.
    auto* fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setVerticalSpacing(fontMetrics().height());
    fields->addWidget(nameLabel, 0, 0);
    fields->addLayout(ShadowBox::around(m_nameEdit), 0, 1);
    fields->addWidget(m_import, 0, 2);
    fields->addWidget(listLabel, 1, 0);
    fields->addWidget(m_list, 1, 1);
    fields->addWidget(m_addNotes, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_banner);
    layout->addLayout(modes);
    layout->addSpacing(fontMetrics().height());
    layout->addLayout(fields);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second widget right after its first, so the calls have to follow the
    // chain from start to end.
    setTabOrder(m_new, m_existing);
    setTabOrder(m_existing, m_desktop);
    setTabOrder(m_desktop, m_alarms);
    setTabOrder(m_alarms, m_nameEdit);
    setTabOrder(m_nameEdit, m_import);
    setTabOrder(m_import, m_list);
    setTabOrder(m_list, m_addNotes);
    setTabOrder(m_addNotes, m_cancel);

    // The filter lets eventFilter() tell a mode chosen with the arrow keys from one chosen by
    // mouse or mnemonic.
    for (QRadioButton* r : {m_new, m_existing, m_desktop})
        r->installEventFilter(this);
    // A change of mode toggles two buttons, the old one off and the new one on. Only the one going
    // on calls setMode().
    connect(m_new, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setMode(NewMemoboard);
    });
    connect(m_existing, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setMode(ExistingMemoboard);
    });
    connect(m_desktop, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            setMode(Desktop);
    });
    connect(m_import, &QPushButton::clicked, this, &ImportDialog::onImport);
    connect(m_addNotes, &QPushButton::clicked, this, &ImportDialog::onAddNotes);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The proposed name is the file's title, within the limit of a name.
    m_alarms->setChecked(true);
    // The limit is applied to characters and then to UTF-8 bytes. A title of accented letters such
    // as é takes two bytes each, so cutting by characters alone could leave twice the limit.
    m_nameEdit->setText(QString::fromUtf8(
        Settings::cutUtf8(m_sourceTitle.left(kMaxNameLength).toUtf8(), kMaxNameLength)));
    m_nameEdit->selectAll();
    const int count = memoboardCount();
    QStringList names;
    names.reserve(count);
    // Memoboards count from 1 and list rows from 0: row 0 is memoboard 1. onAddNotes() relies on
    // this order to turn the row back into a number.
    for (int n = 1; n <= count; ++n)
        names.append(memoboardName(n, kNameBufferList));
    m_list->addItems(names);
    m_list->setCurrentIndex(names.isEmpty() ? -1 : 0);
    // Comes last because it touches the buttons, fields and connections made above.
    setMode(NewMemoboard);
}

// The layout has settled the banner's width by now, and the pixel ratio is that of the screen the
// dialog appears on.
void ImportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

// The one place that matches the controls to the mode: a new memoboard uses the name and Import,
// an existing one the list and the other button, the desktop that button alone.
void ImportDialog::setMode(Mode mode)
{
    m_mode = mode;
    QRadioButton* radio = mode == NewMemoboard        ? m_new
                          : mode == ExistingMemoboard ? m_existing
                                                      : m_desktop;
    // The nested call finds the button checked and goes no deeper; this call then sets the same
    // values once more.
    if (!radio->isChecked())
        radio->setChecked(true); // comes back here through toggled()
    const bool isNew = mode == NewMemoboard;
    m_nameEdit->setEnabled(isNew);
    m_import->setEnabled(isNew);
    m_list->setEnabled(mode == ExistingMemoboard);
    m_addNotes->setEnabled(!isNew);
    m_addNotes->setText(mode == Desktop ? tr("&Send Notes") : tr("&Add Notes"));
    // Enter presses the button of the mode chosen.
    m_import->setDefault(isNew);
    m_addNotes->setDefault(!isNew);
    if (m_arrowing)
        return; // the focus stays with the modes, so the next arrow goes on from here
    // Moves on to the next thing to fill in. The desktop needs no field, so its button takes the
    // focus.
    QWidget* focus = isNew                       ? static_cast<QWidget*>(m_nameEdit)
                     : mode == ExistingMemoboard ? static_cast<QWidget*>(m_list)
                                                 : m_addNotes;
    focus->setFocus(Qt::OtherFocusReason);
}

// Handles arrow keys on the mode buttons. An arrow checks the neighbouring button, and its
// toggled() runs setMode() before the key event returns, so m_arrowing is set for exactly that
// time.
bool ImportDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            m_arrowing = true;
            // Calls the button's event() directly, which does not pass through this filter again.
            // Returning true then keeps Qt from delivering the same key a second time.
            const bool handled = watched->event(event);
            m_arrowing = false;
            return handled;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The box belongs to this dialog, so it suits only the time the dialog is on screen; onAddNotes()
// hides it and uses the host's own box.
void ImportDialog::warn(const QString& text)
{
    m_host.platform().messageBox(this, memoboardMessageCaption(), text, Platform::Icon::Warning,
                                 Platform::Ok);
}

// Checks the name and the room for another memoboard before reading the file. Those two problems
// leave the dialog open to be corrected, while an unreadable file closes it.
void ImportDialog::onImport()
{
    if (m_mode != NewMemoboard)
        return;
    const QString name = m_nameEdit->text(); // as entered: spaces count here
    if (showMemoboardNameProblem(m_host.platform(), this,
                                 validateMemoboardName(name, false, false, QString())))
        return;
    if (!canAddMemoboard()) {
        warn(memoboardLimitMessage());
        return;
    }
    const MemoboardImport::Source source = MemoboardImport::read(m_sourcePath);
    if (source.problem != MemoboardImport::Source::None) {
        // Nothing in this dialog can mend the file.
        warn(MemoboardImport::sourceMessage(source, m_sourcePath));
        reject();
        return;
    }
    const MemoboardImport::Outcome made = MemoboardImport::createMemoboard(
        m_host.store(), source.records, name, m_alarms->isChecked());
    // A failure without error text shows no message here, and the dialog just stays open.
    if (!made) {
        // Nothing changed: the user may free some room and try again, or cancel.
        if (!made.error.isEmpty())
            warn(MemoboardImport::createFailedMessage(made.error));
        return;
    }
    accept();
}

// Serves both the existing memoboard and the desktop modes. Unlike onImport(), any failure after
// the dialog is hidden ends it, with no second try.
void ImportDialog::onAddNotes()
{
    if (m_mode == NewMemoboard)
        return;
    int location = NoteStore::kDesktop;
    if (m_mode == ExistingMemoboard) {
        // The index is -1 when there are no memoboards, which gives location 0 and returns with
        // the dialog still open. Row 2 gives location 3. The count is asked afresh because the
        // list was filled when the dialog was made.
        m_target = m_list->currentIndex();
        location = m_target + 1;
        if (m_target < 0 || location > memoboardCount())
            return;
    }
    // From here on the dialog is out of sight, so each path below must end in accept() or
    // reject().
    hide();
    const MemoboardImport::Source source = MemoboardImport::read(m_sourcePath);
    if (source.problem != MemoboardImport::Source::None) {
        m_host.messageBox(MemoboardImport::sourceMessage(source, m_sourcePath),
                          Platform::Icon::Warning, Platform::Ok);
        reject();
        return;
    }
    // Nothing is added to the store once the host has exited.
    if (m_host.hasExited()) {
        reject();
        return;
    }
    // The placement given to run() is used only here; createMemoboard() does not take one.
    const NoteStore::Result r = MemoboardImport::addNotes(m_host.store(), source.records, location,
                                                          m_alarms->isChecked(), m_place);
    if (!r) {
        m_host.messageBox(MemoboardImport::addFailedMessage(r), Platform::Icon::Warning,
                          Platform::Ok);
        reject();
        return;
    }
    accept();
}
