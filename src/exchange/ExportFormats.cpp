// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExportFormats.h"

#include "common/MiscUtils.h"
#include "exchange/CsvExport.h"
#include "exchange/ICalendarExport.h"
#include "exchange/TimelineJsExport.h"
#include "exchange/TimelineXmlExport.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {
// One row per export format. Extension keeps its dot and is compared with a file's suffix
// regardless of letter case. Description and Files are translated only where they are shown; the
// two program names in Description are not marked for translation.
struct TFormatDef {
    TExportFormat Format;
    const char* Extension;
    const char* Description; // in the Save dialog's filter
    const char* Files;       // in messages
};
// The order of these rows is the order of the Save dialog's filter, apart from `first`. It is also
// the order in which ExportFormatOf tries the extensions, and row 0 (CSV) is Def's fallback.
constexpr TFormatDef kFormats[] = {
    {TExportFormat::Csv, ".csv", QT_TRANSLATE_NOOP("ExportFormats", "CSV for spreadsheets"),
     QT_TRANSLATE_NOOP("ExportFormats", "CSV files")},
    {TExportFormat::TimelineXml, ".timeline",
     QT_TRANSLATE_NOOP("ExportFormats", "Timeline program"),
     QT_TRANSLATE_NOOP("ExportFormats", "Files of the Timeline program")},
    {TExportFormat::TimelineJs, ".json", "TimelineJS",
     QT_TRANSLATE_NOOP("ExportFormats", "TimelineJS files")},
    {TExportFormat::ICalendar, ".ics", "iCalendar",
     QT_TRANSLATE_NOOP("ExportFormats", "Calendar files")},
};

// Linear search over the four rows. A value that matches no row gets the CSV row, so callers
// always receive a row.
const TFormatDef& Def(TExportFormat format) {
    for (const TFormatDef& def : kFormats)
        if (def.Format == format)
            return def;
    return kFormats[0];
}
} // namespace

std::optional<TExportFormat> ExportFormatOf(const QString& path) {
    // QFileInfo::suffix is the text after the last dot, so "notes.tar.CSV" gives ".CSV", which
    // matches ".csv". A name without a dot gives just ".", which matches no row and yields
    // nothing.
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
    for (const TFormatDef& def : kFormats)
        if (suffix.compare(QLatin1String(def.Extension), Qt::CaseInsensitive) == 0)
            return def.Format;
    return std::nullopt;
}

QString ExportExtension(TExportFormat format) {
    return QLatin1String(Def(format).Extension);
}

QString ExportFilter(TExportFormat first, std::optional<TUnitSystem> units) {
    QStringList parts;
    for (const TFormatDef& def : kFormats) {
        // With `units`, a format that ExportRefusal turns down is left out entirely, even when it
        // is `first`.
        if (units && ExportRefusal(def.Format, *units))
            continue;
        // Each format adds two list items, the shown text "CSV for spreadsheets (*.csv)" and the
        // pattern "*.csv". Joined with '|', the filter alternates shown text and pattern.
        const QStringList part{
            QStringLiteral("%1 (*%2)")
                .arg(QCoreApplication::translate("ExportFormats", def.Description),
                     QLatin1String(def.Extension)),
            QLatin1Char('*') + QLatin1String(def.Extension)};
        // The pair for `first` goes in front of everything gathered so far. With first =
        // TimelineJs the filter starts "TimelineJS (*.json)|*.json|CSV for spreadsheets
        // (*.csv)|*.csv|...".
        if (def.Format == first)
            parts = part + parts;
        else
            parts << part;
    }
    return parts.join(QLatin1Char('|'));
}

std::optional<QString> ExportRefusal(TExportFormat format, TUnitSystem units) {
    // CSV takes every unit system, every format takes calendar dates, and TimelineJS also takes
    // years and months. For example, ICalendar with usYearsAndMonths is refused with "Calendar
    // files (.ics) hold calendar dates; this timeline measures time in …".
    const bool fits = format == TExportFormat::Csv || units == usCalendarDates ||
                      (format == TExportFormat::TimelineJs && units == usYearsAndMonths);
    if (fits)
        return std::nullopt;
    const QString holds =
        format == TExportFormat::TimelineJs
            ? QCoreApplication::translate("ExportFormats", "calendar dates or years and months")
            : QCoreApplication::translate("ExportFormats", "calendar dates");
    return QCoreApplication::translate(
               "ExportFormats",
               "%1 (%2) hold %3; this timeline measures time in %4. Export it as CSV "
               "(.csv) instead.")
        .arg(QCoreApplication::translate("ExportFormats", Def(format).Files),
             QLatin1String(Def(format).Extension), holds, UnitSystemListName(units));
}

TExportResult BuildExport(TExportFormat format, const TExportSnapshot& snapshot) {
    // The refusal is checked before any writer runs, so each writer only ever receives a unit
    // system its format can hold.
    if (const std::optional<QString> refusal = ExportRefusal(format, snapshot.Timeline.Units))
        throw EExportRefused(*refusal);
    switch (format) {
    case TExportFormat::Csv:
        return CsvExport(snapshot);
    case TExportFormat::TimelineXml:
        return TimelineXmlExport(snapshot);
    case TExportFormat::TimelineJs:
        return TimelineJsExport(snapshot);
    case TExportFormat::ICalendar:
        return ICalendarExport(snapshot, QDateTime::currentDateTimeUtc());
    }
    // Reached only for an enum value that no case names.
    throw EExportRefused(QCoreApplication::translate("ExportFormats", "Unknown export format."));
}

TExportResult WriteExport(TExportFormat format, const TExportSnapshot& snapshot,
                          const QString& path) {
    // The whole file is built before writing starts, so a refusal or a failing writer throws
    // before `path` is touched.
    TExportResult result = BuildExport(format, snapshot);
    WriteFileAtomically(path, result.Bytes);
    return result;
}
