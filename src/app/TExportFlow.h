// SPDX-License-Identifier: GPL-3.0-or-later
// "Export for Other Programs...": the open timeline's events written for other programs, in
// the format the chosen file's extension names (CSV, the Timeline program's .timeline,
// TimelineJS .json, iCalendar .ics; see exchange/ExportFormats.h). The command line's "export"
// runs Export.
#pragma once

#include "exchange/ExportResult.h"
#include "exchange/ExportSnapshot.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TTimelineDocument;

class TExportFlow {
public:
    explicit TExportFlow(TTimelineDocument& doc) : m_doc(doc) {}

    // Asks for the file through the dialogs hook (offering the formats that can hold the
    // timeline, starting in the folder of the last export with its format), writes it, and shows a
    // refusal, a failure or the events left out as a message. The progress window shows for large
    // timelines. Returns the path written; nothing when cancelled, refused or failed.
    std::optional<QString> Run();

    // Writes `path` in the format of its extension: every event of the timeline, or those of
    // `eventIDs`. Throws EExportRefused for an extension or unit system the formats cannot take
    // and EVzError when the file cannot be written (an older file of that name stays).
    TExportResult Export(const QString& path,
                         const std::optional<std::vector<int>>& eventIDs = std::nullopt,
                         const std::function<void(qsizetype, qsizetype)>& onProgress = {});

    // The timeline as the exports describe it: its units, the title and introduction it shows
    // (the file's name when no title is shown), its identity and default colours.
    TExportTimeline Timeline();

    // Timelines with more events than this show the progress window while they are exported.
    static constexpr int ProgressFrom = 2000;
    static QString ExtensionsText() { return QCoreApplication::translate("TExportFlow", ".csv, .timeline, .json or .ics"); }
    // The per-user values that remember the last export's folder and extension.
    static QString FolderKey() { return QStringLiteral("ExportFolder"); }
    static QString ExtensionKey() { return QStringLiteral("ExportExtension"); }

private:
    TTimelineDocument& m_doc;
};
