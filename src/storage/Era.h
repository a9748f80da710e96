// SPDX-License-Identifier: GPL-3.0-or-later
// An era: a named period of a timeline shaded behind its events. Its times are in the
// timeline's unit system, as an event's Start and End are.
#pragma once

#include "common/Colour.h"
#include "time/TTimeRange.h"

#include <QString>

#include <vector>

struct TEra {
    QString Name;
    TTimeRange Range;
    TColor Colour = 0x00E6D8AD; // light blue
    // The name is written at the band's edge beside the axis.
    bool NameOnAxis = true;

    bool operator==(const TEra&) const = default;
};

// The eras of a timeline, in the order they are listed and drawn.
using TEraList = std::vector<TEra>;
