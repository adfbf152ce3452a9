// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/ProgramPropertiesDialog.h"

#include "controls/Banner.h"
#include "controls/DialogUnits.h"
#include "platform/Platform.h"
#include "programs/ProgramBanner.h"
#include "programs/ProgramListDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

ProgramPropertiesDialog::ProgramPropertiesDialog(Platform& platform, const ProgramRecord& entry,
                                             QWidget* parent)
    : QDialog(parent), m_platform(platform), m_entry(entry)
{
    setWindowTitle(tr("Program Properties — Padlark"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const QFontMetrics fm(font());
    auto du = [&fm](int x, int y, int w, int h) { return dialogRect(fm, x, y, w, h); };
    const int unit = du(1, 0, 0, 0).width();

    m_banner =
        bannerLabel(this, IDC_BANNER, QStringLiteral("Program properties"), du(1, 2, 196, 28));

    // One label and one line per property, each label above its field.
    auto* browsePath = new QPushButton(QStringLiteral("..."), this);
    auto* browseFolder = new QPushButton(QStringLiteral("..."), this);
    const int editHeight = std::max(du(0, 0, 0, 12).height(), fm.height() + 6);
    const int browseWidth =
        std::max(du(0, 0, 14, 0).width(), fm.horizontalAdvance(QStringLiteral("...")) + 12);
    const int left = du(4, 0, 0, 0).x();
    const int fieldWidth = du(0, 0, 186, 0).width();
    int y = m_banner->geometry().bottom() + du(0, 0, 0, 4).height();
    auto addField = [&](const QString& label, int id, int limit, QPushButton* browse, int browseId,
                        const char* browseName) {
        auto* l = new QLabel(label, this);
        l->setGeometry(left, y, std::max(fieldWidth, l->sizeHint().width()), fm.height() + 2);
        y += fm.height() + 3;
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::number(id));
        e->setMaxLength(limit);
        l->setBuddy(e);
        if (browse) {
            e->setGeometry(left, y, fieldWidth - browseWidth - 2 * unit, editHeight);
            browse->setObjectName(QString::number(browseId));
            browse->setAccessibleName(QString::fromLatin1(browseName));
            browse->setGeometry(e->geometry().right() + 2 * unit, y, browseWidth, editHeight);
        } else {
            e->setGeometry(left, y, fieldWidth, editHeight);
        }
        y += editHeight + du(0, 0, 0, 6).height();
        return e;
    };
    // The limits keep each text inside its field of the list file.
    m_editName = addField(QStringLiteral("Program &Name:"), IDC_NAME, 255, nullptr, 0, nullptr);
    m_editPath = addField(QStringLiteral("Program Pa&th:"), IDC_PATH, 259, browsePath,
                          IDC_BROWSE_PATH, "Choose the program");
    m_editArguments =
        addField(QStringLiteral("Program &Arguments:"), IDC_ARGUMENTS, 255, nullptr, 0, nullptr);
    m_editStartup = addField(QStringLiteral("Start&up Path:"), IDC_STARTUP, 259, browseFolder,
                             IDC_BROWSE_FOLDER, "Choose the startup folder");

    auto* styleLabel = new QLabel(QStringLiteral("Program St&yle:"), this);
    m_cmbStyle = new QComboBox(this);
    m_cmbStyle->setObjectName(QString::number(IDC_STYLE));
    m_cmbStyle->addItems(
        {QStringLiteral("Normal"), QStringLiteral("Maximized"), QStringLiteral("Minimized")});
    // Kept with the entry; most Linux window managers let a program open its own window.
    m_cmbStyle->setToolTip(QStringLiteral(
        "Stored with the program. The desktop decides how the program's window opens."));
    styleLabel->setBuddy(m_cmbStyle);
    const int comboHeight = m_cmbStyle->sizeHint().height();
    styleLabel->setGeometry(left, y + (comboHeight - fm.height()) / 2,
                            styleLabel->sizeHint().width(), fm.height() + 2);
    m_cmbStyle->setGeometry(styleLabel->geometry().right() + 4 * unit, y,
                            std::max(du(0, 0, 71, 0).width(), m_cmbStyle->sizeHint().width()),
                            comboHeight);
    y += comboHeight + du(0, 0, 0, 14).height();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok->setObjectName(QString::number(IDOK));
    cancel->setObjectName(QString::number(IDCANCEL));
    ok->setDefault(true);
    const int buttonWidth =
        std::max({du(0, 0, 50, 0).width(), ok->sizeHint().width(), cancel->sizeHint().width()});
    const int buttonHeight = std::max(du(0, 0, 0, 14).height(), ok->sizeHint().height());
    const int width = std::max(du(0, 0, 198, 0).width(), left + fieldWidth + left);
    const int gap = du(0, 0, 24, 0).width();
    ok->setGeometry(width / 2 - gap / 2 - buttonWidth, y, buttonWidth, buttonHeight);
    cancel->setGeometry(width / 2 + gap / 2, y, buttonWidth, buttonHeight);
    setFixedSize(width, y + buttonHeight + du(0, 0, 0, 10).height());
    m_banner->setGeometry(0, m_banner->y(), width, m_banner->height());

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
    connect(ok, &QPushButton::clicked, this, &ProgramPropertiesDialog::onOk);
    connect(cancel, &QPushButton::clicked, this, [this] { done(IDCANCEL); });

    m_editName->setText(m_entry.programName());
    m_editPath->setText(m_entry.programPath());
    m_editArguments->setText(m_entry.arguments());
    m_editStartup->setText(m_entry.startupPath());
    m_cmbStyle->setCurrentIndex(styleIndex(m_entry.m_showStyle));
    m_editName->selectAll();
    m_editName->setFocus(Qt::OtherFocusReason);
}

int ProgramPropertiesDialog::styleIndex(int showStyle)
{
    return showStyle == 2 || showStyle == 3 ? showStyle - 1 : 0;
}

void ProgramPropertiesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_bannerDrawn) {
        m_bannerDrawn = true;
        m_banner->setPixmap(programBannerPixmap(m_banner->size(), devicePixelRatioF(), font(),
                                                 QStringLiteral("Program")));
    }
}

void ProgramPropertiesDialog::onBrowsePath()
{
    const QString path = m_platform.getProgramFileName(this, ProgramListDialog::addTitle());
    if (path.isEmpty())
        return;
    m_editPath->setText(path);
    m_editPath->selectAll();
    m_editPath->setFocus(Qt::OtherFocusReason);
}

void ProgramPropertiesDialog::onBrowseFolder()
{
    const QString folder =
        m_platform.getFolderName(this, QStringLiteral("Select a folder"), m_editStartup->text());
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
    if (name.isEmpty() || path.isEmpty()) {
        done(IDCANCEL);
        return;
    }
    m_entry.setProgramName(name);
    m_entry.setProgramPath(path);
    m_entry.setArguments(m_editArguments->text());
    m_entry.setStartupPath(m_editStartup->text());
    m_entry.m_showStyle = uint8_t(m_cmbStyle->currentIndex() + 1);
    done(IDOK);
}

void ProgramPropertiesDialog::done(int result)
{
    QDialog::done(result == QDialog::Rejected ? int(IDCANCEL) : result);
}
