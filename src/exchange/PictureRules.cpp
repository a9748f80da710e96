// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PictureRules.h"

#include "display/TTimeLine.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"

#include <algorithm>

namespace {
constexpr int kBorder = 2;
constexpr int kScrollBars = 21;
constexpr int kZoomMinimum = 10;
} // namespace

// Border rule, client 400×300, a width cut with Offset 10 and Cut 30 gives inset 2 and less 4.
// Then w = 400−4−30 = 366, h = 296, x = 12, y = 2. The scroll-bar rule keeps the 2-pixel inset but
// takes 21 from both sizes.
QRect PictureRect(TBorderRule rule, const QSize& client, const TPictureCut& cut) {
    const int inset = rule == TBorderRule::WholeArea ? 0 : kBorder;
    const int less = rule == TBorderRule::WholeArea ? 0
                     : rule == TBorderRule::Border  ? 2 * kBorder
                                                    : kScrollBars;
    const bool width = cut.Direction == TCutDirection::Width;
    const int w = client.width() - less - (width ? cut.Cut : 0);
    const int h = client.height() - less - (width ? 0 : cut.Cut);
    const int x = inset + (width ? cut.Offset : 0);
    const int y = inset + (width ? 0 : cut.Offset);
    return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

TBorderRule TimelineBorderRule(const TTimeLine& timeline) {
    if (timeline.DisplayMode() == TDisplayMode::List)
        return timeline.ListNeedsScrollBar() ? TBorderRule::ScrollBar : TBorderRule::Border;
    // In the timeline display the zoom bar's previous value decides: above 10 means a scroll bar
    // is counted.
    return timeline.PreviousZoom() > kZoomMinimum ? TBorderRule::ScrollBar : TBorderRule::Border;
}

TCutDirection AcrossDirection(const TTimeLine& timeline) {
    return timeline.DisplayMode() == TDisplayMode::Timeline && timeline.AxisOrientation()
               ? TCutDirection::Height
               : TCutDirection::Width;
}

TPictureCut CopyCut(const TTimeLine& timeline, TCopyChoice choice) {
    const TCutDirection direction = AcrossDirection(timeline);
    const bool height = direction == TCutDirection::Height;
    const QSize surface = timeline.Graph().Size();
    const QSize area = timeline.Host().ControlSize();
    int start = 0;
    int end = height ? surface.height() : surface.width();
    if (choice == TCopyChoice::UsedPart)
        std::tie(start, end) = timeline.Events().ContentExtent();
    const int across = height ? area.height() : area.width();
    // Offset starts 10 pixels before the used part, never below 0. Cut can be negative, which
    // widens the rectangle past the control. For example, area 500, surface 800, All gives Offset
    // 0 and Cut −300, so w = 500−4+300 = 796.
    return {std::max(start - 10, 0), across + start - end, direction};
}

QRect ControlToSurface(const TTimeLine& timeline, const QRect& controlRect) {
    // Control point (2,2), just inside the border, maps to the surface point at the host's scroll
    // offset.
    return controlRect.translated(timeline.Host().ScrollOffset() - QPoint(kBorder, kBorder));
}

QRect TimelinePictureArea(const TTimeLine& timeline, const TPictureCut& cut) {
    return ControlToSurface(
        timeline, PictureRect(TimelineBorderRule(timeline), timeline.Host().ControlSize(), cut));
}
