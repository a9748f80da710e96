// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ImageImport.h"

#include "common/MiscUtils.h"
#include "common/PictureDecode.h"
#include "editing/EditItemForm.h"
#include "time/TimeValues.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

// Counts thousands of bytes, rounding half to even: 1,500 bytes give 2 and 2,500 bytes give 2.
int SizeInK(qint64 bytes) {
    return int(RoundHalfEven(double(bytes) / 1000.0));
}

// Strictly greater than the limit: a 500,400-byte file is 500K and is not reduced at a limit of
// 500.
bool NeedsReduction(const QString& path, int limitK) {
    return SizeInK(QFileInfo(path).size()) > limitK;
}

QImage LoadImportSource(const QString& path) {
    // The format comes from the file suffix; an unknown suffix gives a null image without the file
    // being opened.
    const char* format = PictureFormatOfSuffix(QFileInfo(path).suffix());
    if (!format)
        return {};
    QFile file(path);
    // A path that is not a regular file, cannot be opened or is over PictureFileLimit also gives a
    // null image.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > PictureFileLimit)
        return {};
    // A reduced copy is a JPEG, which keeps no transparency.
    return OnWhite(DecodePicture(file.read(file.size() + 1), format));
}

// Maps the first and last output pixels onto the first and last source pixels. For 5 source
// columns into 3, xStep is 2<<16, so the columns read are 0, 2 and 4. With a width of 1 the step
// is 0 and only column 0 is used.
QImage ResampleBilinear(const QImage& source, int width, int height) {
    if (source.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage src = source.convertToFormat(QImage::Format_RGB888);
    QImage dst(width, height, QImage::Format_RGB888);
    if (dst.isNull())
        return {};
    const int sw = src.width(), sh = src.height();
    // 16.16 steps through the source; the last source row and column are not passed.
    const qint64 xStep = width > 1 ? (qint64(sw - 1) << 16) / (width - 1) : 0;
    const qint64 yStep = height > 1 ? (qint64(sh - 1) << 16) / (height - 1) : 0;
    qint64 fy = 0;
    for (int y = 0; y < height; ++y, fy += yStep) {
        const int y0 = int(fy >> 16);
        // Clamping to the last row and column keeps the neighbour inside the source when the
        // position lands exactly on the edge.
        const int y1 = std::min(y0 + 1, sh - 1);
        // The low 16 bits are the fraction toward the next row, 0 to 65535.
        const int wy = int(fy & 0xFFFF);
        const uchar* r0 = src.constScanLine(y0);
        const uchar* r1 = src.constScanLine(y1);
        uchar* out = dst.scanLine(y);
        qint64 fx = 0;
        for (int x = 0; x < width; ++x, fx += xStep) {
            const int x0 = int(fx >> 16);
            const int x1 = std::min(x0 + 1, sw - 1);
            const int wx = int(fx & 0xFFFF);
            for (int c = 0; c < 3; ++c) {
                const qint64 top = qint64(r0[x0 * 3 + c]) * (0x10000 - wx) + qint64(r0[x1 * 3 + c]) * wx;
                const qint64 bottom = qint64(r1[x0 * 3 + c]) * (0x10000 - wx) + qint64(r1[x1 * 3 + c]) * wx;
                // The two 16-bit weights multiply to at most 2^32, so shifting by 32 gives the
                // blended value truncated to 0..255.
                const qint64 value = (top * (0x10000 - wy) + bottom * wy) >> 32;
                out[x * 3 + c] = uchar(std::clamp<qint64>(value, 0, 255));
            }
        }
    }
    return dst;
}

QImage ReduceImage(const QImage& source, const TReduceOptions& options) {
    if (source.isNull())
        return {};
    // Only an image wider than Width is narrowed, keeping its aspect: 4000x3000 to width 1000
    // gives height 750. The height is rounded down and never below 1.
    if (options.LimitDimensions && options.Width > 0 && source.width() > options.Width) {
        const int height = int(qint64(options.Width) * source.height() / source.width());
        return ResampleBilinear(source, options.Width, std::max(1, height));
    }
    return source;
}

TReduceOptions DefaultReduceOptions() {
    TReduceOptions options;
    // The width comes from LargePictureArea; the other options keep their defaults.
    options.Width = LargePictureArea.width();
    return options;
}

QByteArray EncodeReducedImage(const QImage& image, const TReduceOptions& options) {
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    // The JPEG quality is set only when ReduceQuality is on, clamped to 0..100; otherwise the
    // writer's default applies.
    if (options.ReduceQuality)
        writer.setQuality(std::clamp(options.Quality, 0, 100));
    // A failed encoding returns an empty array, which WriteReducedImage treats as failure.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
        return {};
    return bytes;
}

// Returns the number of bytes written, or -1 for an empty path, a failed encoding or any exception
// from WriteFileAtomically.
qint64 WriteReducedImage(const QImage& image, const TReduceOptions& options, const QString& path) {
    if (path.isEmpty())
        return -1;
    const QByteArray bytes = EncodeReducedImage(image, options);
    if (bytes.isEmpty())
        return -1;
    try {
        WriteFileAtomically(path, bytes);
    } catch (...) {
        return -1;
    }
    return bytes.size();
}

QString ReducedImagePath(const QString& source) {
    // The static folder is created once, on the first call, and reused for the whole process. When
    // its creation failed, every call returns an empty path.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vezizivu-pictures-XXXXXX"));
    if (!folder.isValid())
        return {};
    // The copy takes the source's file name with a ".jpg" extension, placed in that folder.
    return folder.filePath(QFileInfo(ChangeFileExt(source, QStringLiteral(".jpg"))).fileName());
}
