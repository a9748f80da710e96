// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline in its real widgets: mouse input through QTest on the surface widget, the event
// menu, cursors, hints, zoom with scroll bars, and the parts repainted after a change.
#include "DisplayFixture.h"

#include "common/Errors.h"
#include "common/ui/TModalHookScope.h"
#include "display/TtlDecorations.h"
#include "display/ui/TTimeLineView.h"
#include "display/ui/TfrmLegend2.h"
#include "display/ui/TtlCursors.h"
#include "display/ui/TtlGraphWidget.h"

#include <QApplication>
#include <QDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {
// Records the rectangles the surface widget paints.
class TPaintRecorder : public QObject {
public:
    // One rectangle per paint event, in the order they arrive; overlapping rectangles are not
    // merged, so tests take the union or a QRegion themselves.
    std::vector<QRect> Rects;

protected:
    // Only observes: install it on the surface before the action and remove it before reading
    // Rects, so later repaints do not add to the record.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Rects.push_back(static_cast<QPaintEvent*>(event)->rect());
        // Returning false lets the surface still paint, so recording does not change what is
        // shown.
        return false;
    }
};
} // namespace

// Puts the fixture's timeline tl into a real, exposed TTimeLineView and records which events the
// surface asks to open, so tests can drive it with QTest mouse input.
class ViewTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        SetUnits(usSteps);
        tl.Axis().SetStyle(TAxisStyle::Black);
        view = std::make_unique<TTimeLineView>(tl);
        // The outer size is 4 pixels larger each way than the 1000 by 600 client area the tests
        // expect, leaving 2 pixels of border on each side.
        view->resize(1004, 604);
        view->show();
        // Waits until the window is mapped so that clicks, cursors and grab() reach a visible
        // widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        // Every surface action runs onOpened, but only OpenEvent actions add their EventID to
        // opened; tests that must not open anything check that opened stays empty.
        QObject::connect(view->Surface(), &TtlGraphWidget::ActionRequested, [this](const TSurfaceAction& a) {
            if (a.Kind == TSurfaceAction::TKind::OpenEvent)
                opened.push_back(a.EventID);
            if (onOpened)
                onOpened();
        });
    }
    void TearDown() override {
        // The view is built on tl, so it is destroyed before the fixture tears tl down.
        view.reset();
        DisplayFixture::TearDown();
    }
    QWidget* surface() { return view->Surface(); }
    int AddAt(const QString& name, double start, double end, int x, int group = 0) {
        // The two trailing fields of TEventRow are left at zero and empty.
        return Add(TEventRow{name, start, end, x, group, 0, {}});
    }
    void Settle() {
        // Several passes let events posted while handling earlier ones, such as deferred resizes
        // and repaints, also be delivered.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<TTimeLineView> view;
    std::vector<int> opened;
    // Runs inside the signal handler, so it can change the timeline while the click is still being
    // handled.
    std::function<void()> onOpened; // what the window does after an event was opened
};

TEST_F(ViewTest, TheSurfaceFillsTheClientAreaInsideTheBorder) {
    EXPECT_EQ(view->ClientSize(), QSize(1000, 600));
    EXPECT_EQ(surface()->size(), QSize(1000, 600));
    EXPECT_EQ(tl.Graph().Size(), QSize(1000, 600));
    // Growing the window grows the surface; shrinking it does not shrink the surface.
    view->resize(1204, 704);
    Settle();
    EXPECT_EQ(tl.Graph().Size(), QSize(1200, 700));
    // The window is now 800 by 500 inside, smaller than the 1200 by 700 surface, so a horizontal
    // scroll bar appears.
    view->resize(804, 504);
    Settle();
    EXPECT_EQ(tl.Graph().Size(), QSize(1200, 700));
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
}

TEST_F(ViewTest, AClickOnAnEventOpensIt) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    QTest::mouseClick(surface(), Qt::LeftButton, {}, Event(a).Label().Rect().center());
    EXPECT_EQ(opened, std::vector<int>{a});
}

// Rebuilding the display from inside the click handler must not break the event being clicked, and
// the event must survive the rebuild.
TEST_F(ViewTest, AReceiverThatRebuildsTheDisplayAfterTheClickIsSafe) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    onOpened = [this] { tl.RebuildDisplay(); };
    QTest::mouseClick(surface(), Qt::LeftButton, {}, Event(a).Bar().Rect().center());
    EXPECT_EQ(opened, std::vector<int>{a});
    EXPECT_TRUE(tl.Events().HasID(a));
}

// The bar starts at offset 125; after a 25 pixel move the drag is underway and the cursor shows
// it, and releasing at 50 pixels gives 125 + 50 = 175, both in the display and in the stored row.
TEST_F(ViewTest, DraggingABarAcrossTheAxisMovesItToTheSnappedOffset) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    tl.Bays().SetLayout(3);
    const QPoint from = Event(a).Bar().Rect().center();
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(surface(), from + QPoint(25, 0));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    QTest::mouseMove(surface(), from + QPoint(50, 0));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, from + QPoint(50, 0));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Event(a).X(), 175);
    // StoredX reads the event table, showing that the drop was written back and not only drawn.
    EXPECT_EQ(StoredX(a), 175);
    EXPECT_TRUE(opened.empty());
}

// A 130 pixel drag should repaint the old and the new place of the event, but less than half of
// the 1000 by 600 surface.
TEST_F(ViewTest, ADragRepaintsOnlyWhereTheEventWasAndWentTo) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    Settle();
    TPaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    const QRect before = Event(a).VisibleRect();
    const QPoint from = Event(a).Bar().Rect().center();
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(surface(), from + QPoint(130, 0));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, from + QPoint(130, 0));
    Settle();
    surface()->removeEventFilter(&recorder);
    // 125 + 130 would be 255; the event lands on 250, so the dropped offset is snapped.
    ASSERT_EQ(Event(a).X(), 250);
    QRect painted;
    for (const QRect& r : recorder.Rects)
        painted = painted.united(r);
    EXPECT_TRUE(painted.contains(before));
    EXPECT_TRUE(painted.contains(Event(a).VisibleRect()));
    // Half the surface is 300000 square pixels; a full repaint would exceed it.
    EXPECT_LT(painted.width() * painted.height(), 1000 * 600 / 2);
}

TEST_F(ViewTest, ADraggedEventFollowsTheMouseAcrossTheAxisOnly) {
    // Per axis: the mouse's way across it. The bar follows the mouse on the screen, also on a
    // bottom axis, whose offsets count upwards; motion along the axis moves nothing.
    using enum TAxisPosition;
    // Across and Along are one-pixel screen steps. For the vertical axis, across is to the right;
    // for a horizontal axis, across is down in the middle and up at the bottom, because bottom
    // offsets count upwards.
    const struct {
        bool Horizontal;
        TAxisPosition Pos;
        QPoint Across;
        QPoint Along;
    } axes[] = {{false, Middle, {1, 0}, {0, 1}},
                {true, Middle, {0, 1}, {1, 0}},
                {true, Bottom, {0, -1}, {1, 0}}};
    const int a = AddAt("a", 10, 60, 125);
    for (const auto& axis : axes) {
        SCOPED_TRACE(testing::Message() << "horizontal " << axis.Horizontal << " pos "
                                        << int(axis.Pos));
        tl.SetAxisOrientation(axis.Horizontal);
        tl.SetAxisPos(axis.Pos);
        Show(0, 100);
        Settle();
        const QRect start = Event(a).Bar().Rect();
        const QPoint from = start.center();
        QTest::mousePress(surface(), Qt::LeftButton, {}, from);
        // Four pixels is still below the drag threshold, so the bar must not move.
        QTest::mouseMove(surface(), from + axis.Across * 4);
        EXPECT_EQ(Event(a).Bar().Rect(), start) << "no drag below 6 pixels";
        // Ten pixels across plus seven along: only the ten across move the bar.
        QTest::mouseMove(surface(), from + axis.Across * 10 + axis.Along * 7);
        EXPECT_EQ(Event(a).Bar().Rect(), start.translated(axis.Across * 10));
        Settle();

        TPaintRecorder recorder;
        surface()->installEventFilter(&recorder);
        // Taken during the drag, so the next check sees only the repaint caused by moving from 10
        // to 37 pixels.
        const QRect before = Event(a).VisibleRect();
        QTest::mouseMove(surface(), from + axis.Across * 37);
        EXPECT_EQ(Event(a).Bar().Rect(), start.translated(axis.Across * 37));
        Settle();
        surface()->removeEventFilter(&recorder);
        // Without this, an empty record would pass the containment loop below without checking
        // anything.
        ASSERT_FALSE(recorder.Rects.empty());
        for (const QRect& r : recorder.Rects)
            EXPECT_TRUE(before.united(Event(a).VisibleRect()).contains(r))
                << "painted " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        // Each axis ends its drag here so that the next pass starts with no drag and no override
        // cursor.
        QTest::mouseRelease(surface(), Qt::LeftButton, {}, from + axis.Across * 37);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// With the event table read-only, the drop throws EReadOnlyError out of the release, and the bar
// must return to offset 125 and repaint both places.
TEST_F(ViewTest, ADragThatAProtectedTimelineRefusesSpringsBack) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    tl.Bays().SetLayout(3);
    dm.SetEventTableReadOnly(true);
    Settle();
    const QRect home = Event(a).VisibleRect();
    const QPoint from = Event(a).Bar().Rect().center();
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(surface(), from + QPoint(130, 0));
    // Read while the button is still down, so this is where the bar was drawn before the refusal.
    const QRect dropped = Event(a).VisibleRect();
    ASSERT_NE(dropped, home);
    Settle();
    TPaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    EXPECT_THROW(QTest::mouseRelease(surface(), Qt::LeftButton, {}, from + QPoint(130, 0)),
                 EReadOnlyError);
    Settle();
    surface()->removeEventFilter(&recorder);
    EXPECT_EQ(Event(a).X(), 125);
    EXPECT_EQ(Event(a).VisibleRect(), home);
    EXPECT_EQ(StoredX(a), 125);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Where it was dropped is painted over, and where it is back.
    QRegion painted;
    for (const QRect& r : recorder.Rects)
        painted += r;
    EXPECT_TRUE(painted.contains(dropped));
    EXPECT_TRUE(painted.contains(home));
    EXPECT_TRUE(opened.empty());
}

// Once a range zoom starts, the marker line follows the mouse; moving it from y 300 to 320 should
// repaint only a strip covering the old and the new line.
TEST_F(ViewTest, TheRangeMarkerRepaintsOnlyItsLines) {
    AddAt("a", 10, 60, 125);
    Show(0, 100);
    tl.StartRangeZoomOnce();
    QTest::mouseMove(surface(), QPoint(900, 300));
    Settle();
    TPaintRecorder recorder;
    surface()->installEventFilter(&recorder);
    QTest::mouseMove(surface(), QPoint(900, 320));
    Settle();
    surface()->removeEventFilter(&recorder);
    QRect painted;
    for (const QRect& r : recorder.Rects)
        painted = painted.united(r);
    EXPECT_EQ(painted, QRect(10, 299, 980, 21)); // the old line at 299, the new one at 319
}

TEST_F(ViewTest, ARightClickOpensTheEventMenuAndRunsItsChoice) {
    const int g = AddGroup(QStringLiteral("G"));
    const int a = AddAt("a", 10, 20, 250, g), b = AddAt("b", 30, 40, 125, g);
    Show(0, 100);
    QStringList texts;
    QString name;
    // surface() returns a plain QWidget, and ExecMenu belongs to TtlGraphWidget.
    auto* widget = static_cast<TtlGraphWidget*>(surface());
    // Replaces showing the menu: records its object name and entries, then answers as if "Align
    // Group" had been clicked.
    widget->ExecMenu = [&](QMenu& menu, QPoint) -> QAction* {
        name = menu.objectName();
        QAction* align = nullptr;
        for (QAction* action : menu.actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == QStringLiteral("Align Group"))
                align = action;
        }
        return align;
    };
    QTest::mouseClick(surface(), Qt::RightButton, {}, Event(a).Bar().Rect().center());
    EXPECT_EQ(name, QStringLiteral("ppmBarLabel"));
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Edit..."), QStringLiteral("Duplicate..."), QStringLiteral("Delete"), QStringLiteral("-"),
                           QStringLiteral("Label Colour..."), QStringLiteral("-"),
                           QStringLiteral("-"), QStringLiteral("Align Group")}));
    // Aligning the group moves b, which was at 125, to a's offset of 250.
    EXPECT_EQ(Event(b).X(), 250);
    EXPECT_TRUE(opened.empty());

    texts.clear();
    // In kiosk mode a right click brings up no menu, so ExecMenu is never called and texts stays
    // empty.
    tl.SetKioskMode(true);
    QTest::mouseClick(surface(), Qt::RightButton, {}, Event(a).Bar().Rect().center());
    EXPECT_TRUE(texts.isEmpty());
}

TEST_F(ViewTest, CursorsFollowTheMouseModeOverTheSurfaceAndOverEvents) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    const QPoint onEvent = Event(a).Bar().Rect().center(), empty(950, 550);
    QTest::mouseMove(surface(), onEvent);
    EXPECT_EQ(surface()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(surface(), empty);
    EXPECT_EQ(surface()->cursor().shape(), Qt::ArrowCursor);
    // In BlowAway mode the surface shows drawn bitmap cursors whose hot spot depends on whether
    // the mouse is over an event.
    tl.SetMouseMode(TMouseMode::BlowAway);
    QTest::mouseMove(surface(), empty);
    EXPECT_EQ(surface()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(surface()->cursor().hotSpot(), QPoint(26, 4));
    QTest::mouseMove(surface(), onEvent);
    EXPECT_EQ(surface()->cursor().hotSpot(), QPoint(16, 16));
    // The three drawn cursors differ from each other.
    const QImage bomb = TtlCursorPicture(TtlCursorKind::BlowAway).toImage();
    const QImage zoom = TtlCursorPicture(TtlCursorKind::ZoomIn).toImage();
    const QImage burst = TtlCursorPicture(TtlCursorKind::BlowAwayEvent).toImage();
    EXPECT_EQ(bomb.size(), QSize(32, 32));
    EXPECT_NE(bomb, zoom);
    EXPECT_NE(zoom, burst);
    // A left click in this mode hides the event's bar instead of opening the event.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, onEvent);
    EXPECT_FALSE(Event(a).Bar().Visible());
    EXPECT_TRUE(opened.empty());
}

TEST_F(ViewTest, HintsShowTheDateTextOfTheEventUnderTheMouse) {
    const int a = AddAt("a", 10, 60, 125);
    Show(0, 100);
    const QPoint p = Event(a).Bar().Rect().center();
    // Sending the ToolTip help event directly avoids waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, p, surface()->mapToGlobal(p));
    QApplication::sendEvent(surface(), &help);
    EXPECT_EQ(QToolTip::text(), Event(a).DateText());
    // Guards against both texts being empty, which would let the previous check pass trivially.
    EXPECT_FALSE(Event(a).DateText().isEmpty());
}

TEST_F(ViewTest, ZoomMakesTheSurfaceScroll) {
    AddAt("a", 10, 60, 125);
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Middle);
    Show(0, 100);
    tl.ApplyZoom(20);
    Settle();
    // At zoom 20 the surface is 2000 pixels wide, twice the 1000-pixel client width, so it
    // scrolls.
    EXPECT_EQ(surface()->width(), 2000);
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    // Zoom 10 brings the surface back to exactly the viewport's size.
    tl.ApplyZoom(10);
    Settle();
    EXPECT_EQ(surface()->size(), view->viewport()->size());
}

TEST_F(ViewTest, TheWindowPaintsWhatTheHeadlessRenderPaints) {
    const int g = AddGroup(QStringLiteral("G"), QStringLiteral("clRed"));
    AddAt("a", 10, 60, 125, g);
    AddAt("b", 20, 30, -125);
    Show(0, 100);
    Settle();
    // Converted to RGB32 so that the comparison with the headless image does not depend on the
    // pixel format of the grab.
    const QImage shown = surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage headless = RenderSurfaceArea(tl, QRect(QPoint(0, 0), tl.Graph().Size()));
    ASSERT_EQ(shown.size(), headless.size());
    EXPECT_TRUE(shown == headless);
}

TEST_F(ViewTest, TheTitleMovesByDragAndItsMenuEditsTheText) {
    Show(0, 100);
    TtlTitle& title = tl.Decorations().Title();
    title.SetText(QStringLiteral("Empires"));
    title.SetPos(QPoint(100, 50));
    title.SetVisible(true);
    Settle();
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(110, 60));
    // The move carries the held left button in its buttons, so the surface treats it as a drag of
    // the title.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 90), surface()->mapToGlobal(QPointF(150, 90)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface(), &move);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(150, 90));
    // The title started at 100,50 and the mouse moved from 110,60 to 150,90, 40 right and 30 down,
    // giving 140,80.
    EXPECT_EQ(title.Pos(), QPoint(140, 80));
    EXPECT_TRUE(opened.empty());

    // "Edit Text...": a cancelled box keeps the text, an answer replaces it.
    auto* widget = view->Surface();
    QStringList entries;
    widget->ExecMenu = [&](QMenu& menu, QPoint) -> QAction* {
        entries.clear();
        for (QAction* a : menu.actions())
            entries << a->text();
        // Picks the first entry, "Edit Text...", for each right click.
        return menu.actions().value(0);
    };
    // The first input box is cancelled, so the title keeps "Empires"; the next box answers
    // "Kingdoms".
    dialogs.QueueInputCancel();
    QTest::mousePress(surface(), Qt::RightButton, {}, QPoint(150, 90));
    QTest::mouseRelease(surface(), Qt::RightButton, {}, QPoint(150, 90));
    EXPECT_EQ(entries, (QStringList{"Edit Text...", "Change Font...", "Change Colour..."}));
    EXPECT_EQ(title.Text(), QStringLiteral("Empires"));
    dialogs.QueueInput(QStringLiteral("Kingdoms"));
    QTest::mousePress(surface(), Qt::RightButton, {}, QPoint(150, 90));
    QTest::mouseRelease(surface(), Qt::RightButton, {}, QPoint(150, 90));
    EXPECT_EQ(title.Text(), QStringLiteral("Kingdoms"));

}

namespace {
// Picks the menu entry `text` once the pop-up menu shows, as a user's click would.
void PickWhenShown(const QString& text) {
    // The real menu runs its own event loop, so the pick is queued and runs inside that loop once
    // the pop-up is active.
    QTimer::singleShot(0, [text] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            // Queues another try instead of calling itself at once, so the event loop can show the
            // menu first.
            PickWhenShown(text); // not shown yet
            return;
        }
        for (QAction* action : menu->actions())
            if (action->text() == text)
                menu->setActiveAction(action);
        // Return activates the entry set active above, as a click on it would.
        QTest::keyClick(menu, Qt::Key_Return);
    });
}
} // namespace

// A second queued input or a second dialog would show that a menu entry had run twice.
TEST_F(ViewTest, TheTitleAndLegendMenusRunTheChosenEntryOnce) {
    const int g = AddGroup(QStringLiteral("Navy"), QStringLiteral("$00800000"));
    AddAt("a", 10, 20, 125, g);
    tl.LegendSettings().Visible = true;
    tl.LegendSettings().Left = 300;
    tl.LegendSettings().Top = 20;
    Show(0, 100);
    TtlTitle& title = tl.Decorations().Title();
    title.SetText(QStringLiteral("Empires"));
    title.SetPos(QPoint(100, 50));
    title.SetVisible(true);
    Settle();

    dialogs.QueueInput(QStringLiteral("Kingdoms"));
    // Stays unused when the entry runs once; one recorded question proves it.
    dialogs.QueueInput(QStringLiteral("a second box"));
    PickWhenShown(QStringLiteral("Edit Text..."));
    QTest::mousePress(surface(), Qt::RightButton, {}, QPoint(110, 60));
    QTest::mouseRelease(surface(), Qt::RightButton, {}, QPoint(110, 60));
    EXPECT_EQ(dialogs.Questions().size(), 1u) << "one \"Edit Title\" box";
    EXPECT_EQ(title.Text(), QStringLiteral("Kingdoms"));

    QStringList shown;
    // Answers each modal dialog with Rejected and records its object name, so no real dialog waits
    // for input.
    TModalHookScope hook([&](QDialog& d) {
        shown << d.objectName();
        return int(QDialog::Rejected);
    });
    PickWhenShown(QStringLiteral("Colour..."));
    QTest::mousePress(view->Legend(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(view->Legend(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(shown, QStringList{"dlgColour"}) << "one colour dialog";
}

TEST_F(ViewTest, TheLegendFloatsOverTheViewAndMovesByDrag) {
    const int g = AddGroup(QStringLiteral("Navy"), QStringLiteral("$00800000"));
    AddAt("a", 10, 20, 125, g);
    tl.LegendSettings().Visible = true;
    tl.LegendSettings().Left = 10;
    tl.LegendSettings().Top = 20;
    Show(0, 100);
    Settle();
    TfrmLegend2* legend = view->Legend();
    ASSERT_TRUE(legend->isVisible());
    EXPECT_EQ(legend->geometry(), QRect(QPoint(10, 20), tl.Decorations().Legend().Size()));
    // The surface leaves the legend to the widget; a picture without a window draws it.
    EXPECT_EQ(tl.Decorations().PartAt(QPoint(15, 25)), TDecorationPart::None);

    QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(35, 45), legend->mapToGlobal(QPointF(35, 45)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(legend, &move);
    QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(35, 45));
    // The mouse moved from 5,5 to 35,45, so the legend moves 30 right and 40 down, from 10,20 to
    // 40,60, both in the settings and on screen.
    EXPECT_EQ(tl.LegendSettings().Left, 40);
    EXPECT_EQ(tl.LegendSettings().Top, 60);
    EXPECT_EQ(legend->pos(), QPoint(40, 60));

    QStringList entries;
    legend->ExecMenu = [&](QMenu& menu, QPoint) -> QAction* {
        for (QAction* a : menu.actions())
            entries << a->text();
        // Choosing nothing only lists the entries, without running any of them.
        return nullptr;
    };
    QTest::mousePress(legend, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(legend, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(entries, (QStringList{"Edit Groups...", "Colour...", "Font..."}));

    // Hiding the legend in the decorations also hides its widget.
    tl.Decorations().SetLegendVisible(false);
    EXPECT_FALSE(legend->isVisible());
}

TEST_F(ViewTest, TheWheelZoomsWithCtrlAndScrollsWithout) {
    Show(0, 100);
    Settle();
    const QSize before = tl.Graph().Size();
    auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(50, 50), surface()->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface(), &event);
    };
    wheel(Qt::NoModifier);
    // Without Ctrl the wheel scrolls: the zoom stays at 10 and the graph keeps its size.
    EXPECT_EQ(tl.PreviousZoom(), 10);
    EXPECT_EQ(tl.Graph().Size(), before);
    wheel(Qt::ControlModifier);
    // With Ctrl the same notch raises the zoom by one step to 11, which makes the graph taller.
    EXPECT_EQ(tl.PreviousZoom(), 11);
    EXPECT_GT(tl.Graph().Size().height(), before.height());
}
