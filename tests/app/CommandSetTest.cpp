// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command set as the user meets it: what responds on each page, the unit-system
// menu, the display switches, the keys and the rough edges of the window.
#include "AppFixture.h"

#include "app/ui/TQtDialogs.h"
#include "app/ui/TRibbon.h"
#include "app/ui/TWindowCommands.h"
#include "app/ui/TfrmProgress.h"
#include "display/TtlAxis.h"
#include "display/TtlEventList.h"
#include "common/ui/TModalHookScope.h"
#include "storage/TdtmMain.h"
#include "support/WaitUntil.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

using enum TCommandId;

namespace {
// Lets the event loop run out of work, as it does between the user's actions: the waiting events
// run, then the loop is about to wait for more, which is when the window's idle rules run.
::testing::AssertionResult Idle() {
    // Events already waiting run first, so the signal caught below marks the loop running dry
    // rather than a wait that happened earlier.
    QCoreApplication::processEvents();
    bool idle = false;
    // `aboutToBlock` fires just before the dispatcher waits for new events. That is the moment the
    // window's idle rules update the commands.
    const QMetaObject::Connection c = QObject::connect(QAbstractEventDispatcher::instance(),
                                                       &QAbstractEventDispatcher::aboutToBlock,
                                                       [&idle] { idle = true; });
    const ::testing::AssertionResult result =
        vztest::WaitUntil([&idle] { return idle; }, "the event loop runs out of work");
    // The connection is removed before returning because its lambda holds a reference to the local
    // `idle`, which dies with this call.
    QObject::disconnect(c);
    return result;
}

// Walks every command in the table, not only those with ribbon buttons, and collects the ones the
// registry reports as enabled.
std::set<TCommandId> Responding(const TActionRegistry& r) {
    std::set<TCommandId> enabled;
    for (const TCommandDef& def : TActionRegistry::Commands())
        if (r.IsEnabled(def.Id))
            enabled.insert(def.Id);
    return enabled;
}

// One stored event row. The defaulted `==` lets whole vectors of rows be compared before and after
// a command.
struct TRow {
    QString Name;
    QVariant Start, End;
    bool operator==(const TRow&) const = default;
};

// Reads every row of the event table in table order. This moves the table's current row, leaving
// it at the end.
std::vector<TRow> StoredRows(TTimelineDocument& doc) {
    std::vector<TRow> rows;
    TTable& t = doc.Data().tblEvent;
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({t.Value("Name").toString(), t.Value("Start"), t.Value("End")});
    return rows;
}
} // namespace

class CommandSetTest : public AppFixture {
protected:
    // Writes a timeline of `events` events, which `adjust` may change first, then opens it from
    // the command line. It expects the window to land on the timeline page.
    TfrmMain& OpenTimeline(int events, const std::function<void(const TSettingsParts&)>& adjust = {}) {
        MakeTimelineFile(folder + "Commands.tml", events, adjust);
        TfrmMain& w = Open({"vezizivu", folder + "Commands.tml"});
        w.show();
        Settle();
        EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
        return w;
    }
};

// Every command of the registry is walked, those no ribbon button offers included.
TEST_F(CommandSetTest, WithNoTimelineOnlyTheNoFileSetResponds) {
    // A fresh window with no timeline must enable exactly these seven commands.
    TfrmMain& w = Open();
    const std::set<TCommandId> noFile = {actNew, actOpen, actOpenRecent, FileExit1, actHelp, actAbout, actOptions};
    EXPECT_EQ(Responding(w.Actions()), noFile);

    // After a timeline was open and closed, too.
    w.Actions().Trigger(actNew);
    // `actNew` opens an empty timeline, and closing it must bring the window back to the same
    // state.
    ASSERT_TRUE(w.Actions().Trigger(actClose));
    EXPECT_EQ(Responding(w.Actions()), noFile);
    for (const TCommandDef& def : TActionRegistry::Commands())
        if (!noFile.count(def.Id)) {
            // Every other command must refuse to run, which also shows that none of them changes
            // the page or reports an error.
            EXPECT_FALSE(w.Actions().Trigger(def.Id)) << def.Name;
        }
    EXPECT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Each row gives a command and whether it is enabled on the timeline page and on the `tshSel`
// page. For example, `actBack` is on only on `tshSel`, while `actSave` is on for both.
TEST_F(CommandSetTest, EachPageEnablesItsOwnCommands) {
    TfrmMain& w = OpenTimeline(3);
    TActionRegistry& a = w.Actions();
    const struct {
        TCommandId Id;
        bool OnTimeline, OnDetail;
    } cases[] = {{actBack, false, true},       {actNext, false, true},    {actPrevious, false, true},
                 {actCopy, false, true},       {actShowAll, true, false}, {actClearX, true, false},
                 {actZoomIn, true, false},     {actSave, true, true},     {actCopyTimeline, true, true},
                 {actProperties, true, false}, {actGroups, true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(a.IsEnabled(c.Id), c.OnTimeline) << TActionRegistry::Def(c.Id).Name;
    }
    w.ShowPage(Part(w, "tshSel"));
    for (const auto& c : cases) {
        EXPECT_EQ(a.IsEnabled(c.Id), c.OnDetail) << TActionRegistry::Def(c.Id).Name;
    }
}

// A command with no work behind it stays disabled and says why in its hint; one with work says
// nothing of the kind.
TEST_F(CommandSetTest, CommandsWithoutWorkAreDisabledAndSaySo) {
    TfrmMain& w = OpenTimeline(2);
    TActionRegistry& a = w.Actions();
    for (const TCommandDef& def : TActionRegistry::Commands()) {
        // Menu entries are skipped; they have no handler of their own, and their state follows
        // their items.
        if (def.Flags & cmd::Menu)
            continue;
        const QString hint = a.Action(def.Id)->toolTip();
        EXPECT_TRUE(hint.startsWith(QString::fromUtf8(def.Hint))) << def.Name;
        // The "not available" ending is present exactly when the command has no handler.
        EXPECT_EQ(hint.endsWith(TActionRegistry::NotAvailableText()), !a.HasHandler(def.Id)) << def.Name;
        if (!a.HasHandler(def.Id)) {
            EXPECT_FALSE(a.IsEnabled(def.Id)) << def.Name;
        }
    }
    // The ribbon's buttons show the same hint.
    EXPECT_EQ(w.Ribbon().Button(actSave)->toolTip(), a.Action(actSave)->toolTip());
}

// Opens a timeline in hours and minutes and sets a wrong tick on purpose. Emitting `aboutToShow`
// must then retick the menu from the timeline's real unit system.
TEST_F(CommandSetTest, UnitMenuTicksTheTimelinesSystemAndChoosingItAgainChangesNothing) {
    TfrmMain& w = OpenTimeline(4, [](const TSettingsParts& parts) {
        parts.State->Units = usHoursAndMinutes;
        parts.Axis->Style = TAxisStyle::White;
    });
    TActionRegistry& a = w.Actions();
    TTimeLine& tl = w.Document().Timeline();
    ASSERT_EQ(tl.Units(), usHoursAndMinutes);
    a.SetChecked(actUnitsSteps, true); // whatever the tick was, opening the menu shows the truth
    auto* units = qobject_cast<QToolButton*>(w.Ribbon().Button(mnuUnits));
    ASSERT_TRUE(units && units->menu());
    Q_EMIT units->menu()->aboutToShow();
    EXPECT_TRUE(a.IsChecked(actUnitsHoursAndMinutes));
    EXPECT_FALSE(a.IsChecked(actUnitsSteps));

    const std::vector<TRow> before = StoredRows(w.Document());
    const QString caption = tl.Axis().Settings().Caption;
    // Choosing the system already in use must leave everything as it was. This means the same axis
    // style and caption, no modified flag, no undo step and identical stored rows.
    ASSERT_TRUE(a.Trigger(actUnitsHoursAndMinutes));
    EXPECT_EQ(tl.Units(), usHoursAndMinutes);
    EXPECT_TRUE(a.IsChecked(actUnitsHoursAndMinutes));
    EXPECT_EQ(tl.Axis().Style(), TAxisStyle::White);
    EXPECT_EQ(tl.Axis().Settings().Caption, caption);
    EXPECT_FALSE(w.Document().State().Modified);
    EXPECT_FALSE(a.IsEnabled(actUndo)) << "no step to take back";
    EXPECT_EQ(StoredRows(w.Document()), before);
}

// The axis style follows calendar dates in and out; stored values are never converted.
TEST_F(CommandSetTest, ChangingTheUnitSystemAdjustsTheAxisStyleAndKeepsEveryValue) {
    // Each case opens a timeline in `From` with a White axis and chooses `To`. Going to steps
    // gives Metallic and going to calendar dates gives DateBands, while kilometres and metres keep
    // White.
    const struct {
        TUnitSystem From;
        TCommandId To;
        TUnitSystem Want;
        TAxisStyle StyleWanted;
    } cases[] = {{usCalendarDates, actUnitsSteps, usSteps, TAxisStyle::Metallic},
                 {usSteps, actUnitsCalendarDates, usCalendarDates, TAxisStyle::DateBands},
                 {usDaysAndHours, actUnitsKilometresAndMetres, usKilometresAndMetres,
                  TAxisStyle::White}};
    for (const auto& c : cases) {
        SCOPED_TRACE(TActionRegistry::Def(c.To).Name);
        TfrmMain& w = OpenTimeline(5, [&c](const TSettingsParts& parts) {
            parts.State->Units = c.From;
            parts.Axis->Style = TAxisStyle::White;
        });
        TTimeLine& tl = w.Document().Timeline();
        const std::vector<TRow> before = StoredRows(w.Document());
        ASSERT_EQ(before.size(), 5u);
        ASSERT_TRUE(w.Actions().Trigger(c.To));
        EXPECT_EQ(tl.Units(), c.Want);
        EXPECT_EQ(tl.Axis().Style(), c.StyleWanted);
        EXPECT_TRUE(w.Actions().IsChecked(c.To));
        // Unlike choosing the same system, a real change marks the timeline modified while leaving
        // every stored row unchanged.
        EXPECT_TRUE(w.Document().State().Modified) << "the unit system is saved with the timeline";
        EXPECT_EQ(StoredRows(w.Document()), before);
        EXPECT_EQ(tl.Events().Count(), 5) << "the search ran again in the new system";
        // The window is destroyed before the next case rewrites the same file and opens a fresh
        // window on it.
        window.reset();
    }
}

// Triggering auto-wrap twice must restore both the setting and its tick, whichever it started as.
// The event count shows that nothing was lost along the way.
TEST_F(CommandSetTest, AutoWrapLabelsTwiceReturnsToTheStart) {
    TfrmMain& w = OpenTimeline(3);
    TActionRegistry& a = w.Actions();
    TTimeLine& tl = w.Document().Timeline();
    const bool start = tl.Events().AutoWrapLabels();
    ASSERT_EQ(a.IsChecked(actAutoWrapLabels), start);
    ASSERT_TRUE(a.Trigger(actAutoWrapLabels));
    EXPECT_EQ(tl.Events().AutoWrapLabels(), !start);
    EXPECT_EQ(a.IsChecked(actAutoWrapLabels), !start);
    ASSERT_TRUE(a.Trigger(actAutoWrapLabels));
    EXPECT_EQ(tl.Events().AutoWrapLabels(), start);
    EXPECT_EQ(a.IsChecked(actAutoWrapLabels), start);
    EXPECT_EQ(tl.Events().Count(), 3);
    // The ribbon's check box follows the command.
    EXPECT_EQ(w.Ribbon().Button(actAutoWrapLabels)->isChecked(), start);
}

TEST_F(CommandSetTest, StandardKeysRunTheirCommandsAndShowInTheHints) {
    TfrmMain& w = Open();
    w.show();
    // The window must be active for the key clicks below to reach the shortcuts.
    QApplication::setActiveWindow(&w);
    Settle();
    TActionRegistry& a = w.Actions();
    const QString ctrlN = QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText);
    EXPECT_EQ(a.Action(actNew)->toolTip(), QStringLiteral("Start a new, empty timeline (%1)").arg(ctrlN));
    EXPECT_TRUE(a.Action(actShowAll)->toolTip().contains("(F5)"));
    // Every platform's key scheme gives each of them a key (some have none for Quit or Save As).
    for (TCommandId id : {actNew, actOpen, actSave, actSaveAs, actPrint, actClose, FileExit1, actHelp, actAdvSearch,
                          actZoomIn, actZoomOut, actShowAll}) {
        const QKeySequence key = a.Action(id)->shortcut();
        EXPECT_FALSE(key.isEmpty()) << TActionRegistry::Def(id).Name;
        EXPECT_TRUE(a.Action(id)->toolTip().endsWith(" (" + key.toString(QKeySequence::NativeText) + ")"))
            << TActionRegistry::Def(id).Name;
    }

    QTest::keyClick(&w, Qt::Key_F5);
    EXPECT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen")) << "no timeline: F5 does nothing";
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    // A new timeline gives this exact window title.
    EXPECT_EQ(w.windowTitle(), "Zazurovo 3 - Vezizivu 1");

    const int zoom = Part<QSlider>(w, "trkZoom")->value();
    // Zooming in and then out must return the slider to its starting value.
    ASSERT_TRUE(a.Trigger(actZoomIn));
    EXPECT_GT(Part<QSlider>(w, "trkZoom")->value(), zoom);
    ASSERT_TRUE(a.Trigger(actZoomOut));
    EXPECT_EQ(Part<QSlider>(w, "trkZoom")->value(), zoom);

    // Visitors in kiosk mode cannot close or replace the timeline from the keyboard.
    w.Document().Timeline().SetKioskMode(true);
    // The idle rules only update the enabled state of the commands once the loop runs dry. Ctrl+W
    // is therefore sent only after `Idle()`, in both modes.
    ASSERT_TRUE(Idle());
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    w.Document().Timeline().SetKioskMode(false);
    ASSERT_TRUE(Idle());
    QTest::keyClick(&w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen"));
}

// Six events against a limit of four: Show All shows none and reports both numbers in the messages
// label. The panel stays hidden and no dialog opens.
TEST_F(CommandSetTest, ShowAllWithTooManyEventsSaysSoInTheToolPanel) {
    TfrmMain& w = OpenTimeline(6);
    TTimeLine& tl = w.Document().Timeline();
    tl.Events().SetMaxEvents(4);
    ASSERT_TRUE(w.Actions().Trigger(actShowAll));
    EXPECT_EQ(tl.Events().Count(), 0);
    EXPECT_EQ(Part<QLabel>(w, "lblMessages")->text(), TWindowCommands::TooManyEventsText(6, 4));
    EXPECT_FALSE(Part(w, "pnlTooManyResults")->isVisibleTo(Part(w, "tshTimeline"))) << "a word in the panel, no notice";
    EXPECT_TRUE(dialogs.Shown().empty()) << "and no box";

    // Once the limit is raised to ten, all six are shown and the message is cleared.
    tl.Events().SetMaxEvents(10);
    ASSERT_TRUE(w.Actions().Trigger(actShowAll));
    EXPECT_EQ(tl.Events().Count(), 6);
    EXPECT_EQ(Part<QLabel>(w, "lblMessages")->text(), TWindowCommands::NoMessageText());
}

// The echo records whether the progress window was visible at the moment each question was shown.
// Answering Cancel makes `close()` fail, and exactly one question is expected.
TEST_F(CommandSetTest, NoPleaseWaitWindowBehindTheQuestionToSave) {
    TfrmMain& w = Open();
    w.show();
    w.Actions().Trigger(actNew);
    w.Document().SetModified(true);
    std::vector<bool> progressShown;
    dialogs.SetEcho([&](const TScriptedDialogs::TShown&) { progressShown.push_back(w.ProgressWindow().isVisible()); });
    dialogs.QueueAnswer(TMsgButton::Cancel);
    EXPECT_FALSE(w.close());
    dialogs.SetEcho({});
    ASSERT_EQ(progressShown.size(), 1u);
    EXPECT_FALSE(progressShown[0]);
    EXPECT_FALSE(w.ProgressWindow().isVisible());
}

TEST_F(CommandSetTest, PasswordBoxesHideWhatIsTyped) {
    TfrmMain& w = OpenTimeline(1);
    // The same input "pw" is given twice. The first run sets the password and the second, with it,
    // removes it.
    dialogs.QueueInput("pw");
    ASSERT_TRUE(w.Actions().Trigger(actPasswordProtection));
    ASSERT_TRUE(w.Document().HasPassword());
    dialogs.QueueInput("pw");
    ASSERT_TRUE(w.Actions().Trigger(actPasswordProtection));
    EXPECT_FALSE(w.Document().HasPassword());
    int asked = 0;
    // Both questions with this caption must have been asked in password mode.
    for (const auto& q : dialogs.Questions())
        if (q.Caption == "Password Protection") {
            ++asked;
            EXPECT_TRUE(q.Password) << q.Text.toStdString();
        }
    EXPECT_EQ(asked, 2);

    // The window's input box for it uses password echo, and is wide enough for its caption.
    TQtDialogs qt(&w);
    std::optional<QLineEdit::EchoMode> echo;
    int width = 0;
    // The zero-delay timer runs inside the input dialog's own modal loop. It records the dialog's
    // echo mode and width, then rejects it, so `InputPassword` returns no value.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            if (auto* edit = box->findChild<QLineEdit*>())
                echo = edit->echoMode();
            width = box->width();
            box->reject();
        }
    });
    EXPECT_FALSE(qt.InputPassword("Password Protection", "Please enter a password:").has_value());
    ASSERT_TRUE(echo.has_value());
    EXPECT_EQ(*echo, QLineEdit::Password);
    // A title bar: the caption in a bold, larger font, beside an icon and three buttons.
    QFont title = w.font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.2);
    EXPECT_GE(width, QFontMetrics(title).horizontalAdvance("Password Protection") + 120);
}

// "Delete..." follows an open timeline with event rows, evaluated when the window is idle.
TEST_F(CommandSetTest, DeleteRangeFollowsTheEventRowsWhenIdle) {
    TfrmMain& w = Open();
    w.show();
    TActionRegistry& a = w.Actions();
    // A handler is given first, so only the idle rule on event rows decides whether
    // `actDeleteRange` is enabled.
    a.SetHandler(actDeleteRange, [] {});
    w.Actions().Trigger(actNew);
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(a.IsEnabled(actDeleteRange)) << "no rows";
    {
        // Inside this block every modal dialog is answered Accepted at once, so the add-event
        // command completes without a user.
        TModalHookScope editorOk([](QDialog&) { return int(QDialog::Accepted); });
        ASSERT_TRUE(a.Trigger(actAddEventWiz));
    }
    // The new row counts only once the idle rules have run, and likewise after the close below.
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(a.IsEnabled(actDeleteRange));
    ASSERT_TRUE(a.Trigger(actClose));
    ASSERT_TRUE(Idle());
    EXPECT_FALSE(a.IsEnabled(actDeleteRange));
}
