// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding of pictures the program reads from files and fields it does not control (event
// pictures, group icons, the background). A picture is decoded only when the size its header
// tells is one its bytes can really hold: a bitmap whose rows are not in the file, or any picture
// beyond kMaxPicturePixels, gives a null picture at once, instead of a few bytes making the
// decoder fill hundreds of megabytes for seconds.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// 64 million pixels: 256 MB as 32-bit colour, far beyond any picture the program shows.
inline constexpr qint64 kMaxPicturePixels = qint64(64) * 1024 * 1024;

// The picture `bytes` hold, in `format` ("BMP", "JPEG", "PNG"; nullptr: told by the bytes); a
// null picture when they hold none, it cannot be decoded or its size is not plausible.
QImage DecodePicture(QByteArrayView bytes, const char* format = nullptr);

// For a Windows bitmap (bytes from "BM"): whether its pixel data can be in the bytes (rows of an
// uncompressed bitmap all present, the last one's padding aside; a run-length one not expanding
// beyond 128 pixels a byte).
// Bytes of any other picture are plausible here.
bool PlausibleBitmap(QByteArrayView bytes);

// The format a picture file of this suffix (without the dot, any letter case) is read in:
// "JPEG" for jpg and jpeg, "PNG" for png, "BMP" for bmp; nullptr for any other.
const char* PictureFormatOfSuffix(const QString& suffix);

// `image` laid on white when it has transparency (for keeping it where none is kept, as a
// bitmap or JPEG); as it is otherwise.
QImage OnWhite(const QImage& image);

// The file filter of every dialog that opens a picture: all the formats above together, then
// each alone.
QString PictureOpenFilter();
