// SPDX-License-Identifier: GPL-3.0-or-later
// Which bars, icons and labels meet an area of the surface, without looking at every event: each
// layer's visible items filed in every cell of a grid they touch (64 pixels, coarser on a very
// large surface), so a look-up reads only the cells of the area and the few items too large for
// the grid. Rebuilt when the layout has changed; a paint of a small part of a large timeline, or
// a look at what lies under one label, touches only what lies there.
#pragma once

#include "common/Colour.h"

#include <QRect>

#include <vector>

class TtlEventList;

class TtlPaintIndex {
public:
    enum class TLayer { Bars, Icons, Labels };
    struct TEntry {
        QRect Rect;
        int Event;
        TColor Fill = 0; // a bar's fill colour: a dense paint reads no event
    };

    // Brings the index up to the layout of `list`.
    void Update(const TtlEventList& list);
    // After a change the layout's generation does not show, such as bars' colours.
    void Invalidate() { m_valid = false; }

    // The list indices of the events whose `layer` item is visible, not empty, and meets
    // `area`, in list order.
    void Find(TLayer layer, const QRect& area, std::vector<int>& out) const;
    // The same with the items' rectangles, read without going to the events.
    void Find(TLayer layer, const QRect& area, std::vector<TEntry>& out) const;
    // The visible items of `layer` that are not empty, in list order.
    const std::vector<TEntry>& Entries(TLayer layer) const { return m_layers[int(layer)].Entries; }

private:
    static constexpr int kCellShift = 6;
    static constexpr int kMaxItemCells = 64; // items over more cells are checked on every look-up

    struct TLayerIndex {
        std::vector<TEntry> Entries; // in list order
        std::vector<int> Large;      // entries checked on every look-up
        int Shift = kCellShift;
        int Left = 0, Top = 0, Columns = 0, Rows = 0; // the grid, in cells
        std::vector<int> Starts;                      // per cell, its first filing
        std::vector<int> Filed;                       // entries by cell, in list order
    };
    static void File(TLayerIndex& layer);
    // Calls `visit(entry)` once for each entry of `layer` meeting `area` until it returns true.
    template <typename F>
    static bool Visit(const TLayerIndex& layer, const QRect& area, F&& visit);
    template <typename T, typename Take>
    void Collect(TLayer which, const QRect& area, std::vector<T>& out, Take&& take) const;
    static int EventOf(int event) { return event; }
    static int EventOf(const TEntry& entry) { return entry.Event; }

    bool m_valid = false;
    const TtlEventList* m_list = nullptr;
    quint64 m_generation = 0;
    quint64 m_clears = 0;
    TLayerIndex m_layers[3];
};
