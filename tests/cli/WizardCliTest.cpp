// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli new --wizard: the timeline the wizard's Finish makes, and the rows it refuses.
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlAxis.h"
#include "storage/IO.h"
#include "storage/SqlStatement.h"
#include "support/TestSupport.h"
#include "time/DateNumbers.h"
#include "CliRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

// Gives each test its own temporary folder, with W.tml inside it.
class WizardCliTest : public ::testing::Test {
protected:
    QString folder = vztest::NewTempFolder("wizard-cli");
    QString file = folder + "/W.tml";
};

// Each case checks the Units line printed by "info" and every row printed by "list", in order.
TEST_F(WizardCliTest, ChoicesWithTheirExampleOrTypedRows) {
    const struct {
        QStringList Args;
        // The whole Units line from "info"; the check below wraps it in newlines so it must match
        // a complete line.
        QString Units;
        // Rows as "list" prints them, the range, a tab, then the name.
        QStringList Listed;
    } cases[] = {
        {{"--wizard", "Ancient History", "--example"},
         "Units: 0 (Years and Months)",
         {"44 BC - 476\tWestern Roman Empire", "800 BC - 146 BC\tGreece Empire (Macedonia)",
          "1900 BC - 1531 BC\tFirst Babylonian Dynasty"}},
        {{"--wizard", "Step / Distance", "--sub", "Kilometres and Metres", "--example"},
         "Units: 5 (Kilometres and Metres)",
         {"0km - 1431km\tLondon (UK) to Rome (Italy) ", "0km - 2498km\tLondon (UK) to Moscow (Russia)",
          "0km - 5585km\tLondon (UK) to New York (USA)"}},
        // Typed rows take the place of the example's, in order; captions in any letter case.
        {{"--wizard", "day / hour / minute", "--sub", "hours and minutes", "--example", "--event", "Tea|16|"},
         "Units: 3 (Hours and Minutes)",
         {"16:00\tTea", "12:00 - 13:00\tLunch", "18:00 - 20:00\tDinner"}},
        // Only the first row: one event; dates as the short date format writes them.
        {{"--wizard", "20th Century 21st Century", "--event", "Moon landing|20/07/1969"},
         "Units: 7 (Calendar Dates)",
         {"20/07/1969\tMoon landing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        // Deletes any W.tml left by the previous case, so each "new" starts with no file.
        QFile::remove(file);
        const TRun made = Cli(QStringList{"new", file} + c.Args);
        ASSERT_EQ(made.Status, 0) << made.Err.toStdString();
        // A successful wizard run prints nothing on Err.
        EXPECT_TRUE(made.Err.isEmpty()) << made.Err.toStdString();
        EXPECT_TRUE(Cli({"info", file}).Out.contains("\n" + c.Units + "\n"));
        EXPECT_EQ(Cli({"list", file}).Out.split('\n', Qt::SkipEmptyParts), c.Listed);
    }
}

// Creates two background pictures of different sizes, so the 60x40 size of the chosen background
// shows which one the wizard used.
TEST_F(WizardCliTest, TheTimelineIsTheOneFinishMakes) {
    // The wizard's first choice of picture: the second of the Backgrounds folder in name order.
    const QString backgrounds = BackgroundsFolder(PersonalFolder());
    ASSERT_TRUE(QDir().mkpath(backgrounds));
    QImage first(30, 20, QImage::Format_RGB32), second(60, 40, QImage::Format_RGB32);
    first.fill(Qt::white);
    second.fill(Qt::darkGreen);
    ASSERT_TRUE(first.save(backgrounds + "Alpha.jpg", "JPEG"));
    ASSERT_TRUE(second.save(backgrounds + "beta.jpg", "JPEG"));
    const TRun made = Cli({"new", file, "--wizard", "20th Century 21st Century", "--example"});
    // The Backgrounds folder is deleted before the status is asserted, so it goes even when "new"
    // fails.
    QDir(backgrounds).removeRecursively();
    ASSERT_EQ(made.Status, 0) << made.Err.toStdString();

    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    TTimelineDocument doc;
    ASSERT_TRUE(doc.OpenTimeline(file));
    TTimeLine& tl = doc.Timeline();
    EXPECT_EQ(tl.Units(), usCalendarDates);
    EXPECT_TRUE(tl.AxisOrientation());
    EXPECT_EQ(tl.AxisPos(), TAxisPosition::Top);
    EXPECT_EQ(tl.Axis().Style(), TAxisStyle::DateBands);
    EXPECT_EQ(tl.Axis().Font().Color, clBlack);
    EXPECT_EQ(tl.Background().size(), QSize(60, 40));
    // The first event by ID is the example's first row: a single-point event, so its end is null.
    TSqlStatement st = doc.Data().ffDB.Prepare("SELECT Name, Start, \"End\" FROM Event ORDER BY ID");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnText(0), "First Powered flight");
    // The start is stored as the number DateToValue gives for 14 December 1903.
    EXPECT_EQ(st.ColumnValue(1).toDouble(), DateToValue(QDate(1903, 12, 14)));
    EXPECT_TRUE(st.ColumnValue(2).isNull());
    doc.CloseTimeline();
}

// In every case the run fails and W.tml is never created.
TEST_F(WizardCliTest, ARefusedRowOrChoiceWritesNoFile) {
    const QString endBeforeStart =
        "Please make sure the end value is greater than the start. Just enter a Start value if you want a "
        "single-point event.";
    // Status 1 is a row refused by the wizard's own checks, status 2 an argument the tool rejects;
    // Message only needs to appear somewhere in Err.
    const struct {
        QStringList Args;
        int Status;
        QString Message;
    } cases[] = {
        {{"--wizard", "Historical", "--event", "A|1990|1980"}, 1, endBeforeStart},
        {{"--wizard", "Historical", "--event", "A|1990", "--event", "|1991"}, 1, "Please enter a name for the event."},
        {{"--wizard", "Historical", "--event", "A|1990", "--event", "B||1995"}, 1, "Please enter a start value."},
        {{"--wizard", "Historical", "--event", "A|19.5"}, 1, "Please only enter numbers."},
        {{"--wizard", "Historical", "--event", "A|1234567890"}, 1, "is longer than 9 characters"},
        {{"--wizard", "Historical"}, 1, "Please enter a name for the event."},
        {{"--wizard", "20th Century 21st Century", "--event", "A|31/12/1899"}, 1,
         "Please make sure dates are 1900 or later."},
        {{"--wizard", "20th Century 21st Century", "--event", "A|1969-07-32"}, 1, "\"1969-07-32\" is not a date"},
        {{"--wizard", "Medieval"}, 2, "Unknown time range \"Medieval\""},
        {{"--wizard", "Historical", "--sub", "Steps"}, 2, "\"Historical\" has no sub-choices."},
        {{"--wizard", "Step / Distance", "--sub", "Miles"}, 2, "Unknown sub-choice \"Miles\""},
        {{"--wizard", "Step / Distance", "--event", "A|1", "--event", "B|2", "--event", "C|3", "--event", "D|4"},
         2,
         "Give at most 3 events."},
        {{"--wizard", "Historical", "--event", "A"}, 2, "An event is given as NAME|START|END"},
        {{"--example"}, 2, "Unknown option --example."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const TRun run = Cli(QStringList{"new", file} + c.Args);
        EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
        // The file is absent after every case, refused rows and refused choices alike.
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}
