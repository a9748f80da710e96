// SPDX-License-Identifier: GPL-3.0-or-later
// The way events reach the display: the search routine RunSearch with its notices, "Search...",
// "Show All", the search dialog's search, the range picked on the axis, and the views — showing
// one with its stages, the Home view of a new or opened timeline, and the list of view names
// the view selector shows.
//
// The document owns one; the main window and the command-line tool both go through it, so a
// search or a view shows the same events in either. Window parts (the notices, the selector,
// the title and introduction box) are reached through the document's view, when there is one.
#pragma once

#include "search/AdvancedSearch.h"
#include "search/DisplaySource.h"
#include "search/TdtmSQL.h"
#include "search/TSearchRequest.h"
#include "search/SearchFormPersistence.h"
#include "search/ViewDecorations.h"
#include "search/TtlViews.h"
#include "storage/SqlMeter.h"
#include "time/TimeTypes.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TDocumentView;
class TTimeLine;
class TdtmMain;

class TSearchFlow {
public:
    // How the last search ended: Stopped by a bound too large, Cancelled by the user.
    enum class TOutcome { None, Stopped, Cancelled, Shown, TooMany, NoResults };

    TSearchFlow(TdtmMain& dm, TTimeLine& timeline);
    TSearchFlow(const TSearchFlow&) = delete;
    TSearchFlow& operator=(const TSearchFlow&) = delete;

    void SetView(TDocumentView* view) { m_view = view; }

    // Selects the events to show: the request's criteria, the query opened with them, the
    // result counted against the maximum number of events, then the display loaded, or
    // cleared with the too-many or the no-results notice (when showFeedback). Bounds beyond
    // ±999999999 stop it with "Too large number." and leave the display as it was; a query the
    // engine rejects throws, with the previous query, display and notices kept. Where a window
    // can ask, the user may stop a query that takes long (Cancelled, everything kept as it
    // was). Nothing happens while no timeline is open.
    // `years` is the request's range (Year1 to Year2), which is searched when useYearArgs.
    TOutcome RunSearch(const QString& searchText, bool showFeedback, const QString& tags,
                       const TTimeRange& years, bool useYearArgs, const QString& sql);
    TOutcome LastOutcome() const { return m_outcome; }
    // Told the number of events a search selected as soon as it is known, before the display
    // is loaded (benchmarks time a search by it); not told when a search uses the selection
    // kept from the load, which selects nothing.
    std::function<void(int count)> OnCounted;

    // "Search...": the search text again.
    void Search();
    // "Show All": every event, without notices.
    void ShowAll();
    // The search dialog's OK: its query, the search description as the title text.
    void RunAdvancedSearch(const TAdvancedSearch& criteria);
    // A click on the surface while a range is being picked on the axis: the second pick
    // searches the range.
    void AxisPick(const QString& valueText);

    // Loads a stored view: its search, its event positions and states, its title and box. The
    // view's stored SQL text runs under the budget of SQL from a file; a text that is refused,
    // fails or spends its budget is not used: the view's own criteria select its events, with
    // one warning.
    void ShowView(const QString& name);
    // The budget of a view's stored SQL text (kFileSqlBudget unless changed).
    void SetFileSqlBudget(const TSqlBudget& budget) { m_fileSqlBudget = budget; }
    // ShowView with the view selected in the list.
    void ReloadCurrentView();
    // What a stored view would show, found without building the display: the events its search
    // selects that it does not keep blown away, the range of its axis and its title. The event
    // query holds the displayed result again afterwards. Nothing when the view's search stops.
    struct TViewSelection {
        std::vector<int> Ids;
        double Start = 0, End = 0;
        TViewDecorations Decorations;
    };
    std::optional<TViewSelection> ViewContents(const QString& name);

    // The view names the selector shows, in order, and the selected one (-1 / empty: none).
    void FillViewsList();
    const QStringList& ViewNames() const { return m_viewNames; }
    int SelectedIndex() const { return m_selected; }
    QString SelectedView() const { return m_viewNames.value(m_selected); }
    void SetSelectedIndex(int index);
    // Selects `name` (letter case ignored); none when it is not listed.
    void SelectView(const QString& name);

    // File sequences: the Home view saved after New, shown after Open; the search at the end of
    // a load; everything of the closed timeline forgotten; the search dialog's fields deleted.
    // The rows the search at the end of a load selects serve the next search as well when it
    // selects the same (as the Home view mostly does) and nothing was written in between.
    void SaveHomeView();
    void ShowHomeView();
    void SearchAfterLoad();
    void TimelineClosed();
    void ResetAdvancedSearch() { m_searchForm.Delete(); }

    // "Views.ini" of the working folder.
    QString ViewsPath() const;

    // The state the window and the view editor read.
    QString SearchText() const;
    void SetSearchText(const QString& text);
    const TSearchRequest& CurrentRequest() const { return m_state.Request; }
    const TSearchRequest& ViewRequest() const { return m_viewRequest; }
    const QString& Keywords() const { return m_state.Keywords; }
    double Low() const { return m_state.Low; }
    double High() const { return m_state.High; }
    double DisplayLow() const { return m_state.DisplayLow; }
    double DisplayHigh() const { return m_state.DisplayHigh; }
    TDisplaySource DisplaySource() const { return m_source; }
    void SetDisplaySource(TDisplaySource source) { m_source = source; }
    TdtmSQL& SqlBuilder() { return m_sql; }
    TSearchFormPersistence& SearchForm() { return m_searchForm; }

    // The distinct group names of the group table in table order (its current row kept).
    QStringList GroupNames() const;
    // What the display shows now: every displayed event's position and state, the label texts
    // of the blown-away events, the title and the introduction box.
    std::vector<TViewEventPosition> DisplayedPositions() const;
    QStringList BlownAwayLabels() const;
    TViewDecorations DisplayedDecorations() const;
    // The title text (the search dialog's description of its search).
    void SetTitleText(const QString& text);

    // Changes the user made to the title and the introduction box (typed, moved, resized, shown
    // or hidden, font, colour) that their view does not store. They belong to the view shown
    // when they were made: applying that view again (after an edit, a display setting, an undo)
    // keeps them, showing another view or a search title sets them aside until the view is
    // shown again, a save stores them in their views, and closing asks as for any unsaved change.
    // DecorationsChanged: the shown view has such changes; HasUnstoredDecorations: any view.
    bool DecorationsChanged() const;
    bool HasUnstoredDecorations() const { return DecorationsChanged() || !m_setAside.empty(); }
    // The user changed the title or the box: the window's mark of a changed view follows.
    void DecorationsEdited();
    // Writes the changes of every view still listed into its view (one undo step); the shown
    // title and box then match what their view stores.
    void StoreDecorations();
    // View `name` now stores what it is to show (Update View, the view editor's OK): no change
    // of it is kept.
    void DecorationsStored(const QString& name);
    // A view was renamed: its changes go with it.
    void ViewRenamed(const QString& from, const QString& to);

    // The program's texts.
    static QString NoResultsText() { return QCoreApplication::translate("TSearchFlow", "No results."); }
    static QString TooManyResultsTitle() {
        return QCoreApplication::translate("TSearchFlow", "Too many results. Refine your search.");
    }
    static QString TooManyResultsText();
    static QString TooLargeNumberText() { return QCoreApplication::translate("TSearchFlow", "Too large number."); }
    // The warning shown when a view's stored SQL text is not used (`reason` says why).
    static QString UnsafeViewSqlText(const QString& view, const QString& reason);

private:
    struct TState {
        TSearchRequest Request;
        QString Keywords;
        double Low = NoRangeValue, High = NoRangeValue;
        double DisplayLow = NoRangeValue, DisplayHigh = NoRangeValue;
        bool SqlFromFile = false; // the SQL text is a view's stored one
    };
    // A selection kept for the next search: what it was asked, what it found, and what it
    // depended on.
    struct TSelection {
        TState Asked, Found;
        int Count = 0;
        TSqlBudget Budget;
        int MaxEvents = 0;
        TUnitSystem Units = usYearsAndMonths;
        qint64 Changes = 0;
        quint64 QueryGeneration = 0;
        QString Sql, RunSql;
    };
    // Whether `kept` is what selecting `s` now would find again.
    bool Reusable(const TSelection& kept, const TState& s) const;
    TSelection KeptSelection(const TState& asked, const TState& found, int count) const;
    TSqlBudget BudgetOf(const TState& s) const;

    std::optional<TState> Prepare(const QString& searchText, bool showFeedback, const QString& tags,
                                  const TTimeRange& years, bool useYearArgs, const QString& sql);
    TOutcome Run(std::optional<TState> state);
    TOutcome RunRequest(const TSearchRequest& request, bool sqlFromFile);
    int Select(TState& state);
    int SelectRows(TState& state);
    TOutcome Present(int count);
    void OpenEventQuery(const QString& sql, const QString& runSql, const TSqlBudget& budget);
    void ClearDisplay();
    void ApplyViewDecorations(const TViewDecorations& view);
    // The search of the view just loaded; false when the user stopped it.
    bool RunViewSearch(const QString& name);
    // The view's SQL text is replaced by the text its criteria build, with one warning.
    void RefuseViewSql(const QString& name, const QString& sql, const QString& reason);
    void NotifyViewsList();
    // The title and box shown now are the ones the program set (nothing changed by the user).
    void DecorationsSet();

    TdtmMain& m_dm;
    TTimeLine& m_timeline;
    TDocumentView* m_view = nullptr;
    TdtmSQL m_sql;
    TState m_state;
    TSearchRequest m_viewRequest;
    TSearchFormPersistence m_searchForm;
    TDisplaySource m_source = dsNone;
    TOutcome m_outcome = TOutcome::None;
    QStringList m_viewNames;
    QStringList m_refusedViewSql; // view name (lower case) and text of each refused view SQL
    int m_selected = -1;
    TViewDecorations m_decorations;
    // The user's changes of the title and box are told from what the program last set; they
    // belong to m_decorationsView. Changes of views not shown, by lower-case view name.
    TViewDecorations m_decorationsAsSet;
    QString m_decorationsView;
    std::map<QString, TViewDecorations> m_setAside;
    TSqlBudget m_fileSqlBudget = kFileSqlBudget;
    bool m_keepSelection = false;
    std::optional<TSelection> m_kept;
};
