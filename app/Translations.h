// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace Translations {

// Installs Padlark's catalogue (built into the program) and Qt's own (the standard buttons and
// dialogs) for the first of the locale's languages that Padlark speaks. English is the source
// language and needs no catalogue; a language without one leaves the program in English.
// The translators belong to app. Returns the catalogues installed, for the tests.
QStringList install(QCoreApplication& app, const QLocale& locale = QLocale());

// The languages with a catalogue of Padlark's own, besides English ("de", ...).
QStringList languages();

} // namespace Translations
