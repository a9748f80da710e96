// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks written by real producers (openpyxl, libxlsxwriter, Spreadsheet::WriteExcel) and
// damaged ones, read into the processed table.
#include "ImportFixture.h"

#include "exchange/ImportError.h"
#include "exchange/ImportSource.h"
#include "exchange/XlsxReader.h"

#include <QProcess>
#include <QStandardPaths>

#include <xlsxwriter.h>

namespace {
using TRows = std::vector<std::vector<QString>>;

// Starts `program` and waits up to 120000 ms (two minutes) for it to end. The current test fails
// if the wait runs out or the exit code is not 0, and the failure shows the tool's standard error.
// Because the ASSERTs sit in a void helper, a failure returns only from this helper, so the caller
// goes on to its next line.
void RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(120000)) << program.toStdString();
    ASSERT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
}

// Runs `script` with python3 -c. The script sees `path` as sys.argv[1], since with -c the
// interpreter puts "-c" in argv[0].
void Python(const QString& script, const QString& path) {
    RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
}

// Reads any supported file with default delimited settings and calendar dates in the US order, and
// keeps only the table. Import errors are not caught here; they escape as exceptions.
TImportTable Read(const QString& path) {
    return ReadImportSource(path, TDelimitedSettings(), usCalendarDates).Table;
}

// Returns the message of the EImportError that `f` throws. When `f` returns normally it gives "(no
// error)", so a contains() check fails with a visible text rather than passing by accident.
// Exceptions of any other type are not caught.
QString MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EImportError& e) {
        return e.Message();
    }
    return QStringLiteral("(no error)");
}

// A minimal package: the workbook, its relationships and the given sheet and shared strings.
const char* kCraft = R"(
import sys, zipfile
path, sheet, shared = sys.argv[1], sys.argv[2], sys.argv[3]
sheet = sheet.replace('{HUGE}', 'h' * (1024 * 1024 + 1))
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/workbook.xml', '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/></Relationships>')
    z.writestr('xl/sharedStrings.xml', '<sst>' + shared + '</sst>')
    z.writestr('xl/worksheets/sheet1.xml', '<worksheet><sheetData>' + sheet + '</sheetData></worksheet>')
)";

// Builds an .xlsx package from raw sheet XML and shared-strings XML, passed to the script as
// argv[2] and argv[3]. The script swaps {HUGE} for a run of 1024*1024 + 1 characters, so a text
// one over the cell limit is built inside the package and never travels on the command line. When
// `shared` is left out, the package gets an empty <sst>.
void Craft(const QString& path, const QString& sheet, const QString& shared = {}) {
    RunTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kCraft), path, sheet, shared});
}
} // namespace

// gtest builds a new fixture for each test, so each test writes into its own fresh "books" folder.
class WorkbookFilesTest : public ::testing::Test {
protected:
    QString dir = vztest::NewTempFolder(QStringLiteral("books"));
};

// The row of None values is dropped. The second sheet's rows follow under the first sheet's five
// columns, so its own header becomes a data row. The formula cell reads as <null>, because
// openpyxl stores formulas without computing a result. A datetime keeps its time of day, while a
// date shows only the date.
TEST_F(WorkbookFilesTest, OpenpyxlWorkbookWithTypesAndTwoSheets) {
    const QString path = dir + "/py.xlsx";
    Python(R"(
import sys, datetime, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Events'
ws.append(['Name', 'Start', 'Finish', 'Done', 'When'])
ws.append(['Moon', 1969, 1972.5, True, datetime.datetime(1969, 7, 20, 20, 17)])
ws.append([None, None, None, None, None])
ws.append(['Tab\there', None, 3, False, datetime.date(2001, 3, 12)])
more = wb.create_sheet('More')
more.append(['Name', 'Start'])
more.append(['Later', '=1+1'])
wb.save(sys.argv[1])
)",
           path);
    const TImportTable t = Read(path);
    EXPECT_EQ(Texts(t), (TRows{{"Name", "Start", "Finish", "Done", "When"},
                               {"Moon", "1969", "1972.5", "True", "1969-07-20 20:17:00"},
                               {"Tab\there", "<null>", "3", "False", "2001-03-12"},
                               {"Name", "Start", "<null>", "<null>", "<null>"},
                               {"Later", "<null>", "<null>", "<null>", "<null>"}}));
    // Rows[0] is the header, so Rows[1] is the Moon row. The integer 1969 comes back as a Double,
    // and the datetime stays a QDateTime.
    EXPECT_EQ(t.Rows[1][1].typeId(), QMetaType::Double);
    EXPECT_EQ(t.Rows[1][4].typeId(), QMetaType::QDateTime);
}

// The title alone in A1 becomes a one-column header. "After the gap" in C2, the date in B3 and the
// boolean in B4 all fall outside that column. The boolean's row has nothing left in column A, so
// it is dropped.
TEST_F(WorkbookFilesTest, LibxlsxwriterWorkbookWithATitleRowAndAGapInTheHeader) {
    const QString path = dir + "/c.xlsx";
    // workbook_new gives NULL when it cannot start the workbook, which would break every call
    // after it.
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    ASSERT_NE(wb, nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Sheet1");
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd/mm/yyyy");
    worksheet_write_string(ws, 0, 0, "A title", nullptr);
    worksheet_write_string(ws, 1, 0, "Name", nullptr);
    worksheet_write_string(ws, 1, 2, "After the gap", nullptr);
    worksheet_write_string(ws, 2, 0, "first", nullptr);
    // The fields are year, month, day, hour, minute and second.
    lxw_datetime when = {1975, 6, 1, 0, 0, 0};
    worksheet_write_datetime(ws, 2, 1, &when, date);
    worksheet_write_boolean(ws, 3, 1, 1, nullptr);
    // The file exists only after workbook_close has written it, so it must be read after this
    // line.
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    EXPECT_EQ(Texts(Read(path)), (TRows{{"A title"}, {"Name"}, {"first"}}));
}

TEST_F(WorkbookFilesTest, LibreOfficeXlsWithFormulasDatesBefore1900AndLongSharedTexts) {
    // Made by tests/data/exchange/make-workbooks.py with LibreOffice.
    const TImportTable t = Read(vztest::TestDataFolder() + "/exchange/formulas.xls");
    // The table holds five data rows before the 600 rows of the shared text list.
    ASSERT_EQ(t.DataRowCount(), 5 + 600);
    const TRows all = Texts(t);
    // The header plus the first five data rows.
    const TRows head(all.begin(), all.begin() + 6);
    EXPECT_EQ(head, (TRows{{"Name", "Start", "Finish", "Description"},
                           {"LAUNCH", "2024-02-01", "2024-02-08", "formula results"},
                           {"Caesar", "1850-03-15", "1899-12-31", "pre-1900"},
                           {"ONLY FORMULAS", "2000-01-01", "2000-01-02", "True"},
                           {"Numbers", "1975", "1975.5", "<null>"},
                           {"Second sheet", "1066-10-14", "<null>", "<null>"}}));
    // The last entry of the long shared list must come through whole.
    EXPECT_EQ(t.Rows.last().first().toString(), "Distinct text number 0599 of the shared list");
    // Rows[2] is the Caesar row. Its 1850 start stays a QDateTime rather than becoming text or a
    // number.
    EXPECT_EQ(t.Rows[2][1].typeId(), QMetaType::QDateTime);
}

// Rebuilds formulas.xls with this machine's LibreOffice and compares it, cell by cell, with the
// copy kept in the test data. The test is skipped when soffice cannot be found on the PATH.
TEST_F(WorkbookFilesTest, LibreOfficeOfThisMachineWritesWhatTheReaderReads) {
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/deps.sh installs libreoffice-calc-nogui";
    RunTool(QStringLiteral("/usr/bin/python3"), {vztest::TestDataFolder() + "/exchange/make-workbooks.py", dir});
    EXPECT_EQ(Texts(Read(dir + "/formulas.xls")), Texts(Read(vztest::TestDataFolder() + "/exchange/formulas.xls")));
}

// write() stores 1066 as a number. write_date_time gets a string that ends in 'T' with no time
// part, and the é is given as a Perl code point. The expected text spells the same word in UTF-8
// bytes, and the missing Group cell on that row reads <null>.
TEST_F(WorkbookFilesTest, WriteExcelXls) {
    const QString path = dir + "/perl.xls";
    RunTool(QStringLiteral("perl"), {QStringLiteral("-MSpreadsheet::WriteExcel"), QStringLiteral("-e"), QStringLiteral(R"(
my $wb = Spreadsheet::WriteExcel->new($ARGV[0]) or die;
my $ws = $wb->add_worksheet('Data');
my $date = $wb->add_format(num_format => 'yyyy-mm-dd');
$ws->write(0, 0, 'Name'); $ws->write(0, 1, 'Start'); $ws->write(0, 2, 'Group');
$ws->write(1, 0, 'Battle'); $ws->write(1, 1, 1066); $ws->write(1, 2, 'War');
$ws->write_string(2, 0, "Caf\x{e9}"); $ws->write_date_time(2, 1, '2001-03-12T', $date);
$wb->close();
)"), path});
    const TImportTable t = Read(path);
    EXPECT_EQ(Texts(t), (TRows{{"Name", "Start", "Group"},
                               {"Battle", "1066", "War"},
                               {QString::fromUtf8("Caf\xC3\xA9"), "2001-03-12", "<null>"}}));
}

TEST_F(WorkbookFilesTest, DamagedWorkbooksGiveAClearMessage) {
    // A truncated file.
    const QString good = dir + "/good.xlsx";
    // A well-formed package with one shared string reads as {Name}. This shows that Craft's
    // packages can be read, so each failure below comes from its own damage.
    Craft(good, R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", "<si><t>Name</t></si>");
    EXPECT_EQ(Texts(Read(good)), (TRows{{"Name"}}));
    const QByteArray bytes = vztest::ReadAll(good);
    // Only the first half of the bytes is passed straight to the .xlsx reader.
    EXPECT_TRUE(MessageOf([&] { ReadXlsxWorkbook(bytes.left(bytes.size() / 2)); }).contains("not an .xlsx workbook"));

    const QString outOfRange = dir + "/sst.xlsx";
    // The cell points at shared string 5 while the list holds one entry. The message names the
    // cell, the sheet, the index and the count.
    Craft(outOfRange, R"(<row r="1"><c r="A1" t="s"><v>5</v></c></row>)", "<si><t>only</t></si>");
    EXPECT_EQ(MessageOf([&] { Read(outOfRange); }),
              "The workbook cannot be read: cell A1 of sheet \"S\" refers to shared text 5, but the workbook has 1");

    const QString outside = dir + "/ref.xlsx";
    // XFD is the last column of an .xlsx sheet, so XFE lies one column past it.
    Craft(outside, R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)");
    EXPECT_TRUE(MessageOf([&] { Read(outside); }).contains("outside the sheet"));

    const QString huge = dir + "/huge.xlsx";
    // Checks that the limit is the one that {HUGE} goes past by exactly one character.
    ASSERT_EQ(kMaxCellChars, 1024 * 1024);
    Craft(huge, R"(<row r="1"><c r="A1" t="inlineStr"><is><t>{HUGE}</t></is></c></row>)");
    EXPECT_TRUE(MessageOf([&] { Read(huge); }).contains("more than 1048576 characters"));

    const QString notXml = dir + "/xml.xlsx";
    // The <c> element is never closed before </row>.
    Craft(notXml, R"(<row><c><v>1</v></row>)");
    EXPECT_TRUE(MessageOf([&] { Read(notXml); }).contains("not well-formed XML"));

    // Cut or changed .xls workbooks: refused with a message, never read past their bytes.
    const QByteArray xls = vztest::ReadAll(vztest::TestDataFolder() + "/exchange/formulas.xls");
    // The cuts are very short, short, half the file and near its end. Each one must be refused
    // with the same message.
    for (const qsizetype cut : {qsizetype(100), qsizetype(600), xls.size() / 2, xls.size() - 700}) {
        const QString path = dir + "/cut.xls";
        // Every pass overwrites the same file.
        ASSERT_TRUE(vztest::WriteAll(path, xls.left(cut)));
        EXPECT_TRUE(MessageOf([&] { Read(path); }).contains("not a readable .xls workbook")) << cut;
    }

    const QString junk = dir + "/junk.xls";
    // A fixed formula fills the bytes, so each run reads the same junk, and every byte lies from 0
    // to 250.
    QByteArray noise(5000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 31 + 7) % 251);
    ASSERT_TRUE(vztest::WriteAll(junk, noise));
    EXPECT_TRUE(MessageOf([&] { Read(junk); }).contains("not a readable .xls workbook"));
    // The same bytes with a .csv name give a different message, so the file name's extension
    // decides which reader refuses them.
    const QString junkCsv = dir + "/junk.csv";
    ASSERT_TRUE(vztest::WriteAll(junkCsv, noise));
    EXPECT_TRUE(MessageOf([&] { Read(junkCsv); }).contains("binary data"));
}

// The sheet part unpacks to 257 blocks of 1 MiB, one block over 256 MiB. Runs of spaces deflate to
// very little, so the packed file stays small.
TEST_F(WorkbookFilesTest, ZipBombStopsAtThePartLimit) {
    const QString path = dir + "/bomb.xlsx";
    Python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/workbook.xml', '<workbook xmlns:r="r"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
    with z.open('xl/worksheets/sheet1.xml', 'w', force_zip64=True) as f:
        block = b' ' * (1 << 20)
        for i in range(257):
            f.write(block)
)",
           path);
    // On failure, the message of a second read is printed to show what was reported instead.
    EXPECT_TRUE(MessageOf([&] { Read(path); }).contains("unpacks to more than 256 MB")) << MessageOf([&] { Read(path); }).toStdString();
}
