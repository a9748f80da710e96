// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TAbstractDataHandler.h"

#include "time/TDoubleValuesHandler.h"
#include "time/TRealDatesHandler.h"

// Chooses how the event's ends are stored: Calendar Dates get a handler that tags them as dates,
// every other unit system gets plain values.
std::unique_ptr<TAbstractDataHandler> CreateDataHandler(TUnitSystem unit) {
    if (unit == usCalendarDates)
        return std::make_unique<TRealDatesHandler>();
    return std::make_unique<TDoubleValuesHandler>();
}
