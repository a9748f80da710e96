// The program as processes: two real starts on one account.
#include "AppFixture.h"

#include "app/TSingleInstance.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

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

bool WaitFor(const std::function<bool()>& condition, int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}
// Whether the process has its own handler for `signal` (the SigCgt mask of /proc).
bool Catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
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
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(lock); }, 60000))
        << "the first copy opens its timeline: " << first.readAllStandardError().toStdString();
    QThread::msleep(300);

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
    QThread::msleep(500);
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
    QDeadlineTimer deadline(60000);
    while (!Catches(program.processId(), SIGTERM) && !deadline.hasExpired())
        QThread::usleep(500);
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
    const QString display = UnusedDisplay();
    env.insert("DISPLAY", display);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VZ_APP_PATH, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    QThread::msleep(500);
    QProcess server;
    server.start(xvfb, {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    ASSERT_TRUE(WaitFor([&] { return Catches(program.processId(), SIGTERM) && program.state() == QProcess::Running; }, 30000));
    EXPECT_FALSE(program.waitForFinished(2000)) << "the window is up: " << program.readAllStandardError().toStdString();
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
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(data + ".History.tml.lock"); }, 60000))
        << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(ProgramEnvironment(root));
    second.start(VZ_APP_PATH, {data + "Rivers.tml"});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(QString::fromUtf8(second.readAllStandardError())
                     .contains(QString(TSingleInstance::AlreadyRunningText()).replace("\r\n", "\n")));

    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(data + ".Rivers.tml.lock"); }, 60000))
        << "the running window opens the timeline: " << first.readAllStandardError().toStdString();
    EXPECT_TRUE(WaitFor([&] { return !QFileInfo::exists(data + ".History.tml.lock"); }, 60000))
        << "in place of the one it had open";
    EXPECT_TRUE(QDir(TestRequestFolder(root)).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the request is taken away";

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(first.exitCode(), 0);
}
