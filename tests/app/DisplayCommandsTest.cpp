// SPDX-License-Identifier: GPL-3.0-or-later
// The display settings commands of the main window: each dialog's change is one undo step and
// the view is applied again; a failure in an axis dialog changes nothing; the background
// picture commands.
#include "AppFixture.h"

#include "app/TActionRegistry.h"
#include "common/PictureDecode.h"
#include "app/TimelineDocument.h"
#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlEras.h"
#include "display/TtlEventList.h"
#include "display/ui/TBarWidthChoice.h"
#include "display/ui/TfrmEras.h"
#include "display/ui/TfrmLabelFmt.h"
#include "common/ui/TModalHookScope.h"
#include "storage/TdtmMain.h"
#include "storage/TimelineSettings.h"
#include "time/DateNumbers.h"
#include "time/ui/TDateEntry.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include <stdexcept>

using enum TCommandId;

namespace {
// Drives the main window's display commands through their dialogs, with a hook acting as the user,
// and checks what each command leaves behind: the timeline's state, the document's modified flag,
// the undo caption, the number of events shown and the settings a save would write. The fixture
// opens a four-event timeline file, shows the window, and clears the history and the modified
// flag, so each test starts from an unchanged document. TModalHookScope hands each opened dialog
// to a callback, which scripts the choice and returns the result code. TFileDialogSpy records what
// the background command asks the open dialog for. Most tests end by checking that the fixture's
// error list is empty.
void Click(QDialog& d, const char* name) {
    // Looks the button up by object name among all of the dialog's descendants, so the name must
    // match the one the dialog's code sets. ASSERT_NE returns only from this helper, so a missing
    // button fails the test but the caller goes on.
    auto* button = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Records what the program asked the open dialog for.
class TFileDialogSpy : public TScriptedDialogs {
public:
    // Stores the options before handing over to the scripted base. After a command, seen holds the
    // options of the last open dialog, while the base still supplies the queued name or a cancel.
    std::optional<QString> OpenFileName(const TFileDialogOptions& options) override {
        seen = options;
        return TScriptedDialogs::OpenFileName(options);
    }
    // Default-constructed until the first open dialog is asked for, and overwritten by each later
    // one.
    TFileDialogOptions seen;
};
} // namespace

class DisplayCommandsTest : public AppFixture {
protected:
    // Builds a four-event file in the test folder, opens it with a command-line style argument
    // list, shows the window and lets pending events settle so the view is laid out. Clearing the
    // history and the modified flag afterwards means later undo captions and Modified states come
    // only from the command under test.
    TfrmMain& OpenTimeline() {
        MakeTimelineFile(folder + "Display.tml", 4);
        TfrmMain& w = Open({"vezizivu", folder + "Display.tml"});
        w.show();
        Settle();
        w.Document().Data().History().Clear();
        w.Document().SetModified(false);
        return w;
    }
    TTimeLine& Timeline() { return window->Document().Timeline(); }
    // With an empty history this is the bare caption "Undo", as the cancel and failure test
    // expects.
    QString UndoText() { return window->Document().Data().History().UndoText(); }
};

// Each case names a command, the dialog caption that must become the undo caption, a script for
// the dialog, a check of the timeline and the exact settings line a save now writes. AxisPos=3 is
// how the top position is written, and the label case expects the second style's format both in
// the timeline and in the written line.
TEST_F(DisplayCommandsTest, EachDialogChangeIsOneUndoStepAndTheViewIsAppliedAgain) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    ASSERT_EQ(tl.Events().Count(), 4);
    struct TCase {
        TCommandId Command;
        const char* Caption;
        std::function<void(QDialog&)> Choose;
        std::function<bool()> Changed;
        QString Written; // a line of "Vezizivu.ini" as a save now writes it
    };
    const TCase cases[] = {
        {actAxisOrientation, "Axis Position / Orientation",
         [](QDialog& d) {
             Click(d, "rbHorizontal");
             Click(d, "rbTop");
         },
         [&tl] {
             return tl.AxisOrientation() && tl.AxisPos() == TAxisPosition::Top &&
                    tl.Axis().Position() == TAxisPosition::Top;
         },
         "AxisPos=3"},
        {actAxisStyle, "Axis Style", [](QDialog& d) { Click(d, "rbWhite"); },
         [&tl] { return tl.Axis().Style() == TAxisStyle::White; }, "AxisStyle=2"},
        {actDefaultBarWidth, "Default Bar Width",
         [](QDialog& d) { d.findChild<TBarWidthChoice*>()->rbnWidth[2]->click(); },
         [&tl] { return tl.BarWidthOrd() == 2; }, "BarWidthOrd=2"},
        {actMinimumBarHeight, "Minimum Bar Height",
         [](QDialog& d) { d.findChild<QSlider*>()->setValue(33); },
         [&tl] { return tl.Events().Settings().MinBarHeight == 33; }, "MinBarHeight=33"},
        {actLabelFmt, "Display Properties", [](QDialog& d) { Click(d, "rbStyle2"); },
         [&tl] { return tl.LabelFmt() == "%1:s %0:s"; }, "LabelFmt=%1:s %0:s"},
    };
    // All cases run in one window, one after another, so each case starts from the state the
    // previous one left.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        ASSERT_TRUE(w.Actions().IsEnabled(c.Command));
        // Applying the view again runs its search anew: an event stored meanwhile shows.
        const int shown = tl.Events().Count();
        // Inserts a row straight into the database with ID 1000 plus the current count, so each
        // pass adds a new key: 1004 on the first pass, when four events show, then 1005 on the
        // next. Only a fresh search picks the row up, so the count rising by one shows that the
        // view was applied again.
        w.Document().Data().ffDB.Execute(
            QStringLiteral("INSERT INTO Event (ID, Name, Start) VALUES (?1, 'added', 20000)"),
            {1000 + shown});
        // The direct insert is cleared from the history and the modified flag, so Modified and the
        // undo caption after the trigger come only from the dialog.
        w.Document().Data().History().Clear();
        w.Document().SetModified(false);
        // The hook gets the dialog the command opens, applies the case's choice and reports
        // Accepted, so the command goes on to apply and record the change.
        TModalHookScope hook([&](QDialog& d) {
            c.Choose(d);
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(w.Actions().Trigger(c.Command));
        EXPECT_TRUE(c.Changed());
        EXPECT_TRUE(w.Document().State().Modified);
        // One accepted dialog gives one undo step named "Undo " plus the dialog caption.
        EXPECT_EQ(UndoText(), QStringLiteral("Undo ") + c.Caption);
        EXPECT_EQ(tl.Events().Count(), shown + 1) << "view applied again";
        const QString settings = folder + "written.ini";
        // Writes the document's current settings parts to a scratch file and looks for the exact
        // line. The split accepts both CRLF and LF endings, so the check does not depend on which
        // ending the writer uses.
        WriteTimelineSettings(settings, true, w.Document().SettingsParts());
        EXPECT_TRUE(QString::fromUtf8(vztest::ReadAll(settings)).split(QRegularExpression("\r?\n")).contains(c.Written));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Each axis command runs twice: first the dialog is cancelled, then the hook throws after changing
// a radio button. Both times the timeline, the modified flag and the empty history must be as
// before, and no message box may be shown.
TEST_F(DisplayCommandsTest, AFailureOrCancelInAnAxisDialogChangesNothing) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    // Taken once before both commands, because every pass must leave these values as they were.
    const bool horizontal = tl.AxisOrientation();
    const TAxisPosition position = tl.AxisPos();
    const TAxisStyle style = tl.Axis().Style();
    for (const TCommandId command : {actAxisOrientation, actAxisStyle}) {
        for (const bool fail : {false, true}) {
            SCOPED_TRACE(fail);
            TModalHookScope hook([fail](QDialog& d) -> int {
                // Clicks the first enabled radio button that is not checked, so the dialog holds a
                // real pending change before it is cancelled or fails. A dialog whose buttons are
                // all checked or disabled gets no change.
                for (QRadioButton* b : d.findChildren<QRadioButton*>())
                    if (!b->isChecked() && b->isEnabled()) {
                        b->click();
                        break;
                    }
                // The command receives an exception from the dialog instead of a result code.
                if (fail)
                    throw std::runtime_error("no picture for the sample");
                return QDialog::Rejected;
            });
            ASSERT_TRUE(w.Actions().Trigger(command));
            EXPECT_EQ(tl.AxisOrientation(), horizontal);
            EXPECT_EQ(tl.AxisPos(), position);
            EXPECT_EQ(tl.Axis().Style(), style);
            EXPECT_FALSE(w.Document().State().Modified);
            EXPECT_EQ(UndoText(), "Undo");
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // Shown is the fixture's record of message boxes; empty means the thrown error raised none.
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(DisplayCommandsTest, MaximumEventsLimitsTheView) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    // Sets the limit of the maximum events dialog to 2 and accepts it.
    TModalHookScope hook([](QDialog& d) {
        d.findChild<QSpinBox*>(QStringLiteral("spnMaxEvents"))->setValue(2);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.Actions().Trigger(actMaxEvents));
    EXPECT_EQ(tl.Events().MaxEvents(), 2);
    // The timeline holds four events, more than the limit of 2, and the expected result is an
    // empty view rather than the first two events.
    EXPECT_EQ(tl.Events().Count(), 0) << "four events are more than the view may show";
}

TEST_F(DisplayCommandsTest, BackgroundPictureCommands) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    TFileDialogSpy spy;
    // For this test the spy replaces the fixture's dialogs, so file names are queued on it and the
    // messages shown are read from it, not from dialogs.
    TDialogsScope scope(spy);
    // The folder where the picture command's open dialog starts, and where the no-background
    // command looks for blank.jpg. Both come from the document's personal folder.
    const QString backgrounds = BackgroundsFolder(w.Document().PersonalFolder());

    // A 40 by 30 solid red bitmap. BMP keeps pixels exactly, so a sampled pixel such as (5, 5)
    // must be pure red if the file was loaded.
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + "red.bmp", "BMP"));
    spy.QueueFileName(folder + "red.bmp");
    ASSERT_TRUE(w.Actions().Trigger(actBackgroundPic));
    // The open dialog must start in the backgrounds folder and offer the picture decoder's filter,
    // which must include PNG.
    EXPECT_EQ(spy.seen.InitialFolder, backgrounds);
    EXPECT_EQ(spy.seen.Filter, PictureOpenFilter());
    EXPECT_TRUE(spy.seen.Filter.contains("*.png"));
    ASSERT_FALSE(tl.Background().isNull());
    EXPECT_EQ(tl.Background().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(UndoText(), "Undo Background Image");

    // Cancelled: nothing changes.
    ASSERT_TRUE(w.Actions().Trigger(actBackgroundPic));
    // No name is queued this time, and the scripted dialogs answer that as a cancel, so the red
    // picture stays.
    EXPECT_EQ(tl.Background().pixelColor(5, 5), QColor(Qt::red));

    // "blank.jpg" missing: the error, and the background stays.
    ASSERT_TRUE(QFile::remove(backgrounds + "blank.jpg"));
    // With blank.jpg removed, the command reports the full path under the program's caption and
    // leaves the red background in place.
    ASSERT_TRUE(w.Actions().Trigger(actNoBackground));
    // Exactly one message, checked on the spy because the spy is the dialog service for this test.
    ASSERT_EQ(spy.Shown().size(), 1u);
    EXPECT_EQ(spy.Shown()[0].Text, "File not found: " + backgrounds + "blank.jpg");
    EXPECT_EQ(spy.Shown()[0].Caption, "Vezizivu");
    EXPECT_EQ(tl.Background().pixelColor(5, 5), QColor(Qt::red));

    // A white JPEG replaces the removed file. JPEG is lossy, so the checks below ask only for red
    // and green above 240 instead of exact white.
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(backgrounds + "blank.jpg", "JPEG"));
    ASSERT_TRUE(w.Actions().Trigger(actNoBackground));
    EXPECT_GT(tl.Background().pixelColor(5, 5).red(), 240);
    EXPECT_GT(tl.Background().pixelColor(5, 5).green(), 240);
    // The fit command is enabled once the white picture is in place.
    EXPECT_TRUE(w.Actions().IsEnabled(actFitBkgnd));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(DisplayCommandsTest, RangeZoomOnceAndContinuous) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    // The one-off range zoom waits for its first pick and leaves continuous mode off.
    ASSERT_TRUE(w.Actions().Trigger(actZoomQuery));
    EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::FirstPick);
    EXPECT_FALSE(tl.RangeZoomContinuous());
    // Reset by hand because no picks are made, so the continuous command starts from Idle as well.
    tl.SetRangeZoomState(TRangeZoomState::Idle);
    ASSERT_TRUE(w.Actions().Trigger(actRangeZoomCont));
    EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::FirstPick);
    EXPECT_TRUE(tl.RangeZoomContinuous());
    EXPECT_TRUE(w.Actions().IsChecked(actRangeZoomCont));
    // A second trigger of the checked continuous command turns it off and returns the zoom to
    // Idle.
    ASSERT_TRUE(w.Actions().Trigger(actRangeZoomCont));
    EXPECT_EQ(tl.RangeZoomState(), TRangeZoomState::Idle);
    EXPECT_FALSE(w.Actions().IsChecked(actRangeZoomCont));
}

TEST_F(DisplayCommandsTest, TheErasDialogMakesEachChangeOneUndoStep) {
    TfrmMain& w = OpenTimeline();
    TTimeLine& tl = Timeline();
    ASSERT_TRUE(w.Actions().IsEnabled(actEras));
    struct TFill {
        QString Name;
        QDate Start, End;
    };
    // Each era dialog takes the next fill, in order: two adds, a third add whose end comes before
    // its start, then the edit of row 0, which renames it and keeps its range.
    std::vector<TFill> fills = {{"Boom", QDate(2000, 1, 1), QDate(2004, 12, 31)},
                                {"Bust", QDate(2005, 1, 1), QDate(2007, 6, 30)},
                                {"Backwards", QDate(2010, 1, 1), QDate(2009, 1, 1)},
                                {"Boom years", QDate(2000, 1, 1), QDate(2004, 12, 31)}};
    // Counts the era dialogs opened; it must reach all four fills, the refused one included.
    size_t next = 0;
    TModalHookScope hook([&](QDialog& d) -> int {
        // One hook serves both the era list and every era dialog it opens; an era dialog is told
        // apart by its type. accept() sets the result, and result() passes that code back to the
        // list.
        if (auto* era = dynamic_cast<TdlgEra*>(&d)) {
            const TFill& f = fills.at(next++);
            era->edtName->setText(f.Name);
            era->dtpStart->SetDate(f.Start);
            era->dtpEnd->SetDate(f.End);
            era->accept();
            return era->result();
        }
        // Script: add Boom, add Bust, try Backwards, edit row 0 into Boom years, delete row 1
        // (Bust). One era is left when the list is accepted.
        auto& list = dynamic_cast<TfrmEras&>(d);
        list.btnAdd->click();
        list.btnAdd->click();
        list.btnAdd->click(); // refused: the era ends before it starts
        list.lstEras->setCurrentRow(0);
        list.btnEdit->click();
        list.lstEras->setCurrentRow(1);
        list.btnDelete->click();
        EXPECT_EQ(list.lstEras->count(), 1);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(w.Actions().Trigger(actEras));
    // All four fills were used, so the refused add still opened its dialog.
    ASSERT_EQ(next, fills.size());
    auto names = [&tl] {
        QStringList n;
        for (const TEra& era : tl.Eras().Items())
            n << era.Name;
        return n;
    };
    EXPECT_EQ(names(), QStringList{"Boom years"});
    // The edited era keeps the range made from Boom's dates, converted through DateToValue.
    EXPECT_EQ(tl.Eras().Items()[0].Range,
              (TTimeRange{DateToValue(QDate(2000, 1, 1)), DateToValue(QDate(2004, 12, 31))}));
    EXPECT_TRUE(w.Document().State().Modified);
    // The single message is the refusal of the era that ends before it starts.
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_TRUE(dialogs.Shown()[0].Text.contains("end value is greater than the start"))
        << dialogs.Shown()[0].Text.toStdString();

    // Undo takes the list's changes back one at a time, newest first: the delete, the edit, then
    // the two adds, each with its own caption. The refused add left no step.
    const std::vector<std::pair<QString, QStringList>> steps = {
        {"Undo Delete Era", {"Boom years", "Bust"}},
        {"Undo Edit Era", {"Boom", "Bust"}},
        {"Undo Add Era", {"Boom"}},
        {"Undo Add Era", {}},
    };
    for (const auto& [caption, after] : steps) {
        EXPECT_EQ(UndoText(), caption);
        ASSERT_TRUE(w.Actions().Trigger(actUndo));
        EXPECT_EQ(names(), after);
    }
    // Redo reapplies only the first add.
    ASSERT_TRUE(w.Actions().Trigger(actRedo));
    EXPECT_EQ(names(), QStringList{"Boom"});
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
