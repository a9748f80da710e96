// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli add, edit, delete, show and dump, run as separate processes.
#include "app/TimelineDocument.h"
#include "cli/CliRun.h"
#include "common/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

// Dump runs the dump command on the fixture's file with any extra arguments and returns its
// standard output; a failing status is recorded with EXPECT, so the caller's comparison still
// runs.
class EditingCliTest : public ::testing::Test {
protected:
    QString folder = vztest::NewTempFolder("clied");
    QString file = folder + "/T.tml";
    QString Dump(const QStringList& more = {}) {
        const TRun r = Cli(QStringList{"dump", file} + more);
        EXPECT_EQ(r.Status, 0) << r.Err.toStdString();
        return r.Out;
    }
};

TEST_F(EditingCliTest, AddWithEveryOptionThenShowAndDump) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    QImage photo(3, 2, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(folder + "/p.png", "PNG"));
    // The dump's Backdrop column is expected to print this file size for the stored picture.
    const qint64 pictureBytes = QFileInfo(folder + "/p.png").size();
    const TRun add = Cli({"add", file, "--name", "Moon landing", "--start", "1969-07-16", "--end", "1969-07-24",
                          "--description", "Tab\there\r\nand a \\ backslash", "--notes", "N", "--tags", " a, ,b@",
                          "--group", "Space", "--link", " Home ::www.nasa.gov", "--link", "A::B::C", "--picture",
                          folder + "/p.png", "--text-view"});
    ASSERT_EQ(add.Status, 0) << add.Err.toStdString();
    EXPECT_EQ(add.Out, "1\n");
    EXPECT_EQ(Cli({"add", file, "--name", "Crew", "--start", "1969-07-16", "--group", "SPACE", "--parent", "1"}).Out, "2\n");

    const TRun show = Cli({"show", file, "1"});
    // show prints the description as stored, while dump escapes tab, CR, LF and backslash as \t,
    // \r, \n and \\, writes \N for a field with no value and joins the links with an escaped \n\r.
    EXPECT_EQ(show.Out, "Moon landing (16/07/1969 - 24/07/1969)\nLinks:\nHome\thttp://www.nasa.gov\nA\thttp://B::C\n"
                        "Description:\nTab\there\r\nand a \\ backslash\n");
    EXPECT_EQ(Dump({"--fields", "ID,Name,Description,CategoryID,ParentID,str1,TextStyle,Backdrop,MiniMap,Links"}),
              QString("ID\tName\tDescription\tCategoryID\tParentID\tstr1\tTextStyle\tBackdrop\tMiniMap\tLinks\n"
                      "1\tMoon landing\tTab\\there\\r\\nand a \\\\ backslash\t1\t\\N\ta, b, \t1\t%1\t\\N\t"
                      "Home::http://www.nasa.gov\\n\\rA::http://B::C\\n\\r\n"
                      "2\tCrew\t\\N\t1\t1\t\\N\t\\N\t\\N\t\\N\t\\N\n")
                  .arg(pictureBytes));
    EXPECT_EQ(Dump({"--table", "Category", "--fields", "id,name"}), "ID\tName\n1\tSpace\n")
        << "one group, found again ignoring letter case";
}

TEST_F(EditingCliTest, EditAndDeleteFollowTheEditorsRules) {
    ASSERT_EQ(Cli({"new", file, "--units", "4"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "A", "--start", "10", "--end", "20", "--group", "G"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "B", "--start", "12", "--parent", "1"}).Status, 0);

    // B is A's child, so making B A's parent would close a loop; refusals of content like this one
    // exit with 1.
    const TRun loop = Cli({"edit", file, "1", "--parent", "2"});
    EXPECT_EQ(loop.Status, 1);
    EXPECT_TRUE(loop.Err.contains("cannot be its own parent")) << loop.Err.toStdString();
    const TRun backwards = Cli({"edit", file, "1", "--end", "5"});
    EXPECT_EQ(backwards.Status, 1) << "the validator's warning";
    EXPECT_FALSE(backwards.Err.isEmpty());
    EXPECT_EQ(Cli({"edit", file, "9", "--name", "X"}).Status, 1);
    // An option the edit command does not know is a usage error and exits with 2, unlike the
    // refusals above.
    EXPECT_EQ(Cli({"edit", file, "1", "--colour", "red"}).Status, 2);

    const TRun edit = Cli({"edit", file, "1", "--name", "A2", "--no-end", "--no-group", "--tags", "x,y"});
    ASSERT_EQ(edit.Status, 0) << edit.Err.toStdString();
    ASSERT_EQ(Cli({"edit", file, "2", "--no-parent", "--start", "3", "--start-minor", "5"}).Status, 0);
    // The dump prints numbers at full double precision, which is why B's start of 3.4 appears as
    // 3.3999999999999999.
    EXPECT_EQ(Dump({"--fields", "ID,Name,Start,End,CategoryID,ParentID,str1"}),
              "ID\tName\tStart\tEnd\tCategoryID\tParentID\tstr1\n"
              "1\tA2\t10.0002\t\\N\t\\N\t\\N\tx, y, \n"
              "2\tB\t3.3999999999999999\t\\N\t\\N\t\\N\t\\N\n");

    ASSERT_EQ(Cli({"delete", file, "1"}).Status, 0);
    EXPECT_EQ(Dump({"--fields", "ID"}), "ID\n2\n");
    // ID 1 is gone, so a second delete of it finds nothing and exits with 1, while B keeps its ID
    // 2.
    EXPECT_EQ(Cli({"delete", file, "1"}).Status, 1);
    EXPECT_EQ(Cli({"dump", file, "--fields", "ID;DROP"}).Status, 2) << "field names are only matched";
}

// A picture the event's page could never show (no bytes, no picture, a picture cut short) is
// refused by add and edit alike, and nothing is stored.
TEST_F(EditingCliTest, APictureThatCannotBeShownIsRefusedAndNothingIsStored) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "A", "--start", "2000-01-01"}).Status, 0);
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(photo.save(&buffer, "PNG"));
    }
    // Empty bytes get their own message; plain text, a PNG cut to its first 40 bytes, and two file
    // headers padded with filler all count as holding no picture.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "is empty; nothing was stored."},
        {"a plain text, not a picture", "holds no picture the program can show"},
        {png.left(40), "holds no picture the program can show"},
        {QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + QByteArray(50, 'x'), "holds no picture the program can show"},
        {"BM" + QByteArray(60, '\0'), "holds no picture the program can show"},
    };
    const QByteArray before = vztest::ReadAll(file);
    // Each case is tried with both add and edit, and the file's bytes are compared with the
    // snapshot after each pair.
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        const QString picture = folder + "/picture.jpg";
        ASSERT_TRUE(vztest::WriteAll(picture, bytes));
        for (const QStringList& args : {QStringList{"add", file, "--name", "B", "--start", "2000-01-02"},
                                        QStringList{"edit", file, "1"}}) {
            const TRun run = Cli(args + QStringList{"--picture", picture});
            EXPECT_EQ(run.Status, 1) << args.first().toStdString();
            EXPECT_TRUE(run.Err.contains(message)) << run.Err.toStdString();
            // A refused command prints nothing to standard output, so add prints no ID.
            EXPECT_TRUE(run.Out.isEmpty());
        }
        EXPECT_EQ(vztest::ReadAll(file), before);
    }
}

// When the save fails (here: no file may grow beyond a size the whole container needs), a
// command that changes the timeline prints none of what it reports; the file stays as it was.
TEST_F(EditingCliTest, ASaveThatFailsPrintsNothingOfTheChange) {
    // Two members of noise, each within the limit, together beyond it.
    QImage noise(150, 130, QImage::Format_RGB888);
    // A fixed-seed linear congruential generator fills every byte from the top 8 bits of its
    // state, so the picture is the same on each run and compresses poorly.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y) {
        uchar* line = noise.scanLine(y);
        for (int x = 0; x < noise.width() * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = uchar(seed >> 24);
        }
    }
    ASSERT_TRUE(noise.save(folder + "/noise.bmp", "BMP"));
    ASSERT_TRUE(noise.save(folder + "/noise.png", "PNG"));
    {
        // The background is put in by this process rather than through a command, so the file
        // starts with one large member; dialogs go to TScriptedDialogs, which is told to answer No
        // before the document closes.
        TScriptedDialogs quiet;
        TDialogsScope scope(quiet);
        TTimelineDocument doc;
        ASSERT_TRUE(doc.NewTimeline());
        doc.LoadBackground(folder + "/noise.bmp");
        ASSERT_TRUE(doc.WriteTimelineFile(file));
        quiet.SetDefaultAnswer(TMsgButton::No);
        doc.CloseTimeline();
    }
    const QByteArray before = vztest::ReadAll(file);
    // 100 * 1024 = 102400 bytes; both pictures are asserted to be below it, so the limit only
    // bites when the saved file must hold both.
    const qint64 limit = 100 * 1024;
    ASSERT_LT(QFileInfo(folder + "/noise.bmp").size(), limit);
    ASSERT_LT(QFileInfo(folder + "/noise.png").size(), limit);
    // Runs the command under prlimit with a file size limit: the shell ignores SIGXFSZ, so an
    // oversized write fails with an error the command can report instead of killing it; exec
    // replaces the shell, $0 receives the limit and "$@" the CLI path and arguments, and LC_ALL is
    // set to en_GB.UTF-8.
    auto limited = [&](const QStringList& args) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LC_ALL", "en_GB.UTF-8");
        p.setProcessEnvironment(env);
        p.start("/bin/sh", QStringList{"-c", "trap '' XFSZ; exec prlimit --fsize=\"$0\" \"$@\"",
                                       QString::number(limit), QStringLiteral(VZ_CLI_PATH)} + args);
        p.waitForFinished(120000);
        return TRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                    QString::fromUtf8(p.readAllStandardError())};
    };
    const TRun add = limited({"add", file, "--name", "Noise", "--start", "2000-01-01", "--picture", folder + "/noise.png"});
    EXPECT_EQ(add.Status, 1) << add.Err.toStdString();
    EXPECT_TRUE(add.Out.isEmpty()) << "the new event's ID is not printed: " << add.Out.toStdString();
    EXPECT_TRUE(add.Err.contains("Could not write")) << "the save fails, not the change: " << add.Err.toStdString();
    EXPECT_EQ(vztest::ReadAll(file), before);
    // Without the limit the same command saves and then prints the ID.
    const TRun saved = Cli({"add", file, "--name", "Noise", "--start", "2000-01-01", "--picture", folder + "/noise.png"});
    EXPECT_EQ(saved.Status, 0) << saved.Err.toStdString();
    // The ID is 1 again because the failed add left the file, and so its IDs, unchanged.
    EXPECT_EQ(saved.Out, "1\n");
}
