// SPDX-License-Identifier: GPL-3.0-or-later
// "Export To Excel", "Export to Word" and the two mileage reports: the displayed events as a
// workbook (libxlsxwriter) or a word-processor document (TDocxWriter), written to a file that
// the desktop's application for its type then opens when there is one.
#pragma once

#include "time/TimeTypes.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class TDataSet;
class TDocxWriter;
class TTimeLine;

// What the exports use of one displayed event.
struct TExportEvent {
    QString Label;    // the label text as the timeline shows it
    QString Description;
    QString DateText; // the readable date text
    TTimeValue Start = 0;
    TTimeValue End = 0;
    QStringList LinkAddresses;
    bool Boo1 = false; // include in the report
    bool Boo2 = false; // test complete
    double Dbl1 = 0;   // mileage at start
    double Dbl2 = 0;   // mileage at end
    bool BlownAway = false;
};

// The displayed events of `timeline` in list order, blown-away ones included (marked).
std::vector<TExportEvent> ExportEvents(const TTimeLine& timeline);

// A start or end in the workbook: the short date text for calendar dates, otherwise "%2f"
// (two decimals) with the locale's decimal separator.
QString ExportValueText(TTimeValue value, TUnitSystem units);

// The workbook: headers "Name", "Description", "Start Value", "End Value", "Links" and one row
// per event that is not blown away. Throws EVzError when it cannot be written.
void WriteWorkbook(const std::vector<TExportEvent>& events, TUnitSystem units,
                   const QString& path);

// The typing of "Export to Word": the title (when there is one) above the events that are not
// blown away.
void TypeWordExport(const std::vector<TExportEvent>& events, TDocxWriter& doc, const QString& title = {});
// The title the timeline shows; empty when it shows none.
QString ShownTitle(TTimeLine& timeline);
// "Report - Events On Screen".
void TypeScreenReport(const std::vector<TExportEvent>& events, TDocxWriter& doc);
// "Report - All Events" over every row of the event table, whose current row is kept.
void TypeAllEventsReport(TDataSet& eventTable, TDocxWriter& doc);

enum class TOfficeExport { Excel, Word, ReportAllEvents, ReportOnScreen };

// The command's caption ("Export To Excel"), for its Save dialog and messages.
QString OfficeExportCaption(TOfficeExport kind);
// Writes the document of `kind` for `timeline` to `path`.
void WriteOfficeExport(TTimeLine& timeline, TOfficeExport kind, const QString& path);
// The command: asks where to save the document (starting in the folder of the last office export),
// writes it, and has the desktop open it with its application for the type. Nothing when the
// Save dialog is cancelled; throws EVzError when the document cannot be written.
struct TOfficeExportResult {
    QString Path;
    bool Opened = false; // false: the desktop has no program for the type (OfficeNotOpenedText)
};
std::optional<TOfficeExportResult> RunOfficeExport(TTimeLine& timeline, TOfficeExport kind);
// What the window says when no program opened the document written to `path`.
QString OfficeNotOpenedText(const QString& path);
// The per-user value that remembers the folder of the last office export.
inline QString OfficeExportFolderKey() { return QStringLiteral("OfficeExportFolder"); }
