// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlOccupancy.h"

#include <algorithm>

// Counts, for each pixel of a box, how many added rectangles cover it, capped at Cap, and keeps
// the counts as a summed-area table. Add marks a rectangle's four corners in a difference grid one
// column and row larger than the box; Finish turns differences into counts, caps them and sums
// them from the top-left; Sum then reads any rectangle with four lookups. Calls must come in that
// order. An empty box, or one over MaxPixels, leaves the grid empty, and Add, Finish and Sum then
// do nothing or return 0.
TtlOccupancy::TtlOccupancy(const QRect& box) : m_box(box) {
    if (box.isEmpty() || qint64(box.width()) * box.height() > MaxPixels)
        return;
    // The extra column and row hold the -1 marks of rectangles reaching the box's right or bottom
    // edge.
    m_stride = size_t(box.width()) + 1;
    m_sums.assign(m_stride * (size_t(box.height()) + 1), 0);
}

void TtlOccupancy::Add(const QRect& rect) {
    const QRect r = rect.intersected(m_box);
    if (!Usable() || r.isEmpty())
        return;
    // A rectangle over box columns 2 to 4 of row 1 marks +1 at (2,1), -1 at (5,1), -1 at (2,2), +1
    // at (5,2); the running sums then give 1 in exactly those three pixels.
    const size_t x0 = size_t(r.left() - m_box.left()), x1 = size_t(r.right() - m_box.left()) + 1;
    const size_t y0 = size_t(r.top() - m_box.top()), y1 = size_t(r.bottom() - m_box.top()) + 1;
    ++m_sums[y0 * m_stride + x0];
    --m_sums[y0 * m_stride + x1];
    --m_sums[y1 * m_stride + x0];
    ++m_sums[y1 * m_stride + x1];
}

void TtlOccupancy::Finish() {
    if (!Usable())
        return;
    const size_t w = size_t(m_box.width()), h = size_t(m_box.height());
    // Differences to counts: along each row, then down each column; capped.
    for (size_t y = 0; y < h; ++y) {
        std::int32_t* row = &m_sums[y * m_stride];
        for (size_t x = 1; x < w; ++x)
            row[x] += row[x - 1];
        if (y > 0) {
            const std::int32_t* above = row - m_stride;
            for (size_t x = 0; x < w; ++x)
                row[x] += above[x];
        }
    }
    // Then the capped counts summed from the top-left, in the same rows.
    for (size_t y = 0; y < h; ++y) {
        std::int32_t* row = &m_sums[y * m_stride];
        // Capping before summing bounds the totals by 3 × 16,000,000, which fits in int32.
        row[0] = std::min(row[0], std::int32_t(Cap));
        for (size_t x = 1; x < w; ++x)
            row[x] = std::min(row[x], std::int32_t(Cap)) + row[x - 1];
        if (y > 0) {
            const std::int32_t* above = row - m_stride;
            for (size_t x = 0; x < w; ++x)
                row[x] += above[x];
        }
    }
}

namespace {
// The pixels `a` and `b` share as first and last columns and rows; false when none.
bool Common(const QRect& a, const QRect& b, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::max(a.left(), b.left());
    x1 = std::min(a.right(), b.right());
    y0 = std::max(a.top(), b.top());
    y1 = std::min(a.bottom(), b.bottom());
    return x0 <= x1 && y0 <= y1 && !a.isEmpty() && !b.isEmpty();
}
} // namespace

qint64 TtlOccupancy::Sum(const QRect& rect) const {
    int x0, y0, x1, y1;
    if (!Usable() || !Common(rect, m_box, x0, y0, x1, y1))
        return 0;
    // Stepping the first column and row back by one makes At(x0, …) the sum just before the
    // rectangle; At gives 0 at -1, so rectangles at the box's edge need no special case.
    x0 -= m_box.left() + 1;
    x1 -= m_box.left();
    y0 -= m_box.top() + 1;
    y1 -= m_box.top();
    return At(x1, y1) - At(x0, y1) - At(x1, y0) + At(x0, y0);
}

qint64 TtlOccupancy::Overlap(const QRect& a, const QRect& b) const {
    int x0, y0, x1, y1, u0, v0, u1, v1;
    // Pure geometry: the pixels a and b share, clipped to the box, counted without reading the
    // grid.
    if (!Common(a, b, x0, y0, x1, y1) || !Common(QRect(QPoint(x0, y0), QPoint(x1, y1)), m_box, u0, v0, u1, v1))
        return 0;
    return qint64(u1 - u0 + 1) * (v1 - v0 + 1);
}
