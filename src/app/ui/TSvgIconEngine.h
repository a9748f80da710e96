// SPDX-License-Identifier: GPL-3.0-or-later
// An icon drawn from SVG at whatever size and pixel ratio it is asked for, so it stays sharp at
// any scale factor. The disabled picture is the same drawing in grey.
#pragma once

#include <QByteArray>
#include <QIconEngine>

class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(QByteArray svg);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    // The drawing at `size` device pixels.
    QImage Render(const QSize& size, QIcon::Mode mode) const;

private:
    QByteArray m_svg;
};
