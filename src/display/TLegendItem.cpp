// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TLegendItem.h"

#include "common/ColourText.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Top of a control of `height` centred on the image (halves rounded to even, as pixels are).
int CentredTop(const QRect& image, int height) {
    // std::nearbyint in the default rounding mode rounds halves to even. With image top 3 and
    // height 19, a 16-pixel swatch gives 3 + 9.5 - 8 = 4.5, which becomes 4.
    return int(std::nearbyint(image.top() + image.height() / 2.0 - height / 2.0));
}
} // namespace

TLegendItem::TLegendItem(QString name, TColor colour, QImage picture)
    : m_name(std::move(name)), m_colour(colour), m_picture(std::move(picture)) {}

// The swatch follows the image column plus Margin, and the label follows the swatch plus Margin;
// both are centred on the image. Width is the label's right edge plus 6, and height is the image's
// bottom plus Margin.
void TLegendItem::Layout(const QFontMetrics& metrics, int index, bool iconColumn) {
    // Without the column the swatch and the name are centred on a strip of no width.
    m_image = QRect(Margin, Margin, iconColumn ? ImageSize : 0,
                    iconColumn ? ImageSize : std::max(int(SwatchSize), metrics.height()));
    m_swatch = QRect(m_image.left() + m_image.width() + Margin, CentredTop(m_image, SwatchSize),
                     SwatchSize, SwatchSize);
    const QSize text(metrics.horizontalAdvance(m_name), metrics.height());
    m_label = QRect(QPoint(m_swatch.left() + m_swatch.width() + Margin,
                           CentredTop(m_image, text.height())),
                    text);
    const int width = m_label.left() + m_label.width() + 6;
    const int height = m_image.top() + m_image.height() + Margin;
    // index * height assumes every row is equally high, which holds when one pass lays all items
    // out with the same metrics and column. With icons, height is 3 + 32 + 3 = 38, so row 2 sits
    // at y 79.
    m_rect = QRect(Margin, index * height + Margin, width, height);
}

void TLegendItem::Paint(QPainter& painter, QPoint panelOrigin, const QColor& background,
                        const QColor& textColour) const {
    const QRect item = m_rect.translated(panelOrigin);
    painter.fillRect(item, background);
    const QRect image = ImageRect().translated(panelOrigin);
    // The picture is skipped when there is none or when there is no icon column, whose rectangle
    // is empty; otherwise it is scaled into the 32 × 32 rectangle.
    if (!m_picture.isNull() && !image.isEmpty())
        painter.drawImage(image, m_picture);
    const QRect swatch = SwatchRect().translated(panelOrigin);
    painter.fillRect(swatch, ToQColor(m_colour));
    painter.setPen(textColour);
    painter.drawText(LabelRect().translated(panelOrigin), Qt::AlignLeft | Qt::AlignVCenter,
                     m_name);
}
