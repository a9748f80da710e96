// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks and the one it speaks now. The choice is kept in the
// application options ("Language" of quistor.ini) and takes effect at the next start; "System"
// follows the environment (LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
#pragma once

#include <QString>

#include <functional>
#include <vector>

enum class TLanguage { System, English, German, French };

struct TLanguageChoice {
    TLanguage Language;
    const char* Code; // the value of the option, "" for System
    const char* Name; // UTF-8, each language named in itself
};

// The choices Options offers, System first.
const std::vector<TLanguageChoice>& LanguageChoices();
// The choice an option value names; System for an empty or unknown value.
TLanguage LanguageOfOption(const QString& option);
// The name Options shows for a choice.
QString LanguageChoiceName(const TLanguageChoice& choice);
QString LanguageOption(TLanguage language);

// The language the texts are shown in ("en", "de" or "fr") for `choice`; System reads the
// environment through `env` (name -> value).
QString CatalogueLanguage(TLanguage choice, const std::function<QString(const char*)>& env);
QString CatalogueLanguage(TLanguage choice);

// Loads the program's catalogue and Qt's own ones for `language` into the application; English
// loads none. Returns false when the program's catalogue is missing.
bool InstallTranslations(const QString& language);
// The language installed last ("en" before any).
QString CurrentLanguage();
