// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/UnitTable.h"

#include <QCoreApplication>

namespace {
// The names UnitSystemListName and UnitPluralName build, listed for the catalogues.
[[maybe_unused]] constexpr const char* kUnitSystemListNames[] = {
    QT_TRANSLATE_NOOP("UnitTable", "Calendar Dates"),
    QT_TRANSLATE_NOOP("UnitTable", "Years and Months"),
    QT_TRANSLATE_NOOP("UnitTable", "Years and Weeks"),
    QT_TRANSLATE_NOOP("UnitTable", "Days and Hours"),
    QT_TRANSLATE_NOOP("UnitTable", "Hours and Minutes"),
    QT_TRANSLATE_NOOP("UnitTable", "Steps"),
    QT_TRANSLATE_NOOP("UnitTable", "Kilometres and Metres"),
    QT_TRANSLATE_NOOP("UnitTable", "Metres and Centimetres")};
// Both arrays exist only so the translation tools see the names built at run time; each text must
// match what UnitSystemListName or UnitPluralName builds, or that name stays in English.
[[maybe_unused]] constexpr const char* kUnitPluralNames[] = {
    QT_TRANSLATE_NOOP("UnitTable", "Years"), QT_TRANSLATE_NOOP("UnitTable", "Days"),
    QT_TRANSLATE_NOOP("UnitTable", "Hours"), QT_TRANSLATE_NOOP("UnitTable", "Kilometres"),
    QT_TRANSLATE_NOOP("UnitTable", "Metres")};

// The English text is the lookup key in the "UnitTable" context; with no catalogue entry Qt
// returns it unchanged.
QString Translated(const QString& english) {
    return QCoreApplication::translate("UnitTable", english.toUtf8().constData());
}
} // namespace

// These accessors index the tables without a range check, so `unit` must be one of the eight
// codes; UnitSystemFromCode ensures that for stored numbers.
QString MajorShortName(TUnitSystem unit) {
    return QString::fromLatin1(UnitMajorShortNames[unit]);
}

QString MajorLongName(TUnitSystem unit) {
    return QString::fromLatin1(UnitMajorLongNames[unit]);
}

int MinorPerMajor(TUnitSystem unit) {
    return UnitMinorPerMajor[unit];
}

QString MinorShortName(TUnitSystem unit) {
    return QString::fromLatin1(UnitMinorShortNames[unit]);
}

QString MinorLongName(TUnitSystem unit) {
    return QString::fromLatin1(UnitMinorLongNames[unit]);
}

int MinorBase(TUnitSystem unit) {
    return UnitMinorBase[unit];
}

QString QuantityName(TUnitSystem unit) {
    return QString::fromLatin1(UnitQuantityNames[unit]);
}

QString UnitMenuCaption(TUnitSystem unit) {
    return QString::fromLatin1(UnitMenuCaptions[unit]);
}

// The English name is built first and translated whole: Years and Months gives "Years and Months",
// Steps (no minor) "Steps", Calendar Dates "Calendar Dates".
QString UnitSystemListName(TUnitSystem unit) {
    const QString minor = MinorLongName(unit);
    if (minor.isEmpty())
        return Translated(QStringLiteral("%1s").arg(MajorLongName(unit)));
    return Translated(QStringLiteral("%1s and %2s").arg(MajorLongName(unit), minor));
}

// Only appends "s": Metres and Centimetres gives "Metres".
QString UnitPluralName(TUnitSystem unit) {
    return Translated(MajorLongName(unit) + QLatin1Char('s'));
}

void UnitSystemNames(QStringList& list) {
    list.clear();
    for (TUnitSystem unit : UnitSystemOrder)
        list << UnitSystemListName(unit);
}

// A unit not found gives 0, the position of Calendar Dates, matching the fallback of
// UnitSystemAtListPosition.
int UnitSystemListPosition(TUnitSystem unit) {
    for (int i = 0; i < UnitSystemCount; ++i)
        if (UnitSystemOrder[i] == unit)
            return i;
    return 0;
}

TUnitSystem UnitSystemAtListPosition(int position) {
    if (position < 0 || position >= UnitSystemCount)
        return usCalendarDates;
    return UnitSystemOrder[position];
}

// The code is cast only after the range test, so no out-of-range value reaches the tables.
TUnitSystem UnitSystemFromCode(int code, TUnitSystem fallback) {
    return IsValidUnitSystem(code) ? TUnitSystem(code) : fallback;
}
