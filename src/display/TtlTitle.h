// SPDX-License-Identifier: GPL-3.0-or-later
// The title over the timeline: one line of text on a background of its own colour with a
// 5-pixel border, placed in surface pixels so it scrolls with the drawing.
#pragma once

#include "common/Colour.h"
#include "common/FontDef.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

class TtlTitle {
public:
    static constexpr int Border = 5;
    // Where the title is while no view has placed it.
    static constexpr QPoint ResetPos{20, 20};

    // Caption "Title", hidden, white, at ResetPos.
    void Reset();

    QString Text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    QPoint Pos() const { return m_pos; }
    void SetPos(QPoint pos) { m_pos = pos; }
    const TFontDef& Font() const { return m_font; }
    void SetFont(const TFontDef& font) { m_font = font; }
    // The label's and the window's colour.
    TColor Colour() const { return m_colour; }
    void SetColour(TColor colour) { m_colour = colour; }

    // The window in surface pixels: the text's size plus the border.
    QRect Rect() const;
    void Paint(QPainter& painter) const;

private:
    QString m_text = QCoreApplication::translate("TtlTitle", "Title");
    bool m_visible = false;
    QPoint m_pos = ResetPos;
    // MS Sans Serif at 24 pixels.
    TFontDef m_font{QStringLiteral("MS Sans Serif"), 18, false, false, false, false, clBlack};
    TColor m_colour = clWhite;
};
