// SPDX-License-Identifier: GPL-3.0-or-later
// A data handler that stores start and end as calendar dates.
#pragma once

#include "time/TAbstractDataHandler.h"

class TRealDatesHandler : public TAbstractDataHandler {
public:
    void SetBoth(TTimeValue value) override;
    void SetStartEnd(const TTimeRange& range) override;
    void SetStart(TTimeValue value) override;
    void SetEnd(TTimeValue value) override;
};
