// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TfrmEventShifter.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "display/TTimeLine.h"
#include "display/TtlEvent.h"
#include "display/TtlEventList.h"
#include "common/ui/TModalRunner.h"
#include "time/DateNumbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {
// Each call opens a new per-user settings store; LoadSettings and SaveSettings both work inside
// the SettingsGroup group of it.
QSettings UserSettings() {
    return QSettings(QStringLiteral("Corvane"), QStringLiteral("Vezizivu"));
}

// A new picker starts at today's date, so a range end with no valid saved date stays at today.
QDateEdit* NewDatePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(ShortDateFormat());
    picker->setDate(QDate::currentDate());
    return picker;
}
} // namespace

// The controls are built first and LoadSettings runs last, so saved values overwrite defaults such
// as the amount "10".
TfrmEventShifter::TfrmEventShifter(TdtmMain& dm, const TTimeLine& timeline, QWidget* parent)
    : QDialog(parent), m_dm(dm), m_units(timeline.Units()) {
    setObjectName(QStringLiteral("frmEventShifter"));
    setWindowTitle(tr("Shift Events"));

    auto* shiftBox = new QGroupBox(tr("Shift by"), this);
    edtAmount = new QLineEdit(QStringLiteral("10"), shiftBox);
    edtAmount->setMaximumWidth(70);
    cmbUnit = new QComboBox(shiftBox);
    cmbUnit->setObjectName(QStringLiteral("cmbUnit"));
    // Request reads index 1 as the major unit and every other index as minor, so the names added
    // here must keep that order.
    cmbUnit->addItems(ShiftUnitNames(m_units));
    cmbUnit->setCurrentIndex(0);
    rbForwards = new QRadioButton(tr("forwards"), shiftBox);
    rbBackwards = new QRadioButton(tr("backwards"), shiftBox);
    rbForwards->setChecked(true);
    auto* shiftRow = new QHBoxLayout(shiftBox);
    shiftRow->addWidget(edtAmount);
    shiftRow->addWidget(cmbUnit);
    shiftRow->addSpacing(12);
    shiftRow->addWidget(rbForwards);
    shiftRow->addWidget(rbBackwards);
    shiftRow->addStretch();

    auto* whichBox = new QGroupBox(tr("Events to shift"), this);
    rbRange = new QRadioButton(tr("All events from:"), whichBox);
    rbSelect = new QRadioButton(tr("Select events:"), whichBox);
    rbRange->setChecked(true);
    // Groups the two mode buttons so exactly one of them is checked; forwards and backwards form a
    // separate pair inside the other box.
    auto* modes = new QButtonGroup(this);
    modes->addButton(rbRange);
    modes->addButton(rbSelect);
    edtFrom = new QLineEdit(whichBox);
    edtTo = new QLineEdit(whichBox);
    dtpFrom = NewDatePicker(whichBox);
    dtpTo = NewDatePicker(whichBox);
    // Only one pair of range controls is visible: the date pickers for Calendar Dates, the text
    // boxes otherwise. Ok reads the same pair by the same test.
    const bool dates = m_units == usCalendarDates;
    edtFrom->setVisible(!dates);
    edtTo->setVisible(!dates);
    dtpFrom->setVisible(dates);
    dtpTo->setVisible(dates);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(rbRange);
    rangeRow->addWidget(edtFrom);
    rangeRow->addWidget(dtpFrom);
    rangeRow->addWidget(new QLabel(tr("to"), whichBox));
    rangeRow->addWidget(edtTo);
    rangeRow->addWidget(dtpTo);
    rangeRow->addStretch();

    lstEvents = new QListWidget(whichBox);
    lstEvents->setMinimumHeight(180);
    const TtlEventList& list = timeline.Events();
    // Row i of lstEvents and m_targets[i] describe the same event, and Ok maps ticked rows to
    // targets by that index. The list must therefore never be sorted or have rows inserted.
    for (int i = 0; i < list.Count(); ++i) {
        const TtlEvent& e = list.At(i);
        m_targets.push_back({e.ID(), e.Start(), ShiftListText(e)});
        auto* item = new QListWidgetItem(m_targets.back().Label, lstEvents);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto* whichLayout = new QVBoxLayout(whichBox);
    whichLayout->addLayout(rangeRow);
    whichLayout->addWidget(rbSelect);
    whichLayout->addWidget(lstEvents);

    chkFeedback = new QCheckBox(tr("Extra feedback"), this);
    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    btnCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &TfrmEventShifter::Ok);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    lnkHelp = new QLabel(tr("<a href=\"#\">Help</a>"), this);
    lnkHelp->setObjectName(QStringLiteral("lnkHelp"));
    lnkHelp->setCursor(Qt::PointingHandCursor);
    // The help topic is the window caption, so it follows the translated title.
    connect(lnkHelp, &QLabel::linkActivated, this, [this] { Q_EMIT HelpRequested(windowTitle()); });
    // Ticking an event chooses the list.
    connect(lstEvents, &QListWidget::itemChanged, rbSelect, [this] { rbSelect->setChecked(true); });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkFeedback);
    bottom->addStretch();
    bottom->addWidget(lnkHelp);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shiftBox);
    layout->addWidget(whichBox, 1);
    layout->addLayout(bottom);
    resize(460, 420);
    LoadSettings();
}

// Settings are saved on destruction, so the position and values are kept whether the dialog closed
// by OK, Cancel or the window frame.
TfrmEventShifter::~TfrmEventShifter() {
    SaveSettings();
}

// Resets the flag so a repeated run reports only its own outcome. Only a completed Ok sets it
// true.
bool TfrmEventShifter::Execute() {
    m_shifted = false;
    TModalRunner::Run(*this);
    return m_shifted;
}

TShiftRequest TfrmEventShifter::Request() const {
    TShiftRequest r;
    r.Amount = ShiftAmountFromText(edtAmount->text());
    r.Unit = cmbUnit->currentIndex() == 1 ? TShiftUnit::Major : TShiftUnit::Minor;
    r.Direction = rbBackwards->isChecked() ? TShiftDirection::Backwards : TShiftDirection::Forwards;
    return r;
}

// Every path that returns or throws before accept() leaves the dialog open with m_shifted
// unchanged.
void TfrmEventShifter::Ok() {
    try {
        const TShiftRequest request = Request();
        int moved = 0;
        if (rbRange->isChecked()) {
            TShiftRange range;
            if (m_units == usCalendarDates) {
                range.From = DateToValue(dtpFrom->date());
                range.To = DateToValue(dtpTo->date());
            } else {
                range.From = ShiftBoundFromText(edtFrom->text());
                range.To = ShiftBoundFromText(edtTo->text());
            }
            // Only range.From is checked, against the shift converted to stored units. When the
            // check fails, a warning is shown, nothing is moved and the dialog stays open.
            if (!ShiftAllowed(m_units, ShiftInStoredUnits(m_units, request), range.From)) {
                Dialogs().Warning(OutOfRangeText());
                return;
            }
            moved = ShiftEventRange(m_dm, m_units, request, range);
        } else {
            // Collects the targets of the ticked rows in list order. If nothing is ticked, an
            // empty list is passed on.
            std::vector<TShiftTarget> ticked;
            for (int i = 0; i < lstEvents->count(); ++i)
                if (lstEvents->item(i)->checkState() == Qt::Checked)
                    ticked.push_back(m_targets[size_t(i)]);
            const TShiftOutcome outcome = ShiftEventList(m_dm, m_units, request, ticked);
            // Each warning is shown as its own message, and the dialog still closes afterwards
            // with the count of events that did move.
            for (const QString& warning : outcome.Warnings)
                Dialogs().Warning(warning);
            moved = outcome.Moved;
        }
        // With feedback off, a successful shift closes silently.
        if (chkFeedback->isChecked())
            Dialogs().Information(MovedText(moved));
        m_shifted = true;
        accept();
    } catch (const std::exception& e) {
        if (OnError)
            OnError(e);
        else if (const auto* vz = dynamic_cast<const EVzError*>(&e))
            Dialogs().Error(vz->Message());
        else
            Dialogs().Error(QString::fromUtf8(e.what()));
    }
}

// Position is restored only when both Left and Top exist. A missing Amount keeps "10", while
// missing From or To empties the box.
void TfrmEventShifter::LoadSettings() {
    QSettings s = UserSettings();
    s.beginGroup(SettingsGroup());
    if (s.contains(QStringLiteral("Left")) && s.contains(QStringLiteral("Top")))
        move(s.value(QStringLiteral("Left")).toInt(), s.value(QStringLiteral("Top")).toInt());
    if (s.contains(QStringLiteral("Amount")))
        edtAmount->setText(s.value(QStringLiteral("Amount")).toString());
    edtFrom->setText(s.value(QStringLiteral("From")).toString());
    edtTo->setText(s.value(QStringLiteral("To")).toString());
    // Dates are stored as short-date text. A missing or unparsable value leaves the picker at
    // today.
    for (auto [key, picker] : {std::pair{"DateFrom", dtpFrom}, std::pair{"DateTo", dtpTo}}) {
        const QDate d = ReadShortDate(s.value(QLatin1String(key)).toString());
        if (d.isValid())
            picker->setDate(d);
    }
}

// Writes every key on each save. The dates use the same short-date text that LoadSettings parses
// back.
void TfrmEventShifter::SaveSettings() const {
    QSettings s = UserSettings();
    s.beginGroup(SettingsGroup());
    s.setValue(QStringLiteral("Left"), pos().x());
    s.setValue(QStringLiteral("Top"), pos().y());
    s.setValue(QStringLiteral("Amount"), edtAmount->text());
    s.setValue(QStringLiteral("From"), edtFrom->text());
    s.setValue(QStringLiteral("To"), edtTo->text());
    s.setValue(QStringLiteral("DateFrom"), ShortDateText(dtpFrom->date()));
    s.setValue(QStringLiteral("DateTo"), ShortDateText(dtpTo->date()));
}
