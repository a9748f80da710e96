// SPDX-License-Identifier: GPL-3.0-or-later
// The way back to work from the welcome page and the File tab: the timelines opened or saved
// last (newest first, at most ten, files that are gone left out) and the example timeline.
#include "AppFixture.h"

#include "app/RecentFiles.h"
#include "display/TTimeLine.h"
#include "display/TtlEventList.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

using enum TCommandId;

class WelcomePageTest : public AppFixture {
protected:
    // The texts of the welcome page's recent links, in order.
    QStringList RecentLinks() {
        QStringList names;
        for (QLabel* link : Part(*window, "pnlRecentFiles")->findChildren<QLabel*>())
            if (link->text().contains("href"))
                names << link->toolTip();
        return names;
    }
};

TEST_F(WelcomePageTest, RecentFilesAreNewestFirstBoundedAndPruned) {
    QStringList made;
    for (int i = 0; i < kMaxRecentFiles + 2; ++i) {
        made << folder + QString("T%1.tml").arg(i);
        ASSERT_TRUE(vztest::WriteAll(made.last(), "x"));
        AddRecentFile(made.last());
    }
    AddRecentFile(made[5]); // again: moves to the front, once
    AddRecentFile(folder + "missing.tml");
    AddRecentFile(folder + "notes.txt");
    QStringList expected{made[5]};
    for (int i = kMaxRecentFiles + 1; expected.size() < kMaxRecentFiles; --i)
        if (i != 5)
            expected << made[i];
    EXPECT_EQ(RecentFiles(), expected);

    QFile::remove(made[5]);
    expected.removeFirst();
    EXPECT_EQ(RecentFiles(), expected) << "a file that is gone leaves the list";

    // A list edited by hand: entries that are not timelines are dropped.
    QSettings("Corvane", "Vezizivu").setValue("RecentFiles", QStringList{"relative.tml", "", made[11], made[11]});
    EXPECT_EQ(RecentFiles(), QStringList{made[11]});
}

TEST_F(WelcomePageTest, OpenedAndSavedTimelinesAreOfferedAgain) {
    MakeTimelineFile(folder + "Family.tml", 2);
    MakeTimelineFile(folder + "Route.tml", 3);
    TfrmMain& w = Open();
    EXPECT_FALSE(Part(w, "pnlRecentFiles")->isVisibleTo(Part(w, "tshNoFileOpen"))) << "nothing opened yet";
    for (const char* name : {"Family.tml", "Route.tml"}) {
        dialogs.QueueFileName(folder + name);
        ASSERT_TRUE(w.Actions().Trigger(actOpen));
    }
    dialogs.QueueFileName(folder + "Route copy.tml");
    ASSERT_TRUE(w.Actions().Trigger(actSaveAs));
    ASSERT_TRUE(w.Actions().Trigger(actClose));
    ASSERT_EQ(w.ActivePage(), Part(w, "tshNoFileOpen"));
    const QStringList paths = {folder + "Route copy.tml", folder + "Route.tml", folder + "Family.tml"};
    QStringList shown;
    for (const QString& p : paths)
        shown << QDir::toNativeSeparators(QFileInfo(p).absoluteFilePath());
    EXPECT_EQ(RecentLinks(), shown);

    // A link opens its timeline; so does the File tab's menu.
    for (QLabel* link : Part(w, "pnlRecentFiles")->findChildren<QLabel*>())
        if (link->toolTip() == shown[2])
            Q_EMIT link->linkActivated("#");
    EXPECT_EQ(QFileInfo(w.Document().State().FileName).fileName(), "Family.tml");
    ASSERT_TRUE(w.Actions().Trigger(actOpenRecent));
    auto* menu = w.findChild<QMenu*>("mnuRecentFiles");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), "Family.tml") << "the last opened comes first";
    menu->actions()[2]->trigger();
    menu->close();
    EXPECT_EQ(QFileInfo(w.Document().State().FileName).fileName(), "Route.tml");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(WelcomePageTest, TheExampleIsCopiedIntoMyTimelinesOnceAndOpened) {
    TfrmMain& w = Open();
    auto* example = Part(w, "tshNoFileOpen")->findChild<QLabel*>("lnkOpenExample");
    ASSERT_NE(example, nullptr);
    Q_EMIT example->linkActivated("#");
    const QString copy = QDir(w.IO().MyTimelinesFolder()).filePath("Example Timeline.tml");
    EXPECT_EQ(w.ActivePage(), Part(w, "tshTimeline"));
    EXPECT_EQ(QFileInfo(w.Document().State().FileName).absoluteFilePath(), QFileInfo(copy).absoluteFilePath());
    EXPECT_GT(w.Document().Timeline().Events().Count(), 5);
    EXPECT_TRUE(QFileInfo(copy).isWritable()) << "the user's own copy";
    ASSERT_TRUE(w.Actions().Trigger(actClose));

    // The copy is the user's from now on: opened again as the user left it, not replaced.
    MakeTimelineFile(copy, 2);
    Q_EMIT example->linkActivated("#");
    EXPECT_EQ(QFileInfo(w.Document().State().FileName).fileName(), "Example Timeline.tml");
    EXPECT_EQ(w.Document().Timeline().Events().Count(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}
