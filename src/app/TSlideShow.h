// SPDX-License-Identifier: GPL-3.0-or-later
// The slide show: every interval the next displayed event receives the action of a click on
// its bar (its detail page, blowing it away or toggling its children, by the mouse mode); the
// show stops after the last event. Starting again begins with the first event. What the click
// asks of the window (the detail page) goes out as ActionRequested, as the surface's does.
#pragma once

#include "display/TSurfaceAction.h"

#include <QObject>
#include <QTimer>

class TTimeLine;

class TSlideShow : public QObject {
    Q_OBJECT
public:
    explicit TSlideShow(TTimeLine& timeline, QObject* parent = nullptr);

    // "Slide Show": from the first event, started when stopped and stopped when running.
    void Toggle();
    // Stops a running show (Esc).
    void Stop();
    bool Running() const { return m_timer.isActive(); }
    // The index of the next event to show.
    int Position() const { return m_position; }
    // 3000 ms; tests use a shorter one.
    void SetInterval(int ms) { m_timer.setInterval(ms); }
    static constexpr int DefaultInterval = 3000;

    // One tick: the next event's click action, or the stop after the last.
    void Tick();

Q_SIGNALS:
    void ActionRequested(const TSurfaceAction& action);
    void RunningChanged(bool running);

private:
    TTimeLine& m_timeline;
    QTimer m_timer;
    int m_position = 0;
};
