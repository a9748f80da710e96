// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli eras and era: the list of eras, adding, changing and deleting one, what is
// refused, and undo inside a batch.
#include "CliRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

// SetUp makes each test's timeline with units 7, which the era list prints as yyyy-mm-dd dates;
// Era prefixes the era command and the file, and List returns the output of the eras command.
class EraCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"new", file, "--units", "7"}).Status, 0); }
    TRun Era(const QStringList& args) { return Cli(QStringList{"era", file} + args); }
    QString List() { return Cli({"eras", file}).Out; }

    QString folder = vztest::NewTempFolder("clieras");
    QString file = folder + "/Eras.tml";
};

TEST_F(EraCliTest, ErasAreAddedChangedAndDeletedInListOrder) {
    // A new timeline has no eras, so the list is empty.
    EXPECT_EQ(List(), "");
    ASSERT_EQ(Era({"add", "Post-war", "--start", "1945-05-08", "--end", "1959-12-31"}).Status, 0);
    ASSERT_EQ(Era({"add", "Sixties", "--start", "1960-01-01", "--end", "1969-12-31", "--colour", "#336699",
                   "--no-axis-name"})
                  .Status,
              0);
    ASSERT_EQ(Era({"add", "Tab\there", "--start", "1970-01-01", "--end", "1970-01-01", "--colour", "clRed"}).Status, 0);
    // Each line is name, start, end and colour: an era added without a colour gets $00E6D8AD,
    // #336699 is printed with its bytes reversed as $00996633, clRed keeps its name, and the tab
    // in the name is escaped.
    EXPECT_EQ(List(), "Post-war\t1945-05-08\t1959-12-31\t$00E6D8AD\n"
                      "Sixties\t1960-01-01\t1969-12-31\t$00996633\n"
                      "Tab\\there\t1970-01-01\t1970-01-01\tclRed\n");

    // Eras are numbered by list position from 1, so after era 1 is deleted the edited Sixties era
    // comes first.
    const TRun edit = Era({"edit", "2", "--name", "The Sixties", "--end", "1970-06-30", "--axis-name"});
    ASSERT_EQ(edit.Status, 0) << edit.Err.toStdString();
    ASSERT_EQ(Era({"delete", "1"}).Status, 0);
    EXPECT_EQ(List(), "The Sixties\t1960-01-01\t1970-06-30\t$00996633\n"
                      "Tab\\there\t1970-01-01\t1970-01-01\tclRed\n");
}

TEST_F(EraCliTest, WrongErasAreRefusedAndChangeNothing) {
    ASSERT_EQ(Era({"add", "Kept", "--start", "2000-01-01", "--end", "2001-01-01"}).Status, 0);
    const QByteArray saved = vztest::ReadAll(file);
    struct TCase {
        QStringList Args;
        int Status;
        const char* Message;
    };
    // Status 1 is a refused value and 2 a wrongly formed command; the empty message on the delete
    // row matches any error text.
    const TCase cases[] = {
        {{"add", "Back", "--start", "2001-01-01", "--end", "2000-01-01"}, 1, "must not be before its start"},
        {{"add", "Nameless", "--start", "2001-01-01"}, 2, "--start and --end are required."},
        {{"add", "  ", "--start", "2000-01-01", "--end", "2001-01-01"}, 1, "An era needs a name."},
        {{"add", "Bad", "--start", "2000-13-45", "--end", "2001-01-01"}, 1, "is not a date"},
        {{"add", "Odd", "--start", "2000-01-01", "--end", "2001-01-01", "--colour", "plaid"}, 1, "is not a colour"},
        {{"add", "Minor", "--start", "2000-01-01", "--start-minor", "3", "--end", "2001-01-01"}, 2, "no minor"},
        {{"edit", "2", "--name", "X"}, 1, "There is no era 2; the timeline has 1."},
        {{"edit", "1", "--end", "1999-01-01"}, 1, "must not be before its start"},
        {{"edit", "1", "--axis-name", "--no-axis-name"}, 2, "not both"},
        {{"delete", "0"}, 2, "above 0"},
        {{"delete", "1", "--colour", "clRed"}, 2, ""},
        {{"rename", "1"}, 2, "give add, edit or delete"},
        {{}, 2, "Give add, edit or delete."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        const TRun run = Era(c.Args);
        EXPECT_EQ(run.Status, c.Status) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
        // Checked after every case, so no refused command may have written to the file.
        EXPECT_EQ(vztest::ReadAll(file), saved);
    }
}

TEST_F(EraCliTest, UnitsOtherThanDatesTakeNumbersAndRefuseWhatTheyCannotHold) {
    const QString steps = folder + "/Steps.tml";
    ASSERT_EQ(Cli({"new", steps, "--units", "4"}).Status, 0);
    // With units 4 the times are plain numbers and a minor part is accepted, unlike the Minor case
    // above under units 7.
    ASSERT_EQ(Cli({"era", steps, "add", "Early", "--start", "-20", "--end", "3", "--end-minor", "5"}).Status, 0);
    const TRun far = Cli({"era", steps, "add", "Far", "--start", "0", "--end", "99999999999"});
    EXPECT_EQ(far.Status, 1);
    EXPECT_TRUE(far.Err.contains("outside the times this timeline can hold")) << far.Err.toStdString();
    EXPECT_EQ(Cli({"era", steps, "add", "Word", "--start", "ten", "--end", "20"}).Status, 1);
    // Only Early was stored; the Far and Word attempts left nothing.
    const QStringList lines = Cli({"eras", steps}).Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("Early\t")) << lines[0].toStdString();
}

// Traced: both adds, then the rename; the first undo takes back the rename, the second removes
// Second, redo restores it, the delete removes it again and the last undo brings it back, leaving
// First and Second with First not renamed.
TEST_F(EraCliTest, EachChangeIsOneStepThatABatchTakesBackAndMakesAgain) {
    const QString script = folder + "/script.txt";
    ASSERT_TRUE(vztest::WriteAll(script, "era add First --start 2000-01-01 --end 2001-01-01\n"
                                         "era add Second --start 2002-01-01 --end 2003-01-01\n"
                                         "era edit 1 --name Renamed\n"
                                         "undo\n"
                                         "undo\n"
                                         "redo\n"
                                         "era delete 2\n"
                                         "undo\n"));
    const TRun run = Cli({"batch", file, "--script", script});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    EXPECT_EQ(List(), "First\t2000-01-01\t2001-01-01\t$00E6D8AD\n"
                      "Second\t2002-01-01\t2003-01-01\t$00E6D8AD\n");
}
