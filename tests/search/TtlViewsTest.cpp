// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "search/TtlViews.h"
#include "storage/IniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using vztest::ReadAll;
using vztest::WriteAll;

class ViewsTest : public ::testing::Test {
protected:
    QString path = vztest::NewTempFolder("views") + "/Views.ini";
    std::function<QString(int)> names = [](int id) { return QString("Event %1").arg(id); };
};

// Saving a cleared request into a file that does not exist yet writes the view's section, with CR
// LF line ends and Year1 and Year2 as 99999. It also appends a [___ordering] section listing the
// view, so ListViews finds it.
TEST_F(ViewsTest, AFreshHomeViewAndItsOrdering) {
    TSearchRequest r;
    r.Clear();
    TtlViews(path).SaveView("Home", false, r, {});
    const QString text = QString::fromUtf8(ReadAll(path));
    EXPECT_TRUE(text.startsWith("[Home]\r\nKeywords=\r\nDescKeywords=\r\nTags=\r\nSql=\r\nYear1=99999\r\n"
                                "Year2=99999\r\nShowFeedback=0\r\nUseYearArgs=0\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("[___ordering]\r\nHome=\r\n")) << text.toStdString();
    EXPECT_EQ(TtlViews(path).ListViews(), QStringList{"Home"});
}

// The request is filled with every kind of value that needs an encoding (quotes and commas in
// group names, line breaks in notes and box text, a fractional year) so that each one is checked
// on the way back.
TEST_F(ViewsTest, RequestRoundTripsWithItsEncodings) {
    TSearchRequest r;
    r.Clear();
    r.Keywords = "war";
    r.DescKeywords = "peace";
    r.SetTags("a, b");
    r.UseYearArgs = true;
    r.Year1 = 1914.5;
    r.Year2 = 1918;
    r.ShowFeedback = true;
    r.Groups = {"Kings \"and\" Queens", "Plain", "With, comma"};
    r.Notes = "line one\r\nline two";
    r.Decorations.Title = "Great War";
    r.Decorations.TitleVisible = true;
    r.Decorations.TitleLeft = 12;
    r.Decorations.TitleFont = "\"Arial\", 12, [Bold], [clBlack]";
    r.Decorations.TextBox = "intro\r\nmore";
    r.Decorations.TextBoxWidth = 300;
    r.Decorations.TextBoxHeight = 0;
    TdtmSQL builder;
    // BuildSQL fills r's Sql from the fields set above, so a non-empty Sql is stored and later
    // compared with what comes back.
    r.BuildSQL(builder);
    TtlViews(path).SaveView("Battles", false, r, {});

    const QByteArray bytes = ReadAll(path);
    // Groups are written as one comma list in which a name holding a quote or a comma is quoted,
    // with its inner quotes doubled. Every quote is then written as &quot;, so the stored line
    // holds no raw quote character.
    EXPECT_TRUE(bytes.contains("Groups=&quot;Kings &quot;&quot;and&quot;&quot; Queens&quot;,Plain,&quot;With, comma&quot;"))
        << bytes.toStdString();
    // The CR LF inside Notes is stored as the byte sequence checked here, which keeps the value on
    // a single INI line; LoadView turns it back into CR LF.
    EXPECT_TRUE(bytes.contains("Notes=line one\xC2\xA4\xC2\xACline two"));

    TSearchRequest back;
    // ViewName takes the name as it was passed to LoadView ("battles"), not the spelling of the
    // stored section (see the last check).
    TtlViews(path).LoadView("battles", back, names); // section names ignore letter case
    EXPECT_EQ(back.Keywords, r.Keywords);
    EXPECT_EQ(back.DescKeywords, r.DescKeywords);
    // SetTags("a, b") reads back as "a, b, " because the tags are rebuilt with a separator after
    // each one, the last included.
    EXPECT_EQ(back.Tags(), "a, b, ");
    EXPECT_EQ(back.Sql(), r.Sql().trimmed()) << "INI values lose their outer blanks";
    EXPECT_EQ(back.Year1, 1914.5);
    EXPECT_EQ(back.Year2, 1918);
    EXPECT_TRUE(back.UseYearArgs);
    EXPECT_TRUE(back.ShowFeedback);
    EXPECT_EQ(back.Groups, r.Groups);
    EXPECT_EQ(back.Notes, r.Notes);
    EXPECT_EQ(back.Decorations.Title, r.Decorations.Title);
    EXPECT_TRUE(back.Decorations.TitleVisible);
    EXPECT_EQ(back.Decorations.TitleLeft, 12);
    EXPECT_EQ(back.Decorations.TitleFont, r.Decorations.TitleFont);
    EXPECT_EQ(back.Decorations.TextBox, r.Decorations.TextBox);
    EXPECT_EQ(back.Decorations.TextBoxWidth, 300);
    EXPECT_EQ(back.Decorations.TextBoxHeight, 140) << "a stored 0 reads as the default";
    EXPECT_EQ(back.ViewName, "battles");
}

// Older files hold text in encodings that newer saves no longer write, and they may lack an
// ordering section; loading must still give the right values.
TEST_F(ViewsTest, MissingViewsAndOlderFilesReadWithDefaults) {
    // Notes uses the !!!CR!!! marker for a line break, TextBox holds the two raw bytes without
    // their UTF-8 form, and Title is 3000 characters long.
    WriteAll(path, QByteArray("[Old]\r\nNotes=first!!!CR!!!second\r\nTextBox=a\xA4\xACz\r\nTitle=") +
                       QByteArray(3000, 'x') + "\r\n[Other]\r\nKeywords=k\r\n");
    TtlViews views(path);
    TSearchRequest r;
    views.LoadView("Old", r, names);
    EXPECT_EQ(r.Notes, "first\r\nsecond");
    EXPECT_EQ(r.Decorations.TextBox, "a\r\nz") << "raw A4 AC bytes of an older file";
    // A Title longer than 2047 characters is cut to 2047 when loaded: 3000 in, 2047 out.
    EXPECT_EQ(r.Decorations.Title.size(), 2047);
    // For a section that does not exist, the request gets the defaults checked below: no year
    // range, title at 100,50, box left at 50 and box width 230.
    views.LoadView("Nowhere", r, names);
    EXPECT_EQ(r.Year1, NoRangeValue);
    EXPECT_EQ(r.Decorations.TitleLeft, 100);
    EXPECT_EQ(r.Decorations.TitleTop, 50);
    EXPECT_EQ(r.Decorations.TextBoxLeft, 50);
    EXPECT_EQ(r.Decorations.TextBoxWidth, 230);
    // With no ordering section, ListViews follows the order of the sections in the file. By the
    // end of these calls the file has gained an ordering section listing both views in that order.
    EXPECT_EQ(views.ListViews(), (QStringList{"Old", "Other"})) << "section order";
    EXPECT_TRUE(ReadAll(path).endsWith("[___ordering]\r\nOld=\r\nOther=\r\n")) << "gained an ordering";
}

TEST_F(ViewsTest, PositionsStatesAndBlownAwayNames) {
    TSearchRequest r;
    r.Clear();
    // The positions are (event ID, X, state). Of the three stored here, only event 12 comes back
    // among the blown-away names, labelled through the names callback.
    TtlViews(path).SaveView("V", true, r, {{12, 125, 2}, {13, 99999, 0}, {14, 250, 129}});
    TtlViews views(path);
    views.LoadView("V", r, names);
    EXPECT_EQ(r.BlownAwayNames, QStringList{"Event 12"});
    std::vector<TViewEventPosition> shown{{12, 1, 1}, {14, 2, 0}, {15, 3, 1}};
    // ApplyViewPositions matches rows by event ID and overwrites X and State with the stored
    // values. A stored state of 129 is applied as 1, its low seven bits, and an event absent from
    // the view is left untouched.
    views.ApplyViewPositions("V", shown);
    EXPECT_EQ(shown[0].X, 125);
    EXPECT_EQ(shown[0].State, 2);
    EXPECT_EQ(shown[1].State, 1) << "low seven bits";
    EXPECT_EQ(shown[2].X, 3) << "an event the view does not know keeps its values";
    EXPECT_EQ(shown[2].State, 1);

    r.Keywords = "again";
    // Saving with false and an empty position list rewrites the search but leaves the stored
    // per-event entries in place, which the next check proves.
    TtlViews(path).SaveView("V", false, r, {});
    std::vector<TViewEventPosition> again{{12, 0, 0}};
    TtlViews(path).ApplyViewPositions("V", again);
    EXPECT_EQ(again[0].X, 125) << "a save without positions keeps the stored ones";

    // Storing only the title and box leaves the search, the positions and the order alone.
    TtlViews(path).SaveView("W", false, r, {});
    TViewDecorations d;
    d.Title = "Family history";
    d.TitleVisible = true;
    d.TextBox = "Three generations\r\nof the Jones family";
    d.TextBoxLeft = 400;
    // SaveDecorations rewrites only the title and text-box fields of V. The keywords, the
    // blown-away event and the V-before-W order all survive, as the checks below show.
    TtlViews(path).SaveDecorations("V", d);
    TSearchRequest stored;
    TtlViews views2(path);
    views2.LoadView("V", stored, names);
    // Decorations are compared whole, so every field d leaves at its default is also stored and
    // read back as that default.
    EXPECT_EQ(stored.Decorations, d);
    EXPECT_EQ(stored.Keywords, "again");
    EXPECT_EQ(stored.BlownAwayNames, QStringList{"Event 12"});
    EXPECT_EQ(views2.ListViews(), (QStringList{"V", "W"}));
}

TEST_F(ViewsTest, RenameDeleteAndReorder) {
    TSearchRequest r;
    r.Clear();
    for (const char* n : {"Home", "Battles", "Kings"})
        TtlViews(path).SaveView(n, false, r, {});
    {
        TIniFile ini(path);
        // A key named like the view and a value quoting "[Battles]" show what a rename touches.
        // The key is left alone, while the bracketed name inside the value is rewritten to
        // "[Wars]".
        ini.WriteString("Kings", "Battles", "a key named like the view");
        ini.WriteString("Kings", "Notes", "see [Battles]");
        ini.UpdateFile();
    }
    TtlViews(path).RenameView("Battles", "Wars");
    TtlViews views(path);
    // The renamed view keeps the slot the old name had in the ordering.
    EXPECT_EQ(views.ListViews(), (QStringList{"Home", "Wars", "Kings"}));
    TIniFile ini(path);
    EXPECT_TRUE(ini.SectionExists("Wars"));
    EXPECT_FALSE(ini.SectionExists("Battles"));
    EXPECT_EQ(ini.ReadString("Kings", "Battles", {}), "a key named like the view");
    EXPECT_EQ(ini.ReadString("Kings", "Notes", {}), "see [Wars]");

    views.DeleteView("Home");
    EXPECT_EQ(TtlViews(path).ListViews(), (QStringList{"Wars", "Kings"}));
    // WriteOrdering replaces the stored order; ListViews then returns exactly this list.
    TtlViews(path).WriteOrdering({"Kings", "Wars"});
    EXPECT_EQ(TtlViews(path).ListViews(), (QStringList{"Kings", "Wars"}));
    TSearchRequest home;
    TtlViews(path).LoadView("Home", home, names);
    // A view that is not in the file loads as a cleared request, so its Sql is empty.
    EXPECT_TRUE(home.Sql().isEmpty()) << "a deleted Home loads as an empty request";
}

// IsValidViewName refuses an empty name, any '=', '"' or ',', and the reserved ordering section
// name in any letter case.
TEST(ViewNames, ProhibitedCharacters) {
    for (const char* ok : {"Home", "Wars 1914", "a-b"})
        EXPECT_TRUE(TtlViews::IsValidViewName(ok)) << ok;
    for (const char* bad : {"", "a=b", "say \"x\"", "a,b", "___ordering", "___Ordering"})
        EXPECT_FALSE(TtlViews::IsValidViewName(bad)) << bad;
}

// Each refused name throws EVzError before anything is written. The file's bytes are compared
// before and after, and Home stays the only view.
TEST_F(ViewsTest, ANameThatCannotBeAViewIsRefusedWithoutWriting) {
    TSearchRequest r;
    r.Clear();
    TtlViews(path).SaveView("Home", false, r, {});
    const QByteArray before = ReadAll(path);
    for (const char* bad : {"", "___ordering", "a=b"}) {
        EXPECT_THROW(TtlViews(path).SaveView(bad, false, r, {}), EVzError) << bad;
        EXPECT_THROW(TtlViews(path).RenameView("Home", bad), EVzError) << bad;
        EXPECT_THROW(TtlViews(path).SaveDecorations(bad, {}), EVzError) << bad;
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(TtlViews(path).ListViews(), QStringList{"Home"});
}

// Stored positions are clamped on load to -10000..10000, width is raised to at least 1 and height
// lowered to at most 10000. Values already inside those limits, such as -5 and 9999, are kept as
// written.
TEST_F(ViewsTest, AbsurdPositionsAndSizesAreBroughtWithinReach) {
    WriteAll(path, "[Far]\r\nTitleLeft=2147483647\r\nTitleTop=-2147483648\r\nTextBoxLeft=-5\r\n"
                   "TextBoxTop=9999\r\nTextBoxWidth=-40\r\nTextBoxHeight=2000000000\r\n");
    TSearchRequest r;
    TtlViews(path).LoadView("Far", r, names);
    EXPECT_EQ(r.Decorations.TitleLeft, 10000);
    EXPECT_EQ(r.Decorations.TitleTop, -10000);
    EXPECT_EQ(r.Decorations.TextBoxLeft, -5);
    EXPECT_EQ(r.Decorations.TextBoxTop, 9999);
    EXPECT_EQ(r.Decorations.TextBoxWidth, 1);
    EXPECT_EQ(r.Decorations.TextBoxHeight, 10000);
}
