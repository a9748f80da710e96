// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TdlgPoster.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Both spin boxes are limited to 1..10 pages, so a poster has at most 10 × 10 = 100 pages.
constexpr int kMaxPages = 10;
// The preview label has this fixed size, and the surface picture is scaled to fit 8 pixels inside
// it on each axis.
const QSize kPreview(480, 300);
} // namespace

TdlgPoster::TdlgPoster(const QImage& surface, QWidget* parent)
    : QDialog(parent), m_surface(surface) {
    setObjectName(QStringLiteral("dlgPoster"));
    setWindowTitle(tr("Print Poster"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("Print the whole timeline across several pages, to join into a wall chart."),
        this));
    auto* form = new QFormLayout;
    spnColumns = new QSpinBox(this);
    spnColumns->setRange(1, kMaxPages);
    spnColumns->setValue(4);
    spnRows = new QSpinBox(this);
    spnRows->setRange(1, kMaxPages);
    spnRows->setValue(3);
    form->addRow(tr("Pages across:"), spnColumns);
    form->addRow(tr("Pages down:"), spnRows);
    layout->addLayout(form);
    imgPreview = new QLabel(this);
    imgPreview->setFixedSize(kPreview);
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(imgPreview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Each change of either spin box redraws the whole preview with the new page grid.
    connect(spnColumns, &QSpinBox::valueChanged, this, &TdlgPoster::UpdatePreview);
    connect(spnRows, &QSpinBox::valueChanged, this, &TdlgPoster::UpdatePreview);
    // The values above were set before these connections existed, so the first preview has to be
    // drawn here.
    UpdatePreview();
}

TPosterSize TdlgPoster::Poster() const {
    return {spnColumns->value(), spnRows->value()};
}

// Each setValue fires valueChanged, so the preview redraws once per axis. Values outside
// 1..kMaxPages are clamped by the spin box range.
void TdlgPoster::SetPoster(const TPosterSize& poster) {
    spnColumns->setValue(poster.Columns);
    spnRows->setValue(poster.Rows);
}

void TdlgPoster::UpdatePreview() {
    // Without a surface picture, the preview label is left without a pixmap.
    if (m_surface.isNull())
        return;
    // Example: a 2000 × 1000 surface scaled into 472 × 292 keeping its aspect ratio gives 472 ×
    // 236.
    const QSize fit = m_surface.size().scaled(kPreview - QSize(8, 8), Qt::KeepAspectRatio);
    QPixmap pixmap(fit);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), fit), m_surface);
    // These factors map surface pixels to preview pixels; in the example both are 0.236.
    const double sx = double(fit.width()) / m_surface.width();
    const double sy = double(fit.height()) / m_surface.height();
    const TPosterSize poster = Poster();
    int page = 1;
    // Pages are numbered from 1 in the order PosterTiles returns the tiles.
    for (const QRect& tile : PosterTiles(m_surface.size(), poster)) {
        const QRectF r(tile.left() * sx, tile.top() * sy, tile.width() * sx, tile.height() * sy);
        p.setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // Moving each edge half a pixel inward keeps the 1-pixel dashed outline inside its own
        // tile.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(QColor(200, 30, 30));
        p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, QString::number(page++));
    }
    // The painter must end before the pixmap is handed to the label.
    p.end();
    imgPreview->setPixmap(pixmap);
}
