// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/PictureField.h"

#include "common/PictureDecode.h"
#include "storage/TableFields.h"

namespace {
bool StartsWith(const QByteArray& bytes, int offset, QByteArrayView prefix) {
    return bytes.size() >= offset + prefix.size() && QByteArrayView(bytes).sliced(offset, prefix.size()) == prefix;
}
} // namespace

TPictureFormat DetectPicture(const QByteArray& bytes) {
    // Eleven bytes is the length of the JFIF signature, so shorter data is no picture even when it
    // starts like a PNG or a bitmap.
    if (bytes.size() < 11)
        return {};
    static const char jfif[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00";
    // Either start gives JPEG. The order of the checks matters only between kinds: JPEG first,
    // then a bitmap at 0, then a bitmap at 8, then PNG.
    if (StartsWith(bytes, 0, QByteArrayView(jfif, 11)) || StartsWith(bytes, 0, "\xFF\xD8\xFF"))
        return {TPictureKind::Jpeg, 0};
    if (StartsWith(bytes, 0, "BM"))
        return {TPictureKind::Bitmap, 0};
    if (StartsWith(bytes, 8, "BM"))
        return {TPictureKind::Bitmap, 8};
    if (StartsWith(bytes, 0, "\x89PNG\r\n\x1A\n"))
        return {TPictureKind::Png, 0};
    return {};
}

QImage ReadPictureField(const QByteArray& bytes) {
    const TPictureFormat format = DetectPicture(bytes);
    const char* kind = nullptr;
    switch (format.Kind) {
    case TPictureKind::None:
        return {};
    case TPictureKind::Jpeg:
        kind = "JPEG";
        break;
    case TPictureKind::Bitmap:
        kind = "BMP";
        break;
    case TPictureKind::Png:
        kind = "PNG";
        break;
    }
    // Decoding starts at the offset, so a bitmap behind the 8-byte prefix reaches the decoder from
    // its "BM".
    return DecodePicture(QByteArrayView(bytes).sliced(format.Offset), kind);
}

QString PictureFieldName(int page) {
    switch (page) {
    case 1:
        return EventField::Backdrop;
    case 2:
        return EventField::MiniMap;
    case 3:
        return EventField::Map;
    // Any other page has no picture field and gives an empty name.
    default:
        return {};
    }
}
