// SPDX-License-Identifier: GPL-3.0-or-later
// The events a keyboard reaches, in time order: every event with a visible bar, label or icon,
// by start, then end, then place in the list. The order is worked out again after the list or its
// layout has changed.
#pragma once

#include <QtGlobal>

#include <vector>

class TtlEvent;
class TtlEventList;

class TtlEventOrder {
public:
    explicit TtlEventOrder(const TtlEventList& list) : m_list(list) {}

    const std::vector<TtlEvent*>& Events();
    // The position of `event` in Events(), or -1.
    int IndexOf(const TtlEvent& event);
    TtlEvent* First();
    TtlEvent* Last();
    // The event after (before) `from` in time order; `from` need not be reachable itself (an
    // event just blown away). nullptr at the end.
    TtlEvent* Next(const TtlEvent& from, bool forward);

    static bool Reachable(const TtlEvent& event);
    static bool Before(const TtlEvent& a, const TtlEvent& b);

private:
    const TtlEventList& m_list;
    std::vector<TtlEvent*> m_events;
    bool m_valid = false;
    quint64 m_clears = 0;
    quint64 m_generation = 0;
};
