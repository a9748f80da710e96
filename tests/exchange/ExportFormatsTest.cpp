// SPDX-License-Identifier: GPL-3.0-or-later
// The exports for other programs: the writers of CSV, .timeline, TimelineJS and iCalendar on
// small timelines made in the test, the readers that must take their files (libical, Python's
// icalendar, a schema of TimelineJS's documented format), and the choice of format.
#include "ImportFixture.h"

#include "exchange/CsvExport.h"
#include "exchange/ExportFormats.h"
#include "exchange/ExportTimes.h"
#include "exchange/ICalendarExport.h"
#include "exchange/TimelineJsExport.h"
#include "exchange/TimelineXmlExport.h"
#include "support/TestSupport.h"
#include "time/DateNumbers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

#include <libical/ical.h>

#include <memory>

namespace {
// Builds a timeline value from a calendar date and time through DateTimeToValue; the defaults make
// the time midnight.
double At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTimeToValue(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// Only ID, name and times are set; an empty `end` makes the event a point.
TExportedEvent Event(int id, const QString& name, std::optional<double> start,
                     std::optional<double> end = {}) {
    TExportedEvent e;
    e.ID = id;
    e.Name = name;
    e.Start = start;
    e.End = end;
    return e;
}

// Groups 1 "Space" (red, white labels), 2 and 3 both "History", and these events:
//   1 Moon landing   20-24 Jul 1969, Space, description on two lines, two links, tags
//   2 Crew           child of 1, 16 Jul 1969 13:32:00 to 24 Jul 1969 16:50:35
//   3 (draft) notes  9 Nov 1989, a point, group 3
//   4 No date        no start
//   5 Backwards      end before start
//   6 Imported day   1 Jan 2024 with the 0.0002 a spreadsheet import adds
TExportSnapshot SpaceRace(TUnitSystem units = usCalendarDates) {
    TExportSnapshot s;
    s.Timeline.Units = units;
    s.Timeline.Title = QStringLiteral("Space race");
    s.Timeline.Introduction = QStringLiteral("From Sputnik\nto Apollo");
    s.Timeline.Identity = QStringLiteral("2024-01-02_10-00_00-123");
    // Every event in the Timeline-program export carries this colour as its default_color,
    // "0,255,255".
    s.Timeline.DefaultBarColour = RgbColour(0, 255, 255);
    // Groups 2 and 3 share a name, so the Timeline-program export makes a single "History"
    // category from them.
    s.Groups = {{1, QStringLiteral("Space"), RgbColour(255, 0, 0), RgbColour(255, 255, 255)},
                {2, QStringLiteral("History"), RgbColour(0, 0, 255), clBlack},
                {3, QStringLiteral("History"), RgbColour(0, 128, 0), clBlack}};
    TExportedEvent moon =
        Event(1, QStringLiteral("Moon landing"), At(1969, 7, 20), At(1969, 7, 24));
    moon.GroupID = 1;
    moon.Description = QStringLiteral("First steps, \"one small step\".\r\nSecond line");
    // The trailing ", " is dropped in the exports: CSV writes "moon, apollo".
    moon.Tags = QStringLiteral("moon, apollo, ");
    moon.Links = {{QStringLiteral("NASA"), QStringLiteral("https://www.nasa.gov")},
                  {QStringLiteral("Wiki"), QStringLiteral("https://en.wikipedia.org/wiki/A;B")}};
    TExportedEvent crew =
        Event(2, QStringLiteral("Crew"), At(1969, 7, 16, 13, 32), At(1969, 7, 24, 16, 50, 35));
    crew.ParentID = 1;
    crew.GroupID = 1;
    // A name that starts with "(" collides with the "(ID)" mark of a child in the Timeline-program
    // export, which therefore writes it as " (draft) notes".
    TExportedEvent wall = Event(3, QStringLiteral("(draft) notes"), At(1989, 11, 9));
    wall.GroupID = 3;
    s.Events = {moon,
                crew,
                wall,
                Event(4, QStringLiteral("No date"), std::nullopt),
                Event(5, QStringLiteral("Backwards"), At(2001, 5, 3), At(2001, 5, 1)),
                Event(6, QStringLiteral("Imported day"), At(2024, 1, 1) + 0.0002)};
    // Index is called after Events and Groups are filled, since GroupOf and EventByID work from
    // it; tests that change the events call it again.
    s.Index();
    return s;
}

QString Temp(const QString& name) {
    // Made once per test run and shared by every test that calls Temp, so each caller passes a
    // different file name.
    static const QString folder = vztest::NewTempFolder(QStringLiteral("export"));
    return folder + QLatin1Char('/') + name;
}

// Runs the Debian Python on `script` with `args`; its standard output, or a failure.
QByteArray Python(const QString& script, const QStringList& args) {
    QProcess p;
    // With "-c" Python takes the script as its program; the following arguments become sys.argv[1]
    // onward, so scripts read `args` from index 1.
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + args);
    // A crash, a timeout or a non-zero exit each fail the test; the empty result then makes the
    // caller's comparison fail too.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "python: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}
} // namespace

TEST(ExportTimesTest, CalendarValuesBecomeDatesWithTimesToTheSecond) {
    const struct {
        double Value;
        const char* Iso; // nullptr: no moment
    } cases[] = {
        {At(2024, 1, 1), "2024-01-01"},
        {At(2024, 1, 1) + 0.0002, "2024-01-01"},           // a spreadsheet import's whole day
        {At(2024, 1, 1, 0, 0, 17), "2024-01-01T00:00:17"}, // a real time near it stays
        {At(2024, 3, 1, 14, 30, 5), "2024-03-01T14:30:05"},
        {At(2024, 3, 1, 14, 30, 5, 600), "2024-03-01T14:30:06"},
        {At(2024, 12, 31, 23, 59, 59, 700), "2025-01-01"},
        {At(1850, 6, 1, 10, 0), "1850-06-01T10:00:00"}, // before 30 December 1899: a negative value
        {At(44, 3, 15), "0044-03-15"},
        {0.5, nullptr}, // a whole part of 0 is no date
        {MaxDateValue + 5, nullptr},
    };
    // Each value must give a moment exactly when the case has ISO text. Times round to the nearest
    // second: 14:30:05.600 becomes 14:30:06, and 23:59:59.700 rounds to midnight of the next day,
    // which is then written as the date alone, "2025-01-01".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Iso ? c.Iso : "none");
        const std::optional<TCalendarMoment> m = CalendarMoment(c.Value);
        // ASSERT rather than EXPECT, so `*m` below is never read from an empty optional.
        ASSERT_EQ(m.has_value(), c.Iso != nullptr);
        if (m) {
            EXPECT_EQ(IsoMomentText(*m), QString::fromLatin1(c.Iso));
        }
    }
}

TEST(ExportTimesTest, YearsAndMonthsAsTheProgramShowsThem) {
    const struct {
        double Value;
        qint64 Year;
        int Month; // 0: the year alone
    } cases[] = {{1990.0002, 1990, 0}, {1990 + 2.0 / 12, 1990, 3}, {1990 + 11.0 / 12, 1990, 12},
                 {5 + 2.0 / 12, 5, 3}, {-44.0002, -44, 0},         {0.0002, 0, 0}};
    // The fraction counts twelfths from month 1: 1990 + 2/12 is March and 1990 + 11/12 is
    // December, while the 0.0002 a spreadsheet import adds means the year alone, also for -44 and
    // 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        const TYearMonth ym = YearMonthOf(c.Value);
        EXPECT_EQ(ym.Year, c.Year);
        EXPECT_EQ(ym.Month.value_or(0), c.Month);
    }
}

TEST(CsvExportTest, FieldsAreQuotedOnlyWhereRfc4180AsksIt) {
    const struct {
        const char* Text;
        const char* Field;
    } cases[] = {{"plain", "plain"},
                 {"", ""},
                 {"a, b", "\"a, b\""},
                 {"say \"hi\"", "\"say \"\"hi\"\"\""},
                 {"two\r\nlines", "\"two\r\nlines\""},
                 {"lf\nonly", "\"lf\nonly\""},
                 {"back\\slash; semi", "back\\slash; semi"}};
    // Only a comma, a double quote, CR or LF quotes the field, and an inner quote is doubled;
    // backslash and semicolon pass unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Field)) << c.Text;
}

TEST(CsvExportTest, OneRecordPerEventWithIsoDatesForACalendarTimeline) {
    TExportSnapshot s = SpaceRace();
    // A value of 1e7 lies past the year 9999, so CSV leaves it out with a note: 7 events give
    // Written 6. The event without a date is still written, with empty date fields.
    s.Events.push_back(Event(7, QStringLiteral("Far future"), 1e7)); // beyond the year 9999
    s.Index();
    const TExportResult r = CsvExport(s);
    EXPECT_EQ(r.Written, 6);
    EXPECT_EQ(r.Notes(),
              QStringList{"1 event with a date outside the years 1 to 9999 was left out."});
    // The mark is three bytes, so mid(3) below leaves the text alone.
    ASSERT_TRUE(r.Bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark for spreadsheet programs";
    EXPECT_EQ(
        QString::fromUtf8(r.Bytes.mid(3)),
        "Name,Start,End,Group,Description,Tags,Links,ID,Parent ID\r\n"
        "Moon landing,1969-07-20,1969-07-24,Space,\"First steps, \"\"one small step\"\".\r\nSecond "
        "line\","
        "\"moon, "
        "apollo\",\"NASA::https://www.nasa.gov\nWiki::https://en.wikipedia.org/wiki/A;B\",1,\r\n"
        "Crew,1969-07-16T13:32:00,1969-07-24T16:50:35,Space,,,,2,1\r\n"
        "(draft) notes,1989-11-09,,History,,,,3,\r\n"
        "No date,,,,,,,4,\r\n"
        "Backwards,2001-05-03,2001-05-01,,,,,5,\r\n"
        "Imported day,2024-01-01,,,,,,6,\r\n");
}

TEST(CsvExportTest, NumbersOfOtherUnitSystemsReadBackToTheSameValue) {
    const double values[] = {1990.0002, 1990 + 2.0 / 12, -44.0002, 5.2,
                             0.1 + 0.2, 123456789.5,     0.0002};
    TExportSnapshot s;
    s.Timeline.Units = usYearsAndMonths;
    for (const double v : values)
        s.Events.push_back(Event(int(s.Events.size()) + 1, QStringLiteral("e"), v, v + 1));
    s.Index();
    const QStringList lines =
        QString::fromUtf8(CsvExport(s).Bytes.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), int(std::size(values)) + 2);
    // 1990.0002 is written as typed; the round trip below must still give the exact double, as for
    // 0.1 + 0.2, which needs 17 significant digits.
    EXPECT_EQ(lines[1], "e,1990.0002,1991.0002,,,,,1,") << "the shortest text, not 17 digits";
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Splitting on commas works here because none of these fields holds a comma or a quote.
        const QStringList fields = lines[qsizetype(i) + 1].split(QLatin1Char(','));
        EXPECT_EQ(fields[1].toDouble(), values[i]) << fields[1].toStdString();
        EXPECT_EQ(fields[2].toDouble(), values[i] + 1) << fields[2].toStdString();
    }
}

namespace {
// The text of each child element, by element name, for each category and event, plus the displayed
// period from the view.
struct TXmlTimeline {
    QString TimeType;
    std::vector<QMap<QString, QString>> Categories;
    std::vector<QMap<QString, QString>> Events;
    QString PeriodStart, PeriodEnd;
};

// Reads what a Timeline-program reader needs of the file; fails the test on bad XML.
TXmlTimeline ReadXml(const QByteArray& bytes) {
    // Any element the reader does not know is skipped, so new parts of the file do not break these
    // tests.
    TXmlTimeline out;
    QXmlStreamReader xml(bytes);
    EXPECT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QLatin1String("timeline"));
    // Reads every child of the current element into a map of name to text; readElementText
    // consumes each child, so the loop moves on to the next sibling.
    auto fields = [&xml]() {
        QMap<QString, QString> f;
        while (xml.readNextStartElement())
            f.insert(xml.name().toString(), xml.readElementText());
        return f;
    };
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("timetype")) {
            out.TimeType = xml.readElementText();
        } else if (name == QLatin1String("categories")) {
            while (xml.readNextStartElement())
                out.Categories.push_back(fields());
        } else if (name == QLatin1String("events")) {
            while (xml.readNextStartElement())
                out.Events.push_back(fields());
        } else if (name == QLatin1String("view")) {
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("displayed_period")) {
                    const auto period = fields();
                    out.PeriodStart = period.value("start");
                    out.PeriodEnd = period.value("end");
                } else {
                    xml.skipCurrentElement();
                }
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    // readNextStartElement returns false on an error as well as at the end, so only this check
    // tells a parse error apart from the end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}
} // namespace

TEST(TimelineXmlExportTest, CategoriesEventsContainersAndHyperlinks) {
    const TExportResult r = TimelineXmlExport(SpaceRace());
    // Six events less the one without a start date; in this format the 1e7-style range note does
    // not arise.
    EXPECT_EQ(r.Written, 5);
    EXPECT_EQ(r.Notes(), QStringList{"1 event without a start date was left out."});
    const TXmlTimeline t = ReadXml(r.Bytes);
    EXPECT_EQ(t.TimeType, "gregoriantime");

    ASSERT_EQ(t.Categories.size(), 2u) << "one category per name";
    EXPECT_EQ(t.Categories[0].value("name"), "Space");
    EXPECT_EQ(t.Categories[0].value("color"), "255,0,0");
    // From red 255,0,0 the zero channels rise to 76 and 153, 30% and 60% of the way to 255, while
    // 255 stays.
    EXPECT_EQ(t.Categories[0].value("progress_color"), "255,76,76");
    EXPECT_EQ(t.Categories[0].value("done_color"), "255,153,153");
    EXPECT_EQ(t.Categories[0].value("font_color"), "255,255,255");
    EXPECT_EQ(t.Categories[1].value("name"), "History");

    ASSERT_EQ(t.Events.size(), 5u);
    const struct {
        const char* Text;
        const char* Start;
        const char* End;
        const char* Category;
    } expected[] = {
        {"[1]Moon landing", "1969-07-20 00:00:00", "1969-07-24 00:00:00", "Space"},
        {"(1)Crew", "1969-07-16 13:32:00", "1969-07-24 16:50:35", "Space"},
        {" (draft) notes", "1989-11-09 00:00:00", "1989-11-09 00:00:00", "History"},
        {"Backwards", "2001-05-01 00:00:00", "2001-05-03 00:00:00", ""},
        {"Imported day", "2024-01-01 00:00:00", "2024-01-01 00:00:00", ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].Text);
        const auto& e = t.Events[i];
        EXPECT_EQ(e.value("text"), QString::fromUtf8(expected[i].Text));
        EXPECT_EQ(e.value("start"), QString::fromUtf8(expected[i].Start));
        EXPECT_EQ(e.value("end"), QString::fromUtf8(expected[i].End));
        EXPECT_EQ(e.value("category"), QString::fromUtf8(expected[i].Category));
        EXPECT_EQ(e.value("default_color"), "0,255,255");
        EXPECT_EQ(e.value("fuzzy"), "False");
    }
    EXPECT_EQ(t.Events[0].value("description"), "First steps, \"one small step\".\r\nSecond line")
        << "CR is kept through XML's line-end rule";
    EXPECT_EQ(t.Events[0].value("hyperlink"), "https://www.nasa.gov") << "the format holds one";
    EXPECT_FALSE(t.Events[1].contains("hyperlink"));
    // The span runs from Crew's start, 16 Jul 1969 13:32, to the 1 Jan 2024 event, about 54.5
    // years, so about 2.7 years are added at each end.
    EXPECT_EQ(t.PeriodStart, "1966-10-25 23:48:36")
        << "the events' span and a twentieth of it on either side";
    EXPECT_EQ(t.PeriodEnd, "2026-09-21 13:43:24");
}

// E2 is placed in container E3 and listed right after it. E4's parent E2 is itself a child, so E4
// stays plain, since containers nest only one level; E1's parent 9 is not in the snapshot and is
// ignored.
TEST(TimelineXmlExportTest, ContainersHoldOneLevel) {
    TExportSnapshot s;
    s.Timeline.Units = usCalendarDates;
    for (int id = 1; id <= 4; ++id)
        s.Events.push_back(Event(id, QStringLiteral("E%1").arg(id), At(2000, 1, id)));
    s.Events[1].ParentID = 3; // E2 in container E3
    s.Events[3].ParentID = 2; // E4 a child of a subevent
    s.Events[0].ParentID = 9; // E1's parent is not exported
    s.Index();
    QStringList texts;
    for (const auto& e : ReadXml(TimelineXmlExport(s).Bytes).Events)
        texts << e.value("text");
    EXPECT_EQ(texts, (QStringList{"E1", "[3]E3", "(3)E2", "E4"}));
}

// The markup characters are escaped, and CR becomes "&#13;" so a reader's line-end rule cannot
// turn CRLF into LF. BEL and U+FFFF cannot appear in XML and are dropped, as are surrogates
// without their partner, while a complete pair is kept.
TEST(TimelineXmlExportTest, TextsLoseOnlyWhatXmlCannotHold) {
    const struct {
        QString Text;
        QString Xml;
    } cases[] = {
        {"a & b <c> d", "a &amp; b &lt;c&gt; d"},
        {"cr\r\nlf\ttab", "cr&#13;\nlf\ttab"},
        {QString("bell\x07") + QChar(0xFFFF) + "end", "bellend"},
        {QString("clef ") + QChar(0xD834) + QChar(0xDD1E),
         QString("clef ") + QChar(0xD834) + QChar(0xDD1E)},
        {QString("lone ") + QChar(0xD834) + "x" + QChar(0xDD1E), "lone x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XmlText(c.Text), c.Xml) << c.Text.toStdString();
}

TEST(TimelineJsExportTest, TitleSlideAndOneSlidePerEvent) {
    const TExportResult r = TimelineJsExport(SpaceRace());
    // Five slides: the event without a start date gets none.
    EXPECT_EQ(r.Written, 5);
    const QJsonObject root = QJsonDocument::fromJson(r.Bytes).object();
    EXPECT_EQ(root["title"]["text"]["headline"].toString(), "Space race");
    // The introduction's newline becomes <br> inside one paragraph, and in the description below
    // CRLF also becomes a single <br>.
    EXPECT_EQ(root["title"]["text"]["text"].toString(), "<p>From Sputnik<br>to Apollo</p>");
    const QJsonArray events = root["events"].toArray();
    ASSERT_EQ(events.size(), 5);
    const QJsonObject moon = events[0].toObject();
    EXPECT_EQ(moon["start_date"].toObject(),
              (QJsonObject{{"year", 1969}, {"month", 7}, {"day", 20}}));
    EXPECT_EQ(moon["end_date"].toObject(),
              (QJsonObject{{"year", 1969}, {"month", 7}, {"day", 24}}));
    EXPECT_EQ(moon["text"]["headline"].toString(), "Moon landing");
    EXPECT_EQ(moon["text"]["text"].toString(),
              "<p>First steps, &quot;one small step&quot;.<br>Second line</p>");
    EXPECT_EQ(moon["group"].toString(), "Space");
    // The media slot holds the first link only, its name as the caption.
    EXPECT_EQ(moon["media"].toObject(),
              (QJsonObject{{"url", "https://www.nasa.gov"}, {"caption", "NASA"}}));
    EXPECT_EQ(moon["unique_id"].toString(), "event-1");
    const QJsonObject crew = events[1].toObject();
    // Hour, minute and second appear only for a time other than midnight, as Moon landing's dates
    // show.
    EXPECT_EQ(crew["start_date"].toObject(), (QJsonObject{{"year", 1969},
                                                          {"month", 7},
                                                          {"day", 16},
                                                          {"hour", 13},
                                                          {"minute", 32},
                                                          {"second", 0}}));
    const QJsonObject wall = events[2].toObject();
    EXPECT_FALSE(wall.contains("end_date")) << "a point";
    // With no description the text object has no "text" key at all.
    EXPECT_FALSE(wall["text"].toObject().contains("text"));
    EXPECT_EQ(wall["group"].toString(), "History");

    TExportSnapshot history;
    history.Timeline.Units = usYearsAndMonths;
    // In years and months -44.0002 gives the year alone; the 1989 + 10/12 below gives month 11,
    // and 1990.0002 the year alone.
    TExportedEvent caesar = Event(1, QStringLiteral("Caesar <dies> & Rome"), -44.0002);
    history.Events = {caesar, Event(2, QStringLiteral("Wall"), 1989 + 10.0 / 12, 1990.0002),
                      Event(3, QStringLiteral("Big bang"), -13.8e9 - 0.0002)};
    history.Index();
    const QJsonObject h = QJsonDocument::fromJson(TimelineJsExport(history).Bytes).object();
    // An empty title and introduction leave out the whole title slide.
    EXPECT_FALSE(h.contains("title")) << "no title to show";
    const QJsonArray slides = h["events"].toArray();
    EXPECT_EQ(slides[0]["start_date"].toObject(), (QJsonObject{{"year", -44}}));
    EXPECT_EQ(slides[0]["text"]["headline"].toString(), "Caesar &lt;dies&gt; &amp; Rome");
    EXPECT_EQ(slides[1]["start_date"].toObject(), (QJsonObject{{"year", 1989}, {"month", 11}}));
    EXPECT_EQ(slides[1]["end_date"].toObject(), (QJsonObject{{"year", 1990}}));
    EXPECT_EQ(h["scale"].toString(), "cosmological") << "years beyond JavaScript dates";
}

TEST(TimelineJsExportTest, FilesAreValidAgainstTheDocumentedFormat) {
    const QString schema = vztest::TestDataFolder() + "/exchange/timelinejs.schema.json";
    TExportSnapshot history = SpaceRace(usYearsAndMonths);
    // The starts become whole years, 1990.0002 + ID, so the years-and-months variant holds only
    // values that format can take.
    for (TExportedEvent& e : history.Events)
        if (e.Start)
            e.Start = 1990.0002 + e.ID;
    for (const TExportSnapshot& s : {SpaceRace(), history}) {
        // The unit system's code is in the name, so the two files do not overwrite each other in
        // the shared folder.
        const QString path = Temp(QStringLiteral("slides-%1.json").arg(int(s.Timeline.Units)));
        ASSERT_TRUE(vztest::WriteAll(path, TimelineJsExport(s).Bytes));
        EXPECT_EQ(
            Python(
                "import json, sys, jsonschema\n"
                "jsonschema.validate(json.load(open(sys.argv[2])), json.load(open(sys.argv[1])))\n"
                "print('valid')",
                {schema, path}),
            "valid\n");
    }
    // The schema does refuse what TimelineJS cannot read.
    const QString bad = Temp(QStringLiteral("bad.json"));
    // A start date without a year; the schema must reject it, showing that the checks above can
    // fail.
    ASSERT_TRUE(vztest::WriteAll(bad, R"({"events": [{"start_date": {"month": 3}}]})"));
    EXPECT_EQ(
        Python(
            "import json, sys, jsonschema\n"
            "try:\n"
            "    jsonschema.validate(json.load(open(sys.argv[2])), json.load(open(sys.argv[1])))\n"
            "    print('valid')\n"
            "except jsonschema.ValidationError:\n"
            "    print('refused')",
            {schema, bad}),
        "refused\n");
}

TEST(ICalendarExportTest, TextsAreEscapedAndLongLinesFolded) {
    const struct {
        const char* Text;
        const char* Value;
    } texts[] = {{"a,b;c\\d", "a\\,b\\;c\\\\d"},
                 {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
                 {"bell\x07!", "bell!"}};
    // Comma, semicolon and backslash are escaped with a backslash; CRLF, LF and CR each become
    // "\n", and control characters are dropped.
    for (const auto& c : texts)
        EXPECT_EQ(ICalText(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Value)) << c.Text;

    // 158 bytes: with at most 75 octets per line, the leading space counting on continuation
    // lines, they fold into 75, 1 + 74 and 1 + 9 octets, three lines.
    const QByteArray ascii = "SUMMARY:" + QByteArray(150, 'x');
    const QByteArray folded = FoldICalLine(ascii);
    // chopped(2) removes the final CRLF; splitting on LF leaves each line's CR, which the 76 below
    // includes.
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].size(), 76) << "75 bytes and the CR";
    EXPECT_TRUE(lines[1].startsWith(' '));
    EXPECT_EQ(QByteArray(folded).replace("\r\n ", ""), ascii + "\r\n")
        << "unfolding gives the line back";

    // "é" is two bytes: a fold never falls between them.
    const QByteArray accents = "SUMMARY:x" + QString(80, QChar(0xE9)).toUtf8();
    // trimmed() drops the continuation space and the CR; the line survives a UTF-8 round trip only
    // if no two-byte "é" was cut in half.
    for (const QByteArray& line : FoldICalLine(accents).split('\n')) {
        EXPECT_LE(line.size(), 76);
        EXPECT_TRUE(QString::fromUtf8(line.trimmed()).toUtf8() == line.trimmed())
            << "whole characters";
    }
}

namespace {
// The VEVENTs' lines, unfolded, without UID and DTSTAMP.
std::vector<QStringList> IcsEvents(const QByteArray& bytes) {
    // Unfolds by removing CRLF followed by a space, then collects the lines between BEGIN:VEVENT
    // and END:VEVENT. UID and DTSTAMP are checked apart, and the END:VCALENDAR line and the empty
    // piece after the last CRLF would otherwise join the last event.
    std::vector<QStringList> out;
    for (const QString& line :
         QString::fromUtf8(QByteArray(bytes).replace("\r\n ", "")).split(QStringLiteral("\r\n"))) {
        if (line == QLatin1String("BEGIN:VEVENT"))
            out.emplace_back();
        else if (!out.empty() && !line.isEmpty() && line != QLatin1String("END:VEVENT") &&
                 !line.startsWith(QLatin1String("UID:")) &&
                 !line.startsWith(QLatin1String("DTSTAMP:")) &&
                 !line.startsWith(QLatin1String("END:VCALENDAR")))
            out.back() << line;
    }
    return out;
}
} // namespace

TEST(ICalendarExportTest, AllDayAndTimedEvents) {
    // A fixed stamp makes the DTSTAMP line predictable: 20240506T070809Z.
    const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    const TExportResult r = ICalendarExport(SpaceRace(), stamp);
    EXPECT_EQ(r.Written, 5);
    EXPECT_EQ(r.Notes(), QStringList{"1 event without a start date was left out."});
    EXPECT_TRUE(
        r.Bytes.startsWith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Corvane//Vezizivu//EN\r\n"
                           "CALSCALE:GREGORIAN\r\nX-WR-CALNAME:Space race\r\n"));
    EXPECT_TRUE(r.Bytes.endsWith("END:VCALENDAR\r\n"));
    // The UID is "vezizivu-", the timeline's identity, "-" and the event's ID.
    EXPECT_TRUE(r.Bytes.contains(
        "\r\nUID:vezizivu-2024-01-02_10-00_00-123-1\r\nDTSTAMP:20240506T070809Z\r\n"));
    // All-day events use VALUE=DATE with an end one day past the last day, so 24 Jul gives
    // 19690725 and Backwards, swapped to 1–3 May, ends 20010504. A point has no DTEND, and timed
    // events carry no zone or "Z".
    const std::vector<QStringList> expected = {
        {"DTSTART;VALUE=DATE:19690720", "DTEND;VALUE=DATE:19690725", "SUMMARY:Moon landing",
         "DESCRIPTION:First steps\\, \"one small step\".\\nSecond line", "CATEGORIES:Space",
         "URL:https://www.nasa.gov"},
        {"DTSTART:19690716T133200", "DTEND:19690724T165035", "SUMMARY:Crew", "CATEGORIES:Space"},
        {"DTSTART;VALUE=DATE:19891109", "SUMMARY:(draft) notes", "CATEGORIES:History"},
        {"DTSTART;VALUE=DATE:20010501", "DTEND;VALUE=DATE:20010504", "SUMMARY:Backwards"},
        {"DTSTART;VALUE=DATE:20240101", "SUMMARY:Imported day"},
    };
    EXPECT_EQ(IcsEvents(r.Bytes), expected);
}

TEST(ICalendarExportTest, LibicalAndPythonIcalendarReadItBack) {
    TExportSnapshot s = SpaceRace();
    s.Groups[0].Name = QStringLiteral("Space, Moon");
    // Sixty three-byte characters make a 180-byte summary, so the fold must fall inside the name.
    s.Events[0].Name = QString(60, QChar(0x263E)) + QStringLiteral(" long"); // folded in the middle
    s.Index();
    const QByteArray bytes = ICalendarExport(s, QDateTime::currentDateTimeUtc()).Bytes;

    // With errors not fatal the parser returns a tree instead of aborting; problems then show up
    // as error properties, which the count below must find to be zero.
    icalerror_set_errors_are_fatal(0);
    // The tree is freed with icalcomponent_free when the test ends, whichever assertion returns
    // first.
    std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> root(
        icalparser_parse_string(bytes.constData()), &icalcomponent_free);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0);
    EXPECT_EQ(icalcomponent_count_components(root.get(), ICAL_VEVENT_COMPONENT), 5);
    icalcomponent* first = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(first)), s.Events[0].Name);
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(first)),
              "First steps, \"one small step\".\nSecond line");
    icalproperty* category = icalcomponent_get_first_property(first, ICAL_CATEGORIES_PROPERTY);
    ASSERT_NE(category, nullptr);
    // The comma in the group name is escaped on export, so it reads back as one category rather
    // than two.
    EXPECT_EQ(QString::fromUtf8(icalproperty_get_categories(category)), "Space, Moon")
        << "one category, comma and all";

    const QString path = Temp(QStringLiteral("space.ics"));
    ASSERT_TRUE(vztest::WriteAll(path, bytes));
    // A second, independent reader: dates are decoded and printed as ISO text; a floating time has
    // no offset in that text.
    const QByteArray json = Python(
        "import json, sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "out = []\n"
        "for e in cal.walk('VEVENT'):\n"
        "    cats = e.get('CATEGORIES')\n"
        "    out.append({'summary': str(e['SUMMARY']), 'start': e.decoded('DTSTART').isoformat(),\n"
        "                'end': e.decoded('DTEND').isoformat() if 'DTEND' in e else '',\n"
        "                'categories': [str(c) for c in cats.cats] if cats else [],\n"
        "                'url': str(e.get('URL', ''))})\n"
        "print(json.dumps(out))",
        {path});
    const QJsonArray events = QJsonDocument::fromJson(json).array();
    ASSERT_EQ(events.size(), 5);
    const QJsonObject moon = events[0].toObject();
    EXPECT_EQ(moon["summary"].toString(), s.Events[0].Name);
    EXPECT_EQ(moon["start"].toString(), "1969-07-20");
    EXPECT_EQ(moon["end"].toString(), "1969-07-25");
    EXPECT_EQ(moon["url"].toString(), "https://www.nasa.gov");
    const QJsonObject crew = events[1].toObject();
    EXPECT_EQ(crew["start"].toString(), "1969-07-16T13:32:00") << "a floating time, no zone";
    EXPECT_EQ(crew["end"].toString(), "1969-07-24T16:50:35");
    // History's event has exactly one category.
    EXPECT_EQ(events[2]["categories"].toArray(), QJsonArray{"History"});
}

TEST(ExportFormatsTest, TheExtensionChoosesTheFormat) {
    const struct {
        const char* Path;
        std::optional<TExportFormat> Format;
    } cases[] = {{"a/b.csv", TExportFormat::Csv},
                 {"B.CSV", TExportFormat::Csv},
                 {"x.Timeline", TExportFormat::TimelineXml},
                 {"x.json", TExportFormat::TimelineJs},
                 {"x.ics", TExportFormat::ICalendar},
                 {"x.txt", std::nullopt},
                 {"csv", std::nullopt},
                 {"x.tml", std::nullopt}};
    // The extension decides, in any case and whatever the folder. A name with no dot, or the
    // program's own ".tml", has no export format.
    for (const auto& c : cases)
        EXPECT_EQ(ExportFormatOf(QString::fromUtf8(c.Path)), c.Format) << c.Path;
    // The chosen format comes first, then the others in a fixed order; a years-and-months timeline
    // lists only the formats that can hold it.
    EXPECT_EQ(ExportFilter(TExportFormat::TimelineJs),
              "TimelineJS (*.json)|*.json|CSV for spreadsheets (*.csv)|*.csv|Timeline program "
              "(*.timeline)|*.timeline|"
              "iCalendar (*.ics)|*.ics");
    EXPECT_EQ(ExportFilter(TExportFormat::TimelineJs, usYearsAndMonths),
              "TimelineJS (*.json)|*.json|CSV for spreadsheets (*.csv)|*.csv");
}

TEST(ExportFormatsTest, FormatsRefuseUnitSystemsTheyCannotHold) {
    // Every unit system code is tried: CSV never refuses, the Timeline and iCalendar formats take
    // only calendar dates, and TimelineJS also takes years and months.
    for (int code = 0; code < UnitSystemCount; ++code) {
        const TUnitSystem units = TUnitSystem(code);
        SCOPED_TRACE(code);
        EXPECT_FALSE(ExportRefusal(TExportFormat::Csv, units));
        EXPECT_EQ(!ExportRefusal(TExportFormat::TimelineXml, units), units == usCalendarDates);
        EXPECT_EQ(!ExportRefusal(TExportFormat::ICalendar, units), units == usCalendarDates);
        EXPECT_EQ(!ExportRefusal(TExportFormat::TimelineJs, units),
                  units == usCalendarDates || units == usYearsAndMonths);
    }
    // A refusal is a full sentence naming the unit system and pointing to CSV.
    EXPECT_EQ(ExportRefusal(TExportFormat::ICalendar, usSteps),
              "Calendar files (.ics) hold calendar dates; this timeline measures time in Steps. "
              "Export it as CSV (.csv) instead.");
}

TEST(ExportFormatsTest, ARefusedOrFailedExportLeavesNoFileBehind) {
    const QString folder = vztest::NewTempFolder(QStringLiteral("atomic"));
    const QString old = folder + QStringLiteral("/old.ics");
    ASSERT_TRUE(vztest::WriteAll(old, "an earlier export"));
    // A refused export throws before the target is touched, so the earlier file keeps its bytes.
    EXPECT_THROW(WriteExport(TExportFormat::ICalendar, SpaceRace(usSteps), old), EExportRefused);
    EXPECT_EQ(vztest::ReadAll(old), "an earlier export");

    // A folder that cannot exist: its parent is a file.
    const QString impossible = old + QStringLiteral("/new.csv");
    // Writing below a path that is a file fails with EVzError and leaves that file in place.
    EXPECT_THROW(WriteExport(TExportFormat::Csv, SpaceRace(), impossible), EVzError);
    EXPECT_EQ(QFileInfo(old).isFile(), true);

    const QString fresh = folder + QStringLiteral("/fresh.timeline");
    const TExportResult r = WriteExport(TExportFormat::TimelineXml, SpaceRace(), fresh);
    EXPECT_EQ(vztest::ReadAll(fresh), r.Bytes);
    // Hidden files are listed too, so a temporary file starting with a dot would also be caught.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"fresh.timeline", "old.ics"}))
        << "no temporary file is left beside it";
}

// Uses ImportFixture's document model and database, so the snapshot is read from real tables.
class ExportSnapshotTest : public ImportFixture {};

TEST_F(ExportSnapshotTest, ReadsGroupsAndEventsOnceWithTheirLookups) {
    // Group 1's colour and font come from the table; group 2 has an unreadable colour and no
    // format, so both of its colours fall back to the timeline's defaults.
    dm.ffDB.Execute(
        "INSERT INTO Category (ID, Name, Colour, Format) VALUES (1, 'Space', 'clRed', ?1), "
        "(2, 'Odd', 'not a colour', NULL)",
        {QStringLiteral("BarWidth=2\r\nFont=\"Arial\",10pt,Bold,clWhite\r\n")});
    dm.ffDB.Execute(
        "INSERT INTO Event (ID, Name, Description, Start, \"End\", CategoryID, ParentID, str1, "
        "Links) "
        "VALUES (1, 'Moon', 'Steps', 1.5, NULL, 1, NULL, 'a, b, ', ?1), "
        "(2, 'Crew', NULL, NULL, 4, 7, 1, NULL, NULL), (3, 'Wall', '', 9, 10, 2, 3, '', '')",
        {QStringLiteral("NASA::https://www.nasa.gov\n\rWiki::https://a::b\n\r")});
    TExportTimeline timeline;
    timeline.DefaultBarColour = clAqua;
    timeline.DefaultLabelColour = clBlue;
    std::vector<std::pair<qsizetype, qsizetype>> progress;
    // The callback gets (done, total) as events are read; after the last of the three events it
    // receives (3, 3).
    const TExportSnapshot s =
        ReadExportSnapshot(dm.ffDB, timeline, std::nullopt, [&](qsizetype done, qsizetype total) {
            progress.emplace_back(done, total);
        });
    ASSERT_EQ(s.Groups.size(), 2u);
    EXPECT_EQ(s.Groups[0].Colour, clRed);
    EXPECT_EQ(s.Groups[0].FontColour, clWhite);
    EXPECT_EQ(s.Groups[1].Colour, clAqua) << "an unreadable colour gives the default bar colour";
    EXPECT_EQ(s.Groups[1].FontColour, clBlue);

    ASSERT_EQ(s.Events.size(), 3u);
    const TExportedEvent& moon = s.Events[0];
    EXPECT_EQ(s.GroupOf(moon), &s.Groups[0]);
    EXPECT_EQ(moon.Start, 1.5);
    EXPECT_FALSE(moon.End);
    EXPECT_EQ(TagList(moon.Tags), (QStringList{"a", "b"}));
    EXPECT_EQ(moon.Links,
              (std::vector<TLink>{{"NASA", "https://www.nasa.gov"}, {"Wiki", "https://a::b"}}));
    const TExportedEvent& crew = s.Events[1];
    EXPECT_EQ(s.GroupOf(crew), nullptr) << "group 7 does not exist";
    EXPECT_FALSE(crew.Start);
    EXPECT_EQ(crew.ParentID, 1);
    EXPECT_EQ(s.EventByID(3), &s.Events[2]);
    EXPECT_EQ(s.EventByID(4), nullptr);
    EXPECT_EQ(progress.back(), (std::pair<qsizetype, qsizetype>{3, 3}));

    // A list of IDs reads only those events, in ID order whatever the list's order; the others are
    // missing from the lookups.
    const TExportSnapshot some = ReadExportSnapshot(dm.ffDB, timeline, std::vector<int>{3, 1});
    ASSERT_EQ(some.Events.size(), 2u);
    EXPECT_EQ(some.Events[0].ID, 1) << "in ID order";
    EXPECT_EQ(some.EventByID(2), nullptr);
}
