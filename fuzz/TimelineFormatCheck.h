// SPDX-License-Identifier: GPL-3.0-or-later
// What every reader of another program's timeline must give for any input: its import error,
// or rows of the header's width whose parent number, where there is one, names another data row,
// and an era count that matches the eras read.
#pragma once

#include "FuzzSupport.h"

#include "exchange/ImportError.h"
#include "exchange/TimelineFormats.h"

inline void CheckTimelineFormat(TTimelineFormat format, const uint8_t* data, size_t size) {
    try {
        const TTimelineEvents events = ReadTimelineFormat(format, FuzzBytes(data, size));
        const TImportTable& table = events.Table;
        VZ_FUZZ_CHECK(table.HasHeader());
        for (qsizetype r = 1; r < table.Rows.size(); ++r) {
            VZ_FUZZ_CHECK(table.Rows[r].size() == table.Rows.first().size());
            const QVariant parent = table.Rows[r][kTimelineParentColumn];
            VZ_FUZZ_CHECK(!parent.isValid() || (parent.toLongLong() >= 1 && parent.toLongLong() <= table.DataRowCount()));
        }
        VZ_FUZZ_CHECK(events.Notes.ErasSkipped == int(events.Eras.size()));
    } catch (const EImportError&) {
    }
}
