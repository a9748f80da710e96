// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the positions across the axis ("X") of many events to the event table at once: one
// prepared statement in one transaction, changing only the records whose X differs (or, for
// positions kept from an open, those without one), the other data sets told once, the timeline
// marked modified when a record changed. Records whose ID is gone are skipped; a read-only table (a protected
// timeline) is left alone, the positions then last until the next build.
#pragma once

#include <utility>
#include <vector>

class TDisplayContext;

class TtlPositionWriter {
public:
    // Differing: every added position replaces the record's; OnlyUnset: only records without
    // an X take theirs.
    enum class TMode { Differing, OnlyUnset };
    explicit TtlPositionWriter(TDisplayContext& context, TMode mode = TMode::Differing)
        : m_ctx(context), m_mode(mode) {}

    void Add(int id, int x) { m_pending.emplace_back(id, x); }
    bool Empty() const { return m_pending.empty(); }
    // Writes and forgets what was added; the number of records changed (a record already
    // holding its position is not written).
    int Write();

private:
    TDisplayContext& m_ctx;
    TMode m_mode;
    std::vector<std::pair<int, int>> m_pending;
};
