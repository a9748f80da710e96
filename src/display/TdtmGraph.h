// SPDX-License-Identifier: GPL-3.0-or-later
// The popup module of the surface: the event menu ppmBarLabel ("Edit...", "Duplicate...",
// "Delete", "Label Colour...", "Align Group") and what its items do. The window shows the menu
// built from Entries() and runs the chosen item with Run(); "Edit..." and "Duplicate..." come back
// to it to run their dialogs.
#pragma once

#include "common/Colour.h"
#include "display/TSurfaceAction.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class TDisplayContext;
class TtlEvent;

class TdtmGraph {
public:
    enum class TItem { Edit, Duplicate, Delete, LabelColour, AlignGroup, Separator };
    struct TEntry {
        TItem Item;
        QString Caption;
        bool Enabled;
    };

    explicit TdtmGraph(TDisplayContext& context);

    // The visible entries of ppmBarLabel for `event`, in order, separators included. "Align
    // Group" is enabled only in the timeline display.
    std::vector<TEntry> Entries(const TtlEvent& event) const;
    // Runs an item on `event`, which may be freed by it (Delete rebuilds the display); nothing
    // of it is used afterwards. "Edit..." and "Duplicate..." return the request to edit or copy
    // the event (the dialogs and the view applied again after their OK are the window's).
    TSurfaceAction Run(TItem item, TtlEvent& event);

    // "Delete": asks "Delete this event?"; OK deletes the record and rebuilds the display.
    void DeleteEvent(TtlEvent& event);
    // "Label Colour...": a colour dialog; OK sets the label colour and stores the formatting.
    void LabelColour(TtlEvent& event);
    // "Align Group": every displayed event of exactly the same group name (letter case counts)
    // takes the event's X, stored in its record.
    void AlignGroup(TtlEvent& event);

    // The colour dialog: the chosen colour, or nothing when cancelled. Unset: cancelled.
    std::function<std::optional<TColor>(TColor initial)> ChooseColour;

private:
    TDisplayContext& m_ctx;
};
