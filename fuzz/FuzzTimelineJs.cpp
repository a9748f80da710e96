// SPDX-License-Identifier: GPL-3.0-or-later
// A TimelineJS file, read into the processed table as the import does (TimelineFormatCheck.h).
#include "TimelineFormatCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckTimelineFormat(TTimelineFormat::TimelineJs, data, size);
    return 0;
}
