// SPDX-License-Identifier: GPL-3.0-or-later
// "Shift Events...", "Import from Vezizivu..." and the two smart commands run from the main
// window, with every question and file dialog answered by the test.
#include "AppFixture.h"

#include "app/ui/TfrmHelp.h"
#include "app/ui/TfrmProgress.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/ui/TfrmEventShifter.h"
#include "common/ui/TModalHookScope.h"
#include "storage/TimelineFile.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using enum TCommandId;

// Each test starts with the main window open on History.tml, made with three events and opened
// through the Open command, whose file dialog takes the path queued just before it.
class TimelineExchangeCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = folder + "History.tml";
        MakeTimelineFile(path, 3);
        Open();
        // The name is queued before the command runs, because the Open command takes it from the
        // scripted dialogs while it runs.
        dialogs.QueueFileName(path);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
    }
    // Counts the events the display holds, not the rows in the database, so a count that changes
    // here shows the display was rebuilt.
    int Displayed() { return window->Document().Timeline().Events().Count(); }
    // Reads a start straight from the Event table, so a test can compare what was stored with what
    // the display holds for the same ID.
    double StoredStart(int id) {
        TQuery q(window->Document().Data().ffDB, "q", QStringLiteral("select Start from Event where ID = %1").arg(id));
        q.Open();
        return q.Value(0).toDouble();
    }
    QString path;
};

TEST_F(TimelineExchangeCommandTest, ShiftMovesTheTickedEventAndTheDisplayFollows) {
    const double before = StoredStart(1);
    // The hook fills in the shifter: an amount of 2 in the last unit the combo offers, only the
    // first listed event ticked, then OK; it returns the dialog's result.
    TModalHookScope hook([](QDialog& d) {
        auto& shifter = dynamic_cast<TfrmEventShifter&>(d);
        shifter.edtAmount->setText("2");
        shifter.cmbUnit->setCurrentIndex(shifter.cmbUnit->count() - 1);
        shifter.lstEvents->item(0)->setCheckState(Qt::Checked);
        shifter.btnOK->click();
        return shifter.result();
    });
    ASSERT_TRUE(window->Actions().Trigger(actShiftEvents));
    // Compares the stored start of the first displayed event with event 1's start, which was taken
    // before the command ran.
    const TtlEvent& first = window->Document().Timeline().Events().At(0);
    EXPECT_NE(StoredStart(first.ID()), before);
    TtlEvent* shown = window->Document().Timeline().Events().EventByID(1);
    ASSERT_NE(shown, nullptr);
    // The displayed start equals the stored one only if the display was built again from the
    // database after the shift.
    EXPECT_DOUBLE_EQ(shown->Start(), StoredStart(1)) << "the display was built again";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The help link of each dialog opens the topic named by its caption.
TEST_F(TimelineExchangeCommandTest, ShiftAndRestoreOpenTheHelpTopicOfTheirCaption) {
    // One case per command, each with the help topic its dialog's caption names.
    const struct {
        TCommandId Command;
        const char* Topic;
    } cases[] = {{actShiftEvents, "Shift Events"}, {actRestoreEvents, "Restore Events"}};
    for (const auto& k : cases) {
        // A dialog with no lnkHelp label is rejected at once, with no help opened by the hook.
        TModalHookScope hook([](QDialog& d) {
            auto* help = d.findChild<QLabel*>("lnkHelp");
            if (!help)
                return int(QDialog::Rejected);
            // Emitting linkActivated acts as a click on the link; rejecting afterwards closes the
            // dialog so the command can return.
            Q_EMIT help->linkActivated("#");
            d.reject();
            return d.result();
        });
        window->Actions().Trigger(k.Command);
        // The help window is looked for among the main window's children.
        auto* help = window->findChild<TfrmHelp*>();
        ASSERT_NE(help, nullptr) << k.Topic;
        EXPECT_EQ(help->CurrentTopic(), k.Topic);
    }
}

TEST_F(TimelineExchangeCommandTest, ImportAndSmartExchangeFromTheRibbon) {
    // The file first holds plain text, so the import refuses it with the invalid-file message, the
    // three events stay, and no progress window is left showing.
    const QString other = vztest::NewTempFolder("app-other") + "/Other.tml";
    ASSERT_TRUE(vztest::WriteAll(other, "no archive here"));
    dialogs.QueueFileName(other);
    ASSERT_TRUE(window->Actions().Trigger(actImportEvents));
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{TTimelineFile::NotValidFileText()});
    EXPECT_EQ(Displayed(), 3);
    EXPECT_FALSE(window->ProgressWindow().isVisible());

    // Once the same path holds a real timeline of two events, the import takes them: 3 + 2 = 5
    // displayed.
    MakeTimelineFile(other, 2);
    dialogs.QueueFileName(other);
    ASSERT_TRUE(window->Actions().Trigger(actImportEvents));
    EXPECT_EQ(Displayed(), 5) << "all events shown after the import";

    const QString out = vztest::NewTempFolder("app-smart");
    // Three Ok answers are queued ahead of the file name, for the message boxes the export may
    // show.
    for (int i = 0; i < 3; ++i)
        dialogs.QueueAnswer(TMsgButton::Ok);
    dialogs.QueueFileName(out + "/Part.tml");
    ASSERT_TRUE(window->Actions().Trigger(actMiniSmartExport));
    // The export joins the timeline's name to the chosen one: Part.tml, chosen while History.tml
    // is open, becomes History_Part.tml.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"History_Part.tml"});
    EXPECT_FALSE(window->Document().State().Modified) << "saved before the export";

    for (int i = 0; i < 3; ++i)
        dialogs.QueueAnswer(TMsgButton::Ok);
    dialogs.QueueFileName(out + "/History_Part.tml");
    dialogs.ClearShown();
    // The export comes back onto the events it came from, so the count stays at 5 rather than
    // growing.
    ASSERT_TRUE(window->Actions().Trigger(actMiniSmartImport));
    EXPECT_EQ(Displayed(), 5) << "every exported event came back onto itself";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // The other timeline never came from this one.
    for (int i = 0; i < 3; ++i)
        dialogs.QueueAnswer(TMsgButton::Ok);
    dialogs.QueueFileName(other);
    dialogs.ClearShown();
    // Other.tml shares no IDs with this timeline, so the smart import ends on the blank-ID message
    // and the count stays at 5.
    ASSERT_TRUE(window->Actions().Trigger(actMiniSmartImport));
    ASSERT_FALSE(dialogs.ShownTexts().isEmpty());
    EXPECT_TRUE(dialogs.ShownTexts().last().startsWith("Blank ID or Source ID (code 2288998)."));
    EXPECT_EQ(Displayed(), 5);
}
