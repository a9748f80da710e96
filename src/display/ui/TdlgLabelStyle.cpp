// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TdlgLabelStyle.h"

#include "common/ui/TModalRunner.h"

#include <QPushButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds a header and four example buttons, one per format constant. They are not auto-exclusive:
// the click handler below keeps at most one of them checked.
TdlgLabelStyle::TdlgLabelStyle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgLabelStyle"));
    setWindowTitle(tr("Label Style"));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(tr("The format of the information displayed next to "
                                             "events. Choose the example you prefer:"),
                              this);
    header->setWordWrap(true);
    layout->addWidget(header);
    rbBelow = new QRadioButton(tr("Event Name\n1945 - 1953"), this);
    rbLeft = new QRadioButton(tr("1945 - 1953 Event Name"), this);
    rbRight = new QRadioButton(tr("Event Name 1945 - 1953"), this);
    rbNoDates = new QRadioButton(tr("Event Name"), this);
    // Buttons of no group: a format typed elsewhere leaves all four unchecked.
    for (QRadioButton* b : {rbBelow, rbLeft, rbRight, rbNoDates}) {
        b->setAutoExclusive(false);
        // A non-exclusive button toggles itself on click, so a second click would uncheck it.
        // `clicked` is emitted after that toggle, and the loop then re-checks the clicked button
        // and unchecks the other three. After any click, exactly the clicked button is checked.
        connect(b, &QRadioButton::clicked, this, [this, b] {
            for (QRadioButton* other : {rbBelow, rbLeft, rbRight, rbNoDates})
                other->setChecked(other == b);
        });
        layout->addWidget(b);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Each button is compared on its own. The four constants differ, so at most one button ends up
// checked, and none for any other text.
void TdlgLabelStyle::SetLabelFmt(const QString& format) {
    rbBelow->setChecked(format == DatesBelow);
    rbLeft->setChecked(format == DatesLeft);
    rbRight->setChecked(format == DatesRight);
    rbNoDates->setChecked(format == NoDates);
}

// Tests left, right and no-dates first, with dates-below as the fallback. With nothing checked,
// for example after an unknown format was filled in and not changed, OK yields `DatesBelow`.
QString TdlgLabelStyle::LabelFmt() const {
    if (rbLeft->isChecked())
        return DatesLeft;
    if (rbRight->isChecked())
        return DatesRight;
    if (rbNoDates->isChecked())
        return NoDates;
    return DatesBelow;
}

// The dialog is filled before it runs. Its result is read only after OK, and Cancel gives no value
// at all.
std::optional<QString> RunLabelStyleDialog(const QString& format, QWidget* parent) {
    TdlgLabelStyle dialog(parent);
    dialog.SetLabelFmt(format);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.LabelFmt();
}
