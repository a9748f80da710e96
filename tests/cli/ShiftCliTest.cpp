// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli shift: moving events by range and by IDs, and its refusals.
#include "CliRun.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

// Builds timelines by writing rows straight into the database, then reads the starts back by ID
// after each shift.
class ShiftCliTest : public ::testing::Test {
protected:
    // A new timeline of `units` holding events with these starts (IDs 1, 2, ...; every second
    // one has an end one unit later).
    void Make(const char* units, const std::vector<double>& starts) {
        ASSERT_EQ(Cli({"new", file, "--units", units}).Status, 0);
        Work([&](TdtmMain& dm) {
            int id = 0;
            for (double s : starts) {
                ++id;
                // Odd IDs get no end and even IDs end one unit after their start. Starts {1, 2, 5}
                // give E1 at 1, E2 from 2 to 3, and E3 at 5.
                dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start, \"End\") VALUES (?1, ?2, ?3, ?4)",
                                {id, QStringLiteral("E%1").arg(id), s, id % 2 ? QVariant() : QVariant(s + 1)});
            }
        }, true);
    }
    // Opens the file without building the display and answers No to any dialog. It runs the work
    // on the data and saves only when asked, marking the document modified before the save.
    void Work(const std::function<void(TdtmMain&)>& work, bool save = false) {
        TScriptedDialogs quiet;
        quiet.SetDefaultAnswer(TMsgButton::No);
        TDialogsScope scope(quiet);
        TTimelineDocument doc;
        doc.SetDisplayOnOpen(false);
        ASSERT_TRUE(doc.OpenTimeline(file));
        work(doc.Data());
        if (save) {
            doc.SetModified(true);
            ASSERT_TRUE(doc.SaveTimeline(false));
        }
        doc.CloseTimeline();
    }
    std::vector<double> Starts() {
        std::vector<double> starts;
        Work([&](TdtmMain& dm) {
            TQuery q(dm.ffDB, "q", "select Start from Event order by ID");
            for (q.Open(); !q.Eof(); q.Next())
                starts.push_back(q.Value(0).toDouble());
        });
        return starts;
    }

    QString folder = vztest::NewTempFolder("clishift");
    QString file = folder + "/S.tml";
};

TEST_F(ShiftCliTest, RangeAndIdsShiftAsTheDialogDoes) {
    Make("0", {1, 2, 5});
    TRun run = Cli({"shift", file, "--amount", "6", "--from", "1", "--to", "2"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "2 event(s) moved.\n");
    EXPECT_EQ(Starts(), (std::vector<double>{1.5, 2.5, 5}));

    run = Cli({"shift", file, "--amount", "1", "--unit", "major", "--backwards", "--ids", "3,1"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "2 event(s) moved.\n");
    EXPECT_EQ(Starts(), (std::vector<double>{0.5, 2.5, 4}));
}

TEST_F(ShiftCliTest, CalendarDatesMoveTheOthersAndRefusalsLeaveTheFileAlone) {
    // Units 7 are calendar dates, and the starts are day numbers. E1 at day 10 cannot go back 20
    // days, so it is named on Err, while E2 moves from 100 to 80 and the run still exits with 0.
    Make("7", {10, 100});
    TRun run = Cli({"shift", file, "--amount", "20", "--backwards", "--ids", "1,2"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "1 event(s) moved.\n");
    EXPECT_TRUE(run.Err.startsWith("Event `E1` cannot be moved - out of range"));
    EXPECT_EQ(Starts(), (std::vector<double>{10, 80}));

    // Every refusal below must leave the file byte for byte as it was.
    const QByteArray before = vztest::ReadAll(file);
    const struct {
        QStringList Args;
        const char* Message;
    } refusals[] = {
        {{"--amount", "20", "--backwards", "--from", "1900-01-09", "--to", ""},
         "Operation cannot be done - out of range (the mode you are in doesn`t go further back than 1900)."},
        {{"--amount", "2.5", "--ids", "1"}, "'2.5' is not a valid integer value"},
        {{"--amount", "2", "--ids", "7"}, "There is no event with ID 7."},
        {{"--amount", "2", "--from", "31/31/2001", "--to", ""}, "'31/31/2001' is not a valid date"},
    };
    // Each refusal exits with 1 and prints exactly its message, trimmed.
    for (const auto& r : refusals) {
        run = Cli(QStringList{"shift", file} + r.Args);
        EXPECT_EQ(run.Status, 1) << r.Message;
        EXPECT_EQ(run.Err.trimmed(), r.Message);
        EXPECT_EQ(vztest::ReadAll(file), before) << r.Message;
    }
}
