// SPDX-License-Identifier: GPL-3.0-or-later
// The typed cells of every sheet of a workbook, as the spreadsheet readers deliver them, and the
// processed table built from them.
//
// The header search runs once across all sheets in order: the first non-empty cell of the
// first non-empty row starts the header, which runs to its first empty cell. Every later row of
// that sheet and of every later sheet becomes a data row holding the cells of the header's
// column span; a data row with no value in the span is dropped. So a title in the first row
// becomes the only column, a gap in the header hides the columns after it, and the header rows
// of later sheets are data rows under the first sheet's header.
#pragma once

#include "exchange/ImportTable.h"

#include <QDateTime>

#include <utility>
#include <vector>

struct TSheetRow {
    int Row = 0;                                 // 0-based row number
    std::vector<std::pair<int, QVariant>> Cells; // (0-based column, value), columns ascending,
                                                 // no null values
};

struct TSheet {
    QString Name;
    std::vector<TSheetRow> Rows; // rows ascending; rows without values may be left out
};

struct TWorkbook {
    std::vector<TSheet> Sheets;
};

// Takes the workbook by value: each sheet's cells are moved into the table and the sheet freed.
TImportTable BuildWorkbookTable(TWorkbook workbook);

// Largest sheet the readers accept (the limits of the spreadsheet programs).
inline constexpr int kMaxSheetRows = 1048576;
inline constexpr int kMaxSheetColumns = 16384;

// Whether a number format code shows a date or time (d, m, y, h or s outside quotes and
// brackets, in its first section), and whether a built-in format number is one of dates.
bool IsDateFormatCode(const QString& code);
bool IsBuiltInDateFormat(int id);
// A spreadsheet's date serial number (days from 30 December 1899, or from 1 January 1904) as a
// date-time marked UTC; invalid for a number no date has.
QDateTime SerialToDateTime(double serial, bool date1904);
