// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchText.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(SearchText, SplitDelimitedFollowsCommaSeparatedRules) {
    struct TCase {
        const char* text;
        QStringList items;
    };
    // Empty fields are kept, including the one after a trailing comma. Unquoted spaces also
    // separate items. Inside quotes, a doubled quote becomes one quote character. Spaces around
    // items are trimmed, empty text gives no items, and an unclosed quote takes the rest of the
    // text.
    const TCase cases[] = {
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"world war", {"world", "war"}},
        {"\"world war\",x", {"world war", "x"}},
        {"\"say \"\"hi\"\"\" x", {"say \"hi\"", "x"}},
        {"  a , b  ", {"a", "b"}},
        {"a,", {"a", ""}},
        {"", {}},
        {"\"open", {"open"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SplitDelimited(c.text, QLatin1Char(',')), c.items) << c.text;
}

TEST(SearchText, TagsNormaliseAndMakeTheirCondition) {
    // Each tag is trimmed, empty tags are dropped, and every kept tag, the last one included, is
    // followed by ", ".
    EXPECT_EQ(NormaliseTags(" war , peace,, "), "war, peace, ");
    // Quote marks, % and @ are removed from the tags. Characters in like patterns and SQL strings
    // would otherwise act as wildcards or string delimiters.
    EXPECT_EQ(NormaliseTags("'quoted' \"x\", 50%, a@b"), "quoted x, 50, ab, ");
    // One like condition per normalised tag, joined with or. Each pattern keeps the tag's ", "
    // separator.
    EXPECT_EQ(TagsClause(" war , peace,, "), " and ( ( str1 like '%war, %' ) or ( str1 like '%peace, %' ) ) ");
    // Text made only of separators leaves no tags, and so no condition at all.
    EXPECT_EQ(TagsClause(" , ,, "), "");
    EXPECT_EQ(GroupsClause({}), "");
    // Group names are joined with or on B.Name. An empty list gives no condition.
    EXPECT_EQ(GroupsClause({"A", "B"}), " and ((B.Name = 'A') or (B.Name = 'B')) ");
}

TEST(SearchText, ParseSearchTextTellsRangesFromKeywords) {
    struct TCase {
        const char* text;
        bool range;
        const char* keywords;
        double low, high;
    };
    // A range is found from one or two numbers in either order. The lower number always becomes
    // low, and a single number leaves high open. A hyphen between numbers works even when both
    // numbers are negative. Plain words become keywords with a trailing s removed and duplicates
    // dropped. Decimals are not read as a range and are kept as keyword text.
    const TCase cases[] = {
        {"1914 - 1918", true, "", 1914, 1918},
        {"1914-1918", true, "", 1914, 1918},
        {"1066", true, "", 1066, NoRangeValue},
        {"1918 1914", true, "", 1914, 1918},
        {"-500--100", true, "", -500, -100},
        {"-44", true, "", -44, NoRangeValue},
        {"battles of wars", false, "battle of war", NoRangeValue, NoRangeValue},
        {"wars", false, "war", NoRangeValue, NoRangeValue},
        {"war war", false, "war", NoRangeValue, NoRangeValue},
        {"", false, "", NoRangeValue, NoRangeValue},
        {"-", false, "", NoRangeValue, NoRangeValue},
        {"1.5-2.5", false, "1.5-2.5", NoRangeValue, NoRangeValue},
    };
    for (const TCase& c : cases) {
        // Keywords starts as "stale" to show that the call overwrites it even when no keywords
        // result.
        QString keywords = "stale";
        double low = NoRangeValue, high = NoRangeValue;
        EXPECT_EQ(ParseSearchText(c.text, keywords, low, high), c.range) << c.text;
        EXPECT_EQ(keywords, c.keywords) << c.text;
        EXPECT_EQ(low, c.low) << c.text;
        EXPECT_EQ(high, c.high) << c.text;
    }
}

TEST(SearchText, CentimetresAndPixels) {
    // 96 pixels at 96 dpi is one inch, or 2.54 cm, shown to one decimal as 2.5. Likewise, 100
    // pixels is 2.6458 cm, shown as 2.6.
    EXPECT_EQ(PixelsToCm(96, 96), 2.5);
    EXPECT_EQ(PixelsToCm(100, 96), 2.6);
    EXPECT_EQ(CmToPixels(2.54, 96), 96);
    // 250 pixels gives 6.6 cm after rounding, and 6.6 / 2.54 × 96 = 249.4, which comes back as
    // 249.
    EXPECT_EQ(CmToPixels(PixelsToCm(250, 96), 96), 249) << "a round trip may lose a pixel";
    EXPECT_EQ(StripPlural("Wars"), "War");
    EXPECT_EQ(StripPlural("S"), "");
    // Text with no trailing s is returned as it is.
    EXPECT_EQ(StripPlural("war"), "war");
}

TEST(SearchText, JoinedListsSplitBackToTheSameItems) {
    // The items cover embedded quotes, a comma, a space and an empty item, each of which must
    // survive the join and split.
    const QStringList lists[] = {
        {},
        {"Wars"},
        {"Kings \"and\" Queens", "Plain", "With, comma", "two words", ""},
    };
    for (const QStringList& items : lists)
        EXPECT_EQ(SplitDelimited(JoinDelimited(items), QLatin1Char(',')), items) << JoinDelimited(items).toStdString();
    // An item with a space is quoted, since an unquoted space would split it in two when read
    // back.
    EXPECT_EQ(JoinDelimited({"a b", "c"}), "\"a b\",c");
}

TEST(SearchText, SearchDescriptionNamesTheCriteriaGiven) {
    struct TCase {
        const char* name;
        const char* desc;
        QStringList groups;
        bool range;
        const char* text;
    };
    const TCase cases[] = {
        {"", "", {}, false, ""},
        {"war", "", {}, false, "Search: \"war\""},
        {"", "peace", {}, false, "Search: (description) \"peace\""},
        {"war", "peace", {"G"}, true, "Search: \"war\", (description) \"peace\", date range, group(s)"},
        {"", "", {"G"}, true, "Search: date range, group(s)"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SearchDescription(c.name, c.desc, c.groups, c.range), c.text) << c.text;
}
