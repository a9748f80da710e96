// SPDX-License-Identifier: GPL-3.0-or-later
// The scale report: the size text, the scaled cell, the rows in list order, escaping, the
// character set, and the private folder it is written to.
#include "ExchangeFixture.h"

#include "exchange/ScaleReport.h"
#include "storage/PrivateFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Qt's simplified trims both ends and turns each run of white space into one space. This lets the
// checks ignore padding and line breaks.
QString Simplified(const QString& text) {
    return text.simplified();
}
} // namespace

TEST(ScaleTextTest, SizeTextAndScaledCell) {
    // Size text that is not a whole number, such as "abc" or "2.5", counts as 1.
    EXPECT_EQ(ScaleSize(QStringLiteral("abc")), 1);
    EXPECT_EQ(ScaleSize(QStringLiteral("2.5")), 1);
    EXPECT_EQ(ScaleSize(QStringLiteral("25")), 25);
    // The range 1900..2000 on an axis that starts at 1900 with span 100, at size 1, gives (1900 -
    // 1900) / 100 = 0.00 to (2000 - 1900) / 100 = 1.00.
    const QString span = ScaledValueText({1900, 2000}, 1900, 100, 1, QStringLiteral("m"));
    EXPECT_EQ(Simplified(span), QStringLiteral("0.00 - 1.00 m"));
    EXPECT_EQ(span.indexOf(QStringLiteral("0.00")), 96) << "padded to 100 characters";
    // (1950 - 1900) / 100 × 10 = 5.00.
    EXPECT_EQ(Simplified(ScaledValueText({1950, 1950}, 1900, 100, 10, QStringLiteral("cm"))),
              QStringLiteral("5.00 cm"));
    // Texts that round alike are one value.
    EXPECT_EQ(Simplified(ScaledValueText({1950, 1950.0001}, 1900, 100, 10, QStringLiteral("cm"))),
              QStringLiteral("5.00 cm"));
}

class ScaleReportTest : public ExchangeFixture {};

TEST_F(ScaleReportTest, RowsScaleEventsAgainstTheAxisAndEscapeTheirTexts) {
    SetUnits(usSteps);
    Add(QStringLiteral("Whole <b>span</b> & more"), 100, 200);
    Add(QStringLiteral("Точка"), 150);
    Show(100, 200);
    // Start 100 and span 100 fix the numbers below: the event at 150 scales to 0.50 at size 1.
    ASSERT_EQ(tl.Axis().StartValue(), 100);
    ASSERT_EQ(tl.Axis().Span(), 100);
    TScaleRequest request;
    // "abc" falls back to size 1, which is why the report shows "1 m&lt;script&gt;".
    request.Size = QStringLiteral("abc");
    request.Unit = QStringLiteral("m<script>");
    request.Title = QStringLiteral("A & B <i>");
    const QString page = BuildScaleReport(tl, request);
    EXPECT_TRUE(page.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(page.contains(QStringLiteral("<title>Scaled Vezizivu</title>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Vezizivu - A &amp; B &lt;i&gt;</h1>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Target timeline size: <b>1 m&lt;script&gt;</b>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>span")));
    // Rows alternate between two background colours, and the colour of the even rows comes first.
    const qsizetype first = page.indexOf(QStringLiteral("<tr bgcolor=\"#EEEEEE\">\n<td>\n"));
    const qsizetype second = page.indexOf(QStringLiteral("<tr bgcolor=\"#DDDDDD\">\n<td>\n"));
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first) << "even rows first, odd rows second";
    const QString rows = Simplified(page.mid(first));
    EXPECT_TRUE(rows.contains(QStringLiteral("&lt;b&gt;span&lt;/b&gt; &amp; more")));
    EXPECT_TRUE(rows.contains(QStringLiteral("<td> 0.00 - 1.00 m&lt;script&gt; </td>")));
    EXPECT_TRUE(rows.contains(QStringLiteral("<td> 0.50 m&lt;script&gt; </td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("Точка")));
}

TEST_F(ScaleReportTest, WrittenInUtf8IntoAPrivateFolder) {
    const QString path = WriteScaleReport(QStringLiteral("<p>Точка</p>"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("tmp_scale_rpt.html"));
    const QString reportFolder = QFileInfo(path).absolutePath();
    EXPECT_NE(QDir(reportFolder), QDir(QDir::tempPath())) << "never the shared temporary folder itself";
    EXPECT_TRUE(IsPrivateFolder(reportFolder + QLatin1Char('/')));
    // The folder grants neither read nor search permission to the group or to others.
    EXPECT_EQ(QFileInfo(reportFolder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::ExeGroup | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(vztest::ReadAll(path), QStringLiteral("<p>Точка</p>").toUtf8());
    // Written again, the same file is replaced.
    EXPECT_EQ(WriteScaleReport(QStringLiteral("x")), path);
    EXPECT_EQ(vztest::ReadAll(path), QByteArray("x"));
}
