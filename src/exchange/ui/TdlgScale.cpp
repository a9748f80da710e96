// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ui/TdlgScale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgScale::TdlgScale(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgScale"));
    setWindowTitle(tr("Scale Your Timeline"));
    setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Paint your timeline on a wall. Chalk it onto the playground."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addWidget(new QLabel(tr("How big do you want your timeline to be?"), this));
    auto* row = new QHBoxLayout;
    // The size starts as the text "10" and is handed over unparsed by Request, so any check that
    // it is a number is left to the receiver.
    edtSize = new QLineEdit(QStringLiteral("10"), this);
    edtSize->setObjectName(QStringLiteral("edtSize"));
    edtSize->setMaximumWidth(90);
    cmbUnit = new QComboBox(this);
    cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    // Because the box is editable, a unit that is not in the list can be typed, and currentText
    // returns what was typed.
    cmbUnit->setEditable(true);
    // The unit is only written into the report beside the size: it is said in the user's language.
    cmbUnit->addItems({tr("miles"), tr("km"), tr("m"), tr("cm"), tr("inches"), tr("ft"), tr("mm")});
    cmbUnit->setCurrentText(tr("cm"));
    row->addWidget(edtSize);
    row->addWidget(cmbUnit, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    btnGo = new QPushButton(tr("Go!"), this);
    // As the default button, Go is what Enter in the size box triggers.
    btnGo->setDefault(true);
    btnDone = new QPushButton(tr("Done"), this);
    buttons->addStretch(1);
    buttons->addWidget(btnGo);
    buttons->addWidget(btnDone);
    layout->addLayout(buttons);
    // Go does not close the dialog, so each click runs OnGo again with the current texts. When no
    // OnGo is set, nothing happens.
    connect(btnGo, &QPushButton::clicked, this, [this] {
        if (OnGo)
            OnGo(Request());
    });
    // Done is the only button that closes the dialog with accept.
    connect(btnDone, &QPushButton::clicked, this, &QDialog::accept);
}

TScaleRequest TdlgScale::Request() const {
    TScaleRequest request;
    request.Size = edtSize->text();
    request.Unit = cmbUnit->currentText();
    return request;
}
