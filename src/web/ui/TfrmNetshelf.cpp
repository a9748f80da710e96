// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/ui/TfrmNetshelf.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a fixed-size sign-in form: a bold prompt, user name and password fields, a note, and OK
// and Cancel buttons.
TfrmNetshelf::TfrmNetshelf(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNetshelf"));
    setWindowTitle(QStringLiteral("Netshelf"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Please sign in to Netshelf:"), this);
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    edtUserName = new QLineEdit(this);
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    edtUserName->setMinimumWidth(240);
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    // The style sheet sets the character that masks each typed character in the password field.
    edtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    form->addRow(tr("User name"), edtUserName);
    form->addRow(tr("Password"), edtPassword);
    layout->addLayout(form);

    auto* note = new QLabel(tr("Note: a timeline is saved prior to publishing."), this);
    note->setObjectName(QStringLiteral("lblNote"));
    layout->addWidget(note);

    // OK and Cancel map to `accept` and `reject`, so the caller's `exec()` result tells whether
    // the fields should be used.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This must come after every widget is added, so the size hint covers the whole form; the
    // dialog then cannot be resized.
    setFixedSize(sizeHint());
}

// Reads the field as it is now; the caller reads it after the dialog has been accepted.
QString TfrmNetshelf::UserName() const {
    return edtUserName->text();
}

// Returns the typed text unmasked; the masking is only how the field displays it.
QString TfrmNetshelf::Password() const {
    return edtPassword->text();
}
