// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that changes a timeline runs in a batch as it runs alone, and a batch that fails
// on a line leaves the file as it was.
#include "CliRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {
// The words of a script line, as the batch splits them (the lines here hold no quotes).
QStringList Words(const QString& line) {
    // Splitting on single spaces is enough only because these lines hold no quotes; quoted words
    // would be split apart here.
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// Every test starts from base.tml (three events, one of them with an end), other.tml (a group
// Theirs, an event in it and an era), a CSV of one row and a CSV whose import fails.
class BatchCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The exit status of every setup command must be 0, so a test never runs on a half-built
        // timeline.
        ASSERT_EQ(Cli({"new", base, "--units", "5"}).Status, 0);
        for (const QStringList& add : {QStringList{"--name", "one", "--start", "1"},
                                       QStringList{"--name", "two", "--start", "20", "--end", "30"},
                                       QStringList{"--name", "far", "--start", "80"}})
            ASSERT_EQ(Cli(QStringList{"add", base} + add).Status, 0);
        ASSERT_EQ(Cli({"new", other, "--units", "5"}).Status, 0);
        ASSERT_EQ(Cli({"group", other, "add", "Theirs"}).Status, 0);
        ASSERT_EQ(Cli({"add", other, "--name", "theirs", "--start", "5", "--group", "Theirs"}).Status, 0);
        ASSERT_EQ(Cli({"era", other, "add", "TheirAge", "--start", "3", "--end", "9"}).Status, 0);
        ASSERT_TRUE(vztest::WriteAll(csv, "Name,Start\r\nimported,7\r\n"));
        ASSERT_TRUE(vztest::WriteAll(badCsv, "Name,Start\r\nkept,8\r\nbig,123456789012\r\n"));
    }
    // What a line must not change between the two runs: the tables without the global IDs that
    // each run stamps anew, and the settings without their stamps.
    QString State(const QString& file) {
        // Only these event fields are dumped, so two runs compare by names, times, groups and
        // notes.
        QString state = Cli({"dump", file, "--table", "Event", "--fields", "ID,Name,Start,End,CategoryID,Notes"}).Out +
                        Cli({"dump", file, "--table", "Category"}).Out + Cli({"eras", file}).Out;
        for (const QString& line : Cli({"settings", file}).Out.split('\n'))
            if (!line.startsWith("General/ID=") && !line.startsWith("General/SourceID="))
                state += line + '\n';
        return state;
    }
    // Any earlier copy is removed first, because QFile::copy does not write over an existing file.
    QString Copy(const QString& name) {
        const QString path = folder + "/" + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(base, path));
        return path;
    }

    // The member initialisers run before SetUp, so every path is set by the time SetUp writes the
    // files.
    QString folder = vztest::NewTempFolder("batch-cli");
    QString base = folder + "/base.tml";
    QString other = folder + "/other.tml";
    QString csv = folder + "/rows.csv";
    QString badCsv = folder + "/bad.csv";
};

TEST_F(BatchCliTest, EveryChangingCommandRunsInABatchAsItRunsAlone) {
    // The export is named after the timeline: "alone_part.tml", "batched_part.tml".
    const QString out = vztest::NewTempFolder("batch-cli-out");
    // The script takes the timeline's name because smart-import must name the file smart-export
    // wrote, and that name is built from the timeline's own name.
    const auto script = [&](const QString& timeline) -> QStringList { return {
        "group add Navy --colour #FF0000",
        "group edit 1 --name Fleet",
        "group add Spare",
        "group delete 2",
        "shift --amount 2 --unit major --from 0 --to 50",
        "shift --amount 1 --backwards --ids 3",
        "settings BayWidth=200 ShowLegend=1",
        "era add Bronze --start 2 --end 40 --colour clRed",
        "era add Spare --start 1 --end 2 --no-axis-name",
        "era edit 1 --name Iron --end 50",
        "era delete 2",
        "merge " + other,
        "import " + csv,
        "smart-export " + out + "/part.tml",
        "smart-import " + out + "/" + timeline + "_part.tml",
        "edit 1 --notes noted",
        "undo",
        "redo",
        "undo",
    }; };
    const QString alone = Copy("alone.tml");
    // Run alone, each line is a separate process on alone.tml, opening and saving the file once
    // per line.
    for (const QString& line : script("alone")) {
        QStringList words = Words(line);
        const QString name = words.takeFirst();
        // The batch does edit, undo, redo, undo, so its net effect is nothing; run alone, the edit
        // would stay and the two files would differ.
        if (name == "edit")
            continue; // the batch takes it back with its last three lines
        const TRun run = Cli(QStringList{name, alone} + words);
        // Each undo or redo starts a new process with no history, so it ends with status 1 and,
        // for example, "There is nothing to redo."
        if (name == "undo" || name == "redo") {
            // Alone, a timeline opened for one command has nothing to take back.
            EXPECT_EQ(run.Status, 1) << line.toStdString();
            EXPECT_EQ(run.Err.trimmed(), QStringLiteral("There is nothing to %1.").arg(name));
            continue;
        }
        ASSERT_EQ(run.Status, 0) << line.toStdString() << ": " << run.Err.toStdString();
    }
    // The batched copy starts from the same base as the alone copy, so any difference in state
    // comes from the lines themselves.
    const QString batched = Copy("batched.tml");
    const QString scriptFile = folder + "/script.txt";
    ASSERT_TRUE(vztest::WriteAll(scriptFile, script("batched").join('\n').toUtf8()));
    // The whole script runs in one process, on one opening of the file.
    const TRun run = Cli({"batch", batched, "--script", scriptFile});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The first shift moves the two events starting in 0 to 50 (at 1 and 20); the second moves
    // only event 3.
    EXPECT_TRUE(run.Out.contains("2 event(s) moved.\n1 event(s) moved.\n")) << run.Out.toStdString();
    // The merge of other.tml brings in its one group and its one event.
    EXPECT_TRUE(run.Out.contains("1 group(s) and 1 event(s) imported.\n")) << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(out + "/batched_part.tml\n")) << run.Out.toStdString();

    const QString state = State(batched);
    // The same state means every line had the same effect in the batch as alone.
    EXPECT_EQ(state, State(alone));
    for (const char* changed : {"Fleet", "Theirs", "imported", "BayWidth=200", "General/ShowLegend=1", "Iron\t",
                                "TheirAge\t"})
        EXPECT_TRUE(state.contains(changed)) << changed << "\n" << state.toStdString();
    // Spare was added and deleted as both a group and an era, Bronze was renamed Iron, and the
    // notes were taken back by the last undo.
    EXPECT_FALSE(state.contains("Spare"));
    EXPECT_FALSE(state.contains("Bronze"));
    EXPECT_FALSE(state.contains("noted"));
}

TEST_F(BatchCliTest, AMixedBatchFailingOnItsThirdLineLeavesTheFileAsItWas) {
    // Base is saved as bytes, so each failing batch can be checked to leave it exactly as it was.
    const QByteArray saved = vztest::ReadAll(base);
    // Each script fails on its third line: a missing merge file, a CSV the import refuses, an
    // unknown settings key, an undo with nothing left, and a shift with no range.
    const std::vector<std::pair<QString, QString>> failing = {
        {"group add Navy\nshift --amount 2 --from 0 --to 50\nmerge " + folder + "/missing.tml\n",
         "Line 3: The file \"" + folder + "/missing.tml\" does not exist."},
        {"merge " + other + "\nsettings BayWidth=200\nimport " + badCsv + "\n", "Line 3: the command failed."},
        {"import " + csv + "\ngroup add Navy\nsettings NoSuchKey=1\n", "Line 3: "},
        {"shift --amount 1 --from 0 --to 10\nundo\nundo\n", "Line 3: There is nothing to undo."},
        {"settings ShowLegend=1\ngroup add Navy\nshift --amount 1\n", "Line 3: Give either --from and --to or --ids."},
    };
    // The same base serves every script, because each failing batch must leave it unchanged.
    for (const auto& [text, message] : failing) {
        SCOPED_TRACE(text.toStdString());
        const QString script = folder + "/script.txt";
        ASSERT_TRUE(vztest::WriteAll(script, text.toUtf8()));
        const TRun failed = Cli({"batch", base, "--script", script});
        EXPECT_EQ(failed.Status, 1);
        EXPECT_TRUE(failed.Err.contains(message)) << failed.Err.toStdString();
        EXPECT_TRUE(failed.Err.contains("The timeline was not changed.")) << failed.Err.toStdString();
        EXPECT_EQ(vztest::ReadAll(base), saved);
    }
}
