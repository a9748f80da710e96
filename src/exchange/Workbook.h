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
