// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: zoom, range zoom, surface clicks, drags across the axis, the event menu,
// the background picture, the content extent, hit-testing and what the pictures show.
#include "DisplayFixture.h"

#include "common/Errors.h"
#include "display/NameValueLines.h"
#include "display/TdtmGraph.h"
#include "display/TtlCoverage.h"
#include "display/TtlDecorations.h"

#include <QBuffer>
#include <QFile>

// Fixture for the surface checks: each case runs on the display fixture's timeline, data module
// and dialogs, and adds helpers for placing events, dragging items through the graph's mouse
// handlers and writing pictures into the fixture's folder.
class SurfaceTest : public DisplayFixture {
protected:
    // The fixture's own setup runs first, then step units are chosen, so starts and ends are plain
    // numbers; a case that needs other units, such as years and months for the range zoom,
    // switches itself.
    void SetUp() override {
        DisplayFixture::SetUp();
        SetUnits(usSteps);
    }
    // Builds the row that Add stores. An end of nullopt gives a point event rather than a span, an
    // X of nullopt lets the layout choose the bay, and a group of 0 means no group; the remaining
    // fields are zero or empty.
    int AddAt(const QString& name, double start, std::optional<double> end, std::optional<int> x,
              int group = 0) {
        return Add(TEventRow{name, start, end, x, group, 0, {}});
    }
    // Drags an item of the event by `delta` and releases it.
    void Drag(TtlItem& item, QPoint delta) {
        // The drag starts at the item's centre, so it grabs that item and not a neighbour whose
        // rectangle touches its edge.
        const QPoint from = item.Rect().center();
        tl.Graph().MousePress(from, Qt::LeftButton);
        // Two moves, halfway and then to the end, so the graph sees motion during the drag before
        // the release lands at `from + delta`.
        tl.Graph().MouseMove(from + delta / 2);
        tl.Graph().MouseMove(from + delta);
        tl.Graph().MouseRelease(from + delta, Qt::LeftButton);
    }
    // The format is given apart from the name, so a file can carry an extension that does not
    // match its contents; the gif case writes PNG bytes under a .gif name. The result of save is
    // not checked, and the path is returned either way.
    QString WriteImage(const QImage& image, const QString& name, const char* format) {
        const QString path = folder + QLatin1Char('/') + name;
        image.save(path, format);
        return path;
    }
};

// The zoom value is ten times the scale along the axis: on a 1000 by 600 surface, 20 gives 2000
// wide, 30 gives 3000 and 10 brings it back to 1000.
TEST_F(SurfaceTest, ZoomGrowsTheSurfaceAlongTheAxisAndBack) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Middle);
    Surface(1000, 600);
    tl.ApplyZoom(20);
    EXPECT_EQ(tl.Graph().Size(), QSize(2000, 600));
    // The axis runs 40 pixels shorter than the surface along it: 2000 − 40 = 1960.
    EXPECT_EQ(tl.Axis().AxisLength(), 1960);
    tl.ApplyZoom(30);
    EXPECT_EQ(tl.Graph().Size(), QSize(3000, 600));
    tl.ApplyZoom(10);
    EXPECT_EQ(tl.Graph().Size(), QSize(1000, 600));
    // After zooming to 10 the remembered zoom is 10, the value last applied.
    EXPECT_EQ(tl.PreviousZoom(), 10);

    // On a vertical axis the zoom stretches the height instead: 600 × 2.5 = 1500 high, with an
    // axis of 1500 − 40 = 1460, while the width stays 1000.
    tl.SetAxisOrientation(false);
    tl.SetAxisPos(TAxisPosition::Middle);
    tl.ApplyZoom(25);
    EXPECT_EQ(tl.Graph().Size(), QSize(1000, 1500));
    EXPECT_EQ(tl.Axis().AxisLength(), 1460);
}

// A zoom moves every item along the axis as a fresh build at the new size would place it: the
// same rectangles, the same labels left out for overlaps, the same picture.
TEST_F(SurfaceTest, AZoomDrawsWhatAFreshBuildAtThatSizeDraws) {
    // Both orientations run the same steps, each from a cleared event table and a fresh surface,
    // so nothing left by the first pass reaches the second.
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Surface(700, 450);
        tl.SetAxisOrientation(horizontal);
        tl.SetAxisPos(TAxisPosition::Middle);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        std::vector<int> ids;
        // Fourteen events with starts 3 apart; each third one (i = 0, 3, 6, 9, 12) has no end and
        // is a point, the others span 9 units, so their bars and labels crowd and the layout has
        // to choose bays and leave labels out.
        for (int i = 0; i < 14; ++i) // crowded spans and points, placed by the layout
            ids.push_back(AddAt(QStringLiteral("Event number %1").arg(i), 3 * i, i % 3 ? std::optional<double>(3 * i + 9) : std::nullopt,
                                std::nullopt));
        // Two events with a stored X, so the comparison covers stored bays as well as those the
        // layout chose.
        ids.push_back(AddAt(QStringLiteral("Stored"), 50, 60, -125));
        ids.push_back(AddAt(QStringLiteral("Stored too"), 52, std::nullopt, -125));
        Show(0, 60);
        // A snapshot of one event: its three rectangles, whether its bar is visible and whether
        // its label is drawn. The defaulted equality lets whole vectors of snapshots be compared
        // at once.
        struct TItems {
            QRect Bar, Label, Icon;
            bool BarShown, LabelShown;
            bool operator==(const TItems&) const = default;
        };
        auto items = [&] {
            std::vector<TItems> out;
            for (const int id : ids) {
                const TtlEvent& e = Event(id);
                out.push_back({e.Bar().Rect(), e.Label().Rect(), e.Icon().Rect(), e.Bar().Visible(),
                               tl.Graph().LabelShown(e)});
            }
            return out;
        };
        // The events' part of the picture: the axis line itself is left out, whose ends are
        // drawn a little differently from paint to paint.
        auto picture = [this] {
            QImage image = Render();
            QPainter(&image).fillRect(tl.Axis().Band(), Qt::black);
            return image;
        };
        // The zooms run 20, 35, then 10, so the last pass returns the surface to its unzoomed size
        // and checks that shrinking matches a fresh build too.
        for (const int zoom : {20, 35, 10}) {
            SCOPED_TRACE(zoom);
            tl.ApplyZoom(zoom);
            const std::vector<TItems> zoomed = items();
            const QImage painted = picture();
            // A rebuild after the zoom must give back the same snapshots and the same picture, so
            // the zoom's moves of each item match what placing them at that size from scratch
            // gives.
            tl.RebuildDisplay(); // the events read again, with the positions the first build stored
            EXPECT_TRUE(items() == zoomed);
            EXPECT_TRUE(picture() == painted);
        }
    }
}

// A zoomed surface repeats the background stretched over the visible area, so its fine lines
// stay one pixel wide instead of being stretched into blurred bands.
TEST_F(SurfaceTest, AZoomedSurfaceRepeatsTheBackgroundInsteadOfStretchingIt) {
    // Graph paper: a dark line on every tenth column and row of a light picture.
    QImage paper(100, 60, QImage::Format_RGB32);
    // A light picture with a dark line on every tenth column, so any stretching would widen those
    // lines and change the pixels.
    paper.fill(QColor(250, 250, 240));
    for (int x = 0; x < paper.width(); x += 10)
        for (int y = 0; y < paper.height(); ++y)
            paper.setPixel(x, y, qRgb(0, 0, 160));
    // With no axis the rendered picture is only the background, so tiles can be compared pixel for
    // pixel.
    tl.ShowBackground(paper);
    tl.SetAxisPos(TAxisPosition::None); // no axis over the picture
    Surface(500, 300);
    // The picture at the starting zoom, kept to check that a zoom of 10 in either orientation
    // draws the same thing.
    const QImage plain = Render();
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal);
        tl.SetAxisOrientation(horizontal);
        tl.SetAxisPos(TAxisPosition::None);
        // Zoom 10 is the unzoomed state; 40 makes the surface four times longer along the axis:
        // 2000 by 300 across, or 500 by 1200 down.
        tl.ApplyZoom(10);
        const QImage unzoomed = Render();
        tl.ApplyZoom(40);
        const QImage zoomed = Render();
        ASSERT_EQ(zoomed.size(), horizontal ? QSize(2000, 300) : QSize(500, 1200));
        // Every visible-sized part of the zoomed surface shows the picture as the unzoomed one.
        for (int part = 0; part < 4; ++part) {
            // The four visible-sized parts lie at offsets 0, 500, 1000, 1500 across, or 0, 300,
            // 600, 900 down; each must equal the unzoomed picture, so the background is repeated
            // at the visible size.
            const QPoint at = horizontal ? QPoint(part * 500, 0) : QPoint(0, part * 300);
            EXPECT_EQ(zoomed.copy(QRect(at, QSize(500, 300))), unzoomed) << "part " << part;
        }
        EXPECT_EQ(unzoomed, plain);
    }
    // Sets the zoom back to 10 so the surface ends at its plain size.
    tl.ApplyZoom(10);
}

TEST_F(SurfaceTest, RangeZoomPicksTwoValuesOnceOrContinuously) {
    SetUnits(usYearsAndMonths);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Middle);
    // 1040 wide gives an axis of 1000 pixels; over 1950 to 2050 that is 10 pixels a year, so 1990
    // and 2000 lie 100 pixels apart.
    Surface(1040, 600);
    Add("a", 1950, 2050);
    Show(1950, 2050); // 10 pixels a year
    std::vector<std::pair<QString, QString>> searches;
    // What the window does with a surface click.
    const auto pick = [&](const TSurfaceAction& action) {
        ASSERT_EQ(action.Kind, TSurfaceAction::TKind::AxisClick);
        if (const auto range = tl.RangeZoomPick(action.AxisValue))
            searches.push_back(*range);
    };
    const int x1990 = tl.Axis().ValueToPixel(1990), x2000 = tl.Axis().ValueToPixel(2000);
    // The once mode runs first and the continuous one second; the second pass turns continuous
    // picking on, which is turned off again after the loop.
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous);
        searches.clear();
        if (continuous)
            tl.ToggleRangeZoomContinuous();
        else
            tl.StartRangeZoomOnce();
        EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::FirstPick);
        EXPECT_EQ(tl.Axis().MarkerState(), TMarkerState::First);
        // The pointer is at y 10, above the events, so the release is a click on the surface and
        // not on an item.
        tl.Graph().MouseMove(QPoint(x1990, 10)); // above the events
        // A marker is one pixel wide, just left of the pointer's pixel, and 580 high from y 10
        // down to y 589.
        EXPECT_EQ(tl.Axis().MarkerRect(1), QRect(x1990 - 1, 10, 1, 580));
        EXPECT_TRUE(tl.Axis().MarkerRect(2).isEmpty());
        pick(tl.Graph().MouseRelease(QPoint(x1990, 10), Qt::LeftButton));
        EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::SecondPick);
        EXPECT_EQ(tl.Axis().MarkerState(), TMarkerState::Both);
        tl.Graph().MouseMove(QPoint(x2000, 10));
        EXPECT_EQ(tl.Axis().MarkerRect(1), QRect(x1990 - 1, 10, 1, 580));
        EXPECT_EQ(tl.Axis().MarkerRect(2), QRect(x2000 - 1, 10, 1, 580));
        const QImage image = Render();
        // The second marker is drawn in black on the rendered picture at its own column.
        EXPECT_EQ(image.pixel(x2000 - 1, 200), qRgb(0, 0, 0));
        pick(tl.Graph().MouseRelease(QPoint(x2000, 10), Qt::LeftButton));
        ASSERT_EQ(searches.size(), 1u);
        // The two picks give the range 1990 to 2000 as text, in the order they were made.
        EXPECT_EQ(searches[0], std::make_pair(QStringLiteral("1990"), QStringLiteral("2000")));
        // Continuous picking goes back to waiting for a first pick; the once mode stops.
        EXPECT_EQ(tl.RangeZoomState(),
                  continuous ? TRangeZoomState::FirstPick : TRangeZoomState::Idle);
    }
    // Turning continuous picking off ends range zooming and clears the marker.
    tl.ToggleRangeZoomContinuous();
    EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::Idle);
    EXPECT_TRUE(tl.Axis().MarkerRect(1).isEmpty());
}

TEST_F(SurfaceTest, ASurfaceClickReportsTheAxisValueAsAWholeNumber) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    // The axis is 1000 pixels long; from 0.5 to 100 that is a little under a tenth of a unit per
    // pixel.
    Surface(1040, 600);
    Add("a", 0.5, 100);
    Show(0.5, 100);
    std::vector<QString> texts;
    const auto record = [&](const TSurfaceAction& action) {
        if (action.Kind == TSurfaceAction::TKind::AxisClick)
            texts.push_back(action.AxisValue);
    };
    // An event is selected first so that the click on empty surface can be seen to clear the
    // selection.
    tl.Events().Select(&tl.Events().At(0));
    // A click at x 20 reports "0" and one at x 25 reports "1": the axis value under the pointer
    // rounded to a whole number.
    record(tl.Graph().Click(QPoint(20, 300)));
    EXPECT_EQ(tl.Events().Selected(), nullptr) << "a surface click deselects";
    record(tl.Graph().Click(QPoint(25, 300))); // 0.5 pixels a tenth: 0 + 5 / 10
    EXPECT_EQ(texts, (std::vector<QString>{QStringLiteral("0"), QStringLiteral("1")}));
    // A click in zoom-in mode on an event is a surface click.
    tl.SetMouseMode(TMouseMode::ZoomIn);
    // In zoom-in mode a press and release on a bar give an axis click like the surface, so the
    // third value is recorded.
    const QPoint bar = tl.Events().At(0).Bar().Rect().center();
    tl.Graph().MousePress(bar, Qt::LeftButton);
    record(tl.Graph().MouseRelease(bar, Qt::LeftButton));
    EXPECT_EQ(texts.size(), 3u);
}

TEST_F(SurfaceTest, DragsSnapToBaysAndOnlyTheHybridAndManualStylesStoreThem) {
    // Three overlapping spans on a vertical axis in the middle: bays 125, −125, 250.
    const int a = AddAt("a", 10, 30, std::nullopt), b = AddAt("b", 11, 31, std::nullopt),
              c = AddAt("c", 12, 32, std::nullopt);
    // On the default vertical axis in the middle of a 1000 wide surface the axis line is at x 500.
    Surface(1000, 600);
    Show(0, 100);
    ASSERT_EQ(Event(c).X(), 250);
    ASSERT_EQ(Event(a).X(), 125);
    (void)b;
    struct TCase {
        int Layout, Drag, Want;
        bool Stored;
    };
    // Each case gives the layout, the drag across the axis and the bay expected. Layout 0: 125 +
    // 30 stays at 125 and 125 + 50 goes to 175; layout 3 goes to 175 and stores it; layout 2: 125
    // + 130 gives 250, stored; layout 1: 125 − 300 gives −175, not stored.
    const TCase cases[] = {{0, 30, 125, false},
                           {0, 50, 175, false},
                           {3, 50, 175, true},
                           {2, 130, 250, true},
                           {1, -300, -175, false}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << k.Layout << " drag " << k.Drag);
        tl.Bays().SetLayout(k.Layout);
        // Stored and in-memory X are both set back to 125 and the event placed again, so each case
        // starts from the same bay whatever the one before it did.
        dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = 125 WHERE ID = %1").arg(a));
        Event(a).SetX(125);
        Event(a).Reposition(false);
        Drag(Event(a).Bar(), QPoint(k.Drag, 0));
        EXPECT_EQ(Event(a).X(), k.Want);
        // A bar's left edge is 12 left of the axis plus its bay, no less than 35: for a bay of
        // 175, 500 + 175 − 12 = 663.
        EXPECT_EQ(Event(a).Bar().Left(), std::max(35, 500 + k.Want - 12));
        EXPECT_EQ(StoredX(a), k.Stored ? k.Want : 125);
    }
    // Styles 0 and 1 keep the drag until the next build.
    tl.Bays().SetLayout(0);
    dm.ffDB.Execute(QStringLiteral("UPDATE Event SET X = 125 WHERE ID = %1").arg(a));
    Event(a).SetX(125);
    Event(a).Reposition(false);
    Drag(Event(a).Bar(), QPoint(50, 0));
    EXPECT_EQ(Event(a).X(), 175);
    Show(0, 100);
    EXPECT_EQ(Event(a).X(), 125);
}

TEST_F(SurfaceTest, ADragAcrossAHorizontalAxisFollowsTheMouseInY) {
    tl.SetAxisOrientation(true);
    // On a horizontal axis at the bottom, bays run up and down, so only the mouse's Y movement
    // counts toward the bay.
    tl.SetAxisPos(TAxisPosition::Bottom);
    Surface(1040, 600);
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    tl.Bays().SetLayout(3);
    // Along the axis nothing happens.
    Drag(Event(a).Bar(), QPoint(200, 3));
    EXPECT_EQ(Event(a).X(), 125);
    // Up by 100: raw −137 − 100, snapped to −225, stored as 225 (above the bottom axis).
    Drag(Event(a).Bar(), QPoint(0, -100));
    EXPECT_EQ(Event(a).X(), 225);
    EXPECT_EQ(StoredX(a), 225);
    // The bar top is 12 above the axis line at 550, minus the bay: 550 − 12 − 225 = 313.
    EXPECT_EQ(Event(a).Bar().Top(), 550 - 12 - 225);
}

TEST_F(SurfaceTest, UnlockedLabelsMoveAlongTheAxisWithTheirDrag) {
    const int a = AddAt("a", 10, 60, 125);
    Surface(1000, 600);
    Show(0, 100);
    // The label moves with the drag across the axis: a move of 125 sideways puts the event from
    // bay 125 into bay 250.
    TtlBarLabel& label = Event(a).Label();
    // While labels are locked, the 40 pixels of movement along the axis are dropped and the label
    // keeps this top.
    const int top = label.Top();
    Drag(label, QPoint(125, 40));
    EXPECT_EQ(Event(a).X(), 250);
    EXPECT_EQ(label.Top(), top);
    // Unlocked, the movement along the axis is kept: the label ends 40 lower while the sideways
    // part takes the event back to 125.
    tl.Events().SetLockLabels(false);
    Drag(label, QPoint(0, 40) + QPoint(-125, 0));
    EXPECT_EQ(Event(a).X(), 125);
    EXPECT_EQ(label.Top(), top + 40);
    tl.Events().RepositionAll(); // a full positioning puts it back
    EXPECT_EQ(label.Top(), top);
    Show(0, 100);
    // A rebuild through Show locks the labels again.
    EXPECT_TRUE(tl.Events().LockLabels()); // every SetRange locks them again
}

TEST_F(SurfaceTest, TheEventMenuListsItsItemsAndKioskModeSuppressesIt) {
    const int a = AddAt("a", 10, 60, 125);
    Surface(1000, 600);
    Show(0, 100);
    const QPoint p = Event(a).Bar().Rect().center();
    tl.Graph().MousePress(p, Qt::RightButton);
    // A right press and release on a bar give an event menu request that names the event.
    const TSurfaceAction menu = tl.Graph().MouseRelease(p, Qt::RightButton);
    EXPECT_EQ(menu.Kind, TSurfaceAction::TKind::EventMenu);
    EXPECT_EQ(menu.EventID, a);
    std::vector<QString> captions;
    for (const TdtmGraph::TEntry& e : tl.Graph().PopupModule().Entries(Event(a)))
        captions.push_back(e.Caption);
    // The entries in order; the empty captions come between groups of items.
    EXPECT_EQ(captions, (std::vector<QString>{QStringLiteral("Edit..."),
                                              QStringLiteral("Duplicate..."),
                                              QStringLiteral("Delete"),
                                              {},
                                              QStringLiteral("Label Colour..."),
                                              {},
                                              {},
                                              QStringLiteral("Align Group")}));
    // Align Group, the last entry, is on in timeline mode and off in list mode.
    EXPECT_TRUE(tl.Graph().PopupModule().Entries(Event(a)).back().Enabled);
    tl.SetDisplayMode(TDisplayMode::List);
    EXPECT_FALSE(tl.Graph().PopupModule().Entries(Event(a)).back().Enabled);
    tl.SetDisplayMode(TDisplayMode::Timeline);
    // Back in timeline mode the events are placed again before the mouse is used on the bar at p.
    tl.Events().RepositionAll();

    tl.SetKioskMode(true);
    tl.Graph().MousePress(p, Qt::RightButton);
    // In kiosk mode a right click asks for no menu.
    EXPECT_EQ(tl.Graph().MouseRelease(p, Qt::RightButton).Kind, TSurfaceAction::TKind::None);
    // A right drag moves the event and opens no menu.
    tl.SetKioskMode(false);
    tl.Graph().MousePress(p, Qt::RightButton);
    // A right drag moves the event from bay 125 to 250 instead of asking for a menu.
    tl.Graph().MouseMove(p + QPoint(130, 0));
    EXPECT_EQ(tl.Graph().MouseRelease(p + QPoint(130, 0), Qt::RightButton).Kind, TSurfaceAction::TKind::None);
    EXPECT_EQ(Event(a).X(), 250);
}

TEST_F(SurfaceTest, AlignGroupMovesOnlyEventsOfExactlyTheSameGroup) {
    // The two groups differ only in the case of their names.
    const int upper = AddGroup(QStringLiteral("A")), lower = AddGroup(QStringLiteral("a"));
    const int a1 = AddAt("a1", 10, 20, 250, upper), a2 = AddAt("a2", 30, 40, -125, upper),
              l = AddAt("l", 50, 60, 375, lower), none = AddAt("n", 70, 80, 125);
    Surface(1000, 600);
    Show(0, 100);
    // Align Group run on a1 moves every other event of group "A" to a1's bay of 250, in memory and
    // in storage, and places its bar at 500 + 250 − 12 = 738; group "a" and the ungrouped event
    // stay where they were.
    tl.Graph().PopupModule().Run(TdtmGraph::TItem::AlignGroup, Event(a1));
    EXPECT_EQ(Event(a2).X(), 250);
    EXPECT_EQ(StoredX(a2), 250);
    EXPECT_EQ(Event(a2).Bar().Left(), 500 + 250 - 12);
    EXPECT_EQ(Event(l).X(), 375);
    EXPECT_EQ(Event(none).X(), 125);
}

TEST_F(SurfaceTest, DeleteAsksAndRebuilds) {
    const int a = AddAt("a", 10, 60, 125), b = AddAt("b", 20, 70, 250);
    Show(0, 100);
    // The queued answer is what the fixture's dialogs give to the next question; Cancel leaves the
    // event in place.
    dialogs.QueueAnswer(TMsgButton::Cancel);
    tl.Graph().PopupModule().Run(TdtmGraph::TItem::Delete, Event(a));
    EXPECT_TRUE(tl.Events().HasID(a));
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions()[0].Text, QStringLiteral("Delete this event?"));
    EXPECT_EQ(dialogs.Questions()[0].Caption, QStringLiteral("Delete"));
    dialogs.QueueAnswer(TMsgButton::Ok);
    // Answering OK removes the event, leaves the other one, and after a refresh the event table no
    // longer has its record.
    tl.Graph().PopupModule().Run(TdtmGraph::TItem::Delete, Event(a));
    EXPECT_FALSE(tl.Events().HasID(a));
    EXPECT_TRUE(tl.Events().HasID(b));
    dm.tblEvent.Refresh();
    EXPECT_FALSE(dm.tblEvent.Locate(QStringLiteral("ID"), a));
}

TEST_F(SurfaceTest, EditComesBackAsARequestForTheWindow) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    // Edit and Duplicate do not act themselves but hand the window a request naming the event.
    for (const auto& [item, kind] : {std::pair{TdtmGraph::TItem::Edit, TSurfaceAction::TKind::EditEvent},
                                     std::pair{TdtmGraph::TItem::Duplicate, TSurfaceAction::TKind::DuplicateEvent}}) {
        const TSurfaceAction request = tl.Graph().PopupModule().Run(item, Event(a));
        EXPECT_EQ(request.Kind, kind);
        EXPECT_EQ(request.EventID, a);
    }
    // Align Group does its own work and gives back no request.
    EXPECT_EQ(tl.Graph().PopupModule().Run(TdtmGraph::TItem::AlignGroup, Event(a)).Kind, TSurfaceAction::TKind::None)
        << "the other items do their work themselves";
}

TEST_F(SurfaceTest, LabelColourIsStoredInTheRecord) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    // With no colour chooser set, running the item changes nothing and stores no formatting.
    tl.Graph().PopupModule().Run(TdtmGraph::TItem::LabelColour, Event(a)); // no dialog: nothing
    EXPECT_EQ(StoredText(a, QStringLiteral("Formatting")), QString());
    // The chooser is handed the label's present colour, white, and its answer becomes the new
    // colour.
    tl.Graph().PopupModule().ChooseColour = [](TColor initial) -> std::optional<TColor> {
        EXPECT_EQ(initial, clWhite);
        return RgbColour(1, 2, 3);
    };
    tl.Graph().PopupModule().Run(TdtmGraph::TItem::LabelColour, Event(a));
    EXPECT_EQ(Event(a).Label().Color(), RgbColour(1, 2, 3));
    // The colour is stored in the record's formatting lines under BarLabelColor; red 1, green 2,
    // blue 3 are written as "$00030201", blue first and red last.
    EXPECT_EQ(LineValue(SplitMemoLines(StoredText(a, QStringLiteral("Formatting"))),
                        QStringLiteral("BarLabelColor")),
              QStringLiteral("$00030201"));
    // The stored colour survives a rebuild.
    Show(0, 100);
    EXPECT_EQ(Event(a).Label().Color(), RgbColour(1, 2, 3));
}

TEST_F(SurfaceTest, ABitmapBackgroundIsKeptAsItWasRead) {
    // A 32-bit bitmap with bytes after the picture: kept exactly while the picture stays.
    QImage picture(16, 8, QImage::Format_ARGB32);
    picture.fill(QColor(200, 10, 30));
    QByteArray original;
    {
        QBuffer buffer(&original);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "BMP"));
    }
    // Bytes after the picture, so the check shows the file is kept as read and not encoded again.
    original.append("trailing bytes of another program");
    vztest::WriteAll(folder + QStringLiteral("/Backdrop.bmp"), original);
    const auto read = TTimeLine::ReadBackground(folder + QStringLiteral("/Backdrop.bmp"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->Picture.isNull());
    // The bytes read back are the file exactly, trailing bytes included.
    EXPECT_EQ(read->Bitmap, original);

    // A picture with no file behind it is encoded anew, and the encoded bytes differ from the
    // original file.
    const QByteArray fresh = TTimeLine::BitmapFile(picture.mirrored()); // a new picture is encoded
    EXPECT_NE(fresh, original);
    // Byte 28 of a BMP file is its bits per pixel: the new file is 24-bit.
    EXPECT_EQ(quint8(fresh[28]), 24);
}

TEST_F(SurfaceTest, BackgroundsLoadByExtensionAndAreKeptAsBitmaps) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString bmp = WriteImage(picture, QStringLiteral("b.bmp"), "BMP");
    const QString jpg = WriteImage(picture, QStringLiteral("j.jpeg"), "JPEG");
    const QString png = WriteImage(picture, QStringLiteral("p.PNG"), "PNG");
    // PNG contents under a .gif name: which pictures are read is decided by the extension alone.
    const QString gif = WriteImage(picture, QStringLiteral("g.gif"), "PNG");

    // An extension other than those read gives no result rather than an error.
    EXPECT_FALSE(TTimeLine::ReadBackground(gif)) << "neither B, J nor png: ignored";
    const auto fromPng = TTimeLine::ReadBackground(png);
    ASSERT_TRUE(fromPng);
    EXPECT_EQ(fromPng->Picture.pixel(5, 5), qRgb(10, 200, 30));
    // Whatever the source format, the kept bytes are a BMP file, starting with its "BM" signature.
    EXPECT_TRUE(fromPng->Bitmap.startsWith("BM"));
    QImage clear(8, 8, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const auto onWhite = TTimeLine::ReadBackground(WriteImage(clear, QStringLiteral("clear.png"), "PNG"));
    ASSERT_TRUE(onWhite);
    // A fully transparent picture reads as white, as transparency is laid over white.
    EXPECT_EQ(onWhite->Picture.pixel(3, 3), qRgb(255, 255, 255)) << "transparency laid on white";
    const auto fromBitmap = TTimeLine::ReadBackground(bmp);
    ASSERT_TRUE(fromBitmap);
    EXPECT_EQ(fromBitmap->Picture.size(), QSize(40, 30));
    tl.ShowBackground(fromBitmap->Picture);
    // A picture shown as background appears on the surface bitmap at the same pixel.
    EXPECT_EQ(tl.Graph().SurfaceBitmap().pixel(5, 5), qRgb(10, 200, 30));
    // A JPEG is kept as a 24-bit bitmap.
    const auto fromJpeg = TTimeLine::ReadBackground(jpg);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->Picture.size(), QSize(40, 30));
    // Longer than the 54 bytes of the BMP headers, so reading byte 28 is in range.
    ASSERT_GT(fromJpeg->Bitmap.size(), 54);
    EXPECT_TRUE(fromJpeg->Bitmap.startsWith("BM"));
    EXPECT_EQ(quint8(fromJpeg->Bitmap[28]), 24);

    try {
        // A missing file throws a message for the user naming the path, as an error with the
        // program's caption.
        TTimeLine::ReadBackground(folder + QStringLiteral("/missing.jpg"));
        ADD_FAILURE() << "read";
    } catch (const EUserMessage& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("File not found: ") + folder + QStringLiteral("/missing.jpg"));
        EXPECT_EQ(e.Kind(), TMsgKind::Error);
        EXPECT_EQ(e.Caption(), QStringLiteral("Vezizivu"));
    }

    vztest::WriteAll(folder + QStringLiteral("/bad.bmp"), "not a picture");
    // A file with the right extension but not a picture throws the program's own error type.
    EXPECT_THROW(TTimeLine::ReadBackground(folder + QStringLiteral("/bad.bmp")), EVzError);

    // An empty file stands for no picture and reads back as none.
    EXPECT_TRUE(TTimeLine::BitmapFile(QImage()).isEmpty());
    const QString empty = folder + QStringLiteral("/Empty.bmp");
    vztest::WriteAll(empty, {});
    const auto none = TTimeLine::ReadBackground(empty);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->Picture.isNull());
    EXPECT_TRUE(none->Bitmap.isEmpty());
}

TEST_F(SurfaceTest, TheBackgroundRepeatsAtTheVisibleSizeOrIsFittedOnceOverTheVisiblePart) {
    // Left pixel red, right pixel blue, so stretched over any width the left half is red and the
    // right half blue.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    tl.ShowBackground(picture);
    tl.Axis().SetPainting(false);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Middle);
    Surface(1000, 600);
    // Zoom 20 makes the surface 2000 wide, twice the visible part.
    tl.ApplyZoom(20); // surface 2000 wide, control 1004 wide
    auto blueAt = [&](const QImage& image, int x) { return qBlue(image.pixel(x, 300)) > 200; };
    // Stretched over the visible 1000 pixels and repeated: red, blue, red, blue.
    QImage whole = Render();
    // The picture is stretched over the visible 1000 pixels and repeated: red at 100, blue at 900,
    // red again at 1100 and blue at 1900.
    for (const auto& [x, blue] : {std::pair{100, false}, {900, true}, {1100, false}, {1900, true}})
        EXPECT_EQ(blueAt(whole, x), blue) << x;
    // Fitted once, the picture covers only the visible part: blue at 800, while 1500 shows the
    // surface colour.
    tl.FitBackgroundOnce();
    const QImage fitted = Render();
    EXPECT_TRUE(blueAt(fitted, 800));
    EXPECT_EQ(fitted.pixel(1500, 300), qRgb(160, 160, 160));
    // The fitting holds for one render; the next one repeats the picture again, blue at 1900.
    whole = Render();
    EXPECT_TRUE(blueAt(whole, 1900));
}

TEST_F(SurfaceTest, ContentExtentCoversTheEventsAndTheAxis) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    Surface(1000, 800);
    const int a = AddAt("a", 10, 20, 125), b = AddAt("b", 30, 40, 250);
    // Blown away through its stored formatting, so its bar at bay 500 must not widen the extent.
    const int gone =
        Add(TEventRow{QStringLiteral("gone"), 50, 60, 500, 0, 0, QStringLiteral("BlownAway=1")});
    Show(0, 100);
    const auto [low, high] = tl.Events().ContentExtent();
    // Low: the axis line − 50 (the icons lie further out); high: the label of the second bay.
    EXPECT_EQ(low, 0);
    const TtlBarLabel& label = Event(b).Label();
    // The high end is the second bay's label bottom plus 20, or at least 150.
    EXPECT_EQ(high, std::max(label.Top() + label.Height() + 20, 50 + 100));
    (void)a;
    (void)gone;
    EXPECT_LT(high, Event(gone).Bar().Top());

    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
    Show(0, 100);
    // With no events the extent is 0 to 150.
    EXPECT_EQ(tl.Events().ContentExtent(), std::make_pair(0, 150));
    // The introduction box counts where it lies.
    tl.Decorations().IntroBox().SetRect(QRect(10, 600, 100, 40));
    tl.Decorations().IntroBox().SetVisible(true);
    // A visible introduction box counts by its bottom plus 20: 600 + 40 + 20 = 660.
    EXPECT_EQ(tl.Events().ContentExtent(), std::make_pair(0, 660));
}

TEST_F(SurfaceTest, PicturesShowBarsInTheirColourAndNothingWhereAnEventWasBlownAway) {
    // The group colour string is read blue, green, red: "$000080FF" draws as red 255, green 128,
    // blue 0.
    const int g = AddGroup(QStringLiteral("G"), QStringLiteral("$000080FF"));
    const int a = AddAt("a", 10, 60, 125, g), b = AddAt("b", 20, 70, 250);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    // With gridlines off, nothing else lies over the pixels read.
    tl.Axis().Settings().Gridlines = false;
    Surface(1000, 600);
    Show(0, 100);
    const QRect barA = Event(a).Bar().Rect(), barB = Event(b).Bar().Rect();
    QImage image = Render();
    EXPECT_EQ(image.pixel(barA.center()), qRgb(255, 128, 0));
    EXPECT_EQ(image.pixel(barA.topLeft()), qRgb(0, 0, 0)); // the outline
    // An event with no group draws its bar in cyan.
    EXPECT_EQ(image.pixel(barB.center()), qRgb(0, 255, 255));

    tl.SetMouseMode(TMouseMode::BlowAway);
    tl.Graph().MousePress(barB.center(), Qt::LeftButton);
    // A click in blow-away mode blows b away: its bar and label show the surface colour while a
    // keeps its colour.
    tl.Graph().MouseRelease(barB.center(), Qt::LeftButton);
    image = Render();
    EXPECT_EQ(image.pixel(barB.center() + QPoint(30, 0)), qRgb(160, 160, 160));
    EXPECT_EQ(image.pixel(Event(b).Label().Rect().center()), qRgb(160, 160, 160));
    EXPECT_EQ(image.pixel(barA.center()), qRgb(255, 128, 0));
}

TEST_F(SurfaceTest, HitTestingFindsTheTopmostItemAndItsHintAndCursor) {
    // b has a long label and a short span, two bays nearer the axis than a, so its label reaches
    // over a's bar.
    const int a = AddAt("a", 10, 60, 250), b = AddAt("b with a long label", 10, 12, 100);
    Surface(1000, 600);
    Show(0, 100);
    TtlGraph& graph = tl.Graph();
    const TtlEvent& ea = Event(a);
    EXPECT_EQ(graph.ItemAt(ea.Bar().Rect().center()), &ea.Bar());
    EXPECT_EQ(graph.ItemAt(ea.Label().Rect().center()), &ea.Label());
    // The hint over a bar is its event's date text; empty surface gives no item and an empty hint.
    EXPECT_EQ(graph.HintAt(ea.Bar().Rect().center()), ea.DateText());
    EXPECT_EQ(graph.ItemAt(QPoint(990, 590)), nullptr);
    EXPECT_EQ(graph.HintAt(QPoint(990, 590)), QString());
    // A label over another event's bar is left out, and the bar is found there; drawn, as
    // without hiding, labels lie above bars.
    const QRect overlap = Event(b).Label().Rect().intersected(ea.Bar().Rect());
    ASSERT_FALSE(overlap.isEmpty());
    // With overlapping labels hidden, b's label is left out and a's bar is found under it.
    EXPECT_EQ(graph.ItemAt(overlap.center()), &ea.Bar());
    graph.SetHideOverlappingLabels(false);
    // With hiding off the label is drawn above the bar and found first.
    EXPECT_EQ(graph.ItemAt(overlap.center()), &Event(b).Label());
    graph.SetHideOverlappingLabels(true);

    // The cursor follows the mouse mode: a hand over an event, an arrow elsewhere, blow-away
    // cursors in blow-away mode.
    EXPECT_EQ(graph.CursorAt(ea.Bar().Rect().center()), TtlCursorKind::HandPoint);
    EXPECT_EQ(graph.CursorAt(QPoint(990, 590)), TtlCursorKind::Arrow);
    tl.SetMouseMode(TMouseMode::BlowAway);
    EXPECT_EQ(graph.CursorAt(ea.Bar().Rect().center()), TtlCursorKind::BlowAwayEvent);
    EXPECT_EQ(graph.CursorAt(QPoint(990, 590)), TtlCursorKind::BlowAway);
    tl.SetMouseMode(TMouseMode::ZoomIn);
    // In zoom-in mode the empty surface shows the cursor set for the surface.
    graph.SetSurfaceCursor(TtlCursorKind::ZoomIn);
    EXPECT_EQ(graph.CursorAt(QPoint(990, 590)), TtlCursorKind::ZoomIn);
    // A moved event is found where it went.
    tl.SetMouseMode(TMouseMode::Normal);
    // A drag of 130 across the axis moves the bar, and hit-testing finds it at its new centre.
    Drag(Event(a).Bar(), QPoint(130, 0));
    EXPECT_EQ(graph.ItemAt(Event(a).Bar().Rect().center()), &Event(a).Bar());
}

TEST_F(SurfaceTest, FilesAreWrittenByExtensionAtTheirExactSize) {
    AddAt("a", 10, 60, 125);
    Surface(640, 480);
    Show(0, 100);
    const QRect area(0, 0, 640, 480);
    // The extension picks the format in either case, and each file has the area's exact size.
    for (const char* ext : {"png", "jpg", "bmp", "PNG"}) {
        SCOPED_TRACE(ext);
        const QString path = folder + QStringLiteral("/out.") + QLatin1String(ext);
        SaveSurfaceArea(tl, area, path);
        EXPECT_EQ(QImage(path).size(), QSize(640, 480));
    }
    // BMP files are written at 24 bits per pixel, read from byte 28.
    EXPECT_EQ(quint8(vztest::ReadAll(folder + QStringLiteral("/out.bmp"))[28]), 24);
    const QString pdf = folder + QStringLiteral("/out.pdf");
    SaveSurfaceArea(tl, area, pdf);
    const QByteArray bytes = vztest::ReadAll(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The PDF page is three quarters of the pixel size in points: 640 by 480 pixels give 480 by
    // 360.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 480.000000 360.000000]"));
    // An extension not written throws the program's error.
    EXPECT_THROW(SaveSurfaceArea(tl, area, folder + QStringLiteral("/out.gif")), EVzError);
    // A part beyond the surface is filled with the surface colour.
    const QImage part = RenderSurfaceArea(tl, QRect(600, 0, 100, 50));
    EXPECT_EQ(part.size(), QSize(100, 50));
    EXPECT_EQ(part.pixel(90, 40), qRgb(160, 160, 160));
}

TEST(CoverageTest, CoverageIsExactAcrossWordBoundaries) {
    // The area starts at x 10, so pixel x is bit x − 10 of its row.
    TtlCoverage coverage(QRect(10, 20, 300, 100));
    ASSERT_TRUE(coverage.Tracking());
    // Rows 30 to 34 are covered from x 60 to 139.
    coverage.Cover(QRect(60, 30, 80, 5)); // x 60..139 crosses bits 50..129 of the rows
    struct TCase {
        QRect Rect;
        bool Covered;
    };
    // Each rectangle and whether it is covered: one pixel left of the covered part fails, the last
    // covered pixel passes, one pixel beyond it or a row below fails, and a rectangle outside the
    // area counts as covered.
    const TCase cases[] = {
        {QRect(60, 30, 80, 5), true}, {QRect(70, 31, 60, 3), true},  {QRect(59, 30, 2, 1), false},
        {QRect(139, 34, 1, 1), true}, {QRect(139, 34, 2, 1), false}, {QRect(60, 35, 1, 1), false},
        {QRect(0, 0, 5, 5), true}, // outside the area: nothing there to draw
    };
    for (const TCase& c : cases)
        EXPECT_EQ(coverage.Covered(c.Rect), c.Covered) << c.Rect.x() << "," << c.Rect.y();
    // Covering from 140 on joins the first part, so 60 to 309 is covered across; the cover running
    // past the area's right edge at 309 does no harm.
    coverage.Cover(QRect(140, 30, 200, 5));
    EXPECT_TRUE(coverage.Covered(QRect(60, 30, 250, 5)));
    // A very large area is not tracked.
    EXPECT_FALSE(TtlCoverage(QRect(0, 0, 100000, 100000)).Tracking());
}

TEST_F(SurfaceTest, AHiddenLabelIsSkippedButOneUnderATransparentLabelShows) {
    // Two events at the same place: the later label lies over the earlier one.
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    AddAt("oooooooooo", 10, 20, 125);
    const int top = AddAt("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII", 10, 20, 125);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    tl.Axis().Settings().Gridlines = false;
    Surface(1040, 600);
    Show(0, 100);
    // With hiding off both labels are drawn, the later one over the earlier.
    tl.Graph().SetHideOverlappingLabels(false); // every label drawn
    const QRect r = Event(top).Label().Rect();
    // Counts the dark pixels inside the upper label's rectangle, the text of the labels there.
    auto blackIn = [&](const QImage& image) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 60;
        return n;
    };
    const int opaque = blackIn(Render());
    ASSERT_GT(opaque, 50);
    // Transparent: the lower text, drawn in red, shows between the upper one's letters.
    tl.Graph().SetTransparentLabels(true);
    tl.Events().At(0).Label().SetFontColor(clRed);
    const QImage image = Render();
    int red = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 80;
    EXPECT_GT(red, 10);
    // Opaque again: the red text is hidden under the upper label.
    tl.Graph().SetTransparentLabels(false);
    const QImage hidden = Render();
    int hiddenRed = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            hiddenRed += qRed(hidden.pixel(x, y)) > 200 && qGreen(hidden.pixel(x, y)) < 80;
    // Opaque again, no red shows, and the dark count equals the first render's, so the upper label
    // covers the lower one completely.
    EXPECT_EQ(hiddenRed, 0);
    EXPECT_EQ(blackIn(hidden), opaque);
}

// "Hide overlapping labels": events at the given starts in the given bays (X), horizontal axis
// over 0 to 100 on 1000 pixels; whether the second event's label is drawn.
TEST_F(SurfaceTest, ALabelOverlappingOneAlreadyPlacedIsLeftOut) {
    struct TCase {
        const char* What;
        double SecondStart;
        int SecondX;
        bool Hiding;
        bool SecondShown;
    };
    // Each case: where and in which bay the second event lies, whether hiding is on, and whether
    // its label should be drawn.
    const TCase cases[] = {
        {"same place", 10, 125, true, false},
        {"a little later, same bay", 12, 125, true, false},
        {"far along the axis", 60, 125, true, true},
        {"another bay", 10, 250, true, true},
        {"same place, setting off", 10, 125, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        const int first = AddAt("A label of some length", 10, 20, 125);
        const int second = AddAt("Another label of some length", c.SecondStart, c.SecondStart + 10, c.SecondX);
        tl.SetAxisOrientation(true);
        tl.SetAxisPos(TAxisPosition::Top);
        Surface(1000, 600);
        tl.Graph().SetHideOverlappingLabels(c.Hiding);
        Show(0, 100);
        // Both labels are placed in every case; only drawing differs.
        ASSERT_TRUE(Event(first).Label().Visible());
        ASSERT_TRUE(Event(second).Label().Visible());
        // The label rectangles overlap exactly when the second label is left out or hiding is off,
        // so a label is left out only for a real overlap.
        EXPECT_EQ(Event(first).Label().Rect().intersects(Event(second).Label().Rect()),
                  !c.SecondShown || !c.Hiding);
        // The first event's label is placed first and is always drawn.
        EXPECT_TRUE(tl.Graph().LabelShown(Event(first)));
        EXPECT_EQ(tl.Graph().LabelShown(Event(second)), c.SecondShown);
    }
}

TEST_F(SurfaceTest, TheSelectedLabelWinsAndAHiddenLabelKeepsItsBarAndHint) {
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    const int first = AddAt("ooo", 10, 20, 125);
    // The second label, at the same place and much longer, is the one left out.
    const int second = AddAt("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII", 10, 20, 125);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    tl.Axis().Settings().Gridlines = false;
    Surface(1000, 600);
    Show(0, 100);
    EXPECT_TRUE(tl.Graph().LabelShown(Event(first)));
    EXPECT_FALSE(tl.Graph().LabelShown(Event(second)));
    // The part of the hidden label beyond the first one stays clear of text; its bar is drawn.
    const QRect a = Event(first).Label().Rect(), b = Event(second).Label().Rect();
    ASSERT_GT(b.right(), a.right() + 20);
    // The part of the second label beyond the first one's right edge plus 4 holds only text of the
    // second label.
    const QRect alone(QPoint(a.right() + 4, b.top()), b.bottomRight());
    const QImage image = Render();
    int black = 0;
    for (int y = alone.top(); y <= alone.bottom(); ++y)
        for (int x = alone.left(); x <= alone.right(); ++x)
            black += qGray(image.pixel(x, y)) < 60;
    // No dark pixels there: a left-out label draws no text, while its bar keeps its colour.
    EXPECT_EQ(black, 0);
    EXPECT_EQ(image.pixel(Event(second).Bar().Rect().center()), qRgb(0, 255, 255));
    // Its hint shows the label's text.
    EXPECT_TRUE(tl.Graph().HintAt(alone.center()).startsWith(Event(second).Label().Text()))
        << tl.Graph().HintAt(alone.center()).toStdString();
    // Selected, the later event's label is placed first.
    tl.Events().Select(&Event(second));
    EXPECT_TRUE(tl.Graph().LabelShown(Event(second)));
    EXPECT_FALSE(tl.Graph().LabelShown(Event(first)));
}

// Beside a vertical axis a long label reaches over the next bay. It never covers another
// event's icon or bar there: it is left out (its hint shows it), so every event can be seen.
TEST_F(SurfaceTest, ALabelNeverCoversAnotherEventsIconOrBar) {
    // An orange picture for the group, so its icon can be told apart by colour.
    QImage star(32, 32, QImage::Format_ARGB32);
    star.fill(QColor(255, 200, 0));
    const int starred = AddGroup(QStringLiteral("Stars"), {}, {}, PictureBytes(star, "PNG"));
    struct TCase {
        const char* What;
        std::optional<double> OtherEnd;
        int OtherGroup;
    };
    const TCase cases[] = {
        {"a point event's icon", std::nullopt, starred},
        {"a span's bar", 54.0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        dm.ffDB.Execute(QStringLiteral("DELETE FROM Event"));
        tl.SetLabelFmt(QStringLiteral("%0:s"));
        // A point event with a long name at bay 125 beside a vertical axis; its label reaches into
        // bay 250.
        const int ann = AddAt("Ann marries Tom Smith in the village church", 50, std::nullopt, 125);
        const int other = AddAt("Born", 50, c.OtherEnd, 250, c.OtherGroup);
        tl.SetAxisOrientation(false);
        tl.SetAxisPos(TAxisPosition::Middle);
        tl.Axis().Settings().Gridlines = false;
        Surface(1000, 600);
        Show(0, 100);
        // What the label would cover: the other event's icon if it has a group with a picture, or
        // its bar.
        const QRect covered = c.OtherGroup ? Event(other).Icon().Rect() : Event(other).Bar().Rect();
        ASSERT_TRUE(c.OtherGroup ? Event(other).Icon().Visible() : Event(other).Bar().Visible());
        ASSERT_TRUE(Event(ann).Label().Rect().intersects(covered)) << "the label would reach over it";
        // The long label is left out, and the other event keeps its label.
        EXPECT_FALSE(tl.Graph().LabelShown(Event(ann)));
        EXPECT_TRUE(tl.Graph().LabelShown(Event(other))) << "the other event keeps its own label";
        const QImage image = Render();
        if (c.OtherGroup)
            EXPECT_EQ(image.pixel(covered.center()), qRgb(255, 200, 0)) << "the icon is drawn";
        else
            EXPECT_EQ(image.pixel(covered.center()), qRgb(0, 255, 255)) << "the bar is drawn";
        // The mouse over it finds the other event, whose hint is its date; the left-out label's
        // text is in its own event's hint.
        ASSERT_NE(tl.Graph().ItemAt(covered.center()), nullptr);
        // The mouse over it finds the other event's item, while the left-out label's text is in
        // the hint on its own bar.
        EXPECT_EQ(&tl.Graph().ItemAt(covered.center())->Event(), &Event(other));
        EXPECT_TRUE(tl.Graph().HintAt(Event(ann).Bar().Rect().center()).startsWith(Event(ann).Label().Text()));
        // Without hiding, every label is drawn as it lies.
        tl.Graph().SetHideOverlappingLabels(false);
        EXPECT_TRUE(tl.Graph().LabelShown(Event(ann)));
        tl.Graph().SetHideOverlappingLabels(true);
    }
}

TEST_F(SurfaceTest, ZoomingInRevealsHiddenLabels) {
    // Names only: about 170 pixels wide, their starts 100 pixels apart, 400 once zoomed in.
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    const int first = AddAt("A label of some length", 10, 30, 125);
    const int second = AddAt("Another label", 20, 30, 125);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Top);
    Surface(1000, 600);
    Show(0, 100);
    ASSERT_TRUE(tl.Graph().LabelShown(Event(first)));
    ASSERT_FALSE(tl.Graph().LabelShown(Event(second)));
    // At zoom 40 the starts are 400 apart, more than the label's width, so both labels are drawn.
    tl.ApplyZoom(40);
    EXPECT_TRUE(tl.Graph().LabelShown(Event(first)));
    EXPECT_TRUE(tl.Graph().LabelShown(Event(second)));
}
