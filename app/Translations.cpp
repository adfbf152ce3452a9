// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace Translations {

namespace {

const QString kCatalogueFolder = QStringLiteral(":/i18n");

// The catalogue's language, or empty when the locale's languages have none: the desktop asks
// for its languages in order of preference, and English comes before a later catalogue.
QString chosenLanguage(const QLocale& locale)
{
    // Listed only when a language besides English is asked for: listing reads every
    // catalogue's header, which an English start does not need.
    std::optional<QStringList> ours;
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = ui.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return {};
        if (!ours)
            ours = languages();
        if (ours->contains(language))
            return language;
    }
    return {};
}

bool load(QCoreApplication& app, const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QStringList languages()
{
    QStringList result;
    // Matched by hand: name filters are regular expressions, and this runs at every start.
    const QStringList files = QDir(kCatalogueFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& f : files)
        if (f.startsWith(QLatin1String("padlark_")) && f.endsWith(QLatin1String(".qm")) &&
            f.size() > 11)
            result.append(f.mid(8, f.size() - 8 - 3));
    return result;
}

QStringList install(QCoreApplication& app, const QLocale& locale)
{
    const QString language = chosenLanguage(locale);
    if (language.isEmpty())
        return {};
    QStringList installed;
    const QString ours = QStringLiteral("padlark_") + language;
    if (load(app, ours, kCatalogueFolder))
        installed.append(ours);
    // Qt's own texts (Cancel, Yes, the file dialog) in the same language, when the system has
    // them; without them those stay English and everything else still works.
    const QString qt = QStringLiteral("qtbase_") + language;
    if (load(app, qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed.append(qt);
    return installed;
}

} // namespace Translations
