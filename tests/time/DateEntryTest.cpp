// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/DateNumbers.h"
#include "time/ui/TDateEntry.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The spy counts every Changed signal from the moment the entry is made.
class DateEntryTest : public ::testing::Test {
protected:
    TDateEntry entry;
    QSignalSpy changed{&entry, &TDateEntry::Changed};
};

// A new entry has empty text but holds a valid date; an empty entry enters 0.
TEST_F(DateEntryTest, StartsEmptyWhileHoldingADate) {
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_TRUE(entry.Date().isValid());
    EXPECT_EQ(entry.EnteredValue(), 0.0);
}

// Clearing or setting an invalid date empties the text but keeps the held date, so DateValue still
// reads it while EnteredValue gives 0.
TEST_F(DateEntryTest, AnEmptyTextMeansNoDateWhateverTheDateHeld) {
    entry.SetDate(QDate(2001, 3, 21));
    EXPECT_EQ(entry.Text(), "21/03/2001");
    EXPECT_EQ(entry.EnteredValue(), 36971.0);
    entry.Clear();
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(entry.Date(), QDate(2001, 3, 21));
    EXPECT_EQ(entry.DateValue(), 36971.0);
    EXPECT_EQ(entry.EnteredValue(), 0.0);
    entry.SetDate(QDate());
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(entry.Date(), QDate(2001, 3, 21));
    EXPECT_EQ(changed.count(), 0); // set by the program, not the user
}

// The test program runs in English (United Kingdom), so typed dates are read day first; the text
// can have no leading zeros.
TEST_F(DateEntryTest, TypedDatesAreReadInTheShortDateFormat) {
    entry.SetDateValue(36971.0);
    entry.Editor()->clear();
    QTest::keyClicks(entry.Editor(), "5/3/1850");
    EXPECT_EQ(entry.Date(), QDate(1850, 3, 5));
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(entry.EnteredValue(), DateToValue(QDate(1850, 3, 5)));
}

// Unreadable text stays while typing and is put back when editing ends; "31/02" is no date, so an
// empty entry stays empty and the held date stays the same.
TEST_F(DateEntryTest, UnreadableTextRevertsWhenEditingEnds) {
    entry.SetDate(QDate(2001, 3, 21));
    QTest::keyClicks(entry.Editor(), "x");
    EXPECT_EQ(entry.Text(), "21/03/2001x");
    QTest::keyClick(entry.Editor(), Qt::Key_Return);
    EXPECT_EQ(entry.Text(), "21/03/2001");

    entry.Clear();
    QTest::keyClicks(entry.Editor(), "31/02");
    QTest::keyClick(entry.Editor(), Qt::Key_Return);
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(entry.Date(), QDate(2001, 3, 21));
}

// The calendar reaches back to 1 January of year 1; picking a date fills the text, signals Changed
// once and closes the calendar's window.
TEST_F(DateEntryTest, TheCalendarSetsDateAndText) {
    entry.Clear();
    entry.ShowCalendar();
    QCalendarWidget* calendar = entry.Calendar();
    EXPECT_EQ(calendar->minimumDate(), QDate(1, 1, 1));
    Q_EMIT calendar->activated(QDate(1899, 12, 29));
    EXPECT_EQ(entry.Text(), "29/12/1899");
    EXPECT_EQ(entry.DateValue(), -1.0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(calendar->window()->isVisible());
}

// With typing off, keys add no text, but SetText still sets the date; Delete or Backspace empties
// the entry and signals Changed once.
TEST_F(DateEntryTest, TypingCanBeTurnedOff) {
    entry.SetTypingAllowed(false);
    QTest::keyClicks(entry.Editor(), "21/03/2001");
    EXPECT_TRUE(entry.IsEmpty());
    entry.SetText("21/03/2001");
    EXPECT_EQ(entry.Date(), QDate(2001, 3, 21));
    // Without typing, a picked date is taken back with Delete or Backspace.
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        entry.SetText("21/03/2001");
        const int before = changed.count();
        QTest::keyClick(entry.Editor(), key);
        EXPECT_TRUE(entry.IsEmpty()) << key;
        EXPECT_EQ(changed.count(), before + 1) << key;
    }
}

} // namespace
