// SPDX-License-Identifier: GPL-3.0-or-later
// "Axis Style": black, metallic, white or, for calendar dates only, the date bands.
#pragma once

#include "display/ui/DialogParts.h"
#include "storage/DisplaySettings.h"
#include "time/TimeTypes.h"

class QWidget;

class TAxisStyleDialog {
public:
    TAxisStyleDialog(TAxisStyle style, TUnitSystem units, QWidget* parent = nullptr);

    TAxisStyle Style;
    TUnitSystem Units;

    THelpHandler Help;

    // Runs the dialog: 1 after OK (Style holds the choice), 2 after Cancel. A failure while the
    // dialog runs counts as Cancel and leaves Style as it was.
    int Execute();

private:
    QWidget* m_parent;
};
