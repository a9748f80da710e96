// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TSvgIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <utility>

// The engine keeps only the SVG text, moved in without a copy; every render parses it again, so
// nothing is cached between sizes or modes.
TSvgIconEngine::TSvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

// Draws the whole SVG stretched over `size` device pixels on a transparent background. It returns
// a null image for an empty or oversized size or an unparsable drawing, and callers draw that as
// nothing.
QImage TSvgIconEngine::Render(const QSize& size, QIcon::Mode mode) const {
    // Any side over 4096 pixels gives a null image, so a strange request never allocates a huge
    // buffer. For example 5000x10 is refused and 4096x4096 is drawn.
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The renderer is built after the fill. Empty or invalid SVG bytes still end in a null image,
    // not in a transparent one.
    QSvgRenderer renderer(m_svg);
    if (!renderer.isValid())
        return {};
    QPainter painter(&image);
    // The target is the full image rectangle, so the drawing takes the proportions of `size` and
    // not those of the SVG's own view box.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    if (mode == QIcon::Disabled) {
        // Grey, lighter and a little transparent: readable as "not now" on the ribbon's background.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Brightness 0..255 maps into 120..230: black becomes 120 and white becomes 230.
                // Blue gets 4 more for a slightly cool grey, and alpha drops to three quarters, so
                // 255 becomes 191.
                const int grey = 120 + qGray(line[x]) * 110 / 255;
                line[x] = qRgba(grey, grey, grey + 4, qAlpha(line[x]) * 3 / 4);
            }
        }
    }
    return image;
}

void TSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
    // A painter without a device falls back to ratio 1. On a 1.5 ratio screen a 32x32 rect is
    // rendered at 48x48 and drawn back into the 32x32 logical rect, which keeps it sharp.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QImage image = Render((QSizeF(rect.size()) * ratio).toSize(), mode);
    painter->drawImage(rect, image);
}

QPixmap TSvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    // Here the size is used as device pixels as given; no pixel ratio is applied, unlike paint().
    return QPixmap::fromImage(Render(size, mode));
}

QIconEngine* TSvgIconEngine::clone() const {
    // The clone gets its own copy of the SVG bytes, and the caller owns the new engine.
    return new TSvgIconEngine(m_svg);
}

QString TSvgIconEngine::key() const {
    return QStringLiteral("TSvgIconEngine");
}

// Empty SVG bytes make the engine null, which is how a command without a picture ends up with a
// null icon.
bool TSvgIconEngine::isNull() {
    return m_svg.isEmpty();
}
