// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/PictureDecode.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>
#include <cstring>

namespace {
// Little-endian reads. The caller must have checked that bytes up to at+3 (or at+1) exist.
quint32 U32(QByteArrayView b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
           quint32(quint8(b[at + 3])) << 24;
}
quint16 U16(QByteArrayView b, qsizetype at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Run-length bitmaps (compression 1 and 2) code at most 255 pixels in two bytes.
constexpr qint64 kRunLengthPixelsPerByte = 128;
} // namespace

bool PlausibleBitmap(QByteArrayView bytes) {
    // Bytes that do not start with "BM" are not a bitmap and pass unchecked.
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return true;
    // 26 bytes cover every field the 12-byte header form reads, up to byte 25. The longer form
    // needs 34, for the compression at bytes 30 to 33.
    if (bytes.size() < 26)
        return false;
    const qint64 offset = U32(bytes, 10);
    const quint32 header = U32(bytes, 14);
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = 0;
    // A 12-byte header holds 16-bit width, height and bit count. The other forms hold signed
    // 32-bit width and height.
    if (header == 12) {
        width = U16(bytes, 18);
        height = U16(bytes, 20);
        bits = U16(bytes, 24);
    } else {
        if (bytes.size() < 34)
            return false;
        width = qint32(U32(bytes, 18));
        height = qint32(U32(bytes, 22));
        bits = U16(bytes, 28);
        compression = U32(bytes, 30);
    }
    // A negative height (rows stored top-down) only changes the order, so only the sizes count.
    // Both are at most 2^31, so the product fits in qint64.
    width = std::llabs(width);
    height = std::llabs(height);
    if (width * height > kMaxPicturePixels)
        return false;
    const qint64 data = bytes.size() - offset;
    // An offset past the end of the bytes makes `data` negative.
    if (offset < 14 || data < 0)
        return false;
    switch (compression) {
    case 0: // plain rows
    case 3: // rows with bit fields
    case 6: {
        // Every row padded to four bytes; some writers leave out the last row's padding.
        const qint64 rowBytes = ((width * bits + 31) / 32) * 4;
        return height == 0 || rowBytes * (height - 1) + (width * bits + 7) / 8 <= data;
    }
    case 1:
    case 2:
        // 1000 by 1000 pixels need at least 1000000/128 = 7813 bytes of data.
        return width * height <= data * kRunLengthPixelsPerByte;
    default:
        return true; // a kind the decoder refuses anyway
    }
}

QImage DecodePicture(QByteArrayView bytes, const char* format) {
    if (bytes.isEmpty())
        return {};
    // An explicit format decides. Without one, bytes starting with "BM" are checked as a bitmap.
    const bool bitmap = format ? qstricmp(format, "BMP") == 0 : bytes.startsWith("BM");
    if (bitmap && !PlausibleBitmap(bytes))
        return {};
    // Wraps the caller's bytes without copying; they only need to live until this function
    // returns.
    QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&raw);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, format);
    // size() reads only the header, so an oversized picture is refused before read() allocates its
    // pixels. An invalid size, one the format does not tell, skips this check.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

const char* PictureFormatOfSuffix(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == QLatin1String("jpg") || s == QLatin1String("jpeg"))
        return "JPEG";
    if (s == QLatin1String("png"))
        return "PNG";
    if (s == QLatin1String("bmp"))
        return "BMP";
    return nullptr;
}

QString PictureOpenFilter() {
    // Pairs of a description and its patterns, all separated by "|": first all formats together,
    // then each alone.
    return QCoreApplication::translate("PictureField",
                                       "All pictures (*.jpg;*.jpeg;*.png;*.bmp)|*.jpg;*.jpeg;*.png;*.bmp|"
                                       "JPEG Image File (*.jpg;*.jpeg)|*.jpg;*.jpeg|PNG Image File (*.png)|*.png|"
                                       "Bitmaps (*.bmp)|*.bmp");
}

QImage OnWhite(const QImage& image) {
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    // A null picture is returned when the flat picture cannot be allocated.
    QImage flat(image.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return {};
    flat.fill(Qt::white);
    QPainter painter(&flat);
    // Painting over the white fill blends the transparent parts with white.
    painter.drawImage(0, 0, image);
    return flat;
}
