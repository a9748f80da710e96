// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TActionRegistry.h"

#include "common/Errors.h"

#include <QAction>
#include <QActionGroup>

using namespace cmd;
using enum TCommandId;

namespace {
// Parent value for entries that sit outside any drop-down. Count lies past every real id, so no
// Menu entry's id equals it, and the parent scan in Refresh never counts a top-level command as an
// item. FindByName also returns Count for "not found".
constexpr TCommandId None = TCommandId::Count;
// Shorthand flag combinations for the table rows below. Every one of them includes Ribbon.
constexpr unsigned R = Ribbon;
// These rows pass InSet in every set except None: NoFile and EventDetail through their own flags,
// and Timeline because they carry neither DetailOnly nor ReadOnlyBlocked.
constexpr unsigned NF = NoFileSet | EventDetailSet | Ribbon; // in every page's set
// In the event-detail and timeline sets but not the no-file set. An example is Save, which has
// nothing to act on without a timeline.
constexpr unsigned ED = EventDetailSet | Ribbon;
// Only in the timeline set, and left out of it while SetReadOnlyCopy(true) is in force. A row can
// add EventDetailSet to stay available on the detail page, as actDuplicateEvent does.
constexpr unsigned RO = ReadOnlyBlocked | Ribbon;
// Only makes the action checkable. Mutual exclusion comes from a nonzero radio group number in the
// row. actNoAxis, for example, is exclusive through group 3 while carrying only Checkable.
constexpr unsigned Radio = Checkable | Ribbon;

// Ribbon order: tabs in order, buttons left to right, drop-down items after their button.
constexpr TCommandDef kCommands[] = {
    {actNew, "actNew", QT_TRANSLATE_NOOP("TActionRegistry", "&New"), QT_TRANSLATE_NOOP("TActionRegistry", "Start a new, empty timeline"), TRibbonTab::File, None, 0, NF},
    {actOpen, "actOpen", QT_TRANSLATE_NOOP("TActionRegistry", "&Open..."), QT_TRANSLATE_NOOP("TActionRegistry", "Open a timeline file"), TRibbonTab::File, None, 0, NF},
    {actOpenRecent, "actOpenRecent", QT_TRANSLATE_NOOP("TActionRegistry", "Open Recent"), QT_TRANSLATE_NOOP("TActionRegistry", "Open one of the timelines opened or saved last"), TRibbonTab::File, None, 0, NF},
    {actSave, "actSave", QT_TRANSLATE_NOOP("TActionRegistry", "Save"), QT_TRANSLATE_NOOP("TActionRegistry", "Save the timeline"), TRibbonTab::File, None, 0, ED},
    {actSaveAs, "actSaveAs", QT_TRANSLATE_NOOP("TActionRegistry", "Save As..."), QT_TRANSLATE_NOOP("TActionRegistry", "Save the timeline under a new name"), TRibbonTab::File, None, 0, ED},
    {actPrint, "actPrint", QT_TRANSLATE_NOOP("TActionRegistry", "&Print"), QT_TRANSLATE_NOOP("TActionRegistry", "Print the timeline"), TRibbonTab::File, None, 0, ED},
    {FilePrintSetup1, "FilePrintSetup1", QT_TRANSLATE_NOOP("TActionRegistry", "Print Set&up..."), QT_TRANSLATE_NOOP("TActionRegistry", "Choose and set up the printer"), TRibbonTab::File, None, 0, ED},
    {actPrintPoster, "actPrintPoster", QT_TRANSLATE_NOOP("TActionRegistry", "Print Poster..."), QT_TRANSLATE_NOOP("TActionRegistry", "Print the whole timeline across several pages"), TRibbonTab::File, None, 0, R},
    {actClose, "actClose", QT_TRANSLATE_NOOP("TActionRegistry", "&Close"), QT_TRANSLATE_NOOP("TActionRegistry", "Close the timeline"), TRibbonTab::File, None, 0, ED},
    {FileExit1, "FileExit1", QT_TRANSLATE_NOOP("TActionRegistry", "E&xit"), QT_TRANSLATE_NOOP("TActionRegistry", "Close Vezizivu"), TRibbonTab::File, None, 0, NF},

    {mnuUnits, "mnuUnits", QT_TRANSLATE_NOOP("TActionRegistry", "Vezizivu Units..."), QT_TRANSLATE_NOOP("TActionRegistry", "Choose the units this timeline measures time in"), TRibbonTab::Setup, None, 0, Menu | R},
    {actUnitsCalendarDates, "actUnitsCalendarDates", QT_TRANSLATE_NOOP("TActionRegistry", "Calendar Dates"), QT_TRANSLATE_NOOP("TActionRegistry", "Dates of the calendar"), TRibbonTab::Setup, mnuUnits, 1000, Radio | Checked},
    {actUnitsYearsAndMonths, "actUnitsYearsAndMonths", QT_TRANSLATE_NOOP("TActionRegistry", "Years and Months"), QT_TRANSLATE_NOOP("TActionRegistry", "Years and months, BC and AD"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsYearsAndWeeks, "actUnitsYearsAndWeeks", QT_TRANSLATE_NOOP("TActionRegistry", "Years and Weeks (legacy)"), QT_TRANSLATE_NOOP("TActionRegistry", "Years and weeks (kept for older timelines)"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsDaysAndHours, "actUnitsDaysAndHours", QT_TRANSLATE_NOOP("TActionRegistry", "Days and Hours"), QT_TRANSLATE_NOOP("TActionRegistry", "Days and hours"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsHoursAndMinutes, "actUnitsHoursAndMinutes", QT_TRANSLATE_NOOP("TActionRegistry", "Hours and Minutes"), QT_TRANSLATE_NOOP("TActionRegistry", "Hours and minutes"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsSteps, "actUnitsSteps", QT_TRANSLATE_NOOP("TActionRegistry", "Steps"), QT_TRANSLATE_NOOP("TActionRegistry", "Numbered steps"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsKilometresAndMetres, "actUnitsKilometresAndMetres", QT_TRANSLATE_NOOP("TActionRegistry", "Kilometres and Metres"), QT_TRANSLATE_NOOP("TActionRegistry", "Distances in kilometres and metres"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actUnitsMetresAndCentimetres, "actUnitsMetresAndCentimetres", QT_TRANSLATE_NOOP("TActionRegistry", "Metres and Centimetres"), QT_TRANSLATE_NOOP("TActionRegistry", "Distances in metres and centimetres"), TRibbonTab::Setup, mnuUnits, 1000, Radio},
    {actAxisText, "actAxisText", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Text..."), QT_TRANSLATE_NOOP("TActionRegistry", "Edit the caption of the time axis"), TRibbonTab::Setup, None, 0, R},
    {mnuAxisTextPosition, "mnuAxisTextPosition", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Text Position"), QT_TRANSLATE_NOOP("TActionRegistry", "Where the axis caption is drawn"), TRibbonTab::Setup, None, 0, Menu | R},
    {actAxisTextTop, "actAxisTextTop", QT_TRANSLATE_NOOP("TActionRegistry", "Top"), QT_TRANSLATE_NOOP("TActionRegistry", "Axis caption at the top"), TRibbonTab::Setup, mnuAxisTextPosition, 77, Radio},
    {actAxisTextMiddle, "actAxisTextMiddle", QT_TRANSLATE_NOOP("TActionRegistry", "Middle"), QT_TRANSLATE_NOOP("TActionRegistry", "Axis caption in the middle"), TRibbonTab::Setup, mnuAxisTextPosition, 77, Radio | Checked},
    {actAxisTextBottom, "actAxisTextBottom", QT_TRANSLATE_NOOP("TActionRegistry", "Bottom"), QT_TRANSLATE_NOOP("TActionRegistry", "Axis caption at the bottom"), TRibbonTab::Setup, mnuAxisTextPosition, 77, Radio},
    {actBackgroundPic, "actBackgroundPic", QT_TRANSLATE_NOOP("TActionRegistry", "Background Image..."), QT_TRANSLATE_NOOP("TActionRegistry", "Choose a picture for the background"), TRibbonTab::Setup, None, 0, R},
    {actNoBackground, "actNoBackground", QT_TRANSLATE_NOOP("TActionRegistry", "No &Background Image"), QT_TRANSLATE_NOOP("TActionRegistry", "Use a plain background"), TRibbonTab::Setup, None, 0, R},
    {actToggleToKioskMode, "actToggleToKioskMode", QT_TRANSLATE_NOOP("TActionRegistry", "Kiosk Mode"), QT_TRANSLATE_NOOP("TActionRegistry", "Show only the timeline, for visitors to browse; the code typed again leaves it"), TRibbonTab::Setup, None, 0, ED},

    {actAddEventWiz, "actAddEventWiz", QT_TRANSLATE_NOOP("TActionRegistry", "New Event..."), QT_TRANSLATE_NOOP("TActionRegistry", "Add an event to the timeline"), TRibbonTab::Edit, None, 0, RO},
    {actGroups, "actGroups", QT_TRANSLATE_NOOP("TActionRegistry", "Groups..."), QT_TRANSLATE_NOOP("TActionRegistry", "Edit the groups events belong to"), TRibbonTab::Edit, None, 0, RO},
    {actShiftEvents, "actShiftEvents", QT_TRANSLATE_NOOP("TActionRegistry", "Shift Events..."), QT_TRANSLATE_NOOP("TActionRegistry", "Move events earlier or later in time"), TRibbonTab::Edit, None, 0, RO},
    {actDuplicateEvent, "actDuplicateEvent", QT_TRANSLATE_NOOP("TActionRegistry", "Duplicate..."), QT_TRANSLATE_NOOP("TActionRegistry", "Copy the event on show, or the one marked on the timeline, repeated in time"), TRibbonTab::Edit, None, 0, RO | EventDetailSet},
    {actPasswordProtection, "actPasswordProtection", QT_TRANSLATE_NOOP("TActionRegistry", "Password Protection"), QT_TRANSLATE_NOOP("TActionRegistry", "Protect the timeline from changes with a password"), TRibbonTab::Edit, None, 0, RO | Checkable | CheckBox},
    {actUndo, "actUndo", QT_TRANSLATE_NOOP("TActionRegistry", "Undo"), QT_TRANSLATE_NOOP("TActionRegistry", "Take back the last change"), TRibbonTab::Edit, None, 0, RO},
    {actRedo, "actRedo", QT_TRANSLATE_NOOP("TActionRegistry", "Redo"), QT_TRANSLATE_NOOP("TActionRegistry", "Make the change taken back again"), TRibbonTab::Edit, None, 0, RO},

    {actGridLines, "actGridLines", QT_TRANSLATE_NOOP("TActionRegistry", "Gridlines"), QT_TRANSLATE_NOOP("TActionRegistry", "Show grid lines across the timeline"), TRibbonTab::DisplayTab, None, 0, R | Checkable | CheckBox | Checked},
    {actViewLegend, "actViewLegend", QT_TRANSLATE_NOOP("TActionRegistry", "&Legend"), QT_TRANSLATE_NOOP("TActionRegistry", "Show the legend of the groups"), TRibbonTab::DisplayTab, None, 0, R | Checkable | CheckBox},
    {actEras, "actEras", QT_TRANSLATE_NOOP("TActionRegistry", "&Eras..."), QT_TRANSLATE_NOOP("TActionRegistry", "Named periods shaded behind the events"), TRibbonTab::DisplayTab, None, 0, R},
    {actLabelStyle, "actLabelStyle", QT_TRANSLATE_NOOP("TActionRegistry", "Label Style..."), QT_TRANSLATE_NOOP("TActionRegistry", "Choose what the event labels show"), TRibbonTab::DisplayTab, None, 0, R},
    {actAutoWrapLabels, "actAutoWrapLabels", QT_TRANSLATE_NOOP("TActionRegistry", "Auto Wrap Labels"), QT_TRANSLATE_NOOP("TActionRegistry", "Wrap long event labels onto several lines"), TRibbonTab::DisplayTab, None, 0, R | Checkable | CheckBox},
    {actAxisFont, "actAxisFont", QT_TRANSLATE_NOOP("TActionRegistry", "Axis &Font / Colour..."), QT_TRANSLATE_NOOP("TActionRegistry", "Font and colour of the axis texts"), TRibbonTab::DisplayTab, None, 0, R},
    {actAxisLabelColor, "actAxisLabelColor", QT_TRANSLATE_NOOP("TActionRegistry", "Axis &Label Colour..."), QT_TRANSLATE_NOOP("TActionRegistry", "Background colour of the axis labels"), TRibbonTab::DisplayTab, None, 0, R},
    {actAxisStyle, "actAxisStyle", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Style..."), QT_TRANSLATE_NOOP("TActionRegistry", "How the time axis is drawn"), TRibbonTab::DisplayTab, None, 0, R},
    {actAxisOrientation, "actAxisOrientation", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Position / &Orientation..."), QT_TRANSLATE_NOOP("TActionRegistry", "Where the axis lies and which way it runs"), TRibbonTab::DisplayTab, None, 0, R},
    {actShowRealBarHeight, "actShowRealBarHeight", QT_TRANSLATE_NOOP("TActionRegistry", "Show Real Bar Height"), QT_TRANSLATE_NOOP("TActionRegistry", "Draw each bar as long as its time span"), TRibbonTab::DisplayTab, None, 0, R | Checkable | CheckBox},
    {actViewTitle, "actViewTitle", QT_TRANSLATE_NOOP("TActionRegistry", "Toggle &Title On/Off"), QT_TRANSLATE_NOOP("TActionRegistry", "Show or hide the title of the view"), TRibbonTab::DisplayTab, None, 0, R},
    {actAnnotation, "actAnnotation", QT_TRANSLATE_NOOP("TActionRegistry", "Toggle Introduction Text Box On/Off"), QT_TRANSLATE_NOOP("TActionRegistry", "Show or hide the introduction text box of the view"), TRibbonTab::DisplayTab, None, 0, R},

    {actAdvSearch, "actAdvSearch", QT_TRANSLATE_NOOP("TActionRegistry", "Search"), QT_TRANSLATE_NOOP("TActionRegistry", "Find the events to show"), TRibbonTab::Views, None, 0, R},
    {actShowAll, "actShowAll", QT_TRANSLATE_NOOP("TActionRegistry", "Show All"), QT_TRANSLATE_NOOP("TActionRegistry", "Show every event"), TRibbonTab::Views, None, 0, R},
    {actManageViews, "actManageViews", QT_TRANSLATE_NOOP("TActionRegistry", "Organise Views..."), QT_TRANSLATE_NOOP("TActionRegistry", "Rename, reorder and delete saved views"), TRibbonTab::Views, None, 0, R},
    {actEditView, "actEditView", QT_TRANSLATE_NOOP("TActionRegistry", "Edit / Inspect View..."), QT_TRANSLATE_NOOP("TActionRegistry", "Change the selected view"), TRibbonTab::Views, None, 0, R},
    {actUpdateViewFromDisplay, "actUpdateViewFromDisplay", QT_TRANSLATE_NOOP("TActionRegistry", "Update View"), QT_TRANSLATE_NOOP("TActionRegistry", "Store the display in the selected view"), TRibbonTab::Views, None, 0, R},
    {actZoomQuery, "actZoomQuery", QT_TRANSLATE_NOOP("TActionRegistry", "Range Zoom"), QT_TRANSLATE_NOOP("TActionRegistry", "Show the events of a time range"), TRibbonTab::Views, None, 0, R | Hidden},
    {actSelectionMode, "actSelectionMode", QT_TRANSLATE_NOOP("TActionRegistry", "Normal Mode"), QT_TRANSLATE_NOOP("TActionRegistry", "A click on an event opens it"), TRibbonTab::Views, None, 34, Radio | Checked},
    {actBlowawayMode, "actBlowawayMode", QT_TRANSLATE_NOOP("TActionRegistry", "Blowaway Mode"), QT_TRANSLATE_NOOP("TActionRegistry", "A click on an event removes it from the display"), TRibbonTab::Views, None, 34, Radio},
    {actRestoreEvents, "actRestoreEvents", QT_TRANSLATE_NOOP("TActionRegistry", "&Restore Events..."), QT_TRANSLATE_NOOP("TActionRegistry", "Bring back events removed from the display"), TRibbonTab::Views, None, 0, R},

    {actCopyTimeline, "actCopyTimeline", QT_TRANSLATE_NOOP("TActionRegistry", "Copy Image"), QT_TRANSLATE_NOOP("TActionRegistry", "Copy a picture of the timeline"), TRibbonTab::ExportsImports, None, 0, ED},
    {actSaveImage, "actSaveImage", QT_TRANSLATE_NOOP("TActionRegistry", "Save &Image"), QT_TRANSLATE_NOOP("TActionRegistry", "Save a picture of the timeline"), TRibbonTab::ExportsImports, None, 0, ED},
    {actExportToExcel, "actExportToExcel", QT_TRANSLATE_NOOP("TActionRegistry", "Export To Excel"), QT_TRANSLATE_NOOP("TActionRegistry", "Export the events to a spreadsheet"), TRibbonTab::ExportsImports, None, 0, R},
    {actExportToWord, "actExportToWord", QT_TRANSLATE_NOOP("TActionRegistry", "Export to Word"), QT_TRANSLATE_NOOP("TActionRegistry", "Export the events to a document"), TRibbonTab::ExportsImports, None, 0, R},
    {actExportForPrograms, "actExportForPrograms", QT_TRANSLATE_NOOP("TActionRegistry", "Export for Other Programs..."), QT_TRANSLATE_NOOP("TActionRegistry", "Save the events for another program: CSV, Timeline, TimelineJS or iCalendar"), TRibbonTab::ExportsImports, None, 0, R},
    {actImportFromExcel, "actImportFromExcel", QT_TRANSLATE_NOOP("TActionRegistry", "Import from Excel or CSV..."), QT_TRANSLATE_NOOP("TActionRegistry", "Add events from a spreadsheet or CSV file"), TRibbonTab::ExportsImports, None, 0, RO},
    {actImportEvents, "actImportEvents", QT_TRANSLATE_NOOP("TActionRegistry", "Import from Vezizivu..."), QT_TRANSLATE_NOOP("TActionRegistry", "Add the events of another timeline"), TRibbonTab::ExportsImports, None, 0, R},
    {actImportPictures, "actImportPictures", QT_TRANSLATE_NOOP("TActionRegistry", "Import Pictures..."), QT_TRANSLATE_NOOP("TActionRegistry", "Add one event for each photo of a folder, on the date it was taken"), TRibbonTab::ExportsImports, None, 0, RO},
    {actMiniSmartExport, "actMiniSmartExport", QT_TRANSLATE_NOOP("TActionRegistry", "Export Events On Screen As Vezizivu..."), QT_TRANSLATE_NOOP("TActionRegistry", "Export the events shown as a timeline"), TRibbonTab::ExportsImports, None, 0, R | Hidden},
    {actMiniSmartImport, "actMiniSmartImport", QT_TRANSLATE_NOOP("TActionRegistry", "Import Back To Vezizivu..."), QT_TRANSLATE_NOOP("TActionRegistry", "Bring an exported timeline back in"), TRibbonTab::ExportsImports, None, 0, R | Hidden},
    {mnuReport, "mnuReport", QT_TRANSLATE_NOOP("TActionRegistry", "Report"), QT_TRANSLATE_NOOP("TActionRegistry", "Reports of the events"), TRibbonTab::ExportsImports, None, 0, Menu | R | Hidden},
    {actMilageWordReport, "actMilageWordReport", QT_TRANSLATE_NOOP("TActionRegistry", "Report - All Events"), QT_TRANSLATE_NOOP("TActionRegistry", "Report of every event"), TRibbonTab::ExportsImports, mnuReport, 0, R},
    {actMilageWordReportScreen, "actMilageWordReportScreen", QT_TRANSLATE_NOOP("TActionRegistry", "Report - Events On Screen"), QT_TRANSLATE_NOOP("TActionRegistry", "Report of the events shown"), TRibbonTab::ExportsImports, mnuReport, 0, R},
    {actPublishToWeb, "actPublishToWeb", QT_TRANSLATE_NOOP("TActionRegistry", "Publish to Web..."), QT_TRANSLATE_NOOP("TActionRegistry", "Publish the timeline online"), TRibbonTab::ExportsImports, None, 0, R},
    {actExportWebPage, "actExportWebPage", QT_TRANSLATE_NOOP("TActionRegistry", "Export as Web Page..."), QT_TRANSLATE_NOOP("TActionRegistry", "Save the timeline as one web page that opens anywhere, offline"), TRibbonTab::ExportsImports, None, 0, R},

    {actHelp, "actHelp", QT_TRANSLATE_NOOP("TActionRegistry", "Help..."), QT_TRANSLATE_NOOP("TActionRegistry", "Open the help"), TRibbonTab::Other, None, 0, NF},
    {actOptions, "actOptions", QT_TRANSLATE_NOOP("TActionRegistry", "Options..."), QT_TRANSLATE_NOOP("TActionRegistry", "General options, not specific to any one timeline"), TRibbonTab::Other, None, 0, NF},
    {actAbout, "actAbout", QT_TRANSLATE_NOOP("TActionRegistry", "About..."), QT_TRANSLATE_NOOP("TActionRegistry", "About Vezizivu"), TRibbonTab::Other, None, 0, NF},
    {mnuAdvancedDisplay, "mnuAdvancedDisplay", QT_TRANSLATE_NOOP("TActionRegistry", "Advanced \r\nDisplay Features"), QT_TRANSLATE_NOOP("TActionRegistry", "Bays and bar heights"), TRibbonTab::Other, None, 0, Menu | R},
    {actBays, "actBays", QT_TRANSLATE_NOOP("TActionRegistry", "Bays..."), QT_TRANSLATE_NOOP("TActionRegistry", "Bay width, event snap and bay offset"), TRibbonTab::Other, mnuAdvancedDisplay, 0, R},
    {actMinimumBarHeight, "actMinimumBarHeight", QT_TRANSLATE_NOOP("TActionRegistry", "Minimum Bar Height..."), QT_TRANSLATE_NOOP("TActionRegistry", "The shortest bar drawn"), TRibbonTab::Other, mnuAdvancedDisplay, 0, R},
    {actBarWidth, "actBarWidth", QT_TRANSLATE_NOOP("TActionRegistry", "Miscellaneous Bar Settings..."), QT_TRANSLATE_NOOP("TActionRegistry", "Default bar width, minimum bar height and real bar heights"), TRibbonTab::Other, mnuAdvancedDisplay, 0, R},
    {mnuDefaults, "mnuDefaults", QT_TRANSLATE_NOOP("TActionRegistry", "Defaults"), QT_TRANSLATE_NOOP("TActionRegistry", "The settings new timelines start from"), TRibbonTab::Other, None, 0, Menu | R},
    {actBarColour, "actBarColour", QT_TRANSLATE_NOOP("TActionRegistry", "&Default Bar Colour..."), QT_TRANSLATE_NOOP("TActionRegistry", "Colour of bars without a group colour"), TRibbonTab::Other, mnuDefaults, 0, R},
    {actBarOutlineColor, "actBarOutlineColor", QT_TRANSLATE_NOOP("TActionRegistry", "Default Bar &Outline Colour..."), QT_TRANSLATE_NOOP("TActionRegistry", "Colour of the bar outlines"), TRibbonTab::Other, mnuDefaults, 0, R},
    {actLabelFont, "actLabelFont", QT_TRANSLATE_NOOP("TActionRegistry", "Default Event Font..."), QT_TRANSLATE_NOOP("TActionRegistry", "Font of the event labels"), TRibbonTab::Other, mnuDefaults, 0, R},
    {actSetAsDef, "actSetAsDef", QT_TRANSLATE_NOOP("TActionRegistry", "Set Current Settings as Default"), QT_TRANSLATE_NOOP("TActionRegistry", "New timelines start with this timeline's display settings"), TRibbonTab::Other, mnuDefaults, 0, R},
    {actDefaultBarWidth, "actDefaultBarWidth", QT_TRANSLATE_NOOP("TActionRegistry", "Default Bar Width..."), QT_TRANSLATE_NOOP("TActionRegistry", "Width of bars without a group width"), TRibbonTab::Other, mnuDefaults, 0, R},
    {actScale, "actScale", QT_TRANSLATE_NOOP("TActionRegistry", "Time to Distance Convert..."), QT_TRANSLATE_NOOP("TActionRegistry", "Scale Your Timeline: time as distance"), TRibbonTab::Other, None, 0, R},
    {actShowHints, "actShowHints", QT_TRANSLATE_NOOP("TActionRegistry", "Show Hints"), QT_TRANSLATE_NOOP("TActionRegistry", "Show these hints"), TRibbonTab::Other, None, 0, R | Checkable | Hidden},
    {actSlideShowPlay, "actSlideShowPlay", QT_TRANSLATE_NOOP("TActionRegistry", "Slide Show"), QT_TRANSLATE_NOOP("TActionRegistry", "Open the events one after another; Esc or Slide Show again stops"), TRibbonTab::Views, None, 0, ED},
    {actUnlockLabels, "actUnlockLabels", QT_TRANSLATE_NOOP("TActionRegistry", "Unlock Labels (temporary)"), QT_TRANSLATE_NOOP("TActionRegistry", "Let the event labels move again"), TRibbonTab::Other, None, 0, R | PageMenu},
    {actFitBkgnd, "actFitBkgnd", QT_TRANSLATE_NOOP("TActionRegistry", "Fit Background (temporary)"), QT_TRANSLATE_NOOP("TActionRegistry", "Fit the background picture to the timeline"), TRibbonTab::Other, None, 0, R | PageMenu},

    {actPrevious, "actPrevious", QT_TRANSLATE_NOOP("TActionRegistry", "Previous"), QT_TRANSLATE_NOOP("TActionRegistry", "The previous event"), TRibbonTab::None, None, 0, EventDetailSet | DetailOnly},
    {actNext, "actNext", QT_TRANSLATE_NOOP("TActionRegistry", "Next"), QT_TRANSLATE_NOOP("TActionRegistry", "The next event"), TRibbonTab::None, None, 0, EventDetailSet | DetailOnly},
    {actBack, "actBack", QT_TRANSLATE_NOOP("TActionRegistry", "Back"), QT_TRANSLATE_NOOP("TActionRegistry", "Back to the timeline"), TRibbonTab::None, None, 0, EventDetailSet | DetailOnly},
    {actCopy, "actCopy", QT_TRANSLATE_NOOP("TActionRegistry", "Copy"), QT_TRANSLATE_NOOP("TActionRegistry", "Copy the selection"), TRibbonTab::None, None, 0, EventDetailSet | DetailOnly},
    {actShowTimeline, "actShowTimeline", QT_TRANSLATE_NOOP("TActionRegistry", "   Vezizivu   "), QT_TRANSLATE_NOOP("TActionRegistry", "Show the timeline"), TRibbonTab::None, None, 0, 0},
    {actSearch, "actSearch", QT_TRANSLATE_NOOP("TActionRegistry", "Search..."), QT_TRANSLATE_NOOP("TActionRegistry", "Run the current search again"), TRibbonTab::None, None, 0, 0},
    {actClearX, "actClearX", QT_TRANSLATE_NOOP("TActionRegistry", "Auto-Position All Events"), QT_TRANSLATE_NOOP("TActionRegistry", "Let the display place every event again"), TRibbonTab::None, None, 0, 0},
    {actProperties, "actProperties", QT_TRANSLATE_NOOP("TActionRegistry", "&Properties"), QT_TRANSLATE_NOOP("TActionRegistry", "View and set properties of this timeline."), TRibbonTab::None, None, 0, 0},
    {actNoAxis, "actNoAxis", QT_TRANSLATE_NOOP("TActionRegistry", "No Axis"), QT_TRANSLATE_NOOP("TActionRegistry", "Hide the axis"), TRibbonTab::None, None, 3, Checkable},
    {actAxisCentre, "actAxisCentre", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Centre"), QT_TRANSLATE_NOOP("TActionRegistry", "Axis in the middle"), TRibbonTab::None, None, 3, Checkable | Checked},
    {actAxisLeft, "actAxisLeft", QT_TRANSLATE_NOOP("TActionRegistry", "Axis Left"), QT_TRANSLATE_NOOP("TActionRegistry", "Axis on the left"), TRibbonTab::None, None, 3, Checkable},
    {actZoomInMode, "actZoomInMode", QT_TRANSLATE_NOOP("TActionRegistry", "Zoom In Mode"), QT_TRANSLATE_NOOP("TActionRegistry", "A click zooms in"), TRibbonTab::None, None, 34, Checkable},
    {actTransLabels, "actTransLabels", QT_TRANSLATE_NOOP("TActionRegistry", "Transparent Labels"), QT_TRANSLATE_NOOP("TActionRegistry", "Labels without a background"), TRibbonTab::None, None, 0, Checkable},
    {actLabelFmt, "actLabelFmt", QT_TRANSLATE_NOOP("TActionRegistry", "Display Properties"), QT_TRANSLATE_NOOP("TActionRegistry", "Label format, bays and parent / child display of this timeline"), TRibbonTab::None, None, 0, 0},
    {actMaxEvents, "actMaxEvents", QT_TRANSLATE_NOOP("TActionRegistry", "Max. Events to Display..."), QT_TRANSLATE_NOOP("TActionRegistry", "How many events a search shows at most"), TRibbonTab::None, None, 0, 0},
    {actRangeZoomCont, "actRangeZoomCont", QT_TRANSLATE_NOOP("TActionRegistry", "Range Zoom (continuous)"), QT_TRANSLATE_NOOP("TActionRegistry", "Pick time ranges on the axis until switched off"), TRibbonTab::None, None, 0, Checkable},
    {actZoomIn, "actZoomIn", QT_TRANSLATE_NOOP("TActionRegistry", "Zoom In"), QT_TRANSLATE_NOOP("TActionRegistry", "Spread the timeline out"), TRibbonTab::None, None, 0, 0},
    {actZoomOut, "actZoomOut", QT_TRANSLATE_NOOP("TActionRegistry", "Zoom Out"), QT_TRANSLATE_NOOP("TActionRegistry", "Draw more of the timeline at once"), TRibbonTab::None, None, 0, 0},
    {actDeleteRange, "actDeleteRange", QT_TRANSLATE_NOOP("TActionRegistry", "Delete..."), QT_TRANSLATE_NOOP("TActionRegistry", "Delete events"), TRibbonTab::None, None, 0, 0},
    {actHideOverlappingLabels, "actHideOverlappingLabels", QT_TRANSLATE_NOOP("TActionRegistry", "Hide overlapping labels"), QT_TRANSLATE_NOOP("TActionRegistry", "Leave out labels that would cover labels already drawn"), TRibbonTab::DisplayTab, None, 0, R | Checkable | CheckBox | Checked},
};
// Each row's sixth value is its parent drop-down and its seventh its radio group number (0 for
// none). This assert and the next one make the table hold exactly one row per command, at the
// index equal to the command id. A new command therefore needs both an enum value and a row at the
// matching position, or the build fails.
static_assert(std::size(kCommands) == std::size_t(TCommandId::Count), "one entry per command");

// Evaluated at compile time. It checks that row i carries id i for every row.
constexpr bool InIdOrder() {
    for (std::size_t i = 0; i < std::size(kCommands); ++i)
        if (std::size_t(kCommands[i].Id) != i)
            return false;
    return true;
}
// Def, Action, m_actions, m_handlers, m_allowed and m_hintSources all index by std::size_t(id)
// directly, with no search. This only works because of the ordering this assert enforces.
static_assert(InIdOrder(), "the table is indexed by command id");
} // namespace

// The span views the static table, so it stays valid for the whole program run and lists the
// commands in id order.
std::span<const TCommandDef> TActionRegistry::Commands() {
    return kCommands;
}

// There is no range check, so id must be a real command below Count. Passing Count, such as an
// unchecked FindByName result, reads past the table.
const TCommandDef& TActionRegistry::Def(TCommandId id) {
    return kCommands[std::size_t(id)];
}

// The array is indexed by int(tab), so its strings must stay in the order of the TRibbonTab
// values. QT_TR_NOOP only marks them for extraction, and tr() translates them at each call, so a
// language change is picked up.
QString TActionRegistry::TabCaption(TRibbonTab tab) {
    static const char* const captions[] = {
        QT_TR_NOOP("File"), QT_TR_NOOP("Setup"), QT_TR_NOOP("Edit"), QT_TR_NOOP("Display"),
        QT_TR_NOOP("Views"), QT_TR_NOOP("Exports / Imports"), QT_TR_NOOP("Other")};
    // None has no tab caption and gets an empty string without touching the array.
    return tab == TRibbonTab::None ? QString() : tr(captions[int(tab)]);
}

// Linear scan comparing object names exactly, with case counting. Callers must test for the Count
// result before passing it to Def or Action.
TCommandId TActionRegistry::FindByName(const QString& name) {
    for (const TCommandDef& def : kCommands)
        if (name == QLatin1String(def.Name))
            return def.Id;
    // No row has this name.
    return TCommandId::Count;
}

// Builds one QAction per table row with the registry as its QObject parent, so the actions and
// groups live as long as the registry. Every command starts allowed, so only handlers and the
// ribbon set decide enabling. The actions start disabled until Refresh at the end works out their
// real state.
TActionRegistry::TActionRegistry(QObject* parent) : QObject(parent) {
    m_allowed.fill(true);
    for (const TCommandDef& def : kCommands) {
        // The caption is translated and any "\r\n" becomes "\n". For example, "Advanced
        // \r\nDisplay Features" becomes a two-line caption.
        auto* action = new QAction(tr(def.Caption).replace(QLatin1String("\r\n"), QLatin1String("\n")), this);
        action->setObjectName(QLatin1String(def.Name));
        action->setCheckable(def.Flags & Checkable);
        action->setChecked(def.Flags & Checked);
        action->setEnabled(false);
        // The first row with a given nonzero number creates the group, and later rows with that
        // number join it. For example, group 77 collects Top, Middle and Bottom, and Middle starts
        // checked. Group 34 ties Normal, Blowaway and Zoom In mode together.
        if (def.RadioGroup != 0) {
            QActionGroup* group = RadioGroup(def.RadioGroup);
            if (!group) {
                group = new QActionGroup(this);
                // With the Exclusive policy, checking one action unchecks the others in its group,
                // and clicking the checked action leaves it checked.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                // Kept as (number, group) pairs and searched linearly by RadioGroup, because the
                // numbers are sparse (3, 34, 77, 1000).
                m_groups.emplace_back(def.RadioGroup, group);
            }
            group->addAction(action);
        }
        const TCommandId id = def.Id;
        // The lambda captures only the id and looks the handler up in Run at trigger time. A
        // handler set or replaced later by SetHandler therefore takes effect without reconnecting.
        connect(action, &QAction::triggered, this, [this, id] { Run(id); });
        m_actions[std::size_t(id)] = action;
    }
    // No handler exists yet, so this leaves every action disabled and gives each non-menu hint the
    // "not available" text.
    Refresh();
}

TActionRegistry::~TActionRegistry() = default;

// The pointer is owned by the registry. id must be below Count.
QAction* TActionRegistry::Action(TCommandId id) const {
    return m_actions[std::size_t(id)];
}

// Returns nullptr for a group number that no table row uses.
QActionGroup* TActionRegistry::RadioGroup(int group) const {
    for (const auto& [number, g] : m_groups)
        if (number == group)
            return g;
    return nullptr;
}

// An empty function removes the handler. Refresh then disables the action and adds the "not
// available" text to its hint, and a new handler reverses both.
void TActionRegistry::SetHandler(TCommandId id, std::function<void()> handler) {
    m_handlers[std::size_t(id)] = std::move(handler);
    Refresh();
}

bool TActionRegistry::HasHandler(TCommandId id) const {
    return bool(m_handlers[std::size_t(id)]);
}

// Refresh must follow, because the hint shows the first shortcut. The cached hint source spots the
// changed shortcut and rebuilds the text.
void TActionRegistry::SetShortcuts(TCommandId id, const QList<QKeySequence>& keys) {
    Action(id)->setShortcuts(keys);
    Refresh();
}

// Returns false and does nothing while the action is disabled, for example under DisableRibbon or
// after SetAllowed(false). Otherwise trigger() flips a checkable action's state and emits
// triggered, which reaches Run.
bool TActionRegistry::Trigger(TCommandId id) {
    QAction* action = Action(id);
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// Receives any std::exception other than EAbort that escapes a handler. While no error handler is
// set, such exceptions are dropped.
void TActionRegistry::SetErrorHandler(std::function<void(const std::exception&)> handler) {
    m_errorHandler = std::move(handler);
}

void TActionRegistry::Run(TCommandId id) {
    // The handler is copied before the call. A handler that replaces or clears its own entry
    // through SetHandler therefore does not destroy the function object it is running in.
    const std::function<void()> handler = m_handlers[std::size_t(id)];
    if (!handler)
        return;
    // EAbort is caught before std::exception, so it never reaches the error handler even if it
    // derives from std::exception. Exceptions of other types are not caught here and leave Run.
    try {
        handler();
    } catch (const EAbort&) {
        // Its message, if any, has been shown.
    } catch (const std::exception& e) {
        if (m_errorHandler)
            m_errorHandler(e);
    }
}

// Decides whether a command belongs to the current ribbon set. For example, actPrevious
// (DetailOnly) passes in EventDetail but not in Timeline. actAddEventWiz passes in Timeline only
// while no read-only copy is set.
bool TActionRegistry::InSet(const TCommandDef& def) const {
    switch (m_set) {
    case TRibbonSet::None:
        return false;
    case TRibbonSet::NoFile:
        return def.Flags & NoFileSet;
    case TRibbonSet::EventDetail:
        return def.Flags & EventDetailSet;
    case TRibbonSet::Timeline:
        // The timeline set takes every row except detail-only ones, and drops read-only-blocked
        // rows while a read-only copy is open.
        return !(def.Flags & DetailOnly) && !(m_readOnlyCopy && (def.Flags & ReadOnlyBlocked));
    }
    // Reached only if m_set holds a value outside the listed enumerators.
    return false;
}

// Runs three passes: hints first, then the enabling of plain commands, then drop-down buttons. The
// last pass reads its items' isEnabled, so it must follow the second. EnablingChanged is emitted
// on every call, even when nothing changed.
void TActionRegistry::Refresh() {
    for (const TCommandDef& def : kCommands) {
        const std::size_t i = std::size_t(def.Id);
        QAction* action = m_actions[i];
        // Gathers the inputs HintText depends on. When they equal the ones recorded last time,
        // rebuilding the hint is skipped, so a Refresh caused only by an enabling change costs no
        // translation work.
        const THintSource source{action->shortcut(), bool(m_handlers[i]), true};
        if (m_hintSources[i] == source)
            continue;
        m_hintSources[i] = source;
        const QString hint = HintText(def.Id);
        // The tooltip and the status tip always share the hint text. They are set only when the
        // text really differs.
        if (action->toolTip() != hint) {
            action->setToolTip(hint);
            action->setStatusTip(hint);
        }
    }
    for (const TCommandDef& def : kCommands) {
        // Drop-down buttons are left to the third pass, which derives their state from their
        // items.
        if (def.Flags & Menu)
            continue;
        const std::size_t i = std::size_t(def.Id);
        // All three conditions must hold. For example, Print Poster with a handler is still
        // disabled in the no-file set, because R does not include NoFileSet.
        m_actions[i]->setEnabled(bool(m_handlers[i]) && m_allowed[i] && InSet(def));
    }
    // A drop-down button responds while one of its items does.
    for (const TCommandDef& def : kCommands) {
        if (!(def.Flags & Menu))
            continue;
        bool any = false;
        // Scans the whole table for each drop-down. A drop-down's own handler plays no part, so
        // mnuReport, for example, is enabled exactly while one of its two report items is.
        for (const TCommandDef& item : kCommands)
            any |= item.Parent == def.Id && m_actions[std::size_t(item.Id)]->isEnabled();
        m_actions[std::size_t(def.Id)]->setEnabled(any);
    }
    Q_EMIT EnablingChanged();
}

// Every InSet call now returns false, so all actions, drop-downs included, become disabled.
// Handlers and allowed flags are kept, so EnableRibbon restores the earlier state.
void TActionRegistry::DisableRibbon() {
    m_set = TRibbonSet::None;
    Refresh();
}

// The set chosen here decides, through InSet, which commands can be enabled at all. Handlers and
// allowed flags still narrow it further.
void TActionRegistry::EnableRibbon(TRibbonSet set) {
    m_set = set;
    Refresh();
}

// Only the timeline set reads this flag. It removes ReadOnlyBlocked rows such as Undo, Groups and
// New Event.
void TActionRegistry::SetReadOnlyCopy(bool readOnlyCopy) {
    m_readOnlyCopy = readOnlyCopy;
    Refresh();
}

// A per-command switch on top of handler and set. When false, the command stays disabled even with
// a handler. Unlike a missing handler, it does not change the hint.
void TActionRegistry::SetAllowed(TCommandId id, bool allowed) {
    m_allowed[std::size_t(id)] = allowed;
    Refresh();
}

// Static, so it can be used without a registry. HintText appends it to the hint of any command
// that lacks a handler.
QString TActionRegistry::NotAvailableText() {
    return tr("Not available in this version.");
}

// Builds the hint from the translated text. A drop-down gets only that text. Other commands get
// the first shortcut in native text in parentheses, then the "not available" sentence if there is
// no handler. For example, Save with Ctrl+S and no handler reads "Save the timeline (Ctrl+S). Not
// available in this version."
QString TActionRegistry::HintText(TCommandId id) const {
    const TCommandDef& def = Def(id);
    QString hint = tr(def.Hint);
    if (def.Flags & Menu)
        return hint;
    // shortcut() is the first of the action's shortcuts, so further ones from SetShortcuts never
    // appear in the hint.
    const QKeySequence key = Action(id)->shortcut();
    if (!key.isEmpty())
        hint += QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
    if (!HasHandler(id))
        hint += QStringLiteral(". ") + NotAvailableText();
    return hint;
}

// Reflects the state computed by the most recent Refresh.
bool TActionRegistry::IsEnabled(TCommandId id) const {
    return Action(id)->isEnabled();
}

bool TActionRegistry::IsChecked(TCommandId id) const {
    return Action(id)->isChecked();
}

// setChecked does not emit triggered, so no handler runs. In an exclusive group it still unchecks
// the other members. No Refresh is needed, because the checked state affects neither enabling nor
// hints.
void TActionRegistry::SetChecked(TCommandId id, bool checked) {
    Action(id)->setChecked(checked);
}
