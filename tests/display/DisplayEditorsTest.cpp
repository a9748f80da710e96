// SPDX-License-Identifier: GPL-3.0-or-later
// The display settings dialogs run through the modal hook: fill rules, the enable and check
// rules of the axis dialogs, result rules, Cancel and failures.
#include "DisplayFixture.h"

#include "display/ui/TAxisOrientationDialog.h"
#include "display/ui/TAxisStyleDialog.h"
#include "display/ui/TBarWidthChoice.h"
#include "display/ui/TDefaultBarWidthEditor.h"
#include "display/ui/TMaxEventsControl.h"
#include "display/ui/TMaxEventsEditor.h"
#include "display/ui/TMinimumBarHeightEditor.h"
#include "display/ui/TfrmLabelFmt.h"
#include "common/ui/TModalHookScope.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include <stdexcept>
#include <vector>

namespace {
// Looks up a radio button by object name. If it is missing, a non-fatal failure naming the button
// is recorded and nullptr is returned.
QRadioButton* Button(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
}

// Walks the seven axis-dialog button names in this fixed order and keeps those that exist and pass
// `test`. The result therefore follows this order, not the order of clicks, so expected lists such
// as {"rbHorizontal", "rbTop"} must be written in it. Absent buttons are skipped silently.
QStringList Names(QDialog& dialog, bool (*test)(const QRadioButton&)) {
    QStringList names;
    for (const char* n : {"rbVertical", "rbHorizontal", "rbMiddle", "rbLeft", "rbTop", "rbBottom", "rbNone"})
        if (const QRadioButton* b = dialog.findChild<QRadioButton*>(QString::fromLatin1(n)); b && test(*b))
            names << QString::fromLatin1(n);
    return names;
}
// Names of the checked buttons, in the fixed order of Names.
QStringList Checked(QDialog& d) {
    return Names(d, [](const QRadioButton& b) { return b.isChecked(); });
}
// Names of the disabled buttons, in the fixed order of Names. From the cases below, a vertical
// axis disables rbTop and rbBottom, and a horizontal one disables rbLeft.
QStringList Disabled(QDialog& d) {
    return Names(d, [](const QRadioButton& b) { return !b.isEnabled(); });
}
} // namespace

// Each case builds the dialog from a stored orientation and position. The hook then checks the
// starting state, clicks the listed buttons, checks the end state and accepts. Finally the
// runner's fields must hold the wanted orientation and position.
TEST(AxisOrientationDialog, CheckAndEnableRulesAndTheResultingPosition) {
    using enum TAxisPosition;
    // One scenario: the stored inputs, the check and disable state before and after the clicks,
    // the clicks themselves, and the orientation and position the runner must report after OK.
    struct TCase {
        const char* Name;
        bool Horizontal;
        TAxisPosition Position;
        QStringList CheckedAtStart, DisabledAtStart;
        std::vector<const char*> Clicks;
        QStringList CheckedAtEnd, DisabledAtEnd;
        bool WantHorizontal;
        TAxisPosition WantPosition;
    };
    // TAxisPosition(7) is not a named position; it shows as rbNone and comes back as None.
    // Switching vertical to horizontal turns a Left into Top only when rbTop is also clicked.
    // Without that click, Middle and None carry over.
    const TCase cases[] = {
        {"vertical in the middle, then horizontal at the top", false, Middle,
         {"rbVertical", "rbMiddle"}, {"rbTop", "rbBottom"}, {"rbHorizontal", "rbTop"},
         {"rbHorizontal", "rbTop"}, {"rbLeft"}, true, Top},
        {"horizontal keeps the middle checked", false, Middle, {"rbVertical", "rbMiddle"},
         {"rbTop", "rbBottom"}, {"rbHorizontal"}, {"rbHorizontal", "rbMiddle"}, {"rbLeft"}, true, Middle},
        {"none stays none when the orientation changes", false, TAxisPosition(7), {"rbVertical", "rbNone"},
         {"rbTop", "rbBottom"}, {"rbHorizontal"}, {"rbHorizontal", "rbNone"}, {"rbLeft"}, true, None},
        {"vertical on the left stays left", false, Left, {"rbVertical", "rbLeft"}, {"rbTop", "rbBottom"},
         {}, {"rbVertical", "rbLeft"}, {"rbTop", "rbBottom"}, false, Left},
        {"horizontal at the bottom, then vertical goes to the middle", true, Bottom,
         {"rbHorizontal", "rbBottom"}, {"rbLeft"}, {"rbVertical"}, {"rbVertical", "rbMiddle"},
         {"rbTop", "rbBottom"}, false, Middle},
        {"horizontal with the middle chosen after the bottom", true, Bottom, {"rbHorizontal", "rbBottom"},
         {"rbLeft"}, {"rbMiddle"}, {"rbHorizontal", "rbMiddle"}, {"rbLeft"}, true, Middle},
        // A stored left on a horizontal axis is checked but cannot be kept.
        {"horizontal with a stored left", true, Left, {"rbHorizontal", "rbLeft"}, {"rbLeft"}, {},
         {"rbHorizontal", "rbLeft"}, {"rbLeft"}, true, None},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The runner holds the constructor values until Execute copies the dialog's choices into
        // Horizontal, Position and Reposition.
        TAxisOrientationDialog runner(c.Horizontal, c.Position);
        // The hook stands in for the modal loop. It receives the dialog, and the int it returns is
        // taken as the dialog's result. The scope ends with each loop pass, so every case gets its
        // own hook.
        TModalHookScope hook([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Axis");
            EXPECT_EQ(Checked(d), c.CheckedAtStart);
            EXPECT_EQ(Disabled(d), c.DisabledAtStart);
            for (const char* name : c.Clicks)
                if (QRadioButton* b = Button(d, name))
                    b->click();
            EXPECT_EQ(Checked(d), c.CheckedAtEnd);
            EXPECT_EQ(Disabled(d), c.DisabledAtEnd);
            // QDialog::Accepted is an enum value; the cast makes the lambda return int, as the
            // hook expects.
            return int(QDialog::Accepted);
        });
        // Execute gives 1 for an accepted dialog. The next test shows 2 for Cancel and for a
        // failure.
        EXPECT_EQ(runner.Execute(), 1);
        EXPECT_EQ(runner.Horizontal, c.WantHorizontal);
        EXPECT_EQ(runner.Position, c.WantPosition);
        // Reposition stays false unless chkReposition is clicked, which no case here does.
        EXPECT_FALSE(runner.Reposition);
    }
}

// First block: the reposition check box starts unchecked, and ticking it is handed back in
// Reposition. Second block: the same clicks followed by Cancel, or by an exception thrown from the
// hook, must leave every field at its constructor value.
TEST(AxisOrientationDialog, RepositionIsHandedBackAndCancelOrAFailureChangesNothing) {
    {
        TAxisOrientationDialog runner(false, TAxisPosition::Middle);
        TModalHookScope hook([](QDialog& d) {
            auto* check = d.findChild<QCheckBox*>(QStringLiteral("chkReposition"));
            EXPECT_TRUE(check && !check->isChecked() && check->text() == "Reposition events");
            if (check)
                check->click();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(runner.Execute(), 1);
        EXPECT_TRUE(runner.Reposition);
    }
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        TAxisOrientationDialog runner(false, TAxisPosition::Middle);
        // The explicit int return type is needed because one path throws and the other returns an
        // enum value.
        TModalHookScope hook([fail](QDialog& d) -> int {
            Button(d, "rbHorizontal")->click();
            Button(d, "rbTop")->click();
            if (fail)
                throw std::runtime_error("paint failed");
            return QDialog::Rejected;
        });
        // A thrown exception does not escape Execute; the test goes on, and the result is 2, the
        // same as Cancel.
        EXPECT_EQ(runner.Execute(), 2);
        EXPECT_FALSE(runner.Horizontal);
        EXPECT_EQ(runner.Position, TAxisPosition::Middle);
        EXPECT_FALSE(runner.Reposition);
    }
}

// rbDates is enabled only for usCalendarDates. A stored DateBands under other units is still
// checked but disabled, and accepting without a click gives Black. An unrecognised style value
// checks rbBlack. A click on an enabled button sets the result.
TEST(AxisStyleDialog, DatesOnlyForCalendarDatesAndTheResultRule) {
    using enum TAxisStyle;
    struct TCase {
        const char* Name;
        TAxisStyle Style;
        TUnitSystem Units;
        // When Click is nullptr, the dialog is accepted as filled.
        const char* Click; // nullptr: none
        bool DatesEnabled;
        const char* CheckedAtStart;
        TAxisStyle Want;
    };
    const TCase cases[] = {
        {"dates stored, years and months: checked but disabled, gives black", DateBands, usYearsAndMonths,
         nullptr, false, "rbDates", Black},
        {"dates stored, years and months, white chosen", DateBands, usYearsAndMonths, "rbWhite", false,
         "rbDates", White},
        {"dates on calendar dates", DateBands, usCalendarDates, nullptr, true, "rbDates", DateBands},
        {"metallic, dates chosen", Metallic, usCalendarDates, "rbDates", true, "rbMetallic", DateBands},
        {"white kept", White, usYearsAndWeeks, nullptr, false, "rbWhite", White},
        {"an unknown style checks black", TAxisStyle(9), usCalendarDates, nullptr, true, "rbBlack", Black},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAxisStyleDialog runner(c.Style, c.Units);
        TModalHookScope hook([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Axis Style");
            EXPECT_EQ(Button(d, "rbDates")->isEnabled(), c.DatesEnabled);
            EXPECT_TRUE(Button(d, c.CheckedAtStart)->isChecked());
            if (c.Click)
                Button(d, c.Click)->click();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(runner.Execute(), 1);
        EXPECT_EQ(runner.Style, c.Want);
    }
    // Clicking rbDates, then cancelling or throwing, must keep the stored Metallic.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        TAxisStyleDialog runner(TAxisStyle::Metallic, usCalendarDates);
        TModalHookScope hook([fail](QDialog& d) -> int {
            Button(d, "rbDates")->click();
            if (fail)
                throw std::runtime_error("paint failed");
            return QDialog::Rejected;
        });
        EXPECT_EQ(runner.Execute(), 2);
        EXPECT_EQ(runner.Style, TAxisStyle::Metallic);
    }
}

TEST(BarSettingEditors, DefaultWidthMinimumHeightAndMaximumEvents) {
    {
        // A stored width of 7 checks none of the three choices (Checked() is -1). Accepting
        // without a choice still yields Ordinal 1.
        TDefaultBarWidthEditor editor(7, clRed, clBlack);
        TModalHookScope hook([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Bar Width");
            auto* choice = d.findChild<TBarWidthChoice*>();
            EXPECT_EQ(choice->Checked(), -1) << "a stored width outside the three checks none";
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(editor.Execute());
        EXPECT_EQ(editor.Ordinal, 1);
    }
    {
        // A stored width of 2 checks choice index 2. Clicking the first button makes Ordinal 0.
        TDefaultBarWidthEditor editor(2, clRed, clBlack);
        TModalHookScope hook([](QDialog& d) {
            auto* choice = d.findChild<TBarWidthChoice*>();
            EXPECT_EQ(choice->Checked(), 2);
            choice->rbnWidth[0]->click();
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(editor.Execute());
        EXPECT_EQ(editor.Ordinal, 0);
    }
    {
        // The slider runs from 1 to 49. setValue(60) is clamped by QSlider to 49, and that clamped
        // value is what Pixels receives.
        TMinimumBarHeightEditor editor(17);
        TModalHookScope hook([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Min. Bar Height");
            auto* slider = d.findChild<QSlider*>();
            EXPECT_EQ(slider->orientation(), Qt::Vertical);
            EXPECT_EQ(slider->minimum(), 1);
            EXPECT_EQ(slider->maximum(), 49);
            EXPECT_EQ(slider->pageStep(), 10);
            EXPECT_EQ(slider->value(), 17);
            slider->setValue(60);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(editor.Execute());
        EXPECT_EQ(editor.Pixels, 49);
    }
    {
        // The spin box and the slider stay linked both ways, and the "Currently" label follows the
        // box's value.
        TMaxEventsEditor editor(150);
        TModalHookScope hook([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "Maximum Events to Display");
            auto* slider = d.findChild<QSlider*>();
            auto* box = d.findChild<QSpinBox*>(QStringLiteral("spnMaxEvents"));
            auto* current = d.findChild<QLabel*>(QStringLiteral("lblCurrently"));
            EXPECT_EQ(box->maximum(), 1000000);
            EXPECT_EQ(box->value(), 150);
            EXPECT_EQ(current->text(), "Currently: 150");
            // A page of the slider is a power of ten; the box follows it with a round number.
            slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
            EXPECT_EQ(box->value(), 1500);
            EXPECT_EQ(current->text(), "Currently: 1500");
            slider->triggerAction(QAbstractSlider::SliderToMaximum);
            EXPECT_EQ(box->value(), 1000000);
            // A typed number is taken as it is and moves the slider.
            box->setValue(123456);
            EXPECT_EQ(slider->value(), TMaxEventsControl::PositionOf(123456));
            EXPECT_EQ(current->text(), "Currently: 123456");
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(editor.Execute());
        EXPECT_EQ(editor.Count, 123456);
    }
    // This editor's Execute reports a bool, unlike the int of the axis dialogs. Moving the slider
    // and then cancelling leaves Count at 150.
    TMaxEventsEditor cancelled(150);
    TModalHookScope hook([](QDialog& d) {
        d.findChild<QSlider*>()->setValue(900);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(cancelled.Execute());
    EXPECT_EQ(cancelled.Count, 150);
}

// The slider of the most events to display: every position stands for a count no smaller than the
// one before it, its ends are 1 and a million, and a round count is found at its own position.
TEST(MaxEventsControlTest, SliderPositionsAndCountsAgree) {
    // The slider's last position is the one whose count is a million.
    const int last = TMaxEventsControl::PositionOf(1000000);
    EXPECT_EQ(TMaxEventsControl::CountAt(0), 1);
    EXPECT_EQ(TMaxEventsControl::CountAt(last), 1000000);
    // Counts never decrease as the position rises. ASSERT stops at the first break, so a broken
    // map does not flood the output.
    for (int position = 1; position <= last; ++position)
        ASSERT_GE(TMaxEventsControl::CountAt(position), TMaxEventsControl::CountAt(position - 1)) << position;
    // Each round count, and also 150, must map to a position whose count is exactly that number
    // again.
    for (const int count : {1, 2, 10, 100, 150, 1000, 10000, 100000, 1000000})
        EXPECT_EQ(TMaxEventsControl::CountAt(TMaxEventsControl::PositionOf(count)), count) << count;
    // PositionOf clamps: anything below 1 maps to position 0, and anything above a million maps to
    // the last position.
    for (const int outside : {0, -3, 5000000})
        EXPECT_EQ(TMaxEventsControl::PositionOf(outside), outside < 1 ? 0 : last) << outside;
    // SetValue clamps to the range 1 to 1000000 as well: 5000000 reads back as 1000000, and 0
    // reads back as 1.
    TMaxEventsControl control;
    control.SetValue(5000000);
    EXPECT_EQ(control.Value(), 1000000);
    control.SetValue(0);
    EXPECT_EQ(control.Value(), 1);
}

// Runs the Display Properties dialog against the fixture's timeline and data module.
class DisplayPropertiesTest : public DisplayFixture {};

// The label format "%0:s %1:s" checks rbStyle[1], and the stored layout 0 checks rbLayout[1]. The
// Advanced tab is hidden until actViewAdvanced is triggered. After OK with "%1:s", the label shows
// only the event's date text, and layout 0 is kept.
TEST_F(DisplayPropertiesTest, AdvancedPageOnlyAfterViewAdvancedAndTheFormatCodeIsFreeText) {
    const int a = Add("Hastings", 1066);
    Show();
    // The date text is recorded under the old format, so it can be compared with the label after
    // the format changes.
    const QString date = Event(a).DateText();
    ASSERT_FALSE(date.isEmpty());
    tl.SetLabelFmt(QStringLiteral("%0:s %1:s"));
    tl.Bays().SetLayout(0);
    TModalHookScope hook([](QDialog& d) {
        auto& dialog = *qobject_cast<TfrmLabelFmt*>(&d);
        EXPECT_EQ(dialog.windowTitle(), "Display Properties");
        QTabWidget* tabs = dialog.pgcDisplay;
        EXPECT_EQ(tabs->currentWidget(), dialog.tshLabels);
        EXPECT_FALSE(tabs->isTabVisible(tabs->indexOf(dialog.tshAdvanced)));
        EXPECT_TRUE(dialog.rbStyle[1]->isChecked());
        EXPECT_TRUE(dialog.rbLayout[1]->isChecked()) << "tight around axis";
        dialog.actViewAdvanced->trigger();
        EXPECT_TRUE(tabs->isTabVisible(tabs->indexOf(dialog.tshAdvanced)));
        tabs->setCurrentWidget(dialog.tshBays);
        // The dialog is shown so that isVisible can report true at all; otherwise the check on
        // grpLayout would pass whatever the group's own visibility.
        dialog.show();
        EXPECT_FALSE(dialog.grpLayout->isVisible()) << "the layout style is never shown";
        EXPECT_EQ(dialog.memFormat->toPlainText(), "%0:s %1:s");
        dialog.memFormat->setPlainText(QStringLiteral("%1:s"));
        return int(QDialog::Accepted);
    });
    // RunDisplayPropertiesDialog returns true when the dialog is accepted, and only then stores
    // the settings.
    ASSERT_TRUE(RunDisplayPropertiesDialog(tl, nullptr));
    EXPECT_EQ(tl.LabelFmt(), "%1:s");
    EXPECT_EQ(tl.Bays().Settings().Layout, 0);
    // Reloading the events rebuilds their labels with the stored format.
    Show();
    EXPECT_EQ(Event(a).Label().Text(), date) << "only the date text";
}

// A style button is checked only when the stored code matches it exactly. "\r\n" matches 3, while
// a bare "\n" matches none and is stored back unchanged. Clicking a style writes its code over the
// stored one. OK then stores every other control's setting.
TEST_F(DisplayPropertiesTest, StyleButtonsWriteTheCodeAndOkStoresEverySetting) {
    struct TCase {
        QString Stored;
        int Checked;   // -1: none
        int Click;     // -1: none
        QString Want;
    };
    const TCase cases[] = {
        {"%0:s\r\n%1:s", 3, -1, "%0:s\r\n%1:s"},
        {"%0:s\n%1:s", -1, -1, "%0:s\n%1:s"}, // kept as it was when untouched
        {"<%0:s>", -1, -1, "<%0:s>"},
        {"<%0:s>", -1, 2, "%1:s %0:s"},
        {"%0:s", 0, 3, "%0:s\r\n%1:s"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored.toStdString());
        tl.SetLabelFmt(c.Stored);
        tl.Bays().SetLayout(2); // matches no layout button: kept
        // The bay offset slider shows the offset in hundredths: 0.1 appears as 10 and 25 stores
        // 0.25.
        tl.Bays().SetBayOffset(0.1f);
        tl.Events().Settings().HideOverlappingLabels = true;
        TModalHookScope hook([&](QDialog& d) {
            auto& dialog = *qobject_cast<TfrmLabelFmt*>(&d);
            // Exactly the button at index Checked is checked; a Checked of -1 means none of the
            // four may be.
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(dialog.rbStyle[std::size_t(i)]->isChecked(), i == c.Checked) << i;
            for (QRadioButton* b : dialog.rbLayout)
                EXPECT_FALSE(b->isChecked());
            EXPECT_EQ(dialog.tbrBayOffset->value(), 10);
            if (c.Click >= 0)
                dialog.rbStyle[std::size_t(c.Click)]->click();
            dialog.chkAutoWrap->setChecked(true);
            EXPECT_TRUE(dialog.chkHideOverlapping->isChecked());
            dialog.chkHideOverlapping->setChecked(false);
            dialog.chkParentChild->setChecked(true);
            dialog.tbrBayWidth->setValue(200);
            dialog.tbrBayOffset->setValue(25);
            dialog.tbrEventSnap->setValue(40);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(RunDisplayPropertiesDialog(tl, nullptr));
        EXPECT_EQ(tl.LabelFmt(), c.Want);
        EXPECT_TRUE(tl.Events().AutoWrapLabels());
        EXPECT_FALSE(tl.Events().Settings().HideOverlappingLabels);
        EXPECT_TRUE(tl.ParentChildDisplay());
        EXPECT_EQ(tl.Bays().Settings().BayWidth, 200);
        EXPECT_EQ(tl.Bays().Settings().BayOffset, 0.25f);
        EXPECT_EQ(tl.Bays().Settings().Layout, 2);
        EXPECT_EQ(tl.Events().Settings().EventSnap, 40);
    }
    // Editing the format and then cancelling must leave the stored "%0:s" untouched, and the run
    // returns false.
    tl.SetLabelFmt(QStringLiteral("%0:s"));
    TModalHookScope hook([](QDialog& d) {
        qobject_cast<TfrmLabelFmt*>(&d)->memFormat->setPlainText(QStringLiteral("changed"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(RunDisplayPropertiesDialog(tl, nullptr));
    EXPECT_EQ(tl.LabelFmt(), "%0:s");
}
