// SPDX-License-Identifier: GPL-3.0-or-later
// "Duplicate...": how many copies of an event to make and how far apart, forwards or backwards.
// The dialog only asks; the copies are made by DuplicateEvent.
#pragma once

#include "editing/EventDuplicate.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmDuplicateEvent : public QDialog {
    Q_OBJECT
public:
    // `name` and `start` are the original's, for the caption and the series shown.
    TfrmDuplicateEvent(TUnitSystem units, const QString& name, TTimeValue start, QWidget* parent = nullptr);

    QLabel* lblEvent;
    QSpinBox* edtCopies;
    QSpinBox* edtEvery;
    QComboBox* cmbUnit;
    QRadioButton* rbForwards;
    QRadioButton* rbBackwards;
    QLabel* lblSeries;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    TDuplicateRequest Request() const;

    // Runs the dialog through the modal runner; the request after OK, nothing after Cancel.
    static std::optional<TDuplicateRequest> Ask(TUnitSystem units, const QString& name, TTimeValue start,
                                                QWidget* parent);

private:
    // Where the first and the last copy fall, or that the series stops early.
    void ShowSeries();

    TUnitSystem m_units;
    TTimeValue m_start;
};
