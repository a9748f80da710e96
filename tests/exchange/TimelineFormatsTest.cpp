// SPDX-License-Identifier: GPL-3.0-or-later
// Timelines of other programs: the Timeline program's XML against the same events as TSV, and
// small TimelineJS and iCalendar files.
#include "ImportFixture.h"

#include "common/ColourText.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportError.h"
#include "exchange/ImportSource.h"
#include "search/TtlViews.h"
#include "storage/TLinksList.h"
#include "time/DateNumbers.h"

#include <ctime>

namespace {
// The machine's time zone for one test.
class TZoneScope {
public:
    // Keeps TZ's old value and whether it was set, then sets the new zone. tzset makes the C
    // library read TZ again.
    explicit TZoneScope(const char* zone) : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // Puts TZ back as it was, removing it when it was not set before.
    ~TZoneScope() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// Reads "YYYY-MM-DD HH:MM:SS" as UTC: the first ten characters are the date and the text from
// index 11 is the time, as in "2020-01-02 03:04:05".
double Stamp(const QString& text) {
    const QDateTime dt(QDate::fromString(text.left(10), Qt::ISODate), QTime::fromString(text.mid(11), Qt::ISODate), Qt::UTC);
    EXPECT_TRUE(dt.isValid()) << text.toStdString();
    return DateTimeToValue(dt.date(), dt.time());
}
} // namespace

class TimelineFormatsTest : public ImportFixture {
protected:
    TImportReport ImportFile(const QString& path, TUnitSystem units = usCalendarDates) {
        const TImportSource source = ReadImportSource(path, TDelimitedSettings(), units);
        // Matches columns by header name and uses the source's own options for the given units.
        return RunImport(dm, source.Table, ResolveColumns(source.Table, ChoicesByHeaderName(source.Table)), source.Options(units));
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        // Makes a new temporary folder on each call, so two files with the same name never clash.
        const QString path = vztest::NewTempFolder() + QLatin1Char('/') + name;
        EXPECT_TRUE(vztest::WriteAll(path, bytes));
        return path;
    }
};

TEST_F(TimelineFormatsTest, TimelineFileReproducesEveryNameStartEndAndCategory) {
    const QString data = vztest::TestDataFolder() + QStringLiteral("/exchange/");
    const TImportReport r = ImportFile(data + QStringLiteral("events_100.timeline"));
    EXPECT_FALSE(r.Stopped()) << r.StopMessage.toStdString();
    EXPECT_EQ(r.Added, 100);
    EXPECT_EQ(r.GroupsCreated, 10);

    const QStringList lines = QString::fromUtf8(vztest::ReadAll(data + QStringLiteral("events_100.tsv"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto events = Events();
    ASSERT_EQ(events.size(), 100u);
    size_t i = 0;
    for (const QString& line : lines) {
        // Skips comment lines and the header row of the TSV.
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("id\t")))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // The fields are id, start, end, group, name and description, in the order the indexes
        // below use them.
        ASSERT_EQ(f.size(), 6);
        ASSERT_LT(i, events.size());
        // Events come out in the file's order, so they match the TSV row by row.
        const auto& e = events[i++];
        EXPECT_EQ(e.Name, f[4]);
        EXPECT_DOUBLE_EQ(e.Start.toDouble(), Stamp(f[1])) << f[0].toStdString();
        EXPECT_DOUBLE_EQ(e.End.toDouble(), Stamp(f[2])) << f[0].toStdString();
        EXPECT_EQ(e.Group.toString(), f[3]);
        EXPECT_EQ(e.Description.toString(), f[5]);
    }
    EXPECT_EQ(i, 100u);
    // Category colours become group colours.
    TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT Colour FROM Category WHERE Name = 'Politics'"));
    ASSERT_TRUE(st.Step());
    // The expected colour puts 255 in the low byte and 165 in the next byte.
    EXPECT_EQ(st.ColumnText(0), ColorToText(TColor(255 | 165 << 8)));
}

TEST_F(TimelineFormatsTest, TimelineJsAndICalendar) {
    const TZoneScope zone("UTC");
    // Sets the zone to UTC, so calendar times given in UTC come in unchanged.
    const QString json = Write(QStringLiteral("t.json"), R"({"title": {"text": {"headline": "T"}}, "events": [
        {"start_date": {"year": "1969", "month": "7", "day": "20", "hour": "20", "minute": "17"},
         "text": {"headline": "Moon", "text": "<p>Apollo 11</p>"}, "group": "Space"},
        {"start_date": {"year": 1914}, "end_date": {"year": 1918, "month": 11, "day": 11}, "text": {"headline": "War"}}]})");
    ImportFile(json);
    const QString ics = Write(QStringLiteral("c.ics"),
                              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Holiday\r\nDTSTART;VALUE=DATE:20240101\r\nDTEND;VALUE=DATE:20240103\r\n"
                              "CATEGORIES:Rest,Family\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Meeting\r\nDESCRIPTION:Plans\r\nDTSTART:20240105T093000Z\r\n"
                              "DTEND:20240105T103000Z\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:3\r\nSUMMARY:Day off\r\nDTSTART;VALUE=DATE:20240110\r\nDTEND;VALUE=DATE:20240111\r\nEND:VEVENT\r\n"
                              "END:VCALENDAR\r\n");
    // Both files are imported into the same timeline: two events from the JSON and three from the
    // calendar.
    ImportFile(ics);
    const auto e = Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].Name, "Moon");
    // HTML tags are removed from the text.
    EXPECT_EQ(e[0].Description, "Apollo 11");
    EXPECT_DOUBLE_EQ(e[0].Start.toDouble(), DateTimeToValue(QDate(1969, 7, 20), QTime(20, 17)));
    EXPECT_FALSE(e[0].End.isValid());
    EXPECT_EQ(e[0].Group, "Space");
    // A start given as a year alone falls on 1 January.
    EXPECT_DOUBLE_EQ(e[1].Start.toDouble(), DateToValue(QDate(1914, 1, 1)));
    EXPECT_DOUBLE_EQ(e[1].End.toDouble(), DateToValue(QDate(1918, 11, 11)));
    EXPECT_EQ(e[2].Name, "Holiday");
    // The DTEND of an all-day event is exclusive, so a DTEND of 3 January makes 2 January the last
    // day.
    EXPECT_DOUBLE_EQ(e[2].End.toDouble(), DateToValue(QDate(2024, 1, 2))) << "an all-day event ends on its last day";
    // Of the categories "Rest,Family", the first becomes the group.
    EXPECT_EQ(e[2].Group, "Rest");
    EXPECT_DOUBLE_EQ(e[3].Start.toDouble(), DateTimeToValue(QDate(2024, 1, 5), QTime(9, 30)))
        << "a UTC time in this machine's zone (UTC here)";
    EXPECT_EQ(e[3].Description, "Plans");
    // A DTEND of 11 January after a start on 10 January is one day, which is stored with no end.
    EXPECT_FALSE(e[4].End.isValid()) << "a one-day event has no end";
}

TEST_F(TimelineFormatsTest, UnreadableFilesAndOtherUnitSystemsAreRefused) {
    const QString timeline = vztest::TestDataFolder() + QStringLiteral("/exchange/events_100.timeline");
    // The same file that imports above is refused for a Steps timeline.
    EXPECT_THROW(ReadImportSource(timeline, TDelimitedSettings(), usSteps), EImportError);
    const QString numeric = Write(QStringLiteral("n.timeline"), "<timeline><timetype>numtime</timetype></timeline>");
    // A file whose time type is numtime is refused.
    EXPECT_THROW(ReadImportSource(numeric, TDelimitedSettings(), usCalendarDates), EImportError);
    const QString broken = Write(QStringLiteral("b.timeline"), "<timeline><events><event><start>2001-02-30 00:00:00</start>");
    // 30 February is not a date, and the XML stops part way through.
    EXPECT_THROW(ReadImportSource(broken, TDelimitedSettings(), usCalendarDates), EImportError);
    EXPECT_THROW(ReadImportSource(Write(QStringLiteral("x.json"), "[1,2"), TDelimitedSettings(), usCalendarDates), EImportError);
    EXPECT_THROW(ReadImportSource(Write(QStringLiteral("x.ics"), "not a calendar"), TDelimitedSettings(), usCalendarDates), EImportError);
    // Nothing was imported, because each refusal comes while reading, before any import runs.
    EXPECT_TRUE(Events().empty());
}

namespace {
// A file of the Timeline program as its file format has it: a container with a subevent, a
// name that starts with a bracket, a hyperlink, a milestone, a long description, a date BC, an
// era and an event whose name is an entity the reader does not expand.
QByteArray TimelineProgramFile() {
    QByteArray events;
    // Appends one event element; extra is placed before its default colour.
    auto event = [&](const char* start, const char* end, const QByteArray& text, const QByteArray& extra = {}) {
        events += "<event><start>" + QByteArray(start) + "</start><end>" + QByteArray(end) + "</end><text>" + text +
                  "</text><progress>0</progress><fuzzy>False</fuzzy><locked>False</locked><ends_today>False</ends_today>" +
                  extra + "<default_color>200,200,200</default_color></event>\n";
    };
    // The prefix "[8]" marks a container and "(8)" marks a subevent of it. Both prefixes are
    // removed from the names.
    event("2020-01-01 00:00:00", "2020-12-31 00:00:00", "[8]My container", "<category>Work</category>");
    event("2020-02-01 00:00:00", "2020-03-01 12:00:00", "(8)Sub one", "<category>Work</category>");
    // A leading space and a bracket with no number in it stay part of the name, which is then
    // trimmed.
    event("2020-04-01 00:00:00", "2020-04-02 00:00:00", " (draft) plan", "<hyperlink>https://example.org/plan</hyperlink>");
    event("2020-06-01 00:00:00", "2020-06-01 00:00:00", "Release", "<milestone>True</milestone>");
    // The description has 5423 characters and is cut to 4000 on import.
    event("2020-07-01 00:00:00", "2020-07-01 00:00:00", "Notes", "<description>" + QByteArray(5423, 'w') + "</description>");
    // In this file's numbering, year -43 is 44 BC.
    event("-43-03-15 00:00:00", "-43-03-15 00:00:00", "Ides of March");
    // The name refers to an external entity that the reader leaves unexpanded. The row ends up
    // with an empty name and is skipped.
    event("2021-01-01 00:00:00", "2021-01-01 00:00:00", "&outside;");
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<!DOCTYPE timeline [<!ENTITY outside SYSTEM \"file:///nowhere\">]>\n"
           "<timeline><version>2.4.0</version><timetype>gregoriantime</timetype>\n"
           "<eras><era><name>Roman Republic</name><start>-508-01-01 00:00:00</start><end>-26-01-16 00:00:00</end>"
           "<color>200,200,255</color><ends_today>False</ends_today></era></eras>\n"
           "<categories><category><name>Work</name><color>255,165,0</color><font_color>0,0,0</font_color></category></categories>\n"
           "<events>\n" + events + "</events>\n<view><displayed_period><start>2020-01-01 00:00:00</start>"
           "<end>2021-01-01 00:00:00</end></displayed_period><hidden_categories></hidden_categories></view></timeline>\n";
}
} // namespace

TEST_F(TimelineFormatsTest, TimelineProgramFileComesInWhole) {
    const QString path = Write(QStringLiteral("whole.timeline"), TimelineProgramFile());
    const TImportReport r = ImportFile(path);
    EXPECT_FALSE(r.Stopped()) << r.StopMessage.toStdString();
    // Seven events, less the entity row and the BC row, leave 5.
    EXPECT_EQ(r.Added, 5);
    EXPECT_EQ(r.TextsShortened, 1);
    EXPECT_EQ(r.Details(),
              (QStringList{"1 texts were shortened to fit their fields.",
                           "2 rows skipped: event \"\" (its name is an entity the file does not define); row 6 \"Ides of "
                           "March\" (44 BC-03-15 lies outside what a Calendar Dates timeline holds)",
                           "1 eras skipped: their times cannot be read or lie outside this timeline's range."}));
    const auto e = Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].Name, "My container");
    EXPECT_FALSE(e[0].ParentID.isValid());
    EXPECT_EQ(e[1].Name, "Sub one");
    EXPECT_EQ(e[1].ParentID.toInt(), e[0].ID) << "a subevent has its container as parent";
    EXPECT_EQ(e[2].Name, "(draft) plan");
    EXPECT_EQ(e[3].Name, "Release");
    EXPECT_FALSE(e[3].End.isValid()) << "a milestone is a point event";
    EXPECT_DOUBLE_EQ(e[4].End.toDouble(), e[4].Start.toDouble()) << "another point event keeps its end";
    // 5423 characters cut to 4000, the one text counted as shortened.
    EXPECT_EQ(e[4].Description.toString(), QString(4000, 'w'));
    TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT Links FROM Event WHERE Name = '(draft) plan'"));
    ASSERT_TRUE(st.Step());
    TLinksList links;
    links.LoadFromText(st.ColumnText(0));
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.Item(0)->Address, "https://example.org/plan");

    // The era lies before year 1: Calendar Dates cannot hold it, Years and Months can.
    EXPECT_TRUE(ReadImportSource(path, TDelimitedSettings(), usCalendarDates).Eras.empty());
    // In Years and Months the era fits, and no era is skipped.
    const TImportSource source = ReadImportSource(path, TDelimitedSettings(), usYearsAndMonths);
    EXPECT_EQ(source.Notes.ErasSkipped, 0);
    ASSERT_EQ(source.Eras.size(), 1u);
    EXPECT_EQ(source.Eras[0].Name, "Roman Republic");
    // Because the file's year 0 is 1 BC, -508 becomes -509 and -26 becomes -27.
    EXPECT_DOUBLE_EQ(source.Eras[0].Range.Start, -509) << "the file's year 0 is 1 BC";
    EXPECT_DOUBLE_EQ(source.Eras[0].Range.End, -27);
    EXPECT_EQ(source.Eras[0].Colour, TColor(200 | 200 << 8 | 255 << 16));
}

TEST_F(TimelineFormatsTest, DatesBeforeYearOneComeIntoAYearsAndMonthsTimeline) {
    const QString timeline = Write(QStringLiteral("bc.timeline"), TimelineProgramFile());
    // In Years and Months the BC event also fits, so 7 events less the entity row gives 6.
    EXPECT_EQ(ImportFile(timeline, usYearsAndMonths).Added, 6);
    const QString json = Write(QStringLiteral("bc.json"), R"({"events": [
        {"start_date": {"year": "-500", "month": "4"}, "text": {"headline": "Old"}},
        {"start_date": {"year": "-13800000000"}, "text": {"headline": "Big Bang"}}]})");
    const TImportReport r = ImportFile(json, usYearsAndMonths);
    EXPECT_EQ(r.Added, 1);
    // The Big Bang's year lies beyond any timeline, so only Old is added.
    EXPECT_EQ(r.Details(), QStringList{"1 rows skipped: event \"Big Bang\" (the year -13800000000 is beyond what a "
                                       "timeline holds)"});
    std::map<QString, double> starts;
    for (const auto& e : Events())
        starts[e.Name] = e.Start.toDouble();
    // The file's March of -43 is 44 BC, and the month counts back two months: -44 - 2/12.
    EXPECT_NEAR(starts["Ides of March"], -44 - 2.0 / 12, 1e-9);
    // February 2020 is 2020 plus one month, 1/12.
    EXPECT_NEAR(starts["Sub one"], 2020 + 1.0 / 12, 1e-9);
    // The JSON year -500 is taken as it stands, and April counts back three months: -500 - 3/12.
    EXPECT_NEAR(starts["Old"], -500 - 3.0 / 12, 1e-9);
    // A timeline that holds no dates refuses the file as a whole, before reading it.
    EXPECT_THROW(ReadImportSource(json, TDelimitedSettings(), usKilometresAndMetres), EImportError);
}

TEST_F(TimelineFormatsTest, TimelineJsTitleSlideHtmlMediaAndEras) {
    const QString json = Write(QStringLiteral("js.json"), R"({
        "title": {"text": {"headline": "Lives", "text": "<p>People &amp; places</p><p>Second line</p>"}},
        "events": [
          {"start_date": {"year": 1920, "month": 5, "day": 3},
           "text": {"headline": "Born", "text": "<p>She was born in <b>Newark</b> &amp; grew up&nbsp;there.</p><p>Then&#8230;</p>"},
           "media": {"url": "https://example.org/photo.jpg", "caption": "The house"}},
          {"start_date": {"year": 1940}, "text": {"text": "<p>Moved to the coast with the whole family that summer, and stayed for years</p>"}},
          {"start_date": {"year": 1950}, "media": {"url": "https://example.org/x.png"}}],
        "eras": [{"start_date": {"year": 1920}, "end_date": {"year": 1945}, "text": {"headline": "Early"}}]})");
    const TImportSource source = ReadImportSource(json, TDelimitedSettings(), usCalendarDates);
    EXPECT_EQ(source.Title, "Lives");
    // Each paragraph becomes a line, and &amp; becomes &.
    EXPECT_EQ(source.Introduction, "People & places\nSecond line");
    ASSERT_EQ(source.Eras.size(), 1u);
    EXPECT_EQ(source.Eras[0].Name, "Early");
    // Era dates given as a year alone fall on 1 January.
    EXPECT_EQ(source.Eras[0].Range, (TTimeRange{DateToValue(QDate(1920, 1, 1)), DateToValue(QDate(1945, 1, 1))}));
    // The title slide goes to the Home view where it has no title or introduction yet.
    const QString views = vztest::NewTempFolder() + QStringLiteral("/Views.ini");
    // Returns true when it writes the title and introduction into the Home view.
    EXPECT_TRUE(ApplySourceTitle(views, source));
    TSearchRequest home;
    home.Clear();
    TtlViews(views).LoadView(TtlViews::HomeView(), home, [](int) { return QString(); });
    EXPECT_EQ(home.Decorations.Title, "Lives");
    EXPECT_TRUE(home.Decorations.TitleVisible);
    // In the view, the introduction's lines are split by CR LF.
    EXPECT_EQ(home.Decorations.TextBox, "People & places\r\nSecond line");
    EXPECT_TRUE(home.Decorations.TextBoxVisible);
    TImportSource other = source;
    other.Title = QStringLiteral("Another");
    EXPECT_FALSE(ApplySourceTitle(views, other)) << "a title the timeline has stays";

    const TImportReport r = ImportFile(json);
    EXPECT_TRUE(r.Details().isEmpty()) << r.Details().join('\n').toStdString();
    const auto e = Events();
    ASSERT_EQ(e.size(), 3u);
    // &nbsp; becomes a plain space and &#8230; becomes an ellipsis. Tags are dropped and
    // paragraphs become lines.
    EXPECT_EQ(e[0].Description.toString(), QString::fromUtf8("She was born in Newark & grew up there.\nThen\xE2\x80\xA6"));
    EXPECT_EQ(e[1].Name, "Moved to the coast with the whole family that summer, and...")
        << "named after the first words of its text";
    EXPECT_EQ(e[2].Name, "Untitled event");
    TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT Links FROM Event WHERE Name = 'Born'"));
    ASSERT_TRUE(st.Step());
    TLinksList links;
    links.LoadFromText(st.ColumnText(0));
    ASSERT_EQ(links.Count(), 1);
    // The media's caption and address become the event's one link.
    EXPECT_EQ(*links.Item(0), (TLink{"The house", "https://example.org/photo.jpg"}));
}

TEST_F(TimelineFormatsTest, CalendarRecurrencesZonesAndSeveralCalendars) {
    const TZoneScope zone("Europe/Berlin"); // UTC+1 in winter
    // New York is UTC-5 in winter and UTC-4 in summer. The events here fall in January.
    const QByteArray newYork = "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:STANDARD\r\nDTSTART:19701101T020000\r\n"
                               "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
                               "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                               "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const QString ics = Write(QStringLiteral("r.ics"),
                              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//a//a//EN\r\n" + newYork +
                              "BEGIN:VEVENT\r\nUID:w\r\nSUMMARY:Weekly\r\nDTSTART:20240105T143000Z\r\nDTEND:20240105T153000Z\r\n"
                              "RRULE:FREQ=WEEKLY;COUNT=5\r\nEXDATE:20240119T143000Z\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:ny\r\nSUMMARY:New York\r\nDTSTART;TZID=America/New_York:20240110T093000\r\n"
                              "DTEND;TZID=America/New_York:20240110T1000\r\n 00\r\nURL:https://example.org/ny\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:f\r\nSUMMARY:Floating\r\nDTSTART:20240111T080000\r\nEND:VEVENT\r\n"
                              "END:VCALENDAR\r\n"
                              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//b//b//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:d\r\nSUMMARY:Daily for ever\r\nDTSTART;VALUE=DATE:20240101\r\n"
                              "DTEND;VALUE=DATE:20240102\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n"
                              "BEGIN:VEVENT\r\nUID:t\r\nSUMMARY:Trip\r\nDTSTART;VALUE=DATE:20240201\r\nDTEND;VALUE=DATE:20240204\r\nEND:VEVENT\r\n"
                              "END:VCALENDAR\r\n");
    const TImportReport r = ImportFile(ics);
    // Four weekly rows, New York, Floating, the capped daily event's rows, and Trip.
    EXPECT_EQ(r.Added, 4 + 1 + 1 + kMaxRepeatsPerEvent + 1);
    EXPECT_EQ(r.Notes.RepeatsCut, 1);
    EXPECT_EQ(r.Details(), QStringList{"1 recurring events were cut short (at most 1,000 occurrences each, 100,000 in all)."});
    std::multimap<QString, TEventRow> byName;
    for (const auto& e : Events())
        byName.emplace(e.Name, e);
    const auto weekly = byName.equal_range("Weekly");
    std::vector<double> starts;
    for (auto it = weekly.first; it != weekly.second; ++it)
        starts.push_back(it->second.Start.toDouble());
    const std::vector<double> expected = {DateTimeToValue(QDate(2024, 1, 5), QTime(15, 30)), DateTimeToValue(QDate(2024, 1, 12), QTime(15, 30)),
                                          DateTimeToValue(QDate(2024, 1, 26), QTime(15, 30)), DateTimeToValue(QDate(2024, 2, 2), QTime(15, 30))};
    EXPECT_EQ(starts, expected) << "four of five weeks (one excluded), 14:30 UTC as 15:30 in Berlin";
    const TEventRow ny = byName.find("New York")->second;
    // 09:30 in New York in January is 14:30 UTC, which is 15:30 in Berlin.
    EXPECT_DOUBLE_EQ(ny.Start.toDouble(), DateTimeToValue(QDate(2024, 1, 10), QTime(15, 30)));
    // The DTEND line is folded: "T1000" joins with " 00" to give 10:00 in New York, which is 16:00
    // in Berlin.
    EXPECT_DOUBLE_EQ(ny.End.toDouble(), DateTimeToValue(QDate(2024, 1, 10), QTime(16, 0))) << "a folded line unfolds";
    // A time with no zone and no Z stays as written.
    EXPECT_DOUBLE_EQ(byName.find("Floating")->second.Start.toDouble(), DateTimeToValue(QDate(2024, 1, 11), QTime(8, 0)));
    const TEventRow trip = byName.find("Trip")->second;
    EXPECT_DOUBLE_EQ(trip.Start.toDouble(), DateToValue(QDate(2024, 2, 1)));
    // A DTEND of 4 February is exclusive, so the trip ends on 3 February.
    EXPECT_DOUBLE_EQ(trip.End.toDouble(), DateToValue(QDate(2024, 2, 3))) << "all-day events stay whole days";
    EXPECT_EQ(byName.count("Daily for ever"), size_t(kMaxRepeatsPerEvent));
}

TEST_F(TimelineFormatsTest, AFewLinesOfCalendarCannotAskForMillionsOfRows) {
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const int events = 150;
    for (int i = 0; i < events; ++i)
        ics += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i) +
               "\r\nSUMMARY:Daily\r\nDTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY\r\nEND:VEVENT\r\n";
    ics += "END:VCALENDAR\r\n";
    TTimelineEvents read = ReadTimelineFormat(TTimelineFormat::ICalendar, ics);
    // Each of the 150 unending daily events gives its start row. Its repeats stop at the file's
    // limit, and every one of the 150 counts as cut.
    EXPECT_EQ(read.Table.DataRowCount(), events + kMaxRepeatsPerFile);
    EXPECT_EQ(read.Notes.RepeatsCut, events);

    // Rules that never match again: every second or day of 30 February, and a COUNT that is
    // never reached. Each gives its start and the reading ends.
    for (const char* rule : {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30;COUNT=3",
                             "FREQ=MINUTELY;INTERVAL=7;BYMONTH=2;BYMONTHDAY=30"}) {
        const QByteArray never = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Never\r\nDTSTART:20240101T000000Z\r\nRRULE:" +
                                 QByteArray(rule) + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        // Only the start row is read for each rule, and the reading then ends.
        EXPECT_EQ(ReadTimelineFormat(TTimelineFormat::ICalendar, never).Table.DataRowCount(), 1) << rule;
    }
}

TEST_F(TimelineFormatsTest, CalendarParserMessagesGoToTheReportAndLongLinesAreRefused) {
    const QString ics = Write(QStringLiteral("m.ics"),
                              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Kept\r\n"
                              "DTSTART:20240105T093000\r\nthis line is no property\r\nDTEND:garbage\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // An unknown line and a garbage DTEND do not stop the event; they become report messages.
    const TImportReport r = ImportFile(ics);
    EXPECT_EQ(r.Added, 1);
    ASSERT_FALSE(r.Notes.Messages.isEmpty());
    for (const QString& message : r.Notes.Messages)
        EXPECT_TRUE(message.startsWith("The calendar file: ")) << message.toStdString();

    const QString longLine = Write(QStringLiteral("l.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDESCRIPTION:" +
                                                                 QByteArray(kMaxCalendarLine, 'x') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    try {
        ReadImportSource(longLine, TDelimitedSettings(), usCalendarDates);
        FAIL() << "a line over the bound is refused";
    } catch (const EImportError& e) {
        EXPECT_EQ(e.Message(), "Line 3 of the calendar file is longer than 1 MB; such a file cannot be imported.");
    }
}
