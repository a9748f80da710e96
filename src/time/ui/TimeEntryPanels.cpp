// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/ui/TimeEntryPanels.h"

#include <QWidget>

void ShowTimeEntryPanel(TUnitSystem unit, QWidget* unitBoxPanel, QWidget* datePanel,
                        QWidget* minorBoxPanel) {
    // The minor boxes follow the unit boxes: both are hidden for Calendar Dates, where only the
    // date pickers show.
    const bool dates = unit == usCalendarDates;
    if (unitBoxPanel)
        unitBoxPanel->setVisible(!dates);
    if (datePanel)
        datePanel->setVisible(dates);
    if (minorBoxPanel)
        minorBoxPanel->setVisible(!dates);
}
