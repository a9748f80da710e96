// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a timeline carries in "Vezizivu.ini" (and the defaults in "quistor.ini"), in the
// parts that own them: the state of the open timeline (TimelineState.h: units, password,
// identity), the timeline control, its axis, its event list, its bay list and the legend, plus
// the application options. Initial values are the display's built-in ones.
#pragma once

#include "common/Colour.h"
#include "common/FontDef.h"
#include "storage/Era.h"
#include "time/TimeTypes.h"

#include <QString>

struct TTimelineState;
// Where the axis lies: on the left or in the middle of a vertical axis, nowhere, at the top or at
// the bottom of a horizontal one. The values are the codes "AxisPos" stores.
enum class TAxisPosition : quint8 { Left = 0, Middle = 1, None = 2, Top = 3, Bottom = 4 };

// How the axis is drawn. The values are the codes "AxisStyle" stores.
enum class TAxisStyle : quint8 { Black = 0, Metallic = 1, White = 2, DateBands = 3 };

// Held by the timeline control.
struct TTimelineSettings {
    bool AxisOrientation = false;            // "AxisOrientation": true runs left to right
    TAxisPosition AxisPos = TAxisPosition::Middle; // "AxisPos"
    int BarWidthOrd = 1;                     // "BarWidthOrd": 0 thin, 1 medium, 2 thick
    QString LabelFmt = QStringLiteral("%0:s %1:s"); // "LabelFmt"
    bool ParentChildDisplay = true;          // [Parenting] "Display"
    bool CaptionFollowsUnits = true;         // cleared when "AxisCaption" is read
    QString SearchText;                      // "SearchText", written only

    bool operator==(const TTimelineSettings&) const = default;
};

// Held by the axis.
struct TAxisSettings {
    QString Caption = QStringLiteral("Calendar Dates"); // "AxisCaption"
    TFontDef Font{QStringLiteral("Arial"), 7, false, false, false, false, clWhite}; // "AxisFont"
    TColor LabelBackground = clBlack;        // "AxisLabelColor"
    int CaptionPos = 1;                      // "AxisCaptionPos": 0 top, 1 middle, 2 bottom
    TAxisStyle Style = TAxisStyle::Metallic; // "AxisStyle"
    bool Gridlines = true;                   // "Gridlines"

    bool operator==(const TAxisSettings&) const = default;
};

// The most events a search may display, as the settings and the dialogs allow it.
inline constexpr int kMostMaxEvents = 1000000;

// Held by the event list.
struct TEventListSettings {
    int EventSnap = 25;                      // "EventSnap"
    int MinBarHeight = 10;                   // "MinBarHeight"
    bool ShowRealBarHeight = false;          // "ShowRealBarHeight"
    int MaxEvents = 150;                     // "MaxEvents" (application settings only)
    bool AutoWrapLabels = false;             // "AutoWrapLabels"
    TFontDef LabelFont{QStringLiteral("Arial"), 12, true, false, false, false, clBlack}; // "LabelFont"
    TColor BarColor = clAqua;                // "BarColor"
    TColor BarOutlineColor = clBlack;        // "BarOutlineColor"
    bool TransparentLabels = false;          // "TransparentLabels"
    bool HideOverlappingLabels = true;       // "HideOverlappingLabels"

    bool operator==(const TEventListSettings&) const = default;
};

// Held by the bay list.
struct TBaySettings {
    int BayWidth = 120;                      // "BayWidth"
    float BayOffset = 0.1f;                  // "BayOffset" (single precision)
    int Layout = 3;                          // "Layout" (also written as "LayoutStyle")

    bool operator==(const TBaySettings&) const = default;
};

// Held by the legend.
struct TLegendSettings {
    int Left = 0;                            // "LegendLeft"
    int Top = 0;                             // "LegendTop"
    bool Visible = false;                    // "ShowLegend"
    TFontDef Font{QStringLiteral("MS Sans Serif"), 8, false, false, false, false, clBlack}; // "LegendFont"
    TColor Color = clBtnFace;                // "LegendColor"

    bool operator==(const TLegendSettings&) const = default;
};

// Held by the main window; read and written in application mode only.
struct TAppOptions {
    bool HintsOn = false;                    // "HintsOn"
    bool NewTimelineWizard = false;          // "NewTimelineWizard"
    QString MyTimelinesFolder;               // "MyTimelines", read only
    QString Language;                        // "Language": "de", "en", "fr"; empty follows the system
};

// The parts a settings file is read into and written from; each points at the object that
// owns it.
struct TSettingsParts {
    TTimelineState* State = nullptr;
    TTimelineSettings* Timeline = nullptr;
    TAxisSettings* Axis = nullptr;
    TEventListSettings* Events = nullptr;
    TBaySettings* Bays = nullptr;
    TLegendSettings* Legend = nullptr;
    TAppOptions* App = nullptr;
    TEraList* Eras = nullptr; // timeline mode only
};
