// SPDX-License-Identifier: GPL-3.0-or-later
// The bay layout: new bay offsets per orientation and position, first-fit placement in the four
// layout styles, what a build stores, and snapping.
#include "DisplayFixture.h"

#include <QRandomGenerator>

class BayTest : public DisplayFixture {
protected:
    // Shorthand for the bay list that every test here drives.
    TtlBayList& bays() { return tl.Bays(); }

    void Axis(bool horizontal, TAxisPosition pos) {
        tl.SetAxisOrientation(horizontal);
        tl.SetAxisPos(pos);
    }
    // Starts from an empty bay list and returns the offsets of count new bays in the order they
    // are made, each one following from those before.
    std::vector<int> NewBays(int count) {
        bays().Clear();
        std::vector<int> xs;
        for (int i = 0; i < count; ++i)
            xs.push_back(bays().NewBay().X);
        return xs;
    }
    // Reads the bay offset that each event got in the last build.
    std::vector<int> Xs(const std::vector<int>& ids) {
        std::vector<int> xs;
        for (int id : ids)
            xs.push_back(Event(id).X());
        return xs;
    }
};

TEST_F(BayTest, NewBaysFollowTheRuleOfTheOrientationAndPosition) {
    using enum TAxisPosition;
    struct TCase {
        bool Horizontal;
        TAxisPosition Pos;
        int Width, Snap;
        std::vector<int> Want;
    };
    // The middle rule, as the reference scan below computes it: from the previous offset p take
    // −p, add the bay width when the result is positive, then round to the snap; the first bay
    // starts from p = −1, so 1 + 120 = 121 gives 125, then −125, then 125 + 120 = 245 gives 250.
    const TCase cases[] = {
        {false, Middle, 120, 25, {125, -125, 250, -250, 375, -375}},
        {true, Middle, 120, 25, {125, -125, 250, -250}},
        {false, Left, 120, 25, {125, 250, 375}},
        {false, None, 120, 25, {125, 250, 375}},
        {true, None, 120, 25, {125, 250, 375}},
        {true, Top, 120, 25, {125, 250, 375}},
        {true, Bottom, 120, 25, {-125, -250, -375}},
        {false, Left, 100, 25, {100, 200, 300}},
        {false, Middle, 100, 1, {101, -101, 201, -201}},
        // Pairs outside the valid ones take the rule of the valid pair with the same axis line.
        {false, Top, 120, 25, {125, 250, 375}},
        {false, Bottom, 120, 25, {125, 250, 375}},
        {true, Left, 120, 25, {125, 250, 375}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.Horizontal << " pos " << int(c.Pos) << " width " << c.Width);
        Axis(c.Horizontal, c.Pos);
        bays().SetBayWidth(c.Width);
        tl.Events().SetEventSnap(c.Snap);
        EXPECT_EQ(NewBays(int(c.Want.size())), c.Want);
    }
}

TEST_F(BayTest, TightStylePlacesOverlappingSpansAlternatelyAndStoresX) {
    SetUnits(usSteps);
    // Layout 0 is the tight style.
    bays().SetLayout(0);
    for (const TAxisPosition pos : {TAxisPosition::Middle, TAxisPosition::Left}) {
        SCOPED_TRACE(int(pos));
        Axis(false, pos);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        // The three spans all overlap, so each needs a bay of its own.
        const int a = Add("a", 10, 20), b = Add("b", 11, 21), c = Add("c", 12, 22);
        // Cleared so the check after Show sees only what this build writes back.
        state.Modified = false;
        Show();
        const std::vector<int> want =
            pos == TAxisPosition::Middle ? std::vector<int>{125, -125, 250} : std::vector<int>{125, 250, 375};
        EXPECT_EQ(Xs({a, b, c}), want);
        // The bay offsets are written back to the records and the state is marked modified.
        EXPECT_EQ(StoredX(a), want[0]);
        EXPECT_EQ(StoredX(c), want[2]);
        EXPECT_TRUE(state.Modified);
        // A second build reads the stored offsets and makes no bays.
        state.Modified = false;
        Show();
        EXPECT_EQ(Xs({a, b, c}), want);
        EXPECT_EQ(bays().Count(), 0);
        EXPECT_FALSE(state.Modified);
    }
}

TEST_F(BayTest, BottomAxisBaysAreNegativeAndEventsStoreThemPositive) {
    SetUnits(usSteps);
    bays().SetLayout(0);
    Axis(true, TAxisPosition::Bottom);
    const int a = Add("a", 10, 20), b = Add("b", 15, 25);
    Show();
    // Across a bottom axis the bays themselves are negative.
    EXPECT_EQ(bays().At(0).X, -125);
    EXPECT_EQ(bays().At(1).X, -250);
    // The events, and their stored offsets, carry the same bays as positive values.
    EXPECT_EQ(Xs({a, b}), (std::vector<int>{125, 250}));
    EXPECT_EQ(StoredX(b), 250);
    // Drawn above the axis.
    EXPECT_LT(Event(a).Bar().Top(), tl.Axis().AxisLine());
    EXPECT_LT(Event(b).Bar().Top(), Event(a).Bar().Top());
}

TEST_F(BayTest, PointEventsTakeTheirMinimumTimeInTheTightStyle) {
    SetUnits(usSteps);
    bays().SetLayout(0);
    Axis(false, TAxisPosition::Left);
    Surface(800, 240); // axis length 200 over 0 to 100: 2 pixels per unit, min time 5
    // Two pairs of point events at the same times; the span at the end covers the whole range.
    const int a = Add("a", 50), b = Add("b", 50), c = Add("c", 61), d = Add("d", 61);
    Add("end", 0, 100);
    Show(0, 100);
    ASSERT_DOUBLE_EQ(tl.Axis().PixelsPerUnit(), 2);
    EXPECT_EQ(Event(a).X(), 125);
    EXPECT_EQ(Event(b).X(), 250); // same time: a new bay
    // A point takes its start + 5 of minimum time, and the next point in that bay must begin after
    // a further 5: 50 + 5 + 5 = 60 < 61.
    EXPECT_EQ(Event(c).X(), 125); // after 50 + 5 + 5: shares the first bay
    // The first bay is then taken until 66, but the second only until 55, so d goes there.
    EXPECT_EQ(Event(d).X(), 250); // not after 61 + 5 + 5, but after 50 + 5 + 5
}

TEST_F(BayTest, GroupsStyleKeepsGroupsApartIgnoringCaseAndCountsTheLabel) {
    SetUnits(usSteps);
    // Layout 1 is the groups style.
    bays().SetLayout(1);
    Axis(false, TAxisPosition::Left);
    // "A" and "a" differ only in case and must share bays; "B" must not.
    const int upper = AddGroup("A"), lower = AddGroup("a"), other = AddGroup("B");
    TEventRow r;
    r.Name = "x";
    r.Start = 0;
    r.End = 10;
    r.Group = upper;
    const int a1 = Add(r);
    r.Start = 20, r.End = 30, r.Group = lower;
    const int a2 = Add(r);
    r.Start = 40, r.End = 50, r.Group = other;
    const int b1 = Add(r);
    // A size-1 font keeps the labels short, so only the groups decide the bays here.
    tl.Events().SetDefaultLabelFont(
        TFontDef{QStringLiteral("Arial"), 1, false, false, false, false, clBlack});
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    Show(0, 100);
    EXPECT_EQ(Event(a1).X(), Event(a2).X());
    EXPECT_NE(Event(b1).X(), Event(a1).X());
    EXPECT_EQ(bays().Count(), 2);
    // The bay keeps the group name of the first event placed in it.
    EXPECT_EQ(bays().At(0).Group, QStringLiteral("A"));
}

TEST_F(BayTest, GroupsStyleTakesTheBayUntilTheLabelEnds) {
    SetUnits(usSteps);
    bays().SetLayout(3);
    Axis(false, TAxisPosition::Left);
    // At 2 pixels per unit a label of w pixels takes w / 2 units of time.
    Surface(800, 240); // 2 pixels per unit over 0 to 100
    const int a = Add("a", 0, 10);
    Show(0, 100);
    const int labelWidth = Event(a).Label().Width();
    ASSERT_GT(labelWidth, 40);
    // Layout 3 keeps the bay taken until the label's end, even though the span itself ends at 10.
    EXPECT_DOUBLE_EQ(bays().At(0).OccupiedUntil, labelWidth / 2.0);
    // An event starting before the label's end takes a new bay, one after it the same bay.
    const int early = Add("b", labelWidth / 2.0 - 1, labelWidth / 2.0);
    const int late = Add("c", labelWidth / 2.0 + 1, labelWidth / 2.0 + 2);
    // Clears the stored offsets, since events that already carry one are not placed again.
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
    Show(0, 100);
    EXPECT_EQ(Event(a).X(), 125);
    // Starts one unit before the label ends, so it needs a new bay; the event one unit after it
    // may reuse the first.
    EXPECT_EQ(Event(early).X(), 250);
    EXPECT_EQ(Event(late).X(), 125);
}

TEST_F(BayTest, ManualStyleAndInvalidStylesUseTheManualOffset) {
    SetUnits(usSteps);
    const int a = Add("a", 1, 5), b = Add("b", 2, 6);
    bays().SetLayout(2);
    Show();
    // Layout 2 puts every event at the same manual offset and stores it.
    EXPECT_EQ(Xs({a, b}), (std::vector<int>{533, 533}));
    EXPECT_EQ(StoredX(a), 533);
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
    // An invalid style also uses the manual offset but writes nothing back and makes no bays.
    bays().SetLayout(7);
    Show();
    EXPECT_EQ(Xs({a, b}), (std::vector<int>{533, 533}));
    EXPECT_EQ(StoredX(a), std::nullopt); // placed again once the style is valid
    EXPECT_EQ(bays().Count(), 0);
}

TEST_F(BayTest, SnapToBayTakesANearBayThenTheGrid) {
    Axis(false, TAxisPosition::Middle);
    NewBays(2); // 125, -125
    // 113 is near the bay at 125 and snaps to it; 160 is not near a bay and snaps to the 25-pixel
    // grid, giving 150.
    EXPECT_EQ(bays().SnapToBay(113), 125);
    EXPECT_EQ(bays().SnapToBay(160), 150);
    EXPECT_EQ(bays().SnapToBay(-140), -125);
    EXPECT_EQ(bays().SnapToBay(-100), -100);
    Axis(true, TAxisPosition::Bottom);
    NewBays(2); // -125, -250
    // On a bottom axis the near bay −125 comes back positive, the way events store it, and the
    // grid value −180 comes back as 175.
    EXPECT_EQ(bays().SnapToBay(-137), 125);
    EXPECT_EQ(bays().SnapToBay(-180), 175);
}

// The first-fit search through the occupation tree gives exactly the bays of a plain scan in
// list order, for every style that packs.
TEST_F(BayTest, PlacementMatchesAPlainFirstFitScan) {
    SetUnits(usSteps);
    Axis(false, TAxisPosition::Middle);
    Surface(800, 1040); // 1 pixel per unit over 0 to 1000
    // An empty name, two names that differ only in case, and a third group.
    const QString groups[] = {QString(), QStringLiteral("Rome"), QStringLiteral("rome"),
                              QStringLiteral("Gaul")};
    // Id 0 leaves an event without a group.
    int groupIds[4] = {0, AddGroup(groups[1]), AddGroup(groups[2]), AddGroup(groups[3])};
    // Raised so none of the 300 events is left out of the build.
    tl.Events().SetMaxEvents(1000);
    // A fixed seed gives the same events on every run.
    QRandomGenerator rng(7);
    std::vector<int> ids;
    for (int i = 0; i < 300; ++i) {
        TEventRow r;
        r.Name = QStringLiteral("e%1").arg(i);
        r.Start = rng.bounded(1000);
        // Two draws in three give a span of up to 200 units, the rest are points.
        if (rng.bounded(3))
            r.End = r.Start + rng.bounded(200);
        r.Group = groupIds[rng.bounded(4)];
        ids.push_back(Add(r));
    }
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        bays().SetLayout(layout);
        // Clears every stored offset, so the build places all 300 events afresh.
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = NULL"));
        Show(0, 1000);
        ASSERT_EQ(tl.Axis().PixelsPerUnit(), 1);
        // Reference: every bay scanned in order, in the query's order.
        struct TRefBay {
            double Occupied;
            int X;
            QString Group;
        };
        std::vector<TRefBay> ref;
        // At 1 pixel per unit the minimum bar length is also the minimum time in units.
        const double minTime = tl.Events().MinBarHeight();
        for (int i = 0; i < tl.Events().Count(); ++i) {
            const TtlEvent& e = tl.Events().At(i);
            const bool point = e.EventKind() == 1;
            const QString group = layout == 1 ? e.GroupName() : QString();
            int found = -1;
            for (size_t k = 0; k < ref.size(); ++k) {
                // Only the groups style has a group to check; an event without a group may take
                // any bay.
                if (!group.isEmpty() && group.compare(ref[k].Group, Qt::CaseInsensitive) != 0)
                    continue;
                // A point needs a start strictly after the end of the bay's time plus the minimum
                // time; a span may start exactly where the bay's time ends.
                if (point ? e.Start() > ref[k].Occupied + minTime : e.Start() >= ref[k].Occupied) {
                    found = int(k);
                    break;
                }
            }
            // No bay fits, so a new one follows from the last one made, by the same rule as the
            // first test.
            if (found < 0) {
                const int prev = ref.empty() ? -1 : ref.back().X;
                int x = -prev;
                if (x > 0)
                    x += 120;
                x = 25 * int(std::nearbyint(x / 25.0));
                ref.push_back({0, x, group});
                found = int(ref.size()) - 1;
            }
            double occupied = point ? e.Start() + minTime : e.End();
            if (layout == 1)
                occupied = std::max(e.Start() + e.Label().Width(), occupied);
            ref[size_t(found)].Occupied = occupied;
            EXPECT_EQ(e.X(), ref[size_t(found)].X) << "event " << i;
        }
        // Exactly as many bays as the scan opened, so the build made no extra ones.
        EXPECT_EQ(bays().Count(), int(ref.size()));
    }
}

// Events whose position came from their record make no bays, but the events placed in the same
// build keep off the time they take: an import or a merge never draws a new event over one that
// is already there.
TEST_F(BayTest, EventsWithoutAPositionKeepOffTheTimeOfThoseWithOne) {
    SetUnits(usSteps);
    tl.Events().SetMaxEvents(1000);
    struct TCase {
        bool Horizontal;
        int Pos, Layout;
    };
    // Each case gives the orientation, the axis position as its enum number, and the layout style.
    const TCase cases[] = {{false, 1, 0}, {false, 0, 3}, {true, 3, 1}, {true, 4, 0}, {true, 1, 3}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("horizontal %1, position %2, layout %3").arg(c.Horizontal).arg(c.Pos).arg(c.Layout).toStdString());
        Axis(c.Horizontal, TAxisPosition(c.Pos));
        if (c.Horizontal)
            Surface(1040, 900);
        else
            Surface(900, 1040); // 1 pixel per unit over 0 to 1000
        bays().SetLayout(c.Layout);
        // The first four bays that this setup would make, used as the stored offsets.
        const std::vector<int> lanes = NewBays(4);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        QRandomGenerator rng(11);
        std::vector<int> stored, placed;
        for (int i = 0; i < 120; ++i) {
            TEventRow r;
            r.Name = QStringLiteral("e%1").arg(i);
            r.Start = rng.bounded(1000);
            if (rng.bounded(3))
                r.End = r.Start + rng.bounded(150);
            // Half were placed in an earlier build (the first four lanes, as they are stored).
            if (i % 2 == 0) {
                const int lane = lanes[size_t(rng.bounded(4))];
                // Only in this one setup are the lanes negative, and they are stored negated, as
                // with the bottom axis in the test above.
                r.X = c.Horizontal && c.Pos == 4 ? -lane : lane;
            }
            (i % 2 == 0 ? stored : placed).push_back(Add(r));
        }
        Show(0, 1000);
        ASSERT_EQ(tl.Events().Count(), 120);
        for (int p : placed) {
            // Each event placed in the build writes its offset back.
            EXPECT_TRUE(StoredX(p).has_value());
            // No bar placed in this build may overlap the bar of an event that came with its
            // offset.
            for (int s : stored)
                EXPECT_FALSE(Event(p).Bar().Rect().intersects(Event(s).Bar().Rect()))
                    << Event(p).Name().toStdString() << " at " << Event(p).X() << " is drawn over "
                    << Event(s).Name().toStdString() << " at " << Event(s).X();
        }
    }
}
