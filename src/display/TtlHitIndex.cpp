// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlHitIndex.h"

#include "display/TtlBar.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

// Files each visible, non-empty bar, icon and label of an event list into a hash of 64-pixel grid
// cells, or into a short list when it would span too many cells, and answers point look-ups from
// them. ItemAt rebuilds first when the index was invalidated, is asked about another list, or the
// list's layout generation has moved, so callers never rebuild it themselves. Z follows the paint
// order, so the highest Z under a point is the item painted on top.
void TtlHitIndex::Rebuild(const TtlEventList& list, const std::function<bool(const TtlItem&)>& behind) {
    m_entries.clear();
    m_cells.clear();
    m_large.clear();
    // The order in which the surface paints: bars, icons, labels, each in list order.
    const int n = list.Count();
    for (int i = 0; i < n; ++i) {
        const TtlEvent& event = list.At(i);
        // Z for event i is i for its bar, n + i for its icon and 2n + i for its label: with n = 10
        // the fifth event's label gets 24, above every bar and icon.
        const std::pair<TtlItem*, int> items[] = {
            {&event.Bar(), i}, {&event.Icon(), n + i}, {&event.Label(), 2 * n + i}};
        for (const auto& [item, z] : items) {
            const QRect r = item->Rect();
            if (!item->Visible() || r.isEmpty())
                continue;
            const int index = int(m_entries.size());
            m_entries.push_back({r.left(), r.top(), r.right(), r.bottom(), item, z, behind && behind(*item)});
            // Shifting by 6 floors to the cell, negative pixels too: x = 130 falls in cell 2, x =
            // -1 in cell -1.
            const int x0 = r.left() >> kCellShift, x1 = r.right() >> kCellShift;
            const int y0 = r.top() >> kCellShift, y1 = r.bottom() >> kCellShift;
            // A one-row bar from x 0 to 5000 spans cells 0 to 78, 79 cells, so it goes to the
            // large list instead of 79 hash entries.
            if (qint64(x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCells) {
                m_large.push_back(index);
                continue;
            }
            for (int cy = y0; cy <= y1; ++cy)
                for (int cx = x0; cx <= x1; ++cx)
                    m_cells[CellKey(cx, cy)].push_back(index);
        }
    }
    m_valid = true;
    m_generation = list.LayoutGeneration();
    m_list = &list;
}

TtlItem* TtlHitIndex::ItemAt(const TtlEventList& list, QPoint point,
                             const std::function<bool(const TtlItem&)>& behind) {
    if (!m_valid || m_list != &list || m_generation != list.LayoutGeneration())
        Rebuild(list, behind);
    const TEntry* best = nullptr;
    const TEntry* fallback = nullptr; // the topmost of those `behind` names
    auto consider = [&](int index) {
        const TEntry& e = m_entries[size_t(index)];
        // Items `behind` names compete only among themselves, so one of them wins only when no
        // other item contains the point.
        const TEntry*& slot = e.Behind ? fallback : best;
        if ((!slot || e.Z > slot->Z) && e.Contains(point))
            slot = &e;
    };
    // Only the point's own cell needs reading, since each filed item is listed in every cell it
    // touches.
    const auto it = m_cells.constFind(CellKey(point.x() >> kCellShift, point.y() >> kCellShift));
    if (it != m_cells.cend())
        for (int index : *it)
            consider(index);
    for (int index : m_large)
        consider(index);
    if (!best)
        best = fallback;
    return best ? best->Item : nullptr;
}
