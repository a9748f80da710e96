// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TRealDatesHandler.h"

void TRealDatesHandler::SetBoth(TTimeValue value) {
    Start().AssignDate(value);
    End().AssignDate(value);
}

void TRealDatesHandler::SetStartEnd(const TTimeRange& range) {
    Start().AssignDate(range.Start);
    End().AssignDate(range.End);
}

void TRealDatesHandler::SetStart(TTimeValue value) {
    Start().AssignDate(value);
}

void TRealDatesHandler::SetEnd(TTimeValue value) {
    End().AssignDate(value);
}
