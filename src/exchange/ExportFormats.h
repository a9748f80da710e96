// SPDX-License-Identifier: GPL-3.0-or-later
// The formats of other programs a timeline is exported to, chosen by the output file's
// extension (letter case ignored):
//   .csv       spreadsheets: one row per event (CsvExport.h)
//   .timeline  the open-source Timeline program (TimelineXmlExport.h)
//   .json      TimelineJS (TimelineJsExport.h)
//   .ics       calendar programs, iCalendar (ICalendarExport.h)
// A file is built whole in memory and then written beside its final name, flushed and renamed
// over it, so a failed export leaves no half file (and an older file of that name intact).
#pragma once

#include "exchange/ExportRefused.h"
#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

#include <QString>

#include <optional>

enum class TExportFormat { Csv, TimelineXml, TimelineJs, ICalendar };

// By the extension of `path`; nothing for any other.
std::optional<TExportFormat> ExportFormatOf(const QString& path);
// The extension with its dot (".csv").
QString ExportExtension(TExportFormat format);
// The Save dialog's filter, "CSV for spreadsheets (*.csv)|*.csv|...", with `first` first; with
// `units`, only the formats that can hold a timeline of them.
QString ExportFilter(TExportFormat first = TExportFormat::Csv,
                     std::optional<TUnitSystem> units = std::nullopt);

// The refusal of `format` for a timeline of `units`; nothing when it can be written.
std::optional<QString> ExportRefusal(TExportFormat format, TUnitSystem units);

// The file of `format` for `snapshot` in memory. Throws EExportRefused for a timeline the format
// cannot hold.
TExportResult BuildExport(TExportFormat format, const TExportSnapshot& snapshot);

// BuildExport, then writes `path` atomically. Throws EExportRefused, and EVzError when the file
// cannot be written (nothing is left at `path` then but what was there before).
TExportResult WriteExport(TExportFormat format, const TExportSnapshot& snapshot,
                          const QString& path);
