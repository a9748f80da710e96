// SPDX-License-Identifier: GPL-3.0-or-later
// "Import from Vezizivu...": groups and events of another timeline added under new IDs through
// the staging tables, which never outlive the import.
#include "ExchangeFixture.h"

#include "common/Errors.h"
#include "exchange/TimelineMerge.h"
#include "storage/Container.h"
#include "storage/PrivateFolders.h"

#include <QDir>
#include <QSet>

class TimelineMergeTest : public ExchangeFixture {
protected:
    // The event and group tables of `dir` as the scrambled timeline file `dir`/`name`.
    static QString PackTimeline(const QString& dir, const QString& name) {
        // Packs Event.ff2 and Category.ff2 from `dir` into a zip named `name` in the same folder,
        // then scrambles that zip in place so it has the form of a timeline file; other files in
        // `dir` are left out.
        const QString path = dir + "/" + name;
        {
            // The writer lives in its own scope so that it has finished with the file before
            // ScrambleFile rewrites it.
            TZipWriter zip(path);
            zip.AddFile(dir, "Event.ff2");
            zip.AddFile(dir, "Category.ff2");
            zip.Close();
        }
        ScrambleFile(path);
        return path;
    }

    // A timeline file holding two groups and four events: "Child" has "Parent" as parent,
    // "Orphan" names a parent that is not in the file. Its events have the positions its own
    // layout gave them.
    QString MakeOther() {
        // The two table files are created empty with the real definitions, filled through a
        // TDatabase, and closed before packing so the zip holds the finished tables.
        const QString dir = vztest::NewTempFolder("merge-other");
        TDatabase::CreateTableFile(dir + "/Event.ff2", EventTableDef());
        TDatabase::CreateTableFile(dir + "/Category.ff2", CategoryTableDef());
        {
            TDatabase db;
            db.Open(dir);
            // Group 3 'Wars' differs from the local "  WARS " only in case and blanks, so it
            // should be matched; group 7 'Kings' has no colour and no format, so it should be
            // created with a palette colour.
            db.Execute("INSERT INTO Category (ID, Name, Colour, Format) VALUES (3, 'Wars', 'clRed', 'BarWidth=2'), "
                       "(7, 'Kings', NULL, NULL)");
            // Parent carries a global ID, links, dbl1 and X so the test can show they are dropped;
            // Orphan points at parent 99, which is not in the file; event 13 has a NULL name; the
            // X values 125, -125 and 250 are positions from the other timeline's layout.
            db.Execute("INSERT INTO Event (ID, Name, Start, \"End\", CategoryID, ParentID, GlobalID, Links, dbl1, X) "
                       "VALUES (10, 'Parent', 1, 2, 3, NULL, '20010101000000000', 'x', 4.5, 125), "
                       "(11, 'Child', 1.5, NULL, 7, 10, NULL, NULL, NULL, -125), "
                       "(12, 'Orphan', 3, NULL, NULL, 99, NULL, NULL, NULL, 250), "
                       "(13, NULL, 4, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
            db.Close();
        }
        return PackTimeline(dir, "Other.tml");
    }
    // Returns the columns of the first result row only, or an empty list when the query yields no
    // row, which lets a missing record compare unequal to any expected list.
    QVariantList Row(const QString& sql) {
        TSqlStatement q = dm.ffDB.Prepare(sql);
        QVariantList values;
        if (q.Step())
            for (int i = 0; i < q.ColumnCount(); ++i)
                values << q.ColumnValue(i);
        return values;
    }
    // Reads the single count(*) value; value(0) on an empty list gives an invalid variant, which
    // toInt turns into 0.
    int Count(const char* table) { return Row(QStringLiteral("select count(*) from %1").arg(table)).value(0).toInt(); }
    // A merge must leave no staging file in the timeline's folder and no Event2 or Category2 table
    // in the open database, whether it ended normally or by an error.
    void ExpectNoStaging() {
        for (const QString& name : TStagingTables::FileNames())
            EXPECT_FALSE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
        EXPECT_FALSE(dm.ffDB.HasTable("Event2"));
        EXPECT_FALSE(dm.ffDB.HasTable("Category2"));
    }
};

// Locally, "Mine" takes group ID 1, "  WARS " ID 2 and "Own" event ID 1, so every imported ID can
// be predicted.
TEST_F(TimelineMergeTest, GroupsAreMetByNameEventsGetNewIDsMappedParentsAndNoPosition) {
    AddGroup("Mine");
    AddGroup("  WARS ", "clBlue"); // met by "Wars", letter case and blanks aside
    Add("Own", 5);
    const QString other = MakeOther();
    TMergeResult first = MergeTimeline(dm, other);
    EXPECT_TRUE(first.Warnings.isEmpty()) << first.Warnings.join(" | ").toStdString();
    // Wars maps to local group 2 and Kings is the only group added.
    EXPECT_EQ(first.Groups, 1) << "only \"Kings\" is new";
    // All four imported events count, including the one with a NULL name.
    EXPECT_EQ(first.Events, 4);
    EXPECT_EQ(Row("select Name, Colour from Category where ID = 2"), QVariantList({"  WARS ", "clBlue"}))
        << "the group here keeps its own look";
    // The new group comes after the largest group ID and, having no colour, gets one of the palette.
    const QVariantList kings = Row("select ID, Name, Colour from Category where Name = 'Kings'");
    // Kings gets ID 3, one past the largest local group ID 2.
    ASSERT_EQ(kings.size(), 3);
    EXPECT_EQ(kings[0], 3);
    EXPECT_FALSE(kings[2].toString().isEmpty());
    EXPECT_NE(kings[2].toString(), "clAqua");
    // Parent, 10 in the file, becomes event 2 after local event 1, and its group 3 maps to local
    // group 2.
    EXPECT_EQ(Row("select ID, CategoryID, ParentID, GlobalID, Links, dbl1, X from Event where Name = 'Parent'"),
              QVariantList({2, 2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}))
        << "global IDs, links, the extra fields and the other timeline's position stay behind";
    // Child becomes 3; its group 7 maps to Kings (3) and its parent 10 to the new ID 2.
    EXPECT_EQ(Row("select ID, CategoryID, ParentID, X from Event where Name = 'Child'"), QVariantList({3, 3, 2, QVariant()}));
    EXPECT_EQ(Row("select ID, ParentID from Event where Name = 'Orphan'"), QVariantList({4, QVariant()}))
        << "a parent outside the imported set is dropped and the others still map";
    // Event 13 becomes 5 and its NULL name is stored as an empty text.
    EXPECT_EQ(Row("select Name from Event where ID = 5"), QVariantList({""}));
    EXPECT_TRUE(state.Modified);
    ExpectNoStaging();

    // Merged again, the groups are the ones the first merge met or made.
    TMergeResult second = MergeTimeline(dm, other);
    // Both groups now exist locally, so nothing new is created.
    EXPECT_EQ(second.Groups, 0);
    EXPECT_EQ(second.Events, 4);
    // There are 1 own event plus 4 from each of the two merges, so 9 in total.
    EXPECT_EQ(Count("Event"), 9);
    EXPECT_EQ(Count("Category"), 3);
    // The second merge's events take IDs 6 to 9, so Child is 7, its parent the new Parent 6, and
    // Kings is still group 3.
    EXPECT_EQ(Row("select ID, ParentID, CategoryID from Event where ID = 7"), QVariantList({7, 6, 3}));
    ExpectNoStaging();
}

// Builds a file whose groups differ only by case or have no colour, to check that they are merged
// with each other and that the new groups get distinct colours.
TEST_F(TimelineMergeTest, NewGroupsWithoutAColourGetDistinctColoursAndNamesDifferingInCaseAreOne) {
    const QString dir = vztest::NewTempFolder("merge-groups");
    TDatabase::CreateTableFile(dir + "/Event.ff2", EventTableDef());
    TDatabase::CreateTableFile(dir + "/Category.ff2", CategoryTableDef());
    {
        TDatabase db;
        db.Open(dir);
        // 'Rome' and 'rome' must become one group, and Greece's empty colour must be treated like
        // NULL.
        db.Execute("INSERT INTO Category (ID, Name, Colour) VALUES (1, 'Rome', NULL), (2, 'rome', NULL), "
                   "(3, 'Greece', ''), (4, 'Egypt', NULL), (5, 'Persia', 'clRed')");
        db.Execute("INSERT INTO Event (ID, Name, Start, CategoryID) VALUES (1, 'a', 1, 1), (2, 'b', 2, 2), "
                   "(3, 'c', 3, 3), (4, 'd', 4, 4), (5, 'e', 5, 5)");
        db.Close();
    }
    const QString path = PackTimeline(dir, "Groups.tml");
    const TMergeResult result = MergeTimeline(dm, path);
    // The merge creates four groups from five rows, since Rome and rome collapse into one.
    EXPECT_EQ(result.Groups, 4);
    QStringList names, colours;
    TSqlStatement q = dm.ffDB.Prepare("select Name, Colour from Category order by ID");
    while (q.Step()) {
        names << q.ColumnText(0);
        colours << q.ColumnText(1);
    }
    EXPECT_EQ(names, QStringList({"Rome", "Greece", "Egypt", "Persia"}));
    EXPECT_EQ(colours[3], "clRed") << "a group's own colour is kept";
    // Greece, Egypt and Rome take three palette colours and Persia keeps clRed, so the four
    // colours must be different.
    EXPECT_EQ(QSet<QString>(colours.begin(), colours.end()).size(), 4) << colours.join(", ").toStdString();
    // Events a and b came from 'Rome' and 'rome', so both must point at the same local group.
    EXPECT_EQ(Row("select count(distinct CategoryID) from Event where Name in ('a', 'b')"), QVariantList({1}));
}

// Merged events are placed by the bay layout around the events already shown, never on them.
TEST_F(TimelineMergeTest, MergedEventsAreDrawnBesideTheEventsAlreadyThere) {
    for (int i = 0; i < 3; ++i) {
        TEventRow row;
        row.Name = QStringLiteral("Here %1").arg(i);
        row.Start = 1;
        row.End = 3.5;
        // The local bars span 1 to 3.5 at the same X values the imported events carry, so imported
        // events keeping their X would sit on top of them.
        row.X = i == 0 ? 125 : i == 1 ? -125 : 250;
        Add(row);
    }
    // With the axis not horizontal and placed in the middle, bars are laid out on both sides of
    // it.
    tl.SetAxisOrientation(false);
    tl.SetAxisPos(TAxisPosition::Middle);
    MergeTimeline(dm, MakeOther());
    Show(0, 10);
    const auto& events = tl.Events().Items();
    // 3 local events plus 4 imported ones.
    ASSERT_EQ(events.size(), 7u);
    for (size_t i = 0; i < events.size(); ++i)
        for (size_t j = i + 1; j < events.size(); ++j)
            if (events[i]->Bar().Visible() && events[j]->Bar().Visible()) {
                EXPECT_FALSE(events[i]->Bar().Rect().intersects(events[j]->Bar().Rect()))
                    << events[i]->Name().toStdString() << " meets " << events[j]->Name().toStdString();
            }
}

// One local event and no groups, so a rolled-back merge must leave exactly these counts.
TEST_F(TimelineMergeTest, AFailureMidCopyOrABadFileLeavesNoStagingAndUsableTables) {
    Add("Own", 5);
    const QString other = MakeOther();
    TMergeOptions failing;
    // Progress receives the count of rows copied; throwing at the second row aborts the copy after
    // some rows are already in staging.
    failing.Progress = [](int rows) {
        if (rows == 2)
            throw EVzError("disk full");
    };
    try {
        MergeTimeline(dm, other, failing);
        ADD_FAILURE() << "the failure should come through";
    } catch (const EVzError& e) {
        // The error is wrapped in the import message, with the original text in parentheses on a
        // new line.
        EXPECT_EQ(e.Message(), "Error importing timeline (code 4429981).\r\n(disk full)");
    }
    ExpectNoStaging();
    // Nothing from the failed merge remains: the event count is 1 and there are no groups.
    EXPECT_EQ(Count("Event"), 1);
    EXPECT_EQ(Count("Category"), 0);
    // Refreshing and then editing and posting the own event shows that the failed merge has left
    // the table usable.
    dm.tblEvent.Refresh();
    ASSERT_TRUE(dm.tblEvent.Locate("ID", 1));
    dm.tblEvent.Edit();
    dm.tblEvent.SetValue("Name", "Still editable");
    dm.tblEvent.Post();

    // A file that is not a scrambled zip must raise ENotATimeline, while a missing file raises
    // EVzError.
    ASSERT_TRUE(vztest::WriteAll(folder + "/../plain.tml", "not a timeline at all"));
    EXPECT_THROW(MergeTimeline(dm, folder + "/../plain.tml"), ENotATimeline);
    EXPECT_THROW(MergeTimeline(dm, folder + "/../missing.tml"), EVzError);
    ExpectNoStaging();
    // After the failures, a full merge still imports all four events.
    EXPECT_EQ(MergeTimeline(dm, other).Events, 4) << "the next import works";
}

// The other timeline's tables are read up to the container's table limit, not the settings
// files' 16 MB: a timeline of a few thousand long descriptions merges, and a lower limit refuses it.
TEST_F(TimelineMergeTest, TablesBeyondSixteenMegabytesMergeWithinTheTableLimit) {
    const QString dir = vztest::NewTempFolder("merge-big");
    TDatabase::CreateTableFile(dir + "/Event.ff2", EventTableDef());
    TDatabase::CreateTableFile(dir + "/Category.ff2", CategoryTableDef());
    {
        TDatabase db;
        db.Open(dir);
        // 4500 events, each with a description of 4000 'x' (hex of 2000 zero bytes), come to about
        // 18,000,000 bytes, more than the 16,777,216 of 16 MB.
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4500) "
                   "INSERT INTO Event (ID, Name, Start, Description) "
                   "SELECT i, 'E' || i, i, replace(hex(zeroblob(2000)), '0', 'x') FROM n");
        db.Close();
    }
    ASSERT_GT(QFileInfo(dir + "/Event.ff2").size(), qint64(16) << 20);
    const QString path = PackTimeline(dir, "Big.tml");
    EXPECT_EQ(MergeTimeline(dm, path).Events, 4500);

    // A 1 MB table limit is far below the event table's size, so the same file is refused.
    TContainerLimits small;
    small.TableBytes = 1 << 20;
    const TContainerLimits previous = SetContainerLimits(small);
    EXPECT_THROW(MergeTimeline(dm, path), EVzError);
    // The previous limits are restored before checking staging; EXPECT_THROW does not end the
    // test, so this line runs whether or not the throw happened.
    SetContainerLimits(previous);
    ExpectNoStaging();
}

// The other timeline is unpacked as a timeline is opened, into a private folder of its own
// (mode 0700, only the container's members), which is gone after the merge however it ended.
TEST_F(TimelineMergeTest, TheOtherTimelineIsUnpackedPrivatelyAndTheFolderRemovedInEveryOutcome) {
    // Reuses the folder MakeOther filled, repacking its tables together with a settings file and a
    // file that is not a member.
    const QString dir = QFileInfo(MakeOther()).path();
    const QString other = dir + "/Extra.tml";
    {
        TZipWriter zip(other);
        zip.AddFile(dir, "Event.ff2");
        zip.AddFile(dir, "Category.ff2");
        // The settings file must be unpacked next to the tables, while notes.txt must not be.
        zip.AddBytes("Vezizivu.ini", "[Settings]\n");
        zip.AddBytes("notes.txt", "not a member");
        zip.Close();
    }
    ScrambleFile(other);
    // Lists the subfolders of the private folder base by name, so a folder created during a merge
    // shows up as one not present in `before`.
    const auto privateFolders = [] {
        return QDir(PrivateFolderBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    };
    const QStringList before = privateFolders();
    QStringList seenMembers;
    QFileDevice::Permissions seenMode;
    TMergeOptions watching;
    // Runs while rows are copied, when the merge's private folder exists; it records the files and
    // the permissions of any new folder.
    watching.Progress = [&](int) {
        for (const QString& name : privateFolders())
            if (!before.contains(name)) {
                const QString path = PrivateFolderBase() + name;
                seenMembers = QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
                seenMode = QFileInfo(path).permissions();
            }
    };
    EXPECT_EQ(MergeTimeline(dm, other, watching).Events, 4);
    // Lists hidden files too, so any unpacked dot file would show up; notes.txt must be absent.
    EXPECT_EQ(seenMembers, QStringList({"Category.ff2", "Event.ff2", "Vezizivu.ini"})) << "the settings hold the eras";
    // A 0700 folder owned by the test's user reads as owner and user read, write and execute, and
    // nothing for group or others.
    EXPECT_EQ(seenMode, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    EXPECT_EQ(privateFolders(), before) << "after a merge";

    // A throw on the first progress call ends the merge during the copy.
    TMergeOptions failing;
    failing.Progress = [](int) { throw EVzError("disk full"); };
    EXPECT_THROW(MergeTimeline(dm, other, failing), EVzError);
    EXPECT_EQ(privateFolders(), before) << "after a failure while copying";

    ASSERT_TRUE(vztest::WriteAll(folder + "/../plain.tml", "not a timeline at all"));
    EXPECT_THROW(MergeTimeline(dm, folder + "/../plain.tml"), ENotATimeline);
    EXPECT_EQ(privateFolders(), before) << "after a file that is no timeline";

    // A 1024-byte table limit refuses even the small tables, so this is the last of the four
    // outcomes after which the folder must be gone.
    TContainerLimits small;
    small.TableBytes = 1024;
    const TContainerLimits previous = SetContainerLimits(small);
    EXPECT_THROW(MergeTimeline(dm, other), EVzError);
    SetContainerLimits(previous);
    EXPECT_EQ(privateFolders(), before) << "after a table over the limit";
    ExpectNoStaging();
}
