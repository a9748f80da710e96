// SPDX-License-Identifier: GPL-3.0-or-later
// The "Shift Events" and "Restore Events" dialogs driven through their controls, with the modal
// runner answered by a hook.
#include "display/DisplayFixture.h"

#include "editing/ui/TfrmEventShifter.h"
#include "editing/ui/TfrmRestoreEvents.h"
#include "common/ui/TModalHookScope.h"
#include "time/DateNumbers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QCheckBox>

class ShiftDialogTest : public DisplayFixture {
protected:
    void SetUp() override {
        DisplayFixture::SetUp();
        // Removes the dialog's saved settings group so every test starts from the defaults, such
        // as the amount "10". Without this, the amount and range remembered by an earlier test
        // would carry over and break those checks.
        QSettings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu")).remove(TfrmEventShifter::SettingsGroup());
    }
    double StoredStart(int id) { return StoredText(id, "Start").toDouble(); }
};

TEST_F(ShiftDialogTest, ControlsFollowTheUnitSystemAndTickedEventsMoveWithFeedback) {
    // Years and months give two unit entries, with the minor unit "month(s)" first and
    // preselected.
    SetUnits(usYearsAndMonths);
    const int first = Add("First\nline", 1);
    const int second = Add("Second", 2, 3);
    Show();
    {
        TfrmEventShifter dialog(dm, tl);
        EXPECT_EQ(dialog.windowTitle(), "Shift Events");
        EXPECT_EQ(dialog.edtAmount->text(), "10");
        ASSERT_EQ(dialog.cmbUnit->count(), 2);
        EXPECT_EQ(dialog.cmbUnit->itemText(0), "month(s)");
        EXPECT_EQ(dialog.cmbUnit->currentIndex(), 0);
        EXPECT_TRUE(dialog.rbForwards->isChecked());
        EXPECT_TRUE(dialog.edtFrom->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.dtpFrom->isVisibleTo(&dialog));
        ASSERT_EQ(dialog.lstEvents->count(), 2);
        EXPECT_FALSE(dialog.lstEvents->item(0)->text().contains('\n')) << "line breaks become blanks";
        EXPECT_TRUE(dialog.lstEvents->item(0)->text().startsWith("First line"));

        dialog.edtAmount->setText("6");
        dialog.rbBackwards->setChecked(true);
        // Ticking an event switches the dialog to the ticked-list mode. The next check confirms
        // that.
        dialog.lstEvents->item(1)->setCheckState(Qt::Checked);
        EXPECT_TRUE(dialog.rbSelect->isChecked()) << "ticking an event chooses the list";
        dialog.chkFeedback->setChecked(true);
        // The "from" box is given a value here, but only ticked events move. The unticked event at
        // 1 stays where it is even though it lies above -5.
        dialog.edtFrom->setText("-5");
        // The modal runner calls this hook instead of showing the dialog. The hook clicks OK and
        // returns the dialog's own result, so Execute reports what Ok decided.
        TModalHookScope hook([](QDialog& d) {
            static_cast<TfrmEventShifter&>(d).btnOK->click();
            return d.result();
        });
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(dialogs.ShownTexts(), QStringList{"1 event(s) moved."});
    }
    // Six months backwards is -0.5 in stored years, so the ticked event moves from 2 to 1.5.
    EXPECT_DOUBLE_EQ(StoredStart(second), 1.5);
    EXPECT_DOUBLE_EQ(StoredStart(first), 1);

    // The amount and the range values come back on the next use.
    TfrmEventShifter again(dm, tl);
    EXPECT_EQ(again.edtAmount->text(), "6");
    EXPECT_EQ(again.edtFrom->text(), "-5");
    // The direction is not remembered: the next dialog is back on forwards even though backwards
    // was used.
    EXPECT_TRUE(again.rbForwards->isChecked());
}

TEST_F(ShiftDialogTest, ABadAmountOrARefusedRangeKeepsTheDialogOpenAndChangesNothing) {
    SetUnits(usCalendarDates);
    const int only = Add("Only", 30);
    Show();
    TfrmEventShifter dialog(dm, tl);
    // Calendar dates offer only "day(s)", and the range is entered with date pickers instead of
    // text boxes.
    EXPECT_EQ(dialog.cmbUnit->count(), 1);
    EXPECT_EQ(dialog.cmbUnit->itemText(0), "day(s)");
    EXPECT_TRUE(dialog.dtpFrom->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.edtFrom->isVisibleTo(&dialog));

    std::vector<QString> errors;
    // Errors go to OnError instead of a message box, so the test can read them.
    dialog.OnError = [&errors](const std::exception& e) { errors.push_back(QString::fromUtf8(e.what())); };
    dialog.edtAmount->setText("2.5");
    dialog.Ok();
    EXPECT_EQ(errors, std::vector<QString>{"'2.5' is not a valid integer value"});

    dialog.edtAmount->setText("40");
    dialog.rbBackwards->setChecked(true);
    // A range from day 30 includes the only event. Forty days back would put it at -10, below the
    // zero date, so the shift is refused with the out-of-range box.
    dialog.dtpFrom->setDate(ValueToDate(30));
    dialog.Ok();
    EXPECT_EQ(dialogs.ShownTexts(), QStringList{OutOfRangeText()});
    EXPECT_FALSE(dialog.Shifted());
    EXPECT_DOUBLE_EQ(StoredStart(only), 30);
}

TEST_F(ShiftDialogTest, RestoreListsBlownAwayEventsAndRestoresTheTickedOnes) {
    const int a = Add("Alpha", 1);
    const int b = Add("Beta", 2);
    Add("Gamma", 3);
    Show();
    // State 2 marks an event as blown away. Only Alpha and Beta appear in the list, in that order,
    // and Gamma does not.
    Event(a).SetState(2);
    Event(b).SetState(2);
    TfrmRestoreEvents dialog(dm, tl);
    EXPECT_EQ(dialog.windowTitle(), "Restore Events");
    ASSERT_EQ(dialog.lstEvents->count(), 2);
    EXPECT_TRUE(dialog.lstEvents->item(0)->text().startsWith("Alpha"));
    dialog.lstEvents->item(1)->setCheckState(Qt::Checked);
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Only the ticked row (Beta) is restored, and its stored formatting is rewritten with
    // BlownAway=0. Alpha stays blown away.
    EXPECT_EQ(Event(b).State(), 0);
    EXPECT_EQ(Event(a).State(), 2);
    EXPECT_TRUE(StoredText(b, "Formatting").contains("BlownAway=0"));
}
