#include "exchange/PrintLayout.h"

#include "common/Errors.h"
#include "display/TmLn.h"
#include "display/TtlAxis.h"
#include "display/TtlGraph.h"
#include "display/TtlRender.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kOverlap = 0.03; // of a tile, into each neighbour
constexpr int kAxisBand = 60;     // surface pixels on either side of the axis line
constexpr int kPictureDpi = 96;

// The painting path sizes its fonts in points for 96 dots per inch. On a device of that
// resolution the picture is drawn as it is (vector on a printer or PDF); on another it is drawn
// into pixels at about the device's resolution first, so texts keep their size against bars.
void PaintScaled(QPainter& painter, const QRectF& target, const QSize& picture,
                 const TPicturePainter& paint) {
    if (picture.isEmpty() || target.isEmpty())
        return;
    painter.save();
    if (painter.device()->logicalDpiX() == kPictureDpi && painter.device()->logicalDpiY() == kPictureDpi) {
        painter.translate(target.topLeft());
        painter.scale(target.width() / picture.width(), target.height() / picture.height());
        painter.setClipRect(QRect(QPoint(0, 0), picture));
        paint(painter);
    } else {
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
    const double scale = std::min(double(page.width()) / picture.width(), double(page.height()) / picture.height());
    const QSizeF size = QSizeF(picture) * scale;
    return QRectF(QPointF((page.width() - size.width()) / 2, 0), size);
}

QPageLayout::Orientation PictureOrientation(const QSize& picture) {
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void PrintPicturePage(QPagedPaintDevice& device, const QSize& picture,
                      const TPicturePainter& paint) {
    QPainter painter;
    if (!painter.begin(&device))
        throw EVzError(QStringLiteral("The printer could not be started."));
    PaintScaled(painter, PrintPictureRect(QSize(device.width(), device.height()), picture), picture, paint);
    if (!painter.end())
        throw EVzError(QStringLiteral("The page could not be printed."));
}

std::vector<QRect> PosterTiles(const QSize& surface, const TPosterSize& poster) {
    std::vector<QRect> tiles;
    const int cols = std::max(poster.Columns, 1);
    const int rows = std::max(poster.Rows, 1);
    const double w = double(surface.width()) / cols;
    const double h = double(surface.height()) / rows;
    const int ow = int(std::lround(w * kOverlap));
    const int oh = int(std::lround(h * kOverlap));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int left = int(std::lround(c * w)) - (c > 0 ? ow : 0);
            const int top = int(std::lround(r * h)) - (r > 0 ? oh : 0);
            const int right = int(std::lround((c + 1) * w)) + (c + 1 < cols ? ow : 0);
            const int bottom = int(std::lround((r + 1) * h)) + (r + 1 < rows ? oh : 0);
            tiles.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
    return tiles;
}

void PrintPoster(QPagedPaintDevice& device, TTimeLine& timeline, const TPosterSize& poster) {
    const QSize surface = timeline.Graph().Size();
    const int cols = std::max(poster.Columns, 1);
    const int rows = std::max(poster.Rows, 1);
    const std::vector<QRect> tiles = PosterTiles(surface, poster);
    const bool horizontal = timeline.EffectiveHorizontal();
    const int axisLine = timeline.Axis().AxisLine();
    const int ow = int(std::lround(double(surface.width()) / cols * kOverlap));
    const int oh = int(std::lround(double(surface.height()) / rows * kOverlap));
    QPainter painter;
    if (!painter.begin(&device))
        throw EVzError(QStringLiteral("The printer could not be started."));
    const QSizeF page(device.width(), device.height());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0 && !device.newPage())
            throw EVzError(QStringLiteral("The page could not be printed."));
        const QRect& tile = tiles[i];
        const double scale = std::min(page.width() / tile.width(), page.height() / tile.height());
        auto paintPart = [&](const QRect& part, QPointF at) {
            PaintScaled(painter, QRectF(at * scale, QSizeF(part.size()) * scale), part.size(),
                        [&](QPainter& p) { PaintSurfaceArea(timeline, p, part); });
        };
        paintPart(tile, QPointF(0, 0));
        // The axis band on a page whose tile does not hold the axis line, at the page's edge
        // nearest to it.
        const bool holdsAxis = horizontal ? (axisLine >= tile.top() && axisLine <= tile.bottom())
                                          : (axisLine >= tile.left() && axisLine <= tile.right());
        if (!holdsAxis) {
            QRect band;
            QPointF at;
            if (horizontal) {
                band = QRect(tile.left(), axisLine - kAxisBand, tile.width(), 2 * kAxisBand);
                at = QPointF(0, axisLine < tile.top() ? 0 : tile.height() - band.height());
            } else {
                band = QRect(axisLine - kAxisBand, tile.top(), 2 * kAxisBand, tile.height());
                at = QPointF(axisLine < tile.left() ? 0 : tile.width() - band.width(), 0);
            }
            paintPart(band, at);
            painter.setPen(QPen(QColor(128, 128, 128), 0, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(at * scale, QSizeF(band.size()) * scale));
        }
        // Overlap marks: short thin lines where the neighbouring pages begin and end.
        painter.setPen(QPen(Qt::black, 0));
        const double w = tile.width() * scale;
        const double h = tile.height() * scale;
        const double mark = std::min(w, h) * 0.03;
        auto vMark = [&](double x) {
            painter.drawLine(QPointF(x, 0), QPointF(x, mark));
            painter.drawLine(QPointF(x, h - mark), QPointF(x, h));
        };
        auto hMark = [&](double y) {
            painter.drawLine(QPointF(0, y), QPointF(mark, y));
            painter.drawLine(QPointF(w - mark, y), QPointF(w, y));
        };
        const int col = int(i) % cols;
        const int row = int(i) / cols;
        if (col > 0)
            vMark(2 * ow * scale);
        if (col + 1 < cols)
            vMark(w - 2 * ow * scale);
        if (row > 0)
            hMark(2 * oh * scale);
        if (row + 1 < rows)
            hMark(h - 2 * oh * scale);
    }
    if (!painter.end())
        throw EVzError(QStringLiteral("The pages could not be printed."));
}
