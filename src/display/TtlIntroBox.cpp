// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlIntroBox.h"

#include "common/ColourText.h"
#include "display/PaintHelpers.h"

#include <QPainter>

// Holds the introduction box's text and rectangle and paints it: a button-face frame around a
// window-coloured text area, inset by the sizing border while it is on and by one pixel otherwise.
void TtlIntroBox::Reset() {
    m_text.clear();
    m_rect = DefaultRect();
}

QRect TtlIntroBox::TextRect() const {
    const int inset = m_bordered ? SizingBorder : 1;
    return m_rect.adjusted(inset, inset, -inset, -inset);
}

void TtlIntroBox::Paint(QPainter& painter) const {
    painter.save();
    painter.fillRect(m_rect, ToQColor(clBtnFace));
    const QRect text = TextRect();
    painter.fillRect(text, ToQColor(clWindow));
    OutlineRect(painter, m_rect, ToQColor(clBtnShadow));
    painter.setFont(m_font.ToQFont());
    painter.setPen(ToQColor(m_font.Color));
    painter.setClipRect(text);
    // The text keeps 4 pixels from the sides and 3 from top and bottom, wraps at words, and the
    // clip keeps long text inside the text area.
    painter.drawText(text.adjusted(4, 3, -4, -3), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     m_text);
    painter.restore();
}
