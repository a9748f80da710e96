// SPDX-License-Identifier: GPL-3.0-or-later
// "Min. Bar Height": the least height of a bar in pixels, 1 to 49.
#pragma once

class QWidget;

class TMinimumBarHeightEditor {
public:
    explicit TMinimumBarHeightEditor(int pixels, QWidget* parent = nullptr);

    int Pixels;

    // Runs the dialog; true after OK, with Pixels the slider's value.
    bool Execute();

private:
    QWidget* m_parent;
};
