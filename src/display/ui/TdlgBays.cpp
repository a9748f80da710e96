// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/ui/TdlgBays.h"

#include "display/TTimeLine.h"
#include "display/TtlBayList.h"
#include "display/TtlEventList.h"
#include "display/ui/DialogParts.h"
#include "common/ui/TModalRunner.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>


// Builds the dialog from top to bottom: a heading, the three sliders made by `AddBaySliders`, and
// then OK/Cancel. Only the slider pointers are kept, so that `Fill` and the three getters can
// reach them later.
TdlgBays::TdlgBays(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgBays"));
    setWindowTitle(tr("Bays"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Bays settings specific to the current timeline."), this));
    const TBaySliders sliders = AddBaySliders(this, layout);
    tbrBayWidth = sliders.BayWidth;
    tbrBayOffset = sliders.BayOffset;
    tbrEventSnap = sliders.EventSnap;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(340);
}

void TdlgBays::Fill(int bayWidth, float bayOffset, int eventSnap) {
    tbrBayWidth->setValue(bayWidth);
    // The offset is a fraction, but the slider holds whole percents. For example, 0.25 × 100 gives
    // 25. `lround` rounds to the nearest value, so an offset held as 0.2899… still lands on 29
    // instead of being cut down to 28.
    tbrBayOffset->setValue(int(std::lround(double(bayOffset) * 100)));
    tbrEventSnap->setValue(eventSnap);
}

int TdlgBays::BayWidth() const {
    return tbrBayWidth->value();
}

float TdlgBays::BayOffset() const {
    // This is the inverse of `Fill`: slider 25 gives 0.25. The division is done in double, and
    // only the result is narrowed to float.
    return float(tbrBayOffset->value() / 100.0);
}

int TdlgBays::EventSnap() const {
    return tbrEventSnap->value();
}

// The bay width and offset come from the bay list, and the snap comes from the event list. On
// Cancel the timeline is left untouched and false is returned.
bool RunBaysDialog(TTimeLine& timeline, QWidget* parent) {
    TdlgBays dialog(parent);
    TtlBayList& bays = timeline.Bays();
    dialog.Fill(bays.Settings().BayWidth, bays.Settings().BayOffset,
                timeline.Events().Settings().EventSnap);
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return false;
    // The three values are written only after OK, each through its own setter.
    bays.SetBayWidth(dialog.BayWidth());
    bays.SetBayOffset(dialog.BayOffset());
    timeline.Events().SetEventSnap(dialog.EventSnap());
    return true;
}
