// SPDX-License-Identifier: GPL-3.0-or-later
// A ".timeline" file of the Timeline program, read into the processed table as the import does (TimelineFormatCheck.h).
#include "TimelineFormatCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckTimelineFormat(TTimelineFormat::TimelineXml, data, size);
    return 0;
}
