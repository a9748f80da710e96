// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "time/TmLnDateUtils.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

// Turns a calendar date into the day number the date utilities use; other tests show 21 March 2001
// as 36971 and 29 December 1899 as -1.
double Day(int y, int m, int d) {
    return DateToValue(QDate(y, m, d));
}

// A label level, a day number, and the label expected for it.
struct TTextCase {
    int Level;
    double Date;
    const char* Expected;
};

// Levels run from 0 to 9, from the full date to the century. The 11th, 12th and 13th take "th";
// parts of a day, such as +0.9, do not change the label; years are padded to four digits, as in
// 0044.
TEST(CalendarLabelText, FormatsEachLevelWithOrdinalSuffixes) {
    const TTextCase cases[] = {
        {0, Day(2001, 3, 21), "Wednesday 21st March 2001"},
        {0, Day(2002, 2, 2), "Saturday 2nd February 2002"},
        {0, Day(2001, 3, 23) + 0.9, "Friday 23rd March 2001"},
        {0, -1.25, "Friday 29th December 1899"},
        {1, Day(2001, 3, 12), "Mon 12th"},
        {1, Day(2001, 3, 1), "Thu 1st"},
        {1, Day(2001, 3, 11), "Sun 11th"},
        {1, Day(2001, 3, 13), "Tue 13th"},
        {1, Day(2001, 3, 22), "Thu 22nd"},
        {1, Day(2001, 3, 31), "Sat 31st"},
        {2, Day(2001, 3, 5), "05"},
        {2, Day(2001, 3, 21) + 0.75, "21"},
        {3, Day(2001, 3, 5), "March 2001"},
        {4, Day(2001, 3, 5), "March"},
        {5, Day(2001, 3, 5), "Mar"},
        {6, Day(2001, 3, 5), "M"},
        {6, Day(2001, 6, 30), "J"},
        {7, Day(2001, 3, 5), "2001"},
        {7, Day(44, 3, 5), "0044"},
        {8, Day(1990, 1, 1), "1990s"},
        {9, Day(1900, 1, 1), "1900s"},
    };
    // On failure the level and the day number are printed with the case.
    for (const TTextCase& c : cases)
        EXPECT_EQ(CalendarLabelText(c.Level, c.Date), QString::fromUtf8(c.Expected))
            << c.Level << " " << c.Date;
}

// A level, a day number, the start of the period that holds it, and the start of the next period.
struct TPeriodCase {
    int Level;
    double Date;
    double Start;
    double Next;
};

// Dates that are already a period start stay their own start, as with 1 January 1990 for decades;
// year 9999 ends at year 10000.
TEST(CalendarPeriods, StartAndNextAcrossMonthYearAndCenturyEnds) {
    const TPeriodCase cases[] = {
        {0, Day(2001, 3, 21) + 0.75, Day(2001, 3, 21), Day(2001, 3, 22)},
        {2, Day(1999, 12, 31) + 0.5, Day(1999, 12, 31), Day(2000, 1, 1)},
        {1, -1.25, -1.0, 0.0}, // 29 December 1899 06:00: the day starts at -1.0
        {3, Day(2000, 2, 15), Day(2000, 2, 1), Day(2000, 3, 1)},
        {4, Day(1999, 12, 10), Day(1999, 12, 1), Day(2000, 1, 1)},
        {5, Day(1850, 3, 15), Day(1850, 3, 1), Day(1850, 4, 1)},
        {6, Day(2001, 1, 31), Day(2001, 1, 1), Day(2001, 2, 1)},
        {7, Day(1987, 5, 14), Day(1987, 1, 1), Day(1988, 1, 1)},
        {7, Day(9999, 12, 31), Day(9999, 1, 1), Day(10000, 1, 1)},
        {8, Day(1987, 5, 14), Day(1980, 1, 1), Day(1990, 1, 1)},
        {8, Day(1990, 1, 1), Day(1990, 1, 1), Day(2000, 1, 1)},
        {9, Day(1987, 5, 14), Day(1900, 1, 1), Day(2000, 1, 1)},
        {9, Day(2000, 1, 1), Day(2000, 1, 1), Day(2100, 1, 1)},
        // No year 0: the first decade and century bands begin in year 1.
        {8, Day(5, 3, 3), Day(1, 1, 1), Day(10, 1, 1)},
        {9, Day(50, 6, 5), Day(1, 1, 1), Day(100, 1, 1)},
    };
    for (const TPeriodCase& c : cases) {
        EXPECT_EQ(CalendarPeriodStart(c.Level, c.Date), c.Start) << c.Level << " " << c.Date;
        EXPECT_EQ(CalendarPeriodNext(c.Level, c.Date), c.Next) << c.Level << " " << c.Date;
    }
}

// From a start in November 1899, thirty steps at every level must each move forward and land on a
// period start, so stepping never drifts.
TEST(CalendarPeriods, StepsFromAPeriodStartLandOnPeriodStarts) {
    for (int level = 0; level < CalendarLabelLevelCount; ++level) {
        double b = CalendarPeriodStart(level, Day(1899, 11, 17));
        for (int i = 0; i < 30; ++i) {
            const double n = CalendarPeriodNext(level, b);
            ASSERT_GT(n, b) << level;
            ASSERT_EQ(CalendarPeriodStart(level, n), n) << level;
            b = n;
        }
    }
    // Twelve steps by month from 1 January 2000 must land on 1 January 2001 exactly, across months
    // of different lengths.
    double month = Day(2000, 1, 1);
    for (int i = 0; i < 12; ++i)
        month = CalendarPeriodNext(3, month);
    EXPECT_EQ(month, Day(2001, 1, 1));
}

// Nominal lengths run from one day up to 36500 for a century; levels outside 0 to 9 get 1 here,
// not an error.
TEST(CalendarPeriods, NominalDays) {
    const int expected[] = {1, 1, 1, 30, 30, 30, 30, 365, 3650, 36500};
    for (int level = 0; level < CalendarLabelLevelCount; ++level)
        EXPECT_EQ(CalendarPeriodDays(level), expected[level]);
    EXPECT_EQ(CalendarPeriodDays(-1), 1);
    EXPECT_EQ(CalendarPeriodDays(10), 1);
}

// The other calendar functions refuse both neighbours of the valid range, -1 and 10, with
// EAssertionFailed.
TEST(CalendarLevels, LevelsOutsideZeroToNineAreRefused) {
    const QFont font;
    for (int level : {-1, 10}) {
        EXPECT_THROW(CalendarLabelText(level, 36971.0), EAssertionFailed);
        EXPECT_THROW(CalendarLabelSampleWidth(level, font), EAssertionFailed);
        EXPECT_THROW(CalendarPeriodStart(level, 36971.0), EAssertionFailed);
        EXPECT_THROW(CalendarPeriodNext(level, 36971.0), EAssertionFailed);
    }
    // Checks the message only; whether it throws is already checked above.
    try {
        CalendarLabelText(10, 36971.0);
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), "Wrong date format");
    }
}

// The same font at 10 and 20 pixels: the full date is wider than the month label, which is wider
// than the day label, and doubling the size more than multiplies the width by 1.5.
TEST(CalendarLabelSampleWidth, MeasuresTheSampleInTheGivenFont) {
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    EXPECT_GT(CalendarLabelSampleWidth(0, small), CalendarLabelSampleWidth(3, small));
    EXPECT_GT(CalendarLabelSampleWidth(3, small), CalendarLabelSampleWidth(2, small));
    EXPECT_GT(CalendarLabelSampleWidth(2, small), 0);
    EXPECT_GT(CalendarLabelSampleWidth(0, large), CalendarLabelSampleWidth(0, small) * 3 / 2);
    // The samples need not match the labels: level 8 samples "2000's", while its labels read like
    // "1990s".
    EXPECT_EQ(CalendarLabelSample(5), "Dec");
    EXPECT_EQ(CalendarLabelSample(8), "2000's");
}

} // namespace
