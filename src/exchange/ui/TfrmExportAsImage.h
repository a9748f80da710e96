// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy to Clipboard": the two choices of Copy Image, "All of display area" (the default) and
// "Only used part of display area", each with a sample picture. Clicking a picture chooses it;
// double-clicking chooses it and confirms.
#pragma once

#include "exchange/PictureRules.h"

#include <QDialog>

class QRadioButton;

class TfrmExportAsImage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportAsImage(QWidget* parent = nullptr);

    TCopyChoice Choice() const;
    void SetChoice(TCopyChoice choice);

    QRadioButton* rbAll;
    QRadioButton* rbUsed;
    QWidget* imgAll;
    QWidget* imgUsed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
