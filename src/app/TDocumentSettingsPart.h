// SPDX-License-Identifier: GPL-3.0-or-later
// The display settings, the eras, the unit system, the password and the background picture of the open
// timeline as a state part of the undo history. The timeline's file, its identity and the last
// search text are not changes of the user: they keep their present values when a step is undone
// or done again.
#pragma once

#include "storage/DisplaySettings.h"
#include "storage/TUndoStatePart.h"
#include "storage/TimelineState.h"

class TTimelineDocument;

class TDocumentSettingsPart : public TUndoStatePart {
public:
    TDocumentSettingsPart(TTimelineDocument& doc, TTimelineState& state) : m_doc(doc), m_state(state) {}

    std::shared_ptr<const TImage> Capture() override;
    void Restore(const TImage& image) override;

private:
    struct TSettingsImage {
        TTimelineState State;
        TTimelineSettings Timeline;
        TAxisSettings Axis;
        TEventListSettings Events;
        TBaySettings Bays;
        TLegendSettings Legend;
        TEraList Eras;
        bool operator==(const TSettingsImage&) const = default;
    };
    using TImageType = TUndoValueImage<TSettingsImage>;

    TTimelineDocument& m_doc;
    TTimelineState& m_state;
};
