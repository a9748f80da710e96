// SPDX-License-Identifier: GPL-3.0-or-later
#include "StorageFixture.h"

#include "common/Errors.h"
#include "storage/IniFile.h"
#include "storage/TimelineSettings.h"
#include "storage/TimelineState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using vztest::ReadAll;
using vztest::WriteAll;

namespace {
using TParts = TSettingsRecords;

// Gives the section headers and key names of an INI text in file order, so the tests can check
// ordering without checking values. It splits on '\n' only, and trimming then removes each
// trailing '\r'. A line starting with '[' is kept whole, brackets included. A line holding '='
// gives its text before the first '='. Other lines, blank ones among them, are dropped. For
// example, "[General]\r\nUnits=3\r\n" gives {"[General]", "Units"}.
QStringList KeyOrder(const QByteArray& bytes) {
    QStringList keys;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString l = QString::fromUtf8(line).trimmed();
        if (l.startsWith('['))
            keys << l;
        else if (l.contains('='))
            keys << l.section('=', 0, 0);
    }
    return keys;
}
} // namespace

// Each test gets its own temporary folder, and p holds every settings record between calls. Read
// and Write hand p.Parts() to the storage functions, so whatever a read sets in p is what a later
// write stores.
class TimelineSettingsTest : public ::testing::Test {
protected:
    // The trailing "/" lets Read and Write build paths by plain concatenation with a file name.
    void SetUp() override { folder = vztest::NewTempFolder("settings") + "/"; }
    // The documents path passed here is where the MyTimelines folder is derived from, as the
    // round-trip test checks. Empty bounds stand for "sizes unknown", which leaves the legend
    // position as stored.
    void Read(const QString& name, bool timelineMode, const TLegendBounds& bounds = {}) {
        ReadTimelineSettings(folder + name, timelineMode, p.Parts(), {"/home/u/Documents/", bounds});
    }
    void Write(const QString& name, bool timelineMode) { WriteTimelineSettings(folder + name, timelineMode, p.Parts()); }

    QString folder;
    TParts p;
};

// A file holding only Units splits the other settings into two groups. Some keep what the earlier
// read put in force. Others go back to fixed values.
TEST_F(TimelineSettingsTest, AFileWithOnlyUnitsKeepsTheSettingsInForce) {
    // The defaults file read at the last close set values different from the built-in ones.
    WriteAll(folder + "quistor.ini",
             "[General]\r\nMinBarHeight=33\r\nBayWidth=77\r\nLabelFmt=%1:s\r\nBarColor=clRed\r\n"
             "BarOutlineColor=clBlue\r\nAxisCaptionPos=2\r\nAxisPos=0\r\nAxisStyle=3\r\nAxisOrientation=1\r\n"
             "Gridlines=0\r\nLayout=1\r\nBayOffset=0.25\r\nLegendFont=\"Arial\", 9, [], [clNavy]\r\n");
    // The first read sets values unlike the fixed ones, so the later checks can tell "kept" apart
    // from "reset".
    Read("quistor.ini", true);
    // Stops the test if the first read did not take effect. Without this, CaptionPos equal to 1
    // below would prove no reset.
    ASSERT_EQ(p.Axis.CaptionPos, 2);

    WriteAll(folder + "Vezizivu.ini", "[General]\r\nUnits=3\r\n");
    Read("Vezizivu.ini", true);
    // Units=3 is read as hours and minutes, as in the unknown-keys test.
    EXPECT_EQ(p.State.Units, usHoursAndMinutes);
    // In force: what the defaults file set.
    EXPECT_EQ(p.Events.MinBarHeight, 33);
    EXPECT_EQ(p.Bays.BayWidth, 77);
    EXPECT_EQ(p.Timeline.LabelFmt, "%1:s");
    EXPECT_EQ(p.Events.BarColor, clRed);
    EXPECT_FALSE(p.Axis.Gridlines);
    EXPECT_EQ(p.Bays.Layout, 1);
    EXPECT_FLOAT_EQ(p.Bays.BayOffset, 0.25f);
    // The colour was set from the font text of the earlier file, and it survives the second read.
    EXPECT_EQ(p.Legend.Font.Color, 0x00800000u);
    // Fixed defaults.
    EXPECT_EQ(p.Events.BarOutlineColor, clBlack);
    EXPECT_EQ(p.Axis.CaptionPos, 1);
    EXPECT_EQ(p.Timeline.AxisPos, TAxisPosition::Middle);
    EXPECT_EQ(p.Axis.Style, TAxisStyle::Metallic);
    EXPECT_FALSE(p.Timeline.AxisOrientation);
    EXPECT_TRUE(p.Timeline.CaptionFollowsUnits) << "no AxisCaption key: the caption still follows the units";
}

// Per-timeline state set before the read, outgoing colour included, is replaced by the fixed
// defaults when the file does not exist.
TEST_F(TimelineSettingsTest, AMissingFileGivesTheFixedDefaults) {
    p.State.Units = usSteps;
    p.State.TimelineID = "2009-03-14_15-09_26-535";
    p.State.SourceName = "Other";
    p.Events.BarOutlineColor = clRed;
    Read("missing.ini", true);
    EXPECT_EQ(p.State.Units, usCalendarDates);
    EXPECT_EQ(p.State.TimelineID, "");
    EXPECT_EQ(p.State.SourceName, "");
    EXPECT_EQ(p.Events.BarOutlineColor, clBlack);
}

// A label format holding CR LF is stored on one line with the marker text in place of the break.
// Reading turns the marker back into CR LF.
TEST_F(TimelineSettingsTest, TwoLineLabelFormatIsOneLineInTheFile) {
    p.Timeline.LabelFmt = "%0:s\r\n%1:s";
    Write("Vezizivu.ini", true);
    const QByteArray bytes = ReadAll(folder + "Vezizivu.ini");
    // The match is on a whole line between CR LFs, so a partial key or value would not pass.
    EXPECT_TRUE(bytes.contains("\r\nLabelFmt=%0:s!!!CR!!!%1:s\r\n")) << bytes.constData();
    p.Timeline.LabelFmt.clear();
    Read("Vezizivu.ini", true);
    EXPECT_EQ(p.Timeline.LabelFmt, "%0:s\r\n%1:s");
}

// Text holding a line break must not start a new key line in the file. Here the break in the
// caption would otherwise produce its own Checksum line.
TEST_F(TimelineSettingsTest, LineBreaksInAnyTextCannotBreakTheFile) {
    p.Axis.Caption = "Years\nChecksum=stolen";
    p.Timeline.LabelFmt = "a\nb\rc";
    Write("Vezizivu.ini", true);
    const QByteArray bytes = ReadAll(folder + "Vezizivu.ini");
    // Only the real Checksum key, written empty, appears as a line. The caption's text did not
    // make one of its own.
    EXPECT_TRUE(bytes.contains("\r\nChecksum=\r\n")) << bytes.constData();
    Read("Vezizivu.ini", true);
    EXPECT_EQ(p.State.Password, "");
    // A lone "\n" or "\r" comes back as "\r\n", so the caption returns with that break and the
    // label format with two of them.
    EXPECT_EQ(p.Axis.Caption, "Years\r\nChecksum=stolen");
    EXPECT_EQ(p.Timeline.LabelFmt, "a\r\nb\r\nc");
}

// Per the case comments, a legend placed beyond the visible part is moved back against the edge,
// and a legend that does not fit ends at 0. In the first case, 900 against 600 and 150 gives 600 −
// 150 = 450. In the second, 100 − 150 is below zero, so it becomes 0. A left of exactly 600 stays
// at 600.
TEST_F(TimelineSettingsTest, LegendIsKeptInsideTheVisiblePart) {
    const struct {
        int Left, Top;
        TLegendBounds Bounds;
        int WantLeft, WantTop;
    } cases[] = {
        {900, 50, {true, 600, 400, 150, 100}, 450, 50},   // beyond the right edge: against it
        {900, 50, {true, 100, 400, 150, 100}, 0, 50},     // legend wider than the visible part: at 0
        {300, 500, {true, 600, 400, 150, 100}, 300, 300}, // below the bottom: against it
        {300, 500, {true, 600, 80, 150, 100}, 300, 0},    // taller than the visible part: top stays visible
        {600, 400, {true, 600, 400, 150, 100}, 600, 400}, // exactly at the edge: unchanged
        {900, 900, {}, 900, 900},                         // sizes unknown (no window): as stored
    };
    for (const auto& c : cases) {
        // Each case rewrites the file with just the two position keys, so no earlier case leaks
        // in.
        WriteAll(folder + "Vezizivu.ini",
                 QStringLiteral("[General]\r\nLegendLeft=%1\r\nLegendTop=%2\r\n").arg(c.Left).arg(c.Top).toUtf8());
        Read("Vezizivu.ini", true, c.Bounds);
        EXPECT_EQ(p.Legend.Left, c.WantLeft) << c.Left << "," << c.Top;
        EXPECT_EQ(p.Legend.Top, c.WantTop) << c.Left << "," << c.Top;
    }
}

// Timeline-mode keys go to one file and application-mode keys to the other. Reading both back into
// empty records must restore every value.
TEST_F(TimelineSettingsTest, EveryKeyRoundTripsInBothModes) {
    p.State.Units = usKilometresAndMetres;
    p.State.Password = "Secret";
    p.State.TimelineID = "2001-01-01_01-01_01-001";
    p.State.SourceID = "src-id";
    p.State.SourceName = "Source \u00e9";
    p.Timeline = {true, TAxisPosition::Left, 2, "%1:s", false, false, "war"};
    p.Axis = {"Kilometres \u4e2d", {"Courier New", 9, false, true, false, false, TColor(0x0000FFFF)}, RgbColour(9, 8, 7), 2, TAxisStyle::DateBands, false};
    p.Events = {5, 20, true, 400, true, {"Verdana", 14, false, false, true, false, clRed}, RgbColour(1, 2, 3),
                RgbColour(0, 0, 200), true};
    p.Events.HideOverlappingLabels = false;
    p.Bays = {90, 0.3f, 2};
    p.Legend = {40, 60, true, {"Tahoma", 7, true, true, false, false, clWhite}, TColor(0x00F0FBFF)};
    p.App = {true, true, "/data/timelines", "fr"};
    // Kept so that compound values such as fonts and colours can be compared whole after the read.
    const TParts written = p;
    Write("Vezizivu.ini", true);
    Write("quistor.ini", false);

    // Cleared so that every checked value can only have come from the two files.
    p = TParts();
    Read("Vezizivu.ini", true);
    Read("quistor.ini", false);
    EXPECT_EQ(p.State.Units, written.State.Units);
    EXPECT_EQ(p.Timeline.AxisOrientation, true);
    EXPECT_EQ(p.Timeline.AxisPos, TAxisPosition::Left);
    EXPECT_EQ(p.Timeline.BarWidthOrd, 2);
    EXPECT_EQ(p.Timeline.LabelFmt, "%1:s");
    EXPECT_FALSE(p.Timeline.ParentChildDisplay);
    EXPECT_EQ(p.State.Password, "Secret");
    EXPECT_EQ(p.State.TimelineID, written.State.TimelineID);
    EXPECT_EQ(p.State.SourceID, "src-id");
    EXPECT_EQ(p.State.SourceName, written.State.SourceName);
    EXPECT_FALSE(p.Timeline.CaptionFollowsUnits);
    EXPECT_EQ(p.Axis.Caption, written.Axis.Caption);
    EXPECT_EQ(p.Axis.Font, written.Axis.Font);
    EXPECT_EQ(p.Axis.LabelBackground, written.Axis.LabelBackground);
    EXPECT_EQ(p.Axis.CaptionPos, 2);
    EXPECT_EQ(p.Axis.Style, TAxisStyle::DateBands);
    EXPECT_FALSE(p.Axis.Gridlines);
    EXPECT_EQ(p.Events.EventSnap, 5);
    EXPECT_EQ(p.Events.MinBarHeight, 20);
    EXPECT_TRUE(p.Events.ShowRealBarHeight);
    EXPECT_EQ(p.Events.MaxEvents, 400);
    EXPECT_TRUE(p.Events.AutoWrapLabels);
    EXPECT_EQ(p.Events.LabelFont, written.Events.LabelFont);
    EXPECT_EQ(p.Events.BarColor, written.Events.BarColor);
    EXPECT_EQ(p.Events.BarOutlineColor, written.Events.BarOutlineColor);
    EXPECT_TRUE(p.Events.TransparentLabels);
    EXPECT_FALSE(p.Events.HideOverlappingLabels);
    EXPECT_EQ(p.Bays.BayWidth, 90);
    EXPECT_FLOAT_EQ(p.Bays.BayOffset, 0.3f);
    EXPECT_EQ(p.Bays.Layout, 2);
    EXPECT_EQ(p.Legend.Left, 40);
    EXPECT_EQ(p.Legend.Top, 60);
    EXPECT_TRUE(p.Legend.Visible);
    EXPECT_EQ(p.Legend.Font, written.Legend.Font);
    EXPECT_EQ(p.Legend.Color, written.Legend.Color);
    EXPECT_TRUE(p.App.HintsOn);
    EXPECT_TRUE(p.App.NewTimelineWizard);
    EXPECT_EQ(p.App.Language, "fr");
    // This value comes from the documents path given to Read plus "My Timelines", not from either
    // file.
    EXPECT_EQ(p.App.MyTimelinesFolder, "/home/u/Documents/My Timelines") << "MyTimelines is never written";
}

// Each mode writes its own keys right after [General], then the shared keys in a fixed order,
// ending with the [Parenting] section.
TEST_F(TimelineSettingsTest, KeysAreWrittenInTheirOrder) {
    Write("Vezizivu.ini", true);
    Write("quistor.ini", false);
    const QStringList both = {"Units", "ShowRealBarHeight", "MinBarHeight", "EventSnap", "LayoutStyle", "BayWidth",
                              "BarWidthOrd", "BayOffset", "AutoWrapLabels", "LabelFmt", "LabelFont", "LegendLeft",
                              "LegendTop", "ShowLegend", "BarColor", "BarOutlineColor", "AxisFont", "LegendFont",
                              "AxisLabelColor", "AxisPos", "AxisStyle", "AxisCaptionPos", "TransparentLabels",
                              "Gridlines", "LegendColor", "Layout", "AxisOrientation", "HideOverlappingLabels",
                              "[Parenting]", "Display"};
    EXPECT_EQ(KeyOrder(ReadAll(folder + "Vezizivu.ini")),
              QStringList({"[General]", "SearchText", "AxisCaption", "ID", "SourceID", "SourceName", "Checksum"}) + both);
    EXPECT_EQ(KeyOrder(ReadAll(folder + "quistor.ini")),
              QStringList({"[General]", "HintsOn", "NewTimelineWizard", "Language", "MaxEvents"}) + both);
}

// Checks how values are spelled. Booleans are written as 1 and 0. The float 0.1 is written at the
// full precision it holds once widened to double. Named colours are written as names and other
// colours as "$" hex, so RgbColour(1, 2, 3) becomes $00030201. Fonts are written as a quoted name,
// size, style set and colour. The unset values show their defaults.
TEST_F(TimelineSettingsTest, ValueTexts) {
    p.App.HintsOn = true;
    p.Events.BarColor = clAqua;
    p.Events.BarOutlineColor = RgbColour(1, 2, 3);
    Write("quistor.ini", false);
    const QString text = QString::fromUtf8(ReadAll(folder + "quistor.ini"));
    for (const char* line : {"HintsOn=1", "NewTimelineWizard=0", "BayOffset=0.100000001490116", "BarColor=clAqua",
                             "BarOutlineColor=$00030201", "LabelFont=\"Arial\", 12, [Bold], [clBlack]",
                             "LegendColor=clBtnFace", "LabelFmt=%0:s %1:s", "LayoutStyle=3", "AxisOrientation=0"})
        EXPECT_TRUE(text.contains(QStringLiteral("\r\n%1\r\n").arg(line))) << line << "\n" << text.toStdString();
}

// Sections and keys the reader does not know are written back. Names match without regard to case,
// yet the file keeps its own spelling and order, such as "general" and "units".
TEST_F(TimelineSettingsTest, UnknownSectionsAndKeysAreKept) {
    WriteAll(folder + "Vezizivu.ini",
             "[Extra]\r\nA=1\r\n[general]\r\nsomethingNew=keep me\r\nunits=3\r\n[Parenting]\r\nOther=x\r\n");
    Read("Vezizivu.ini", true);
    EXPECT_EQ(p.State.Units, usHoursAndMinutes) << "names compare without regard to case";
    Write("Vezizivu.ini", true);
    const TIniFile ini(folder + "Vezizivu.ini");
    EXPECT_EQ(ini.Sections(), QStringList({"Extra", "general", "Parenting"}));
    EXPECT_EQ(ini.ReadString("Extra", "A", {}), "1");
    EXPECT_EQ(ini.ReadString("General", "SomethingNew", {}), "keep me");
    EXPECT_EQ(ini.ReadString("Parenting", "Other", {}), "x");
    // The keys already in the section stay first; keys the writer adds come after them.
    EXPECT_EQ(ini.Keys("general").mid(0, 2), QStringList({"somethingNew", "units"}));
}

TEST_F(TimelineSettingsTest, AnUnclosedSectionLineIsNoSection) {
    // The key after it stays in the section before; it is not put into a section named by the
    // text from "[" up to the key, which the file could not name again.
    WriteAll(folder + "Vezizivu.ini", "[General]\r\n[Broken\rX\nUnits=3\r\n [Other]\r\nA=1\r\n");
    // The leading space before " [Other]" still makes that line a section.
    const TIniFile ini(folder + "Vezizivu.ini");
    EXPECT_EQ(ini.Sections(), QStringList({"General", "Other"}));
    EXPECT_EQ(ini.ReadString("General", "Units", {}), "3");
    // Writing the parsed file and parsing it again must give the same sections.
    WriteAll(folder + "again.ini", ini.ToBytes());
    EXPECT_EQ(TIniFile(folder + "again.ini").Sections(), ini.Sections()) << "what is written reads back";
}

// The first file mixes unreadable numbers, a boolean written as "yes", and a unit code with no
// meaning.
TEST_F(TimelineSettingsTest, UnreadableValues) {
    // Numbers that cannot be read give the default.
    WriteAll(folder + "a.ini", "[General]\r\nMinBarHeight=tall\r\nGridlines=yes\r\nBayOffset=x\r\nUnits=12\r\n");
    p.Events.MinBarHeight = 44;
    p.Axis.Gridlines = false;
    Read("a.ini", true);
    // "tall" leaves the 44 set before the read.
    EXPECT_EQ(p.Events.MinBarHeight, 44);
    EXPECT_FALSE(p.Axis.Gridlines);
    // "x" gives 0.1, which is also the value written when none is set, per the value-text test.
    EXPECT_FLOAT_EQ(p.Bays.BayOffset, 0.1f);
    EXPECT_EQ(p.State.Units, usCalendarDates) << "an unknown unit code reads as calendar dates";
    // A font or colour text that cannot be read, or a label format the labels cannot use, keeps
    // the value in force; reading goes on and names the key and its value.
    struct TCase {
        QByteArray Line;
        QString Key, Value;
    };
    const TCase cases[] = {
        {"LabelFont=\"Arial\", big, [], [clBlack]", "LabelFont", "\"Arial\", big, [], [clBlack]"},
        {"LabelFont=\"Arial\", 99999999, [], [clBlack]", "LabelFont", "\"Arial\", 99999999, [], [clBlack]"},
        {"BarColor=pinkish", "BarColor", "pinkish"},
        {"AxisFont=\"Arial\", 9, [], [x]", "AxisFont", "\"Arial\", 9, [], [x]"},
        {"LegendColor=$1234567890", "LegendColor", "$1234567890"},
        {"LabelFmt=%d %s", "LabelFmt", "%d %s"},
        {"LabelFmt=%2:s", "LabelFmt", "%2:s"},
        {"MinBarHeight=tall", "MinBarHeight", "tall"},
    };
    const TParts before = p;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        WriteAll(folder + "b.ini", "[General]\r\n" + c.Line + "\r\nGridlines=1\r\n");
        // The reader takes a format check from the caller. This one rejects "%d" and "%2", which
        // makes the two LabelFmt cases bad.
        const auto formatValid = [](const QString& f) { return !f.contains("%d") && !f.contains("%2"); };
        std::vector<TBadSetting> bad;
        // Bad values are returned rather than thrown, and reading continues with the keys after
        // them.
        EXPECT_NO_THROW(bad = ReadTimelineSettings(folder + "b.ini", true, p.Parts(), {}, formatValid));
        // Exactly one report, since the Gridlines=1 line after the bad one is valid.
        ASSERT_EQ(bad.size(), 1u);
        EXPECT_EQ(bad[0].Key, c.Key);
        EXPECT_EQ(bad[0].Value, c.Value);
        // The text for the user names the key together with the value as it was written.
        EXPECT_TRUE(BadSettingsText(folder + "b.ini", bad).contains(c.Key + "=" + c.Value));
        EXPECT_TRUE(p.Axis.Gridlines) << "the keys after it are read";
        EXPECT_EQ(p.Events.LabelFont, before.Events.LabelFont);
        EXPECT_EQ(p.Axis.Font, before.Axis.Font);
        EXPECT_EQ(p.Events.BarColor, before.Events.BarColor);
        EXPECT_EQ(p.Legend.Color, before.Legend.Color);
        EXPECT_EQ(p.Timeline.LabelFmt, before.Timeline.LabelFmt);
        EXPECT_EQ(p.Events.MinBarHeight, before.Events.MinBarHeight);
        // Reset so the next case shows once more that Gridlines is read after the bad line.
        p.Axis.Gridlines = false;
    }
    // Empty font and colour texts leave the values as they were; Read drops the report list, so no
    // count is checked.
    WriteAll(folder + "c.ini", "[General]\r\nLabelFont=\r\nBarColor=\r\n");
    p.Events.BarColor = clRed;
    Read("c.ini", true);
    EXPECT_EQ(p.Events.BarColor, clRed) << "an empty colour leaves the colour";
}

// A comma works as a decimal separator, so "0,35" reads as 0.35.
TEST_F(TimelineSettingsTest, DecimalSeparatorOfEitherKindIsRead) {
    WriteAll(folder + "a.ini", "[General]\r\nBayOffset=0,35\r\n");
    Read("a.ini", true);
    EXPECT_FLOAT_EQ(p.Bays.BayOffset, 0.35f);
}

// The first write creates an ID, digits in a 4-2-2_2-2_2-3 shape, and stores it in p. Reading gets
// it back, and later writes reuse it rather than making a new one.
TEST_F(TimelineSettingsTest, IdIsCreatedOnceAndKept) {
    Write("Vezizivu.ini", true);
    const QString id = p.State.TimelineID;
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d_\\d\\d-\\d{3}$").match(id).hasMatch()) << id.toStdString();
    p.State.TimelineID.clear();
    Read("Vezizivu.ini", true);
    EXPECT_EQ(p.State.TimelineID, id);
    Write("Vezizivu.ini", true);
    EXPECT_EQ(p.State.TimelineID, id);
    EXPECT_TRUE(ReadAll(folder + "Vezizivu.ini").contains(("\r\nID=" + id + "\r\n").toUtf8()));
}

// The caption bytes are not valid UTF-8, yet they still read as the expected text. The rewrite
// stores that text as UTF-8.
TEST_F(TimelineSettingsTest, OlderFilesInWindows1252AreReadAndRewrittenInUtf8) {
    WriteAll(folder + "Vezizivu.ini", "[General]\r\nAxisCaption=Ann\xE9\x65s \x80\r\n");
    Read("Vezizivu.ini", true);
    EXPECT_EQ(p.Axis.Caption, QString("Ann\u00e9es \u20ac"));
    Write("Vezizivu.ini", true);
    EXPECT_TRUE(ReadAll(folder + "Vezizivu.ini").contains(QString("AxisCaption=Ann\u00e9es \u20ac").toUtf8()));
}

// Only that one value changes; every other key and the file's exact bytes stay as they were.
TEST_F(TimelineSettingsTest, WizardOptionAloneIsWritten) {
    WriteAll(folder + "quistor.ini", "[General]\r\nNewTimelineWizard=1\r\nMaxEvents=99\r\n");
    WriteWizardOption(folder + "quistor.ini", false);
    EXPECT_EQ(ReadAll(folder + "quistor.ini"), "[General]\r\nNewTimelineWizard=0\r\nMaxEvents=99\r\n");
}

// Numbers outside what the display dialogs allow are brought to the nearest limit when read
// (an absurd bay width or offset overflowed the display's pixel arithmetic).
TEST_F(TimelineSettingsTest, AbsurdNumbersAreClampedToTheDialogsLimits) {
    // Value reads the field under test as a double, so one table covers int, float and enum
    // fields.
    struct TCase {
        QByteArray Line;
        std::function<double(TParts&)> Value;
        double Expected;
    };
    const TCase cases[] = {
        {"BayWidth=2147483647", [](TParts& t) { return t.Bays.BayWidth; }, 361},
        {"BayWidth=-2147483648", [](TParts& t) { return t.Bays.BayWidth; }, 1},
        {"BayOffset=1e300", [](TParts& t) { return t.Bays.BayOffset; }, 1.0},
        {"BayOffset=-3", [](TParts& t) { return t.Bays.BayOffset; }, 0.01f},
        {"BayOffset=inf", [](TParts& t) { return t.Bays.BayOffset; }, 0.25f},
        {"EventSnap=0", [](TParts& t) { return t.Events.EventSnap; }, 1},
        {"EventSnap=$7FFFFFFF", [](TParts& t) { return t.Events.EventSnap; }, 100},
        {"MinBarHeight=-5", [](TParts& t) { return t.Events.MinBarHeight; }, 1},
        {"MaxEvents=2147483647", [](TParts& t) { return t.Events.MaxEvents; }, 1000000},
        {"AxisPos=99", [](TParts& t) { return double(t.Timeline.AxisPos); },
         double(TAxisPosition::Bottom)},
        {"AxisStyle=-1", [](TParts& t) { return double(t.Axis.Style); }, double(TAxisStyle::Black)},
        {"AxisCaptionPos=7", [](TParts& t) { return t.Axis.CaptionPos; }, 2},
        {"BarWidthOrd=5", [](TParts& t) { return t.Timeline.BarWidthOrd; }, 2},
        {"Layout=100", [](TParts& t) { return t.Bays.Layout; }, 3},
        {"LegendLeft=2000000000", [](TParts& t) { return t.Legend.Left; }, 100000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.toStdString());
        p = TParts();
        // Set so that a non-finite offset shows it keeps the value in force (0.25) rather than
        // being clamped.
        p.Bays.BayOffset = 0.25f;
        WriteAll(folder + "d.ini", "[General]\r\n" + c.Line + "\r\n");
        // Read with the mode flag false, the mode whose file carries MaxEvents in the key-order
        // test.
        const std::vector<TBadSetting> bad =
            ReadTimelineSettings(folder + "d.ini", false, p.Parts(), {});
        // Compared as float, so a float field such as 0.01f matches its expected value.
        EXPECT_FLOAT_EQ(float(c.Value(p)), float(c.Expected));
        ASSERT_EQ(bad.size(), 1u);
        // Each clamped value is reported once, with the line exactly as written; "$7FFFFFFF" shows
        // that hex numbers are read too.
        EXPECT_EQ(bad[0].Key + "=" + bad[0].Value, QString::fromUtf8(c.Line));
    }
    // Values inside the limits are read as they are, without a note.
    WriteAll(folder + "e.ini", "[General]\r\nBayWidth=361\r\nEventSnap=1\r\nBayOffset=0.5\r\n");
    // Values equal to a limit, such as 361 and 1, are not reported.
    EXPECT_TRUE(ReadTimelineSettings(folder + "e.ini", true, p.Parts(), {}).empty());
    EXPECT_EQ(p.Bays.BayWidth, 361);
}
