// SPDX-License-Identifier: GPL-3.0-or-later
// How many rectangles cover each pixel of a box, counted up to three, with the sum of those
// counts over any rectangle read in constant time. Whether a rectangle meets one of the
// rectangles of others then costs four reads however many thousands pile up there: the sum,
// less the pixels the asker's own rectangles cover inside it, is above zero exactly when another
// rectangle covers a pixel of it (own rectangles number at most the cap less one).
#pragma once

#include <QRect>

#include <cstdint>
#include <vector>

class TtlOccupancy {
public:
    // Boxes beyond this many pixels are not counted (Usable() is false).
    static constexpr qint64 MaxPixels = 16'000'000;
    static constexpr int Cap = 3;

    // Counts over `box`, which should hold every rectangle added.
    explicit TtlOccupancy(const QRect& box);
    bool Usable() const { return !m_sums.empty(); }

    // Every rectangle first, then Finish, then the sums.
    void Add(const QRect& rect);
    void Finish();

    // The counts summed over the pixels of `rect` inside the box.
    qint64 Sum(const QRect& rect) const;
    // The pixels `a` and `b` share inside the box.
    qint64 Overlap(const QRect& a, const QRect& b) const;

private:
    qint64 At(int x, int y) const { return x < 0 || y < 0 ? 0 : m_sums[size_t(y) * m_stride + size_t(x)]; }

    QRect m_box;
    size_t m_stride = 0;
    std::vector<std::int32_t> m_sums; // differences, then counts, then sums from the top-left
};
