// SPDX-License-Identifier: GPL-3.0-or-later
// The Exif block of a photo as the picture import reads it: the bytes as a whole JPEG, and the
// same bytes as the body of an Exif segment, so that libexif sees them either way. Whatever they
// hold, the orientation stays 1 to 8 and a date taken is a valid one.
#include "FuzzSupport.h"

#include "editing/ExifInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzBytes(data, size);
    const QByteArrayView segment = FindExifSegment(bytes);
    VZ_FUZZ_CHECK(segment.isEmpty() || (segment.data() >= bytes.constData() &&
                                        segment.data() + segment.size() <= bytes.constData() + bytes.size()));
    QByteArray wrapped("\xff\xd8\xff\xe1\0\0Exif\0\0", 12);
    wrapped += bytes.left(65000);
    const qsizetype length = wrapped.size() - 4;
    wrapped[4] = char(length >> 8);
    wrapped[5] = char(length & 0xFF);
    for (const QByteArray* jpeg : {&bytes, static_cast<const QByteArray*>(&wrapped)}) {
        const TExifInfo info = ReadExifInfo(*jpeg);
        VZ_FUZZ_CHECK(info.Orientation >= 1 && info.Orientation <= 8);
        VZ_FUZZ_CHECK(!info.Taken || info.Taken->isValid());
    }
    return 0;
}
