// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDates.h"

#include "time/DateNumbers.h"

QDate ReadCliDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    // An ISO date is kept only for years 1 to 9999; otherwise the same text is tried again as a
    // short date.
    if (iso.isValid() && iso.year() >= 1 && iso.year() <= 9999)
        return iso;
    return ReadShortDate(t);
}

QString CliDateSpellings() {
    // Lower-cased so a short format such as dd/MM/yyyy shows as dd/mm/yyyy.
    return ShortDateFormat().toLower() + QStringLiteral(" or yyyy-mm-dd");
}
