// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlEras.h"

#include "common/ColourText.h"
#include "display/TmLn.h"
#include "display/TtlAxis.h"
#include "display/TtlGraph.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kBandAlpha = 70;
constexpr int kNameGap = 3;   // between the axis strip (or the surface's edge) and a name
constexpr int kNameTries = 4; // rows a name may move away from the axis to keep clear of labels
constexpr int kNamePad = 3;   // on either side of the text, inside the name's light backing

bool Meets(const QRect& rect, const std::vector<QRect>& others) {
    return std::any_of(others.begin(), others.end(), [&rect](const QRect& r) { return r.intersects(rect); });
}

// The name's colour: the era's, darkened until it reads on the band.
QColor NameColour(TColor colour) {
    QColor c = ToQColor(colour);
    return c.lightness() > 110 ? c.darker(c.lightness() > 200 ? 350 : 220) : c;
}
} // namespace

QFont TtlEras::NameFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

bool TtlEras::Drawn() const {
    const TtlAxis& axis = m_owner.Axis();
    return !m_items.empty() && m_owner.DisplayMode() != TDisplayMode::List && axis.PixelsPerUnit() > 0 &&
           !m_owner.Graph().Size().isEmpty();
}

QRect TtlEras::BandRect(const TEra& era) const {
    if (!Drawn())
        return {};
    const TtlAxis& axis = m_owner.Axis();
    const double low = std::min(axis.StartValue(), axis.EndValue());
    const double high = std::max(axis.StartValue(), axis.EndValue());
    if (era.Range.End < low || era.Range.Start > high || era.Range.End < era.Range.Start)
        return {};
    int p0 = axis.ValueToPixel(std::max(era.Range.Start, low));
    int p1 = axis.ValueToPixel(std::min(era.Range.End, high));
    if (p1 < p0)
        std::swap(p0, p1);
    const int length = std::max(1, p1 - p0);
    const QSize surface = m_owner.Graph().Size();
    return axis.Horizontal() ? QRect(p0, 0, length, surface.height()) : QRect(0, p0, surface.width(), length);
}

std::vector<TtlEras::TNamePlace> TtlEras::NamePlaces(const std::vector<QRect>& avoid) const {
    std::vector<TNamePlace> places;
    if (!Drawn())
        return places;
    const TtlAxis& axis = m_owner.Axis();
    const QSize surface = m_owner.Graph().Size();
    const QRect strip = axis.Band();
    const QFontMetrics metrics(NameFont());
    const int h = metrics.height();
    std::vector<QRect> taken = avoid;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const TEra& era = m_items[i];
        if (!era.NameOnAxis || era.Name.isEmpty())
            continue;
        const QRect band = BandRect(era);
        if (band.isEmpty())
            continue;
        const int w = metrics.horizontalAdvance(era.Name) + 2 * kNamePad;
        TNamePlace place{i, {}, false};
        bool placed = false;
        for (int attempt = 0; attempt < kNameTries && !placed; ++attempt) {
            QRect r;
            if (axis.Horizontal()) {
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
            if (!Meets(r, taken))
                placed = true;
            place.Rect = r;
        }
        if (!placed)
            continue;
        taken.push_back(place.Rect);
        places.push_back(place);
    }
    return places;
}

void TtlEras::PaintBands(QPainter& painter, const QRect& area) const {
    if (!Drawn())
        return;
    for (const TEra& era : m_items) {
        const QRect band = BandRect(era).intersected(area);
        if (band.isEmpty())
            continue;
        QColor colour = ToQColor(era.Colour);
        colour.setAlpha(kBandAlpha);
        painter.fillRect(band, colour);
    }
}

void TtlEras::PaintNames(QPainter& painter, const QRect& area, const std::vector<QRect>& avoid) const {
    if (!Drawn())
        return;
    const std::vector<TNamePlace> places = NamePlaces(avoid);
    if (places.empty())
        return;
    painter.save();
    painter.setFont(NameFont());
    for (const TNamePlace& place : places) {
        if (!place.Rect.intersects(area))
            continue;
        const TEra& era = m_items[place.Era];
        // A light backing keeps the name readable on any band and background.
        painter.fillRect(place.Rect, QColor(255, 255, 255, 150));
        painter.setPen(NameColour(era.Colour));
        if (!place.Turned) {
            painter.drawText(place.Rect, Qt::AlignCenter | Qt::TextSingleLine, era.Name);
            continue;
        }
        // Turned a quarter to the left, read from the bottom up.
        painter.save();
        painter.translate(place.Rect.left(), place.Rect.bottom() + 1);
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, place.Rect.height(), place.Rect.width()), Qt::AlignCenter | Qt::TextSingleLine,
                         era.Name);
        painter.restore();
    }
    painter.restore();
}
