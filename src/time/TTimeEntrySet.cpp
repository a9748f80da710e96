// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TTimeEntrySet.h"

#include "common/Errors.h"
#include "time/DateNumbers.h"
#include "time/TimeValues.h"

#include <utility>

namespace {

// A present value must show as a date: a value outside years 1 to 9999 would otherwise give an
// empty picker, and posting the record again would clear the field.
void FillPicker(bool present, const QString& text, TTimeValue& date, QString& pickerText) {
    // A NULL value gives an empty picker text, which means no date whatever the date field holds.
    if (!present) {
        date = 0;
        pickerText.clear();
        return;
    }
    // The date is taken back from the text rather than from the value, so the picker's date and
    // text agree. A text that ReadShortDate can't read throws instead of leaving an empty picker.
    const QDate read = ReadShortDate(text);
    if (!read.isValid())
        throw EAssertionFailed(
            QStringLiteral("Failed to decode dates in TdtmMain.UpdateDateBoxes."));
    pickerText = text;
    date = DateToValue(read);
}

} // namespace

void TTimeEntrySet::UpdateDateBoxes(std::optional<TTimeValue> start, std::optional<TTimeValue> end,
                                    TUnitSystem unit) {
    TEntryTexts texts = ReadEntryTexts(start, end, unit);
    // Calendar Dates use only the major texts and leave the four box fields untouched.
    if (unit == usCalendarDates) {
        FillPicker(start.has_value(), texts.StartMajor, StartDate, StartDateText);
        FillPicker(end.has_value(), texts.EndMajor, EndDate, EndDateText);
        return;
    }
    StartMajor = std::move(texts.StartMajor);
    StartMinor = std::move(texts.StartMinor);
    EndMajor = std::move(texts.EndMajor);
    EndMinor = std::move(texts.EndMinor);
}

// Calendar Dates: an empty picker text counts as date 0, whatever the date field holds.
// StoredDateOrder may exchange the two dates, and each is posted as its short-date text with an
// empty minor.
TStartEnd TTimeEntrySet::PrePostValues(TUnitSystem unit) const {
    if (unit != usCalendarDates)
        return StoreStartEnd(StartMajor, StartMinor, EndMajor, EndMinor, unit);
    const TTimeRange dates = StoredDateOrder(
        {StartDateText.isEmpty() ? 0.0 : StartDate, EndDateText.isEmpty() ? 0.0 : EndDate});
    return StoreStartEnd(ShortDateText(dates.Start), {}, ShortDateText(dates.End), {}, unit);
}

// Required is true, so a completely blank set does not pass.
std::optional<QString> TTimeEntrySet::ValidateEventTime(TUnitSystem unit, const QString& name) const {
    return ::ValidateEventTime({StartMajor, StartMinor, EndMajor, EndMinor}, {StartDate, EndDate},
                               StartDateText, EndDateText, ValidatorModeFor(unit), true, name);
}
