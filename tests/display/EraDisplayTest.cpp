// SPDX-License-Identifier: GPL-3.0-or-later
// Eras on the surface: translucent bands behind the events along the axis, clipped to the axis
// range, blending where they overlap, and their names kept clear of the events.
#include "DisplayFixture.h"

#include "common/ColourText.h"
#include "display/TtlEras.h"

namespace {
struct TOrientation {
    const char* What;
    bool Horizontal;
    TAxisPosition Position;
};
const TOrientation kOrientations[] = {
    {"vertical, middle", false, TAxisPosition::Middle},
    {"vertical, left", false, TAxisPosition::Left},
    {"horizontal, top", true, TAxisPosition::Top},
    {"horizontal, bottom", true, TAxisPosition::Bottom},
};
} // namespace

class EraDisplayTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        SetUnits(usSteps);
        Add("Early", 10, 20);
        Add("Late", 80, 90);
    }
    void ShowIn(const TOrientation& o) {
        tl.SetAxisOrientation(o.Horizontal);
        tl.SetAxisPos(o.Position);
        tl.Axis().Settings().Gridlines = false;
        Show(0, 100);
    }
    TEraList& Eras() { return tl.Eras().Items(); }
    // The surface point at `value` along the axis and `across` pixels across it.
    QPoint At(double value, int across) const {
        const int along = tl.Axis().ValueToPixel(value);
        return tl.Axis().Horizontal() ? QPoint(along, across) : QPoint(across, along);
    }
};

TEST_F(EraDisplayTest, BandsLieBehindTheEventsAndBlendWhereTheyOverlap) {
    for (const TOrientation& o : kOrientations) {
        SCOPED_TRACE(o.What);
        Eras().clear();
        ShowIn(o);
        const QImage plain = Render();
        const QColor background = ToQColor(clBtnShadow);
        // A line across the surface where nothing but the background lies at every sample.
        const double samples[] = {35, 45, 55, 65};
        const int extent = o.Horizontal ? plain.height() : plain.width();
        int across = -1;
        for (int c = 0; c < extent && across < 0; c += 7) {
            bool clear = true;
            for (double v : samples)
                clear = clear && plain.pixelColor(At(v, c)) == background;
            if (clear)
                across = c;
        }
        ASSERT_GE(across, 0);

        Eras() = {{"Red", {30, 50}, clRed, true}, {"Blue", {40, 60}, clBlue, true}, {"Under", {5, 25}, clRed, false}};
        const QRect red = tl.Eras().BandRect(Eras()[0]);
        const QRect surface(QPoint(0, 0), tl.Graph().Size());
        if (o.Horizontal) {
            EXPECT_EQ(red, QRect(QPoint(tl.Axis().ValueToPixel(30), 0),
                                 QPoint(tl.Axis().ValueToPixel(50) - 1, surface.bottom())));
        } else {
            EXPECT_EQ(red, QRect(QPoint(0, tl.Axis().ValueToPixel(30)),
                                 QPoint(surface.right(), tl.Axis().ValueToPixel(50) - 1)));
        }
        const QImage shaded = Render();
        const QColor onlyRed = shaded.pixelColor(At(35, across));
        const QColor both = shaded.pixelColor(At(45, across));
        const QColor onlyBlue = shaded.pixelColor(At(55, across));
        EXPECT_EQ(shaded.pixelColor(At(65, across)), background);
        EXPECT_GT(onlyRed.red(), background.red());
        EXPECT_LT(onlyRed.blue(), background.blue());
        EXPECT_GT(onlyBlue.blue(), background.blue());
        EXPECT_LT(onlyBlue.red(), background.red());
        EXPECT_NE(both, onlyRed);
        EXPECT_NE(both, onlyBlue);
        EXPECT_NE(both, background);
        // The bar of an event inside an era is drawn over the band, as it was.
        const QRect bar = Event(1).Bar().Rect();
        EXPECT_EQ(shaded.pixelColor(bar.center()), plain.pixelColor(bar.center()));
    }
}

TEST_F(EraDisplayTest, ErasAreClippedToTheAxisRange) {
    ShowIn(kOrientations[0]);
    tl.Axis().SetStyle(TAxisStyle::Black); // the metallic axis is drawn with noise of its own
    const QImage plain = Render();
    Eras() = {{"Long before", {-500, -200}, clRed, true}, {"Long after", {5000, 9000}, clRed, true}};
    for (const TEra& era : Eras())
        EXPECT_TRUE(tl.Eras().BandRect(era).isEmpty()) << era.Name.toStdString();
    EXPECT_TRUE(tl.Eras().NamePlaces({}).empty());
    EXPECT_EQ(Render(), plain) << "eras wholly outside the range draw nothing";

    Eras() = {{"Across both ends", {-500, 9000}, clRed, true}};
    const QRect band = tl.Eras().BandRect(Eras()[0]);
    EXPECT_EQ(band.top(), tl.Axis().ValueToPixel(tl.Axis().StartValue()));
    EXPECT_EQ(band.bottom() + 1, tl.Axis().ValueToPixel(tl.Axis().EndValue()));
}

TEST_F(EraDisplayTest, NamesLieBesideTheAxisAndKeepClearOfLabels) {
    for (const TOrientation& o : kOrientations) {
        SCOPED_TRACE(o.What);
        ShowIn(o);
        Eras() = {{"Wide era", {25, 75}, clRed, true},
                  {"A narrow era", {76, 77}, clBlue, true},
                  {"Unnamed on the axis", {0, 5}, clRed, false}};
        const QRect strip = tl.Axis().Band();
        const auto places = tl.Eras().NamePlaces({});
        ASSERT_EQ(places.size(), 2u);
        for (const auto& place : places) {
            EXPECT_FALSE(place.Rect.intersects(strip));
            EXPECT_TRUE(QRect(QPoint(0, 0), tl.Graph().Size()).contains(place.Rect));
        }
        // Wide bands take the name across them; a narrow band of a horizontal axis runs it along.
        EXPECT_FALSE(places[0].Turned);
        EXPECT_EQ(places[1].Turned, o.Horizontal);
        const QRect wide = tl.Eras().BandRect(Eras()[0]);
        EXPECT_TRUE(wide.contains(places[0].Rect.center()));
        // Beside the axis: the name starts within a few pixels of the strip.
        const int gap = o.Horizontal ? (o.Position == TAxisPosition::Top ? places[0].Rect.top() - strip.bottom()
                                                                          : strip.top() - places[0].Rect.bottom())
                                     : places[0].Rect.left() - strip.right();
        EXPECT_GT(gap, 0);
        EXPECT_LT(gap, 10);

        // A label where the name would go moves it away from the axis; labels everywhere leave
        // it out.
        const auto moved = tl.Eras().NamePlaces({places[0].Rect});
        ASSERT_FALSE(moved.empty());
        EXPECT_EQ(moved[0].Era, 0u);
        EXPECT_FALSE(moved[0].Rect.intersects(places[0].Rect));
        EXPECT_TRUE(tl.Eras().NamePlaces({QRect(QPoint(0, 0), tl.Graph().Size())}).empty());

        // With the events shown, no name meets a bar, icon or label that is drawn; a paint,
        // which asks the surface about what lies where a name would go, places them alike.
        const auto clear = tl.Eras().NamePlaces(tl.Graph().DrawnItemRects());
        for (const auto& place : clear)
            for (const QRect& item : tl.Graph().DrawnItemRects())
                EXPECT_FALSE(place.Rect.intersects(item));
        const auto painted = tl.Eras().NamePlacesClearOf([this](const QRect& r) { return tl.Graph().MeetsDrawnItem(r); });
        ASSERT_EQ(painted.size(), clear.size());
        for (size_t i = 0; i < clear.size(); ++i) {
            EXPECT_EQ(painted[i].Era, clear[i].Era);
            EXPECT_EQ(painted[i].Rect, clear[i].Rect);
        }
    }
}

TEST_F(EraDisplayTest, TheListDisplayAndAClearedTimelineShowNoEras) {
    ShowIn(kOrientations[0]);
    Eras() = {{"Era", {25, 75}, clRed, true}};
    tl.SetDisplayMode(TDisplayMode::List);
    EXPECT_TRUE(tl.Eras().BandRect(Eras()[0]).isEmpty());
    tl.SetDisplayMode(TDisplayMode::Timeline);
    EXPECT_FALSE(tl.Eras().BandRect(Eras()[0]).isEmpty());
    tl.ClearTimeline();
    EXPECT_TRUE(Eras().empty());
}
