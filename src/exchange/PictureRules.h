// SPDX-License-Identifier: GPL-3.0-or-later
// Which rectangle of a window area becomes a picture: the three border rules with an offset and
// a cut along the width or the height, the rule and the across direction of the timeline page,
// and the offset and cut of the two Copy Image choices.
#pragma once

#include <QRect>
#include <QSize>

class TTimeLine;

// whole client area; a 2-pixel border left out; the border and 21 pixels of scroll bars left out.
enum class TBorderRule { WholeArea, Border, ScrollBar };
enum class TCutDirection { Width, Height };
enum class TCopyChoice { AllOfArea, UsedPart };

struct TPictureCut {
    int Offset = 0;
    int Cut = 0;
    TCutDirection Direction = TCutDirection::Width;
};

// The copied rectangle of an area of client size `client` (area pixels); empty sizes are
// clamped to 0.
QRect PictureRect(TBorderRule rule, const QSize& client, const TPictureCut& cut = {});

// The rule of the timeline page: in the timeline display the scroll-bar rule when the zoom bar
// is above its minimum, in the list display when the surface is taller than the control's
// height − 4; the border rule otherwise.
TBorderRule TimelineBorderRule(const TTimeLine& timeline);
// The direction in which events are stacked: the height for a horizontal axis in the timeline
// display, the width otherwise.
TCutDirection AcrossDirection(const TTimeLine& timeline);
// Offset and cut of a Copy Image choice for the timeline page (its area is the timeline
// control, border included): "All of display area" from 0 to the surface's size across,
// "Only used part of display area" the content extent of the displayed events.
TPictureCut CopyCut(const TTimeLine& timeline, TCopyChoice choice);

// The surface rectangle a rectangle of the timeline control shows: the control's border is
// 2 pixels, and the surface is scrolled by the host's offset.
QRect ControlToSurface(const TTimeLine& timeline, const QRect& controlRect);
// The surface part of the timeline page's picture for `cut` under the page's rule.
QRect TimelinePictureArea(const TTimeLine& timeline, const TPictureCut& cut = {});
