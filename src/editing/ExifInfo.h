// SPDX-License-Identifier: GPL-3.0-or-later
// What a photo's Exif block tells the picture import: when it was taken and which way up it is.
// The bytes come from files the program does not control: the block is found by walking the
// JPEG's segments within bounds, and only then handed to libexif.
#pragma once

#include <QByteArrayView>
#include <QDateTime>

#include <optional>

struct TExifInfo {
    // DateTimeOriginal as the camera wrote it (its wall-clock reading, no zone).
    std::optional<QDateTime> Taken;
    // The Exif orientation, 1 (upright) to 8; 1 when absent or out of range.
    int Orientation = 1;
};

// The payload of the APP1 "Exif" segment of JPEG bytes (starting with "Exif\0\0"), looked for
// among the segments before the picture data; empty when there is none or the segments run
// past the bytes.
QByteArrayView FindExifSegment(QByteArrayView jpeg);

// The Exif information of JPEG bytes; the defaults when there is none or it does not read.
TExifInfo ReadExifInfo(QByteArrayView jpeg);

// Reads "YYYY:MM:DD HH:MM:SS" (the Exif date format); nothing for any other text or an
// impossible date.
std::optional<QDateTime> ReadExifDateTime(QByteArrayView text);
