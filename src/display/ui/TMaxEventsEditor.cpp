// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TMaxEventsEditor.h"

#include "display/ui/DialogParts.h"
#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

TMaxEventsEditor::TMaxEventsEditor(int count, QWidget* parent) : Count(count), m_parent(parent) {}

bool TMaxEventsEditor::Execute() {
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("dlgMaxEvents"));
    dialog.setWindowTitle(QCoreApplication::translate("TMaxEventsEditor", "Maximum Events to Display"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("TMaxEventsEditor", "Maximum Events to Display/"), &dialog));
    auto* slider = new QSlider(Qt::Horizontal, &dialog);
    slider->setObjectName(QStringLiteral("trkMaxEvents"));
    slider->setRange(1, 1000);
    slider->setPageStep(100);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(100);
    layout->addWidget(slider);
    auto* marks = new QHBoxLayout;
    marks->addWidget(new QLabel(QStringLiteral("1"), &dialog));
    marks->addStretch(1);
    marks->addWidget(new QLabel(QStringLiteral("1000"), &dialog));
    layout->addLayout(marks);
    auto* current = new QLabel(&dialog);
    current->setObjectName(QStringLiteral("lblCurrently"));
    layout->addWidget(current);
    auto show = [current](int value) {
        current->setText(QCoreApplication::translate("TMaxEventsEditor", "Currently: %1").arg(value));
    };
    QObject::connect(slider, &QSlider::valueChanged, current, show);
    slider->setValue(Count);
    show(slider->value());
    AddButtonRow(dialog, layout, false, {});
    dialog.setMinimumWidth(320);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    Count = slider->value();
    return true;
}
