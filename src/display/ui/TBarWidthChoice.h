// SPDX-License-Identifier: GPL-3.0-or-later
// The three sample bars of the bar width dialogs, drawn 5, 10 and 25 pixels thick, each with a
// radio button without caption: thin (0), medium (1) and thick (2). A click on a sample checks
// its button.
#pragma once

#include "common/Colour.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

class TBarWidthChoice : public QWidget {
    Q_OBJECT
public:
    explicit TBarWidthChoice(QWidget* parent = nullptr);

    std::array<QRadioButton*, 3> rbnWidth{}; // thin, medium, thick

    // The checked thickness; -1 when no button is checked.
    int Checked() const;
    // Checks the button of `ordinal`; any other value checks none.
    void SetChecked(int ordinal);
    // The colours the samples are drawn in.
    void SetSampleColours(TColor fill, TColor outline);

private:
    QButtonGroup* m_group;
    std::array<QWidget*, 3> m_samples{};
};
