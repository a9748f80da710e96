// SPDX-License-Identifier: GPL-3.0-or-later
// The modes of the timeline control that live only while the program runs.
#pragma once

// What the control shows: the events along the axis, or one row per event.
enum class TDisplayMode { Timeline, List };

// What a click on an event does: opens it (or its children), blows it away, or counts as a
// click on the surface (zoom-in, a pick on the axis).
enum class TMouseMode { Normal, BlowAway, ZoomIn };

// Picking a range on the axis with two clicks: idle, waiting for the first pick, waiting for
// the second.
enum class TRangeZoomState { Idle, FirstPick, SecondPick };

// The axis' two range markers: both hidden; the first shown, following the mouse; both shown,
// the second following the mouse.
enum class TMarkerState { Hidden, First, Both };
