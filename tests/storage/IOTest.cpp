// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/IO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>

namespace {
// Removes the per-user value for the test's lifetime.
struct TUserValueScope {
    // Removing the value both when the scope starts and when it ends means each test begins with
    // no stored value and leaves none behind.
    explicit TUserValueScope(const QString& n) : name(n) { QSettings("Corvane", "Vezizivu").remove(name); }
    ~TUserValueScope() { QSettings("Corvane", "Vezizivu").remove(name); }
    QString name;
};
} // namespace

TEST(IO, LocationsFollowTheUsersFolders) {
    EXPECT_EQ(DefaultSettingsPath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Corvane/tl/quistor.ini");
    const QString personal = PersonalFolder();
    // The personal folder ends with a slash, so the folders built from it append their names
    // directly. IconsFolder adds the slash itself after a timelines folder given without one.
    EXPECT_TRUE(personal.endsWith('/'));
    EXPECT_EQ(DefaultMyTimelinesFolder(personal), personal + "My Timelines");
    EXPECT_EQ(BackgroundsFolder(personal), personal + "My Timelines/Backgrounds/");
    EXPECT_EQ(IconsFolder("/x/My Timelines"), "/x/My Timelines/Icons/");
}

TEST(IO, UserValuesAreStringsAndMissingOnesEmpty) {
    TUserValueScope scope("ShowFeedback");
    // A value never written reads as an empty string, and a written value is stored as a string in
    // the same per-user store the scope clears.
    EXPECT_EQ(ReadUserValue("ShowFeedback"), "");
    WriteUserValue("ShowFeedback", "0");
    EXPECT_EQ(ReadUserValue("ShowFeedback"), "0");
    EXPECT_EQ(QSettings("Corvane", "Vezizivu").value("ShowFeedback").toString(), "0");
}

TEST(IO, InitialFolderIsTheLastUsedOneWhileItExists) {
    TUserValueScope scope("LastUsedDir");
    const QString mine = vztest::NewTempFolder("io") + "/My Timelines";
    const QString other = vztest::NewTempFolder("other");
    {
        // The braces limit this object's life, because the last used folder is stored only when it
        // is destroyed.
        TIO io(mine);
        EXPECT_TRUE(QDir(mine).exists()) << "the My Timelines folder is created when missing";
        EXPECT_EQ(io.InitialFolder(), mine) << "no last used folder yet";
        io.SetLastUsedFolder(other);
        EXPECT_EQ(io.InitialFolder(), other);
    }
    EXPECT_EQ(ReadUserValue("LastUsedDir"), other) << "written when the folder object goes";
    {
        TIO io(mine);
        EXPECT_EQ(io.InitialFolder(), other) << "used from the next start";
        QDir(other).removeRecursively();
        // The folder was removed while io still lives, so InitialFolder checks existence on each
        // call and falls back to the My Timelines folder.
        EXPECT_EQ(io.InitialFolder(), mine) << "a folder that no longer exists";
    }
}
