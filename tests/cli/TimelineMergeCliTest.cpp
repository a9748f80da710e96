// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli merge, smart-export and smart-import.
#include "CliRun.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

// Exports go to a second folder, because smart-export refuses the timeline's own folder, as the
// test checks.
class TimelineMergeCliTest : public ::testing::Test {
protected:
    // Event IDs count from 1, and each event starts at its own ID.
    void Make(const QString& path, const QStringList& names) {
        ASSERT_EQ(Cli({"new", path, "--units", "0"}).Status, 0);
        Work(path, [&](TdtmMain& dm) {
            int id = 0;
            for (const QString& name : names) {
                ++id;
                dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (?1, ?2, ?3)", {id, name, double(id)});
            }
        }, true);
    }
    // Opens the file without building the display and answers No to any dialog. It runs the work
    // on the data and saves only when asked.
    void Work(const QString& path, const std::function<void(TdtmMain&)>& work, bool save = false) {
        TScriptedDialogs quiet;
        quiet.SetDefaultAnswer(TMsgButton::No);
        TDialogsScope scope(quiet);
        TTimelineDocument doc;
        doc.SetDisplayOnOpen(false);
        ASSERT_TRUE(doc.OpenTimeline(path));
        work(doc.Data());
        if (save) {
            doc.SetModified(true);
            ASSERT_TRUE(doc.SaveTimeline(false));
        }
        doc.CloseTimeline();
    }
    QStringList Names(const QString& path) {
        QStringList names;
        Work(path, [&](TdtmMain& dm) {
            TQuery q(dm.ffDB, "q", "select Name from Event order by ID");
            for (q.Open(); !q.Eof(); q.Next())
                names << q.Value(0).toString();
        });
        return names;
    }

    QString folder = vztest::NewTempFolder("climerge");
    QString exportFolder = vztest::NewTempFolder("climerge-out");
    QString file = folder + "/History.tml";
};

TEST_F(TimelineMergeCliTest, MergeThenSmartExportEditAndImportBack) {
    Make(file, {"A", "B"});
    const QString other = folder + "/Other.tml";
    Make(other, {"X"});
    // The merge keeps A and B and adds X after them.
    TRun run = Cli({"merge", file, other});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "0 group(s) and 1 event(s) imported.\n");
    EXPECT_EQ(Names(file), QStringList({"A", "B", "X"}));

    run = Cli({"smart-export", file, folder + "/Part.tml"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err.trimmed(), "Smart-export should be to a different folder than that of the current open "
                                 "timeline. \n\nOperation abandoned.");

    // --search B exports only B, and the new file's name is the timeline's base name joined to the
    // given name with an underscore.
    run = Cli({"smart-export", file, exportFolder + "/Part.tml", "--search", "B"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    const QString exported = exportFolder + "/History_Part.tml";
    EXPECT_EQ(run.Out, exported + "\n");
    EXPECT_EQ(Names(exported), QStringList{"B"});
    // Renames B and adds event 9 in the exported file, so that importing back has one update and
    // one addition to make.
    Work(exported, [](TdtmMain& dm) {
        dm.ffDB.Execute("update Event set Name = 'B edited'");
        dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (9, 'New', 4)");
    }, true);

    // A second import of the same file adds nothing: both rows now match events already in the
    // timeline and are counted as updates.
    for (int pass = 0; pass < 2; ++pass) {
        run = Cli({"smart-import", file, exported});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_EQ(run.Out, pass == 0 ? "1 event(s) updated, 1 event(s) added.\n" : "2 event(s) updated, 0 event(s) added.\n");
    }
    EXPECT_EQ(Names(file), QStringList({"A", "B edited", "X", "New"}));

    // A timeline that was not exported from this one is refused and left as it was.
    const QByteArray before = vztest::ReadAll(file);
    run = Cli({"smart-import", file, other});
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Err.startsWith("Blank ID or Source ID (code 2288998).")) << run.Err.toStdString();
    EXPECT_EQ(vztest::ReadAll(file), before);
}
