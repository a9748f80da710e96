// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Workbook.h"

#include <cmath>

// Header and data rows come from one pass over all sheets, and `haveHeader` stays set across
// sheets, so only the very first non-empty row of the workbook becomes the header.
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
                    // Cells are in ascending column order, so the first gap ends the header: cells
                    // at columns 2, 3 and 5 give first 2 and width 2.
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
            // With columns ascending, cells left of the span are skipped and the first one past it
            // ends the row: under that header, cells at 1, 3 and 4 keep only column 3, stored at
            // index 1.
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
        // The sheet's cells have been moved out, and clearing its rows frees them before the next
        // sheet is read.
        sheet.Rows = {};
    }
    return table;
}

bool IsDateFormatCode(const QString& code) {
    QString plain;
    bool quoted = false, bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (bracket) {
            if (c == QLatin1Char(']'))
                bracket = false;
            else if (c == QLatin1Char('h') || c == QLatin1Char('H') || c == QLatin1Char('m') || c == QLatin1Char('s'))
                plain += c; // elapsed time [h]:mm
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracket = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // Skips the character after the marker, so an escaped letter such as \d cannot count
            // as a date code.
            ++i; // an escaped or padding character
        } else if (c == QLatin1Char(';')) {
            break; // the first section decides
        } else {
            plain += c;
        }
    }
    // The test runs on what is left: "[h]:mm" keeps "h:mm" and shows a time, while "[Red]0.00"
    // keeps only "0.00" and does not.
    plain = plain.toLower();
    if (plain.contains(QLatin1String("general")))
        return false;
    for (const QChar c : plain)
        if (c == QLatin1Char('d') || c == QLatin1Char('m') || c == QLatin1Char('y') || c == QLatin1Char('h') ||
            c == QLatin1Char('s'))
            return true;
    return false;
}

bool IsBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

QDateTime SerialToDateTime(double serial, bool date1904) {
    if (!std::isfinite(serial) || std::abs(serial) > 4e6)
        return {};
    // A 1904-based serial is moved onto the 1899 count by the days between the two origins.
    if (date1904)
        serial += 1462;
    // Counted on continuously from 30 December 1899, also before it: -1.25 is 28 December 18:00.
    const double day = std::floor(serial);
    // Rounding to the millisecond can reach a whole day: 0.9999999999 gives 86400000 ms, which the
    // carry below turns into midnight of the next day, while 1.5 gives 31 December 1899 at 12:00.
    qint64 ms = qint64(std::llround((serial - day) * 86400000.0));
    qint64 days = qint64(day);
    if (ms >= 86400000) {
        ms -= 86400000;
        ++days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}
