#include "exchange/Workbook.h"

TImportTable BuildWorkbookTable(TWorkbook workbook) {
    TImportTable table;
    bool haveHeader = false;
    int first = 0, width = 0;
    for (TSheet& sheet : workbook.Sheets) {
        for (TSheetRow& row : sheet.Rows) {
            if (!haveHeader) {
                if (row.Cells.empty())
                    continue;
                first = row.Cells.front().first;
                TImportRow header;
                int expected = first;
                for (const auto& [column, value] : row.Cells) {
                    if (column != expected)
                        break;
                    header.append(value);
                    ++expected;
                }
                width = int(header.size());
                table.Rows.append(std::move(header));
                haveHeader = true;
                continue;
            }
            TImportRow data(width);
            bool any = false;
            for (auto& [column, value] : row.Cells) {
                if (column < first)
                    continue;
                if (column >= first + width)
                    break;
                data[column - first] = std::move(value);
                any = true;
            }
            if (any)
                table.Rows.append(std::move(data));
        }
        sheet.Rows = {};
    }
    return table;
}
