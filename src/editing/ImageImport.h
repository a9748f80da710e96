// SPDX-License-Identifier: GPL-3.0-or-later
// The picture import: every picture file on its way into an event goes through it. A file not
// larger than the limit is loaded as it is; a larger one is offered reduced — scaled down to a
// width and written as JPEG into the program's private temporary folder.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The size in K as the import shows it: bytes / 1000 rounded to nearest, ties to even.
int SizeInK(qint64 bytes);
// The limit the program passes, in K.
inline constexpr int PictureLimitK = 1;

// True when the file is larger than `limitK` K and the reduction dialog is offered.
bool NeedsReduction(const QString& path, int limitK);

// The source as the import reads it, in the format its suffix names (PictureFormatOfSuffix);
// anything else, or a file that does not decode, gives a null image.
QImage LoadImportSource(const QString& path);

// Bilinear resampling in 24-bit colour with 16.16 fixed-point steps.
QImage ResampleBilinear(const QImage& source, int width, int height);

struct TReduceOptions {
    bool LimitDimensions = true;
    int Width = 0;           // the width to scale down to when the source is wider
    bool ReduceQuality = true;
    int Quality = 60;        // 0..100, used when ReduceQuality
};

// The large picture area of the event page: the reduction offers its width.
inline constexpr QSize LargePictureArea(480, 360);
// The reduction as the dialog first offers it: dimensions limited to the large picture area's
// width, quality reduced to 60.
TReduceOptions DefaultReduceOptions();

// The picture reduced by `options` (scaled when limited and wider; height = width × source
// height / source width).
QImage ReduceImage(const QImage& source, const TReduceOptions& options);

// `image` as JPEG bytes (the encoder's default quality unless ReduceQuality); empty when it
// could not be encoded.
QByteArray EncodeReducedImage(const QImage& image, const TReduceOptions& options);

// Writes `image` as JPEG to `path` (the encoder's default quality unless ReduceQuality); the
// size of the written file in bytes, or −1 when it could not be written.
qint64 WriteReducedImage(const QImage& image, const TReduceOptions& options, const QString& path);

// Where the reduced copy of `source` is written: the source's name with ".jpg" in a folder
// private to this run of the program (mode 0700, made once and removed at the end).
// Empty when no such folder can be made.
QString ReducedImagePath(const QString& source);
