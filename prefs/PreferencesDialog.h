// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>

class PreferencesPage;
class Platform;
class QDialogButtonBox;
class QTabWidget;

// The preferences: four pages on tabs, OK and Cancel. A page loads when its tab is first
// shown; OK writes the pages that were shown, all settings in one rewrite of the file, and
// Cancel writes nothing.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(Platform& platform, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }
    const QList<PreferencesPage*>& pages() const { return m_pages; }

    // OK: every shown page gives its values; a page that refuses becomes current and the
    // sheet stays open.
    void accept() override;

private:
    void addPage(PreferencesPage* page);

    QTabWidget* m_tabs = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QList<PreferencesPage*> m_pages;
};
