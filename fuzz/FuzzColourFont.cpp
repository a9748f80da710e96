// SPDX-License-Identifier: GPL-3.0-or-later
// The colour and font texts of the settings files, group records and views. Whatever reads
// without an error must write a text that reads back to the same value.
#include "FuzzSupport.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "common/FontText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = FuzzText(data, size);

    qint64 number = 0;
    (void)ReadIntegerText(text, number);
    TColor named = 0;
    (void)ColourFromName(text, named);
    try {
        const TColor colour = TextToColor(text);
        VZ_FUZZ_CHECK(TextToColor(ColorToText(colour)) == colour);
        (void)ToQColor(colour);
    } catch (const EVzError&) {
    }

    TFontDef font;
    try {
        TextToFont(text, font);
        TFontDef again;
        TextToFont(FontToText(font), again);
        VZ_FUZZ_CHECK(again == font);
    } catch (const EVzError&) {
    }
    try {
        const TFontDef group = GroupTextToFont(text);
        VZ_FUZZ_CHECK(GroupTextToFont(GroupFontToText(group)) == group);
    } catch (const EVzError&) {
    }
    return 0;
}
