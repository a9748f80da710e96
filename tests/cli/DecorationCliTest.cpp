// SPDX-License-Identifier: GPL-3.0-or-later
// vezizivu-cli settings, legend and view: display settings set with the dialogs' limits, the
// legend a view shows, and a view's title and introduction box drawn by render.
#include "CliRun.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

class DecorationCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"new", file, "--units", "7"}).Status, 0); }

    QByteArray Bytes() {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString Setting(const QString& key) {
        for (const QString& line : Cli({"settings", file}).Out.split('\n'))
            if (line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        return "(missing)";
    }
    void Add(const char* name, const char* start, const char* group = nullptr) {
        QStringList args{"add", file, "--name", name, "--start", start};
        if (group)
            args << "--group" << group;
        const TRun r = Cli(args);
        ASSERT_EQ(r.Status, 0) << r.Err.toStdString();
    }

    QString folder = vztest::NewTempFolder("clidecor");
    QString file = folder + "/D.tml";
};

TEST_F(DecorationCliTest, SettingsAreSetWithinTheDialogsLimitsOrNotAtAll) {
    const TRun set = Cli({"settings", file, "bayoffset=0.25", "Display=0", "ShowLegend=1",
                          "LegendColor=clYellow", "General/AxisStyle=3"});
    ASSERT_EQ(set.Status, 0) << set.Err.toStdString();
    EXPECT_EQ(Setting("General/BayOffset"), "0.25");
    EXPECT_EQ(Setting("Parenting/Display"), "0");
    EXPECT_EQ(Setting("General/ShowLegend"), "1");
    EXPECT_EQ(Setting("General/LegendColor"), "clYellow");
    EXPECT_EQ(Setting("General/AxisStyle"), "3");

    const QByteArray before = Bytes();
    const struct {
        const char* Pair;
        const char* Message;
    } refused[] = {
        {"BayOffset=0.333", "BayOffset: \"0.333\" is not a fraction from 0.01 to 1"},
        {"BayOffset=0", "BayOffset"},
        {"BayWidth=362", "BayWidth: \"362\" is not a whole number from 1 to 361."},
        {"MinBarHeight=50", "MinBarHeight"},
        {"AxisPos=x", "AxisPos"},
        {"Gridlines=yes", "Gridlines: \"yes\" is not 1 or 0."},
        {"BarColor=notacolour", "BarColor"},
        {"LegendFont=\"Arial\", big", "LegendFont"},
        {"Layout=2", "Layout"},
        {"Nonsense=1", "\"Nonsense\" is not a display setting"},
        {"Display", "is not KEY=VALUE"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Pair);
        // A good pair before the bad one is not written either.
        const TRun r = Cli({"settings", file, "BayWidth=200", c.Pair});
        EXPECT_NE(r.Status, 0);
        EXPECT_TRUE(r.Err.contains(c.Message)) << r.Err.toStdString();
        EXPECT_EQ(Bytes(), before);
    }

    // "Dates" is for calendar dates only.
    ASSERT_EQ(Cli({"units", file, "0"}).Status, 0);
    const TRun dates = Cli({"settings", file, "AxisStyle=3"});
    EXPECT_NE(dates.Status, 0);
    EXPECT_TRUE(dates.Err.contains("calendar dates only")) << dates.Err.toStdString();
}

TEST_F(DecorationCliTest, TheLegendListsTheGroupsOfTheViewsEvents) {
    EXPECT_EQ(Cli({"legend", file}).Out, "No groups used\n");
    ASSERT_EQ(Cli({"group", file, "add", "Rome", "--colour", "clRed"}).Status, 0);
    ASSERT_EQ(Cli({"group", file, "add", "Sparta"}).Status, 0);
    Add("Founding", "1900-01-01", "rome");
    Add("Battle", "1910-01-01", "Sparta");
    Add("Plain", "1920-01-01");
    EXPECT_EQ(Cli({"legend", file}).Out, "Rome\tclRed\nSparta\tclAqua\n");
    // A group named by an event that does not exist yet is made, in the first colour of the
    // group palette that no group has.
    Add("Marathon", "1930-01-01", "Athens");
    EXPECT_EQ(Cli({"legend", file}).Out, "Rome\tclRed\nSparta\tclAqua\nAthens\t$004B19E6\n");

    ASSERT_EQ(Cli({"view", file, "Sparta only", "--groups", "Sparta"}).Status, 0);
    EXPECT_EQ(Cli({"legend", file, "--view", "sparta ONLY"}).Out, "Sparta\tclAqua\n");
}

TEST_F(DecorationCliTest, RenderDrawsTheViewsTitleBoxAndLegend) {
    ASSERT_EQ(Cli({"group", file, "add", "Navy", "--colour", "$00800000"}).Status, 0);
    Add("Trafalgar", "1905-10-21", "Navy");
    Add("Jutland", "1916-05-31", "Navy");
    ASSERT_EQ(Cli({"settings", file, "ShowLegend=1", "LegendLeft=500", "LegendTop=300",
                   "LegendColor=clWhite", "Gridlines=0"})
                  .Status,
              0);
    ASSERT_EQ(Cli({"view", file, "Home", "--title", "Sea battles", "--title-at", "100,30",
                   "--intro", "Two battles.", "--intro-at", "300,30,150,60"})
                  .Status,
              0);
    const QString png = folder + "/out.png";
    const TRun r = Cli({"render", file, png, "--width", "800", "--height", "500"});
    ASSERT_EQ(r.Status, 0) << r.Err.toStdString();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The legend: black edge, its panel, the swatch (no group has an icon: 3-pixel margins
    // before it) in the group's colour.
    EXPECT_EQ(image.pixel(500, 300), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(502, 302), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(501 + 3 + 3 + 3 + 8, 301 + 3 + 3 + 8), qRgb(0, 0, 128));
    // The title's white window at its place, and the introduction box's white text area.
    EXPECT_EQ(image.pixel(100, 30), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(99, 29), image.pixel(90, 20)) << "nothing drawn before the title";
    EXPECT_EQ(image.pixel(440, 80), qRgb(255, 255, 255));

    // Without the title, the box and the legend, the same places show the surface.
    ASSERT_EQ(Cli({"view", file, "Home", "--title", "", "--intro", ""}).Status, 0);
    ASSERT_EQ(Cli({"settings", file, "ShowLegend=0"}).Status, 0);
    ASSERT_EQ(Cli({"render", file, png, "--width", "800", "--height", "500"}).Status, 0);
    const QImage plain(png);
    EXPECT_NE(plain.pixel(100, 30), qRgb(255, 255, 255));
    EXPECT_NE(plain.pixel(500, 300), qRgb(0, 0, 0));
}
