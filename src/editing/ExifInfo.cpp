// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ExifInfo.h"

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <algorithm>
#include <memory>

namespace {
// The Exif segment lies among the first segments; no camera puts it further than this.
constexpr qsizetype kSegmentSearchLimit = 1024 * 1024;
// Caps how many segments are visited, on top of the byte limit, so the walk ends after at most 64
// markers even when every segment is tiny.
constexpr int kSegmentLimit = 64;

struct TExifDataFree {
    // Lets the unique_ptr drop libexif's reference on every return path of ReadExifInfo.
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// The entry's value as text: ASCII with its count within the entry's bytes.
QByteArrayView AsciiValue(const ExifEntry* entry) {
    if (!entry || entry->format != EXIF_FORMAT_ASCII || !entry->data)
        return {};
    // Takes the smaller of the component count and the byte size, so a count larger than the
    // stored bytes cannot read past them: 20 components in 19 bytes give a 19-byte view.
    const qsizetype size = qsizetype(std::min<unsigned long>(entry->components, entry->size));
    return QByteArrayView(reinterpret_cast<const char*>(entry->data), size);
}
} // namespace

// Checks the start marker FF D8, then walks segments from offset 2. Each segment is FF, a marker
// byte and a big-endian length that counts its own two bytes. For example, FF E1 00 10 gives
// length 16, a 14-byte payload at at+4, and the next segment at at+18.
QByteArrayView FindExifSegment(QByteArrayView jpeg) {
    const auto byte = [&](qsizetype i) { return quint8(jpeg[i]); };
    if (jpeg.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return {};
    qsizetype at = 2;
    const qsizetype end = std::min(jpeg.size(), kSegmentSearchLimit);
    for (int segment = 0; segment < kSegmentLimit && at + 4 <= end; ++segment) {
        if (byte(at) != 0xFF)
            return {};
        // Runs of FF before a marker are skipped, which leaves `at` on the last FF, so byte(at +
        // 1) is the marker itself.
        while (at + 1 < end && byte(at + 1) == 0xFF) // fill bytes
            ++at;
        if (at + 4 > end)
            return {};
        const quint8 marker = byte(at + 1);
        if (marker == 0xDA || marker == 0xD9) // the picture data, or its end
            return {};
        // These markers stand alone with no length field, so only their two bytes are stepped
        // over.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const qsizetype length = (qsizetype(byte(at + 2)) << 8) | byte(at + 3);
        // A length below 2 cannot cover its own bytes. A segment is checked against the whole data
        // rather than the search limit, so it may end past the limit but never past the bytes.
        if (length < 2 || at + 2 + length > jpeg.size())
            return {};
        const QByteArrayView payload = jpeg.sliced(at + 4, length - 2);
        // Only APP1 segments with the Exif header count; other APP1 payloads are stepped over like
        // any other segment.
        if (marker == 0xE1 && payload.startsWith(QByteArrayView("Exif\0\0", 6)))
            return payload;
        at += 2 + length;
    }
    return {};
}

std::optional<QDateTime> ReadExifDateTime(QByteArrayView text) {
    // Some writers end the text with its NUL, others pad with blanks.
    while (!text.isEmpty() && (text.back() == '\0' || text.back() == ' '))
        text.chop(1);
    // Exactly 19 characters must remain after trimming, so a shorter or longer text never reaches
    // the parser.
    if (text.size() != 19)
        return std::nullopt;
    // Parsing with this format also rejects impossible values such as month 13 or 30 February,
    // giving an invalid QDateTime.
    const QDateTime taken = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!taken.isValid())
        return std::nullopt;
    return taken;
}

TExifInfo ReadExifInfo(QByteArrayView jpeg) {
    TExifInfo info;
    const QByteArrayView segment = FindExifSegment(jpeg);
    if (segment.isEmpty())
        return info;
    const std::unique_ptr<ExifData, TExifDataFree> data(exif_data_new());
    if (!data)
        return info;
    // Read what is there; do not add or fix entries.
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), reinterpret_cast<const unsigned char*>(segment.data()),
                        static_cast<unsigned int>(segment.size()));
    // DateTimeOriginal is looked for in the Exif IFD first and then in IFD0.
    const ExifEntry* original = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_DATE_TIME_ORIGINAL);
    if (!original)
        original = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_DATE_TIME_ORIGINAL);
    info.Taken = ReadExifDateTime(AsciiValue(original));
    const ExifEntry* orientation = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // A SHORT entry with at least one component and two bytes ensures exif_get_short reads within
    // the entry. The byte order is the one the data's own header declares.
    if (orientation && orientation->format == EXIF_FORMAT_SHORT && orientation->components >= 1 &&
        orientation->data && orientation->size >= 2) {
        const int value = exif_get_short(orientation->data, exif_data_get_byte_order(data.get()));
        if (value >= 1 && value <= 8)
            info.Orientation = value;
    }
    return info;
}
