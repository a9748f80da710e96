// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlEras.h"

#include "common/ColourText.h"
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlGraph.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kNameGap = 3;   // between the axis strip (or the surface's edge) and a name
constexpr int kNameTries = 4; // rows a name may move away from the axis to keep clear of labels
constexpr int kStripRows = 64; // rows of the strip a horizontal axis's bands are repeated in
constexpr int kNamePad = 3;   // on either side of the text, inside the name's light backing

bool Meets(const QRect& rect, const std::vector<QRect>& others) {
    return std::any_of(others.begin(), others.end(), [&rect](const QRect& r) { return r.intersects(rect); });
}
} // namespace

QColor TtlEras::NameColour(TColor colour) {
    QColor c = ToQColor(colour);
    return c.lightness() > 110 ? c.darker(c.lightness() > 200 ? 350 : 220) : c;
}

QFont TtlEras::NameFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

bool TtlEras::Drawn() const {
    const TtlAxis& axis = m_ctx.Axis();
    return !m_items.empty() && m_ctx.DisplayMode() != TDisplayMode::List && axis.PixelsPerUnit() > 0 &&
           !m_ctx.Graph().Size().isEmpty();
}

QRect TtlEras::BandRect(const TEra& era) const {
    if (!Drawn())
        return {};
    const TtlAxis& axis = m_ctx.Axis();
    const double low = std::min(axis.StartValue(), axis.EndValue());
    const double high = std::max(axis.StartValue(), axis.EndValue());
    if (era.Range.End < low || era.Range.Start > high || era.Range.End < era.Range.Start)
        return {};
    int p0 = axis.ValueToPixel(std::max(era.Range.Start, low));
    int p1 = axis.ValueToPixel(std::min(era.Range.End, high));
    if (p1 < p0)
        std::swap(p0, p1);
    const int length = std::max(1, p1 - p0);
    const QSize surface = m_ctx.Graph().Size();
    return axis.Horizontal() ? QRect(p0, 0, length, surface.height()) : QRect(0, p0, surface.width(), length);
}

std::vector<TtlEras::TNamePlace> TtlEras::NamePlaces(const std::vector<QRect>& avoid) const {
    if (!Drawn())
        return {};
    // The rectangles to keep clear of, by their start along the axis, so each try looks only at
    // those that reach its stretch of the axis.
    const bool horizontal = m_ctx.Axis().Horizontal();
    auto low = [horizontal](const QRect& r) { return horizontal ? r.left() : r.top(); };
    std::vector<QRect> items = avoid;
    std::sort(items.begin(), items.end(), [&low](const QRect& a, const QRect& b) { return low(a) < low(b); });
    int longest = 0;
    for (const QRect& r : items)
        longest = std::max(longest, horizontal ? r.width() : r.height());
    return NamePlacesClearOf([&](const QRect& r) {
        const int from = low(r) - longest;
        const int to = horizontal ? r.right() : r.bottom();
        auto it = std::lower_bound(items.begin(), items.end(), from,
                                   [&low](const QRect& a, int value) { return low(a) < value; });
        for (; it != items.end() && low(*it) <= to; ++it)
            if (it->intersects(r))
                return true;
        return false;
    });
}

std::vector<TtlEras::TNamePlace> TtlEras::NamePlacesClearOf(const TBlocked& blocked) const {
    std::vector<TNamePlace> places;
    if (!Drawn())
        return places;
    const TtlAxis& axis = m_ctx.Axis();
    const QSize surface = m_ctx.Graph().Size();
    const QRect strip = axis.Band();
    // Text widths are measured once per name and kept: shaping fifty names on every paint
    // would cost more than drawing them.
    if (m_nameHeight < 0)
        m_nameHeight = QFontMetrics(NameFont()).height();
    const int h = m_nameHeight;
    auto width = [this](const QString& name) {
        if (const auto it = m_nameWidths.constFind(name); it != m_nameWidths.constEnd())
            return it.value();
        if (m_nameWidths.size() > qsizetype(2 * m_items.size() + 16))
            m_nameWidths.clear();
        const int w = QFontMetrics(NameFont()).horizontalAdvance(name);
        m_nameWidths.insert(name, w);
        return w;
    };
    const bool horizontal = axis.Horizontal();
    // The names placed are few and looked at all.
    std::vector<QRect> names;
    auto meets = [&](const QRect& r) { return blocked(r) || Meets(r, names); };
    for (size_t i = 0; i < m_items.size(); ++i) {
        const TEra& era = m_items[i];
        if (!era.NameOnAxis || era.Name.isEmpty())
            continue;
        const QRect band = BandRect(era);
        if (band.isEmpty())
            continue;
        const int w = width(era.Name) + 2 * kNamePad;
        TNamePlace place{i, {}, false};
        bool placed = false;
        for (int attempt = 0; attempt < kNameTries && !placed; ++attempt) {
            QRect r;
            if (horizontal) {
                // Away from the axis: down from a strip at the top, up from one at the bottom.
                const bool up = axis.Position() == TAxisPosition::Bottom && !strip.isEmpty();
                const bool across = band.width() >= w + 2 * kNameGap;
                const int depth = across ? h : w;
                const int edge = strip.isEmpty() ? 0 : (up ? strip.top() : strip.bottom() + 1);
                const int offset = kNameGap + attempt * (depth + kNameGap);
                const int top = up ? edge - offset - depth : edge + offset;
                r = across ? QRect(band.left() + (band.width() - w) / 2, top, w, h)
                           : QRect(band.left() + std::max(0, (band.width() - h) / 2), top, h, w);
                place.Turned = !across;
            } else {
                const int edge = strip.isEmpty() ? 0 : strip.right() + 1;
                const int left = edge + kNameGap + attempt * (w + kNameGap);
                const int top = band.height() >= h ? band.top() + (band.height() - h) / 2 : band.top();
                r = QRect(left, top, w, h);
            }
            if (!QRect(QPoint(0, 0), surface).contains(r))
                break;
            if (!meets(r))
                placed = true;
            place.Rect = r;
        }
        if (!placed)
            continue;
        names.push_back(place.Rect);
        places.push_back(place);
    }
    return places;
}

void TtlEras::PaintBands(QPainter& painter, const QRect& area) const {
    if (!Drawn())
        return;
    // Each stretch of the axis between two band edges is covered by the same eras: their
    // colours are laid over each other once, in list order, and the stretch is filled with the
    // result, so every pixel is blended once however many eras overlap there.
    const bool horizontal = m_ctx.Axis().Horizontal();
    struct TSpan {
        int From, To; // [From, To) along the axis
        QColor Colour;
    };
    std::vector<TSpan> spans;
    std::vector<int> cuts;
    for (const TEra& era : m_items) {
        const QRect band = BandRect(era);
        if (band.isEmpty())
            continue;
        const int from = horizontal ? band.left() : band.top();
        const int to = from + (horizontal ? band.width() : band.height());
        spans.push_back({from, to, ToQColor(era.Colour)});
        cuts.push_back(from);
        cuts.push_back(to);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    const int areaFrom = horizontal ? area.left() : area.top();
    const int areaTo = areaFrom + (horizontal ? area.width() : area.height());
    constexpr double alpha = BandAlpha / 255.0;
    // Across a horizontal axis the stretches are columns, which a raster device fills a line
    // at a time each: there they are laid into a strip of rows once and the strip is repeated
    // down the area.
    const bool strip = horizontal && painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    QImage rows;
    QPainter rowPainter;
    if (strip) {
        rows = QImage(area.width(), std::min(area.height(), kStripRows), QImage::Format_ARGB32_Premultiplied);
        rows.fill(Qt::transparent);
        rowPainter.begin(&rows);
        rowPainter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const int from = std::max(cuts[k], areaFrom);
        const int to = std::min(cuts[k + 1], areaTo);
        if (from >= to)
            continue;
        double red = 0, green = 0, blue = 0, through = 1; // premultiplied; the share left to what lies below
        for (const TSpan& span : spans) {
            if (span.From > cuts[k] || span.To < cuts[k + 1])
                continue;
            red = span.Colour.red() * alpha + (1 - alpha) * red;
            green = span.Colour.green() * alpha + (1 - alpha) * green;
            blue = span.Colour.blue() * alpha + (1 - alpha) * blue;
            through *= 1 - alpha;
        }
        const double cover = 1 - through;
        if (cover <= 0)
            continue;
        const QColor fill(int(std::lround(red / cover)), int(std::lround(green / cover)), int(std::lround(blue / cover)),
                          int(std::lround(cover * 255)));
        if (strip)
            rowPainter.fillRect(QRect(from - area.left(), 0, to - from, rows.height()), fill);
        else
            painter.fillRect(horizontal ? QRect(from, area.top(), to - from, area.height())
                                        : QRect(area.left(), from, area.width(), to - from),
                             fill);
    }
    if (!strip)
        return;
    rowPainter.end();
    for (int y = area.top(); y <= area.bottom(); y += rows.height())
        painter.drawImage(QPoint(area.left(), y), rows, QRect(0, 0, rows.width(), std::min(rows.height(), area.bottom() + 1 - y)));
}

QImage TtlEras::NameImage(const TEra& era, const TNamePlace& place, qreal ratio) const {
    const QString key = QStringLiteral("%1\x1f%2\x1f%3x%4\x1f%5\x1f")
                            .arg(era.Colour)
                            .arg(int(place.Turned))
                            .arg(place.Rect.width())
                            .arg(place.Rect.height())
                            .arg(ratio) +
                        era.Name; // last: a name holding "%2" must not take the arguments after it
    if (const auto it = m_nameImages.constFind(key); it != m_nameImages.constEnd())
        return it.value();
    if (m_nameImages.size() > qsizetype(2 * m_items.size() + 16))
        m_nameImages.clear();
    QImage image(place.Rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    PaintName(p, era, QRect(QPoint(0, 0), place.Rect.size()), place.Turned);
    p.end();
    m_nameImages.insert(key, image);
    return image;
}

void TtlEras::PaintName(QPainter& painter, const TEra& era, const QRect& rect, bool turned) {
    // A light backing keeps the name readable on any band and background.
    painter.fillRect(rect, NameBacking());
    painter.setFont(NameFont());
    painter.setPen(NameColour(era.Colour));
    if (!turned) {
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, era.Name);
        return;
    }
    // Turned a quarter to the left, read from the bottom up.
    painter.save();
    painter.translate(rect.left(), rect.bottom() + 1);
    painter.rotate(-90);
    painter.drawText(QRect(0, 0, rect.height(), rect.width()), Qt::AlignCenter | Qt::TextSingleLine, era.Name);
    painter.restore();
}

void TtlEras::PaintNames(QPainter& painter, const QRect& area, const TBlocked& blocked) const {
    if (!Drawn())
        return;
    const std::vector<TNamePlace> places = NamePlacesClearOf(blocked);
    if (places.empty())
        return;
    // On a raster device each name is drawn once into a picture kept for the next paints (a
    // turned text is slow to draw); printers and PDF files get the text itself.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.save();
    for (const TNamePlace& place : places) {
        if (!place.Rect.intersects(area))
            continue;
        const TEra& era = m_items[place.Era];
        if (raster)
            painter.drawImage(place.Rect.topLeft(), NameImage(era, place, ratio));
        else
            PaintName(painter, era, place.Rect, place.Turned);
    }
    painter.restore();
}
