// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on any paged device (a printer, or a PDF writer without one): the one page of
// "Print" and the pages of a poster of the whole drawing surface.
#pragma once

#include "exchange/PictureFile.h"

#include <QRectF>
#include <QSize>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class TTimeLine;

// Where "Print" puts a picture of `picture` pixels on a page `pageWidth` device pixels wide
// whose text line is `lineHeight` high: from 12 % of the page width and five text lines down,
// 76 % of the page width wide, keeping the picture's width-to-height ratio.
QRectF PrintPictureRect(int pageWidth, int lineHeight, const QSize& picture);

// Prints one page on `device`: Arial at 12 points, the empty heading centred three text lines
// down and the picture stretched into PrintPictureRect. Throws EVzError when the device cannot
// be painted on.
void PrintPicturePage(QPagedPaintDevice& device, const QSize& picture,
                      const TPicturePainter& paint);

struct TPosterSize {
    int Columns = 2;
    int Rows = 1;
    bool operator==(const TPosterSize&) const = default;
};

// The parts of the surface on each page of a poster, row by row: equal tiles of
// `surface`, each widened by a small overlap into its neighbours so pages can be glued.
std::vector<QRect> PosterTiles(const QSize& surface, const TPosterSize& poster);

// Prints the whole drawing surface across Columns × Rows pages: each page shows its tile scaled
// to the printable width, the axis band repeated where the tile does not hold the axis line,
// and thin marks at the overlaps. Throws EVzError when the device cannot be painted on.
void PrintPoster(QPagedPaintDevice& device, TTimeLine& timeline, const TPosterSize& poster);
