// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that takes a Calendar Dates value reads the same spellings: the short date
// format of the locale (en_GB here) and yyyy-mm-dd.
#include "CliRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

class DateCliTest : public ::testing::Test {
protected:
    QString folder = vztest::NewTempFolder("datecli");
    QString file = folder + "/D.tml";
};

TEST_F(DateCliTest, EveryCommandTakesBothSpellings) {
    struct TSpelling {
        const char* Start;
        const char* End;
    };
    // The three rows name the same two days: the en_GB short format, yyyy-mm-dd, and yyyy-mm-dd
    // with a space before the start and after the end, so every assertion below expects identical
    // output whatever the spelling.
    const TSpelling spellings[] = {{"20/07/1969", "24/07/1969"}, {"1969-07-20", "1969-07-24"}, {" 1969-07-20", "1969-07-24 "}};
    for (const TSpelling& s : spellings) {
        SCOPED_TRACE(s.Start);
        QFile::remove(file);
        const TRun made = Cli({"new", file, "--wizard", "20th Century 21st Century", "--event",
                               QStringLiteral("Wizard row|%1|%2").arg(s.Start, s.End)});
        ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
        const TRun added = Cli({"add", file, "--name", "Added", "--start", s.Start, "--end", s.End});
        ASSERT_EQ(added.Status, 0) << added.Err.toStdString();
        // Event 2 is given the end day as its start and loses its end, which the list below shows
        // as 24/07/1969 alone.
        const TRun edited = Cli({"edit", file, "2", "--start", s.End, "--no-end"});
        ASSERT_EQ(edited.Status, 0) << edited.Err.toStdString();
        EXPECT_EQ(Cli({"list", file}).Out, "20/07/1969 - 24/07/1969\tWizard row\n24/07/1969\tAdded\n");
        // Only the event that starts on the day of the range moves.
        const TRun shifted = Cli({"shift", file, "--amount", "1", "--ids", "1", "--backwards"});
        ASSERT_EQ(shifted.Status, 0) << shifted.Err.toStdString();
        // After the one-day backwards shift, Wizard row spans 19/07 to 23/07, so a range of only
        // 24/07 catches just Added, which moves 10 days from 24/07/1969 to 03/08/1969.
        const TRun ranged = Cli({"shift", file, "--amount", "10", "--from", s.End, "--to", s.End});
        ASSERT_EQ(ranged.Status, 0) << ranged.Err.toStdString();
        EXPECT_EQ(ranged.Out, "1 event(s) moved.\n");
        EXPECT_EQ(Cli({"list", file}).Out, "19/07/1969 - 23/07/1969\tWizard row\n03/08/1969\tAdded\n");
    }
}

TEST_F(DateCliTest, ADateThatIsNoneIsRefusedByEveryCommand) {
    ASSERT_EQ(Cli({"new", file, "--wizard", "20th Century 21st Century", "--event", "A|1969-07-20"}).Status, 0);
    // Each row holds one date that does not exist or does not parse: 30 February in both
    // spellings, trailing letters, and month 13.
    const QStringList bad[] = {
        {"add", file, "--name", "B", "--start", "1969-02-30"},
        {"add", file, "--name", "B", "--start", "30/02/1969"},
        {"edit", file, "1", "--start", "1969-7-20x"},
        {"shift", file, "--amount", "1", "--from", "1969-13-01", "--to", ""},
    };
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const TRun run = Cli(args);
        EXPECT_EQ(run.Status, 1) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains("not a valid date") || run.Err.contains("is not a date")) << run.Err.toStdString();
    }
    EXPECT_EQ(Cli({"list", file}).Out, "20/07/1969\tA\n");
}
