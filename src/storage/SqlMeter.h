// SPDX-License-Identifier: GPL-3.0-or-later
// What a statement may spend before it is stopped: virtual-machine steps of the engine and
// milliseconds of its own running (the time between its steps, while the program does other
// work, is not counted). SQL text from a file runs under such a budget, so a search stored in
// a view can never hang the program however it is written.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

struct TSqlBudget {
    qint64 Steps = 0;        // 0: no limit
    qint64 Milliseconds = 0; // 0: no limit
    bool Limited() const { return Steps > 0 || Milliseconds > 0; }
};

// Far more than any honest search of a large timeline needs (a search of 100,000 events takes
// a few million steps), far less than a crafted one can ask for.
inline constexpr TSqlBudget kFileSqlBudget{100'000'000, 2000};

// The steps and time one query has spent against its budget.
class TSqlMeter {
public:
    explicit TSqlMeter(TSqlBudget budget = {}) : m_budget(budget) {}

    const TSqlBudget& Budget() const { return m_budget; }
    // Starts counting again from nothing.
    void Reset();
    // The statements of one run start or stop stepping: only that time is counted.
    void Start();
    void Stop();
    // Adds `steps` (and the time since Start); true once the budget is spent.
    bool Charge(qint64 steps);
    bool Exceeded() const { return m_exceeded; }
    qint64 Steps() const { return m_steps; }

private:
    TSqlBudget m_budget;
    qint64 m_steps = 0;
    qint64 m_spentMs = 0;
    QElapsedTimer m_running;
    bool m_exceeded = false;
};
