// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/CsvExport.h"

#include "exchange/ExportTimes.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {
// The header names are fixed English text, ended by CR LF like every record.
const QString kHeader =
    QStringLiteral("Name,Start,End,Group,Description,Tags,Links,ID,Parent ID\r\n");

QString ValueText(const std::optional<TTimeValue>& value, TUnitSystem units, bool& unwritable) {
    if (!value)
        return {};
    if (units != usCalendarDates)
        return QString::number(*value, 'g', QLocale::FloatingPointShortest);
    if (const std::optional<TCalendarMoment> moment = CalendarMoment(*value))
        return IsoMomentText(*moment);
    // A whole part of 0 is "no date"; anything else lies outside the years 1 to 9999.
    unwritable = unwritable || std::trunc(*value) != 0;
    return {};
}

// Joins the links as "name::address" lines separated by LF; the LF then makes CsvField quote a
// field with two or more links.
QString LinksText(const std::vector<TLink>& links) {
    QStringList lines;
    for (const TLink& link : links)
        lines << link.Name + QStringLiteral("::") + link.Address;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// A first pass decides whether quotes are needed at all, and text without a comma, quote, CR or LF
// comes back unchanged. For example, say "hi" becomes "say ""hi""" with outer quotes.
QString CsvField(const QString& text) {
    bool quote = false;
    for (const QChar c : text)
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') ||
            c == QLatin1Char('\n')) {
            quote = true;
            break;
        }
    if (!quote)
        return text;
    QString out;
    out.reserve(text.size() + 8);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            out += QLatin1Char('"');
        out += c;
    }
    out += QLatin1Char('"');
    return out;
}

TExportResult CsvExport(const TExportSnapshot& snapshot) {
    TExportResult result;
    const TUnitSystem units = snapshot.Timeline.Units;
    QString text;
    // Reserves about 160 characters per event plus the header as a size estimate.
    text.reserve(qsizetype(snapshot.Events.size()) * 160 + 64);
    text += kHeader;
    for (const TExportedEvent& e : snapshot.Events) {
        bool unwritable = false;
        const QString start = ValueText(e.Start, units, unwritable);
        const QString end = ValueText(e.End, units, unwritable);
        // An event with an unwritable start or end is left out entirely, its reason recorded
        // through LeaveOut, and it is not counted in Written.
        if (unwritable) {
            result.LeaveOut(QCoreApplication::translate("CsvExport",
                                                        "with a date outside the years 1 to 9999"));
            continue;
        }
        const TExportedGroup* group = snapshot.GroupOf(e);
        // The fields follow kHeader's order; Start, End and the IDs skip CsvField because numbers
        // and ISO texts hold no comma, quote, CR or LF.
        const QString fields[] = {CsvField(e.Name),
                                  start,
                                  end,
                                  group ? CsvField(group->Name) : QString(),
                                  CsvField(e.Description),
                                  CsvField(TagList(e.Tags).join(QStringLiteral(", "))),
                                  CsvField(LinksText(e.Links)),
                                  QString::number(e.ID),
                                  e.ParentID ? QString::number(*e.ParentID) : QString()};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i > 0)
                text += QLatin1Char(',');
            text += fields[i];
        }
        text += QStringLiteral("\r\n");
        ++result.Written;
    }
    // The byte order mark is prepended to the UTF-8 bytes of the text.
    result.Bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return result;
}
