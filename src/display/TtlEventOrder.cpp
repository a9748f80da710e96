// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlEventOrder.h"

#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {
// A value that is no number (from a damaged table) sorts first, so the order stays strict.
double Key(double value) {
    return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
}
} // namespace

bool TtlEventOrder::Reachable(const TtlEvent& event) {
    return !event.VisibleRect().isEmpty();
}

bool TtlEventOrder::Before(const TtlEvent& a, const TtlEvent& b) {
    return std::make_tuple(Key(a.Start()), Key(a.End()), a.ListIndex()) <
           std::make_tuple(Key(b.Start()), Key(b.End()), b.ListIndex());
}

const std::vector<TtlEvent*>& TtlEventOrder::Events() {
    // The cached order stays valid until the list is cleared or its layout generation moves on;
    // either counter changing rebuilds it, because events may have been replaced or their visible
    // rectangles moved.
    if (m_valid && m_clears == m_list.ClearCount() && m_generation == m_list.LayoutGeneration())
        return m_events;
    m_events.clear();
    // Only events with a non-empty visible rectangle are kept, so an event that is laid out but
    // shows nothing is skipped by the keyboard.
    for (const auto& event : m_list.Items())
        if (Reachable(*event))
            m_events.push_back(event.get());
    // Before compares start, then end, then list index; the index breaks ties, so events that
    // share a start and end keep their list order.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const TtlEvent* a, const TtlEvent* b) { return Before(*a, *b); });
    m_valid = true;
    m_clears = m_list.ClearCount();
    m_generation = m_list.LayoutGeneration();
    return m_events;
}

int TtlEventOrder::IndexOf(const TtlEvent& event) {
    const auto& events = Events();
    const auto it =
        std::lower_bound(events.begin(), events.end(), &event,
                         [](const TtlEvent* a, const TtlEvent* b) { return Before(*a, *b); });
    // lower_bound finds the first event not ordered before `event`; it counts as a match only if
    // it is the same object, so an event that is not reachable gives -1.
    return it != events.end() && *it == &event ? int(it - events.begin()) : -1;
}

TtlEvent* TtlEventOrder::First() {
    const auto& events = Events();
    return events.empty() ? nullptr : events.front();
}

TtlEvent* TtlEventOrder::Last() {
    const auto& events = Events();
    return events.empty() ? nullptr : events.back();
}

TtlEvent* TtlEventOrder::Next(const TtlEvent& from, bool forward) {
    const auto& events = Events();
    auto less = [](const TtlEvent* a, const TtlEvent* b) { return Before(*a, *b); };
    if (forward) {
        // upper_bound skips past `from`, whether or not `from` is in the vector, so the same
        // search also works for an event that was just removed.
        const auto it = std::upper_bound(events.begin(), events.end(), &from, less);
        return it == events.end() ? nullptr : *it;
    }
    const auto it = std::lower_bound(events.begin(), events.end(), &from, less);
    // lower_bound stops at the first event not before `from`, so the element ahead of it is the
    // previous one; at the start there is none.
    return it == events.begin() ? nullptr : *(it - 1);
}
