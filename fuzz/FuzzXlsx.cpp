// SPDX-License-Identifier: GPL-3.0-or-later
// An ".xlsx" workbook: read, then turned into the processed table as the import does. A damaged
// or oversized workbook throws its import error; nothing else may go wrong.
#include "FuzzSupport.h"

#include "exchange/ImportError.h"
#include "exchange/XlsxReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TWorkbook workbook = ReadXlsxWorkbook(FuzzBytes(data, size));
        const TImportTable table = BuildWorkbookTable(std::move(workbook));
        VZ_FUZZ_CHECK(table.DataRowCount() >= 0);
    } catch (const EImportError&) {
    }
    return 0;
}
