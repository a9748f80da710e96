// SPDX-License-Identifier: GPL-3.0-or-later
// The Netshelf sign-in dialog of "Publish to Web...": user name and password, which are used
// for this publication only and never stored.
#pragma once

#include <QDialog>

class QLineEdit;

class TfrmNetshelf : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNetshelf(QWidget* parent = nullptr);

    QString UserName() const;
    QString Password() const;

    QLineEdit* edtUserName;
    QLineEdit* edtPassword;
};
