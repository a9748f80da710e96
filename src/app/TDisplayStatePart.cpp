// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TDisplayStatePart.h"

#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "display/TtlGraph.h"

#include <algorithm>

namespace {
// The state value this part treats as blown away; Restore puts an event that is not blown away
// back to state 0.
constexpr int kBlownAway = 2;
}

// The IDs are sorted so that Restore can look each event up with a binary search. The size counts
// only the ID storage: three IDs give 3 * sizeof(int) bytes.
std::shared_ptr<const TUndoStatePart::TImage> TDisplayStatePart::Capture() {
    std::vector<int> ids;
    for (const auto& event : m_timeline.Events().Items())
        if (event->State() == kBlownAway)
            ids.push_back(event->ID());
    std::sort(ids.begin(), ids.end());
    const qint64 bytes = qint64(ids.size() * sizeof(int));
    return std::make_shared<TImageType>(std::move(ids), bytes);
}

void TDisplayStatePart::Restore(const TImage& image) {
    const std::vector<int>& ids = static_cast<const TImageType&>(image).Value;
    bool changed = false;
    for (const auto& event : m_timeline.Events().Items()) {
        const bool wanted = std::binary_search(ids.begin(), ids.end(), event->ID());
        // Events already in the wanted state are skipped. Only the events that differ change state
        // and have their visibility updated.
        if ((event->State() == kBlownAway) == wanted)
            continue;
        event->SetState(wanted ? kBlownAway : 0);
        event->UpdateVisibility();
        changed = true;
    }
    // The graph is invalidated and repainted once after the loop, and only when at least one event
    // changed.
    if (changed) {
        m_timeline.Graph().Invalidate({});
        m_timeline.Graph().Repaint();
    }
}
