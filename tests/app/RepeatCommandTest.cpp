// SPDX-License-Identifier: GPL-3.0-or-later
// "Duplicate..." from the event menu and the Edit tab, and "Import Pictures...", run from the main
// window with their dialogs filled by the test.
#include "AppFixture.h"

#include "app/ui/TfrmProgress.h"
#include "common/ui/TModalHookScope.h"
#include "display/TSurfaceAction.h"
#include "display/TtlEventList.h"
#include "editing/ui/TfrmDuplicateEvent.h"
#include "editing/ui/TfrmImportPictures.h"
#include "storage/TUndoHistory.h"
#include "support/WaitUntil.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using enum TCommandId;

// Fixture that adds only a count of the events the timeline currently displays; the window, the
// errors and the scripted dialogs come from AppFixture.
class RepeatCommandTest : public AppFixture {
protected:
    // Counts the timeline's event list, which holds what is drawn, not the rows of the event
    // table.
    int Displayed() { return window->Document().Timeline().Events().Count(); }
};

TEST_F(RepeatCommandTest, DuplicateFromTheEventMenuAndFromAnEventsPage) {
    TfrmMain& w = OpenWindowOn("History.tml", 3);
    int asked = 0;
    // The hook answers every modal dialog raised while it is in scope. The dynamic_cast throws
    // std::bad_cast if a dialog of another type appears, so an unexpected dialog fails the test.
    // `asked` counts the calls, so the test can check one dialog per duplication.
    TModalHookScope hook([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmDuplicateEvent&>(d);
        ++asked;
        dialog.edtCopies->setValue(2);
        dialog.cmbUnit->setCurrentIndex(1); // weeks
        EXPECT_TRUE(dialog.btnOK->isEnabled());
        return int(QDialog::Accepted);
    });
    // Duplicating event 2 with two copies takes the three displayed events to five.
    w.SurfaceAction({TSurfaceAction::TKind::DuplicateEvent, 2, {}});
    EXPECT_EQ(Displayed(), 5) << "the copies are shown";
    EXPECT_EQ(w.Document().Data().History().UndoText(), "Undo Duplicate Event");

    // The Edit tab's command follows the event on show.
    ASSERT_TRUE(vztest::WaitUntil([&] { return !w.Actions().Action(actDuplicateEvent)->isEnabled(); },
                                  "Duplicate is disabled with no event chosen"));
    // Opening event 1's page gives the Edit tab's command an event to act on.
    w.ShowEventDetail(1);
    ASSERT_TRUE(vztest::WaitUntil([&] { return w.Actions().Action(actDuplicateEvent)->isEnabled(); },
                                  "Duplicate is enabled on an event's page"));
    ASSERT_TRUE(w.Actions().Trigger(actDuplicateEvent));
    // Both routes go through the same dialog: two calls in all, and 5 + 2 copies = 7 events.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Displayed(), 7);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(RepeatCommandTest, ImportPicturesAddsTheFolderAndRefusesOtherUnits) {
    TfrmMain& w = OpenWindowOn("History.tml", 3);
    const QString pictures = vztest::NewTempFolder("app-pictures");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Two pictures in different formats should give two new events: 3 + 2 = 5, matching "2 events
    // added.".
    ASSERT_TRUE(image.save(pictures + "/Beach.jpg", "JPEG"));
    ASSERT_TRUE(image.save(pictures + "/Pier.png", "PNG"));
    TModalHookScope hook([&](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmImportPictures&>(d);
        dialog.edtFolder->setText(pictures);
        dialog.cmbGroup->setEditText("Summer");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.Actions().Trigger(actImportPictures));
    EXPECT_EQ(Displayed(), 5);
    EXPECT_EQ(dialogs.ShownTexts().last(), "2 events added.");
    EXPECT_FALSE(w.ProgressWindow().isVisible());
    EXPECT_EQ(w.Document().Data().History().UndoText(), "Undo Import Pictures");

    // With the units switched to steps, the next import ends with a message that names Calendar
    // Dates.
    ASSERT_TRUE(w.Actions().Trigger(actUnitsSteps));
    ASSERT_TRUE(w.Actions().Trigger(actImportPictures));
    EXPECT_TRUE(dialogs.ShownTexts().last().contains("Calendar Dates"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
