// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/ImportDialog.h"

#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/NameValidator.h"
#include "notes/NoteHost.h"
#include "notes/Palette.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>

namespace {

// Bitmap 169: a file sheet with an arrow into a little stack of notes, and the word "Import".
QPixmap bannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont)
{
    QPixmap pm = bannerBand(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal h = size.height();
    const qreal note = qRound(h * 0.52);
    QFont font = baseFont;
    font.setBold(true);
    font.setPixelSize(qMax(8, qRound(h * 0.42)));
    const QString word = QStringLiteral("Import Memoboard");
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(word);
    const qreal arrow = note * 0.9;
    const qreal total = note + arrow + note * 1.2 + note * 0.5 + textWidth;
    qreal x = qRound((size.width() - total) / 2);
    const qreal top = qRound((h - note) / 2);
    const QColor ink(0x30, 0x40, 0x60);

    // The file: a white sheet with a folded corner.
    const QRectF sheet(x, top, note * 0.8, note);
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
        const qreal y = sheet.top() + sheet.height() * (0.25 + 0.18 * i);
        p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
    x += note + note * 0.1;

    // The arrow.
    p.setPen(QPen(ink, qMax(1.5, h * 0.05), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal mid = top + note / 2;
    p.drawLine(QPointF(x, mid), QPointF(x + arrow * 0.8, mid));
    p.drawLine(QPointF(x + arrow * 0.8, mid), QPointF(x + arrow * 0.55, mid - arrow * 0.25));
    p.drawLine(QPointF(x + arrow * 0.8, mid), QPointF(x + arrow * 0.55, mid + arrow * 0.25));
    x += arrow;

    // Three notes, one over the other.
    const int colors[] = {Palette::Aqua, Palette::Lime, Palette::Yellow};
    for (int i = 0; i < 3; ++i) {
        const QRectF n(x + i * note * 0.12, top - note * 0.12 + i * note * 0.12, note, note);
        p.setPen(QPen(Palette::color(colors[i]).darker(160), 1));
        p.setBrush(Palette::color(colors[i]));
        p.drawRect(n);
    }
    x += note * 1.2 + note * 0.5;

    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(x, 0, textWidth + 2, h), Qt::AlignLeft | Qt::AlignVCenter, word);
    return pm;
}

bool s_running = false;

} // namespace

QString ImportDialog::fileDialogTitle()
{
    return QStringLiteral("Padlark - Import Memoboard");
}

QString ImportDialog::fileFilter()
{
    return QStringLiteral("Padlark Memoboard (*.zbm)");
}

int ImportDialog::run(NoteHost& host, QWidget* over, MemoboardImport::Placement place)
{
    if (s_running || host.hasExited())
        return Rejected;
    s_running = true;
    const auto reset = qScopeGuard([] { s_running = false; });
    const QString path = host.platform().getOpenFileName(over, fileDialogTitle(), fileFilter(),
                                                         QStringLiteral("zbm"));
    if (path.isEmpty() || host.hasExited())
        return Rejected;
    ImportDialog dlg(host, path, std::move(place));
    return host.RunModal(&dlg, over);
}

ImportDialog::ImportDialog(NoteHost& host, const QString& sourcePath, MemoboardImport::Placement place,
                       QWidget* parent)
    : QDialog(parent), m_sourcePath(sourcePath),
      m_sourceTitle(QFileInfo(sourcePath).completeBaseName()), m_host(host),
      m_place(std::move(place))
{
    setWindowTitle(tr("Import Memoboard — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };
    const int gap = du(0, 0, 0, 3).height();

    m_banner =
        bannerLabel(this, IDC_BANNER, QStringLiteral("Import memoboard"), du(2, 6, 243, 36));

    // The three modes, one under the other; each row as high as the control needs.
    auto radio = [&](const QString& text, int id, QRect at, int minTop) {
        auto* b = new QRadioButton(text, this);
        b->setObjectName(QString::number(id));
        at.setWidth(std::max(at.width(), b->sizeHint().width()));
        at.setHeight(std::max(at.height(), b->sizeHint().height()));
        at.moveTop(std::max(at.top(), minTop));
        b->setGeometry(at);
        return b;
    };
    m_new = radio(QStringLiteral("Import as &New Memoboard"), IDC_NEW, du(19, 49, 101, 10),
                   m_banner->geometry().bottom() + gap);
    m_existing = radio(QStringLiteral("Add Notes to &Existing Memoboard"), IDC_EXISTING,
                        du(19, 66, 123, 10), m_new->geometry().bottom() + 1);
    m_desktop = radio(QStringLiteral("Send Notes to &Desktop"), IDC_DESKTOP, du(19, 82, 88, 10),
                       m_existing->geometry().bottom() + 1);

    m_alarms = new QCheckBox(QStringLiteral("Import A&larm Settings"), this);
    m_alarms->setObjectName(QString::number(IDC_ALARMS));
    QRect alarmsRect = du(155, 81, 83, 12);
    alarmsRect.setLeft(std::max(alarmsRect.left(), m_existing->geometry().right() + gap));
    alarmsRect.setWidth(std::max(alarmsRect.width(), m_alarms->sizeHint().width()));
    alarmsRect.setHeight(std::max(alarmsRect.height(), m_alarms->sizeHint().height()));
    alarmsRect.moveTop(m_desktop->geometry().center().y() - alarmsRect.height() / 2);
    m_alarms->setGeometry(alarmsRect);

    // Two rows of a label, a field and a button; the fields and buttons line up.
    auto* nameLabel = new QLabel(QStringLiteral("Memoboard Na&me :"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QString::number(IDC_NAME));
    m_nameEdit->setAccessibleName(QStringLiteral("New memoboard name"));
    limitMemoboardName(m_nameEdit, kMaxNameLength);
    nameLabel->setBuddy(m_nameEdit);
    m_import = new QPushButton(QStringLiteral("&Import"), this);
    m_import->setObjectName(QString::number(IDC_IMPORT));

    auto* listLabel = new QLabel(QStringLiteral("Mem&oboard Name :"), this);
    m_list = new QComboBox(this);
    m_list->setObjectName(QString::number(IDC_MEMOBOARDS));
    m_list->setAccessibleName(QStringLiteral("Existing memoboard"));
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    listLabel->setBuddy(m_list);
    m_addNotes = new QPushButton(QStringLiteral("&Add Notes"), this);
    m_addNotes->setObjectName(QString::number(IDC_ADD_NOTES));

    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QString::number(IDCANCEL));

    const int labelRight =
        std::max({du(16, 0, 63, 0).right(), nameLabel->sizeHint().width() + du(16, 0, 0, 0).x(),
                  listLabel->sizeHint().width() + du(15, 0, 0, 0).x()});
    const int fieldLeft = std::max(du(86, 0, 0, 0).x(), labelRight + gap);
    const int fieldWidth = du(0, 0, 92, 0).width();
    const int buttonLeft = std::max(du(182, 0, 0, 0).x(), fieldLeft + fieldWidth + gap * 2);
    // Wide enough for either text the button can carry.
    const int buttonWidth =
        std::max({du(0, 0, 53, 0).width(), m_import->sizeHint().width(),
                  QPushButton(QStringLiteral("&Send Notes")).sizeHint().width(),
                  m_addNotes->sizeHint().width(), m_cancel->sizeHint().width()});
    const int rowHeight =
        std::max({du(0, 0, 0, 12).height(), m_import->sizeHint().height(),
                  m_nameEdit->sizeHint().height(), m_list->sizeHint().height()});

    auto row = [&](QLabel* label, QWidget* field, QPushButton* button, int top) {
        button->setGeometry(buttonLeft, top, buttonWidth, rowHeight);
        const int fh = field->sizeHint().height();
        field->setGeometry(fieldLeft, top + (rowHeight - fh) / 2, fieldWidth, fh);
        const int lh = label->sizeHint().height();
        label->setGeometry(du(15, 0, 0, 0).x(), top + (rowHeight - lh) / 2,
                           fieldLeft - gap - du(15, 0, 0, 0).x(), lh);
    };
    const int nameTop =
        std::max(du(0, 113, 0, 0).y(),
                 std::max(m_desktop->geometry().bottom(), alarmsRect.bottom()) + gap * 4);
    row(nameLabel, m_nameEdit, m_import, nameTop);
    // The grey block behind the edit reads as its shadow.
    auto* shadow = new QFrame(this);
    shadow->setAutoFillBackground(true);
    QPalette pal = shadow->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    shadow->setPalette(pal);
    const QRect off = du(2, 2, 0, 0);
    shadow->setGeometry(m_nameEdit->geometry().translated(off.x(), off.y()));
    shadow->stackUnder(m_nameEdit);

    const int listTop = std::max(du(0, 142, 0, 0).y(), nameTop + rowHeight + gap * 4);
    row(listLabel, m_list, m_addNotes, listTop);

    const int cancelTop = std::max(du(0, 174, 0, 0).y(), listTop + rowHeight + gap * 4);
    const int right = std::max(
        {du(247, 0, 0, 0).x(), buttonLeft + buttonWidth + gap * 3, alarmsRect.right() + gap * 3});
    m_cancel->setGeometry((right - buttonWidth) / 2, cancelTop, buttonWidth, rowHeight);
    m_banner->setGeometry(du(2, 0, 0, 0).x(), m_banner->y(), right - 2 * du(2, 0, 0, 0).x(),
                           m_banner->height());
    setFixedSize(right, std::max(du(0, 0, 0, 194).height(), cancelTop + rowHeight + gap * 3));

    setTabOrder(m_new, m_existing);
    setTabOrder(m_existing, m_desktop);
    setTabOrder(m_desktop, m_alarms);
    setTabOrder(m_alarms, m_nameEdit);
    setTabOrder(m_nameEdit, m_import);
    setTabOrder(m_import, m_list);
    setTabOrder(m_list, m_addNotes);
    setTabOrder(m_addNotes, m_cancel);

    for (QRadioButton* r : {m_new, m_existing, m_desktop})
        r->installEventFilter(this);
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
    connect(m_import, &QPushButton::clicked, this, &ImportDialog::OnImport);
    connect(m_addNotes, &QPushButton::clicked, this, &ImportDialog::OnAddNotes);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The proposed name is the file's title, within the limit of a name.
    m_alarms->setChecked(true);
    m_nameEdit->setText(QString::fromUtf8(
        Settings::cutUtf8(m_sourceTitle.left(kMaxNameLength).toUtf8(), kMaxNameLength)));
    m_nameEdit->selectAll();
    const int count = GetMemoboardCount();
    QStringList names;
    names.reserve(count);
    for (int n = 1; n <= count; ++n)
        names.append(GetMemoboardName(n, kNameBufferList));
    m_list->addItems(names);
    m_list->setCurrentIndex(names.isEmpty() ? -1 : 0);
    setMode(NewMemoboard);
    m_banner->setPixmap(bannerPixmap(m_banner->size(), devicePixelRatioF(), font()));
}

void ImportDialog::setMode(Mode mode)
{
    m_mode = mode;
    QRadioButton* radio = mode == NewMemoboard        ? m_new
                          : mode == ExistingMemoboard ? m_existing
                                                      : m_desktop;
    if (!radio->isChecked())
        radio->setChecked(true); // comes back here through toggled()
    const bool isNew = mode == NewMemoboard;
    m_nameEdit->setEnabled(isNew);
    m_import->setEnabled(isNew);
    m_list->setEnabled(mode == ExistingMemoboard);
    m_addNotes->setEnabled(!isNew);
    m_addNotes->setText(mode == Desktop ? QStringLiteral("&Send Notes")
                                         : QStringLiteral("&Add Notes"));
    // Enter presses the button of the mode chosen.
    m_import->setDefault(isNew);
    m_addNotes->setDefault(!isNew);
    if (m_arrowing)
        return; // the focus stays with the modes, so the next arrow goes on from here
    QWidget* focus = isNew                       ? static_cast<QWidget*>(m_nameEdit)
                     : mode == ExistingMemoboard ? static_cast<QWidget*>(m_list)
                                                 : m_addNotes;
    focus->setFocus(Qt::OtherFocusReason);
}

bool ImportDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            m_arrowing = true;
            const bool handled = watched->event(event);
            m_arrowing = false;
            return handled;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportDialog::warn(const QString& text)
{
    m_host.platform().messageBox(this, MemoboardMessageCaption(), text, Platform::Icon::Warning,
                                 Platform::Ok);
}

void ImportDialog::OnImport()
{
    if (m_mode != NewMemoboard)
        return;
    const QString name = m_nameEdit->text(); // as entered: spaces count here
    if (ShowMemoboardNameProblem(m_host.platform(), this,
                                 ValidateMemoboardName(name, false, false, QString())))
        return;
    if (!CanAddMemoboard()) {
        warn(MemoboardLimitMessage());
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
    if (!made) {
        // Nothing changed: the user may free some room and try again, or cancel.
        if (!made.error.isEmpty())
            warn(MemoboardImport::createFailedMessage(made.error));
        return;
    }
    done(IDC_IMPORT);
}

void ImportDialog::OnAddNotes()
{
    if (m_mode == NewMemoboard)
        return;
    int location = NoteStore::kDesktop;
    if (m_mode == ExistingMemoboard) {
        m_target = m_list->currentIndex();
        location = m_target + 1;
        if (m_target < 0 || location > GetMemoboardCount())
            return;
    }
    hide();
    const MemoboardImport::Source source = MemoboardImport::read(m_sourcePath);
    if (source.problem != MemoboardImport::Source::None) {
        m_host.MessageBox(MemoboardImport::sourceMessage(source, m_sourcePath),
                          Platform::Icon::Warning, Platform::Ok);
        reject();
        return;
    }
    if (m_host.hasExited()) {
        reject();
        return;
    }
    const NoteStore::Result r = MemoboardImport::addNotes(m_host.store(), source.records, location,
                                                          m_alarms->isChecked(), m_place);
    if (!r) {
        m_host.MessageBox(MemoboardImport::addFailedMessage(r), Platform::Icon::Warning,
                          Platform::Ok);
        reject();
        return;
    }
    done(IDC_ADD_NOTES);
}
