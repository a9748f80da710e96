// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli groups and group: listing, adding, changing and deleting groups.
#include "CliRun.h"

#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

class GroupCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0); }

    // Opens the timeline in this process and hands it to `work`.
    void Inspect(const std::function<void(TTimelineDocument&)>& work, bool save = false) {
        TScriptedDialogs quiet;
        quiet.SetDefaultAnswer(TMsgButton::No);
        TDialogsScope scope(quiet);
        TTimelineDocument doc;
        doc.SetDisplayOnOpen(false);
        ASSERT_TRUE(doc.OpenTimeline(file));
        work(doc);
        if (save) {
            ASSERT_TRUE(doc.SaveTimeline(false));
        }
        doc.CloseTimeline();
    }

    QString folder = vztest::NewTempFolder("cligroups");
    QString file = folder + "/G.tml";
};

TEST_F(GroupCliTest, AddEditDeleteRoundTrip) {
    // A 32x32 BMP made in memory; its exact bytes are written to flag.bmp and later compared with
    // the stored icon.
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage(32, 32, QImage::Format_RGB32).save(&buffer, "BMP");
    }
    ASSERT_TRUE(vztest::WriteAll(folder + "/flag.bmp", bmp));

    // Input is normalised: #FF0000 is listed as clRed and StrikeOut as Strikeout.
    const TRun wars = Cli({"group", file, "add", "Wars", "--colour", "#FF0000", "--font",
                           "\"Arial\",10pt,StrikeOut,clBlue", "--bar-width", "2"});
    ASSERT_EQ(wars.Status, 0) << wars.Err.toStdString();
    EXPECT_EQ(wars.Out, "1\n");
    EXPECT_EQ(Cli({"group", file, "add", "Kings", "--colour=#010203", "--icon", folder + "/flag.bmp"}).Out, "2\n");
    EXPECT_EQ(Cli({"group", file, "add", "Plain\tname"}).Out, "3\n");
    TRun list = Cli({"groups", file});
    EXPECT_EQ(list.Status, 0);
    // The list is sorted by name, not ID, with the columns ID, name, colour, font and bar width;
    // the tab in "Plain\tname" is shown as a space, and #010203 as $00030201.
    EXPECT_EQ(list.Out, "2\tKings\t$00030201\t\t\n"
                        "3\tPlain name\t\t\t\n"
                        "1\tWars\tclRed\t\"Arial\",10pt,Strikeout,clBlue\t2\n");
    Inspect([&](TTimelineDocument& doc) {
        // tblCategory is the table the group commands change; Locate positions it on the row with
        // the given ID.
        TTable& groups = doc.Data().tblCategory;
        ASSERT_TRUE(groups.Locate("ID", 2));
        EXPECT_EQ(groups.AsBytes("Icon"), bmp) << "the picture's bytes unchanged";
        ASSERT_TRUE(groups.Locate("ID", 1));
        // Format keeps one KEY=VALUE line per setting, each ending in CRLF.
        EXPECT_EQ(groups.AsString("Format"), "Font=\"Arial\",10pt,Strikeout,clBlue\r\nBarWidth=2\r\n");
        // A line of another program stays through an edit.
        groups.Edit();
        groups.SetValue("Format", QString("Shadow=1\r\n" + groups.AsString("Format")));
        groups.Post();
        doc.SetModified(true);
    }, true);

    // An empty --font removes the Font line and --bar-width 0 writes BarWidth=0, while the Shadow
    // line put in above stays, as the check below confirms; the same icon file is read again.
    ASSERT_EQ(Cli({"group", file, "edit", "1", "--name", "Battles", "--colour", "clLime", "--font", "", "--bar-width",
                   "0", "--icon", folder + "/flag.bmp"})
                  .Status,
              0);
    ASSERT_EQ(Cli({"group", file, "delete", "3"}).Status, 0);
    list = Cli({"groups", file});
    EXPECT_EQ(list.Out, "1\tBattles\tclLime\t\t0\n2\tKings\t$00030201\t\t\n");
    Inspect([&](TTimelineDocument& doc) {
        TTable& groups = doc.Data().tblCategory;
        ASSERT_TRUE(groups.Locate("ID", 1));
        EXPECT_EQ(groups.AsString("Format"), "Shadow=1\r\nBarWidth=0\r\n");
        EXPECT_EQ(groups.AsBytes("Icon"), bmp);
    });
    // After group 3 is deleted the largest ID is 2, so ID 3 is given out again.
    EXPECT_EQ(Cli({"group", file, "add", "Queens"}).Out, "3\n") << "the largest ID plus 1";
}

TEST_F(GroupCliTest, RefusedInputChangesNothing) {
    ASSERT_EQ(Cli({"group", file, "add", "Wars"}).Status, 0);
    // A file named .bmp that holds text, for the icon case that is not a picture.
    ASSERT_TRUE(vztest::WriteAll(folder + "/notes.bmp", "not a picture"));
    const QByteArray before = vztest::ReadAll(file);
    const struct {
        QStringList Args;
        int Status;
        const char* Message;
    } cases[] = {
        {{"edit", "7", "--name", "X"}, 1, "There is no group with ID 7."},
        {{"delete", "7"}, 1, "There is no group with ID 7."},
        {{"add", "Kings", "--colour", "pink"}, 1, "'pink' is not a valid integer value"},
        {{"add", "Kings", "--colour", "#12345"}, 1, "'#12345' is not a colour"},
        {{"add", "Kings", "--font", "\"Arial\",bigpt,clRed"}, 1, "'big' is not a valid integer value"},
        {{"add", "Kings", "--icon", folder + "/notes.bmp"}, 1, "is not a picture file."},
        {{"add", "Kings", "--icon", folder + "/missing.bmp"}, 1, "Could not read"},
        {{"add", "  "}, 1, "A group needs a name."},
        {{"edit", "1", "--name", ""}, 1, "A group needs a name."},
        {{"add", "Kings", "--bar-width", "3"}, 2, "The bar width must be 0 (thin), 1 (medium) or 2 (thick)."},
        {{"edit", "one"}, 2, "The group ID must be a whole number: one"},
        {{"add", "Kings", "--name", "Queens"}, 2, "Unknown option --name."},
        {{"rename", "1"}, 2, "Unknown group action \"rename\""},
    };
    // Status 1 is a refused value and 2 a wrongly formed command; each case must print nothing to
    // standard output, and the file is compared once after all of them.
    for (const auto& c : cases) {
        const TRun run = Cli(QStringList{"group", file} + c.Args);
        EXPECT_EQ(run.Status, c.Status) << c.Args.join(' ').toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Message))) << run.Err.toStdString();
        EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(vztest::ReadAll(file), before);
}

TEST_F(GroupCliTest, AProtectedTimelineIsNotChanged) {
    ASSERT_EQ(Cli({"group", file, "add", "Wars"}).Status, 0);
    // The password is set in this process so that every group change below, on a protected file,
    // is expected to be refused with status 1 and one fixed message.
    Inspect([](TTimelineDocument& doc) {
        doc.SetPassword("secret");
        doc.SetModified(true);
    }, true);
    const QByteArray before = vztest::ReadAll(file);
    for (const QStringList& args : {QStringList{"add", "Kings"}, QStringList{"edit", "1", "--colour", "clRed"},
                                    QStringList{"delete", "1"}}) {
        const TRun run = Cli(QStringList{"group", file} + args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "This timeline is protected, so changes cannot be made. See File | Properties.\n");
    }
    EXPECT_EQ(vztest::ReadAll(file), before);
    EXPECT_EQ(Cli({"groups", file}).Out, "1\tWars\t\t\t\n") << "listing still works";
}
