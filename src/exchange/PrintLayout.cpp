// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PrintLayout.h"

#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlAxis.h"
#include "display/TtlDecorations.h"
#include "display/TtlBarIcon.h"
#include "display/TtlBarLabel.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"
#include "display/TtlRender.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Each poster tile reaches 3% of its own size into each neighbour, unless a kept rectangle needs
// more.
constexpr double kOverlap = 0.03; // of a tile, into each neighbour
constexpr int kAxisBand = 60;     // surface pixels on either side of the axis line
constexpr int kPictureDpi = 96;

// The painting path sizes its fonts in points for 96 dots per inch. On a device of that
// resolution the picture is drawn as it is (vector on a printer or PDF); on another it is drawn
// into pixels at about the device's resolution first, so texts keep their size against bars.
void PaintScaled(QPainter& painter, const QRectF& target, const QSize& picture,
                 const TPicturePainter& paint) {
    // Nothing is drawn for an empty picture or target, so callers need no check of their own.
    if (picture.isEmpty() || target.isEmpty())
        return;
    painter.save();
    // At 96 dpi the painting is kept as vectors: picture coordinates are scaled onto the target.
    // The clip is set after the transform, so it is in picture pixels.
    if (painter.device()->logicalDpiX() == kPictureDpi && painter.device()->logicalDpiY() == kPictureDpi) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / picture.width(), target.height() / picture.height());
        painter.setClipRect(QRect(QPoint(0, 0), picture));
        paint(painter);
    } else {
        // The raster is made only as fine as the width ratio needs, between 1 and 3 times. For
        // example, 1000 pixels onto a 4800-dot target would need 4.8 and is clamped to 3, giving a
        // 3000-pixel image that drawImage then stretches.
        const double k = std::clamp(target.width() / picture.width(), 1.0, 3.0);
        QImage image(QSize(int(std::ceil(picture.width() * k)), int(std::ceil(picture.height() * k))),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter inner(&image);
        inner.scale(k, k);
        paint(inner);
        inner.end();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }
    painter.restore();
}

} // namespace

QRectF PrintPictureRect(const QSize& page, const QSize& picture) {
    if (picture.isEmpty() || page.isEmpty())
        return {};
    // Page 1000×1400 with picture 2000×1000 gives min(0.5, 1.4) = 0.5, so the picture is drawn at
    // 1000×500 at x 0. Picture 500×1000 gives 1.4, so it is drawn at 700×1400 at x 150.
    const double scale = std::min(double(page.width()) / picture.width(), double(page.height()) / picture.height());
    const QSizeF size = QSizeF(picture) * scale;
    return QRectF(QPointF((page.width() - size.width()) / 2, 0), size);
}

QPageLayout::Orientation PictureOrientation(const QSize& picture) {
    // A square picture is printed portrait.
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void PrintPicturePage(QPagedPaintDevice& device, const QSize& picture,
                      const TPicturePainter& paint) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EVzError(
            QCoreApplication::translate("PrintLayout", "The printer could not be started."));
    // The printable size is read from the device after begin, in device pixels.
    PaintScaled(painter, PrintPictureRect(QSize(device.width(), device.height()), picture), picture, paint);
    if (!painter.end())
        throw EVzError(
            QCoreApplication::translate("PrintLayout", "The page could not be printed."));
}

namespace {
// The seams of `length` cut into `parts`: for each part its first and last pixel, widened into
// the neighbours by `base` and as far as needed to hold whole every span of `keep` (first, last)
// that crosses a seam, up to half a part.
std::vector<std::pair<int, int>> Cuts(int length, int parts, double overlap,
                                      const std::vector<std::pair<int, int>>& keep) {
    // For length 1000 in 2 parts: size 500, base = 15, most = 250.
    const double size = double(length) / parts;
    const int base = int(std::lround(size * overlap));
    // The widening for a kept span never exceeds half a part, unless base itself is larger.
    const int most = std::max(base, int(size / 2));
    // How far the parts widen into each other at seam i (between part i - 1 and part i).
    std::vector<int> widen(size_t(parts), base);
    for (int i = 1; i < parts; ++i) {
        const int seam = int(std::lround(i * size));
        for (const auto& [first, last] : keep)
            if (first < seam && last >= seam)
                widen[size_t(i)] = std::max(widen[size_t(i)], std::min(seam - first, last + 1 - seam));
        // A span wider than the cap stays cut across the seam.
        widen[size_t(i)] = std::min(widen[size_t(i)], most);
    }
    std::vector<std::pair<int, int>> cuts;
    for (int i = 0; i < parts; ++i) {
        // The first part starts at 0 and the last ends at the length, with no widening outward.
        // Without kept spans, 1000 in 2 parts gives 0..514 and 485..999.
        const int first = int(std::lround(i * size)) - (i > 0 ? widen[size_t(i)] : 0);
        const int last = int(std::lround((i + 1) * size)) - 1 + (i + 1 < parts ? widen[size_t(i + 1)] : 0);
        // Clamped so a widening never leaves the surface.
        cuts.emplace_back(std::max(first, 0), std::min(last, length - 1));
    }
    return cuts;
}
} // namespace

std::vector<QRect> PosterTiles(const QSize& surface, const TPosterSize& poster, const std::vector<QRect>& keepWhole) {
    // Zero or negative counts still give one column or row.
    const int cols = std::max(poster.Columns, 1);
    const int rows = std::max(poster.Rows, 1);
    std::vector<std::pair<int, int>> across, down;
    for (const QRect& r : keepWhole) {
        across.emplace_back(r.left(), r.right());
        down.emplace_back(r.top(), r.bottom());
    }
    const auto columns = Cuts(surface.width(), cols, kOverlap, across);
    const auto lines = Cuts(surface.height(), rows, kOverlap, down);
    std::vector<QRect> tiles;
    // Tiles are produced row by row, left to right, so tile i is at row i / cols and column i %
    // cols. PrintPoster relies on that order to find neighbours.
    for (const auto& [top, bottom] : lines)
        for (const auto& [left, right] : columns)
            tiles.emplace_back(QPoint(left, top), QPoint(right, bottom));
    return tiles;
}

std::vector<TPosterPage> PosterPages(TTimeLine& timeline, const TPosterSize& poster, const QSizeF& page) {
    const QSize surface = timeline.Graph().Size();
    // What is to be read whole on some page: the labels shown, the icons and the title.
    std::vector<QRect> keep;
    const auto& events = timeline.Events().Items();
    // Label rectangles are kept only where the graph shows the label, indexed like the events.
    // Icons are kept only when visible.
    const std::vector<bool> shown = timeline.Graph().LabelsShown();
    for (size_t i = 0; i < events.size(); ++i) {
        if (shown[i])
            keep.push_back(events[i]->Label().Rect());
        if (events[i]->Icon().Visible())
            keep.push_back(events[i]->Icon().Rect());
    }
    for (const QRect& r : timeline.Decorations().SurfaceRects())
        keep.push_back(r);
    const bool horizontal = timeline.EffectiveHorizontal();
    const bool axisShown = timeline.Axis().Position() != TAxisPosition::None;
    const int axisLine = timeline.Axis().AxisLine();
    std::vector<TPosterPage> pages;
    for (const QRect& tile : PosterTiles(surface, poster, keep)) {
        TPosterPage p;
        p.Tile = tile;
        // For a horizontal axis the axis line is a y coordinate, compared against the tile's top
        // and bottom; otherwise it is an x coordinate.
        const bool holdsAxis = horizontal ? (axisLine >= tile.top() && axisLine <= tile.bottom())
                                          : (axisLine >= tile.left() && axisLine <= tile.right());
        if (axisShown && !holdsAxis)
            p.AxisBand = horizontal ? QRect(tile.left(), axisLine - kAxisBand, tile.width(), 2 * kAxisBand)
                                    : QRect(axisLine - kAxisBand, tile.top(), 2 * kAxisBand, tile.height());
        pages.push_back(p);
    }
    // The band lies beside the tile, on the side of the axis: the tile is never drawn over.
    auto extent = [&](const TPosterPage& p) {
        if (p.AxisBand.isEmpty())
            return QSizeF(p.Tile.size());
        return horizontal ? QSizeF(p.Tile.width(), p.Tile.height() + p.AxisBand.height())
                          : QSizeF(p.Tile.width() + p.AxisBand.width(), p.Tile.height());
    };
    // The smallest fit over all pages is used, so every page prints at one scale and the seams
    // line up when glued.
    double scale = std::numeric_limits<double>::infinity();
    for (const TPosterPage& p : pages) {
        const QSizeF e = extent(p);
        scale = std::min({scale, page.width() / e.width(), page.height() / e.height()});
    }
    // Without pages, or with a degenerate size, a scale of 1 is used.
    if (!std::isfinite(scale) || scale <= 0)
        scale = 1;
    for (TPosterPage& p : pages) {
        QPointF tileAt(0, 0);
        if (!p.AxisBand.isEmpty()) {
            // An axis before the tile puts the band first and shifts the tile past it. An axis
            // after the tile puts the band after it. The tile itself is always drawn at its full
            // size.
            const bool before = horizontal ? axisLine < p.Tile.top() : axisLine < p.Tile.left();
            QPointF bandAt(0, 0);
            if (before)
                tileAt = horizontal ? QPointF(0, p.AxisBand.height()) : QPointF(p.AxisBand.width(), 0);
            else
                bandAt = horizontal ? QPointF(0, p.Tile.height()) : QPointF(p.Tile.width(), 0);
            p.BandTarget = QRectF(bandAt * scale, QSizeF(p.AxisBand.size()) * scale);
        }
        p.TileTarget = QRectF(tileAt * scale, QSizeF(p.Tile.size()) * scale);
    }
    return pages;
}

void PrintPoster(QPagedPaintDevice& device, TTimeLine& timeline, const TPosterSize& poster) {
    // The device's pixel size is its printable area; PosterPages fits every page into it.
    const std::vector<TPosterPage> pages = PosterPages(timeline, poster, QSizeF(device.width(), device.height()));
    const int cols = std::max(poster.Columns, 1);
    const int rows = std::max(poster.Rows, 1);
    QPainter painter;
    if (!painter.begin(&device))
        throw EVzError(
            QCoreApplication::translate("PrintLayout", "The printer could not be started."));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A new page is started before each page but the first, since begin already opened one.
        if (i > 0 && !device.newPage())
            throw EVzError(
                QCoreApplication::translate("PrintLayout", "The page could not be printed."));
        const TPosterPage& page = pages[i];
        // Each part is painted by PaintSurfaceArea in surface coordinates of that part, scaled
        // onto its target.
        auto paintPart = [&](const QRect& part, const QRectF& target) {
            PaintScaled(painter, target, part.size(),
                        [&](QPainter& p) { PaintSurfaceArea(timeline, p, part); });
        };
        paintPart(page.Tile, page.TileTarget);
        if (!page.AxisBand.isEmpty()) {
            paintPart(page.AxisBand, page.BandTarget);
            // A dashed grey frame with a cosmetic width-0 pen marks the repeated axis strip as not
            // part of the tile.
            painter.setPen(QPen(QColor(128, 128, 128), 0, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(page.BandTarget);
        }
        // Overlap marks: short thin lines where the neighbouring pages' parts begin and end.
        painter.setPen(QPen(Qt::black, 0));
        const QRectF t = page.TileTarget;
        // Converts surface pixels in the tile to device pixels on the page, guarding against a
        // zero-width tile.
        const double scale = page.Tile.width() > 0 ? t.width() / page.Tile.width() : 1;
        // Marks are 3% of the target's shorter side long, drawn at both ends of each seam line.
        const double mark = std::min(t.width(), t.height()) * 0.03;
        auto vMark = [&](int surfaceX) {
            const double x = t.left() + (surfaceX - page.Tile.left()) * scale;
            painter.drawLine(QPointF(x, t.top()), QPointF(x, t.top() + mark));
            painter.drawLine(QPointF(x, t.bottom() - mark), QPointF(x, t.bottom()));
        };
        auto hMark = [&](int surfaceY) {
            const double y = t.top() + (surfaceY - page.Tile.top()) * scale;
            painter.drawLine(QPointF(t.left(), y), QPointF(t.left() + mark, y));
            painter.drawLine(QPointF(t.right() - mark, y), QPointF(t.right(), y));
        };
        const int col = int(i) % cols;
        const int row = int(i) / cols;
        // Because tiles overlap, the left neighbour's right edge + 1 lies inside this tile.
        // Marking it shows where the neighbour's part ends. The right neighbour's left edge marks
        // where it begins.
        if (col > 0)
            vMark(pages[i - 1].Tile.right() + 1);
        if (col + 1 < cols)
            vMark(pages[i + 1].Tile.left());
        if (row > 0)
            hMark(pages[i - size_t(cols)].Tile.bottom() + 1);
        if (row + 1 < rows)
            hMark(pages[i + size_t(cols)].Tile.top());
    }
    // Ending the painter finishes the document, so failing here means the pages may not have been
    // printed.
    if (!painter.end())
        throw EVzError(
            QCoreApplication::translate("PrintLayout", "The pages could not be printed."));
}
