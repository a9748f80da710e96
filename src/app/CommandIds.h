// SPDX-License-Identifier: GPL-3.0-or-later
// The identifiers of the main window's commands and of the ribbon's drop-down buttons. The
// action registry holds one entry per identifier (TActionRegistry.cpp), in ribbon order.
#pragma once

enum class TCommandId {
    // File
    actNew, actOpen, actOpenRecent, actSave, actSaveAs, actPrint, FilePrintSetup1, actPrintPoster, actClose, FileExit1,
    // Setup
    mnuUnits, actUnitsCalendarDates, actUnitsYearsAndMonths, actUnitsYearsAndWeeks, actUnitsDaysAndHours,
    actUnitsHoursAndMinutes, actUnitsSteps, actUnitsKilometresAndMetres, actUnitsMetresAndCentimetres,
    actAxisText, mnuAxisTextPosition, actAxisTextTop, actAxisTextMiddle, actAxisTextBottom,
    actBackgroundPic, actNoBackground, actToggleToKioskMode,
    // Edit
    actAddEventWiz, actGroups, actShiftEvents, actDuplicateEvent, actPasswordProtection,
    actUndo, actRedo,
    // Display
    actGridLines, actViewLegend, actEras, actLabelStyle, actAutoWrapLabels, actAxisFont, actAxisLabelColor, actAxisStyle,
    actAxisOrientation, actShowRealBarHeight, actViewTitle, actAnnotation,
    // Views
    actAdvSearch, actShowAll, actManageViews, actEditView, actUpdateViewFromDisplay, actZoomQuery,
    actSelectionMode, actBlowawayMode, actRestoreEvents,
    // Exports / Imports
    actCopyTimeline, actSaveImage, actExportToExcel, actExportToWord, actExportForPrograms, actImportFromExcel, actImportEvents,
    actImportPictures,
    actMiniSmartExport, actMiniSmartImport, mnuReport, actMilageWordReport, actMilageWordReportScreen,
    actPublishToWeb, actExportWebPage,
    // Other
    actHelp, actOptions, actAbout, mnuAdvancedDisplay, actBays, actMinimumBarHeight, actBarWidth, mnuDefaults, actBarColour,
    actBarOutlineColor, actLabelFont, actSetAsDef, actDefaultBarWidth, actScale, actShowHints,
    // The slide show (on the Views tab), then the Other tab's right-click menu
    actSlideShowPlay, actUnlockLabels, actFitBkgnd,
    // The event tool panel and the detail pages
    actPrevious, actNext, actBack, actCopy,
    // Run by code, or offered by no control in normal use
    actShowTimeline, actSearch, actClearX, actProperties, actNoAxis, actAxisCentre, actAxisLeft, actZoomInMode,
    actTransLabels,
    actLabelFmt, actMaxEvents, actRangeZoomCont,
    // Keys only: the zoom of the timeline, and the deletion of events
    actZoomIn, actZoomOut, actDeleteRange,
    // The Display tab's label setting
    actHideOverlappingLabels,
    Count
};
