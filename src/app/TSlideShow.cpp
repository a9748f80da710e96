// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TSlideShow.h"

#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"

TSlideShow::TSlideShow(TTimeLine& timeline, QObject* parent)
    : QObject(parent), m_timeline(timeline) {
    m_timer.setInterval(DefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &TSlideShow::Tick);
}

void TSlideShow::Toggle() {
    // Reset on both starting and stopping, so every start begins again with the first displayed
    // event.
    m_position = 0;
    if (m_timer.isActive()) {
        Stop();
    } else {
        m_timer.start();
        Q_EMIT RunningChanged(true);
    }
}

void TSlideShow::Stop() {
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT RunningChanged(false);
}

void TSlideShow::Tick() {
    TtlEventList& events = m_timeline.Events();
    // The count is read on each tick because a handled action may rebuild the list; with 5 events,
    // position 5 stops the show, and an empty list stops it on the first tick.
    if (m_position > events.Count() - 1) {
        Stop();
        return;
    }
    TtlEvent& event = events.At(m_position);
    const QPoint centre = event.VisibleRect().center();
    // Advanced before the click, so Position() already names the following event while the action
    // is handled.
    ++m_position;
    const TSurfaceAction action = event.Click(centre);
    if (action.Kind != TSurfaceAction::TKind::None)
        Q_EMIT ActionRequested(action); // the receiver may rebuild the display
}
