// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-by-byte parser of delimited text, with the consequences of its rules.
#include "ImportFixture.h"

#include "exchange/DelimitedText.h"
#include "exchange/ImportError.h"

#include <memory>

using TRows = std::vector<std::vector<QString>>;

// What labels a failure, Bytes is the raw input, Choices is converted by TDelimitedSettings::From,
// and Expected holds the rows, header first.
struct TParseCase {
    const char* What;
    QByteArray Bytes;
    TDelimitedChoices Choices;
    TRows Expected;
};

class DelimitedTextCases : public ::testing::TestWithParam<TParseCase> {};

TEST_P(DelimitedTextCases, Parse) {
    const TParseCase& c = GetParam();
    // Texts turns the parsed table into rows of strings, so it can be compared with Expected.
    EXPECT_EQ(Texts(ParseDelimitedText(c.Bytes, TDelimitedSettings::From(c.Choices))), c.Expected) << c.What;
}

namespace {
// LineEndChosen is set only for CR or LF. A CR LF given here is treated as not chosen, so the line
// end is still taken from the file.
TDelimitedChoices With(TFieldTerminator t, TLineTerminator l = TLineTerminator::CrLf) {
    TDelimitedChoices c;
    c.Terminator = t;
    c.LineEnd = l;
    c.LineEndChosen = l != TLineTerminator::CrLf;
    return c;
}
// Sets all four special characters (separator, enclosure, line end and escape) to custom strings
// at once.
TDelimitedChoices Custom(const QString& sep, const QString& enclosure, const QString& lineEnd, const QString& escape) {
    TDelimitedChoices c;
    c.Terminator = TFieldTerminator::Custom;
    c.CustomTerminator = sep;
    c.Enclosure = TFieldEnclosure::Custom;
    c.CustomEnclosure = enclosure;
    c.LineEnd = TLineTerminator::Custom;
    c.CustomLineEnd = lineEnd;
    c.Escape = TFieldEscape::Custom;
    c.CustomEscape = escape;
    return c;
}
// Marks the line end as chosen, so it overrides whatever the file itself uses, as the case "a
// chosen CR LF wins" shows.
TDelimitedChoices Chosen(TLineTerminator l) {
    TDelimitedChoices c;
    c.LineEnd = l;
    c.LineEndChosen = true;
    return c;
}
// Default choices: the cases show commas, double-quote enclosure, a backslash escape and the line
// end detected from the file.
const TDelimitedChoices kDefault;
} // namespace

// The first non-blank line is the header and sets the width. Later rows are padded or cut to it,
// all-empty rows are dropped, and a line end inside an enclosure is text and is not used to detect
// the file's line end.
INSTANTIATE_TEST_SUITE_P(
    Rules, DelimitedTextCases,
    ::testing::Values(
        TParseCase{"the empty field at the end of a line comes back through the padding",
                   "x,y,z\r\na,b,\r\n", kDefault, {{"x", "y", "z"}, {"a", "b", ""}}},
        TParseCase{"a quoted comma stays in its field", "h1,h2\r\n\"a,b\",c\r\n", kDefault, {{"h1", "h2"}, {"a,b", "c"}}},
        TParseCase{"a doubled enclosure inside an enclosed field is one literal enclosure",
                   "h,i\r\n\"say \"\"hi\"\"\",\"\"\"\"\r\n", kDefault, {{"h", "i"}, {"say \"hi\"", "\""}}},
        TParseCase{"an empty enclosed field stays empty", "a,b,c\r\n\"\",x,\"\"\r\n", kDefault, {{"a", "b", "c"}, {"", "x", ""}}},
        TParseCase{"the escape character makes a literal enclosure", "h\r\n\"say \\\"hi\\\"\"\r\n", kDefault,
                   {{"h"}, {"say \"hi\""}}},
        TParseCase{"a separator right after an opening enclosure ends the empty field", "a,b,c\r\n\",x\",y\r\n",
                   kDefault, {{"a", "b", "c"}, {"", "x", "y"}}},
        TParseCase{"empty fields in the middle are kept", "a,b,c\r\n1,,3\r\n", kDefault, {{"a", "b", "c"}, {"1", "", "3"}}},
        TParseCase{"a line end inside quotes is text", "a,b\r\n\"l1\r\nl2\",x\r\n", kDefault, {{"a", "b"}, {"l1\r\nl2", "x"}}},
        TParseCase{"all-empty rows after the header are removed, long rows cut", "a,b\r\n\r\n,\r\n1,2,3\r\n", kDefault,
                   {{"a", "b"}, {"1", "2"}}},
        TParseCase{"the last line needs no terminator", "a;b\r\n1;2", With(TFieldTerminator::Semicolons), {{"a", "b"}, {"1", "2"}}},
        TParseCase{"LF lines", "a\tb\n1\t2\n", With(TFieldTerminator::Tabs, TLineTerminator::Lf), {{"a", "b"}, {"1", "2"}}},
        TParseCase{"CR lines", "a b\r1 2\r", With(TFieldTerminator::Spaces, TLineTerminator::Cr), {{"a", "b"}, {"1", "2"}}},
        TParseCase{"CR LF lines read as a chosen LF keep the CR, but no column name does", "a,b\r\n1,2\r\n",
                   Chosen(TLineTerminator::Lf), {{"a", "b"}, {"1", "2\r"}}},
        TParseCase{"the default line end is the file's own: LF", "a,b\n1,2\n", kDefault, {{"a", "b"}, {"1", "2"}}},
        TParseCase{"the default line end is the file's own: CR", "a,b\r1,2\r", kDefault, {{"a", "b"}, {"1", "2"}}},
        TParseCase{"a line end inside an enclosed field does not decide", "a,\"b\nc\"\r\n1,2\r\n", kDefault,
                   {{"a", "b\nc"}, {"1", "2"}}},
        TParseCase{"a chosen CR LF wins over the file's LF", "a,b\n1,2\n", Chosen(TLineTerminator::CrLf),
                   {{"a", "b\n1", "2"}}},
        TParseCase{"blank rows before the header are passed over", "\r\n,,\r\nName\r\nx\r\n", kDefault, {{"Name"}, {"x"}}},
        TParseCase{"custom characters", "a|b##1|'x|y'##",
                   Custom("|", "'", "##", "~"), {{"a", "b"}, {"1", "x|y"}}},
        TParseCase{"a title-only first line is the whole header", "Title\r\na,b\r\n", kDefault, {{"Title"}, {"a"}}},
        TParseCase{"UTF-8 with a byte-order mark", "\xEF\xBB\xBFN\xC3\xA4me\r\nZ\xC3\xBCrich\r\n", kDefault,
                   {{QString::fromUtf8("N\xC3\xA4me")}, {QString::fromUtf8("Z\xC3\xBCrich")}}},
        TParseCase{"not valid UTF-8: Windows-1252", "N\xE4me\r\n\x80 5\r\n", kDefault,
                   {{QString::fromUtf8("N\xC3\xA4me")}, {QString::fromUtf8("\xE2\x82\xAC 5")}}},
        TParseCase{"an empty file has no header", "", kDefault, {}}));

// With default settings, input that is not text is refused outright.
TEST(DelimitedText, RefusesWhatIsNotText) {
    const TDelimitedSettings s;
    QByteArray junk;
    // 4096 bytes spread over the byte range fill the buffer, so it is not readable as text.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) % 256));
    EXPECT_THROW(ParseDelimitedText(junk, s), EImportError);

    QByteArray huge = "a\r\n\"" + QByteArray(kMaxFieldBytes + 10, 'x') + "\"\r\n";
    try {
        ParseDelimitedText(huge, s);
        FAIL() << "a field over the limit is refused";
    } catch (const EImportError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Line 2"))) << e.Message().toStdString();
    }

    TDelimitedChoices c;
    c.Terminator = TFieldTerminator::Custom;
    // A separator whose UTF-8 form is two bytes is refused already by TDelimitedSettings::From,
    // before any parsing.
    c.CustomTerminator = QString::fromUtf8("\xC2\xA7");
    EXPECT_THROW(TDelimitedSettings::From(c), EImportError);
}

TEST(DelimitedText, FileReadInBlocksEqualsTheBytesParsed) {
    // A field that spans several 1024-byte blocks and a multi-byte character at a block border.
    QByteArray bytes = "Name,Notes\r\n";
    // Pads the second line so that the text before the two-byte é is 1021 bytes long.
    bytes += QByteArray(1021 - bytes.size(), 'n') + "\xC3\xA9,x\r\n";
    // A 3000-byte enclosed field that must be joined across several reads.
    bytes += "\"" + QByteArray(3000, 'q') + "\",y\r\n";
    const QString path = vztest::NewTempFolder() + QStringLiteral("/blocks.csv");
    ASSERT_TRUE(vztest::WriteAll(path, bytes));
    const TImportTable fromFile = ReadDelimitedFile(path, TDelimitedSettings());
    EXPECT_EQ(Texts(fromFile), Texts(ParseDelimitedText(bytes, TDelimitedSettings())));
    ASSERT_EQ(fromFile.Rows.size(), 3);
    // The padded row ends in an intact é, so the reads did not split the character.
    EXPECT_TRUE(fromFile.Rows[1][0].toString().endsWith(QString::fromUtf8("n\xC3\xA9")));
}

TEST(DelimitedText, RowsReadFromTheFileAsTheyComeEqualTheWholeTable) {
    QByteArray bytes = "Name,Start\n";
    for (int i = 0; i < 3000; ++i)
        bytes += "\"row " + QByteArray::number(i) + " \"\"quoted\"\"\"," + QByteArray::number(1900 + i) + "\n";
    const QString path = vztest::NewTempFolder() + QStringLiteral("/rows.csv");
    ASSERT_TRUE(vztest::WriteAll(path, bytes));
    // Rows are pulled one at a time after the header. Next returns false at the end, and by then
    // Fraction reports 1.0.
    const std::unique_ptr<TImportRows> rows = ReadDelimitedRows(path, TDelimitedSettings::From({}));
    TImportTable streamed;
    streamed.Rows.append(rows->Header());
    TImportRow row;
    while (rows->Next(row))
        streamed.Rows.append(row);
    EXPECT_DOUBLE_EQ(rows->Fraction(), 1.0);
    EXPECT_EQ(Texts(streamed), Texts(ParseDelimitedText(bytes, TDelimitedSettings::From({}))));
    ASSERT_EQ(streamed.DataRowCount(), 3000);
    // Row 0 is the header, so index 3000 is the last data row, with its doubled quotes reduced to
    // single ones.
    EXPECT_EQ(streamed.Rows[3000][0].toString(), QStringLiteral("row 2999 \"quoted\""));
    // The optional limit of 10 stops ReadDelimitedFile after ten data rows.
    EXPECT_EQ(ReadDelimitedFile(path, TDelimitedSettings::From({}), 10).DataRowCount(), 10);
}

TEST(DelimitedText, ASourceOfBlankRowsHoldsNoRows) {
    const QString folder = vztest::NewTempFolder();
    struct {
        const char* What;
        QByteArray Bytes;
    } cases[] = {
        {"empty", ""},
        {"a few blank lines", "\r\n\r\n,,\r\n"},
        {"more blank lines than the header is looked for in", QByteArray(3 << 20, '\n') + "Name\nlate\n"},
    };
    for (const auto& c : cases) {
        const QString path = folder + QStringLiteral("/blank.csv");
        ASSERT_TRUE(vztest::WriteAll(path, c.Bytes));
        try {
            // Reaching the next line means no exception was thrown, which counts as a failure.
            ReadDelimitedRows(path, TDelimitedSettings::From({}));
            ADD_FAILURE() << c.What << ": no error";
        } catch (const EImportError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("The source holds no rows.")) << c.What;
        }
    }
}
