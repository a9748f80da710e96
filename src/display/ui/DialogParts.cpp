// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/DialogParts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// The label and slider are children of the group, and the group is a child of owner. The marks
// layout belongs to grid once added. The slider is returned for the caller to read and set.
QSlider* AddSliderGroup(QWidget* owner, QVBoxLayout* layout, const QString& title,
                        const QString& text, int low, int high, int step, const QStringList& scale) {
    auto* group = new QGroupBox(title, owner);
    auto* grid = new QVBoxLayout(group);
    auto* about = new QLabel(text, group);
    about->setWordWrap(true);
    grid->addWidget(about);
    auto* slider = new QSlider(Qt::Horizontal, group);
    slider->setRange(low, high);
    // The page step and the tick interval are both step, so a page move goes from one tick to the
    // next.
    slider->setPageStep(step);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(step);
    grid->addWidget(slider);
    auto* marks = new QHBoxLayout;
    for (int i = 0; i < scale.size(); ++i) {
        // A stretch goes only between labels, so the first mark sits at the left edge, the last at
        // the right edge, and those between are spread evenly; five labels get four stretches.
        if (i > 0)
            marks->addStretch();
        marks->addWidget(new QLabel(scale[i], group));
    }
    grid->addLayout(marks);
    layout->addWidget(group);
    return slider;
}

TBaySliders AddBaySliders(QWidget* owner, QVBoxLayout* layout) {
    // Value-initialised, so each pointer is null until its group is added.
    TBaySliders sliders{};
    // The width runs from 1 to 361 pixels with ticks every 50; the last scale mark names the unit
    // rather than a value.
    sliders.BayWidth = AddSliderGroup(owner, layout, QCoreApplication::translate("DialogParts", "Bay Width"),
                                      QCoreApplication::translate("DialogParts", "Approximately to scale."), 1, 361, 50,
                                      {QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("200"),
                                       QStringLiteral("300"), QCoreApplication::translate("DialogParts", "Pixels")});
    // The offset runs from 1 to 100 percent and the snap from 1 to 100 pixels, each with ticks
    // every 10.
    sliders.BayOffset = AddSliderGroup(owner, layout, QCoreApplication::translate("DialogParts", "Bay Offset"),
                                       QCoreApplication::translate("DialogParts", "Percentage offset to LHS of bay axis.\nUseful for vertical timelines."),
                                       1, 100, 10,
                                       {QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("100"),
                                        QCoreApplication::translate("DialogParts", "Percent")});
    sliders.EventSnap = AddSliderGroup(owner, layout, QCoreApplication::translate("DialogParts", "Event Snap"),
                                       QCoreApplication::translate("DialogParts", "Snap distance around bays when dragging."), 1, 100, 10,
                                       {QStringLiteral("1"), QStringLiteral("100"), QCoreApplication::translate("DialogParts", "Pixels")});
    return sliders;
}

QHBoxLayout* AddButtonRow(QDialog& dialog, QVBoxLayout* layout, bool withHelp,
                          const THelpHandler& help, QDialogButtonBox** buttons) {
    auto* row = new QHBoxLayout;
    if (withHelp) {
        auto* link = new QLabel(QCoreApplication::translate("DialogParts", "<a href=\"#\">Help</a>"), &dialog);
        link->setObjectName(QStringLiteral("lnkHelp"));
        link->setCursor(Qt::PointingHandCursor);
        // The dialog is the connection's context, so the connection ends when the dialog is
        // destroyed. help is copied into the lambda and need not outlive this call. An empty
        // handler leaves the link doing nothing.
        QObject::connect(link, &QLabel::linkActivated, &dialog, [&dialog, help] {
            if (help)
                help(dialog.windowTitle());
        });
        row->addWidget(link);
    }
    // The stretch pushes the button box to the right, after the link when there is one.
    row->addStretch(1);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    box->setObjectName(QStringLiteral("buttons"));
    // Making OK the default lets Enter accept the dialog.
    box->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    row->addWidget(box);
    layout->addLayout(row);
    // buttons is optional; when given, it receives the box so the caller can reach its buttons.
    if (buttons)
        *buttons = box;
    return row;
}
