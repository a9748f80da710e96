// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TmLnDateUtils.h"

#include <gtest/gtest.h>

namespace {

// There is one row per unit system, holding the text each name lookup must return. MinorCaption is
// empty for calendar dates.
struct TUnitCase {
    TUnitSystem Unit;
    const char* ListName;
    const char* MenuCaption;
    const char* MajorCaption;
    const char* MinorCaption;
    const char* Quantity;
};

// Only years and weeks has a menu caption that differs from its list name. The steps minor caption
// is just a space and a range, with no word.
const TUnitCase UnitCases[] = {
    {usYearsAndMonths, "Years and Months", "Years and Months", "Year", "Month (1-12)", "Date"},
    {usYearsAndWeeks, "Years and Weeks", "Years and Weeks (legacy)", "Year", "Week (1-52)", "Date"},
    {usDaysAndHours, "Days and Hours", "Days and Hours", "Day", "Hour (0-23)", "Date/Time"},
    {usHoursAndMinutes, "Hours and Minutes", "Hours and Minutes", "Hour", "Minute (0-59)", "Time"},
    {usSteps, "Steps", "Steps", "Step", " (1-10)", "Step"},
    {usKilometresAndMetres, "Kilometres and Metres", "Kilometres and Metres", "Kilometre",
     "Metre (0-999)", "Distance"},
    {usMetresAndCentimetres, "Metres and Centimetres", "Metres and Centimetres", "Metre",
     "Centimetre (0-99)", "Distance"},
    {usCalendarDates, "Calendar Dates", "Calendar Dates", "Calendar Date", "", "Date/Time"},
};

class UnitTableTest : public ::testing::TestWithParam<TUnitCase> {};

// The expected texts are plain ASCII, so Latin-1 conversion gives the same QString as the lookups.
TEST_P(UnitTableTest, NamesAndCaptionsFollowTheTable) {
    const TUnitCase& c = GetParam();
    EXPECT_EQ(UnitSystemListName(c.Unit), QString::fromLatin1(c.ListName));
    EXPECT_EQ(UnitMenuCaption(c.Unit), QString::fromLatin1(c.MenuCaption));
    EXPECT_EQ(MajorUnitCaption(c.Unit), QString::fromLatin1(c.MajorCaption));
    EXPECT_EQ(MinorUnitCaption(c.Unit), QString::fromLatin1(c.MinorCaption));
    EXPECT_EQ(QuantityName(c.Unit), QString::fromLatin1(c.Quantity));
}

INSTANTIATE_TEST_SUITE_P(AllUnits, UnitTableTest, ::testing::ValuesIn(UnitCases));

// The stale entry must be gone, so UnitSystemNames replaces the list rather than appending to it.
// List positions are not the unit codes: calendar dates come first, which puts years and months at
// position 1.
TEST(UnitSystemNames, ListsCalendarDatesFirstAndReplacesTheListContents) {
    QStringList list{"stale"};
    UnitSystemNames(list);
    EXPECT_EQ(list, (QStringList{"Calendar Dates", "Years and Months", "Years and Weeks",
                                 "Days and Hours", "Hours and Minutes", "Steps",
                                 "Kilometres and Metres", "Metres and Centimetres"}));
    // For every code below UnitSystemCount, the position lookup and its inverse agree, and the
    // list holds that unit's name at its position.
    for (int code = 0; code < UnitSystemCount; ++code) {
        const TUnitSystem unit = TUnitSystem(code);
        EXPECT_EQ(UnitSystemAtListPosition(UnitSystemListPosition(unit)), unit);
        EXPECT_EQ(list[UnitSystemListPosition(unit)], UnitSystemListName(unit));
    }
    EXPECT_EQ(UnitSystemListPosition(usYearsAndMonths), 1);
    // UnitSystemFromCode maps 9 to calendar dates and 3 to hours and minutes.
    EXPECT_EQ(UnitSystemFromCode(9), usCalendarDates);
    EXPECT_EQ(UnitSystemFromCode(3), usHoursAndMinutes);
}

} // namespace
