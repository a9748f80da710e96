// SPDX-License-Identifier: GPL-3.0-or-later
// merge: every group and event of another timeline added to a timeline, as "Import from
// Vezizivu..." does; smart-export and smart-import: the events a search or view shows written to
// a new timeline file, and such a file merged back by global IDs.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "exchange/SmartExchange.h"
#include "exchange/TimelineMerge.h"
#include "storage/IniFile.h"
#include "storage/TdtmMain.h"
#include "storage/TUndoScope.h"
#include "storage/TableFields.h"
#include "storage/Container.h"
#include "storage/TimelineFile.h"

#include <QFileInfo>

namespace {
int RunMerge(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    const QStringList& p = args.Positional();
    if (p.size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline to import.")};
    if (!QFileInfo(p[0]).isFile())
        throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(p[0])};
    TMergeResult result;
    try {
        result = MergeTimeline(doc.Data(), p[0]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    doc.AddEras(result.Eras, QStringLiteral("Import Eras"));
    CliOut(QStringLiteral("%1 group(s) and %2 event(s) imported.").arg(result.Groups).arg(result.Events));
    return 0;
}
int RunSmartExport(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("search"), QStringLiteral("view")});
    const QStringList& p = args.Positional();
    if (p.size() != 1)
        throw TCliUsageError{QStringLiteral("Give the file to export to.")};
    const auto search = args.Option(QStringLiteral("search"));
    const auto view = args.Option(QStringLiteral("view"));
    if (search && view)
        throw TCliUsageError{QStringLiteral("Give either --search or --view.")};
    if (!QFileInfo(QFileInfo(p[0]).absolutePath()).isDir())
        throw TCliRefused{QStringLiteral("The folder of \"%1\" does not exist.").arg(p[0])};
    TdtmMain& dm = doc.Data();
    // Every event gets its global ID and the events on screen are found again; the timeline is
    // saved with the IDs once the export is written (alone) or at the end of the batch.
    try {
        TUndoScope scope(dm, QStringLiteral("Export Events On Screen As Vezizivu"));
        if (AssignMissingGlobalIDs(dm.ffDB) > 0)
            doc.SetModified(true);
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
        source.EventIDs.push_back(dm.qryEvent.Value(EventField::ID).toInt());
    source.TimelineID = doc.EnsureTimelineID();
    doc.SetModified(true);
    source.WorkingFolder = doc.File().WorkingFolder();
    source.TimelinePath = doc.State().FileName;
    // The export carries the settings as they are now, as a save would write them.
    doc.WriteSettings(source.WorkingFolder + QStringLiteral("Vezizivu.ini"), true);
    const TSmartResult result = SmartExport(dm, source, QFileInfo(p[0]).absoluteFilePath());
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    CliOut(result.Path);
    return 0;
}

int RunSmartImport(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({});
    const QStringList& p = args.Positional();
    if (p.size() != 1)
        throw TCliUsageError{QStringLiteral("Give the exported timeline.")};
    if (!QFileInfo(p[0]).isFile())
        throw TCliRefused{QStringLiteral("The file \"%1\" does not exist.").arg(p[0])};
    // The exported copy is saved with global IDs for its events first, so that events added
    // there keep theirs on every later import.
    try {
        AssignMissingGlobalIDsInFile(p[0]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    const QString timelineID = TIniFile(doc.File().WorkingFolder() + QStringLiteral("Vezizivu.ini"))
                                   .ReadText(QStringLiteral("General"), QStringLiteral("ID"), {});
    TSmartResult result;
    try {
        result = SmartImport(doc.Data(), timelineID, p[0]);
    } catch (const ENotATimeline&) {
        throw TCliRefused{TTimelineFile::NotValidFileText()};
    }
    for (const QString& warning : result.Warnings)
        CliErr(warning);
    doc.AddEras(result.Eras, QStringLiteral("Import Eras"));
    CliOut(QStringLiteral("%1 event(s) updated, %2 event(s) added.").arg(result.Updated).arg(result.Added));
    return 0;
}
} // namespace

void RegisterTimelineMergeCommands(TCliRegistry& registry) {
    // Each works through the staging tables, attached to the database for the length of the command.
    for (TCliCommand command :
         {CliDocumentCommand(QStringLiteral("merge"), QStringLiteral("OTHER.tml"), {}, TCliAccess::Changes, RunMerge),
          CliDocumentCommand(QStringLiteral("smart-export"), QStringLiteral("CHOSEN.tml [--search TEXT | --view NAME]"),
                             {}, TCliAccess::Changes, RunSmartExport),
          CliDocumentCommand(QStringLiteral("smart-import"), QStringLiteral("EXPORTED.tml"), {}, TCliAccess::Changes,
                             RunSmartImport)}) {
        command.OwnTransaction = true;
        registry.push_back(command);
    }
}
