// SPDX-License-Identifier: GPL-3.0-or-later
// The title, the introduction box and the legend of a timeline control: kept, laid out and
// painted here, so the window, rendered pictures and prints show them alike. The title and the
// box lie in surface pixels and scroll with the drawing; the legend lies at "LegendLeft",
// "LegendTop" of the visible part of the surface and stays put while the drawing scrolls.
#pragma once

#include "display/TLegend.h"
#include "display/TVisibilityMem.h"
#include "display/TtlIntroBox.h"
#include "display/TtlTitle.h"

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;
class TDisplayContext;

enum class TDecorationPart { None, Title, IntroBox, Legend };

class TtlDecorations {
public:
    explicit TtlDecorations(TDisplayContext& context);

    TtlTitle& Title() { return m_title; }
    TtlIntroBox& IntroBox() { return m_box; }
    TLegend& Legend() { return m_legend; }
    TVisibilityMem& LegendMemory() { return m_memory; }

    // The legend settings ("ShowLegend", "LegendLeft", ...) in force.
    bool LegendVisible() const;
    void SetLegendVisible(bool visible);
    // Takes the legend colour and font of the settings; the items are laid out again.
    void ApplyLegendSettings();
    void SetLegendColour(TColor colour);
    void SetLegendFont(const TFontDef& font);

    // From the event query, with the default bar colour for a group without one.
    void RebuildLegend();
    // Remembers the legend's visibility and hides it (an event opened by a click, another page
    // shown); a second call while it is hidden keeps what was remembered first. RestoreLegend
    // brings back the remembered visibility (the timeline page shown again).
    void HideLegend();
    void RestoreLegend();
    // Legend hidden and emptied, title reset, introduction box reset and hidden.
    void Clear();
    // Places the title, the introduction box and the legend apart in the visible part, on the
    // side of the axis with more room: the title and the box below it at the start, the legend
    // at the end (below the box when the room is too narrow), none over the axis. The box is
    // made shorter where the room is low. A new timeline starts so.
    void PlaceApart();

    // Where the legend lies in the visible part: "LegendLeft", "LegendTop" kept inside it, so
    // a smaller window than the timeline was saved in still shows the legend (its top-left
    // corner when it is larger than the visible part).
    QPoint LegendPlace() const;
    // Rectangles in surface pixels of what is shown.
    QRect LegendRect() const;
    // Moves the legend by a drag of `delta` pixels from where it is seen.
    void MoveLegend(QPoint delta);
    std::vector<QRect> SurfaceRects() const;
    // The topmost decoration at a surface point.
    TDecorationPart PartAt(QPoint surfacePoint) const;
    // Moves a decoration by a distance in pixels (a drag); the old and new places are repainted.
    void Move(TDecorationPart part, QPoint delta);
    // Repaints the place of one decoration.
    void Invalidate(TDecorationPart part);

    // Title, introduction box, then the legend, over the events.
    void Paint(QPainter& painter, const QRect& clip) const;

    // A window shows the legend in a floating widget of its own: the surface then neither
    // paints nor hit-tests it, and `LegendChanged` tells the widget to follow. Pictures made
    // without a window paint it on the surface.
    void SetLegendOnSurface(bool on) { m_legendOnSurface = on; }
    bool LegendOnSurface() const { return m_legendOnSurface; }
    std::function<void()> LegendChanged;
    // The user changed the title or the introduction box (text, place, size, font, colour,
    // visibility): the window follows whether the shown view still matches what it stores.
    std::function<void()> Edited;
    void TellEdited() const {
        if (Edited)
            Edited();
    }

private:
    QRect PartRect(TDecorationPart part) const;

    TDisplayContext& m_ctx;
    TtlTitle m_title;
    TtlIntroBox m_box;
    TLegend m_legend;
    TVisibilityMem m_memory;
    bool m_legendHidden = false;
    bool m_legendOnSurface = true;
};
