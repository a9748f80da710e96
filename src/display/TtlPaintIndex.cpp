// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlPaintIndex.h"

#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

#include <algorithm>
#include <climits>

void TtlPaintIndex::Sort(TLayerIndex& layer) {
    // Entries come in list order; a stable order by home cell keeps it within a cell. The cells
    // of a surface are few: counted into place in two passes rather than compared.
    std::vector<TEntry>& entries = layer.Entries;
    if (entries.empty())
        return;
    int rowLow = INT_MAX, rowHigh = INT_MIN, columnLow = INT_MAX, columnHigh = INT_MIN;
    for (const TEntry& e : entries) {
        rowLow = std::min(rowLow, e.Rect.top() >> kCellShift);
        rowHigh = std::max(rowHigh, e.Rect.top() >> kCellShift);
        columnLow = std::min(columnLow, e.Rect.left() >> kCellShift);
        columnHigh = std::max(columnHigh, e.Rect.left() >> kCellShift);
    }
    const qint64 columns = qint64(columnHigh) - columnLow + 1;
    const qint64 cells = (qint64(rowHigh) - rowLow + 1) * columns;
    if (cells > 4 * qint64(entries.size()) + 4096) {
        std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
            return CellKey(a.Rect.left(), a.Rect.top()) < CellKey(b.Rect.left(), b.Rect.top());
        });
    } else {
        auto cellOf = [&](const TEntry& e) {
            return size_t(qint64((e.Rect.top() >> kCellShift) - rowLow) * columns +
                          ((e.Rect.left() >> kCellShift) - columnLow));
        };
        std::vector<size_t> starts(size_t(cells) + 1, 0);
        for (const TEntry& e : entries)
            ++starts[cellOf(e) + 1];
        for (size_t c = 1; c < starts.size(); ++c)
            starts[c] += starts[c - 1];
        std::vector<TEntry> sorted(entries.size());
        for (const TEntry& e : entries)
            sorted[starts[cellOf(e)]++] = e;
        entries.swap(sorted);
    }
    entries.shrink_to_fit();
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
