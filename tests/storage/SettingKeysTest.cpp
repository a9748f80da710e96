// SPDX-License-Identifier: GPL-3.0-or-later
// The table of settings keys drives the reader, the writer and the setting of display settings
// by key: every key goes through the file and back, and a key set by name keeps to its limits
// and its dialog's rules.
#include "StorageFixture.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "storage/IniFile.h"
#include "storage/SettingKeys.h"
#include "storage/TimelineSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
using TParts = TSettingsRecords;

// A value of the key's member that differs from the one it holds, within the key's limits.
void Change(const TSettingKey& key, const TSettingsParts& parts) {
    // Each member type changes in its own way. Flags flip. Whole numbers and the two axis enums
    // move to the rounded middle of the key's limits (or of -40 to 40 if it has none), or to the
    // high end if they already hold the middle. For example, limits 1 to 361 give round(181) =
    // 181, and a member already at 181 gets 361.
    const TSettingMember& m = key.Member;
    const auto other = [&key](double now) {
        const double low = key.HasLimits() ? key.Low : -40, high = key.HasLimits() ? key.High : 40;
        const double middle = std::round((low + high) / 2);
        return middle != now ? middle : high;
    };
    switch (m.Type) {
    case TSettingType::Flag: m.Of<bool>(parts) = !m.Of<bool>(parts); break;
    case TSettingType::Whole: m.Of<int>(parts) = int(other(m.Of<int>(parts))); break;
    // A quarter of the way from Low to High: limits 0 to 1 would give 0.25.
    case TSettingType::Fraction: m.Of<float>(parts) = key.Low + (key.High - key.Low) / 4; break;
    case TSettingType::Text:
        // The text carries the key's own name, a non-ASCII letter and a CR LF, so the round trip
        // also proves that line breaks and unicode survive the file.
        m.Of<QString>(parts) = QString::fromLatin1(key.Key) + QStringLiteral(" \u00e9\r\nline two");
        break;
    case TSettingType::Font:
        // Every attribute of the font is given, its colour included, so the whole definition has
        // to survive the file.
        m.Of<TFontDef>(parts) = {QStringLiteral("Courier New"), 9, false, true, false, true, RgbColour(7, 8, 9)};
        break;
    // An XOR with a nonzero mask always changes the value, whatever colour the member held.
    case TSettingType::Colour: m.Of<TColor>(parts) = m.Of<TColor>(parts) ^ 0x00102030; break;
    case TSettingType::UnitSystem: m.Of<TUnitSystem>(parts) = usKilometresAndMetres; break;
    case TSettingType::AxisPosition:
        m.Of<TAxisPosition>(parts) = TAxisPosition(other(double(m.Of<TAxisPosition>(parts))));
        break;
    case TSettingType::AxisStyle:
        m.Of<TAxisStyle>(parts) = TAxisStyle(other(double(m.Of<TAxisStyle>(parts))));
        break;
    }
}

// Compares only the member the key names, by that member's type. The final false is reached only
// if Type matches none of the listed cases.
bool Same(const TSettingKey& key, const TSettingsParts& a, const TSettingsParts& b) {
    const TSettingMember& m = key.Member;
    switch (m.Type) {
    case TSettingType::Flag: return m.Of<bool>(a) == m.Of<bool>(b);
    case TSettingType::Whole: return m.Of<int>(a) == m.Of<int>(b);
    case TSettingType::Fraction: return m.Of<float>(a) == m.Of<float>(b);
    case TSettingType::Text: return m.Of<QString>(a) == m.Of<QString>(b);
    case TSettingType::Font: return m.Of<TFontDef>(a) == m.Of<TFontDef>(b);
    case TSettingType::Colour: return m.Of<TColor>(a) == m.Of<TColor>(b);
    case TSettingType::UnitSystem: return m.Of<TUnitSystem>(a) == m.Of<TUnitSystem>(b);
    case TSettingType::AxisPosition: return m.Of<TAxisPosition>(a) == m.Of<TAxisPosition>(b);
    case TSettingType::AxisStyle: return m.Of<TAxisStyle>(a) == m.Of<TAxisStyle>(b);
    }
    return false;
}
} // namespace

class SettingKeysTest : public ::testing::Test {
protected:
    // A fresh temporary folder for each test, with a trailing slash so file names can be appended
    // directly.
    QString folder = vztest::NewTempFolder("settingkeys") + "/";
};

TEST_F(SettingKeysTest, EveryKeyIsWrittenAndReadBackInTheModesThatHaveIt) {
    // Both modes are run. Whether a key is written or read depends on its Write and Read mode
    // sets, tested with InModes for the mode in force.
    for (const bool timelineMode : {true, false}) {
        SCOPED_TRACE(timelineMode ? "timeline mode" : "application mode");
        TParts written;
        // Parts() holds pointers into written's records, so Change below alters written itself
        // through parts.
        const TSettingsParts parts = written.Parts();
        for (const TSettingKey& key : SettingKeys())
            Change(key, parts);
        // Each mode writes to its own file name.
        const QString path = folder + (timelineMode ? "Vezizivu.ini" : "quistor.ini");
        WriteTimelineSettings(path, timelineMode, parts);
        const TIniFile ini(path);

        TParts read;
        const std::vector<TBadSetting> bad =
            ReadTimelineSettings(path, timelineMode, read.Parts(), {"/home/u/Documents/", {}});
        // gtest builds the streamed message only when the check fails, so bad.front() is reached
        // only when the list of unread keys is not empty.
        EXPECT_TRUE(bad.empty()) << bad.front().Key.toStdString();
        for (const TSettingKey& key : SettingKeys()) {
            SCOPED_TRACE(key.Name().toStdString());
            const bool isWritten = InModes(key.Write, timelineMode);
            // A key is in the file exactly when its Write modes include this mode.
            EXPECT_EQ(ini.ValueExists(QString::fromLatin1(key.Section), QString::fromLatin1(key.Key)),
                      isWritten);
            // A key written and read comes back as it was; one that is only written is not
            // read back (its member is another key's); one only read is never written.
            if (isWritten && InModes(key.Read, timelineMode)) {
                EXPECT_TRUE(Same(key, read.Parts(), parts));
            }
        }
        EXPECT_EQ(read.Timeline.CaptionFollowsUnits, !timelineMode)
            << "reading the axis caption stops the units from replacing it";
    }
}

// SearchText and LayoutStyle are written from members but never read back. MyTimelines is read in
// application mode but not written there.
TEST_F(SettingKeysTest, WrittenOnlyAndReadOnlyKeys) {
    TParts p;
    p.Timeline.SearchText = "wars";
    p.Bays.Layout = 1;
    WriteTimelineSettings(folder + "Vezizivu.ini", true, p.Parts());
    const TIniFile ini(folder + "Vezizivu.ini");
    EXPECT_EQ(ini.ReadString("General", "SearchText", {}), "wars");
    EXPECT_EQ(ini.ReadString("General", "LayoutStyle", {}), "1") << "written as the layout";

    // Neither is read back: the layout comes from "Layout" alone.
    vztest::WriteAll(folder + "Old.ini", "[General]\r\nSearchText=peace\r\nLayoutStyle=0\r\nLayout=1\r\n"
                                         "MyTimelines=/data/tl\r\n");
    TParts read;
    // Set beforehand so the test can show that a key which is never read leaves its member alone.
    read.Timeline.SearchText = "kept";
    ReadTimelineSettings(folder + "Old.ini", false, read.Parts(), {"/home/u/", {}});
    EXPECT_EQ(read.Timeline.SearchText, "kept");
    EXPECT_EQ(read.Bays.Layout, 1);
    EXPECT_EQ(read.App.MyTimelinesFolder, "/data/tl");
    WriteTimelineSettings(folder + "quistor.ini", false, read.Parts());
    // The folder was read from MyTimelines, yet writing in application mode leaves that key out.
    EXPECT_FALSE(TIniFile(folder + "quistor.ini").ValueExists("General", "MyTimelines"));
}

// The application's MaxEvents reaches a million: such a value goes through the defaults file and
// back; a larger one (or none below 1) is brought to the limit and noted, and the rest is read.
TEST_F(SettingKeysTest, MaxEventsReachesAMillionAndLargerValuesAreClamped) {
    // k.Key is a C string, so it is wrapped in QLatin1String to compare text and not pointers.
    const auto it = std::find_if(SettingKeys().begin(), SettingKeys().end(),
                                 [](const TSettingKey& k) { return QLatin1String(k.Key) == "MaxEvents"; });
    ASSERT_NE(it, SettingKeys().end());
    EXPECT_EQ(it->Low, 1);
    EXPECT_EQ(it->High, kMostMaxEvents);
    EXPECT_EQ(kMostMaxEvents, 1000000);
    EXPECT_EQ(TParts().Events.MaxEvents, 150) << "the default stays";

    const struct {
        const char* Text;
        int Read;
        bool Noted;
    } cases[] = {
        {"1000000", 1000000, false}, {"999999", 999999, false}, {"1001", 1001, false},
        {"1000001", 1000000, true},  {"2147483647", 1000000, true}, {"0", 1, true},
        {"-5", 1, true},
        // Past the whole numbers: not read, the value in force stays.
        {"9999999999", 150, true},
    };
    // Each case writes a new file in which MaxEvents is followed by EventSnap=7. A clamped or
    // refused value must not stop the keys after it from being read.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        vztest::WriteAll(folder + "quistor.ini",
                         QByteArray("[General]\r\nMaxEvents=") + c.Text + "\r\nEventSnap=7\r\n");
        TParts read;
        const std::vector<TBadSetting> bad =
            ReadTimelineSettings(folder + "quistor.ini", false, read.Parts(), {"/home/u/", {}});
        EXPECT_EQ(read.Events.MaxEvents, c.Read);
        EXPECT_EQ(read.Events.EventSnap, 7) << "the keys after it are read";
        // An ASSERT, so the write-back below runs only when the number of noted keys is right;
        // Noted means exactly one entry in the bad list.
        ASSERT_EQ(bad.size(), c.Noted ? 1u : 0u);
        // Written back as read.
        WriteTimelineSettings(folder + "again.ini", false, read.Parts());
        // The default of 0 cannot pass, since every case reads at least 1; a missing key therefore
        // fails the check.
        EXPECT_EQ(TIniFile(folder + "again.ini").ReadInteger("General", "MaxEvents", 0), c.Read);
    }
}

TEST_F(SettingKeysTest, SettingByKeyKeepsToTheLimitsAndTheDialogsRules) {
    // The label-format check is handed in by the caller. This one refuses any format containing
    // %d, which the LabelFmt cases rely on.
    const auto labelFormatValid = [](const QString& format) { return !format.contains("%d"); };
    const struct {
        const char* Key;
        const char* Text;
        // When not null, a part of the error message that the refusal must contain.
        const char* Refusal; // nullptr: taken
    } cases[] = {
        {"BayWidth", "361", nullptr},
        {"BayWidth", "362", "BayWidth: \"362\" is not a whole number from 1 to 361."},
        {"bayoffset", "0.25", nullptr},
        {"BayOffset", "0.333", "BayOffset: \"0.333\" is not a fraction from 0.01 to 1 in hundredths."},
        {"BayOffset", "0", "BayOffset: \"0\" is not a fraction from 0.01 to 1."},
        {"Layout", "2", "Layout: \"2\" is not 0, 1 or 3."},
        {"Layout", "3", nullptr},
        {"LegendLeft", "-100000", nullptr},
        {"LegendTop", "100001", "LegendTop: \"100001\" is not a whole number from -100000 to 100000."},
        {"AxisStyle", "3", "AxisStyle: the style 3 (\"Dates\") is for calendar dates only."},
        {"AxisPos", "5", "AxisPos: \"5\" is not a whole number from 0 to 4."},
        {"Gridlines", "yes", "Gridlines: \"yes\" is not 1 or 0."},
        {"Parenting/Display", "0", nullptr},
        {"BarColor", "notacolour", "BarColor: \"notacolour\" is not a colour"},
        {"BarColor", "$00030201", nullptr},
        {"LabelFont", "\"Arial\", 2000, [], [clBlack]", "is not a font with a face and a size from 1 to 1638"},
        {"LabelFmt", "%d", "LabelFmt: \"%d\" is not a label format the labels can use."},
        {"LabelFmt", "%1:s", nullptr},
        {"AxisCaption", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Text);
        TParts p;
        // Years and months as the units, so the AxisStyle 3 case, whose style is for calendar
        // dates only, is refused.
        p.State.Units = usYearsAndMonths;
        // A copy taken before the set, used to check that a refused text changes nothing.
        const TParts before = p;
        // Names resolve regardless of case ('bayoffset') and may carry their section
        // ('Parenting/Display'). All names in these cases resolve; only SetSettingText refuses.
        const TSettingKey& key = ResolveSettableKey(c.Key);
        try {
            SetSettingText(key, p.Parts(), c.Text, labelFormatValid);
            EXPECT_EQ(c.Refusal, nullptr) << "taken";
            // What is set is what the writer writes.
            WriteTimelineSettings(folder + "set.ini", true, p.Parts());
            // The file must hold the accepted text as it was given, trimmed. For example,
            // '$00030201' comes back as '$00030201', and an empty caption as ''. '<missing>' makes
            // an absent key fail.
            EXPECT_EQ(TIniFile(folder + "set.ini").ReadText(key.Section, key.Key, "<missing>"),
                      QString(c.Text).trimmed());
        } catch (const EVzError& e) {
            ASSERT_NE(c.Refusal, nullptr) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(c.Refusal)) << e.Message().toStdString();
            // Parts() is not const, so a copy of the const before is made to call it on.
            EXPECT_TRUE(Same(key, p.Parts(), TParts(before).Parts())) << "nothing changed";
        }
    }
}

// Keys that are not display settings, and names that are no key at all, both make
// ResolveSettableKey throw EVzError.
TEST_F(SettingKeysTest, OnlyDisplaySettingsCanBeSetByKey) {
    for (const char* name : {"Units", "ID", "Checksum", "MaxEvents", "HintsOn", "LayoutStyle", "SearchText",
                             "Nonsense"})
        EXPECT_THROW(ResolveSettableKey(name), EVzError) << name;
    // A lower-case lookup with a section returns the key's own Section/Key spelling.
    EXPECT_EQ(ResolveSettableKey("general/axiscaption").Name(), "General/AxisCaption");
    EXPECT_TRUE(SettableSettingNames().contains("Parenting/Display"));
}
