// Writing a processed table into the event table: the field rules, the time conversion, the
// unique-ID match, groups and the stop at a failing row.
#include "ImportFixture.h"

#include "common/Errors.h"
#include "exchange/ImportEngine.h"
#include "time/DateNumbers.h"

#include <cmath>

namespace {
TColumnChoices Choose(std::initializer_list<std::pair<TImportTarget, QString>> picks) {
    TColumnChoices c;
    for (const auto& [target, text] : picks)
        c[size_t(target)] = text;
    return c;
}
const QString N = QStringLiteral("\x01"); // a null cell
using T = TImportTarget;
} // namespace

class ImportEngineTest : public ImportFixture {
protected:
    TImportReport Import(const TImportTable& table, const TColumnChoices& choices) {
        return RunImport(dm, table, ResolveColumns(table, choices));
    }
};

TEST_F(ImportEngineTest, StartAndFinishConversion) {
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
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Start, "Start"}, {T::End, "Finish"}}));
    EXPECT_FALSE(r.Stopped()) << r.StopMessage.toStdString();
    EXPECT_EQ(r.Added, 9);
    const auto events = Events();
    ASSERT_EQ(events.size(), 9u);
    const double march12 = DateToValue(QDate(2001, 3, 12));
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
        EXPECT_EQ(events[i].ID, int(i) + 1);
        EXPECT_NEAR(events[i].Start.toDouble(), expected[i].Start, 1e-6);
        EXPECT_EQ(events[i].End.isValid(), expected[i].End.isValid()) << "an empty or unreadable finish gives no end";
        if (expected[i].End.isValid()) {
            EXPECT_NEAR(events[i].End.toDouble(), expected[i].End.toDouble(), 1e-6);
        }
    }
}

TEST_F(ImportEngineTest, TwelveDigitsStopTheImportWithEarlierRowsKept) {
    const TImportTable t = TextTable({{"Name", "Start"}, {"a", "1"}, {"b", "2"}, {"c", "123456789012"}, {"d", "4"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Start, "Start"}}));
    EXPECT_EQ(r.Stop, TImportStop::NumberTooBig);
    EXPECT_EQ(r.StopRow, 3);
    EXPECT_EQ(r.StopMessage, "Number too big (123456789012). Make sure no numbers are more than 10 digits long.\r\n"
                             "Alter the source file and try again.");
    EXPECT_EQ(r.Added, 2);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[1].Name, "b");
}

TEST_F(ImportEngineTest, AFailingRowStopsTheImportWithEarlierRowsKept) {
    const TImportTable t = TextTable({{"Name"}, {"fine"}, {QString(300, 'x')}, {"never"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}}));
    EXPECT_EQ(r.Stop, TImportStop::WriteFailed);
    EXPECT_EQ(r.StopRow, 2);
    EXPECT_TRUE(r.StopMessage.contains("\"Name\" holds at most 256 characters")) << r.StopMessage.toStdString();
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].Name, "fine");
}

TEST_F(ImportEngineTest, SecondImportWithUniqueIdUpdatesAndKeepsIdsAndParents) {
    dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (7, 'before', 1)");
    const auto choices = Choose({{T::Name, "Name"}, {T::Description, "Text"}, {T::Start, "Start"}, {T::UniqueID, "Key"}});
    const TImportReport first = Import(TextTable({{"Name", "Text", "Start", "Key"},
                                                  {"one", "d1", "10", " k1 "},
                                                  {"two", "d2", "20", "k2"},
                                                  {"no key", "d3", "30", N}}),
                                       choices);
    EXPECT_EQ(first.Added, 3);
    dm.ffDB.Execute("UPDATE Event SET ParentID = 8, Notes = 'kept?' WHERE Name = 'two'");

    const TImportReport second = Import(TextTable({{"Name", "Text", "Start", "Key"},
                                                   {"two again", N, "21", "k2"},
                                                   {"one again", "d1b", "11", "k1"},
                                                   {"three", "d4", "40", "k3"},
                                                   {"no key", "d3", "30", N}}),
                                        choices);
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
    EXPECT_EQ(events[2].Notes, "") << "a field without a column becomes empty";
    EXPECT_EQ(events[2].ParentID, 8) << "references stay";
    EXPECT_NEAR(events[2].Start.toDouble(), 21.0002, 1e-9);
    EXPECT_EQ(events[4].ID, 11);
    EXPECT_EQ(events[4].Name, "three");
    EXPECT_EQ(events[5].Name, "no key");
}

TEST_F(ImportEngineTest, GroupsMatchIgnoringCaseAndAreCreatedOnce) {
    dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (4, 'Art')");
    const TImportTable t = TextTable({{"Name", "Group"},
                                      {"a", "ART"},
                                      {"b", "  Music "},
                                      {"c", "music"},
                                      {"d", ""},
                                      {"e", "   "},
                                      {"f", N},
                                      {"g", "\xC3\x84rger"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Group, "Group"}}));
    EXPECT_EQ(r.GroupsCreated, 2);
    EXPECT_EQ(GroupNames(), (QStringList{"Art", "Music", QString::fromUtf8("\xC3\x84rger")}));
    const auto events = Events();
    const QVariant expected[] = {"Art", "Music", "Music", QVariant(), QVariant(), QVariant(), QString::fromUtf8("\xC3\x84rger")};
    for (size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].Group, expected[i]) << events[i].Name.toStdString();
}

TEST_F(ImportEngineTest, WithoutStartEveryEventStartsAtZeroAndTagsFollowTheBoxes) {
    const TImportTable t = TextTable({{"Name", "T1", "T2", "T3"}, {"a", "red", "green", "blue"}, {"b", "", N, "x"}});
    const TImportReport r = Import(t, Choose({{T::Name, "Name"}, {T::Tags1, "T1"}, {T::Tags3, "T3"}}));
    EXPECT_EQ(r.Added, 2);
    const auto events = Events();
    EXPECT_EQ(events[0].Start, 0.0);
    EXPECT_FALSE(events[0].End.isValid());
    EXPECT_EQ(events[0].Tags, "red, blue, ");
    EXPECT_EQ(events[1].Tags, ", x, ");
    EXPECT_EQ(events[0].Description, "");
}

TEST_F(ImportEngineTest, NothingIsWrittenWithoutHeaderOrRowsOrIntoALockedTable) {
    EXPECT_EQ(Import(TextTable({{"Name"}}), Choose({{T::Name, "Name"}})).Added, 0);
    EXPECT_EQ(Import(TextTable({{}, {}}), {}).Added, 0);
    dm.SetEventTableReadOnly(true);
    EXPECT_THROW(Import(TextTable({{"Name"}, {"a"}}), Choose({{T::Name, "Name"}})), EReadOnlyError);
    EXPECT_TRUE(Events().empty());
}

TEST(ImportColumns, ChoicesResolveToTheLastEqualHeaderAndEntriesAreSorted) {
    const TImportTable t = TextTable({{"start", "Name", "Zeta", "Name"}});
    const TColumnMap map = ResolveColumns(t, Choose({{T::Name, "Name"}, {T::Start, "start"}, {T::End, "missing"}}));
    EXPECT_EQ(map[size_t(T::Name)], 3);
    EXPECT_EQ(map[size_t(T::Start)], 0);
    EXPECT_EQ(map[size_t(T::End)], -1);
    EXPECT_EQ(ColumnChoiceEntries(t, true), (QStringList{"", "Name", "Name", "Zeta", "start"}));
    const TColumnChoices byName = ChoicesByHeaderName(t);
    EXPECT_EQ(byName[size_t(T::Start)], "start");
    EXPECT_EQ(byName[size_t(T::Name)], "Name");
    EXPECT_TRUE(byName[size_t(T::Group)].isEmpty());
}
