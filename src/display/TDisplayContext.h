// SPDX-License-Identifier: GPL-3.0-or-later
// What the parts of a timeline display share: the values they read (units, orientation, modes,
// the display settings, the data sets shown), the sibling parts they reach and the window that
// hosts them, and one notification back up to the control that owns them all. The control
// (TTimeLine) owns the context and is the only one that changes its values; the parts hold a
// reference to it instead of to the whole control.
#pragma once

#include "display/DisplayModes.h"
#include "display/TtlDataLink.h"
#include "storage/DisplaySettings.h"
#include "storage/TimelineState.h"

#include <functional>

class TDataSet;
class TdtmMain;
class TtlAxis;
class TtlBayList;
class TtlDecorations;
class TtlEras;
class TtlEventList;
class TtlGraph;
class TtlHost;

// What the parts tell the control: they changed the timeline's events, or the display must
// be built again from the event query.
enum class TDisplayChange { Modified, Rebuild };

class TDisplayContext {
public:
    // The sibling parts, which refer to one another and so are set once all are made.
    struct TParts {
        TtlGraph* Graph = nullptr;
        TtlAxis* Axis = nullptr;
        TtlEventList* Events = nullptr;
        TtlDecorations* Decorations = nullptr;
        TtlEras* Eras = nullptr;
    };

    // A display of the timeline whose state is `state`, shown in `host`; both outlive it.
    TDisplayContext(const TTimelineState& state, TtlHost& host) : m_state(state), m_host(&host) {}
    TDisplayContext(const TDisplayContext&) = delete;
    TDisplayContext& operator=(const TDisplayContext&) = delete;

    const TTimelineState& State() const { return m_state; }
    TUnitSystem Units() const { return m_state.Units; }
    const TTimelineSettings& Settings() const { return m_settings; }
    TLegendSettings& LegendSettings() { return m_legend; }
    const TLegendSettings& LegendSettings() const { return m_legend; }
    TDisplayMode DisplayMode() const { return m_displayMode; }
    TMouseMode MouseMode() const { return m_mouseMode; }
    bool KioskMode() const { return m_kioskMode; }
    bool ParentChildDisplay() const { return m_settings.ParentChildDisplay; }
    // Whether a build writes the positions it places to the event records.
    bool StoresPlacement() const { return m_storesPlacement; }
    // While a timeline opens, builds keep the positions they place in memory instead of
    // writing them; they are written when the timeline is saved.
    bool KeepsPlacement() const { return m_keepsPlacement; }
    // The orientation and axis position every part uses: the stored ones in the timeline
    // display, vertical and left in the list display.
    bool EffectiveHorizontal() const {
        return m_displayMode == TDisplayMode::List ? false : m_settings.AxisOrientation;
    }
    TAxisPosition EffectiveAxisPos() const {
        return m_displayMode == TDisplayMode::List ? TAxisPosition::Left : m_settings.AxisPos;
    }

    // The event query shown, the event table written to and the data module of both (each
    // may be null).
    TDataSet* DataSource() const { return m_dataSource.DataSet(); }
    TDataSet* EventTableDataSource() const { return m_eventTable.DataSet(); }
    TdtmMain* DataModule() const { return m_dm; }

    TtlHost& Host() const { return *m_host; }
    TtlGraph& Graph() const { return *m_parts.Graph; }
    TtlAxis& Axis() const { return *m_parts.Axis; }
    TtlEventList& Events() const { return *m_parts.Events; }
    TtlBayList& Bays() const;
    TtlDecorations& Decorations() const { return *m_parts.Decorations; }
    TtlEras& Eras() const { return *m_parts.Eras; }

    // Set by the owner of the parts once all are made, and when the display mode changes.
    void SetParts(const TParts& parts) { m_parts = parts; }
    void SetDisplayMode(TDisplayMode mode) { m_displayMode = mode; }

    // Tells the control; nothing happens while no one listens.
    void Notify(TDisplayChange change) const {
        if (m_listener)
            m_listener(change);
    }

private:
    // The control keeps the settings, the data links and the modes here for its parts.
    friend class TTimeLine;

    const TTimelineState& m_state;
    TTimelineSettings m_settings;
    TLegendSettings m_legend;
    TtlHost* m_host;
    TParts m_parts;
    TtlDataLink m_dataSource;
    TtlDataLink m_eventTable;
    TdtmMain* m_dm = nullptr;
    TMouseMode m_mouseMode = TMouseMode::Normal;
    TDisplayMode m_displayMode = TDisplayMode::Timeline;
    bool m_kioskMode = false;
    bool m_storesPlacement = true;
    bool m_keepsPlacement = false;
    std::function<void(TDisplayChange)> m_listener;
};
