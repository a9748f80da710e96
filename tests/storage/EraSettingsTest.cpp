// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorageFixture.h"

#include "storage/EraSettings.h"
#include "storage/IniFile.h"
#include "storage/TimelineSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using vztest::ReadAll;
using vztest::WriteAll;

class EraSettingsTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder. The trailing slash lets the tests join a bare file
    // name onto it.
    void SetUp() override { folder = vztest::NewTempFolder("eras") + "/"; }
    // Reads the named file from the test folder into the parts of the given records and returns
    // the settings that could not be used. timelineMode defaults to true because only timeline
    // files carry eras, as the defaults test shows.
    std::vector<TBadSetting> Read(TSettingsRecords& into, const QString& name, bool timelineMode = true) {
        return ReadTimelineSettings(folder + name, timelineMode, into.Parts(), {});
    }

    QString folder;
};

TEST_F(EraSettingsTest, ErasGoThroughTheSettingsFileAsTheyWere) {
    TSettingsRecords written;
    written.State.Units = usYearsAndMonths;
    // The three eras cover fractional and negative times, a point era whose start equals its end,
    // a name holding commas and non-ASCII letters, a hex colour and a named colour, and both flag
    // values.
    written.Eras = {
        {QStringLiteral("Bronze Age, late"), {-1200.25, -800.0002}, 0x00336699, true},
        {QStringLiteral("Ünïcode = 名前"), {1990.0002, 1990.0002}, clRed, false},
        {QStringLiteral("Early; middle"), {-5, 12.5}, 0x000000FF, true},
    };
    WriteTimelineSettings(folder + "Vezizivu.ini", true, written.Parts());
    const QString text = QString::fromUtf8(ReadAll(folder + "Vezizivu.ini"));
    // The file has CRLF line endings and the first era's start is written as -1200.25. Only a
    // prefix of the end is checked, so the exact digits written for -800.0002 are not pinned down.
    EXPECT_TRUE(text.contains("[Eras]\r\nEra1=-1200.25,-800.000"));
    // A colour without a name is written as $ and eight hex digits. The name is the last field, so
    // the comma inside it stays part of the name.
    EXPECT_TRUE(text.contains(",$00336699,1,Bronze Age, late\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(",clRed,0,Ünïcode = 名前\r\n"))) << text.toStdString();

    TSettingsRecords read;
    // This pre-filled era shows that reading replaces the list rather than appending to it.
    read.Eras = {{QStringLiteral("in force"), {1, 2}, clRed, true}};
    EXPECT_TRUE(Read(read, "Vezizivu.ini").empty());
    EXPECT_EQ(read.Eras, written.Eras);

    // A second write replaces the section; no eras, no section.
    written.Eras.resize(1);
    // Writing one era after three leaves no Era2 key behind.
    WriteTimelineSettings(folder + "Vezizivu.ini", true, written.Parts());
    EXPECT_FALSE(QString::fromUtf8(ReadAll(folder + "Vezizivu.ini")).contains("Era2="));
    written.Eras.clear();
    WriteTimelineSettings(folder + "Vezizivu.ini", true, written.Parts());
    EXPECT_FALSE(TIniFile(folder + "Vezizivu.ini").SectionExists(kEraSection));

    // A file without the section has no eras, whatever was in force.
    EXPECT_TRUE(Read(read, "Vezizivu.ini").empty());
    // The section is gone from the file, so the list read is empty.
    EXPECT_TRUE(read.Eras.empty());
}

// The defaults file, written and read with timelineMode false, neither writes the section nor
// reads one put there by hand.
TEST_F(EraSettingsTest, TheProgramsDefaultsNeitherReadNorWriteEras) {
    TSettingsRecords written;
    written.Eras = {{QStringLiteral("Age"), {40000, 41000}, clRed, true}};
    WriteTimelineSettings(folder + "quistor.ini", false, written.Parts());
    EXPECT_FALSE(TIniFile(folder + "quistor.ini").SectionExists(kEraSection));
    // The section is written directly so that the read below has eras it must ignore.
    WriteAll(folder + "quistor.ini", "[Eras]\r\nEra1=40000,41000,clRed,1,Age\r\n");
    TSettingsRecords read;
    Read(read, "quistor.ini", false);
    EXPECT_TRUE(read.Eras.empty());
}

TEST_F(EraSettingsTest, LinesThatCannotBeUsedAreLeftOutAndNamed) {
    struct TCase {
        const char* Units; // the Units key of the file
        const char* Line;
    };
    // Each bad line sits under Era2 between two valid eras. The Units key changes which range
    // check applies, as the -1e12 case under Units 0 shows.
    const TCase cases[] = {
        {"7", "40000,41000,clRed,1"},                 // no name field
        {"7", "40000,41000,clRed,1,"},                // an empty name
        {"7", "4e4x,41000,clRed,1,Age"},              // a start that is no number
        {"7", "40000,,clRed,1,Age"},                  // no end
        {"7", "40000,41000,clNoSuchColour,1,Age"},    // a colour that does not read
        {"7", "40000,41000,clRed,yes,Age"},           // a flag that is not 1 or 0
        {"7", "40000,41000,clRed,1,Two!!!CR!!!lines"}, // a name of two lines
        {"7", "41000,40000,clRed,1,Age"},             // the end before the start
        {"7", "40000,nan,clRed,1,Age"},               // not a number
        {"7", "-700000,41000,clRed,1,Age"},           // before year 1 in Calendar Dates
        {"7", "40000,99999999,clRed,1,Age"},          // after year 9999
        {"0", "-1e12,5,clRed,1,Age"},                 // beyond what the other systems hold
        {"7", "40000,41000,clRed,1,"
              "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
              "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        // Era1 and Era3 are valid, so the test shows that one bad line neither stops the reading
        // nor drags its neighbours out.
        WriteAll(folder + "bad.ini", QByteArray("[General]\r\nUnits=") + c.Units +
                                         "\r\n[Eras]\r\nEra1=40000,40001,clBlue,1,Before\r\nEra2=" + c.Line +
                                         "\r\nEra3=40002,40003,$00FF8000,0,After\r\n");
        TSettingsRecords read;
        const std::vector<TBadSetting> bad = Read(read, "bad.ini");
        ASSERT_EQ(bad.size(), 1u);
        // The bad setting is keyed as section/key and keeps the raw value as it stood in the file.
        EXPECT_EQ(bad[0].Key, "Eras/Era2");
        EXPECT_EQ(bad[0].Value, QString::fromUtf8(c.Line));
        // BadSettingsText lists the file's bad settings in key=value form.
        EXPECT_TRUE(BadSettingsText(folder + "bad.ini", bad).contains("Eras/Era2="));
        QStringList names;
        for (const TEra& era : read.Eras)
            names << era.Name;
        EXPECT_EQ(names, (QStringList{"Before", "After"}));
    }
}

TEST_F(EraSettingsTest, AFileOfTooManyErasKeepsTheFirstOnes) {
    QByteArray text = "[Eras]\r\n";
    // Writes kMaxEras + 3 valid eras, E1 onward. Each extra era is reported as bad, which gives 3,
    // and the eras kept are the first kMaxEras in file order.
    for (int i = 1; i <= kMaxEras + 3; ++i)
        text += "Era" + QByteArray::number(i) + "=40000,41000,clRed,1,E" + QByteArray::number(i) + "\r\n";
    WriteAll(folder + "many.ini", text);
    TSettingsRecords read;
    EXPECT_EQ(Read(read, "many.ini").size(), 3u);
    ASSERT_EQ(int(read.Eras.size()), kMaxEras);
    EXPECT_EQ(read.Eras.back().Name, QStringLiteral("E%1").arg(kMaxEras));
}

// EraProblem holds a value when an era cannot be used under the unit system, and nothing when it
// can. A start equal to the end is taken, and so are negative years with years and months. A
// reversed span, a blank name, a start before year 1 in calendar dates, and an end of 1e10 in
// steps are refused.
TEST(EraRulesTest, AnEraIsCheckedAsAnEventsTimesAre) {
    struct TCase {
        TEra Era;
        TUnitSystem Units;
        bool Taken;
    };
    const TCase cases[] = {
        {{"Point", {40000, 40000}}, usCalendarDates, true},
        {{"Reversed", {40000.5, 40000.25}}, usCalendarDates, false},
        {{"  ", {1, 2}}, usSteps, false},
        {{"Before year 1", {-700000, 40000}}, usCalendarDates, false},
        {{"Negative years", {-5000, -4000}}, usYearsAndMonths, true},
        {{"Too far", {0, 1e10}}, usSteps, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Era.Name.toStdString());
        EXPECT_EQ(!EraProblem(c.Era, c.Units).has_value(), c.Taken);
    }
}

TEST(EraRulesTest, AMergeKeepsTheTargetsErasAndAddsTheOthersThatDiffer) {
    const TEra a{"A", {40000, 40100}, clRed, true};
    const TEra b{"B", {40050, 40200}, clBlue, true};
    TEra aRecoloured = a;
    aRecoloured.Colour = clBlue;
    const TEra reversed{"R", {40200, 40100}, clRed, true};
    // The first list is kept whole and in order. From the second list, b and both copies of a
    // match eras already kept and are skipped. aRecoloured differs only in colour and is added,
    // and the reversed era fails the check, giving {a, b, aRecoloured}.
    const TEraList merged = MergedEras({a, b}, {b, aRecoloured, reversed, a}, usCalendarDates);
    EXPECT_EQ(merged, (TEraList{a, b, aRecoloured}));
}
