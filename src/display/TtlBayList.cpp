// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlBayList.h"

#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "time/TimeValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A new bay enters the trees at infinity, so no test accepts it until Update gives it a real time.
constexpr double kNotYet = std::numeric_limits<double>::infinity();

// Rounds to the nearest multiple of snap, ties to an even quotient: x 15 with snap 10 gives 20,
// and 25 also gives 20.
int SnapRound(double x, int snap) {
    return snap * int(RoundHalfEven(x / snap));
}
} // namespace

TtlBayList::TtlBayList(TDisplayContext& context) : m_ctx(context) {}

TtlBayList::~TtlBayList() = default;

// E.g. bay width 40 and offset 0.5 give 20 pixels.
int TtlBayList::OffsetPixels() const {
    return int(RoundHalfEven(double(m_settings.BayWidth) * double(m_settings.BayOffset)));
}

void TtlBayList::Clear() {
    m_bays.clear();
    m_all.Clear();
    m_byGroup.clear();
    m_allPosition.clear();
    m_groupPosition.clear();
    m_groupTree.clear();
    m_reserved.clear();
    // With nothing reserved there is nothing to sort.
    m_reservedSorted = true;
}

// Three arrays stay in step with m_bays, one entry per bay; -1 and null mean the bay is not yet in
// a tree.
TtlBay& TtlBayList::Append(int x, const QString& group) {
    m_bays.push_back(std::make_unique<TtlBay>());
    TtlBay& bay = *m_bays.back();
    bay.X = x;
    bay.Group = group;
    m_allPosition.push_back(-1);
    m_groupPosition.push_back(-1);
    m_groupTree.push_back(nullptr);
    return bay;
}

// With width 40 and snap 1, alternating bays go 41, -41, 81, -81; outward bays go 41, 82, 123;
// downward bays go -41, -82.
TtlBay& TtlBayList::NewBay() {
    const bool horizontal = m_ctx.EffectiveHorizontal();
    const TAxisPosition pos = m_ctx.EffectiveAxisPos();
    const int width = m_settings.BayWidth;
    enum { Alternating, Outward, Downward } rule;
    if (pos == TAxisPosition::Middle)
        rule = Alternating;
    else if (horizontal && pos == TAxisPosition::Bottom)
        rule = Downward;
    else
        rule = Outward; // vertical left, none (and top, bottom); horizontal none, top (and left)
    int x = 0;
    if (rule == Alternating) {
        const int prev = m_bays.empty() ? -1 : m_bays.back()->X;
        x = -prev;
        if (x > 0)
            x += width;
    } else {
        const int prev = m_bays.empty() ? 0 : m_bays.back()->X;
        x = rule == Outward ? prev + 1 + width : prev - 1 - width;
    }
    const int snap = std::max(1, m_ctx.Events().EventSnap());
    return Append(SnapRound(x, snap), QString());
}

// Layout 0 fits over all bays and layouts 1 and 3 within the event's group; layout 2 gives each
// event its own new bay at UnplacedX; any other layout places nothing.
TtlBay* TtlBayList::PlaceEvent(const TtlEvent& event) {
    switch (m_settings.Layout) {
    case 0:
        return PlaceFirstFit(event, false);
    case 1:
    case 3:
        return PlaceFirstFit(event, true);
    case 2:
        return &Append(UnplacedX, QString());
    default:
        return nullptr;
    }
}

// By group an event also takes the time its label spans: start 100 with a 60-pixel label at 2
// pixels per unit reaches 130.
TTimeValue TtlBayList::Occupation(const TtlEvent& event, bool byGroup) const {
    const TtlAxis& axis = m_ctx.Axis();
    const TTimeValue start = event.Start();
    double occupied = event.EventKind() == 1 ? start + axis.PixelsToExtent(m_ctx.Events().MinBarHeight())
                                             : event.End();
    if (byGroup) {
        const double labelTime = axis.PixelsToExtent(event.Label().TextSize().width());
        occupied = std::max(start + labelTime, occupied);
    }
    return occupied;
}

void TtlBayList::Reserve(const TtlEvent& event, int x) {
    const int layout = m_settings.Layout;
    if (layout != 0 && layout != 1 && layout != 3)
        return;
    const bool bottom = m_ctx.EffectiveHorizontal() && m_ctx.EffectiveAxisPos() == TAxisPosition::Bottom;
    // The key is negated in the same case where SnapToBay negates its result.
    TReserved& reserved = m_reserved[bottom ? -x : x];
    reserved.Times.emplace_back(event.Start(), Occupation(event, layout != 0));
    m_reservedSorted = false;
}

// Sorting waits until the first check after new reservations. Reach[i] holds the latest end among
// the first i + 1 spans, so a binary search on the starts decides the check: spans (0,5), (3,20),
// (30,40) checked from 10 to 25 find Reach[1] = 20 > 10, a meeting.
bool TtlBayList::MeetsReserved(int x, TTimeValue start, TTimeValue until) {
    if (m_reserved.empty())
        return false;
    if (!m_reservedSorted) {
        for (auto& [offset, reserved] : m_reserved) {
            std::sort(reserved.Times.begin(), reserved.Times.end());
            reserved.Reach.resize(reserved.Times.size());
            TTimeValue reach = -std::numeric_limits<double>::infinity();
            for (size_t i = 0; i < reserved.Times.size(); ++i)
                reserved.Reach[i] = reach = std::max(reach, reserved.Times[i].second);
        }
        m_reservedSorted = true;
    }
    const int width = std::max(1, m_settings.BayWidth);
    // Every reserved offset nearer than a bay width to x counts, on either side.
    for (auto it = m_reserved.upper_bound(x - width); it != m_reserved.end() && it->first < x + width; ++it) {
        const TReserved& r = it->second;
        // The reserved times that begin before `until`; one of them meets the event when it
        // lasts beyond `start`. A point takes its start itself.
        const auto end = std::lower_bound(r.Times.begin(), r.Times.end(), until,
                                          [](const auto& span, TTimeValue t) { return span.first < t; });
        const size_t before = size_t(end - r.Times.begin());
        if (before > 0 && r.Reach[before - 1] > start)
            return true;
    }
    return false;
}

TtlBay* TtlBayList::PlaceFirstFit(const TtlEvent& event, bool byGroup) {
    const TtlAxis& axis = m_ctx.Axis();
    const double minTime = axis.PixelsToExtent(m_ctx.Events().MinBarHeight());
    const TTimeValue start = event.Start();
    const bool point = event.EventKind() == 1;
    // A span event fits from the moment the bay is free; a point event also needs a gap of the
    // minimum bar length.
    auto fits = [&](double occupied) {
        return point ? start > occupied + minTime : start >= occupied;
    };
    const double occupied = Occupation(event, byGroup);
    const QString group = byGroup ? event.GroupName() : QString();
    // Group names are case-folded, so groups that differ only in case share one tree; no group
    // uses the tree of all bays.
    TtlFirstFit* tree = group.isEmpty() ? &m_all : &m_byGroup[group.toCaseFolded()];
    // The first bay that fits and where no event of a stored position takes the time.
    int index = -1;
    for (int from = 0;;) {
        const int found = tree->First(fits, from);
        if (found < 0)
            break;
        if (!MeetsReserved(m_bays[size_t(tree->BayAt(found))]->X, start, occupied)) {
            index = tree->BayAt(found);
            break;
        }
        from = found + 1;
    }
    // Each reserved offset blocks at most the two bays nearest to it; past that many new bays
    // (or with offsets that do not grow) the last one is taken.
    for (size_t tries = 2 * m_reserved.size() + 1; index < 0; --tries) {
        NewBay();
        index = Count() - 1;
        m_allPosition[size_t(index)] = m_all.Count();
        m_all.Append(index, kNotYet);
        if (byGroup)
            m_bays[size_t(index)]->Group = group;
        if (!group.isEmpty()) {
            m_groupPosition[size_t(index)] = tree->Count();
            m_groupTree[size_t(index)] = tree;
            tree->Append(index, kNotYet);
        }
        if (tries > 0 && MeetsReserved(m_bays[size_t(index)]->X, start, occupied)) {
            // Stored events take this time here; the bay stays free for later events.
            constexpr double kFree = -std::numeric_limits<double>::infinity();
            // A bay skipped for reserved times is marked free back to minus infinity, so any later
            // event fits it.
            m_bays[size_t(index)]->OccupiedUntil = kFree;
            m_all.Update(m_allPosition[size_t(index)], kFree);
            if (!group.isEmpty())
                tree->Update(m_groupPosition[size_t(index)], kFree);
            index = -1;
        }
    }
    // The occupation goes into the bay and into both trees, so later searches see it.
    TtlBay& bay = *m_bays[size_t(index)];
    bay.OccupiedUntil = occupied;
    m_all.Update(m_allPosition[size_t(index)], occupied);
    if (TtlFirstFit* groupTree = m_groupTree[size_t(index)])
        groupTree->Update(m_groupPosition[size_t(index)], occupied);
    return &bay;
}

// A raw offset within the snap distance of an existing bay takes that bay's offset, then all
// offsets are snapped: snap 10, a bay at 41 and raw 45 give 40.
int TtlBayList::SnapToBay(int raw) const {
    const int snap = std::max(1, m_ctx.Events().EventSnap());
    double value = raw;
    for (const auto& bay : m_bays) {
        if (std::abs(bay->X - raw) < snap) {
            value = bay->X;
            break;
        }
    }
    int x = SnapRound(value, snap);
    if (m_ctx.EffectiveHorizontal() && m_ctx.EffectiveAxisPos() == TAxisPosition::Bottom)
        x = -x;
    return x;
}
