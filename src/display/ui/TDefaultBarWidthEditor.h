// SPDX-License-Identifier: GPL-3.0-or-later
// "Bar Width": the default thickness of bars, chosen from three sample bars.
#pragma once

#include "common/Colour.h"

class QWidget;

class TDefaultBarWidthEditor {
public:
    TDefaultBarWidthEditor(int ordinal, TColor fill, TColor outline, QWidget* parent = nullptr);

    int Ordinal; // 0 thin, 1 medium, 2 thick

    // Runs the dialog; true after OK, with Ordinal the checked thickness (medium when none is).
    bool Execute();

private:
    TColor m_fill;
    TColor m_outline;
    QWidget* m_parent;
};
