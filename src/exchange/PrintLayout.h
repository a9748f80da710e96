// SPDX-License-Identifier: GPL-3.0-or-later
// Printing on any paged device (a printer, or a PDF writer without one): the one page of
// "Print" and the pages of a poster of the whole drawing surface.
#pragma once

#include "exchange/PictureFile.h"

#include <QPageLayout>
#include <QRectF>
#include <QSize>

#include <vector>

class QPagedPaintDevice;
class QPainter;
class TTimeLine;

// Where "Print" puts a picture of `picture` pixels on a page of `page` device pixels (the
// printable area): as large as the page allows, keeping the picture's width-to-height ratio,
// centred across the page and from its top.
QRectF PrintPictureRect(const QSize& page, const QSize& picture);

// Prints one page on `device`: the picture in PrintPictureRect. Throws EVzError when the device
// cannot be painted on.
void PrintPicturePage(QPagedPaintDevice& device, const QSize& picture,
                      const TPicturePainter& paint);

// The page orientation in which a picture of `picture` pixels is printed largest.
QPageLayout::Orientation PictureOrientation(const QSize& picture);

struct TPosterSize {
    int Columns = 2;
    int Rows = 1;
    bool operator==(const TPosterSize&) const = default;
};

// The parts of the surface on each page of a poster, row by row: equal tiles of `surface`,
// each widened into its neighbours so pages can be glued. The overlap at a seam is a small part
// of a tile, and more where a rectangle of `keepWhole` (the labels, icons and title) crosses the
// seam, so that each of them lies whole on some page (up to half a tile's width or height).
std::vector<QRect> PosterTiles(const QSize& surface, const TPosterSize& poster,
                               const std::vector<QRect>& keepWhole = {});

// One page of a poster: the part of the surface it shows and, on a page whose part does not
// hold the axis line, the strip of the axis repeated beside it (on the side of the axis), so
// the page can be read on its own; where each is drawn on the page, in device pixels.
struct TPosterPage {
    QRect Tile;
    QRect AxisBand; // empty when the tile holds the axis line (or no axis is drawn)
    QRectF TileTarget;
    QRectF BandTarget;
};
// Every page of a poster of the timeline's surface on pages of `page` device pixels, all drawn
// at one scale.
std::vector<TPosterPage> PosterPages(TTimeLine& timeline, const TPosterSize& poster, const QSizeF& page);

// Prints the whole drawing surface across Columns × Rows pages as PosterPages lays them out, with
// thin marks at the overlaps. Throws EVzError when the device cannot be painted on.
void PrintPoster(QPagedPaintDevice& device, TTimeLine& timeline, const TPosterSize& poster);
