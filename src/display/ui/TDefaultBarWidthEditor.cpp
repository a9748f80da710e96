// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TDefaultBarWidthEditor.h"

#include "display/ui/DialogParts.h"
#include "display/ui/TBarWidthChoice.h"
#include "common/ui/TModalRunner.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

TDefaultBarWidthEditor::TDefaultBarWidthEditor(int ordinal, TColor fill, TColor outline,
                                               QWidget* parent)
    : Ordinal(ordinal), m_fill(fill), m_outline(outline), m_parent(parent) {}

// Builds the dialog on the stack each time it runs; Ordinal changes only after OK.
bool TDefaultBarWidthEditor::Execute() {
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("dlgDefaultBarWidth"));
    dialog.setWindowTitle(QCoreApplication::translate("TDefaultBarWidthEditor", "Bar Width"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* header = new QLabel(QCoreApplication::translate("TDefaultBarWidthEditor", "Each bar's width can be individually changed by right-clicking."),
                              &dialog);
    header->setWordWrap(true);
    layout->addWidget(header);
    auto* choice = new TBarWidthChoice(&dialog);
    choice->setObjectName(QStringLiteral("barWidth"));
    choice->SetSampleColours(m_fill, m_outline);
    // An Ordinal outside 0 to 2 leaves every button unchecked.
    choice->SetChecked(Ordinal);
    layout->addWidget(choice);
    AddButtonRow(dialog, layout, false, {});
    dialog.setMinimumWidth(300);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    const int checked = choice->Checked();
    // Checked gives -1 when nothing is checked. That value, and any other besides 0 and 2, becomes
    // medium (1), so Ordinal is always 0, 1 or 2 after OK.
    Ordinal = checked == 0 || checked == 2 ? checked : 1;
    return true;
}
