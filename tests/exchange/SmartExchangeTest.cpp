// SPDX-License-Identifier: GPL-3.0-or-later
// Smart export and import: the exported file, its identity, the merge back by global IDs, and
// the refusals that leave everything as it was.
#include "ExchangeFixture.h"

#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "storage/Container.h"
#include "storage/IniFile.h"

#include <QDir>
#include <QRegularExpression>

#include <set>

// Makes five thousand fresh IDs. Each must be exactly 17 digits and greater than the one before;
// since all have the same length, string order is number order.
TEST(GlobalIDs, NeverRepeatAndKeepTheirSeventeenDigits) {
    std::set<QString> seen;
    QString previous;
    for (int i = 0; i < 5000; ++i) {
        const QString id = NewGlobalID();
        ASSERT_TRUE(QRegularExpression("^\\d{17}$").match(id).hasMatch()) << id.toStdString();
        ASSERT_TRUE(seen.insert(id).second) << "repeated " << id.toStdString();
        ASSERT_GT(id, previous);
        previous = id;
    }
    // The export path joins the source's base name and the chosen name, inside the chosen folder.
    EXPECT_EQ(SmartExportPath("/a/History.tml", "/d/Part.tml"), "/d/History_Part.tml");
    // "Big.tml.tml" is cut back to "Big", not "Big.tml".
    EXPECT_EQ(SmartExportPath("/a/Big.tml.tml", "/d/x.tml"), "/d/Big_x.tml");
}

class SmartExchangeTest : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        // Gives the working timeline the fixed timelineID, which the export records as SourceID.
        TIniFile ini(folder + "/Vezizivu.ini");
        ini.WriteString("General", "ID", timelineID);
        ini.UpdateFile();
        wars = AddGroup("Wars");
        a = Add("A", 1);
        b = Add("B", 2, 3);
        // B carries links and the group Wars, so the import can show that these survive.
        SetFields(b, {{"Links", "L"}, {"CategoryID", wars}});
        c = Add("C", 5);
        source.WorkingFolder = folder;
        source.TimelinePath = folder + "/History.tml";
        source.TimelineID = timelineID;
        // Only A and B are exported; C stays out of the copy.
        source.EventIDs = {a, b};
        // Every event gets a global ID before export, so rows in copies can be matched back.
        AssignMissingGlobalIDs(dm.ffDB);
    }
    QVariantList Row(const QString& sql, TDatabase* db = nullptr) {
        // Reads from the given database, or from the fixture's by default. Only the first row is
        // returned, and the list is empty when no row matches.
        TSqlStatement q = (db ? *db : dm.ffDB).Prepare(sql);
        QVariantList values;
        if (q.Step())
            for (int i = 0; i < q.ColumnCount(); ++i)
                values << q.ColumnValue(i);
        return values;
    }
    // Runs `statements` on the tables of the timeline file `path` and packs it again.
    void EditFile(const QString& path, const QStringList& statements) {
        const QStringList members{"Event.ff2", "Category.ff2", "Vezizivu.ini", "Backdrop.bmp"};
        const TUnpackedTimeline unpacked(path, members);
        {
            // The database lives in its own block, so it is closed before its files are zipped
            // again.
            TDatabase db;
            db.Open(unpacked.Folder());
            for (const QString& sql : statements)
                db.Execute(sql);
        }
        TZipWriter zip(path);
        // Only the members that exist are packed back, so a copy without a backdrop stays without
        // one.
        for (const QString& m : members)
            if (QFileInfo::exists(unpacked.Folder() + m))
                zip.AddFile(unpacked.Folder(), m);
        zip.Close();
        // Scrambled after zipping, so the edited file reads back as the exported one did.
        ScrambleFile(path);
    }
    QString IniValue(const QString& path, const QString& key) {
        const TUnpackedTimeline unpacked(path, {"Event.ff2", "Category.ff2", "Vezizivu.ini"});
        return TIniFile(unpacked.Folder() + "Vezizivu.ini").ReadText("General", key, {});
    }
    int Count() { return Row("select count(*) from Event").value(0).toInt(); }

    QString timelineID = "2020-01-02_03-04_05-006";
    QString exportFolder = vztest::NewTempFolder("smart-export");
    TSmartExportSource source;
    int wars = 0, a = 0, b = 0, c = 0;
};

TEST_F(SmartExchangeTest, ExportEditAndImportBackByGlobalIDs) {
    const TSmartResult exported = SmartExport(dm, source, exportFolder + "/Part.tml");
    EXPECT_EQ(exported.Path, exportFolder + "/History_Part.tml");
    // Hidden files count too, so no staging file may be left in the chosen folder.
    EXPECT_EQ(QDir(exportFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"History_Part.tml"})
        << "only the exported file is written into the chosen folder";
    EXPECT_EQ(IniValue(exported.Path, "SourceID"), timelineID);
    EXPECT_EQ(IniValue(exported.Path, "SourceName"), "History.tml");
    const QString firstID = IniValue(exported.Path, "ID");
    EXPECT_FALSE(firstID.isEmpty());
    EXPECT_NE(firstID, timelineID);
    // No staged event table is left in the working folder.
    EXPECT_FALSE(QFileInfo::exists(folder + "/Event2.ff2"));

    // In the copy: A deleted, B renamed with its end and links cleared, D added without a global ID.
    EditFile(exported.Path, {"delete from Event where Name = 'A'",
                             "update Event set Name = 'B2', \"End\" = NULL, Links = NULL where Name = 'B'",
                             "insert into Event (ID, Name, Start) values (40, 'D', 7)"});
    // Only D lacks a global ID, so exactly one ID is given.
    EXPECT_EQ(AssignMissingGlobalIDsInFile(exported.Path), 1) << "the command gives the copy's new event its ID first";
    const TSmartResult back = SmartImport(dm, timelineID, exported.Path);
    EXPECT_TRUE(back.Warnings.isEmpty()) << back.Warnings.join("|").toStdString();
    // B is the row updated and D the row added. Deleting A in the copy is not carried over.
    EXPECT_EQ(back.Updated, 1);
    EXPECT_EQ(back.Added, 1);
    EXPECT_EQ(Row("select Name from Event where ID = " + QString::number(a)), QVariantList{"A"}) << "not deleted";
    EXPECT_EQ(Row("select Name, Start, \"End\", Links, CategoryID from Event where ID = " + QString::number(b)),
              QVariantList({"B2", 2.0, 3.0, "L", wars}))
        << "cleared values in the copy do not clear the original";
    const QVariantList added = Row("select ID, GlobalID from Event where Name = 'D'");
    ASSERT_EQ(added.size(), 2);
    // D gets the next ID after C in the timeline, not its ID 40 from the copy, and it carries a
    // 17-digit global ID.
    EXPECT_EQ(added[0].toInt(), c + 1);
    EXPECT_EQ(added[1].toString().size(), 17);
    EXPECT_EQ(Count(), 4);
    EXPECT_FALSE(QFileInfo::exists(folder + "/Event2.ff2"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Category2.ff2"));

    // A second export has its own ID and the same source; both come back in.
    QFile::rename(exported.Path, exportFolder + "/First.tml");
    const TSmartResult second = SmartExport(dm, source, exportFolder + "/Part.tml");
    EXPECT_NE(IniValue(second.Path, "ID"), firstID);
    EXPECT_EQ(IniValue(second.Path, "SourceID"), timelineID);
    // The second export holds A and B, so two rows update. First.tml holds B and D, and both now
    // match by global ID. So it also updates two rows, adds none, and the timeline keeps 4 events.
    EXPECT_EQ(SmartImport(dm, timelineID, second.Path).Updated, 2);
    EXPECT_EQ(SmartImport(dm, timelineID, exportFolder + "/First.tml").Updated, 2);
    EXPECT_EQ(Count(), 4);
}

// Groups made in the copy come in under new IDs and take their events along: "Navy" (3 in the
// copy) becomes 2, and "Army" (50) becomes 3, whose events are not then taken for Navy's. A
// group the timeline has keeps its ID.
TEST_F(SmartExchangeTest, GroupsAddedInTheCopyAreFollowedByTheirEvents) {
    const QString exported = SmartExport(dm, source, exportFolder + "/Part.tml").Path;
    EditFile(exported, {"insert into Category (ID, Name) values (3, 'Navy'), (50, 'Army')",
                        "update Event set CategoryID = 3 where Name = 'A'",
                        "insert into Event (ID, Name, Start, CategoryID) values (40, 'D', 7, 50), (41, 'E', 8, " +
                            QString::number(wars) + ")"});
    AssignMissingGlobalIDsInFile(exported);
    const TSmartResult back = SmartImport(dm, timelineID, exported);
    EXPECT_TRUE(back.Warnings.isEmpty()) << back.Warnings.join("|").toStdString();
    EXPECT_EQ(back.Groups, 2);
    // With Wars at 1, the timeline's next group IDs are 2 and 3, which the cases below expect.
    ASSERT_EQ(wars, 1);
    const struct {
        const char* Event;
        QVariantList Group;
    } cases[] = {
        {"A", {2, "Navy"}},
        {"D", {3, "Army"}},
        {"E", {1, "Wars"}},
        {"B", {1, "Wars"}},
    };
    // Looks up each event together with its group, joined by ID.
    for (const auto& k : cases)
        EXPECT_EQ(Row(QStringLiteral("select g.ID, g.Name from Event e join Category g on g.ID = e.CategoryID "
                                     "where e.Name = '%1'")
                          .arg(k.Event)),
                  k.Group)
            << k.Event;
}

TEST_F(SmartExchangeTest, AGroupOfTheCopyWhoseIdTheOriginGaveAnotherGroupIsAddedAnew) {
    const QString exported = SmartExport(dm, source, exportFolder + "/Part.tml").Path;
    ASSERT_EQ(wars, 1);
    // Both sides add a group after the export, and both get ID 2.
    EditFile(exported, {"insert into Category (ID, Name) values (2, 'Navy')", "update Event set CategoryID = 2 where Name = 'A'"});
    AssignMissingGlobalIDsInFile(exported);
    const int air = AddGroup("Air");
    // The origin has already given ID 2 to Air, the same ID the copy gave Navy.
    ASSERT_EQ(air, 2);
    const TSmartResult back = SmartImport(dm, timelineID, exported);
    EXPECT_TRUE(back.Warnings.isEmpty()) << back.Warnings.join("|").toStdString();
    // Only Navy is added, under ID 3, because ID 2 belongs to Air.
    EXPECT_EQ(back.Groups, 1);
    EXPECT_EQ(Row("select g.ID, g.Name from Event e join Category g on g.ID = e.CategoryID where e.Name = 'A'"),
              (QVariantList{3, "Navy"}));
    // Air keeps ID 2 untouched.
    EXPECT_EQ(Row("select Name from Category where ID = 2"), QVariantList{"Air"});
    // A group met by ID under the same name (letter case aside) is the same group.
    EXPECT_EQ(Row("select g.Name from Event e join Category g on g.ID = e.CategoryID where e.Name = 'B'"),
              QVariantList{"Wars"});
}

TEST_F(SmartExchangeTest, RefusalsChangeNothing) {
    // The working folder, also reached through a link and "..", is refused before anything is written.
    ASSERT_TRUE(QFile::link(folder, exportFolder + "/link"));
    // The first path lies in the working folder directly. The second goes through a symbolic link
    // to it, and "link/../link" still resolves into it.
    for (const QString& chosen : QStringList{folder + "/Part.tml", exportFolder + "/link/../link/Part.tml"}) {
        try {
            SmartExport(dm, source, chosen);
            ADD_FAILURE() << chosen.toStdString();
        } catch (const ESmartRefused& e) {
            EXPECT_EQ(e.Message(), SameFolderText());
        }
    }
    // The refusal comes before any file is written.
    EXPECT_FALSE(QFileInfo::exists(folder + "/History_Part.tml"));

    const QString exported = SmartExport(dm, source, exportFolder + "/Part.tml").Path;
    const struct {
        const char* SourceID;
        QString Message;
    } cases[] = {
        {"2019-09-09_09-09_09-009",
         "That timeline did not come from the current open one. Only timelines that were `smart-exported` can be "
         "`smart-imported` back in.\r\n\r\nTimeline id = `2020-01-02_03-04_05-006`, timeline to be imported came "
         "from timeline of id `2019-09-09_09-09_09-009`.\r\n\r\nOperation abandoned."},
        {"", BlankIdText(timelineID, "")},
    };
    for (const auto& k : cases) {
        const QString path = exportFolder + "/Other.tml";
        QFile::remove(path);
        // Each case starts from a fresh copy of the export.
        ASSERT_TRUE(QFile::copy(exported, path));
        {
            const TUnpackedTimeline unpacked(path, {"Event.ff2", "Category.ff2", "Vezizivu.ini"});
            TIniFile ini(unpacked.Folder() + "Vezizivu.ini");
            // Rewrites the copy's SourceID, first to another timeline's ID and then to a blank.
            ini.WriteString("General", "SourceID", k.SourceID);
            ini.UpdateFile();
            TZipWriter zip(path);
            for (const char* m : {"Event.ff2", "Category.ff2", "Vezizivu.ini"})
                zip.AddFile(unpacked.Folder(), m);
            zip.Close();
            ScrambleFile(path);
        }
        EditFile(path, {"insert into Event (ID, Name, Start) values (50, 'New', 1)"});
        // The first call gives the new row its global ID; a second call finds none missing.
        EXPECT_EQ(AssignMissingGlobalIDsInFile(path), 1) << "the chosen file is saved with global IDs first";
        EXPECT_EQ(AssignMissingGlobalIDsInFile(path), 0);
        try {
            SmartImport(dm, timelineID, path);
            ADD_FAILURE() << k.SourceID;
        } catch (const ESmartRefused& e) {
            EXPECT_EQ(e.Message(), k.Message);
        }
        // Only the three original events remain, and no staged table is left behind.
        EXPECT_EQ(Count(), 3);
        EXPECT_FALSE(QFileInfo::exists(folder + "/Event2.ff2"));
    }
}
