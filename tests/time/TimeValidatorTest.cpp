// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Dialogs.h"
#include "common/ScriptedDialogs.h"
#include "time/TmLnDateUtils.h"

#include <gtest/gtest.h>

namespace {

// A row passes exactly when its expected message is empty, which the tests detect from its first
// character.
const char* const NoProblem = "";
const char* const NameMsg = "Please enter a name for the event.";
const char* const StartMsg = "Please enter a start value.";
const char* const NumbersMsg = "Please only enter numbers.";
const char* const BcMsg = "Please do not use months with BC dates, they are not applicable.";
const char* const NegativeMsg =
    "Please do not use negative months. Months are not used with BC dates.";
const char* const MajorMsg = "Please include major units if you are going to specify minor units.";
const char* const BothMsg = "Please include both minor units if you are going to use them.";
const char* const EndAfterMsg = "Please make sure the end value is greater than the start. Just "
                                "enter a Start value if you want a single-point event.";
// Used only by the calendar-date rows.
const char* const YearMsg = "Please make sure dates are 1900 or later.";

// One multi-unit row: the four box texts, whether the event is required, its name and the expected
// message.
struct TUnitBoxCase {
    const char* StartMajor;
    const char* StartMinor;
    const char* EndMajor;
    const char* EndMinor;
    bool Required;
    const char* Name;
    const char* Expected;
};

// Quotes every text, so the padding in the trimming row shows in failure output.
void PrintTo(const TUnitBoxCase& c, std::ostream* os) {
    *os << "'" << c.StartMajor << "' '" << c.StartMinor << "' '" << c.EndMajor << "' '"
        << c.EndMinor << "' required=" << c.Required << " name='" << c.Name << "'";
}

// Each row is one problem or none; rows with several problems check the order of the checks.
const TUnitBoxCase UnitBoxCases[] = {
    {"", "", "", "", false, "", NoProblem}, // a blank optional row
    {"", "", "", "", true, "", NameMsg},
    {"5", "", "", "", false, "", NameMsg}, // not blank, so it needs a name
    {"", "", "", "", false, "A", StartMsg},
    {"", "", "abc", "", true, "A", StartMsg}, // start before numbers
    {"", "3", "", "", true, "A", StartMsg},   // start before minor-without-major
    {"12.5", "", "", "", true, "A", NumbersMsg},
    {"1,000", "", "", "", true, "A", NumbersMsg},
    {"9999999999", "", "", "", true, "A", NumbersMsg}, // beyond 32 bits
    {"1990", "a", "", "", true, "A", NumbersMsg},
    {"1990", "", "1991", "x", true, "A", NumbersMsg},
    {" 1990 ", " 3 ", "", "", true, "A", NoProblem}, // box texts are trimmed
    {"-44", "3", "", "", true, "A", BcMsg},
    {"-44", "-3", "", "", true, "A", BcMsg}, // BC before negative months
    {"-44", "", "-40", "3", true, "A", BcMsg},
    {"5", "-3", "", "", true, "A", NegativeMsg},
    {"5", "", "", "-2", true, "A", NegativeMsg}, // negative months before minor-without-major
    {"5", "3", "", "4", true, "A", MajorMsg},
    {"1990", "3", "1991", "", true, "A", BothMsg},
    {"1990", "", "1991", "3", true, "A", BothMsg},
    {"1990", "", "1990", "", true, "A", EndAfterMsg},
    {"1990", "", "01990", "", true, "A", EndAfterMsg}, // equal as numbers
    {"1991", "", "1990", "", true, "A", EndAfterMsg},
    {"1990", "4", "1990", "4", true, "A", EndAfterMsg},
    {"1990", "5", "1990", "4", true, "A", EndAfterMsg},
    {"-10", "", "-20", "", true, "A", EndAfterMsg},
    {"1990", "", "1991", "", true, "A", NoProblem},
    {"1990", "3", "1990", "4", true, "A", NoProblem},
    {"1990", "12", "1991", "1", true, "A", NoProblem},
    {"1990", "3", "1990", "13", true, "A", NoProblem}, // no upper bound on minors
    {"-20", "", "-10", "", true, "A", NoProblem},
    {"5", "3", "", "", true, "A", NoProblem}, // a single point
};

class UnitBoxValidation : public ::testing::TestWithParam<TUnitBoxCase> {};

TEST_P(UnitBoxValidation, ReportsTheFirstProblemInOrder) {
    const TUnitBoxCase& c = GetParam();
    TTimeValidator validator(vmMultiUnit);
    // Assign takes the box texts, the two picker numbers, the two picker texts, the required flag
    // and the name. The date arguments are left empty here.
    validator.Assign({c.StartMajor, c.StartMinor, c.EndMajor, c.EndMinor}, {}, {}, {}, c.Required,
                     c.Name);
    // Validate must return true exactly when the message is empty.
    EXPECT_EQ(validator.Validate(), *c.Expected == '\0');
    EXPECT_EQ(validator.Message(), QString::fromUtf8(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Mode2, UnitBoxValidation, ::testing::ValuesIn(UnitBoxCases));

// One calendar row: the two picker numbers and their texts, the required flag, the name and the
// expected message.
struct TDateCase {
    double StartDate;
    double EndDate;
    const char* StartText;
    const char* EndText;
    bool Required;
    const char* Name;
    const char* Expected;
};

void PrintTo(const TDateCase& c, std::ostream* os) {
    *os << c.StartDate << " '" << c.StartText << "' " << c.EndDate << " '" << c.EndText
        << "' required=" << c.Required << " name='" << c.Name << "'";
}

// One millisecond as a fraction of a day, which has 86400000 milliseconds.
constexpr double Ms = 1.0 / 86400000;

// A picker counts only when its text is non-empty. Starts before day 2, 1 Jan 1900, fail the year
// check. An end must be at least a millisecond after the start, and an empty end text skips that
// check even for an earlier number.
const TDateCase DateCases[] = {
    {0, 0, "", "", false, "", NoProblem},
    {36971, 0, "", "", true, "", NameMsg},    // a date without text is no date
    {0, 36971, "", "x", true, "A", StartMsg}, // only an end date picked
    {36971, 0, "", "", false, "A", StartMsg},
    {1.0, 0, "31/12/1899", "", true, "A", YearMsg},
    {-1.25, 0, "29/12/1899", "", true, "A", YearMsg},
    {2.0, 0, "01/01/1900", "", true, "A", NoProblem},
    {36971, 36971, "x", "x", true, "A", EndAfterMsg},
    {36972, 36971, "x", "x", true, "A", EndAfterMsg},
    {36971, 36971 + Ms / 2, "x", "x", true, "A", EndAfterMsg}, // under a millisecond apart
    {36971, 36971 + 2 * Ms, "x", "x", true, "A", NoProblem},
    {36971, -5.5, "x", "x", true, "A", EndAfterMsg}, // an end before 1899
    {36972, 36971, "x", "", true, "A", NoProblem},   // the end picker is empty
    {36971, 36972, "x", "x", true, "A", NoProblem},
};

class DateValidation : public ::testing::TestWithParam<TDateCase> {};

TEST_P(DateValidation, ReportsTheFirstProblemInOrder) {
    const TDateCase& c = GetParam();
    TTimeValidator validator(vmCalendarDates);
    // Only the date arguments are given here; the box texts stay empty.
    validator.Assign({}, {c.StartDate, c.EndDate}, c.StartText, c.EndText, c.Required, c.Name);
    EXPECT_EQ(validator.Validate(), *c.Expected == '\0');
    EXPECT_EQ(validator.Message(), QString::fromUtf8(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Mode1, DateValidation, ::testing::ValuesIn(DateCases));

// Modes 0 and 3 are neither of the two tested modes. They fail with the same fixed message
// whatever the input.
TEST(TTimeValidator, AnyOtherModeIsAStrangeState) {
    for (int mode : {0, 3}) {
        TTimeValidator validator(mode);
        validator.Assign({"1990", "", "", ""}, {}, {}, {}, true, "A");
        EXPECT_FALSE(validator.Validate());
        EXPECT_EQ(validator.Message(), "Strange multiunitstate. Quote error code 8079y078.");
    }
}

// Each Validate starts with an empty message, so a later passing run reports nothing from the
// earlier failure.
TEST(TTimeValidator, ValidateClearsTheMessageOfAnEarlierRun) {
    TTimeValidator validator(vmMultiUnit);
    validator.Assign({}, {}, {}, {}, true, "A");
    EXPECT_FALSE(validator.Validate());
    validator.StartMajor = "5";
    EXPECT_TRUE(validator.Validate());
    EXPECT_EQ(validator.Message(), "");
}

// ValidateEventTime returns the first problem or nullopt and shows no dialog itself.
// ValidatorModeFor gives vmCalendarDates for calendar dates and vmMultiUnit for steps.
TEST(ValidateEventTime, GivesTheProblemOfAnInvalidEntry) {
    TScriptedDialogs dialogs;
    TDialogsScope scope(dialogs);
    EXPECT_EQ(ValidateEventTime({"1991", "", "1990", ""}, {}, {}, {}, vmMultiUnit, true, "A"),
              std::optional<QString>(EndAfterMsg));
    EXPECT_EQ(ValidateEventTime({}, {36971, 0}, "21/03/2001", "",
                                ValidatorModeFor(usCalendarDates), true, "A"),
              std::nullopt);
    EXPECT_TRUE(dialogs.Shown().empty()) << "the caller shows the problem";
    EXPECT_EQ(ValidatorModeFor(usCalendarDates), vmCalendarDates);
    EXPECT_EQ(ValidatorModeFor(usSteps), vmMultiUnit);
}

} // namespace
