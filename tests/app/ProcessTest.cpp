// SPDX-License-Identifier: GPL-3.0-or-later
// The program as processes: two real starts on one account.
#include "AppFixture.h"

#include "app/TSingleInstance.h"
#include "support/WaitUntil.h"

#include <QProcess>
#include <QStandardPaths>

#include <csignal>

namespace {
QProcessEnvironment ProgramEnvironment(const QString& root) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* sub : {"home", "config", "cache", "runtime"})
        QDir().mkpath(root + "/" + sub);
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("HOME", root + "/home");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("XDG_CACHE_HOME", root + "/cache");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VZ_SCRIPTED_DIALOGS", "1");
    return env;
}

QString TestRequestFolder(const QString& root) {
    return root + "/runtime/Vezizivu.open";
}

// Whether `signal` is in one of the signal masks of /proc/PID/status ("SigCgt:" the signals the
// process has its own handler for, "SigIgn:" those it ignores).
bool InSignalMask(qint64 pid, const QByteArray& mask, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(mask))
            return (line.mid(mask.size()).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}
bool Catches(qint64 pid, int signal) {
    return InSignalMask(pid, "SigCgt:", signal);
}
// The program ignores SIGPIPE only while it tries to connect to its display.
bool WaitsForDisplay(qint64 pid) {
    return Catches(pid, SIGTERM) && InSignalMask(pid, "SigIgn:", SIGPIPE);
}
bool HasRequests(const QString& root) {
    return !QDir(TestRequestFolder(root)).entryList(QDir::Files | QDir::Hidden).isEmpty();
}
// A display number no X server uses now.
QString UnusedDisplay() {
    for (int n = 180; n < 400; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return QStringLiteral(":399");
}
} // namespace

TEST(Process, ASecondStartSaysSoAndLeavesTheFirstsTimelineAlone) {
    const QString root = vztest::NewTempFolder("proc");
    const QString data = root + "/data/";
    QDir().mkpath(data);
    MakeTimelineFile(data + "History.tml", 5);
    const QByteArray before = vztest::ReadAll(data + "History.tml");

    QProcess first;
    first.setProcessEnvironment(ProgramEnvironment(root));
    first.start(VZ_APP_PATH, {data + "History.tml"});
    ASSERT_TRUE(first.waitForStarted(10000));
    const QString lock = data + ".History.tml.lock";
    ASSERT_TRUE(vztest::WaitUntil([&] { return QFileInfo::exists(lock); },
                                  "the first copy opens its timeline"))
        << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(ProgramEnvironment(root));
    second.start(VZ_APP_PATH, QStringList{});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError())
                    .contains(QString(TSingleInstance::AlreadyRunningText()).replace("\r\n", "\n")));

    // The same timeline once more (a file manager's double-click): handed to the first copy,
    // which has it open already.
    QProcess third;
    third.setProcessEnvironment(ProgramEnvironment(root));
    third.start(VZ_APP_PATH, {data + "History.tml"});
    ASSERT_TRUE(third.waitForFinished(60000));
    EXPECT_EQ(third.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(third.readAllStandardError())
                     .contains(QString(TSingleInstance::AlreadyRunningText()).replace("\r\n", "\n")));
    EXPECT_TRUE(
        vztest::WaitUntil([&] { return !HasRequests(root); }, "the first copy takes the request"));
    EXPECT_TRUE(QFileInfo::exists(lock)) << "the first copy keeps its timeline open";
    EXPECT_EQ(QDir(root + "/cache/vezizivu").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1)
        << "in its own working folder";
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate(); // closes like Exit
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(vztest::ReadAll(data + "History.tml"), before);
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{"History.tml"}) << "the first copy tidied up at its end";
    EXPECT_EQ(QDir(root + "/cache/vezizivu").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_TRUE(QFileInfo::exists(root + "/config/Corvane/tl/quistor.ini")) << "the defaults are written at the end";
}

// A SIGTERM that comes while the window opens its timeline (the open lets pending events run)
// closes the program like Exit once the timeline is open. Taking the timeline away in the
// middle of the open left a program without a window that never ended.
TEST(Process, TerminateWhileOpeningClosesLikeExitOnceOpen) {
    const QString root = vztest::NewTempFolder("proc");
    const QString data = root + "/data/";
    QDir().mkpath(data);
    MakeTimelineFile(data + "Big.tml", 10000);
    const QByteArray before = vztest::ReadAll(data + "Big.tml");

    QProcess program;
    program.setProcessEnvironment(ProgramEnvironment(root));
    program.start(VZ_APP_PATH, {data + "Big.tml"});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(vztest::WaitUntil([&] { return Catches(program.processId(), SIGTERM); },
                                  "the program catches SIGTERM"));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(120000)) << "the program ends";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(vztest::ReadAll(data + "Big.tml"), before);
    EXPECT_FALSE(QFileInfo::exists(data + "Event.ff2")) << "the timeline was closed";
    EXPECT_TRUE(QFileInfo::exists(root + "/config/Corvane/tl/quistor.ini")) << "the defaults are written at the end";
}

// Qt ends a program whose X11 display does not answer with SIGABRT. An X server refuses
// connections for a moment while it starts or resets after its last client left: the program
// waits for it, and only a display that never answers ends it, with a message and status 1.
TEST(Process, WaitsForItsDisplayAndEndsWithAMessageWhenItNeverAnswers) {
    const QString root = vztest::NewTempFolder("proc");
    QProcessEnvironment env = ProgramEnvironment(root);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("XAUTHORITY");
    env.insert("DISPLAY", UnusedDisplay());
    QProcess lost;
    lost.setProcessEnvironment(env);
    lost.start(VZ_APP_PATH, {});
    ASSERT_TRUE(lost.waitForFinished(60000));
    EXPECT_EQ(lost.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lost.exitCode(), 1);
    EXPECT_TRUE(lost.readAllStandardError().contains("cannot be opened"));

    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    // Started before its display exists, the program opens its timeline once the server is up.
    const QString display = UnusedDisplay();
    env.insert("DISPLAY", display);
    const QString data = root + "/data/";
    QDir().mkpath(data);
    MakeTimelineFile(data + "History.tml", 5);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VZ_APP_PATH, {data + "History.tml"});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(vztest::WaitUntil([&] { return WaitsForDisplay(program.processId()); },
                                  "the program tries to reach its display"))
        << program.readAllStandardError().toStdString();
    QProcess server;
    server.start(xvfb, {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    const auto openedOrEnded = [&] {
        return QFileInfo::exists(data + ".History.tml.lock") || program.state() != QProcess::Running;
    };
    EXPECT_TRUE(vztest::WaitUntil(openedOrEnded, "the window opens its timeline or the program ends"));
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    server.terminate();
    server.waitForFinished(10000);
}

// A timeline opened from the file manager while the program runs opens in the running window:
// the second start hands it over and ends without a word.
TEST(Process, ATimelineStartedWhileRunningOpensInTheRunningWindow) {
    const QString root = vztest::NewTempFolder("proc");
    const QString data = root + "/data/";
    QDir().mkpath(data);
    MakeTimelineFile(data + "History.tml", 5);
    MakeTimelineFile(data + "Rivers.tml", 3);

    QProcess first;
    first.setProcessEnvironment(ProgramEnvironment(root));
    first.start(VZ_APP_PATH, {data + "History.tml"});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_TRUE(vztest::WaitUntil([&] { return QFileInfo::exists(data + ".History.tml.lock"); },
                                  "the first copy opens its timeline"))
        << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(ProgramEnvironment(root));
    second.start(VZ_APP_PATH, {data + "Rivers.tml"});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(second.readAllStandardError())
                     .contains(QString(TSingleInstance::AlreadyRunningText()).replace("\r\n", "\n")));

    EXPECT_TRUE(vztest::WaitUntil([&] { return QFileInfo::exists(data + ".Rivers.tml.lock"); },
                                  "the running window opens the timeline"))
        << first.readAllStandardError().toStdString();
    EXPECT_TRUE(vztest::WaitUntil([&] { return !QFileInfo::exists(data + ".History.tml.lock"); },
                                  "the running window closes the one it had open"));
    EXPECT_FALSE(HasRequests(root)) << "the request is taken away";

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
}
