// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook and the documents, read back by independent readers (openpyxl and python-docx
// of the Debian Python), and the runs checked on the document's XML.
#include "ExchangeFixture.h"

#include "common/Errors.h"
#include "display/TtlDecorations.h"
#include "exchange/OfficeApps.h"
#include "exchange/OfficeExport.h"
#include "exchange/TDocxWriter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// Prints the active sheet with openpyxl as JSON rows, turning empty cells into "" so they compare
// as empty texts.
const char* const kReadWorkbook = R"(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[c if c is not None else "" for c in row] for row in ws.iter_rows(values_only=True)]))
)";

// Prints one object per paragraph: its text and, for each run, whether it is bold, whether its
// colour is set to RGB FF0000, and its size in points (0 when unset).
const char* const kReadDocument = R"(
import json, sys, docx
d = docx.Document(sys.argv[1])
out = []
for p in d.paragraphs:
    out.append({"text": p.text, "runs": [{"text": r.text, "bold": bool(r.bold),
        "red": r.font.color is not None and r.font.color.type is not None and str(r.font.color.rgb) == "FF0000",
        "size": r.font.size.pt if r.font.size else 0} for r in p.runs]})
print(json.dumps(out))
)";

// toString gives "" for a JSON number, so the expected texts such as 1975.00 also show that values
// are stored as text.
QStringList Row(const QJsonArray& rows, int i) {
    QStringList out;
    for (const QJsonValue& v : rows.at(i).toArray())
        out << v.toString();
    return out;
}

// Gives the paragraph texts in document order, without their runs.
QStringList Texts(const QJsonDocument& doc) {
    QStringList out;
    for (const QJsonValue& p : doc.array())
        out << p.toObject().value(QStringLiteral("text")).toString();
    return out;
}

// Reads word/document.xml straight from the docx zip and wraps its one text in a JSON array, so
// the result reads as a QJsonDocument like the others.
const char* const kReadXml = R"(
import json, sys, zipfile
print(json.dumps([zipfile.ZipFile(sys.argv[1]).read("word/document.xml").decode("utf-8")]))
)";
} // namespace

class OfficeExportTest : public ExchangeFixture {
protected:
    // Step units make values print as plain numbers. linked gets a CRLF description and three
    // name::url links, each ended by \n\r. point has only a start. State 2 is set after Show, on
    // the shown event, and is what the tests call blown away.
    void SetUp() override {
        ExchangeFixture::SetUp();
        SetUnits(usSteps);
        linked = Add(QStringLiteral("Linked"), 1975.0002, 1980);
        SetFields(linked, {{"Description", QStringLiteral("line one\r\nline two")},
                           {"Links", QStringLiteral("a::http://a.example/\n\rb::http://b.example/\n\r"
                                                    "c::ftp://c.example/x\n\r")}});
        point = Add(QStringLiteral("Point"), 1990);
        gone = Add(QStringLiteral("Gone"), 1985, 1986);
        Show();
        Event(gone).SetState(2);
    }

    int linked = 0;
    int point = 0;
    int gone = 0;
};

TEST_F(OfficeExportTest, WorkbookHasTheHeadersAndOneRowPerEventNotBlownAway) {
    const QString path = folder + "/out.xlsx";
    WriteOfficeExport(tl, TOfficeExport::Excel, path);
    const QJsonArray rows = PythonReads(QString::fromUtf8(kReadWorkbook), path).array();
    ASSERT_EQ(rows.size(), 3) << "headers and two events; the blown-away one is left out";
    EXPECT_EQ(Row(rows, 0), (QStringList{"Name", "Description", "Start Value", "End Value", "Links"}));
    const QStringList first = Row(rows, 1);
    EXPECT_EQ(first[0], Event(linked).Label().Text());
    EXPECT_EQ(first[1], QStringLiteral("line one\nline two")) << "CR removed, LF kept";
    EXPECT_EQ(first[2], QStringLiteral("1975.00"));
    EXPECT_EQ(first[3], QStringLiteral("1980.00"));
    // Only the URL after each :: is kept, each ended by \n, and the \r of the separators is
    // dropped.
    EXPECT_EQ(first[4], QStringLiteral("http://a.example/\nhttp://b.example/\nftp://c.example/x\n"));
    const QStringList second = Row(rows, 2);
    EXPECT_EQ(second[0], Event(point).Label().Text());
    EXPECT_EQ(second[2], QStringLiteral("1990.00"));
    EXPECT_EQ(second[3], QStringLiteral("1990.00")) << "a single point repeats its start";
    // No links give an empty cell.
    EXPECT_EQ(second[4], QString());
}

TEST(ExportValueTextTest, DatesAsShortDatesOtherwiseTwoDecimals) {
    // Non-date units round to two decimals: 1975.0002 gives 1975.00 and -3.456 gives -3.46.
    EXPECT_EQ(ExportValueText(1975.0002, usSteps), QStringLiteral("1975.00"));
    EXPECT_EQ(ExportValueText(-3.456, usKilometresAndMetres), QStringLiteral("-3.46"));
    EXPECT_EQ(ExportValueText(1, usYearsAndMonths), QStringLiteral("1.00"));
    // Calendar Dates print as dd/MM/yyyy with the day fraction dropped: 36526.75 is 1 January 2000
    // and -36522 is 1 January 1800.
    EXPECT_EQ(ExportValueText(36526.75, usCalendarDates), QStringLiteral("01/01/2000"));
    EXPECT_EQ(ExportValueText(-36522, usCalendarDates), QStringLiteral("01/01/1800")) << "four-digit years";
    // The default locale sets the decimal separator. EXPECT rather than ASSERT lets the restoring
    // line always run, so later tests get UK English.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ExportValueText(2.5, usSteps), QStringLiteral("2,50")) << "the locale's separator";
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

TEST_F(OfficeExportTest, WordDocumentTypesRedBoldDatesBoldLabelsAndTheRule) {
    const QString path = folder + "/out.docx";
    WriteOfficeExport(tl, TOfficeExport::Word, path);
    const QJsonDocument doc = PythonReads(QString::fromUtf8(kReadDocument), path);
    // The rule between events is 48 underscores.
    const QString rule(48, QLatin1Char('_'));
    // Each shown event gives six paragraphs: date, label, empty, description, rule, empty. point's
    // empty description keeps its paragraph, and the document ends with one more empty paragraph.
    // The CRLF becomes a line break within one paragraph, read back as \n.
    const QStringList expected{Event(linked).DateText(), Event(linked).Label().Text(), "",
                               "line one\nline two", rule, "", Event(point).DateText(),
                               Event(point).Label().Text(), "", "", rule, "", ""};
    EXPECT_EQ(Texts(doc), expected);
    const QJsonObject date = doc.array().at(0).toObject().value("runs").toArray().at(0).toObject();
    EXPECT_TRUE(date.value("bold").toBool());
    EXPECT_TRUE(date.value("red").toBool());
    const QJsonObject label = doc.array().at(1).toObject().value("runs").toArray().at(0).toObject();
    EXPECT_TRUE(label.value("bold").toBool());
    EXPECT_FALSE(label.value("red").toBool());
    // On the XML: the date run is red and bold, the label run bold only, the description plain.
    const QByteArray xml =
        ExchangeFixture::PythonReads(QString::fromUtf8(kReadXml), path).array().at(0).toString().toUtf8();
    // Checking the exact XML shows the date run's properties hold only bold and the colour FF0000.
    // xml:space keeps the text's spaces.
    EXPECT_TRUE(xml.contains(QByteArray("<w:r><w:rPr><w:b/><w:color w:val=\"FF0000\"/></w:rPr><w:t xml:space=\"preserve\">" +
                                        Event(linked).DateText().toUtf8() + "</w:t></w:r>")));
    EXPECT_TRUE(xml.contains(QByteArray("<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">" +
                                        Event(linked).Label().Text().toUtf8() + "</w:t></w:r>")));
    // The description run has no properties, and the CRLF is written as a w:br after the first
    // line.
    EXPECT_TRUE(xml.contains("<w:r><w:t xml:space=\"preserve\">line one</w:t><w:br/>"));
    // The blown-away event's name appears nowhere in the XML.
    EXPECT_FALSE(xml.contains("Gone"));
}

TEST_F(OfficeExportTest, WordDocumentStartsWithTheTitleTheTimelineShows) {
    TtlTitle& title = tl.Decorations().Title();
    // & and < must be escaped in the XML and still read back unchanged.
    title.SetText(QStringLiteral("The Smiths & the <Joneses>"));
    const QString path = folder + "/titled.docx";
    struct TCase {
        bool Visible;
        QStringList First;
    };
    const TCase cases[] = {
        {true, {"The Smiths & the <Joneses>", Event(linked).DateText(), Event(linked).Label().Text()}},
        {false, {Event(linked).DateText(), Event(linked).Label().Text(), ""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Visible ? "shown" : "hidden");
        // The same path is written on each round, so each read sees only that round's document.
        title.SetVisible(c.Visible);
        WriteOfficeExport(tl, TOfficeExport::Word, path);
        const QJsonDocument doc = PythonReads(QString::fromUtf8(kReadDocument), path);
        // A shown title comes first. A hidden one leaves the date, label and empty paragraph
        // first.
        EXPECT_EQ(Texts(doc).mid(0, 3), c.First);
        if (c.Visible) {
            const QJsonObject run = doc.array().at(0).toObject().value("runs").toArray().at(0).toObject();
            EXPECT_TRUE(run.value("bold").toBool());
            // The title run is bold at 24 points.
            EXPECT_EQ(run.value("size").toDouble(), 24);
        }
    }
}

TEST_F(OfficeExportTest, ScreenReportWithNothingMarkedHasTotalsOfZero) {
    const QString path = folder + "/report.docx";
    WriteOfficeExport(tl, TOfficeExport::ReportOnScreen, path);
    const QJsonDocument doc = PythonReads(QString::fromUtf8(kReadDocument), path);
    const QString rule(48, QLatin1Char('_'));
    // Title, four totals, the rule and two empty paragraphs: with no event marked, no event block
    // is listed.
    EXPECT_EQ(Texts(doc), (QStringList{"Events on Screen", "Total mileage: 0", "Total number of tests: 0",
                                       "Number of completed tests: 0", "Number not complete: 0", rule,
                                       "", ""}));
    const QJsonObject title = doc.array().at(0).toObject().value("runs").toArray().at(0).toObject();
    EXPECT_EQ(title.value("size").toDouble(), 24);
    EXPECT_TRUE(title.value("bold").toBool());
}

TEST_F(OfficeExportTest, ReportsCountMarkedEventsAndListTheShownOnes) {
    // From the report texts, dbl1 prints as Mileage at start, dbl2 as Mileage at end and boo2 as
    // Test completed, while boo1 picks the events counted.
    SetFields(linked, {{"boo1", true}, {"boo2", true}, {"dbl1", 10.5}, {"dbl2", 12.75}});
    SetFields(gone, {{"boo1", true}, {"dbl1", 1}, {"dbl2", 1.1}});
    SetFields(point, {{"boo1", false}, {"dbl1", 100}, {"dbl2", 200}});
    // Show and state 2 are repeated after the fields change, as in SetUp.
    Show();
    Event(gone).SetState(2);
    const QString screen = folder + "/screen.docx";
    WriteOfficeExport(tl, TOfficeExport::ReportOnScreen, screen);
    const QStringList s = Texts(PythonReads(QString::fromUtf8(kReadDocument), screen));
    // Totals count the blown-away event; its block is left out.
    EXPECT_EQ(s.mid(1, 4), (QStringList{"Total mileage: 2.35", "Total number of tests: 2",
                                        "Number of completed tests: 1", "Number not complete: 1"}));
    EXPECT_TRUE(s.contains("Mileage at start: 10.5"));
    EXPECT_TRUE(s.contains("Mileage at end: 12.75"));
    EXPECT_TRUE(s.contains("Event mileage: 2.25"));
    EXPECT_TRUE(s.contains("Test completed: YES"));
    EXPECT_FALSE(s.contains("Test completed: NO"));
    // gone's block is absent from the screen report, so its start of 1 appears nowhere.
    EXPECT_FALSE(s.contains("Mileage at start: 1"));

    const QString all = folder + "/all.docx";
    // Moves the table cursor off the first row, so the check below can show the report leaves it
    // there.
    dm.tblEvent.First();
    dm.tblEvent.Next();
    const int row = dm.tblEvent.RecNo();
    WriteOfficeExport(tl, TOfficeExport::ReportAllEvents, all);
    // The report walks the table itself, then restores the current row and enables the controls
    // again.
    EXPECT_EQ(dm.tblEvent.RecNo(), row) << "the current row is kept";
    EXPECT_FALSE(dm.tblEvent.ControlsDisabled());
    const QStringList a = Texts(PythonReads(QString::fromUtf8(kReadDocument), all));
    EXPECT_EQ(a.value(0), QStringLiteral("All Events"));
    EXPECT_EQ(a.mid(1, 4), (QStringList{"Total mileage: 2.35", "Total number of tests: 2",
                                        "Number of completed tests: 1", "Number not complete: 1"}));
    EXPECT_TRUE(a.contains("Gone")) << "the table walk takes every marked row";
    EXPECT_TRUE(a.contains(Event(linked).DateText())) << "the row's date text";
    EXPECT_TRUE(a.contains("Test completed: NO")) << "a null boo2 reads as not complete";
    // gone's 1.1 - 1 prints as 0.1 through the shortest text.
    EXPECT_TRUE(a.contains("Event mileage: 0.1"));
}

// Up to 15 significant digits with trailing zeros dropped, so binary noise vanishes. 1.1 - 1
// prints 0.1, 1/3 prints fifteen threes, and 1e6 prints without an exponent.
TEST(ShortestNumberTextTest, ShortestTextUpToFifteenDigits) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {{0, "0"},           {2.35, "2.35"},         {12.75 - 10.5, "2.25"},
                 {1.1 - 1, "0.1"},   {-7, "-7"},             {1e6, "1000000"},
                 {1.0 / 3, "0.333333333333333"}, {123456789012345.0, "123456789012345"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortestNumberText(c.Value), QString::fromLatin1(c.Text)) << c.Value;
}

TEST_F(OfficeExportTest, SavedWhereTheUserChoosesAndOpenedWhenTheDesktopCan) {
    QStringList opened;
    // The opener records each path and returns true, so no program starts.
    SetDesktopOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    // The timeline's file name sets the folder the first Save dialog opens in.
    state.FileName = folder + "/History.tml";
    QString lastFolder = folder; // the timeline's own folder before any export
    // A typed name without extension gets .docx. An upper-case .XLSX counts as the extension and
    // is kept as typed. Available decides through the probe whether the file is opened.
    const struct {
        TOfficeExport Kind;
        bool Available;
        const char* Typed;    // what the Save dialog returns
        const char* Written;  // the file that must exist afterwards
    } cases[] = {
        {TOfficeExport::Excel, false, "/a/events.xlsx", "/a/events.xlsx"},
        {TOfficeExport::Word, false, "/a/events", "/a/events.docx"},
        {TOfficeExport::Excel, true, "/b/events.XLSX", "/b/events.XLSX"},
        {TOfficeExport::Word, true, "/b/story.docx", "/b/story.docx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Written);
        // The probe is set again each round to capture this case's flag.
        SetOfficeAvailabilityProbe([&](const QString&) { return c.Available; });
        // The target folder is created first because the dialog answers with a path inside it.
        QDir().mkpath(QFileInfo(folder + c.Written).absolutePath());
        opened.clear();
        // The scripted dialogs answer the next Save dialog with this path.
        dialogs.QueueFileName(folder + c.Typed);
        const std::optional<TOfficeExportResult> result = RunOfficeExport(tl, c.Kind);
        ASSERT_TRUE(result.has_value());
        const QString path = result->Path;
        EXPECT_EQ(path, folder + c.Written);
        EXPECT_TRUE(QFileInfo(path).isFile()) << "written without an office program too";
        EXPECT_EQ(opened, c.Available ? QStringList{path} : QStringList());
        EXPECT_EQ(result->Opened, c.Available) << "the window says where the file is when nothing opens it";
        // The first dialog opens in the timeline's folder, and each later one in the folder of the
        // previous export.
        EXPECT_EQ(dialogs.FileDialogs().back().InitialFolder, lastFolder) << "the folder of the last export";
        lastFolder = QFileInfo(path).absolutePath();
    }

    dialogs.QueueFileCancel();
    opened.clear();
    // A cancelled Save dialog gives no result, and nothing is opened.
    EXPECT_FALSE(RunOfficeExport(tl, TOfficeExport::Word).has_value()) << "cancelled";
    EXPECT_TRUE(opened.isEmpty());
    // Empty functions clear the hooks set in this test.
    SetDesktopOpener({});
    SetOfficeAvailabilityProbe({});
}
