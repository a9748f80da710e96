// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TfrmExportAsImage.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// A small timeline: a horizontal axis with a few bars above it; `usedOnly` frames only the
// band the events and the axis take.
QPixmap SamplePicture(bool usedOnly) {
    // The 150 × 110 picture is light inside and has a 4-pixel grey border.
    const QSize size(150, 110);
    QPixmap pixmap(size);
    pixmap.fill(QColor(160, 160, 160));
    QPainter p(&pixmap);
    p.fillRect(QRect(4, 4, 142, 102), QColor(236, 240, 246));
    const QColor bar(0, 200, 220);
    p.setPen(QPen(bar.darker(150)));
    p.setBrush(bar);
    // Three bars sit at two heights, all above the axis drawn at y = 62.
    p.drawRect(18, 30, 46, 7);
    p.drawRect(58, 44, 60, 7);
    p.drawRect(96, 30, 34, 7);
    p.setPen(Qt::black);
    p.drawLine(10, 62, 140, 62);
    // Ticks are drawn every 16 pixels from x = 14, which gives 8 ticks (14 to 126).
    for (int x = 14; x < 140; x += 16)
        p.drawLine(x, 62, x, 67);
    // The shaded bands are y 4..22 and 76..106. The dashed frame spans y 22..76 and holds the bars
    // (30..51) and the axis with its ticks (62..67).
    if (usedOnly) {
        QColor shade(0, 0, 0, 80);
        p.fillRect(QRect(4, 4, 142, 18), shade);
        p.fillRect(QRect(4, 76, 142, 30), shade);
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(5, 22, 140, 54));
    } else {
        // Here the dashed frame runs around the whole inner area instead.
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(5, 5, 140, 100));
    }
    return pixmap;
}
} // namespace

TfrmExportAsImage::TfrmExportAsImage(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExportAsImage"));
    setWindowTitle(tr("Copy to Clipboard"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    rbAll = new QRadioButton(tr("All of display area"), this);
    rbUsed = new QRadioButton(tr("Only used part of display area"), this);
    // The dialog filters each picture's events, which is how a click on a picture reaches
    // eventFilter.
    auto picture = [this](bool used) {
        auto* label = new QLabel(this);
        label->setPixmap(SamplePicture(used));
        label->setFrameShape(QFrame::StyledPanel);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        return label;
    };
    imgAll = picture(false);
    imgUsed = picture(true);
    grid->addWidget(imgAll, 0, 0, Qt::AlignHCenter);
    grid->addWidget(imgUsed, 0, 1, Qt::AlignHCenter);
    grid->addWidget(rbAll, 1, 0, Qt::AlignHCenter);
    grid->addWidget(rbUsed, 1, 1, Qt::AlignHCenter);
    grid->setHorizontalSpacing(24);
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The two radio buttons share a parent and are auto-exclusive, so checking one unchecks the
    // other.
    rbAll->setChecked(true);
}

TCopyChoice TfrmExportAsImage::Choice() const {
    // Anything other than rbUsed being checked reads as AllOfArea.
    return rbUsed->isChecked() ? TCopyChoice::UsedPart : TCopyChoice::AllOfArea;
}

void TfrmExportAsImage::SetChoice(TCopyChoice choice) {
    (choice == TCopyChoice::UsedPart ? rbUsed : rbAll)->setChecked(true);
}

bool TfrmExportAsImage::eventFilter(QObject* watched, QEvent* event) {
    // Only the two pictures are handled here; every other object and event goes to the base class.
    if (watched == imgAll || watched == imgUsed) {
        const TCopyChoice choice =
            watched == imgUsed ? TCopyChoice::UsedPart : TCopyChoice::AllOfArea;
        // The press is consumed (returning true) after selecting the picture's choice.
        if (event->type() == QEvent::MouseButtonPress) {
            SetChoice(choice);
            return true;
        }
        // A double-click chooses the same option and then closes the dialog as if OK had been
        // pressed.
        if (event->type() == QEvent::MouseButtonDblClick) {
            SetChoice(choice);
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
