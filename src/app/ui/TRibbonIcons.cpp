// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TRibbonIcons.h"

#include "app/TActionRegistry.h"
#include "app/ui/TSvgIconEngine.h"

#include <QFile>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the ribbon resources are registered in
// this file-scope function. ReadResource calls it before each read.
static void InitRibbonResources() {
    Q_INIT_RESOURCE(ribbon);
}

using enum TCommandId;

namespace {
// The colours the pictures are drawn in; each picture takes its tab's colour in their place.
const QByteArray kInk("#2b579a");
// Both colour strings are replaced byte for byte in each picture, so only this exact spelling
// inside a file is recoloured.
const QByteArray kTint("#cfdcf0");

// The picture of each command: a file of ribbon/ (nullptr for commands without one).
const char* PictureOf(TCommandId id) {
    // Several commands share one picture; for example, actCopyTimeline, actDuplicateEvent and
    // actMiniSmartExport all use "copy". Any command not listed has no picture.
    switch (id) {
    case actNew: return "document";
    case actOpen: return "folder";
    case actOpenRecent: return "folder";
    case actSave: return "disk";
    case actSaveAs: return "disk-pen";
    case actPrint: return "printer";
    case FilePrintSetup1: return "printer-gear";
    case actPrintPoster: return "printer";
    case actClose: return "close";
    case FileExit1: return "exit";
    case mnuUnits: return "ruler";
    case actAxisText: return "text-a";
    case mnuAxisTextPosition: return "text-position";
    case actBackgroundPic: return "picture";
    case actNoBackground: return "no-picture";
    case actToggleToKioskMode: return "screen";
    case actAddEventWiz: return "add-event";
    case actGroups: return "groups";
    case actShiftEvents: return "shift";
    case actUndo: return "undo";
    case actRedo: return "redo";
    case actLabelStyle: return "label";
    case actViewTitle: return "text-a";
    case actAnnotation: return "page";
    case actAxisFont: return "font";
    case actAxisLabelColor: return "palette";
    case actAxisStyle: return "axis-style";
    case actAxisOrientation: return "compass";
    case actAdvSearch: return "search";
    case actShowAll: return "eye";
    case actManageViews: return "views";
    case actEditView: return "edit-view";
    case actUpdateViewFromDisplay: return "refresh";
    case actRestoreEvents: return "restore";
    case actSlideShowPlay: return "play";
    case actCopyTimeline: return "copy";
    case actSaveImage: return "save-image";
    case actExportToExcel: return "sheet";
    case actExportToWord: return "page";
    case actExportForPrograms: return "export-timeline";
    case actImportFromExcel: return "import-sheet";
    case actImportEvents: return "import-timeline";
    case actImportPictures: return "picture";
    case actDuplicateEvent: return "copy";
    case actMiniSmartExport: return "copy";
    case actMiniSmartImport: return "import-timeline";
    case mnuReport: return "page";
    case actPublishToWeb: return "globe";
    case actExportWebPage: return "screen";
    case actHelp: return "help";
    case actOptions: return "gear";
    case actAbout: return "info";
    case mnuAdvancedDisplay: return "bays";
    case mnuDefaults: return "defaults";
    case actScale: return "scale";
    case actShowHints: return "hints";
    case actZoomQuery: return "search";
    default: return nullptr;
    }
}

// Any tab not listed, and any out-of-range value, takes the default colour at the end.
QColor TabColour(TRibbonTab tab) {
    switch (tab) {
    case TRibbonTab::File: return QColor(43, 87, 154);
    case TRibbonTab::Setup: return QColor(0, 120, 110);
    case TRibbonTab::Edit: return QColor(176, 82, 30);
    case TRibbonTab::DisplayTab: return QColor(112, 64, 160);
    case TRibbonTab::Views: return QColor(30, 120, 60);
    case TRibbonTab::ExportsImports: return QColor(150, 40, 70);
    default: return QColor(70, 80, 95);
    }
}

// A resource that is absent or cannot be opened gives an empty array, and the callers turn that
// into a null icon.
QByteArray ReadResource(const QString& path) {
    InitRibbonResources();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

// Example: actSave gives ":/ribbon/disk.svg"; a command without a picture gives an empty string.
QString TRibbonIcons::PicturePath(TCommandId id) {
    const char* name = PictureOf(id);
    return name ? QStringLiteral(":/ribbon/%1.svg").arg(QLatin1String(name)) : QString();
}

QByteArray TRibbonIcons::PictureSvg(TCommandId id) {
    const QString path = PicturePath(id);
    if (path.isEmpty())
        return {};
    QByteArray svg = ReadResource(path);
    // The colour comes from the command's tab in the registry's table. The ink string is replaced
    // by the colour's #rrggbb name.
    const QColor colour = TabColour(TActionRegistry::Def(id).Tab);
    svg.replace(kInk, colour.name().toLatin1());
    // The tint: a fifth of the tab's colour on white, so fills stay quiet behind the outlines.
    const auto mix = [](int c) { return (c + 4 * 255) / 5; };
    // Example: the Edit tab's colour (176, 82, 30) gives ((176 + 1020) / 5, (82 + 1020) / 5, (30 +
    // 1020) / 5) = (239, 220, 210), using integer division.
    const QColor tint(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
    svg.replace(kTint, tint.name().toLatin1());
    return svg;
}

// The engine is handed the recoloured picture. A command with no picture, or one that cannot be
// read, gets a null icon.
QIcon TRibbonIcons::Icon(TCommandId id, int) {
    QByteArray svg = PictureSvg(id);
    if (svg.isEmpty())
        return {};
    return QIcon(new TSvgIconEngine(std::move(svg)));
}

// The application's icon is read as it is, with no recolouring; a missing resource gives a null
// icon.
QIcon TRibbonIcons::AppIcon() {
    QByteArray svg = ReadResource(QStringLiteral(":/icons/com.corvane.Vezizivu.svg"));
    if (svg.isEmpty())
        return {};
    return QIcon(new TSvgIconEngine(std::move(svg)));
}
