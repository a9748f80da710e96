// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture to a file chosen by its extension, compared in exact case: ".bmp" a 24-bit
// bitmap, ".jpg" a JPEG at the encoder's default quality, ".png", and the vector forms ".pdf"
// (QPdfWriter) and ".svg" (QSvgGenerator), which receive the drawing itself, not pixels.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Paints the picture with the painter's origin at its top-left corner, `size` pixels large.
using TPicturePainter = std::function<void(QPainter& painter)>;

// The file filter of "Save Image": JPEG and bitmap first, then PNG, PDF and SVG.
QString SaveImageFilter();

// True for the extensions SavePicture writes (".bmp", ".jpg", ".png", ".pdf", ".svg").
bool IsPictureExtension(const QString& suffixWithDot);

// Writes the picture of `size` to `path`. Another extension throws EVzError "File extension
// not recognised: %s" (the extension with its dot) before anything is written; a file that
// cannot be written throws EVzError.
void SavePicture(const QString& path, const QSize& size, const TPicturePainter& paint);
