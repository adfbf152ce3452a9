/*
 * Builds a dialog with four tabbed pages and saves them together on OK. The constructor adds the
 * pages in tab order and loads the first; a change of tab loads the page it leads to. On OK,
 * accept() passes one batch through the pages in order and commits it only when none refused. The
 * pages then hear of it through applied(), and the dialog closes. The tab widget and the page list
 * share their indexes, so both must be filled together.
 */
#include "prefs/PrefsSheet.h"

#include "prefs/AlarmPage.h"
#include "prefs/MiscPage.h"
#include "prefs/NMPage.h"
#include "prefs/SoundsPage.h"
#include "settings/Settings.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

CPrefsSheet::CPrefsSheet(Platform& platform, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setObjectName(QStringLiteral("PrefsSheet"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabs"));
    addPage(new CNMPage(platform, m_pTabs));
    addPage(new CAlarmPage(platform, m_pTabs));
    addPage(new CSoundsPage(platform, m_pTabs));
    addPage(new CMiscPage(platform, m_pTabs));

    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &CPrefsSheet::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &CPrefsSheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pButtons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The first page is current from the start and loads at once; the others when first shown.
    m_pTabs->setCurrentIndex(0);
    // The signal is connected only afterwards, so the tabs added above did not trigger it and this
    // page needs its own call.
    m_pages.first()->ensureLoaded();
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < m_pages.size())
            m_pages[i]->ensureLoaded();
    });
}

void CPrefsSheet::addPage(CPrefsPage* page)
{
    m_pages.append(page);
    m_pTabs->addTab(page, page->caption());
}

void CPrefsSheet::accept()
{
    // Lives only for this call: a refusal by any page leaves through the return below, and the
    // values collected so far go with it.
    Settings::Batch batch;
    for (int i = 0; i < m_pages.size(); ++i) {
        if (!m_pages[i]->apply(batch)) {
            m_pTabs->setCurrentIndex(i);
            return;
        }
    }
    // A failure is told through the settings' own failure handler, once.
    if (!batch.isEmpty())
        batch.commit();
    for (CPrefsPage* page : m_pages)
        page->applied();
    QDialog::accept();
}
