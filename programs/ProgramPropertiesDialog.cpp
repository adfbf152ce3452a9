// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramPropertiesDialog.h"

#include "alarms/BannerLabel.h"
#include "platform/Platform.h"
#include "programs/ProgramBanner.h"
#include "programs/ProgramListDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


// Edits a private copy of one program-list record through a form. The constructor lays out the
// fields, sets the tab order, wires the buttons and fills the form from the copy. The two browse
// handlers change only the text shown in the form. onOk alone writes the form back into the copy,
// just before accepting, so an abandoned dialog leaves the record as it came in.
ProgramPropertiesDialog::ProgramPropertiesDialog(Platform& platform, const ProgramRecord& entry,
                                             QWidget* parent)
    : QDialog(parent), m_platform(platform), m_entry(entry)
{
    setWindowTitle(tr("Program Properties — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());

    m_banner = new BannerLabel(
        tr("Program properties"), [](const QSize& size, qreal dpr, const QFont& font) {
            return programBannerPixmap(size, dpr, font, ProgramPropertiesDialog::tr("Program"));
        });

    auto* layout = new QVBoxLayout(this);
    // The dialog takes its size from the layout and the user can't resize it, so the minimum field
    // widths set below feed directly into its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_banner);

    // One label and one line per property, each label above its field.
    auto* browsePath = new QPushButton(tr("..."));
    auto* browseFolder = new QPushButton(tr("..."));
    // Appends one label-and-field block and returns the field. With a null browse button the two
    // browse texts go unused, which is why such calls can pass nullptr for the name. It captures
    // the local layout and font metrics by reference, so it must not outlive the constructor.
    auto addField = [&](const QString& label, const char* name, int limit, QPushButton* browse,
                        const char* browseName, const QString& browseAccessible) {
        auto* l = new QLabel(label);
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(limit);
        e->setMinimumWidth(fm.averageCharWidth() * 45);
        // The buddy turns the letter after & in the label into a shortcut for this field. The
        // letters have to stay distinct across the form: N, T, A, U and Y.
        l->setBuddy(e);
        layout->addWidget(l);
        if (browse) {
            browse->setObjectName(QString::fromLatin1(browseName));
            browse->setAccessibleName(browseAccessible);
            // Push buttons in a dialog are auto-default, so Enter on a focused browse button would
            // open the chooser. With this off, Enter goes to the default button, OK.
            browse->setAutoDefault(false);
            browse->setFixedWidth(fm.horizontalAdvance(QStringLiteral("...")) + 16);
            auto* row = new QHBoxLayout;
            row->addWidget(e, 1);
            row->addWidget(browse);
            layout->addLayout(row);
        } else {
            layout->addWidget(e);
        }
        layout->addSpacing(fm.height() / 2);
        return e;
    };
    // The limits keep each text inside its field of the list file.
    m_editName = addField(tr("Program &Name:"), "programName", 255, nullptr, nullptr, QString());
    m_editPath = addField(tr("Program Pa&th:"), "programPath", 259, browsePath, "browsePath",
                          tr("Choose the program"));
    m_editArguments =
        addField(tr("Program &Arguments:"), "arguments", 255, nullptr, nullptr, QString());
    m_editStartup = addField(tr("Start&up Path:"), "startupPath", 259, browseFolder,
                             "browseFolder", tr("Choose the startup folder"));

    auto* styleLabel = new QLabel(tr("Program St&yle:"));
    m_cmbStyle = new QComboBox;
    m_cmbStyle->setObjectName(QStringLiteral("programStyle"));
    // The order matters: position plus one is the stored show style, so moving or inserting an
    // item changes what saved entries mean.
    m_cmbStyle->addItems({tr("Normal"), tr("Maximized"), tr("Minimized")});
    // Kept with the entry; most Linux window managers let a program open its own window.
    m_cmbStyle->setToolTip(
        tr("Stored with the program. The desktop decides how the program's window opens."));
    styleLabel->setBuddy(m_cmbStyle);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(styleLabel);
    styleRow->addWidget(m_cmbStyle);
    styleRow->addStretch(1);
    layout->addLayout(styleRow);
    layout->addSpacing(fm.height());

    auto* box = new QDialogButtonBox;
    QPushButton* ok = box->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    box->setCenterButtons(true);
    layout->addWidget(box);

    // setTabOrder needs both widgets in the same window, so the chain comes after everything has
    // been put into the layout.
    setTabOrder(m_editName, m_editPath);
    setTabOrder(m_editPath, browsePath);
    setTabOrder(browsePath, m_editArguments);
    setTabOrder(m_editArguments, m_editStartup);
    setTabOrder(m_editStartup, browseFolder);
    setTabOrder(browseFolder, m_cmbStyle);
    setTabOrder(m_cmbStyle, ok);
    setTabOrder(ok, cancel);

    connect(browsePath, &QPushButton::clicked, this, &ProgramPropertiesDialog::onBrowsePath);
    connect(browseFolder, &QPushButton::clicked, this, &ProgramPropertiesDialog::onBrowseFolder);
    connect(box, &QDialogButtonBox::accepted, this, &ProgramPropertiesDialog::onOk);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_editName->setText(m_entry.programName());
    m_editPath->setText(m_entry.programPath());
    m_editArguments->setText(m_entry.arguments());
    m_editStartup->setText(m_entry.startupPath());
    // Needs the items added above, since an index into an empty combo box would not select
    // anything.
    m_cmbStyle->setCurrentIndex(styleIndex(m_entry.m_showStyle));
    m_editName->selectAll();
    m_editName->setFocus(Qt::OtherFocusReason);
}

int ProgramPropertiesDialog::styleIndex(int showStyle)
{
    // Undoes the plus one in onOk: 2 gives index 1 and 3 gives index 2, while 1, 0 or 7 all give
    // index 0.
    return showStyle == 2 || showStyle == 3 ? showStyle - 1 : 0;
}

void ProgramPropertiesDialog::onBrowsePath()
{
    const QString path = m_platform.getProgramFileName(this, ProgramListDialog::addTitle());
    // An empty result leaves the typed path as it was.
    if (path.isEmpty())
        return;
    m_editPath->setText(path);
    m_editPath->selectAll();
    m_editPath->setFocus(Qt::OtherFocusReason);
}

void ProgramPropertiesDialog::onBrowseFolder()
{
    const QString folder =
        m_platform.getFolderName(this, tr("Select a folder"), m_editStartup->text());
    if (folder.isEmpty())
        return;
    m_editStartup->setText(folder);
    m_editStartup->selectAll();
    m_editStartup->setFocus(Qt::OtherFocusReason);
}

void ProgramPropertiesDialog::onOk()
{
    const QString name = m_editName->text().trimmed();
    const QString path = m_editPath->text().trimmed();
    // Checked before the first setter runs, so a rejected dialog has not changed any part of
    // m_entry.
    if (name.isEmpty() || path.isEmpty()) {
        reject();
        return;
    }
    m_entry.setProgramName(name);
    m_entry.setProgramPath(path);
    // Arguments and startup path are stored as typed, untrimmed, and may be empty.
    m_entry.setArguments(m_editArguments->text());
    m_entry.setStartupPath(m_editStartup->text());
    // Index 2 is stored as 3. An entry that came in with an unlisted style such as 7 was shown as
    // Normal and is saved as 1.
    m_entry.m_showStyle = uint8_t(m_cmbStyle->currentIndex() + 1);
    accept();
}
