// SPDX-License-Identifier: GPL-3.0-or-later
// A stretch of time: a start and an end value in the encoding of the timeline's unit system.
#pragma once

#include "time/TimeTypes.h"

struct TTimeRange {
    TTimeValue Start = 0;
    TTimeValue End = 0;

    // End − Start (negative for a reversed range).
    double Span() const { return End - Start; }

    bool operator==(const TTimeRange&) const = default;
};
