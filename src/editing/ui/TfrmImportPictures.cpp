// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmImportPictures.h"

#include "common/ui/TModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the note, a folder row with a Browse button, the subfolder box and an editable group
// list, then wires the buttons; nothing is imported here, because Options() only reads the boxes
// back once the dialog is accepted.
TfrmImportPictures::TfrmImportPictures(const QStringList& groups, const QString& folder, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmImportPictures"));
    setWindowTitle(tr("Import Pictures"));
    auto* note = new QLabel(tr("Each JPEG or PNG picture of the folder becomes an event named after its file, "
                                           "on the date the photo was taken (or else the date the file was last "
                                           "changed), with the picture reduced as its first picture."),
                            this);
    note->setWordWrap(true);

    edtFolder = new QLineEdit(folder, this);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    btnBrowse = new QPushButton(tr("Browse..."), this);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(edtFolder, 1);
    folderRow->addWidget(btnBrowse);
    chkRecursive = new QCheckBox(tr("Include the pictures of its subfolders"), this);
    cmbGroup = new QComboBox(this);
    cmbGroup->setObjectName(QStringLiteral("cmbGroup"));
    cmbGroup->setEditable(true);
    // The empty first entry is selected at 102, so by default the group is empty, which Options()
    // returns as no group.
    cmbGroup->addItem(QString());
    cmbGroup->addItems(groups);
    cmbGroup->setCurrentIndex(0);
    cmbGroup->setToolTip(tr("Leave empty for no group; a new name makes a new group"));

    auto* form = new QFormLayout;
    form->addRow(tr("Folder:"), folderRow);
    form->addRow(QString(), chkRecursive);
    form->addRow(tr("Group:"), cmbGroup);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("Import"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmImportPictures::Browse);
    // Import stays disabled while the folder box is empty or only spaces; the call at 119 sets the
    // starting state for the folder passed in, and the textChanged connection keeps it current
    // afterwards.
    const auto enableOk = [this] { btnOK->setEnabled(!edtFolder->text().trimmed().isEmpty()); };
    connect(edtFolder, &QLineEdit::textChanged, this, enableOk);
    enableOk();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

// Both texts are trimmed, so a group typed as " Trips " comes back as "Trips"; the group is the
// combo's current text, so a newly typed name is returned as it stands.
TPictureImportOptions TfrmImportPictures::Options() const {
    TPictureImportOptions options;
    options.Folder = edtFolder->text().trimmed();
    options.Recursive = chkRecursive->isChecked();
    options.Group = cmbGroup->currentText().trimmed();
    return options;
}

void TfrmImportPictures::Browse() {
    // The folder dialog opens at the folder box's trimmed text.
    QFileDialog dialog(this, tr("Folder of Pictures"), edtFolder->text().trimmed());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // The folder box changes only when the user accepts and a folder is selected; setText fires
    // textChanged, so the Import button's state follows.
    if (TModalRunner::Run(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        edtFolder->setText(dialog.selectedFiles().first());
}

// Returns nothing when the dialog is not accepted; otherwise the options are read while the dialog
// still exists, before it goes out of scope.
std::optional<TPictureImportOptions> TfrmImportPictures::Ask(const QStringList& groups, const QString& folder,
                                                             QWidget* parent) {
    TfrmImportPictures dialog(groups, folder, parent);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options();
}
