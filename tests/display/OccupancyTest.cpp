// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel counts behind "hide overlapping labels": sums over rectangles equal a pixel-by-pixel
// count, capped counts still tell whether others cover a rectangle beside its asker's own ones.
#include "display/TtlOccupancy.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace {
// The capped counts of `rects` summed over the pixels of `query` inside `box`, pixel by pixel.
qint64 CountByPixel(const std::vector<QRect>& rects, const QRect& box, const QRect& query) {
    qint64 sum = 0;
    const QRect r = query.intersected(box);
    for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const auto n = std::count_if(rects.begin(), rects.end(), [&](const QRect& a) { return a.contains(x, y); });
            sum += std::min<qint64>(n, TtlOccupancy::Cap);
        }
    return sum;
}
} // namespace

TEST(OccupancyTest, SumsEqualAPixelByPixelCount) {
    const QRect box(-20, 10, 90, 60);
    QRandomGenerator rng(5);
    std::vector<QRect> rects;
    for (int i = 0; i < 40; ++i) // some reach past the box, some pile up
        rects.emplace_back(-40 + int(rng.bounded(140)), int(rng.bounded(90)), 1 + int(rng.bounded(50)),
                           1 + int(rng.bounded(12)));
    rects.insert(rects.end(), 6, QRect(0, 20, 10, 10));
    TtlOccupancy occupancy(box);
    ASSERT_TRUE(occupancy.Usable());
    for (const QRect& r : rects)
        occupancy.Add(r);
    occupancy.Finish();
    const QRect queries[] = {box, QRect(0, 20, 10, 10), QRect(0, 20, 1, 1), QRect(-20, 10, 1, 1),
                             QRect(69, 69, 1, 1), QRect(-100, -100, 50, 50), QRect(60, 0, 100, 200),
                             QRect(), QRect(5, 25, 30, 3)};
    for (const QRect& q : queries)
        EXPECT_EQ(occupancy.Sum(q), CountByPixel(rects, box, q)) << q.x() << ',' << q.y() << ' ' << q.width() << 'x' << q.height();
    for (int i = 0; i < 200; ++i) {
        const QRect q(-30 + int(rng.bounded(120)), int(rng.bounded(80)), 1 + int(rng.bounded(40)), 1 + int(rng.bounded(30)));
        ASSERT_EQ(occupancy.Sum(q), CountByPixel(rects, box, q)) << i;
    }
}

TEST(OccupancyTest, OthersAreToldFromTheAskersOwnRectangles) {
    // The asker's bar with its icon over it, and another bar piled three deep beside them.
    const QRect bar(10, 10, 40, 10), icon(20, 5, 20, 20), other(60, 10, 30, 10);
    TtlOccupancy occupancy(QRect(0, 0, 100, 40));
    for (const QRect& r : {bar, icon, other, other, other})
        occupancy.Add(r);
    occupancy.Finish();
    auto others = [&](const QRect& query) {
        return occupancy.Sum(query) - occupancy.Overlap(bar, query) - occupancy.Overlap(icon, query);
    };
    struct TCase {
        QRect Query;
        bool MeetsOthers;
    } cases[] = {
        {QRect(15, 8, 30, 14), false}, // over its own bar and icon only
        {QRect(45, 12, 16, 2), true},  // reaching one pixel into the pile
        {QRect(51, 0, 9, 40), false},  // between them
        {QRect(0, 0, 100, 40), true},
        {QRect(200, 0, 10, 10), false}, // outside
    };
    for (const TCase& c : cases)
        EXPECT_EQ(others(c.Query) > 0, c.MeetsOthers) << c.Query.x() << ',' << c.Query.y();
}

TEST(OccupancyTest, ABoxTooLargeIsNotCounted) {
    TtlOccupancy occupancy(QRect(0, 0, 100000, 100000));
    EXPECT_FALSE(occupancy.Usable());
    occupancy.Add(QRect(0, 0, 10, 10));
    occupancy.Finish();
    EXPECT_EQ(occupancy.Sum(QRect(0, 0, 10, 10)), 0);
}
