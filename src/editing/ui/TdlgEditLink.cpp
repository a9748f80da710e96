// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TdlgEditLink.h"

#include "common/Dialogs.h"
#include "editing/LinkRules.h"
#include "common/ui/TModalRunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgEditLink::TdlgEditLink(const TLink& link, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgEditLink"));
    setWindowTitle(tr("Edit Link"));
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // The fields start from the given link; nothing is stored until Result is read.
    edtName = new QLineEdit(link.Name, this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtAddress = new QLineEdit(link.Address, this);
    edtAddress->setObjectName(QStringLiteral("edtAddress"));
    edtAddress->setMinimumWidth(380);
    btnBrowse = new QPushButton(tr("Browse..."), this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    auto* addressRow = new QHBoxLayout;
    addressRow->addWidget(edtAddress, 1);
    addressRow->addWidget(btnBrowse);
    form->addRow(tr("Link name"), edtName);
    form->addRow(tr("Link address"), addressRow);
    column->addLayout(form);
    auto* note = new QLabel(tr("Type a web address (for example www.example.com), or click "
                                           "\"Browse...\" to link to a file on your computer."),
                            this);
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #5a6472;"));
    column->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    connect(btnBrowse, &QPushButton::clicked, this, &TdlgEditLink::Browse);
    // OK accepts without checking the fields; the address is normalised only in Result.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TLink TdlgEditLink::Result() const {
    // The name is trimmed here, and the address goes through LinkAddressOnOk.
    return {edtName->text().trimmed(), LinkAddressOnOk(edtAddress->text())};
}

void TdlgEditLink::Browse() {
    TFileDialogOptions options;
    // The filter is given as a description and a pattern separated by "|".
    options.Filter = tr("All files (*.*)|*.*");
    const std::optional<QString> path = Dialogs().OpenFileName(options);
    // A cancelled or empty choice leaves the typed address. A chosen file is turned into a link
    // address by FileLinkAddress.
    if (path && !path->isEmpty())
        edtAddress->setText(FileLinkAddress(*path));
}

std::optional<TLink> TdlgEditLink::EditLink(const TLink& link, QWidget* parent) {
    TdlgEditLink dialog(link, parent);
    // The dialog is a local, so Result is read before it is destroyed; anything but Accepted gives
    // no link.
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result();
}
