// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TDoubleValuesHandler.h"

// Gives both ends the same value, a single-point event. Each TMultiUnit is write-once, so a second
// call on the same handler throws the reassign assertion.
void TDoubleValuesHandler::SetBoth(TTimeValue value) {
    Start().AssignValue(value);
    End().AssignValue(value);
}

void TDoubleValuesHandler::SetStartEnd(const TTimeRange& range) {
    Start().AssignValue(range.Start);
    End().AssignValue(range.End);
}

// Sets only the start; End stays unassigned, and reading it throws.
void TDoubleValuesHandler::SetStart(TTimeValue value) {
    Start().AssignValue(value);
}

void TDoubleValuesHandler::SetEnd(TTimeValue value) {
    End().AssignValue(value);
}
