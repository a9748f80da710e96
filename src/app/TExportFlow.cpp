// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TExportFlow.h"

#include "app/TimelineDocument.h"
#include "common/Dialogs.h"
#include "common/Progress.h"
#include "display/TtlEventList.h"
#include "exchange/ExportFormats.h"
#include "storage/IO.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString Caption() {
    return QCoreApplication::translate("TExportFlow", "Export for Other Programs");
}

// Only EVzError is swallowed; any other exception still reaches the caller.
void Remember(const QString& key, const QString& value) {
    try {
        WriteUserValue(key, value);
    } catch (const EVzError&) {
        // Only a convenience: the next export starts in the default folder.
    }
}
} // namespace

TExportTimeline TExportFlow::Timeline() {
    TTimeLine& tl = m_doc.Timeline();
    TExportTimeline t;
    t.Units = tl.Units();
    const TViewDecorations shown = m_doc.SearchFlow().DisplayedDecorations();
    // A hidden or blank title falls back to the file's base name: "Rome.v2.tml" gives "Rome.v2".
    t.Title = shown.TitleVisible ? shown.Title.trimmed() : QString();
    if (t.Title.isEmpty())
        t.Title = QFileInfo(m_doc.State().FileName).completeBaseName();
    if (shown.TextBoxVisible)
        t.Introduction = shown.TextBox.trimmed();
    t.Identity = m_doc.EnsureTimelineID();
    t.DefaultBarColour = tl.Events().DefaultBarColor();
    t.DefaultLabelColour = tl.Events().DefaultLabelFont().Color;
    return t;
}

TExportResult TExportFlow::Export(const QString& path,
                                  const std::optional<std::vector<int>>& eventIDs,
                                  const std::function<void(qsizetype, qsizetype)>& onProgress) {
    // The format comes from the path's extension alone. An unknown extension is refused before
    // anything is read.
    const std::optional<TExportFormat> format = ExportFormatOf(path);
    if (!format)
        throw EExportRefused(
            QCoreApplication::translate("TExportFlow", "\"%1\" does not end in %2; the file's extension chooses the format.")
                .arg(QFileInfo(path).fileName(), ExtensionsText()));
    // The unit check also runs before the snapshot, so a refused export reads no events.
    if (const std::optional<QString> refusal = ExportRefusal(*format, m_doc.Timeline().Units()))
        throw EExportRefused(*refusal);
    const TExportSnapshot snapshot =
        ReadExportSnapshot(m_doc.Data().ffDB, Timeline(), eventIDs, onProgress);
    return WriteExport(*format, snapshot, path);
}

std::optional<QString> TExportFlow::Run() {
    const QString base = QFileInfo(m_doc.State().FileName).completeBaseName();
    const TUnitSystem units = m_doc.Timeline().Units();
    // The last export's format, when it can hold this timeline.
    TExportFormat last = ExportFormatOf(QStringLiteral("x") + ReadUserValue(ExtensionKey()))
                             .value_or(TExportFormat::Csv);
    if (ExportRefusal(last, units))
        last = TExportFormat::Csv;
    const QString extension = ExportExtension(last);
    TFileDialogOptions options;
    options.Title = Caption();
    options.Filter = ExportFilter(last, units);
    // The leading dot is dropped for the dialog: ".csv" becomes "csv".
    options.DefaultExt = extension.mid(1);
    const QString remembered = ReadUserValue(FolderKey());
    // The remembered folder is used only while it still names a directory.
    options.InitialFolder =
        !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : m_doc.DialogFolder();
    options.FileName = (base.isEmpty() ? QCoreApplication::translate("TExportFlow", "Timeline") : base) + extension;
    options.OverwritePrompt = true;
    const std::optional<QString> path = Dialogs().SaveFileName(options);
    // A cancelled dialog or an empty path ends here, before anything is remembered.
    if (!path || path->isEmpty())
        return std::nullopt;
    // The folder is remembered as soon as a path is chosen, even if the export then fails.
    Remember(FolderKey(), QFileInfo(*path).absolutePath());

    TExportResult result;
    try {
        // The hider and busy cursor live inside the try block, so they are released before a
        // message box shows.
        TProgressHider hider;
        TBusyCursor busy;
        // The progress window needs more than ProgressFrom records: 2001 events show the stage and
        // meter, while 2000 do not, and the callback then returns at once.
        const bool large = m_doc.Data().tblEvent.HasMoreRecordsThan(ProgressFrom);
        if (large)
            SetStage(QCoreApplication::translate("TExportFlow", "Exporting..."));
        result = Export(*path, std::nullopt, [large](qsizetype done, qsizetype total) {
            if (!large)
                return;
            Progress().SetMeter(done, total);
            Progress().ProcessEvents();
        });
    } catch (const EExportRefused& e) {
        // EExportRefused is caught first and shown as a warning; any other EVzError is shown as an
        // error.
        Dialogs().ShowMessage(TMsgKind::Warning, e.Message(), Caption());
        return std::nullopt;
    } catch (const EVzError& e) {
        Dialogs().ShowMessage(TMsgKind::Error, e.Message(), Caption());
        return std::nullopt;
    }
    // The extension is stored lower-cased with its dot only after a successful write: "Out.JSON"
    // gives ".json".
    Remember(ExtensionKey(), QLatin1Char('.') + QFileInfo(*path).suffix().toLower());
    // A message follows a success only when some events were left out.
    if (result.LeftOut() > 0)
        Dialogs().ShowMessage(TMsgKind::Information, result.Summary(), Caption());
    return *path;
}
