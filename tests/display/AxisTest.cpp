// SPDX-License-Identifier: GPL-3.0-or-later
// The time axis: range rounding, geometry, the value-to-pixel mapping, and the ticks it paints.
#include "DisplayFixture.h"

#include "common/Errors.h"
#include "time/DateNumbers.h"

#include <QDate>

namespace {
constexpr double kMarker = 0.0002; // a value typed without a minor

// A pixel counts as black when every channel is below 40, so near-black shades count too.
bool IsBlack(QRgb c) {
    return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40;
}

// Positions along the axis where the column (or row) at `across` holds black runs; the centre
// of every run.
std::vector<int> BlackRuns(const QImage& image, bool horizontal, int across, int from, int to) {
    std::vector<int> centres;
    int runStart = -1;
    // The loop runs one step past to, where black is forced false, so a run that reaches to is
    // still closed and recorded.
    for (int p = from; p <= to + 1; ++p) {
        const bool black = p <= to && (horizontal ? IsBlack(image.pixel(p, across))
                                                  : IsBlack(image.pixel(across, p)));
        if (black && runStart < 0)
            runStart = p;
        if (!black && runStart >= 0) {
            // The centre is the integer mean of the first and last black positions. For example, a
            // run over 18 … 22 gives 20 and a run over 18 … 21 gives 19.
            centres.push_back((runStart + p - 1) / 2);
            runStart = -1;
        }
    }
    return centres;
}
} // namespace

class AxisTest : public DisplayFixture {
protected:
    // This is the timeline's own axis, so settings changed through it act on what Render paints.
    TtlAxis& axis() { return tl.Axis(); }

    // Puts the axis upright in the middle of a width × height surface, so its length runs along
    // the height.
    void Vertical(int height, int width = 800) {
        tl.SetAxisOrientation(false);
        tl.SetAxisPos(TAxisPosition::Middle);
        Surface(width, height);
    }
    void Horizontal(int width, TAxisPosition pos = TAxisPosition::Middle, int height = 600) {
        tl.SetAxisOrientation(true);
        tl.SetAxisPos(pos);
        Surface(width, height);
    }
    // The axis alone, black style, no gridlines, on the surface colour.
    QImage PaintAxis() {
        // With the black style and no gridlines, only the line, ticks and labels are near-black
        // against the grey surface, which IsBlack and BlackRuns rely on.
        axis().SetStyle(TAxisStyle::Black);
        axis().Settings().Gridlines = false;
        return Render();
    }
};

// The axis leaves 20 pixels at each end, so its length is the surface size minus 40. PixelsPerUnit
// is that length over the rounded span: 560 / 10 = 56 per year, or 1960 / 10 = 196. Months round
// outward, so 0.3 × 12 = 3.6 goes down to month 3 and 0.6 × 12 = 7.2 up to month 8. Calendar
// 40020.2 goes up to 40021. Steps 3 … 997 widen to 0 … 1000, giving 560 / 1000 = 0.56.
TEST_F(AxisTest, RangeIsRoundedOutwardAsTheUnitAndLengthRequire) {
    struct TCase {
        const char* What;
        TUnitSystem Units;
        bool Horizontal;
        int Length; // surface size along the axis
        double Start, End;
        double WantStart, WantEnd, WantPpu;
    };
    const TCase cases[] = {
        {"years without months, 600 high", usYearsAndMonths, false, 600, 1990 + kMarker,
         2000 + kMarker, 1990, 2000, 56},
        {"same on 2000 pixels", usYearsAndMonths, false, 2000, 1990 + kMarker, 2000 + kMarker, 1990,
         2000, 196},
        {"one value widens by 1/g", usSteps, false, 600, 5, 5, 4.9, 5.1, 560 / 0.2},
        {"negative years by months", usYearsAndMonths, false, 2000, -2, 1, -2, 1, 1960 / 3.0},
        {"months inside a year", usYearsAndMonths, false, 2000, 1990.3, 1990.6, 1990 + 3.0 / 12,
         1990 + 8.0 / 12, 1960 / (5.0 / 12)},
        {"calendar 20 days", usCalendarDates, true, 1200, 40000.4, 40020.2, 40000, 40021,
         1160 / 21.0},
        {"calendar 35 years rounds to 1000 days", usCalendarDates, false, 800, 30000, 42800, 30000,
         43000, 760 / 13000.0},
        {"steps round to hundreds", usSteps, false, 600, 3, 997, 0, 1000, 0.56},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        SetUnits(c.Units);
        if (c.Horizontal)
            Horizontal(c.Length);
        else
            Vertical(c.Length);
        // AdjustRange rounds the given bounds outward, and the results are read back from the
        // axis.
        axis().AdjustRange({c.Start, c.End});
        EXPECT_NEAR(axis().StartValue(), c.WantStart, 1e-9);
        EXPECT_NEAR(axis().EndValue(), c.WantEnd, 1e-9);
        EXPECT_NEAR(axis().PixelsPerUnit(), c.WantPpu, 1e-9);
        EXPECT_NEAR(axis().Span(), c.WantEnd - c.WantStart, 1e-9);
    }
}

// Show must turn the axis failure into this advice text, and after the failed show the event list
// is expected to be empty.
TEST_F(AxisTest, BoundsBeyondThirtyTwoBitsFailAndSetRangeReportsTheAxisError) {
    SetUnits(usYearsAndMonths);
    Vertical(600);
    // 12 × 2e8 does not fit 32 bits once the range is narrow enough to round by months.
    EXPECT_THROW(axis().AdjustRange({2e8, 2e8 + 1}), EVzError);
    Add("far", 2e8, 2e8 + 1);
    try {
        Show();
        FAIL() << "no error";
    } catch (const EVzError& e) {
        EXPECT_EQ(e.Message(),
                  QString::fromUtf8(
                      "Error creating axis.\r\n"
                      "* Check dates \xE2\x80\x93 check End value is greater than Start Value.\r\n"
                      "* Don't use numbers larger than 9 digits.\r\n"
                      "* You can have a start date only, but not an end date only.\r\n"
                      "* Don't use commas."));
    }
    EXPECT_EQ(tl.Events().Count(), 0);
}

// On calendar units the axis ends one day past the last date so that day gets its full width. The
// timeline's range keeps the dates as given, so 40000 … 40010 is shown as 40000 … 40011.
TEST_F(AxisTest, CalendarRangeCountsTheLastDayWhole) {
    Horizontal(1200);
    Add("a", 40000, 40010);
    Show();
    EXPECT_DOUBLE_EQ(axis().StartValue(), 40000);
    EXPECT_DOUBLE_EQ(axis().EndValue(), 40011);
    EXPECT_DOUBLE_EQ(tl.Range().Start, 40000);
    EXPECT_DOUBLE_EQ(tl.Range().End, 40010);
}

// For Left, Top and None the line sits 50 pixels from the left or top edge. For Middle it sits at
// half the cross size, using integer halves, so 601 high still gives 300. For Bottom it sits 50
// pixels from the bottom. Ticks end 10 (long) and 6 (short) pixels from the line, pointing inward
// for Bottom (540 and 544). Along the axis it runs from 20 to the size minus 20.
TEST_F(AxisTest, GeometryFollowsOrientationPositionAndSize) {
    using enum TAxisPosition;
    struct TCase {
        bool Horizontal;
        TAxisPosition Pos;
        int W, H;
        int Line, Long, Short, EndPixel, Length;
    };
    const TCase cases[] = {
        {false, Left, 800, 600, 50, 60, 56, 580, 560}, {false, Middle, 800, 600, 400, 410, 406, 580, 560},
        {false, None, 800, 600, 50, 60, 56, 580, 560}, {true, Middle, 1000, 600, 300, 310, 306, 980, 960},
        {true, Top, 1000, 600, 50, 60, 56, 980, 960}, {true, Bottom, 1000, 600, 550, 540, 544, 980, 960},
        {true, None, 1000, 601, 50, 60, 56, 980, 960}, {true, Middle, 1000, 601, 300, 310, 306, 980, 960},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Horizontal << " pos " << int(c.Pos));
        tl.SetAxisOrientation(c.Horizontal);
        tl.SetAxisPos(c.Pos);
        Surface(c.W, c.H);
        EXPECT_EQ(axis().AxisLine(), c.Line);
        EXPECT_EQ(axis().LongTickEnd(), c.Long);
        EXPECT_EQ(axis().ShortTickEnd(), c.Short);
        EXPECT_EQ(axis().AxisEndPixel(), c.EndPixel);
        EXPECT_EQ(axis().AxisLength(), c.Length);
    }
}

// The axis runs 1000 pixels, from 20 to 1020, for 0 … 1000, which is one pixel a unit. Pixels
// round half to even: 20.5 gives 20, 21.5 and 22.5 give 22, and 19.5 gives 20. Extents round up,
// so 2.01 units take 3 pixels while exactly 2 stays 2.
TEST_F(AxisTest, PixelMappingRoundsTiesToEvenAndExtentsUp) {
    SetUnits(usSteps);
    Vertical(1040); // axis length 1000
    axis().AdjustRange({0, 1000});
    ASSERT_DOUBLE_EQ(axis().PixelsPerUnit(), 1);
    EXPECT_EQ(axis().ValueToPixel(0.5), 20);
    EXPECT_EQ(axis().ValueToPixel(1.5), 22);
    EXPECT_EQ(axis().ValueToPixel(2.5), 22);
    EXPECT_EQ(axis().ValueToPixel(-0.5), 20);
    EXPECT_EQ(axis().ExtentToPixels(2.01), 3);
    EXPECT_EQ(axis().ExtentToPixels(2), 2);
    EXPECT_DOUBLE_EQ(axis().PixelToValue(30), 10);
    EXPECT_EQ(axis().ValueToPixel(1000), 1020);
    EXPECT_DOUBLE_EQ(axis().PixelsToExtent(5), 5);
    // Values far outside the range stay inside the integer range.
    EXPECT_GT(axis().ValueToPixel(1e300), 0);
}

// Position 0 and the out-of-range 9 both give a fraction of 0.25, and 2 gives 0.75.
TEST_F(AxisTest, CaptionPositionsSetTheirFractionAndUnitsSwitchTheStyle) {
    axis().SetCaptionPos(0);
    EXPECT_FLOAT_EQ(axis().CaptionFraction(), 0.25f);
    axis().SetCaptionPos(9);
    EXPECT_FLOAT_EQ(axis().CaptionFraction(), 0.25f);
    axis().SetCaptionPos(2);
    EXPECT_FLOAT_EQ(axis().CaptionFraction(), 0.75f);

    // With units set to steps, switching for calendar dates gives Metallic. With calendar units,
    // switching for steps gives DateBands, and switching for calendar dates afterwards leaves
    // DateBands as it is.
    SetUnits(usSteps);
    axis().SwitchStyleForUnits(usCalendarDates);
    EXPECT_EQ(axis().Style(), TAxisStyle::Metallic);
    SetUnits(usCalendarDates);
    axis().SwitchStyleForUnits(usSteps);
    EXPECT_EQ(axis().Style(), TAxisStyle::DateBands);
    axis().SwitchStyleForUnits(usCalendarDates);
    EXPECT_EQ(axis().Style(), TAxisStyle::DateBands);
    EXPECT_EQ(axis().Caption(), QStringLiteral("Calendar Dates"));
}

// This expects eleven ticks for 1990 … 2000 at 20 + 56 × n, the last one at 580, the axis end.
// Sampling 8 pixels out from the line lies past the 6-pixel short ticks but inside the 10-pixel
// long ones.
TEST_F(AxisTest, YearsTickEveryYearUpToTheEnd) {
    SetUnits(usYearsAndMonths);
    Vertical(600);
    axis().AdjustRange({1990 + kMarker, 2000 + kMarker});
    const QImage image = PaintAxis();
    std::vector<int> want;
    for (int year = 0; year <= 10; ++year)
        want.push_back(20 + 56 * year);
    EXPECT_EQ(BlackRuns(image, false, axis().AxisLine() + 8, 0, image.height() - 1), want);
}

// Months are ticked only from 0 upward. Between -2 and 0 only the whole years get ticks; the
// halves and months between them get none.
TEST_F(AxisTest, NegativeMonthsGetNoTicksButWholeYearsDo) {
    SetUnits(usYearsAndMonths);
    Vertical(2000);
    axis().AdjustRange({-2, 1});
    const QImage image = PaintAxis();
    const std::vector<int> ticks =
        BlackRuns(image, false, axis().AxisLine() + 8, 0, image.height() - 1);
    // A value counts as ticked only when some run centre is exactly its pixel.
    const auto has = [&](double v) {
        const int p = axis().ValueToPixel(v);
        return std::find(ticks.begin(), ticks.end(), p) != ticks.end();
    };
    EXPECT_TRUE(has(-2));
    EXPECT_FALSE(has(-2 + 1.0 / 12));
    EXPECT_FALSE(has(-1.5));
    EXPECT_TRUE(has(-1));
    EXPECT_FALSE(has(-0.5));
    EXPECT_TRUE(has(0));
    EXPECT_TRUE(has(1.0 / 12));
    EXPECT_TRUE(has(0.5));
    EXPECT_TRUE(has(1));
    EXPECT_EQ(ticks.size(), 3u + 12u); // -2, -1, then 0 and every month to 1
}

// The range runs from 6 March 2024 for 20 days, and each day from the 7th gets a tick. Long ticks
// fall on the Sundays 10, 17 and 24 March (days 4, 11 and 18) and on day 20, the last.
TEST_F(AxisTest, CalendarDaysTickEveryDayWithLongSundays) {
    Horizontal(1200);
    const double start = DateToValue(QDate(2024, 3, 6)); // a Wednesday
    axis().AdjustRange({start, start + 20});
    // This pattern is checked at more than 30 pixels a day.
    ASSERT_GT(axis().PixelsPerUnit(), 30);
    const QImage image = PaintAxis();
    const int line = axis().AxisLine();
    // Sampling 4 pixels out crosses both short ticks (to 6) and long ones (to 10), while 8 pixels
    // out crosses only long ones.
    const std::vector<int> all = BlackRuns(image, true, line + 4, 0, image.width() - 1);
    const std::vector<int> longs = BlackRuns(image, true, line + 8, 0, image.width() - 1);
    std::vector<int> wantAll, wantLong;
    for (int day = 1; day <= 20; ++day) {
        const int p = axis().ValueToPixel(start + day);
        wantAll.push_back(p);
        const bool sunday = QDate(2024, 3, 6).addDays(day).dayOfWeek() == 7;
        if (sunday || day == 20) // the last tick is drawn long again
            wantLong.push_back(p);
    }
    EXPECT_EQ(all, wantAll);
    EXPECT_EQ(longs, wantLong);
}

// For 1969 … 2004, ticks fall on 1 January of each year divisible by 5, after the rounded start
// year and up to the end year. 1975 and 2000 are long as multiples of 25, and the last tick is
// long as well.
TEST_F(AxisTest, CalendarDecadesTickEveryFiveYearsLongOnTwentyFives) {
    Vertical(800);
    const double start = DateToValue(QDate(1969, 5, 1));
    axis().AdjustRange({start, DateToValue(QDate(2004, 5, 1))});
    // The two bounds keep the scale between 0.008 and 0.08 pixels a day, the band this tick
    // pattern is checked for.
    ASSERT_LT(axis().PixelsPerUnit(), 0.08);
    ASSERT_GT(axis().PixelsPerUnit(), 0.008);
    const QImage image = PaintAxis();
    const int line = axis().AxisLine();
    const std::vector<int> all = BlackRuns(image, false, line + 4, 0, image.height() - 1);
    const std::vector<int> longs = BlackRuns(image, false, line + 8, 0, image.height() - 1);
    // The expected years come from the rounded range the axis chose, not from the given dates.
    const QDate first = ValueToDate(axis().StartValue());
    const QDate last = ValueToDate(axis().EndValue());
    std::vector<int> wantAll, wantLong;
    for (int year = first.year() + 1; year <= last.year(); ++year) {
        if (year % 5 != 0)
            continue;
        const int p = axis().ValueToPixel(DateToValue(QDate(year, 1, 1)));
        wantAll.push_back(p);
        if (year % 25 == 0)
            wantLong.push_back(p);
    }
    ASSERT_FALSE(wantAll.empty());
    wantLong.push_back(wantAll.back()); // the last tick, drawn long again
    EXPECT_EQ(all, wantAll);
    EXPECT_EQ(longs, wantLong);
}

// Below 0.0008 pixels a day, the only ticks are long ones at the two ends of the axis.
TEST_F(AxisTest, CalendarMillenniaDrawOnlyTheTwoEnds) {
    Vertical(800);
    axis().AdjustRange({DateToValue(QDate(1000, 1, 1)), DateToValue(QDate(4000, 1, 1))});
    ASSERT_LT(axis().PixelsPerUnit(), 0.0008);
    const QImage image = PaintAxis();
    const std::vector<int> ticks =
        BlackRuns(image, false, axis().AxisLine() + 8, 0, image.height() - 1);
    EXPECT_EQ(ticks, (std::vector<int>{axis().ValueToPixel(axis().StartValue()),
                                       axis().ValueToPixel(axis().EndValue())}));
}

// On a Bottom axis the ticks run from the line towards the top. The 11 ticks for 0 … 10 show 8
// pixels above the line and nothing shows 8 pixels below it.
TEST_F(AxisTest, BottomAxisTicksAndLabelsPointUp) {
    SetUnits(usSteps);
    Horizontal(1000, TAxisPosition::Bottom);
    axis().AdjustRange({0, 10});
    const QImage image = PaintAxis();
    const int line = axis().AxisLine();
    ASSERT_EQ(line, 550);
    const std::vector<int> above = BlackRuns(image, true, line - 8, 0, image.width() - 1);
    EXPECT_EQ(above.size(), 11u);
    EXPECT_TRUE(BlackRuns(image, true, line + 8, 0, image.width() - 1).empty());
    // The label of the first tick reads upward and ends 12 pixels above the line: its black
    // cell, with text in it, lies in the column of the tick shifted by half the font height.
    const int half = int(std::nearbyint(axis().FontHeight() * 0.5));
    int black = 0, text = 0;
    // This scans rows 30 to 13 pixels above the line. Near-black pixels there are the label's
    // cell, and anything neither black nor the grey surface counts as text.
    for (int y = line - 30; y < line - 12; ++y) {
        for (int x = 20 + half; x < 20 + half + 9; ++x) {
            const QRgb c = image.pixel(x, y);
            if (IsBlack(c))
                ++black;
            else if (c != qRgb(160, 160, 160))
                ++text;
        }
    }
    EXPECT_GT(black, 10);
    EXPECT_GT(text, 3);
    // Black at 13 above the line but not at 11 above puts the label's end 12 pixels above it.
    EXPECT_TRUE(IsBlack(image.pixel(20 + half, line - 13)));
    EXPECT_FALSE(IsBlack(image.pixel(20 + half, line - 11)));
}

// This is checked both upright and along the top. Sampling 7 pixels out from the line misses the
// metallic bar, so only the tick at value 5 is seen.
TEST_F(AxisTest, MetallicTicksAreCentredOnTheirPixel) {
    SetUnits(usSteps);
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        if (horizontal)
            Horizontal(1000, TAxisPosition::Top);
        else
            Vertical(1000);
        axis().AdjustRange({0, 10});
        axis().Settings().Gridlines = false;
        axis().SetStyle(TAxisStyle::Metallic);
        const QImage image = Render();
        const int p = axis().ValueToPixel(5);
        const int across = axis().AxisLine() + 7; // beyond the metallic line (±5)
        auto at = [&](int along) {
            return horizontal ? image.pixel(along, across) : image.pixel(across, along);
        };
        // black, grey, silver, white, black from p − 2 to p + 2
        EXPECT_TRUE(IsBlack(at(p - 2)));
        EXPECT_EQ(qRed(at(p - 1)), 128);
        EXPECT_EQ(qRed(at(p)), 192);
        EXPECT_EQ(qRed(at(p + 1)), 255);
        EXPECT_TRUE(IsBlack(at(p + 2)));
    }
}

// Samples the axis line halfway down the 600-high surface. Grey 160 is the bare surface colour, so
// seeing it means nothing was painted there.
TEST_F(AxisTest, NothingIsPaintedWhileSelectedWithoutAxisOrInTheListDisplay) {
    SetUnits(usSteps);
    Add("a", 1, 5);
    Vertical(600);
    Show();
    // Rendered before selecting, to keep what the axis looks like at that point for the comparison
    // after deselecting.
    const QRgb background = Render().pixel(axis().AxisLine(), 300);
    EXPECT_NE(Render().pixel(axis().AxisLine(), 300), qRgb(160, 160, 160));
    tl.Events().Select(&tl.Events().At(0));
    EXPECT_EQ(Render().pixel(axis().AxisLine(), 300), qRgb(160, 160, 160));
    tl.Events().Select(nullptr);
    EXPECT_EQ(Render().pixel(axis().AxisLine(), 300), background);
    // With no position the line is still placed at 50 but not painted, and Left paints there
    // again.
    tl.SetAxisPos(TAxisPosition::None);
    ASSERT_EQ(axis().AxisLine(), 50);
    EXPECT_EQ(Render().pixel(50, 300), qRgb(160, 160, 160));
    tl.SetAxisPos(TAxisPosition::Left);
    EXPECT_NE(Render().pixel(50, 300), qRgb(160, 160, 160));
    // The list display paints no axis at all.
    tl.SetDisplayMode(TDisplayMode::List);
    EXPECT_EQ(Render().pixel(50, 300), qRgb(160, 160, 160));
}

// The month row spans from the line to h + 5 pixels beyond it, and the year row starts h + 5
// pixels before it. Each edge is a white line across most of the 1160 pixels from x = 20 to 1180.
TEST_F(AxisTest, CalendarBandsDrawTheirRowsBeyondTheLine) {
    Horizontal(1200, TAxisPosition::Top);
    // Ten years: single-letter months (level 6) with a year row beyond them.
    const double start = DateToValue(QDate(2020, 1, 1));
    axis().AdjustRange({start, DateToValue(QDate(2030, 1, 1))});
    axis().SetStyle(TAxisStyle::DateBands);
    axis().Settings().Gridlines = false;
    const QImage image = Render();
    const int line = axis().AxisLine();
    // abs keeps the row offsets right whichever sign FontHeight has.
    const int h = std::abs(axis().FontHeight());
    // White outlines of both rows.
    auto whiteRowAt = [&](int y) {
        int n = 0;
        for (int x = 20; x < 1180; ++x)
            n += image.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    EXPECT_GT(whiteRowAt(line), 1000);           // top edge of the month row
    EXPECT_GT(whiteRowAt(line + h + 5), 1000);   // its bottom edge
    EXPECT_GT(whiteRowAt(line - (h + 5)), 1000); // top edge of the year row
    // No plain tick marks in this style.
    EXPECT_TRUE(BlackRuns(image, true, line + 8, 0, image.width() - 1).empty());
}

// Bounds that are not finite or outside the unit system's range never make the axis walk
// without end: they are brought inside the range (or refused as too large), and painting ends.
TEST_F(AxisTest, InfiniteAndAbsurdBoundsAreBroughtInsideTheUnitRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        TUnitSystem Units;
        double Start, End;
    };
    const TCase cases[] = {
        {usYearsAndMonths, 1914, inf},  {usYearsAndMonths, -inf, 1918}, {usYearsAndMonths, -1e308, 1918},
        {usSteps, -1e308, 1e308},       {usSteps, nan, 5},              {usSteps, 1e300, inf},
        {usCalendarDates, -1e308, 40000}, {usCalendarDates, 40000, inf},
    };
    for (const TCase& c : cases) {
        // Each case also runs on a 60-high surface, whose axis is only 20 pixels long.
        for (const int length : {600, 60}) {
            SCOPED_TRACE(QStringLiteral("%1 %2..%3 on %4").arg(int(c.Units)).arg(c.Start).arg(c.End).arg(length).toStdString());
            SetUnits(c.Units);
            Vertical(length);
            try {
                // Refusing the range is allowed, but any range that is accepted must come out
                // finite and must render.
                axis().AdjustRange({c.Start, c.End});
            } catch (const EVzError&) {
                continue; // a bound too large to round: refused as any too large number
            }
            EXPECT_TRUE(std::isfinite(axis().StartValue()) && std::isfinite(axis().EndValue()));
            axis().SetStyle(TAxisStyle::Metallic);
            Render(); // ends
        }
    }
}
