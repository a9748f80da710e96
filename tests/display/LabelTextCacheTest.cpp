// SPDX-License-Identifier: GPL-3.0-or-later
// The label text cache: widths as the font measures them, reuse, and its bound.
#include "display/TtlLabelTextCache.h"

#include <gtest/gtest.h>

#include <QFont>

TEST(LabelTextCacheTest, MeasuresLikeTheFontAndKeepsTheMostRecentWithinItsBound) {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    const QFontMetrics metrics(font);
    TtlLabelTextCache cache(40);
    struct TCase {
        QString Text;
        QStringList Lines;
    };
    const TCase cases[] = {
        {"Short", {"Short"}},
        {"A longer first line\nshort", {"A longer first line", "short"}},
        {"", {""}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        int widest = 0;
        for (const QString& line : c.Lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const TtlLabelTextCache::TEntry& entry = cache.Get("f", c.Text, c.Lines, metrics);
        EXPECT_EQ(entry.Width, widest);
        ASSERT_EQ(entry.Lines.size(), c.Lines.size());
        EXPECT_EQ(entry.Lines.back().text(), c.Lines.back());
    }
    // The same text in another font is another entry; the bound drops the oldest first.
    cache.Get("g", "Short", {"Short"}, metrics);
    EXPECT_LE(cache.Characters(), 40);
    const qsizetype before = cache.Count();
    cache.Get("g", "Short", {"Short"}, metrics);
    EXPECT_EQ(cache.Count(), before);
    // A text longer than the whole bound is still measured, and stays alone.
    const QString huge(100, QLatin1Char('x'));
    EXPECT_EQ(cache.Get("f", huge, {huge}, metrics).Width, metrics.horizontalAdvance(huge));
    EXPECT_EQ(cache.Count(), 1);
}
