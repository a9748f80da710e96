// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TMaxEventsEditor.h"

#include "display/ui/DialogParts.h"
#include "display/ui/TMaxEventsControl.h"
#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

TMaxEventsEditor::TMaxEventsEditor(int count, QWidget* parent) : Count(count), m_parent(parent) {}

bool TMaxEventsEditor::Execute() {
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("dlgMaxEvents"));
    dialog.setWindowTitle(QCoreApplication::translate("TMaxEventsEditor", "Maximum Events to Display"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QCoreApplication::translate("TMaxEventsEditor", "Maximum Events to Display/"), &dialog));
    auto* control = new TMaxEventsControl(&dialog);
    layout->addWidget(control);
    auto* current = new QLabel(&dialog);
    current->setObjectName(QStringLiteral("lblCurrently"));
    layout->addWidget(current);
    // Rewrites the "Currently" line for a count. It runs on every ValueChanged and once by hand
    // below.
    auto show = [current](int value) {
        current->setText(QCoreApplication::translate("TMaxEventsEditor", "Currently: %1").arg(value));
    };
    // The label is the context object, so the connection ends together with the label.
    QObject::connect(control, &TMaxEventsControl::ValueChanged, current, show);
    control->SetValue(Count);
    // SetValue emits nothing when the count equals the box's starting value of 1, so the line is
    // filled in once directly.
    show(control->Value());
    AddButtonRow(dialog, layout, false, {});
    dialog.setMinimumWidth(320);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    // The control has already brought the value within its range.
    Count = control->Value();
    return true;
}
