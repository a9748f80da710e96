// SPDX-License-Identifier: GPL-3.0-or-later
// Shifting events in time, by range and by ticked events, and restoring blown-away events.
#include "display/DisplayFixture.h"

#include "common/Errors.h"
#include "editing/EventShifter.h"
#include "time/DateNumbers.h"

#include <QDate>
#include <QLocale>

// Each unit system maps to its unit-name list in the order shown.
TEST(ShiftRules, UnitListsAndStoredShiftPerUnitSystem) {
    EXPECT_EQ(ShiftUnitNames(usCalendarDates), QStringList{"day(s)"});
    EXPECT_EQ(ShiftUnitNames(usYearsAndMonths), QStringList({"month(s)", "year(s)"}));
    EXPECT_EQ(ShiftUnitNames(usSteps), QStringList({"(s)", "step(s)"}));
    EXPECT_EQ(ShiftUnitNames(usMetresAndCentimetres), QStringList({"centimetre(s)", "metre(s)"}));

    using enum TShiftUnit;
    using enum TShiftDirection;
    // For years and months, one minor unit is 1/12 of a major unit, so 6 months is 0.5. Twelve
    // hours backwards is -0.5 days, 5 minor steps is 0.5, and 250 metres is 0.25.
    const struct {
        TUnitSystem Units;
        TShiftRequest Request;
        double Shift;
    } cases[] = {
        {usYearsAndMonths, {6, Minor, Forwards}, 0.5},
        {usYearsAndMonths, {2, Major, Backwards}, -2},
        {usDaysAndHours, {12, Minor, Backwards}, -0.5},
        {usSteps, {5, Minor, Forwards}, 0.5},
        {usKilometresAndMetres, {250, Minor, Forwards}, 0.25},
        // The stored unit of Calendar Dates is the day, whichever entry is chosen.
        {usCalendarDates, {3, Minor, Backwards}, -3},
        {usCalendarDates, {3, Major, Forwards}, 3},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ShiftInStoredUnits(c.Units, c.Request), c.Shift) << int(c.Units);
}

// Under a German default locale the decimal separator is a comma, yet the SQL must still use a
// point. The range bounds become 0.9998 and 2.0004 for 1 and 2. The shift of 1/3 is written with
// four decimals as 0.3333.
TEST(ShiftRules, StatementsWriteFourDecimalsWithAPointInAnyLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ShiftRangeSql(-0.5, {1, 2}),
              "update Event set Start = Start + -0.5000, \"End\" = \"End\" + -0.5000 where Start > 0.9998 "
              "and Start < 2.0004 ;");
    EXPECT_EQ(ShiftEventSql(1.0 / 3, 7),
              "update Event set Start = Start + 0.3333, \"End\" = \"End\" + 0.3333 where ID = 7 ;");
    // A range box in the user's locale, or with a point, or empty.
    EXPECT_DOUBLE_EQ(ShiftBoundFromText("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(ShiftBoundFromText("2.25"), 2.25);
    // The locale is put back before the remaining checks, which do not depend on it.
    QLocale::setDefault(previous);
    // An empty or unreadable bound becomes 99999, so a blank "to" box leaves the range open
    // upward.
    EXPECT_DOUBLE_EQ(ShiftBoundFromText(""), 99999);
    EXPECT_DOUBLE_EQ(ShiftBoundFromText("soon"), 99999);
    // With calendar dates, the bound is an ISO date converted to its day value. An impossible date
    // throws EVzError instead of falling back to 99999.
    EXPECT_DOUBLE_EQ(ShiftBoundFromText(usCalendarDates, "2001-02-03"), DateToValue(QDate(2001, 2, 3)));
    EXPECT_DOUBLE_EQ(ShiftBoundFromText(usCalendarDates, ""), 99999);
    EXPECT_THROW(ShiftBoundFromText(usCalendarDates, "31/31/2001"), EVzError);

    // The amount is trimmed and must be a whole number. A decimal, an empty box or a word throws.
    EXPECT_EQ(ShiftAmountFromText(" 12 "), 12);
    for (const char* bad : {"1.5", "", "ten"})
        EXPECT_THROW(ShiftAmountFromText(bad), EVzError) << bad;
}

class ShiftTest : public DisplayFixture {
protected:
    // Reads one column of one event. An invalid QVariant, which is how a missing End arrives,
    // becomes nullopt, so the tests can tell "no end" apart from 0.
    std::optional<double> Stored(int id, const char* field) {
        TQuery q(dm.ffDB, QStringLiteral("q"),
                 QStringLiteral("select \"%1\" from Event where ID = %2").arg(QLatin1String(field)).arg(id));
        q.Open();
        const QVariant v = q.Value(0);
        return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
    }
};

TEST_F(ShiftTest, RangeShiftMovesEventsByStartOnlyAndKeepsMissingEnds) {
    SetUnits(usYearsAndMonths);
    const int before = Add("Before", 0.9);
    const int low = Add("Low", 1.0);
    const int span = Add("Span", 1.9998, 3.0);
    const int late = Add("Late", 5.0);
    // Modified is cleared first, so the check after the shift proves that the shift itself sets
    // it.
    state.Modified = false;
    // Six months forwards from 1 to 2: the bounds are widened, so 1 and 1.9998 are inside.
    EXPECT_EQ(ShiftEventRange(dm, usYearsAndMonths, {6, TShiftUnit::Minor, TShiftDirection::Forwards}, {1, 2}), 2);
    EXPECT_DOUBLE_EQ(*Stored(low, "Start"), 1.5);
    EXPECT_FALSE(Stored(low, "End")) << "an event without an end keeps none";
    EXPECT_DOUBLE_EQ(*Stored(span, "Start"), 2.4998);
    EXPECT_DOUBLE_EQ(*Stored(span, "End"), 3.5);
    EXPECT_DOUBLE_EQ(*Stored(before, "Start"), 0.9);
    EXPECT_DOUBLE_EQ(*Stored(late, "Start"), 5.0);
    EXPECT_TRUE(state.Modified);

    // An empty "to" box reaches every later event.
    EXPECT_EQ(ShiftEventRange(dm, usYearsAndMonths, {1, TShiftUnit::Major, TShiftDirection::Backwards},
                              {2, ShiftBoundFromText(QString())}),
              2);
    EXPECT_DOUBLE_EQ(*Stored(late, "Start"), 4.0);
    EXPECT_DOUBLE_EQ(*Stored(span, "End"), 2.5);
}

TEST_F(ShiftTest, CalendarDatesRefuseShiftsBelowTheZeroDate) {
    SetUnits(usCalendarDates);
    const int early = Add("Early", 10);
    const int later = Add("Later", 100, 120);
    // Twenty days back would put Early at -10, below the zero date.
    const TShiftRequest back20{20, TShiftUnit::Minor, TShiftDirection::Backwards};
    try {
        // The range shift is all or nothing. One event out of range refuses the whole statement,
        // so Later (100) does not move either.
        ShiftEventRange(dm, usCalendarDates, back20, {10, 200});
        ADD_FAILURE() << "the range shift should be refused";
    } catch (const EVzError& e) {
        EXPECT_EQ(e.Message(), "Operation cannot be done - out of range (the mode you are in doesn`t go further "
                               "back than 1900).");
    }
    EXPECT_DOUBLE_EQ(*Stored(early, "Start"), 10) << "nothing changed";
    EXPECT_DOUBLE_EQ(*Stored(later, "Start"), 100);

    // Ticked events: the one that would fall below the zero date stays, the other moves.
    const TShiftOutcome outcome =
        ShiftEventList(dm, usCalendarDates, back20, {{early, 10, "Early 09/01/1900"}, {later, 100, "Later"}});
    EXPECT_EQ(outcome.Moved, 1);
    EXPECT_EQ(outcome.Warnings, QStringList{"Event `Early 09/01/1900` cannot be moved - out of range (the mode "
                                            "you are in doesn`t go further back than 1900)."});
    EXPECT_DOUBLE_EQ(*Stored(early, "Start"), 10);
    EXPECT_DOUBLE_EQ(*Stored(later, "Start"), 80);
    EXPECT_DOUBLE_EQ(*Stored(later, "End"), 100);
}

TEST_F(ShiftTest, WarningsStopAfterFiveRefusalsAndOneSummaryAndMissingRowsAreReported) {
    std::vector<TShiftTarget> targets;
    // Eight events at day 1 each, shifted 5 days back, all fall below the zero date.
    for (int i = 0; i < 8; ++i)
        targets.push_back({Add(QStringLiteral("E%1").arg(i), 1), 1, QStringLiteral("E%1").arg(i)});
    // ID 999 does not exist. Its failure is reported as a minor error, not as out of range.
    targets.push_back({999, 500, "Gone"});
    const TShiftOutcome outcome =
        ShiftEventList(dm, usCalendarDates, {5, TShiftUnit::Minor, TShiftDirection::Backwards}, targets);
    EXPECT_EQ(outcome.Moved, 0);
    // Seven warnings: five named refusals (E0 to E4), one summary line for the rest, then the
    // missing-row error.
    ASSERT_EQ(outcome.Warnings.size(), 7);
    EXPECT_TRUE(outcome.Warnings[4].startsWith("Event `E4`"));
    EXPECT_EQ(outcome.Warnings[5], MoreOutOfRangeText());
    EXPECT_EQ(outcome.Warnings[6], "A minor error has occurred (code 5340009).");
    EXPECT_EQ(MovedText(3), "3 event(s) moved.");
}

TEST_F(ShiftTest, RestoringStoresBlownAwayZeroAndShowsTheEventAgain) {
    const int gone = Add("Gone", 1, 2);
    const int kept = Add("Kept", 3);
    Show();
    Event(gone).SetState(2);
    // SetState alone does not write the flag. SaveFormatting stores BlownAway=1, which the next
    // check confirms.
    Event(gone).SaveFormatting();
    ASSERT_TRUE(StoredText(gone, "Formatting").contains("BlownAway=1"));
    std::vector<int> listed;
    for (TtlEvent* e : BlownAwayEvents(tl))
        listed.push_back(e->ID());
    EXPECT_EQ(listed, std::vector<int>{gone});

    // The unknown ID 12345 is passed along with a real one and causes no exception. The real event
    // is stored with BlownAway=0 and shown again.
    RestoreEvents(dm, tl, {gone, 12345});
    EXPECT_TRUE(StoredText(gone, "Formatting").contains("BlownAway=0"));
    EXPECT_EQ(Event(gone).State(), 0);
    EXPECT_TRUE(Event(gone).IsShown());
    EXPECT_TRUE(BlownAwayEvents(tl).empty());
    EXPECT_EQ(Event(kept).State(), 0);
}

// A shift of thousands of events builds the indexes on Start again around the update: the
// indexes come back as they were, open data sets go on reading, and undo takes the shift back.
TEST_F(ShiftTest, ALargeRangeShiftKeepsTheIndexesAndIsUndoneWhole) {
    SetUnits(usYearsAndMonths);
    {
        // The 6000 inserts run in one transaction and are committed together. Odd-numbered events
        // get an end, even-numbered ones do not.
        TTransaction t(dm.ffDB);
        for (int i = 0; i < 6000; ++i)
            Add(QStringLiteral("E%1").arg(i), 1 + i * 0.001, i % 2 ? std::optional<double>(2 + i * 0.001) : std::nullopt);
        t.Commit();
    }
    const int outside = Add("Outside", 50);
    // Lists each index of the Event schema as "name|sql". Comparing the lists before and after
    // shows the indexes were rebuilt exactly as they were.
    auto indexes = [&] {
        TQuery q(dm.ffDB, QStringLiteral("q"),
                 QStringLiteral("select name, sql from \"Event\".sqlite_master where type = 'index' order by name"));
        q.Open();
        QStringList all;
        for (; !q.Eof(); q.Next())
            all << q.Value(0).toString() + QLatin1Char('|') + q.Value(1).toString();
        return all;
    };
    const QStringList before = indexes();
    ASSERT_EQ(before.size(), 3);
    dm.tblEvent.Open();
    dm.tblEvent.First();
    dm.tblEvent.Next(); // a data set in the middle of its rows

    // Starts run from 1 to 6.999, so the range 1 to 20 takes all 6000 events and leaves Outside at
    // 50 untouched.
    EXPECT_EQ(ShiftEventRange(dm, usYearsAndMonths, {6, TShiftUnit::Minor, TShiftDirection::Forwards}, {1, 20}), 6000);
    EXPECT_EQ(indexes(), before);
    EXPECT_DOUBLE_EQ(*Stored(1, "Start"), 1.5);
    // ID 2 is the second event (i = 1), so its end of 2.001 plus 0.5 gives 2.501. ID 1 has no end.
    EXPECT_DOUBLE_EQ(*Stored(2, "End"), 2.501);
    EXPECT_FALSE(Stored(1, "End"));
    EXPECT_DOUBLE_EQ(*Stored(outside, "Start"), 50);
    // Reading the already open data set to its end after the shift must not fail. The empty loop
    // body is intended.
    for (dm.tblEvent.First(); !dm.tblEvent.Eof(); dm.tblEvent.Next()) {
    }

    // A single undo reverses the whole shift. ID 6000 goes back to 1 + 5999 * 0.001, and the
    // indexes still match.
    ASSERT_TRUE(dm.History().CanUndo());
    dm.History().Undo();
    EXPECT_DOUBLE_EQ(*Stored(1, "Start"), 1);
    EXPECT_DOUBLE_EQ(*Stored(6000, "Start"), 1 + 5999 * 0.001);
    EXPECT_DOUBLE_EQ(*Stored(2, "End"), 2.001);
    EXPECT_EQ(indexes(), before);
}
