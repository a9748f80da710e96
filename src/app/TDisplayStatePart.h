// SPDX-License-Identifier: GPL-3.0-or-later
// The events the display shows blown away, as a state part of the undo history: blowing an
// event away is a step, and undo and redo put the displayed events back in their state.
#pragma once

#include "storage/TUndoStatePart.h"

#include <vector>

class TTimeLine;

class TDisplayStatePart : public TUndoStatePart {
public:
    explicit TDisplayStatePart(TTimeLine& timeline) : m_timeline(timeline) {}

    std::shared_ptr<const TImage> Capture() override;
    void Restore(const TImage& image) override;
    bool FollowsDisplay() const override { return true; }

private:
    using TImageType = TUndoValueImage<std::vector<int>>; // IDs blown away, ascending

    TTimeLine& m_timeline;
};
