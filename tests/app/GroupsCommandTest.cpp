// SPDX-License-Identifier: GPL-3.0-or-later
// "Groups..." in the main window: the groups dialog made once and reused, and the display, the
// event table's lookups and the search group lists following a changed group at once.
#include "AppFixture.h"

#include "app/ui/TEventCommands.h"
#include "display/TtlBar.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "editing/ui/TfrmCategory.h"
#include "editing/ui/TfrmEditItem.h"
#include "search/ui/TfrmAdvSearch.h"
#include "common/ui/TModalHookScope.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using enum TCommandId;

// Opens Groups.tml, which holds three events, through the scripted open dialog. It then adds two
// groups: "Wars", coloured clBlue and given events 1 and 2, and "Kings", with no colour and no
// events.
class GroupsCommandTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        path = folder + "Groups.tml";
        MakeTimelineFile(path, 3);
        Open();
        // The Groups command needs an open timeline, so it must be disabled until the file is
        // opened.
        EXPECT_FALSE(window->Actions().IsEnabled(actGroups)) << "no timeline open";
        // This is the file name the open dialog will return to actOpen.
        dialogs.QueueFileName(path);
        ASSERT_TRUE(window->Actions().Trigger(actOpen));
        TdtmMain& dm = window->Document().Data();
        dm.ffDB.Execute("INSERT INTO Category (ID, Name, Colour) VALUES (1, 'Wars', 'clBlue'), (2, 'Kings', NULL)");
        dm.ffDB.Execute("UPDATE Event SET CategoryID = 1 WHERE ID IN (1, 2)");
        // The rows were written straight to ffDB, so the group table is refreshed and the view
        // reloaded for the display to show them.
        dm.tblCategory.Refresh();
        window->ReloadCurrentView();
    }
    // The pointer is dereferenced unchecked, so `id` must be an event on the display.
    TtlEvent& Shown(int id) { return *window->Document().Timeline().Events().EventByID(id); }
    // Runs "Groups..." with `drive` working the dialog before "Close".
    void RunGroups(const std::function<void(TfrmCategory&)>& drive) {
        // The hook answers each modal dialog. A colour dialog, opened by Bar Colour, gets red and
        // is accepted. The groups dialog is driven, then closed with Close, and its own result is
        // returned. Any other dialog fails the expectation and is rejected.
        TModalHookScope hook([&](QDialog& d) -> int {
            if (auto* colour = qobject_cast<QColorDialog*>(&d)) {
                colour->setCurrentColor(QColor(255, 0, 0));
                return QDialog::Accepted;
            }
            auto* groups = qobject_cast<TfrmCategory*>(&d);
            EXPECT_NE(groups, nullptr) << d.metaObject()->className();
            if (!groups)
                return QDialog::Rejected;
            drive(*groups);
            groups->btnClose->click();
            return groups->result();
        });
        ASSERT_TRUE(window->Actions().Trigger(actGroups));
    }
    // An ASSERT inside a helper returns only from the helper, so a missing name fails the test but
    // the caller goes on running.
    static void Pick(TfrmCategory& g, const QString& name) {
        const auto items = g.lstGroups->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        g.lstGroups->setCurrentItem(items.first());
    }
    QString path;
};

TEST_F(GroupsCommandTest, AChangedGroupReachesTheDisplayTheLookupsAndTheSearchListsAtOnce) {
    EXPECT_TRUE(window->Actions().IsEnabled(actGroups));
    EXPECT_EQ(Shown(1).Bar().FillColor(), clBlue);
    RunGroups([&](TfrmCategory& g) {
        Pick(g, "Wars");
        // Selecting all first makes the typed text replace "Wars". keyClicks emits textEdited,
        // which setText does not.
        g.edtName->selectAll();
        QTest::keyClicks(g.edtName, "Battles");
        g.btnBarColour->click();
    });
    // The colour comes from the hook's red, picked through Bar Colour.
    EXPECT_EQ(Shown(1).Bar().FillColor(), clRed);
    EXPECT_EQ(Shown(2).GroupName(), "Battles");
    EXPECT_EQ(Shown(3).GroupName(), "");
    TTable& events = window->Document().Data().tblEvent;
    ASSERT_TRUE(events.Locate("ID", 1));
    // The event table's "Group" lookup follows the rename without a refresh.
    EXPECT_EQ(events.AsString("Group"), "Battles");
    EXPECT_EQ(window->Document().SearchFlow().GroupNames().size(), 2);
    EXPECT_TRUE(window->Document().SearchFlow().GroupNames().contains("Battles"));
    EXPECT_TRUE(window->Document().State().Modified);

    // The same dialog again; deleting the group leaves its events without one.
    TfrmCategory* first = window->findChild<TfrmCategory*>();
    // The groups dialog is made once, so the second run must get the same object.
    RunGroups([&](TfrmCategory& g) {
        EXPECT_EQ(&g, first);
        Pick(g, "Battles");
        g.btnDelete->click();
    });
    EXPECT_EQ(window->findChildren<TfrmCategory*>().size(), 1);
    EXPECT_EQ(Shown(1).GroupName(), "");
    // Without a group, the event falls back to the bar colour from the timeline's settings.
    EXPECT_EQ(Shown(1).Bar().FillColor(), window->Document().SettingsParts().Events->BarColor);
    EXPECT_EQ(window->Document().SearchFlow().GroupNames(), QStringList{"Kings"});
    ASSERT_TRUE(events.Locate("ID", 1));
    EXPECT_EQ(events.AsString("Group"), "");
    EXPECT_EQ(events.AsInteger("CategoryID"), 1) << "the event keeps its CategoryID";
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(GroupsCommandTest, GroupListsAreInNameOrderIgnoringLetterCaseAndFollowARename) {
    // Stored in another order than by name.
    window->Document().Data().ffDB.Execute("INSERT INTO Category (ID, Name) VALUES (3, 'battles'), (4, 'Ages')");
    // IDs 3 and 4 come after Wars and Kings, so ID order differs from name order. The lowercase
    // "battles" shows that letter case is ignored: Ages, battles, Kings, Wars.
    window->Document().Data().tblCategory.Refresh();
    const auto items = [](const QListWidget& list) {
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        return names;
    };
    // Four lists are collected: the groups dialog's, the advanced search dialog's (rejected), the
    // event editor's group combo (cancelled), and the search flow's own names.
    const auto lists = [&] {
        QStringList groupsDialog, searchDialog, editor;
        RunGroups([&](TfrmCategory& g) { groupsDialog = items(*g.lstGroups); });
        {
            TModalHookScope hook([&](QDialog& d) {
                // A dynamic_cast to a reference throws std::bad_cast if some other dialog comes
                // up.
                searchDialog = items(*dynamic_cast<TfrmAdvSearch&>(d).lstGroups);
                return int(QDialog::Rejected);
            });
            EXPECT_TRUE(window->Actions().Trigger(actAdvSearch));
        }
        // The block above has already ended the search hook, so only this hook answers the event
        // editor.
        TModalHookScope hook([&](QDialog& d) {
            auto& e = dynamic_cast<TfrmEditItem&>(d);
            for (int i = 0; i < e.cmbGroup->count(); ++i)
                editor << e.cmbGroup->itemText(i);
            e.btnCancel->click();
            return d.result();
        });
        window->EventCommands().RunEventEditor(Shown(3));
        return std::vector<QStringList>{groupsDialog, searchDialog, editor, window->Document().SearchFlow().GroupNames()};
    };
    // Every list must hold the same names in the same order.
    for (const QStringList& list : lists())
        EXPECT_EQ(list, QStringList({"Ages", "battles", "Kings", "Wars"}));

    // After the rename, "Armies" must sort before "battles", which shows the lists are sorted
    // again and not just edited in place.
    RunGroups([&](TfrmCategory& g) {
        Pick(g, "Wars");
        g.edtName->selectAll();
        QTest::keyClicks(g.edtName, "Armies");
    });
    for (const QStringList& list : lists())
        EXPECT_EQ(list, QStringList({"Ages", "Armies", "battles", "Kings"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A name longer than the field cannot be posted. Close must report it and leave the dialog open
// for another try.
TEST_F(GroupsCommandTest, APostTheTableRefusesGoesToTheErrorWindowAndTheDialogStays) {
    int shown = 0;
    RunGroups([&](TfrmCategory& g) {
        Pick(g, "Kings");
        // The edit's limit is raised so that all 300 characters reach the table.
        g.edtName->setMaxLength(1000);
        QTest::keyClicks(g.edtName, QString(300, 'x'));
        g.btnClose->click();
        EXPECT_EQ(errors.size(), 1) << "the name is longer than the field";
        EXPECT_EQ(g.result(), 0) << "the dialog stays";
        shown = g.lstGroups->count();
        // setText does not emit textEdited, so the signal is sent by hand for the dialog to take
        // "Queens". The hook's own Close click then posts it.
        g.edtName->setText("Queens");
        Q_EMIT g.edtName->textEdited("Queens");
    });
    // The failed post added nothing; only the two groups are listed.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(window->Document().SearchFlow().GroupNames().contains("Queens"));

    // Escape drops a change that cannot be posted instead of keeping the user in the dialog.
    errors.clear();
    // With Escape (reject) the unpostable change is dropped. One error is still reported, "Queens"
    // stays, and tblCategory is not left in editing.
    TModalHookScope hook([&](QDialog& d) -> int {
        auto& g = *qobject_cast<TfrmCategory*>(&d);
        Pick(g, "Queens");
        g.edtName->setMaxLength(1000);
        QTest::keyClicks(g.edtName, QString(300, 'y'));
        g.reject();
        return g.result();
    });
    ASSERT_TRUE(window->Actions().Trigger(actGroups));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(window->Document().SearchFlow().GroupNames().contains("Queens"));
    EXPECT_FALSE(window->Document().Data().tblCategory.Editing());
}
