// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorageFixture.h"

#include "common/Errors.h"
#include "storage/Query.h"
#include "storage/RowReader.h"
#include "storage/Table.h"

#include <QDir>

#include <cmath>

namespace {
// A NaN passed to AddEvents leaves Start or End NULL; event 4 has both missing.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Walk reads the field from every row from First to Eof, leaving the cursor at Eof.
QStringList Walk(TDataSet& ds, const QString& field) {
    QStringList values;
    for (ds.First(); !ds.Eof(); ds.Next())
        values << ds.AsString(field);
    return values;
}
} // namespace

// Every test starts with the folder opened and four events. In XStartEndName order they are bravo
// (no start), charlie (1 to 2), Alpha (1 to 3) and delta (starts at 5).
class DataSetTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        db.Open(folder);
        AddEvents(db, {{1, "delta", 5, kNone}, {2, "Alpha", 1, 3}, {3, "charlie", 1, 2},
                       {4, "bravo", kNone, kNone}});
    }
    TDatabase db;
};

// One table is attached for each table file in the folder. The fields follow EventTableDef, with
// End at index 7 and a 256-character Name at index 1.
TEST_F(DataSetTest, OpensFolderAttachingEveryTableFile) {
    EXPECT_EQ(db.Tables(), (QStringList{"Category", "Event"}));
    TTable events(db, "t", "Event");
    events.Open();
    EXPECT_EQ(events.RecordCount(), 4);
    EXPECT_EQ(events.Fields().size(), EventTableDef().Columns.size());
    EXPECT_EQ(events.Fields()[7].Name, "End");
    EXPECT_EQ(events.Fields()[1].Size, 256);
}

// A NULL Start sorts first, and the name index ignores letter case (Alpha before bravo). An empty
// index name walks in ID order.
TEST_F(DataSetTest, IndexOrderSortsNullsFirstAndNamesIgnoringCase) {
    TTable events(db, "t", "Event");
    events.Open(); // opened on XStartEndName
    EXPECT_EQ(Walk(events, "Name"), (QStringList{"bravo", "charlie", "Alpha", "delta"}));
    events.SetIndexName("XNameStartEnd");
    EXPECT_EQ(Walk(events, "Name"), (QStringList{"Alpha", "bravo", "charlie", "delta"}));
    events.SetIndexName("");
    EXPECT_EQ(Walk(events, "ID"), (QStringList{"1", "2", "3", "4"}));
}

// RecNo counts from 1. Next past the last row sets Eof but keeps delta current, and Prior before
// the first row sets Bof and stays on row 1.
TEST_F(DataSetTest, NavigationEndsAndRecordNumbers) {
    TTable events(db, "t", "Event");
    events.Open();
    EXPECT_FALSE(events.Eof());
    EXPECT_TRUE(events.Bof());
    events.Last();
    EXPECT_EQ(events.RecNo(), 4);
    events.Next();
    EXPECT_TRUE(events.Eof());
    EXPECT_EQ(events.AsString("Name"), "delta"); // stays on the last row
    events.Prior();
    events.Prior();
    EXPECT_EQ(events.AsString("Name"), "charlie");
    events.SetRecNo(1);
    EXPECT_EQ(events.AsString("Name"), "bravo");
    events.Prior();
    EXPECT_TRUE(events.Bof());
    EXPECT_EQ(events.RecNo(), 1);
}

// Locate moves to a matching row and reports whether it found one. It is exact and case-sensitive
// by default, and PartialKey matches a prefix, so "CH" finds charlie. The text "4" matches the
// integer ID 4, and an invalid QVariant matches a NULL End.
TEST_F(DataSetTest, LocateByValueWithAndWithoutCase) {
    TTable events(db, "t", "Event");
    events.Open();
    EXPECT_TRUE(events.Locate("ID", 3));
    EXPECT_EQ(events.AsString("Name"), "charlie");
    EXPECT_EQ(events.RecNo(), 2);
    events.Next();
    EXPECT_EQ(events.AsString("Name"), "Alpha");
    EXPECT_FALSE(events.Locate("Name", "ALPHA"));
    EXPECT_EQ(events.AsString("Name"), "Alpha") << "a failed locate keeps the row";
    EXPECT_TRUE(events.Locate("Name", "ALPHA", TLocateOption::CaseInsensitive));
    EXPECT_TRUE(events.Locate("Name", "CH", TLocateOption::CaseInsensitive | TLocateOption::PartialKey));
    EXPECT_EQ(events.AsInteger("ID"), 3);
    EXPECT_TRUE(events.Locate("ID", QStringLiteral("4")));
    EXPECT_TRUE(events.IsNull("Start"));
    EXPECT_TRUE(events.Locate("End", QVariant()));
}

// Setting Start to 10 moves event 4 from first to last, so after Post it is row 4 and the walk
// reads 3, 2, 1, 4.
TEST_F(DataSetTest, EditPostCancelAndReorderAfterPost) {
    TTable events(db, "t", "Event");
    events.Open();
    ASSERT_TRUE(events.Locate("ID", 4));
    events.Edit();
    events.SetValue("Start", 10.0);
    EXPECT_EQ(events.AsFloat("Start"), 10.0);
    events.Post();
    EXPECT_EQ(events.AsInteger("ID"), 4) << "the posted row stays current";
    EXPECT_EQ(events.RecNo(), 4) << "and moved to its place in the index order";
    EXPECT_EQ(Walk(events, "ID"), (QStringList{"3", "2", "1", "4"}));

    events.First();
    events.Edit();
    events.SetValue("Name", "changed");
    events.Cancel();
    EXPECT_EQ(events.AsString("Name"), "charlie");

    events.Edit();
    events.SetValue("Name", "auto-posted");
    events.Next(); // moving posts the pending change
    events.First();
    EXPECT_EQ(events.AsString("Name"), "auto-posted");
}

// The inserted row takes its place in index order: Start 0.5 sorts after bravo's NULL start, so
// RecNo is 2.
TEST_F(DataSetTest, InsertAndDelete) {
    TTable events(db, "t", "Event");
    events.Open();
    events.Insert();
    EXPECT_EQ(events.State(), dsInsert);
    events.SetValue("ID", 9);
    events.SetValue("Name", "new");
    events.SetValue("Start", 0.5);
    events.Post();
    EXPECT_EQ(events.RecordCount(), 5);
    EXPECT_EQ(events.AsInteger("ID"), 9);
    EXPECT_EQ(events.RecNo(), 2);
    events.Delete();
    EXPECT_EQ(events.RecordCount(), 4);
    EXPECT_EQ(events.AsString("Name"), "charlie") << "the next row becomes current";
    events.Last();
    events.Delete();
    EXPECT_EQ(events.AsString("Name"), "Alpha") << "deleting the last row moves back";

    events.Insert();
    events.SetValue("Name", "dropped");
    events.Cancel();
    EXPECT_EQ(events.AsString("Name"), "Alpha");
    EXPECT_EQ(events.RecordCount(), 3);
}

// Edit on an empty table switches to insert, since there is no row to edit. Value on the missing
// row is invalid, and Delete throws.
TEST_F(DataSetTest, EmptyTableEditInsertsAndReadsNull) {
    TTable groups(db, "g", "Category");
    groups.Open();
    EXPECT_TRUE(groups.IsEmpty());
    EXPECT_TRUE(groups.Eof());
    EXPECT_FALSE(groups.Value("Name").isValid());
    EXPECT_THROW(groups.Delete(), EDatabaseError);
    groups.Edit();
    EXPECT_EQ(groups.State(), dsInsert);
    groups.SetValue("Name", "War");
    groups.Post();
    EXPECT_EQ(groups.AsInteger("ID"), 1) << "the engine assigns an auto-increment key";
}

// Post checks length: a 257-character name fails with a message naming the field and leaves the
// row in dsEdit. 256 non-ASCII characters are accepted, so the limit counts characters rather than
// bytes. SetValue rejects text that cannot convert to the field's type at once, and a stored bool
// reads back as Bool.
TEST_F(DataSetTest, FieldLimitsAndTypesAreCheckedOnPost) {
    TTable events(db, "t", "Event");
    events.Open();
    events.Edit();
    events.SetValue("Name", QString(257, QLatin1Char('x')));
    try {
        events.Post();
        FAIL() << "a 257-character name was stored";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("Name")) << e.Message().toStdString();
    }
    EXPECT_EQ(events.State(), dsEdit);
    events.SetValue("Name", QString(256, QChar(0x00e9)));
    events.Post();
    EXPECT_EQ(events.AsString("Name").size(), 256);
    events.Edit();
    EXPECT_THROW(events.SetValue("ID", "twelve"), EDatabaseError);
    EXPECT_THROW(events.SetValue("Start", "x1"), EDatabaseError);
    events.SetValue("TextStyle", true);
    events.Post();
    EXPECT_TRUE(events.AsBoolean("TextStyle"));
    EXPECT_EQ(events.Value("TextStyle").typeId(), QMetaType::Bool);
}

// On a read-only table every write throws EReadOnlyError, and the state stays dsBrowse.
TEST_F(DataSetTest, ReadOnlyRefusesEveryWrite) {
    TTable events(db, "t", "Event");
    events.SetReadOnly(true);
    events.Open();
    EXPECT_THROW(events.Edit(), EReadOnlyError);
    EXPECT_THROW(events.Insert(), EReadOnlyError);
    EXPECT_THROW(events.Delete(), EReadOnlyError);
    EXPECT_EQ(events.State(), dsBrowse);
}

// Open fires AfterOpen and then AfterScroll, Post does not scroll, and Delete fires AfterDelete
// followed by a scroll to the new current row. A BeforePost that throws stops the Post before
// anything is stored.
TEST_F(DataSetTest, HooksRunInOrderAndABeforeHookStopsTheOperation) {
    TTable events(db, "t", "Event");
    QStringList log;
    auto rec = [&](const char* what) { return [&log, what](TDataSet&) { log << what; }; };
    events.Hooks.AfterOpen = rec("open");
    events.Hooks.AfterScroll = rec("scroll");
    events.Hooks.BeforeEdit = rec("before-edit");
    events.Hooks.AfterEdit = rec("edit");
    events.Hooks.AfterPost = rec("post");
    events.Hooks.AfterDelete = rec("delete");
    events.Hooks.AfterInsert = rec("insert");
    events.Open();
    events.Next();
    events.Edit();
    events.SetValue("Notes", "n");
    events.Post();
    events.Delete();
    events.Insert();
    EXPECT_EQ(log, (QStringList{"open", "scroll", "scroll", "before-edit", "edit", "post", "delete",
                                "scroll", "insert"}));
    events.Cancel();

    events.Hooks.BeforePost = [](TDataSet&) { throw EAbort(); };
    events.Edit();
    events.SetValue("Notes", "kept");
    EXPECT_THROW(events.Post(), EAbort);
    EXPECT_EQ(events.State(), dsEdit) << "the row stays in editing with the user's change";
    EXPECT_EQ(events.AsString("Notes"), "kept");
}

TEST_F(DataSetTest, CalculatedAndLookupFields) {
    db.Execute("INSERT INTO Category (ID, Name) VALUES (7, 'Wars')");
    db.Execute("UPDATE Event SET CategoryID = 7 WHERE ID = 2");
    TTable events(db, "t", "Event");
    // The calculated field is computed from the current row's values, including an unposted edit,
    // and writing to it throws EDatabaseError.
    events.AddCalculatedField("Twice", TFieldType::Float, 0, [](TDataSet& ds) {
        return ds.IsNull("Start") ? QVariant() : QVariant(ds.AsFloat("Start") * 2);
    });
    // The lookup matches CategoryID against Category.ID and shows that row's Name. A row with no
    // match reads NULL, and Locate can search the lookup field.
    events.AddLookupField("Group", TFieldType::String, 255, "CategoryID", "Category", "ID", "Name");
    events.Open();
    ASSERT_TRUE(events.Locate("ID", 2));
    EXPECT_EQ(events.AsString("Group"), "Wars");
    EXPECT_EQ(events.AsFloat("Twice"), 2.0);
    events.Edit();
    events.SetValue("Start", 4.0);
    EXPECT_EQ(events.AsFloat("Twice"), 8.0) << "computed from the row being edited";
    EXPECT_THROW(events.SetValue("Twice", 1), EDatabaseError);
    events.Cancel();
    ASSERT_TRUE(events.Locate("ID", 1));
    EXPECT_TRUE(events.IsNull("Group"));
    EXPECT_TRUE(events.Locate("Group", "wars", TLocateOption::CaseInsensitive));
    EXPECT_EQ(events.AsInteger("ID"), 2);
}

// A column name met again from the second table is prefixed with that table's name (Category.ID,
// not B.ID), while names that occur once, such as Colour, stay bare. A query cannot be edited.
TEST_F(DataSetTest, JoinedQueryNamesDuplicateColumnsByTable) {
    db.Execute("INSERT INTO Category (ID, Name, Colour) VALUES (7, 'Wars', 'clRed')");
    db.Execute("UPDATE Event SET CategoryID = 7 WHERE ID IN (1, 2)");
    TQuery q(db, "q", "select * from Event A\r\nleft join Category B on A.CategoryID = B.ID\r\norder by A.ID");
    q.Open();
    const QStringList names = q.FieldNames();
    EXPECT_EQ(names.count("ID"), 1);
    EXPECT_TRUE(names.contains("Category.ID"));
    EXPECT_TRUE(names.contains("Category.Name"));
    EXPECT_TRUE(names.contains("Colour"));
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.AsString("Category.Name"), "Wars");
    EXPECT_EQ(q.AsString("Name"), "delta");
    q.Last();
    EXPECT_TRUE(q.IsNull("Category.ID"));
    EXPECT_THROW(q.Edit(), EReadOnlyError);
}

// The :low parameter is bound by name. Start >= 1 keeps Alpha, charlie and delta, and RecordCount
// gives 3 before any row is walked. ExecSQL returns the number of changed rows: Start < 4 matches
// Alpha and charlie, so 2.
TEST_F(DataSetTest, QueryParametersCountsAndStatements) {
    TQuery q(db, "q", "select Name from Event where Start >= :low order by Start, Name");
    q.SetParam("low", 1.0);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3) << "counted before the rows are read";
    EXPECT_EQ(Walk(q, "Name"), (QStringList{"Alpha", "charlie", "delta"}));
    TQuery update(db, "u", "update Event set X = 5 where Start < 4");
    EXPECT_EQ(update.ExecSQL(), 2);
    TQuery none(db, "n", "delete from Event where ID = 99");
    EXPECT_EQ(none.ExecSQL(), 0);
    TQuery max(db, "m", "Select Max(ID) from Event");
    max.Open();
    EXPECT_EQ(max.Value(0).toInt(), 4);
}

// In the joined query the picture column is marked Deferred and only read when AsBytes asks for
// it. The 300000-byte value comes back whole, both through the table and through the query.
TEST_F(DataSetTest, PicturesAreReadWhenAskedFor) {
    const QByteArray picture(300000, 'p');
    db.Execute("UPDATE Event SET Backdrop = ?1 WHERE ID = 2", {picture});
    db.Execute("INSERT INTO Category (ID, Name, Icon) VALUES (1, 'G', ?1)", {QByteArray("icon")});
    db.Execute("UPDATE Event SET CategoryID = 1 WHERE ID = 2");
    TTable events(db, "t", "Event");
    events.Open();
    ASSERT_TRUE(events.Locate("ID", 2));
    EXPECT_EQ(events.AsBytes("Backdrop"), picture);
    EXPECT_TRUE(events.IsNull("Map"));
    TQuery q(db, "q", "select * from Event A left join Category B on A.CategoryID = B.ID where A.ID = 2");
    q.Open();
    EXPECT_TRUE(q.Fields()[size_t(q.FieldIndex("Backdrop"))].Deferred);
    EXPECT_EQ(q.AsBytes("Backdrop"), picture);
    EXPECT_EQ(q.AsBytes("Icon"), QByteArray("icon"));
}

// Columns a query defers are read by the row's ID when asked for, in every way a row is read;
// a column that is not the table's own (computed, or from a second copy of the table) is kept
// with the row as it was selected.
TEST_F(DataSetTest, DeferredColumnsAreReadByTheRowsIdWhenAskedFor) {
    // Each row gets a distinct Description derived from its name, so a deferred value read by the
    // wrong ID would show. Notes is NULL throughout.
    db.Execute("UPDATE Event SET Description = 'about ' || Name, Notes = NULL");
    struct TCase {
        const char* Sql;
        bool Deferred;
        QStringList Descriptions; // in ID order
    };
    // The cases are: all of Event's own columns, deferred; a computed column aliased as
    // Description, not deferred; and B's Description from a second copy joined by ID 5 - A.ID, not
    // deferred, which pairs 1 with 4 and 2 with 3.
    const TCase cases[] = {
        {"select * from Event A left join Category B on A.CategoryID = B.ID order by A.ID", true,
         {"about delta", "about Alpha", "about charlie", "about bravo"}},
        {"select A.ID, A.Name || '!' as Description from Event A order by A.ID", false,
         {"delta!", "Alpha!", "charlie!", "bravo!"}},
        {"select A.ID, B.Description from Event A join Event B on B.ID = 5 - A.ID order by A.ID", false,
         {"about bravo", "about charlie", "about Alpha", "about delta"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql);
        TQuery q(db, "q", c.Sql);
        q.SetDeferredColumns({"Description", "Notes"});
        q.Open();
        const int field = q.FieldIndex("Description");
        ASSERT_GE(field, 0);
        EXPECT_EQ(q.Fields()[size_t(field)].Deferred, c.Deferred);
        EXPECT_EQ(Walk(q, "Description"), c.Descriptions);
        // Read again after the statements were let go (before a table file is detached).
        q.ReleaseStatements();
        q.First();
        EXPECT_EQ(q.AsString("Description"), c.Descriptions.first());
        // TRowReader reads every row of the query by field index from the first. Deferred values
        // come through it as well, even after the statements were released.
        TRowReader row(q);
        QStringList read;
        while (row.Next())
            read << row.Text(field);
        EXPECT_EQ(read, c.Descriptions);
        if (c.Deferred) {
            EXPECT_TRUE(q.IsNull("Notes"));
            EXPECT_EQ(q.AsString("Name"), "delta");
        }
    }
}

// The writer's Post moves event 4 from first to last. The walker stays on charlie, whose RecNo
// becomes 1 because bravo no longer precedes it. The query opened earlier keeps all four IDs even
// after the delete.
TEST_F(DataSetTest, WritesThroughOneCursorAreSeenByTheOthers) {
    TTable walker(db, "w", "Event");
    TTable writer(db, "x", "Event");
    TQuery snapshot(db, "q", "select ID, Name from Event order by ID");
    walker.Open();
    writer.Open();
    snapshot.Open();
    walker.Next(); // on charlie (ID 3)
    ASSERT_TRUE(writer.Locate("ID", 4));
    writer.Edit();
    writer.SetValue("Start", 99.0);
    writer.Post();
    EXPECT_EQ(walker.AsString("Name"), "charlie") << "the walker keeps its row";
    EXPECT_EQ(walker.RecNo(), 1) << "and finds it again in the new order";
    QStringList rest;
    for (; !walker.Eof(); walker.Next())
        rest << walker.AsString("Name");
    EXPECT_EQ(rest, (QStringList{"charlie", "Alpha", "delta", "bravo"}));
    writer.Delete();
    EXPECT_EQ(Walk(snapshot, "ID"), (QStringList{"1", "2", "3", "4"})) << "a query is a snapshot";
    EXPECT_EQ(walker.RecordCount(), 3);
}

// A transaction that ends without Commit rolls back, so the DELETE is undone. After a committed
// delete, Refresh rereads the table and counts 3 rows.
TEST_F(DataSetTest, TransactionRollsBackUnlessCommitted) {
    {
        TTransaction t(db);
        db.Execute("DELETE FROM Event");
    }
    TTable events(db, "t", "Event");
    events.Open();
    EXPECT_EQ(events.RecordCount(), 4);
    {
        TTransaction t(db);
        db.Execute("DELETE FROM Event WHERE ID = 1");
        t.Commit();
    }
    events.Refresh();
    EXPECT_EQ(events.RecordCount(), 3);
}

// After Close, only the two table files remain in the folder. A table file holding garbage makes
// Open throw with the file name in the message, and the database is left closed.
TEST_F(DataSetTest, CloseLeavesNoSideFilesAndBadFilesAreRefused) {
    TTable events(db, "t", "Event");
    events.Open();
    events.Edit();
    events.SetValue("Name", "x");
    events.Post();
    db.Close();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{"Category.ff2", "Event.ff2"}));

    vztest::WriteAll(folder + "/Event.ff2", QByteArray(4096, 'z'));
    try {
        db.Open(folder);
        FAIL() << "a corrupt table file opened";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("Event.ff2")) << e.Message().toStdString();
    }
    EXPECT_FALSE(db.IsOpen());
}

// A Category file created from a definition without its last column opens with the database, but
// opening the table throws, naming the missing field.
TEST_F(DataSetTest, TableMissingAFieldIsRefusedOnOpen) {
    db.Close();
    QFile::remove(folder + "/Category.ff2");
    TTableDef broken = CategoryTableDef();
    broken.Columns.pop_back();
    TDatabase::CreateTableFile(folder + "/Category.ff2", broken);
    db.Open(folder);
    TTable groups(db, "g", "Category");
    try {
        groups.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Table \"Category\" has no field \"Format\".");
    }
}

// Fifty more rows with Start 100 - i sort after the first four, giving 54 rows. The walk starts
// reading Notes at row 20 and Name at row 30, and the second pass checks that a walk over
// already-read rows still matches each value to its own row.
TEST_F(DataSetTest, AWalkThatStartsReadingAnotherFieldMidWayReadsTheRightRows) {
    for (int i = 10; i < 60; ++i)
        db.Execute("INSERT INTO Event (ID, Name, Start, Notes) VALUES (?1, ?2, ?3, ?4)",
                   {i, QString("n%1").arg(i), double(100 - i), QString("notes of %1").arg(i)});
    TTable events(db, "t", "Event");
    events.Open();
    for (int pass = 0; pass < 2; ++pass) {
        int row = 0;
        for (events.First(); !events.Eof(); events.Next(), ++row) {
            const int id = events.AsInteger("ID");
            if (row >= 20 && id >= 10) {
                EXPECT_EQ(events.AsString("Notes"), QString("notes of %1").arg(id)) << row;
            }
            if (row == 30) {
                EXPECT_EQ(events.AsString("Name"), QString("n%1").arg(id));
            }
        }
        EXPECT_EQ(row, 54);
    }
}

// SQL upper() and lower() must give the same text as QString's toUpper() and toLower(), non-ASCII
// letters included, and NULL stays NULL.
TEST_F(DataSetTest, UpperAndLowerFollowUnicodeForEveryText) {
    for (const QString& text : {QString("Battle of the Somme, 1916 [x_y]~"), QString(""), QString("Zürich straße"),
                                QString("ÉCOLE île"), QString("mixed ascii and ñ")}) {
        TSqlStatement st = db.Prepare("SELECT upper(?1), lower(?1)");
        st.Bind(1, text);
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), text.toUpper()) << text.toStdString();
        EXPECT_EQ(st.ColumnText(1), text.toLower()) << text.toStdString();
    }
    // Row after row in one statement: a short text after a long one keeps nothing of it.
    TSqlStatement rows = db.Prepare("SELECT upper(column1) FROM (VALUES ('a long name'), ('ab'), ('é'), ('cd'))");
    QStringList upper;
    while (rows.Step())
        upper << rows.ColumnText(0);
    EXPECT_EQ(upper, QStringList({"A LONG NAME", "AB", "É", "CD"}));
    TSqlStatement null = db.Prepare("SELECT upper(NULL) IS NULL");
    ASSERT_TRUE(null.Step());
    EXPECT_EQ(null.ColumnInt64(0), 1);
}

// SetSQL with two texts reports the first through SQL() but runs the second. SetCountedRows
// overrides RecordCount, and SetSQL with one text clears the earlier run text.
TEST_F(DataSetTest, AQueryRunsItsEquivalentTextAndTakesACount) {
    TQuery q(db, "q");
    q.SetSQL("select * from Event A order by A.ID", "select * from Event A where A.ID > 0 order by A.ID");
    EXPECT_EQ(q.SQL(), "select * from Event A order by A.ID");
    q.Open();
    EXPECT_EQ(Walk(q, "Name"), (QStringList{"delta", "Alpha", "charlie", "bravo"}));
    q.Close();
    q.SetSQL("select * from Event A where A.ID < 0", "select * from Event A where A.ID < 3");
    q.Open();
    EXPECT_EQ(Walk(q, "Name"), (QStringList{"delta", "Alpha"})) << "the run text is what runs";
    q.Close();
    q.Open();
    q.SetCountedRows(2);
    EXPECT_EQ(q.RecordCount(), 2);
    q.SetSQL("select * from Event A");
    EXPECT_EQ(q.RunSQL(), "select * from Event A") << "a new text drops the old run text";
}

// Each round closes and reopens the database. The lookup field must still resolve Wars after every
// reopening.
TEST_F(DataSetTest, LookupFieldsStillWorkAfterTheDatabaseWasClosedAndOpenedAgain) {
    db.Execute("INSERT INTO Category (ID, Name) VALUES (7, 'Wars')");
    db.Execute("UPDATE Event SET CategoryID = 7");
    TTable events(db, "t", "Event");
    events.AddLookupField("Group", TFieldType::String, 255, "CategoryID", "Category", "ID", "Name");
    for (int round = 0; round < 3; ++round) {
        events.Open();
        EXPECT_EQ(events.AsString("Group"), "Wars") << round;
        db.Close();
        db.Open(folder);
    }
}

// SQL text from a file: only one read-only SELECT of the event and group tables (the staging
// tables while an exchange runs) with the functions the program's searches use.
TEST_F(DataSetTest, UntrustedSqlIsOnePlainSearchOfTheEventsAndGroups) {
    // Event2 is a staging table: it is attached here, and a query read from a file may use it only
    // while SetStagingReadable(true) is on.
    TDatabase::CreateTableFile(folder + "/Event2.ff2", *KnownTableDef("Event2"));
    db.AttachTableFile(folder + "/Event2.ff2");
    const QString victim = vztest::NewTempFolder("victim") + "/copy.db";
    struct TCase {
        QString Sql;
        bool Runs;
        bool Staging = false;
    };
    const TCase cases[] = {
        {"select * from Event A left join Category B on A.CategoryID = B.ID "
         "where (Upper(A.Name) like '%A%' escape '\\') order by A.Start, A.\"End\", A.Name;",
         true},
        {"SELECT COUNT(*), MIN(Start), MAX(abs(\"End\")), typeof(Name) FROM Event -- note", true},
        {"select lower(Name), coalesce(\"End\", ifnull(Start, 0)) from Event", true},
        {"select * from Event2", false},
        {"select * from Event2", true, true},
        {"select * from sqlite_master", false},
        {"select * from Event.sqlite_master", false},
        {"WITH Event AS (select * from sqlite_master) select * from Event", false},
        {"VACUUM INTO '" + victim + "'", false},
        {"ATTACH DATABASE '" + victim + "' AS v", false},
        {"DETACH DATABASE Category", false},
        {"PRAGMA Event.journal_mode=OFF", false},
        {"DROP TABLE Event", false},
        {"DELETE FROM Event", false},
        {"UPDATE Event SET Name = 'x'", false},
        {"INSERT INTO Category (ID, Name) VALUES (9, 'x')", false},
        {"select * from Event; DELETE FROM Event", false},
        {"select * from Event; select * from Event", false},
        {"select *, load_extension('x') from Event", false},
        {"select randomblob(1000000000) from Event", false},
        {"WITH RECURSIVE c(x) AS (select 1 union all select x + 1 from c) select * from c", false},
        {"EXPLAIN select * from Event", false},
        {"BEGIN", false},
        {"CREATE TEMP TABLE t (x)", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql.toStdString());
        db.SetStagingReadable(c.Staging);
        if (c.Runs) {
            TSqlStatement st = db.PrepareUntrusted(c.Sql);
            EXPECT_NO_THROW(while (st.Step()) {});
        } else {
            EXPECT_THROW(db.PrepareUntrusted(c.Sql), EUnsafeSqlError);
        }
    }
    db.SetStagingReadable(false);
    // An unknown table is an ordinary EDatabaseError, not a refusal on safety grounds.
    EXPECT_THROW(db.PrepareUntrusted("select * from Nowhere"), EDatabaseError);
    // The refused VACUUM INTO never created its target file.
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_EQ(db.Tables(), (QStringList{"Category", "Event", "Event2"}));
    // The program's own statements are not restricted.
    EXPECT_EQ(db.Execute("UPDATE Event SET Name = Name"), 4);

    TQuery q(db, "q");
    // TSqlOrigin::File puts a query's text through the same checks, so ExecSQL of a DELETE is
    // refused, while a plain search opens and counts 2 rows.
    q.SetSQL("DELETE FROM Event", {}, TSqlOrigin::File);
    EXPECT_THROW(q.ExecSQL(), EUnsafeSqlError);
    q.SetSQL("select * from Event where ID > 2", {}, TSqlOrigin::File);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    // A statement the program prepares itself counts all four rows, which proves the refused
    // DELETE removed nothing.
    TSqlStatement count = db.Prepare("select count(*) from Event");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.ColumnInt64(0), 4);
}

// SQL text from a file loses its comments and its trailing semicolons before it is checked, so
// it reads the same alone and wrapped in another query; quoted texts and names keep theirs.
TEST_F(DataSetTest, FileSqlLosesCommentsAndTrailingSemicolonsOnly) {
    const std::pair<QString, QString> cases[] = {
        {"SELECT * FROM Event -- note", "SELECT * FROM Event"},
        {"select * from Event; -- c", "select * from Event"},
        {"select * from Event\n-- c\n;\n", "select * from Event"},
        {"select * from Event /* c */ where ID > 1", "select * from Event   where ID > 1"},
        {"select * from Event /* never closed", "select * from Event"},
        {"select '--x', 'it''s /* in */ here', \"a--b\", [c--d], `e/*f` from Event",
         "select '--x', 'it''s /* in */ here', \"a--b\", [c--d], `e/*f` from Event"},
        {"select 'never closed -- x", "select 'never closed -- x"},
        {"-- only a note", ""},
        {" ;; ", ""},
    };
    for (const auto& [sql, clean] : cases) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(TDatabase::CleanFileSql(sql), clean);
    }
    // Counted inside another query, a file's text with a closing note still reads.
    TQuery q(db, "q");
    // ID > 1 leaves three rows. The count still comes out because the closing comment was removed
    // before the text was wrapped.
    q.SetSQL("select * from Event where ID > 1 -- the later ones", {}, TSqlOrigin::File);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

// A query with a budget stops once it has spent it, however its statement is stepped
// (counting, reading); a fresh opening has the whole budget again. The stop check stops any
// statement that runs long, never one that ends first.
TEST_F(DataSetTest, AQueryStopsWhenItsBudgetIsSpentOrTheStopCheckSaysSo) {
    QStringList tables;
    for (int i = 0; i < 12; ++i)
        tables << QStringLiteral("Event e%1").arg(i);
    // A cross join of twelve copies of the four-row table has 4^12, about 16.7 million, rows, far
    // beyond the budget set here.
    const QString endless = "select e0.* from " + tables.join(", ");
    TQuery q(db, "q");
    for (int reading = 0; reading < 2; ++reading) {
        SCOPED_TRACE(reading);
        q.SetSQL(endless, {}, TSqlOrigin::File);
        q.SetBudget({1'000'000, 0});
        q.Open();
        if (reading)
            EXPECT_THROW(q.ReadAll(), ESqlBudgetError);
        else
            EXPECT_THROW(q.RecordCount(), ESqlBudgetError);
        // A write reads the rest of every open result first: within the budget here too.
        EXPECT_EQ(db.Execute("UPDATE Event SET Name = Name"), 4);
    }
    // Each row costs more than the one before: the fourth spends the budget. The rows read
    // before it stay, and are not read a second time.
    QStringList upTo;
    for (int i = 0; i < 10; ++i)
        upTo << QStringLiteral("e%1.ID <= x.ID").arg(i);
    // For row x with ID n the inner count joins ten copies, giving n^10 combinations: 1, 1024,
    // 59049 and 1048576. Most of the cost therefore lands on the fourth row.
    q.SetSQL("select x.ID from Event x where (select count(*) from " + tables.mid(0, 10).join(", ") +
                 " where " + upTo.join(" and ") + ") > 0",
             {}, TSqlOrigin::File);
    q.SetBudget({2'000'000, 0});
    q.Open();
    EXPECT_THROW(Walk(q, "ID"), ESqlBudgetError);
    // A second walk returns the three rows read before the stop, without reading them again.
    EXPECT_EQ(Walk(q, "ID"), (QStringList{"1", "2", "3"}));

    q.SetSQL("select * from Event order by ID", {}, TSqlOrigin::File);
    q.SetBudget({1'000'000, 0});
    // Each opening starts with the whole budget, so three openings in a row all read every row.
    for (int opening = 0; opening < 3; ++opening) {
        q.Close();
        q.Open();
        EXPECT_EQ(Walk(q, "ID"), (QStringList{"1", "2", "3", "4"}));
    }

    bool asked = false;
    // The stop check records that it was asked and always says stop. A count that ends at once
    // never consults it, while the endless cross join does and throws EAbort.
    db.SetStopCheck([&] { return asked = true; });
    q.SetSQL("select count(*) from Event");
    EXPECT_NO_THROW(q.Open());
    EXPECT_EQ(q.AsInteger("count(*)"), 4);
    EXPECT_FALSE(asked) << "a statement that ends at once is never stopped";
    q.SetSQL(endless);
    q.Open();
    EXPECT_THROW(q.RecordCount(), EAbort);
    EXPECT_TRUE(asked);
    q.Close();
    db.SetStopCheck({});
    EXPECT_EQ(db.Execute("UPDATE Event SET Name = Name"), 4) << "the connection works on";
}

// A row keeps its first 64 columns apart from the rest: values and NULLs on both sides of that
// line, read through a copy and in place, in every row of a result larger than one block.
TEST_F(DataSetTest, WideRowsReadEveryColumnOnBothSidesOfTheSparseLine) {
    // Eighty columns, every third one NULL, over 300 rows from a recursive CTE. This query is the
    // program's own text, not a file's, so its recursion is allowed.
    QStringList columns;
    for (int c = 0; c < 80; ++c)
        columns << (c % 3 == 0 ? QStringLiteral("NULL") : QStringLiteral("r.n * 100 + %1").arg(c)) +
                       QStringLiteral(" AS c%1").arg(c);
    TQuery q(db, "q",
             QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 300) "
                            "SELECT %1 FROM r ORDER BY r.n")
                 .arg(columns.join(QStringLiteral(", "))));
    q.Open();
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next(), ++rows)
        for (int c = 0; c < 80; ++c) {
            // Row index rows and column c hold (rows + 1) * 100 + c; for example, row 0 column 5
            // holds 105.
            const QVariant expected = c % 3 == 0 ? QVariant() : QVariant((rows + 1) * 100 + c);
            ASSERT_EQ(q.Value(c).isValid(), expected.isValid()) << "row " << rows << " column " << c;
            ASSERT_EQ(q.ValueRef(c).toInt(), expected.toInt()) << "row " << rows << " column " << c;
        }
    EXPECT_EQ(rows, 300);
}

// With four rows, HasMoreRecordsThan is true for limits -1, 0 and 3, and false for 4 and 100. A
// count told beforehand with SetCountedRows gives the same answers, and a closed query answers
// false.
TEST_F(DataSetTest, HasMoreRecordsThanCountsOnlyAsFarAsItMust) {
    struct TCase {
        int Limit;
        bool Counted; // the caller told the count beforehand
        bool Expected;
    };
    for (const TCase c : {TCase{-1, false, true}, TCase{0, false, true}, TCase{3, false, true},
                          TCase{4, false, false}, TCase{100, false, false}, TCase{3, true, true},
                          TCase{4, true, false}}) {
        TQuery q(db, "q", "select Name from Event order by ID");
        q.Open();
        if (c.Counted)
            q.SetCountedRows(4);
        EXPECT_EQ(q.HasMoreRecordsThan(c.Limit), c.Expected) << c.Limit << " " << c.Counted;
        // Reading ahead leaves the current row where it was.
        EXPECT_EQ(q.AsString("Name"), "delta");
        EXPECT_EQ(Walk(q, "Name"), (QStringList{"delta", "Alpha", "charlie", "bravo"}));
    }
    TQuery closed(db, "c", "select Name from Event");
    EXPECT_FALSE(closed.HasMoreRecordsThan(0));
}
