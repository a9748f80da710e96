// SPDX-License-Identifier: GPL-3.0-or-later
// The label of an event: its name and date text in the label format, drawn unrotated in the
// label's font on a white (or transparent) background. It takes the size of its text; with
// automatic wrapping it wraps at words within the room of a bay. Beside a vertical axis a label
// lies right of its bar, or left of it when it would otherwise reach over the axis line or past
// the surface's right edge.
#pragma once

#include "common/Colour.h"
#include "display/TtlFontInfo.h"
#include "display/TtlItem.h"

#include <QFont>
#include <QList>
#include <QStaticText>
#include <QString>

#include <memory>


class TtlBarLabel : public TtlItem {
public:
    explicit TtlBarLabel(TtlEvent& owner);

    // The label format applied to (the event's name, its date text), made when asked for.
    QString Text() const;
    // Takes the current label format for the text. Throws EVzError for a format that cannot
    // take two texts.
    void SetCaption();

    TFontDef Font() const;
    void SetFont(const TFontDef& font);
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor colour);
    // Background colour (white at creation).
    TColor Color() const { return m_color; }
    void SetColor(TColor colour) { m_color = colour; }
    // Records the colour as "BarLabelColor"; the background takes it in state 0 only.
    void SetLabelColor(TColor colour);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on) { m_transparent = on; }
    bool WordWrap() const { return m_wordWrap; }

    // "BarLabelColor" gives the background; "BlownAway=1" state 2.
    void ApplyEventFormatting();
    // The group's "Font", when present, becomes the label font.
    void ApplyGroupFormatting();

    void Position(bool recomputeExtent);
    void UpdateVisibility();

    // The size of the text on one line per line break.
    QSize TextSize() const;

    void Paint(QPainter& painter) const override;

private:
    // Lays the text out at the current width (wrapping) or on its own lines.
    void Layout(bool wrap, int wrapWidth, int wrapHeight);
    void Prepare() const;
    // The font's entry in the event list's font cache.
    const TtlFontInfo& Info() const;

    QString m_format; // the label format of the text
    mutable const TtlFontInfo* m_font = nullptr; // kept by the event list's font cache
    // Text layout, computed when text or font change. Only the size is found for every label
    // (from the font's width tables); the shaped lines are made for the labels drawn.
    // Wrapped lines, or the text's own lines once painted; null for a label not drawn.
    mutable std::unique_ptr<QList<QStaticText>> m_drawn;
    mutable QSize m_textSize; // one line per line break
    mutable int m_lineHeight = 0;
    TColor m_fontColor = clBlack;
    TColor m_color = clWhite;
    bool m_transparent = false;
    bool m_wordWrap = false;
    mutable bool m_prepared = false;
    mutable bool m_wrapped = false; // m_drawn holds wrapped lines
    bool m_captioned = false; // no text before SetCaption
};
