// SPDX-License-Identifier: GPL-3.0-or-later
// The drag state of an event: whether a drag across the axis runs, where the mouse was pressed
// and with which button (0 none, 1 left, 2 right). While the event follows the mouse, StartX and
// LabelAlong keep where it was when the drag began.
#pragma once

class TtlMover {
public:
    bool Moving = false;
    int DownX = 0;
    int DownY = 0;
    int Button = 0;
    int StartX = 0;
    // The label's position along the axis (left for a horizontal axis, top for a vertical one).
    int LabelAlong = 0;
};
