// SPDX-License-Identifier: GPL-3.0-or-later
// The eras of the timeline on the drawing surface: each a translucent band across the whole
// surface over its stretch of the axis, clipped to the axis range, painted behind the axis and
// the events (overlapping bands blend); and the names of the eras that show theirs, at the
// band's edge beside the axis, or across the band when it is wide enough, never over an
// event's bar, icon or label or another era's name. Nothing is drawn in the list display.
#pragma once

#include "storage/Era.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

class QPainter;
class TDisplayContext;

class TtlEras {
public:
    explicit TtlEras(TDisplayContext& context) : m_ctx(context) {}

    TEraList& Items() { return m_items; }
    const TEraList& Items() const { return m_items; }

    // The band of `era` on the surface: its stretch of the axis range across the whole
    // surface; empty when it lies wholly outside the range or nothing is drawn.
    QRect BandRect(const TEra& era) const;

    // Where a name is written: its rectangle, and whether it runs along a narrow band of a
    // horizontal axis (turned a quarter to the left).
    struct TNamePlace {
        size_t Era = 0;
        QRect Rect;
        bool Turned = false;
    };
    // The names that are written, clear of the rectangles `avoid` (the events' items drawn) and
    // of each other; a name with no room is left out.
    std::vector<TNamePlace> NamePlaces(const std::vector<QRect>& avoid) const;
    // The same, asking `blocked` whether a rectangle meets something to keep clear of.
    using TBlocked = std::function<bool(const QRect&)>;
    std::vector<TNamePlace> NamePlacesClearOf(const TBlocked& blocked) const;

    // The bands that meet `area`.
    void PaintBands(QPainter& painter, const QRect& area) const;
    // The names of NamePlaces that meet `area`.
    void PaintNames(QPainter& painter, const QRect& area, const TBlocked& blocked) const;

    static QFont NameFont();
    // The colour a name is written in: the era's, darkened until it reads on the band.
    static QColor NameColour(TColor colour);
    // The alpha of a band's colour, and the light backing behind a name.
    static constexpr int BandAlpha = 70;
    static QColor NameBacking() { return QColor(255, 255, 255, 150); }

private:
    bool Drawn() const;
    static void PaintName(QPainter& painter, const TEra& era, const QRect& rect, bool turned);
    // The name drawn into a picture of its place's size, kept for later paints.
    QImage NameImage(const TEra& era, const TNamePlace& place, qreal ratio) const;

    TDisplayContext& m_ctx;
    TEraList m_items;
    mutable QHash<QString, QImage> m_nameImages;
    mutable QHash<QString, int> m_nameWidths;
    mutable int m_nameHeight = -1;
};
