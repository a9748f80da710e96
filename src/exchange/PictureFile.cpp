// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/PictureFile.h"

#include "common/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {
// Takes the suffix from the file name alone, so a dot in a folder name is never used, and keeps
// the dot: "a.v2.png" gives ".png". A name without a dot gives an empty suffix, which
// IsPictureExtension rejects.
QString Suffix(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

// Every write failure ends here, with the system's reason appended when the caller has one.
[[noreturn]] void CannotWrite(const QString& path, const QString& why = {}) {
    throw EVzError(
        why.isEmpty()
            ? QCoreApplication::translate("PictureFile", "Could not write \"%1\".").arg(path)
            : QCoreApplication::translate("PictureFile", "Could not write \"%1\": %2")
                  .arg(path, why));
}
} // namespace

QString SaveImageFilter() {
    return QCoreApplication::translate("PictureFile",
                                       "JPEG Image File (*.jpg;)|*.jpg;|Bitmaps (*.bmp)|*.bmp|"
                                       "PNG Image File (*.png)|*.png|PDF Document (*.pdf)|*.pdf|"
                                       "SVG Drawing (*.svg)|*.svg");
}

bool IsPictureExtension(const QString& suffixWithDot) {
    static const QStringList known{QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                   QStringLiteral(".png"), QStringLiteral(".pdf"),
                                   QStringLiteral(".svg")};
    // ".PNG" or ".Jpg" are not accepted, so SavePicture throws for them before creating any file.
    return known.contains(suffixWithDot); // exact case
}

void SavePicture(const QString& path, const QSize& size, const TPicturePainter& paint) {
    const QString ext = Suffix(path);
    if (!IsPictureExtension(ext))
        throw EVzError(
            QCoreApplication::translate("PictureFile", "File extension not recognised: %1")
                .arg(ext));
    // Checked before any writer opens the path, so an empty picture leaves no file behind.
    if (size.isEmpty())
        throw EVzError(QCoreApplication::translate("PictureFile", "The picture is empty."));
    QPainter painter;
    if (ext == QLatin1String(".pdf")) {
        QPdfWriter writer(path);
        // With the page given in points, 96 dots per inch makes a device dot one picture pixel.
        // For example, 960 pixels wide gives 720 points, which is 10 inches or 960 dots.
        writer.setResolution(96);
        writer.setCreator(QStringLiteral("Vezizivu"));
        // One page the size of the picture at 96 dots per inch: one pixel is one dot.
        const QPageSize page(QSizeF(size.width() * 72.0 / 96.0, size.height() * 72.0 / 96.0),
                             QPageSize::Point, QString(), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        if (!painter.begin(&writer))
            CannotWrite(path);
        paint(painter);
        if (!painter.end())
            CannotWrite(path);
        return;
    }
    if (ext == QLatin1String(".svg")) {
        QSvgGenerator generator;
        generator.setFileName(path);
        generator.setSize(size);
        generator.setResolution(96);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(QFileInfo(path).completeBaseName());
        if (!painter.begin(&generator))
            CannotWrite(path);
        paint(painter);
        painter.end();
        // Success is judged by the written file: it must exist and hold at least one byte.
        if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
            CannotWrite(path);
        return;
    }
    // An opaque format filled white, so anything the painter leaves untouched is white in JPEG and
    // bitmap files, which have no transparency.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A QImage whose memory cannot be allocated is null and cannot be painted on, which is why
    // this failure is reported as a size problem.
    if (!painter.begin(&image))
        throw EVzError(QCoreApplication::translate("PictureFile", "The picture is too large."));
    paint(painter);
    painter.end();
    // PDF and SVG have returned above, so every other extension reaching here is ".png".
    const char* format = ext == QLatin1String(".bmp")   ? "BMP"
                         : ext == QLatin1String(".jpg") ? "JPEG"
                                                        : "PNG";
    if (ext == QLatin1String(".bmp"))
        image = image.convertToFormat(QImage::Format_RGB888); // 24 bits a pixel
    QImageWriter writer(path, format);
    // The writer's own error text is passed on as the reason.
    if (!writer.write(image))
        CannotWrite(path, writer.errorString());
}
