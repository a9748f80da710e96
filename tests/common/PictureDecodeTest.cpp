// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from files and fields decode only at a size their bytes can hold.
#include "common/PictureDecode.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

namespace {
// Encodes the image in memory with Qt's writer. The expectation marks the test failed if the
// writer refuses, but the (then empty) bytes are still returned.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

QImage Sample(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 90));
    return image;
}

// `bitmap` with its header's width, height and compression set (a crafted file).
QByteArray WithHeader(QByteArray bitmap, qint32 width, qint32 height, quint32 compression = 0) {
    // These are the byte offsets of the width, height and compression fields counted from the
    // start of a BMP file. BMP stores them little-endian.
    qToLittleEndian(width, bitmap.data() + 18);
    qToLittleEndian(height, bitmap.data() + 22);
    qToLittleEndian(compression, bitmap.data() + 30);
    return bitmap;
}

// Bitwise CRC-32, as every PNG chunk carries one over its type and data. A correct checksum means
// the crafted file can fail only on what its header claims.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header says `width` x `height`, with one tiny data chunk.
QByteArray PngClaiming(quint32 width, quint32 height) {
    // A chunk is the big-endian data length, the four-letter type, the data, then the CRC of type
    // plus data.
    auto chunk = [](const QByteArray& kind, const QByteArray& data) -> QByteArray {
        QByteArray out(4, '\0');
        qToBigEndian(quint32(data.size()), out.data());
        out += kind + data;
        QByteArray crc(4, '\0');
        qToBigEndian(Crc32(kind + data), crc.data());
        return out + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    // Bit depth of 8 bits a sample.
    header[8] = 8;
    header[9] = 0; // grey, one byte a pixel
    // The eight-byte PNG signature, then the header chunk, one data chunk of eight zero bytes far
    // too small for the claimed picture, and the end chunk.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", QByteArray(8, '\0')) +
           chunk("IEND", {});
}
} // namespace

// A null Format means the decoder must tell the format from the bytes. Every crafted case must
// give a null image. These include a 3-row bitmap claiming 4 rows, 70000 × 70000 = 4.9e9 pixels, a
// 1000 × 1000 run-length bitmap, a header cut at 20 bytes, and a PNG claiming 10000 × 10000.
TEST(PictureDecode, PicturesDecodeOnlyAtASizeTheirBytesCanHold) {
    const QByteArray bitmap = Encoded(Sample(5, 3), "BMP");
    struct TCase {
        const char* What;
        QByteArray Bytes;
        const char* Format;
        QSize Decoded; // empty: a null picture
    };
    const TCase cases[] = {
        {"a bitmap", bitmap, "BMP", {5, 3}},
        {"a bitmap told by its bytes", bitmap, nullptr, {5, 3}},
        {"a bitmap drawn top down", WithHeader(bitmap, 5, -3), "BMP", {5, 3}},
        {"a PNG", Encoded(Sample(6, 4), "PNG"), nullptr, {6, 4}},
        {"a JPEG", Encoded(Sample(16, 8), "JPEG"), "JPEG", {16, 8}},
        {"a bitmap whose rows are not there", WithHeader(bitmap, 5, 4000000), "BMP", {}},
        {"a bitmap one row short", WithHeader(bitmap, 5, 4), nullptr, {}},
        {"a bitmap beyond the pixel limit", WithHeader(bitmap, 70000, -70000), "BMP", {}},
        {"a run-length bitmap expanding beyond reason", WithHeader(bitmap, 1000, 1000, 1), "BMP", {}},
        {"a bitmap cut inside its header", bitmap.left(20), "BMP", {}},
        {"a PNG beyond the pixel limit", PngClaiming(10000, 10000), nullptr, {}},
        {"no picture", QByteArray("not a picture at all"), nullptr, {}},
        {"nothing", QByteArray(), "BMP", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const QImage image = DecodePicture(c.Bytes, c.Format);
        // A null QImage has size 0 × 0, while the table's empty field is the invalid QSize(). Null
        // images are therefore mapped to QSize() before comparing.
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.Decoded);
    }
}
