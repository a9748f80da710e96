// SPDX-License-Identifier: GPL-3.0-or-later
// The processed table built from the sheets of a workbook.
#include "ImportFixture.h"

#include "exchange/Workbook.h"

namespace {
// Pairs a row index with the (column, value) cells of that row.
TSheetRow Row(int row, std::vector<std::pair<int, QVariant>> cells) {
    return {row, std::move(cells)};
}
} // namespace

// The empty sheet adds nothing. On "First", the header is columns 1 and 2, and column 4 is cut off
// by the gap at 3. Row 3 has values only outside those columns, so it is dropped. On row 5 the
// empty column 1 reads <null>. The header row of "Second" becomes a data row.
TEST(Workbook, HeaderIsTheFirstValuesUpToAGapAndLaterSheetsAreData) {
    TWorkbook book;
    book.Sheets.push_back({"Empty", {}});
    book.Sheets.push_back({"First",
                           {Row(1, {{1, QString("Name")}, {2, QString("Start")}, {4, QString("Hidden")}}),
                            Row(2, {{1, QString("a")}, {2, 1975.0}, {4, QString("x")}}),
                            Row(3, {{0, QString("outside")}, {4, QString("outside too")}}),
                            Row(5, {{2, true}})}});
    book.Sheets.push_back({"Second", {Row(0, {{1, QString("Name")}, {2, QString("Start")}}), Row(1, {{1, QString("b")}})}});
    const TImportTable t = BuildWorkbookTable(book);
    EXPECT_EQ(Texts(t), (std::vector<std::vector<QString>>{{"Name", "Start"},
                                                            {"a", "1975"},
                                                            {"<null>", "True"},
                                                            {"Name", "Start"},
                                                            {"b", "<null>"}}));
}

// "My events" alone in the first row becomes a one-column header, so "Start" and 2.0 are dropped.
TEST(Workbook, TitleInTheFirstRowIsTheOnlyColumn) {
    TWorkbook book;
    book.Sheets.push_back({"S", {Row(0, {{0, QString("My events")}}), Row(1, {{0, QString("Name")}, {1, QString("Start")}}),
                                 Row(2, {{0, QString("a")}, {1, 2.0}})}});
    EXPECT_EQ(Texts(BuildWorkbookTable(book)),
              (std::vector<std::vector<QString>>{{"My events"}, {"Name"}, {"a"}}));
}
