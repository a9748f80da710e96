// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlBar.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "display/NameValueLines.h"
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlBayList.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "time/TimeValues.h"

#include <QPainter>

#include <cmath>

TtlBar::TtlBar(TtlEvent& owner) : TtlItem(owner, TKind::Bar) {}

// Ordinal 0 gives 5 pixels and 2 gives 25; every other value, 1 and out-of-range ordinals alike,
// gives the medium 10.
int TtlBar::ThicknessPixels(int ordinal) {
    switch (ordinal) {
    case 0:
        return 5;
    case 2:
        return 25;
    default:
        return 10;
    }
}

// Only the extent across the axis changes: position and length stay, so a horizontal bar set to
// ordinal 2 keeps its left, top and width and becomes 25 pixels tall.
void TtlBar::SetThickness(int ordinal) {
    m_thickness = ordinal;
    SetLine(Event().Formatting(), QStringLiteral("BarWidth"), Event().List().BarWidthLine(ordinal));
    if (Horizontal())
        SetBounds(Left(), Top(), Width(), ThicknessPixels(ordinal));
    else
        SetBounds(Left(), Top(), ThicknessPixels(ordinal), Height());
}

// A missing line and a text that TextToColor rejects with EVzError both fall back to the event
// list's default colour.
TColor TtlBar::BarColor() const {
    if (const auto text = LineValue(Event().Formatting(), QStringLiteral("BarColor"))) {
        try {
            return TextToColor(*text);
        } catch (const EVzError&) {
        }
    }
    return Event().List().DefaultBarColor();
}

// The colour is always written to the formatting, but the fill follows it only in state 0; in
// other states the fill stays until SetState reads BarColor again.
void TtlBar::SetBarColor(TColor colour) {
    SetLine(Event().Formatting(), QStringLiteral("BarColor"), Event().List().BarColorLine(colour));
    if (m_state == 0)
        m_fill = colour;
}

// States 0 and 2 re-read the colour from the formatting; any other state keeps whatever fill
// SetFillColor last set.
void TtlBar::SetState(int state) {
    m_state = state;
    if (state == 0 || state == 2)
        m_fill = BarColor();
}

// Only the exact value "1" changes the state; any other value, or no line, leaves it as it is.
void TtlBar::ApplyEventFormatting() {
    if (LineValue(Event().Formatting(), QStringLiteral("BlownAway")) == QStringLiteral("1"))
        SetState(2);
}

// SetThickness runs even when the group gives no width, so the timeline default is also written as
// the event's "BarWidth" line; a text such as " 2 " is trimmed and gives ordinal 2.
void TtlBar::ApplyGroupFormatting() {
    int ordinal = Event().Context().Settings().BarWidthOrd;
    if (const auto text = LineValue(Event().GroupFormat(), QStringLiteral("BarWidth"))) {
        bool ok = false;
        const int value = text->trimmed().toInt(&ok);
        // Only the three ordinals have a width; anything else counts as the default.
        if (ok && value >= 0 && value <= 2)
            ordinal = value;
    }
    SetThickness(ordinal);
}

// Without recomputeExtent the bar keeps its place and length along the axis and is only set again
// across it.
void TtlBar::Position(bool recomputeExtent) {
    const TtlEvent& e = Event();
    const TDisplayContext& tl = e.Context();
    const TtlAxis& ax = tl.Axis();
    const TtlEventList& list = e.List();
    const bool calendar = tl.Units() == usCalendarDates;
    const int thickness = ThicknessPixels();
    int along = Horizontal() ? Left() : Top();
    int length = Horizontal() ? Width() : Height();
    if (recomputeExtent) {
        along = ax.ValueToPixel(e.Start());
        // Calendar dates count the end day in: start 10 and end 12 give 3 units, where other units
        // give 2.
        int a = calendar ? ax.ExtentToPixels(e.End() - e.Start() + 1)
                         : ax.ExtentToPixels(e.End() - e.Start());
        // A point event spans one unit in calendar dates; otherwise it gets the minimum bar length
        // centred on its start, e.g. MinBarHeight 7 moves the bar back by RoundHalfEven(3.5) = 4
        // pixels.
        if (e.EventKind() == 1) {
            if (calendar) {
                a = ax.ExtentToPixels(1);
            } else {
                a = list.MinBarHeight();
                along -= int(RoundHalfEven(a / 2.0));
            }
        }
        if (!list.ShowRealBarHeight())
            a = std::max(a, list.MinBarHeight());
        // A very long bar is cut where it starts before -1 and then clamped to 1..6000: along
        // -1000 with length 8000 gives 8000 - 999 = 7001 from -1, then 6000.
        if (a > 6000) {
            if (along < -1) {
                a -= std::abs(along) - 1;
                along = -1;
            }
            if (a <= 0)
                a = 1;
            if (a > 6000)
                a = 6000;
        }
        length = a;
    }
    // Across the axis the bar sits at the axis line plus the event's offset, less the bays' shared
    // offset; with the axis at the bottom the event's offset is subtracted instead.
    const int o = tl.Bays().OffsetPixels();
    const int b = e.X();
    const QSize surface = tl.Graph().Size();
    const int bayWidth = tl.Bays().BayWidth();
    int across = ax.AxisLine() + b - o;
    if (Horizontal()) {
        if (AxisPos() == TAxisPosition::Bottom)
            across = ax.AxisLine() - o - b;
        // The bar stays at least 35 pixels from the near edge and leaves a bay's width before the
        // far edge; when the surface is too small for both, the far-edge clamp, applied last,
        // wins.
        if (across < 35)
            across = 35;
        if (across + bayWidth > surface.height())
            across = surface.height() - bayWidth;
        SetBounds(along, across, length, thickness);
    } else {
        if (across < 35)
            across = 35;
        if (across + bayWidth > surface.width())
            across = surface.width() - bayWidth;
        SetBounds(across, along, thickness, length);
    }
}

// The list view shows no bars; on the timeline an event with an icon loses its bar unless it is of
// kind 2.
void TtlBar::UpdateVisibility() {
    const TtlEvent& e = Event();
    if (e.Context().DisplayMode() == TDisplayMode::List)
        SetVisible(false);
    else
        SetVisible(e.IsShown() && (e.EventKind() == 2 || !e.HasIcon()));
}

void TtlBar::UpdateFill() {
    const TtlEvent& e = Event();
    m_hatched = e.Context().ParentChildDisplay() && e.HasChildren();
    // In calendar dates m_circle is not touched, so it keeps its earlier value.
    if (e.Context().Units() != usCalendarDates)
        m_circle = e.EventKind() == 1;
}

void TtlBar::Paint(QPainter& painter) const {
    const QRect r = Rect();
    if (r.isEmpty())
        return;
    const QColor pen = ToQColor(m_pen);
    const QColor fill = ToQColor(m_fill);
    // The circle's diameter is the bar's shorter side, centred in it; the square shrinks by one
    // pixel so the outline stays inside the bar.
    if (m_circle) {
        const int d = std::min(r.width(), r.height());
        const QRect square(r.left() + (r.width() - d) / 2, r.top() + (r.height() - d) / 2, d, d);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(pen, 1));
        // The white ellipse is painted first so the gaps of the cross hatch show white, not what
        // lies under the bar.
        if (m_hatched) {
            painter.setBrush(Qt::white);
            painter.drawEllipse(square.adjusted(0, 0, -1, -1));
            painter.setBrush(QBrush(fill, Qt::DiagCrossPattern));
        } else {
            painter.setBrush(fill);
        }
        painter.drawEllipse(square.adjusted(0, 0, -1, -1));
        painter.restore();
        return;
    }
    // The whole rectangle in the pen colour, then its inside in the fill, leaves a one-pixel
    // border; a bar 2 pixels or less across has no inside and shows the pen colour only.
    painter.fillRect(r, pen);
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (inner.isEmpty())
        return;
    if (m_hatched) {
        painter.fillRect(inner, Qt::white);
        painter.fillRect(inner, QBrush(fill, Qt::DiagCrossPattern));
    } else {
        painter.fillRect(inner, fill);
    }
}
