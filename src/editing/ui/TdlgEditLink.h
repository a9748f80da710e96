// SPDX-License-Identifier: GPL-3.0-or-later
// The link dialog ("Edit Link"): a link's name and address; "Browse..." picks a file.
#pragma once

#include "storage/TLinksList.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

class TdlgEditLink : public QDialog {
    Q_OBJECT
public:
    explicit TdlgEditLink(const TLink& link, QWidget* parent = nullptr);

    QLineEdit* edtName;
    QLineEdit* edtAddress;
    QPushButton* btnBrowse;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // The link as OK stores it: trimmed, with "http://" before an address without a scheme.
    TLink Result() const;
    void Browse();

    // Runs the dialog on `link`; the edited link when the user confirmed.
    static std::optional<TLink> EditLink(const TLink& link, QWidget* parent = nullptr);
};
