// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction text box over the timeline: a flat text area in a window of the button-face
// colour, placed and sized in surface pixels. A double click switches a sizing border on and off.
#pragma once

#include "common/FontDef.h"
#include "search/ViewDecorations.h"

#include <QRect>
#include <QString>

class QPainter;

class TtlIntroBox {
public:
    // Width of the sizing border while it is on.
    static constexpr int SizingBorder = 4;

    // Text emptied, at the place and size a view gives the box by default. The visibility is
    // left as it is.
    void Reset();

    QString Text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    QRect Rect() const { return m_rect; }
    void SetRect(const QRect& rect) { m_rect = rect; }
    bool Bordered() const { return m_bordered; }
    void SetBordered(bool on) { m_bordered = on; }
    const TFontDef& Font() const { return m_font; }
    // The text area inside the window.
    QRect TextRect() const;

    void Paint(QPainter& painter) const;

private:
    static QRect DefaultRect() {
        using D = TViewDecorations;
        return {D::DefaultTextBoxLeft, D::DefaultTextBoxTop, D::DefaultTextBoxWidth,
                D::DefaultTextBoxHeight};
    }

    QString m_text;
    bool m_visible = false;
    bool m_bordered = false;
    QRect m_rect = DefaultRect();
    TFontDef m_font{QStringLiteral("MS Sans Serif"), 9, false, false, false, false, clBlack};
};
