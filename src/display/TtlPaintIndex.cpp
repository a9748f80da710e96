// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlPaintIndex.h"

#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

#include <algorithm>
#include <climits>

namespace {
// The cells from `from` to `to` (pixels) with `shift`, as first and last.
struct TSpan {
    int First, Last;
};
// Shifting right divides by the cell size and rounds down: with shift 6, an item from pixel 10 to
// pixel 130 covers cells 0 to 2, both inclusive.
TSpan Cells(int from, int to, int shift) {
    return {from >> shift, to >> shift};
}
// QRect::intersects for rectangles known not to be empty, inline: a look-up tests many.
bool Meet(const QRect& a, const QRect& b) {
    // QRect's right() and bottom() are inclusive, so two rectangles that share only an edge pixel
    // meet, and two that merely touch (a.right() + 1 == b.left()) do not.
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}
} // namespace

// Entries must already be filled, and Large must start empty because this only appends to it.
// Starts[c] to Starts[c + 1] is the range in Filed that lists the entries filed under cell c.
void TtlPaintIndex::File(TLayerIndex& layer) {
    std::vector<TEntry>& entries = layer.Entries;
    layer.Starts.clear();
    layer.Filed.clear();
    layer.Columns = layer.Rows = 0;
    // The box of the items, and a cell size that keeps the grid near the number of items.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TEntry& e : entries) {
        left = std::min(left, e.Rect.left());
        top = std::min(top, e.Rect.top());
        right = std::max(right, e.Rect.right());
        bottom = std::max(bottom, e.Rect.bottom());
    }
    // With no entries the grid stays 0 by 0 and Starts stays empty, which Visit reads through
    // Columns == 0.
    if (entries.empty())
        return;
    int shift = kCellShift;
    auto gridCells = [&](int s) {
        return (qint64(right >> s) - (left >> s) + 1) * (qint64(bottom >> s) - (top >> s) + 1);
    };
    // Example with 100 items over pixels 0 to 99999 each way: the limit is 4 * 100 + 65536 = 65936
    // cells. Shift 6 gives 1563² ≈ 2.44 million cells, shift 7 gives 782² ≈ 611k and shift 8 gives
    // 391² ≈ 153k. Shift 9 gives 196² = 38416, which fits, so the cells are 512 pixels wide.
    while (shift < 24 && gridCells(shift) > 4 * qint64(entries.size()) + 65536)
        ++shift;
    layer.Shift = shift;
    layer.Left = left >> shift;
    layer.Top = top >> shift;
    layer.Columns = (right >> shift) - layer.Left + 1;
    layer.Rows = (bottom >> shift) - layer.Top + 1;
    // Counted into place: the cells each item touches, then the items by cell.
    std::vector<int>& starts = layer.Starts;
    // There is one slot more than there are cells, so Starts[c + 1] exists for the last cell. Each
    // count goes into the slot after its cell, so the running sum below turns the counts into
    // starts.
    starts.assign(size_t(layer.Columns) * size_t(layer.Rows) + 1, 0);
    std::vector<char> large(entries.size(), 0);
    // Walks every (cell, entry) pair of the entries that are not large, in list order. Counting
    // and filling both call it, so the two passes see the same pairs.
    auto each = [&](auto&& use) {
        for (size_t k = 0; k < entries.size(); ++k) {
            if (large[k])
                continue;
            const QRect& r = entries[k].Rect;
            const TSpan x = Cells(r.left(), r.right(), shift), y = Cells(r.top(), r.bottom(), shift);
            for (int cy = y.First; cy <= y.Last; ++cy) {
                const size_t row = size_t(cy - layer.Top) * size_t(layer.Columns);
                for (int cx = x.First; cx <= x.Last; ++cx)
                    use(row + size_t(cx - layer.Left), int(k));
            }
        }
    };
    for (size_t k = 0; k < entries.size(); ++k) {
        const QRect& r = entries[k].Rect;
        const TSpan x = Cells(r.left(), r.right(), shift), y = Cells(r.top(), r.bottom(), shift);
        // An item over more than kMaxItemCells cells goes only to Large and is tested on every
        // look-up instead of being filed in each cell. For example, 9 × 8 = 72 cells exceeds 64.
        // The product is taken in qint64 because the spans can be wide.
        if (qint64(x.Last - x.First + 1) * (y.Last - y.First + 1) > kMaxItemCells) {
            large[k] = 1;
            layer.Large.push_back(int(k));
        }
    }
    each([&](size_t cell, int) { ++starts[cell + 1]; });
    // Example: counts 2, 0 and 3 for cells 0 to 2 sit as [0, 2, 0, 3] and become [0, 2, 2, 5], so
    // cell 1 has the empty range 2 to 2.
    for (size_t c = 1; c < starts.size(); ++c)
        starts[c] += starts[c - 1];
    layer.Filed.resize(size_t(starts.back()));
    // Each cell's cursor starts at its first slot. Entries are placed in ascending k, so each cell
    // lists its entries in list order.
    std::vector<int> next(starts.begin(), starts.end() - 1);
    each([&](size_t cell, int k) { layer.Filed[size_t(next[cell]++)] = k; });
}

void TtlPaintIndex::Update(const TtlEventList& list) {
    // The rebuild is skipped only for the same list object with the same layout generation and
    // clear count, and only while Invalidate has not been called.
    if (m_valid && m_list == &list && m_generation == list.LayoutGeneration() &&
        m_clears == list.ClearCount())
        return;
    for (TLayerIndex& layer : m_layers) {
        layer.Entries.clear();
        // Large is cleared here because File only appends to it.
        layer.Large.clear();
    }
    const int n = list.Count();
    for (int i = 0; i < n; ++i) {
        const TtlEvent& event = list.At(i);
        // The order of this array matches TLayer (Bars, Icons, Labels), so m_layers[l] is the
        // layer of items[l].
        const TtlItem* items[] = {&event.Bar(), &event.Icon(), &event.Label()};
        for (size_t l = 0; l < 3; ++l) {
            const QRect r = items[l]->Rect();
            // Hidden or empty items are never stored, so neither Find nor Entries can return them.
            // Only a bar entry carries a fill colour; icons and labels get 0.
            if (items[l]->Visible() && !r.isEmpty())
                m_layers[l].Entries.push_back({r, i, l == 0 ? event.Bar().FillColor() : TColor(0)});
        }
    }
    for (TLayerIndex& layer : m_layers)
        File(layer);
    m_valid = true;
    m_list = &list;
    m_generation = list.LayoutGeneration();
    m_clears = list.ClearCount();
}

template <typename F>
bool TtlPaintIndex::Visit(const TLayerIndex& layer, const QRect& area, F&& visit) {
    // Every entry, large or filed, meets the area at least once; an empty area meets nothing.
    if (area.isEmpty())
        return false;
    for (int k : layer.Large)
        if (Meet(layer.Entries[size_t(k)].Rect, area) && visit(layer.Entries[size_t(k)]))
            return true;
    // Only a layer without entries has no grid.
    if (layer.Columns == 0)
        return false;
    const int s = layer.Shift;
    // The area is clamped to the grid. An area wholly outside the grid gives x0 > x1 or y0 > y1,
    // and the loops do not run.
    const int x0 = std::max(area.left() >> s, layer.Left), x1 = std::min(area.right() >> s, layer.Left + layer.Columns - 1);
    const int y0 = std::max(area.top() >> s, layer.Top), y1 = std::min(area.bottom() >> s, layer.Top + layer.Rows - 1);
    for (int cy = y0; cy <= y1; ++cy) {
        const size_t row = size_t(cy - layer.Top) * size_t(layer.Columns);
        for (int cx = x0; cx <= x1; ++cx) {
            const size_t cell = row + size_t(cx - layer.Left);
            for (int f = layer.Starts[cell]; f < layer.Starts[cell + 1]; ++f) {
                const TEntry& e = layer.Entries[size_t(layer.Filed[size_t(f)])];
                // Sharing a coarse cell does not mean the rectangles overlap. Of the entries that
                // do meet, one spanning cells 1 to 3 under an area starting at pixel 100 (cell 1
                // at shift 6) is taken only where cx is 1.
                if (!Meet(e.Rect, area))
                    continue;
                // An item filed in several cells of the area is taken in the first of them.
                if ((std::max(e.Rect.left(), area.left()) >> s) != cx ||
                    (std::max(e.Rect.top(), area.top()) >> s) != cy)
                    continue;
                // A true result stops the whole walk at once.
                if (visit(e))
                    return true;
            }
        }
    }
    return false;
}

template <typename T, typename Take>
void TtlPaintIndex::Collect(TLayer which, const QRect& area, std::vector<T>& out, Take&& take) const {
    // out is emptied even when the area is empty.
    out.clear();
    const TLayerIndex& layer = m_layers[int(which)];
    if (area.isEmpty())
        return;
    // An area over much of the grid (a whole view of a surface unzoomed) is read straight
    // through, already in list order; a smaller one cell by cell, then put in list order.
    const int s = layer.Shift;
    // columns and rows count the grid cells under the area; either is 0 or negative when the area
    // lies beside the grid.
    const qint64 columns = qint64(std::min(area.right() >> s, layer.Left + layer.Columns - 1)) -
                           std::max(area.left() >> s, layer.Left) + 1;
    const qint64 rows = qint64(std::min(area.bottom() >> s, layer.Top + layer.Rows - 1)) -
                        std::max(area.top() >> s, layer.Top) + 1;
    // The area is scanned whole when it covers at least a quarter of the grid. Example: on a 40 ×
    // 40 grid, a 20 × 20 area gives 4 × 400 = 1600 ≥ 1600. The scan also reads the large entries,
    // and the result comes out in list order without sorting.
    if (columns > 0 && rows > 0 && 4 * columns * rows >= qint64(layer.Columns) * layer.Rows) {
        for (const TEntry& e : layer.Entries)
            if (Meet(e.Rect, area))
                out.push_back(take(e));
        return;
    }
    // The callback always returns false, so Visit delivers every meeting entry.
    Visit(layer, area, [&](const TEntry& e) {
        out.push_back(take(e));
        return false;
    });
    // Visit yields the large entries first and then goes cell by cell. Each event has at most one
    // entry per layer, so sorting by event index restores list order with no ties.
    std::sort(out.begin(), out.end(), [](const T& a, const T& b) { return EventOf(a) < EventOf(b); });
}

void TtlPaintIndex::Find(TLayer which, const QRect& area, std::vector<int>& out) const {
    Collect(which, area, out, [](const TEntry& e) { return e.Event; });
}

void TtlPaintIndex::Find(TLayer which, const QRect& area, std::vector<TEntry>& out) const {
    Collect(which, area, out, [](const TEntry& e) { return e; });
}
