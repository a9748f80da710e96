// SPDX-License-Identifier: GPL-3.0-or-later
// Delimited text: the first byte picks the separator, enclosure and line end, the rest is the
// file. A file the parser refuses throws its import error; any other gives a table whose data
// rows all have the header's width.
#include "FuzzSupport.h"

#include "exchange/DelimitedText.h"
#include "exchange/ImportError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t pick = data[0];
    TDelimitedSettings settings;
    settings.Separator = ",; \t"[pick & 3];
    switch ((pick >> 2) & 3) {
    case 0: settings.Enclosure = '"'; break;
    case 1: settings.Enclosure = '\''; break;
    default: settings.Enclosure.reset();
    }
    static const char* const lineEnds[] = {"\r\n", "\n", "\r", "|"};
    settings.LineEnd = lineEnds[(pick >> 4) & 3];
    settings.Escape = (pick & 0x40) ? '\\' : '^';
    try {
        const TImportTable table = ParseDelimitedText(FuzzBytes(data + 1, size - 1), settings);
        if (table.HasHeader()) {
            const qsizetype width = table.Rows.first().size();
            for (qsizetype r = 1; r < table.Rows.size(); ++r)
                VZ_FUZZ_CHECK(table.Rows[r].size() == width);
        }
    } catch (const EImportError&) {
    }
    return 0;
}
