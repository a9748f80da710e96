// SPDX-License-Identifier: GPL-3.0-or-later
// What a click on the drawing surface, a key on an event or an item of the event menu asks of
// the window. The display does what is its own (expanding children, blowing an event away,
// deselecting, picking a range on the axis, deleting) and returns the rest to its caller, which
// hands it on: the control never calls the window.
#pragma once

#include <QString>

struct TSurfaceAction {
    enum class TKind {
        None,
        OpenEvent, // show the event's detail page (a click in normal mode)
        EditEvent, // run the event editor on it ("Edit..." of the event menu)
        DuplicateEvent, // copy it, repeated in time ("Duplicate..." of the event menu)
        EventMenu, // open the event menu on it (a right click)
        AxisClick, // a click on the surface: AxisValue is the axis value under it
    };
    TKind Kind = TKind::None;
    int EventID = 0;
    // The axis value under a surface click as a whole number (the range zoom picks it).
    QString AxisValue;
};
