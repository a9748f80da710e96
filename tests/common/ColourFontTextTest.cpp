// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"
#include "common/TextEncoding.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

// Each case must convert both ways. A colour in the name table gives its name, and any other gives
// "$" and eight hex digits. Reading that text back must yield the same 32-bit value. RgbColour(1,
// 2, 3) shows the byte order: red lands in the low byte, so the hex reads 00 03 02 01.
TEST(ColourText, NamesForTableColoursAndHexForOthers) {
    const struct {
        TColor Value;
        const char* Text;
    } cases[] = {
        {0x000000FF, "clRed"},       {RgbColour(1, 2, 3), "$00030201"}, {0x00FFFF00, "clAqua"},
        {0xFF00000F, "clBtnFace"},   {0x1FFFFFFF, "clNone"},            {0x20000000, "clDefault"},
        {0x00ABCDEF, "$00ABCDEF"},   {0xFF0000FF, "$FF0000FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorToText(c.Value), QString::fromLatin1(c.Text));
        EXPECT_EQ(TextToColor(QString::fromLatin1(c.Text)), c.Value) << c.Text;
    }
}

// Names match in any case, and plain decimal and "$" hex integers are read as colour values too.
TEST(ColourText, ReadsNamesInAnyCaseAndIntegerForms) {
    EXPECT_EQ(TextToColor("CLWHITE"), clWhite);
    EXPECT_EQ(TextToColor("clskyblue"), 0x00F0CAA6u);
    EXPECT_EQ(TextToColor("255"), 0x000000FFu);
    EXPECT_EQ(TextToColor("$ff"), 0x000000FFu);
    // -16777201 read as a signed 32-bit value is 4278190095, which is 0xFF00000F: the same bits as
    // clBtnFace in the table above.
    EXPECT_EQ(TextToColor("-16777201"), 0xFF00000Fu) << "a system colour stored as a signed number";
}

// Every refused text gets the same message with the text quoted in it. The refused texts are an
// empty text, an unknown name, a bare "$", decimal with letters, hex needing more than 32 bits and
// a name with a space.
TEST(ColourText, RefusesOtherTexts) {
    for (const char* text : {"", "red", "$", "12ab", "$1FFFFFFFF", "cl Red"}) {
        try {
            TextToColor(QString::fromLatin1(text));
            // Reached only when no exception was thrown, so an accepted text is reported rather
            // than passing silently.
            ADD_FAILURE() << "accepted " << text;
        } catch (const EVzError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

// The settings form is a quoted face, the size, a bracketed "|" list of styles (empty for none)
// and the colour in brackets as ColorToText writes it. Reading each text back must restore every
// field.
TEST(FontText, SettingsFormRoundTrips) {
    const TFontDef arial{"Arial", 12, true, false, false, false, clBlack};
    EXPECT_EQ(FontToText(arial), "\"Arial\", 12, [Bold], [clBlack]");
    const TFontDef all{"Times New Roman", 9, true, true, true, true, RgbColour(1, 2, 3)};
    EXPECT_EQ(FontToText(all), "\"Times New Roman\", 9, [Bold|Italic|Underline|Strikeout], [$00030201]");
    const TFontDef plain{"DejaVu Sans", 8, false, false, false, false, clWhite};
    EXPECT_EQ(FontToText(plain), "\"DejaVu Sans\", 8, [], [clWhite]");
    for (const TFontDef& f : {arial, all, plain}) {
        TFontDef read;
        TextToFont(FontToText(f), read);
        EXPECT_EQ(read, f) << FontToText(f).toStdString();
    }
}

// Styles may come in any order in the list.
TEST(FontText, StylesAreFoundAfterABar) {
    TFontDef f;
    TextToFont("\"Arial\", 10, [Italic|Bold], [clRed]", f);
    EXPECT_TRUE(f.Bold);
    EXPECT_TRUE(f.Italic);
    EXPECT_FALSE(f.Underline);
    EXPECT_EQ(f.Color, clRed);
    // f still holds Bold from the previous read, so this also proves that a read turns off a style
    // it does not find.
    TextToFont("\"Arial\", 10, [NotBold], [clRed]", f);
    EXPECT_FALSE(f.Bold) << "a style counts only as a whole item of the list";
}

// A comma in the face does not survive the round trip, since the face comes back as "Odd Face".
// The size and styles after it still read correctly.
TEST(FontText, ACommaInTheFaceIsDroppedSoTheTextStaysReadable) {
    TFontDef f{"Odd, Face", 11, false, true, false, false, clBlack};
    TFontDef read;
    TextToFont(FontToText(f), read);
    EXPECT_EQ(read.Name, "Odd Face");
    EXPECT_EQ(read.Size, 11);
    EXPECT_TRUE(read.Italic);
}

// A size that is not a number, an unknown colour and a bare face without the other fields all
// throw. f must still equal before, so a failed read assigns nothing.
TEST(FontText, UnreadableTextsFailAndLeaveTheFont) {
    const TFontDef before{"Arial", 12, true, false, false, false, clBlack};
    for (const char* text : {"\"Arial\", twelve, [Bold], [clBlack]", "\"Arial\", 12, [Bold], [pink]", "Arial"}) {
        TFontDef f = before;
        EXPECT_THROW(TextToFont(QString::fromLatin1(text), f), EVzError) << text;
        EXPECT_EQ(f, before);
    }
}

// The group form has no spaces or brackets: the quoted face, the size with "pt", one
// comma-separated item per style, then the colour.
TEST(FontText, GroupFormRoundTripsAndReadsStylesInAnyCase) {
    const TFontDef sans{"MS Sans Serif", 8, true, false, false, false, clBlack};
    EXPECT_EQ(GroupFontToText(sans), "\"MS Sans Serif\",8pt,Bold,clBlack");
    EXPECT_EQ(GroupTextToFont(GroupFontToText(sans)), sans);
    const TFontDef marker{"Face %2 \"q\"", 9, false, true, false, false, clBlack};
    // Quotes in the face are doubled and "%2" stays literal, so the face is never put through
    // argument substitution.
    EXPECT_EQ(GroupFontToText(marker), "\"Face %2 \"\"q\"\"\",9pt,Italic,clBlack") << "a face is written as it is";
    EXPECT_EQ(GroupTextToFont(GroupFontToText(marker)), marker);
    const TFontDef plain{"Arial", 14, false, false, false, false, RgbColour(1, 2, 3)};
    EXPECT_EQ(GroupFontToText(plain), "\"Arial\",14pt,$00030201") << "no style items for a plain font";
    // Style names are read in any case, so each spelling sets StrikeOut.
    for (const char* strike : {"Strikeout", "StrikeOut", "strikeout"})
        EXPECT_TRUE(GroupTextToFont(QStringLiteral("\"Arial\",10pt,%1,clRed").arg(strike)).StrikeOut);
    // A size that is not a number before "pt" fails.
    EXPECT_THROW(GroupTextToFont("\"Arial\",tenpt,clRed"), EVzError);
}

// Valid UTF-8 is decoded as UTF-8, and a leading byte-order mark is dropped. Bytes that are not
// valid UTF-8 are read as Windows-1252, where 0xE9, 0x80 and 0x96 give é, € and an en dash.
TEST(TextEncoding, Utf8OrWindows1252) {
    EXPECT_EQ(DecodeTextFile(QString("Caf\u00e9 \u4e2d").toUtf8()), QString("Caf\u00e9 \u4e2d"));
    EXPECT_EQ(DecodeTextFile(QByteArray("\xEF\xBB\xBFName")), "Name") << "byte-order mark skipped";
    EXPECT_EQ(DecodeTextFile(QByteArray("Caf\xE9 \x80 \x96")), QString("Caf\u00e9 \u20ac \u2013"));
}
