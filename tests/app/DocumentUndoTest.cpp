// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of the document's own changes: the stored rows, the settings file the timeline would
// save and the views file, compared byte for byte after each change, undo, redo and undo.
#include "AppFixture.h"

#include "app/TimelineDocument.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/EventShifter.h"
#include "editing/Groups.h"
#include "exchange/ImportEngine.h"
#include "exchange/ImportSource.h"
#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "search/TtlViews.h"
#include "storage/Container.h"
#include "storage/TUndoScope.h"
#include "storage/TimelineSettings.h"

#include <QImage>

using vztest::ReadAll;

// Each test starts from a new timeline that holds one event and one saved view. The history is
// cleared and the document is unmodified, so each test's first change is the only thing that can
// be undone.
class DocumentUndoTest : public ::testing::Test {
protected:
    // The order matters. The event row and the "Home" view are written before History().Clear(),
    // so they belong to the starting state and are not undoable steps. SetModified(false) comes
    // last, so that state counts as unmodified. Any question the document asks meanwhile is
    // answered No by the scripted dialogs.
    void SetUp() override {
        ResetAccount();
        dialogs.SetDefaultAnswer(TMsgButton::No);
        ASSERT_TRUE(doc.NewTimeline());
        // Not displayed: the display's own bay placement would write positions of its own.
        doc.SetDisplayOnOpen(false);
        TdtmMain& dm = doc.Data();
        dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (1, 'first', 20000)");
        // The row was written straight into ffDB, so the event table is refreshed to see it.
        dm.tblEvent.Refresh();
        TtlViews(ViewsPath()).SaveView("Home", false, TSearchRequest{}, {});
        // This ID is used again later: the smart export names it as its TimelineID and SmartImport
        // is given "fixed", so both sides refer to this timeline by the same ID.
        doc.SettingsParts().State->TimelineID = "fixed"; // written with the settings
        dm.History().Clear();
        doc.SetModified(false);
    }
    // The third test shows that closing also empties the undo history, so no test inherits steps
    // from another.
    void TearDown() override { doc.CloseTimeline(); }

    // The views file sits in the timeline's working folder, beside its other files.
    QString ViewsPath() { return doc.File().WorkingFolder() + "Views.ini"; }

    // What a save would write: every stored row, "Vezizivu.ini" and "Views.ini".
    QByteArray State() {
        // The snapshot lists every Event and Category row, then the settings as they would be
        // written, then the views file and then the background. Two equal snapshots mean a save
        // would write the same thing.
        QByteArray out;
        for (const char* table : {"Event", "Category"}) {
            // The rowid is part of each row's output and the order. A row that undo puts back
            // under another rowid, or in another order, therefore makes the snapshots differ.
            TSqlStatement st = doc.Data().ffDB.Prepare(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
            out += QByteArray(table) + "\n";
            while (st.Step())
                for (int i = 0; i < st.ColumnCount(); ++i) {
                    const QVariant v = st.ColumnValue(i);
                    // Each value is written as "typename:value", with "|" between columns and a
                    // newline after the last. A NULL has no type name and an empty string value,
                    // so it shows as "null:". Byte arrays are written as hex so that blobs compare
                    // as text.
                    out += QByteArray(v.typeName() ? v.typeName() : "null") + ":" +
                           (v.typeId() == QMetaType::QByteArray ? v.toByteArray().toHex() : v.toString().toUtf8()) +
                           (i + 1 == st.ColumnCount() ? "\n" : "|");
                }
        }
        // The settings are written to a temp folder, not the working folder, so taking a snapshot
        // leaves the timeline's own files as they were.
        const QString settings = vztest::NewTempFolder("settings") + "/Vezizivu.ini";
        WriteTimelineSettings(settings, true, doc.SettingsParts());
        out += ReadAll(settings) + "\n--views--\n" + ReadAll(ViewsPath());
        // The background is included because the "Background Image" step changes nothing else.
        out += "\n--background--\n" + doc.State().Background;
        return out;
    }

    // Precondition: the history is empty and the document is unmodified, because the checks after
    // each undo expect Modified to be false again. The second undo shows that the step redo put
    // back can still be undone. The final RedoText check shows the step is still there to redo.
    void CheckRoundTrip(const QString& caption, const std::function<void()>& change) {
        SCOPED_TRACE(caption.toStdString());
        TUndoHistory& history = doc.Data().History();
        const QByteArray before = State();
        change();
        const QByteArray after = State();
        // This is an ASSERT, so a change that alters nothing stops the check here. Otherwise the
        // later equality checks would pass trivially.
        ASSERT_NE(before, after);
        // Caption "Axis Style", for example, must give undo text "Undo Axis Style". The caption
        // names the step.
        EXPECT_EQ(history.UndoText(), "Undo " + caption);
        EXPECT_TRUE(doc.State().Modified);
        history.Undo();
        EXPECT_EQ(State(), before);
        // Undoing back to the state after SetUp must clear Modified, so the history knows where
        // the unmodified point is.
        EXPECT_FALSE(doc.State().Modified);
        history.Redo();
        EXPECT_EQ(State(), after);
        EXPECT_TRUE(doc.State().Modified);
        history.Undo();
        EXPECT_EQ(State(), before);
        EXPECT_FALSE(doc.State().Modified);
        EXPECT_EQ(history.RedoText(), "Redo " + caption);
    }

    // Members are destroyed in reverse order. doc goes first, while dialogsScope still installs
    // the scripted dialogs, so closing the document is answered by them too.
    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    TTimelineDocument doc;
};

// ChangeUnitSystem, SetPassword and ClearPositions make their own named step. The direct edits are
// wrapped in a TUndoScope whose caption names the step.
TEST_F(DocumentUndoTest, SettingsViewsBackgroundAndUnitsAreSteps) {
    CheckRoundTrip("Change Unit System", [&] { doc.ChangeUnitSystem(usSteps); });
    CheckRoundTrip("Password Protection", [&] { doc.SetPassword("secret"); });
    CheckRoundTrip("Axis Style", [&] {
        // The scope lives until the lambda returns, so both settings changes fall into one step. A
        // single undo must restore both of them.
        TUndoScope scope(doc.Data(), "Axis Style");
        doc.SettingsParts().Axis->Style = TAxisStyle::DateBands;
        doc.SettingsParts().Events->BarColor = 0x123456;
    });
    CheckRoundTrip("Save View", [&] {
        TUndoScope scope(doc.Data(), "Save View");
        TSearchRequest request;
        request.Keywords = "first";
        // Views.ini is a file, not a row. The round trip requires undo to restore it byte for
        // byte.
        TtlViews(ViewsPath()).SaveView("Mine", false, request, {});
    });
    CheckRoundTrip("Delete View", [&] {
        TUndoScope scope(doc.Data(), "Delete View");
        // This deletes the "Home" view that SetUp saved.
        TtlViews(ViewsPath()).DeleteView("Home");
    });
    CheckRoundTrip("Background Image", [&] {
        TUndoScope scope(doc.Data(), "Background Image");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        doc.SetBackground(picture);
    });
    // Every event gets a position first, so ClearPositions has something to clear; otherwise the
    // ASSERT_NE in CheckRoundTrip would fail. The history is then cleared and the document marked
    // unmodified again, so this is not part of the step.
    doc.Data().ffDB.Execute("UPDATE Event SET X = 5");
    doc.Data().History().Clear();
    doc.SetModified(false);
    CheckRoundTrip("Clear Positions", [&] { doc.Timeline().ClearPositions(); });
}

// The exchanges, shifts, restores and group changes through the functions the commands run.
TEST_F(DocumentUndoTest, ExchangesShiftsRestoresAndGroupChangesAreSteps) {
    // The ID, name and start are reset before each case, so each case works from the same rows.
    TdtmMain& dm = doc.Data();
    const QString files = vztest::NewTempFolder("undo-sources");
    // Two rows are imported: one names the group "Navy" and one has an empty group. The case
    // expects Added to be 2.
    ASSERT_TRUE(vztest::WriteAll(files + "/rows.csv", "Name,Start,Group\r\nimported,20005,Navy\r\nmore,20006,\r\n"));
    // The second row's Start is huge. The case expects the import to report Stopped(), and its
    // caption counts one event.
    ASSERT_TRUE(vztest::WriteAll(files + "/stops.csv", "Name,Start\r\nkept,20007\r\nbig,123456789012\r\n"));
    // Another timeline: one group, two events, one the other's child.
    TDatabase::CreateTableFile(files + "/Event.ff2", EventTableDef());
    // These table files are created, filled with one group and two events, zipped and scrambled
    // into Other.tml. MergeTimeline must then add both events.
    TDatabase::CreateTableFile(files + "/Category.ff2", CategoryTableDef());
    {
        TDatabase other;
        other.Open(files);
        other.Execute("INSERT INTO Category (ID, Name) VALUES (4, 'Theirs')");
        other.Execute("INSERT INTO Event (ID, Name, Start, CategoryID, ParentID) VALUES (1, 'theirs', 20010, 4, NULL), "
                      "(2, 'child', 20011, 4, 1)");
        other.Close();
        TZipWriter zip(files + "/Other.tml");
        zip.AddFile(files, "Event.ff2");
        zip.AddFile(files, "Category.ff2");
        zip.Close();
        ScrambleFile(files + "/Other.tml");
    }
    // The source is read with default delimited settings and the timeline's units. Columns are
    // matched by their header names (Name, Start, Group) and the rows are imported into dm.
    const auto import = [&](const QString& source) {
        const TImportSource read = ReadImportSource(source, TDelimitedSettings{}, doc.Timeline().Units());
        return RunImport(dm, read.Table, ResolveColumns(read.Table, ChoicesByHeaderName(read.Table)));
    };
    // Prepare runs before the history is cleared, so what it changes is part of the starting
    // state. Only Change must make the step named by Caption.
    const struct {
        const char* Caption;
        std::function<void()> Prepare;
        std::function<void()> Change;
    } cases[] = {
        {"Import (2 events)", {}, [&] { EXPECT_EQ(import(files + "/rows.csv").Added, 2); }},
        {"Import (1 events)", {}, [&] { EXPECT_TRUE(import(files + "/stops.csv").Stopped()); }},
        {"Import from Vezizivu", {}, [&] { EXPECT_EQ(MergeTimeline(dm, files + "/Other.tml").Events, 2); }},
        {"Import Back To Vezizivu",
         [&] {
             // The timeline's own export, changed: its event renamed, a group and an event added.
             AssignMissingGlobalIDs(dm.ffDB);
             // GlobalIDs are assigned and the settings written so that the smart export can carry
             // event 1 out with this timeline's ID. The exported copy is then edited so that
             // SmartImport finds one updated event (renamed) and one added event (the new
             // GlobalID, in the new group 9).
             doc.WriteSettings(doc.File().WorkingFolder() + "Vezizivu.ini", true);
             TSmartExportSource source;
             source.WorkingFolder = doc.File().WorkingFolder();
             source.TimelinePath = files + "/History.tml";
             source.TimelineID = "fixed";
             source.EventIDs = {1};
             const QString out = vztest::NewTempFolder("undo-export");
             const QString exported = SmartExport(dm, source, out + "/Part.tml").Path;
             const TUnpackedTimeline unpacked(exported, {"Event.ff2", "Category.ff2", "Vezizivu.ini"});
             {
                 // The inner block ends `copy` before its table files are zipped into Back.tml.
                 TDatabase copy;
                 copy.Open(unpacked.Folder());
                 copy.Execute("UPDATE Event SET Name = 'renamed'");
                 copy.Execute("INSERT INTO Category (ID, Name) VALUES (9, 'Added')");
                 copy.Execute("INSERT INTO Event (ID, Name, Start, CategoryID, GlobalID) "
                              "VALUES (5, 'new', 20020, 9, '20200101000000001')");
             }
             TZipWriter zip(files + "/Back.tml");
             for (const char* member : {"Event.ff2", "Category.ff2", "Vezizivu.ini"})
                 zip.AddFile(unpacked.Folder(), member);
             zip.Close();
             ScrambleFile(files + "/Back.tml");
         },
         [&] {
             // The ID given here, "fixed", is the one SetUp gave the timeline and the export
             // carried.
             const TSmartResult back = SmartImport(dm, "fixed", files + "/Back.tml");
             EXPECT_EQ(back.Updated, 1);
             EXPECT_EQ(back.Added, 1);
         }},
        {"Shift Events", {},
         [&] {
             // After the reset the range 19000 to 99999 holds only event 1, at 20000, so a shift
             // of three minor units backwards moves exactly one event.
             TShiftRequest request{3, TShiftUnit::Minor, TShiftDirection::Backwards};
             EXPECT_EQ(ShiftEventRange(dm, doc.Timeline().Units(), request, {19000, 99999}), 1);
         }},
        {"Shift Events", {},
         [&] {
             // The request is default, and the list names event 1 at its start of 20000 under its
             // name "first".
             const TShiftOutcome moved = ShiftEventList(dm, doc.Timeline().Units(), {}, {{1, 20000, "first"}});
             EXPECT_EQ(moved.Moved, 1);
         }},
        {"Add Group", {}, [&] { AddGroup(dm, "Navy", {}); }},
        {"Edit Group", [&] { AddGroup(dm, "Navy", {}); },
         [&] {
             // Category was emptied before Prepare added "Navy". The test expects that group to
             // get ID 1, which EditGroup, and DeleteGroup below, use to address it.
             TGroupChange change;
             change.Name = "Fleet";
             change.Colour = "clRed";
             EditGroup(dm, 1, change);
         }},
        {"Delete Group", [&] { AddGroup(dm, "Navy", {}); }, [&] { DeleteGroup(dm, 1); }},
        {"Restore Events",
         [&] {
             // ShowAll puts event 1 on the display. Clicking it in BlowAway mode blows it away
             // before the history is cleared, so RestoreEvents has something to bring back.
             doc.SearchFlow().ShowAll();
             doc.Timeline().SetMouseMode(TMouseMode::BlowAway);
             for (const auto& event : doc.Timeline().Events().Items())
                 if (event->ID() == 1)
                     event->Click(QPoint());
             doc.Timeline().SetMouseMode(TMouseMode::Normal);
         },
         [&] { RestoreEvents(dm, doc.Timeline(), {1}); }},
    };
    // Each case ends with its step undone, so the next case starts from the same rows after the
    // resets below.
    for (const auto& k : cases) {
        // Only event 1 is kept, with no groups. Its start and GlobalID, Formatting and X are
        // reset, undoing anything a Prepare left behind.
        dm.ffDB.Execute("DELETE FROM Event WHERE ID <> 1");
        dm.ffDB.Execute("DELETE FROM Category");
        dm.ffDB.Execute("UPDATE Event SET Start = 20000, GlobalID = NULL, Formatting = NULL, X = NULL");
        if (k.Prepare)
            k.Prepare();
        dm.tblEvent.Refresh();
        // Clearing the history and marking the document unmodified meets CheckRoundTrip's
        // precondition.
        dm.History().Clear();
        doc.SetModified(false);
        CheckRoundTrip(k.Caption, k.Change);
    }
}

// A save marks the current point as unmodified but keeps the steps. Undo after the save makes the
// document modified, and redo back to the saved point makes it unmodified again.
TEST_F(DocumentUndoTest, ASaveKeepsTheHistoryAndClosingClearsIt) {
    const QString path = vztest::NewTempFolder("save") + "/U.tml";
    doc.ChangeUnitSystem(usSteps);
    ASSERT_TRUE(doc.WriteTimelineFile(path));
    EXPECT_FALSE(doc.State().Modified);
    ASSERT_TRUE(doc.Data().History().CanUndo());
    doc.Data().History().Undo();
    // The test expects a new timeline to use calendar dates, so undoing the change restores them.
    EXPECT_EQ(doc.Timeline().Units(), usCalendarDates);
    EXPECT_TRUE(doc.State().Modified);
    doc.Data().History().Redo();
    EXPECT_FALSE(doc.State().Modified);
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_FALSE(doc.Data().History().CanUndo());
    EXPECT_FALSE(doc.Data().History().CanRedo());
}

// This test does not use the fixture, so the timeline is displayed and the display's own state of
// each event is what gets checked.
TEST(DocumentUndoDisplayTest, BlowingAnEventAwayIsAStepTheReloadedDisplayKeeps) {
    ResetAccount();
    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    dialogs.SetDefaultAnswer(TMsgButton::No);
    TTimelineDocument doc;
    ASSERT_TRUE(doc.NewTimeline());
    // The ?1 to ?3 placeholders are bound from the list. For id 2 that gives name "event 2" and
    // start 20002.
    for (int id = 1; id <= 3; ++id)
        doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Start, Formatting) VALUES (?1, ?2, ?3, '')",
                                {id, QStringLiteral("event %1").arg(id), 20000 + id});
    doc.Data().tblEvent.Refresh();
    doc.SearchFlow().ShowAll();
    doc.Data().History().Clear();
    // The IDs of displayed events whose State() is 2, the state this test expects a blown-away
    // event to have.
    auto blownAway = [&] {
        QList<int> ids;
        for (const auto& event : doc.Timeline().Events().Items())
            if (event->State() == 2)
                ids << event->ID();
        return ids;
    };
    ASSERT_EQ(doc.Timeline().Events().Count(), 3);
    // In BlowAway mode a click blows the event away, and the test expects that click to be an
    // undoable step.
    doc.Timeline().SetMouseMode(TMouseMode::BlowAway);
    for (const auto& event : doc.Timeline().Events().Items())
        if (event->ID() == 2) {
            event->Click(QPoint());
            // Only event 2 is clicked, so exactly one step is made.
            break;
        }
    EXPECT_EQ(blownAway(), QList<int>{2});
    TUndoHistory& history = doc.Data().History();
    EXPECT_EQ(history.UndoText(), "Undo Blow Away Event");
    history.Undo();
    EXPECT_EQ(blownAway(), QList<int>{});
    history.Redo();
    EXPECT_EQ(blownAway(), QList<int>{2});
    history.Undo();
    EXPECT_EQ(blownAway(), QList<int>{});
    doc.CloseTimeline();
}
