// SPDX-License-Identifier: GPL-3.0-or-later
// Bars too many to draw one by one, drawn as a density strip: every pixel of the area counts the
// bars over it and takes their average colour, darker the more bars lie there, so a dense part of
// a large timeline reads as density instead of a block of overdrawn outlines. Also says which
// stretches along the axis are dense: those whose pixel line across the axis meets more bars than
// can be told apart there.
#pragma once

#include "common/Colour.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <vector>

class TtlDensity {
public:
    // Areas beyond this many pixels are not counted (their bars are drawn one by one).
    static constexpr qint64 MaxPixels = 4'000'000;

    // `horizontal`: the axis runs along x, so a stretch is a pixel column.
    TtlDensity(const QRect& area, bool horizontal) { Reset(area, horizontal); }
    TtlDensity() = default;
    // Starts again on `area`, keeping the memory of the last (a surface paints many times).
    void Reset(const QRect& area, bool horizontal);
    bool Counting() const { return m_counting; }

    // The bars of the area, first counted along the axis, then the dense ones added.
    void CountAlong(const QRect& bar);
    // Ends the counting along the axis: a stretch is dense with more than `most` bars.
    void FinishAlong(int most);
    // Whether `bar` meets a dense stretch.
    bool Dense(const QRect& bar) const;
    void Add(const QRect& bar, TColor colour);
    // The count of bars over the surface pixel `p` (after Picture).
    int Count(QPoint p) const;
    // The strip: added bars' pixels shaded by their count, the rest transparent. The picture is
    // kept and reused by the next paint; only its part at PictureBox() can be other than
    // transparent.
    const QImage& Picture();
    // The part of the area, in surface pixels, where the picture has bars (after Picture).
    QRect PictureBox() const { return m_box.translated(m_area.topLeft()); }
    // Whether `bar`, once added, is the only bar over each of its pixels in the area (after
    // Picture): such a bar is drawn on its own, with its outline.
    bool Alone(const QRect& bar) const;
    // The brightness of the densest pixel of a strip against a single bar's.
    static constexpr double Darkest = 0.45;
    qsizetype Added() const { return m_added; }

private:
    bool Clip(const QRect& rect, int& x0, int& y0, int& x1, int& y1) const;

    struct TCell {
        std::int32_t N, R, G, B; // bars, and the sums of their colours
    };
    TCell& At(int x, int y) { return m_cells[size_t(y) * m_stride + size_t(x)]; }

    QRect m_area;
    bool m_horizontal = true;
    bool m_counting = false;
    bool m_cellsReady = false;
    std::vector<int> m_along; // bars per stretch, then dense stretches before each
    // Differences, then values, per pixel with one extra row and column; only the box of what
    // was added is ever not zero.
    std::vector<TCell> m_cells;
    size_t m_stride = 0;
    QRect m_box; // area pixels
    std::vector<double> m_shades; // brightness by count, over the count
    QImage m_picture;
    QRect m_painted; // the part of m_picture last given pixels
    qsizetype m_added = 0;
};
