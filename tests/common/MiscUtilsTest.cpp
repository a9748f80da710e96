// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"
#include "common/MiscUtils.h"
#include "common/ScriptedDialogs.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

using namespace vztest;

// Each test gets its own temporary folder and scripted dialogs for its whole run, so any message
// the code shows is recorded instead of opening a window. The scope is declared after dialogs, so
// it is built after the object it installs and destroyed before it.
class MiscUtilsTest : public ::testing::Test {
protected:
    TScriptedDialogs dialogs;
    TDialogsScope scope{dialogs};
    QString folder = NewTempFolder(QStringLiteral("misc"));
};

TEST_F(MiscUtilsTest, MoveFileReplacingReplacesTargetAndRemovesSource) {
    WriteAll(folder + "/a", "new");
    WriteAll(folder + "/b", "old");
    // An empty string means success, and a failure comes back as a message text.
    EXPECT_EQ(MoveFileReplacing(folder + "/a", folder + "/b"), QString());
    EXPECT_EQ(ReadAll(folder + "/b"), "new");
    EXPECT_FALSE(QFile::exists(folder + "/a"));
    EXPECT_TRUE(dialogs.Shown().empty());
}

// With a missing source the copy fails and the message names both paths. The target keeps its old
// contents, and nothing is shown because showing the message is left to the caller.
TEST_F(MiscUtilsTest, MoveFileReplacingTellsAFailedCopyAndKeepsBothFiles) {
    WriteAll(folder + "/b", "old");
    EXPECT_EQ(MoveFileReplacing(folder + "/missing", folder + "/b"),
              QStringLiteral("Could not copy \"%1\" to \"%2\".").arg(folder + "/missing", folder + "/b"));
    EXPECT_EQ(ReadAll(folder + "/b"), "old");
    EXPECT_TRUE(dialogs.Shown().empty()) << "the caller shows it";
}

// A missing file counts as a failure. The report is optional (nullptr is accepted) and gets one
// message per failure. A successful delete adds nothing, which is why the size stays at one.
TEST_F(MiscUtilsTest, DeleteFileReportedCountsMissingFileAsFailure) {
    QStringList report;
    EXPECT_FALSE(DeleteFileReported(folder + "/none", nullptr));
    EXPECT_FALSE(DeleteFileReported(folder + "/none", &report));
    EXPECT_EQ(report, QStringList{QStringLiteral("Could not delete \"%1\".").arg(folder + "/none")});
    WriteAll(folder + "/x", "1");
    EXPECT_TRUE(DeleteFileReported(folder + "/x", &report));
    EXPECT_FALSE(QFile::exists(folder + "/x"));
    EXPECT_EQ(report.size(), 1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(MiscUtilsTest, WriteFileAtomicallyLeavesNoSideFiles) {
    WriteFileAtomically(folder + "/f.bin", QByteArray("abc"));
    WriteFileAtomically(folder + "/f.bin", QByteArray("defg"));
    EXPECT_EQ(ReadAll(folder + "/f.bin"), "defg");
    // Only the target remains after two writes, so no temporary or backup file is left beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"f.bin"});
}

// ChangeFileExt replaces only an extension in the last path part, so a dot in a folder name is
// ignored and a name without one gets the new extension appended. WithTrailingSlash collapses
// repeated end slashes to one, and FolderOf keeps the slash.
TEST(PathTexts, ChangeFileExtAndFolders) {
    EXPECT_EQ(ChangeFileExt("/a/b/History.tml", ".zip"), "/a/b/History.zip");
    EXPECT_EQ(ChangeFileExt("/a.b/History", ".zip"), "/a.b/History.zip");
    EXPECT_EQ(ChangeFileExt("/a/b/x.y.TML", ".zip"), "/a/b/x.y.zip");
    EXPECT_EQ(WithTrailingSlash("/tmp//"), "/tmp/");
    EXPECT_EQ(WithTrailingSlash("/"), "/");
    EXPECT_EQ(FolderOf("/a/b/c.tml"), "/a/b/");
}

// The stamp must be exactly groups of 4, 2, 2, 2, 2, 2 and 3 digits joined by "-" and "_" as the
// pattern lists. It is printed when it does not match.
TEST(PathTexts, IdentityStampFormat) {
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\d_\d\d-\d\d_\d\d-\d{3}$)")
                    .match(IdentityStamp())
                    .hasMatch())
        << IdentityStamp().toStdString();
}
