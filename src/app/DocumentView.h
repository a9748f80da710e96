// SPDX-License-Identifier: GPL-3.0-or-later
// The one view of a document: what the document asks of the window it is shown in and what it
// tells it. The main window implements it, the command-line tool's wizard command has one of its
// own; without a view every call does nothing.
#pragma once

#include "storage/TDocumentObserver.h"
#include "storage/TimelineSettings.h"

#include <QString>
#include <QStringList>

struct TViewDecorations;

class TDocumentView {
public:
    virtual ~TDocumentView() = default;

    // The data module or the undo history changed something (after the document acted on it):
    // the status text, the new-timeline panel, the groups window, the Undo and Redo commands.
    virtual void DocumentChanged(TDocumentChange change) { (void)change; }

    virtual void UpdateCaption() {}
    virtual void ShowTimelinePage() {}
    virtual void SetRedraw(bool on) { (void)on; }
    virtual void Repaint() {}
    // Shows the new-timeline panel and hides the axis, or the reverse.
    virtual void ShowNewTimelinePanel(bool show) { (void)show; }
    // Clears the time entry boxes and the views list (the search text is the document's).
    virtual void ClearSearchAndEntry() {}
    virtual void RefreshUnitCaptions() {}
    virtual void SetReadOnlyCopy(bool readOnlyCopy) { (void)readOnlyCopy; }
    // Starting folder of the Save dialog.
    virtual QString DialogFolder() const { return {}; }
    virtual void SetLastUsedFolder(const QString& folder) { (void)folder; }

    // The new-timeline wizard on the fresh timeline (the window runs it when the option is on);
    // true when it ended with Finish.
    virtual bool RunNewTimelineWizard() { return false; }

    // The notices over the timeline area: "No results." and "Too many results. ...".
    virtual void SetNoResultsVisible(bool visible) { (void)visible; }
    virtual void SetTooManyResultsVisible(bool visible) { (void)visible; }
    // The view selector: its items and the selected index (-1 for none).
    virtual void ViewsListChanged(const QStringList& names, int selected) { (void)names, (void)selected; }
    // The title over the timeline: its text, or everything a view sets of it and of the
    // introduction text box.
    virtual void SetTitleText(const QString& text) { (void)text; }
    virtual void ApplyViewDecorations(const TViewDecorations& decorations) { (void)decorations; }
    // The title and text box as the display shows them now (the user may have moved them);
    // what is not shown keeps the values last applied.
    virtual void ReadViewDecorations(TViewDecorations& decorations) const { (void)decorations; }
    // Whether the shown view's title or introduction box has changes the view does not store.
    virtual void ViewDecorationsChanged(bool changed) { (void)changed; }

    // A settings file was read: ticks and captions follow the settings now in force.
    virtual void SettingsRead(bool timelineMode) { (void)timelineMode; }
    // The visible part of the timeline and the legend's size: the legend position read from a
    // file is kept inside the visible part.
    virtual TLegendBounds LegendBounds() const { return {}; }
};
