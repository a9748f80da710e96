// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli duplicate and import-pictures: the new IDs and the report printed, the range stop,
// and the refusals.
#include "CliRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

// Gives each test its own temporary folder, with the timeline file inside it.
class RepeatCliTest : public ::testing::Test {
protected:
    QString folder = vztest::NewTempFolder("clirepeat");
    QString file = folder + "/Repeat.tml";
};

TEST_F(RepeatCliTest, DuplicatePrintsTheNewIDsAndStopsAtTheRange) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    // "add" prints the new event's ID on its own line.
    ASSERT_EQ(Cli({"add", file, "--name", "Rent", "--start", "2023-01-31"}).Out, "1\n");
    const TRun monthly = Cli({"duplicate", file, "1", "--copies", "3", "--unit", "month"});
    EXPECT_EQ(monthly.Status, 0) << monthly.Err.toStdString();
    // Each copy's ID is printed, one per line, in the order the copies were made.
    EXPECT_EQ(monthly.Out, "2\n3\n4\n");
    // Starts are day numbers, 28, 31 and 30 days apart, so monthly copies from 31 January land on
    // each month's last day rather than on the 28th each time.
    EXPECT_EQ(Cli({"dump", file, "--fields", "ID,Name,Start"}).Out,
              "ID\tName\tStart\n1\tRent\t44957\n2\tRent\t44985\n3\tRent\t45016\n4\tRent\t45046\n");

    ASSERT_EQ(Cli({"add", file, "--name", "Old", "--start", "1901-06-01"}).Out, "5\n");
    // Going back one year at a time from 1901-06-01, the first copy falls in 1900 and the next
    // would fall in 1899, so the run stops after one copy and still exits with 0.
    const TRun stopped = Cli({"duplicate", file, "5", "--copies", "5", "--every", "1", "--unit", "year", "--backwards"});
    EXPECT_EQ(stopped.Status, 0);
    EXPECT_EQ(stopped.Out, "6\n") << "1900 holds one copy, 1899 none";
    EXPECT_TRUE(stopped.Err.startsWith("1 of the 5 copies was made")) << stopped.Err.toStdString();

    const struct {
        QStringList Args;
        int Status;
    } refused[] = {
        {{"9"}, 1},                               // no such event
        {{"1", "--unit", "minor"}, 1},            // not a calendar unit
        {{"1", "--unit", "fortnight"}, 2},
        {{"1", "--copies", "1001"}, 2},
        {{"1", "--every", "0"}, 2},
        {{}, 2},
    };
    // Status 1 means the file's contents refuse the request, status 2 means the arguments cannot
    // be used at all.
    for (const auto& r : refused)
        EXPECT_EQ(Cli(QStringList{"duplicate", file} + r.Args).Status, r.Status) << r.Args.join(' ').toStdString();
    // Seven lines are the header plus events 1 to 6, so no refused run added an event.
    EXPECT_EQ(Cli({"dump", file, "--fields", "ID"}).Out.count('\n'), 7) << "the refusals added nothing";
}

TEST_F(RepeatCliTest, ImportPicturesReportsAddedAndSkippedFiles) {
    const QString pictures = vztest::NewTempFolder("clipictures");
    // One readable JPEG and one text file named .jpg, so the run has one file to add and one to
    // skip.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(pictures + "/Garden.jpg", "JPEG"));
    QFile fake(pictures + "/Fake.jpg");
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("plain text");
    fake.close();

    ASSERT_EQ(Cli({"new", file}).Status, 0);
    const TRun run = Cli({"import-pictures", file, pictures, "--group", "Garden"});
    EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "1 event added; 1 file skipped (not a picture that could be read).\n");
    EXPECT_EQ(run.Err, "Skipped: " + pictures + "/Fake.jpg\n");
    // The event takes its name from the picture's file name without the extension.
    EXPECT_EQ(Cli({"dump", file, "--fields", "Name"}).Out, "Name\nGarden\n");
    EXPECT_EQ(Cli({"groups", file}).Out.section('\t', 1, 1), "Garden");

    const QString steps = folder + "/Steps.tml";
    // A units-4 timeline is refused because importing pictures needs Calendar Dates, as the error
    // says.
    ASSERT_EQ(Cli({"new", steps, "--units", "4"}).Status, 0);
    const TRun refused = Cli({"import-pictures", steps, pictures});
    EXPECT_EQ(refused.Status, 1);
    EXPECT_TRUE(refused.Err.contains("Calendar Dates")) << refused.Err.toStdString();
    EXPECT_EQ(Cli({"import-pictures", file, folder + "/nowhere"}).Status, 1);
}
