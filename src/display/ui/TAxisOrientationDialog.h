// SPDX-License-Identifier: GPL-3.0-or-later
// "Axis": which way the axis runs and where it lies. The dialog is filled from the orientation
// and position, and after OK hands back the new ones and whether the events are to be placed
// again.
#pragma once

#include "display/ui/DialogParts.h"
#include "storage/DisplaySettings.h"

class QWidget;

class TAxisOrientationDialog {
public:
    TAxisOrientationDialog(bool horizontal, TAxisPosition position, QWidget* parent = nullptr);

    bool Horizontal;
    TAxisPosition Position;
    bool Reposition = false; // "Reposition events"

    THelpHandler Help;

    // Runs the dialog: 1 after OK (the fields hold the new values), 2 after Cancel. A failure
    // while the dialog runs counts as Cancel and leaves the fields as they were.
    int Execute();

private:
    QWidget* m_parent;
};
