// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "storage/Container.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

// The 5000 input bytes come from a formula of their index, so they vary. ScrambleBytes and
// UnscrambleBytes both work in place, and one undoes the other.
TEST(Scrambling, RoundTripsAndIsStableAcrossVersions) {
    QByteArray data;
    for (int i = 0; i < 5000; ++i)
        data.append(char(i * 7 + i / 13));
    QByteArray scrambled = data;
    ScrambleBytes(scrambled);
    EXPECT_NE(scrambled, data);
    QByteArray back = scrambled;
    UnscrambleBytes(back);
    EXPECT_EQ(back, data);
    // Files written by earlier builds must stay readable: the constants never change.
    QByteArray known("dummy");
    // A fixed short input must always scramble to the same bytes, so any change to the scrambling
    // shows up here as a failure.
    ScrambleBytes(known);
    EXPECT_EQ(known.toHex(), QByteArray("38f220d70a"));
}

// Both calls rewrite the file under the same path. After scrambling, the file no longer starts
// with the archive's "PK" signature.
TEST(Scrambling, FilesAreRewrittenInPlace) {
    const QString path = vztest::NewTempFolder("scramble") + "/f.bin";
    vztest::WriteAll(path, "PK\x03\x04 plain archive bytes");
    ScrambleFile(path);
    EXPECT_FALSE(vztest::ReadAll(path).startsWith("PK"));
    UnscrambleFile(path);
    EXPECT_EQ(vztest::ReadAll(path), QByteArray("PK\x03\x04 plain archive bytes"));
}

// Only a plain file name passes, dots and spaces included. The check refuses empty, "." and ".."
// names, any forward or back slash, and a drive-letter prefix.
TEST(MemberNames, OnlyBareNamesAreAccepted) {
    for (const char* ok : {"Event.ff2", "Views.ini", "dummy.txt", "a b.c"})
        EXPECT_TRUE(IsBareMemberName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "../x", "/x", "sub/Event.ff2", "..\\x", "C:x"})
        EXPECT_FALSE(IsBareMemberName(bad)) << bad;
}

TEST(ZipArchive, ReaderRefusesArchivesWithFolderParts) {
    const QString folder = vztest::NewTempFolder("zip");
    for (const char* bad : {"../x", "/x", "dir/x"}) {
        const QString path = folder + "/bad.zip";
        QFile::remove(path);
        {
            TZipWriter w(path);
            w.AddBytes("Event.ff2", "e");
            w.AddBytes(bad, "escape");
            w.Close();
        }
        EXPECT_THROW(TZipReader(vztest::ReadAll(path)), ENotATimeline) << bad;
    }
    EXPECT_THROW(TZipReader(QByteArray("not a zip at all")), ENotATimeline);
    // Braces make this an expression that constructs a reader; with parentheses the statement
    // would parse as a function declaration and never throw.
    EXPECT_THROW(TZipReader{QByteArray()}, ENotATimeline);
}

// Members are listed in the order they were added, not sorted. ExtractTo returns the paths it
// wrote, and other.ff2 matches the mask yet is not extracted, so only Event.ff2 comes out.
TEST(ZipArchive, WritesMembersInOrderAndExtractsByMask) {
    const QString folder = vztest::NewTempFolder("zip2");
    vztest::WriteAll(folder + "/src/Event.ff2", "A");
    vztest::WriteAll(folder + "/src/Views.ini", "B");
    vztest::WriteAll(folder + "/src/other.ff2", "C");
    {
        TZipWriter w(folder + "/out.zip");
        w.AddFile(folder + "/src", "Views.ini");
        w.AddFile(folder + "/src", "Event.ff2");
        w.AddFile(folder + "/src", "other.ff2");
        w.Close();
    }
    TZipReader r(vztest::ReadAll(folder + "/out.zip"));
    EXPECT_EQ(r.Members(), (QStringList{"Views.ini", "Event.ff2", "other.ff2"}));
    QDir().mkpath(folder + "/dst");
    EXPECT_EQ(r.ExtractTo(folder + "/dst", "*.ff2"), QStringList{folder + "/dst/Event.ff2"})
        << "only the container's own members";
    EXPECT_EQ(QDir(folder + "/dst").entryList(QDir::Files), QStringList{"Event.ff2"});
}

// Temporary folders are made under PrivateFolderBase with a "copy-" prefix and a trailing slash,
// with no read access for group or others. Two calls in a row give different folders. SameFolder
// ignores letter case and a trailing slash.
TEST(Folders, TemporaryFoldersArePrivateAndNamedByTime) {
    const QString copy = MakeTempCopyFolder();
    EXPECT_TRUE(copy.startsWith(PrivateFolderBase() + "copy-"));
    EXPECT_TRUE(copy.endsWith("/"));
    EXPECT_EQ(QFileInfo(copy).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther), 0);
    EXPECT_NE(MakeTempCopyFolder(), copy) << "two folders made at once differ";
    const QString work = MakePrivateWorkFolder();
    EXPECT_EQ(QFileInfo(work).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup), 0);
    EXPECT_TRUE(SameFolder("/a/B", "/A/b/"));
    EXPECT_FALSE(SameFolder("/a/b", "/a/c"));
}
