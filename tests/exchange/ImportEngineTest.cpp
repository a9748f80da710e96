// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a processed table into the event table: the field rules, the time conversion, the
// unique-ID match, groups and the stop at a failing row.
#include "ImportFixture.h"

#include "common/Errors.h"
#include "exchange/ImportEngine.h"
#include "storage/SqlStatement.h"
#include "time/DateNumbers.h"

#include <cmath>

namespace {
// Builds the array that ResolveColumns reads. Each listed target's slot, indexed by the target's
// enum value, holds the header text picked for it. Every target not listed keeps an empty QString,
// which means "no column".
TColumnChoices Choose(std::initializer_list<std::pair<TImportTarget, QString>> picks) {
    TColumnChoices c;
    for (const auto& [target, text] : picks)
        c[size_t(target)] = text;
    return c;
}
// TextTable turns exactly this text into a null QVariant, so N is a missing cell while "" stays a
// valid empty text.
const QString N = QStringLiteral("\x01"); // a null cell
using T = TImportTarget;
} // namespace

class ImportEngineTest : public ImportFixture {
protected:
    // Runs the steps in the order the engine needs: header texts are resolved to column indexes
    // against row 0, then RunImport writes the data rows with default options.
    TImportReport Import(const TImportTable& table, const TColumnChoices& choices) {
        return RunImport(dm, table, ResolveColumns(table, choices));
    }
};

TEST_F(ImportEngineTest, StartAndFinishConversion) {
    // Row 0 is the header and is never imported, so nine data rows give nine events.
    const TImportTable t = TextTable({{"Name", "Start", "Finish"},
                                      {"year", "1975", ""},
                                      {"fraction", "1975.5", "1980"},
                                      {"date", "12/03/2001", "not a time"},
                                      {"negative", "-3", "0"},
                                      {"iso with time", "2001-03-12 06:00:00", N},
                                      {"ten digits", "9999999999", "1e3"},
                                      {"unreadable start", "soon", "2"},
                                      {"local date and time", "12/03/2001 18:00", "12/03/2001 18:00:30"},
                                      {"iso with T", "2001-03-12T12:00:00", "12-03-2001"}});
    // A plain number gets 0.0002 added: "1975" gives 1975.0002 and "1e3" gives 1000.0002. A date
    // gives its DateToValue day number, with "12/03/2001" read day first as 12 March. A time adds
    // its fraction of a day: 06:00 is 6/24 = 0.25 and 18:00:30 is 0.75 + 30/86400. An unreadable
    // start ("soon") comes in as 0.0002. An unreadable, empty or null finish leaves End null.
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Start, "Start"}, {T::End, "Finish"}}));
    EXPECT_FALSE(r.Stopped()) << r.StopMessage.toStdString();
    // Unreadable cells neither stop the import nor skip a row, so all nine rows are added.
    EXPECT_EQ(r.Added, 9);
    const auto events = Events();
    ASSERT_EQ(events.size(), 9u);
    const double march12 = DateToValue(QDate(2001, 3, 12));
    // One entry per data row in row order, so expected[i] lines up with events[i].
    const struct {
        double Start;
        QVariant End;
    } expected[] = {{1975.0002, QVariant()},
                    {1975.5, 1980.0002},
                    {march12 + 0.0002, QVariant()},
                    {-3.0002, 0.0002},
                    {march12 + 0.25, QVariant()},
                    {9999999999.0002, 1000.0002},
                    {0.0002, 2.0002},
                    {march12 + 0.75, march12 + 0.75 + 30.0 / 86400},
                    {march12 + 0.5, QVariant()}};
    for (size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(events[i].Name.toStdString());
        // The event table starts empty, so IDs are handed out from 1 in row order.
        EXPECT_EQ(events[i].ID, int(i) + 1);
        EXPECT_NEAR(events[i].Start.toDouble(), expected[i].Start, 1e-6);
        EXPECT_EQ(events[i].End.isValid(), expected[i].End.isValid()) << "an empty or unreadable finish gives no end";
        if (expected[i].End.isValid()) {
            EXPECT_NEAR(events[i].End.toDouble(), expected[i].End.toDouble(), 1e-6);
        }
    }
}

TEST_F(ImportEngineTest, TwelveDigitsStopTheImportWithEarlierRowsKept) {
    // Ten digits still import (9999999999 above), while twelve digits end the run at that row.
    const TImportTable t = TextTable({{"Name", "Start"}, {"a", "1"}, {"b", "2"}, {"c", "123456789012"}, {"d", "4"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Start, "Start"}}));
    EXPECT_EQ(r.Stop, TImportStop::NumberTooBig);
    // StopRow counts data rows from 1 with the header excluded: a is 1, b is 2, c is 3.
    EXPECT_EQ(r.StopRow, 3);
    EXPECT_EQ(r.StopMessage, "Number too big (123456789012). Make sure no numbers are more than 10 digits long.\r\n"
                             "Alter the source file and try again.");
    // Rows before the stop stay written and row d is never reached, so the import does not roll
    // back what it wrote.
    EXPECT_EQ(r.Added, 2);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].Name, "b");
}

TEST_F(ImportEngineTest, AFailingRowStopsTheImportWithEarlierRowsKept) {
    // A temporary SQLite trigger aborts only the insert of the row named boom, so the failure
    // comes from the database itself.
    dm.ffDB.Execute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON Event WHEN NEW.Name = 'boom' "
                    "BEGIN SELECT RAISE(ABORT, 'the row is refused'); END");
    const TImportTable t = TextTable({{"Name"}, {"fine"}, {"boom"}, {"never"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}}));
    EXPECT_EQ(r.Stop, TImportStop::WriteFailed);
    // fine is data row 1, so the refused row is 2, and the trigger's text is carried into
    // StopMessage.
    EXPECT_EQ(r.StopRow, 2);
    EXPECT_TRUE(r.StopMessage.contains("the row is refused")) << r.StopMessage.toStdString();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].Name, "fine");
}

TEST_F(ImportEngineTest, TextsLongerThanTheirFieldAreCutAndCountedAndTheRowKept) {
    // A character outside the basic plane straddles the Name limit: it goes whole or not at all.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // 255 'n', then a surrogate pair at UTF-16 positions 255 and 256, then four letters: 261
    // units. A cut at 255 that kept half the pair would split the character.
    const QString longName = QString(255, 'n') + clef + QStringLiteral("tail");
    // Description 5423 is over its 4000 limit, Key 300 over 255, and the second row's Notes 2049
    // over 2048. With the Name this makes four cut cells over two rows.
    const TImportTable t = TextTable({{"Name", "Description", "Notes", "Key"},
                                      {longName, QString(5423, 'd'), "short", QString(300, 'k')},
                                      {"next", "fine", QString(2049, 'o'), "k2"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Description, "Description"}, {T::Notes, "Notes"},
                                               {T::UniqueID, "Key"}}));
    EXPECT_FALSE(r.Stopped()) << r.StopMessage.toStdString();
    EXPECT_EQ(r.Added, 2);
    // TextsShortened counts cut cells, not rows, and a cut neither stops the import nor drops the
    // row.
    EXPECT_EQ(r.TextsShortened, 4);
    EXPECT_EQ(r.Details(), QStringList{"4 texts were shortened to fit their fields."});
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    // The pair is dropped whole, so the Name is exactly 255 'n' with nothing of the clef or tail.
    EXPECT_EQ(events[0].Name, QString(255, 'n'));
    EXPECT_EQ(events[0].Description.toString().size(), 4000);
    EXPECT_EQ(events[0].Key.toString().size(), 255);
    EXPECT_EQ(events[1].Notes.toString().size(), 2048);
}

TEST_F(ImportEngineTest, DatesBecomeValuesOfTheUnitSystemAndRowsItCannotHoldAreSkipped) {
    // QDate reads -44 as 44 BC.
    const QDateTime ides(QDate(-44, 3, 15), QTime(0, 0), Qt::UTC); // 44 BC
    const QDateTime moon(QDate(1969, 7, 20), QTime(20, 17), Qt::UTC);
    const QDateTime newYear(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime december(QDate(2024, 12, 31), QTime(0, 0), Qt::UTC);
    const struct {
        TUnitSystem Units;
        QDateTime Date;
        std::optional<double> Value;
    } cases[] = {
        {usCalendarDates, moon, DateTimeToValue(moon)},
        {usCalendarDates, ides, std::nullopt},
        {usYearsAndMonths, moon, 1969 + 6.0 / 12},
        {usYearsAndMonths, ides, -44 - 2.0 / 12},
        {usYearsAndMonths, newYear, 2024.0},
        {usYearsAndWeeks, december, 2024 + 51.0 / 52},
        {usYearsAndWeeks, ides, -44 - 10.0 / 52},
        {usSteps, moon, std::nullopt},
        {usDaysAndHours, moon, std::nullopt},
    };
    // Years and Months add the months past January as twelfths: July gives 1969 + 6/12 and January
    // 2024 gives exactly 2024. For a BC year the fraction is subtracted, so March of 44 BC gives
    // -44 - 2/12. Years and Weeks do the same in fifty-seconds. Steps and Days and Hours give no
    // value for the date tried.
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 in %2").arg(DateMessageText(c.Date)).arg(int(c.Units)).toStdString());
        // A date a system cannot hold yields nullopt, so presence is compared first and the number
        // only when both have one.
        const std::optional<double> value = DateInUnits(c.Date, c.Units);
        ASSERT_EQ(value.has_value(), c.Value.has_value());
        if (value) {
            EXPECT_NEAR(*value, *c.Value, 1e-9);
        }
    }
    // Years before year 1 get BC. The midnight date shows no time part, while the one with a time
    // shows hours, minutes and seconds.
    EXPECT_EQ(DateMessageText(ides), "44 BC-03-15");
    EXPECT_EQ(DateMessageText(moon), "1969-07-20 20:17:00");

    // A row whose date the timeline cannot hold is skipped and named; the others come in.
    TImportTable t;
    // The cells are typed QVariants (QDateTime and double) rather than texts. The double 1975.0
    // still gets 0.0002 added.
    t.Rows = {{"Name", "Start", "Finish"}, {"Caesar", ides, QVariant()}, {"Moon", moon, QVariant()},
              {"Ends too early", moon, ides}, {"Number", 1975.0, QVariant()}};
    TImportOptions options;
    // Calendar Dates is the system whose conversion gives the 44 BC date no value.
    options.Units = usCalendarDates;
    const TImportReport r = RunImport(dm, t, ResolveColumns(t, Choose({{T::Name, "Name"}, {T::Start, "Start"}, {T::End, "Finish"}})), options);
    EXPECT_FALSE(r.Stopped());
    // Caesar fails on its start and Ends too early on its finish alone. Either bad date skips the
    // whole row. The Details line names each skipped row by its data row number and Name.
    EXPECT_EQ(r.Added, 2);
    EXPECT_EQ(r.Notes.RowsSkipped, 2);
    EXPECT_EQ(r.Details(), QStringList{"2 rows skipped: row 1 \"Caesar\" (44 BC-03-15 lies outside what a Calendar Dates "
                                       "timeline holds); row 3 \"Ends too early\" (44 BC-03-15 lies outside what a "
                                       "Calendar Dates timeline holds)"});
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "Moon");
    EXPECT_EQ(events[1].Name, "Number");
    EXPECT_NEAR(events[1].Start.toDouble(), 1975.0002, 1e-9);
}

TEST_F(ImportEngineTest, SecondImportWithUniqueIdUpdatesAndKeepsIdsAndParents) {
    // With ID 7 taken, the first import's rows get IDs 8, 9 and 10 (one, two, no key).
    dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (7, 'before', 1)");
    const auto choices = Choose({{T::Name, "Name"}, {T::Description, "Text"}, {T::Start, "Start"}, {T::UniqueID, "Key"}});
    const TImportReport first = Import(TextTable({{"Name", "Text", "Start", "Key"},
                                                  {"one", "d1", "10", " k1 "},
                                                  {"two", "d2", "20", "k2"},
                                                  {"no key", "d3", "30", N}}),
                                       choices);
    EXPECT_EQ(first.Added, 3);
    // ParentID and Notes are set outside the import, to see which of them an update keeps.
    dm.ffDB.Execute("UPDATE Event SET ParentID = 8, Notes = 'kept?' WHERE Name = 'two'");

    // The rows are matched by Key, not by position or Name. k2 finds ID 9, and k1 finds ID 8
    // because " k1 " was stored trimmed. k3 is new and gets 11. The keyless row cannot match and
    // is added again as 12.
    const TImportReport second = Import(TextTable({{"Name", "Text", "Start", "Key"},
                                                   {"two again", N, "21", "k2"},
                                                   {"one again", "d1b", "11", "k1"},
                                                   {"three", "d4", "40", "k3"},
                                                   {"no key", "d3", "30", N}}),
                                        choices);
    // Added are three and the second no key; the two keyed matches are updated.
    EXPECT_EQ(second.Added, 2);
    EXPECT_EQ(second.Updated, 2);
    const auto events = Events();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].ID, 8);
    EXPECT_EQ(events[1].Name, "one again") << "IDs are kept by an update";
    EXPECT_EQ(events[1].Key, "k1") << "the key is stored trimmed";
    EXPECT_EQ(events[2].ID, 9);
    EXPECT_EQ(events[2].Name, "two again");
    EXPECT_EQ(events[2].Description, "d2") << "a null cell leaves the field as it was";
    // Notes held 'kept?', but an update writes every target, and a target without a column is
    // written empty.
    EXPECT_EQ(events[2].Notes, "") << "a field without a column becomes empty";
    EXPECT_EQ(events[2].ParentID, 8) << "references stay";
    EXPECT_NEAR(events[2].Start.toDouble(), 21.0002, 1e-9);
    EXPECT_EQ(events[4].ID, 11);
    EXPECT_EQ(events[4].Name, "three");
    // events[5] is the second keyless row, and events[3], the first, is left alone.
    EXPECT_EQ(events[5].Name, "no key");
}

TEST_F(ImportEngineTest, GroupsMatchIgnoringCaseAndAreCreatedOnce) {
    // The group already exists at ID 4, with no colour.
    dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (4, 'Art')");
    // Names are trimmed and matched ignoring case. ART finds Art, "  Music " creates Music and
    // music then finds it. Empty, blank and null cells give no group. The last name becomes a
    // third group.
    const TImportTable t = TextTable({{"Name", "Group"},
                                      {"a", "ART"},
                                      {"b", "  Music "},
                                      {"c", "music"},
                                      {"d", ""},
                                      {"e", "   "},
                                      {"f", N},
                                      {"g", "\xC3\x84rger"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Group, "Group"}}));
    // Art already existed, so only Music and the last name are created, each once.
    EXPECT_EQ(r.GroupsCreated, 2);
    EXPECT_EQ(GroupNames(), (QStringList{"Art", "Music", QString::fromUtf8("\xC3\x84rger")}));
    const auto events = Events();
    // Group is read through the LEFT JOIN, so an event without a group holds a null QVariant.
    const QVariant expected[] = {"Art", "Music", "Music", QVariant(), QVariant(), QVariant(), QString::fromUtf8("\xC3\x84rger")};
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].Group, expected[i]) << events[i].Name.toStdString();
    // The groups the import made are drawn in colours of their own, the group here keeps none.
    QStringList colours;
    // COALESCE turns a null Colour into "", so the pre-existing group reads as empty text.
    TSqlStatement q = dm.ffDB.Prepare("SELECT COALESCE(Colour, '') FROM Category ORDER BY ID");
    while (q.Step())
        colours << q.ColumnText(0);
    ASSERT_EQ(colours.size(), 3);
    EXPECT_EQ(colours[0], "");
    EXPECT_FALSE(colours[1].isEmpty());
    EXPECT_FALSE(colours[2].isEmpty());
    EXPECT_NE(colours[1], colours[2]);
    for (const QString& c : colours)
        EXPECT_NE(c, "clAqua") << "not the default bar colour";
}

TEST_F(ImportEngineTest, WithoutStartEveryEventStartsAtZeroAndTagsFollowTheBoxes) {
    const TImportTable t = TextTable({{"Name", "T1", "T2", "T3"}, {"a", "red", "green", "blue"}, {"b", "", N, "x"}});
    // T2 is left unchosen, so green never reaches the tags.
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Tags1, "T1"}, {T::Tags3, "T3"}}));
    EXPECT_EQ(r.Added, 2);
    const auto events = Events();
    // With no Start column the start is exactly 0.0, without the 0.0002 that converted numbers
    // get.
    EXPECT_EQ(events[0].Start, 0.0);
    EXPECT_FALSE(events[0].End.isValid());
    // str1 joins the chosen boxes in order, each followed by ", ". An empty T1 still gives its
    // separator, so the second row reads ", x, ".
    EXPECT_EQ(events[0].Tags, "red, blue, ");
    EXPECT_EQ(events[1].Tags, ", x, ");
    EXPECT_EQ(events[0].Description, "");
}

TEST_F(ImportEngineTest, NothingIsWrittenWithoutHeaderOrRowsOrIntoALockedTable) {
    // A header without data rows writes nothing.
    EXPECT_EQ(Import(TextTable({{"Name"}}), Choose({{T::Name, "Name"}})).Added, 0);
    // With an empty header and no choices no column resolves and nothing is added.
    EXPECT_EQ(Import(TextTable({{}, {}}), {}).Added, 0);
    dm.SetEventTableReadOnly(true);
    // A read-only table throws EReadOnlyError out of the import rather than reporting a stop, and
    // nothing is written.
    EXPECT_THROW(Import(TextTable({{"Name"}, {"a"}}), Choose({{T::Name, "Name"}})), EReadOnlyError);
    EXPECT_TRUE(Events().empty());
}

TEST(ImportColumns, ChoicesResolveToTheLastEqualHeaderAndEntriesAreSorted) {
    const TImportTable t = TextTable({{"start", "Name", "Zeta", "Name"}});
    const TColumnMap map = ResolveColumns(t, Choose({{T::Name, "Name"}, {T::Start, "start"}, {T::End, "missing"}}));
    // Name is at columns 1 and 3, and the later one wins.
    EXPECT_EQ(map[size_t(T::Name)], 3);
    EXPECT_EQ(map[size_t(T::Start)], 0);
    // A chosen header that is absent resolves to -1.
    EXPECT_EQ(map[size_t(T::End)], -1);
    // The entries start with an empty choice, keep duplicates and sort capitals before lower case.
    EXPECT_EQ(ColumnChoiceEntries(t, true), (QStringList{"", "Name", "Name", "Zeta", "start"}));
    // Each target matches a header named like it regardless of case, and the header's own text is
    // kept (start for Start). A target with no match stays empty.
    const TColumnChoices byName = ChoicesByHeaderName(t);
    EXPECT_EQ(byName[size_t(T::Start)], "start");
    EXPECT_EQ(byName[size_t(T::Name)], "Name");
    EXPECT_TRUE(byName[size_t(T::Group)].isEmpty());

    // The program's own spreadsheet export names Start and Finish "Start Value" and "End Value";
    // a target's own name wins over them.
    const TColumnChoices exported = ChoicesByHeaderName(QStringList{"Name", "Description", "Start Value", "End Value", "Links"});
    EXPECT_EQ(exported[size_t(T::Start)], "Start Value");
    EXPECT_EQ(exported[size_t(T::End)], "End Value");
    // With both headers present, Finish is chosen over End Value.
    EXPECT_EQ(ChoicesByHeaderName(QStringList{"End Value", "Finish"})[size_t(T::End)], "Finish");
    // Overrides change only the targets they name.
    const TColumnChoices mapped =
        ChoicesWithOverrides(QStringList{"Name", "Start", "When"}, {{T::Start, "When"}, {T::Notes, "Name"}});
    EXPECT_EQ(mapped[size_t(T::Name)], "Name");
    EXPECT_EQ(mapped[size_t(T::Start)], "When");
    EXPECT_EQ(mapped[size_t(T::Notes)], "Name");
}
