// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Settings.h"

#include <QWidget>

class Platform;

// One page of the preferences sheet. A page reads its controls from the settings the first
// time it is shown and writes them back only when the sheet closes with OK; a page that was
// never shown writes nothing, so its keys stay exactly as they were.
class PreferencesPage : public QWidget {
    Q_OBJECT
public:
    PreferencesPage(Platform& platform, const QString& tabCaption, QWidget* parent = nullptr)
        : QWidget(parent), m_platform(platform), m_caption(tabCaption)
    {
    }

    const QString& caption() const { return m_caption; }
    // The caption of the pages' message boxes.
    static QString messageCaption() { return tr("Padlark Message"); }
    bool wasShown() const { return m_loaded; }

    // The sheet calls this when the page becomes current; the first call loads the page.
    void ensureLoaded()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        loadPage();
    }
    // OK on the sheet: writes the page when it was shown. False when the page refuses to
    // close (a value out of range); the sheet then stays open on this page.
    bool apply()
    {
        Settings::Batch own;
        if (!apply(own))
            return false;
        if (!own.isEmpty())
            own.commit();
        applied();
        return true;
    }
    // The same, with the settings the page puts into batch() collected in the sheet's batch:
    // the sheet writes the values of every page in one rewrite, and only when no page refused.
    // The sheet calls applied() after its commit.
    bool apply(Settings::Batch& batch)
    {
        if (!m_loaded)
            return true;
        m_batch = &batch;
        const bool ok = savePage();
        m_batch = nullptr;
        return ok;
    }
    void applied()
    {
        if (m_loaded)
            pageSaved();
    }

protected:
    virtual void loadPage() = 0;
    virtual bool savePage() = 0;
    // After the settings were written: files of the page's own.
    virtual void pageSaved() {}
    Platform& platform() { return m_platform; }
    // Where savePage() may put its settings instead of writing each at once.
    Settings::Batch& batch() { return *m_batch; }

private:
    Platform& m_platform;
    QString m_caption;
    bool m_loaded = false;
    Settings::Batch* m_batch = nullptr;
};
