// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeValues.h"
#include "time/TmLnDateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Typed texts through parse, split and readable text, one row per case.
struct TEntryCase {
    TUnitSystem Unit;
    const char* Major;
    const char* Minor;
    // This is the double that ParseTimeValue must return. A whole value typed with no minor part
    // carries a 0.0002 marker away from zero, so "-44" gives -44.0002 and "0" gives 0.0002.
    double Value;
    // SplitMajor and SplitMinor hold the texts that SplitTimeValue returns for Value. They can
    // differ from the typed texts: "1990","13" splits as "1991","1", and "1/1/1900" comes back as
    // "01/01/1900".
    const char* SplitMajor;
    const char* SplitMinor;
    const char* Readable; // the event range text of the value alone
    bool RoundTrips;      // the split texts parse back to the same value
};

// gtest names a failing parameter through this overload. The unit code and the two typed texts are
// enough to find the row.
void PrintTo(const TEntryCase& c, std::ostream* os) {
    *os << int(c.Unit) << " '" << c.Major << "' '" << c.Minor << "'";
}

// Month and week minors count from 1, so minor m adds (m-1)/12 or (m-1)/52: "1990","3" gives 1990
// + 2/12. Step minors add (m-1)/10: "5","10" gives 5.9. Hour, minute, metre and centimetre minors
// count from 0: "5","6" in days and hours gives 5 + 6/24 = 5.25. Calendar dates ignore the minor,
// and an unreadable or impossible date gives the same value as "01/01/1900".
const TEntryCase EntryCases[] = {
    {usYearsAndMonths, "1990", "", 1990.0002, "1990", "", "1990", true},
    {usYearsAndMonths, "1990", "3", 1990 + 2.0 / 12, "1990", "3", "Mar 1990", true},
    {usYearsAndMonths, "1990", "12", 1990 + 11.0 / 12, "1990", "12", "Dec 1990", true},
    {usYearsAndMonths, "1990", "13", 1991.0, "1991", "1", "Jan 1991", true}, // carries
    {usYearsAndMonths, "-44", "", -44.0002, "-44", "", "44 BC", true},
    {usYearsAndMonths, "0", "", 0.0002, "0", "", "0", true},
    {usYearsAndMonths, "5", "3", 5 + 2.0 / 12, "5", "3", "Mar (year 5)", true},
    {usYearsAndMonths, "31", "", 31.0002, "31", "", "31", true},
    {usYearsAndMonths, "32", "1", 32.0, "32", "1", "Jan 32", true},
    {usYearsAndWeeks, "1990", "12", 1990 + 11.0 / 52, "1990", "12", "1990 wk12", true},
    {usYearsAndWeeks, "1990", "", 1990.0002, "1990", "", "1990", true},
    {usYearsAndWeeks, "-10", "", -10.0002, "-10", "", "10 BC", true},
    {usDaysAndHours, "5", "6", 5.25, "5", "6", "06:00 day 5", true},
    {usDaysAndHours, "5", "", 5.0002, "5", "", "day 5", true},
    {usDaysAndHours, "0", "0", 0.0, "0", "0", "00:00 day 0", true},
    {usDaysAndHours, "-5", "", -5.0002, "-5", "", "00:00 day -5", true},
    // Minor parts of negative values are not split out; the readable text keeps the hour.
    {usDaysAndHours, "-5", "6", -5.25, "-5", "", "06:00 day -5", false},
    {usHoursAndMinutes, "5", "7", 5 + 7.0 / 60, "5", "7", "05:07", true},
    {usHoursAndMinutes, "5", "", 5.0002, "5", "", "05:00", true},
    {usHoursAndMinutes, "123", "59", 123 + 59.0 / 60, "123", "59", "123:59", true},
    {usHoursAndMinutes, "-5", "30", -5.5, "-5", "", "-05:30", false},
    {usSteps, "5", "3", 5.2, "5", "3", "step 5.3", true},
    {usSteps, "5", "", 5.0002, "5", "", "5", true},
    {usSteps, "5", "10", 5.9, "5", "10", "step 5.10", true},
    {usKilometresAndMetres, "5", "250", 5.25, "5", "250", "5.250km", true},
    {usKilometresAndMetres, "5", "", 5.0002, "5", "", "5km", true},
    {usKilometresAndMetres, "-2", "500", -2.5, "-2", "", "-2.500km", false},
    {usMetresAndCentimetres, "5", "25", 5.25, "5", "25", "5.25m", true},
    {usMetresAndCentimetres, "0", "5", 0.05, "0", "5", "0.05m", true},
    {usMetresAndCentimetres, "5", "", 5.0002, "5", "", "5m", true},
    {usCalendarDates, "21/03/2001", "", 36971, "21/03/2001", "", "21/03/2001", true},
    {usCalendarDates, "05/03/0044", "ignored", -677824, "05/03/0044", "", "05/03/0044", true},
    {usCalendarDates, "1/1/1900", "", 2.0, "01/01/1900", "", "01/01/1900", true},
    {usCalendarDates, "not a date", "", 2.0, "01/01/1900", "", "01/01/1900", true},
    {usCalendarDates, "31/02/2001", "", 2.0, "01/01/1900", "", "01/01/1900", true},
};

class EntryRoundTrip : public ::testing::TestWithParam<TEntryCase> {};

// The test checks four things in order: the parse, the split of the parsed value, the readable
// text of that value alone, and, for rows flagged RoundTrips, that parsing the split texts gives
// the same double again.
TEST_P(EntryRoundTrip, ParseSplitAndReadableText) {
    const TEntryCase& c = GetParam();
    const double value = ParseTimeValue(c.Major, c.Minor, c.Unit);
    EXPECT_DOUBLE_EQ(value, c.Value);
    const TTimeTexts split = SplitTimeValue(value, c.Unit);
    EXPECT_EQ(split.Major, QString::fromUtf8(c.SplitMajor));
    EXPECT_EQ(split.Minor, QString::fromUtf8(c.SplitMinor));
    EXPECT_EQ(RangeText(c.Unit, value, std::nullopt), QString::fromUtf8(c.Readable));
    // Negative rows that have a minor part are not flagged. Their split drops the minor, so
    // "-5","" would parse back to -5.0002 rather than -5.25.
    if (c.RoundTrips) {
        EXPECT_DOUBLE_EQ(ParseTimeValue(split.Major, split.Minor, c.Unit), value);
    }
}

// ValuesIn makes one test instance per row of EntryCases.
INSTANTIATE_TEST_SUITE_P(AllUnits, EntryRoundTrip, ::testing::ValuesIn(EntryCases));

// Unreadable major text, "inf" included, reads as 0 and then gets the marker. An unreadable minor
// reads as 0 as well. For hours that is hour 0, giving 7.0. Months count from 1, so month 0 lies
// one below January and gives 7 - 1/12.
TEST(ParseTimeValue, UnreadableNumbersCountAsZero) {
    EXPECT_DOUBLE_EQ(ParseTimeValue("abc", "", usSteps), 0.0002);
    EXPECT_DOUBLE_EQ(ParseTimeValue("7", "x", usDaysAndHours), 7.0); // minor 0 from base 0
    EXPECT_DOUBLE_EQ(ParseTimeValue("7", "x", usYearsAndMonths), 7 - 1.0 / 12);
    EXPECT_DOUBLE_EQ(ParseTimeValue("inf", "", usSteps), 0.0002);
    EXPECT_DOUBLE_EQ(ParseTimeValue("-0", "", usSteps), 0.0002); // zero is not negative
}

// The fraction 0.995 is 11.94 months. It rounds to index 12, which shows as month 13, and "13"
// parses as 1990 + 12/12 = 1991.
TEST(SplitTimeValue, ValueNearlyAYearAboveShowsMonthThirteenWhichParsesToTheNextYear) {
    const TTimeTexts split = SplitTimeValue(1990.995, usYearsAndMonths);
    EXPECT_EQ(split, (TTimeTexts{"1990", "13"}));
    EXPECT_EQ(ParseTimeValue(split.Major, split.Minor, usYearsAndMonths), 1991.0);
}

// The stored value is 1990.25 whatever unit it was typed in. Read as days and hours it is day 1990
// plus 0.25 × 24 = 6 hours.
TEST(SplitTimeValue, ChangingTheUnitSystemReadsTheSameStoredValueAnew) {
    const double stored = ParseTimeValue("1990", "4", usYearsAndMonths); // 1990 + 3/12
    EXPECT_EQ(SplitTimeValue(stored, usDaysAndHours), (TTimeTexts{"1990", "6"}));
    EXPECT_EQ(ReadableValue(NudgeForDisplay(stored), usDaysAndHours), "06:00 day 1990");
}

// IsMajorOnly holds when the value is not negative and its fraction, rounded to four places, is
// 0.0002. So 5.00024 qualifies and 5.00026 does not. A bare whole 1990.0 carries no marker, and
// negative marked values such as -44.0002 are not counted.
TEST(IsMajorOnly, TestsTheFractionRoundedToFourPlaces) {
    const std::pair<double, bool> cases[] = {
        {1990.0002, true}, {0.0002, true},   {5.00024, true},
        {5.00026, false},  {1990.0, false},  {1990.5, false},
        {-44.0002, false}, {-0.0002, false}, {1990 + 2.0 / 12, false}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(IsMajorOnly(value), expected) << value;
}

// Whole numbers move 0.0002 away from zero: 12 becomes 12.0002 and -3 becomes -3.0002. Values with
// a fraction stay as they are. Both +0 and -0 become +0.0002.
TEST(AddMajorOnlyMarker, MarksWholeNumbersAwayFromZero) {
    const std::pair<double, double> cases[] = {{12.5, 12.5}, {12, 12.0002},  {-3, -3.0002},
                                               {0, 0.0002},  {-0.0, 0.0002}, {-7.25, -7.25}};
    for (auto [value, expected] : cases) {
        double v = value;
        AddMajorOnlyMarker(v);
        EXPECT_DOUBLE_EQ(v, expected) << value;
    }
    // NaN never compares equal, so EXPECT_DOUBLE_EQ cannot check it; isnan is used instead.
    double nan = std::nan("");
    AddMajorOnlyMarker(nan);
    EXPECT_TRUE(std::isnan(nan));
}

// MinorIndex multiplies the fraction by the unit's count and rounds half to even. In metres and
// centimetres, 5.125 gives 12.5, which rounds to 12, and 5.375 gives 37.5, which rounds to 38. For
// months the index counts from zero. It is not capped (0.999 hours gives 60) and keeps the sign
// (-1990.25 in months gives -3). Calendar dates and NaN give 0.
TEST(MinorIndex, RoundsHalfwayFractionsToEven) {
    struct TCase {
        TUnitSystem Unit;
        double Value;
        int Expected;
    };
    const TCase cases[] = {
        {usMetresAndCentimetres, 5.125, 12}, // 12.5
        {usMetresAndCentimetres, 5.375, 38}, // 37.5
        {usSteps, 5.25, 2},                  // 2.5
        {usSteps, 5.75, 8},                  // 7.5
        {usYearsAndMonths, 1990.125, 2},     // 1.5
        {usYearsAndMonths, 1990.375, 4},     // 4.5
        {usDaysAndHours, 5.25, 6},
        {usHoursAndMinutes, 0.999, 60},
        {usYearsAndMonths, -1990.25, -3},
        {usCalendarDates, 36971.5, 0},
        {usSteps, std::nan(""), 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(MinorIndex(c.Value, c.Unit), c.Expected) << int(c.Unit) << " " << c.Value;
}

// Ties go to the even neighbour: 2.5 gives 2, -3.5 gives -4, and -0.5 gives 0. The value
// 4503599627370495.5 is 2^52 - 0.5, a tie whose lower neighbour is odd, so it rounds up to 2^52.
// Doubles of 1e17 and infinities pass through unchanged.
TEST(RoundHalfEven, RoundsToNearestAndTiesToTheEvenNeighbour) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> cases[] = {
        {0.5, 0},      {1.5, 2},      {2.5, 2},    {2.4999, 2},  {2.5001, 3},   {-0.3, 0},
        {-0.5, 0},     {-0.7, -1},    {-1.5, -2},  {-2.5, -2},   {-3.5, -4},    {-3.2, -3},
        {1e17, 1e17},  {-1e17, -1e17}, {inf, inf}, {-inf, -inf}, {123456789.5, 123456790},
        {4503599627370495.5, 4503599627370496.0}, {-4503599627370495.5, -4503599627370496.0},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    // -0.0 == 0.0, so only signbit can show that the sign survives rounding.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.0)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
}

// Values whose magnitude is 0.0002 or more move 0.000001 away from zero, so 0.0002 becomes
// 0.000201. Smaller values such as 0.0001 and -0.00019 are returned unchanged.
TEST(NudgeForDisplay, MovesAwayFromZeroExceptForTinyValues) {
    EXPECT_EQ(NudgeForDisplay(0.0), 0.0);
    EXPECT_EQ(NudgeForDisplay(0.0001), 0.0001);
    EXPECT_EQ(NudgeForDisplay(-0.00019), -0.00019);
    EXPECT_DOUBLE_EQ(NudgeForDisplay(5), 5.000001);
    EXPECT_DOUBLE_EQ(NudgeForDisplay(-5), -5.000001);
    EXPECT_DOUBLE_EQ(NudgeForDisplay(0.0002), 0.000201);
}

// Only the whole part decides whether a date is null: 0.75, -0.5 and 1e-9 are null, while 1.0 and
// -1.0 are not.
TEST(IsNullDate, HoldsForAWholePartOfZero) {
    for (double v : {0.0, 0.75, -0.5, 1e-9})
        EXPECT_TRUE(IsNullDate(v)) << v;
    for (double v : {1.0, -1.0, 2.5, 36971.0})
        EXPECT_FALSE(IsNullDate(v)) << v;
}

// A zero stands for a missing date. A pair needs swapping when only its second date is set, or
// when its first date lies after its second. Equal pairs, including two zeros, stay as they are.
TEST(DatesNeedSwap, PutsALoneEndFirstAndOrdersReversedPairs) {
    EXPECT_TRUE(DatesNeedSwap({0, 36971}));  // a lone end date
    EXPECT_FALSE(DatesNeedSwap({36971, 0})); // a lone start date
    EXPECT_TRUE(DatesNeedSwap({10, 5}));
    EXPECT_FALSE(DatesNeedSwap({5, 10}));
    EXPECT_FALSE(DatesNeedSwap({5, 5}));
    EXPECT_FALSE(DatesNeedSwap({0, 0}));
    // The order they are stored in.
    EXPECT_EQ(StoredDateOrder({0, 36971}), (TTimeRange{36971, 0}));
    EXPECT_EQ(StoredDateOrder({10, 5}), (TTimeRange{5, 10}));
    EXPECT_EQ(StoredDateOrder({5, 10}), (TTimeRange{5, 10}));
}

// Empty text counts as empty for every unit. For calendar dates, the text of date zero counts as
// empty too.
TEST(IsEmptyEntryText, CountsTheTextOfDateZeroAsEmptyOnlyForCalendarDates) {
    EXPECT_TRUE(IsEmptyEntryText("", usYearsAndMonths));
    EXPECT_TRUE(IsEmptyEntryText("", usCalendarDates));
    EXPECT_TRUE(IsEmptyEntryText("30/12/1899", usCalendarDates));
    EXPECT_FALSE(IsEmptyEntryText("30/12/1899", usSteps));
    EXPECT_FALSE(IsEmptyEntryText("31/12/1899", usCalendarDates));
    EXPECT_FALSE(IsEmptyEntryText(" ", usYearsAndMonths)); // no trimming
}

} // namespace
