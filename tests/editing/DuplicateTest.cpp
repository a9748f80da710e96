// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of an event repeated in time: the calendar and unit steps, the range stop, the fields a
// copy takes and the one undo step of a whole series.
#include "EditingFixture.h"

#include "common/Errors.h"
#include "editing/EventDuplicate.h"
#include "storage/TUndoHistory.h"
#include "time/DateNumbers.h"

#include <QDate>
#include <QDateTime>

namespace {
// Builds a timeline time value from a calendar date, with the time of day defaulting to midnight.
double Date(int y, int m, int d, int hour = 0, int minute = 0) {
    return DateTimeToValue(QDate(y, m, d), QTime(hour, minute));
}

// An empty result becomes an invalid QDateTime, so a refused step compares equal to a case whose
// To is left default-constructed.
QDateTime AsDateTime(const std::optional<TTimeValue>& value) {
    return value ? ValueToDateTime(*value) : QDateTime();
}
} // namespace

TEST(DuplicateRules, CalendarStepsKeepTheDayOfMonthOrTakeTheLastDay) {
    using enum TRepeatUnit;
    const struct {
        // From is a time value made by Date, and Steps is signed, so a negative count moves back;
        // the 31 January month cases show the day being clamped to the month's last day (28 or 29
        // February) and not carried into March.
        double From;
        TRepeatUnit Unit;
        qint64 Steps;
        QDateTime To; // invalid: outside the range
    } cases[] = {
        {Date(2023, 1, 31), Month, 1, {QDate(2023, 2, 28), QTime(0, 0)}},
        {Date(2024, 1, 31), Month, 1, {QDate(2024, 2, 29), QTime(0, 0)}},
        // Each copy counts from the original, so the third still falls on the 31st.
        {Date(2023, 1, 31), Month, 2, {QDate(2023, 3, 31), QTime(0, 0)}},
        {Date(2024, 2, 29), Year, 1, {QDate(2025, 2, 28), QTime(0, 0)}},
        {Date(2024, 2, 29), Year, 4, {QDate(2028, 2, 29), QTime(0, 0)}},
        {Date(2024, 3, 31, 14, 30), Month, -1, {QDate(2024, 2, 29), QTime(14, 30)}},
        {Date(2024, 12, 30, 23, 0), Week, 1, {QDate(2025, 1, 6), QTime(23, 0)}},
        // Backwards across the turn of 1900: 1 January 1900 is the first date a timeline holds.
        {Date(1900, 1, 3, 6, 0), Day, -2, {QDate(1900, 1, 1), QTime(6, 0)}},
        {Date(1901, 3, 1, 12, 0), Year, -1, {QDate(1900, 3, 1), QTime(12, 0)}},
        {Date(1900, 1, 3, 6, 0), Day, -3, {}},
        {Date(1905, 6, 15), Year, -6, {}},
        {Date(9999, 12, 1), Month, 1, {}},
    };
    // The failure message gives the start in ISO form and the step count, so a failing row can be
    // told apart.
    for (const auto& c : cases)
        EXPECT_EQ(AsDateTime(RepeatTime(c.From, usCalendarDates, c.Unit, c.Steps)), c.To)
            << ValueToDateTime(c.From).toString(Qt::ISODate).toStdString() << " by " << c.Steps;
}

TEST(DuplicateRules, UnitStepsMoveTheMajorAndMinorAsTyped) {
    using enum TRepeatUnit;
    // An empty To means RepeatTime must refuse the move; in Days and Hours a minor step is an
    // hour, so 5.25 minus six is 5, and in Steps nine minor steps add 0.9.
    const struct {
        TUnitSystem Units;
        double From;
        TRepeatUnit Unit;
        qint64 Steps;
        std::optional<double> To;
    } cases[] = {
        // December 1990 a month on is January 1991, not a thirteenth month of 1990.
        {usYearsAndMonths, 1990 + 11.0 / 12, Minor, 1, 1991},
        {usYearsAndMonths, 1990 + 2.0 / 12, Minor, 15, 1991 + 5.0 / 12},
        {usYearsAndMonths, 1990.0002, Major, 10, 2000.0002},
        // A year BC stays a plain year: 44 BC fifty years on is AD 6, and back again.
        {usYearsAndMonths, -44.0002, Major, 50, 6.0002},
        {usYearsAndMonths, 6.0002, Major, -50, -44.0002},
        {usDaysAndHours, 5.25, Minor, -6, 5},
        {usSteps, 3.2, Minor, 9, 4.1},
        {usKilometresAndMetres, 999999997.5, Major, 1, 999999998.5},
        {usKilometresAndMetres, 999999998.5, Major, 1, std::nullopt},
        {usMetresAndCentimetres, -999999998.0002, Major, -2, std::nullopt},
        // Calendar units mean nothing outside Calendar Dates, and the other way round.
        {usYearsAndMonths, 1990, Day, 1, std::nullopt},
    };
    // The presence of a value is asserted before the comparison so an unexpected refusal never
    // dereferences an empty optional.
    for (const auto& c : cases) {
        const std::optional<double> moved = RepeatTime(c.From, c.Units, c.Unit, c.Steps);
        ASSERT_EQ(moved.has_value(), c.To.has_value()) << c.From << " by " << c.Steps;
        if (c.To) {
            // A near match is used because values like 11/12 of a year have no exact binary form.
            EXPECT_NEAR(*moved, *c.To, 1e-9) << c.From << " by " << c.Steps;
        }
    }
    // Major is not a calendar unit, so Calendar Dates refuse it just as Years and Months refuse
    // Day.
    EXPECT_FALSE(RepeatTime(Date(2000, 1, 1), usCalendarDates, TRepeatUnit::Major, 1));
}

TEST(DuplicateRules, RequestsOutsideTheirLimitsAreRefused) {
    // A request lists the copy count, the step size, the unit and the direction; the cases show a
    // count from 1 to 1000 and a step below 1000, with the unit matched to the unit system.
    const struct {
        TUnitSystem Units;
        TDuplicateRequest Request;
        bool Valid;
    } cases[] = {
        {usCalendarDates, {1000, 999, TRepeatUnit::Year, TShiftDirection::Forwards}, true},
        {usCalendarDates, {0, 1, TRepeatUnit::Day, TShiftDirection::Forwards}, false},
        {usCalendarDates, {1001, 1, TRepeatUnit::Day, TShiftDirection::Forwards}, false},
        {usCalendarDates, {1, 1000, TRepeatUnit::Day, TShiftDirection::Forwards}, false},
        {usCalendarDates, {1, 1, TRepeatUnit::Minor, TShiftDirection::Forwards}, false},
        {usSteps, {1, 1, TRepeatUnit::Minor, TShiftDirection::Backwards}, true},
        {usSteps, {1, 1, TRepeatUnit::Month, TShiftDirection::Forwards}, false},
    };
    for (const auto& c : cases) {
        if (c.Valid) {
            EXPECT_NO_THROW(CheckDuplicateRequest(c.Units, c.Request));
        } else {
            // Every refusal is an EVzError, which the editor can report like any other error.
            EXPECT_THROW(CheckDuplicateRequest(c.Units, c.Request), EVzError);
        }
    }
    // Surrounding spaces are trimmed before matching, and an unknown word gives an empty result
    // instead of a default unit.
    EXPECT_EQ(RepeatUnitFromText(" Month "), TRepeatUnit::Month);
    EXPECT_FALSE(RepeatUnitFromText("fortnight"));
    // The name of Minor or Major depends on the unit system, so one unit reads differently in
    // each.
    EXPECT_EQ(RepeatUnitName(TRepeatUnit::Minor, usSteps), "sub-steps");
    EXPECT_EQ(RepeatUnitName(TRepeatUnit::Major, usKilometresAndMetres), "kilometres");
}

class DuplicateTest : public EditingFixture {
protected:
    // Counts every Event row straight from the database, so copies are seen whether or not they
    // are shown.
    int Count() {
        TSqlStatement s = doc.Data().ffDB.Prepare(QStringLiteral("SELECT count(*) FROM Event"));
        s.Step();
        return int(s.ColumnInt64(0));
    }
};

TEST_F(DuplicateTest, CopiesTakeTheFieldsButNotTheIdentityAndMoveTheirTimes) {
    OpenTimeline(usCalendarDates);
    AddEvent(1, "Parent", Date(2000, 1, 1));
    // Event 7 has an end, category 2 and parent 1, so copies can be checked for keeping both the
    // span and the links to other rows.
    AddEvent(7, "Payday", Date(2023, 1, 31, 9, 0), Date(2023, 1, 31, 17, 0), 2, 1);
    // Fills the columns a copy should copy along with those it should leave empty, so both lists
    // below are tested against real values.
    doc.Data().ffDB.Execute("UPDATE Event SET Description = 'd', Notes = 'n', str1 = 'pay', Links = 'L', "
                            "Backdrop = X'FFD8FF', Formatting = 'f', GlobalID = 'g-7', str2 = 'u-7', X = 120, "
                            "TextStyle = 1 WHERE ID = 7");
    const TDuplicateOutcome outcome =
        DuplicateEvent(doc.Data(), usCalendarDates, 7, {3, 1, TRepeatUnit::Month, TShiftDirection::Forwards});
    // New IDs follow on from the highest existing ID, 7, one per copy in order.
    EXPECT_EQ(outcome.IDs, (std::vector<int>{8, 9, 10}));
    EXPECT_FALSE(outcome.Stopped());
    // Each copy counts from the original 31 January, so the dates go 28 February, 31 March and 30
    // April instead of staying on the 28th.
    const QDate days[] = {{2023, 2, 28}, {2023, 3, 31}, {2023, 4, 30}};
    for (int k = 0; k < 3; ++k) {
        const int id = outcome.IDs[std::size_t(k)];
        // The end moves by the same calendar step as the start, keeping the 09:00 to 17:00 hours.
        EXPECT_EQ(ValueToDateTime(Stored(id, "Start").toDouble()), QDateTime(days[k], QTime(9, 0), Qt::UTC));
        EXPECT_EQ(ValueToDateTime(Stored(id, "End").toDouble()), QDateTime(days[k], QTime(17, 0), Qt::UTC));
        for (const char* same : {"Name", "Description", "Notes", "str1", "Links", "Backdrop", "Formatting",
                                 "CategoryID", "ParentID", "TextStyle"})
            EXPECT_EQ(Stored(id, same), Stored(7, same)) << same;
        // These identity and placement fields are left null in every copy.
        for (const char* own : {"GlobalID", "str2", "X"})
            EXPECT_TRUE(Stored(id, own).isNull()) << own;
    }
    // Duplicating marks the document as modified.
    EXPECT_TRUE(doc.State().Modified);
}

TEST_F(DuplicateTest, ASpanShrunkToOneDayKeepsItsLengthAndAPointStaysAPoint) {
    OpenTimeline(usCalendarDates);
    // A span from 30 to 31 January; a month on, the start clamps to 28 February, yet the end stays
    // one day later on 1 March instead of also clamping to the 28th.
    AddEvent(1, "Two days", Date(2023, 1, 30), Date(2023, 1, 31));
    AddEvent(2, "Point", Date(2023, 1, 30));
    const TDuplicateRequest month{1, 1, TRepeatUnit::Month, TShiftDirection::Forwards};
    const int span = DuplicateEvent(doc.Data(), usCalendarDates, 1, month).IDs.front();
    EXPECT_EQ(ValueToDate(Stored(span, "Start").toDouble()), QDate(2023, 2, 28));
    EXPECT_EQ(ValueToDate(Stored(span, "End").toDouble()), QDate(2023, 3, 1));
    const int point = DuplicateEvent(doc.Data(), usCalendarDates, 2, month).IDs.front();
    // An event with no end stays a point; its copies get no end either.
    EXPECT_TRUE(Stored(point, "End").isNull());
}

TEST_F(DuplicateTest, ASeriesLeavingTheRangeStopsAndSaysHowManyWereMade) {
    OpenTimeline(usCalendarDates);
    AddEvent(1, "Founding", Date(1903, 5, 1));
    // Ten yearly copies backwards from 1903 give 1902, 1901 and 1900; 1899 lies before the first
    // date, so the series stops after three.
    const TDuplicateOutcome outcome =
        DuplicateEvent(doc.Data(), usCalendarDates, 1, {10, 1, TRepeatUnit::Year, TShiftDirection::Backwards});
    EXPECT_EQ(outcome.IDs.size(), 3u); // 1902, 1901, 1900
    EXPECT_TRUE(outcome.Stopped());
    EXPECT_EQ(ValueToDate(Stored(outcome.IDs.back(), "Start").toDouble()), QDate(1900, 5, 1));
    EXPECT_EQ(DuplicateStoppedText(outcome, usCalendarDates),
              "3 of the 10 copies were made: the next would fall outside the dates from 1 January 1900 to "
              "31 December 9999 this timeline holds.");
    // The original and the three copies that were made stay, so the rows made before the stop are
    // kept.
    EXPECT_EQ(Count(), 4);

    // An end that would leave the range stops the series as well.
    AddEvent(5, "Long", Date(9999, 10, 1), Date(9999, 12, 31));
    EXPECT_EQ(DuplicateEvent(doc.Data(), usCalendarDates, 5, {2, 1, TRepeatUnit::Day, TShiftDirection::Forwards})
                  .IDs.size(),
              0u);
}

TEST_F(DuplicateTest, AThousandCopiesAreOneUndoStep) {
    OpenTimeline(usYearsAndMonths);
    AddEvent(1, "Harvest", 1800 + 8.0 / 12);
    TUndoHistory& history = doc.Data().History();
    // History is emptied first so the single step counted afterwards can only be the duplicate.
    history.Clear();
    const TDuplicateOutcome outcome =
        DuplicateEvent(doc.Data(), usYearsAndMonths, 1, {1000, 3, TRepeatUnit::Minor, TShiftDirection::Forwards});
    ASSERT_EQ(outcome.IDs.size(), 1000u);
    // The last copy, ID 1001, is 1000 × 3 months = 3000 months = 250 years after the original.
    EXPECT_NEAR(Stored(1000 + 1, "Start").toDouble(), 1800 + 8.0 / 12 + 250, 1e-9);
    EXPECT_EQ(Count(), 1001);
    EXPECT_EQ(history.StepCount(), 1);
    EXPECT_EQ(history.UndoText(), "Undo Duplicate Event");
    // One undo removes all thousand rows and one redo brings them back.
    history.Undo();
    EXPECT_EQ(Count(), 1);
    history.Redo();
    EXPECT_EQ(Count(), 1001);
}

TEST_F(DuplicateTest, NothingIsAddedForAMissingEventOrOneWithoutAStart) {
    OpenTimeline(usSteps);
    // Inserted with only an ID and a name, so event 3 has no start.
    doc.Data().ffDB.Execute("INSERT INTO Event (ID, Name) VALUES (3, 'undated')");
    const TDuplicateRequest request{2, 1, TRepeatUnit::Major, TShiftDirection::Forwards};
    // ID 4 does not exist; both this and the undated event throw, and neither adds a row or an
    // undo step.
    EXPECT_THROW(DuplicateEvent(doc.Data(), usSteps, 4, request), EVzError);
    EXPECT_THROW(DuplicateEvent(doc.Data(), usSteps, 3, request), EVzError);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(doc.Data().History().CanUndo());
}
