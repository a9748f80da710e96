// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli run as a user runs it: as a separate process, reading its output and status.
#include "app/AppInfo.h"
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "search/TtlViews.h"
#include "common/Errors.h"
#include "storage/Container.h"
#include "storage/TimelineLock.h"
#include "support/TestSupport.h"
#include "CliRun.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <atomic>
#include <functional>
#include <thread>
#include <tuple>

// Each test gets its own temporary folder; T.tml exists only after a test runs "new" on it.
class CliTest : public ::testing::Test {
protected:
    QString folder = vztest::NewTempFolder("cli");
    QString file = folder + "/T.tml";
};

TEST_F(CliTest, NewAddListInfoInYearsAndMonths) {
    // Units 0 is the Years and Months system, as info reports further down.
    ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
    EXPECT_TRUE(IsValidTimelineFile(file));
    // The captured ID is only compared between runs; its value is never read.
    const QRegularExpression idLine("\nID: (\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d_\\d\\d-\\d{3})\n");
    const QString firstId = idLine.match(Cli({"info", file}).Out).captured(1);
    EXPECT_FALSE(firstId.isEmpty()) << "the first save gives the timeline its ID";
    // The name's CR LF is listed as one space, and the minor units 7 and 12 are listed as Jul and
    // Dec.
    const TRun first = Cli({"add", file, "--name", "Moon\r\nlanding", "--start", "1969", "--start-minor", "7",
                            "--end=1972", "--end-minor=12", "--description", "Apollo"});
    ASSERT_EQ(first.Status, 0) << first.Err.toStdString();
    // add prints the new event's ID: 1 for the first event, 2 for the second.
    EXPECT_EQ(first.Out, "1\n");
    // A negative year is listed as BC: -44 becomes 44 BC.
    EXPECT_EQ(Cli({"add", file, "--name=Caesar", "--start=-44"}).Out, "2\n");
    const TRun list = Cli({"list", file});
    EXPECT_EQ(list.Status, 0);
    EXPECT_EQ(list.Out, "Jul 1969 - Dec 1972\tMoon landing\n44 BC\tCaesar\n");
    const TRun info = Cli({"info", file});
    EXPECT_TRUE(info.Out.contains("Events: 2\n")) << info.Out.toStdString();
    EXPECT_TRUE(info.Out.contains("Groups: 0\n"));
    EXPECT_TRUE(info.Out.contains("Units: 0 (Years and Months)\n"));
    EXPECT_EQ(idLine.match(info.Out).captured(1), firstId) << "later saves keep the ID";
    EXPECT_TRUE(info.Out.contains("Password protected: no\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"T.tml"}) << "no working files are left";

    // Values are not converted when the unit system changes: 1969 + 6/12 now reads as a day.
    // The axis style changes when Calendar Dates is crossed; a caption read from the file stays.
    ASSERT_EQ(Cli({"units", file, "2"}).Status, 0);
    // Units 2 keeps axis style 1, units 7 (Calendar Dates) gives style 3, and the caption Years
    // read from the file stays through both changes.
    EXPECT_TRUE(Cli({"info", file}).Out.contains("Axis caption: Years\nAxis style: 1\n"));
    ASSERT_EQ(Cli({"units", file, "7"}).Status, 0);
    EXPECT_TRUE(Cli({"info", file}).Out.contains("Axis caption: Years\nAxis style: 3\n"));
    ASSERT_EQ(Cli({"units", file, "2"}).Status, 0);
    // Jul 1969 was stored as 1969 + 6/12 = 1969.5, which reads as day 1969 at 12:00; Dec 1972 is
    // 1972 + 11/12, and 11/12 of 24 hours is 22:00.
    EXPECT_EQ(Cli({"list", file}).Out, "12:00 day 1969 - 22:00 day 1972\tMoon landing\n00:00 day -44\tCaesar\n");
}

TEST_F(CliTest, CalendarDatesTakeShortOrIsoDates) {
    // With no --units, new makes a Calendar Dates timeline, as the dates below show.
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    // Under the en_GB locale set by Cli, both dd/mm/yyyy and ISO dates are accepted, and list
    // prints dd/mm/yyyy.
    ASSERT_EQ(Cli({"add", file, "--name", "Apollo 11", "--start", "16/07/1969", "--end", "1969-07-24"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "Landing", "--start", "1969-07-20"}).Status, 0);
    EXPECT_EQ(Cli({"list", file}).Out, "16/07/1969 - 24/07/1969\tApollo 11\n20/07/1969\tLanding\n");
}

TEST_F(CliTest, InvalidEntriesAreRefusedWithTheValidatorsMessages) {
    ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
    // C.tml uses calendar dates, for the validators that only dates reach.
    ASSERT_EQ(Cli({"new", folder + "/C.tml"}).Status, 0);
    const QByteArray before = vztest::ReadAll(file);
    struct TCase {
        QString target;
        QStringList args;
        const char* message;
    };
    // Each case trips one validator; an end equal to the start is refused, because the end must be
    // greater.
    const TCase cases[] = {
        {file, {"--name", "x", "--start", "1990", "--end", "1990"},
         "Please make sure the end value is greater than the start."},
        {file, {"--name", "x", "--start", "12.5"}, "Please only enter numbers."},
        {file, {"--name", "x", "--start", "-44", "--start-minor", "3"},
         "Please do not use months with BC dates, they are not applicable."},
        {file, {"--name", "", "--start", "5"}, "Please enter a name for the event."},
        {file, {"--name", "x", "--start", "5", "--end-minor", "3"},
         "Please include major units if you are going to specify minor units."},
        {folder + "/C.tml", {"--name", "x", "--start", "1899-12-31"}, "Please make sure dates are 1900 or later."},
        {folder + "/C.tml", {"--name", "x", "--start", "tomorrow"}, "is not a date"},
    };
    // A refused add ends with status 1, its message on standard error and no ID on standard
    // output.
    for (const TCase& c : cases) {
        const TRun r = Cli(QStringList{"add", c.target} + c.args);
        EXPECT_EQ(r.Status, 1) << c.message;
        EXPECT_TRUE(r.Err.contains(c.message)) << r.Err.toStdString();
        EXPECT_TRUE(r.Out.isEmpty());
    }
    EXPECT_EQ(vztest::ReadAll(file), before);
    // An empty listing of C.tml shows that neither refused date was stored.
    EXPECT_EQ(Cli({"list", folder + "/C.tml"}).Out, "");
}

TEST(CliProgramTest, VersionNamesTheLicenceAndHelpOffersIt) {
    const TRun version = Cli({"--version"});
    EXPECT_EQ(version.Status, 0);
    // The version line starts with the program's name and the version AppInfo gives.
    EXPECT_TRUE(version.Out.startsWith("vezizivu-cli " + AppInfo::Version() + "\n")) << version.Out.toStdString();
    EXPECT_TRUE(version.Out.contains("GNU GPL version 3 or later")) << version.Out.toStdString();
    EXPECT_TRUE(version.Err.isEmpty()) << version.Err.toStdString();
    const TRun help = Cli({"--help"});
    EXPECT_EQ(help.Status, 0);
    // Help is printed on standard error, with the usage line for --help and --version.
    EXPECT_TRUE(help.Err.contains("vezizivu-cli --help | --version")) << help.Err.toStdString();
}

TEST_F(CliTest, WrongUsageAndRefusedInputLeaveTheFileAlone) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    const QByteArray before = vztest::ReadAll(file);
    struct TCase {
        QStringList args;
        int status;
        const char* errorPart;
    };
    // Status 2 marks wrong usage; status 1 marks input or a file the program refuses.
    const TCase cases[] = {
        {{}, 2, "Usage"},
        {{"frobnicate", file}, 2, "Unknown command"},
        {{"add", file, "--name", "x"}, 2, "--start"},
        {{"add", file, "--name", "x", "--start"}, 2, "needs a value"},
        {{"list", file, "--colour", "red"}, 2, "Unknown option"},
        {{"new", file}, 1, "already exists"},
        {{"new", folder + "/N.tml", "--units", "9"}, 2, "0 to 7"},
        {{"list", folder + "/missing.tml"}, 1, "does not exist"},
    };
    for (const TCase& c : cases) {
        const TRun r = Cli(c.args);
        EXPECT_EQ(r.Status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.Err.contains(c.errorPart)) << r.Err.toStdString();
    }
    // None of the refused commands wrote to T.tml.
    EXPECT_EQ(vztest::ReadAll(file), before);

    vztest::WriteAll(folder + "/Bad.tml", "not a timeline");
    // info on a file that is no timeline fails with status 1 and leaves its bytes as they were.
    const TRun bad = Cli({"info", folder + "/Bad.tml"});
    EXPECT_EQ(bad.Status, 1);
    EXPECT_TRUE(bad.Err.contains("it is not a valid Vezizivu")) << bad.Err.toStdString();
    EXPECT_EQ(vztest::ReadAll(folder + "/Bad.tml"), QByteArray("not a timeline"));
}

namespace {
// Every file under `folder` (hidden ones too) with its bytes, by path relative to it.
QMap<QString, QByteArray> Tree(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden and system files are included, so dot files such as the lock file are counted too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), vztest::ReadAll(path));
    }
    return files;
}

// The folders under `folder`, relative to it.
QStringList Folders(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // Sorting makes the list independent of the order the iterator walks the folders in.
    names.sort();
    return names;
}

// The test run's own root: HOME, the XDG folders and the temporary folder lie in it.
QString RunRoot() {
    return QFileInfo(QDir::tempPath()).absolutePath();
}

// A lock file as a process that has ended left it: a lock taken here, with the pid of a
// finished process in place of this one's.
QByteArray DeadProcessLock(const QString& tml) {
    // The process has ended before its pid is used, so the lock names a process that is no longer
    // running.
    QProcess gone;
    gone.start("true", {});
    gone.waitForStarted();
    const qint64 pid = gone.processId();
    gone.waitForFinished();
    QByteArray content;
    {
        // A real lock is taken so the content has the lock file's own format; it is released when
        // the block ends.
        TTimelineLock lock(tml);
        EXPECT_TRUE(lock.TryLock());
        content = vztest::ReadAll(TTimelineLock::LockPath(tml));
    }
    // Only the text before the first newline is replaced by the dead pid; everything after it is
    // kept.
    const qsizetype eol = content.indexOf('\n');
    EXPECT_GT(eol, 0) << content.toStdString();
    return QByteArray::number(pid) + content.mid(eol);
}
} // namespace

TEST_F(CliTest, AFileInUseIsReadFromACopyAndNeverChanged) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "a", "--start", "1900-01-01"}).Status, 0);
    // Files of the user's that share names with working files are not the timeline's.
    for (const char* name : {"Event.ff2", "Vezizivu.ini", "Backdrop.bmp", "dummy.txt", "T.zip"})
        vztest::WriteAll(folder + "/" + name, QByteArray("the user's own ") + name);
    // The whole folder, the user's look-alike files included, is taken before the lock is held.
    const QMap<QString, QByteArray> before = Tree(folder);
    {
        // The lock is held by this test process for as long as the block lasts.
        TTimelineLock other(file); // another program has the timeline open
        ASSERT_TRUE(other.TryLock());
        // list succeeds on a copy while the lock is held, and warns that the file is in use.
        const TRun list = Cli({"list", file});
        EXPECT_EQ(list.Status, 0) << list.Err.toStdString();
        EXPECT_EQ(list.Out, "01/01/1900\ta\n");
        EXPECT_TRUE(list.Err.contains("The file is already being used."));
        // A command that would change the file is refused with status 1 while the lock is held.
        const TRun add = Cli({"add", file, "--name", "b", "--start", "1900-01-02"});
        EXPECT_EQ(add.Status, 1);
        EXPECT_TRUE(add.Err.contains("The timeline is open elsewhere; it was not changed.")) << add.Err.toStdString();
        QMap<QString, QByteArray> withLock = before;
        // While the lock is held, the only new file in the folder is the lock itself.
        withLock.insert(".T.tml.lock", vztest::ReadAll(folder + "/.T.tml.lock"));
        EXPECT_EQ(Tree(folder), withLock);
        EXPECT_EQ(Folders(PrivateFolderBase()), QStringList{}) << "the copy goes when the command ends";
    }
    // Released, the file is written, and only the file.
    ASSERT_EQ(Cli({"add", file, "--name", "b", "--start", "1900-01-02"}).Status, 0);
    EXPECT_EQ(Cli({"list", file}).Out, "01/01/1900\ta\n02/01/1900\tb\n");
    QMap<QString, QByteArray> after = Tree(folder);
    // take removes T.tml from the new tree, so the comparison below covers only the user's other
    // files.
    EXPECT_NE(after.take("T.tml"), before["T.tml"]);
    QMap<QString, QByteArray> others = before;
    others.remove("T.tml");
    EXPECT_EQ(after, others);
}

TEST_F(CliTest, CraftedContainersTouchNothingButTheirWorkingFolder) {
    ASSERT_EQ(Cli({"new", folder + "/Source.tml"}).Status, 0);
    ASSERT_EQ(Cli({"add", folder + "/Source.tml", "--name", "a", "--start", "1900-01-01"}).Status, 0);
    QByteArray plain = vztest::ReadAll(folder + "/Source.tml");
    // The file is unscrambled into a plain ZIP, so its members can be read and packed again into
    // crafted containers.
    UnscrambleBytes(plain);
    const TZipReader source(plain);
    // Each table is read with a cap of 1 << 30 bytes, which is 1 GiB.
    const QByteArray event = source.Read("Event.ff2", 1 << 30);
    const QByteArray category = source.Read("Category.ff2", 1 << 30);
    const QByteArray settings = source.Read("Vezizivu.ini");
    using TMembers = std::vector<std::pair<QString, QByteArray>>;
    // with puts the two tables and an empty Backdrop.bmp in front of the extra members.
    auto with = [&](const TMembers& extra) {
        TMembers members{{"Event.ff2", event}, {"Category.ff2", category}, {"Backdrop.bmp", ""}};
        members.insert(members.end(), extra.begin(), extra.end());
        return members;
    };
    // A container of `members` (stored uncompressed when `stored`), its plain bytes changed by
    // `patch`, scrambled.
    int built = 0;
    // The ZIP is built in a temporary file, read back and removed, patched while still plain and
    // only then scrambled, so a patch works on ZIP offsets.
    auto container = [&](const TMembers& members, bool stored = false,
                         const std::function<void(QByteArray&)>& patch = {}) {
        // The counter gives every container its own file name.
        const QString zip = vztest::NewTempFolder("zip") + QString("/%1.zip").arg(++built);
        {
            TZipWriter w(zip);
            for (const auto& [name, bytes] : members)
                w.AddBytes(name, bytes, stored);
            w.Close();
        }
        QByteArray bytes = vztest::ReadAll(zip);
        QFile::remove(zip);
        if (patch)
            patch(bytes);
        ScrambleBytes(bytes);
        return bytes;
    };
    // Sets the size a member declares, in its local and its central header.
    auto declare = [](const QByteArray& name, quint32 size) {
        return [name, size](QByteArray& zip) {
            // The offsets are those of the ZIP format's name length, file name and uncompressed
            // size, in the local header and in the central header.
            for (const auto& [signature, nameLengthAt, nameAt, sizeAt] :
                 {std::tuple{QByteArray("PK\x03\x04"), 26, 30, 22}, std::tuple{QByteArray("PK\x01\x02"), 28, 46, 24}}) {
                // Every header with the signature is checked, the search going on 4 bytes past
                // each match.
                for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
                    // The name length is a 16-bit little-endian value.
                    const int length = quint8(zip[at + nameLengthAt]) | quint8(zip[at + nameLengthAt + 1]) << 8;
                    if (zip.mid(at + nameAt, length) != name)
                        continue;
                    // The size is written as four little-endian bytes.
                    for (int i = 0; i < 4; ++i)
                        zip[at + sizeAt + i] = char((size >> (8 * i)) & 0xff);
                }
            }
        };
    };
    // The tables plus 20,000 one-byte members.
    TMembers many = with({});
    for (int i = 0; i < 20000; ++i)
        many.push_back({QString("m%1.txt").arg(i), "x"});
    const QString notValid = "it is not a valid Vezizivu";
    struct TCase {
        const char* name;
        QByteArray bytes;
        int status;
        QString err; // a part of standard error
    };
    // Status 0 cases must open as the plain timeline; status 1 cases must fail with the given
    // text, the tables being found only under their exact names, 17 << 20 bytes (17 MiB) being
    // above the 16 MB cap, and a stored member whose bytes are changed after packing no longer
    // matching its header.
    const TCase cases[] = {
        {"members named like neighbours",
         container(with({{"Notes.txt", "overwritten"}, {"Other.tml", "overwritten"}, {"Project.zip", "overwritten"}})), 0, ""},
        {"a member named like the timeline", container(with({{"T.tml", "10 bytes!!"}})), 0, ""},
        {"members in another letter case", container(with({{"VEZIZIVU.INI", "[General]\r\nUnits=5\r\n"}, {"views.ini", "x"}})), 0,
         ""},
        {"tables only in another letter case", container({{"EVENT.FF2", event}, {"category.FF2", category}}), 1,
         "Error opening timeline.\n(The member \"Event.ff2\" is missing.)"},
        {"a settings bomb", container(with({{"Vezizivu.ini", QByteArray(17 << 20, ' ')}})), 1,
         "Error opening timeline.\n(The member \"Vezizivu.ini\" is larger than the 16 MB allowed.)"},
        {"20,000 members", container(many), 0, ""},
        {"a size of 4 GB declared", container(with({{"Views.ini", "[Home]\r\n"}}), true, declare("Views.ini", 0xfffffff0u)), 1,
         "Error opening timeline.\n(The member \"Views.ini\" is larger than the 16 MB allowed.)"},
        {"a smaller size declared", container(with({{"Vezizivu.ini", settings}}), false, declare("Vezizivu.ini", 10)), 1, notValid},
        {"a damaged member",
         container(with({{"Vezizivu.ini", "[General]\r\nAxisCaption=Dates\r\n"}}), true,
                   [](QByteArray& zip) { zip[zip.indexOf("Dates") + 1] = 'X'; }),
         1, notValid},
    };
    // The base of the private working folders, which must be left with no folders after each case.
    const QString base = PrivateFolderBase();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString caseFolder = vztest::NewTempFolder("crafted");
        const QString tml = caseFolder + "/T.tml";
        vztest::WriteAll(tml, c.bytes);
        // The user's files sit beside T.tml with names that match members, so a member written in
        // the wrong place would change one of them.
        for (const char* name : {"Notes.txt", "Other.tml", "Project.zip", "Event.ff2", "Views.ini"})
            vztest::WriteAll(caseFolder + "/" + name, QByteArray("the user's ") + name);
        // The whole run root is taken, so a write anywhere in the run's environment would show.
        const QMap<QString, QByteArray> everything = Tree(RunRoot());
        const QStringList folders = Folders(RunRoot());
        const TRun r = Cli({"info", tml});
        EXPECT_EQ(r.Status, c.status) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(c.err)) << r.Err.toStdString();
        // A container that opens shows its one event in Calendar Dates and prints nothing on
        // standard error.
        if (c.status == 0) {
            EXPECT_TRUE(r.Out.contains("Events: 1\nGroups: 0\nUnits: 7 (Calendar Dates)\n")) << r.Out.toStdString();
            EXPECT_EQ(r.Err, "");
        }
        EXPECT_EQ(Tree(RunRoot()), everything) << "every file as it was, nothing new anywhere";
        EXPECT_EQ(Folders(RunRoot()), folders) << "no folder left behind";
        EXPECT_EQ(Folders(base), QStringList{});
    }
}

TEST_F(CliTest, TwoWritersAddEveryEventOrAreRefusedCleanly) {
    ASSERT_EQ(Cli({"new", file, "--units", "4"}).Status, 0);
    // The counters are atomic because both writer threads increment them.
    std::atomic<int> refused = 0, failed = 0;
    auto writer = [&](int which) {
        for (int i = 0; i < 50; ++i) {
            // A refused add is tried again: every event ends in the file.
            for (int attempt = 0; attempt < 500; ++attempt) {
                const TRun r = Cli({"add", file, "--name", QString("w%1-%2").arg(which).arg(i), "--start", QString::number(i)});
                if (r.Status == 0)
                    break;
                // A refusal because the file is in use is counted and the add is tried again; any
                // other failure ends that writer.
                if (r.Status == 1 && r.Err.contains("The timeline is open elsewhere; it was not changed.")) {
                    ++refused;
                    continue;
                }
                ++failed;
                ADD_FAILURE() << r.Status << " " << r.Err.toStdString();
                return;
            }
        }
    };
    // Two threads each run their own CLI processes, so two processes contend for the same file.
    std::thread first(writer, 1), second(writer, 2);
    first.join();
    second.join();
    EXPECT_EQ(failed, 0) << "no crash, no damaged file";
    const TRun list = Cli({"list", file});
    ASSERT_EQ(list.Status, 0) << list.Err.toStdString();
    // Two writers × 50 events = 100 listed lines.
    EXPECT_EQ(list.Out.count('\n'), 100);
    // No lock or intermediate file is left in the folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"T.tml"});
    EXPECT_EQ(Folders(PrivateFolderBase()), QStringList{});
}

TEST_F(CliTest, ASaveCutShortIsRecoveredAtTheNextOpen) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "a", "--start", "1900-01-01"}).Status, 0);
    // What a process killed during a save leaves: its lock, a half-written intermediate and its
    // working folder.
    vztest::WriteAll(TTimelineLock::LockPath(file), DeadProcessLock(file));
    // The intermediate's name follows the hidden .T.tml.save- pattern that an interrupted save
    // leaves.
    vztest::WriteAll(folder + "/.T.tml.save-Ab12Cd", "half of a container");
    QProcess gone;
    gone.start("true", {});
    gone.waitForStarted();
    // The dead working folder carries the pid of a process that has ended.
    const QString deadWork = PrivateFolderBase() + QString("work-%1-XyZ123").arg(gone.processId());
    gone.waitForFinished();
    vztest::WriteAll(deadWork + "/Event.ff2", "stale");
    // This test process is still running, so a working folder named after its pid must be kept.
    const QString liveWork = PrivateFolderBase() + QString("work-%1-AbC123").arg(QCoreApplication::applicationPid());
    QDir().mkpath(liveWork);

    // The add must succeed in spite of the stale lock, the intermediate and the dead working
    // folder.
    const TRun add = Cli({"add", file, "--name", "b", "--start", "1900-01-02"});
    ASSERT_EQ(add.Status, 0) << add.Err.toStdString();
    EXPECT_EQ(Cli({"list", file}).Out, "01/01/1900\ta\n02/01/1900\tb\n");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"T.tml"})
        << "the stale lock and the intermediate are gone";
    EXPECT_FALSE(QFileInfo::exists(deadWork)) << "a dead process's working folder goes";
    EXPECT_TRUE(QFileInfo::exists(liveWork)) << "a running process's stays";
    // The live folder is removed here, as nothing else removes it.
    QDir(liveWork).removeRecursively();
}

// A read-only .tml in a folder the user may write: the commands that change it refuse, the
// ones that read it read a copy, and the file stays as it was.
TEST_F(CliTest, AReadOnlyTimelineIsReadButNeverReplaced) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "a", "--start", "1900-01-01"}).Status, 0);
    ASSERT_TRUE(vztest::WriteAll(folder + "/rows.csv", "Name,Start\nb,1900-01-02\n"));
    // Only read permissions are left on the file; the folder itself stays writable.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QByteArray before = vztest::ReadAll(file);
    // Three commands that would replace the file: add, import and units.
    const QStringList changing[] = {{"add", file, "--name", "b", "--start", "1900-01-02"},
                                    {"import", file, folder + "/rows.csv"},
                                    {"units", file, "3"}};
    for (const QStringList& args : changing) {
        SCOPED_TRACE(args.first().toStdString());
        const TRun run = Cli(args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_TRUE(run.Err.contains("The file is read-only; it was not changed.")) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
    }
    const TRun list = Cli({"list", file});
    EXPECT_EQ(list.Status, 0) << list.Err.toStdString();
    EXPECT_EQ(list.Out, "01/01/1900\ta\n");
    EXPECT_EQ(vztest::ReadAll(file), before);
    // No copy or lock is left; QDir sorts names without regard to case, so rows.csv comes before
    // T.tml.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"rows.csv", "T.tml"}));
}

// A timeline whose save was cut short between writing its intermediate and renaming it: the
// .tml is gone, the complete intermediate holds the timeline. Opening it recovers it; "new" on
// that name refuses rather than write over it; a half intermediate alone is nothing to open.
TEST_F(CliTest, AMissingTimelineIsRecoveredFromItsCompleteIntermediate) {
    ASSERT_EQ(Cli({"new", file}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "a", "--start", "1900-01-01"}).Status, 0);
    const QByteArray saved = vztest::ReadAll(file);
    const QString intermediate = folder + "/.T.tml.save-Zz9Yy8";
    for (const char* command : {"list", "new"}) {
        SCOPED_TRACE(command);
        // Each pass moves the timeline to the intermediate's name, as a save cut short before its
        // rename would leave it.
        ASSERT_TRUE(QFile::rename(file, intermediate));
        // list recovers the file and reads it; new also recovers it and then refuses to write over
        // it.
        const TRun run = Cli({command, file});
        if (QByteArray(command) == "list") {
            EXPECT_EQ(run.Status, 0) << run.Err.toStdString();
            EXPECT_EQ(run.Out, "01/01/1900\ta\n");
        } else {
            EXPECT_EQ(run.Status, 1);
            EXPECT_TRUE(run.Err.contains("has just been recovered from a save that did not finish")) << run.Err.toStdString();
        }
        // Both commands leave the recovered file equal to the one saved and the intermediate gone.
        EXPECT_EQ(vztest::ReadAll(file), saved);
        EXPECT_FALSE(QFileInfo::exists(intermediate));
    }
    QFile::remove(file);
    // With only a half-written intermediate left, nothing is recovered and the timeline does not
    // exist.
    vztest::WriteAll(folder + "/.T.tml.save-Ab12Cd", "half of a container");
    const TRun missing = Cli({"list", file});
    EXPECT_EQ(missing.Status, 1);
    EXPECT_TRUE(missing.Err.contains("does not exist")) << missing.Err.toStdString();
}

namespace {
// The names of "date<TAB>name" lines.
QStringList Names(const QString& out) {
    // section(1) keeps everything after the first tab, which is the event's name.
    QStringList names;
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        names << line.section('\t', 1);
    return names;
}
} // namespace

TEST_F(CliTest, SearchesAndViewsListWhatTheProgramShows) {
    ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
    const struct {
        const char *name, *start, *end, *description;
    } events[] = {
        {"Great War", "1914", "1918", "many battles"},
        {"Battle of the Somme", "1916", "", ""},
        {"Treaty of Versailles", "1920", "", ""},
        {"Moon landing", "1969", "", ""},
    };
    // Empty --end and --description values are accepted for the events that have none.
    for (const auto& e : events)
        ASSERT_EQ(Cli({"add", file, "--name", e.name, "--start", e.start, "--end", e.end, "--description", e.description}).Status, 0);
    // A view of the war years that keeps the Somme blown away, and a timeline too large to show whole.
    const QString large = folder + "/Large.tml";
    {
        // The timeline is opened in this process with every question answered No, to write a view
        // and build a second file.
        TScriptedDialogs quiet;
        TDialogsScope scope(quiet);
        quiet.SetDefaultAnswer(TMsgButton::No);
        TTimelineDocument doc;
        ASSERT_TRUE(doc.OpenTimeline(file));
        TSearchRequest r;
        r.Clear();
        r.Keywords = "1914 - 1918";
        // The view is saved into the working folder's Views.ini, and the timeline is marked
        // modified so the save packs it into the file.
        TtlViews(doc.File().WorkingFolder() + "Views.ini").SaveView("War years", true, r, {{2, 99999, 2}});
        doc.SetModified(true);
        ASSERT_TRUE(doc.SaveTimeline(false));
        // The same document then makes a new timeline of 200 events, written in one transaction.
        ASSERT_TRUE(doc.NewTimeline());
        doc.Data().ffDB.Execute("BEGIN");
        // Event i starts at 1900 + i, so starts run from 1901 to 2100.
        for (int i = 1; i <= 200; ++i)
            doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Start) VALUES (?1, ?2, ?3)", {i, QString("E%1").arg(i), 1900 + i});
        doc.Data().ffDB.Execute("COMMIT");
        ASSERT_TRUE(doc.WriteTimelineFile(large));
        doc.CloseTimeline();
    }
    const QByteArray before = vztest::ReadAll(file);

    EXPECT_EQ(Cli({"views", file}).Out, "Home\nWar years\n");
    const TRun range = Cli({"list", file, "--search", "1914 - 1918"});
    EXPECT_EQ(range.Status, 0) << range.Err.toStdString();
    EXPECT_EQ(Names(range.Out), (QStringList{"Great War", "Battle of the Somme"}));
    EXPECT_EQ(Names(Cli({"list", file, "--search", "battles"}).Out), (QStringList{"Great War", "Battle of the Somme"}));
    // The view is found although its name is given in another letter case.
    EXPECT_EQ(Names(Cli({"list", file, "--view", "war YEARS"}).Out), QStringList{"Great War"}) << "the Somme is blown away";
    // The Home view lists all four events.
    EXPECT_EQ(Names(Cli({"list", file, "--view", "Home"}).Out).size(), 4);

    struct TCase {
        QStringList args;
        int status;
        const char* err;
    };
    // In every case standard output stays empty; no results and too many results end with status 0
    // and a message on standard error.
    const TCase cases[] = {
        {{"list", file, "--search", "zebra"}, 0, "No results.\n"},
        {{"list", large, "--search", "1900 - 2200"}, 0, "Too many results. Refine your search.\nThis is a large timeline"},
        {{"list", large, "--view", "Home"}, 0, "Too many results."},
        {{"list", file, "--search", "1000000000"}, 1, "Too large number."},
        {{"list", file, "--view", "Battles"}, 1, "The timeline has no view named \"Battles\"."},
        {{"list", file, "--view", "Home", "--search", "x"}, 2, "not both"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TRun r = Cli(c.args);
        EXPECT_EQ(r.Status, c.status);
        EXPECT_TRUE(r.Err.contains(c.err)) << r.Err.toStdString();
        EXPECT_EQ(r.Out, "");
    }
    // The three events listed start at 1999, 2000 and 2001, IDs 99 to 101.
    EXPECT_EQ(Names(Cli({"list", large, "--search", "2000"}).Out), (QStringList{"E99", "E100", "E101"}));
    EXPECT_EQ(vztest::ReadAll(file), before) << "listing changes nothing";
}

TEST_F(CliTest, AddingEventsSavesNoPositionsTheDisplayWouldPlace) {
    ASSERT_EQ(Cli({"new", file, "--units", "4"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "a", "--start", "1", "--end", "9"}).Status, 0);
    ASSERT_EQ(Cli({"add", file, "--name", "b", "--start", "2", "--end", "8"}).Status, 0);
    ASSERT_EQ(Cli({"list", file}).Status, 0); // showing the timeline places the events in bays
    TScriptedDialogs quiet;
    quiet.SetDefaultAnswer(TMsgButton::No);
    TDialogsScope scope(quiet);
    TTimelineDocument doc;
    // The document opens without its display, so nothing in this process places the events.
    doc.SetDisplayOnOpen(false);
    ASSERT_TRUE(doc.OpenTimeline(file));
    TTable& events = doc.Data().tblEvent;
    int rows = 0;
    // The X column must be NULL in every row: neither add nor list saved a position.
    for (events.First(); !events.Eof(); events.Next(), ++rows)
        EXPECT_TRUE(events.IsNull("X")) << events.AsString("Name").toStdString();
    EXPECT_EQ(rows, 2);
    doc.CloseTimeline();
}

namespace {
// A timeline whose event table holds `starts` (and `ends`, NULL where NaN) as a damaged or
// foreign file would, written by the program.
void MakeRawTimeline(const QString& path, TUnitSystem units, const std::vector<std::pair<double, double>>& rows) {
    TScriptedDialogs quiet;
    TDialogsScope scope(quiet);
    TTimelineDocument doc;
    // Rows go in through SQL, past the validators, so infinities and NULL ends reach the file.
    ASSERT_TRUE(doc.NewTimeline());
    doc.ChangeUnitSystem(units);
    int id = 0;
    for (const auto& [start, end] : rows) {
        ++id;
        // End is quoted because END is an SQL keyword.
        doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name, Start, \"End\") VALUES (?1, ?2, ?3, ?4)",
                                {id, QStringLiteral("E%1").arg(id), start,
                                 std::isnan(end) ? QVariant() : QVariant(end)});
    }
    ASSERT_TRUE(doc.WriteTimelineFile(path));
    // Any question asked while closing is answered No.
    quiet.SetDefaultAnswer(TMsgButton::No);
    doc.CloseTimeline();
}

// Rewrites the members of a timeline file through `change`.
void Craft(const QString& path, const std::function<void(QMap<QString, QByteArray>&)>& change) {
    QByteArray bytes = vztest::ReadAll(path);
    // The members are read from the unscrambled ZIP, changed, written back as a new ZIP and
    // scrambled again.
    UnscrambleBytes(bytes);
    QMap<QString, QByteArray> members;
    {
        TZipReader reader(bytes);
        for (const QString& m : reader.Members())
            members.insert(m, reader.Read(m));
    }
    change(members);
    // The old file is removed before the writer creates one at the same path.
    QFile::remove(path);
    TZipWriter writer(path);
    for (auto it = members.cbegin(); it != members.cend(); ++it)
        writer.AddBytes(it.key(), it.value());
    writer.Close();
    ScrambleFile(path);
}

QStringList FolderState(const QString& folder) {
    QStringList state;
    // Each file is given as its name and a hash of its bytes, in name order, so a changed file
    // changes the list.
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        state << f.fileName() + ":" + QString::number(qHash(vztest::ReadAll(f.absoluteFilePath())));
    return state;
}
} // namespace

// Values the unit system cannot hold are skipped by the display and the axis, never looped
// over, and listed by info as damaged; a listing of every event marks a value that is no
// number and goes on.
TEST_F(CliTest, InfiniteAndAbsurdValuesAreSkippedAndListedAsDamaged) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        TUnitSystem Units;
        std::vector<std::pair<double, double>> Rows;
        QString Damaged;
        QString Marked; // the end of the listed line of the damaged event, if it is marked
    };
    // Every case holds one damaged row; Marked is empty where the listing prints the value without
    // a mark.
    const TCase cases[] = {
        {usYearsAndMonths, {{1914, 1918}, {inf, none}}, "  ID 2 \"E2\": Start inf", "(damaged: inf)\tE2\n"},
        {usYearsAndMonths, {{-inf, 1918}, {1914, none}}, "  ID 1 \"E1\": Start -inf",
         "(damaged: -inf) - Jan 1918\tE1\n"},
        {usYearsAndMonths, {{1914, none}, {-1e308, none}}, "  ID 2 \"E2\": Start -1e+308", ""},
        {usSteps, {{5, 9}, {1e300, inf}}, "  ID 2 \"E2\": Start 1e+300, End inf", " - (damaged: inf)\tE2\n"},
        {usSteps, {{5, -inf}}, "  ID 1 \"E1\": End -inf", " - (damaged: -inf)\tE1\n"},
        {usCalendarDates, {{40000, none}, {1e9, none}}, "  ID 2 \"E2\": Start 1e+09", ""},
    };
    int n = 0;
    const QString out = vztest::NewTempFolder("pictures") + "/p.png";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Damaged.toStdString());
        const QString path = folder + QStringLiteral("/D%1.tml").arg(++n);
        MakeRawTimeline(path, c.Units, c.Rows);
        const QStringList before = FolderState(folder);
        // Each timeline is rendered at two sizes, one of them very small.
        for (const QStringList& size : {QStringList{"800", "600"}, QStringList{"60", "40"}}) {
            const TRun render = Cli({"render", path, out, "--width", size[0], "--height", size[1]});
            EXPECT_EQ(render.Status, 0) << render.Err.toStdString();
        }
        const TRun info = Cli({"info", path});
        EXPECT_EQ(info.Status, 0) << info.Err.toStdString();
        EXPECT_TRUE(info.Out.contains("\nDamaged events: 1\n" + c.Damaged + "\n")) << info.Out.toStdString();
        const TRun shown = Cli({"list", path, "--view", "Home"});
        EXPECT_EQ(shown.Status, 0) << shown.Err.toStdString();
        // The Home view leaves out the damaged event, so it lists one line fewer than there are
        // rows.
        EXPECT_EQ(shown.Out.count('\n'), qsizetype(c.Rows.size()) - 1) << "only the sound events are shown";
        const TRun all = Cli({"list", path});
        EXPECT_EQ(all.Status, 0) << all.Err.toStdString();
        // A listing of every event still prints one line per row.
        EXPECT_EQ(all.Out.count('\n'), qsizetype(c.Rows.size())) << all.Out.toStdString();
        EXPECT_TRUE(all.Out.contains(c.Marked)) << all.Out.toStdString();
        // The picture is written to another folder, so nothing in the timeline's folder may
        // change.
        EXPECT_EQ(FolderState(folder), before) << "nothing beside the timeline changes";
    }
}

// A bad settings value falls back to the default; the file opens and one message names it.
TEST_F(CliTest, BadSettingsValuesFallBackWithOneMessageNamingThem) {
    MakeRawTimeline(file, usYearsAndMonths, {{1914, 1918}});
    struct TCase {
        QByteArray Line;
        QString Named;
    };
    const TCase cases[] = {
        {"LabelFmt=%d items", "LabelFmt=%d items"},
        {"LabelFmt=%5:s", "LabelFmt=%5:s"},
        {"LabelFont=\"Arial\", huge, [Bold], [clBlack]", "LabelFont=\"Arial\", huge, [Bold], [clBlack]"},
        {"AxisFont=\"Arial\", 8, [], [clNoSuchColour]", "AxisFont=\"Arial\", 8, [], [clNoSuchColour]"},
        {"BarColor=#zz", "BarColor=#zz"},
        {"BayWidth=2147483647", "BayWidth=2147483647"},
    };
    const QByteArray original = vztest::ReadAll(file);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        vztest::WriteAll(file, original);
        // Each case starts from the original file, with one key's line replaced.
        Craft(file, [&](QMap<QString, QByteArray>& members) {
            // The key's line written by the program is replaced.
            const QByteArray key = c.Line.left(c.Line.indexOf('=') + 1);
            QByteArrayList lines = members["Vezizivu.ini"].split('\n');
            for (QByteArray& line : lines)
                if (line.startsWith(key))
                    line = c.Line + "\r";
            members["Vezizivu.ini"] = lines.join('\n');
            // A fatal assertion inside the lambda only leaves the lambda.
            ASSERT_TRUE(members["Vezizivu.ini"].contains(c.Line));
        });
        const QByteArray before = vztest::ReadAll(file);
        // Each of info, list and render opens the file and must name the bad value exactly once.
        for (const char* command : {"info", "list", "render"}) {
            QStringList args{command, file};
            if (QByteArray(command) == "render")
                args << folder + "/r.png";
            const TRun run = Cli(args);
            EXPECT_EQ(run.Status, 0) << command << run.Err.toStdString();
            EXPECT_EQ(run.Err.count("could not be used"), 1) << run.Err.toStdString();
            EXPECT_TRUE(run.Err.contains(c.Named)) << run.Err.toStdString();
        }
        // The bad value is reported but never written back to the file.
        EXPECT_EQ(vztest::ReadAll(file), before);
    }
}

// list keeps one event per line whatever its name holds; an argument that is not UTF-8 text
// is refused, not stored with replacement characters.
TEST_F(CliTest, ListEscapesControlCharactersAndArgumentsMustBeUtf8) {
    // Units 5 is listed with the suffix km.
    ASSERT_EQ(Cli({"new", file, "--units", "5"}).Status, 0);
    struct TCase {
        QString Name, Listed;
    };
    // Control characters are escaped, a CR LF pair becomes one space, a backslash is doubled, the
    // C1 character 0x85 is escaped, and other Unicode stays as it is.
    const TCase cases[] = {
        {"tab\there", "tab\\there"},
        {"one\ntwo", "one\\ntwo"},
        {"cr\rhere", "cr\\rhere"},
        {"pair\r\nspace", "pair space"},
        {QString("bell") + QChar(7) + "esc" + QChar(0x1B), "bell\\x07esc\\x1B"},
        {"back\\slash", "back\\\\slash"},
        {QString("c1") + QChar(0x85), "c1\\x85"},
        {"Ünïcödé ✓", "Ünïcödé ✓"},
    };
    QString expected;
    int start = 0;
    for (const TCase& c : cases) {
        const TRun add = Cli({"add", file, "--name", c.Name, "--start", QString::number(++start)});
        ASSERT_EQ(add.Status, 0) << add.Err.toStdString();
        // Each expected line is the start, km, a tab and the escaped name.
        expected += QString::number(start) + "km\t" + c.Listed + "\n";
    }
    EXPECT_EQ(Cli({"list", file}).Out, expected);
    // The search listing uses the same escaping.
    EXPECT_EQ(Cli({"list", file, "--search", "1 - 20"}).Out, expected);

    const QByteArray before = vztest::ReadAll(file);
    QProcess p;
    // printf puts the byte 0377 into the name; counting add as 1, the file as 2 and --name as 3,
    // the name is argument 4.
    p.start("/bin/sh", {"-c", "exec \"$0\" add \"$1\" --name \"$(printf 'bad\\377name')\" --start 30",
                        QStringLiteral(VZ_CLI_PATH), file});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("Argument 4 is not valid UTF-8 text."));
    EXPECT_EQ(vztest::ReadAll(file), before);
}

// A view's stored SQL that is not one plain search of the events, that the engine cannot run
// or that would run for ever is not used, however the timeline is read: nothing is written
// anywhere, nothing waits, and the Home view still shows its events.
TEST_F(CliTest, HostileViewSqlInACraftedTimelineIsNotRun) {
    MakeRawTimeline(file, usYearsAndMonths, {{1914, 1918}, {1939, 1945}});
    const QString outside = vztest::NewTempFolder("outside");
    vztest::WriteAll(outside + "/victim.db", "the user's own file");
    QStringList tables;
    // 40 aliases of Event plus a make 41 tables; with two events, each table doubles the rows,
    // giving 2^41.
    for (int i = 0; i < 40; ++i)
        tables << QStringLiteral("Event e%1").arg(i);
    const QStringList hostile = {
        "VACUUM INTO '" + folder + "/stolen.db'",
        "ATTACH DATABASE '" + outside + "/victim.db' AS v; DELETE FROM v.t",
        "DROP TABLE Event",
        "PRAGMA Event.journal_mode = OFF",
        "UPDATE Event SET Name = 'gone'",
        "select * from Event A; VACUUM INTO '" + outside + "/stolen2.db'",
        "select * from Event A where A.Name like load_extension('" + outside + "/victim.db')",
        // Allowed, and endless (2^41 rows): stopped by the budget of a text from a file.
        "select a.* from " + tables.join(", ") + ", Event a",
        "select * from Event A where A.Name <> readfile('" + outside + "/victim.db')",
    };
    const QByteArray original = vztest::ReadAll(file);
    for (const QString& sql : hostile) {
        SCOPED_TRACE(sql.toStdString());
        vztest::WriteAll(file, original);
        Craft(file, [&](QMap<QString, QByteArray>& members) {
            // The Home view is limited to the years 1900 to 2000, which hold both events, 1914 and
            // 1939.
            members["Views.ini"] = "[Home]\r\nUseYearArgs=1\r\nYear1=1900\r\nYear2=2000\r\nSql=" +
                                   sql.toUtf8() + "\r\n[___ordering]\r\nHome=\r\n";
        });
        // Both folders are taken before the commands run, so any file written or changed in either
        // would show.
        const QStringList before = FolderState(folder), outsideBefore = FolderState(outside);
        for (const char* command : {"info", "list", "render"}) {
            QStringList args{command, file};
            if (QByteArray(command) == "list")
                args << "--view" << "Home";
            if (QByteArray(command) == "render")
                args << outside + "/r.png";
            const TRun run = Cli(args);
            EXPECT_EQ(run.Status, 0) << command << run.Err.toStdString();
            // info shows no view, so it never reads the view's text.
            const int notes = QByteArray(command) == "info" ? 0 : 1;
            EXPECT_EQ(run.Err.count("holds an SQL text that is not used"), notes) << command << run.Err.toStdString();
            if (QByteArray(command) == "list") {
                // Without the SQL text, the view's year criteria still select both events.
                EXPECT_EQ(run.Out.count('\n'), 2) << "the view's criteria select both events";
            }
            // The picture is removed so the comparison of the outside folder stays exact.
            QFile::remove(outside + "/r.png");
        }
        EXPECT_EQ(FolderState(folder), before);
        EXPECT_EQ(FolderState(outside), outsideBefore);
    }
}

TEST_F(CliTest, ABatchRunsInOneOpeningAndAFailingLineLeavesTheFileAsItWas) {
    ASSERT_EQ(Cli({"new", file, "--units", "5"}).Status, 0);
    const QString script = folder + "/script.txt";
    // The script holds a comment line, a blank line, double and single quotes, and two undos
    // followed by a redo.
    ASSERT_TRUE(vztest::WriteAll(script, "# steps\n"
                                         "add --name \"one two\" --start 1\n"
                                         "add --name three --start 3 --description 'a \"b\"'\n"
                                         "add --name gone --start 4\n"
                                         "undo\n"
                                         "undo\n"
                                         "redo\n"
                                         "\n"
                                         "list\n"));
    const TRun run = Cli({"batch", file, "--script", script});
    ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
    // The adds print IDs 1 to 3; the two undos take back gone and three, the redo brings three
    // back, so list prints one two and three.
    EXPECT_EQ(run.Out, "1\n2\n3\n1km\tone two\n3km\tthree\n");
    EXPECT_EQ(Cli({"list", file}).Out, "1km\tone two\n3km\tthree\n");

    // The third line fails: nothing of the batch is saved, and the message names the line.
    const QByteArray saved = vztest::ReadAll(file);
    const std::vector<std::pair<QByteArray, QString>> failing = {
        {"add --name a --start 1\nunits 0\nadd --name b\nadd --name c --start 2\n", "Line 3: --name and --start are required."},
        {"add --name a --start 1\nundo\nundo\n", "Line 3: There is nothing to undo."},
        {"units 0\nlist\nnew x.tml\n", "Line 3: The command \"new\" cannot run in a batch."},
        {"add --name a --start 1\n\nadd --name \"b --start 2\n", "Line 3: A quote is not closed."},
    };
    for (const auto& [text, message] : failing) {
        ASSERT_TRUE(vztest::WriteAll(script, text));
        const TRun failed = Cli({"batch", file, "--script", script});
        EXPECT_EQ(failed.Status, 1);
        // The line's message comes first, followed by the note that the timeline was not changed.
        EXPECT_TRUE(failed.Err.startsWith(message + "\nThe timeline was not changed.")) << failed.Err.toStdString();
        EXPECT_EQ(vztest::ReadAll(file), saved);
    }

    // Standard input is read when no script is named; "units" takes back as one step.
    QProcess p;
    // With no --script, the batch reads its lines from standard input.
    p.start(QStringLiteral(VZ_CLI_PATH), {"batch", file});
    // units 3 and its undo leave the units at 5, as info shows below, and four is added at 4.
    p.write("units 3\nundo\nadd --name four --start 4\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(Cli({"info", file}).Out.contains("Units: 5 ("));
    EXPECT_EQ(Cli({"list", file}).Out, "1km\tone two\n3km\tthree\n4km\tfour\n");
}
