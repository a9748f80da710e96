// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include "app/ErrorReport.h"
#include "display/TtlDecorations.h"
#include "display/TtlGraph.h"
#include "app/ui/TAppEventFilter.h"
#include "app/ui/TDesktopOpener.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TfrmErrorDialog.h"
#include "app/ui/TfrmOptions.h"
#include "app/ui/TfrmProgress.h"
#include "common/ui/TModalHookScope.h"
#include "display/ui/TMaxEventsControl.h"
#include "common/Errors.h"
#include "display/TtlEventList.h"
#include "storage/IniFile.h"
#include "storage/TimelineLock.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>
#include <set>

using enum TCommandId;

namespace {
// Collects the commands that both have the cmd::Ribbon flag and are enabled right now, so a test
// can compare the whole enabled set with one expected set; an enabled command without that flag is
// left out.
std::set<TCommandId> EnabledCommands(TActionRegistry& r) {
    std::set<TCommandId> enabled;
    for (const TCommandDef& def : TActionRegistry::Commands())
        if ((def.Flags & cmd::Ribbon) && r.IsEnabled(def.Id))
            enabled.insert(def.Id);
    return enabled;
}
} // namespace

// An empty subclass, so these tests report under their own suite name while using AppFixture's
// window, scripted dialogs, errors list and test folder.
class MainWindowTest : public AppFixture {};

TEST_F(MainWindowTest, WithNoTimelineOpenOnlyTheNoFileSetResponds) {
    TfrmMain& w = Open();
    EXPECT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen"));
    EXPECT_EQ(w.windowTitle(), "Zazurovo 3");
    // Comparing whole sets fails on any extra enabled command as well as on a missing one.
    EXPECT_EQ(EnabledCommands(w.Actions()),
              (std::set<TCommandId>{actNew, actOpen, actOpenRecent, FileExit1, actHelp, actAbout, actOptions}));
    // Commands without a ribbon button give null from Button and are skipped; every other button
    // must mirror its action's enabled state.
    for (const TCommandDef& def : TActionRegistry::Commands())
        if (QAbstractButton* b = w.Ribbon().Button(def.Id)) {
            EXPECT_EQ(b->isEnabled(), w.Actions().IsEnabled(def.Id)) << def.Name;
        }
    // isVisibleTo(&w) judges visibility relative to the window, so these checks hold although the
    // window itself is never shown here.
    EXPECT_FALSE(Part(w, "pnlTimelineTools")->isVisibleTo(&w));
    EXPECT_FALSE(Part(w, "pnlEventTools")->isVisibleTo(&w));
    EXPECT_FALSE(w.statusBar()->isVisibleTo(&w));
}

TEST_F(MainWindowTest, RibbonHasTheSevenTabsAndEveryButton) {
    TfrmMain& w = Open();
    TRibbon& ribbon = w.Ribbon();
    QStringList tabs;
    for (int i = 0; i < ribbon.count(); ++i)
        tabs << ribbon.tabText(i);
    EXPECT_EQ(tabs, QStringList({"File", "Setup", "Edit", "Display", "Views", "Exports / Imports", "Other"}));
    // Only top-level ribbon commands get their own button: those with no tab, sub-items of a menu
    // (Parent other than Count) and page-menu entries are skipped.
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        if (def.Tab == TRibbonTab::None || def.Parent != TCommandId::Count || (def.Flags & cmd::PageMenu))
            continue;
        QAbstractButton* b = ribbon.Button(def.Id);
        ASSERT_NE(b, nullptr) << def.Name;
        QAction* action = w.Actions().Action(def.Id);
        // Captions kept with CR LF breaks are compared with those breaks turned into LF, as the
        // action text holds plain newlines.
        EXPECT_EQ(action->text(), QString::fromUtf8(def.Caption).replace("\r\n", "\n")) << def.Name;
        // A tool button shows the action's icon text; any other kind of button shows its full
        // text.
        EXPECT_EQ(b->text(), qobject_cast<QToolButton*>(b) ? action->iconText() : action->text()) << def.Name;
        EXPECT_EQ(b->toolTip(), w.Actions().HintText(def.Id)) << def.Name;
        // A hidden command still has a button; it is just not visible on its tab page.
        EXPECT_EQ(b->isVisibleTo(ribbon.Page(def.Tab)), !(def.Flags & cmd::Hidden)) << def.Name;
        EXPECT_EQ(qobject_cast<QCheckBox*>(b) != nullptr, bool(def.Flags & cmd::CheckBox)) << def.Name;
        // A menu button must carry exactly as many entries as there are commands whose Parent is
        // this command; the inner loop counts them by adding each comparison's bool.
        if (def.Flags & cmd::Menu) {
            auto* tool = qobject_cast<QToolButton*>(b);
            ASSERT_TRUE(tool && tool->menu()) << def.Name;
            int items = 0;
            for (const TCommandDef& item : TActionRegistry::Commands())
                items += item.Parent == def.Id;
            EXPECT_EQ(tool->menu()->actions().size(), items) << def.Name;
        }
    }
    // The Other tab has a page menu, and it holds exactly two actions.
    ASSERT_NE(ribbon.PageMenu(TRibbonTab::Other), nullptr);
    EXPECT_EQ(ribbon.PageMenu(TRibbonTab::Other)->actions().size(), 2);
    EXPECT_EQ(ribbon.currentIndex(), 0) << "the File tab is selected at start-up";
}

// New shows the timeline page with the default name in the title; Save As then names the file and
// records its folder as the last used one, and Close goes back to the no-file page without any
// reported error.
TEST_F(MainWindowTest, NewSaveAsAndClose) {
    TfrmMain& w = Open();
    ASSERT_TRUE(w.Actions().Trigger(actNew));
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    EXPECT_EQ(w.windowTitle(), "Zazurovo 3 - Vezizivu 1");
    EXPECT_TRUE(Part(w, "pnlNewTimeline")->isVisibleTo(Part(w, "tshTimeline")));
    EXPECT_TRUE(Part(w, "pnlTimelineTools")->isVisibleTo(&w));
    EXPECT_FALSE(w.ProgressWindow().isVisible());
    const std::set<TCommandId> enabled = EnabledCommands(w.Actions());
    for (TCommandId id : {actSave, actSaveAs, actClose, actPasswordProtection, actSetAsDef, mnuUnits, mnuDefaults, actGroups,
                          actShiftEvents, actRestoreEvents, mnuAdvancedDisplay, actBarWidth,
                          actMinimumBarHeight, actDefaultBarWidth, actAxisStyle, actAxisOrientation,
                          actBackgroundPic, actNoBackground, actFitBkgnd, actZoomQuery})
        EXPECT_TRUE(enabled.count(id)) << TActionRegistry::Def(id).Name;

    // The scripted dialogs answer the next file-name question with this path, so Save As runs
    // without a user.
    dialogs.QueueFileName(folder + "Mine.tml");
    ASSERT_TRUE(w.Actions().Trigger(actSaveAs));
    EXPECT_EQ(w.windowTitle(), "Zazurovo 3 - Mine.tml");
    EXPECT_TRUE(QFileInfo::exists(folder + "Mine.tml"));
    EXPECT_FALSE(w.ProgressWindow().isVisible()) << "hidden after the save";
    EXPECT_EQ(w.IO().LastUsedFolder(), folder);

    ASSERT_TRUE(w.Actions().Trigger(actClose));
    EXPECT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen"));
    EXPECT_EQ(w.windowTitle(), "Zazurovo 3");
    EXPECT_FALSE(Part(w, "pnlNewTimeline")->isVisibleTo(Part(w, "tshTimeline")));
    EXPECT_FALSE(w.ProgressWindow().isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The Open dialog's folder is fixed at start-up: a first start offers the default timelines folder
// and keeps offering it after opening a file elsewhere, and only the next start offers the folder
// the file was opened from.
TEST_F(MainWindowTest, OpenStartsInTheFolderChosenAtStartUpAndUsesTheFilter) {
    const QString path = folder + "History.tml";
    MakeTimelineFile(path, 3);
    {
        TfrmMain& w = Open();
        EXPECT_EQ(w.DialogFolder(), DefaultMyTimelinesFolder(PersonalFolder())) << "no last used folder yet";
        dialogs.QueueFileName(path);
        ASSERT_TRUE(w.Actions().Trigger(actOpen));
        EXPECT_EQ(w.windowTitle(), "Zazurovo 3 - History.tml");
        EXPECT_EQ(w.DialogFolder(), DefaultMyTimelinesFolder(PersonalFolder())) << "used from the next start";
        // Resetting the window ends this start before the next Open, whose dialog folder must then
        // be the one used here.
        window.reset();
    }
    TfrmMain& again = Open();
    EXPECT_EQ(again.DialogFolder(), folder);
}

// Answering Cancel to the save question makes close() return false and leaves the window shown;
// answering No lets it close without saving.
TEST_F(MainWindowTest, ClosingAModifiedTimelineAsksAndCancelKeepsTheWindow) {
    TfrmMain& w = Open();
    w.show();
    w.Actions().Trigger(actNew);
    w.Document().SetModified(true);
    dialogs.QueueAnswer(TMsgButton::Cancel);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(dialogs.Questions().back().Text, "Do you want to save the changes you made to Vezizivu 1?");
    EXPECT_TRUE(w.isVisible());
    dialogs.QueueAnswer(TMsgButton::No);
    EXPECT_TRUE(w.close());
}

// Each case starts a new window with the path as the second argument; only the existing timeline
// file opens, upper-case extension included, while a text file or a missing path leaves the
// no-file page and shows no dialog.
TEST_F(MainWindowTest, CommandLineOpensOnlyExistingTimelineFiles) {
    MakeTimelineFile(folder + "HISTORY.TML", 2);
    vztest::WriteAll(folder + "notes.txt", "not a timeline");
    const struct {
        QString Arg;
        bool Opens;
    } cases[] = {{folder + "HISTORY.TML", true}, {folder + "notes.txt", false}, {folder + "missing.tml", false}};
    for (const auto& c : cases) {
        TfrmMain& w = Open({"vezizivu", c.Arg});
        w.show();
        Settle();
        EXPECT_EQ(w.ActivePage(), c.Opens ? Part(w, "tshTimeline") : Part(w, "tshNoFileOpen")) << c.Arg.toStdString();
        EXPECT_EQ(w.windowTitle(), c.Opens ? "Zazurovo 3 - HISTORY.TML" : "Zazurovo 3") << c.Arg.toStdString();
        EXPECT_TRUE(dialogs.Shown().empty()) << c.Arg.toStdString();
        window.reset();
    }
    // The text file must still hold exactly what was written, so a rejected argument is never
    // written over.
    EXPECT_EQ(vztest::ReadAll(folder + "notes.txt"), "not a timeline");
}

// Settings stored in the file must show as ticked commands once it opens from the command line:
// the left axis, CaptionPos 2 as the bottom text position, no grid lines, the legend and
// transparent labels, with calendar dates as this file's units.
TEST_F(MainWindowTest, SettingsOfTheOpenedFileTickTheirCommands) {
    MakeTimelineFile(folder + "Ticks.tml", 1, [](const TSettingsParts& parts) {
        parts.Timeline->AxisPos = TAxisPosition::Left;
        parts.Axis->CaptionPos = 2;
        parts.Axis->Gridlines = false;
        parts.Legend->Visible = true;
        parts.Events->TransparentLabels = true;
    });
    TfrmMain& w = Open({"vezizivu", folder + "Ticks.tml"});
    w.show();
    Settle();
    TActionRegistry& a = w.Actions();
    EXPECT_TRUE(a.IsChecked(actAxisLeft));
    EXPECT_FALSE(a.IsChecked(actAxisCentre));
    EXPECT_TRUE(a.IsChecked(actAxisTextBottom));
    EXPECT_FALSE(a.IsChecked(actAxisTextMiddle));
    EXPECT_FALSE(a.IsChecked(actGridLines));
    EXPECT_TRUE(a.IsChecked(actViewLegend));
    EXPECT_TRUE(a.IsChecked(actTransLabels));
    EXPECT_TRUE(a.IsChecked(actUnitsCalendarDates));
    EXPECT_FALSE(a.IsChecked(actPasswordProtection));
}

// Triggering a unit command changes the timeline's unit system and moves the tick to that unit
// alone.
TEST_F(MainWindowTest, UnitMenuChangesTheUnitSystem) {
    TfrmMain& w = Open();
    w.Actions().Trigger(actNew);
    ASSERT_TRUE(w.Actions().Trigger(actUnitsHoursAndMinutes));
    EXPECT_EQ(w.Document().Timeline().Units(), usHoursAndMinutes);
    EXPECT_TRUE(w.Actions().IsChecked(actUnitsHoursAndMinutes));
    EXPECT_FALSE(w.Actions().IsChecked(actUnitsCalendarDates));
}

// The undo action is named after the last step; Ctrl+Z takes it back and Ctrl+Y redoes it, and
// Ctrl+Shift+Z also redoes, since the units are hours and minutes again after an undo followed by
// that key.
TEST_F(MainWindowTest, UndoAndRedoNameTheStepAndFollowTheKeys) {
    TfrmMain& w = Open();
    w.show();
    w.Actions().Trigger(actNew);
    QAction* undo = w.Actions().Action(actUndo);
    QAction* redo = w.Actions().Action(actRedo);
    EXPECT_FALSE(undo->isEnabled()) << "nothing to take back";
    EXPECT_FALSE(redo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo");
    ASSERT_TRUE(w.Actions().Trigger(actUnitsHoursAndMinutes));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "Undo Change Unit System");
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.Document().Timeline().Units(), usCalendarDates);
    EXPECT_TRUE(w.Actions().IsChecked(actUnitsCalendarDates));
    EXPECT_EQ(redo->text(), "Redo Change Unit System");
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.Document().Timeline().Units(), usHoursAndMinutes);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.Document().Timeline().Units(), usHoursAndMinutes);
    // After the undo and redo steps the timeline still counts as modified.
    EXPECT_TRUE(w.Document().State().Modified);
    w.Actions().Trigger(actNew);
    EXPECT_FALSE(undo->isEnabled()) << "a new timeline starts a new history";
}

// While another lock holds the file, Open offers a copy for viewing, accepted here with Ok; the
// copy keeps Save enabled but has password protection off until New clears the copy state.
TEST_F(MainWindowTest, ACopyOpenedForViewingKeepsEditingOff) {
    const QString path = folder + "Shared.tml";
    MakeTimelineFile(path, 1);
    // The lock must already be held before the open, or the file would open normally instead of as
    // a copy.
    TTimelineLock elsewhere(path); // another program has the file open
    ASSERT_TRUE(elsewhere.TryLock());
    TfrmMain& w = Open();
    dialogs.QueueFileName(path);
    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    EXPECT_FALSE(w.Actions().IsEnabled(actPasswordProtection));
    EXPECT_TRUE(w.Actions().IsEnabled(actSave));
    w.Actions().Trigger(actNew);
    EXPECT_TRUE(w.Actions().IsEnabled(actPasswordProtection)) << "New clears the copy state";
}

// On the event detail page only file, print, help, options, slide show and kiosk commands may be
// enabled; any other enabled command fails the loop, and Back returns to the timeline page.
TEST_F(MainWindowTest, EventDetailPageSet) {
    TfrmMain& w = Open();
    w.Actions().Trigger(actNew);
    w.ShowPage(Part(w, "tshSel"));
    // The slide show and kiosk mode are left from the event page they reached.
    const std::set<TCommandId> allowed = {actNew,  actOpen,        actOpenRecent, actSave,     actSaveAs, actClose,
                                          actPrint, FilePrintSetup1, FileExit1,  actCopyTimeline,
                                          actSaveImage, actHelp,     actAbout,    actOptions,
                                          actSlideShowPlay, actToggleToKioskMode};
    for (TCommandId id : EnabledCommands(w.Actions()))
        EXPECT_TRUE(allowed.count(id)) << TActionRegistry::Def(id).Name;
    EXPECT_TRUE(Part(w, "pnlEventTools")->isVisibleTo(&w));
    EXPECT_FALSE(Part(w, "pnlTimelineTools")->isVisibleTo(&w));
    ASSERT_TRUE(w.Actions().Trigger(actBack));
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
}

// Ticking the box asks for a password and sets it; clicking again asks for it once more, and a
// wrong one (differing only in case) is refused with a message while the box stays ticked.
TEST_F(MainWindowTest, PasswordCheckBoxOnTheRibbon) {
    TfrmMain& w = Open();
    w.Actions().Trigger(actNew);
    auto* box = qobject_cast<QCheckBox*>(w.Ribbon().Button(actPasswordProtection));
    ASSERT_NE(box, nullptr);
    dialogs.QueueInput("pw");
    box->click();
    EXPECT_TRUE(w.Document().HasPassword());
    EXPECT_TRUE(box->isChecked());
    dialogs.QueueInput("PW");
    box->click();
    EXPECT_TRUE(box->isChecked()) << "a wrong password ticks the command again";
    EXPECT_EQ(dialogs.Shown().back().Text, "Incorrect.");
}

// However a timeline is opened, its display is built once, for the surface it is shown on: on the
// first run the window is maximized before the timeline given on the command line is built.
TEST_F(MainWindowTest, OpeningBuildsTheDisplayOnceForTheSizeItIsShownAt) {
    // Every way starts from a reset account; an empty HasBeenRun marks a first run, which
    // maximizes the window, while the other ways set a fixed 1000 by 700 size before show.
    MakeTimelineFile(folder + "Once.tml", 30);
    enum class TWay { FirstRunArgument, Argument, OpenCommand, HandedOver };
    for (const TWay way : {TWay::FirstRunArgument, TWay::Argument, TWay::OpenCommand, TWay::HandedOver}) {
        ResetAccount(); // no window placement kept from the way before
        QSettings("Corvane", "Vezizivu").setValue("HasBeenRun", way == TWay::FirstRunArgument ? "" : "1");
        const bool argument = way == TWay::FirstRunArgument || way == TWay::Argument;
        TfrmMain& w = Open(argument ? QStringList{"vezizivu", folder + "Once.tml"} : QStringList{"vezizivu"});
        if (way != TWay::FirstRunArgument)
            w.resize(1000, 700);
        w.show();
        Settle();
        const TtlEventList& events = w.Document().Timeline().Events();
        // With Open and hand-over the file opens after the window has settled, so only builds
        // after this count are compared; for a command-line argument the whole count must be one.
        const quint64 before = events.BuildCount();
        if (way == TWay::OpenCommand) {
            dialogs.QueueFileName(folder + "Once.tml");
            w.Actions().Trigger(actOpen);
        } else if (way == TWay::HandedOver) {
            TDesktopOpener(w).Open(folder + "Once.tml");
        }
        Settle();
        const int way_ = int(way);
        ASSERT_EQ(events.Count(), 30) << way_;
        // Exactly one build per opening, made at the graph's current size, so no build was made
        // for a size the window then left.
        EXPECT_EQ(events.BuildCount() - (argument ? 0 : before), 1u) << way_;
        EXPECT_EQ(events.BuildSurface(), w.Document().Timeline().Graph().Size()) << way_;
        // Only the first-run way ends with a maximized window.
        EXPECT_EQ(w.isMaximized(), way == TWay::FirstRunArgument) << way_;
        window.reset();
    }
}

// A first start maximizes the window and writes HasBeenRun as 1 at once; the window restored to
// normal is the placement kept, so the next start is not maximized.
TEST_F(MainWindowTest, FirstRunMaximisesOnceAndStoresTheValue) {
    EXPECT_EQ(ReadUserValue("HasBeenRun"), "");
    {
        TfrmMain& w = Open();
        w.show();
        Settle();
        EXPECT_TRUE(w.isMaximized());
        EXPECT_EQ(ReadUserValue("HasBeenRun"), "1");
        w.showNormal(); // the user restores the window; its placement is stored at the end
        Settle();
        window.reset();
    }
    TfrmMain& w = Open();
    w.show();
    Settle();
    EXPECT_FALSE(w.isMaximized()) << "later starts keep the stored placement";
}

// An EVzError thrown from a command handler goes to the error list as problem text, while EAbort
// is dropped without a message, and commands keep working afterwards.
TEST_F(MainWindowTest, ErrorsOfACommandAreShownAndTheProgramGoesOn) {
    TfrmMain& w = Open();
    w.show();
    w.Actions().SetHandler(actAbout, [] { throw EVzError("Broken on purpose"); });
    w.Actions().SetHandler(actHelp, [] { throw EAbort(); });
    w.Actions().Trigger(actAbout);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], ProblemText("Broken on purpose"));
    w.Actions().Trigger(actHelp);
    EXPECT_EQ(errors.size(), 1) << "EAbort is silent";
    ASSERT_TRUE(w.Actions().Trigger(actNew));
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline")) << "the program goes on";

    // A write refused by a locked timeline shows the password text.
    dialogs.QueueInput("pw");
    // Setting a password through the queued input locks the data, so a handler that inserts into
    // the event table is refused and reported with the password text.
    w.Actions().Trigger(actPasswordProtection);
    w.Actions().SetHandler(actAbout, [&w] { w.Document().Data().tblEvent.Insert(); });
    w.Actions().Trigger(actAbout);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[1], PasswordProtectedText());

    // "Attempt to close program on Close" ends the program at once, without the save question.
    w.Document().SetModified(true);
    // With closeOnError set, the next command error ends the window although the timeline is
    // modified; the only question allowed is one asking for the password.
    closeOnError = true;
    w.Actions().SetHandler(actAbout, [] { throw EVzError("again"); });
    w.Actions().Trigger(actAbout);
    Settle();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(dialogs.Questions().empty() || dialogs.Questions().back().Text.startsWith("Please enter"));
}

// The error dialog stays on top, shows its text with LF breaks, and CloseProgram follows its check
// box, which starts clear.
TEST_F(MainWindowTest, ErrorWindowTexts) {
    TfrmErrorDialog dialog(PasswordProtectedText());
    EXPECT_EQ(dialog.windowTitle(), "Oops!");
    EXPECT_EQ(dialog.chkCloseProgram->text(), "Attempt to close program on Close");
    EXPECT_EQ(dialog.btnClose->text(), "Close");
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.Text(), QString(PasswordProtectedText()).replace("\r\n", "\n"));
    EXPECT_FALSE(dialog.CloseProgram());
    dialog.chkCloseProgram->setChecked(true);
    EXPECT_TRUE(dialog.CloseProgram());
}

// TitleAt cycles through six titles, index 6 giving the first again; SetStage shows the window
// without making it modal, and hiding it resets both the title cycle and the meter to 0.
TEST_F(MainWindowTest, ProgressTitleCyclesAndTheWindowIsNotModal) {
    const QStringList titles = {"Please Wait",     "Please Wait.",     "Please Wait..", "Please Wait...",
                                "Please Wait....", "Please Wait.....", "Please Wait"};
    for (int i = 0; i < titles.size(); ++i)
        EXPECT_EQ(TfrmProgress::TitleAt(i), titles[i]);
    TfrmMain& w = Open();
    TfrmProgress& p = w.ProgressWindow();
    p.SetStage("Saving...");
    EXPECT_TRUE(p.isVisible());
    EXPECT_FALSE(p.isModal());
    EXPECT_EQ(p.windowTitle(), "Please Wait");
    EXPECT_EQ(p.StageText(), "Saving...");
    p.SetMeter(250, 1000);
    EXPECT_EQ(p.MeterValue(), 250);
    p.HideProgress();
    p.SetStage("Loading...");
    EXPECT_EQ(p.windowTitle(), "Please Wait") << "starts again at the first title";
    EXPECT_EQ(p.MeterValue(), 0);
    p.HideProgress();
}

// Apply writes the wizard option to the settings file and the tutorial flag to the user values at
// once, and sets hints and MaxEvents on the open document.
TEST_F(MainWindowTest, OptionsWriteTheWizardOptionAtOnce) {
    TfrmMain& w = Open();
    w.Document().AppOptions().NewTimelineWizard = true;
    TfrmOptions dialog(w.Document().AppOptions(), *w.Document().SettingsParts().Events);
    EXPECT_TRUE(dialog.chkWizard->isChecked());
    EXPECT_TRUE(dialog.chkWelcome->isChecked()) << "a missing ShowTutorialScreen counts as on";
    dialog.chkWizard->setChecked(false);
    dialog.chkWelcome->setChecked(false);
    dialog.chkShowHints->setChecked(true);
    dialog.ctlMaxEvents->Box()->setValue(501);
    dialog.Apply();
    EXPECT_EQ(TIniFile(DefaultSettingsPath()).ReadString("General", "NewTimelineWizard", {}), "0");
    EXPECT_EQ(ReadUserValue("ShowTutorialScreen"), "0");
    EXPECT_TRUE(w.HintsOn());
    EXPECT_EQ(w.Document().SettingsParts().Events->MaxEvents, 501);
}

// The Options dialog shows and sets MaxEvents up to a million: the slider moves by powers of ten,
// the box beside it takes any number, and each follows the other.
TEST_F(MainWindowTest, OptionsSetMaxEventsUpToAMillionWithTheSliderAndTheBox) {
    // MaxEvents starts at a million; each later case starts from what the previous accepted case
    // left, so cancelling keeps 654321.
    TfrmMain& w = Open();
    TEventListSettings& events = *w.Document().SettingsParts().Events;
    events.MaxEvents = 1000000;
    struct TCase {
        const char* What;
        std::function<void(QSlider&, QSpinBox&)> Change;
        int Result; // Cancel when 0
    };
    const TCase cases[] = {
        {"typed, then a page down", [](QSlider& slider, QSpinBox& box) {
             box.setValue(20000);
             EXPECT_EQ(slider.value(), TMaxEventsControl::PositionOf(20000));
             slider.triggerAction(QAbstractSlider::SliderPageStepSub);
             EXPECT_EQ(box.value(), 2000);
         }, 2000},
        {"slider to the top", [](QSlider& slider, QSpinBox& box) {
             slider.triggerAction(QAbstractSlider::SliderToMaximum);
             EXPECT_EQ(box.value(), 1000000);
         }, 1000000},
        {"typed exactly", [](QSlider&, QSpinBox& box) { box.setValue(654321); }, 654321},
        {"cancelled", [](QSlider&, QSpinBox& box) { box.setValue(7); }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const int before = events.MaxEvents;
        // The hook receives the Options dialog when it is shown modally and returns the result the
        // dialog closes with, Accepted or Rejected.
        TModalHookScope hook([&](QDialog& d) {
            auto* box = d.findChild<QSpinBox*>(QStringLiteral("spnMaxEvents"));
            auto* slider = d.findChild<QSlider*>(QStringLiteral("trkMaxEvents"));
            EXPECT_TRUE(box && slider);
            if (!box || !slider)
                return int(QDialog::Rejected);
            // The box shows MaxEvents as stored, such as 654321, while the slider only sits at the
            // position PositionOf gives for that value.
            EXPECT_EQ(box->value(), before) << "shown as it is, not cut to the slider";
            EXPECT_EQ(slider->value(), TMaxEventsControl::PositionOf(before));
            c.Change(*slider, *box);
            return int(c.Result ? QDialog::Accepted : QDialog::Rejected);
        });
        ASSERT_TRUE(w.Actions().Trigger(actOptions));
        EXPECT_EQ(events.MaxEvents, c.Result ? c.Result : before);
    }
}

// Start-up copies background pictures and icons into the personal folders; FormDestroy then writes
// the options to the settings file and removes the working files of the open timeline.
TEST_F(MainWindowTest, EndWritesTheDefaultsAndFolders) {
    TfrmMain& w = Open();
    EXPECT_TRUE(QFileInfo::exists(BackgroundsFolder(PersonalFolder()) + "blank.jpg"));
    EXPECT_GE(QDir(BackgroundsFolder(PersonalFolder())).entryList({"*.jpg"}).size(), 4);
    EXPECT_FALSE(QDir(IconsFolder(DefaultMyTimelinesFolder(PersonalFolder()))).isEmpty());
    w.Document().AppOptions().HintsOn = true;
    w.Actions().Trigger(actNew);
    const QString work = w.Document().File().WorkingFolder();
    w.FormDestroy();
    EXPECT_EQ(TIniFile(DefaultSettingsPath()).ReadString("General", "HintsOn", {}), "1");
    EXPECT_FALSE(QFileInfo::exists(work + "Event.ff2")) << "working files of the last timeline are removed";
}

// Each full wheel step of 120 moves the box like one arrow key, so -240 moves it down by two; two
// deltas of 60 add up to one step up, the first leaving the value unchanged.
TEST(InputRules, WheelActsAsArrowKeysAndHintsFollowTheOption) {
    bool hints = false;
    TAppEventFilter rules([&] { return hints; });
    qApp->installEventFilter(&rules);
    QSpinBox box;
    box.setRange(0, 100);
    box.setValue(50);
    box.show();
    box.setFocus();
    QApplication::setActiveWindow(&box);
    const struct {
        int Delta;
        int Want;
    } turns[] = {{-120, 49}, {120, 50}, {0, 49}, {60, 49}, {60, 50}, {-240, 48}};
    for (const auto& t : turns) {
        QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, t.Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        EXPECT_EQ(box.value(), t.Want) << t.Delta;
    }
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), box.mapToGlobal(QPoint(1, 1)));
    // eventFilter returning true swallows the tooltip event, so no hint appears while the option
    // is off.
    EXPECT_TRUE(rules.eventFilter(&box, &tip)) << "no hints while they are off";
    hints = true;
    EXPECT_FALSE(rules.eventFilter(&box, &tip));
    // The filter is removed before it goes out of scope, since it was installed on the
    // application.
    qApp->removeEventFilter(&rules);
}

// Opening places the events without a position in bays; that is no change of the user's, so
// closing an untouched timeline asks nothing, and the file stays as it was.
TEST_F(MainWindowTest, OpeningAndClosingUntouchedAsksNothing) {
    // Six events placed into bays on opening must not set Modified; the echo turns any dialog
    // shown during close into a failure, and the file must match its bytes from before.
    MakeTimelineFile(folder + "Placed.tml", 6);
    const QByteArray before = vztest::ReadAll(folder + "Placed.tml");
    TfrmMain& w = Open({"vezizivu", folder + "Placed.tml"});
    w.show();
    Settle();
    ASSERT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    ASSERT_EQ(w.Document().Timeline().Events().Count(), 6);
    EXPECT_FALSE(w.Document().State().Modified);
    dialogs.SetEcho([](const TScriptedDialogs::TShown& shown) {
        ADD_FAILURE() << "asked: " << shown.Text.toStdString();
    });
    EXPECT_TRUE(w.close());
    dialogs.SetEcho({});
    EXPECT_TRUE(dialogs.Questions().empty());
    EXPECT_EQ(vztest::ReadAll(folder + "Placed.tml"), before);
}

// The decoration commands are enabled on an opened timeline; the legend is hidden while the event
// page is shown and returns to its earlier state on Back, checked for both states.
TEST_F(MainWindowTest, TheLegendCommandTicksAndTheLegendLeavesWithTheTimelinePage) {
    MakeTimelineFile(folder + "Legend.tml", 3);
    TfrmMain& w = Open({"vezizivu", folder + "Legend.tml"});
    w.show();
    Settle();
    TActionRegistry& a = w.Actions();
    TtlDecorations& d = w.Document().Timeline().Decorations();
    for (TCommandId id : {actViewLegend, actViewTitle, actAnnotation, actGridLines, actAxisText,
                          actAxisTextTop, actBarColour, actLabelFont, actAxisFont})
        EXPECT_TRUE(a.IsEnabled(id)) << TActionRegistry::Def(id).Name;
    ASSERT_FALSE(d.LegendVisible());
    ASSERT_TRUE(a.Trigger(actViewLegend));
    EXPECT_TRUE(d.LegendVisible());
    EXPECT_TRUE(a.IsChecked(actViewLegend));

    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        d.SetLegendVisible(before);
        w.ShowPage(Part(w, "tshSel"));
        EXPECT_FALSE(d.LegendVisible());
        ASSERT_TRUE(a.Trigger(actBack));
        EXPECT_EQ(d.LegendVisible(), before);
    }

    ASSERT_TRUE(a.Trigger(actViewTitle));
    EXPECT_TRUE(d.Title().Visible());
    ASSERT_TRUE(a.Trigger(actAnnotation));
    EXPECT_TRUE(d.IntroBox().Visible());
}

// A legend stored far past the right edge and above the top is moved inside on opening: its right
// edge fits within the graph width and its top becomes 0.
TEST_F(MainWindowTest, ALegendPlacedBeyondTheSurfaceIsKeptAtItsRightEdge) {
    MakeTimelineFile(folder + "Far.tml", 1, [](const TSettingsParts& parts) {
        parts.Legend->Left = 100000;
        parts.Legend->Top = -40;
        parts.Legend->Visible = true;
    });
    TfrmMain& w = Open();
    w.resize(1000, 700);
    w.show();
    Settle();
    dialogs.QueueFileName(folder + "Far.tml");
    ASSERT_TRUE(w.Actions().Trigger(actOpen));
    Settle();
    TTimeLine& tl = w.Document().Timeline();
    // Against the right edge of the area the timeline fills (the legend's size at reading is
    // that of its empty panel).
    const int left = tl.LegendSettings().Left;
    // The left edge lies in the right half of the graph while left plus the legend's width stays
    // within it; with a 900 wide graph and a 200 wide legend, left lies between 451 and 700.
    EXPECT_GT(left, tl.Graph().Size().width() / 2);
    EXPECT_LE(left + tl.Decorations().Legend().Size().width(), tl.Graph().Size().width());
    EXPECT_EQ(tl.LegendSettings().Top, 0);
}
