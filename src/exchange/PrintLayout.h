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

// The parts of the surface on each page of a poster, row by row: equal tiles of
// `surface`, each widened by a small overlap into its neighbours so pages can be glued.
std::vector<QRect> PosterTiles(const QSize& surface, const TPosterSize& poster);

// Prints the whole drawing surface across Columns × Rows pages: each page shows its tile scaled
// to the printable width, the axis band repeated where the tile does not hold the axis line,
// and thin marks at the overlaps. Throws EVzError when the device cannot be painted on.
void PrintPoster(QPagedPaintDevice& device, TTimeLine& timeline, const TPosterSize& poster);
