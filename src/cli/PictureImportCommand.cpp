// SPDX-License-Identifier: GPL-3.0-or-later
// import-pictures: the JPEG and PNG files of a folder as events, as "Import Pictures..." makes them.
#include "app/TimelineDocument.h"
#include "cli/CliCommand.h"
#include "editing/PictureFolderImport.h"

namespace {
// Takes the folder as the single positional value, fills the import options and imports into the
// document's data using the timeline's unit system. Each skipped file goes to the error stream on
// its own line, then a report goes to the output; skipped files do not fail the command, which
// returns 0.
int RunImportPictures(TTimelineDocument& doc, const TCliArgs& args) {
    args.AllowOnly({QStringLiteral("recursive"), QStringLiteral("group")});
    if (args.Positional().size() != 1)
        throw TCliUsageError{QStringLiteral("Give the timeline file and the folder of pictures.")};
    TPictureImportOptions options;
    options.Folder = args.Positional().first();
    options.Recursive = args.Flag(QStringLiteral("recursive"));
    // Without --group the import gets an empty group name.
    options.Group = args.Option(QStringLiteral("group")).value_or(QString());
    const TPictureImportOutcome outcome = ImportPictures(doc.Data(), doc.Timeline().Units(), options);
    for (const QString& skipped : outcome.Skipped)
        CliErr(QStringLiteral("Skipped: %1").arg(CliField(skipped)));
    CliOut(PictureImportReport(outcome));
    return 0;
}
} // namespace

void RegisterPictureImportCommand(TCliRegistry& registry) {
    // The command is registered as one that changes the document. "recursive" is listed separately
    // from "group", matching how the code reads it through Flag rather than Option.
    registry.push_back(CliDocumentCommand(QStringLiteral("import-pictures"),
                                          QStringLiteral("FOLDER [--recursive] [--group NAME]"),
                                          {QStringLiteral("recursive")}, TCliAccess::Changes, RunImportPictures));
}
