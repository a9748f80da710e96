// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline control: the display of an open timeline and everything its drawing is made of —
// the drawing surface, the axis, the event list with its bays, the displayed events and the
// background picture. It reads the state of the timeline (TimelineState.h: units, file) from the
// document's record and never changes it; it reads the events to show from the event query and
// writes back what the display itself changes (an event's "X", its "Formatting", new events)
// through the data module, which marks the timeline modified. It paints through QPainter onto
// any paint device; the scrolling widget that shows it lives in display/ui.
#pragma once

#include "common/Colour.h"
#include "display/DisplayModes.h"
#include "display/TDisplayContext.h"
#include "display/TtlDataLink.h"
#include "display/TtlFixedHost.h"
#include "storage/DisplaySettings.h"
#include "storage/TimelineState.h"
#include "time/TTimeRange.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class TDataSet;
class TTable;
class TdtmMain;
class TtlAxis;
class TtlBayList;
class TtlDecorations;
class TtlEras;
class TtlEvent;
class TtlEventList;
class TtlGraph;
class TtlHost;

class TTimeLine {
public:
    enum TShape { stRectangle, stCircle };

    // Shows the timeline whose state is `state`, which outlives the control.
    explicit TTimeLine(const TTimelineState& state);
    ~TTimeLine();
    TTimeLine(const TTimeLine&) = delete;
    TTimeLine& operator=(const TTimeLine&) = delete;

    // Parts.
    TtlGraph& Graph() const { return *m_graph; }
    TtlAxis& Axis() const { return *m_axis; }
    TtlEventList& Events() const { return *m_events; }
    TtlBayList& Bays() const;
    // What the parts share; an event made outside the list is made with it.
    TDisplayContext& Context() { return m_ctx; }
    // Title, introduction box and legend.
    TtlDecorations& Decorations() const { return *m_decorations; }
    // The eras shaded behind the events.
    TtlEras& Eras() const { return *m_eras; }

    // The window showing the control; nullptr returns to the built-in fixed-size host.
    void SetHost(TtlHost* host);
    TtlHost& Host() const { return m_ctx.Host(); }
    // Without a window: the client area of the control (its border is 2 pixels). The surface
    // takes exactly this size.
    void SetClientSize(const QSize& size);
    // The control was resized: the surface grows to at least the client area (never shrinks).
    void ControlResized();

    // The display's settings parts for the settings file reader and writer (the state part is
    // the document's). After writing into them, call ApplySettings() so the display takes the
    // values.
    TSettingsParts SettingsParts();
    void ApplySettings();

    // Data bindings. Each refuses a forward-only data set (EVzError "Operation not allowed on a
    // unidirectional dataset") and keeps its old one.
    TDataSet* DataSource() const { return m_ctx.DataSource(); }
    void SetDataSource(TDataSet* dataSet) { m_ctx.m_dataSource.SetDataSet(dataSet); }
    TDataSet* EventTableDataSource() const { return m_ctx.EventTableDataSource(); }
    void SetEventTableDataSource(TDataSet* dataSet) { m_ctx.m_eventTable.SetDataSet(dataSet); }
    TDataSet* CatTableDataSource() const { return m_catTable.DataSet(); }
    void SetCatTableDataSource(TDataSet* dataSet) { m_catTable.SetDataSet(dataSet); }
    // Binds the event query, the event table and the group table of `dm`, which also gives the
    // programmatic-entry flag and the time entry boxes; nullptr unbinds all three.
    void SetDataModule(TdtmMain* dm);
    TdtmMain* DataModule() const { return m_ctx.DataModule(); }

    // The state of the timeline shown.
    const TTimelineState& State() const { return m_ctx.State(); }
    TUnitSystem Units() const { return m_ctx.Units(); }
    // The unit system of the state changed: when the caption follows the units, the axis caption
    // becomes the major long name + "s". The events are rebuilt by the callers' next search.
    void UnitsChanged();
    // The display changed the timeline's events (through the data module, which marks it).
    void MarkModified();
    // The timeline was closed: events, eras, legend, title, introduction box and range zoom go.
    void ClearTimeline();

    // Display properties.
    bool AxisOrientation() const { return m_ctx.m_settings.AxisOrientation; }
    void SetAxisOrientation(bool horizontal);
    TAxisPosition AxisPos() const { return m_ctx.m_settings.AxisPos; }
    void SetAxisPos(TAxisPosition position);
    // The orientation and axis position every part of the display uses: the stored ones in the
    // timeline display, vertical and 0 in the list display.
    bool EffectiveHorizontal() const { return m_ctx.EffectiveHorizontal(); }
    TAxisPosition EffectiveAxisPos() const { return m_ctx.EffectiveAxisPos(); }
    TMouseMode MouseMode() const { return m_ctx.MouseMode(); }
    void SetMouseMode(TMouseMode mode);
    TDisplayMode DisplayMode() const { return m_ctx.DisplayMode(); }
    void SetDisplayMode(TDisplayMode mode);

    int BarWidthOrd() const { return m_ctx.m_settings.BarWidthOrd; }
    void SetBarWidthOrd(int ordinal) { m_ctx.m_settings.BarWidthOrd = ordinal; }
    // Thickness in pixels of BarWidthOrd.
    int DefaultBarPixels() const;
    TShape SpanShape() const { return stRectangle; }
    TShape PointShape() const { return stCircle; }
    QString LabelFmt() const { return m_ctx.m_settings.LabelFmt; }
    void SetLabelFmt(const QString& format) { m_ctx.m_settings.LabelFmt = format; }
    bool ParentChildDisplay() const { return m_ctx.m_settings.ParentChildDisplay; }
    void SetParentChildDisplay(bool on) { m_ctx.m_settings.ParentChildDisplay = on; }
    bool KioskMode() const { return m_ctx.KioskMode(); }
    void SetKioskMode(bool on) { m_ctx.m_kioskMode = on; }
    bool CaptionFollowsUnits() const { return m_ctx.m_settings.CaptionFollowsUnits; }
    void SetCaptionFollowsUnits(bool follows) { m_ctx.m_settings.CaptionFollowsUnits = follows; }
    int SavedGraphHeight() const { return m_savedGraphHeight; }
    void SetSavedGraphHeight(int height) { m_savedGraphHeight = height; }
    int SavedGraphWidth() const { return m_savedGraphWidth; }
    void SetSavedGraphWidth(int width) { m_savedGraphWidth = width; }
    // The range last given to SetRange.
    TTimeRange Range() const { return m_range; }
    double StoredSpan() const { return m_range.Span(); }
    TLegendSettings& LegendSettings() { return m_ctx.LegendSettings(); }

    // "Year", "Day", "Calendar Date" ...
    QString UnitName() const;
    // "Month (1-12)", " (1-10)" for Steps; empty for Calendar Dates.
    QString MinorUnitCaption() const;
    // The surface is taller than the control's client area (its height − 4).
    bool ListNeedsScrollBar() const;

    // Sets the axis range from its start to its end (to end + 1 in Calendar Dates) and builds
    // the display. A failure of the axis range raises EVzError "Error creating axis. …".
    void SetRange(const TTimeRange& range);
    // Reopens the event query and builds, lays out and repaints the display.
    void RebuildDisplay();
    // While builds are held, SetRange and RebuildDisplay only ask for a build; the requests are
    // merged into one build, run by FlushBuild or when the last hold ends.
    void HoldBuilds() { ++m_buildHolds; }
    void ReleaseBuilds();
    void FlushBuild();
    bool BuildPending() const { return m_buildPending; }
    // The pending build is not wanted any more (the display was cleared instead).
    void DropPendingBuild() { m_buildPending = false; }
    // Clears the field "X" of every event record that has one.
    void ClearPositions();
    // Whether a build writes the positions it places to the event records. In a read-only use
    // (a copy opened for viewing, a command that only reads or draws) it does not: the
    // positions are kept with the events for the builds that follow. Setting it forgets the
    // positions kept.
    void SetStoresPlacement(bool stores);
    bool StoresPlacement() const { return m_ctx.StoresPlacement(); }
    // Whether builds keep the positions they place in memory until StoreKeptPositions, even
    // where the timeline stores placement (while a timeline opens).
    void SetKeepsPlacement(bool keep) { m_ctx.m_keepsPlacement = keep; }
    bool KeepsPlacement() const { return m_ctx.KeepsPlacement(); }
    // Writes the positions kept in memory to the event records that hold none, when the
    // timeline stores placement; the number of records changed.
    int StoreKeptPositions();

    // Inserts an event record (only with a name and a start): the new ID, or −1.
    int InsertEventRecord(const QString& name, const QString& startMajor, const QString& endMajor,
                          const QString& startMinor, const QString& endMinor,
                          const QString& description, bool textStyle, const QString& backdropFile,
                          const QString& miniMapFile, const QString& mapFile);
    // "New Event...", in two halves around the event editor, which the caller runs. The first
    // inserts "New Event" at the middle of the axis range (today in Calendar Dates when both are
    // 0) and reads it back as a displayed event that is neither in the list nor on the surface;
    // nullptr when nothing was inserted.
    std::unique_ptr<TtlEvent> InsertNewEvent(const TTimeRange& axisRange);
    // The second: after the editor's OK the event is placed at the manual offset and the display
    // rebuilt (NotShown: the current view or search does not show it; the caller says so with
    // NotShownText); after Cancel its record is deleted again.
    enum class TNewEvent { Cancelled, Shown, NotShown };
    TNewEvent FinishNewEvent(TtlEvent& event, bool accepted);
    static QString NotShownText();

    // A background picture file as read: the picture and the bytes of a bitmap file of it.
    struct TBackgroundFile {
        QImage Picture;
        QByteArray Bitmap;
    };
    // Reads a picture file for the background: extensions starting with B as a bitmap (its
    // bytes kept as they are), with J as a JPEG and .png as a PNG (laid on white and encoded as
    // a bitmap); others give nothing. An empty file is no picture. A missing file throws EUserMessage "File not found: %s"; a file
    // that is not the picture its extension names throws EVzError.
    static std::optional<TBackgroundFile> ReadBackground(const QString& path);
    // The bitmap file of a picture; empty for none. Throws EVzError.
    static QByteArray BitmapFile(const QImage& picture);
    // The background picture shown: kept here, copied to the surface, which repaints.
    const QImage& Background() const { return m_background; }
    void ShowBackground(const QImage& picture);
    void FitBackgroundOnce();

    // Zoom slider position 10 to 40: the surface grows along the axis.
    void ApplyZoom(int position);
    int PreviousZoom() const { return m_previousZoom; }

    // Range zoom: idle, waiting for the first pick or for the second.
    TRangeZoomState RangeZoomState() const { return m_rangeZoomState; }
    void SetRangeZoomState(TRangeZoomState state);
    bool RangeZoomContinuous() const { return m_rangeZoomContinuous; }
    void SetRangeZoomContinuous(bool on) { m_rangeZoomContinuous = on; }
    // "Range Zoom (one off)" and "Range Zoom (continuous)".
    void StartRangeZoomOnce();
    void ToggleRangeZoomContinuous();
    // A pick of the range zoom from the value text of a surface click (TSurfaceAction): the first pick takes the start
    // and waits for the second; the second returns the range (start, end texts) and goes idle
    // (one-off) or waits for a first pick again (continuous). The caller then runs its search.
    std::optional<std::pair<QString, QString>> RangeZoomPick(const QString& valueText);

    // Paints the whole surface, or a part of it, with the painter's origin at its top-left.
    void Paint(QPainter& painter, const QRect& clip = {});


private:
    // Builds and lays out at once unless builds are held; then only asks. True when it built.
    bool BuildUnlessHeld();

    TtlFixedHost m_fixedHost;
    TDisplayContext m_ctx;
    std::unique_ptr<TtlGraph> m_graph;
    std::unique_ptr<TtlAxis> m_axis;
    std::unique_ptr<TtlEventList> m_events;
    std::unique_ptr<TtlDecorations> m_decorations;
    std::unique_ptr<TtlEras> m_eras;
    TtlDataLink m_catTable;

    TRangeZoomState m_rangeZoomState = TRangeZoomState::Idle;
    bool m_rangeZoomContinuous = false;
    int m_previousZoom = 10;
    int m_savedGraphHeight = -1;
    int m_savedGraphWidth = -1;
    TTimeRange m_range;
    QString m_rangePickStart;
    QImage m_background;
    int m_buildHolds = 0;
    bool m_buildPending = false;
};

// Holds the builds of a timeline for its lifetime (see TTimeLine::HoldBuilds).
class TBuildHold {
public:
    explicit TBuildHold(TTimeLine& timeline) : m_timeline(timeline) { timeline.HoldBuilds(); }
    ~TBuildHold() { m_timeline.ReleaseBuilds(); }
    TBuildHold(const TBuildHold&) = delete;
    TBuildHold& operator=(const TBuildHold&) = delete;

private:
    TTimeLine& m_timeline;
};
