// SPDX-License-Identifier: GPL-3.0-or-later
// Events in the main window: "New Event...", "Edit..." from the event menu through the editor
// to the stored row, the modified flag, the Undo command and the display shown again, a click
// opening the detail page of the event's layout, Previous and Next through the shown events, the
// link row and Back.
#include "AppFixture.h"

#include "app/ui/TEventCommands.h"
#include "common/ui/TModalHookScope.h"
#include "display/TdtmGraph.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/ui/TtlGraphWidget.h"
#include "editing/ui/TEventDetailPage.h"
#include "editing/ui/TLinkRow.h"
#include "editing/ui/TfrmEditItem.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QLineEdit>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using enum TCommandId;

// Each test starts with the window showing Space.tml, which has four events. Rows 2 and 3 were
// changed in the database before the window opened it.
class MainWindowEditingTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = folder + "Space.tml";
        MakeTimelineFile(path, 4);
        {
            // Event 2 is read in the text layout and carries links; event 3 has a long name.
            TScriptedDialogs quiet;
            // While this block lives, the document's questions go to the quiet script. Any
            // question asked during opening or saving gets No as its answer.
            TDialogsScope scope(quiet);
            quiet.SetDefaultAnswer(TMsgButton::No);
            TTimelineDocument doc;
            // The file is changed through a document that is opened without display and closed
            // again, all before the window is created.
            doc.SetDisplayOnOpen(false);
            ASSERT_TRUE(doc.OpenTimeline(path));
            // A 64 by 48 picture, encoded as PNG, becomes event 2's backdrop; the viewer check
            // later expects exactly this size.
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(Qt::darkCyan);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
            // Links are stored as "caption::address" entries, each ended by char(10) and char(13);
            // the detail page later shows two link labels, the first captioned Wiki. TextStyle = 1
            // is what the test expects to put event 2 in the text layout.
            doc.Data().ffDB.Execute("UPDATE Event SET TextStyle = 1, Description = 'Second', Backdrop = ?1, "
                                    "Links = 'Wiki::http://w.org' || char(10) || char(13) || 'Home::file:///tmp/a.txt' "
                                    "|| char(10) || char(13) WHERE ID = 2", {bytes});
            // 70 characters is longer than the 60 the title check reads, so the page's shortened
            // title is what gets seen.
            doc.Data().ffDB.Execute("UPDATE Event SET Name = ?1 WHERE ID = 3", {QString(70, QLatin1Char('n'))});
            // Saved and closed so the window's Open reads the changed rows from the file.
            ASSERT_TRUE(doc.SaveTimeline(false));
            doc.CloseTimeline();
        }
        // The window starts empty; the file comes in through the Open command with the queued
        // name, as a user's choice would.
        Open();
        dialogs.QueueFileName(path);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
    }
    TTimeLine& Timeline() { return window->Document().Timeline(); }
    TEventDetailPage* Page() { return window->ActiveDetailPage(); }
    // A click on an event as the surface passes it on to the window.
    void Click(int id) {
        TtlEvent* event = Timeline().Events().EventByID(id);
        ASSERT_NE(event, nullptr);
        // Click({}) gives the action the surface would pass on for a click on the event, and
        // SurfaceAction carries it out as the window does for a real click.
        window->SurfaceAction(event->Click({}));
    }
    QString path;
};

TEST_F(MainWindowEditingTest, AClickOpensTheEventsPageAndPreviousNextWalkTheShownEvents) {
    ASSERT_EQ(Timeline().Events().Count(), 4);
    Click(1);
    // Event 1 shows on tshSel while event 2 shows on tshText, so the page shown follows each
    // event's layout.
    ASSERT_EQ(window->ActivePage(), Part(*window, "tshSel"));
    EXPECT_TRUE(Page()->lblTitle->text().startsWith("Event 1 ("));
    EXPECT_TRUE(Part(*window, "pnlEventTools")->isVisibleTo(window.get()));
    ASSERT_TRUE(window->Actions().Trigger(actNext));
    EXPECT_EQ(window->ActivePage(), Part(*window, "tshText")) << "event 2 is read in the text layout";
    EXPECT_EQ(Page()->EventID(), 2);
    EXPECT_EQ(Page()->memDescription->toPlainText(), "Second");
    ASSERT_EQ(Page()->pnlLinks->Labels().size(), 2u);
    QLabel* wiki = Page()->pnlLinks->Labels()[0];
    EXPECT_TRUE(wiki->text().contains(">Wiki<"));
    EXPECT_TRUE(wiki->text().contains("color:#0000ff"));
    EXPECT_EQ(wiki->toolTip(), "http://w.org");
    EXPECT_EQ(wiki->cursor().shape(), Qt::PointingHandCursor);
    // The link opener is a static hook. It is swapped for a recorder so no program starts, and put
    // back before the check so later tests find it as before.
    QString opened;
    auto previousOpener = TLinkRow::Opener();
    TLinkRow::Opener() = [&opened](const QString& address) { opened = address; };
    // The signal passes "#", yet the address stored for the label is what gets opened.
    Q_EMIT wiki->linkActivated("#");
    TLinkRow::Opener() = previousOpener;
    EXPECT_EQ(opened, "http://w.org");

    {
        QSize viewed;
        // Answers the picture viewer's modal run, keeping the size of the pixmap it shows.
        TModalHookScope hook([&viewed](QDialog& d) {
            viewed = dynamic_cast<TfrmPictureViewer&>(d).imgPicture->pixmap().size();
            return int(QDialog::Accepted);
        });
        Page()->PictureClicked(1); // no picture: no viewer
        Page()->PictureClicked(0);
        EXPECT_EQ(viewed, QSize(64, 48)) << "the text layout opens the picture full-size";
    }
    // On the detail page, Copy puts the event's description on the clipboard.
    ASSERT_TRUE(window->Actions().Trigger(actCopy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Second");
    ASSERT_TRUE(window->Actions().Trigger(actNext));
    // The 70-character name is cut to 57 characters plus "..."; left(60) compares only that
    // prefix, so the rest of the title goes unchecked.
    EXPECT_EQ(Page()->lblTitle->text().left(60), QString(57, QLatin1Char('n')) + "...");
    // From event 3, a first Next reaches event 4, and a second Next finds no further shown event.
    ASSERT_TRUE(window->Actions().Trigger(actNext));
    ASSERT_TRUE(window->Actions().Trigger(actNext));
    EXPECT_EQ(Page()->EventID(), 4) << "the last event stays";
    ASSERT_TRUE(window->Actions().Trigger(actPrevious));
    EXPECT_EQ(Page()->EventID(), 3);

    // The Back link goes from the detail page to the timeline page.
    Q_EMIT Page()->lnkBack->linkActivated("#");
    EXPECT_EQ(window->ActivePage(), Part(*window, "tshTimeline"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowEditingTest, NewEventAndEditThroughTheEditor) {
    ASSERT_TRUE(window->Actions().IsEnabled(actAddEventWiz));
    TdtmMain& dm = window->Document().Data();
    {
        // The editor opened for a new event is cancelled; a row count of 4 afterwards shows the
        // row made for the new event was removed again.
        TModalHookScope hook([](QDialog& d) {
            dynamic_cast<TfrmEditItem&>(d).btnCancel->click();
            return d.result();
        });
        ASSERT_TRUE(window->Actions().Trigger(actAddEventWiz));
    }
    EXPECT_EQ(dm.tblEvent.RecordCount(), 4) << "Cancel removes the new event";
    {
        // The editor opens on the default name "New Event", which is replaced before OK.
        TModalHookScope hook([](QDialog& d) {
            auto& editor = dynamic_cast<TfrmEditItem&>(d);
            EXPECT_EQ(editor.memName->toPlainText(), "New Event");
            editor.memName->setPlainText("Launch");
            editor.btnOK->click();
            return d.result();
        });
        ASSERT_TRUE(window->Actions().Trigger(actAddEventWiz));
    }
    // The new row takes ID 5 after IDs 1 to 4, which the lookups below rely on.
    EXPECT_EQ(dm.tblEvent.RecordCount(), 5);
    ASSERT_NE(Timeline().Events().EventByID(5), nullptr) << "shown after the view is applied again";
    EXPECT_EQ(Timeline().Events().EventByID(5)->Name(), "Launch");
    EXPECT_TRUE(window->Document().State().Modified);

    // This hook lasts to the end of the test and answers RunEventEditor when it is called
    // directly, with no action in between.
    TModalHookScope hook([](QDialog& d) {
        auto& editor = dynamic_cast<TfrmEditItem&>(d);
        editor.memName->setPlainText("Renamed");
        editor.btnOK->click();
        return d.result();
    });
    EXPECT_TRUE(window->EventCommands().RunEventEditor(*Timeline().Events().EventByID(1)));
    // Locate makes ID 1 the table's current row, which AsString then reads.
    EXPECT_TRUE(dm.tblEvent.Locate("ID", 1));
    EXPECT_EQ(dm.tblEvent.AsString("Name"), "Renamed");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// The edit walk: "Edit..." of the event menu, the editor's OK, the stored row, the modified
// flag, the Undo command and the display shown again; Undo takes it all back.
TEST_F(MainWindowEditingTest, EditFromTheEventMenuReachesTheRowTheUndoCommandAndTheDisplay) {
    auto* surface = window->findChild<TtlGraphWidget*>();
    ASSERT_NE(surface, nullptr);
    // ExecMenu takes the place of the popup. It returns the item whose data is the Edit item, or
    // null for no choice, so ShowMenuOf runs without a real menu.
    surface->ExecMenu = [](QMenu& menu, QPoint) -> QAction* {
        for (QAction* action : menu.actions())
            if (action->data().toInt() == int(TdtmGraph::TItem::Edit))
                return action;
        return nullptr;
    };
    TModalHookScope hook([](QDialog& d) {
        auto& editor = dynamic_cast<TfrmEditItem&>(d);
        editor.memName->setPlainText("Renamed");
        editor.btnOK->click();
        return d.result();
    });
    // Starting unmodified shows that the edit itself sets Modified and that Undo clears it again.
    ASSERT_FALSE(window->Document().State().Modified);
    TtlEvent* event = Timeline().Events().EventByID(1);
    ASSERT_NE(event, nullptr);
    // ShowMenuOf builds the event's menu. ExecMenu picks Edit, which runs the editor that the hook
    // answers.
    surface->ShowMenuOf(*event);

    TTable& row = window->Document().Data().tblEvent;
    ASSERT_TRUE(row.Locate("ID", 1));
    EXPECT_EQ(row.AsString("Name"), "Renamed");
    EXPECT_TRUE(window->Document().State().Modified);
    EXPECT_EQ(window->Actions().Action(actUndo)->text(), "Undo Edit Event");
    EXPECT_TRUE(window->Actions().IsEnabled(actUndo));
    ASSERT_NE(Timeline().Events().EventByID(1), nullptr);
    EXPECT_EQ(Timeline().Events().EventByID(1)->Name(), "Renamed") << "the display was built anew";

    // Undo restores the row, clears Modified and rebuilds the display. The Undo text goes back to
    // plain "Undo" because no step is left.
    ASSERT_TRUE(window->Actions().Trigger(actUndo));
    ASSERT_TRUE(row.Locate("ID", 1));
    EXPECT_EQ(row.AsString("Name"), "Event 1");
    EXPECT_FALSE(window->Document().State().Modified);
    EXPECT_EQ(Timeline().Events().EventByID(1)->Name(), "Event 1");
    EXPECT_EQ(window->Actions().Action(actUndo)->text(), "Undo");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowEditingTest, AnEditThatChangesNothingIsNoStepAndLeavesModifiedAlone) {
    TdtmMain& dm = window->Document().Data();
    ASSERT_FALSE(window->Document().State().Modified);
    // Three ways to leave the editor with nothing changed; none of them may leave an undo step,
    // set Modified or change the row count.
    const auto cancel = [](QDialog& d) {
        dynamic_cast<TfrmEditItem&>(d).btnCancel->click();
        return d.result();
    };
    const auto okUnchanged = [](QDialog& d) {
        dynamic_cast<TfrmEditItem&>(d).btnOK->click();
        return d.result();
    };
    const struct {
        const char* Name;
        std::function<int(QDialog&)> Answer;
        bool NewEvent;
    } cases[] = {
        {"New Event, Cancel", cancel, true},
        {"Edit, Cancel", cancel, false},
        {"Edit, OK without a change", okUnchanged, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The hook is made anew in each pass and ends with it, so each case answers only its own
        // editor.
        TModalHookScope hook(c.Answer);
        if (c.NewEvent)
            ASSERT_TRUE(window->Actions().Trigger(actAddEventWiz));
        else
            window->EventCommands().RunEventEditor(*Timeline().Events().EventByID(1));
        EXPECT_FALSE(window->Document().State().Modified);
        EXPECT_FALSE(dm.History().CanUndo()) << dm.History().UndoText().toStdString();
        EXPECT_EQ(dm.tblEvent.RecordCount(), 4);
    }
    // Closing asks nothing: nothing changed.
    dialogs.ClearShown();
    ASSERT_TRUE(window->Actions().Trigger(actClose));
    EXPECT_TRUE(dialogs.Questions().empty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(MainWindowEditingTest, EditWritesTheReportFieldsOfTheHiddenTestTab) {
    TModalHookScope hook([](QDialog& d) {
        auto& editor = dynamic_cast<TfrmEditItem&>(d);
        // The field is not visible within the editor, yet OK still writes it to the row.
        EXPECT_FALSE(editor.edtMileage1->isVisibleTo(&editor)) << "the Test tab stays hidden";
        editor.edtMileage1->setText("42.195");
        // "1,500" reads back as 1500.0, so the comma here separates thousands.
        editor.edtMileage2->setText("1,500");
        editor.chkTestComplete->setChecked(true);
        editor.btnOK->click();
        return d.result();
    });
    ASSERT_TRUE(window->EventCommands().RunEventEditor(*Timeline().Events().EventByID(1)));
    TTable& row = window->Document().Data().tblEvent;
    ASSERT_TRUE(row.Locate("ID", 1));
    // The Test tab's fields land in dbl1, dbl2 and boo2. Setting complete also sets boo1, per the
    // test's message.
    EXPECT_EQ(row.Value("dbl1").toDouble(), 42.195);
    EXPECT_EQ(row.Value("dbl2").toDouble(), 1500.0);
    EXPECT_TRUE(row.AsBoolean("boo2"));
    EXPECT_TRUE(row.AsBoolean("boo1")) << "a completed test is included in the report";
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
