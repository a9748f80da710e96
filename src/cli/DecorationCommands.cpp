// legend: the legend a view shows, one line per group (name, tab, colour text), or the line
// "No groups used".
#include "app/TimelineDocument.h"
#include "app/TSearchFlow.h"
#include "cli/CliCommand.h"
#include "common/ColourText.h"
#include "display/TmLn.h"
#include "display/TtlDecorations.h"
#include "search/Views.h"

namespace {
int RunLegend(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("view")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file.")};
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, args.Positional()[0], false);
    const auto view = args.Option(QStringLiteral("view"));
    doc.SearchFlow().ShowView(view ? CliViewName(doc, *view) : TtlViews::HomeView());
    const TLegend& legend = doc.Timeline().Decorations().Legend();
    if (legend.Items().empty())
        CliOut(TLegend::NoGroupsText);
    for (const auto& item : legend.Items())
        CliOut(item->Name() + QLatin1Char('\t') + ColorToText(item->Colour()));
    return 0;
}
} // namespace

void RegisterDecorationCommands(TCliRegistry& registry) {
    registry.push_back(
        {QStringLiteral("legend"), QStringLiteral("legend FILE.tml [--view NAME]"), {}, RunLegend});
}
