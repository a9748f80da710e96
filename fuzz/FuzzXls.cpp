// SPDX-License-Identifier: GPL-3.0-or-later
// An ".xls" workbook: the compound file, the BIFF records and the processed table built from
// them as the import does. A damaged workbook throws its import error; nothing else may go wrong.
#include "FuzzSupport.h"

#include "exchange/ImportError.h"
#include "exchange/XlsReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TWorkbook workbook = ReadXlsWorkbook(FuzzBytes(data, size));
        const TImportTable table = BuildWorkbookTable(std::move(workbook));
        VZ_FUZZ_CHECK(table.DataRowCount() >= 0);
    } catch (const EImportError&) {
    }
    return 0;
}
