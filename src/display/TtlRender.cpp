// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/TtlRender.h"

#include "common/ColourText.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlGraph.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void PaintSurfaceArea(TTimeLine& timeline, QPainter& painter, const QRect& area) {
    painter.save();
    // The background is filled before the translate, in the painter's own coordinates and at the
    // area's size, so any part of the area beyond the surface keeps this colour.
    painter.fillRect(QRect(QPoint(0, 0), area.size()), ToQColor(clBtnShadow));
    // The translate maps the surface point area.topLeft() to the origin; for an area at (100, 50),
    // surface pixel (100, 50) is drawn at (0, 0).
    painter.translate(-area.topLeft());
    const QRect surface(QPoint(0, 0), timeline.Graph().Size());
    // Only the part lying on the surface is painted, and the clip keeps the timeline's drawing
    // inside that part.
    const QRect part = area.intersected(surface);
    if (!part.isEmpty()) {
        painter.setClipRect(part);
        timeline.Paint(painter, part);
    }
    // The restore undoes the translate and the clip for the caller.
    painter.restore();
}

QImage RenderSurfaceArea(TTimeLine& timeline, const QRect& area) {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(ToQColor(clBtnShadow));
    QPainter painter(&image);
    PaintSurfaceArea(timeline, painter, area);
    painter.end();
    return image;
}

void SaveSurfaceArea(TTimeLine& timeline, const QRect& area, const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    // The extension is compared in lower case, so ".PDF" also selects PDF output.
    if (ext == QLatin1String("pdf")) {
        QPdfWriter writer(path);
        writer.setResolution(96);
        // One page the size of the area at 96 dots per inch, no margins: one pixel is one dot.
        const QPageSize page(QSizeF(area.width() * 72.0 / 96.0, area.height() * 72.0 / 96.0),
                             QPageSize::Point, QString(), QPageSize::ExactMatch);
        // Example: a 960 × 480 area gives a page of 720 × 360 points, which at 96 dots per inch is
        // again 960 × 480 dots.
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter;
        // A writer that cannot begin, for example one whose file cannot be opened, throws before
        // anything is painted.
        if (!painter.begin(&writer))
            throw EVzError(
                QCoreApplication::translate("TtlRender", "Could not write \"%1\".").arg(path));
        PaintSurfaceArea(timeline, painter, area);
        painter.end();
        return;
    }
    // The format follows the extension alone; any other extension throws before anything is
    // rendered.
    const char* format = nullptr;
    if (ext == QLatin1String("png"))
        format = "PNG";
    else if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        format = "JPEG";
    else if (ext == QLatin1String("bmp"))
        format = "BMP";
    else
        throw EVzError(QCoreApplication::translate("TtlRender", "File extension not recognised: %1")
                           .arg(QFileInfo(path).suffix()));
    QImage image = RenderSurfaceArea(timeline, area);
    if (ext == QLatin1String("bmp"))
        image = image.convertToFormat(QImage::Format_RGB888);
    QImageWriter writer(path, format);
    if (!writer.write(image))
        throw EVzError(QCoreApplication::translate("TtlRender", "Could not write \"%1\": %2")
                           .arg(path, writer.errorString()));
}
