// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocaleScope.h"
#include "time/TmLnDateUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a date-time in UTC, so the expected numbers do not depend on the machine's time zone.
// Hour through millisecond default to midnight.
QDateTime Utc(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms), Qt::UTC);
}

// One table row: a date-time and the day number it must convert to and from.
struct TDateCase {
    QDateTime DateTime;
    double Value;
};

// The rows cover day 0, the days either side of it, negative values with a time of day, and the
// first and last milliseconds of years 1 and 9999. For example, 1 Jan 1800 is -36522: the 100
// years up to 1 Jan 1900 hold 24 leap days, 36524 days in all, and 1 Jan 1900 is day 2.
const TDateCase DateCases[] = {
    {Utc(1899, 12, 30), 0.0},
    {Utc(1899, 12, 31), 1.0},
    {Utc(1900, 1, 1), 2.0},
    {Utc(1899, 12, 30, 12), 0.5},
    {Utc(1899, 12, 29, 6), -1.25}, // whole part the day, |fraction| the time
    {Utc(1899, 12, 29, 18), -1.75},
    {Utc(1800, 1, 1), -36522.0},
    {Utc(1600, 3, 1, 12), -109511.5},
    {Utc(1, 1, 1), -693593.0},
    {Utc(1, 1, 1, 23, 59, 59, 999), -693593.0 - 86399999.0 / 86400000},
    {Utc(2000, 2, 29, 18), 36585.75},
    {Utc(2001, 3, 21), 36971.0},
    {Utc(9999, 12, 31, 23, 59, 59, 999), 2958465.0 + 86399999.0 / 86400000},
};

class DateNumberCase : public ::testing::TestWithParam<TDateCase> {};

// Every row must convert exactly in both directions, both to a full date-time and to a date only.
TEST_P(DateNumberCase, ConvertsBothWays) {
    const TDateCase& c = GetParam();
    EXPECT_DOUBLE_EQ(DateTimeToValue(c.DateTime), c.Value);
    EXPECT_EQ(ValueToDateTime(c.Value), c.DateTime);
    EXPECT_EQ(ValueToDate(c.Value), c.DateTime.date());
    // DateToValue takes only a date, so it is checked just for rows at midnight, where the value
    // has no fraction to lose.
    if (c.DateTime.time() == QTime(0, 0)) {
        EXPECT_EQ(DateToValue(c.DateTime.date()), c.Value);
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, DateNumberCase, ::testing::ValuesIn(DateCases));

// Round-trips 20000 UTC date-times spread over the whole supported range, not only the hand-picked
// table rows.
TEST(DateNumbers, MillisecondsRoundTripAcrossTheWholeRange) {
    // A fixed pseudo-random walk over days of years 1 to 9999 and milliseconds of the day.
    quint64 state = 12345;
    // A 64-bit linear congruential step that returns the upper 31 bits of the new state, because
    // the low bits of such a generator repeat quickly. The fixed seed makes every run test the
    // same values.
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 33;
    };
    // Julian day numbers turn the dates into one contiguous integer range. A remainder below days
    // therefore picks any day from 1 Jan 0001 to 31 Dec 9999, and the +1 makes the last day
    // reachable.
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const qint64 days = QDate(9999, 12, 31).toJulianDay() - first + 1;
    for (int i = 0; i < 20000; ++i) {
        const QDate date = QDate::fromJulianDay(first + qint64(next() % quint64(days)));
        // There are 86400000 milliseconds in a day, so any millisecond of the day can be drawn.
        const QTime time = QTime::fromMSecsSinceStartOfDay(int(next() % 86400000));
        const QDateTime dt(date, time, Qt::UTC);
        // ASSERT stops at the first mismatch and prints that date-time in ISO form with
        // milliseconds, instead of reporting up to 20000 failures.
        ASSERT_EQ(ValueToDateTime(DateTimeToValue(dt)), dt)
            << dt.toString(Qt::ISODateWithMs).toStdString();
    }
}

// A local date-time converts by its clock reading, not its UTC instant. 18:00 is 18/24 of a day,
// so the result is 36971.75 in any time zone.
TEST(DateNumbers, LocalDateTimesConvertByTheirWallClockReading) {
    const QDateTime local(QDate(2001, 3, 21), QTime(18, 0), Qt::LocalTime);
    EXPECT_DOUBLE_EQ(DateTimeToValue(local), 36971.75);
}

TEST(DateNumbers, RoundsUpToMidnightIntoTheNextDay) {
    EXPECT_EQ(ValueToDateTime(1.99999999999), Utc(1900, 1, 1));
    EXPECT_EQ(ValueToDateTime(-1.99999999999), Utc(1899, 12, 30));
}

// One day past either end, a value at or rounding to the midnight after 31 Dec 9999, NaN and both
// infinities all give an invalid date and an empty text.
TEST(DateNumbers, NumbersOutsideYearsOneTo9999HaveNoDate) {
    for (double v : {MinDateValue - 1, MaxDateValue + 1, 2958465.9999999999, std::nan(""),
                     double(INFINITY), -double(INFINITY)}) {
        EXPECT_FALSE(ValueToDateTime(v).isValid()) << v;
        EXPECT_FALSE(ValueToDate(v).isValid()) << v;
        EXPECT_EQ(ShortDateText(v), QString()) << v;
    }
    // Invalid inputs convert to 0, the same number as 30 Dec 1899.
    EXPECT_EQ(DateToValue(QDate()), 0.0);
    EXPECT_EQ(DateTimeToValue(QDateTime()), 0.0);
}

TEST(DateNumbers, LinearDaysOrderNegativeNumbersByTime) {
    EXPECT_DOUBLE_EQ(DateValueToLinearDays(-1.25), -0.75);
    EXPECT_LT(DateValueToLinearDays(-1.0), DateValueToLinearDays(-1.25)); // midnight before 06:00
    EXPECT_DOUBLE_EQ(DateValueToLinearDays(36971.75), 36971.75);
}

// Each locale's short format must come out with four-digit years. WidenShortDateYears leaves
// quoted literal text alone, including a doubled quote inside it.
TEST(ShortDateFormat, WidensTwoDigitYearsOfTheDefaultLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB", "dd/MM/yyyy"},     {"en_US", "M/d/yyyy"},    {"de_DE", "dd.MM.yyyy"},
        {"bg_BG", "d.MM.yyyy 'г'."}, {"ko_KR", "yyyy. M. d."}, {"ja_JP", "yyyy/MM/dd"}};
    for (auto [name, format] : cases) {
        // The scope makes this locale the default for one loop pass and restores the previous
        // default when the pass ends.
        TLocaleScope scope{QLocale(QString::fromLatin1(name))};
        EXPECT_EQ(ShortDateFormat(), QString::fromUtf8(format)) << name;
    }
    EXPECT_EQ(WidenShortDateYears("dd 'yy' yy"), "dd 'yy' yyyy");
    EXPECT_EQ(WidenShortDateYears("'it''s' yy"), "'it''s' yyyy");
}

// For every locale and every date from year 1 to 9999, the text must match the locale's own
// formatting with ShortDateFormat and must read back to the same date.
TEST(ShortDateFormat, WritesLikeTheLocaleAndReadsItsOwnTextsBack) {
    const QDate dates[] = {QDate(1, 1, 1),     QDate(44, 3, 5),    QDate(1899, 12, 30),
                           QDate(2001, 3, 21), QDate(2000, 2, 29), QDate(9999, 12, 31)};
    for (const char* name : {"en_GB", "en_US", "de_DE", "bg_BG", "ko_KR", "fa_IR", "ar_EG"}) {
        const QLocale locale{QString::fromLatin1(name)};
        TLocaleScope scope{locale};
        for (const QDate& date : dates) {
            const QString text = ShortDateText(date);
            EXPECT_EQ(text, locale.toString(date, ShortDateFormat())) << name;
            EXPECT_EQ(ReadShortDate(text), date) << name << " " << text.toStdString();
        }
    }
}

// In the default locale these tests run with, one-digit days and months are read. An empty text, a
// day the month lacks and another layout give an invalid date. ShortDateText drops the time of
// day, so 36971.99 is still 21 Mar.
TEST(ShortDateFormat, ReadsSingleDigitDaysAndMonthsAndRefusesOthers) {
    EXPECT_EQ(ReadShortDate("5/3/1990"), QDate(1990, 3, 5));
    EXPECT_EQ(ReadShortDate("05/03/1990"), QDate(1990, 3, 5));
    EXPECT_FALSE(ReadShortDate("").isValid());
    EXPECT_FALSE(ReadShortDate("31/02/1990").isValid());
    EXPECT_FALSE(ReadShortDate("1990-03-05").isValid());
    EXPECT_EQ(ShortDateText(0.0), "30/12/1899");
    EXPECT_EQ(ShortDateText(36971.99), "21/03/2001");
}

} // namespace
