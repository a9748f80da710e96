// SPDX-License-Identifier: GPL-3.0-or-later
// "Maximum Events to Display": how many events a search shows at most, 1 to
// 1,000,000.
#pragma once

class QWidget;

class TMaxEventsEditor {
public:
    explicit TMaxEventsEditor(int count, QWidget* parent = nullptr);

    int Count;

    // Runs the dialog; true after OK, with Count the value set.
    bool Execute();

private:
    QWidget* m_parent;
};
