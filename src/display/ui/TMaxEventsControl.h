// SPDX-License-Identifier: GPL-3.0-or-later
// The most events a search may display, 1 to kMostMaxEvents: a slider over the powers of ten
// (each page step multiplies by ten) and a box beside it to type the exact number, kept in
// step with each other.
#pragma once

#include <QWidget>

class QSlider;
class QSpinBox;

class TMaxEventsControl : public QWidget {
    Q_OBJECT
public:
    explicit TMaxEventsControl(QWidget* parent = nullptr);

    int Value() const;
    // Brought within 1 to kMostMaxEvents.
    void SetValue(int count);

    // Slider positions per power of ten.
    static constexpr int kStepsPerDecade = 100;
    // The slider position of a count, and the count (two significant digits from 100 on) a
    // slider position stands for.
    static int PositionOf(int count);
    static int CountAt(int position);

    QSlider* Slider() const { return m_slider; }
    QSpinBox* Box() const { return m_box; }

Q_SIGNALS:
    void ValueChanged(int count);

private:
    QSlider* m_slider;
    QSpinBox* m_box;
    bool m_syncing = false;
};
