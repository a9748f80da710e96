// SPDX-License-Identifier: GPL-3.0-or-later
// The Views tab, the view selector and the notices of the main window, with the dialogs driven
// through the modal runner's hook.
#include "AppFixture.h"

#include "app/ui/TEventCommands.h"
#include "app/ui/TfrmNotification.h"
#include "app/ui/TfrmProgress.h"
#include "display/TtlDecorations.h"
#include "display/ui/TfrmAnnotation.h"
#include "display/ui/TfrmLegend2.h"
#include "display/ui/TfrmTitle.h"
#include "editing/ui/TfrmEditItem.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "common/ui/TModalHookScope.h"
#include "search/ui/TViewsListWidget.h"
#include "search/ui/TfrmAdvSearch.h"
#include "search/ui/TfrmView2.h"
#include "search/ui/TfrmViews.h"
#include "storage/IniFile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

using enum TCommandId;

class MainWindowViewsTest : public AppFixture {
protected:
    // Each test starts from a file of 12 events. The window is opened before the file name is
    // queued, and the file name is queued before actOpen is triggered, because the open action's
    // file dialog answers with the queued name.
    void SetUp() override {
        AppFixture::SetUp();
        path = folder + "History.tml";
        MakeTimelineFile(path, 12);
        Open();
        dialogs.QueueFileName(path);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
    }
    TSearchFlow& Flow() { return window->Document().SearchFlow(); }
    // Counts the events in the timeline's list, that is, what the current view or search left on
    // display, not what the file holds.
    int ShownCount() { return window->Document().Timeline().Events().Count(); }
    // Reads the selector's item texts in order, so an empty selector gives an empty list.
    QStringList SelectorItems() {
        QStringList items;
        for (int i = 0; i < Part<QComboBox>(*window, "cmbViews")->count(); ++i)
            items << Part<QComboBox>(*window, "cmbViews")->itemText(i);
        return items;
    }
    // Views.ini sits in the document's working folder, and the tests read and write it directly,
    // without going through the window.
    QString ViewsIni() { return window->Document().File().WorkingFolder() + "Views.ini"; }
    // Writes a keyword-only view straight into Views.ini and leaves the selector as it was, so
    // each caller fills the views list again (closing the organiser, FillViewsList or showing the
    // view again) before the view can be chosen.
    void AddView(const QString& name, const QString& keywords) {
        TSearchRequest r;
        // Clear() comes first, so only the keywords differ from a cleared request.
        r.Clear();
        r.Keywords = keywords;
        TtlViews(ViewsIni()).SaveView(name, false, r, {});
    }
    // Closes the organiser as its Close button does.
    static int CloseOrganiser(QDialog& d) {
        // Used as the modal hook. The hook returns the result the dialog holds after the click,
        // and the modal runner reports that as the dialog's outcome.
        qobject_cast<TfrmViews*>(&d)->btnClose->click();
        return d.result();
    }
    QString path;
};

namespace {
// Names the dialog class that actually came up when the cast fails, so a test driving the wrong
// dialog says which one it met.
template <typename T> T& As(QDialog& d) {
    T* dialog = qobject_cast<T*>(&d);
    EXPECT_NE(dialog, nullptr) << "another dialog: " << d.metaObject()->className();
    return *dialog;
}
// Presses Ok in the dialog's button box and hands back the resulting result code, which the modal
// runner returns as the exec result.
int ClickOk(QDialog& d) {
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    return d.result();
}
} // namespace

TEST_F(MainWindowViewsTest, OpeningShowsTheHomeViewAndTheSelectorChangesView) {
    // A freshly opened file has only the Home view, and Home shows all 12 events.
    EXPECT_EQ(SelectorItems(), QStringList{"Home"});
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentText(), "Home");
    EXPECT_EQ(ShownCount(), 12);
    EXPECT_EQ(Flow().DisplaySource(), dsView);
    // All five view and search commands are enabled while Home is selected. The action's name tags
    // each failure.
    for (TCommandId id :
         {actAdvSearch, actShowAll, actManageViews, actEditView, actUpdateViewFromDisplay})
        EXPECT_TRUE(window->Actions().IsEnabled(id)) << TActionRegistry::Def(id).Name;

    // The quoted phrase "Event 1" matches Event 1, 10, 11 and 12, which is 4 of the 12 events.
    AddView("Tens", "\"Event 1\"");
    {
        // While the scope lives, the modal runner calls CloseOrganiser instead of showing the
        // organiser. Closing the scope before the checks keeps later dialogs out of the hook.
        TModalHookScope hook(&CloseOrganiser);
        ASSERT_TRUE(window->Actions().Trigger(actManageViews));
    }
    // Closing the organiser filled the selector again, and Tens now appears after Home.
    EXPECT_EQ(SelectorItems(), (QStringList{"Home", "Tens"}));
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentText(), "Home") << "the previous selection again";
    // In Qt, setCurrentIndex alone does not emit activated, which fires only on user interaction,
    // so the test emits it to act as the user's choice.
    Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(1);
    Q_EMIT Part<QComboBox>(*window, "cmbViews")->activated(1);
    EXPECT_EQ(Flow().SelectedView(), "Tens");
    EXPECT_EQ(ShownCount(), 4) << "Event 1, 10, 11, 12";
    EXPECT_EQ(Flow().ViewRequest().ViewName, "Tens");

    // Commands that change the display apply the selected view again.
    ASSERT_TRUE(window->Actions().Trigger(actShowAll));
    // Show All shows all 12 events, and ReloadCurrentView then applies the selected Tens view
    // again, which brings the count back to 4.
    EXPECT_EQ(ShownCount(), 12);
    window->ReloadCurrentView();
    EXPECT_EQ(ShownCount(), 4);

    ASSERT_TRUE(window->Actions().Trigger(actClose));
    // Closing the timeline empties the selector as well.
    EXPECT_TRUE(SelectorItems().isEmpty()) << "the views list goes with the timeline";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowViewsTest, NoticesOverTheTimeline) {
    // With the limit at 5, the 12 events are too many: Show All leaves nothing shown.
    window->Document().Timeline().Events().SetMaxEvents(5);
    ASSERT_TRUE(window->Actions().Trigger(actShowAll));
    EXPECT_EQ(ShownCount(), 0);
    // isVisibleTo the timeline page tests the panel's own visibility flags, so the check holds
    // even though the window itself is never shown.
    EXPECT_FALSE(Part(*window, "pnlTooManyResults")->isVisibleTo(Part(*window, "tshTimeline")))
        << "Show All gives no feedback";
    ASSERT_TRUE(window->Actions().Trigger(actSearch));
    // The search with the current text also goes over the limit of 5, and the too-many notice
    // appears only for a search.
    EXPECT_TRUE(Part(*window, "pnlTooManyResults")->isVisibleTo(Part(*window, "tshTimeline")));
    EXPECT_FALSE(Part(*window, "pnlNoResults")->isVisibleTo(Part(*window, "tshTimeline")));
    Flow().SetSearchText("zebra");
    ASSERT_TRUE(window->Actions().Trigger(actSearch));
    // "zebra" matches no event, so the no-results notice replaces the too-many notice.
    EXPECT_TRUE(Part(*window, "pnlNoResults")->isVisibleTo(Part(*window, "tshTimeline")));
    EXPECT_FALSE(Part(*window, "pnlTooManyResults")->isVisibleTo(Part(*window, "tshTimeline")));
    Flow().SetSearchText("Event 12"); // both words: only "Event 12"
    ASSERT_TRUE(window->Actions().Trigger(actSearch));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_FALSE(Part(*window, "pnlNoResults")->isVisibleTo(Part(*window, "tshTimeline")));
    EXPECT_FALSE(Part(*window, "pnlTooManyResults")->isVisibleTo(Part(*window, "tshTimeline")));
}

TEST_F(MainWindowViewsTest, TheSearchDialogSearchesAndItsFieldsLastUntilTheNextOpen) {
    {
        // Types "Event 1" into the dialog's name field and presses Ok, as a user would.
        TModalHookScope hook([](QDialog& d) {
            TfrmAdvSearch& search = As<TfrmAdvSearch>(d);
            search.edtName->setText("Event 1");
            return ClickOk(d);
        });
        ASSERT_TRUE(window->Actions().Trigger(actAdvSearch));
    }
    // The dialog's search gives the same 4 events as the Tens view, and the title reports the
    // search.
    EXPECT_EQ(ShownCount(), 4);
    EXPECT_EQ(window->TitleText(), "Search: \"Event 1\"");
    EXPECT_EQ(Flow().DisplaySource(), dsSearchDialog);
    // The dialog's name field is kept in QSettings under SearchFrm/NameKeywords.
    EXPECT_EQ(QSettings("Corvane", "Vezizivu").value("SearchFrm/NameKeywords").toString(),
              "Event 1");

    QString seen;
    {
        // Records what the name field shows on opening, then rejects, which counts as Cancel.
        TModalHookScope hook([&seen](QDialog& d) {
            seen = As<TfrmAdvSearch>(d).edtName->text();
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(window->Actions().Trigger(actAdvSearch));
        EXPECT_EQ(seen, "Event 1") << "remembered";
        EXPECT_EQ(ShownCount(), 4) << "Cancel searches nothing";
        // Opening another file uses the queued file name, not the modal hook, so the hook stays in
        // scope for the dialog opened after it.
        const QString other = vztest::NewTempFolder("other") + "/Other.tml";
        MakeTimelineFile(other, 3);
        dialogs.QueueFileName(other);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
        ASSERT_EQ(window->Document().State().FileName, other);
        ASSERT_TRUE(window->Actions().Trigger(actAdvSearch));
        // After the second timeline is opened, the field comes up empty.
        EXPECT_EQ(seen, "") << "opening a timeline deletes the fields";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowViewsTest, EditAndUpdateTheSelectedView) {
    // Both the selector and the search flow are set to no selection, so neither command has a view
    // to act on.
    Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(-1);
    Flow().SetSelectedIndex(-1);
    for (TCommandId id : {actEditView, actUpdateViewFromDisplay}) {
        // The list of shown messages is cleared each time, so exactly one message is counted for
        // each command.
        dialogs.ClearShown();
        ASSERT_TRUE(window->Actions().Trigger(id));
        ASSERT_EQ(dialogs.Shown().size(), 1u) << TActionRegistry::Def(id).Name;
        EXPECT_EQ(dialogs.Shown()[0].Text, "There is no view selected.");
    }
    // Neither command wrote anything while no view was selected, so Views.ini still lists only
    // Home.
    EXPECT_EQ(TtlViews(ViewsIni()).ListViews(), QStringList{"Home"})
        << "nothing saved without a view";

    Flow().SelectView("Home");
    TtlEvent& third = window->Document().Timeline().Events().At(2);
    third.SetState(2);
    // The modified flag is cleared, so the check that follows proves Update View set it.
    window->Document().SetModified(false);
    // The queued Ok answers Update View's confirming question.
    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(window->Actions().Trigger(actUpdateViewFromDisplay));
    EXPECT_EQ(
        dialogs.Questions().back().Text,
        "Update the view you are editing (`Home`) from what is currently displayed on the timeline?"
        "\r\n\r\n[The last view selected there was `Home`.]");
    // An event's state is stored in the view's section under the key "<event ID>-state". Here the
    // value is "2", the state set on the third event.
    EXPECT_EQ(
        TIniFile(ViewsIni()).ReadString("Home", QStringLiteral("%1-state").arg(third.ID()), {}),
        "2");
    EXPECT_TRUE(window->Document().State().Modified);
    auto* note = window->findChild<TfrmNotification*>("frmNotification");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->lblHeader->text(), "Update View");
    EXPECT_EQ(note->lblText->text(), "Current view updated successfully.");
    EXPECT_EQ(note->height(), 100);

    // Renamed in the editor: the selector follows, and the view is shown again.
    {
        // The editor's hook renames Home to Start and accepts. Home is the only view, so the
        // selector keeps one item at index 0.
        TModalHookScope hook([](QDialog& d) {
            As<TfrmView2>(d).edtName->setText("Start");
            return ClickOk(d);
        });
        ASSERT_TRUE(window->Actions().Trigger(actEditView));
    }
    EXPECT_EQ(SelectorItems(), QStringList{"Start"});
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentIndex(), 0);
    EXPECT_EQ(Flow().ViewRequest().ViewName, "Start");
    // Showing the renamed view again keeps the state the third event was given before.
    EXPECT_EQ(window->Document().Timeline().Events().At(2).State(), 2)
        << "shown again with the hidden event";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowViewsTest, TheOrganiserOpensTheEditorAndDeletes) {
    AddView("Tens", "\"Event 1\"");
    // The display comes from a view before the organiser runs, which is the case the check at the
    // end relies on.
    window->ReloadCurrentView();
    {
        // One hook serves both dialogs. The organiser's New button opens the view editor as a
        // nested modal dialog, and the hook fills that editor with Twos and "Event 2" and accepts
        // it. Then the organiser's row 0, Home, is deleted and the organiser is closed.
        TModalHookScope hook([](QDialog& d) {
            if (qobject_cast<TfrmView2*>(&d)) {
                As<TfrmView2>(d).edtName->setText("Twos");
                As<TfrmView2>(d).edtKeywords->setText("\"Event 2\"");
                return ClickOk(d);
            }
            TfrmViews& organiser = As<TfrmViews>(d);
            organiser.btnNew->click();
            organiser.lstViews->setCurrentRow(0);
            organiser.btnDelete->click();
            organiser.btnClose->click();
            return d.result();
        });
        // The queued Ok answers the one question asked while the organiser runs.
        dialogs.QueueAnswer(TMsgButton::Ok);
        ASSERT_TRUE(window->Actions().Trigger(actManageViews));
    }
    EXPECT_EQ(SelectorItems(), (QStringList{"Tens", "Twos"}));
    // With Home deleted, the first remaining view, Tens, is selected and shown again with its 4
    // events.
    EXPECT_EQ(Part<QComboBox>(*window, "cmbViews")->currentText(), "Tens") << "Home is gone: the first view";
    EXPECT_EQ(ShownCount(), 4) << "the display came from a view: shown again";
    EXPECT_TRUE(window->Document().State().Modified);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// "Update View" cancelled at its question saves nothing, reports nothing and marks nothing.
TEST_F(MainWindowViewsTest, UpdateViewCancelledAtItsQuestionChangesNothing) {
    Flow().SelectView("Home");
    window->Document().Timeline().Events().At(1).SetState(2);
    window->Document().SetModified(false);
    // The file's bytes are taken beforehand, so any write to Views.ini, even one that changes
    // nothing in meaning, fails the comparison.
    const QByteArray views = vztest::ReadAll(ViewsIni());
    dialogs.QueueAnswer(TMsgButton::Cancel);
    ASSERT_TRUE(window->Actions().Trigger(actUpdateViewFromDisplay));
    ASSERT_EQ(dialogs.Questions().size(), 1u);
    EXPECT_TRUE(dialogs.Questions()[0].Text.startsWith("Update the view you are editing (`Home`)"));
    EXPECT_EQ(vztest::ReadAll(ViewsIni()), views);
    EXPECT_FALSE(window->Document().State().Modified);
    auto* note = window->findChild<TfrmNotification*>("frmNotification");
    // The notification widget may never have been created, so a missing widget passes the check
    // too.
    EXPECT_TRUE(note == nullptr || !note->isVisible()) << "nothing reported as updated";
}

// A view whose search runs long shows the progress window's Cancel button; pressing it stops
// the search, and the display keeps what it showed.
TEST_F(MainWindowViewsTest, ALongSearchIsStoppedFromTheProgressWindow) {
    Flow().SetFileSqlBudget({});
    QStringList tables;
    // The ten aliases plus a make a comma join of eleven copies of Event with no condition. The
    // result grows as the number of Event rows to the eleventh power, so the search runs long
    // enough to be cancelled.
    for (int i = 0; i < 10; ++i)
        tables << QStringLiteral("Event e%1").arg(i);
    TSearchRequest slow;
    slow.Clear();
    slow.SetSql("select a.* from " + tables.join(", ") + ", Event a");
    TtlViews(ViewsIni()).SaveView("Slow", false, slow, {});
    // The views list is filled again so that Slow appears in the selector. Home is then selected,
    // so 12 events are the display to keep.
    Flow().FillViewsList();
    Flow().SelectView("Home");
    ASSERT_EQ(ShownCount(), 12);

    TfrmProgress& progress = window->ProgressWindow();
    // The user presses Cancel once it is offered.
    QTimer user(&progress);
    bool offered = false;
    QObject::connect(&user, &QTimer::timeout, &progress, [&] {
        if (!progress.CancelButton()->isVisible())
            return;
        // Records whether the progress window was on screen at the moment of the click. The timer
        // stops before the click, so it clicks only once.
        offered = progress.isVisible();
        user.stop();
        progress.CancelButton()->click();
    });
    user.start(20);
    // The position comes from the selector's texts, because Slow's index depends on the order of
    // the list.
    const int slowIndex = int(SelectorItems().indexOf("Slow"));
    Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(slowIndex);
    Q_EMIT Part<QComboBox>(*window, "cmbViews")->activated(slowIndex);
    // activated runs the search to its end before returning, so the timer has clicked by the time
    // this check runs.
    EXPECT_TRUE(offered);
    EXPECT_EQ(Flow().LastOutcome(), TSearchFlow::TOutcome::Cancelled);
    EXPECT_EQ(ShownCount(), 12) << "the Home view's events stay";
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(progress.CancelButton()->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// While stoppable work asks whether to stop, Esc anywhere and closing the main window stop it,
// and no click reaches the rest of the program.
TEST_F(MainWindowViewsTest, EscAndClosingTheWindowStopWorkAndClicksWait) {
    TfrmProgress& progress = window->ProgressWindow();
    // The extra button belongs to the main window, at (10, 10), and counts any click that reaches
    // it.
    auto* button = new QPushButton("Elsewhere", window.get());
    button->setGeometry(10, 10, 80, 30);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });

    // BeginStoppable shows the progress window with the stage text and the Cancel button, and
    // starts with no stop requested.
    progress.BeginStoppable("Searching...");
    EXPECT_FALSE(progress.StopRequested());
    EXPECT_TRUE(progress.isVisible()) << "shown with the work's stage";
    EXPECT_EQ(progress.StageText(), "Searching...");
    EXPECT_TRUE(progress.CancelButton()->isVisible());
    // A press and a release are posted at the button's local point (5, 5), a full click that must
    // not reach the button while the work asks whether to stop.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(button, new QMouseEvent(type, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    EXPECT_FALSE(progress.StopRequested());
    EXPECT_EQ(clicks, 0);
    // Esc is posted to an unrelated widget, and it still requests the stop.
    QCoreApplication::postEvent(button, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(progress.StopRequested());
    progress.EndStoppable();
    EXPECT_FALSE(progress.isVisible()) << "hidden again: it was shown for the work";
    EXPECT_FALSE(progress.CancelButton()->isVisible());

    progress.BeginStoppable("Searching...");
    EXPECT_FALSE(progress.StopRequested()) << "a new piece of work starts afresh";
    // The close event is posted to the main window. It requests the stop, and the window keeps its
    // file.
    QCoreApplication::postEvent(window.get(), new QCloseEvent);
    EXPECT_TRUE(progress.StopRequested());
    EXPECT_EQ(window->Document().State().FileName, path) << "the close stopped the work, not the timeline";
    progress.EndStoppable();
    // Delivers anything still queued, so the click count also covers events posted earlier.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0) << "the clicks made while the work ran are gone";
    EXPECT_FALSE(progress.StopRequested()) << "nothing to stop outside the work";
}

// The title and the introduction text the user types belong to the shown view until Update View
// or a save stores them; nothing that shows the view again drops them.
class MainWindowViewTextsTest : public MainWindowViewsTest {
protected:
    // Both checks assert the starting state every test here relies on: nothing unstored and no
    // mark.
    void SetUp() override {
        MainWindowViewsTest::SetUp();
        ASSERT_FALSE(Flow().HasUnstoredDecorations()) << "an opened timeline has no changes";
        ASSERT_FALSE(Marked());
    }
    TtlDecorations& Shown() { return window->Document().Timeline().Decorations(); }
    // The mark is the lblViewChanged label, tested for visibility relative to the window.
    bool Marked() { return Part<QLabel>(*window, "lblViewChanged")->isVisibleTo(window.get()); }
    // Types a title through the title's "Edit Text..." and text into the shown box.
    void TypeTexts() {
        auto* title = window->findChild<TfrmTitle*>();
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(window->Actions().Trigger(actViewTitle));
        // The queued input answers the text prompt that EditText opens.
        dialogs.QueueInput("Family history");
        title->EditText();
        ASSERT_TRUE(window->Actions().Trigger(actAnnotation));
        auto* box = window->findChild<TfrmAnnotation*>();
        ASSERT_NE(box, nullptr);
        box->setPlainText("Three generations\nof the Jones family");
        ASSERT_EQ(Shown().Title().Text(), "Family history");
        ASSERT_EQ(Shown().IntroBox().Text(), "Three generations\nof the Jones family");
    }
    // Checks the texts in the timeline's decorations and in the annotation widget, and checks that
    // the view is still marked.
    void ExpectTextsKept() {
        EXPECT_EQ(Shown().Title().Text(), "Family history");
        EXPECT_TRUE(Shown().Title().Visible());
        EXPECT_EQ(Shown().IntroBox().Text(), "Three generations\nof the Jones family");
        EXPECT_TRUE(Shown().IntroBox().Visible());
        EXPECT_EQ(window->findChild<TfrmAnnotation*>()->toPlainText(), "Three generations\nof the Jones family");
        EXPECT_TRUE(Marked());
    }
};

TEST_F(MainWindowViewTextsTest, TypedTextsSurviveEveryWayTheViewIsShownAgain) {
    TypeTexts();
    EXPECT_TRUE(Marked()) << "the view is marked as changed at once";
    // The mark shows the text TfrmMain::ViewChangedText() gives.
    EXPECT_EQ(Part<QLabel>(*window, "lblViewChanged")->text(), TfrmMain::ViewChangedText());
    EXPECT_TRUE(window->Actions().IsEnabled(actUpdateViewFromDisplay));
    // Nothing is written until Update View or a save, so Home has no Title key yet.
    EXPECT_EQ(TIniFile(ViewsIni()).ReadString("Home", "Title", {}), "") << "not stored yet";

    struct TCase {
        const char* What;
        std::function<void()> Do;
    };
    // The cases run in order on the same window. Each starts where the last left off, so the
    // rename case runs last and works on Home.
    const TCase cases[] = {
        {"the view applied again", [&] { window->ReloadCurrentView(); }},
        {"the view chosen again in the selector",
         [&] {
             Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(0);
             Q_EMIT Part<QComboBox>(*window, "cmbViews")->activated(0);
         }},
        {"an event edited",
         [&] {
             TModalHookScope hook([](QDialog& d) {
                 // dynamic_cast on a reference throws std::bad_cast if another dialog comes up.
                 auto& editor = dynamic_cast<TfrmEditItem&>(d);
                 editor.memName->setPlainText("Renamed");
                 editor.btnOK->click();
                 return d.result();
             });
             ASSERT_TRUE(window->EventCommands().RunEventEditor(window->Document().Timeline().Events().At(0)));
         }},
        {"Axis Position / Orientation OK",
         [&] {
             TModalHookScope hook([](QDialog& d) {
                 // The hook picks horizontal and returns Accepted without pressing OK. The
                 // returned code is what the command sees as the dialog's result.
                 d.findChild<QAbstractButton*>("rbHorizontal")->click();
                 return int(QDialog::Accepted);
             });
             ASSERT_TRUE(window->Actions().Trigger(actAxisOrientation));
         }},
        {"an undo", [&] { ASSERT_TRUE(window->Actions().Trigger(actUndo)); }},
        {"the view renamed in its editor",
         [&] {
             TModalHookScope hook([](QDialog& d) {
                 As<TfrmView2>(d).edtName->setText("Start");
                 return ClickOk(d);
             });
             ASSERT_TRUE(window->Actions().Trigger(actEditView));
             EXPECT_EQ(Flow().SelectedView(), "Start");
         }},
    };
    for (const TCase& c : cases) {
        // SCOPED_TRACE names the case in any failure from the shared checks.
        SCOPED_TRACE(c.What);
        c.Do();
        ExpectTextsKept();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowViewTextsTest, UpdateViewStoresTheTextsAndTakesTheMarkAway) {
    TypeTexts();
    dialogs.QueueAnswer(TMsgButton::Ok);
    ASSERT_TRUE(window->Actions().Trigger(actUpdateViewFromDisplay));
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(Flow().HasUnstoredDecorations());
    // Update View writes the typed title into Home's Title key.
    EXPECT_EQ(TIniFile(ViewsIni()).ReadString("Home", "Title", {}), "Family history");
    window->ReloadCurrentView();
    EXPECT_EQ(Shown().Title().Text(), "Family history");
    EXPECT_FALSE(Marked());

    // Typed back to what the view stores: nothing is changed any more.
    auto* box = window->findChild<TfrmAnnotation*>();
    // Marking depends on whether the texts differ from what the view stores, not on whether they
    // were edited. A text that differs marks the view, and typing it back to the stored text
    // clears the mark.
    box->setPlainText("Three generations");
    EXPECT_TRUE(Marked());
    box->setPlainText("Three generations\nof the Jones family");
    EXPECT_FALSE(Marked());
}

// A title typed in the view editor is the view's choice: it replaces the display's changes.
TEST_F(MainWindowViewTextsTest, ATitleSetInTheViewEditorReplacesTheChanges) {
    TypeTexts();
    TModalHookScope hook([](QDialog& d) {
        As<TfrmView2>(d).edtTitle->setText("Kings and queens");
        return ClickOk(d);
    });
    ASSERT_TRUE(window->Actions().Trigger(actEditView));
    // Accepting the editor shows the editor's title in place of the typed one, and the typed
    // changes count as gone.
    EXPECT_EQ(Shown().Title().Text(), "Kings and queens");
    EXPECT_FALSE(Marked());
    EXPECT_FALSE(Flow().HasUnstoredDecorations());
}

// Another view shows its own title; the changes wait for their view and come back with it.
TEST_F(MainWindowViewTextsTest, AnotherViewSetsTheChangesAsideUntilTheirViewShowsAgain) {
    AddView("Tens", "\"Event 1\"");
    Flow().FillViewsList();
    Flow().SelectView("Home");
    TypeTexts();
    auto choose = [&](const QString& name) {
        const int index = int(SelectorItems().indexOf(name));
        Part<QComboBox>(*window, "cmbViews")->setCurrentIndex(index);
        Q_EMIT Part<QComboBox>(*window, "cmbViews")->activated(index);
    };
    choose("Tens");
    // Tens has no title and no introduction box. The changes typed in Home stay unstored while
    // Tens is shown.
    EXPECT_EQ(Shown().Title().Text(), "");
    EXPECT_FALSE(Shown().IntroBox().Visible());
    EXPECT_FALSE(Marked()) << "Tens itself is as stored";
    EXPECT_TRUE(Flow().HasUnstoredDecorations());
    choose("Home");
    ExpectTextsKept();
}

TEST_F(MainWindowViewTextsTest, ClosingAsksAndSavingStoresTheTexts) {
    TypeTexts();
    // Later question counts are measured from this count, since typing the texts may already have
    // asked questions.
    const size_t asked = dialogs.Questions().size();
    // Cancel keeps everything open and typed.
    dialogs.QueueAnswer(TMsgButton::Cancel);
    ASSERT_TRUE(window->Actions().Trigger(actClose));
    ASSERT_EQ(dialogs.Questions().size(), asked + 1);
    // The question names the file without its folder.
    EXPECT_EQ(dialogs.Questions().back().Text, TTimelineFile::SaveChangesQuestion("History.tml"));
    EXPECT_EQ(window->Document().State().FileName, path);
    ExpectTextsKept();

    // Yes saves and closes, and the file name becomes empty.
    dialogs.QueueAnswer(TMsgButton::Yes);
    ASSERT_TRUE(window->Actions().Trigger(actClose));
    EXPECT_EQ(dialogs.Questions().size(), asked + 2);
    EXPECT_TRUE(window->Document().State().FileName.isEmpty());
    EXPECT_FALSE(Marked());

    dialogs.QueueFileName(path);
    ASSERT_TRUE(window->Actions().Trigger(actOpen));
    EXPECT_EQ(Shown().Title().Text(), "Family history") << "saved in the Home view";
    // The reopened introduction comes back with CRLF line breaks.
    EXPECT_EQ(Shown().IntroBox().Text(), "Three generations\r\nof the Jones family");
    EXPECT_FALSE(Marked());
    ASSERT_TRUE(window->Actions().Trigger(actClose));
    // Closing an unchanged file asks no question, so the count stays at asked + 2.
    EXPECT_EQ(dialogs.Questions().size(), asked + 2) << "nothing changed: no question";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The legend's place is the timeline's: a drag is one undo step and marks the timeline modified.
TEST_F(MainWindowViewTextsTest, MovingTheLegendIsAChangeOfTheTimeline) {
    // The window is sized and shown so the legend has real geometry to drag.
    window->resize(1000, 700);
    window->show();
    Settle();
    auto* legend = window->findChild<TfrmLegend2*>();
    ASSERT_NE(legend, nullptr);
    TLegendSettings& s = window->Document().Timeline().LegendSettings();
    // The legend starts at (0, 0), and the flag and history are cleared, so the move is the only
    // undoable change and the flag shows only what the move did.
    s.Left = 0;
    s.Top = 0;
    window->Document().SetModified(false);
    window->Document().Data().History().Clear();
    // Every event carries local point (5, 5) and a global point moved by at. Only the global
    // offset says how far the drag went: 30 right and 20 down puts the legend at (30, 20).
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(5, 5), legend->mapToGlobal(QPointF(5, 5)) + at, Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(legend, &event);
    };
    send(QEvent::MouseButtonPress, {}, Qt::LeftButton);
    send(QEvent::MouseMove, {30, 20}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {30, 20}, Qt::NoButton);
    EXPECT_EQ(QPoint(s.Left, s.Top), QPoint(30, 20));
    EXPECT_TRUE(window->Document().State().Modified);
    EXPECT_EQ(window->Document().Data().History().UndoText(), "Undo Move Legend");
    ASSERT_TRUE(window->Actions().Trigger(actUndo));
    // One undo puts the legend back at (0, 0) and clears the modified flag that the move had set.
    EXPECT_EQ(QPoint(s.Left, s.Top), QPoint(0, 0));
    EXPECT_FALSE(window->Document().State().Modified);
    EXPECT_FALSE(Marked()) << "the legend is no part of the view";
}
