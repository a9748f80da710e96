// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorageFixture.h"

#include "common/Errors.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoFilePart.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineState.h"

#include <functional>

namespace {
// Every stored row of both tables with its row id, each value with its stored type.
QString Dump(TDatabase& db) {
    QString out;
    for (const char* table : {"Event", "Category"}) {
        // Each table is read with its rowid first and in rowid order, so two dumps are equal only
        // when the same row ids hold the same values in the same order.
        TSqlStatement st = db.Prepare(QStringLiteral("SELECT rowid, * FROM %1.%1 ORDER BY rowid").arg(QLatin1String(table)));
        out += QLatin1String(table) + QLatin1Char('\n');
        while (st.Step()) {
            for (int i = 0; i < st.ColumnCount(); ++i) {
                const QVariant v = st.ColumnValue(i);
                // Each value is written as type:value, so a value that reads the same but is
                // stored with another type still shows as a change; blobs are written in hex so
                // they compare byte for byte, and a value with no type name is written as null.
                out += QStringLiteral("%1:%2|").arg(v.typeName() ? v.typeName() : "null",
                                                    v.typeId() == QMetaType::QByteArray ? v.toByteArray().toHex()
                                                                                       : v.toString());
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}
} // namespace

// Opens a database in the fixture's folder with three events and one category, then clears the
// history and the modified flag, so the rows set up here never form a step and the cleared history
// is the saved state.
class UndoHistoryTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        dm.SetState(&state);
        dm.OpenDatabase(folder);
        // Event 2 gets NAN in its fourth field; the next line gives it X = 40 and a two-byte Map
        // blob, so the dumps cover text, numbers, a blob and that value.
        AddEvents(dm.ffDB, {{1, "one", 10, 20}, {2, "two", 30, NAN}, {3, "three", 5, 6}});
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = 40, Map = x'0102' WHERE ID = 2"));
        dm.ffDB.Execute(QStringLiteral("INSERT INTO Category (Name, Colour) VALUES ('g', 'clRed')"));
        // The rows were written with plain SQL, so the table objects are refreshed to see them.
        dm.tblEvent.Refresh();
        dm.tblCategory.Refresh();
        state.FileName = QStringLiteral("t.tml");
        // Clearing must follow every setup write, or those writes would be the first undo step of
        // each test.
        dm.History().Clear();
        state.Modified = false;
    }

    // Inserts one event through the table object while a TSkipDateEntryScope lives, and returns
    // the ID the posted record holds.
    int AddEvent(const QString& name, double start) {
        TSkipDateEntryScope skip(dm);
        dm.tblEvent.Insert();
        dm.tblEvent.SetValue("Name", name);
        dm.tblEvent.SetValue("Start", start);
        dm.tblEvent.Post();
        return dm.tblEvent.AsInteger("ID");
    }

    // The change as one step, then undo, redo and undo again, each compared with the stored
    // rows before and after and with the modified flag.
    void CheckRoundTrip(const QString& caption, const std::function<void()>& change) {
        // All cases run inside one test, so the caption labels each failure with the case it came
        // from.
        SCOPED_TRACE(caption.toStdString());
        const QString before = Dump(dm.ffDB);
        {
            // The scope ends at the closing brace; only then does the whole change become one step
            // with this caption.
            TUndoScope scope(dm, caption);
            change();
        }
        const QString after = Dump(dm.ffDB);
        // A change that leaves the rows as they were makes no step (see the next test), so the
        // round trip would prove nothing.
        ASSERT_NE(before, after);
        ASSERT_TRUE(dm.History().CanUndo());
        EXPECT_EQ(dm.History().UndoText(), QStringLiteral("Undo ") + caption);
        EXPECT_TRUE(state.Modified);
        // Undo goes back to the state that SetUp's cleared history marks as saved, so Modified
        // must turn false again.
        dm.History().Undo();
        EXPECT_EQ(Dump(dm.ffDB), before);
        EXPECT_FALSE(state.Modified);
        EXPECT_EQ(dm.History().RedoText(), QStringLiteral("Redo ") + caption);
        dm.History().Redo();
        EXPECT_EQ(Dump(dm.ffDB), after);
        EXPECT_TRUE(state.Modified);
        // Undoing a second time shows that Redo left a step that can still be undone; after it the
        // rows are as SetUp left them, and the next case starts from there.
        dm.History().Undo();
        EXPECT_EQ(Dump(dm.ffDB), before);
        EXPECT_FALSE(state.Modified);
        EXPECT_FALSE(dm.History().CanUndo());
    }

    TTimelineState state;
    TdtmMain dm;
};

TEST_F(UndoHistoryTest, EveryKindOfRowChangeIsTakenBackAndDoneAgainExactly) {
    const std::vector<std::pair<QString, std::function<void()>>> cases = {
        {"Add Event", [&] { AddEvent("new", 7); }},
        {"Edit Event",
         [&] {
             ASSERT_TRUE(dm.tblEvent.Locate("ID", 2));
             dm.tblEvent.Edit();
             dm.tblEvent.SetValue("Name", "renamed");
             // One edit touches text, a blob set to null and a real number in the same row.
             dm.tblEvent.SetNull("Map");
             dm.tblEvent.SetValue("Start", 31.5);
             dm.tblEvent.Post();
         }},
        {"Delete Event",
         [&] {
             ASSERT_TRUE(dm.tblEvent.Locate("ID", 2));
             // Deletes the located event through the table object, not through SQL.
             dm.tblEvent.Delete();
         }},
        {"Clear Positions", [&] { dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL WHERE X IS NOT NULL")); }},
        {"Shift Events", [&] { dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Start = Start + 100, \"End\" = \"End\" + 100")); }},
        {"Delete All", [&] { dm.ffDB.Execute(QStringLiteral("DELETE FROM Event")); }},
        {"Group",
         [&] {
             // SetUp's category is number 1, and this one is expected to get ID 2, which the next
             // statement uses. The step spans both tables: an event moves to the new category and
             // the old category is deleted.
             dm.ffDB.Execute(QStringLiteral("INSERT INTO Category (Name) VALUES ('h')"));
             dm.ffDB.Execute(QStringLiteral("UPDATE Event SET CategoryID = 2 WHERE ID = 1"));
             dm.ffDB.Execute(QStringLiteral("DELETE FROM Category WHERE ID = 1"));
         }},
        {"Renumber", [&] { dm.ffDB.Execute(QStringLiteral("UPDATE Category SET ID = 9")); }},
        // A long picture the update leaves alone, a long text it changes, and a row changed twice.
        {"Long Values",
         [&] {
             // hex(zeroblob(100)) is 200 characters of "0", and zeroblob(500) is a 500-byte blob.
             dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Backdrop = zeroblob(500), Notes = hex(zeroblob(100)) "
                                            "WHERE ID = 1"));
             // Row 1 is changed again in the same step, so undo must restore its values from
             // before the step, not the ones in between.
             dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Notes = 'short', X = 1 WHERE ID = 1"));
             // This runs on every row: X + 1 stays NULL wherever X is NULL, and every Description
             // becomes 160 characters.
             dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = X + 1, Description = hex(zeroblob(80))"));
         }},
        {"Several", [&] {
             // "b" is added and then deleted within the same step, so its net effect is none; the
             // step leaves one new row, named "a2".
             AddEvent("a", 1);
             AddEvent("b", 2);
             ASSERT_TRUE(dm.tblEvent.Locate("Name", "a"));
             dm.tblEvent.Edit();
             dm.tblEvent.SetValue("Name", "a2");
             dm.tblEvent.Post();
             ASSERT_TRUE(dm.tblEvent.Locate("Name", "b"));
             dm.tblEvent.Delete();
         }},
    };
    // Each case starts from the rows SetUp made, because CheckRoundTrip ends with its step undone.
    for (const auto& [caption, change] : cases)
        CheckRoundTrip(caption, change);
}

TEST_F(UndoHistoryTest, ScopesWithoutChangeOrNestedMakeOneStepOrNone) {
    // Written outside any scope, this gives row 3 a 200-character Notes value, which the third
    // case changes and then writes back.
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET Notes = hex(zeroblob(100)) WHERE ID = 3"));
    // Scopes whose rows end as they began make no step; one row left changed makes one.
    const struct {
        const char* Name;
        std::vector<const char*> Statements;
        // Whether the scope is expected to leave an undo step, and with it a modified flag.
        bool Step;
    } cases[] = {
        {"values written as they were", {"UPDATE Event SET Name = Name", "UPDATE Event SET Map = Map, Notes = Notes, Start = Start"}, false},
        {"a row added and deleted again", {"INSERT INTO Event (ID, Name, Start) VALUES (9, 'New Event', 5)", "DELETE FROM Event WHERE ID = 9"}, false},
        {"a row changed and changed back", {"UPDATE Event SET Name = 'x', Notes = 'short' WHERE ID = 3", "UPDATE Event SET Name = 'three', Notes = hex(zeroblob(100)) WHERE ID = 3"}, false},
        {"added and deleted, another row changed", {"INSERT INTO Event (ID, Name, Start) VALUES (9, 'New Event', 5)", "DELETE FROM Event WHERE ID = 9", "UPDATE Event SET Start = 7 WHERE ID = 1"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString before = Dump(dm.ffDB);
        {
            TUndoScope scope(dm, "Change");
            for (const char* sql : c.Statements)
                dm.ffDB.Execute(QString::fromLatin1(sql));
        }
        // CanUndo and Modified must both match: a scope that leaves no step must not mark the
        // timeline as modified.
        EXPECT_EQ(dm.History().CanUndo(), c.Step);
        EXPECT_EQ(state.Modified, c.Step);
        if (c.Step) {
            dm.History().Undo();
            EXPECT_EQ(Dump(dm.ffDB), before);
            EXPECT_FALSE(state.Modified);
        }
        // After a case with a step, that step is undone, so the rows are back as they began;
        // clearing leaves the next case with an empty history to check.
        dm.History().Clear();
    }
    {
        TUndoScope outer(dm, "Import");
        AddEvent("a", 1);
        {
            // The inner scope is folded into the outer one, so its caption never appears as a step
            // of its own.
            TUndoScope inner(dm, "Add Event");
            AddEvent("b", 2);
        }
        // The caption can change after the work is done; the step takes the caption the outer
        // scope has when it closes.
        outer.SetCaption("Import (2 events)");
    }
    EXPECT_EQ(dm.History().StepCount(), 1);
    EXPECT_EQ(dm.History().UndoText(), "Undo Import (2 events)");
    dm.History().Undo();
    // Three is the number of events SetUp made, so both inserts were undone together.
    EXPECT_EQ(dm.tblEvent.RecordCount(), 3);
    // With no step left to undo, the text is only "Undo".
    EXPECT_EQ(dm.History().UndoText(), "Undo");
}

TEST_F(UndoHistoryTest, RowsTheEngineRolledBackAreNotPartOfTheStep) {
    const QString before = Dump(dm.ffDB);
    {
        // An import stopped half-way: the rows added stay one step; the statement that failed
        // on its second row, and the transaction rolled back, left nothing.
        TUndoScope scope(dm, "Import");
        AddEvent("a", 1);
        // Event 1 becomes 99 first; event 2 then hits the same ID, so the statement fails and the
        // engine takes back its first row as well.
        EXPECT_THROW(dm.ffDB.Execute(QStringLiteral("UPDATE Event SET ID = 99 WHERE ID < 3")), EDatabaseError);
        {
            // No commit is made before the brace, so the delete of event 3 is gone when the
            // transaction is destroyed.
            TTransaction transaction(dm.ffDB);
            dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE ID = 3"));
        }
        AddEvent("b", 2);
    }
    const QString after = Dump(dm.ffDB);
    // If the rows taken back had been recorded, undo would bring back event 3 or change IDs, and
    // the dump would differ from `before`.
    dm.History().Undo();
    EXPECT_EQ(Dump(dm.ffDB), before);
    dm.History().Redo();
    EXPECT_EQ(Dump(dm.ffDB), after);
}

TEST_F(UndoHistoryTest, ModifiedFollowsTheSavedStep) {
    for (const char* name : {"a", "b"}) {
        TUndoScope scope(dm, "Add Event");
        AddEvent(name, 1);
    }
    // The step that adds "b" becomes the saved one; the flag is reset by hand, as a save would
    // reset it.
    dm.History().MarkSaved();
    state.Modified = false;
    dm.History().Undo();
    EXPECT_TRUE(state.Modified);
    dm.History().Redo();
    EXPECT_FALSE(state.Modified);
    // After this undo the saved step, "b", can only be reached by redo, and the new step below
    // drops it.
    dm.History().Undo();
    {
        // A new step drops the step undone, and with it the saved state.
        TUndoScope scope(dm, "Add Event");
        AddEvent("c", 1);
    }
    EXPECT_FALSE(dm.History().CanRedo());
    // No step is marked saved any more, so even back at "a" the timeline counts as modified.
    dm.History().Undo();
    EXPECT_TRUE(state.Modified);
    // Clearing makes the current rows the saved state.
    dm.History().Clear();
    EXPECT_FALSE(dm.History().CanUndo());
    EXPECT_TRUE(dm.History().AtSavedState());
}

TEST_F(UndoHistoryTest, OldestStepsGoFirstBeyondTheBounds) {
    // At most three steps are kept; the byte bound keeps its largest value.
    dm.History().SetLimits(3, TUndoHistory::kMaxBytes);
    const QString afterTwo = [&] {
        for (const char* name : {"a", "b"}) {
            TUndoScope scope(dm, QStringLiteral("Add ") + name);
            AddEvent(name, 1);
        }
        return Dump(dm.ffDB);
    }();
    // Steps c, d and e push out a and b, the two oldest.
    for (const char* name : {"c", "d", "e"}) {
        TUndoScope scope(dm, QStringLiteral("Add ") + name);
        AddEvent(name, 1);
    }
    EXPECT_EQ(dm.History().StepCount(), 3);
    while (dm.History().CanUndo())
        dm.History().Undo();
    // Undoing everything that is left stops at the rows with a and b, because their steps are
    // gone.
    EXPECT_EQ(Dump(dm.ffDB), afterTwo);
    EXPECT_TRUE(state.Modified); // the saved state was dropped with the oldest steps

    dm.History().SetLimits(200, 1); // a step larger than the bound is not kept
    {
        TUndoScope scope(dm, "Add f");
        AddEvent("f", 1);
    }
    EXPECT_EQ(dm.History().StepCount(), 0);
    EXPECT_EQ(dm.History().Bytes(), 0);
}

TEST_F(UndoHistoryTest, AStepWhoseRowsChangedOutsideTheHistoryIsRefusedWithoutChange) {
    {
        TUndoScope scope(dm, "Add Event");
        AddEvent("a", 1);
    }
    // The delete is made outside any scope, so it is no step, but it removes the row the recorded
    // insert added.
    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE Name = 'a'"));
    const QString before = Dump(dm.ffDB);
    // Undo checks the rows first and throws without writing anything; the history is then emptied
    // in both directions.
    EXPECT_THROW(dm.History().Undo(), EVzError);
    EXPECT_EQ(Dump(dm.ffDB), before);
    EXPECT_FALSE(dm.History().CanUndo());
    EXPECT_FALSE(dm.History().CanRedo());
}

TEST_F(UndoHistoryTest, AFileOfTheWorkingFolderIsPutBackByteForByte) {
    const QString path = folder + QStringLiteral("/Views.ini");
    int restored = 0;
    // The file part reads the path through the first function and calls the second after each
    // restore, which is counted here.
    dm.History().AddPart(std::make_unique<TUndoFilePart>([&] { return path; }, [&] { ++restored; }));
    // Non-ASCII bytes and CRLF line ends check that the file is put back byte for byte, not as
    // text.
    const QByteArray first = QByteArray("[Home]\r\nKeywords=\xC2\xA4\xC2\xAC\r\n");
    const QByteArray second = QByteArray("[Home]\r\nKeywords=x\r\n[Other]\r\n");
    // The file goes from missing to first, to second, to missing, one step each; the entry at
    // index i is the file after step i.
    const std::vector<std::optional<QByteArray>> states = {std::nullopt, first, second, std::nullopt};
    for (size_t i = 1; i < states.size(); ++i) {
        TUndoScope scope(dm, "Save View");
        if (states[i])
            ASSERT_TRUE(vztest::WriteAll(path, *states[i]));
        else
            QFile::remove(path);
    }
    auto current = [&]() -> std::optional<QByteArray> {
        return QFileInfo::exists(path) ? std::optional(vztest::ReadAll(path)) : std::nullopt;
    };
    // Undo walks back from i = 3 to 1 and expects the file from before each step; a missing file
    // must come back as missing.
    for (size_t i = states.size() - 1; i > 0; --i) {
        dm.History().Undo();
        EXPECT_EQ(current(), states[i - 1]);
    }
    for (size_t i = 1; i < states.size(); ++i) {
        dm.History().Redo();
        EXPECT_EQ(current(), states[i]);
    }
    // Three undos and three redos each call the restore function once.
    EXPECT_EQ(restored, 6);
}

TEST_F(UndoHistoryTest, RowsAnUndoneInsertTookAwayCountTowardsTheBound) {
    {
        TUndoScope scope(dm, "Import");
        for (int i = 0; i < 50; ++i)
            AddEvent(QStringLiteral("imported %1").arg(i), i);
    }
    const qint64 recorded = dm.History().Bytes();
    // The bound is set just above what the 50 inserts recorded.
    dm.History().SetLimits(200, recorded + 100);
    // Undo deletes the 50 rows and reads them in to be able to redo; those bytes are counted
    // towards the bound too.
    dm.History().Undo();
    EXPECT_EQ(dm.tblEvent.RecordCount(), 3);
    // The redo step would exceed the bound, so it is dropped and nothing stays in the history.
    EXPECT_FALSE(dm.History().CanRedo()) << "the rows read for a redo do not fit the bound";
    EXPECT_EQ(dm.History().Bytes(), 0);
    // The cleared history was the saved state, and undo returned to it.
    EXPECT_TRUE(dm.History().AtSavedState());
}
