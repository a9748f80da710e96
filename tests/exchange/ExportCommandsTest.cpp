// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli image, print, scale, export and report, run as separate processes.
#include "cli/CliRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>

// Each test gets a new fixture with its own temporary folder and a two-event timeline built
// through the command-line tool. TearDown compares the file's bytes with those taken at the end of
// SetUp, so every command tested here must leave the timeline exactly as it was.
class ExportCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The steps run in order because "add" needs the file that "new" made; each is asserted so
        // a failed setup stops the test before the commands below run on a half-built timeline.
        ASSERT_EQ(Cli({"new", file, "--units", "4"}).Status, 0);
        ASSERT_EQ(Cli({"add", file, "--name", "War", "--start", "1914", "--end", "1918"}).Status, 0);
        ASSERT_EQ(Cli({"add", file, "--name", "Peace", "--start", "1919"}).Status, 0);
        // Taken after both events are added, so only changes made by the test body count against
        // TearDown's check.
        before = vztest::ReadAll(file);
    }
    void TearDown() override { EXPECT_EQ(vztest::ReadAll(file), before) << "the timeline is only read"; }

    // Member initialisers run before SetUp, so `folder` and `file` are ready when SetUp uses them.
    QString folder = vztest::NewTempFolder("exportcli");
    QString file = folder + "/T.tml";
    QByteArray before;
};

TEST_F(ExportCommandsTest, ImageOfTheWindowAndOfItsUsedPart) {
    const TRun all = Cli({"image", file, folder + "/all.png", "--width", "800", "--height", "600"});
    ASSERT_EQ(all.Status, 0) << all.Err.toStdString();
    // The border rule of a window of that client size, less the cut of the area across.
    EXPECT_EQ(QImage(folder + "/all.png").size(), QSize(796, 600));
    // With --used-part the height stays at the requested 600 but the width drops from 796 to under
    // 500, since the picture is cut to the part of the window the two events fill.
    const TRun used = Cli({"image", file, folder + "/used.png", "--used-part", "--width", "800",
                           "--height", "600"});
    ASSERT_EQ(used.Status, 0) << used.Err.toStdString();
    const QImage u(folder + "/used.png");
    EXPECT_EQ(u.height(), 600);
    EXPECT_LT(u.width(), 500);
    // The format follows the extension; with no size given each file need only be written and
    // non-empty.
    for (const char* name : {"v.svg", "v.pdf", "v.bmp", "v.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Cli({"image", file, folder + "/" + name}).Status, 0);
        EXPECT_GT(QFileInfo(folder + "/" + name).size(), 0);
    }
    // Here the extension's case matters: ".JPG" fails with status 1 and writes nothing, whereas
    // "export" takes "war.CSV" further down.
    const TRun upper = Cli({"image", file, folder + "/x.JPG"});
    EXPECT_EQ(upper.Status, 1);
    EXPECT_TRUE(upper.Err.contains("File extension not recognised: .JPG"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/x.JPG"));
}

TEST_F(ExportCommandsTest, PrintScaleExportAndReportWriteTheirFiles) {
    EXPECT_EQ(Cli({"print", file, folder + "/page.pdf"}).Status, 0);
    EXPECT_TRUE(vztest::ReadAll(folder + "/page.pdf").startsWith("%PDF"));
    // A 3x2 poster is 3 × 2 = 6 pages. Page objects are counted with either line end after "/Type
    // /Page", which also keeps "/Type /Pages" out of the count.
    const TRun poster = Cli({"print", file, folder + "/poster.pdf", "--poster", "3x2", "--paper", "A3"});
    ASSERT_EQ(poster.Status, 0) << poster.Err.toStdString();
    EXPECT_EQ(vztest::ReadAll(folder + "/poster.pdf").count("/Type /Page\n") +
                  vztest::ReadAll(folder + "/poster.pdf").count("/Type /Page\r"),
              6);
    // A zero in the poster size gives status 2, not the 1 of the unrecognised extension above.
    EXPECT_EQ(Cli({"print", file, folder + "/bad.pdf", "--poster", "0x2"}).Status, 2);

    // An unreadable --size still gives status 0. The HTML is simplified so the checks below do not
    // depend on its line breaks or indentation.
    ASSERT_EQ(Cli({"scale", file, folder + "/s.html", "--size", "abc", "--unit", "m"}).Status, 0);
    const QString html = QString::fromUtf8(vztest::ReadAll(folder + "/s.html")).simplified();
    EXPECT_TRUE(html.contains("<b>1 m</b>"));
    EXPECT_TRUE(html.contains("<td> 0.00 - 0.80 m </td>"));
    EXPECT_TRUE(html.contains("<td> 1.00 m </td>"));

    // Both formats are zip containers, which begin with "PK".
    for (const char* name : {"e.xlsx", "e.docx"}) {
        SCOPED_TRACE(name);
        const TRun run = Cli({"export", file, folder + "/" + name, "--search", "War"});
        EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(vztest::ReadAll(folder + "/" + name).startsWith("PK"));
    }
    // A search that matches nothing still succeeds: the message goes to standard error and the
    // file holds only the headers.
    const TRun none = Cli({"export", file, folder + "/none.xlsx", "--search", "Nothing like it"});
    EXPECT_EQ(none.Status, 0);
    EXPECT_TRUE(none.Err.contains("No results.")) << none.Err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/none.xlsx")) << "the headers alone";
    EXPECT_EQ(Cli({"report", file, folder + "/r.docx", "--all"}).Status, 0);
    EXPECT_EQ(Cli({"report", file, folder + "/r2.docx", "--screen"}).Status, 0);
    // Neither --all nor --screen gives status 2, as does the ".txt" export below.
    EXPECT_EQ(Cli({"report", file, folder + "/r3.docx"}).Status, 2) << "one of --all and --screen";
    EXPECT_EQ(Cli({"export", file, folder + "/e.txt"}).Status, 2);
}

// The formats of other programs take every event, or those the search or view shows.
TEST_F(ExportCommandsTest, ExportForOtherProgramsTakesTheSearchedEventsOrAll) {
    // Without --search every event is exported: "2 events", against the singular "1 event" for the
    // search below.
    const TRun all = Cli({"export", file, folder + "/all.csv"});
    ASSERT_EQ(all.Status, 0) << all.Err.toStdString();
    EXPECT_EQ(all.Out, "2 events exported.\n");
    const TRun war = Cli({"export", file, folder + "/war.CSV", "--search", "War"});
    ASSERT_EQ(war.Status, 0) << war.Err.toStdString();
    EXPECT_EQ(war.Out, "1 event exported.\n");
    // A byte order mark, the header, then one CRLF-ended record; the search leaves out Peace, and
    // the times come out as the numbers 1914.0002 and 1918.0002, not as dates.
    EXPECT_EQ(vztest::ReadAll(folder + "/war.CSV"),
              "\xEF\xBB\xBFName,Start,End,Group,Description,Tags,Links,ID,Parent ID\r\nWar,1914.0002,1918.0002,,,,,1,\r\n");
}
