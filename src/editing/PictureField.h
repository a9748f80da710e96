// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of an event (Backdrop, MiniMap, Map) and the icon of a group hold the raw bytes of
// an image file. The reader decides by the first bytes what they are; the bytes themselves are
// stored exactly as loaded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

enum class TPictureKind { None, Jpeg, Bitmap, Png };

struct TPictureFormat {
    TPictureKind Kind = TPictureKind::None;
    int Offset = 0; // where the image starts (a bitmap may sit behind an 8-byte prefix)
};

// The JFIF signature FF D8 FF E0 00 10 "JFIF" 00, and any other JPEG start FF D8 FF (Exif photos
// of cameras and phones); "BM" at offset 0 or 8; the PNG signature. Fewer than 11 bytes, or any
// other start, is no picture.
TPictureFormat DetectPicture(const QByteArray& bytes);
// The picture the bytes hold; a null image when they hold none or cannot be decoded.
QImage ReadPictureField(const QByteArray& bytes);

// The event fields of the picture pages 1, 2 and 3 ("Backdrop", "MiniMap", "Map").
QString PictureFieldName(int page);
