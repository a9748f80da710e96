// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlDensity.h"

#include "common/ColourText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kShades = 1 << 16; // counts whose shade is worked out once per picture
} // namespace

void TtlDensity::Reset(const QRect& area, bool horizontal) {
    // Only the box of the last additions (and the row and column past it) holds values.
    if (!m_box.isEmpty())
        for (int y = m_box.top(); y <= m_box.bottom() + 1; ++y)
            std::fill_n(&At(m_box.left(), y), size_t(m_box.width()) + 1, TCell{});
    m_box = QRect();
    m_area = area;
    m_horizontal = horizontal;
    m_counting = !area.isEmpty() && qint64(area.width()) * area.height() <= MaxPixels;
    m_cellsReady = false;
    m_added = 0;
    m_along.assign(m_counting ? size_t(horizontal ? area.width() : area.height()) + 1 : 0, 0);
}

bool TtlDensity::Clip(const QRect& rect, int& x0, int& y0, int& x1, int& y1) const {
    // Plain sums: this runs several times for each of thousands of bars a paint.
    if (rect.isEmpty())
        return false;
    x0 = std::max(rect.left(), m_area.left()) - m_area.left();
    y0 = std::max(rect.top(), m_area.top()) - m_area.top();
    x1 = std::min(rect.right(), m_area.right()) - m_area.left();
    y1 = std::min(rect.bottom(), m_area.bottom()) - m_area.top();
    return x0 <= x1 && y0 <= y1;
}

void TtlDensity::CountAlong(const QRect& bar) {
    int x0, y0, x1, y1;
    if (!m_counting || !Clip(bar, x0, y0, x1, y1))
        return;
    const int from = m_horizontal ? x0 : y0, to = m_horizontal ? x1 : y1;
    ++m_along[size_t(from)];
    --m_along[size_t(to) + 1];
}

void TtlDensity::FinishAlong(int most) {
    if (!m_counting)
        return;
    // Bars per stretch from the differences, then the count of dense stretches before each.
    int bars = 0, dense = 0;
    for (int& v : m_along) {
        bars += v;
        v = dense;
        dense += bars > most;
    }
    if (dense == 0) {
        m_counting = false; // nothing dense: every bar is drawn
        return;
    }
    const size_t stride = size_t(m_area.width()) + 1;
    const size_t cells = stride * (size_t(m_area.height()) + 1);
    if (stride != m_stride || cells != m_cells.size()) {
        m_cells.assign(cells, TCell{});
        m_stride = stride;
    }
    m_cellsReady = true;
}

bool TtlDensity::Dense(const QRect& bar) const {
    int x0, y0, x1, y1;
    if (!m_counting || !Clip(bar, x0, y0, x1, y1))
        return false;
    const int from = m_horizontal ? x0 : y0, to = m_horizontal ? x1 : y1;
    // m_along[i] counts the dense stretches before i.
    return m_along[size_t(to) + 1] > m_along[size_t(from)];
}

void TtlDensity::Add(const QRect& bar, TColor colour) {
    int x0, y0, x1, y1;
    if (!m_cellsReady || !Clip(bar, x0, y0, x1, y1))
        return;
    const QColor c = ToQColor(colour);
    const TCell add{1, c.red(), c.green(), c.blue()};
    auto apply = [](TCell& cell, const TCell& v, int sign) {
        cell.N += sign * v.N;
        cell.R += sign * v.R;
        cell.G += sign * v.G;
        cell.B += sign * v.B;
    };
    apply(At(x0, y0), add, 1);
    apply(At(x1 + 1, y0), add, -1);
    apply(At(x0, y1 + 1), add, -1);
    apply(At(x1 + 1, y1 + 1), add, 1);
    m_box |= QRect(QPoint(x0, y0), QPoint(x1, y1));
    ++m_added;
}

int TtlDensity::Count(QPoint p) const {
    const QPoint local = p - m_area.topLeft();
    if (!m_cellsReady || !m_area.contains(p) || !m_box.contains(local))
        return 0;
    return m_cells[size_t(local.y()) * m_stride + size_t(local.x())].N;
}

const QImage& TtlDensity::Picture() {
    if (!m_cellsReady) {
        m_picture = QImage();
        return m_picture;
    }
    // A new picture only when the area's size changes; otherwise what the last one drew is
    // cleared, which is far less than the whole area on a large surface.
    if (m_picture.size() != m_area.size() || m_picture.format() != QImage::Format_ARGB32_Premultiplied) {
        m_picture = QImage(m_area.size(), QImage::Format_ARGB32_Premultiplied);
        m_painted = QRect();
        if (m_picture.isNull())
            return m_picture; // no memory for it: nothing is drawn as a strip
        m_picture.fill(Qt::transparent);
    } else if (!m_painted.isEmpty()) {
        for (int y = m_painted.top(); y <= m_painted.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(m_picture.scanLine(y)) + m_painted.left(),
                        size_t(m_painted.width()), QRgb(0));
    }
    m_painted = m_box;
    QImage& image = m_picture;
    if (m_box.isEmpty())
        return image;
    // Differences to values within the box: sums along each row, then down each column; and
    // the count of the densest pixel.
    const int left = m_box.left(), right = m_box.right();
    int top = 1;
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        TCell* row = &At(0, y);
        for (int x = left + 1; x <= right; ++x) {
            row[x].N += row[x - 1].N;
            row[x].R += row[x - 1].R;
            row[x].G += row[x - 1].G;
            row[x].B += row[x - 1].B;
        }
        if (y > m_box.top()) {
            const TCell* above = &At(0, y - 1);
            for (int x = left; x <= right; ++x) {
                row[x].N += above[x].N;
                row[x].R += above[x].R;
                row[x].G += above[x].G;
                row[x].B += above[x].B;
            }
        }
        for (int x = left; x <= right; ++x)
            top = std::max(top, row[x].N);
    }
    // One bar keeps its colour; more darken it by the square root of their share of the
    // densest pixel of the strip, which is drawn at Darkest of its brightness: the strip shows
    // where bars crowd most even where thousands lie over every pixel.
    const double scale = (1.0 - Darkest) / std::sqrt(double(std::max(top - 1, 1)));
    auto darker = [scale](int n) { return 1.0 - scale * std::sqrt(double(n - 1)); };
    // Per count: the shade over the count, which turns the colour sums into the pixel.
    m_shades.resize(size_t(std::min(top, kShades)) + 1);
    for (size_t n = 1; n < m_shades.size(); ++n)
        m_shades[n] = darker(int(n)) / double(n);
    for (int y = m_box.top(); y <= m_box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const TCell* row = &At(0, y);
        for (int x = left; x <= right; ++x) {
            const TCell& cell = row[x];
            if (cell.N <= 0)
                continue;
            const double shade = cell.N < kShades ? m_shades[size_t(cell.N)] : darker(cell.N) / cell.N;
            line[x] = qRgb(int(cell.R * shade), int(cell.G * shade), int(cell.B * shade));
        }
    }
    // The values stay for Count; the next Reset clears the box and what lies past it.
    return image;
}

bool TtlDensity::Alone(const QRect& bar) const {
    int x0, y0, x1, y1;
    if (!m_cellsReady || !Clip(bar, x0, y0, x1, y1))
        return false;
    for (int y = y0; y <= y1; ++y) {
        const TCell* row = &m_cells[size_t(y) * m_stride];
        for (int x = x0; x <= x1; ++x)
            if (!m_box.contains(x, y) || row[x].N != 1)
                return false;
    }
    return true;
}
