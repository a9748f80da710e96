// SPDX-License-Identifier: GPL-3.0-or-later
// Which bars, icons and labels meet an area of the surface, without looking at every event: each
// layer's visible items sorted by the 128-pixel cell of their top-left corner, so a look-up reads
// the cells of the area (widened by the layer's largest item) and the few items too large for the
// grid. Rebuilt when the layout has changed; a paint of a small part of a large timeline touches
// only what lies there.
#pragma once

#include <QRect>

#include <vector>

class TtlEventList;

class TtlPaintIndex {
public:
    enum class TLayer { Bars, Icons, Labels };

    // Brings the index up to the layout of `list`.
    void Update(const TtlEventList& list);
    void Invalidate() { m_valid = false; }

    // The list indices of the events whose `layer` item is visible, not empty, and meets
    // `area`, in list order.
    void Find(TLayer layer, const QRect& area, std::vector<int>& out) const;

private:
    static constexpr int kCellShift = 7;
    static constexpr int kLargest = 1024; // larger items are checked on every look-up

    struct TEntry {
        QRect Rect;
        int Event;
    };
    struct TLayerIndex {
        std::vector<TEntry> Entries; // sorted by home cell (row, then column)
        std::vector<TEntry> Large;
        int MaxWidth = 0, MaxHeight = 0;
    };
    static qint64 CellKey(int x, int y) {
        return (qint64(y >> kCellShift) << 32) + (qint64(x >> kCellShift) + (qint64(1) << 31));
    }
    static void Sort(TLayerIndex& layer);

    bool m_valid = false;
    const TtlEventList* m_list = nullptr;
    quint64 m_generation = 0;
    quint64 m_clears = 0;
    TLayerIndex m_layers[3];
};
