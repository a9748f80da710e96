// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SqlMeter.h"

void TSqlMeter::Reset() {
    m_steps = 0;
    m_spentMs = 0;
    m_running.invalidate();
    m_exceeded = false;
}

void TSqlMeter::Start() {
    m_running.start();
}

void TSqlMeter::Stop() {
    if (m_running.isValid())
        m_spentMs += m_running.elapsed();
    m_running.invalidate();
}

// Steps add up across calls until Reset. Time counts both the finished Start–Stop spans and the
// span still running. Once m_exceeded is set, it stays set until Reset, so every later call keeps
// returning true.
bool TSqlMeter::Charge(qint64 steps) {
    m_steps += steps;
    if (m_budget.Steps > 0 && m_steps > m_budget.Steps)
        m_exceeded = true;
    if (m_budget.Milliseconds > 0 &&
        m_spentMs + (m_running.isValid() ? m_running.elapsed() : 0) > m_budget.Milliseconds)
        m_exceeded = true;
    return m_exceeded;
}
