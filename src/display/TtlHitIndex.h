// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the topmost visible item under a point of the surface (in the surface's paint order). Items
// are filed in a grid of 64-pixel cells; an item that would fill very many cells (a bar thousands
// of pixels long) is kept in a short list that every look-up checks. Rebuilt when the layout has
// changed.
#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class TtlEventList;
class TtlItem;

class TtlHitIndex {
public:
    // The topmost visible item of `list` containing `point`; nullptr when there is none. Items
    // `behind` names come only where no other item contains the point. `behind` is asked once
    // per item as the index is built: Invalidate when its answers change.
    TtlItem* ItemAt(const TtlEventList& list, QPoint point,
                    const std::function<bool(const TtlItem&)>& behind = {});
    void Invalidate() { m_valid = false; }

private:
    // An item's rectangle as its first and last pixel columns and rows: the look-up tests a
    // point against it inline, many times a mouse move.
    struct TEntry {
        int Left, Top, Right, Bottom;
        TtlItem* Item;
        int Z;
        bool Behind;
        bool Contains(QPoint p) const { return p.x() >= Left && p.x() <= Right && p.y() >= Top && p.y() <= Bottom; }
    };
    void Rebuild(const TtlEventList& list, const std::function<bool(const TtlItem&)>& behind);
    static qint64 CellKey(int cx, int cy) { return (qint64(cx) << 32) ^ qint64(quint32(cy)); }

    static constexpr int kCellShift = 6;
    static constexpr int kMaxCells = 64;
    bool m_valid = false;
    quint64 m_generation = 0;
    const TtlEventList* m_list = nullptr;
    std::vector<TEntry> m_entries;
    QHash<qint64, std::vector<int>> m_cells;
    std::vector<int> m_large;
};
