// SPDX-License-Identifier: GPL-3.0-or-later
// Remembers whether a floating window was visible, so it can be hidden while another page is
// shown and brought back as it was.
#pragma once

class TVisibilityMem {
public:
    explicit TVisibilityMem(bool& visible) : m_visible(visible) {}

    // Stores the current visibility.
    void Remember() { m_remembered = m_visible; }
    // Sets the visibility back to the one stored last.
    void Restore() { m_visible = m_remembered; }
    bool Remembered() const { return m_remembered; }

private:
    bool& m_visible;
    bool m_remembered = false;
};
