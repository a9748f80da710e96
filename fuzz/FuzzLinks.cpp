// SPDX-License-Identifier: GPL-3.0-or-later
// The Links memo of an event: read, written and read again to the same links. A name that ends
// in ":" cannot be written unambiguously ("a:" + "::" reads back as "a" and ":..."), so such a
// list is only checked for its shape.
#include "FuzzSupport.h"

#include "storage/TLinksList.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TLinksList links;
    links.LoadFromText(FuzzText(data, size));
    for (const TLink& link : links.Links()) {
        VZ_FUZZ_CHECK(!link.Name.contains(QStringLiteral("::")));
        VZ_FUZZ_CHECK(!link.Name.contains(QLatin1Char('\n')) && !link.Name.contains(QLatin1Char('\r')));
        VZ_FUZZ_CHECK(!link.Address.contains(QLatin1Char('\n')) && !link.Address.contains(QLatin1Char('\r')));
    }
    const bool writable = std::none_of(links.Links().begin(), links.Links().end(),
                                       [](const TLink& link) { return link.Name.endsWith(QLatin1Char(':')); });
    TLinksList again;
    again.LoadFromText(links.SaveToText());
    VZ_FUZZ_CHECK(again.Count() == links.Count());
    if (writable)
        VZ_FUZZ_CHECK(again.Links() == links.Links());
    return 0;
}
