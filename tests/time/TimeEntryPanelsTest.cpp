// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/ui/TimeEntryPanels.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// Every unit system code below UnitSystemCount shows only the date panel for usCalendarDates and
// only the unit and minor panels for the rest. The minor panel may be left out, and a null unit
// panel still lets the dates show.
TEST(ShowTimeEntryPanel, DatePanelForCalendarDatesUnitBoxesForTheRest) {
    QWidget window;
    auto* units = new QWidget(&window);
    auto* dates = new QWidget(&window);
    auto* minors = new QWidget(&window);
    for (int code = 0; code < UnitSystemCount; ++code) {
        const bool calendar = TUnitSystem(code) == usCalendarDates;
        ShowTimeEntryPanel(TUnitSystem(code), units, dates, minors);
        EXPECT_EQ(units->isHidden(), calendar) << code;
        EXPECT_EQ(minors->isHidden(), calendar) << code;
        EXPECT_EQ(dates->isHidden(), !calendar) << code;
    }
    ShowTimeEntryPanel(usCalendarDates, nullptr, dates);
    EXPECT_FALSE(dates->isHidden());
}

} // namespace
