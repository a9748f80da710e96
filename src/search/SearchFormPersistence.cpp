// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchFormPersistence.h"

#include "search/SearchText.h"
#include "time/DateNumbers.h"

#include <QSettings>

TSearchFormPersistence::TValues TSearchFormPersistence::Load() const {
    // Load, Save and Delete each open the same settings store, so they share the values under
    // Group().
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    settings.beginGroup(Group());
    // A missing key reads as an empty string.
    const auto text = [&settings](const char* name) {
        return settings.value(QLatin1String(name)).toString();
    };
    TValues v;
    // Only "yes" in any letter case turns the range on; a missing value or "no" leaves it off.
    v.DateRangeUsed = text("DateRangeUsed").compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    v.Date1 = text("Date1");
    v.Date2 = text("Date2");
    v.RealDate1 = ReadShortDate(text("RealDate1"));
    v.RealDate2 = ReadShortDate(text("RealDate2"));
    v.NameKeywords = text("NameKeywords");
    v.DescKeywords = text("DescKeywords");
    const QString groups = text("Groups");
    // A blank stored value leaves the group list empty.
    if (!groups.trimmed().isEmpty())
        v.Groups = SplitDelimited(groups, QLatin1Char(','));
    // Tags are normalised both on load and on save, so a stored value that was edited elsewhere
    // still comes back in the normal form.
    v.Tags = NormaliseTags(text("Tags"));
    return v;
}

void TSearchFormPersistence::Save(const TValues& v) {
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    settings.beginGroup(Group());
    settings.setValue(QStringLiteral("DateRangeUsed"),
                      v.DateRangeUsed ? QStringLiteral("yes") : QStringLiteral("no"));
    settings.setValue(QStringLiteral("Date1"), v.Date1);
    settings.setValue(QStringLiteral("Date2"), v.Date2);
    const auto date = [&settings](const QString& name, const QDate& d) {
        if (d.isValid())
            settings.setValue(name, ShortDateText(d));
        else
            settings.remove(name);
    };
    date(QStringLiteral("RealDate1"), v.RealDate1);
    date(QStringLiteral("RealDate2"), v.RealDate2);
    settings.setValue(QStringLiteral("NameKeywords"), v.NameKeywords);
    settings.setValue(QStringLiteral("DescKeywords"), v.DescKeywords);
    // Names holding commas or blanks are quoted, so SplitDelimited in Load gives them back whole.
    // Example: Wars, modern is stored as "Wars, modern" in double quotes.
    settings.setValue(QStringLiteral("Groups"), JoinDelimited(v.Groups));
    settings.setValue(QStringLiteral("Tags"), NormaliseTags(v.Tags));
}

void TSearchFormPersistence::Delete() {
    QSettings settings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    // Removing the group deletes every key inside it.
    settings.remove(Group());
}
