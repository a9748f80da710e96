// SPDX-License-Identifier: GPL-3.0-or-later
// "Miscellaneous Bar Settings" run on a timeline's settings through the modal hook.
#include "DisplayFixture.h"

#include "display/ui/TBarWidthChoice.h"
#include "display/ui/TdlgBays.h"
#include "display/ui/TdlgLabelStyle.h"
#include "display/ui/TfrmBarWidth.h"
#include "common/ui/TModalHookScope.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

class BarSettingsDialogTest : public DisplayFixture {
protected:
    // The event-list part of the timeline's settings, which the dialog reads and writes in place.
    TEventListSettings& Events() { return *tl.SettingsParts().Events; }
};

// The hook hands the dialog to the lambda, and the lambda returns the dialog's result code. Here
// the lambda checks that the dialog is filled from the timeline, changes all three settings and
// presses OK.
TEST_F(BarSettingsDialogTest, FilledFromTheTimelineAndOkWritesTheThreeSettings) {
    tl.SetBarWidthOrd(2);
    Events().MinBarHeight = 17;
    Events().ShowRealBarHeight = true;
    bool ran = false;
    TModalHookScope hook([&](QDialog& d) {
        auto& dialog = *qobject_cast<TfrmBarWidth*>(&d);
        ran = true;
        EXPECT_EQ(dialog.windowTitle(), "Miscellaneous Bar Settings");
        EXPECT_EQ(dialog.pgcBarWidth->currentWidget(), dialog.tshWidth) << "opens on Width";
        EXPECT_TRUE(dialog.pgcBarWidth->isTabVisible(dialog.pgcBarWidth->indexOf(dialog.tshOther)));
        // The ord 2 set above checks the third width button.
        EXPECT_TRUE(dialog.barWidth->rbnWidth[2]->isChecked());
        // The minimum-height slider runs from 1 to 49 and starts at the stored 17.
        EXPECT_EQ(dialog.trkMinBarHeight->minimum(), 1);
        EXPECT_EQ(dialog.trkMinBarHeight->maximum(), 49);
        EXPECT_EQ(dialog.trkMinBarHeight->value(), 17);
        EXPECT_TRUE(dialog.chkShowRealBarHeight->isChecked());
        dialog.barWidth->rbnWidth[0]->click();
        dialog.trkMinBarHeight->setValue(30);
        dialog.chkShowRealBarHeight->click();
        // Clicking OK sets the result that the lambda returns, so the run counts as accepted.
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    });
    // True means OK was pressed, and the new values must then be on the timeline.
    EXPECT_TRUE(RunBarSettingsDialog(tl, nullptr));
    EXPECT_TRUE(ran);
    EXPECT_EQ(tl.BarWidthOrd(), 0);
    EXPECT_EQ(Events().MinBarHeight, 30);
    EXPECT_FALSE(Events().ShowRealBarHeight);
}

// Changes made before Cancel must not reach the timeline.
TEST_F(BarSettingsDialogTest, CancelAndAnUncheckedWidthKeepTheSettings) {
    tl.SetBarWidthOrd(1);
    Events().MinBarHeight = 10;
    {
        TModalHookScope hook([](QDialog& d) {
            auto& dialog = *qobject_cast<TfrmBarWidth*>(&d);
            dialog.barWidth->rbnWidth[2]->click();
            dialog.trkMinBarHeight->setValue(40);
            dialog.buttons->button(QDialogButtonBox::Cancel)->click();
            return dialog.result();
        });
        EXPECT_FALSE(RunBarSettingsDialog(tl, nullptr));
    }
    EXPECT_EQ(tl.BarWidthOrd(), 1);
    EXPECT_EQ(Events().MinBarHeight, 10);

    // A stored thickness outside the three checks no button; OK keeps it.
    tl.SetBarWidthOrd(7);
    TModalHookScope hook([](QDialog& d) {
        auto& dialog = *qobject_cast<TfrmBarWidth*>(&d);
        // Checked() gives -1 when no width button is checked.
        EXPECT_EQ(dialog.barWidth->Checked(), -1);
        // Accepted without touching anything, so OK must leave the stored 7 as it is.
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(RunBarSettingsDialog(tl, nullptr));
    EXPECT_EQ(tl.BarWidthOrd(), 7);
}

// Started from a width ord and two colours, the dialog hides the Other tab and checks the button
// for ord 0. Clicking the sample 60 pixels right of the third button chooses 2, which the run
// returns.
TEST_F(BarSettingsDialogTest, TheGroupsChoiceHidesOtherAndClickingASampleChoosesIt) {
    std::optional<int> seen;
    TModalHookScope hook([&](QDialog& d) {
        auto& dialog = *qobject_cast<TfrmBarWidth*>(&d);
        EXPECT_FALSE(dialog.pgcBarWidth->isTabVisible(dialog.pgcBarWidth->indexOf(dialog.tshOther)));
        seen = dialog.barWidth->Checked();
        // The dialog is shown so the layout gives the buttons and samples real geometry for
        // childAt.
        dialog.show();
        QWidget* thick = dialog.barWidth->rbnWidth[2]->parentWidget()->childAt(
            dialog.barWidth->rbnWidth[2]->geometry().right() + 60, dialog.barWidth->rbnWidth[2]->geometry().center().y());
        EXPECT_NE(thick, nullptr);
        // Guarded so a missing sample fails the check above rather than crashing.
        if (thick)
            QTest::mouseClick(thick, Qt::LeftButton);
        dialog.buttons->button(QDialogButtonBox::Ok)->click();
        return dialog.result();
    });
    EXPECT_EQ(RunBarWidthDialog(0, clRed, clBlack, nullptr), 2);
    EXPECT_EQ(seen, 0);
}

// Each of the four known formats checks its own button. Any other stored format checks none, and
// LabelFmt then gives the dates-below format.
TEST(LabelStyleDialog, ChecksTheMatchingButtonAndGivesDatesBelowWhenNoneIs) {
    struct TCase {
        QString Stored;
        int Checked; // index of the checked button, -1 for none
    };
    const TCase cases[] = {{"%0:s\r\n%1:s", 0}, {"%1:s %0:s", 1}, {"%0:s %1:s", 2},
                           {"%0:s", 3},         {"%1:s only", -1}, {"", -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        TdlgLabelStyle dialog;
        dialog.SetLabelFmt(c.Stored);
        const QRadioButton* buttons[] = {dialog.rbBelow, dialog.rbLeft, dialog.rbRight,
                                         dialog.rbNoDates};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(buttons[i]->isChecked(), i == c.Checked) << i;
        // Checked <= 0 covers both the first button and no button, and both read back as
        // "%0:s\r\n%1:s".
        EXPECT_EQ(dialog.LabelFmt(), c.Checked <= 0 ? QString("%0:s\r\n%1:s") : c.Stored);
    }
    // A typed format is replaced by the format of whichever button was clicked last.
    TdlgLabelStyle dialog;
    dialog.SetLabelFmt("typed");
    dialog.rbNoDates->click();
    dialog.rbLeft->click();
    EXPECT_FALSE(dialog.rbNoDates->isChecked());
    EXPECT_EQ(dialog.LabelFmt(), "%1:s %0:s");
}

// The offset slider shows percent, so 0.1 fills it with 10 and a value of 25 reads back as 0.25.
TEST(BaysDialog, TheOffsetShowsInPercentAndIsStoredAsAFraction) {
    TdlgBays dialog;
    dialog.Fill(120, 0.1f, 25);
    EXPECT_EQ(dialog.tbrBayOffset->value(), 10);
    EXPECT_EQ(dialog.tbrBayWidth->value(), 120);
    EXPECT_EQ(dialog.tbrEventSnap->value(), 25);
    dialog.tbrBayOffset->setValue(25);
    EXPECT_EQ(dialog.BayOffset(), 0.25f);
    // The sliders keep the dialog's limits.
    dialog.Fill(1000, 5.0f, 0);
    // Values outside the sliders' limits are clamped: width 1000 to 361, offset 5.0 (500 %) to
    // 100, and snap 0 to 1.
    EXPECT_EQ(dialog.BayWidth(), 361);
    EXPECT_EQ(dialog.tbrBayOffset->value(), 100);
    EXPECT_EQ(dialog.EventSnap(), 1);
}
