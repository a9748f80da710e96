// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlPaintIndex.h"

#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

#include <algorithm>

void TtlPaintIndex::Sort(TLayerIndex& layer) {
    std::sort(layer.Entries.begin(), layer.Entries.end(), [](const TEntry& a, const TEntry& b) {
        const qint64 ka = CellKey(a.Rect.left(), a.Rect.top());
        const qint64 kb = CellKey(b.Rect.left(), b.Rect.top());
        return ka != kb ? ka < kb : a.Event < b.Event;
    });
    layer.Entries.shrink_to_fit();
}

void TtlPaintIndex::Update(const TtlEventList& list) {
    if (m_valid && m_list == &list && m_generation == list.LayoutGeneration() &&
        m_clears == list.ClearCount())
        return;
    for (TLayerIndex& layer : m_layers)
        layer = TLayerIndex();
    const int n = list.Count();
    for (int i = 0; i < n; ++i) {
        const TtlEvent& event = list.At(i);
        const TtlItem* items[] = {&event.Bar(), &event.Icon(), &event.Label()};
        for (size_t l = 0; l < 3; ++l) {
            const QRect r = items[l]->Rect();
            if (!items[l]->Visible() || r.isEmpty())
                continue;
            TLayerIndex& layer = m_layers[l];
            if (r.width() > kLargest || r.height() > kLargest) {
                layer.Large.push_back({r, i});
                continue;
            }
            layer.Entries.push_back({r, i});
            layer.MaxWidth = std::max(layer.MaxWidth, r.width());
            layer.MaxHeight = std::max(layer.MaxHeight, r.height());
        }
    }
    for (TLayerIndex& layer : m_layers)
        Sort(layer);
    m_valid = true;
    m_list = &list;
    m_generation = list.LayoutGeneration();
    m_clears = list.ClearCount();
}

void TtlPaintIndex::Find(TLayer which, const QRect& area, std::vector<int>& out) const {
    out.clear();
    if (area.isEmpty())
        return;
    const TLayerIndex& layer = m_layers[int(which)];
    for (const TEntry& e : layer.Large)
        if (e.Rect.intersects(area))
            out.push_back(e.Event);
    if (!layer.Entries.empty()) {
        // An item meeting the area has its top-left corner at most its size before the area.
        const int left = int(std::max<qint64>(qint64(area.left()) - layer.MaxWidth + 1, INT_MIN));
        const int top = int(std::max<qint64>(qint64(area.top()) - layer.MaxHeight + 1, INT_MIN));
        const int firstRow = top >> kCellShift, lastRow = area.bottom() >> kCellShift;
        const auto keyOf = [](const TEntry& e) { return CellKey(e.Rect.left(), e.Rect.top()); };
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = row * (1 << kCellShift);
            const qint64 from = CellKey(left, y), to = CellKey(area.right(), y);
            auto it = std::partition_point(layer.Entries.begin(), layer.Entries.end(),
                                           [&](const TEntry& e) { return keyOf(e) < from; });
            for (; it != layer.Entries.end() && keyOf(*it) <= to; ++it)
                if (it->Rect.intersects(area))
                    out.push_back(it->Event);
        }
    }
    std::sort(out.begin(), out.end());
}
