// SPDX-License-Identifier: GPL-3.0-or-later
// The row reader gives every value of every row as the query's own fields do.
#include "StorageFixture.h"

#include "common/Errors.h"
#include "storage/Query.h"
#include "storage/RowReader.h"
#include "storage/SqlMeter.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
// What one field of one row reads as.
struct TRead {
    bool Null;
    int Int;
    double Double;
    // The ok flag that the reader's double accessor sets, kept apart from the value so that a
    // failed conversion reading 0 differs from a stored 0.
    bool DoubleOk;
    bool Bool;
    QString Text;
    QVariant Value;
    bool operator==(const TRead& o) const {
        // NaN never equals itself: compared through its bits.
        const bool sameDouble = Double == o.Double || (std::isnan(Double) && std::isnan(o.Double));
        // Every accessor's answer must match. Text is also compared on isNull because QString's ==
        // counts a null and an empty string as equal, and only that check tells a NULL field from
        // ''. Value is also compared on its type id, so the same number held as another type does
        // not pass.
        return Null == o.Null && Int == o.Int && sameDouble && DoubleOk == o.DoubleOk &&
               Bool == o.Bool && Text == o.Text && Text.isNull() == o.Text.isNull() &&
               Value == o.Value && Value.typeId() == o.Value.typeId();
    }
};

// Lets gtest print both sides of a failing EXPECT_EQ on TRead. Text is printed as UTF-8 through
// toStdString, and Value only by its type id.
std::ostream& operator<<(std::ostream& out, const TRead& r) {
    return out << "{null " << r.Null << ", int " << r.Int << ", double " << r.Double << " ok "
               << r.DoubleOk << ", bool " << r.Bool << ", text \"" << r.Text.toStdString()
               << "\", type " << r.Value.typeId() << "}";
}
} // namespace

// An open database over the fixture's empty table files, with two groups: one with every column
// filled, and one with a non-ASCII name and a NULL icon and format. The events' CategoryID values
// 1, 2, 99, 'two' and NULL give the left join matched rows, rows with no match, and NULL join
// keys.
class RowReaderTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        // Must come after StorageFixture::SetUp, which creates the Event and Category table files
        // in folder.
        db.Open(folder);
        db.Execute("INSERT INTO Category (ID, Name, Icon, Colour, Format) VALUES "
                   "(1, 'Wars', x'89504e47', 'clRed', 'Font=Arial'), (2, 'Ünïcödé', NULL, '', NULL)");
    }
    TDatabase db;
};

TEST_F(RowReaderTest, ReadsEveryValueAsTheQueryFields) {
    // Each row stores values of every kind the engine keeps, in columns of every field type:
    // ordinary ones, NULLs, unicode, huge and negative numbers, and damaged rows whose values
    // are not of their column's type.
    const char* rows[] = {
        "(1, 'Plain', 'A description.', 10.5, 20, 1, 1, 3.25, 'BarColor=clRed', 0, 7, NULL)",
        "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
        "(3, 'Zoë – 東京 🎉', 'two' || char(13, 10) || 'lines', -1e300, 1.7976931348623157e308, 0, 2, "
        "-0.0, '', -5, -2147483648, 'https://example.org')",
        "(4, 42, x'00ff10', 'abc', '12.5', 'yes', 99, '3e2', 'x', 2147483648, 9.9e15, 77)",
        "(5, '', '', 1e-320, -7, 2, 'two', 9223372036854775807, NULL, '', 1.5, x'')",
        "(6, '  ', 'tab\there', 0, 0, -1, NULL, -9223372036854775808, 'BlownAway=1', 3.9, -3.5, 'é')",
    };
    // Each row's text is appended to the statement as raw SQL, not bound, so the engine itself
    // evaluates literals such as x'00ff10' and char(13, 10) and stores whatever value results,
    // even one that differs from the column's type.
    for (const char* row : rows)
        db.Execute(QStringLiteral("INSERT INTO Event (ID, Name, Description, Start, \"End\", boo1, "
                                  "CategoryID, dbl1, Formatting, ParentID, X, Links) VALUES ") +
                   QString::fromUtf8(row));
    // A result column without a declared type keeps the engine's value as it is.
    TQuery q(db, "q",
             "select A.*, B.*, A.Start * 2 as Twice, A.Name || '!' as Called from Event A "
             "left join Category B on A.CategoryID = B.ID order by A.ID");
    // The reader is built on an open query. Later checks show that it reads from the first row and
    // leaves the query's current row where it was.
    q.Open();
    std::vector<std::vector<TRead>> read;
    TRowReader reader(q);
    int rowNumber = 0;
    while (reader.Next()) {
        // Row() counts from 0 and goes up by one each time Next returns true.
        EXPECT_EQ(reader.Row(), rowNumber++);
        std::vector<TRead>& values = read.emplace_back();
        // Every accessor is called on every field, so each conversion is checked on every kind of
        // value, not only the one that suits the column.
        for (int f = 0; f < int(q.Fields().size()); ++f) {
            bool ok = false;
            const double d = reader.Double(f, &ok);
            values.push_back({reader.IsNull(f), reader.Int(f), d, ok, reader.Bool(f), reader.Text(f),
                              reader.Value(f)});
        }
    }
    // Once Next has returned false, calling it again still gives false and does not start over.
    EXPECT_FALSE(reader.Next()) << "stays past the end";
    ASSERT_EQ(read.size(), std::size(rows));
    EXPECT_EQ(q.RecNo(), 1) << "the query's current row does not move";
    size_t row = 0;
    for (q.First(); !q.Eof(); q.Next(), ++row) {
        for (int f = 0; f < int(q.Fields().size()); ++f) {
            const QVariant v = q.Value(f);
            bool ok = false;
            const double d = v.toDouble(&ok);
            const TRead expected{!v.isValid(), v.toInt(), d, ok, v.toBool(), v.toString(), v};
            EXPECT_EQ(read[row][size_t(f)], expected)
                << "row " << row << ", field " << q.Fields()[size_t(f)].Name.toStdString();
        }
    }
    // Both passes must cover all six inserted rows.
    EXPECT_EQ(row, std::size(rows));
}

// The query is opened and moved to its second row before the reader starts. The reader still
// yields all three names from the first row, and the rows it fetched become the query's own.
TEST_F(RowReaderTest, ReadsRowsTheQueryHasAlreadyReadAndKeepsThoseItReads) {
    AddEvents(db, {{1, "a", 1, 2}, {2, "b", 3, 4}, {3, "c", 5, 6}});
    TQuery q(db, "q", "select ID, Name from Event order by ID");
    q.Open();
    q.Next(); // the query has read its second row
    QStringList names;
    TRowReader reader(q);
    while (reader.Next())
        names << reader.Text(1);
    EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
    // The query's current row is still the one it had moved to before the reader was built.
    EXPECT_EQ(q.AsString("Name"), "b");
    EXPECT_EQ(q.RecordCount(), 3) << "counted from the rows read";
    // The table is emptied after the read; walking the query again still gives the three names, so
    // it serves the rows already fetched and does not re-run the statement.
    db.Execute("DELETE FROM Event");
    QStringList again;
    for (q.First(); !q.Eof(); q.Next())
        again << q.AsString("Name");
    EXPECT_EQ(again, names) << "the rows read are the query's snapshot";
}

TEST_F(RowReaderTest, KeepsTheQuerysBudgetAndRefusesAClosedQuery) {
    std::vector<std::tuple<int, QString, double, double>> many;
    for (int i = 1; i <= 2000; ++i)
        many.emplace_back(i, QStringLiteral("e%1").arg(i), i, i + 1);
    AddEvents(db, many);
    // The cross join of 2000 events with themselves has 2000 × 2000 = 4,000,000 rows. Stepping
    // through them all under the budget set below is expected to throw ESqlBudgetError from Next,
    // not when the reader is built.
    TQuery q(db, "q", "select a.ID, b.ID from Event a, Event b");
    q.SetBudget(TSqlBudget{20000, 0});
    q.Open();
    TRowReader reader(q);
    EXPECT_THROW(
        {
            while (reader.Next()) {
            }
        },
        ESqlBudgetError);
    TQuery closed(db, "c", "select ID from Event");
    // A query that was never opened: building a reader on it throws EDatabaseError.
    EXPECT_THROW(TRowReader{closed}, EDatabaseError);
}
