// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a display wired to a context by hand, with no control and no data: the axis
// places its range on the surface and the eras lay their bands along it.
#include "display/TDisplayContext.h"
#include "display/TtlAxis.h"
#include "display/TtlDecorations.h"
#include "display/TtlEras.h"
#include "display/TtlEventList.h"
#include "display/TtlFixedHost.h"
#include "display/TtlGraph.h"

#include <gtest/gtest.h>

namespace {
class DisplayContextTest : public ::testing::Test {
protected:
    DisplayContextTest() {
        state.Units = usSteps;
        context.SetParts({&graph, &axis, &events, &decorations, &eras});
    }

    // Steps from 0 to 100 on a surface 1040 pixels long along the axis: 10 pixels a step from
    // pixel 20.
    void Show(bool horizontal) {
        axis.SetOrientation(horizontal);
        graph.SetSize(horizontal ? QSize(1040, 600) : QSize(800, 1040));
        axis.AdjustRange({0, 100});
    }

    TTimelineState state;
    TtlFixedHost host;
    TDisplayContext context{state, host};
    TtlGraph graph{context};
    TtlAxis axis{context};
    TtlEventList events{context};
    TtlDecorations decorations{context};
    TtlEras eras{context};
};

TEST_F(DisplayContextTest, AnEraIsABandAcrossTheSurfaceOverItsStretchOfTheAxisRange) {
    struct TCase {
        const char* What;
        TTimeRange Range;
        int Along, Length; // pixels along the axis; 0 length: no band
    };
    const TCase cases[] = {
        {"inside the range", {10, 30}, 120, 200},
        {"across the start", {-50, 10}, 20, 100},
        {"across the end", {90, 400}, 920, 100},
        {"a single step", {50, 50}, 520, 1},
        {"wholly after the range", {200, 300}, 0, 0},
        {"reversed", {30, 10}, 0, 0},
    };
    for (const TCase& c : cases)
        eras.Items().push_back({QString::fromLatin1(c.What), c.Range});
    for (const bool horizontal : {true, false}) {
        Show(horizontal);
        for (size_t i = 0; i < std::size(cases); ++i) {
            const TCase& c = cases[i];
            SCOPED_TRACE(std::string(c.What) + (horizontal ? ", horizontal" : ", vertical"));
            const QRect band = eras.BandRect(eras.Items()[i]);
            if (c.Length == 0) {
                EXPECT_TRUE(band.isEmpty());
                continue;
            }
            const QRect expected = horizontal ? QRect(c.Along, 0, c.Length, 600) : QRect(0, c.Along, 800, c.Length);
            EXPECT_EQ(band, expected);
        }
    }
}

TEST_F(DisplayContextTest, TheListDisplayOfTheContextShowsNoEras) {
    Show(true);
    const TEra era{QStringLiteral("Era"), {10, 30}};
    eras.Items() = {era};
    ASSERT_FALSE(eras.BandRect(era).isEmpty());
    context.SetDisplayMode(TDisplayMode::List);
    EXPECT_TRUE(eras.BandRect(era).isEmpty());
    EXPECT_TRUE(eras.NamePlaces({}).empty());
}
} // namespace
