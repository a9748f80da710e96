// SPDX-License-Identifier: GPL-3.0-or-later
// views, and the --search and --view forms of list: what the program's search and views show,
// through the same search flow the main window uses.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "display/TtlEvent.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "search/TtlViews.h"
#include "storage/DataSet.h"
#include "storage/TableFields.h"

namespace {
void PrintNotice(TSearchFlow::TOutcome outcome) {
    if (outcome == TSearchFlow::TOutcome::TooMany) {
        CliErr(TSearchFlow::TooManyResultsTitle());
        CliErr(TSearchFlow::TooManyResultsText());
    } else if (outcome == TSearchFlow::TOutcome::NoResults) {
        CliErr(TSearchFlow::NoResultsText());
    }
}

QString LineText(const QString& date, const QString& name) {
    return CliField(date) + QLatin1Char('\t') + CliField(name);
}

int RunViews(const TCliArgs& args) {
    args.AllowOnly({});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give exactly one timeline file.")};
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, args.Positional().first(), false, false);
    for (const QString& name : doc.SearchFlow().ViewNames())
        CliOut(CliField(name));
    return 0;
}
} // namespace

QString CliViewName(TTimelineDocument& doc, const QString& name) {
    for (const QString& listed : doc.SearchFlow().ViewNames())
        if (listed.compare(name, Qt::CaseInsensitive) == 0)
            return listed;
    throw TCliRefused{QStringLiteral("The timeline has no view named \"%1\".").arg(name)};
}

int CliListSearchOrView(TTimelineDocument& doc, const std::optional<QString>& searchText,
                        const std::optional<QString>& viewName) {
    TSearchFlow& flow = doc.SearchFlow();
    if (searchText) {
        // "Search..." with this search text. The rows found are listed, never drawn: the
        // display they would be built into is dropped.
        TBuildHold hold(doc.Timeline());
        flow.SetSearchText(*searchText);
        flow.Search();
        doc.Timeline().DropPendingBuild();
    } else {
        flow.ShowView(CliViewName(doc, *viewName));
    }
    switch (flow.LastOutcome()) {
    case TSearchFlow::TOutcome::Stopped:
        throw TCliRefused{};
    case TSearchFlow::TOutcome::TooMany:
    case TSearchFlow::TOutcome::NoResults:
        PrintNotice(flow.LastOutcome());
        return 0;
    default:
        break;
    }
    if (searchText) {
        // The rows of the search, one line each, as the event list's text gives them.
        if (TDataSet* query = doc.Timeline().DataSource(); query && query->Active())
            for (query->First(); !query->Eof(); query->Next())
                CliOut(LineText(query->AsString(RowField::Date), query->AsString(EventField::Name)));
        return 0;
    }
    // A view shows its events without the ones it keeps blown away or hidden under a parent.
    for (const auto& event : doc.Timeline().Events().Items())
        if (event->IsShown())
            CliOut(LineText(event->DateText(), event->Name()));
    return 0;
}

void RegisterSearchCommands(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("views"), QStringLiteral("views FILE.tml"), {}, RunViews});
    registry.back().TextOnly = CliAlwaysTextOnly;
}
