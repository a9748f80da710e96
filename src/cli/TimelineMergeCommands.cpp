// merge: every group and event of another timeline added to a timeline, as "Import from
// Vezizivu..." does.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "exchange/TimelineMerge.h"
#include "storage/Container.h"
#include "storage/TimelineFile.h"

#include <QFileInfo>

namespace {
int RunMerge(const TCliArgs& args) {
    args.AllowOnly({});
    const QStringList& p = args.Positional();
    if (p.size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the timeline to import.")};
    if (!QFileInfo(p[1]).isFile())
        throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(p[1])};
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, p[0], true);
    TMergeResult result;
    try {
        result = MergeTimeline(doc.Data(), p[1]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    CliSave(doc);
    CliOut(QStringLiteral("%1 group(s) and %2 event(s) imported.").arg(result.Groups).arg(result.Events));
    return 0;
}
} // namespace

void RegisterTimelineMergeCommands(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("merge"), QStringLiteral("merge FILE.tml OTHER.tml"), {}, RunMerge});
}
