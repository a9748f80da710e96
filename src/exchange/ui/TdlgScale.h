// SPDX-License-Identifier: GPL-3.0-or-later
// "Scale Your Timeline": asks how big the timeline should be (a size and a unit); "Go!" hands
// the request to the report, "Done" closes.
#pragma once

#include "exchange/ScaleReport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

class TdlgScale : public QDialog {
    Q_OBJECT
public:
    explicit TdlgScale(QWidget* parent = nullptr);

    // The size and unit typed (the title is the caller's).
    TScaleRequest Request() const;
    // Run by "Go!".
    std::function<void(const TScaleRequest& request)> OnGo;

    QLineEdit* edtSize;
    QComboBox* cmbUnit;
    QPushButton* btnGo;
    QPushButton* btnDone;
};
