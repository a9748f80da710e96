// SPDX-License-Identifier: GPL-3.0-or-later
// "Print Poster": columns and rows of pages for the whole drawing surface, with a preview of
// the surface cut into those pages.
#pragma once

#include "exchange/PrintLayout.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QSpinBox;

class TdlgPoster : public QDialog {
    Q_OBJECT
public:
    // `surface`: a picture of the whole drawing surface for the preview.
    explicit TdlgPoster(const QImage& surface, QWidget* parent = nullptr);

    TPosterSize Poster() const;
    void SetPoster(const TPosterSize& poster);

    QSpinBox* spnColumns;
    QSpinBox* spnRows;
    QLabel* imgPreview;

private:
    void UpdatePreview();

    QImage m_surface;
};
