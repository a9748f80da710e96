// SPDX-License-Identifier: GPL-3.0-or-later
// "Bays": the bay width, the bay offset (in percent) and the event snap of the timeline.
#pragma once

#include <QDialog>

class QSlider;
class TTimeLine;

class TdlgBays : public QDialog {
    Q_OBJECT
public:
    explicit TdlgBays(QWidget* parent = nullptr);

    // Bay width 1 to 361, bay offset round(offset × 100) within 1 to 100, event snap 1 to 100.
    void Fill(int bayWidth, float bayOffset, int eventSnap);
    int BayWidth() const;
    float BayOffset() const; // slider / 100
    int EventSnap() const;

    QSlider* tbrBayWidth;
    QSlider* tbrBayOffset;
    QSlider* tbrEventSnap;
};

// Runs the dialog on the timeline's bay settings; after OK the timeline takes them and true is
// returned (the caller re-applies the view).
bool RunBaysDialog(TTimeLine& timeline, QWidget* parent);
