// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorageFixture.h"

#include "common/Errors.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineState.h"

#include <algorithm>

namespace {
// What the data module tells the document, in order.
struct TRecordingObserver : TDocumentObserver {
    explicit TRecordingObserver(TdtmMain& dm) : Dm(dm) {}
    // Records every change in order. When the entry set changes, it also notes whether the module
    // was scrolling at that moment; when the count changes, it keeps the count text as it was
    // then.
    void DocumentChanged(TDocumentChange change) override {
        Changes.push_back(change);
        if (change == TDocumentChange::EntrySet)
            ScrollingSeen = Dm.Scrolling();
        if (change == TDocumentChange::EventCount)
            Status = Dm.EventCountText();
    }
    // How many times one kind of change was told since Changes was last cleared.
    int Count(TDocumentChange change) const { return int(std::count(Changes.begin(), Changes.end(), change)); }
    TdtmMain& Dm;
    std::vector<TDocumentChange> Changes;
    bool ScrollingSeen = false;
    QString Status;
};
} // namespace

class TdtmMainTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // The state and observer are set before the database opens, so the count notice sent on
        // opening already reaches the observer: the count test finds '0/0 events' without doing
        // anything.
        dm.SetState(&state);
        dm.SetObserver(&observer);
        dm.OpenDatabase(folder);
    }

    // Inside the skip scope the post keeps the Start set here and does not take dates from the
    // entry boxes. Returns the ID the post assigned.
    int AddEvent(const QString& name, double start) {
        TSkipDateEntryScope skip(dm);
        dm.tblEvent.Insert();
        dm.tblEvent.SetValue("Name", name);
        dm.tblEvent.SetValue("Start", start);
        dm.tblEvent.Post();
        return dm.tblEvent.AsInteger("ID");
    }

    TTimelineState state;
    TdtmMain dm;
    // Declared after dm, because members are built in declaration order and the observer takes dm
    // in its constructor.
    TRecordingObserver observer{dm};
};

// IDs are the largest present plus one. After 2 is deleted only 1 is left, so the next ID is 2
// again, then 3. With no groups, NextGroupID gives 1.
TEST_F(TdtmMainTest, NewIdsAreTheLargestPlusOne) {
    EXPECT_EQ(AddEvent("a", 1), 1);
    EXPECT_EQ(AddEvent("b", 2), 2);
    ASSERT_TRUE(dm.tblEvent.Locate("ID", 2));
    dm.tblEvent.Delete();
    EXPECT_EQ(AddEvent("c", 3), 2);
    EXPECT_EQ(AddEvent("d", 0), 3);
    EXPECT_EQ(dm.NextGroupID(), 1);
}

// In Steps units, boxes that say start 5 and end 3 make the post fail. The module throws a warning
// EUserMessage and shows no dialog itself, and the row stays in insert with the name typed into
// it.
TEST_F(TdtmMainTest, FailedPrePostStepShowsTheOopsTextAndKeepsTheRowInEditing) {
    state.Units = usSteps;
    dm.EntrySet().StartMajor = "5";
    dm.EntrySet().EndMajor = "3";
    // Marking the set edited makes the post take its times from the boxes, which is what fails
    // here.
    dm.MarkEntrySetEdited();
    dm.tblEvent.Insert();
    dm.tblEvent.SetValue("Name", "typed");
    QString text;
    try {
        dm.tblEvent.Post();
        ADD_FAILURE() << "posted";
    } catch (const EUserMessage& e) {
        EXPECT_EQ(e.Kind(), TMsgKind::Warning);
        text = e.Message();
    }
    EXPECT_TRUE(dialogs.Shown().empty()) << "the application shows it";
    EXPECT_EQ(dm.tblEvent.State(), dsInsert);
    EXPECT_EQ(dm.tblEvent.AsString("Name"), "typed");
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(
        "Oops! There was a problem. This event hasn't updated but no damage has been done.\r\n\r\n"
        "Make sure you check the following:\r\n"
        "* Check dates \xE2\x80\x93 check End value is greater than Start Value.\r\n"
        "* Don't use numbers larger than 9 digits.\r\n"
        "* You can have a start date only, but not an end date only.\r\n"
        "* Don't use commas.\r\n\r\n(The actual error was:\r\nEnd must be after Start. Start: ")))
        << text.toStdString();
    dm.tblEvent.Cancel();
    EXPECT_EQ(dm.tblEvent.RecordCount(), 0) << "nothing was written";

    // With end 7 and an empty minor part the same boxes post, and both times come out with 0.0002
    // added: 5 gives 5.0002 and 7 gives 7.0002.
    dm.EntrySet().EndMajor = "7";
    dm.EntrySet().EndMinor = "";
    dm.MarkEntrySetEdited();
    dm.tblEvent.Insert();
    dm.tblEvent.SetValue("Name", "from the boxes");
    dm.tblEvent.Post();
    EXPECT_DOUBLE_EQ(dm.tblEvent.AsFloat("Start"), 5.0002);
    EXPECT_DOUBLE_EQ(dm.tblEvent.AsFloat("End"), 7.0002);
}

// Once the boxes mirror a stored row, an edit that leaves them alone must not rebuild Start and
// End from their text; the check uses exact equality, not near equality.
TEST_F(TdtmMainTest, PostsKeepStoredTimesUnlessTheBoxesWereEdited) {
    // A calendar start at 18:00 and a Steps-like fraction the boxes cannot show exactly.
    const double start = 36000.75, end = 36010.123;
    {
        TSkipDateEntryScope skip(dm);
        dm.tblEvent.Insert();
        dm.tblEvent.SetValue("Name", "precise");
        dm.tblEvent.SetValue("Start", start);
        dm.tblEvent.SetValue("End", end);
        dm.tblEvent.Post();
    }
    dm.tblEvent.First(); // the boxes now mirror the row
    EXPECT_FALSE(dm.EntrySet().StartDateText.isEmpty());
    dm.tblEvent.Edit();
    dm.tblEvent.SetValue("X", 125); // what placing an event in its bay writes
    dm.tblEvent.Post();
    EXPECT_EQ(dm.tblEvent.AsFloat("Start"), start);
    EXPECT_EQ(dm.tblEvent.AsFloat("End"), end);
    EXPECT_TRUE(dialogs.Shown().empty());
}
// Posting a second event with ID 1 throws EPostRefused, which carries a short notice followed by
// the engine's own error. No dialog is shown and the row stays in insert.
TEST_F(TdtmMainTest, RejectedPostShowsRecordExistsAndPropagates) {
    AddEvent("a", 1);
    TSkipDateEntryScope skip(dm);
    dm.tblEvent.Insert();
    dm.tblEvent.SetValue("ID", 1);
    dm.tblEvent.SetValue("Name", "duplicate");
    try {
        dm.tblEvent.Post();
        ADD_FAILURE() << "posted";
    } catch (const EPostRefused& e) {
        EXPECT_EQ(e.Notice(), "That record already exists.");
        EXPECT_FALSE(e.Message().isEmpty()) << "the engine's own error follows it";
    }
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(dm.tblEvent.State(), dsInsert);
}

TEST_F(TdtmMainTest, ModifiedFollowsEventAndGroupChanges) {
    struct TCase {
        const char* what;
        std::function<void()> change;
        bool modifies;
    };
    auto addGroup = [&] {
        dm.tblCategory.Insert();
        dm.tblCategory.SetValue("ID", dm.NextGroupID());
        dm.tblCategory.SetValue("Name", "G");
        dm.tblCategory.Post();
    };
    // The cases run in order and share the table. The edit works on the row the first case posted,
    // the cancel on that edit and the delete on that row. Each pass clears Modified and the change
    // list first.
    const TCase cases[] = {
        {"event posted", [&] { AddEvent("a", 1); }, true},
        {"event put in editing", [&] { dm.tblEvent.Edit(); }, true},
        {"event cancelled after edit", [&] { dm.tblEvent.Cancel(); }, false},
        {"event deleted", [&] { dm.tblEvent.Delete(); }, true},
        {"group inserted (the groups window on show marks it)", addGroup, false},
        {"group deleted", [&] { dm.tblCategory.Delete(); }, true},
        {"browsing", [&] { dm.tblEvent.First(); dm.tblCategory.First(); }, false},
    };
    for (const TCase& c : cases) {
        state.Modified = false;
        observer.Changes.clear();
        c.change();
        EXPECT_EQ(state.Modified, c.modifies) << c.what;
        // A change that marks the document is told exactly once, and one that does not is never
        // told.
        EXPECT_EQ(observer.Count(TDocumentChange::Modified), c.modifies ? 1 : 0) << c.what << ": told once";
    }
    // Inserted rows and a new current group row are told.
    observer.Changes.clear();
    AddEvent("b", 2);
    EXPECT_EQ(observer.Count(TDocumentChange::EventInserted), 1);
    addGroup();
    EXPECT_EQ(observer.Count(TDocumentChange::GroupInserted), 1);
    dm.tblCategory.Last();
    dm.tblCategory.First();
    // At least once, since moving between group rows may tell more than one GroupRow.
    EXPECT_GE(observer.Count(TDocumentChange::GroupRow), 1);
}

// The lock keeps the table open but makes Edit and Insert throw EReadOnlyError. Clearing the
// password and applying the lock again allows editing.
TEST_F(TdtmMainTest, PasswordLockMakesEventsReadOnly) {
    AddEvent("a", 1);
    state.Password = "Secret";
    dm.ApplyPasswordLock();
    EXPECT_TRUE(dm.tblEvent.Active());
    EXPECT_THROW(dm.tblEvent.Edit(), EReadOnlyError);
    EXPECT_THROW(dm.tblEvent.Insert(), EReadOnlyError);
    state.Password = QString();
    dm.ApplyPasswordLock();
    dm.tblEvent.Edit();
    EXPECT_EQ(dm.tblEvent.State(), dsEdit);
}

// The text reads shown/total events. Events with starts 0 to 39 filtered by Start < 12 leave
// starts 0 to 11, so 12 of 40; closing the query makes the shown count 0.
TEST_F(TdtmMainTest, EventCountTextFollowsQueryAndTable) {
    EXPECT_EQ(observer.Status, "0/0 events");
    for (int i = 0; i < 40; ++i)
        AddEvent(QString("e%1").arg(i), i);
    dm.qryEvent.SetSQL(TdtmMain::DefaultEventSql() + "\r\nwhere A.Start < 12");
    dm.qryEvent.Open();
    EXPECT_EQ(observer.Status, "12/40 events");
    dm.qryEvent.Close();
    EXPECT_EQ(dm.EventCountText(), "0/40 events");
}

TEST_F(TdtmMainTest, DerivedFieldsOfEventRows) {
    state.Units = usYearsAndMonths;
    dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (4, 'Kings')");
    {
        TSkipDateEntryScope skip(dm);
        dm.tblEvent.Insert();
        dm.tblEvent.SetValue("Name", "x");
        // Two twelfths past 1990 shows as March 1990 in years and months.
        dm.tblEvent.SetValue("Start", 1990 + 2.0 / 12);
        dm.tblEvent.SetValue("End", 1995.0002);
        dm.tblEvent.SetValue("CategoryID", 4);
        dm.tblEvent.Post();
    }
    EXPECT_EQ(dm.tblEvent.AsString("Date"), "Mar 1990 - 1995");
    EXPECT_EQ(dm.tblEvent.AsString("Category"), "Kings");
    EXPECT_EQ(dm.tblEvent.AsString("Group"), "Kings");
    // StartFriendly is read as empty for this row.
    EXPECT_EQ(dm.tblEvent.AsString("StartFriendly"), "");
    dm.qryEvent.Close();
    dm.qryEvent.Open();
    EXPECT_EQ(dm.qryEvent.AsString("Date"), "Mar 1990 - 1995");
    EXPECT_EQ(dm.qryEvent.AsString("Category.Name"), "Kings");
    EXPECT_EQ(dm.qryEvent.AsInteger("Category.ID"), 4);
    state.Units = usCalendarDates; // values are read in the new system, not converted
    // The same stored numbers, read as calendar dates, give dates in June 1905.
    EXPECT_EQ(dm.qryEvent.AsString("Date"), "12/06/1905 - 17/06/1905");
}

// In days and hours, 5.25 shows as 5 in the major box and 6 in the minor one (a quarter of a day
// is 6 hours). 6.0002 shows as 6 with an empty minor box.
TEST_F(TdtmMainTest, EntryBoxesFollowTheCurrentRowUnlessEditing) {
    state.Units = usDaysAndHours;
    AddEvent("a", 5.25);
    AddEvent("b", 6.0002);
    observer.Changes.clear();
    dm.tblEvent.First();
    EXPECT_EQ(dm.EntrySet().StartMajor, "5");
    EXPECT_EQ(dm.EntrySet().StartMinor, "6");
    dm.tblEvent.Next();
    EXPECT_EQ(dm.EntrySet().StartMajor, "6");
    EXPECT_EQ(dm.EntrySet().StartMinor, "");
    // Each of the two row moves told one change of the entry set.
    EXPECT_EQ(observer.Count(TDocumentChange::EntrySet), 2);
    EXPECT_TRUE(observer.ScrollingSeen) << "a box changed while the set is shown is no edit";
    EXPECT_FALSE(dm.Scrolling());
    // With the guard on, moving to the first row would otherwise set the major box back to 5.
    dm.SetBoxRefreshGuard(true);
    dm.tblEvent.First();
    EXPECT_EQ(dm.EntrySet().StartMajor, "6") << "the guard keeps the box being typed in";
}
