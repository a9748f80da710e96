// SPDX-License-Identifier: GPL-3.0-or-later
// The main window. It owns the document (data module, timeline control, file sequences,
// settings), the command registry with the ribbon, the progress window, the folder object and
// the pages:
//   tshNoFileOpen  the welcome page, while no timeline is open
//   tshTimeline    the open timeline: TimelineHost() holds the timeline control, with three
//                  overlay panels (pnlNoResults, pnlTooManyResults, pnlNewTimeline)
//   tshSel, tshText the event detail pages (picture and text layout)
// Under the ribbon sit the two tool panels (pnlTimelineTools with the views list and the zoom,
// pnlEventTools with Previous, Next and Back); the status bar is hidden.
//
// Showing a page sets the ribbon's button set; commands respond once their handler is set in the
// registry (Actions().SetHandler).
#pragma once

#include "app/DocumentView.h"
#include "app/TActionRegistry.h"
#include "app/TimelineDocument.h"

#include <QMainWindow>

#include <exception>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;
class QToolButton;
class TExchangeCommands;
class TWebCommands;
class TSlideShow;
class TSpeech;
class TEventDetailPage;
class TIO;
class TProgress;
class TRibbon;
class TEventCommands;
class TGroupCommands;
class TViewCommands;
class TfrmHelp;
class TfrmProgress;
class TtlEvent;
struct TSurfaceAction;

class TfrmMain : public QMainWindow, public TDocumentView {
    Q_OBJECT
public:
    // `arguments` is the command line, the program first.
    explicit TfrmMain(const QStringList& arguments, QWidget* parent = nullptr);
    ~TfrmMain() override;

    TTimelineDocument& Document() { return m_doc; }
    TActionRegistry& Actions() { return m_actions; }
    TRibbon& Ribbon() { return *m_ribbon; }
    TIO& IO() { return *m_io; }
    // Pictures, printing, the scale report and the office exports.
    TExchangeCommands& Exchange() { return *m_exchange; }
    TWebCommands& Web() { return *m_web; }
    TSlideShow& SlideShow() { return *m_slideShow; }
    TfrmProgress& ProgressWindow() { return *m_progress; }
    bool HintsOn() const;

    // The views list in use: the kiosk toolbar's in kiosk mode.
    QComboBox* ViewsList() const;
    // The area of the timeline page that holds the timeline control.
    QWidget* TimelineHost() const { return m_timelineHost; }
    // Places the timeline control in the timeline page, under the overlay panels.
    void SetTimelineWidget(QWidget* widget);
    // The status bar's panels 0, 1 and 2.
    QLabel* StatusPanel(int index) const;

    // Makes `page` active with its ribbon set and tool panels.
    void ShowPage(QWidget* page);
    QWidget* ActivePage() const;

    // The steps of showing the main window the first time: the command-line timeline, the
    // detail page made once, and the first-run step queued. Run by the first show.
    void FormShow();
    // The first-run step: maximises the window and stores "HasBeenRun" on the first start.
    void FirstRunStep();
    // The end: writes the defaults file, tidies the working folder and stores the last used
    // folder. Runs once, after the main loop (or when the window is destroyed).
    void FormDestroy();

    // The application-wide error handler: shows the error window; the operation is abandoned
    // and the program goes on unless the user asks to close it.
    void HandleError(const std::exception& error);
    // What shows the error text; returns true when the user asked to close the program.
    // The default shows TfrmErrorDialog.
    void SetErrorPresenter(std::function<bool(const QString& text)> presenter) { m_errorPresenter = std::move(presenter); }

    // Applies the selected view again and re-ticks the display commands.
    void ReloadCurrentView();
    // Opens the timeline at `path`, which shows its Home view (one build); false when it was
    // not opened.
    bool OpenTimelineFile(const QString& path);

    void OpenHelpTopic(const QString& topic);

    // The event, view and group commands.
    TEventCommands& EventCommands() { return *m_eventCommands; }
    TViewCommands& ViewCommands() { return *m_viewCommands; }
    TGroupCommands& GroupCommands() { return *m_groupCommands; }

    // The detail page of an event (by its row's TextStyle) and Previous/Next through the
    // displayed result set.
    // What a click, a key, the event menu or the slide show asks of the window.
    void SurfaceAction(const TSurfaceAction& action);
    void ShowEventDetail(int id);
    void StepEvent(int step);
    // The detail page on show (nullptr on the other pages).
    TEventDetailPage* ActiveDetailPage() const;

    // TDocumentView
    void DocumentChanged(TDocumentChange change) override;
    void UpdateCaption() override;
    void ShowTimelinePage() override;
    void SetRedraw(bool on) override;
    void Repaint() override;
    void ShowNewTimelinePanel(bool show) override;
    void ClearSearchAndEntry() override;
    void SetReadOnlyCopy(bool readOnlyCopy) override;
    QString DialogFolder() const override { return m_dialogFolder; }
    void SetLastUsedFolder(const QString& folder) override;
    bool RunNewTimelineWizard() override;
    void SettingsRead(bool timelineMode) override;
    void SetNoResultsVisible(bool visible) override;
    void SetTooManyResultsVisible(bool visible) override;
    void ViewsListChanged(const QStringList& names, int selected) override;
    void SetTitleText(const QString& text) override;
    void ApplyViewDecorations(const TViewDecorations& decorations) override;
    void ViewDecorationsChanged(bool changed) override;
    TLegendBounds LegendBounds() const override;

    // The title text the last search or view gave the timeline (shown once the title exists).
    const QString& TitleText() const { return m_titleText; }

    static QString ViewChangedText() { return tr("changed"); }
    static QString ViewChangedHint() {
        return tr("The title or the introduction text of this view has changes the view "
                              "does not store yet. Update View stores them; so does saving the timeline.");
    }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildWelcomePage();
    QWidget* BuildTimelinePage();
    QWidget* BuildDetailPage(bool textLayout);
    QWidget* BuildTimelineTools();
    QWidget* BuildEventTools();
    void WireCommands();
    void WireExchangeCommands();
    void WireWebCommands();
    void CmdToggleKioskMode();
    // "Open Recent": a menu of the timelines opened last, under its button.
    void CmdOpenRecent();
    // The welcome page's recent timelines, pruned of files that are gone.
    void FillRecentFiles();
    // Opens `path` from a link of the welcome page; an empty path opens the example timeline.
    void OpenFromWelcomePage(const QString& path);
    // Puts the open timeline's file first in the recent list.
    void NoteRecentFile();
    void SyncTicks();
    void UpdatePlaceholder();

    void CmdOpen();
    void CmdClose();
    void CmdPasswordProtection();
    // Undo (true) or Redo (false) of the timeline's history.
    void CmdUndo(bool undo);
    // The Undo and Redo commands name the step they take back and are enabled when there is one.
    void SyncUndoCommands();
    void CmdProperties();
    void CmdOptions();
    void CmdAbout();
    void CmdImportFromExcel();
    // The event the Edit tab's "Duplicate..." copies: the one on show on a detail page, else the
    // one the timeline's keyboard mark is on; 0 for none.
    int CurrentEvent() const;
    void CmdSmartExport();
    void CmdSmartImport();
    // Gives every event of the open timeline without a global ID one.
    void AssignGlobalIDs();

    // Pages and panels.
    QStackedWidget* pgcMain;
    QWidget* tshNoFileOpen;
    QWidget* tshTimeline;
    QWidget* tshSel;
    QWidget* tshText;
    QWidget* pnlNoResults;
    QWidget* pnlTooManyResults;
    QWidget* pnlNewTimeline;
    QWidget* pnlTimelineTools;
    QWidget* pnlEventTools;
    QComboBox* cmbViews;
    // Beside the views list while the shown view's title or introduction box has changes the
    // view does not store.
    QLabel* lblViewChanged = nullptr;
    // Kiosk mode: the tool row under the ribbon, the kiosk toolbars and their views list.
    QWidget* pnlTools;
    QWidget* pnlKioskViews;
    QComboBox* cmbKioskViews;
    QWidget* pnlKioskEvent;
    QSlider* trkZoom;
    QLabel* lblMessages;
    // The welcome page's list of the timelines opened last.
    QWidget* pnlRecentFiles;
    TTimelineDocument m_doc;
    TActionRegistry m_actions;
    TRibbon* m_ribbon;
    TfrmProgress* m_progress;
    TProgress* m_previousProgress;
    TfrmHelp* m_help = nullptr;
    QMenu* m_recentMenu = nullptr; // made on first use
    TExchangeCommands* m_exchange = nullptr;
    TWebCommands* m_web = nullptr;
    TSlideShow* m_slideShow = nullptr;
    TSpeech* m_speech = nullptr;
    std::unique_ptr<TIO> m_io;
    QWidget* m_timelineHost;
    QLabel* m_placeholder;
    class TTimeLineView* m_timelineView = nullptr;
    QStringList m_arguments;
    QString m_dialogFolder;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_closeNow = false;
    bool m_legendVisible = false;
    // The window's geometry and state before kiosk mode, given back when it is left (and
    // stored as the placement when the program ends in kiosk mode).
    QByteArray m_geometryBeforeKiosk;
    Qt::WindowStates m_stateBeforeKiosk;
    class TDisplayCommands* m_display = nullptr;
    TEventCommands* m_eventCommands = nullptr;
    TViewCommands* m_viewCommands = nullptr;
    TGroupCommands* m_groupCommands = nullptr;
    QString m_titleText;
    int m_redrawOff = 0;
    std::function<bool(const QString&)> m_errorPresenter;
};
