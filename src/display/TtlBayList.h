// SPDX-License-Identifier: GPL-3.0-or-later
// The bays of the display: automatic placement of events whose stored position is NULL, in one
// of four layout styles (0 "Tight", 1 "Groups", 2 "Manual", 3 "Hybrid"), and the snapping of
// dragged events. Emptied at the start of every build.
#pragma once

#include "display/TtlBay.h"
#include "display/TtlFirstFit.h"
#include "storage/DisplaySettings.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class TDisplayContext;
class TtlEvent;

class TtlBayList {
public:
    // The offset an event gets when no bay takes it (a layout style above 3).
    static constexpr int UnplacedX = 533;

    explicit TtlBayList(TDisplayContext& context);
    ~TtlBayList();

    TBaySettings& Settings() { return m_settings; }
    const TBaySettings& Settings() const { return m_settings; }
    int BayWidth() const { return m_settings.BayWidth; }
    void SetBayWidth(int width) { m_settings.BayWidth = width; }
    float BayOffset() const { return m_settings.BayOffset; }
    void SetBayOffset(float offset) { m_settings.BayOffset = offset; }
    int Layout() const { return m_settings.Layout; }
    void SetLayout(int layout) { m_settings.Layout = layout; }
    // round(BayWidth × BayOffset): how far a bar's near edge lies before its bay line.
    int OffsetPixels() const;

    void Clear();
    int Count() const { return int(m_bays.size()); }
    TtlBay& At(int index) { return *m_bays[size_t(index)]; }
    const TtlBay& At(int index) const { return *m_bays[size_t(index)]; }

    // Appends a bay at the next offset of the orientation and position pair. A pair outside
    // the valid ones is laid out like the valid pair with the same axis line: a vertical axis
    // at 3 or 4 like one at the left, a horizontal axis at 0 like one at the top.
    TtlBay& NewBay();
    // The bay for an event whose X is NULL; nullptr for a layout style above 3.
    TtlBay* PlaceEvent(const TtlEvent& event);
    // An event of the build whose X came from its record (`x` as stored). Placement by first
    // fit keeps the events it places off the time such an event takes in its bay (any bay less
    // than BayWidth from it), so an added event is never drawn over one already there.
    void Reserve(const TtlEvent& event, int x);
    // The offset a drag that ended at `raw` (from the axis line, no sign change) snaps to.
    int SnapToBay(int raw) const;

private:
    TtlBay& Append(int x, const QString& group);
    TtlBay* PlaceFirstFit(const TtlEvent& event, bool byGroup);
    // The time up to which `event` takes its bay.
    TTimeValue Occupation(const TtlEvent& event, bool byGroup) const;
    // Whether an event in the bay at `x` from `start` to `until` would meet a reserved one.
    bool MeetsReserved(int x, TTimeValue start, TTimeValue until);

    TDisplayContext& m_ctx;
    TBaySettings m_settings;
    std::vector<std::unique_ptr<TtlBay>> m_bays;
    // The bays made by first-fit placement, all of them and those of each group (by the
    // case-folded name), each with the bay's position in the two trees (−1 when not in one).
    TtlFirstFit m_all;
    std::unordered_map<QString, TtlFirstFit> m_byGroup;
    std::vector<int> m_allPosition;
    std::vector<int> m_groupPosition;
    std::vector<TtlFirstFit*> m_groupTree; // per bay: the tree of its group (kept by m_byGroup)
    // The times reserved at each offset: (start, until) sorted by start once placement begins,
    // with the latest `until` of each prefix.
    struct TReserved {
        std::vector<std::pair<TTimeValue, TTimeValue>> Times;
        std::vector<TTimeValue> Reach;
    };
    std::map<int, TReserved> m_reserved;
    bool m_reservedSorted = true;
};
