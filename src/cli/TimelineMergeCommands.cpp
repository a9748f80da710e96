// merge: every group and event of another timeline added to a timeline, as "Import from
// Vezizivu..." does; smart-export and smart-import: the events a search or view shows written to
// a new timeline file, and such a file merged back by global IDs.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "storage/IniFile.h"
#include "storage/MainDataMod.h"
#include "storage/TUndoScope.h"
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
int RunSmartExport(const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("search"), QStringLiteral("view")});
    const QStringList& p = args.Positional();
    if (p.size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the file to export to.")};
    const auto search = args.Option(QStringLiteral("search"));
    const auto view = args.Option(QStringLiteral("view"));
    if (search && view)
        throw TCliUsageError{QStringLiteral("Give either --search or --view.")};
    if (!QFileInfo(QFileInfo(p[1]).absolutePath()).isDir())
        throw TCliRefused{QStringLiteral("The folder of \"%1\" does not exist.").arg(p[1])};
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, p[0], true);
    TdtmMain& dm = doc.Data();
    // Every event gets its global ID, the events on screen are found again, the timeline is saved.
    try {
        TUndoScope scope(dm, QStringLiteral("Export Events On Screen As Vezizivu"));
        if (AssignMissingGlobalIDs(dm.ffDB) > 0)
            doc.Timeline().SetModified(true);
    } catch (const EVzError& e) {
        CliErr(GlobalIdErrorText(e.Message()));
    }
    TSearchFlow& flow = doc.SearchFlow();
    if (search) {
        flow.SetSearchText(*search);
        flow.Search();
    } else {
        flow.ShowView(CliViewName(doc, view.value_or(QStringLiteral("Home"))));
    }
    if (flow.LastOutcome() == TSearchFlow::TOutcome::Stopped)
        throw TCliRefused{};
    TSmartExportSource source;
    for (dm.qryEvent.First(); dm.qryEvent.Active() && !dm.qryEvent.Eof(); dm.qryEvent.Next())
        source.EventIDs.push_back(dm.qryEvent.Value(QStringLiteral("ID")).toInt());
    source.TimelineID = doc.EnsureTimelineID();
    doc.Timeline().SetModified(true);
    CliSave(doc);
    source.WorkingFolder = doc.File().WorkingFolder();
    source.TimelinePath = doc.Timeline().FileName();
    const TSmartResult result = SmartExport(dm, source, QFileInfo(p[1]).absoluteFilePath());
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    CliOut(result.Path);
    return 0;
}

int RunSmartImport(const TCliArgs& args) {
    args.AllowOnly({});
    const QStringList& p = args.Positional();
    if (p.size() != 2)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the exported timeline.")};
    if (!QFileInfo(p[1]).isFile())
        throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(p[1])};
    // The exported copy is saved with global IDs for its events first, so that events added
    // there keep theirs on every later import.
    try {
        AssignMissingGlobalIDsInFile(p[1]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    TTimelineDocument doc;
    TCliSession session(doc);
    CliOpen(doc, p[0], true);
    const QString timelineID = TIniFile(doc.File().WorkingFolder() + QStringLiteral("Vezizivu.ini"))
                                   .ReadText(QStringLiteral("General"), QStringLiteral("ID"), {});
    TSmartResult result;
    try {
        result = SmartImport(doc.Data(), timelineID, p[1]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    CliSave(doc);
    CliOut(QStringLiteral("%1 event(s) updated, %2 event(s) added.").arg(result.Updated).arg(result.Added));
    return 0;
}
} // namespace

void RegisterTimelineMergeCommands(TCliRegistry& registry) {
    registry.push_back({QStringLiteral("merge"), QStringLiteral("merge FILE.tml OTHER.tml"), {}, RunMerge});
    registry.push_back({QStringLiteral("smart-export"),
                        QStringLiteral("smart-export FILE.tml CHOSEN.tml [--search TEXT | --view NAME]"), {},
                        RunSmartExport});
    registry.push_back({QStringLiteral("smart-import"), QStringLiteral("smart-import FILE.tml EXPORTED.tml"), {},
                        RunSmartImport});
}
