// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/EraSettings.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "storage/IniFile.h"
#include "storage/TimelineSettings.h"
#include "time/TimeValues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
// Seventeen significant digits let every double come back unchanged when it is read again.
// QString::number always writes "." whatever the locale. For example, 0.1 is written as
// 0.10000000000000001.
QString NumberText(double value) {
    return QString::number(value, 'g', 17);
}

// Only "." is taken as the decimal point here, because commas separate the fields of an era line.
// Spaces around a field are trimmed first.
std::optional<double> ReadNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
} // namespace

// The checks run in a fixed order and the first one that fails gives the message, so a nameless
// era is reported as nameless even when its times are also bad.
std::optional<QString> EraProblem(const TEra& era, TUnitSystem unit) {
    if (era.Name.trimmed().isEmpty())
        return QCoreApplication::translate("EraSettings", "An era needs a name.");
    if (era.Name.contains(QLatin1Char('\n')) || era.Name.contains(QLatin1Char('\r')))
        return QCoreApplication::translate("EraSettings", "The name of an era is one line.");
    // The length counts UTF-16 code units of the untrimmed name.
    if (era.Name.size() > kMaxEraNameLength)
        return QCoreApplication::translate("EraSettings",
                                           "The name of an era is at most %1 characters long.")
            .arg(kMaxEraNameLength);
    // The range is checked before the order, so an era both out of range and reversed is reported
    // as out of range. An End equal to Start passes.
    if (!IsValueInUnitRange(era.Range.Start, unit) || !IsValueInUnitRange(era.Range.End, unit))
        return QCoreApplication::translate(
                   "EraSettings", "The era \"%1\" lies outside the times this timeline can hold.")
            .arg(era.Name);
    if (era.Range.End < era.Range.Start)
        return QCoreApplication::translate(
                   "EraSettings", "The end of the era \"%1\" must not be before its start.")
            .arg(era.Name);
    return std::nullopt;
}

// The name is not escaped. It goes last so that ReadEraLine can join its commas back, as in
// "1,2,COLOUR,1,A, B" for the name "A, B".
QString EraLineText(const TEra& era) {
    return QStringList{NumberText(era.Range.Start), NumberText(era.Range.End), ColorToText(era.Colour),
                       era.NameOnAxis ? QStringLiteral("1") : QStringLiteral("0"), era.Name}
        .join(QLatin1Char(','));
}

std::optional<TEra> ReadEraLine(const QString& text) {
    // A name holding commas splits into more than five parts, and mid(4) joins them again.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 5)
        return std::nullopt;
    TEra era;
    const auto start = ReadNumber(parts[0]);
    const auto end = ReadNumber(parts[1]);
    if (!start || !end)
        return std::nullopt;
    era.Range = {*start, *end};
    // TextToColor throws EVzError on colour text it cannot read, and that refuses the whole line.
    try {
        era.Colour = TextToColor(parts[2].trimmed());
    } catch (const EVzError&) {
        return std::nullopt;
    }
    const QString flag = parts[3].trimmed();
    // Only exactly "1" or "0" is taken; "true" or "2" refuses the line.
    if (flag != QLatin1String("1") && flag != QLatin1String("0"))
        return std::nullopt;
    era.NameOnAxis = flag == QLatin1String("1");
    // The name loses its leading and trailing spaces. A line-break marker becomes CRLF, which
    // EraProblem then refuses.
    era.Name = TIniFile::DecodeLineBreaks(parts.mid(4).join(QLatin1Char(',')).trimmed());
    return era;
}

void ReadEras(const TIniFile& ini, TUnitSystem unit, TEraList& eras, std::vector<TBadSetting>& bad) {
    eras.clear();
    for (const QString& key : ini.Keys(kEraSection)) {
        const QString raw = ini.ReadString(kEraSection, key, {});
        std::optional<TEra> era;
        // The cap counts accepted eras, not lines. Once 1000 eras are held, each later line is not
        // parsed and goes to `bad` with its key.
        if (int(eras.size()) < kMaxEras)
            era = ReadEraLine(raw);
        if (era && EraProblem(*era, unit))
            era.reset();
        if (!era) {
            bad.push_back({kEraSection + QLatin1Char('/') + key, raw});
            continue;
        }
        eras.push_back(std::move(*era));
    }
}

// Erasing first drops keys such as "Era5" left over from a longer list. The keys are renumbered
// from "Era1" in list order.
void WriteEras(TIniFile& ini, const TEraList& eras) {
    ini.EraseSection(kEraSection);
    int n = 0;
    for (const TEra& era : eras)
        ini.WriteString(kEraSection, QStringLiteral("Era%1").arg(++n), EraLineText(era));
}

TEraList ReadErasOfFile(const QString& path) {
    TEraList eras;
    if (!QFileInfo::exists(path))
        return eras;
    const TIniFile ini(path);
    // A missing Units value, or one that is not a known unit system, falls back to calendar dates.
    qint64 code = usCalendarDates;
    if (!ReadIntegerText(ini.ReadString(QStringLiteral("General"), QStringLiteral("Units"), {}), code) ||
        !IsValidUnitSystem(int(code)))
        code = usCalendarDates;
    // The refused lines are collected but dropped, since the caller only gets the usable eras.
    std::vector<TBadSetting> bad;
    ReadEras(ini, TUnitSystem(code), eras, bad);
    return eras;
}

// `target` is copied unchecked. Only the eras of `other` are tested and deduplicated, by
// whole-field equality, so the same range with another colour counts as new.
TEraList MergedEras(const TEraList& target, const TEraList& other, TUnitSystem unit) {
    TEraList merged = target;
    for (const TEra& era : other) {
        // The cap includes `target`'s own eras. When `target` already holds kMaxEras or more,
        // nothing is added.
        if (int(merged.size()) >= kMaxEras)
            break;
        if (EraProblem(era, unit) || std::find(merged.begin(), merged.end(), era) != merged.end())
            continue;
        merged.push_back(era);
    }
    return merged;
}
