// SPDX-License-Identifier: GPL-3.0-or-later
// RunSearch, "Search...", "Show All", the search dialog's search, the axis range and the views on
// a real event table, through the document the window and the command-line tool share.
#include "AppFixture.h"

#include "app/TimelineDocument.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "display/TtlBarLabel.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "storage/IniFile.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {
// What the search flow asks of the window.
struct TRecordingView : TDocumentView {
    // The optionals tell "never told" apart from "told false"; ForgetNotices empties both between
    // steps.
    std::optional<bool> NoResults, TooMany;
    QStringList Names;
    // Stays -1 until the flow reports a views list, and again when the list has no selection.
    int Selected = -1;
    QString Title;
    std::optional<TViewDecorations> Applied;
    void SetNoResultsVisible(bool visible) override { NoResults = visible; }
    void SetTooManyResultsVisible(bool visible) override { TooMany = visible; }
    void ViewsListChanged(const QStringList& names, int selected) override {
        Names = names;
        Selected = selected;
    }
    void SetTitleText(const QString& text) override { Title = text; }
    void ApplyViewDecorations(const TViewDecorations& d) override { Applied = d; }
    // The comma operator resets both notices in one statement.
    void ForgetNotices() { NoResults.reset(), TooMany.reset(); }
};

using TOutcome = TSearchFlow::TOutcome;
} // namespace

// Runs the search flow on a document without a window: the recording view stands in for it, and
// eight events in two groups, Wars and Kings, form the table.
class SearchFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAccount();
        // Any question not answered by a queued answer gets No.
        dialogs.SetDefaultAnswer(TMsgButton::No);
        folder = vztest::NewTempFolder("flow") + "/";
        // The view is set before NewTimeline, so the flow's calls made while the timeline is
        // created reach it.
        doc.SetView(&view);
        ASSERT_TRUE(doc.NewTimeline());
        // Years and months make Start and End fractional years, e.g. 1916.5.
        doc.SetUnits(usYearsAndMonths);
        TdtmMain& dm = doc.Data();
        dm.ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings')");
        // Empty QVariants bind as NULL, so events 2, 4 and 6 are single points without a group.
        // "war" matches events 3 and 8 by name, "battle" matches 1 and 7 by name and 3 by
        // description, and event 7 is upper case to test case folding.
        struct TRow {
            int ID;
            const char* Name;
            const char* Description;
            double Start;
            QVariant End;
            QVariant Group;
        };
        const TRow rows[] = {
            {1, "Battle of the Somme", "", 1916.5, 1916.9, 1},
            {2, "Treaty of Versailles", "", 1919.5, {}, {}},
            {3, "Great War", "The first world war, with many battles", 1914.5, 1918.9, 1},
            {4, "Assassination in Sarajevo", "", 1914.4, {}, {}},
            {5, "Coronation", "", 1911.5, {}, 2},
            {6, "Moon landing", "", 1969.5, {}, {}},
            {7, "BATTLES at sea", "", 1915.2, 1915.3, {}},
            {8, "Boer War", "", 1899.8, 1902.4, 1},
        };
        // The values bind to ?1 to ?6 in the order of the column list.
        for (const TRow& r : rows)
            dm.ffDB.Execute("INSERT INTO Event (ID, Name, Description, Start, \"End\", CategoryID) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                            {r.ID, r.Name, r.Description, r.Start, r.End, r.Group});
        // Re-read, so the flow's group names include Wars and Kings.
        dm.tblCategory.Refresh();
        // Notices raised while the timeline was being set up are dropped, so each test sees only
        // its own.
        view.ForgetNotices();
    }
    // The timeline is closed while the view is still attached, and only then is the view detached.
    void TearDown() override {
        doc.CloseTimeline();
        doc.SetView(nullptr);
    }
    TSearchFlow& Flow() { return doc.SearchFlow(); }
    // Event IDs in the order of the display list, which the tests expect sorted by Start.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& e : doc.Timeline().Events().Items())
            ids.push_back(e->ID());
        return ids;
    }
    // A view of the keyword "war", with the range 1900 to 1920 or none, whose stored SQL text is
    // `sql`.
    void SaveWarView(const QString& name, const QString& sql, bool range) {
        TSearchRequest r;
        r.Clear();
        r.Keywords = "war";
        r.UseYearArgs = range;
        r.Year1 = 1900;
        r.Year2 = 1920;
        r.SetSql(sql);
        TtlViews(Flow().ViewsPath()).SaveView(name, false, r, {});
    }
    // The events the web page takes for the view `name`, in ID order.
    std::vector<int> ContentsIds(const QString& name) {
        const std::optional<TSearchFlow::TViewSelection> contents = Flow().ViewContents(name);
        if (!contents)
            return {};
        std::vector<int> ids = contents->Ids;
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Each search sets the text first, as the window would, and the outcome is read back from the
    // flow.
    TOutcome SearchFor(const QString& text) {
        Flow().SetSearchText(text);
        Flow().Search();
        return Flow().LastOutcome();
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    QString folder;
    TRecordingView view;
    // Declared last, so it is destroyed first, while the view and the dialogs scope it may call
    // are still alive.
    TTimelineDocument doc;
};

TEST_F(SearchFlowTest, SearchTextsSelectRangesAndKeywords) {
    struct TCase {
        const char* text;
        std::vector<int> shown;
        double low, high, axisStart, axisEnd;
    };
    // Traces: "1914" widens by one unit each way, 1913–1915, which catches 4 (1914.4) and 3
    // (1914.5) but not 7 (1915.2). "1914 - 1918" runs to 1919, so it misses 2 (1919.5), and the
    // reversed order is normalized. "battles" finds 3, 7 and 1, and the axis spans event 3, from
    // 1914.5 to 1918.9.
    const TCase cases[] = {
        // A single number shows the unit before and after it.
        {"1914", {4, 3}, 1913, 1915, 1913, 1915},
        // The upper bound includes all of 1918; the axis shows the range as typed.
        {"1914 - 1918", {4, 3, 7, 1}, 1914, 1919, 1914, 1918},
        {"1918-1914", {4, 3, 7, 1}, 1914, 1919, 1914, 1918},
        // Name or description, any letter case, without the plural ending; the axis spans the
        // result.
        {"battles", {3, 7, 1}, 1914.5, 1918.9, 1914.5, 1918.9},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SearchFor(c.text), TOutcome::Shown);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Flow().Low(), c.low);
        EXPECT_EQ(Flow().High(), c.high);
        EXPECT_EQ(doc.Timeline().Range().Start, c.axisStart);
        EXPECT_EQ(doc.Timeline().Range().End, c.axisEnd);
        // Every search with results tells the view to hide both notices.
        EXPECT_EQ(view.NoResults, false);
        EXPECT_EQ(view.TooMany, false);
        EXPECT_EQ(Flow().CurrentRequest().Keywords, c.text);
        EXPECT_TRUE(Flow().CurrentRequest().ShowFeedback);
    }
    // After "battles", the kept keyword is upper-cased with the plural ending dropped: BATTLE.
    EXPECT_EQ(Flow().Keywords(), "BATTLE");
    EXPECT_TRUE(doc.Data().qryEvent.SQL().contains("'%BATTLE%'"))
        << "the query keeps the text as built";
    SearchFor("1914 - 1918");
    // The overlap test uses High 1919 against Start and Low 1914 against End.
    EXPECT_TRUE(doc.Data().qryEvent.SQL().contains("(A.Start <= 1919 and A.\"End\" >= 1914)"));
    // The text that is run adds a bound on Start, so it differs from the stored SQL.
    EXPECT_NE(doc.Data().qryEvent.RunSQL(), doc.Data().qryEvent.SQL())
        << "run with the bound on Start";
}

TEST_F(SearchFlowTest, TooManyNoneAndShowAll) {
    doc.Timeline().Events().SetMaxEvents(3);
    // Four events fall in 1914–1918, more than the maximum of 3, so nothing is shown.
    EXPECT_EQ(SearchFor("1914 - 1918"), TOutcome::TooMany);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(view.TooMany, true);
    EXPECT_EQ(view.NoResults, false);

    EXPECT_EQ(SearchFor("zebra"), TOutcome::NoResults);
    EXPECT_EQ(view.NoResults, true);
    EXPECT_EQ(view.TooMany, false);

    // Show All gives no feedback: too many events clear the display without a notice.
    view.ForgetNotices();
    // Show All still counts eight events against the maximum of 3 and gives TooMany, but it tells
    // the view nothing. Low and High still cover every result: 1899.8 (Boer War) to 1969.5 (Moon
    // landing).
    Flow().ShowAll();
    EXPECT_EQ(Flow().LastOutcome(), TOutcome::TooMany);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(view.TooMany.has_value());
    EXPECT_FALSE(view.NoResults.has_value());
    EXPECT_EQ(Flow().SearchText(), "");
    EXPECT_EQ(Flow().DisplaySource(), dsShowAll);
    EXPECT_EQ(Flow().Low(), 1899.8) << "the range of every result";
    EXPECT_EQ(Flow().High(), 1969.5);

    doc.Timeline().Events().SetMaxEvents(150);
    Flow().ShowAll();
    // Sorted by Start: 8 (1899.8), 5 (1911.5), 4 (1914.4), 3 (1914.5), 7 (1915.2), 1 (1916.5), 2
    // (1919.5), 6 (1969.5).
    EXPECT_EQ(Shown(), (std::vector<int>{8, 5, 4, 3, 7, 1, 2, 6}));
    EXPECT_EQ(doc.Timeline().Range().Start, 1899.8);
    EXPECT_EQ(doc.Timeline().Range().End, 1969.5);
}

TEST_F(SearchFlowTest, TooLargeNumbersAndFailingQueriesLeaveTheDisplay) {
    SearchFor("1914");
    const QString shownSql = doc.Data().qryEvent.SQL();
    // Each text holds a bound of 999999999 or more in size. Each gives one warning and Stopped,
    // and leaves the "1914" display and its Low of 1913 in place.
    for (const char* text : {"1000000000", "-1000000000 - 5", "1 - 999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SearchFor(text), TOutcome::Stopped);
        ASSERT_FALSE(dialogs.Shown().empty());
        EXPECT_EQ(dialogs.Shown().back().Text, "Too large number.");
        EXPECT_EQ(dialogs.Shown().back().Caption, "Vezizivu");
        EXPECT_EQ(dialogs.Shown().back().Kind, TMsgKind::Warning);
        EXPECT_EQ(Shown(), (std::vector<int>{4, 3}));
        EXPECT_EQ(Flow().Low(), 1913);
    }

    // SQL on a missing table throws, and the earlier query stays as it was: same text, still
    // active, two records.
    EXPECT_ANY_THROW(Flow().RunSearch({}, true, {}, {NoRangeValue, NoRangeValue}, false, "select * from Nowhere A"));
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3}));
    EXPECT_EQ(doc.Data().qryEvent.SQL(), shownSql);
    EXPECT_TRUE(doc.Data().qryEvent.Active());
    EXPECT_EQ(doc.Data().qryEvent.RecordCount(), 2);
}

// A view's stored SQL text comes from its file: what is not one plain read-only search of the
// events is not run; one warning, and the view shows what its criteria select.
TEST_F(SearchFlowTest, AViewsHostileSqlIsNotRunAndItsCriteriaSelectItsEvents) {
    // The file outside the working folder and the snapshots of both folders (name and size, hidden
    // files included) show whether any text wrote or changed a file.
    const QString outside = vztest::NewTempFolder("outside") + "/";
    const QString victim = outside + "victim.db";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a database, but the user's file");
    }
    auto snapshot = [](const QString& dir) {
        QStringList entries;
        for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files | QDir::Hidden))
            entries << f.fileName() + "=" + QString::number(f.size());
        return entries;
    };
    const QString work = doc.File().WorkingFolder();
    const QStringList outsideBefore = snapshot(outside);
    // The first nine texts write, attach, drop, alter, delete, update, load an extension or stack
    // a second statement. The rest pass the text check but fail in the engine, on missing tables
    // or functions, excessive nesting, a mismatched union, or an attempt to close the outer
    // query's bracket.
    const QStringList hostile = {
        "VACUUM INTO '" + outside + "copy.db'",
        "ATTACH DATABASE '" + victim + "' AS v; DELETE FROM v.sqlite_master",
        "DROP TABLE Event",
        "PRAGMA Event.user_version = 7",
        "DELETE FROM Event",
        "UPDATE Event SET Name = 'gone'",
        "select * from Event A where A.Name <> load_extension('" + victim + "')",
        "select * from Event A; DELETE FROM Event",
        "select * from Event A; VACUUM INTO '" + outside + "copy2.db'",
        // Texts the check lets through but the engine cannot run, alone or counted.
        "select * from Nowhere A",
        "select * from Event A where A.Name <> readfile('" + victim + "')",
        "select * from generate_series(1, 10)",
        "select * from Event A where " + QString(300, '(') + "1" + QString(300, ')'),
        "select A.ID from Event A union select * from Category B",
        "select * from Event A where (A.ID in (1, 2)) ) union select * from Event A where (1",
    };
    for (const QString& sql : hostile) {
        SCOPED_TRACE(sql.toStdString());
        // Saved with keyword "war" and the 1900–1920 range, so the criteria select 8 and 3 in
        // Start order.
        SaveWarView("Crafted", sql, true);
        const QStringList workBefore = snapshot(work);
        dialogs.ClearShown();
        Flow().ShowView("Crafted");
        EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));
        // Exactly one warning per showing, whichever way the text is refused.
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0].Kind, TMsgKind::Warning);
        EXPECT_TRUE(dialogs.Shown()[0].Text.startsWith(
            "The view \"Crafted\" holds an SQL text that is not used, because "));
        // The request now carries SQL built from the criteria, with the keyword upper-cased.
        EXPECT_TRUE(Flow().ViewRequest().Sql().contains("like '%WAR%'"));
        // The web page's reading of the view takes the same criteria.
        EXPECT_EQ(ContentsIds("Crafted"), (std::vector<int>{3, 8}));
        EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));
        EXPECT_EQ(snapshot(outside), outsideBefore);
        EXPECT_EQ(snapshot(work), workBefore);
        // All eight rows remain, and no name was set to 'gone'.
        TSqlStatement count = doc.Data().ffDB.Prepare("select count(*), sum(Name = 'gone') from Event");
        ASSERT_TRUE(count.Step());
        EXPECT_EQ(count.ColumnInt64(0), 8);
        EXPECT_EQ(count.ColumnInt64(1), 0);
    }
    // Shown again, the same view warns no more and shows the same events.
    dialogs.ClearShown();
    Flow().ShowView("Crafted");
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));

    // A plain search stored as text runs as it is, notes and closing semicolons left out.
    for (const char* sql : {"select * from Event A where A.ID in (2, 6) order by A.Start",
                            "select * from Event A where A.ID in (2, 6) -- the treaty and the moon",
                            "select * from Event A /* two */ where A.ID in (2, 6);  -- c"}) {
        SCOPED_TRACE(sql);
        TSearchRequest plain;
        plain.Clear();
        plain.SetSql(sql);
        TtlViews(Flow().ViewsPath()).SaveView("Plain", false, plain, {});
        dialogs.ClearShown();
        Flow().ShowView("Plain");
        EXPECT_EQ(Shown(), (std::vector<int>{2, 6}));
        EXPECT_TRUE(dialogs.Shown().empty());
    }
}

// A view's stored SQL runs under a budget: a text that would run for ever is stopped and its
// criteria select the view's events, with or without a range, and the display never waits on
// the stopped text again.
TEST_F(SearchFlowTest, AViewsSqlThatSpendsItsBudgetGivesWayToItsCriteria) {
    Flow().SetFileSqlBudget({1'000'000, 0});
    QStringList tables;
    // Twenty copies of the table joined with the result table give 8^21, about 9.2e18 rows, far
    // beyond any budget.
    for (int i = 0; i < 20; ++i)
        tables << QStringLiteral("Event e%1").arg(i);
    const QString endless = "select a.* from " + tables.join(", ") + ", Event a";
    for (const bool range : {false, true}) {
        SCOPED_TRACE(range);
        // Run without and with the 1900–1920 range; both fall back to the criteria, events 8 and
        // 3.
        SaveWarView(range ? "Ranged" : "Home", endless, range);
        dialogs.ClearShown();
        Flow().ShowView(range ? "Ranged" : "Home");
        EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        // The warning is the one text that UnsafeViewSqlText builds from the view name and the
        // reason.
        EXPECT_EQ(dialogs.Shown()[0].Text,
                  TSearchFlow::UnsafeViewSqlText(range ? "Ranged" : "Home", "it takes too long to run"));
        EXPECT_TRUE(Flow().ViewRequest().Sql().contains("like '%WAR%'"));
        EXPECT_EQ(ContentsIds(range ? "Ranged" : "Home"), (std::vector<int>{3, 8}));
        // The display is rebuilt from its query without running the stopped text again.
        doc.Timeline().RebuildDisplay();
        EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));
    }
    // Within its budget the same kind of text runs.
    TSearchRequest small;
    small.Clear();
    // The join on e0.ID = a.ID keeps one row per event: 7 (1915.2), then 1 (1916.5).
    small.SetSql("select a.* from Event e0, Event a where e0.ID = a.ID and a.ID in (1, 7) order by a.Start");
    TtlViews(Flow().ViewsPath()).SaveView("Small", false, small, {});
    dialogs.ClearShown();
    Flow().ShowView("Small");
    EXPECT_EQ(Shown(), (std::vector<int>{7, 1}));
    EXPECT_TRUE(dialogs.Shown().empty());
}

namespace {
// A window whose user asks to stop as soon as a search is stoppable.
struct TStoppingProgress : TRecordingProgress {
    // The counters let the test check that every stoppable stretch was begun and ended, and that a
    // stop was asked for.
    int Begun = 0, Ended = 0, Asked = 0;
    bool CanStop() const override { return true; }
    void BeginStoppable(const QString&) override { ++Begun; }
    void EndStoppable() override { ++Ended; }
    // Every poll asks to stop, so the first poll cancels the search.
    bool StopRequested() override {
        ++Asked;
        return true;
    }
};
} // namespace

// The user stops a search that takes long: nothing changes, neither the display nor the query
// it came from; a view whose search was stopped is not applied either.
TEST_F(SearchFlowTest, AStoppedSearchLeavesEverythingAsItWas) {
    SearchFor("1914");
    const QString shownSql = doc.Data().qryEvent.SQL();
    TStoppingProgress progress;
    // SetProgress returns the progress it replaces, which is put back once the stops are tested.
    TProgress* previous = SetProgress(&progress);
    QStringList tables;
    // Thirteen joined copies give 8^13, about 5.5e11 rows, enough for the stop to be polled.
    for (int i = 0; i < 12; ++i)
        tables << QStringLiteral("Event e%1").arg(i);
    const QString slow = "select a.* from " + tables.join(", ") + ", Event a";
    // Cancelled leaves the "1914" display and its query text and two records untouched.
    EXPECT_EQ(Flow().RunSearch({}, true, {}, {NoRangeValue, NoRangeValue}, false, slow), TOutcome::Cancelled);
    EXPECT_GT(progress.Asked, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3}));
    EXPECT_EQ(doc.Data().qryEvent.SQL(), shownSql);
    EXPECT_EQ(doc.Data().qryEvent.RecordCount(), 2);

    TSearchRequest r;
    r.Clear();
    r.SetSql(slow);
    r.Decorations.Title = "Never shown";
    r.Decorations.TitleVisible = true;
    TtlViews(Flow().ViewsPath()).SaveView("Slow", false, r, {});
    // Stages recorded during the first stop are cleared, so only the view's stages are checked.
    progress.Clear();
    Flow().ShowView("Slow");
    SetProgress(previous);
    EXPECT_EQ(Flow().LastOutcome(), TOutcome::Cancelled);
    // Only the first two stages are reached before the stop.
    EXPECT_EQ(progress.Stages(), (QStringList{"Loading view...", "Loading view (searching)..."}));
    EXPECT_FALSE(progress.Visible());
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3}));
    EXPECT_NE(doc.Timeline().Decorations().Title().Text(), "Never shown");
    // Every BeginStoppable was matched by an EndStoppable.
    EXPECT_EQ(progress.Begun, progress.Ended);
    EXPECT_TRUE(dialogs.Shown().empty()) << "stopping is no failure of the view";
}

TEST_F(SearchFlowTest, AViewBringsBackItsSearchPositionsBlownAwayEventsAndTitle) {
    TSearchRequest r;
    r.Clear();
    r.Keywords = "battles";
    r.ShowFeedback = true;
    r.Decorations.Title = "Battles";
    r.Decorations.TitleVisible = true;
    r.Decorations.TitleLeft = 300;
    r.Decorations.TextBox = "Fought\r\non land and sea";
    r.Decorations.TextBoxVisible = true;
    // Triples {ID, X, state}: event 1 goes to X 250 with state 0, event 7 to X 120 with state 2,
    // which lists it among the blown-away events.
    TtlViews(Flow().ViewsPath()).SaveView("Battles", true, r, {{1, 250, 0}, {7, 120, 2}});
    SearchFor("1914");
    // A plain search for "battles" gives event 3's position when the view stores none for it.
    const int greatWarX = [&] {
        SearchFor("battles");
        return doc.Timeline().Events().EventByID(3)->X();
    }();

    TRecordingProgress progress;
    TProgress* previous = SetProgress(&progress);
    Flow().ShowView("Battles");
    SetProgress(previous);
    // All five stages of a full view load, in order.
    EXPECT_EQ(progress.Stages(), (QStringList{"Loading view...", "Loading view (searching)...",
                                              "Loading view (retrieving events)...",
                                              "Loading view (displaying events)...",
                                              "Loading view (refrshing display)..."}));
    EXPECT_FALSE(progress.Visible());

    TtlEventList& events = doc.Timeline().Events();
    EXPECT_EQ(Shown(), (std::vector<int>{3, 7, 1}));
    EXPECT_EQ(events.EventByID(1)->X(), 250);
    EXPECT_EQ(events.EventByID(7)->State(), 2);
    EXPECT_EQ(events.EventByID(3)->X(), greatWarX)
        << "an event the view does not know keeps its place";
    EXPECT_EQ(events.EventByID(3)->State(), 0);
    EXPECT_EQ(Flow().ViewRequest().BlownAwayNames, QStringList{"BATTLES at sea"});
    EXPECT_EQ(Flow().BlownAwayLabels(), QStringList{events.EventByID(7)->Label().Text()});
    EXPECT_EQ(Flow().DisplaySource(), dsView);
    ASSERT_TRUE(view.Applied.has_value());
    EXPECT_EQ(view.Applied->Title, "Battles");
    EXPECT_TRUE(view.Applied->TitleVisible);
    EXPECT_EQ(view.Applied->TitleLeft, 300);
    EXPECT_EQ(view.Applied->TextBox, "Fought\r\non land and sea");
    // The request sets no text-box width, yet the displayed decorations carry 230.
    EXPECT_EQ(Flow().DisplayedDecorations().TextBoxWidth, 230);

    // The positions go to the events, not to the table: a search places them as stored.
    SearchFor("battles");
    // After a plain search, event 1 is back at the table's X (-1 if the row were missing), and
    // event 7's state is back at 0.
    EXPECT_EQ(events.EventByID(1)->X(),
              doc.Data().tblEvent.Locate("ID", 1) ? doc.Data().tblEvent.AsInteger("X") : -1);
    EXPECT_EQ(events.EventByID(7)->State(), 0);
}

TEST_F(SearchFlowTest, TheSearchDialogsSearchGroupsRangeAndTitle) {
    TAdvancedSearch c;
    c.Groups = {"Wars"};
    Flow().RunAdvancedSearch(c);
    // Group Wars holds 1, 3 and 8, shown by Start as 8, 3, 1; events without a group are left out.
    EXPECT_EQ(Shown(), (std::vector<int>{8, 3, 1}))
        << "one group: events without a group are not found";
    EXPECT_EQ(view.Title, "Search: group(s)");
    EXPECT_EQ(Flow().DisplaySource(), dsSearchDialog);

    c = {};
    c.NameText = "war";
    Flow().RunAdvancedSearch(c);
    EXPECT_EQ(Shown(), (std::vector<int>{8, 3}));
    EXPECT_EQ(view.Title, "Search: \"war\"");

    c = {};
    // The dialog's range selects the same four events as the typed "1914 - 1918", and the axis
    // shows 1914 to 1918.
    c.UseRange = true;
    c.Date1 = 1914;
    c.Date2 = 1918;
    c.Tags = "";
    Flow().RunAdvancedSearch(c);
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 7, 1}));
    EXPECT_EQ(doc.Timeline().Range().Start, 1914);
    EXPECT_EQ(doc.Timeline().Range().End, 1918);
    EXPECT_EQ(view.Title, "Search: date range");

    c = {};
    // No match gives NoResults, and the dialog's searches show the notice.
    c.NameText = "nothing like it";
    Flow().RunAdvancedSearch(c);
    EXPECT_EQ(Flow().LastOutcome(), TOutcome::NoResults);
    EXPECT_EQ(view.NoResults, true) << "the dialog's searches give feedback";
}

TEST_F(SearchFlowTest, ARangePickedOnTheAxisSearchesIt) {
    // Range picking is armed for one pair of clicks: the first sets the search text, the second
    // completes the range, searches it and sets the state back to Idle.
    doc.Timeline().StartRangeZoomOnce();
    Flow().AxisPick("1914");
    EXPECT_EQ(Flow().SearchText(), "1914");
    Flow().AxisPick("1918");
    EXPECT_EQ(Flow().SearchText(), "1914 - 1918");
    EXPECT_EQ(Shown(), (std::vector<int>{4, 3, 7, 1}));
    EXPECT_EQ(Flow().DisplaySource(), dsAxisSelection);
    EXPECT_EQ(doc.Timeline().RangeZoomState(), TRangeZoomState::Idle);
    // With picking no longer armed, the click changes nothing.
    Flow().AxisPick("1969");
    EXPECT_EQ(Flow().SearchText(), "1914 - 1918")
        << "a click without range picking searches nothing";
}

TEST_F(SearchFlowTest, HomeViewOnNewAndOpenAndTheListOnClose) {
    SearchFor("battles");
    // A new timeline replaces the "battles" search with a fresh Home view, selected at index 0.
    ASSERT_TRUE(doc.NewTimeline());
    EXPECT_EQ(view.Names, QStringList{"Home"});
    EXPECT_EQ(view.Selected, 0);
    EXPECT_EQ(Flow().SelectedView(), "Home");
    EXPECT_EQ(Flow().DisplaySource(), dsView);
    const QString views = doc.File().WorkingFolder() + "Views.ini";
    EXPECT_EQ(TIniFile(views).ReadString("Home", "Keywords", "<missing>"), "")
        << "nothing of the closed timeline's search reaches the new Home view";
    // The ___ordering section lists Home as the only view.
    EXPECT_EQ(TIniFile(views).Keys("___ordering"), QStringList{"Home"});
    // The new Home view keeps the introduction box where the new timeline shows it, so the
    // timeline shows it there again when it is opened.
    TSearchRequest home;
    TtlViews(views).LoadView("Home", home, {});
    const TViewDecorations& box = home.Decorations;
    // The stored box rectangle equals the new timeline's introduction box.
    EXPECT_EQ(QRect(box.TextBoxLeft, box.TextBoxTop, box.TextBoxWidth, box.TextBoxHeight),
              doc.Timeline().Decorations().IntroBox().Rect());

    // SearchText is written with the timeline but not read back.
    Flow().SetSearchText("1914");
    // Saving with `true` uses the queued name, and the General section then holds the search text.
    dialogs.QueueFileName(folder + "Fresh.tml");
    ASSERT_TRUE(doc.SaveTimeline(true));
    EXPECT_EQ(TIniFile(doc.File().WorkingFolder() + "Vezizivu.ini")
                  .ReadString("General", "SearchText", {}),
              "1914");
    // Closing clears the search text and the views list.
    ASSERT_TRUE(doc.CloseTimeline());
    EXPECT_EQ(Flow().SearchText(), "");
    EXPECT_TRUE(view.Names.isEmpty());
    EXPECT_TRUE(Flow().ViewNames().isEmpty());

    // A timeline without a Home view opens with every event.
    const QString path = folder + "NoHome.tml";
    MakeTimelineFile(path, 5);
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(Flow().SelectedView(), "Home");
    EXPECT_EQ(Shown().size(), 5u);
    // Home is removed and "Late" saved in its place, so the reopened timeline has views but none
    // named Home.
    TtlViews(doc.File().WorkingFolder() + "Views.ini").DeleteView("Home");
    TtlViews(doc.File().WorkingFolder() + "Views.ini")
        .SaveView("Late", false, Flow().CurrentRequest(), {});
    doc.SetModified(true);
    ASSERT_TRUE(doc.SaveTimeline(false));
    ASSERT_TRUE(doc.CloseTimeline());
    ASSERT_TRUE(doc.OpenTimeline(path));
    EXPECT_EQ(view.Names, QStringList{"Late"});
    // With no Home, nothing is selected, every event is shown, and feedback stays off.
    EXPECT_EQ(view.Selected, -1) << "no Home to select";
    EXPECT_EQ(Shown().size(), 5u);
    EXPECT_FALSE(Flow().ViewRequest().ShowFeedback);
    EXPECT_EQ(Flow().SearchText(), "") << "not read from the file";
}

// "%" and "_" typed in keywords and tags are matched as themselves, not as wildcards.
TEST_F(SearchFlowTest, PercentAndUnderscoreInKeywordsAndTagsMatchThemselves) {
    TdtmMain& dm = doc.Data();
    // The tags in str1 end with ", "; event 14 has none.
    dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start, str1) VALUES "
                    "(11, 'Tax 50% off', 2001, 'a_b, '), (12, 'Tax 500 off', 2002, 'axb, '), "
                    "(13, 'snake_case', 2003, 'back\\slash, '), (14, 'snakeXcase', 2004, NULL)");
    struct TCase {
        QString Name, Tags;
        std::vector<int> Found;
    };
    // Each case would catch more if the character were a wildcard: "50%" would also match "Tax 500
    // off", "snake_case" would match "snakeXcase", and tag "a_b" would match "axb". "snake" finds
    // both snake rows, and the backslash is matched as it is.
    const TCase cases[] = {
        {"50%", "", {11}},
        {"snake_case", "", {13}},
        {"snake", "", {13, 14}},
        {"", "a_b", {11}},
        {"", "axb", {12}},
        {"", "back\\slash", {13}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString(c.Name + "|" + c.Tags).toStdString());
        TAdvancedSearch search;
        search.NameText = c.Name;
        search.Tags = c.Tags;
        Flow().RunAdvancedSearch(search);
        EXPECT_EQ(Shown(), c.Found);
    }
    // The quick search treats "%" the same way.
    EXPECT_EQ(SearchFor("50%"), TOutcome::Shown);
    EXPECT_EQ(Shown(), std::vector<int>{11});
}

// A position in the views file far beyond any surface is kept within pixel arithmetic.
TEST_F(SearchFlowTest, AViewsAbsurdPositionsAreKeptWithinReach) {
    TSearchRequest r;
    r.Clear();
    // INT_MAX and INT_MIN as X are clamped to ±1000000 when the view is shown.
    TtlViews(Flow().ViewsPath()).SaveView("Far", true, r, {{1, 2147483647, 0}, {2, -2147483647 - 1, 0}});
    Flow().ShowView("Far");
    EXPECT_EQ(doc.Timeline().Events().EventByID(1)->X(), 1000000);
    EXPECT_EQ(doc.Timeline().Events().EventByID(2)->X(), -1000000);
}

// The search that ends an open and the Home view's search select the rows once when they select
// the same; whatever the Home view holds, the open shows what it selects.
TEST_F(SearchFlowTest, AnOpenSelectsOnceWhenTheHomeViewSearchesTheSame) {
    struct TCase {
        const char* Home; // "" every event, "none" no Home view, else the keyword or "sql:" text
        std::vector<int> Shown;
        int Selections;
        TOutcome Outcome;
    };
    // Selections counts OnCounted calls during the open. An empty Home or no Home selects what the
    // open already selected, so there is one call; any other Home selects again, so there are two.
    // The refused SQL falls back to its keyword, "war", so events 3 and 8 are shown.
    const TCase cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8}, 1, TOutcome::Shown},
        {"none", {1, 2, 3, 4, 5, 6, 7, 8}, 1, TOutcome::Shown},
        {"war", {3, 8}, 2, TOutcome::Shown},
        {"sql:DELETE FROM Event", {3, 8}, 2, TOutcome::Shown},
        {"nothing such", {}, 2, TOutcome::NoResults},
    };
    const QString path = folder + "Opened.tml";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Home);
        ASSERT_TRUE(doc.NewTimeline());
        doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Description, Start) VALUES "
                                "(1, 'a', '', 1), (2, 'b', '', 2), (3, 'war', '', 3), (4, 'c', '', 4), "
                                "(5, 'd', '', 5), (6, 'e', '', 6), (7, 'f', '', 7), (8, 'boer war', '', 8)");
        TtlViews views(Flow().ViewsPath());
        const QString home = c.Home;
        if (home == "none") {
            views.DeleteView("Home");
        } else {
            TSearchRequest r;
            r.Clear();
            if (home.startsWith("sql:")) {
                r.Keywords = "war";
                r.SetSql(home.mid(4));
            } else {
                r.Keywords = home;
            }
            views.SaveView("Home", false, r, {});
        }
        doc.SetModified(true);
        dialogs.QueueFileName(path);
        ASSERT_TRUE(doc.SaveTimeline(true));
        ASSERT_TRUE(doc.CloseTimeline());

        int selections = 0;
        // The callback is removed right after the open, so later searches are not counted.
        Flow().OnCounted = [&](int) { ++selections; };
        ASSERT_TRUE(doc.OpenTimeline(path));
        Flow().OnCounted = nullptr;
        std::vector<int> shown = Shown();
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(selections, c.Selections);
        EXPECT_EQ(Flow().LastOutcome(), c.Outcome);
        // The query's record count matches what is displayed, even when nothing is.
        EXPECT_EQ(doc.Data().qryEvent.RecordCount(), int(c.Shown.size()));
        ASSERT_TRUE(doc.CloseTimeline());
    }
}

// What the search at the end of a load selected serves the next search only while it would
// select the same again: not after a row was written, the maximum changed or another search.
TEST_F(SearchFlowTest, TheLoadsSelectionIsNotReusedOnceTheRowsChanged) {
    const QString path = folder + "Loaded.tml";
    dialogs.QueueFileName(path);
    ASSERT_TRUE(doc.SaveTimeline(true));
    ASSERT_TRUE(doc.CloseTimeline());

    ASSERT_TRUE(doc.LoadTimeline(path));
    ASSERT_EQ(Shown().size(), 8u);
    // The row written after the load must force a fresh selection: 9 events, not the 8 that were
    // loaded.
    doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Description, Start) VALUES (9, 'New', '', 2000)");
    EXPECT_EQ(SearchFor(""), TOutcome::Shown);
    EXPECT_EQ(Shown().size(), 9u) << "the row written after the load is shown";
    doc.SetModified(false);
    ASSERT_TRUE(doc.CloseTimeline());

    ASSERT_TRUE(doc.LoadTimeline(path));
    const int maxEvents = doc.Timeline().Events().MaxEvents();
    // A lowered maximum must also force a fresh selection, which gives TooMany.
    doc.Timeline().Events().SetMaxEvents(3);
    EXPECT_EQ(SearchFor(""), TOutcome::TooMany);
    doc.Timeline().Events().SetMaxEvents(maxEvents);
    ASSERT_TRUE(doc.CloseTimeline());

    ASSERT_TRUE(doc.LoadTimeline(path));
    // Another search in between: the empty search that follows selects anew and shows all 8.
    EXPECT_EQ(SearchFor("war"), TOutcome::Shown);
    EXPECT_EQ(SearchFor(""), TOutcome::Shown);
    EXPECT_EQ(Shown().size(), 8u);
}
