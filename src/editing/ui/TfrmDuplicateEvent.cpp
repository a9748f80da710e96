// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmDuplicateEvent.h"

#include "common/ui/TModalRunner.h"
#include "time/ReadableText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The caption and the series text use the same unit system, so the dates shown here match the
// units offered in the unit box.
TfrmDuplicateEvent::TfrmDuplicateEvent(TUnitSystem units, const QString& name, TTimeValue start, QWidget* parent)
    : QDialog(parent), m_units(units), m_start(start) {
    setObjectName(QStringLiteral("frmDuplicateEvent"));
    setWindowTitle(tr("Duplicate Event"));
    // simplified() folds line breaks and runs of spaces into single spaces, so a multi-line name
    // fits on one caption line. Names over 60 characters are cut to 57 plus "...", which again
    // makes 60.
    QString shown = name.simplified();
    if (shown.size() > 60)
        shown = shown.left(57) + QStringLiteral("...");
    lblEvent = new QLabel(tr("Copies of \"%1\", which starts %2.").arg(shown, ReadableValue(start, units)), this);
    lblEvent->setWordWrap(true);

    edtCopies = new QSpinBox(this);
    edtCopies->setObjectName(QStringLiteral("edtCopies"));
    // The spin boxes keep both counts at 1 or more, so Request never yields zero copies or a zero
    // spacing.
    edtCopies->setRange(1, kMaxDuplicateCopies);
    edtCopies->setValue(1);
    edtEvery = new QSpinBox(this);
    edtEvery->setObjectName(QStringLiteral("edtEvery"));
    edtEvery->setRange(1, kMaxDuplicateEvery);
    edtEvery->setValue(1);
    cmbUnit = new QComboBox(this);
    cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    // Each unit's enum value is stored as item data as a plain int, and Request turns it back into
    // a TRepeatUnit. Which units are offered depends on the unit system.
    for (const TRepeatUnit unit : RepeatUnitsFor(units))
        cmbUnit->addItem(RepeatUnitName(unit, units), QVariant::fromValue(int(unit)));
    rbForwards = new QRadioButton(tr("Forwards (later)"), this);
    rbBackwards = new QRadioButton(tr("Backwards (earlier)"), this);
    rbForwards->setChecked(true);

    auto* every = new QHBoxLayout;
    every->addWidget(edtEvery);
    every->addWidget(cmbUnit, 1);
    auto* direction = new QHBoxLayout;
    direction->addWidget(rbForwards);
    direction->addWidget(rbBackwards);
    direction->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("Number of copies:"), edtCopies);
    form->addRow(tr("One every:"), every);
    form->addRow(tr("Direction:"), direction);

    lblSeries = new QLabel(this);
    lblSeries->setObjectName(QStringLiteral("lblSeries"));
    lblSeries->setWordWrap(true);
    lblSeries->setStyleSheet(QStringLiteral("color: #5a6472;"));

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblEvent);
    layout->addLayout(form);
    layout->addWidget(lblSeries);
    layout->addStretch();
    layout->addWidget(buttons);

    connect(edtCopies, &QSpinBox::valueChanged, this, &TfrmDuplicateEvent::ShowSeries);
    connect(edtEvery, &QSpinBox::valueChanged, this, &TfrmDuplicateEvent::ShowSeries);
    connect(cmbUnit, &QComboBox::currentIndexChanged, this, &TfrmDuplicateEvent::ShowSeries);
    // Only the forwards button is connected. The two radio buttons share a parent and exclude each
    // other, so switching to backwards also toggles forwards off, and that still fires this slot.
    connect(rbForwards, &QRadioButton::toggled, this, &TfrmDuplicateEvent::ShowSeries);
    // Called once by hand so the label and the OK button match the starting values before any
    // control changes.
    ShowSeries();
    setMinimumWidth(380);
}

TDuplicateRequest TfrmDuplicateEvent::Request() const {
    TDuplicateRequest request;
    request.Copies = edtCopies->value();
    request.Every = edtEvery->value();
    request.Unit = TRepeatUnit(cmbUnit->currentData().toInt());
    request.Direction = rbBackwards->isChecked() ? TShiftDirection::Backwards : TShiftDirection::Forwards;
    return request;
}

void TfrmDuplicateEvent::ShowSeries() {
    const TDuplicateRequest request = Request();
    // Backwards negates the offset. For example, every 2 weeks backwards, copy 3 lies at -6 weeks
    // from the original's start.
    const qint64 sign = request.Direction == TShiftDirection::Backwards ? -1 : 1;
    const auto at = [&](qint64 k) { return RepeatTime(m_start, m_units, request.Unit, sign * k * request.Every); };
    const std::optional<TTimeValue> first = at(1);
    // When even copy 1 falls outside the timeline's range, OK is disabled, so Ask can never return
    // such a request.
    if (!first) {
        lblSeries->setText(tr("Not even the first copy fits: it would fall outside the times this timeline holds."));
        btnOK->setEnabled(false);
        return;
    }
    btnOK->setEnabled(true);
    int fitting = request.Copies;
    std::optional<TTimeValue> last = at(fitting);
    if (!last) {
        // The copies that fit: the largest k whose start is still inside the range.
        int low = 1, high = request.Copies;
        // The loop keeps at(low) fitting and at(high) not fitting, and treats fitting as monotone
        // in k. Example: 10 copies, of which 6 fit. Mid 5 fits, so low is 5; mid 7 fails, so high
        // is 7; mid 6 fits, so low is 6. The loop stops with fitting = 6.
        while (high - low > 1) {
            const int mid = (low + high) / 2;
            (at(mid) ? low : high) = mid;
        }
        fitting = low;
        last = at(fitting);
    }
    QString text = request.Copies == 1
                       ? tr("The copy starts %1.").arg(ReadableValue(*first, m_units))
                       : tr("The first copy starts %1, the last %2.")
                             .arg(ReadableValue(*first, m_units), ReadableValue(*last, m_units));
    if (fitting < request.Copies)
        text += tr(" Only %1 of the %2 copies fit in the times this timeline holds.")
                    .arg(fitting)
                    .arg(request.Copies);
    lblSeries->setText(text);
}

std::optional<TDuplicateRequest> TfrmDuplicateEvent::Ask(TUnitSystem units, const QString& name, TTimeValue start,
                                                         QWidget* parent) {
    TfrmDuplicateEvent dialog(units, name, start, parent);
    // The dialog lives on the stack, so its request is read before it is destroyed.
    if (TModalRunner::Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Request();
}
