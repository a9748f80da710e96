// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlDensity.h"

#include "common/ColourText.h"

#include <algorithm>
#include <cmath>

TtlDensity::TtlDensity(const QRect& area, bool horizontal)
    : m_area(area), m_horizontal(horizontal),
      m_counting(!area.isEmpty() && qint64(area.width()) * area.height() <= MaxPixels) {
    if (m_counting)
        m_along.assign(size_t(horizontal ? area.width() : area.height()) + 1, 0);
}

bool TtlDensity::Clip(const QRect& rect, int& x0, int& y0, int& x1, int& y1) const {
    const QRect r = rect.intersected(m_area);
    if (r.isEmpty())
        return false;
    x0 = r.left() - m_area.left();
    y0 = r.top() - m_area.top();
    x1 = r.right() - m_area.left();
    y1 = r.bottom() - m_area.top();
    return true;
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
    const size_t cells = size_t(m_area.width() + 1) * size_t(m_area.height() + 1);
    m_n.assign(cells, 0);
    m_r.assign(cells, 0);
    m_g.assign(cells, 0);
    m_b.assign(cells, 0);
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
    if (m_n.empty() || !Clip(bar, x0, y0, x1, y1))
        return;
    const size_t w = size_t(m_area.width()) + 1;
    const QColor c = ToQColor(colour);
    const std::int32_t values[4] = {1, c.red(), c.green(), c.blue()};
    std::vector<std::int32_t>* planes[4] = {&m_n, &m_r, &m_g, &m_b};
    for (int p = 0; p < 4; ++p) {
        std::vector<std::int32_t>& d = *planes[p];
        const std::int32_t v = values[p];
        d[size_t(y0) * w + size_t(x0)] += v;
        d[size_t(y0) * w + size_t(x1) + 1] -= v;
        d[size_t(y1 + 1) * w + size_t(x0)] -= v;
        d[size_t(y1 + 1) * w + size_t(x1) + 1] += v;
    }
    ++m_added;
}

int TtlDensity::Count(QPoint p) const {
    if (m_n.empty() || !m_area.contains(p))
        return 0;
    return m_n[size_t(p.y() - m_area.top()) * (size_t(m_area.width()) + 1) +
               size_t(p.x() - m_area.left())];
}

QImage TtlDensity::Picture() {
    if (m_n.empty())
        return {};
    const int width = m_area.width(), height = m_area.height();
    const size_t w = size_t(width) + 1;
    // Differences to values: sums along each row, then down each column.
    for (std::vector<std::int32_t>* plane : {&m_n, &m_r, &m_g, &m_b}) {
        std::vector<std::int32_t>& d = *plane;
        for (int y = 0; y <= height; ++y)
            for (size_t x = 1; x < w; ++x)
                d[size_t(y) * w + x] += d[size_t(y) * w + x - 1];
        for (int y = 1; y <= height; ++y)
            for (size_t x = 0; x < w; ++x)
                d[size_t(y) * w + x] += d[size_t(y - 1) * w + x];
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t at = size_t(y) * w + size_t(x);
            const int n = m_n[at];
            if (n <= 0)
                continue;
            // One bar keeps its colour; each doubling of the count darkens it by an eighth, to a
            // quarter of its brightness.
            const double shade = 1.0 - 0.75 * std::min(1.0, std::log2(double(n)) / 6.0);
            line[x] = qRgb(int(m_r[at] / n * shade), int(m_g[at] / n * shade),
                           int(m_b[at] / n * shade));
        }
    }
    return image;
}
