// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ui/TRangeEntryPanel.h"

#include "time/ui/TDateEntry.h"
#include "time/ui/TMajorNumberBox.h"
#include "time/ui/TimeEntryPanels.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace {
// Builds a row of the form "first to second". Both editors have a stretch of 1, so they share the
// width equally.
QWidget* Pair(QWidget* parent, QWidget* first, QWidget* second) {
    auto* panel = new QWidget(parent);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(first, 1);
    row->addWidget(new QLabel(QCoreApplication::translate("TRangeEntryPanel", "to"), panel));
    row->addWidget(second, 1);
    first->setParent(panel);
    second->setParent(panel);
    return panel;
}
} // namespace

TRangeEntryPanel::TRangeEntryPanel(TUnitSystem units, QWidget* parent)
    : QWidget(parent), m_units(units) {
    // Both pickers start empty and accept no typed text.
    dtpStart = new TDateEntry(this);
    dtpEnd = new TDateEntry(this);
    for (TDateEntry* picker : {dtpStart, dtpEnd}) {
        picker->SetTypingAllowed(false);
        picker->Clear();
    }
    dtpStart->setObjectName(QStringLiteral("dtpStart"));
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    edtStart = new TMajorNumberBox(this);
    edtEnd = new TMajorNumberBox(this);
    edtStart->setObjectName(QStringLiteral("edtStart"));
    edtEnd->setObjectName(QStringLiteral("edtEnd"));
    m_datePanel = Pair(this, dtpStart, dtpEnd);
    m_boxPanel = Pair(this, edtStart, edtEnd);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_datePanel);
    layout->addWidget(m_boxPanel);
    ShowTimeEntryPanel(units, m_boxPanel, m_datePanel);
}

// An empty box gives NoRangeValue. The text is read with the user's locale first, then with the C
// locale. Text that neither can read, or a non-finite value, also gives NoRangeValue.
double TRangeEntryPanel::BoxValue(const QLineEdit* box) {
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        return NoRangeValue;
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(value) ? value : NoRangeValue;
}

// Uses up to 15 significant digits, so 1950 shows as "1950". NoRangeValue shows as an empty box.
QString TRangeEntryPanel::BoxText(double value) {
    return value == NoRangeValue ? QString() : QString::number(value, 'g', 15);
}

// Only the pair that matches Dates() is set. A bound equal to NoRangeValue clears its picker.
void TRangeEntryPanel::SetValues(const TTimeRange& range) {
    if (Dates()) {
        const auto set = [](TDateEntry* picker, double value) {
            if (value == NoRangeValue)
                picker->Clear();
            else
                picker->SetDateValue(value);
        };
        set(dtpStart, range.Start);
        set(dtpEnd, range.End);
    } else {
        edtStart->setText(BoxText(range.Start));
        edtEnd->setText(BoxText(range.End));
    }
}

// Both pairs are set whatever the unit system is. An invalid date leaves its picker as it was.
void TRangeEntryPanel::SetRemembered(const QString& startText, const QString& endText,
                                     const QDate& startDate, const QDate& endDate) {
    edtStart->setText(startText);
    edtEnd->setText(endText);
    if (startDate.isValid())
        dtpStart->SetDate(startDate);
    if (endDate.isValid())
        dtpEnd->SetDate(endDate);
}

// Empties both pairs, whichever of them is visible.
void TRangeEntryPanel::Clear() {
    dtpStart->Clear();
    dtpEnd->Clear();
    edtStart->clear();
    edtEnd->clear();
}
