// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchPlan.h"
#include "search/TdtmSQL.h"
#include "search/TSearchRequest.h"
#include "storage/Database.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <random>

namespace {
// The IDs a query returns, in its order.
std::vector<qint64> Ids(TDatabase& db, const QString& sql) {
    // Keeps the first column of each row in the order returned. Comparing two of these vectors
    // therefore checks row order as well as which rows came back.
    std::vector<qint64> ids;
    // Builder texts end in a CRLF line break, so they are trimmed before being prepared.
    TSqlStatement st = db.Prepare(sql.trimmed());
    while (st.Step())
        ids.push_back(st.ColumnInt64(0));
    return ids;
}

QString QueryPlan(TDatabase& db, const QString& sql) {
    QStringList steps;
    // Column 3 of SQLite's EXPLAIN QUERY PLAN output is the step's detail text. The steps are
    // joined with " | " so one contains check can search the whole plan.
    TSqlStatement st = db.Prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql.trimmed());
    while (st.Step())
        steps << st.ColumnText(3);
    return steps.join(QStringLiteral(" | "));
}
} // namespace

class SearchPlanTest : public ::testing::Test {
protected:
    // Each test gets a fresh folder holding new Event and Category table files, with categories 1
    // and 2 inserted.
    void SetUp() override {
        const QString folder = vztest::NewTempFolder("plan") + "/";
        TDatabase::CreateTableFile(folder + "Event.ff2", EventTableDef());
        TDatabase::CreateTableFile(folder + "Category.ff2", CategoryTableDef());
        db.Open(folder);
        db.Execute("INSERT INTO Category (ID, Name) VALUES (1, 'Wars'), (2, 'Kings')");
    }
    // IDs count up from 1, and Name defaults to "Event N". CategoryID is null for every third ID
    // and otherwise id%2+1. For example, ID 4 gets 1, ID 5 gets 2 and ID 6 gets null.
    void Add(double start, const QVariant& end, const QString& name = QString()) {
        ++id;
        db.Execute("INSERT INTO Event (ID, Name, Description, CategoryID, Start, \"End\") VALUES "
                   "(?1, ?2, ?3, ?4, ?5, ?6)",
                   {id, name.isEmpty() ? QStringLiteral("Event %1").arg(id) : name,
                    QStringLiteral("about %1").arg(id),
                    id % 3 == 0 ? QVariant() : QVariant(id % 2 + 1), start, end});
    }
    // Every range text the builder makes, as built and as a view stores it, selects exactly the
    // rows of its planned text, in the same order.
    void ExpectSameRows() {
        TdtmSQL builder;
        int planned = 0, count = 0;
        // d1 takes 21 values from -70 to 70 in steps of 7, and each is paired with 5 widths,
        // giving 105 ranges. Width -3 makes a reversed range whose end lies below its start.
        for (double d1 = -70; d1 <= 70; d1 += 7)
            for (int width : {-3, 0, 1, 5, 30}) {
                const double d2 = d1 + width;
                QStringList texts = {
                    builder.MakeSimpleSQL("", smSimpleWithRange, {d1, d2}),
                    builder.MakeSimpleSQL("event", smSimpleWithRange, {d1, d2}),
                    builder.MakeSQL("", "about", "", smFullWithRange, {"Wars"}, {d1, d2})};
                // The first text is also passed through a request's SetSql and Sql, the form a
                // view keeps, which lacks the CRLF breaks.
                TSearchRequest stored;
                stored.SetSql(texts[0]);
                texts << stored.Sql().trimmed();
                for (const QString& sql : texts) {
                    ++count;
                    const QString run = PlannedSearchSql(sql, db);
                    // Counts the texts that PlannedSearchSql rewrote. The final check requires
                    // every one of the 420 texts to have been rewritten.
                    planned += run != sql;
                    // ASSERT stops the run at the first range whose rows differ, printing the
                    // range and the rewritten text.
                    ASSERT_EQ(Ids(db, run), Ids(db, sql)) << d1 << ".." << d2 << "\n"
                                                          << run.toStdString();
                }
            }
        EXPECT_EQ(planned, count) << "every range text gets its bound";
    }

    TDatabase db;
    int id = 0;
};

TEST_F(SearchPlanTest, TheStartBoundKeepsEveryRowOfTheRange) {
    // A fixed seed makes the 600 random rows the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-80, 80);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int i = 0; i < 600; ++i) {
        // About half the starts are rounded to whole numbers, so many land exactly on the
        // whole-number range bounds. The rest are fractional.
        const double start = kind(random) < 5 ? std::round(at(random)) : at(random);
        // Kinds 0 to 2 (about 30%) give points with a null End, 3 gives End equal to Start, 4
        // gives a reversed span of up to 10, and 5 to 9 give spans of up to 20.
        switch (kind(random)) {
        case 0:
        case 1:
        case 2:
            Add(start, QVariant());
            break; // points
        case 3:
            Add(start, start);
            break; // End = Start
        case 4:
            Add(start, start - std::abs(at(random)) / 8);
            break; // reversed
        default:
            Add(start, start + std::abs(at(random)) / 4);
            break; // spans
        }
    }
    // The longest span ends exactly on a bound, and rows without a Start never match.
    Add(-50, -10);
    Add(-30.5, 9.5);
    db.Execute("INSERT INTO Event (ID, Name, Start, \"End\") VALUES (9001, 'no start', NULL, 5), "
               "(9002, 'nothing', NULL, NULL)");
    ExpectSameRows();

    // Only points and reversed spans: the largest span is negative, points inside still count.
    db.Execute("DELETE FROM Event WHERE \"End\" >= Start");
    // The largest span is now negative. The rows kept by the bound must still match those of the
    // plain text.
    ASSERT_LT(*LargestEventSpan(db), 0);
    ExpectSameRows();
}

TEST_F(SearchPlanTest, RangeSearchesUseTheStartIndexAndOthersReadTheTable) {
    // Every row spans 2, so the largest span is 2.
    for (int i = 0; i < 50; ++i)
        Add(i, i + 2);
    TdtmSQL builder;
    const QString range =
        PlannedSearchSql(builder.MakeSimpleSQL("", smSimpleWithRange, {10, 20}), db);
    // The added start bound reaches down to 6, below the range start 10 minus the span 2. This
    // catches rows that start before 10 but run into the range.
    EXPECT_TRUE(range.contains(
        "where (A.ID <> -1) and (A.Start >= 6 and A.Start <= 20) and ((A.Start <= 20"))
        << range.toStdString() << ": span 2 and a margin below";
    // The added bound lets SQLite use the XStartEndName index with a range on Start.
    EXPECT_TRUE(QueryPlan(db, range).contains("USING INDEX XStartEndName (Start>? AND Start<?)"))
        << QueryPlan(db, range).toStdString();

    const QString keywords =
        PlannedSearchSql(builder.MakeSimpleSQL("battle", smSimpleNoRange, {0, 0}), db);
    // A search without a range gets NOT INDEXED on Event, which makes SQLite scan the table
    // instead of using an index.
    EXPECT_TRUE(keywords.contains("from Event A NOT INDEXED \r\nleft join"))
        << keywords.toStdString();
    EXPECT_TRUE(QueryPlan(db, keywords).startsWith("SCAN A"))
        << QueryPlan(db, keywords).toStdString();
    // The hint changes only the plan. The rows and their order stay the same.
    EXPECT_EQ(Ids(db, keywords), Ids(db, builder.MakeSimpleSQL("battle", smSimpleNoRange, {0, 0})));
}

TEST_F(SearchPlanTest, TextsItCannotVouchForRunAsTheyAre) {
    Add(1, 2);
    TdtmSQL builder;
    const QString range = builder.MakeSimpleSQL("", smSimpleWithRange, {10, 20});
    QString mismatched = range;
    // Each altered text breaks the exact shape the planner expects: a changed start bound, the
    // range condition compared to 0, a Start condition of its own, or a different table.
    mismatched.replace("A.Start >= 10", "A.Start >= 11");
    QString compared = range;
    compared.replace(")) \r\n\r\norder by", ")) = 0 \r\norder by");
    const QString ownStart = builder.MakeSQL("", "", "", smFullNoRange, {}, {0, 0})
                                 .replace("(A.ID <> -1) ", "(A.ID <> -1) and A.Start > 3 ");
    const QString other = QString(range).replace("from Event A", "from Event2 A");
    // The overload given a span of 5.0 returns each of these texts unchanged.
    for (const QString& sql : {QString("select * from Event A where A.Start > 5"), mismatched,
                               compared, other, ownStart})
        EXPECT_EQ(PlannedSearchSql(sql, 5.0), sql) << sql.toStdString();
    EXPECT_EQ(PlannedSearchSql(range, std::nullopt), range) << "no span known";

    // A text stored in End cannot be measured, so the bound is not added.
    db.Execute("INSERT INTO Event (ID, Name, Start, \"End\") VALUES (77, 'odd', 3, 'soon')");
    EXPECT_EQ(LargestEventSpan(db), std::nullopt);
    EXPECT_EQ(PlannedSearchSql(range, db), range);
}

TEST(SearchPlan, CountingDropsOnlyTheBuildersOrdering) {
    const QString built = TdtmSQL().MakeSimpleSQL("war", smSimpleNoRange, {0, 0});
    // Builder output ends with its fixed ordering clause and a CRLF break.
    EXPECT_TRUE(built.endsWith("order by A.Start, A.\"End\", A.Name\r\n"));
    EXPECT_FALSE(WithoutOrderBy(built).contains("order by"));
    // Everything before the builder's "order by" is kept as it was.
    EXPECT_TRUE(WithoutOrderBy(built).startsWith(built.left(built.indexOf("order by"))));
    // An ordering clause other than the builder's exact one is left in place.
    EXPECT_EQ(WithoutOrderBy("select * from Event order by Name"),
              "select * from Event order by Name");
}
