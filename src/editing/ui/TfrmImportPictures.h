// SPDX-License-Identifier: GPL-3.0-or-later
// "Import Pictures": the folder whose JPEG and PNG files become events, whether its subfolders
// count, and the group the new events join. The dialog only asks; ImportPictures does the work.
#pragma once

#include "editing/PictureFolderImport.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TfrmImportPictures : public QDialog {
    Q_OBJECT
public:
    // `groups` are the timeline's group names, offered in the group list; `folder` starts the
    // folder box.
    TfrmImportPictures(const QStringList& groups, const QString& folder, QWidget* parent = nullptr);

    QLineEdit* edtFolder;
    QPushButton* btnBrowse;
    QCheckBox* chkRecursive;
    QComboBox* cmbGroup;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    TPictureImportOptions Options() const;
    // Asks for the folder in the folder dialog (through the modal runner).
    void Browse();

    static std::optional<TPictureImportOptions> Ask(const QStringList& groups, const QString& folder,
                                                    QWidget* parent);
};
