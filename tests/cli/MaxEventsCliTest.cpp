// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli reads the user's application settings: MaxEvents limits what render and list show,
// --max-events overrides it for one command, and render draws what the window draws.
#include "CliRun.h"

#include "app/TSearchFlow.h"
#include "app/TimelineDocument.h"
#include "common/ScriptedDialogs.h"
#include "display/TtlRender.h"
#include "storage/IO.h"
#include "storage/IniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

// Each test starts with no user settings file and a timeline of five events whose spans overlap,
// and TearDown deletes the settings file again so that a limit written by one test never reaches
// another.
class MaxEventsCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removing the settings file first means the "new" and "add" runs below see the program's
        // defaults and not a limit left by an earlier run.
        QFile::remove(DefaultSettingsPath());
        ASSERT_EQ(Cli({"new", file, "--units", "0"}).Status, 0);
        // Five events close together: their labels need several bays.
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(Cli({"add", file, "--name", QStringLiteral("Event with a long name %1").arg(i),
                           "--start", QString::number(1900 + i), "--end", QString::number(1910 + i)})
                          .Status,
                      0);
    }
    void TearDown() override { QFile::remove(DefaultSettingsPath()); }
    // Writes General/MaxEvents into the file at DefaultSettingsPath, creating its folder first,
    // and UpdateFile puts it on disk so that the next Cli call reads the value.
    static void SetUserMaxEvents(int count) {
        QDir().mkpath(QFileInfo(DefaultSettingsPath()).absolutePath());
        TIniFile ini(DefaultSettingsPath());
        ini.WriteInteger(QStringLiteral("General"), QStringLiteral("MaxEvents"), count);
        ini.UpdateFile();
    }

    QString folder = vztest::NewTempFolder("maxevents");
    QString file = folder + "/T.tml";
};

// Five events are measured against the effective limit: a user limit of 4 or an option of 3
// refuses them, while a limit of 5 or the program default shows them, so the default is at least
// 5.
TEST_F(MaxEventsCliTest, TheUsersMaxEventsLimitsRenderAndListAndTheOptionOverridesIt) {
    const QString tooMany = TSearchFlow::TooManyResultsTitle();
    struct TCase {
        const char* What;
        // With 0 the settings file stays deleted (see the check on c.UserMax below), so the
        // program's own default applies.
        int UserMax; // 0: no settings file
        QStringList Extra;
        // Whether all five events fall within the limit in force for this case.
        bool Shown;
    };
    const TCase cases[] = {
        {"program default", 0, {}, true},
        {"user's limit below the count", 4, {}, false},
        {"user's limit equal to the count", 5, {}, true},
        {"option over the user's limit", 4, {"--max-events", "5"}, true},
        {"option below the default", 0, {"--max-events=3"}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case deletes the settings file first, so a limit written by an earlier case cannot
        // carry over into one that expects the default.
        QFile::remove(DefaultSettingsPath());
        if (c.UserMax)
            SetUserMaxEvents(c.UserMax);
        const QString out = folder + "/r.png";
        QFile::remove(out);
        // c.Extra is added to both render and list, so --max-events overrides the settings file
        // for each command on its own.
        const TRun render = Cli(QStringList{"render", file, out, "--width", "400", "--height", "300"} + c.Extra);
        // A refused render exits with 1 and writes no PNG, while a refused list still exits with 0
        // (checked below) and only prints the warning title on Err.
        EXPECT_EQ(render.Status, c.Shown ? 0 : 1) << render.Err.toStdString();
        EXPECT_EQ(render.Err.contains(tooMany), !c.Shown) << render.Err.toStdString();
        EXPECT_EQ(QFileInfo::exists(out), c.Shown);
        const TRun list = Cli(QStringList{"list", file, "--view", "Home"} + c.Extra);
        EXPECT_EQ(list.Status, 0);
        EXPECT_EQ(list.Err.contains(tooMany), !c.Shown) << list.Err.toStdString();
        // A shown list prints one line per event, so five lines; a refused one prints nothing on
        // Out.
        EXPECT_EQ(list.Out.count('\n'), c.Shown ? 5 : 0);
    }
    // A zero limit and a missing value are argument errors with status 2, not the refusal status
    // 1.
    EXPECT_EQ(Cli({"list", file, "--max-events", "0"}).Status, 2);
    EXPECT_EQ(Cli({"list", file, "--max-events"}).Status, 2);
}

// With --max-events 4, every command that draws or lists the view refuses and leaves no output
// file. "report --all" still prints the title but not TooManyResultsText, and it succeeds.
TEST_F(MaxEventsCliTest, EveryCommandThatDrawsOrListsTheViewRefusesTooManyEventsAndWritesNothing) {
    const QString tooMany = TSearchFlow::TooManyResultsTitle();
    const struct {
        QStringList Args; // the output file is folder + "/" + the last argument
        bool Refused;
    } cases[] = {
        {{"render", "out.png"}, true},
        {{"image", "out.png"}, true},
        {{"print", "out.pdf"}, true},
        {{"print", "--poster", "2x1", "out.pdf"}, true},
        {{"scale", "out.html"}, true},
        {{"export", "out.xlsx"}, true},
        {{"export", "out.docx"}, true},
        {{"report", "--screen", "out.docx"}, true},
        // The report of every event reads the event table, not the view.
        {{"report", "--all", "out.docx"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Args.join(' ').toStdString());
        // Deleting the target first makes the existence checks reflect this run only.
        const QString out = folder + "/" + c.Args.last();
        QFile::remove(out);
        // Only the options stay in args. For {"print", "--poster", "2x1", "out.pdf"} the call
        // becomes "print T.tml folder/out.pdf --max-events 4 --poster 2x1".
        QStringList args = c.Args;
        args.removeLast();
        const QString command = args.takeFirst();
        const TRun run = Cli(QStringList{command, file, out, "--max-events", "4"} + args);
        EXPECT_EQ(run.Status, c.Refused ? 1 : 0) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(tooMany)) << run.Err.toStdString();
        EXPECT_EQ(run.Err.contains(TSearchFlow::TooManyResultsText()), c.Refused) << run.Err.toStdString();
        EXPECT_EQ(QFileInfo::exists(out), !c.Refused);
        // Within the limit the same command writes its file.
        const TRun shown = Cli(QStringList{command, file, out, "--max-events", "5"} + args);
        EXPECT_EQ(shown.Status, 0) << shown.Err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(out));
    }
}

// "image" builds the display once, at the size asked for, as "render" does: bays placed for
// another size would put the events elsewhere. Its picture is the render's less the control's
// border.
TEST_F(MaxEventsCliTest, ImageOfASizeIsTheRenderOfThatSize) {
    // Two sizes are tried, so the match cannot come from one lucky layout.
    for (const QSize size : {QSize(400, 300), QSize(1500, 900)}) {
        SCOPED_TRACE(size.width());
        const QString rendered = folder + "/r.png";
        const QString image = folder + "/i.png";
        const QStringList at{"--width", QString::number(size.width()), "--height", QString::number(size.height())};
        ASSERT_EQ(Cli(QStringList{"render", file, rendered} + at).Status, 0);
        const TRun run = Cli(QStringList{"image", file, image} + at);
        ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
        // Both pictures are converted to RGB32 so that comparing them ignores the pixel format
        // each PNG was saved in.
        const QImage a = QImage(rendered).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(image).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(a.size(), size);
        // The image may be up to 4 pixels smaller than the render in each direction, the room
        // taken by the control's border.
        ASSERT_LE(size.width() - b.width(), 4);
        ASSERT_LE(size.height() - b.height(), 4);
        bool found = false;
        // Tries every offset within that slack for a part of the render equal to the image. A
        // 396x296 image inside a 400x300 render would try 5 by 5, that is 25 positions.
        for (int dy = 0; dy <= size.height() - b.height() && !found; ++dy)
            for (int dx = 0; dx <= size.width() - b.width() && !found; ++dx)
                found = a.copy(QRect(QPoint(dx, dy), b.size())) == b;
        EXPECT_TRUE(found) << "the image differs from the render";
    }
}

// Compares the CLI render with the same timeline opened in this process at the same client size
// and drawn through RenderSurfaceArea.
TEST_F(MaxEventsCliTest, RenderDrawsWhatAWindowOfThatSizeShows) {
    const QString out = folder + "/r.png";
    const TRun render = Cli({"render", file, out, "--width", "700", "--height", "420"});
    ASSERT_EQ(render.Status, 0) << render.Err.toStdString();
    // Any dialog the open raises gets No, so the open runs without a user.
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    dialogs.SetDefaultAnswer(TMsgButton::No);
    TTimelineDocument doc;
    // The client size is set before OpenTimeline and matches the render's --width and --height.
    doc.Timeline().SetClientSize(QSize(700, 420));
    ASSERT_TRUE(doc.OpenTimeline(file));
    const QImage shown = RenderSurfaceArea(doc.Timeline(), QRect(0, 0, 700, 420));
    doc.CloseTimeline();
    EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}
