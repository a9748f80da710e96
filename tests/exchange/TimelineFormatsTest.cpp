// Timelines of other programs: the Timeline program's XML against the same events as TSV, and
// small TimelineJS and iCalendar files.
#include "ImportFixture.h"

#include "common/ColourText.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportError.h"
#include "exchange/ImportSource.h"
#include "time/DateNumbers.h"

namespace {
double Stamp(const QString& text) {
    const QDateTime dt(QDate::fromString(text.left(10), Qt::ISODate), QTime::fromString(text.mid(11), Qt::ISODate), Qt::UTC);
    EXPECT_TRUE(dt.isValid()) << text.toStdString();
    return DateTimeToValue(dt.date(), dt.time());
}
} // namespace

class TimelineFormatsTest : public ImportFixture {
protected:
    TImportReport ImportFile(const QString& path) {
        const TImportSource source = ReadImportSource(path, TDelimitedSettings(), usCalendarDates);
        TImportOptions options;
        options.NudgeWholeNumbers = false;
        options.GroupColours = source.GroupColours;
        return RunImport(dm, source.Table, ResolveColumns(source.Table, ChoicesByHeaderName(source.Table)), options);
    }
    QString Write(const QString& name, const QByteArray& bytes) {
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
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("id\t")))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 6);
        ASSERT_LT(i, events.size());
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
    EXPECT_EQ(st.ColumnText(0), ColorToText(TColor(255 | 165 << 8)));
}

TEST_F(TimelineFormatsTest, TimelineJsAndICalendar) {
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
    ImportFile(ics);
    const auto e = Events();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].Name, "Moon");
    EXPECT_EQ(e[0].Description, "<p>Apollo 11</p>");
    EXPECT_DOUBLE_EQ(e[0].Start.toDouble(), DateTimeToValue(QDate(1969, 7, 20), QTime(20, 17)));
    EXPECT_FALSE(e[0].End.isValid());
    EXPECT_EQ(e[0].Group, "Space");
    EXPECT_DOUBLE_EQ(e[1].Start.toDouble(), DateToValue(QDate(1914, 1, 1)));
    EXPECT_DOUBLE_EQ(e[1].End.toDouble(), DateToValue(QDate(1918, 11, 11)));
    EXPECT_EQ(e[2].Name, "Holiday");
    EXPECT_DOUBLE_EQ(e[2].End.toDouble(), DateToValue(QDate(2024, 1, 2))) << "an all-day event ends on its last day";
    EXPECT_EQ(e[2].Group, "Rest");
    EXPECT_DOUBLE_EQ(e[3].Start.toDouble(), DateTimeToValue(QDate(2024, 1, 5), QTime(9, 30)));
    EXPECT_EQ(e[3].Description, "Plans");
    EXPECT_FALSE(e[4].End.isValid()) << "a one-day event has no end";
}

TEST_F(TimelineFormatsTest, UnreadableFilesAndOtherUnitSystemsAreRefused) {
    const QString timeline = vztest::TestDataFolder() + QStringLiteral("/exchange/events_100.timeline");
    EXPECT_THROW(ReadImportSource(timeline, TDelimitedSettings(), usSteps), EImportError);
    const QString numeric = Write(QStringLiteral("n.timeline"), "<timeline><timetype>numtime</timetype></timeline>");
    EXPECT_THROW(ReadImportSource(numeric, TDelimitedSettings(), usCalendarDates), EImportError);
    const QString broken = Write(QStringLiteral("b.timeline"), "<timeline><events><event><start>2001-02-30 00:00:00</start>");
    EXPECT_THROW(ReadImportSource(broken, TDelimitedSettings(), usCalendarDates), EImportError);
    EXPECT_THROW(ReadImportSource(Write(QStringLiteral("x.json"), "[1,2"), TDelimitedSettings(), usCalendarDates), EImportError);
    EXPECT_THROW(ReadImportSource(Write(QStringLiteral("x.ics"), "not a calendar"), TDelimitedSettings(), usCalendarDates), EImportError);
    EXPECT_TRUE(Events().empty());
}
