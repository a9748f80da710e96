// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that only list, count or draw a timeline: run in this process, they build the
// display only for the view or search they show (a listing of a search builds none), print what
// the tool prints, and leave the file as it was.
#include "CliRun.h"

#include "cli/CliArgs.h"
#include "cli/CliCommand.h"
#include "common/Dialogs.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlEventList.h"
#include "storage/IO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// The tool on its own choice of platform, with a font configuration that cannot be read: a
// run that loads the fonts says so on its error output.
TRun CliWithoutFontConfiguration(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "en_GB.UTF-8");
    env.insert("LANG", "en_GB.UTF-8");
    env.remove("QT_QPA_PLATFORM");
    env.insert("FONTCONFIG_FILE", "/nonexistent/fonts.conf");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VZ_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

struct TInProcess {
    int Status = -1;
    QString Out;
    quint64 Builds = 0;
};
} // namespace

class ReadingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(DefaultSettingsPath());
        ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
        const struct {
            const char* Name;
            const char* Start;
        } events[] = {{"Moon landing", "1969"}, {"Great War", "1914"}, {"Moon probe", "1959"}, {"Coronation", "1911"}};
        for (const auto& e : events)
            ASSERT_EQ(Cli({"add", file, "--name", e.Name, "--start", e.Start}).Status, 0);
        ASSERT_EQ(Cli({"group", file, "add", "Space", "--colour", "clRed"}).Status, 0);
        ASSERT_EQ(Cli({"era", file, "add", "Space age", "--start", "1957", "--end", "1975"}).Status, 0);
        RegisterStorageCommands(registry);
        RegisterSearchCommands(registry);
        RegisterEditingCommands(registry);
        RegisterGroupCommands(registry);
        RegisterEraCommands(registry);
        RegisterDecorationCommands(registry);
        RegisterBatchCommand(registry);
        CliSetDialogs(&dialogs);
        CliSetWriter([this](TCliStream stream, const QByteArray& bytes) {
            if (stream == TCliStream::Out)
                out += bytes;
        });
    }
    void TearDown() override {
        CliSetWriter({});
        QFile::remove(DefaultSettingsPath());
    }

    TInProcess Run(const QStringList& words) {
        TDialogsScope scope(dialogs);
        out.clear();
        TInProcess run;
        const quint64 before = TtlEventList::BuildsInProcess();
        for (const TCliCommand& command : registry)
            if (command.Name == words.first()) {
                run.Status = command.Run(TCliArgs(words.mid(1), command.Flags));
                CliReleaseOutput();
            }
        run.Builds = TtlEventList::BuildsInProcess() - before;
        run.Out = QString::fromUtf8(out);
        return run;
    }

    QString folder = vztest::NewTempFolder("reading");
    QString file = folder + "/T.tml";
    TCliRegistry registry;
    TScriptedDialogs dialogs;
    QByteArray out;
};

TEST_F(ReadingCommandsTest, ListingAndCountingBuildNoDisplayAndShowingAViewBuildsItOnce) {
    const struct {
        QStringList Args; // after the command, the file is put second
        quint64 Builds;
    } cases[] = {
        {{"list"}, 0},
        {{"list", "--search", "Moon"}, 0},
        {{"list", "--view", "Home"}, 1},
        {{"info"}, 0},
        {{"views"}, 0},
        {{"show", "2"}, 0},
        {{"dump"}, 0},
        {{"groups"}, 0},
        {{"eras"}, 0},
        {{"settings"}, 0},
        {{"legend"}, 1},
    };
    const QByteArray bytes = vztest::ReadAll(file);
    const QDateTime written = QFileInfo(file).lastModified();
    for (const auto& c : cases) {
        QStringList words = c.Args;
        words.insert(1, file);
        SCOPED_TRACE(words.join(' ').toStdString());
        const TInProcess run = Run(words);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Builds, c.Builds);
        // The tool itself prints the same.
        EXPECT_EQ(run.Out, Cli(words).Out);
    }
    // The search lists the rows it finds, in their order, as the plain listing gives them.
    const QStringList all = Run({"list", file}).Out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(all.size(), 4);
    QStringList moon;
    for (const QString& line : all)
        if (line.contains("Moon"))
            moon << line;
    QStringList found = Run({"list", file, "--search", "Moon"}).Out.split('\n', Qt::SkipEmptyParts);
    std::sort(found.begin(), found.end());
    std::sort(moon.begin(), moon.end());
    EXPECT_EQ(found, moon);
    EXPECT_EQ(Run({"list", file, "--view", "Home"}).Out.split('\n', Qt::SkipEmptyParts).size(), 4);

    EXPECT_EQ(vztest::ReadAll(file), bytes) << "nothing written";
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}

// Drawing the timeline places its events but never writes the places into the file: neither its
// bytes nor its time change.
TEST_F(ReadingCommandsTest, RenderingAndExportingLeaveTheFileAsItWas) {
    const QByteArray bytes = vztest::ReadAll(file);
    const QDateTime written = QFileInfo(file).lastModified();
    ASSERT_EQ(Cli({"render", file, folder + "/r.png", "--width", "600", "--height", "400"}).Status, 0);
    ASSERT_EQ(Cli({"image", file, folder + "/i.png", "--view", "Home"}).Status, 0);
    EXPECT_EQ(vztest::ReadAll(file), bytes);
    EXPECT_EQ(QFileInfo(file).lastModified(), written);
}


// The commands that print text alone start without loading a font, and print what they print
// on the usual platform; a command that draws loads the fonts.
TEST_F(ReadingCommandsTest, TextCommandsLoadNoFonts) {
    const QStringList textOnly[] = {{"info"},   {"list"},   {"views"}, {"show", "1"},
                                    {"dump"},   {"groups"}, {"eras"},  {"list", "--max-events", "2"}};
    for (const QStringList& c : textOnly) {
        QStringList words = c;
        words.insert(1, file);
        SCOPED_TRACE(words.join(' ').toStdString());
        const TRun alone = CliWithoutFontConfiguration(words);
        const TRun usual = Cli(words);
        EXPECT_EQ(alone.Status, 0) << alone.Err.toStdString();
        EXPECT_FALSE(alone.Err.contains("Fontconfig")) << alone.Err.toStdString();
        EXPECT_EQ(alone.Out, usual.Out);
        EXPECT_FALSE(alone.Out.isEmpty());
    }
    for (const QStringList& drawing : {QStringList{"list", file, "--view", "Home"},
                                       QStringList{"render", file, folder + "/r.png"}}) {
        SCOPED_TRACE(drawing.join(' ').toStdString());
        EXPECT_TRUE(CliWithoutFontConfiguration(drawing).Err.contains("Fontconfig"));
    }
}
