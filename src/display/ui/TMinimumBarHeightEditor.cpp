// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TMinimumBarHeightEditor.h"

#include "display/ui/DialogParts.h"
#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

TMinimumBarHeightEditor::TMinimumBarHeightEditor(int pixels, QWidget* parent)
    : Pixels(pixels), m_parent(parent) {}

bool TMinimumBarHeightEditor::Execute() {
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("dlgMinimumBarHeight"));
    dialog.setWindowTitle(QCoreApplication::translate("TMinimumBarHeightEditor", "Min. Bar Height"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("TMinimumBarHeightEditor", "Inversely proportional to bay congestion."), &dialog));
    auto* slider = new QSlider(Qt::Vertical, &dialog);
    slider->setObjectName(QStringLiteral("trkMinBarHeight"));
    // The slider covers 1 to 49. setValue below clamps a Pixels outside that range to the nearest
    // end, and that clamped value is what OK hands back.
    slider->setRange(1, 49);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksRight);
    // The page step and the ticks both fall every 10 pixels.
    slider->setTickInterval(10);
    slider->setMinimumHeight(140);
    slider->setValue(Pixels);
    auto* scale = new QGridLayout;
    // The slider spans three rows, so the labels in the next column sit at its top, middle and
    // bottom; a vertical slider has its maximum at the top.
    scale->addWidget(slider, 0, 0, 3, 1, Qt::AlignHCenter);
    scale->addWidget(new QLabel(QStringLiteral("50"), &dialog), 0, 1, Qt::AlignTop);
    scale->addWidget(new QLabel(QCoreApplication::translate("TMinimumBarHeightEditor", "Pixels"), &dialog), 1, 1, Qt::AlignVCenter);
    scale->addWidget(new QLabel(QStringLiteral("1"), &dialog), 2, 1, Qt::AlignBottom);
    // The empty third column takes the spare width, which keeps the slider and its labels to the
    // left.
    scale->setColumnStretch(2, 1);
    layout->addLayout(scale);
    AddButtonRow(dialog, layout, false, {});
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    // Read only after OK; Cancel leaves Pixels unchanged.
    Pixels = slider->value();
    return true;
}
