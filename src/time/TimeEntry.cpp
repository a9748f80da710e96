// SPDX-License-Identifier: GPL-3.0-or-later
#include "time/TimeEntry.h"

#include "common/Errors.h"
#include "time/ReadableText.h"
#include "time/TTimeValidator.h"
#include "time/UnitTable.h"

#include <QCoreApplication>
#include <cmath>

// Backspace (8), tab (9), minus and the digits pass; every other key becomes a null QChar, so
// commas and decimal points can't be typed.
void FilterTimeKey(QChar& key) {
    const char16_t c = key.unicode();
    if (c == 8 || c == 9 || c == u'-' || (c >= u'0' && c <= u'9'))
        return;
    key = QChar();
}

int ValidatorModeFor(TUnitSystem unit) {
    return unit == usCalendarDates ? vmCalendarDates : vmMultiUnit;
}

// A fresh validator is built per call. The result is nullopt when valid, else the first problem's
// message.
std::optional<QString> ValidateEventTime(const TEntryTexts& texts, const TTimeRange& dates,
                                         const QString& startDateText, const QString& endDateText,
                                         int mode, bool required, const QString& name) {
    TTimeValidator validator(mode);
    validator.Assign(texts, dates, startDateText, endDateText, required, name);
    if (validator.Validate())
        return std::nullopt;
    return validator.Message();
}

namespace {

// Rounds to hundredths by adding a half and truncating toward zero. Example: 2.004 gives 200.9,
// truncated to 200, so 2.00.
double RoundToHundredths(double value) {
    return std::trunc(value * 100 + 0.5) / 100;
}

// NULL only when both texts count as empty for this unit system; a minor alone is still parsed.
std::optional<TTimeValue> EntryValue(const QString& major, const QString& minor, TUnitSystem unit) {
    if (IsEmptyEntryText(major, unit) && IsEmptyEntryText(minor, unit))
        return std::nullopt;
    return ParseTimeValue(major, minor, unit);
}

} // namespace

TStartEnd StoreStartEnd(const QString& startMajor, const QString& startMinor,
                        const QString& endMajor, const QString& endMinor, TUnitSystem unit) {
    TStartEnd result{EntryValue(startMajor, startMinor, unit),
                     EntryValue(endMajor, endMinor, unit)};
    // The ends are compared at hundredths, so an equal end passes as a single point. An end lower
    // by less than the rounding also passes: start 5.001 and end 5.0 both give 5.00.
    if (result.Start && result.End &&
        RoundToHundredths(*result.End) < RoundToHundredths(*result.Start))
        throw EVzError(
            QCoreApplication::translate("TimeEntry", "End must be after Start. Start: %1, End: %2")
                .arg(GeneralFloatText(*result.Start), GeneralFloatText(*result.End)));
    return result;
}

// An absent side leaves its two texts empty.
TEntryTexts ReadEntryTexts(std::optional<TTimeValue> start, std::optional<TTimeValue> end,
                           TUnitSystem unit) {
    TEntryTexts texts;
    if (start) {
        TTimeTexts split = SplitTimeValue(*start, unit);
        texts.StartMajor = std::move(split.Major);
        texts.StartMinor = std::move(split.Minor);
    }
    if (end) {
        TTimeTexts split = SplitTimeValue(*end, unit);
        texts.EndMajor = std::move(split.Major);
        texts.EndMinor = std::move(split.Minor);
    }
    return texts;
}

// Finite values are printed rounded with no decimals, and their character count, minus sign
// included, is checked against NumberLengthLimit. Infinity and NaN are always reported and printed
// as QString::number gives them.
std::optional<QString> NumberLengthProblem(double value) {
    const QString printed =
        std::isfinite(value) ? QString::number(std::round(value), 'f', 0) : QString::number(value);
    if (std::isfinite(value) && printed.size() <= NumberLengthLimit)
        return std::nullopt;
    return QCoreApplication::translate(
               "TimeEntry", "Number too big (%1). Make sure no numbers are more than %2 digits "
                            "long.\r\nAlter the source file and try again.")
        .arg(printed)
        .arg(NumberLengthLimit);
}

// cancelPending runs before the throw when it is set.
void CheckNumberLength(double value, const std::function<void()>& cancelPending) {
    const std::optional<QString> problem = NumberLengthProblem(value);
    if (!problem)
        return;
    if (cancelPending)
        cancelPending();
    throw EUserMessage(TMsgKind::Warning, *problem,
                       QCoreApplication::translate("TimeEntry", "Oops!"));
}

QString MajorUnitCaption(TUnitSystem unit) {
    return QCoreApplication::translate("UnitTable", UnitMajorLongNames[size_t(unit)]);
}

// Appends the range of minor numbers from MinorBase to base plus MinorPerMajor minus one. For
// example, base 1 with 12 per major gives " (1-12)".
QString MinorUnitCaption(TUnitSystem unit) {
    if (unit == usCalendarDates)
        return {};
    const int base = MinorBase(unit);
    return QCoreApplication::translate("UnitTable", UnitMinorLongNames[size_t(unit)]) +
           QStringLiteral(" (%1-%2)").arg(base).arg(MinorPerMajor(unit) + base - 1);
}

QString MajorBoxHint() {
    return QCoreApplication::translate(
        "TimeEntry",
        "Use negative or positive numbers.\r\nCheck dates are at least 10 yrs apart and that the "
        "2nd date is greater than the first.\r\nDon't use numbers larger than 10 digits.\r\nYou "
        "can have a start date only, but not an end date only.\r\nDon't use commas.");
}

// The caller's error text is placed after a fixed checklist.
QString PostTimeErrorText(const QString& errorMessage) {
    return QCoreApplication::translate(
               "TimeEntry",
               "Oops! There was a problem. This event hasn't updated but no damage has been "
               "done.\r\n\r\nMake sure you check the following:\r\n%1\r\n\r\n(The actual error "
               "was:\r\n%2)")
        .arg(QCoreApplication::translate(
                 "TimeEntry", "* Check dates – check End value is greater than Start "
                              "Value.\r\n* Don't use numbers larger than 9 digits.\r\n* You can "
                              "have a start date only, but not an end date only.\r\n* Don't use "
                              "commas."),
             errorMessage);
}
