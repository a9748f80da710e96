// SPDX-License-Identifier: GPL-3.0-or-later
// Presentation in the main window: the slide show (one event's click action per tick, from the
// first event, stopping after the last) and kiosk mode.
#include "AppFixture.h"

#include "app/TSlideShow.h"
#include "app/TSpeech.h"
#include "app/ui/TRibbon.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/ui/TEventDetailPage.h"
#include "search/TSearchRequest.h"
#include "search/TtlViews.h"
#include "support/WaitUntil.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using enum TCommandId;

// Each test opens a three-event timeline through the Open action, with the file name answered by
// the scripted dialogs.
class PresentationTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        const QString path = folder + "Three.tml";
        MakeTimelineFile(path, 3);
        Open();
        dialogs.QueueFileName(path);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
    }
    // The ID of the event on the active detail page, or 0 when no event page is on show.
    int ShownEvent() {
        TEventDetailPage* page = window->ActiveDetailPage();
        return page ? page->EventID() : 0;
    }
};

TEST_F(PresentationTest, SlideShowOpensEachEventInTurnAndStopsAfterTheLast) {
    TSlideShow& show = window->SlideShow();
    EXPECT_EQ(show.Position(), 0);
    ASSERT_TRUE(window->Actions().Trigger(actSlideShowPlay));
    EXPECT_TRUE(show.Running());
    EXPECT_EQ(window->ActivePage(), Part(*window, "tshTimeline")) << "the first event waits one interval";
    for (int id : {1, 2, 3}) {
        show.Tick();
        EXPECT_EQ(ShownEvent(), id);
        EXPECT_TRUE(show.Running());
    }
    // The fourth tick finds no event after the last, stops, and leaves event 3 on show.
    show.Tick();
    EXPECT_FALSE(show.Running());
    EXPECT_EQ(ShownEvent(), 3);

    // Used again, from the event page it left on show, it starts from the first event; used
    // while running it stops, from that page too, and so does Esc.
    ASSERT_TRUE(window->Actions().IsEnabled(actSlideShowPlay));
    ASSERT_TRUE(window->Actions().Trigger(actSlideShowPlay));
    // Play again restarts at position 0, so the first tick shows event 1 even from event 3's page.
    show.Tick();
    EXPECT_EQ(ShownEvent(), 1);
    ASSERT_TRUE(window->Actions().IsEnabled(actSlideShowPlay));
    // Triggered while running it stops and resets Position to 0.
    ASSERT_TRUE(window->Actions().Trigger(actSlideShowPlay));
    EXPECT_FALSE(show.Running());
    EXPECT_EQ(show.Position(), 0);
    window->show();
    ASSERT_TRUE(window->Actions().Trigger(actSlideShowPlay));
    show.Tick();
    ASSERT_TRUE(show.Running());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(show.Running());
    EXPECT_EQ(ShownEvent(), 1) << "stopping leaves the page on show";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// ShownEvent is sampled on each poll and a number is added only when it differs from the last one
// seen, so seen lists each event once in the order shown.
TEST_F(PresentationTest, SlideShowRunsOnItsTimer) {
    TSlideShow& show = window->SlideShow();
    show.SetInterval(1);
    ASSERT_TRUE(window->Actions().Trigger(actSlideShowPlay));
    // The timer drives the ticks: waiting for it to stop shows every event in turn.
    QList<int> seen;
    ASSERT_TRUE(vztest::WaitUntil(
        [&] {
            if (ShownEvent() != 0 && (seen.isEmpty() || seen.last() != ShownEvent()))
                seen << ShownEvent();
            return !show.Running();
        },
        "the slide show stops after the last event"));
    EXPECT_EQ(seen, QList<int>({1, 2, 3}));
}

// A saved view named Tens is selected first; kiosk mode must carry that selection over to its own
// list, and the code matches ignoring letter case, as kiosK and KIOSK both do.
TEST_F(PresentationTest, KioskModeTakesTheCodeInAnyLetterCaseAndKeepsTheSelectedView) {
    TSearchRequest tens;
    tens.Clear();
    tens.Keywords = "\"Event 1\"";
    // Saving to Views.ini in the working folder and refilling the list puts Tens at index 1;
    // activated is emitted by hand because setCurrentIndex does not emit it.
    TtlViews(window->Document().File().WorkingFolder() + "Views.ini").SaveView("Tens", false, tens, {});
    window->Document().SearchFlow().FillViewsList();
    Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(1);
    Q_EMIT Part<QComboBox>(*window, "cmbViews")->activated(1);
    ASSERT_EQ(window->Document().SearchFlow().SelectedView(), "Tens");
    window->show();

    dialogs.QueueInput("kiosK");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    EXPECT_TRUE(window->Document().Timeline().KioskMode());
    EXPECT_FALSE(window->Ribbon().isVisible());
    EXPECT_EQ(Part(*window, "pnlTools")->height(), 49);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(Part(*window, "pnlKioskViews")->isVisible());
    EXPECT_FALSE(Part<QComboBox>(*window, "cmbViews")->isVisible());
    // ViewsList gives whichever list is in use, the kiosk one while kiosk mode is on.
    EXPECT_EQ(window->ViewsList(), Part<QComboBox>(*window, "cmbKioskViews"));
    EXPECT_EQ(Part<QComboBox>(*window, "cmbKioskViews")->currentText(), "Tens");
    // The views flow fills the kiosk list now.
    window->ReloadCurrentView();
    EXPECT_EQ(Part<QComboBox>(*window, "cmbKioskViews")->count(), 2);
    EXPECT_EQ(Part<QComboBox>(*window, "cmbKioskViews")->currentText(), "Tens");

    dialogs.QueueInput("KIOSK");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    EXPECT_FALSE(window->Document().Timeline().KioskMode());
    EXPECT_TRUE(window->Ribbon().isVisible());
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(Part(*window, "pnlKioskViews")->isVisible());
    EXPECT_TRUE(Part<QComboBox>(*window, "cmbViews")->isVisible());
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentText(), "Tens");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Event 2 is opened, then Next, Previous, Previous and Back walk 2 to 3, back to 2, to 1, then to
// the timeline page.
TEST_F(PresentationTest, KioskEventToolbarWalksTheShownEventsAndGoesBack) {
    window->resize(1000, 640);
    window->show();
    dialogs.QueueInput("kiosk");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    // The event's click action is passed to the window as the timeline surface would pass it.
    window->SurfaceAction(window->Document().Timeline().Events().EventByID(2)->Click({}));
    ASSERT_EQ(ShownEvent(), 2);
    QStringList tools;
    for (QToolButton* button : Part(*window, "pnlKioskEvent")->findChildren<QToolButton*>())
        if (button->isVisible())
            tools << button->defaultAction()->text();
    EXPECT_EQ(tools, (QStringList{"Previous", "Next", "Back"}));
    for (QWidget* child : Part(*window, "pnlEventTools")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_EQ(child->isVisible(), child == Part(*window, "pnlKioskEvent")) << "only the kiosk toolbar, no help";
    const auto click = [this](const QString& text) {
        for (QToolButton* button : Part(*window, "pnlKioskEvent")->findChildren<QToolButton*>())
            if (button->defaultAction()->text() == text)
                button->click();
    };
    click("Next");
    EXPECT_EQ(ShownEvent(), 3);
    click("Previous");
    click("Previous");
    EXPECT_EQ(ShownEvent(), 1);
    click("Back");
    EXPECT_EQ(window->ActivePage(), Part(*window, "tshTimeline"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(PresentationTest, KioskModeIsLeftByItsKeyAndTheCodeAndGivesTheWindowBack) {
    window->showMaximized();
    Settle();
    ASSERT_TRUE(window->isMaximized());

    dialogs.QueueInput("kiosk");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    ASSERT_TRUE(window->Document().Timeline().KioskMode());
    // Without its frame the desktop may give the window another size.
    window->showNormal();
    window->resize(500, 400);
    Settle();

    // Every other key is off for visitors; this one asks for the code.
    dialogs.QueueInput("wrong");
    // A wrong code shows the refusal and keeps kiosk mode on.
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(window->Document().Timeline().KioskMode());
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{"Incorrect code. Access denied."});
    dialogs.QueueInput("Kiosk");
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(window->Document().Timeline().KioskMode());
    EXPECT_TRUE(window->Ribbon().isVisible());
    Settle();
    EXPECT_TRUE(window->isMaximized()) << "maximised again, as before kiosk mode";

    // Ending the program in kiosk mode stores the placement it had before: the next start is
    // maximised again.
    dialogs.QueueInput("kiosk");
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(window->Document().Timeline().KioskMode());
    window->showNormal();
    window->resize(500, 400);
    // FormDestroy stores the window geometry; restoring it into a fresh widget shows the stored
    // state is maximised, not the 500x400 normal size set in kiosk mode.
    window->FormDestroy();
    const QSettings stored(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
    QWidget next;
    ASSERT_TRUE(next.restoreGeometry(stored.value("MainWindow/Geometry").toByteArray()));
    EXPECT_TRUE(next.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A Code entry in the defaults file replaces the default code: KIOSK is then refused, and mUSEUM
// matches Museum ignoring case.
TEST_F(PresentationTest, WrongKioskCodeChangesNothing) {
    QDir().mkpath(QFileInfo(DefaultSettingsPath()).path());
    ASSERT_TRUE(vztest::WriteAll(DefaultSettingsPath(), "[Kiosk]\r\nCode=Museum\r\n"));
    dialogs.QueueInput("KIOSK");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{"Incorrect code. Access denied."});
    EXPECT_FALSE(window->Document().Timeline().KioskMode());
    dialogs.QueueInput("mUSEUM");
    ASSERT_TRUE(window->Actions().Trigger(actToggleToKioskMode));
    EXPECT_TRUE(window->Document().Timeline().KioskMode());
}

TEST(Speech, TheEngineReceivesTheTextOrTheErrorIsRaised) {
    const QString out = vztest::NewTempFolder("speech") + "/heard.txt";
    // A stand-in engine that writes what it is given; Speak returns before it has finished.
    TSpeech speech("/bin/sh", {"-c", "cat > \"$0.part\" && mv \"$0.part\" \"$0\"", out});
    speech.Speak("Hear this: été & co");
    ASSERT_TRUE(vztest::WaitUntil([&] { return QFile::exists(out); }, "the engine has the text"));
    EXPECT_EQ(QString::fromUtf8(vztest::ReadAll(out)), "Hear this: été & co");
    // An engine path that does not exist makes Speak throw EVzError.
    TSpeech missing("/nonexistent/espeak-ng");
    EXPECT_THROW(missing.Speak("x"), EVzError);
}
