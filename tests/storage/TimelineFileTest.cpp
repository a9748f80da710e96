// SPDX-License-Identifier: GPL-3.0-or-later
// The container of an open timeline: unpacking a .tml into a private working folder, writing it
// back under its lock, and what a refused or failed write or a bad file leaves behind.
#include "StorageFixture.h"

#include "common/Errors.h"
#include "common/MiscUtils.h"
#include "common/ScriptedDialogs.h"
#include "storage/Container.h"
#include "storage/IniFile.h"
#include "storage/TdtmMain.h"
#include "storage/SqlStatement.h"
#include "storage/TimelineFile.h"
#include "storage/TimelineLock.h"
#include "storage/TimelineSettings.h"
#include "storage/TimelineState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>

using vztest::ReadAll;
using vztest::WriteAll;

namespace {
// The container code with a switch that makes a write fail at a named point and a chosen free
// space.
class TTestFile : public TTimelineFile {
public:
    using TTimelineFile::TTimelineFile;
    // The stage at which Checkpoint throws; empty matches none of the stage names used here.
    std::string failAt;
    // When set, replaces the real free-space query; a value of -1 is given as unknown.
    std::optional<qint64> freeBytes;

protected:
    // Called by the write at named points between its steps; throwing here breaks a write at one
    // chosen point.
    void Checkpoint(const char* stage) override {
        if (failAt == stage)
            throw EVzError(QStringLiteral("injected failure at ") + QLatin1String(stage));
    }
    qint64 FreeBytes(const QString& folder) const override {
        return freeBytes ? *freeBytes : TTimelineFile::FreeBytes(folder);
    }
};


// Holds a key the reader has no use for and a whole extra section, so the tests can check that
// both survive a write.
const QByteArray kSettings("[General]\r\nUnits=3\r\nSomethingNew=keep me\r\n[Extra]\r\nA=1\r\n");
const QByteArray kViews("[Home]\r\nKeywords=\r\n");
const QByteArray kPicture("BM fake picture bytes");

// Lists hidden files too, so the dot-named lock and intermediates show up, sorted by name.
QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
// The subfolders of the private base; comparing two listings shows whether a working or copy
// folder was left behind.
QStringList PrivateFolders() {
    return QDir(PrivateFolderBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}
} // namespace

class TimelineFileTest : public ::testing::Test {
protected:
    void SetUp() override { root = vztest::NewTempFolder("tml"); }

    // Opens `path` as the document does: locked, unpacked, the database open.
    void Open(const QString& path) {
        // The order matters: lock the path, unpack, open the database, then hand the source over
        // with Keep. The ASSERT stops the test if another holder has the lock.
        TTimelineFile::TSource source = file.LockForOpening(path);
        ASSERT_FALSE(source.InUse);
        file.Unpack(source.File);
        file.OpenDatabase();
        file.Keep(std::move(source));
    }

    // A written timeline in `folder` with two events, a group, settings, views and a picture.
    QString MakeTimeline(const QString& folder, const QString& name = "History.tml", bool views = true) {
        // Starts a new timeline with two events and one group, using non-ASCII names, a binary
        // icon and 20000-byte backdrops. It puts settings (and views, unless turned off) into the
        // working folder, writes the whole thing to folder/name and returns the path.
        QDir().mkpath(folder);
        file.RemoveWorkingFiles(false);
        file.CreateNew();
        dm.ffDB.Execute("INSERT INTO Category (ID, Name, Colour, Icon) VALUES (1, 'Wars', 'clRed', ?1)",
                        {QByteArray("ICON\x00\x01", 6)});
        for (int i = 1; i <= 2; ++i)
            dm.ffDB.Execute("INSERT INTO Event (ID, Name, Start, \"End\", Backdrop, CategoryID, str1) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, 1, 'tag1,tag2')",
                            {i, QString("Event %1 \u00e9\u4e2d").arg(i), 1914.0 + i, i == 1 ? QVariant(1918.5) : QVariant(),
                             QByteArray(20000, char('a' + i))});
        WriteAll(file.WorkingFolder() + "Vezizivu.ini", kSettings);
        if (views)
            WriteAll(file.WorkingFolder() + "Views.ini", kViews);
        settings.State.Units = usHoursAndMinutes;
        const QString path = folder + "/" + name;
        EXPECT_EQ(Write(path), TTimelineFile::TWriteResult::Written);
        return path;
    }
    // Every write passes the fixture's settings records and the same picture bytes.
    TTimelineFile::TWriteResult Write(const QString& path) { return file.Write(path, settings.Parts(), kPicture); }

    // Every field of every event and group, in ID order.
    QStringList Rows() {
        // Every column of every event row, then of every group row, in ID order, each row joined
        // with '|', for comparing contents before and after.
        QStringList rows;
        for (const char* table : {"Event", "Category"}) {
            TSqlStatement st = dm.ffDB.Prepare(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(table));
            while (st.Step()) {
                QStringList values;
                for (int i = 0; i < st.ColumnCount(); ++i)
                    values << st.ColumnValue(i).toString();
                rows << values.join("|");
            }
        }
        return rows;
    }

    TScriptedDialogs dialogs;
    TDialogsScope dialogsScope{dialogs};
    TdtmMain dm;
    TTestFile file{dm};
    TSettingsRecords settings;
    QString root;
};

TEST_F(TimelineFileTest, WrittenAndUnpackedAgainTheTimelineIsAsItWas) {
    const QString path = MakeTimeline(root + "/F");
    const QStringList before = Rows();
    const QString work = file.WorkingFolder();
    EXPECT_EQ(Listing(root + "/F"), (QStringList{".History.tml.lock", "History.tml"}))
        << "the written file stays locked while it is open";
    file.RemoveWorkingFiles(true);
    EXPECT_EQ(Listing(root + "/F"), QStringList{"History.tml"}) << "nothing but the file, its lock released";
    EXPECT_FALSE(QFileInfo::exists(work)) << "the working folder goes";
    EXPECT_FALSE(dm.IsDatabaseOpen());

    const QByteArray bytes = ReadAll(path);
    const QDateTime stamp = QFileInfo(path).lastModified();
    Open(path);
    EXPECT_EQ(Rows(), before);
    // Unpacking must not touch the file: its bytes and modified time stay the same.
    EXPECT_EQ(ReadAll(path), bytes) << "unpacking only reads the file";
    EXPECT_EQ(QFileInfo(path).lastModified(), stamp);
    EXPECT_TRUE(file.WorkingFolder().startsWith(PrivateFolderBase() + "work-"));
    // The working folder grants no read to group or others, and no execute to others.
    EXPECT_EQ(QFileInfo(file.WorkingFolder()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    const TIniFile ini(file.WorkingFolder() + "Vezizivu.ini");
    EXPECT_EQ(ini.ReadString("General", "Units", {}), "3") << "the settings written are those given";
    EXPECT_EQ(ini.ReadString("General", "SomethingNew", {}), "keep me") << "unknown keys stay";
    EXPECT_EQ(ini.ReadString("Extra", "A", {}), "1");
    EXPECT_EQ(ReadAll(file.WorkingFolder() + "Views.ini"), kViews);
    EXPECT_EQ(ReadAll(file.WorkingFolder() + "Backdrop.bmp"), kPicture);
    EXPECT_EQ(Listing(root + "/F"), (QStringList{".History.tml.lock", "History.tml"}))
        << "an open timeline holds its lock and unpacks nothing beside it";

    // A .tml is a scrambled zip. Once unscrambled, its members come in this order, led by
    // dummy.txt holding 'dummy'.
    QByteArray plain = ReadAll(path);
    UnscrambleBytes(plain);
    EXPECT_EQ(TZipReader(plain).Members(),
              (QStringList{"dummy.txt", "Event.ff2", "Category.ff2", "Vezizivu.ini", "Views.ini", "Backdrop.bmp"}));
    EXPECT_EQ(TZipReader(plain).Read("dummy.txt"), QByteArray("dummy"));

    // Without views the container has no "Views.ini" and still unpacks.
    const QString bare = MakeTimeline(root + "/G", "NoViews.tml", false);
    plain = ReadAll(bare);
    UnscrambleBytes(plain);
    // A timeline written without views has no Views.ini member and still opens with both events.
    EXPECT_FALSE(TZipReader(plain).Contains("Views.ini"));
    file.RemoveWorkingFiles(true);
    Open(bare);
    EXPECT_EQ(dm.tblEvent.RecordCount(), 2);
}

// Writing to another path moves the lock to the new file and releases the old one. The working
// folder and the rows stay, and the old file remains a valid timeline.
TEST_F(TimelineFileTest, WritingElsewhereMovesTheLockAndNothingElse) {
    const QString first = MakeTimeline(root + "/F");
    const QStringList rows = Rows();
    const QString work = file.WorkingFolder();
    QDir().mkpath(root + "/G");
    ASSERT_EQ(Write(root + "/G/Copy.tml"), TTimelineFile::TWriteResult::Written);
    EXPECT_EQ(file.WorkingFolder(), work) << "the working folder stays";
    EXPECT_EQ(Listing(root + "/F"), QStringList{"History.tml"}) << "the old file's lock is released";
    EXPECT_EQ(Listing(root + "/G"), (QStringList{".Copy.tml.lock", "Copy.tml"}));
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(IsValidTimelineFile(first));
    // The replaced file keeps its permissions.
    const auto kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup;
    // The second write replaces Copy.tml and must leave the permissions that were set on it.
    QFile::setPermissions(root + "/G/Copy.tml", kept);
    ASSERT_EQ(Write(root + "/G/Copy.tml"), TTimelineFile::TWriteResult::Written);
    EXPECT_EQ(QFile::permissions(root + "/G/Copy.tml"), kept);
}

TEST_F(TimelineFileTest, AFileOpenElsewhereIsNeverWritten) {
    const QString path = MakeTimeline(root + "/F");
    const QString other = MakeTimeline(root + "/G", "Other.tml");
    const QByteArray before = ReadAll(path);
    // A second lock on the same path, taken outside this file object, makes the path in use.
    TTimelineLock elsewhere(path); // another program has History.tml open
    ASSERT_TRUE(elsewhere.TryLock());
    EXPECT_EQ(Write(path), TTimelineFile::TWriteResult::InUse);
    EXPECT_EQ(ReadAll(path), before);
    // Packing the working folder to that path is refused the same way as a write, and the file's
    // bytes stay.
    EXPECT_EQ(file.PackTimelineFolder(file.WorkingFolder(), path), TTimelineFile::TWriteResult::InUse);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(dm.IsDatabaseOpen());
    EXPECT_TRUE(file.LockForOpening(path).InUse);
    // Other.tml was the last one written, so this file object holds its lock; opening it again is
    // reported as in use.
    EXPECT_TRUE(file.LockForOpening(other).InUse) << "the open file is in use by this program";
    EXPECT_TRUE(TTimelineFile::LockForLoading(path).InUse);
}

// A throw at each named stage must leave the previous .tml byte for byte, no intermediate beside
// it, and the timeline still open on its changed working files; the next write then succeeds.
TEST_F(TimelineFileTest, AFailedWriteLeavesThePreviousFileAndTheWorkingFiles) {
    for (const char* stage : {"working-files-ready", "archive-written", "archive-scrambled"}) {
        SCOPED_TRACE(stage);
        const QString path = MakeTimeline(root + "/F" + stage);
        const QByteArray before = ReadAll(path);
        // Changes the data, so the write after the failure must produce bytes that differ from
        // before.
        dm.ffDB.Execute("UPDATE Event SET Name = 'changed since the write' WHERE ID = 1");
        const QStringList rows = Rows();
        file.failAt = stage;
        EXPECT_THROW(Write(path), EVzError);
        file.failAt.clear();
        EXPECT_EQ(ReadAll(path), before) << "the previous .tml is byte-identical";
        EXPECT_EQ(Listing(root + "/F" + stage), (QStringList{".History.tml.lock", "History.tml"}))
            << "no intermediate is left";
        ASSERT_TRUE(dm.IsDatabaseOpen()) << "the timeline stays open on its working files";
        EXPECT_EQ(Rows(), rows);
        ASSERT_EQ(Write(path), TTimelineFile::TWriteResult::Written) << "the next write stores the data";
        EXPECT_NE(ReadAll(path), before);
    }
}

TEST_F(TimelineFileTest, NotEnoughSpaceWritesNothing) {
    const QString path = MakeTimeline(root + "/F");
    const QByteArray before = ReadAll(path);
    file.freeBytes = 1500; // two kilobytes needed at least
    // The free space is checked before anything is written, so the file stays as it was.
    EXPECT_EQ(Write(path), TTimelineFile::TWriteResult::NotEnoughSpace);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(dm.IsDatabaseOpen());
    file.freeBytes = -1; // unknown: the check is skipped
    EXPECT_EQ(Write(path), TTimelineFile::TWriteResult::Written);
}

TEST_F(TimelineFileTest, BadFilesAreRefusedWithoutHarm) {
    const QString good = MakeTimeline(root + "/src");
    file.RemoveWorkingFiles(false);
    QByteArray plain = ReadAll(good);
    UnscrambleBytes(plain);
    // Builds a zip from the given members and scrambles it as a real .tml is scrambled, so only
    // the listed contents differ from a good file.
    auto container = [&](const std::vector<std::pair<QString, QByteArray>>& members) {
        const QString zip = root + "/build.zip";
        QFile::remove(zip);
        {
            TZipWriter w(zip);
            for (const auto& [name, bytes] : members)
                w.AddBytes(name, bytes);
            w.Close();
        }
        QByteArray bytes = ReadAll(zip);
        ScrambleBytes(bytes);
        return bytes;
    };
    const TZipReader reader(plain);
    const QByteArray event = reader.Read("Event.ff2");
    const QByteArray category = reader.Read("Category.ff2");
    QByteArray random;
    for (int i = 0; i < 3000; ++i)
        random.append(char((i * 2654435761u) >> 13));
    struct TCase {
        const char* name;
        QByteArray bytes;
        bool notATimeline; // otherwise another error
    };
    // Truncated, random, empty and unscrambled input, and member names that leave the folder
    // ('../x', '/x'), are refused as not a timeline. A container without Event.ff2 is refused with
    // another EVzError.
    const TCase cases[] = {
        {"truncated", ReadAll(good).left(ReadAll(good).size() / 2), true},
        {"random bytes", random, true},
        {"empty file", QByteArray(), true},
        {"plain unscrambled zip", plain, true},
        {"no Event.ff2", container({{"dummy.txt", "dummy"}, {"Category.ff2", category}}), false},
        {"member ../x", container({{"Event.ff2", event}, {"Category.ff2", category}, {"../x", "escape"}}), true},
        {"member /x", container({{"Event.ff2", event}, {"Category.ff2", category}, {"/x", "escape"}}), true},
    };
    const QStringList privateFolders = PrivateFolders();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Spaces, slashes and dots in the case name become underscores, so each case gets its own
        // folder with a plain name.
        const QString folder = root + "/bad-" + QString(c.name).replace(' ', '_').replace('/', '_').replace('.', '_');
        const QString path = folder + "/Bad.tml";
        WriteAll(path, c.bytes);
        if (c.notATimeline)
            EXPECT_THROW(file.Unpack(path), ENotATimeline);
        else
            EXPECT_THROW(file.Unpack(path), EVzError);
        EXPECT_EQ(ReadAll(path), c.bytes) << "the file on disk is unchanged";
        EXPECT_EQ(Listing(folder), QStringList{"Bad.tml"}) << "nothing is left beside it";
        EXPECT_EQ(PrivateFolders(), privateFolders) << "nor in a working folder";
        // After a refused unpack there is no working folder at all.
        EXPECT_TRUE(file.WorkingFolder().isEmpty());
    }
    // Neither member name that leaves the folder created a file at these paths.
    EXPECT_FALSE(QFileInfo::exists(root + "/x"));
    EXPECT_FALSE(QFileInfo::exists("/x"));

    // A table the engine cannot open is found when the database opens; abandoning the opening
    // removes what was unpacked.
    const QString corrupt = root + "/corrupt/Bad.tml";
    // An Event.ff2 of 8192 'x' bytes unpacks, but the engine refuses it when the database opens;
    // Abandon then removes what was unpacked.
    WriteAll(corrupt, container({{"Event.ff2", QByteArray(8192, 'x')}, {"Category.ff2", category}}));
    file.Unpack(corrupt);
    EXPECT_THROW(file.OpenDatabase(), EVzError);
    file.Abandon();
    EXPECT_EQ(PrivateFolders(), privateFolders);
    EXPECT_FALSE(dm.IsDatabaseOpen());
}

TEST_F(TimelineFileTest, ATableBeyondItsLimitIsRefusedBeforeItIsWritten) {
    const QString path = MakeTimeline(root + "/F");
    file.RemoveWorkingFiles(false);
    QByteArray plain = ReadAll(path);
    UnscrambleBytes(plain);
    const TZipReader source(plain);
    TContainerLimits small;
    small.TableBytes = 64 << 10;
    // SetContainerLimits returns the limits it replaces. The destructor puts them back at the end
    // of the test, even when a failed ASSERT returns early.
    struct TRestore {
        TContainerLimits Previous;
        ~TRestore() { SetContainerLimits(Previous); }
    } restore{SetContainerLimits(small)};
    const QStringList privateFolders = PrivateFolders();
    // The table's tail of zeros inflates a small file past the limit.
    const QString zip = root + "/bomb.zip";
    {
        TZipWriter w(zip);
        // A megabyte of zeros is appended to the table and compresses to very little, so the
        // member grows past the 64 KiB limit only when it is inflated.
        w.AddBytes("Event.ff2", source.Read("Event.ff2", 1 << 30) + QByteArray(1 << 20, '\0'));
        w.AddBytes("Category.ff2", source.Read("Category.ff2", 1 << 30));
        w.Close();
    }
    QByteArray bytes = ReadAll(zip);
    QFile::remove(zip);
    ScrambleBytes(bytes);
    // The scrambled file itself is under 65536 bytes, so the refusal must come from the member's
    // inflated size.
    ASSERT_LT(bytes.size(), 64 << 10);
    WriteAll(path, bytes);
    try {
        file.Unpack(path);
        ADD_FAILURE() << "unpacked";
    } catch (const EVzError& e) {
        // 64 << 10 is the 65536 in the message; the member is refused before anything is written,
        // as the checks below show.
        EXPECT_EQ(e.Message(), "The member \"Event.ff2\" is larger than the 65536 bytes allowed.");
    }
    EXPECT_EQ(PrivateFolders(), privateFolders);
    EXPECT_EQ(Listing(root + "/F"), QStringList{"History.tml"});
    EXPECT_EQ(ReadAll(path), bytes);
}

TEST_F(TimelineFileTest, AFileInUseCanBeCopiedForViewing) {
    const QString a = MakeTimeline(root + "/F", "A.tml");
    file.RemoveWorkingFiles(false);
    TTimelineLock elsewhere(a);
    ASSERT_TRUE(elsewhere.TryLock());
    const QStringList privateFolders = PrivateFolders();
    // Another lock already holds A.tml, so the source comes back in use.
    TTimelineFile::TSource source = file.LockForOpening(a);
    ASSERT_TRUE(source.InUse);
    // UseCopy copies the file into a 'copy-' folder under the private base, keeps its file name
    // and clears InUse.
    TTimelineFile::UseCopy(source);
    EXPECT_FALSE(source.InUse);
    EXPECT_TRUE(source.File.startsWith(PrivateFolderBase() + "copy-")) << source.File.toStdString();
    EXPECT_TRUE(source.File.endsWith("/A.tml"));
    EXPECT_EQ(ReadAll(source.File), ReadAll(a));
    // Drop removes a copy that was never opened.
    TTimelineFile::Drop(source);
    EXPECT_EQ(PrivateFolders(), privateFolders) << "a copy that was not opened goes";

    source = file.LockForOpening(a);
    TTimelineFile::UseCopy(source);
    const QString copyFolder = source.CopyFolder;
    file.Unpack(source.File);
    file.OpenDatabase();
    file.Keep(std::move(source));
    // Three rows: the two events and the one group.
    EXPECT_EQ(Rows().size(), 3);
    file.RemoveWorkingFiles(true);
    // Releasing the working files of a timeline opened from a copy also deletes the copy's folder.
    EXPECT_FALSE(QFileInfo::exists(copyFolder)) << "closing a copy removes it";
    EXPECT_EQ(PrivateFolders(), privateFolders);
}

// A .tml marked read-only (in a folder the user may write) is offered only as a copy for viewing,
// and nothing writes over it.
TEST_F(TimelineFileTest, AReadOnlyFileIsCopiedForViewingAndNeverWritten) {
    const QString path = MakeTimeline(root + "/F");
    const QString other = MakeTimeline(root + "/G", "Other.tml");
    const QByteArray before = ReadAll(path);
    // Readable by everyone and writable by no one, in a folder the test can write to.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(TTimelineFile::IsReadOnlyFile(path));
    EXPECT_FALSE(TTimelineFile::IsReadOnlyFile(other));
    // A path that does not exist does not count as read-only.
    EXPECT_FALSE(TTimelineFile::IsReadOnlyFile(root + "/F/Missing.tml"));

    // Written over from another timeline: refused, whichever way.
    EXPECT_EQ(Write(path), TTimelineFile::TWriteResult::ReadOnly);
    EXPECT_EQ(file.PackTimelineFolder(file.WorkingFolder(), path), TTimelineFile::TWriteResult::ReadOnly);

    file.RemoveWorkingFiles(false);
    TTimelineFile::TSource source = file.LockForOpening(path);
    // LockForOpening marks the source read-only but not in use; UseCopy clears the read-only mark,
    // since the copy is what gets opened.
    EXPECT_TRUE(source.ReadOnly);
    EXPECT_FALSE(source.InUse);
    TTimelineFile::UseCopy(source);
    EXPECT_FALSE(source.ReadOnly);
    EXPECT_TRUE(source.File.startsWith(PrivateFolderBase() + "copy-")) << source.File.toStdString();
    file.Unpack(source.File);
    file.OpenDatabase();
    file.Keep(std::move(source));
    EXPECT_EQ(Rows().size(), 3);
    file.RemoveWorkingFiles(true);
    EXPECT_EQ(ReadAll(path), before);
    // The original still lacks owner write permission after the copy is closed.
    EXPECT_FALSE(QFileInfo(path).permissions() & QFile::WriteOwner) << "still marked read-only";
    EXPECT_EQ(Listing(root + "/F"), QStringList{"History.tml"});
}

// A new timeline gets its own 'work-' folder under the private base, closed to group and others,
// with no events.
TEST_F(TimelineFileTest, ANewTimelineWorksInAPrivateFolder) {
    file.CreateNew();
    const QString work = file.WorkingFolder();
    EXPECT_TRUE(work.startsWith(PrivateFolderBase() + "work-"));
    EXPECT_EQ(QFileInfo(work).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(dm.EventCountText(), "0/0 events");
    EXPECT_EQ(ReadAll(work + "Backdrop.bmp"), QByteArray()) << "no picture";
    file.RemoveWorkingFiles(true);
    EXPECT_FALSE(QFileInfo::exists(work));
}

// Only '.History.tml.save-' followed by six characters counts as an intermediate. The user's files
// kept here differ by another extension, a five-character suffix or a missing leading dot.
TEST_F(TimelineFileTest, OnlyTheWritesOwnIntermediatesAreTidied) {
    const QString path = MakeTimeline(root + "/F");
    const QByteArray good = ReadAll(path);
    file.RemoveWorkingFiles(false);
    // The user's own files that look like the old intermediate or a near name stay.
    const QStringList users{"History.zip", "History.zip.Ab12Cd", ".History.tml.save-Ab12C", "History.tml.save-Ab12Cd"};
    for (const QString& name : users)
        WriteAll(root + "/F/" + name, "the user's");
    // A stale intermediate beside an existing .tml goes; the .tml is kept.
    WriteAll(root + "/F/.History.tml.save-Ab12Cd", "half-written");
    Open(path);
    EXPECT_FALSE(QFileInfo::exists(root + "/F/.History.tml.save-Ab12Cd"));
    EXPECT_EQ(ReadAll(path), good);
    for (const QString& name : users)
        EXPECT_EQ(ReadAll(root + "/F/" + name), QByteArray("the user's")) << name.toStdString();
    file.RemoveWorkingFiles(true);

    // A complete intermediate with no .tml (a crash between write and rename) comes back.
    QFile::rename(path, root + "/F/.History.tml.save-Zz9Yy8");
    WriteAll(root + "/F/.History.tml.save-Aa1111", "half-written");
    Open(path);
    EXPECT_EQ(ReadAll(path), good);
    EXPECT_EQ(Rows().size(), 3);
    file.RemoveWorkingFiles(true);
    // The listing has only the user's files and the recovered .tml, sorted as Listing sorts.
    QStringList expected = users + QStringList{"History.tml"};
    expected.sort();
    EXPECT_EQ(Listing(root + "/F"), expected);
}

// A write that would replace a timeline just recovered from its interrupted save is not made:
// whatever is written under that name (a save, a packed folder) leaves the recovered one.
TEST_F(TimelineFileTest, ATimelineRecoveredFromItsIntermediateIsNeverWrittenOver) {
    // On each pass the good file is renamed to an intermediate. A write or a pack to the path then
    // reports Recovered, and the path holds the recovered bytes, not the new data.
    const QString path = MakeTimeline(root + "/F");
    const QByteArray good = ReadAll(path);
    const QString other = MakeTimeline(root + "/G", "Other.tml");
    for (int packing = 0; packing < 2; ++packing) {
        SCOPED_TRACE(packing);
        ASSERT_TRUE(QFile::rename(path, root + "/F/.History.tml.save-Zz9Yy8"));
        EXPECT_EQ(packing ? file.PackTimelineFolder(file.WorkingFolder(), path) : Write(path),
                  TTimelineFile::TWriteResult::Recovered);
        EXPECT_EQ(ReadAll(path), good);
    }
    // After both passes only History.tml is left, with no lock, since the open timeline is
    // Other.tml.
    EXPECT_EQ(Listing(root + "/F"), QStringList{"History.tml"});
    // Other.tml was the last one written and is still the open file, so writing to it succeeds.
    EXPECT_EQ(Write(other), TTimelineFile::TWriteResult::Written) << "the open file is still its own";
}
