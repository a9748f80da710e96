// SPDX-License-Identifier: GPL-3.0-or-later
// One line of the legend: a group's icon (32 × 32), a square swatch in the group's colour and
// the group's name. A legend in which no group has an icon has no icon column, and its rows
// are as high as their swatch and name. Positions are relative to the legend panel.
#pragma once

#include "common/Colour.h"

#include <QImage>
#include <QRect>
#include <QString>

class QFontMetrics;
class QPainter;

class TLegendItem {
public:
    static constexpr int ImageSize = 32;
    static constexpr int SwatchSize = 16;
    static constexpr int Margin = 3;

    TLegendItem(QString name, TColor colour, QImage picture);

    // Lays the item out for the label font, with the icon column or without it, and puts it at
    // row `index` of the panel.
    void Layout(const QFontMetrics& metrics, int index, bool iconColumn);

    const QString& Name() const { return m_name; }
    TColor Colour() const { return m_colour; }
    const QImage& Picture() const { return m_picture; }
    QRect Rect() const { return m_rect; }
    // Parts, relative to the panel.
    QRect ImageRect() const { return m_image.translated(m_rect.topLeft()); }
    QRect SwatchRect() const { return m_swatch.translated(m_rect.topLeft()); }
    QRect LabelRect() const { return m_label.translated(m_rect.topLeft()); }

    void Paint(QPainter& painter, QPoint panelOrigin, const QColor& background,
               const QColor& textColour) const;

private:
    QString m_name;
    TColor m_colour;
    QImage m_picture;
    QRect m_rect{0, 0, 100, 50};
    QRect m_image{Margin, Margin, ImageSize, ImageSize};
    QRect m_swatch;
    QRect m_label;
};
