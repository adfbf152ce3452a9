// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PreferencesDialog.h"

#include "prefs/AlarmPage.h"
#include "prefs/MiscPage.h"
#include "prefs/NotesPage.h"
#include "prefs/SoundsPage.h"
#include "settings/Settings.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(Platform& platform, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Preferences — Padlark"));
    setObjectName(QStringLiteral("preferences"));
    // Drops the "?" button that Windows puts in a dialog's title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    addPage(new NotesPage(platform, m_tabs));
    addPage(new AlarmPage(platform, m_tabs));
    addPage(new SoundsPage(platform, m_tabs));
    addPage(new MiscPage(platform, m_tabs));

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(m_buttons);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first page is current from the start and loads at once; the others when first shown.
    m_tabs->setCurrentIndex(0);
    // Called by hand because adding the first tab already made it current, before the signal below
    // is connected, and setting index 0 again emits nothing.
    m_pages.first()->ensureLoaded();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < m_pages.size())
            m_pages[i]->ensureLoaded();
    });
}

void PreferencesDialog::addPage(PreferencesPage* page)
{
    // List and tabs grow in step, so a tab index is also an index into m_pages. The tab handler
    // and accept() rely on that.
    m_pages.append(page);
    m_tabs->addTab(page, page->caption());
}

void PreferencesDialog::accept()
{
    // The batch is local: when the third page refuses, what the first two put into it is dropped
    // with the return and nothing is committed.
    Settings::Batch batch;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]->apply(batch)) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
    // A failure is told through the settings' own failure handler, once.
    if (!batch.isEmpty())
        batch.commit();
    // After the commit, so that pageSaved() runs with the settings already handed over.
    for (PreferencesPage* page : m_pages)
        page->applied();
    // Closes the dialog with the Accepted result, which is why a refusing page returns before it.
    QDialog::accept();
}
