// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline surface without a mouse: QTest key presses on the real surface widget walk the
// events in time order, open, delete and show the menu of the marked event, and screen readers
// read the events through the accessibility interfaces.
#include "DisplayFixture.h"

#include "display/TtlDecorations.h"
#include "display/ui/TTimeLineView.h"
#include "display/ui/TfrmAnnotation.h"
#include "display/ui/TtlGraphWidget.h"
#include "storage/TUndoHistory.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

class SurfaceKeyboardTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        SetUnits(usSteps);
        tl.Axis().SetStyle(TAxisStyle::Black);
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        before = new QLineEdit(window.get());
        view = new TTimeLineView(tl, window.get());
        after = new QLineEdit(window.get());
        layout->addWidget(before);
        layout->addWidget(view, 1);
        layout->addWidget(after);
        window->resize(1004, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QObject::connect(view->Surface(), &TtlGraphWidget::ActionRequested, [this](const TSurfaceAction& action) {
            if (action.Kind == TSurfaceAction::TKind::OpenEvent)
                opened.push_back(action.EventID);
        });

        // Listed (by ID) in another order than time: time order is a, b1, b2, c.
        c = AddAt("c", 70, 80, 125);
        b2 = AddAt("b2", 30, 60, 250);
        a = AddAt("a", 10, 20, 125);
        b1 = AddAt("b1", 30, 40, -125);
        Show(0, 100);
    }
    void TearDown() override {
        window.reset();
        DisplayFixture::TearDown();
    }
    int AddAt(const QString& name, double start, double end, int x) {
        return Add(TEventRow{name, start, end, x, 0, 0, {}});
    }
    TtlGraphWidget* surface() { return view->Surface(); }
    QString Focused() {
        const TtlEvent* e = surface()->FocusedEvent();
        return e ? e->Name() : QString();
    }
    // Focus given to the surface as the Tab key gives it.
    void TabIn() {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(surface()->hasFocus());
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
    TTimeLineView* view = nullptr;
    std::vector<int> opened;
    int a = 0, b1 = 0, b2 = 0, c = 0;
};

TEST_F(SurfaceKeyboardTest, KeysWalkTheEventsInTimeOrder) {
    TabIn();
    EXPECT_EQ(Focused(), QStringLiteral("a"));
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        const char* Expected;
    } steps[] = {
        {Qt::Key_Tab, {}, "b1"},  {Qt::Key_Right, {}, "b2"},
        {Qt::Key_Down, {}, "c"},  {Qt::Key_Right, {}, "c"}, // the last stays
        {Qt::Key_Left, {}, "b2"}, {Qt::Key_Tab, Qt::ShiftModifier, "b1"},
        {Qt::Key_Up, {}, "a"},    {Qt::Key_Up, {}, "a"}, // the first stays
        {Qt::Key_End, {}, "c"},   {Qt::Key_Home, {}, "a"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(surface(), step.Key, step.Mods);
        EXPECT_EQ(Focused(), QString::fromLatin1(step.Expected))
            << "after key " << step.Key << " with " << int(step.Mods);
        EXPECT_TRUE(surface()->hasFocus());
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(SurfaceKeyboardTest, TabLeavesAfterTheLastEventAndShiftTabEntersAtTheLast) {
    TabIn();
    QTest::keyClick(surface(), Qt::Key_End);
    QTest::keyClick(surface(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // Back in from below: where the keyboard left off.
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(surface()->hasFocus());
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    QTest::keyClick(surface(), Qt::Key_Home);
    QTest::keyClick(surface(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());

    // The introduction box on the surface comes after the events and lets Tab through.
    TtlIntroBox& box = tl.Decorations().IntroBox();
    box.SetRect(QRect(600, 400, 200, 80));
    box.SetVisible(true);
    surface()->Annotation()->Sync();
    TabIn();
    QTest::keyClick(surface(), Qt::Key_End);
    QTest::keyClick(surface(), Qt::Key_Tab);
    ASSERT_TRUE(surface()->Annotation()->hasFocus());
    const QString text = box.Text();
    QTest::keyClick(surface()->Annotation(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(box.Text(), text); // no tab typed into it
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(surface()->Annotation(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(surface()->hasFocus());
    EXPECT_EQ(Focused(), QStringLiteral("c"));
}

TEST_F(SurfaceKeyboardTest, BlownAwayEventsAreSkipped) {
    tl.SetMouseMode(TMouseMode::BlowAway);
    QTest::mouseClick(surface(), Qt::LeftButton, {}, Event(b1).Bar().Rect().center());
    ASSERT_FALSE(Event(b1).Bar().Visible());
    tl.SetMouseMode(TMouseMode::Normal);
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Home);
    QTest::keyClick(surface(), Qt::Key_Right);
    EXPECT_EQ(Focused(), QStringLiteral("b2"));
}

TEST_F(SurfaceKeyboardTest, TheMarkSurroundsTheEventAndAMousePressHidesIt) {
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Right); // b1
    const QRect mark = surface()->FocusMarkRect();
    const QRect event = Event(b1).VisibleRect();
    EXPECT_TRUE(mark.contains(event));
    EXPECT_FALSE(mark.contains(Event(a).VisibleRect()));
    const QImage shown = surface()->grab().toImage();
    const QColor highlight = surface()->palette().color(QPalette::Highlight);
    EXPECT_EQ(shown.pixelColor(mark.left(), event.center().y()), highlight);
    EXPECT_EQ(shown.pixelColor(mark.center().x(), mark.bottom()), highlight);

    // The mouse takes over: no mark, and the arrows scroll instead of walking the events.
    const QPoint empty(surface()->width() - 5, surface()->height() - 5);
    ASSERT_EQ(tl.Graph().ItemAt(empty), nullptr);
    QTest::mouseClick(surface(), Qt::LeftButton, {}, empty);
    EXPECT_TRUE(surface()->FocusMarkRect().isEmpty());
    QTest::keyClick(surface(), Qt::Key_Right);
    EXPECT_EQ(Focused(), QStringLiteral("b1"));
    EXPECT_TRUE(surface()->FocusMarkRect().isEmpty());
    // A key that acts shows the mark again.
    QTest::keyClick(surface(), Qt::Key_End);
    EXPECT_EQ(Focused(), QStringLiteral("c"));
    EXPECT_FALSE(surface()->FocusMarkRect().isEmpty());

    // No mark while the focus is elsewhere.
    after->setFocus();
    EXPECT_TRUE(surface()->FocusMarkRect().isEmpty());
}

TEST_F(SurfaceKeyboardTest, EnterActsAsAClickInEachMouseMode) {
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Right); // b1
    QTest::keyClick(surface(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{b1});
    // Blow-away mode: Enter blows the event away and the next key goes on from where it was.
    tl.SetMouseMode(TMouseMode::BlowAway);
    QTest::keyClick(surface(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(Event(b1).Label().Visible());
    EXPECT_EQ(opened, std::vector<int>{b1});
    QTest::keyClick(surface(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), QStringLiteral("b2"));
}

TEST_F(SurfaceKeyboardTest, DeleteAsksAndDeletesInOneUndoStep) {
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Right); // b1
    dialogs.QueueAnswer(TMsgButton::Cancel);
    QTest::keyClick(surface(), Qt::Key_Delete);
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_EQ(dialogs.Questions()[0].Text, QStringLiteral("Delete this event?"));
    EXPECT_EQ(dialogs.Questions()[0].Caption, QStringLiteral("Delete"));
    EXPECT_TRUE(tl.Events().HasID(b1));

    dialogs.QueueAnswer(TMsgButton::Ok);
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_FALSE(tl.Events().HasID(b1));
    EXPECT_EQ(StoredText(b1, QStringLiteral("Name")), QString());
    // The mark goes on to the next event, and one undo brings the event back.
    EXPECT_EQ(Focused(), QStringLiteral("b2"));
    EXPECT_EQ(dm.History().UndoText(), QStringLiteral("Undo Delete Event"));
    dm.History().Undo();
    EXPECT_EQ(StoredText(b1, QStringLiteral("Name")), QStringLiteral("b1"));

    // Deleting the last event marks the one before it.
    QTest::keyClick(surface(), Qt::Key_End);
    dialogs.QueueAnswer(TMsgButton::Ok);
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_FALSE(tl.Events().HasID(c));
    EXPECT_EQ(Focused(), QStringLiteral("b2"));

    // Kiosk mode deletes nothing and asks nothing.
    tl.SetKioskMode(true);
    dialogs.QueueAnswer(TMsgButton::Ok);
    QTest::keyClick(surface(), Qt::Key_Delete);
    EXPECT_TRUE(tl.Events().HasID(b2));
    EXPECT_EQ(dialogs.Questions().size(), 3u);
}

TEST_F(SurfaceKeyboardTest, TheMenuKeyAndShiftF10OpenTheEventMenuBelowTheEvent) {
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Right); // b1
    std::vector<QPoint> shownAt;
    QString menuName;
    surface()->ExecMenu = [&](QMenu& menu, QPoint at) -> QAction* {
        shownAt.push_back(at);
        menuName = menu.objectName();
        for (QAction* action : menu.actions())
            if (action->text() == QStringLiteral("Align Group"))
                return action;
        return nullptr;
    };
    QTest::keyClick(surface(), Qt::Key_Menu);
    QTest::keyClick(surface(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(shownAt.size(), 2u);
    EXPECT_EQ(menuName, QStringLiteral("ppmBarLabel"));
    const QRect event = Event(b1).VisibleRect();
    const QPoint local = surface()->mapFromGlobal(shownAt[0]);
    EXPECT_EQ(local, QPoint(event.left(), event.bottom() + 1));
    // The chosen entry ran on the marked event: b1 (group "") aligned every event without a
    // group to its X.
    EXPECT_EQ(Event(a).X(), Event(b1).X());
    // F10 alone is no menu; kiosk mode shows none.
    QTest::keyClick(surface(), Qt::Key_F10);
    tl.SetKioskMode(true);
    QTest::keyClick(surface(), Qt::Key_Menu);
    EXPECT_EQ(shownAt.size(), 2u);
}

TEST_F(SurfaceKeyboardTest, HomeAndEndScrollTheEventIntoView) {
    tl.SetAxisOrientation(true);
    tl.SetAxisPos(TAxisPosition::Middle);
    Show(0, 100);
    tl.ApplyZoom(40);
    QCoreApplication::processEvents();
    QScrollBar* bar = view->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    TabIn();
    QTest::keyClick(surface(), Qt::Key_End);
    const QRect seen(QPoint(bar->value(), view->verticalScrollBar()->value()),
                     view->viewport()->size());
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(seen.contains(Event(c).Bar().Rect())) << "bar at " << Event(c).Bar().Left();
    QTest::keyClick(surface(), Qt::Key_Home);
    EXPECT_TRUE(QRect(QPoint(bar->value(), 0), view->viewport()->size())
                    .contains(Event(a).Bar().Rect().topLeft()));
    EXPECT_LT(bar->value(), Event(a).Bar().Left());
}

TEST_F(SurfaceKeyboardTest, ScreenReadersGetEachEventsNameAndDateText) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(surface());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_FALSE(list->text(QAccessible::Name).isEmpty());
    ASSERT_GE(list->childCount(), 4);
    const int ids[] = {a, b1, b2, c};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr);
        const TtlEvent& e = Event(ids[i]);
        EXPECT_EQ(item->text(QAccessible::Name), e.Name());
        EXPECT_EQ(item->text(QAccessible::Description), e.DateText());
        EXPECT_FALSE(e.DateText().isEmpty());
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_EQ(item->rect(),
                  QRect(surface()->mapToGlobal(e.VisibleRect().topLeft()), e.VisibleRect().size()));
        EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
        EXPECT_EQ(list->child(i), item); // one interface per event
    }

    // The keyboard's event is the focused item.
    TabIn();
    QTest::keyClick(surface(), Qt::Key_Right);
    EXPECT_EQ(list->focusChild(), list->child(1));
    EXPECT_TRUE(list->child(1)->state().focused);
    EXPECT_FALSE(list->child(0)->state().focused);

    // The item's "press" opens the event as Enter does.
    QAccessibleInterface* third = list->child(2);
    auto* actions = third->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(opened, std::vector<int>{b2});

    // Items follow their events through a rebuild and end with them.
    QAccessibleInterface* item = list->child(3);
    Show(0, 100);
    EXPECT_TRUE(item->isValid());
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("c"));
    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE ID = %1").arg(c));
    Show(0, 100);
    EXPECT_FALSE(item->isValid());
    EXPECT_EQ(item->text(QAccessible::Name), QString());
}

TEST_F(SurfaceKeyboardTest, ItemsOfEventsThatAreGoneAreLetGo) {
    for (int i = 0; i < 80; ++i)
        AddAt(QStringLiteral("e%1").arg(i), 90, 91 + i * 0.01, 125);
    Show(0, 100);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(surface());
    ASSERT_GE(list->childCount(), 84);
    std::vector<QAccessible::Id> ids;
    for (int i = 0; i < 84; ++i)
        ids.push_back(QAccessible::uniqueId(list->child(i)));
    dm.ffDB.Execute(QStringLiteral("DELETE FROM Event WHERE Start = 90"));
    const int late = AddAt("late", 95, 96, 125);
    Show(0, 100);
    ASSERT_EQ(list->child(4)->text(QAccessible::Name), QStringLiteral("late"));
    EXPECT_TRUE(tl.Events().HasID(late));
    int kept = 0;
    for (QAccessible::Id id : ids)
        kept += QAccessible::accessibleInterface(id) != nullptr;
    EXPECT_EQ(kept, 4); // the items of a, b1, b2 and c
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("a"));
}
