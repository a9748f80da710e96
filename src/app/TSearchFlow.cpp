// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TSearchFlow.h"

#include "app/DocumentView.h"
#include "common/ColourText.h"
#include "common/Dialogs.h"
#include "common/FontText.h"
#include "common/Progress.h"
#include "display/TTimeLine.h"
#include "display/TtlBarLabel.h"
#include "display/TtlDecorations.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "search/SearchPlan.h"
#include "search/SearchText.h"
#include "storage/TdtmMain.h"
#include "storage/TableDef.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"
#include "time/TimeValues.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace {
// Largest magnitude a search bound may have. Prepare checks both bounds against it after the upper
// one has had 1 added, so a typed upper bound of 999999999 becomes 1000000000 and is refused.
constexpr double kLargestBound = 999999999;

// NoRangeValue marks a bound that was not given. The range tests in this file all go through here,
// so an unset bound never takes part in widening or display.
bool IsSet(double value) {
    return value != NoRangeValue;
}

// Besides magnitude, an infinite or NaN bound is refused as well. For example, -1000000000 is too
// large while -999999999 passes.
bool TooLarge(double value) {
    return !std::isfinite(value) || std::abs(value) > kLargestBound;
}

// While the event query is reopened and the display rebuilt: the data-aware controls of the
// event table and query wait, the timeline area is not redrawn and the wait cursor shows;
// all of it is restored on every path out.
class TSearchScope {
public:
    // Controls are disabled before redraw is turned off, and the destructor undoes both in reverse
    // order. Without this, the data-aware controls would follow every row the reopened query moves
    // over.
    TSearchScope(TdtmMain& dm, TDocumentView* view) : m_dm(dm), m_view(view) {
        m_dm.tblEvent.DisableControls();
        m_dm.qryEvent.DisableControls();
        if (m_view)
            m_view->SetRedraw(false);
    }
    // Runs on a normal return and also when Select throws. Redraw and the controls therefore come
    // back after a cancel or a database error as well.
    ~TSearchScope() {
        if (m_view)
            m_view->SetRedraw(true);
        m_dm.qryEvent.EnableControls();
        m_dm.tblEvent.EnableControls();
    }
    TSearchScope(const TSearchScope&) = delete;
    TSearchScope& operator=(const TSearchScope&) = delete;

private:
    TdtmMain& m_dm;
    TDocumentView* m_view;
    // Constructed before the constructor body and destroyed after the destructor body. The wait
    // cursor therefore covers the whole time the controls are disabled.
    TBusyCursor m_busy;
};

// While the query of a search runs, a user who can ask may stop it (TProgress::StopRequested).
class TStopScope {
public:
    // Does nothing when the progress cannot be stopped. Otherwise it opens a stoppable work item
    // and installs a database stop check that polls the progress, keeping the check it replaces.
    explicit TStopScope(TDatabase& db) : m_db(db) {
        if (!Progress().CanStop())
            return;
        m_work.emplace(QCoreApplication::translate("TSearchFlow", "Searching..."));
        m_previous = m_db.SetStopCheck([] { return Progress().StopRequested(); });
        m_active = true;
    }
    // The previous check is put back only when one was installed, so a stop check set outside this
    // scope survives it. The work item ends afterwards, when m_work is destroyed.
    ~TStopScope() {
        if (m_active)
            m_db.SetStopCheck(std::move(m_previous));
    }
    TStopScope(const TStopScope&) = delete;
    TStopScope& operator=(const TStopScope&) = delete;

private:
    TDatabase& m_db;
    // Left empty when stopping is not available, so no work item is shown at all.
    std::optional<TStoppableWork> m_work;
    std::function<bool()> m_previous;
    bool m_active = false;
};
} // namespace

// Both requests start cleared. Prepare copies m_state.Request, and ShowView loads into
// m_viewRequest, so neither starts from stale criteria.
TSearchFlow::TSearchFlow(TdtmMain& dm, TTimeLine& timeline) : m_dm(dm), m_timeline(timeline) {
    m_state.Request.Clear();
    m_viewRequest.Clear();
}

QString TSearchFlow::TooManyResultsText() {
    return QCoreApplication::translate("TSearchFlow", "This is a large timeline so you need sufficiently specific search "
                          "criteria to retrieve a sensible "
                          "number of results. Please use more specific criteria. Look in the Data "
                          "Entry page or refer to the "
                          "manual (Help menu) if in doubt as to how to narrow down your search. or "
                          "see Tools > Options > Max Events.");
}

// The text lives in the timeline's settings, so it is read and written there rather than held by
// the flow.
QString TSearchFlow::SearchText() const {
    return m_timeline.SettingsParts().Timeline->SearchText;
}

void TSearchFlow::SetSearchText(const QString& text) {
    m_timeline.SettingsParts().Timeline->SearchText = text;
}

// Turns the caller's arguments into a TState, or warns and returns nullopt when a bound is too
// large; Run reports that as Stopped. Example: year arguments 1900 to 1950 with no SQL give Low
// 1900, High 1951, DisplayLow 1900 and DisplayHigh 1950.
std::optional<TSearchFlow::TState> TSearchFlow::Prepare(const QString& searchText,
                                                        bool showFeedback, const QString& tags,
                                                        const TTimeRange& years,
                                                        bool useYearArgs, const QString& sql) {
    TState s;
    // What a view keeps with its request besides the criteria stays (its notes, the title's and
    // the box's places); the criteria and the two texts are the search's.
    s.Request = m_state.Request;
    s.Request.Clear();
    s.Request.Keywords = searchText;
    s.Request.ShowFeedback = showFeedback;
    s.Request.SetSql(sql);
    s.Request.UseYearArgs = useYearArgs;
    s.Request.Year1 = years.Start;
    s.Request.Year2 = years.End;
    s.Request.SetTags(tags);

    // Without year arguments both bounds start unset, and only the parsing below can give a range.
    s.Low = useYearArgs ? years.Start : NoRangeValue;
    s.High = useYearArgs ? years.End : NoRangeValue;
    s.Keywords = searchText;
    // Only when there is no SQL text is the search text parsed. Parsing may move numbers out of
    // Keywords into Low and High.
    if (sql.isEmpty())
        ParseSearchText(searchText, s.Keywords, s.Low, s.High);
    // The display bounds are copied before the upper bound is raised by one, so the axis shows
    // exactly what was typed.
    s.DisplayLow = s.Low;
    s.DisplayHigh = s.High;
    // A whole number typed as the upper bound includes all of that unit.
    if (IsSet(s.High))
        s.High += 1;
    if (TooLarge(s.Low) || TooLarge(s.High)) {
        Dialogs().ShowMessage(TMsgKind::Warning, TooLargeNumberText(), QStringLiteral("Vezizivu"));
        return std::nullopt;
    }
    // Upper-cased only after the checks. Reusable therefore compares upper-cased keywords from
    // both searches.
    s.Keywords = s.Keywords.toUpper();
    return s;
}

// Closes the query first so the new text and budget apply to a fresh open. A run text equal to the
// text is passed as an empty string. For example, a result too large to show passes sql twice, so
// no separate run text is given.
void TSearchFlow::OpenEventQuery(const QString& sql, const QString& runSql, const TSqlBudget& budget) {
    TQuery& query = m_dm.qryEvent;
    query.Close();
    // Every search text runs as one read-only query of the event and group tables: a view's
    // text comes from its file, and the builder's texts pass the same checks.
    query.SetSQL(sql, runSql == sql ? QString() : runSql, TSqlOrigin::File);
    // The budget must be set before Open, because opening is what runs under it.
    query.SetBudget(budget);
    query.Open();
}

// Only a view's stored text is limited; every other search runs with a default-constructed budget.
TSqlBudget TSearchFlow::BudgetOf(const TState& s) const {
    return s.SqlFromFile ? m_fileSqlBudget : TSqlBudget{};
}

// Snapshot of everything Reusable compares later. It holds the state as asked, before SelectRows
// filled its bounds, the state as found, the budget, the maximum, the units, the database change
// count, the query's field generation and both SQL texts.
TSearchFlow::TSelection TSearchFlow::KeptSelection(const TState& asked, const TState& found, int count) const {
    const TQuery& query = m_dm.qryEvent;
    TSelection kept;
    kept.Asked = asked;
    kept.Found = found;
    kept.Count = count;
    kept.Budget = BudgetOf(asked);
    kept.MaxEvents = m_timeline.Events().MaxEvents();
    kept.Units = m_timeline.Units();
    kept.Changes = m_dm.ffDB.ChangeCount();
    kept.QueryGeneration = query.FieldsGeneration();
    kept.Sql = query.SQL();
    kept.RunSql = query.RunSQL();
    return kept;
}

// A kept selection is reused only if nothing it depended on has moved. Any write to the database
// changes ChangeCount, and any reopen of the query changes its texts or generation.
bool TSearchFlow::Reusable(const TSelection& kept, const TState& s) const {
    // Everything SelectRows reads: the criteria, the budget, the maximum and the unit system,
    // the rows (nothing written since) and the query still open as it left it.
    const TQuery& query = m_dm.qryEvent;
    const TState& a = kept.Asked;
    const TSqlBudget budget = BudgetOf(s);
    // Two NaN bounds count as equal here, which == alone would reject.
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    // Compares against Asked, not Found, because s has not yet been through SelectRows.
    return a.Keywords == s.Keywords && a.Request.Sql() == s.Request.Sql() && a.SqlFromFile == s.SqlFromFile &&
           same(a.Low, s.Low) && same(a.High, s.High) && same(a.DisplayLow, s.DisplayLow) &&
           same(a.DisplayHigh, s.DisplayHigh) && kept.Budget.Steps == budget.Steps &&
           kept.Budget.Milliseconds == budget.Milliseconds && kept.MaxEvents == m_timeline.Events().MaxEvents() &&
           kept.Units == m_timeline.Units() && m_dm.ffDB.IsOpen() && kept.Changes == m_dm.ffDB.ChangeCount() &&
           query.Active() && kept.QueryGeneration == query.FieldsGeneration() && kept.Sql == query.SQL() &&
           kept.RunSql == query.RunSQL();
}

// Marks this search's result to be kept for one later reuse. TKeeping clears the flag on every way
// out, including an exception from Search.
void TSearchFlow::SearchAfterLoad() {
    m_keepSelection = true;
    struct TKeeping {
        bool& Flag;
        ~TKeeping() { Flag = false; }
    } keeping{m_keepSelection};
    Search();
}

// Runs the selection for s, or serves it from a kept selection. If the query fails, the previously
// open query is restored and the error rethrown, so the displayed result and its query stay
// together.
int TSearchFlow::Select(TState& s) {
    TQuery& query = m_dm.qryEvent;
    // A kept selection serves one search at most.
    if (const std::optional<TSelection> kept = std::exchange(m_kept, std::nullopt); kept && Reusable(*kept, s)) {
        // SelectRows would have filled or widened these bounds, so the found ones are copied. The
        // query is then rewound and the stored count returned without running any SQL.
        s.Low = kept->Found.Low;
        s.High = kept->Found.High;
        s.DisplayLow = kept->Found.DisplayLow;
        s.DisplayHigh = kept->Found.DisplayHigh;
        query.First();
        return kept->Count;
    }
    // Saved before anything is opened, for the restore in the catch below.
    const QString previousSql = query.SQL();
    const QString previousRun = query.RunSQL();
    const TSqlBudget previousBudget = query.Budget();
    const bool wasOpen = query.Active();
    try {
        // Destroyed before the catch handler runs, so the restore below runs under the previous
        // stop check.
        TStopScope stoppable(m_dm.ffDB);
        if (!m_keepSelection)
            return SelectRows(s);
        // Copied before SelectRows changes the bounds, so the next request can be compared against
        // what was asked.
        const TState asked = s;
        const int count = SelectRows(s);
        m_kept = KeptSelection(asked, s, count);
        return count;
    } catch (...) {
        // The display still shows the previous result: its query comes back with it.
        try {
            // OpenEventQuery always opens, so a query that was closed is closed again afterwards.
            // A failure here is swallowed so that the original exception is the one rethrown.
            OpenEventQuery(previousSql, previousRun, previousBudget);
            if (!wasOpen)
                query.Close();
        } catch (...) {
        }
        throw;
    }
}

// Opens the event query for s, returns its row count and leaves the result's range in s. With a
// range, the range goes into the SQL and the query counts its own rows. Without one, a single
// aggregate statement finds the count and the range first.
int TSearchFlow::SelectRows(TState& s) {
    TQuery& query = m_dm.qryEvent;
    // A view's stored text runs under a budget, and its rows are all read here, within it.
    const TSqlBudget budget = s.SqlFromFile ? m_fileSqlBudget : TSqlBudget{};
    // For a stored text whose result will be shown, all rows are read now. This way the budget
    // covers reading as well as opening.
    auto readShown = [&](int count) {
        if (s.SqlFromFile && count <= m_timeline.Events().MaxEvents())
            query.ReadAll();
    };
    if (IsSet(s.Low) || IsSet(s.High)) {
        // A single number shows the unit before and after it.
        if (IsSet(s.Low) && !IsSet(s.High)) {
            // Example: Low 1900 with no upper bound becomes Low 1899 and High 1901, and the
            // display bounds become 1899 and 1901 as well.
            s.High = s.Low + 1;
            s.Low -= 1;
            s.DisplayHigh = s.DisplayLow + 1;
            s.DisplayLow -= 1;
        }
        // An SQL text given with the request replaces the simple one; the simple one carries the
        // range itself.
        const QString sql = s.Request.Sql().isEmpty()
                                ? m_sql.MakeSimpleSQL(s.Keywords, smSimpleWithRange, {s.Low, s.High})
                                : s.Request.Sql();
        // The planned text is the one run, while the unplanned text stays as the query's SQL.
        // Reusable compares both.
        OpenEventQuery(sql, PlannedSearchSql(sql, m_dm.ffDB), budget);
        const int count = query.RecordCount();
        readShown(count);
        // OnCounted is optional; when set, it hears every count, including zero.
        if (OnCounted)
            OnCounted(count);
        return count;
    }
    const QString sql = s.Request.Sql().isEmpty()
                            ? m_sql.MakeSimpleSQL(s.Keywords, smSimpleNoRange, {s.Low, s.High})
                            : s.Request.Sql();
    const QString planned = PlannedSearchSql(sql, m_dm.ffDB);
    // The count and the range of the result in one pass over the table, before the rows are read.
    // Values outside the unit system's range are not displayed, so they do not widen it.
    const TUnitSystem units = m_timeline.Units();
    // The unit system's own limits, used below as the bounds of a displayable value.
    const double lowest = ClampToUnitRange(-HUGE_VAL, units), highest = ClampToUnitRange(HUGE_VAL, units);
    // %1 is kept as a placeholder and filled twice below, once with the start column and once with
    // the end column. A value outside the limits becomes NULL, which MIN and MAX ignore. 'g' with
    // 17 digits keeps the full double precision.
    const QString inRange = QStringLiteral("CASE WHEN %1 BETWEEN %2 AND %3 THEN %1 END")
                                .arg(QStringLiteral("%1"), QString::number(lowest, 'g', 17),
                                     QString::number(highest, 'g', 17));
    const QString start = inRange.arg(QuoteIdentifier(EventField::Start));
    const QString end = inRange.arg(QuoteIdentifier(EventField::End));
    // Prepared as untrusted because the text may be a view's stored SQL. ORDER BY is removed
    // because ordering has no effect on the aggregates.
    TSqlStatement st = m_dm.ffDB.PrepareUntrusted(
        QStringLiteral("SELECT COUNT(*), MIN(%2), MAX(%2), MIN(%3), MAX(%3) FROM (%1)")
            .arg(WithoutOrderBy(planned).trimmed(), start, end));
    int count = 0;
    std::optional<double> low, high;
    TSqlMeter meter(budget);
    // Metered only when the budget is limited. If no row comes back, the count stays 0 and both
    // bounds stay unset.
    if (m_dm.ffDB.Metered(budget.Limited() ? &meter : nullptr, [&] { return st.Step(); })) {
        count = int(st.ColumnInt64(0));
        // Columns 1 to 4 are MIN and MAX of start, then of end. The range is the smallest and
        // largest non-null value among them. Example: starts from 1900 to 1950 and ends from 1910
        // to 1960 give Low 1900 and High 1960.
        for (int column = 1; column <= 4; ++column) {
            if (st.ColumnIsNull(column))
                continue;
            const double v = st.ColumnDouble(column);
            low = low ? std::min(*low, v) : v;
            high = high ? std::max(*high, v) : v;
        }
    }
    // Finalized before the event query is reopened on the same database.
    st.Finalize();
    // When no value lies inside the unit range, both bounds end up unset.
    s.Low = low.value_or(NoRangeValue);
    s.High = high.value_or(NoRangeValue);
    if (OnCounted)
        OnCounted(count);
    // Rows that are shown are read in stored order and sorted; a result too large to show opens
    // along the index, which gives its first row at once instead of sorting every row.
    OpenEventQuery(sql, count > m_timeline.Events().MaxEvents() ? sql : planned, budget);
    // Gives the query the count already found by the aggregate.
    query.SetCountedRows(count);
    readShown(count);
    return count;
}

// With no open database, nothing is searched and neither the state nor the display changes.
TSearchFlow::TOutcome TSearchFlow::RunSearch(const QString& searchText, bool showFeedback,
                                             const QString& tags, const TTimeRange& years,
                                             bool useYearArgs, const QString& sql) {
    if (!m_dm.IsDatabaseOpen())
        return m_outcome = TOutcome::None;
    // A nullopt from Prepare, meaning a too-large bound, becomes Stopped in Run.
    return Run(Prepare(searchText, showFeedback, tags, years, useYearArgs, sql));
}

// The scope is entered before Select so the display waits during it. On a cancel, m_state keeps
// the previous search. Any other exception leaves after the scope restores. m_state is replaced
// before Present, because Present reads it.
TSearchFlow::TOutcome TSearchFlow::Run(std::optional<TState> s) {
    if (!s)
        return m_outcome = TOutcome::Stopped;
    TSearchScope scope(m_dm, m_view);
    int count = 0;
    try {
        count = Select(*s);
    } catch (const EAbort&) {
        return m_outcome = TOutcome::Cancelled;
    }
    m_state = std::move(*s);
    return m_outcome = Present(count);
}

// Prepare does not set SqlFromFile, so it is set here, after the state exists.
TSearchFlow::TOutcome TSearchFlow::RunRequest(const TSearchRequest& r, bool sqlFromFile) {
    if (!m_dm.IsDatabaseOpen())
        return m_outcome = TOutcome::None;
    std::optional<TState> s =
        Prepare(r.Keywords, r.ShowFeedback, r.Tags(), {r.Year1, r.Year2}, r.UseYearArgs, r.Sql());
    if (s)
        s->SqlFromFile = sqlFromFile;
    return Run(std::move(s));
}

// Maps the count to an outcome. Zero or fewer clears the display, and so does more than MaxEvents.
// The feedback labels change only when feedback was asked for; Show All passes false, so its
// labels keep their last state.
TSearchFlow::TOutcome TSearchFlow::Present(int count) {
    const bool feedback = m_state.Request.ShowFeedback;
    if (count <= 0) {
        ClearDisplay();
        if (feedback && m_view) {
            m_view->SetNoResultsVisible(true);
            m_view->SetTooManyResultsVisible(false);
        }
        return TOutcome::NoResults;
    }
    if (count > m_timeline.Events().MaxEvents()) {
        ClearDisplay();
        if (feedback && m_view) {
            m_view->SetTooManyResultsVisible(true);
            m_view->SetNoResultsVisible(false);
        }
        return TOutcome::TooMany;
    }
    // A shown result hides both labels whatever the feedback setting.
    if (m_view) {
        m_view->SetNoResultsVisible(false);
        m_view->SetTooManyResultsVisible(false);
    }
    // A typed range is shown as typed; otherwise the range found in the data is shown.
    if (IsSet(m_state.DisplayLow))
        m_timeline.SetRange({m_state.DisplayLow, m_state.DisplayHigh});
    else
        m_timeline.SetRange({m_state.Low, m_state.High});
    m_timeline.Graph().Repaint();
    return TOutcome::Shown;
}

void TSearchFlow::ClearDisplay() {
    // Dropped first, so a queued build cannot refill the events that are cleared next.
    m_timeline.DropPendingBuild();
    m_timeline.Events().Clear();
    m_timeline.Graph().Invalidate({});
    m_timeline.Graph().Repaint();
}

// Searches with the text held in the settings, with feedback, and with no tags, year arguments or
// SQL.
void TSearchFlow::Search() {
    RunSearch(SearchText(), true, QString(), NoRange, false, QString());
}

// The text is cleared first so the settings do not keep the old search. The source is set even
// when nothing was found.
void TSearchFlow::ShowAll() {
    SetSearchText(QString());
    RunSearch(QString(), false, QString(), NoRange, false, QString());
    m_source = dsShowAll;
}

// The dialog's SQL carries the criteria. The range is also passed so Prepare fills the bounds used
// for display. The title is set whatever the outcome.
void TSearchFlow::RunAdvancedSearch(const TAdvancedSearch& c) {
    const QString sql =
        m_sql.MakeSQL(c.NameText, c.DescText, c.Tags, c.UseRange ? smFullWithRange : smFullNoRange,
                      c.Groups, {c.Date1, c.Date2});
    if (c.UseRange)
        RunSearch(QString(), true, c.Tags, {c.Date1, c.Date2}, true, sql);
    else
        RunSearch(QString(), true, c.Tags, NoRange, false, sql);
    SetTitleText(SearchDescription(c.NameText, c.DescText, c.Groups, c.UseRange));
    m_source = dsSearchDialog;
}

// A range is picked in two clicks on the axis. The first stores the picked text; the second, when
// RangeZoomPick yields a range, writes the two ends joined by " - " and runs Search, which parses
// that text. For example, the ends 1900 and 1950 give "1900 - 1950".
void TSearchFlow::AxisPick(const QString& valueText) {
    const TRangeZoomState state = m_timeline.RangeZoomState();
    if (state == TRangeZoomState::Idle)
        return;
    // Called on both clicks; on the first its result is not used.
    const std::optional<std::pair<QString, QString>> range = m_timeline.RangeZoomPick(valueText);
    if (state == TRangeZoomState::FirstPick) {
        SetSearchText(valueText);
        m_state.Low = valueText.toDouble();
        return;
    }
    if (!range)
        return;
    SetSearchText(range->first + QStringLiteral(" - ") + range->second);
    m_state.High = range->second.toDouble();
    Search();
    m_source = dsAxisSelection;
}

// Views.ini in the database folder. The result is empty when there is no folder, which the view
// operations here treat as having no views.
QString TSearchFlow::ViewsPath() const {
    QString folder = m_dm.DatabaseFolder();
    if (folder.isEmpty())
        return {};
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Views.ini");
}

// Loads the named view's request, searches with it, applies its stored event positions, then its
// decorations, and relays out. A cancelled search ends loading before positions or decorations
// change.
void TSearchFlow::ShowView(const QString& name) {
    TProgressHider hider;
    SetStage(QCoreApplication::translate("TSearchFlow", "Loading view..."));
    if (name.isEmpty() || ViewsPath().isEmpty())
        return;
    // The user's changes of the title and box are never dropped by showing a view.
    const bool changed = DecorationsChanged();
    const TViewDecorations edited = changed ? DisplayedDecorations() : TViewDecorations();
    TtlViews(ViewsPath()).LoadView(name, m_viewRequest, [this](int id) {
        return TtlEvent::EventNameByID(id, m_dm.tblEvent);
    });

    SetStage(QCoreApplication::translate("TSearchFlow", "Loading view (searching)..."));
    if (!RunViewSearch(name))
        return;
    // Earlier requests held back (the search that ends a load) are merged into this build.
    m_timeline.FlushBuild();

    SetStage(QCoreApplication::translate("TSearchFlow", "Loading view (retrieving events)..."));
    // Starts from the shown events; ApplyViewPositions fills in what the view stores. Positions
    // and events are paired by index up to the shorter list, and a setter runs only when its value
    // differs.
    std::vector<TViewEventPosition> positions = DisplayedPositions();
    TtlViews(ViewsPath()).ApplyViewPositions(name, positions);
    const auto& events = m_timeline.Events().Items();
    for (size_t i = 0; i < positions.size() && i < events.size(); ++i) {
        TtlEvent& event = *events[i];
        if (event.X() != positions[i].X)
            event.SetX(positions[i].X);
        if (event.State() != positions[i].State)
            event.SetState(positions[i].State);
    }

    SetStage(QCoreApplication::translate("TSearchFlow", "Loading view (displaying events)..."));
    // Filed under the previous view's lower-case name, so returning to that view restores the
    // edits.
    if (changed)
        m_setAside[m_decorationsView.toLower()] = edited;
    ApplyViewDecorations(m_viewRequest.Decorations);
    m_decorationsView = name;
    // The baseline is the file's decorations. Reapplying set-aside edits afterwards makes
    // DecorationsChanged report them.
    m_decorationsAsSet = DisplayedDecorations();
    // A set-aside entry is used once and then removed.
    if (const auto kept = m_setAside.find(name.toLower()); kept != m_setAside.end()) {
        const TViewDecorations mine = kept->second;
        m_setAside.erase(kept);
        ApplyViewDecorations(mine);
    }
    DecorationsEdited();

    SetStage(QCoreApplication::translate("TSearchFlow", "Loading view (refrshing display)..."));
    // Relayout and repaint come after both positions and decorations have changed.
    m_timeline.Events().RepositionAll();
    m_timeline.Events().LayoutChanged();
    m_timeline.Graph().Invalidate({});
    m_timeline.Graph().Repaint();
    m_source = dsView;
}

// Finds which events a view would show, and its range, without changing the display. TRestore
// reopens the previous event query on every exit after it. A stored SQL text that fails to prepare
// or run falls back to the view's criteria. Events with state 2 are left out.
std::optional<TSearchFlow::TViewSelection> TSearchFlow::ViewContents(const QString& name) {
    if (!m_dm.IsDatabaseOpen() || name.isEmpty() || ViewsPath().isEmpty())
        return std::nullopt;
    TSearchRequest request;
    // Event names are not needed here, so the callback returns an empty string.
    TtlViews(ViewsPath()).LoadView(name, request, [](int) { return QString(); });
    request.SetSql(TDatabase::CleanFileSql(request.Sql()));
    bool fromFile = !request.Sql().isEmpty();
    if (fromFile) {
        try {
            // Only a check; the prepared statement is discarded.
            m_dm.ffDB.PrepareUntrusted(request.Sql());
        } catch (const EDatabaseError&) {
            // Refused or not one the engine can prepare. As ShowView: the view's own criteria.
            request.BuildSQL(m_sql);
            fromFile = false;
        }
    }
    auto prepare = [&]() {
        std::optional<TState> s = Prepare(request.Keywords, false, request.Tags(),
                                          {request.Year1, request.Year2}, request.UseYearArgs, request.Sql());
        if (s)
            s->SqlFromFile = fromFile;
        return s;
    };
    std::optional<TState> s = prepare();
    if (!s)
        return std::nullopt;
    TQuery& query = m_dm.qryEvent;
    const QString previousSql = query.SQL();
    const QString previousRun = query.RunSQL();
    const TSqlBudget previousBudget = query.Budget();
    const bool wasOpen = query.Active();
    // Holds references to locals declared before it, so they outlive its destructor. Restore
    // failures are swallowed so no exception leaves a destructor.
    struct TRestore {
        TSearchFlow& Flow;
        const QString &Sql, &Run;
        const TSqlBudget& Budget;
        bool WasOpen;
        ~TRestore() {
            try {
                Flow.OpenEventQuery(Sql, Run, Budget);
                if (!WasOpen)
                    Flow.m_dm.qryEvent.Close();
            } catch (...) {
            }
        }
    } restore{*this, previousSql, previousRun, previousBudget, wasOpen};
    try {
        // Select may throw EAbort or, for criteria-built SQL, an EDatabaseError; these leave after
        // TRestore has run.
        Select(*s);
    } catch (const EDatabaseError&) {
        // A stored text the engine cannot run, or that runs over its budget: as ShowView.
        if (!fromFile)
            throw;
        request.BuildSQL(m_sql);
        fromFile = false;
        s = prepare();
        if (!s)
            return std::nullopt;
        Select(*s);
    }
    TViewSelection selection;
    std::vector<TViewEventPosition> states;
    const int idField = query.FieldIndex(EventField::ID);
    // Every result row gives an id with the default X and state 0, and ApplyViewPositions replaces
    // them with stored values.
    for (query.First(); !query.Eof(); query.Next())
        states.push_back({query.Value(idField).toInt(), TtlEvent::NoX, 0});
    TtlViews(ViewsPath()).ApplyViewPositions(name, states);
    // State 2 is the same state BlownAwayLabels collects.
    for (const TViewEventPosition& p : states)
        if (p.State != 2)
            selection.Ids.push_back(p.ID);
    const bool display = IsSet(s->DisplayLow);
    selection.Start = display ? s->DisplayLow : s->Low;
    selection.End = display ? s->DisplayHigh : s->High;
    selection.Decorations = request.Decorations;
    return selection;
}

// Returns false only when the search was cancelled. The stored text must pass PrepareUntrusted,
// and the try also covers running it. A budget or engine error during the run therefore falls back
// to the view's criteria, after RefuseViewSql.
bool TSearchFlow::RunViewSearch(const QString& name) {
    TSearchRequest& r = m_viewRequest;
    // Comments are no part of a search: without them the text reads the same checked, run
    // alone or counted inside another query.
    const QString stored = TDatabase::CleanFileSql(r.Sql());
    // The cleaned text is written back so the run and the refusal key use the same text.
    r.SetSql(stored);
    if (!stored.isEmpty()) {
        QString reason;
        try {
            m_dm.ffDB.PrepareUntrusted(stored);
            return RunRequest(r, true) != TOutcome::Cancelled;
        } catch (const EUnsafeSqlError& e) {
            reason = e.Message();
        } catch (const ESqlBudgetError&) {
            reason = QCoreApplication::translate("TSearchFlow", "it takes too long to run");
        } catch (const EDatabaseError& e) {
            reason = QCoreApplication::translate("TSearchFlow", "the engine cannot run it (%1)").arg(e.Message());
        }
        RefuseViewSql(name, stored, reason);
    }
    return RunRequest(r, false) != TOutcome::Cancelled;
}

// BuildSQL replaces the stored text in m_viewRequest before the second RunRequest. The key joins
// the lower-cased name and the text, so names differing only in case share one warning.
// TimelineClosed clears the list.
void TSearchFlow::RefuseViewSql(const QString& name, const QString& sql, const QString& reason) {
    // The view's own criteria select its events.
    m_viewRequest.BuildSQL(m_sql);
    // Told once per view and text while the timeline is open.
    const QString refused = name.toLower() + QLatin1Char('\n') + sql;
    if (m_refusedViewSql.contains(refused))
        return;
    m_refusedViewSql << refused;
    Dialogs().ShowMessage(TMsgKind::Warning, UnsafeViewSqlText(name, reason), QStringLiteral("Vezizivu"));
}

QString TSearchFlow::UnsafeViewSqlText(const QString& view, const QString& reason) {
    // reason completes the sentence after "because", as in "it takes too long to run".
    return QStringLiteral("The view \"%1\" holds an SQL text that is not used, because %2. The "
                          "view shows the events its search criteria select instead.")
        .arg(view, reason);
}

void TSearchFlow::ReloadCurrentView() {
    ShowView(SelectedView());
}

// Everything but the title's font and colour text is taken from view. An empty font or colour text
// keeps the previous text in m_decorations and leaves the shown title's font or colour untouched.
void TSearchFlow::ApplyViewDecorations(const TViewDecorations& view) {
    // An empty font or colour text keeps the title's font or colour.
    TViewDecorations& d = m_decorations;
    const QString font = view.TitleFont.isEmpty() ? d.TitleFont : view.TitleFont;
    const QString colour = view.TitleColour.isEmpty() ? d.TitleColour : view.TitleColour;
    d = view;
    d.TitleFont = font;
    d.TitleColour = colour;

    TtlDecorations& shown = m_timeline.Decorations();
    TtlIntroBox& box = shown.IntroBox();
    box.SetText(d.TextBox);
    box.SetRect(QRect(d.TextBoxLeft, d.TextBoxTop, d.TextBoxWidth, d.TextBoxHeight));
    box.SetVisible(d.TextBoxVisible);
    TtlTitle& title = shown.Title();
    title.SetText(d.Title);
    title.SetVisible(d.TitleVisible);
    if (!view.TitleFont.isEmpty()) {
        TFontDef titleFont = title.Font();
        TextToFont(view.TitleFont, titleFont);
        title.SetFont(titleFont);
    }
    title.SetPos(QPoint(d.TitleLeft, d.TitleTop));
    if (!view.TitleColour.isEmpty()) {
        // A colour the view file spells wrongly leaves the title's colour as it was.
        TColor titleColour = title.Colour();
        qint64 number = 0;
        // A colour name is tried first, then an integer text.
        if (ColourFromName(view.TitleColour, titleColour))
            title.SetColour(titleColour);
        else if (ReadIntegerText(view.TitleColour, number))
            title.SetColour(TColor(number));
    }
    m_timeline.Graph().Invalidate({});
    if (m_view)
        m_view->ApplyViewDecorations(d);
}

// The current view's edits are set aside before the title is replaced. DecorationsSet then makes
// the new title the baseline, so it does not count as an edit.
void TSearchFlow::SetTitleText(const QString& text) {
    if (DecorationsChanged())
        m_setAside[m_decorationsView.toLower()] = DisplayedDecorations();
    m_decorations.Title = text;
    m_timeline.Decorations().Title().SetText(text);
    m_timeline.Graph().Invalidate({});
    if (m_view)
        m_view->SetTitleText(text);
    DecorationsSet();
}

bool TSearchFlow::DecorationsChanged() const {
    // With no view shown, nothing counts as changed.
    return !m_decorationsView.isEmpty() && DisplayedDecorations() != m_decorationsAsSet;
}

void TSearchFlow::DecorationsEdited() {
    if (m_view)
        m_view->ViewDecorationsChanged(DecorationsChanged());
}

void TSearchFlow::DecorationsSet() {
    m_decorationsAsSet = DisplayedDecorations();
    DecorationsEdited();
}

// Called once a view's decorations are written. Its set-aside edits are dropped, and if it is the
// shown view, what is displayed becomes its baseline.
void TSearchFlow::DecorationsStored(const QString& name) {
    m_setAside.erase(name.toLower());
    if (name.compare(m_decorationsView, Qt::CaseInsensitive) == 0)
        DecorationsSet();
}

void TSearchFlow::ViewRenamed(const QString& from, const QString& to) {
    // extract yields an empty node when nothing was set aside under the old name.
    if (auto change = m_setAside.extract(from.toLower()))
        m_setAside[to.toLower()] = change.mapped();
    if (from.compare(m_decorationsView, Qt::CaseInsensitive) == 0)
        m_decorationsView = to;
}

// Writes all set-aside edits, plus those of the shown view, in one undo scope. m_setAside is
// cleared only after the scope closes; a throw before that keeps the edits.
void TSearchFlow::StoreDecorations() {
    const QString path = ViewsPath();
    if (path.isEmpty() || !HasUnstoredDecorations())
        return;
    // Forgotten only once written: a write that fails keeps them for the next try.
    std::map<QString, TViewDecorations> changes = m_setAside;
    if (DecorationsChanged())
        changes[m_decorationsView.toLower()] = DisplayedDecorations();
    {
        TUndoScope scope(m_dm, QCoreApplication::translate("TSearchFlow", "Store Title and Text"));
        TtlViews views(path);
        // A view deleted since is not made again.
        for (const QString& name : views.ListViews())
            if (const auto change = changes.find(name.toLower()); change != changes.end())
                views.SaveDecorations(name, change->second);
    }
    m_setAside.clear();
    DecorationsSet();
}

// Starts from m_decorations, so fields the timeline does not show keep their values; the view may
// then fill in its own fields.
TViewDecorations TSearchFlow::DisplayedDecorations() const {
    TViewDecorations d = m_decorations;
    TtlDecorations& shown = m_timeline.Decorations();
    const TtlTitle& title = shown.Title();
    d.Title = title.Text();
    d.TitleVisible = title.Visible();
    d.TitleLeft = title.Pos().x();
    d.TitleTop = title.Pos().y();
    d.TitleFont = FontToText(title.Font());
    d.TitleColour = ColorToText(title.Colour());
    const TtlIntroBox& box = shown.IntroBox();
    // Line breaks as the text area gives them: a text read from a view with CR LF pairs is
    // the same text once the user has typed in it.
    d.TextBox = box.Text();
    d.TextBox.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    d.TextBoxVisible = box.Visible();
    d.TextBoxLeft = box.Rect().left();
    d.TextBoxTop = box.Rect().top();
    d.TextBoxWidth = box.Rect().width();
    d.TextBoxHeight = box.Rect().height();
    if (m_view)
        m_view->ReadViewDecorations(d);
    return d;
}

std::vector<TViewEventPosition> TSearchFlow::DisplayedPositions() const {
    std::vector<TViewEventPosition> positions;
    positions.reserve(m_timeline.Events().Items().size());
    for (const auto& event : m_timeline.Events().Items())
        positions.push_back({event->ID(), event->X(), event->State()});
    return positions;
}

// Labels of events in state 2, the state ViewContents leaves out.
QStringList TSearchFlow::BlownAwayLabels() const {
    QStringList labels;
    for (const auto& event : m_timeline.Events().Items())
        if (event->State() == 2)
            labels << event->Label().Text();
    return labels;
}

// Names in table order, without duplicates. TKeepRow moves back to the row that was current, only
// when RecNo was positive, and re-enables controls even if that move throws.
QStringList TSearchFlow::GroupNames() const {
    TTable& groups = m_dm.tblCategory;
    QStringList names;
    if (!groups.Active())
        return names;
    struct TKeepRow {
        TTable& Table;
        int Row;
        ~TKeepRow() {
            try {
                if (Row > 0)
                    Table.SetRecNo(Row);
            } catch (...) {
            }
            Table.EnableControls();
        }
    };
    groups.DisableControls();
    TKeepRow keep{groups, groups.RecNo()};
    const int nameField = groups.FieldIndex(GroupField::Name);
    for (groups.First(); !groups.Eof(); groups.Next()) {
        const QString name = groups.Value(nameField).toString();
        if (!names.contains(name))
            names << name;
    }
    return names;
}

// Refilling the list clears the selection.
void TSearchFlow::FillViewsList() {
    const QString path = ViewsPath();
    m_viewNames = path.isEmpty() ? QStringList() : TtlViews(path).ListViews();
    m_selected = -1;
    NotifyViewsList();
}

void TSearchFlow::SetSelectedIndex(int index) {
    // An out-of-range index selects nothing.
    m_selected = index >= 0 && index < m_viewNames.size() ? index : -1;
    NotifyViewsList();
}

void TSearchFlow::SelectView(const QString& name) {
    // Matches case-insensitively; stays -1 when no view has the name.
    m_selected = -1;
    for (int i = 0; i < m_viewNames.size(); ++i)
        if (m_viewNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_selected = i;
            break;
        }
    NotifyViewsList();
}

void TSearchFlow::NotifyViewsList() {
    if (m_view)
        m_view->ViewsListChanged(m_viewNames, m_selected);
}

// Places the decorations apart, copies their places into the current request and saves it as the
// Home view with the shown positions. The Home view then becomes the selected view and its own
// baseline, with no edits set aside.
void TSearchFlow::SaveHomeView() {
    const QString path = ViewsPath();
    if (path.isEmpty())
        return;
    // A new timeline's title, introduction box and legend start apart, off the axis.
    TtlDecorations& shown = m_timeline.Decorations();
    shown.PlaceApart();
    TViewDecorations& d = m_state.Request.Decorations;
    d.TitleLeft = shown.Title().Pos().x();
    d.TitleTop = shown.Title().Pos().y();
    const QRect box = shown.IntroBox().Rect();
    d.TextBoxLeft = box.left();
    d.TextBoxTop = box.top();
    d.TextBoxWidth = box.width();
    d.TextBoxHeight = box.height();
    TtlViews(path).SaveView(TtlViews::HomeView(), false, m_state.Request, DisplayedPositions());
    FillViewsList();
    SelectView(TtlViews::HomeView());
    m_source = dsView;
    m_setAside.clear();
    m_decorationsView = TtlViews::HomeView();
    DecorationsSet();
}

void TSearchFlow::ShowHomeView() {
    // The Home view is selected after showing, since ShowView does not change the list's
    // selection.
    ShowView(TtlViews::HomeView());
    SelectView(TtlViews::HomeView());
}

void TSearchFlow::TimelineClosed() {
    // The kept selection refers to the closed database, so it goes first. Clearing the refused
    // texts makes a reopened timeline warn again.
    m_kept.reset();
    SetSearchText(QString());
    // A new timeline's Home view is saved from the current request: nothing of the closed
    // timeline's search may reach it.
    m_state = TState();
    m_state.Request.Clear();
    m_viewRequest = TSearchRequest();
    m_viewRequest.Clear();
    m_decorations = TViewDecorations();
    m_decorationsAsSet = TViewDecorations();
    m_decorationsView.clear();
    m_setAside.clear();
    DecorationsEdited();
    m_viewNames.clear();
    m_refusedViewSql.clear();
    m_selected = -1;
    m_outcome = TOutcome::None;
    NotifyViewsList();
}
