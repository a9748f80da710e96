// SPDX-License-Identifier: GPL-3.0-or-later
// What a paint looks at: the items the paint index finds for an area are exactly those a look at
// every event finds, and bars too many to tell apart become a density strip whose pixels count
// the bars over them.
#include "DisplayFixture.h"
#include "common/ColourText.h"
#include "display/TtlDensity.h"
#include "display/TtlPaintIndex.h"

#include <QRandomGenerator>

#include <algorithm>
#include <climits>

namespace {
using TLayer = TtlPaintIndex::TLayer;

const TtlItem& ItemOf(const TtlEvent& event, TLayer layer) {
    switch (layer) {
    case TLayer::Bars: return event.Bar();
    case TLayer::Icons: return event.Icon();
    case TLayer::Labels: return event.Label();
    }
    return event.Bar();
}

std::vector<int> BruteForce(const TtlEventList& list, TLayer layer, const QRect& area) {
    std::vector<int> out;
    for (int i = 0; i < list.Count(); ++i) {
        const TtlItem& item = ItemOf(list.At(i), layer);
        if (item.Visible() && !item.Rect().isEmpty() && item.Rect().intersects(area))
            out.push_back(i);
    }
    return out;
}
} // namespace

class PaintIndexTest : public DisplayFixture {
protected:
    void CheckAreas(const char* what) {
        const QSize s = tl.Graph().Size();
        const QRect areas[] = {
            QRect(QPoint(0, 0), s),                      // the whole surface
            QRect(),                                     // nothing
            QRect(0, 0, 1, s.height()),                  // the first column
            QRect(s.width() - 1, 0, 1, s.height()),      // the last column
            QRect(0, s.height() - 1, s.width(), 1),      // the last row
            QRect(s.width() / 2 - 37, s.height() / 2 - 23, 74, 46),
            QRect(-500, -500, 400, 400),                 // before the surface
            QRect(-100, -100, s.width() + 200, s.height() + 200),
            QRect(s.width() + 10, 0, 300, s.height()),   // beyond it
            QRect(127, 127, 2, 2),                       // across a cell corner
            QRect(63, 60, 200, 9),                       // along a row of cells
        };
        TtlPaintIndex index;
        index.Update(tl.Events());
        std::vector<int> found;
        std::vector<TtlPaintIndex::TEntry> entries;
        auto events = [](const std::vector<TtlPaintIndex::TEntry>& list) {
            std::vector<int> out;
            for (const TtlPaintIndex::TEntry& e : list)
                out.push_back(e.Event);
            return out;
        };
        auto rectsRight = [&](const std::vector<TtlPaintIndex::TEntry>& list, TLayer layer) {
            return std::all_of(list.begin(), list.end(), [&](const TtlPaintIndex::TEntry& e) {
                return e.Rect == ItemOf(tl.Events().At(e.Event), layer).Rect();
            });
        };
        for (const TLayer layer : {TLayer::Bars, TLayer::Icons, TLayer::Labels}) {
            // Every item drawn, in list order, with its rectangle.
            EXPECT_EQ(events(index.Entries(layer)), BruteForce(tl.Events(), layer, QRect(INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX)));
            EXPECT_TRUE(rectsRight(index.Entries(layer), layer));
            for (const QRect& area : areas) {
                SCOPED_TRACE(QStringLiteral("%1 layer %2 area %3,%4 %5x%6")
                                 .arg(QLatin1String(what)).arg(int(layer)).arg(area.x())
                                 .arg(area.y()).arg(area.width()).arg(area.height())
                                 .toStdString());
                index.Find(layer, area, found);
                EXPECT_EQ(found, BruteForce(tl.Events(), layer, area));
                index.Find(layer, area, entries);
                EXPECT_EQ(events(entries), found);
                EXPECT_TRUE(rectsRight(entries, layer));
            }
        }
    }
};

TEST_F(PaintIndexTest, FindsWhatALookAtEveryEventFindsForEveryArea) {
    const int icons = AddGroup("Icons", {}, {}, PictureBytes(QImage(20, 20, QImage::Format_RGB32), "BMP"));
    QRandomGenerator rng(5);
    for (int i = 0; i < 600; ++i) {
        TEventRow row;
        row.Name = QStringLiteral("Event %1").arg(i);
        row.Start = 1000 + rng.bounded(5000);
        if (i % 3)
            row.End = row.Start + (i % 50 == 0 ? 4000 : rng.bounded(300)); // some very long
        row.Group = i % 7 == 0 ? icons : 0;
        if (i % 11 == 0)
            row.X = -40 - int(rng.bounded(400)); // some before the surface's edge
        Add(row);
    }
    tl.Events().SetMaxEvents(1000);
    Show();
    ASSERT_EQ(tl.Events().Count(), 600);
    CheckAreas("built");
    // Zoomed: the surface grows, every item moves, the index follows the layout.
    tl.ApplyZoom(40);
    CheckAreas("zoomed");
    tl.SetAxisOrientation(false);
    CheckAreas("vertical");
}

TEST(DensityTest, CountsTheBarsOverEveryPixelAndShadesByCount) {
    const QRect area(-5, 10, 40, 30);
    struct TBar {
        QRect Rect;
        TColor Colour;
    };
    const TBar bars[] = {
        {QRect(-20, 12, 30, 4), clRed},     // from before the area
        {QRect(0, 12, 10, 4), clRed},
        {QRect(2, 12, 3, 20), clBlue},
        {QRect(30, 35, 50, 50), RgbColour(0, 255, 0)},    // past the corner
        {QRect(100, 100, 5, 5), clRed},     // outside
        {QRect(-5, 10, 1, 1), RgbColour(255, 255, 0)},    // the first pixel alone
        {QRect(3, 14, 1, 1), clBlue},
    };
    // Everything dense: every bar is added.
    TtlDensity density(area, true);
    ASSERT_TRUE(density.Counting());
    for (const TBar& bar : bars)
        density.CountAlong(bar.Rect);
    density.FinishAlong(0);
    for (const TBar& bar : bars)
        density.Add(bar.Rect, bar.Colour);
    const QImage picture = density.Picture();
    ASSERT_EQ(picture.size(), area.size());
    for (int y = area.top() - 2; y <= area.bottom() + 2; ++y)
        for (int x = area.left() - 2; x <= area.right() + 2; ++x) {
            const QPoint p(x, y);
            int count = 0;
            for (const TBar& bar : bars)
                count += area.contains(p) && bar.Rect.contains(p);
            ASSERT_EQ(density.Count(p), count) << x << "," << y;
        }
    // One bar keeps its colour, more darken their average, none is transparent.
    auto pixel = [&](int x, int y) { return picture.pixel(x - area.left(), y - area.top()); };
    EXPECT_EQ(pixel(-5, 10), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(32, 37), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(pixel(20, 30)), 0);
    const QColor four = QColor::fromRgb(pixel(3, 14)); // red, red, blue, blue: the densest
    EXPECT_EQ(four.red(), four.blue());
    EXPECT_NEAR(four.red(), 127.5 * TtlDensity::Darkest, 1);
    const QColor two = QColor::fromRgb(pixel(0, 12)); // red, red
    EXPECT_GT(two.red(), four.red() * 2);
    EXPECT_LT(two.red(), 255);
    // Bars touched by no other bar in the area are told apart, to be drawn with their outlines.
    const std::pair<QRect, bool> alone[] = {{bars[5].Rect, true}, {bars[3].Rect, true}, {bars[1].Rect, false},
                                            {bars[2].Rect, false}, {bars[4].Rect, false}};
    for (const auto& [rect, expected] : alone)
        EXPECT_EQ(density.Alone(rect), expected) << rect.x() << ',' << rect.y();

    // Used again on the same area, nothing of the last counts stays.
    density.Reset(area, true);
    density.CountAlong(QRect(3, 14, 2, 2));
    density.FinishAlong(0);
    density.Add(QRect(3, 14, 2, 2), clRed);
    const QImage again = density.Picture();
    EXPECT_EQ(qAlpha(again.pixel(-5 - area.left(), 10 - area.top())), 0);
    EXPECT_EQ(again.pixel(3 - area.left(), 14 - area.top()), qRgb(255, 0, 0));
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ASSERT_EQ(density.Count(QPoint(x, y)), QRect(3, 14, 2, 2).contains(x, y) ? 1 : 0)
                << x << "," << y;
}

TEST(DensityTest, AStretchIsDenseWithMoreBarsThanItsLimit) {
    const QRect area(0, 0, 20, 10);
    for (const bool horizontal : {true, false}) {
        TtlDensity density(area, horizontal);
        // Three bars over stretches 4 to 6, one over 10 to 19.
        const QRect bars[] = {horizontal ? QRect(4, 0, 3, 2) : QRect(0, 4, 2, 3),
                              horizontal ? QRect(4, 3, 3, 2) : QRect(3, 4, 2, 3),
                              horizontal ? QRect(5, 6, 1, 2) : QRect(6, 5, 2, 1),
                              horizontal ? QRect(10, 0, 30, 2) : QRect(0, 10, 2, 30)};
        for (const QRect& bar : bars)
            density.CountAlong(bar);
        density.FinishAlong(2); // dense: stretch 5 alone holds three bars
        struct TCase {
            int From, To;
            bool Dense;
        };
        const TCase cases[] = {{0, 3, false}, {3, 4, false}, {5, 5, true}, {4, 6, true},
                               {6, 9, false}, {7, 19, false}, {-30, 40, true}, {6, 6, false}};
        for (const TCase& c : cases) {
            const QRect r = horizontal ? QRect(c.From, 1, c.To - c.From + 1, 1)
                                       : QRect(1, c.From, 1, c.To - c.From + 1);
            EXPECT_EQ(density.Dense(r), c.Dense) << horizontal << " " << c.From << "-" << c.To;
        }
    }
    // Nothing over the limit: nothing is counted, every bar is drawn.
    TtlDensity sparse(area, true);
    sparse.CountAlong(QRect(0, 0, 5, 5));
    sparse.FinishAlong(1);
    EXPECT_FALSE(sparse.Counting());
    EXPECT_FALSE(sparse.Dense(QRect(0, 0, 5, 5)));
}

class DensityPaintTest : public DisplayFixture {};

// Thousands of bars over one stretch are drawn as shades, not as a black block of outlines; a
// few bars are drawn one by one with their outlines.
TEST_F(DensityPaintTest, ManyBarsOverOneStretchPaintAsDensityAndFewAsBars) {
    Surface(400, 300);
    const int red = AddGroup("Red", "clRed");
    for (int i = 0; i < 3000; ++i) {
        TEventRow row;
        row.Name = QStringLiteral("E%1").arg(i);
        row.Start = 100 + i % 40;
        row.End = row.Start + 30;
        row.Group = red;
        row.X = (i % 60) * 4 - 120;
        Add(row);
    }
    const int loneID = Add(TEventRow{QStringLiteral("Lone"), 900, 990, -60, 0, 0, {}});
    // Over the dense stretch too, but in a bay no other bar reaches.
    const int besideID = Add(TEventRow{QStringLiteral("Beside"), 110, 150, -150, 0, 0, {}});
    tl.Events().SetMaxEvents(5000);
    Show(0, 1000);
    const QImage image = Render();
    // The dense stretch: shades of red, darker where more bars lie, and no black outlines.
    QRect box;
    for (int i = 0; i < 3000; ++i)
        box |= tl.Events().At(i).Bar().Rect();
    std::vector<QPoint> covered;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            bool under = false;
            for (int i = 0; i < 3000 && !under; ++i)
                under = tl.Events().At(i).Bar().Rect().contains(x, y);
            if (under)
                covered.emplace_back(x, y);
        }
    auto count = [&covered](const QImage& picture, auto&& is) {
        return std::count_if(covered.begin(), covered.end(), [&](QPoint p) { return is(picture.pixelColor(p)); });
    };
    EXPECT_GT(covered.size(), 500u);
    EXPECT_EQ(count(image, [](QColor c) { return c == QColor(Qt::black); }), 0);
    auto redShade = [](QColor c) { return c.green() == 0 && c.blue() == 0 && c.red() > 0 && c.red() < 255; };
    EXPECT_GT(count(image, redShade), qsizetype(covered.size() / 2));
    // Coloured by whether their places are stored, the strip is drawn again in the new colour,
    // with nothing of the last picture left.
    tl.Events().MarkPositioned();
    const QImage marked = Render();
    EXPECT_EQ(count(marked, [](QColor c) { return c.red() > 0; }), 0);
    EXPECT_GT(count(marked, [](QColor c) { return c.green() > 0 && c.green() == c.blue(); }),
              qsizetype(covered.size() / 2));
    // The lone bars, beside the dense stretch and within it: outline and fill.
    for (const int id : {loneID, besideID}) {
        const QRect r = Event(id).Bar().Rect();
        ASSERT_FALSE(r.intersects(box)) << id;
        EXPECT_EQ(image.pixelColor(r.topLeft()), QColor(Qt::black)) << id;
        EXPECT_EQ(image.pixelColor(r.center()), ToQColor(Event(id).Bar().FillColor())) << id;
    }
}

// Labels over a pile of bars are left out exactly as a look at every other item decides: the
// selected event's label first, then each in list order, hidden where it meets another event's
// bar or icon or a label kept before. Asked about one by one, last first, or all at once, with
// either axis, a selection and transparent labels.
TEST_F(DensityPaintTest, LabelsOverAPileAreLeftOutAsALookAtEveryItemDecides) {
    Surface(300, 220);
    const int icons = AddGroup("Icons", {}, {}, PictureBytes(QImage(12, 12, QImage::Format_RGB32), "BMP"));
    for (int i = 0; i < 400; ++i) {
        TEventRow row;
        row.Name = QStringLiteral("P%1").arg(i);
        row.Start = (i * 37) % 100;
        if (i % 3)
            row.End = row.Start + (i % 7) * 4;
        row.X = i % 5 == 0 ? std::optional<int>() : std::optional<int>((i % 9) * 25 - 100);
        row.Group = i % 13 == 0 ? icons : 0;
        Add(row);
    }
    tl.Events().SetMaxEvents(1000);
    Show(0, 130);
    const TtlEventList& list = tl.Events();
    auto lookAtEveryItem = [&] {
        std::vector<bool> expected(size_t(list.Count()));
        std::vector<QRect> kept;
        std::vector<int> order;
        if (list.Selected())
            order.push_back(list.Selected()->ListIndex());
        for (int i = 0; i < list.Count(); ++i)
            if (&list.At(i) != list.Selected())
                order.push_back(i);
        for (const int i : order) {
            const TtlBarLabel& label = list.At(i).Label();
            if (!label.Visible() || label.Rect().isEmpty())
                continue;
            bool meets = std::any_of(kept.begin(), kept.end(), [&](const QRect& r) { return r.intersects(label.Rect()); });
            for (int j = 0; j < list.Count() && !meets; ++j)
                for (const TtlItem* item : {static_cast<const TtlItem*>(&list.At(j).Bar()), static_cast<const TtlItem*>(&list.At(j).Icon())})
                    meets = meets || (j != i && item->Visible() && item->Rect().intersects(label.Rect()));
            expected[size_t(i)] = !meets;
            if (!meets)
                kept.push_back(label.Rect());
        }
        return expected;
    };
    // A label clear of every other bar and icon that an earlier label hides: selected, it is
    // kept and may hide that one.
    auto hiddenByALabel = [&] {
        tl.Events().Select(nullptr);
        const std::vector<bool> shown = lookAtEveryItem();
        for (int i = 0; i < list.Count(); ++i) {
            const TtlBarLabel& label = list.At(i).Label();
            bool clear = label.Visible() && !label.Rect().isEmpty() && !shown[size_t(i)];
            for (int j = 0; j < list.Count() && clear; ++j)
                clear = j == i || ((!list.At(j).Bar().Visible() || !list.At(j).Bar().Rect().intersects(label.Rect())) &&
                                   (!list.At(j).Icon().Visible() || !list.At(j).Icon().Rect().intersects(label.Rect())));
            if (clear)
                return i;
        }
        return -1;
    };
    struct TCase {
        const char* Name;
        bool Horizontal;
        bool Select;
        bool Transparent;
    };
    const TCase cases[] = {
        {"horizontal", true, false, false},
        {"vertical", false, false, false},
        {"a selected event's label goes first", true, true, false},
        {"selected, vertical, transparent labels", false, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        tl.SetAxisOrientation(c.Horizontal);
        tl.Graph().SetTransparentLabels(c.Transparent);
        const int selected = c.Select ? hiddenByALabel() : -1;
        ASSERT_EQ(selected >= 0, c.Select);
        tl.Events().Select(selected < 0 ? nullptr : &tl.Events().At(selected));
        const std::vector<bool> expected = lookAtEveryItem();
        if (selected >= 0) {
            EXPECT_TRUE(expected[size_t(selected)]);
        }
        EXPECT_GT(std::count(expected.begin(), expected.end(), true), 0);
        EXPECT_GT(std::count(expected.begin(), expected.end(), false), 0);
        std::vector<bool> oneByOne(expected.size());
        for (int i = list.Count() - 1; i >= 0; --i)
            oneByOne[size_t(i)] = tl.Graph().LabelShown(list.At(i));
        EXPECT_EQ(oneByOne, expected);
        EXPECT_EQ(tl.Graph().LabelsShown(), expected);
    }
}
