// SPDX-License-Identifier: GPL-3.0-or-later
// The main window without a mouse: Tab reaches the timeline from the ribbon, and Enter on the
// marked event opens its page as a click does.
#include "AppFixture.h"

#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/ui/TtlGraphWidget.h"
#include "editing/ui/TEventDetailPage.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

using enum TCommandId;

TEST_F(AppFixture, TabReachesTheTimelineAndEnterOpensTheMarkedEvent) {
    TfrmMain& w = OpenWindowOn("Keys.tml", 30);
    // The headless platform leaves the activation with the hidden progress window.
    QApplication::setActiveWindow(&w);
    auto* surface = w.findChild<TtlGraphWidget*>();
    auto* views = w.findChild<QComboBox*>(QStringLiteral("cmbViews"));
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(views, nullptr);
    views->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 40 && !surface->hasFocus(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    ASSERT_TRUE(surface->hasFocus());
    ASSERT_NE(surface->FocusedEvent(), nullptr);
    const auto& order = surface->EventsInTimeOrder();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(surface->FocusedEvent(), order[0]);
    QTest::keyClick(surface, Qt::Key_Right);
    const int id = order[1]->ID();
    QTest::keyClick(surface, Qt::Key_Return);
    ASSERT_NE(w.ActiveDetailPage(), nullptr);
    EXPECT_EQ(w.ActiveDetailPage()->EventID(), id);
}
