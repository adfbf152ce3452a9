#pragma once

#include <QDialog>
#include <QList>

class CPrefsPage;
class Platform;
class QDialogButtonBox;
class QTabWidget;

// The preferences: four pages on tabs, OK and Cancel. A page loads when its tab is first
// shown; OK writes the pages that were shown, all settings in one rewrite of the file, and
// Cancel writes nothing.
class CPrefsSheet : public QDialog {
    Q_OBJECT
public:
    enum { IDS_CAPTION = 109 };

    explicit CPrefsSheet(Platform& platform, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_pTabs; }
    const QList<CPrefsPage*>& pages() const { return m_pages; }

    // OK: every shown page gives its values; a page that refuses becomes current and the
    // sheet stays open.
    void accept() override;

private:
    void addPage(CPrefsPage* page);

    QTabWidget* m_pTabs = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    QList<CPrefsPage*> m_pages;
};
