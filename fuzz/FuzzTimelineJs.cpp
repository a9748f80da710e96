// A TimelineJS file, read into the processed table as the import does. A file that is not of its format
// throws its import error; any other gives rows of the header's width and a parent number, where
// there is one, naming another data row.
#include "FuzzSupport.h"

#include "exchange/ImportError.h"
#include "exchange/TimelineFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const TTimelineEvents events = ReadTimelineFormat(TTimelineFormat::TimelineJs, FuzzBytes(data, size));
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
    return 0;
}
