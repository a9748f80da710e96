// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlTitle.h"

#include "common/ColourText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

// These are the same values the members are initialised with.
void TtlTitle::Reset() {
    m_text = QCoreApplication::translate("TtlTitle", "Title");
    m_visible = false;
    m_colour = clWhite;
    m_pos = ResetPos;
}

QRect TtlTitle::Rect() const {
    const QFontMetrics metrics(m_font.ToQFont());
    // An empty caption is measured as a space, so the window keeps the height of one line instead
    // of shrinking to the border.
    const QSize text = metrics.size(0, m_text.isEmpty() ? QStringLiteral(" ") : m_text);
    // Example: a text of 100 × 20 pixels gives a 110 × 30 window at m_pos.
    return {m_pos, text + QSize(2 * Border, 2 * Border)};
}

void TtlTitle::Paint(QPainter& painter) const {
    painter.save();
    const QRect window = Rect();
    painter.fillRect(window, ToQColor(m_colour));
    painter.setFont(m_font.ToQFont());
    painter.setPen(ToQColor(m_font.Color));
    // The text is drawn inside the border, at the top left of the window.
    painter.drawText(window.adjusted(Border, Border, -Border, -Border), Qt::AlignLeft | Qt::AlignTop,
                     m_text);
    painter.restore();
}
