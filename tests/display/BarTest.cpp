// SPDX-License-Identifier: GPL-3.0-or-later
// Bars, labels and icons: their geometry along and across the axis, fills, wrapping, the
// visibility table and the list display.
#include "DisplayFixture.h"

#include "time/DateNumbers.h"

#include <QFontMetrics>

class BarTest : public DisplayFixture {
protected:
    // A horizontal axis of 1000 pixels (surface 1040 wide) over 0 to 100: 10 pixels per unit.
    void TenPixelsPerUnit(TUnitSystem units, TAxisPosition pos, double start = 0) {
        SetUnits(units);
        tl.SetAxisOrientation(true);
        tl.SetAxisPos(pos);
        Surface(1040, 600);
        Show(start, start + 100);
        // 1000 axis pixels over 100 units; the geometry the tests compare against (value 10 at
        // pixel 20 + 100 = 120) rests on this, with a 20-pixel margin each side of the 1040
        // surface.
        ASSERT_DOUBLE_EQ(tl.Axis().PixelsPerUnit(), 10);
    }
    // Builds an event row from the name, the start, an optional end (nullopt makes a point event),
    // the bay offset x and the group; the sixth field, the parent, stays 0 and the seventh, the
    // settings text, stays empty, as the rows at the visibility test show. Returns the id that Add
    // gives back.
    int AddAt(const QString& name, double start, std::optional<double> end, int x, int group = 0) {
        return Add(TEventRow{name, start, end, x, group, 0, {}});
    }
    // Yields the bytes of a 32 × 32 single-colour PNG for a group icon; the icon tests expect it
    // laid out 34 pixels wide.
    QByteArray Icon(QColor colour) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(colour);
        return PictureBytes(image, "PNG");
    }
};

TEST_F(BarTest, BarsLieAtTheirBayAcrossAHorizontalAxis) {
    using enum TAxisPosition;
    struct TCase {
        TAxisPosition Pos;
        // X is the bay offset across the axis, negative for the far side of a middle axis; Top is
        // the expected top of the bar.
        int X, Top;
    };
    // o = round(120 × 0.1) = 12: top 50 + 125 − 12; bottom axis at 550: 550 − 12 − 125.
    const TCase cases[] = {{Top, 125, 163},    {Bottom, 125, 413}, {Middle, -125, 163},
                           {Top, -100, 35},    {Middle, 400, 480}, {Bottom, -600, 480}};
    // The last three cases put the bar past the surface: a top axis with a negative offset, or
    // offsets of 400 and −600, give tops held at 35 and at 480, which is 600 − 120.
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pos " << int(c.Pos) << " X " << c.X);
        // Each case starts from an empty table, so only this case's event is laid out and its id
        // is new.
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        const int id = AddAt("a", 10, 20, c.X);
        TenPixelsPerUnit(usSteps, c.Pos);
        EXPECT_EQ(Event(id).Bar().Top(), c.Top);
        EXPECT_EQ(Event(id).Bar().Height(), 10);
        // Along the axis the bar spans values 10 to 20: pixel 20 + 10 × 10 = 120, and 10 units ×
        // 10 pixels = 100 wide.
        EXPECT_EQ(Event(id).Bar().Left(), 120);
        EXPECT_EQ(Event(id).Bar().Width(), 100);
    }
}

// No orientation is set here; the surface is 800 wide and the axis line lies at its middle, 400,
// so offset 125 puts the bar at 400 + 125 − 12.
TEST_F(BarTest, BarsLieAtTheirBayBesideAVerticalAxis) {
    SetUnits(usSteps);
    const int right = AddAt("r", 10, 20, 125), left = AddAt("l", 10, 20, -125),
              far = AddAt("f", 10, 20, 900), near = AddAt("n", 10, 20, -390);
    Surface(800, 600);
    Show(0, 100);
    EXPECT_EQ(Event(right).Bar().Left(), 400 + 125 - 12);
    EXPECT_EQ(Event(left).Bar().Left(), 400 - 125 - 12);
    // Offsets beyond the surface are held in, as in the horizontal case: 900 gives 800 − 120, and
    // −390 gives 35.
    EXPECT_EQ(Event(far).Bar().Left(), 800 - 120);
    EXPECT_EQ(Event(near).Bar().Left(), 35);
    // Beside a vertical axis the bar's thickness is its width, the same 10 pixels that are the
    // height across a horizontal axis.
    EXPECT_EQ(Event(right).Bar().Width(), 10);
    EXPECT_EQ(Event(right).Bar().Top(), tl.Axis().ValueToPixel(10));
    // The label sits right of the bar, centred on its middle.
    const TtlBarLabel& label = Event(right).Label();
    // Bar width 10 plus a gap of 2 pixels.
    EXPECT_EQ(label.Left(), Event(right).Bar().Left() + 10 + 2);
    const TtlBar& bar = Event(right).Bar();
    // Both halves are rounded with nearbyint, so an odd bar or label height shifts the label by at
    // most one pixel.
    EXPECT_EQ(label.Top(), bar.Top() + int(std::nearbyint(bar.Height() / 2.0)) -
                               int(std::nearbyint(label.Height() / 2.0)));
}

TEST_F(BarTest, LabelsBesideAVerticalAxisKeepClearOfTheAxisLineAndTheEdge) {
    SetUnits(usSteps);
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    // At −125 the bar lies left of the axis: a short label fits between the bar and the axis line,
    // but the long one would cross it and must move to the left of its bar.
    const int shortLabel = AddAt("ab", 10, 20, -125);
    const int longLabel = AddAt("Long enough to cross", 30, 40, -125);
    const int right = AddAt("Long enough to cross", 50, 60, 125);
    // Offset 250 puts the bar at 400 + 250 − 12 = 638, so a long label to its right would run past
    // 800.
    const int atEdge = AddAt("Long enough to cross", 70, 80, 250);
    Surface(800, 600);
    Show(0, 100);
    // Past the right edge of the surface: left of its bar, still clear of the axis.
    const TtlBar& edgeBar = Event(atEdge).Bar();
    EXPECT_EQ(Event(atEdge).Label().Left() + Event(atEdge).Label().Width() + 2, edgeBar.Left());
    EXPECT_GT(Event(atEdge).Label().Left(), 400 + 6);
    const TtlBar& bar = Event(longLabel).Bar();
    // 12 is the bar width 10 plus the 2-pixel gap, the same rule as on the right side.
    EXPECT_EQ(Event(shortLabel).Label().Left(), Event(shortLabel).Bar().Left() + 12);
    EXPECT_EQ(Event(longLabel).Label().Left() + Event(longLabel).Label().Width() + 2, bar.Left());
    EXPECT_EQ(Event(right).Label().Left(), Event(right).Bar().Left() + 12);
    // The icon stays over the bar.
    EXPECT_EQ(Event(longLabel).Icon().Left(), bar.Left() + 12 - 34);
}

// The bar runs from pixel 20 − 302 × 10 = −3000 to 20 + 498 × 10 = 5000, 8000 pixels in all; the
// 2999 pixels before −1 are dropped, leaving 5001.
TEST_F(BarTest, LongBarsAreCutToSixThousandPixelsAfterTheirOffSurfacePart) {
    const int id = AddAt("long", -302, 498, 125);
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    EXPECT_EQ(Event(id).Bar().Left(), -1);
    EXPECT_EQ(Event(id).Bar().Width(), 8000 - 2999);
    // The label of a bar that starts off the left edge begins at 10.
    EXPECT_EQ(Event(id).Label().Left(), 10);
}

TEST_F(BarTest, PointsAndShortSpansTakeTheMinimumLength) {
    // A point event (no end) and a quarter-year span, on an axis from 1950 to 2050 at 10 pixels a
    // year.
    const int point = AddAt("p", 1990, std::nullopt, 125);
    const int quarter = AddAt("q", 1990, 1990.25, 250);
    TenPixelsPerUnit(usYearsAndMonths, TAxisPosition::Top, 1950);
    const TtlBar& p = Event(point).Bar();
    EXPECT_TRUE(p.Circle());
    EXPECT_EQ(p.Width(), 10);
    // The point's circle is 10 across and centred on its time, hence the − 5.
    EXPECT_EQ(p.Left(), tl.Axis().ValueToPixel(1990) - 5);
    EXPECT_FALSE(Event(quarter).Bar().Circle());
    // A quarter year is only 2.5 pixels, so the span is drawn at the minimum length of 10.
    EXPECT_EQ(Event(quarter).Bar().Width(), 10);
    // The real-length setting takes effect only once the events are laid out again, hence
    // RepositionAll without a new Show.
    tl.Events().SetShowRealBarHeight(true);
    tl.Events().RepositionAll();
    EXPECT_EQ(Event(quarter).Bar().Width(), 3); // 2.5 pixels rounded up
}

TEST_F(BarTest, CalendarBarsCountTheLastDayAndPointsTakeOneDay) {
    const double march1 = DateToValue(QDate(2024, 3, 1));
    const int span = AddAt("s", march1, march1 + 2, 125);
    const int point = AddAt("p", march1 + 5, std::nullopt, 250);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    Surface(1040, 600);
    // Starts the range on a multiple of 5 at least ten days before the span, so both events fall
    // inside the 50 days shown.
    const double start = 5 * std::floor((march1 - 10) / 5);
    Show(start, start + 49); // the axis runs to start + 50: 20 pixels a day
    ASSERT_DOUBLE_EQ(tl.Axis().PixelsPerUnit(), 20);
    // Three days, 1 March to 3 March with the last day counted, × 20 pixels = 60.
    EXPECT_EQ(Event(span).Bar().Width(), 60);
    EXPECT_EQ(Event(point).Bar().Width(), 20);
    EXPECT_EQ(Event(point).Bar().Left(), tl.Axis().ValueToPixel(march1 + 5));
    // Unlike the point in step-like units above, a calendar point is a one-day bar, not a circle.
    EXPECT_FALSE(Event(point).Bar().Circle());
}

TEST_F(BarTest, LabelsArePulledInsideTheSurfaceEdges) {
    // Values 98 to 99 put the bar at pixel 1000, so the long label would run far past 1040.
    const int id = AddAt("A label that is long enough to run past the right edge", 98, 99, 125);
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    const TtlBarLabel& label = Event(id).Label();
    EXPECT_EQ(label.Left() + label.Width(), 1040 - 10);
    // Across a top axis the label sits above its bar, with a 2-pixel gap.
    EXPECT_EQ(label.Top(), Event(id).Bar().Top() - label.Height() - 2);
}

TEST_F(BarTest, AutoWrapKeepsLabelsWithinTheBay) {
    const QString name = QStringLiteral("The long siege of a city with a very long name indeed");
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    tl.Events().SetAutoWrapLabels(true);
    const int id = AddAt(name, 10, 20, 125);
    // The height of one line of the default label font; wrapped heights are checked as whole
    // multiples of it.
    const int lineHeight = QFontMetrics(tl.Events().DefaultLabelFont().ToQFont()).height();

    SetUnits(usSteps);
    Surface(800, 600);
    Show(0, 100);
    const TtlBarLabel& vertical = Event(id).Label();
    EXPECT_TRUE(vertical.WordWrap());
    // Beside a vertical axis the wrapped label takes the bay width 120 less 20.
    EXPECT_EQ(vertical.Width(), 120 - 20);
    EXPECT_GT(vertical.Height(), 2 * lineHeight);
    EXPECT_EQ(vertical.Height() % lineHeight, 0);

    // The same event laid out again across a horizontal axis; the label is fetched afresh after
    // this Show.
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    const TtlBarLabel& horizontal = Event(id).Label();
    // Across the axis the bay limits the height instead: at most 100 pixels, still two lines or
    // more, and narrower than the unwrapped text.
    EXPECT_LE(horizontal.Height(), 120 - 20);
    EXPECT_GE(horizontal.Height(), 2 * lineHeight);
    EXPECT_LT(horizontal.Width(), horizontal.TextSize().width());
    EXPECT_EQ(horizontal.Top() + horizontal.Height() + 2, Event(id).Bar().Top());
}

TEST_F(BarTest, PointEventsWithAnIconShowTheIconInsteadOfTheBar) {
    // Only events in this group get the red icon; the bare event at 375 has no group.
    const int g = AddGroup(QStringLiteral("G"), {}, {}, Icon(Qt::red));
    const int point = AddAt("p", 50, std::nullopt, 125, g);
    const int span = AddAt("s", 10, 30, 250, g);
    const int bare = AddAt("b", 60, std::nullopt, 375);
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    const TtlEvent& p = Event(point);
    EXPECT_TRUE(p.HasIcon());
    EXPECT_TRUE(p.Icon().Visible());
    EXPECT_FALSE(p.Bar().Visible());
    EXPECT_EQ(p.Icon().Width(), 34);
    // The 34-pixel icon is centred on the middle of the hidden bar: bar left + half its width −
    // 17, rounded.
    EXPECT_EQ(p.Icon().Left(), int(std::nearbyint(p.Bar().Left() + p.Bar().Width() / 2.0 - 17)));
    EXPECT_EQ(p.Icon().Top(), p.Bar().Top());
    // A span in the same group keeps its bar; only point events swap the bar for the icon.
    EXPECT_FALSE(Event(span).Icon().Visible());
    EXPECT_TRUE(Event(span).Bar().Visible());
    EXPECT_FALSE(Event(bare).HasIcon());
    EXPECT_TRUE(Event(bare).Bar().Visible());
    // The icon is painted: red where the bar would be.
    const QImage image = Render();
    // The pixel at the icon's centre must be the icon's red, proving it is painted rather than
    // only laid out.
    EXPECT_EQ(image.pixel(p.Icon().Rect().center()), qRgb(255, 0, 0));
}

TEST_F(BarTest, VisibilityFollowsTheTableInBothDisplays) {
    const int g = AddGroup(QStringLiteral("G"), {}, {}, Icon(Qt::blue));
    const int parent = AddAt("parent", 10, 90, 125);
    // The sixth field makes this event a child of the parent; the seventh gives the settings text
    // that marks the next event as blown away.
    const int child = Add(TEventRow{QStringLiteral("child"), 20, 30, 250, 0, parent, {}});
    const int blown =
        Add(TEventRow{QStringLiteral("gone"), 40, 50, 375, 0, 0, QStringLiteral("BlownAway=1")});
    const int iconSpan = AddAt("icon span", 10, 20, 500, g);
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    struct TWant {
        int Id;
        bool Bar, Label, Icon;
    };
    // On the timeline the child and the blown-away event draw nothing, and a span in an icon group
    // shows its bar, not the icon.
    const TWant timeline[] = {{parent, true, true, false},
                              {child, false, false, false},
                              {blown, false, false, false},
                              {iconSpan, true, true, false}};
    for (const TWant& w : timeline) {
        SCOPED_TRACE(w.Id);
        EXPECT_EQ(Event(w.Id).Bar().Visible(), w.Bar);
        EXPECT_EQ(Event(w.Id).Label().Visible(), w.Label);
        EXPECT_EQ(Event(w.Id).Icon().Visible(), w.Icon);
    }
    tl.SetDisplayMode(TDisplayMode::List);
    // Switching display mode alone does not move the events, so they are laid out again.
    tl.Events().RepositionAll();
    // In the list no event has a bar, the child gets a label of its own, the blown-away event
    // stays hidden, and only the event whose group has an icon shows it.
    const TWant list[] = {{parent, false, true, false},
                          {child, false, true, false},
                          {blown, false, false, false},
                          {iconSpan, false, true, true}};
    for (const TWant& w : list) {
        SCOPED_TRACE(w.Id);
        EXPECT_EQ(Event(w.Id).Bar().Visible(), w.Bar);
        EXPECT_EQ(Event(w.Id).Label().Visible(), w.Label);
        EXPECT_EQ(Event(w.Id).Icon().Visible(), w.Icon);
    }
}

TEST_F(BarTest, TheListDisplayLaysOutRowsAndSizesTheSurface) {
    SetUnits(usSteps);
    // Twenty one-unit spans, all in the same bay, one list row each.
    for (int i = 0; i < 20; ++i)
        AddAt(QStringLiteral("e%1").arg(i), i, i + 1, 125);
    tl.SetDisplayMode(TDisplayMode::List);
    Show();
    for (int i : {0, 7, 19}) {
        const TtlEvent& e = tl.Events().At(i);
        // Rows are 35 pixels apart from y = 20; the label sits 50 pixels right of the icon and 5
        // lower.
        EXPECT_EQ(e.Icon().Rect().topLeft(), QPoint(20, i * 35 + 20));
        EXPECT_EQ(e.Label().Rect().topLeft(), QPoint(70, i * 35 + 25));
        EXPECT_FALSE(e.Bar().Visible());
        EXPECT_FALSE(e.Label().WordWrap());
    }
    // Control 1004 × 604 (client 1000 × 600 inside a 2-pixel border); the last row ends at
    // 19 × 35 + 20 + 50 = 735, beyond it: room for a scroll bar.
    EXPECT_EQ(tl.Graph().Size(), QSize(1004 - 4 - 16, 735));
    EXPECT_TRUE(tl.ListNeedsScrollBar());
    // The list display reports a vertical axis on the left whatever the timeline setting.
    EXPECT_FALSE(tl.EffectiveHorizontal());
    EXPECT_EQ(tl.EffectiveAxisPos(), TAxisPosition::Left);
}

TEST_F(BarTest, ParentsAreCrossHatchedAndTransparentLabelsDrawOnlyText) {
    const int parent = AddAt("parent", 10, 90, 125);
    Add(TEventRow{QStringLiteral("child"), 20, 30, 250, 0, parent, {}});
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    const TtlBar& bar = Event(parent).Bar();
    // The bar is hatched because an event names it as parent.
    ASSERT_TRUE(bar.Hatched());
    // The hatch leaves white between its lines inside the bar.
    const QImage hatched = Render();
    bool white = false, aqua = false;
    // Scans about 60 pixels along a row 4 pixels into the bar; both the white between the hatch
    // lines and the aqua bar colour must appear.
    for (int x = bar.Left() + 1; x < bar.Left() + 60; ++x) {
        const QRgb c = hatched.pixel(x, bar.Top() + 4);
        white |= c == qRgb(255, 255, 255);
        aqua |= c == qRgb(0, 255, 255);
    }
    EXPECT_TRUE(white && aqua);

    const QRect label = Event(parent).Label().Rect();
    // One pixel inside the corner, so the label's edge is not sampled.
    const QPoint corner = label.topLeft() + QPoint(1, 1);
    // An opaque label paints its background white at this pixel.
    EXPECT_EQ(Render().pixel(corner), qRgb(255, 255, 255));
    tl.Graph().SetTransparentLabels(true);
    // The flag reaches the label at once, without a new layout.
    EXPECT_TRUE(Event(parent).Label().Transparent());
    // With only the text drawn, the same pixel takes the grey expected beneath the label.
    EXPECT_EQ(Render().pixel(corner), qRgb(160, 160, 160));
}

TEST_F(BarTest, GroupBarWidthsOutsideTheOrdinalsCountAsTheDefault) {
    // 0 is a valid ordinal and gives a thin bar; "x" is no number, and 7 under a lower-case key is
    // out of range, so both of those end at the default.
    const int thin = AddGroup(QStringLiteral("thin"), {}, QStringLiteral("BarWidth=0\r\n"));
    const int odd = AddGroup(QStringLiteral("odd"), {}, QStringLiteral("BarWidth=x\r\n"));
    const int wide = AddGroup(QStringLiteral("wide"), {}, QStringLiteral("barwidth=7\r\n"));
    const int a = AddAt("a", 10, 20, 125, thin), b = AddAt("b", 10, 20, 250, odd),
              c = AddAt("c", 10, 20, 375, wide);
    // Ordinal 2 is the default here, which gives a bar 25 pixels high.
    tl.SetBarWidthOrd(2);
    TenPixelsPerUnit(usSteps, TAxisPosition::Top);
    EXPECT_EQ(Event(a).Bar().Height(), 5);
    EXPECT_EQ(Event(b).Bar().Height(), 25);
    EXPECT_EQ(Event(c).Bar().Height(), 25);
}

TEST_F(BarTest, LabelsOfBarsJustBelowAHorizontalAxisKeepClearOfItsTickLabels) {
    using enum TAxisPosition;
    using enum TAxisStyle;
    struct TCase {
        const char* Name;
        TAxisPosition Pos;
        TAxisStyle Style;
        int X;
        bool BelowBar;
        // 120 unless a case names a narrower bay.
        int BayWidth = 120;
    };
    const TCase cases[] = {
        {"first bay under an axis at the top", Top, Metallic, 25, true},
        {"a bay beyond the tick labels", Top, Metallic, 250, false},
        {"the dates style draws no tick labels", Top, DateBands, 25, false},
        {"first bay under an axis in the middle", Middle, Black, 25, true},
        {"a bay above an axis in the middle", Middle, Black, -25, false},
        {"an axis at the bottom has its labels on the other side", Bottom, White, 25, false},
        {"no room before the next bay's labels", Top, Metallic, 25, false, 30},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        const int id = AddAt("Battle", 40, 45, c.X);
        tl.Axis().SetStyle(c.Style);
        // The bay width changes before the layout that the helper triggers, so each case is laid
        // out with its own width.
        tl.Bays().SetBayWidth(c.BayWidth);
        TenPixelsPerUnit(usSteps, c.Pos);
        const TtlBar& bar = Event(id).Bar();
        const TtlBarLabel& label = Event(id).Label();
        // Below the bar the label goes to whichever is lower: the bar bottom + 2 or the end of the
        // axis tick labels.
        if (c.BelowBar) {
            EXPECT_EQ(label.Top(), std::max(bar.Top() + bar.Height() + 2,
                                            tl.Axis().AxisLine() + tl.Axis().TickLabelReach()));
            EXPECT_GT(tl.Axis().TickLabelReach(), 12);
        } else {
            // Otherwise the label keeps its usual place above the bar with a 2-pixel gap.
            EXPECT_EQ(label.Top() + label.Height() + 2, bar.Top());
        }
    }
}
