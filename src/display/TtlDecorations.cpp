// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlDecorations.h"

#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlHost.h"

#include <QPainter>

#include <algorithm>

// The visibility memory starts from the visibility in the settings.
TtlDecorations::TtlDecorations(TDisplayContext& context)
    : m_ctx(context), m_memory(context.LegendSettings().Visible) {
    m_title.Reset();
    m_box.Reset();
    m_legend.Clear();
}

bool TtlDecorations::LegendVisible() const {
    return m_ctx.LegendSettings().Visible;
}

void TtlDecorations::SetLegendVisible(bool visible) {
    // An unchanged value returns at once, so nothing is repainted and LegendChanged is not called.
    if (visible == LegendVisible())
        return;
    // Invalidating before and after the change repaints the legend's place both as it was and as
    // it is now.
    Invalidate(TDecorationPart::Legend);
    m_ctx.LegendSettings().Visible = visible;
    Invalidate(TDecorationPart::Legend);
}

void TtlDecorations::ApplyLegendSettings() {
    const TLegendSettings& s = m_ctx.LegendSettings();
    m_legend.SetColour(s.Color);
    m_legend.SetFont(s.Font);
    m_memory.Remember();
}

void TtlDecorations::SetLegendColour(TColor colour) {
    m_ctx.LegendSettings().Color = colour;
    m_legend.SetColour(colour);
    Invalidate(TDecorationPart::Legend);
}

void TtlDecorations::SetLegendFont(const TFontDef& font) {
    // The old place is repainted first, since the new font can change the legend's size.
    Invalidate(TDecorationPart::Legend);
    m_ctx.LegendSettings().Font = font;
    m_legend.SetFont(font);
    RebuildLegend();
}

void TtlDecorations::RebuildLegend() {
    Invalidate(TDecorationPart::Legend);
    m_legend.SetColour(m_ctx.LegendSettings().Color);
    if (!(m_legend.Font() == m_ctx.LegendSettings().Font))
        m_legend.SetFont(m_ctx.LegendSettings().Font);
    // Group icons come from the event list; without a data source the legend is emptied instead.
    if (TDataSet* query = m_ctx.DataSource())
        m_legend.Rebuild(*query, m_ctx.Events().Settings().BarColor,
                         [this](const QVariant& id, const std::function<QByteArray()>& read) {
                             return m_ctx.Events().GroupIcon(id, read);
                         });
    else
        m_legend.Clear();
    Invalidate(TDecorationPart::Legend);
}

void TtlDecorations::HideLegend() {
    if (m_legendHidden)
        return;
    // What is remembered is the visibility before hiding; the early return above keeps a second
    // call from overwriting it with the hidden state.
    m_memory.Remember();
    m_legendHidden = true;
    SetLegendVisible(false);
}

void TtlDecorations::RestoreLegend() {
    if (!m_legendHidden)
        return;
    m_legendHidden = false;
    Invalidate(TDecorationPart::Legend);
    // The remembered visibility is restored between two invalidations, so the legend's place is
    // repainted before and after.
    m_memory.Restore();
    Invalidate(TDecorationPart::Legend);
}

void TtlDecorations::Clear() {
    // The hidden flag is cleared first, so a later HideLegend remembers afresh.
    m_legendHidden = false;
    SetLegendVisible(false);
    m_legend.Clear();
    m_title.Reset();
    m_box.Reset();
    m_box.SetVisible(false);
    m_box.SetBordered(false);
}

void TtlDecorations::PlaceApart() {
    constexpr int kGap = 10;
    // The visible part in surface pixels: the scroll offset with the client size.
    const QRect visible(m_ctx.Host().ScrollOffset(), m_ctx.Host().ClientSize());
    // The room beside the axis: the larger of the parts of the visible area on either side.
    QRect room = visible;
    const QRect band = m_ctx.Axis().Band().intersected(visible);
    if (!band.isEmpty()) {
        if (m_ctx.Axis().Horizontal()) {
            const QRect before(visible.left(), visible.top(), visible.width(), band.top() - visible.top());
            const QRect after(visible.left(), band.bottom() + 1, visible.width(), visible.bottom() - band.bottom());
            // E.g. visible rows 0-599 and band rows 250-299 give 250 rows before and 300 after, so
            // the room lies after; a tie goes to the part before.
            room = before.height() >= after.height() ? before : after;
        } else {
            const QRect before(visible.left(), visible.top(), band.left() - visible.left(), visible.height());
            const QRect after(band.right() + 1, visible.top(), visible.right() - band.right(), visible.height());
            room = before.width() >= after.width() ? before : after;
        }
    }
    room.adjust(kGap, kGap, -kGap, -kGap);
    m_title.SetPos(room.topLeft());
    const QRect title = m_title.Rect();
    const int boxTop = title.bottom() + 1 + kGap;
    // The box is at least 40 high even when the room below the title is lower, and never taller
    // than the default.
    const int boxHeight = std::clamp(room.bottom() + 1 - boxTop, 40, TViewDecorations::DefaultTextBoxHeight);
    const int boxWidth = std::clamp(room.width(), 80, TViewDecorations::DefaultTextBoxWidth);
    m_box.SetRect(QRect(room.left(), boxTop, boxWidth, boxHeight));
    const QRect box = m_box.Rect();
    const QSize legendSize = m_legend.Size();
    // The legend goes to the top right of the room; if it meets the title or the box it moves to
    // the left, below the box.
    QRect legend(QPoint(room.right() + 1 - legendSize.width(), room.top()), legendSize);
    if (legend.intersects(title) || legend.intersects(box))
        legend.moveTopLeft(QPoint(room.left(), box.bottom() + 1 + kGap));
    TLegendSettings& s = m_ctx.LegendSettings();
    // Stored relative to the visible part, because the legend stays put while the drawing scrolls.
    s.Left = legend.left() - visible.left();
    s.Top = legend.top() - visible.top();
    Invalidate(TDecorationPart::Legend);
    m_ctx.Graph().Invalidate({});
}

QPoint TtlDecorations::LegendPlace() const {
    const TLegendSettings& s = m_ctx.LegendSettings();
    const QSize visible = m_ctx.Host().ClientSize();
    const QSize legend = m_legend.Size();
    // If the legend is wider or taller than the visible part, min gives a negative value and max
    // makes it 0. Otherwise e.g. visible width 400, legend 150, Left 500 → 250.
    return {std::max(0, std::min(s.Left, visible.width() - legend.width())),
            std::max(0, std::min(s.Top, visible.height() - legend.height()))};
}

QRect TtlDecorations::LegendRect() const {
    // Adding the scroll offset turns the visible-part place into surface pixels.
    return {m_ctx.Host().ScrollOffset() + LegendPlace(), m_legend.Size()};
}

void TtlDecorations::MoveLegend(QPoint delta) {
    TLegendSettings& s = m_ctx.LegendSettings();
    // The drag starts from where the legend is seen, not from the stored values: stored Left 500
    // shown at 250 with delta −20 ends at 230. The result is clamped again and stored.
    const QPoint from = LegendPlace();
    s.Left = from.x() + delta.x();
    s.Top = from.y() + delta.y();
    const QPoint to = LegendPlace();
    s.Left = to.x();
    s.Top = to.y();
}

QRect TtlDecorations::PartRect(TDecorationPart part) const {
    switch (part) {
    case TDecorationPart::Title:
        return m_title.Rect();
    case TDecorationPart::IntroBox:
        return m_box.Rect();
    case TDecorationPart::Legend:
        return LegendRect();
    case TDecorationPart::None:
        break;
    }
    // None gives an empty rectangle, which Invalidate skips.
    return {};
}

// The legend is not included; only the title and the box lie in surface pixels.
std::vector<QRect> TtlDecorations::SurfaceRects() const {
    std::vector<QRect> rects;
    if (m_title.Visible())
        rects.push_back(m_title.Rect());
    if (m_box.Visible())
        rects.push_back(m_box.Rect());
    return rects;
}

TDecorationPart TtlDecorations::PartAt(QPoint p) const {
    // Hit-testing goes legend, box, title: the reverse of the painting order, so the topmost part
    // wins.
    if (m_legendOnSurface && LegendVisible() && LegendRect().contains(p))
        return TDecorationPart::Legend;
    if (m_box.Visible() && m_box.Rect().contains(p))
        return TDecorationPart::IntroBox;
    if (m_title.Visible() && m_title.Rect().contains(p))
        return TDecorationPart::Title;
    return TDecorationPart::None;
}

void TtlDecorations::Invalidate(TDecorationPart part) {
    // With the legend in its own widget the surface is not repainted; the widget is told through
    // LegendChanged if one is set.
    if (part == TDecorationPart::Legend && !m_legendOnSurface) {
        if (LegendChanged)
            LegendChanged();
        return;
    }
    const QRect r = PartRect(part);
    if (!r.isEmpty())
        m_ctx.Graph().Invalidate(r);
}

void TtlDecorations::Move(TDecorationPart part, QPoint delta) {
    // Neither a zero move nor None repaints anything.
    if (part == TDecorationPart::None || delta.isNull())
        return;
    Invalidate(part);
    switch (part) {
    case TDecorationPart::Title:
        m_title.SetPos(m_title.Pos() + delta);
        break;
    case TDecorationPart::IntroBox:
        m_box.SetRect(m_box.Rect().translated(delta));
        break;
    case TDecorationPart::Legend:
        MoveLegend(delta);
        break;
    case TDecorationPart::None:
        break;
    }
    Invalidate(part);
}

// Each part is painted only if it meets the clip, in the order title, box, legend.
void TtlDecorations::Paint(QPainter& painter, const QRect& clip) const {
    if (m_title.Visible() && m_title.Rect().intersects(clip))
        m_title.Paint(painter);
    if (m_box.Visible() && m_box.Rect().intersects(clip))
        m_box.Paint(painter);
    if (m_legendOnSurface && LegendVisible()) {
        const QRect legend = LegendRect();
        if (legend.intersects(clip))
            m_legend.Paint(painter, legend.topLeft());
    }
}
