// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlBarIcon.h"

#include "display/TDisplayContext.h"
#include "display/TtlBar.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "time/TimeValues.h"

#include <QPainter>

// Without a picture a static empty image is returned, so the reference is always valid.
const QImage& TtlBarIcon::Picture() const {
    static const QImage none;
    return m_picture ? *m_picture : none;
}

TtlBarIcon::TtlBarIcon(TtlEvent& owner) : TtlItem(owner, TKind::Icon) {
    SetBounds(0, 0, Size, Size);
}

void TtlBarIcon::Position(bool recomputeExtent) {
    const TtlEvent& e = Event();
    if (e.Context().DisplayMode() == TDisplayMode::List) {
        // The list view stacks icons in a column at x 20 with rows 35 pixels apart: list index 3
        // gives top 125.
        SetBounds(20, e.ListIndex() * 35 + 20, Size, Size);
        return;
    }
    const TtlBar& bar = e.Bar();
    const TtlBarLabel& label = e.Label();
    if (Horizontal()) {
        // The icon is centred on the bar's middle: bar left 100 and width 50 give 100 + 25 - 17 =
        // 108, top level with the bar.
        const int left = recomputeExtent
                             ? int(RoundHalfEven(bar.Left() + bar.Width() / 2.0 - Size / 2.0))
                             : Left();
        SetBounds(left, bar.Top(), Size, Size);
    } else {
        // This reads the label's current bounds, so it follows wherever the label was last placed.
        const int top = recomputeExtent
                            ? int(RoundHalfEven(label.Top() + label.Height() / 2.0 - Size / 2.0))
                            : Top();
        // Over the bar, where the label would begin right of it.
        SetBounds(bar.Left() + bar.ThicknessPixels() + 2 - Size, top, Size, Size);
    }
}

// The list view shows an icon for any shown event that has one; the timeline shows only those of
// point events (kind 1).
void TtlBarIcon::UpdateVisibility() {
    const TtlEvent& e = Event();
    if (e.Context().DisplayMode() == TDisplayMode::List)
        SetVisible(e.IsShown() && e.HasIcon());
    else
        SetVisible(e.IsShown() && e.EventKind() == 1 && e.HasIcon());
}

void TtlBarIcon::Paint(QPainter& painter) const {
    if (!m_picture)
        return;
    const QRect r = Rect();
    // The image is drawn unscaled: a picture larger than the box shows only its top-left 34 × 34
    // part.
    painter.drawImage(r.topLeft(), *m_picture,
                      QRect(0, 0, std::min(r.width(), m_picture->width()),
                            std::min(r.height(), m_picture->height())));
}
