// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli import run as a separate process.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace {
struct TRun {
    // Stays -1 unless the process exited normally, so a crash never looks like exit code 0.
    int Status = -1;
    QString Out, Err;
};

// Runs the CLI binary at VZ_CLI_PATH, with LC_ALL and LANG fixed so the run doesn't depend on the
// machine's locale. It waits up to 120 seconds and decodes both output streams as UTF-8.
TRun Cli(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "en_GB.UTF-8");
    env.insert("LANG", "en_GB.UTF-8");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VZ_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

class ImportCliTest : public ::testing::Test {
protected:
    // Every test starts from a freshly created, empty timeline.
    void SetUp() override { ASSERT_EQ(Cli({"new", file}).Status, 0); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = folder + QLatin1Char('/') + name;
        EXPECT_TRUE(vztest::WriteAll(path, bytes));
        return path;
    }
    // gtest builds one fixture object per test, so each test gets its own folder. It must be
    // declared before file, which is built from it.
    QString folder = vztest::NewTempFolder("importcli");
    QString file = folder + "/T.tml";
};

TEST_F(ImportCliTest, MapsPreviewReportAndReimport) {
    const QString csv = Write("e.csv", "Title;When;Id;Kind\nMoon;20/07/1969;m;Space\nWall;09/11/1989;w;history\n");
    // The same reading settings are passed to the preview and to both imports, so all three read
    // the file alike.
    const QStringList settings = {"--terminator", "semicolon", "--line-end", "lf"};
    // With --preview, the parsed rows are printed tab-separated, including the header row, and the
    // timeline is left alone.
    const TRun preview = Cli(QStringList{"import", file, csv, "--preview"} + settings);
    ASSERT_EQ(preview.Status, 0) << preview.Err.toStdString();
    EXPECT_EQ(preview.Out, "Title\tWhen\tId\tKind\nMoon\t20/07/1969\tm\tSpace\nWall\t09/11/1989\tw\thistory\n");
    EXPECT_EQ(Cli({"info", file}).Out.contains("Events: 0\n"), true) << "a preview changes nothing";

    // Each --map is "target=column". The lower-case "group" is accepted as a target name.
    // UniqueID=Id is what makes the second import update rows instead of adding them.
    const QStringList maps = {"--map", "Name=Title", "--map", "Start=When", "--map", "UniqueID=Id", "--map", "group=Kind"};
    const TRun first = Cli(QStringList{"import", file, csv} + settings + maps);
    ASSERT_EQ(first.Status, 0) << first.Err.toStdString();
    // Two groups are created, one for "Space" and one for "history".
    EXPECT_EQ(first.Out, "2 events added, 0 updated, 2 groups created\n");
    EXPECT_EQ(Cli({"list", file}).Out, "20/07/1969\tMoon\n09/11/1989\tWall\n");
    const TRun again = Cli(QStringList{"import", file, csv} + settings + maps);
    EXPECT_EQ(again.Out, "0 events added, 2 updated, 0 groups created\n");

    // Colour is refused as a target with status 2, which differs from the status 1 of an import
    // that stops.
    const TRun badMap = Cli({"import", file, csv, "--map", "Colour=Kind"});
    EXPECT_EQ(badMap.Status, 2);
}

TEST_F(ImportCliTest, HeadersNamedAfterTargetsNeedNoMap) {
    // The headers "name" and "START" match targets whatever their case, so no --map is given.
    const QString csv = Write("h.csv", "name,START,Finish\r\nSpan,1975,1980.5\r\n");
    const TRun run = Cli({"import", file, csv});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "1 events added, 0 updated, 0 groups created\n");
    const TRun timeline = Cli({"import", file, vztest::TestDataFolder() + "/exchange/events_100.timeline"});
    ASSERT_EQ(timeline.Status, 0) << timeline.Err.toStdString();
    EXPECT_EQ(timeline.Out, "100 events added, 0 updated, 10 groups created\n");
    // One event from the CSV plus 100 from the .timeline file.
    EXPECT_TRUE(Cli({"info", file}).Out.contains("Events: 101\n"));
}

TEST_F(ImportCliTest, AStopExitsWithOneAndKeepsEarlierRowsAndBadFilesChangeNothing) {
    // The 12-digit number in row b stops the import. Row a is kept and row c is never read, so the
    // timeline holds one event.
    const QString csv = Write("big.csv", "Name,Start\r\na,1\r\nb,123456789012\r\nc,3\r\n");
    const TRun run = Cli({"import", file, csv});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "1 events added, 0 updated, 0 groups created\n");
    EXPECT_TRUE(run.Err.contains("Number too big (123456789012). Make sure no numbers are more than 10 digits long.\n"
                                 "Alter the source file and try again."))
        << run.Err.toStdString();
    EXPECT_TRUE(Cli({"info", file}).Out.contains("Events: 1\n"));

    // The file bytes are saved so the test can show that failed imports write nothing.
    const QByteArray before = vztest::ReadAll(file);
    // A fixed byte pattern that is neither valid text nor a workbook, the same on every run.
    QByteArray junk(3000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char(i * 13);
    // The same bytes under three extensions. Each must fail with status 1 and a message on stderr.
    for (const QString& name : {QStringLiteral("junk.csv"), QStringLiteral("junk.xlsx"), QStringLiteral("junk.xls")}) {
        const TRun bad = Cli({"import", file, Write(name, junk)});
        EXPECT_EQ(bad.Status, 1) << name.toStdString();
        EXPECT_FALSE(bad.Err.isEmpty());
    }
    EXPECT_EQ(vztest::ReadAll(file), before) << "the timeline is left as it was";
}

TEST_F(ImportCliTest, TheFilesOwnLineEndQuotesAsSpreadsheetsWriteThemAndMapsThatNameOneTarget) {
    // As LibreOffice writes a CSV: LF lines, a quote inside a quoted text doubled.
    const QString csv = Write("lo.csv", "Name,Start,Notes,When\n\"Say \"\"hi\"\"\",1975,\"a, b\",1980\n");
    // --map Start=When takes Start from the When column even though a header named Start exists,
    // while Name is still matched by its header.
    const TRun run = Cli({"import", file, csv, "--map", "Start=When"});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "1 events added, 0 updated, 0 groups created\n");
    EXPECT_EQ(Cli({"list", file}).Out, "02/06/1905\tSay \"hi\"\n") << "Name by its header, Start from --map";

    // A source with nothing but blank lines says so.
    const TRun blank = Cli({"import", file, Write("blank.csv", QByteArray(5000, '\n'))});
    EXPECT_EQ(blank.Status, 1);
    EXPECT_TRUE(blank.Err.contains("The source holds no rows.")) << blank.Err.toStdString();
}

TEST_F(ImportCliTest, WhatIsLeftOutOrShortenedIsReported) {
    // A description of 4100 characters is too long and gets shortened; the second row is not. The
    // report counts one shortened text.
    const QString csv = Write("long.csv", "Name,Description\nlong," + QByteArray(4100, 'd') + "\nshort,d\n");
    const TRun run = Cli({"import", file, csv});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, "2 events added, 0 updated, 0 groups created\n1 texts were shortened to fit their fields.\n");
}

TEST_F(ImportCliTest, ErasOfOtherProgramsComeInOnceEach) {
    // One event and three eras. The third era's year "soon" can't be read, so each of the two
    // rounds reports it skipped.
    const QString json = Write("eras.json", R"({"events": [{"start_date": {"year": 1950}, "text": {"headline": "E"}}],
        "eras": [{"start_date": {"year": 1939, "month": 9}, "end_date": {"year": 1945, "month": 5}, "text": {"headline": "War"}},
                 {"start_date": {"year": 1947}, "end_date": {"year": 1991}, "text": {"headline": "<b>Cold</b> war"}},
                 {"start_date": {"year": "soon"}, "text": {"headline": "Unreadable"}}]})");
    const QString timeline = Write("eras.timeline",
        "<timeline><version>2.4.0</version><timetype>gregoriantime</timetype>"
        "<eras><era><name>War</name><start>1939-09-01 00:00:00</start><end>1945-05-01 00:00:00</end>"
        "<color>255,0,0</color></era></eras><categories></categories><events></events></timeline>");
    // Importing the same JSON twice must not add its eras twice.
    for (int round = 0; round < 2; ++round) {
        const TRun run = Cli({"import", file, json});
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.contains("1 eras skipped")) << run.Out.toStdString();
    }
    ASSERT_EQ(Cli({"import", file, timeline}).Status, 0);
    // The second import of the same file adds no era again; the other program's red war is
    // another era than the TimelineJS one without a colour.
    EXPECT_EQ(Cli({"eras", file}).Out, "War\t1939-09-01\t1945-05-01\t$00E6D8AD\n"
                                       "Cold war\t1947-01-01\t1991-01-01\t$00E6D8AD\n"
                                       "War\t1939-09-01\t1945-05-01\tclRed\n");
}
