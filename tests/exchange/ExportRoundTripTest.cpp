// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips through vezizivu-cli: a timeline exported for another program, that file imported
// into a new timeline, and the two timelines' dumps compared on the fields the format carries.
#include "cli/CliRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {
// The events of a timeline as "dump" gives them, with group and parent by name.
struct TDumpedEvent {
    QString Name, Start, End, Description, Group, GroupColour, Tags, Parent, Links;
};

// Runs "dump" with the given arguments and returns its output lines without the first one, which
// is the header. Empty lines are dropped. A non-zero exit is recorded as a failure but does not
// stop the test, so the lines are still returned.
QStringList DumpLines(const QStringList& args) {
    const TRun run = Cli(QStringList{"dump"} + args);
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst(); // the header
    return lines;
}

// The dump writes "\N" for a null value. It becomes an empty text here, so a null and an empty
// value compare alike in the expectations.
QString Field(const QString& dumped) {
    return dumped == QLatin1String("\\N") ? QString() : dumped;
}

// Works in two passes over the dump output. The first reads the Category table into ID → (name,
// colour). The second reads the events twice: once to map each event ID to its name, so a parent
// can be named whatever order the rows come in, and once to build each event. A group ID or parent
// ID that matches nothing gives empty texts, because QHash::value returns a default.
std::vector<TDumpedEvent> Dump(const QString& file) {
    QHash<QString, std::pair<QString, QString>> groups; // ID → name, colour
    for (const QString& line :
         DumpLines({file, "--table", "Category", "--fields", "ID,Name,Colour"})) {
        // Each Category line must hold all three requested columns, or indexing f[1] or f[2] goes
        // out of range.
        const QStringList f = line.split(QLatin1Char('\t'));
        groups.insert(f[0], {Field(f[1]), Field(f[2])});
    }
    const QStringList lines = DumpLines(
        {file, "--fields", "ID,Name,Start,End,Description,CategoryID,str1,ParentID,Links"});
    QHash<QString, QString> names;
    for (const QString& line : lines)
        names.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1, 1));
    std::vector<TDumpedEvent> out;
    for (const QString& line : lines) {
        const QStringList f = line.split(QLatin1Char('\t'));
        // The indexes follow the --fields order ID, Name, Start, End, Description, CategoryID,
        // str1, ParentID, Links. The name is not passed through Field.
        TDumpedEvent e{f[1],
                       Field(f[2]),
                       Field(f[3]),
                       Field(f[4]),
                       groups.value(f[5]).first,
                       groups.value(f[5]).second,
                       Field(f[6]),
                       names.value(f[7]),
                       Field(f[8])};
        // The search tags as a list, the links as their addresses: what every format can say.
        QStringList tags;
        // Tags are split on commas, trimmed, stripped of empty entries and joined with '|'. For
        // example, "moon, apollo" becomes "moon|apollo".
        for (const QString& tag : e.Tags.split(QLatin1Char(',')))
            if (!tag.trimmed().isEmpty())
                tags << tag.trimmed();
        e.Tags = tags.join(QLatin1Char('|'));
        QStringList addresses;
        for (const QString& link :
             e.Links.split(QRegularExpression(QStringLiteral(R"((\\r|\\n)+)")), Qt::SkipEmptyParts))
            addresses << link.section(QStringLiteral("::"), 1);
        e.Links = addresses.join(QLatin1Char('|'));
        out.push_back(e);
    }
    return out;
}

// A start or end as the CSV import stores it: whole numbers move 0.0002 away from zero.
QString Nudged(const QString& value) {
    // An event without an end dumps an empty End, which stays empty.
    if (value.isEmpty())
        return value;
    const double v = value.toDouble();
    // Only whole numbers move, with the sign kept. For example, 5 gives 5.0002 and -3 gives
    // -3.0002, while 1980.5 is returned unchanged.
    return v == std::trunc(v) ? QString::asprintf("%.17g", v + (v < 0 ? -0.0002 : 0.0002)) : value;
}

// The order must match both TDumpedEvent's members and the all[] array in Texts, because a TField
// is used as an index into that array.
enum TField { Name, Start, End, Description, Group, GroupColour, Tags, Parent, Links };

// Reduces each event to the chosen fields joined with " | ", then sorts the rows. Event order
// therefore plays no part in the comparison, and IDs are never compared.
QStringList Texts(const std::vector<TDumpedEvent>& events, const std::vector<TField>& fields) {
    QStringList out;
    for (const TDumpedEvent& e : events) {
        const QString all[] = {e.Name,        e.Start, e.End,    e.Description, e.Group,
                               e.GroupColour, e.Tags,  e.Parent, e.Links};
        QStringList row;
        for (const TField f : fields)
            row << all[f];
        out << row.join(QStringLiteral(" | "));
    }
    out.sort();
    return out;
}

struct TFormatCase {
    // Also used as the suffix of the exported file and of the re-import timeline's name.
    const char* Extension;
    // Appended to the "import" command for this format.
    QStringList ImportOptions;
    // Only these fields are compared, after AsCarried has been applied to the expected events.
    std::vector<TField> Carried;
    // The original event as the format and its import give it back.
    std::function<void(TDumpedEvent&)> AsCarried;
};

// The first link's address: the one link .timeline, TimelineJS and iCalendar hold.
void FirstLinkOnly(TDumpedEvent& e) {
    // Keeps the part before the first '|': "a|b" gives "a", and an empty list stays empty.
    e.Links = e.Links.section(QLatin1Char('|'), 0, 0);
}

// The order is relied on by the tests: index 0 must be CSV and index 2 JSON. One test also erases
// the first entry to drop CSV.
std::vector<TFormatCase> FormatCases() {
    return {
        // "End" is read by its name; "Tags" is chosen for the first metatags box.
        {".csv",
         {"--map", "Tags1=Tags"},
         {Name, Start, End, Description, Group, Tags},
         [](TDumpedEvent& e) {
             // Start and End go through Nudged because the CSV import stores whole numbers nudged
             // away from zero.
             e.Start = Nudged(e.Start);
             e.End = Nudged(e.End);
         }},
        {".timeline",
         {},
         {Name, Start, End, Description, Group, GroupColour, Parent, Links},
         [](TDumpedEvent& e) {
             if (e.End.isEmpty())
                 e.End = e.Start; // the format gives every event an end
             if (e.GroupColour.isEmpty() && !e.Group.isEmpty())
                 e.GroupColour = QStringLiteral("clAqua"); // drawn in the default bar colour
             FirstLinkOnly(e);
         }},
        {".json", {}, {Name, Start, End, Description, Group, Links}, FirstLinkOnly},
        {".ics", {}, {Name, Start, End, Description, Group, Links}, FirstLinkOnly},
    };
}
} // namespace

class ExportRoundTripTest : public ::testing::Test {
protected:
    static void Run(const QStringList& args) {
        const TRun run = Cli(args);
        // The message holds the whole command line and its stderr, so a failing setup step can be
        // identified.
        ASSERT_EQ(run.Status, 0) << args.join(' ').toStdString() << "\n" << run.Err.toStdString();
    }

    // Exports `source` to every format, imports each file into a new timeline and compares.
    static void RoundTrips(const QString& source, const std::vector<TFormatCase>& cases) {
        // The source is dumped once, and that dump serves as the base expectation for every
        // format.
        const std::vector<TDumpedEvent> original = Dump(source);
        ASSERT_FALSE(original.empty());
        // The new timeline measures time as the exported one does.
        static const QRegularExpression unitsLine(QStringLiteral("^Units: (\\d)"),
                                                  QRegularExpression::MultilineOption);
        const QString units = unitsLine.match(Cli({"info", source}).Out).captured(1);
        ASSERT_FALSE(units.isEmpty());
        for (const TFormatCase& c : cases) {
            SCOPED_TRACE(c.Extension);
            // All files go to the suite's shared folder. For example, ".../Space.tml" with ".csv"
            // gives "Space.csv" and "Space-back.csv.tml".
            const QString base = folder + "/" + QFileInfo(source).completeBaseName();
            const QString out = base + c.Extension;
            const QString back = base + "-back" + c.Extension + ".tml";
            const TRun exported = Cli({"export", source, out});
            ASSERT_EQ(exported.Status, 0) << exported.Err.toStdString();
            // The count message is singular for one event and otherwise reads "N events
            // exported.", for example "7 events exported.".
            EXPECT_EQ(exported.Out,
                      original.size() == 1
                          ? QStringLiteral("1 event exported.\n")
                          : QStringLiteral("%1 events exported.\n").arg(original.size()));
            Run({"new", back, "--units", units});
            const TRun imported = Cli(QStringList{"import", back, out} + c.ImportOptions);
            ASSERT_EQ(imported.Status, 0) << imported.Err.toStdString();
            // A copy of the original is adjusted by the format's AsCarried; a case without one
            // compares the original as dumped.
            std::vector<TDumpedEvent> expected = original;
            if (c.AsCarried)
                for (TDumpedEvent& e : expected)
                    c.AsCarried(e);
            EXPECT_EQ(Texts(Dump(back), c.Carried), Texts(expected, c.Carried));
        }
    }

    // Runs once for the suite and builds two timelines that every test reads: a calendar timeline
    // with groups, links, tags, children and escaped texts, and a steps timeline.
    static void SetUpTestSuite() {
        folder = vztest::NewTempFolder("roundtrip");
        calendar = folder + "/Space.tml";
        Run({"new", calendar});
        Run({"group", calendar, "add", "Space", "--colour", "clRed"});
        // The two groups use the two colour forms, a named colour and a "$" hex value, so both
        // travel through the export.
        Run({"group", calendar, "add", "History", "--colour", "$00336699"});
        Run({"add", calendar, "--name", "Moon landing", "--start", "20/07/1969", "--end",
             "24/07/1969", "--group", "Space", "--description", "First steps.\nSecond line",
             "--tags", "moon, apollo", "--link", "NASA::http://www.nasa.gov", "--link",
             "Wiki::http://en.wikipedia.org/wiki/Apollo_11"});
        // This event has no end and no description, so empty values get exercised.
        Run({"add", calendar, "--name", "Sputnik", "--start", "04/10/1957", "--group", "Space"});
        Run({"add", calendar, "--name", "Wall falls", "--start", "09/11/1989", "--end",
             "10/11/1989", "--group", "History", "--description", "Border opened"});
        Run({"add", calendar, "--name", "No group", "--start", "01/01/2000", "--tags", "plain"});
        // Texts that each format must escape, a name that looks like a subevent's, children.
        Run({"add", calendar, "--name", "The \"Eagle\" & <crew>", "--start", "21/07/1969",
             "--parent", "1", "--description", "She said \"yes\", then: a & b <c>; d, e"});
        Run({"add", calendar, "--name", "(draft) splashdown", "--start", "24/07/1969", "--parent",
             "1"});
        // Times of day come from other programs' files.
        const QString ics = folder + "/launch.ics";
        // iCalendar lines end in CR LF. The imported event brings times of day into the calendar
        // timeline.
        ASSERT_TRUE(vztest::WriteAll(
            ics, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                 "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20240101T000000Z\r\n"
                 "DTSTART:19690716T133200\r\nDTEND:19690724T165035\r\nSUMMARY:Flight\r\n"
                 "DESCRIPTION:Eight days\r\nCATEGORIES:Space\r\nEND:VEVENT\r\n"
                 "END:VCALENDAR\r\n"));
        Run({"import", calendar, ics});

        steps = folder + "/Steps.tml";
        // The units that make the export to .timeline, .json and .ics refuse this timeline; see
        // CsvOfAStepsTimelineKeepsEveryValue.
        Run({"new", steps, "--units", "4"});
        Run({"add", steps, "--name", "Whole step", "--start", "5", "--group", "Phase"});
        // Minor parts give non-whole starts and ends, which Nudged leaves alone. The comma in the
        // description has to survive CSV quoting.
        Run({"add", steps, "--name", "Sub-steps", "--start", "5", "--start-minor", "3", "--end",
             "12", "--end-minor", "7", "--description", "On, and on", "--tags", "x"});
        // A negative whole start exercises Nudged's negative branch: -3 is expected back as
        // -3.0002.
        Run({"add", steps, "--name", "Before zero", "--start", "-3", "--group", "Phase"});
    }

    // Shared by SetUpTestSuite and every test. All output files land in this one folder.
    static inline QString folder, calendar, steps;
};

TEST_F(ExportRoundTripTest, EveryFormatBringsBackWhatItCarries) {
    RoundTrips(calendar, FormatCases());
}

TEST_F(ExportRoundTripTest, CsvOfAStepsTimelineKeepsEveryValue) {
    // Only the CSV case round-trips. Each other format must fail with exit status 1 and the Steps
    // message, and must leave no file behind.
    RoundTrips(steps, {FormatCases()[0]});
    for (const char* extension : {".timeline", ".json", ".ics"}) {
        const TRun refused = Cli({"export", steps, folder + "/steps" + extension});
        EXPECT_EQ(refused.Status, 1) << extension;
        EXPECT_TRUE(refused.Err.contains(
            "this timeline measures time in Steps. Export it as CSV (.csv) instead."))
            << refused.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder + "/steps" + extension));
    }
}

// Backslashes, as in the paths of Windows, in names and texts.
static QString PathsTimeline(const QString& folder) {
    // Built on the first call only, and later calls reuse it. The Cli results here are not
    // checked.
    const QString file = folder + "/Paths.tml";
    if (!QFileInfo::exists(file)) {
        Cli({"new", file});
        Cli({"add", file, "--name", "Notes in C:\\Users", "--start", "01/02/2003", "--description",
             "See C:\\Users\\me\\notes.txt\nand \\\\server\\share"});
    }
    return file;
}

TEST_F(ExportRoundTripTest, BackslashesComeBack) {
    std::vector<TFormatCase> cases = FormatCases();
    // Drops the CSV case, which is index 0. The other formats are compared on name and description
    // only, where the backslashes are.
    cases.erase(cases.begin());
    for (TFormatCase& c : cases)
        c.Carried = {Name, Description};
    RoundTrips(PathsTimeline(folder), cases);
}

// A history in years and months: TimelineJS years and months.
TEST_F(ExportRoundTripTest, TimelineJsOfAYearsAndMonthsTimelineKeepsMonths) {
    const QString file = folder + "/Months.tml";
    // Units 0, with major and minor parts given as year and month.
    Run({"new", file, "--units", "0"});
    Run({"add", file, "--name", "Wall falls", "--start", "1989", "--start-minor", "11", "--end",
         "1990", "--end-minor", "1"});
    Run({"add", file, "--name", "Year five", "--start", "5", "--start-minor", "3"});
    // The JSON case keeps its FirstLinkOnly adjustment, but only Name, Start and End are compared.
    TFormatCase json = FormatCases()[2];
    json.Carried = {Name, Start, End};
    RoundTrips(file, {json});
}
