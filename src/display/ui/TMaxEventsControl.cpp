// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TMaxEventsControl.h"

#include "storage/DisplaySettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// A logarithmic scale with 100 positions per factor of ten. A count of 1 is position 0; 250 gives
// log10 of about 2.398, times 100, rounded to 240; 1000 is 300.
int TMaxEventsControl::PositionOf(int count) {
    return int(std::lround(std::log10(double(std::clamp(count, 1, kMostMaxEvents))) * kStepsPerDecade));
}

int TMaxEventsControl::CountAt(int position) {
    // The inverse of PositionOf: position 240 gives 10 to the power 2.4, about 251.19.
    const double exact = std::pow(10.0, double(position) / kStepsPerDecade);
    long count = std::lround(exact);
    // Past 100 the slider offers round numbers; the box takes any.
    if (count >= 100) {
        // The unit is a tenth of the leading power of ten, which keeps two significant digits.
        // 251.19 has unit 10 and becomes 250; position 330 gives 1995.26, unit 100, and so 2000.
        const double unit = std::pow(10.0, std::floor(std::log10(exact)) - 1);
        count = std::lround(std::round(exact / unit) * unit);
    }
    return int(std::clamp(count, 1L, long(kMostMaxEvents)));
}

TMaxEventsControl::TMaxEventsControl(QWidget* parent)
    : QWidget(parent), m_slider(new QSlider(Qt::Horizontal, this)), m_box(new QSpinBox(this)) {
    m_slider->setObjectName(QStringLiteral("trkMaxEvents"));
    m_slider->setRange(0, PositionOf(kMostMaxEvents));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(kStepsPerDecade);
    m_slider->setTickInterval(kStepsPerDecade);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setMinimumWidth(180);
    m_box->setObjectName(QStringLiteral("spnMaxEvents"));
    m_box->setRange(1, kMostMaxEvents);
    m_box->setGroupSeparatorShown(true);
    m_box->setAccelerated(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("1"), this));
    layout->addWidget(m_slider, 1);
    layout->addWidget(new QLabel(QLocale().toString(kMostMaxEvents), this));
    layout->addWidget(m_box);
    // The guard stops the box's handler from moving the slider back. Position 239 gives 250, whose
    // own position is 240, so without the guard the slider would jump.
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (m_syncing)
            return;
        m_syncing = true;
        m_box->setValue(CountAt(position));
        m_syncing = false;
        // Emitted after the guard is cleared, carrying the box's value, which is the rounded
        // count.
        Q_EMIT ValueChanged(m_box->value());
    });
    connect(m_box, &QSpinBox::valueChanged, this, [this](int count) {
        if (m_syncing)
            return;
        m_syncing = true;
        m_slider->setValue(PositionOf(count));
        m_syncing = false;
        Q_EMIT ValueChanged(count);
    });
    // setRange already put the box at 1, so no box signal fires; the slider is placed by SetValue
    // itself.
    SetValue(1);
}

int TMaxEventsControl::Value() const {
    return m_box->value();
}

void TMaxEventsControl::SetValue(int count) {
    m_box->setValue(std::clamp(count, 1, kMostMaxEvents));
    // Also when the box held the value already.
    m_syncing = true;
    // Under the guard this move emits no ValueChanged; when the box's value changes above, the
    // box's handler emits it.
    m_slider->setValue(PositionOf(m_box->value()));
    m_syncing = false;
}
