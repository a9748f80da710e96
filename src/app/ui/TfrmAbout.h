// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: program name and picture, version, licence, the Qt it runs on and a link to
// the help.
#pragma once

#include <QDialog>

class QLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* lblName;
    QLabel* lblVersion;
    QLabel* lblLicence;
    QLabel* lblQt;
    QLabel* lnkHelp;

Q_SIGNALS:
    void HelpRequested(const QString& topic);
};
