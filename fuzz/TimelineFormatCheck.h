// SPDX-License-Identifier: GPL-3.0-or-later
// What every reader of another program's timeline must give for any input: its import error,
// or rows of the header's width whose parent number, where there is one, names another data row,
// and eras that, made eras of a timeline, are each taken or counted as skipped, and those taken
// pass the era check.
#pragma once

#include "FuzzSupport.h"

#include "exchange/ImportError.h"
#include "exchange/ImportSource.h"
#include "storage/EraSettings.h"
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
        for (const TUnitSystem units : {usCalendarDates, usYearsAndMonths}) {
            int skipped = 0;
            const TEraList eras = ErasInUnits(events.Eras, units, skipped);
            VZ_FUZZ_CHECK(int(eras.size()) + skipped == int(events.Eras.size()));
            for (const TEra& era : eras)
                VZ_FUZZ_CHECK(!EraProblem(era, units));
        }
    } catch (const EImportError&) {
    }
}
