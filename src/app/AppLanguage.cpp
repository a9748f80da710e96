// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {
// The codes that have catalogues. Offered checks against this list, so it must hold the Code of
// every LanguageChoices entry except System.
const char* const kOffered[] = {"en", "de", "fr"};

// Starts as "en", so CurrentLanguage reports English before any install. InstallTranslations
// resets it to "en" first and sets the new value only after a successful load.
QString g_current = QStringLiteral("en");

// "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" -> "en".
QString LanguagePart(const QString& locale) {
    // Each separator cuts the string at its first occurrence, which leaves the part before the
    // earliest separator. For example, "de_DE.UTF-8@euro" becomes "de" at '_', and "pt-BR" becomes
    // "pt". The result is then lower-cased, so "C" becomes "c" and maps to "en". An empty input
    // stays empty and is not offered.
    QString language = locale;
    for (const QChar stop : {QLatin1Char('_'), QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('-')}) {
        const qsizetype at = language.indexOf(stop);
        if (at >= 0)
            language.truncate(at);
    }
    language = language.toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix"))
        return QStringLiteral("en");
    return language;
}

bool Offered(const QString& language) {
    for (const char* code : kOffered)
        if (language == QLatin1String(code))
            return true;
    return false;
}

// Owns the installed translators. QCoreApplication keeps only a pointer to each one, so they must
// stay alive here until they are removed.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}
} // namespace

const std::vector<TLanguageChoice>& LanguageChoices() {
    static const std::vector<TLanguageChoice> choices = {
        {TLanguage::System, "", QT_TRANSLATE_NOOP("TLanguage", "System")},
        {TLanguage::English, "en", "English"},
        {TLanguage::German, "de", "Deutsch"},
        {TLanguage::French, "fr", "Fran\u00e7ais"},
    };
    return choices;
}

// The comparison ignores letter case, so "DE" gives German. System's empty code is skipped, so an
// empty or unknown value falls through to System.
TLanguage LanguageOfOption(const QString& option) {
    for (const TLanguageChoice& choice : LanguageChoices())
        if (choice.Language != TLanguage::System && option.compare(QLatin1String(choice.Code), Qt::CaseInsensitive) == 0)
            return choice.Language;
    return TLanguage::System;
}

QString LanguageChoiceName(const TLanguageChoice& choice) {
    // Each language keeps its own name; only "System" is said in the language shown.
    if (choice.Language == TLanguage::System)
        return QCoreApplication::translate("TLanguage", choice.Name);
    return QString::fromUtf8(choice.Name);
}

// Gives "" for System, from its Code, and also an empty string for a value with no entry.
QString LanguageOption(TLanguage language) {
    for (const TLanguageChoice& choice : LanguageChoices())
        if (choice.Language == language)
            return QLatin1String(choice.Code);
    return {};
}

// For example, LANGUAGE="es:fr_FR" skips "es" because it is not offered and returns "fr".
QString CatalogueLanguage(TLanguage choice, const std::function<QString(const char*)>& env) {
    if (choice != TLanguage::System)
        return LanguageOption(choice);
    // LANGUAGE lists languages by preference; the first one offered wins.
    for (const QString& entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString language = LanguagePart(entry);
        if (Offered(language))
            return language;
    }
    // Otherwise the first locale variable that is set decides; a language not offered is English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = env(name);
        if (value.isEmpty())
            continue;
        const QString language = LanguagePart(value);
        return Offered(language) ? language : QStringLiteral("en");
    }
    return QStringLiteral("en");
}

QString CatalogueLanguage(TLanguage choice) {
    // Reads the process environment. The other overload lets a caller supply its own lookup.
    return CatalogueLanguage(choice, [](const char* name) { return qEnvironmentVariable(name); });
}

bool InstallTranslations(const QString& language) {
    // Every earlier catalogue is removed first, so repeated calls replace the catalogues instead
    // of stacking them.
    for (auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    g_current = QStringLiteral("en");
    // "en" succeeds with nothing installed. A language that is not offered returns false and
    // leaves English.
    if (language == QLatin1String("en") || !Offered(language))
        return language == QLatin1String("en");

    auto own = std::make_unique<QTranslator>();
    // The resource path is ":/i18n/vezizivu_de" for German. On failure `own` is freed, nothing is
    // installed and CurrentLanguage stays "en".
    if (!own->load(QStringLiteral(":/i18n/vezizivu_") + language))
        return false;
    QCoreApplication::installTranslator(own.get());
    Installed().push_back(std::move(own));
    // Qt's catalogue for the standard dialogs and buttons; a system without it keeps them English.
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt catalogue does not make the call fail, and the result is still true.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        Installed().push_back(std::move(qt));
    }
    g_current = language;
    return true;
}

QString CurrentLanguage() {
    return g_current;
}
